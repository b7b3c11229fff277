#pragma once
// The decoding road of a report: the report's file name -> plate and VIN; the
// VIN -> make, country, model year and assembly plant by the built-in tables;
// then the model-type and engine decoders. Everything is written into the
// shared state (VehicleData, MakeCode, CountryName) and, as display updates,
// into ctx.display; the main window applies those after the road.
//
// VINs and names are Windows-1252 texts; positions are 1-based as on the VIN
// plate (1-3 manufacturer, 7-8 model code, 10 model year, 11 plant).
#include <string>
#include <vector>

#include "vehicle/vehicle_context.h"

namespace ostrevik {

// The system's window colour, which an RGB value cannot name; the window maps
// it to the platform's colour.
constexpr Rgb kSystemWindowColour = 0x01000000;

// The decoding road. `name` is the report's file name without folder and
// extension. Returns the rest of the name behind the VIN field, or "Wrong"
// when the name has no accepted prefix (then nothing else is touched).
// Throws EConvertError where a decoder it calls does.
std::string ReadCarFromFileName(VehicleContext& ctx, const std::string& name);

// The make table: sets Make, VINUS, MakeCode, CountryName and, for two
// identifiers, Variant; returns Make ("Unknown" when no row matches).
std::string FindMake(VehicleContext& ctx, const std::string& vin);
// The model-year table: sets MYear from position 10; returns MYear, or the
// string table's "Unknown" when it is empty.
std::string FindModelYear(VehicleContext& ctx, const std::string& vin);
// The plant table of MakeCode: sets Produced and sometimes CountryName;
// returns Produced, or "Unknown" when it is empty.
std::string FindPlant(VehicleContext& ctx, const std::string& vin);

// The colour of the fault-count field for a number of distinct fault codes.
Rgb DtcCountColour(int dtcCount);

// Model years compare as 8-bit texts in ordinal order (an empty year first).
bool ModelYearBefore(const std::string& a, const std::string& b);

// --- The tables as data, in their documented row order (tests read them) ---

struct ManufacturerRow {
    const char* wmi;              // VIN positions 1-3
    const char* make;             // fixed text
    int makeCode;
    const char* country;          // string-table country name
    bool vinUS;                   // North-American VIN rules
    const char* variant;          // nullptr: Variant untouched
    // Rows that look at the model code (positions 7-8): when one of these
    // codes is there, altMake and altMakeCode apply instead.
    std::vector<const char*> altModelCodes;
    const char* altMake;
    int altMakeCode;
};
const std::vector<ManufacturerRow>& ManufacturerTable();

struct ModelYearRow {
    const char* key;
    const char* year;
};
// Searched in this order: J..T, V..Y, 1..9, A..H, Z.
const std::vector<ModelYearRow>& ModelYearLetters();

struct PlantRow {
    const char* key;       // VIN position 11, compared ignoring case
    const char* town;      // UTF-8 literal, stored as Windows-1252
    const char* country;   // nullptr: CountryName stays
    // A row with a condition: when CountryName equals ifCountry the town and
    // country above apply, otherwise elseTown and elseCountry.
    const char* ifCountry = nullptr;
    const char* elseTown = nullptr;
    const char* elseCountry = nullptr;
    // The Skoda row that asks the model type first.
    bool byModelType = false;
};
// The plant list of a make number; empty for makes without one.
const std::vector<PlantRow>& PlantTable(int makeCode);

}  // namespace ostrevik
