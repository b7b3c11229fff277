#pragma once
// What the high-voltage battery window shows, as plain data: the text and
// colour of every field the readers write, the positions of the four bars and
// the caption. The readers change a HVBatView; HvBatteryWindow only puts it on its
// controls. Texts are Windows-1252, like everything the logic holds.
//
// The first 47 fields are in the column order of the history file
// "HVBatData.txt" (columns 1 to 47); the rest are shown but not exported.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dialogs.h"

namespace ostrevik {

// The two battery generations: each writes other channels.
enum class BatteryGeneration { Older, Newer };

// A message the window shows after a read (UTF-8 display text).
struct HVMessage {
    std::string text;
    MsgKind kind = MsgKind::Error;
};

enum class HVField {
    // Exported, in column order.
    L_Date, L_Time, E_BatType, E_BatSerial, E_BatPart, E_Batsize, E_HV_Content, E_IDE09080MAS08265,
    E_HV_Level, E_12V_Level, E_12V_Voltage, E_NoBatCell, E_IDE06346, E_MAS06761,
    E_IDE08218MAS01234No, E_IDE08218MAS01234, E_IDE08217MAS01234No, E_IDE08217MAS01234,
    E_MAS04721MAS01234No, E_MAS04721MAS02985, E_MAS04722MAS01234No, E_MAS04722MAS02985,
    E_CellV_Mean, E_CellDiff, E_CellDiffPct, E_ChargeDiff,
    E_IDE01028MAS01422, E_IDE01028MAS01423, E_IDE01838,
    E_MAS02199MAS01966No, E_MAS02199MAS02985, E_MAS02200MAS01966No, E_MAS02200MAS02985, E_TempDiff,
    E_MAS07804, E_MAS07823, E_IDE01021, E_IDE01036MAS01375, E_IDE01036MAS01376, E_IDE01036MAS01378,
    E_IDE15558, E_IDE15522, E_TSE_IDE01036, E_STD_Hist18, E_kwh_pct, E_efficiency, E_IDE06948,
    // Shown only.
    E_IDE11799, E_IDE11801, E_PilotLine_IDE06404, L_19_chargeconnector,
    // Labels the readers change.
    L_ChargeDiff, L_TempDiff, L_MAS02199MAS02985, L_MAS02200MAS02985, L_IDE01028MAS01422,
    L_IDE01028MAS01423, L_IDE01036MAS01375, L_U_IDE01036MAS01375, L_U_IDE01036MAS01376,
    Count
};

inline constexpr size_t kHVFieldCount = static_cast<size_t>(HVField::Count);
inline constexpr size_t kHVExportedFieldCount = 47;

// The field's name in the window definition ("E_BatSerial").
const char* HVFieldName(HVField field);

enum class HVColour { Standard, Green, Red };

enum class HVBar { PB_BatSize, PB_Charge, PB_HV_Level, PB_12V, Count };
inline constexpr size_t kHVBarCount = static_cast<size_t>(HVBar::Count);
// The bar's scale: 0 to 120 (kWh) or 0 to 100 (%).
int HVBarMaximum(HVBar bar);

struct HVShownField {
    std::string text;
    HVColour colour = HVColour::Standard;
};

class HVBatView {
public:
    HVBatView();  // the window as designed

    const std::string& Text(HVField f) const { return fields_[Index(f)].text; }
    HVColour Colour(HVField f) const { return fields_[Index(f)].colour; }
    void Set(HVField f, std::string_view text) { fields_[Index(f)].text = std::string(text); }
    void SetColour(HVField f, HVColour c) { fields_[Index(f)].colour = c; }
    int Bar(HVBar b) const { return bars_[static_cast<size_t>(b)]; }
    // Positions outside the bar's scale are clamped to it.
    void SetBar(HVBar b, int position);
    // The caption is UTF-8 display text: it holds a file name.
    const std::string& Caption() const { return caption_; }
    void SetCaption(std::string caption) { caption_ = std::move(caption); }
    // What the last read says about itself: which maps it read and which it
    // did not, and values it could take only in part (UTF-8 display text).
    const std::vector<std::string>& Notes() const { return notes_; }
    void AddNote(std::string note) { notes_.push_back(std::move(note)); }
    void SetNote(size_t index, std::string note) { notes_.at(index) = std::move(note); }
    void ClearNotes() { notes_.clear(); }

    // What showing the window clears: most value fields, `L_TempDiff`, the
    // bars of the capacity and the state of charge, and the notes.
    void ClearOnActivate();
    // Every field, label, colour and bar the battery-module readers write,
    // back to its design state.
    void ClearModuleValues();
    // The gateway's fields and bars emptied.
    void ClearGatewayValues();
    // What every read of a drop starts from: no value, note or map of an
    // earlier read stays, so all the window shows afterwards (and "Save data"
    // writes) comes from the maps of this read, which the caption names.
    void ClearForNewRead();

    // The battery-module map and the gateway map whose values the view shows
    // (empty: none). Only the read that fills the view sets them.
    std::string ModuleMap;
    std::string GatewayMap;

private:
    static size_t Index(HVField f) { return static_cast<size_t>(f); }
    std::array<HVShownField, kHVFieldCount> fields_{};
    std::array<int, kHVBarCount> bars_{};
    std::string caption_;
    std::vector<std::string> notes_;
};

// The design text of a field (labels and placeholders; values are empty).
std::string HVFieldDesignText(HVField field);

}  // namespace ostrevik
