#pragma once
// The vocabulary the make tables of the model-type decoder are written in:
// one Decoder per FindModelType call holds the VIN slices and serial numbers
// and offers the comparisons and writes the rules are phrased with; a make's
// table is a list of KeyEntry rows in the make's key order, each a row of fixed
// texts or a small rule function. Internal to the decoder (and its tests).
#include <cstddef>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "platform/cp1252.h"
#include "platform/pascal_text.h"
#include "vehicle/vehicle_context.h"

namespace ostrevik::model_table {

// A row field that is not written.
inline constexpr const char* Keep = nullptr;
// A row field that is written with an empty text.
inline constexpr const char* Emptied = "";

// A row of fixed texts (UTF-8 literals, stored in Windows-1252). Fields left
// at Keep are not touched, so a later row only overwrites what it names.
struct Row {
    const char* MType = Keep;
    const char* Model = Keep;
    const char* Platform = Keep;
    const char* years = Keep;
    const char* Variant = Keep;
    const char* VariantAppend = Keep;  // added behind the current Variant
    const char* Engine = Keep;
    const char* Power = Keep;
    const char* Vol = Keep;
    const char* Cyl = Keep;
};

class Decoder;
using Rules = void (*)(Decoder&);

// One key of a make's list: a row, or the rules that choose between rows.
struct KeyEntry {
    const char* key;
    Row row{};
    Rules rules = nullptr;
    constexpr KeyEntry(const char* k, const Row& r) : key(k), row(r) {}
    constexpr KeyEntry(const char* k, Rules f) : key(k), rules(f) {}
};

// Plant towns and make texts the rules compare with (fixed texts, as the
// make and plant tables store them).
inline constexpr const char* PlantPuebla = "Puebla";
inline constexpr const char* PlantMosel = "Mosel";
inline constexpr const char* PlantOsnabrueck = "Osnabrueck";
inline constexpr const char* PlantNeckarsulm = "Neckarsulm";
inline constexpr const char* PlantMladaBoleslav = "Mladá Boleslav";
inline constexpr const char* PlantKvasiny = "Kvasiny";
inline constexpr const char* PlantVrchlabi = "Vrchlabi";
inline constexpr const char* PlantChakan = "Chakan";
inline constexpr const char* MakeVwCommercial = "VW Commercial";

class Decoder {
public:
    Decoder(VehicleContext& context, const std::string& vinText);

    VehicleContext& ctx;
    TGroups& car;
    const std::string& vin;

    // Slices of a VIN of 17 characters or more; empty for a shorter one.
    std::string Vin1to3, Vin4to5, Vin6, ModelCode, Vin11;
    // VIN 12-17 by the lenient conversion, -1 when it does not convert.
    int SerialNumber = -1;
    // VIN 11-17: the digits read before the first other character.
    int PlantSerial = 0;
    // Set by the Golf 7 rules once a row has decided.
    bool RuleApplied = false;

    // The model year as text in ordinal order (an empty year sorts first).
    bool YearBefore(std::string_view year) const { return Year() < year; }
    bool YearAfter(std::string_view year) const { return Year() > year; }
    bool YearFrom(std::string_view year) const { return Year() >= year; }
    bool YearUpTo(std::string_view year) const { return Year() <= year; }
    bool YearIs(std::string_view year) const { return Year() == year; }

    bool CountryIs(std::string_view name) const { return ctx.state.CountryName == name; }
    bool PartNoIs(std::string_view prefix) const { return ctx.state.PartNoPrefix == prefix; }
    bool ProducedIs(std::string_view utf8Town) const { return car.Produced.str() == Ansi(utf8Town); }
    bool EngineIs(std::string_view code) const { return car.Engine.str() == code; }
    bool MakeIs(std::string_view make) const { return car.Make.str() == make; }

    // The VIN's character at a 1-based position, '\0' beyond its end.
    char At(int pos) const;
    bool VinIs(int pos, char c) const { return c != '\0' && At(pos) == c; }
    // VIN positions first..last as a text (shorter or empty near the end).
    std::string Slice(int first, int last) const { return Copy(vin, first, last - first + 1); }
    // The character at pos searched in keys as CaseIndexOf does; -1 beyond the end.
    int Lookup(int pos, std::initializer_list<std::string_view> keys) const;

    void Write(const Row& row);
    template <size_t N>
    void Set(ShortString<N>& field, std::string_view utf8) {
        field = Ansi(utf8);
    }
    template <size_t N>
    void Append(ShortString<N>& field, std::string_view utf8) {
        field = field.str() + Ansi(utf8);
    }
    // Replaces what the model-year field shows (without the leading blank).
    void ShowModelYear(std::string_view utf8Text);

    // Looks key up in table (CaseIndexOf: a-z folded, first equal key wins)
    // and applies the row or the rules found. False when the key is absent.
    bool Apply(std::span<const KeyEntry> table, std::string_view key);

private:
    std::string_view Year() const { return car.MYear.str(); }
};

// The make tables in the order of their keys, and the make steps.
std::span<const KeyEntry> VwTable();                    // make 1
std::span<const KeyEntry> AudiTable();                  // make 2
std::span<const KeyEntry> SeatTable();                  // make 3
std::span<const KeyEntry> SkodaTable();                 // make 4
std::span<const KeyEntry> QuattroTable();               // make 7
std::span<const KeyEntry> BentleyModelCodeTable();      // make 5, VIN 7-8
std::span<const KeyEntry> BentleyBodyTable();           // make 5, VIN 4-5
std::span<const KeyEntry> VwCommercialTable();          // make 6
std::span<const KeyEntry> PorscheTable();               // make 8
std::span<const KeyEntry> BugattiTable();               // make 10
// Makes 11 to 19; empty for a make without a list.
std::span<const KeyEntry> SmallMakeTable(int makeCode);

void ApplyBentley(Decoder& d);
void ApplyLamborghini(Decoder& d);

}  // namespace ostrevik::model_table
