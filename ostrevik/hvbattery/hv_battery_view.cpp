/*
 * Keeps the plain-data state of the battery window and the ways it goes back to a start state.
 * HVField values index both the name table and the view's field array, so they must agree by
 * position. A new view takes its texts from HVFieldDesignText, and the clearing of module values
 * falls back on the same function, so a label's wording lives in one place. ClearForNewRead
 * combines module and gateway clearing, while ClearOnActivate works from its own list and leaves
 * some fields alone.
 */
#include "hvbattery/hv_battery_view.h"

#include <algorithm>
#include <initializer_list>

#include "platform/cp1252.h"
#include "resources/strings_hvbattery.h"

namespace ostrevik {

namespace {

// The order must be that of the HVField enumerators, since HVFieldName indexes by enumerator
// value; a missing name would shift the later ones and leave a null pointer at the end. The first
// letter matters too: the window takes a name starting with L for a label control and any other
// for a text box.
constexpr std::array<const char*, kHVFieldCount> kFieldNames = {
    "L_Date", "L_Time", "E_BatType", "E_BatSerial", "E_BatPart", "E_Batsize", "E_HV_Content", "E_IDE09080MAS08265",
    "E_HV_Level", "E_12V_Level", "E_12V_Voltage", "E_NoBatCell", "E_IDE06346", "E_MAS06761",
    "E_IDE08218MAS01234No", "E_IDE08218MAS01234", "E_IDE08217MAS01234No", "E_IDE08217MAS01234",
    "E_MAS04721MAS01234No", "E_MAS04721MAS02985", "E_MAS04722MAS01234No", "E_MAS04722MAS02985",
    "E_CellV_Mean", "E_CellDiff", "E_CellDiffPct", "E_ChargeDiff",
    "E_IDE01028MAS01422", "E_IDE01028MAS01423", "E_IDE01838",
    "E_MAS02199MAS01966No", "E_MAS02199MAS02985", "E_MAS02200MAS01966No", "E_MAS02200MAS02985", "E_TempDiff",
    "E_MAS07804", "E_MAS07823", "E_IDE01021", "E_IDE01036MAS01375", "E_IDE01036MAS01376", "E_IDE01036MAS01378",
    "E_IDE15558", "E_IDE15522", "E_TSE_IDE01036", "E_STD_Hist18", "E_kwh_pct", "E_efficiency", "E_IDE06948",
    "E_IDE11799", "E_IDE11801", "E_PilotLine_IDE06404", "L_19_chargeconnector",
    "L_ChargeDiff", "L_TempDiff", "L_MAS02199MAS02985", "L_MAS02200MAS02985", "L_IDE01028MAS01422",
    "L_IDE01028MAS01423", "L_IDE01036MAS01375", "L_U_IDE01036MAS01375", "L_U_IDE01036MAS01376",
};

using F = HVField;

// Cleared each time the window is shown.
constexpr std::initializer_list<HVField> kClearedOnActivate = {
    F::L_Date, F::L_Time, F::E_BatPart, F::E_Batsize, F::E_BatType, F::E_HV_Level, F::E_MAS06761, F::E_IDE06346,
    F::E_IDE11799, F::E_IDE11801, F::E_IDE08218MAS01234No, F::E_IDE08218MAS01234, F::E_IDE08217MAS01234No,
    F::E_IDE08217MAS01234, F::E_MAS04721MAS01234No, F::E_MAS04721MAS02985, F::E_MAS04722MAS01234No,
    F::E_MAS04722MAS02985, F::E_CellDiff, F::E_CellDiffPct, F::E_ChargeDiff, F::E_MAS02199MAS01966No,
    F::E_MAS02200MAS01966No, F::E_MAS02199MAS02985, F::E_MAS02200MAS02985, F::E_TempDiff, F::L_TempDiff,
    F::E_IDE06948, F::E_IDE01028MAS01422, F::E_IDE01028MAS01423, F::E_IDE01838, F::E_MAS07804, F::E_MAS07823,
    F::E_IDE01021, F::E_IDE01036MAS01375, F::E_IDE01036MAS01376, F::E_IDE09080MAS08265, F::E_TSE_IDE01036,
    F::E_IDE01036MAS01378, F::E_efficiency, F::E_STD_Hist18, F::E_kwh_pct, F::E_HV_Content, F::E_12V_Level,
    F::E_12V_Voltage, F::L_19_chargeconnector,
};

// Everything the battery-module readers and their cell steps write.
constexpr std::initializer_list<HVField> kModuleFields = {
    F::L_Date, F::L_Time, F::E_BatType, F::E_BatSerial, F::E_BatPart, F::E_Batsize, F::E_HV_Level,
    F::E_NoBatCell, F::E_IDE06346, F::E_MAS06761, F::E_IDE08218MAS01234No, F::E_IDE08218MAS01234,
    F::E_IDE08217MAS01234No, F::E_IDE08217MAS01234, F::E_MAS04721MAS01234No, F::E_MAS04721MAS02985,
    F::E_MAS04722MAS01234No, F::E_MAS04722MAS02985, F::E_CellV_Mean, F::E_CellDiff, F::E_CellDiffPct,
    F::E_ChargeDiff, F::E_IDE01028MAS01422, F::E_IDE01028MAS01423, F::E_IDE01838, F::E_MAS02199MAS01966No,
    F::E_MAS02199MAS02985, F::E_MAS02200MAS01966No, F::E_MAS02200MAS02985, F::E_TempDiff, F::E_MAS07804,
    F::E_MAS07823, F::E_IDE01021, F::E_IDE01036MAS01375, F::E_IDE01036MAS01376, F::E_IDE01036MAS01378,
    F::E_TSE_IDE01036, F::E_STD_Hist18, F::E_kwh_pct, F::E_efficiency, F::E_IDE06948, F::E_IDE11799,
    F::E_IDE11801, F::E_PilotLine_IDE06404, F::L_ChargeDiff, F::L_TempDiff, F::L_MAS02199MAS02985,
    F::L_MAS02200MAS02985, F::L_IDE01028MAS01422, F::L_IDE01028MAS01423, F::L_IDE01036MAS01375,
    F::L_U_IDE01036MAS01375, F::L_U_IDE01036MAS01376,
};

}  // namespace

const char* HVFieldName(HVField field) { return kFieldNames[static_cast<size_t>(field)]; }

int HVBarMaximum(HVBar bar) { return bar == HVBar::PB_BatSize || bar == HVBar::PB_Charge ? 120 : 100; }

std::string HVFieldDesignText(HVField field) {
    namespace hv = txt::hv;
    // Value fields end in the default branch with an empty text, and so do L_Date, L_Time and
    // L_19_chargeconnector, which are labels without a design wording.
    switch (field) {
        case F::L_ChargeDiff: return Ansi(hv::ChargeDiff);
        case F::L_TempDiff: return Ansi(hv::TempDiff);
        case F::L_MAS02199MAS02985: return Ansi(hv::LowestTemp);
        case F::L_MAS02200MAS02985: return Ansi(hv::HighestTemp);
        case F::L_IDE01028MAS01422: return Ansi(hv::LIDE01028MAS01422);
        case F::L_IDE01028MAS01423: return Ansi(hv::LIDE01028MAS01423);
        case F::L_IDE01036MAS01375: return Ansi(hv::LIDE01036MAS01375);
        case F::L_U_IDE01036MAS01375:
        case F::L_U_IDE01036MAS01376: return Ansi(hv::UnitAh);
        default: return {};
    }
}

HVBatView::HVBatView() {
    for (size_t i = 0; i < kHVFieldCount; ++i) fields_[i].text = HVFieldDesignText(static_cast<HVField>(i));
    caption_ = Ansi(txt::hv::DesignCaption);
}

void HVBatView::SetBar(HVBar b, int position) {
    // On the 0 to 120 scale of PB_BatSize, 130 becomes 120 and -5 becomes 0.
    bars_[static_cast<size_t>(b)] = std::clamp(position, 0, HVBarMaximum(b));
}

void HVBatView::ClearOnActivate() {
    // Just the texts are emptied: colours stay until ClearModuleValues resets them, and fields
    // outside the list, such as E_BatSerial and E_CellV_Mean, keep their text.
    for (HVField f : kClearedOnActivate) Set(f, "");
    // Showing the window sets these labels' texts again.
    for (HVField f : {F::L_IDE01028MAS01422, F::L_IDE01028MAS01423, F::L_IDE01036MAS01375})
        Set(f, HVFieldDesignText(f));
    SetBar(HVBar::PB_BatSize, 0);
    SetBar(HVBar::PB_HV_Level, 0);
    ClearNotes();
}

void HVBatView::ClearGatewayValues() {
    // These seven and the 53 entries of kModuleFields cover the 60 fields without overlap. A new
    // field has to join one of the two lists, or its value from an earlier read would survive
    // ClearForNewRead.
    for (HVField f : {F::E_HV_Content, F::E_IDE09080MAS08265, F::E_12V_Level, F::E_12V_Voltage, F::E_IDE15558,
                      F::L_19_chargeconnector, F::E_IDE15522})
        Set(f, "");
    SetBar(HVBar::PB_Charge, 0);
    SetBar(HVBar::PB_12V, 0);
}

void HVBatView::ClearModuleValues() {
    // A value field has an empty design text, so one loop empties the values and gives the labels
    // their wording back. L_TempDiff is in the list too, so it has to be emptied after the loop,
    // not before.
    for (HVField f : kModuleFields) {
        Set(f, HVFieldDesignText(f));
        SetColour(f, HVColour::Standard);
    }
    // Cleared by showing the window too, so it starts empty.
    Set(HVField::L_TempDiff, "");
    SetBar(HVBar::PB_BatSize, 0);
    SetBar(HVBar::PB_HV_Level, 0);
}

void HVBatView::ClearForNewRead() {
    ClearModuleValues();
    ClearGatewayValues();
    ClearNotes();
    // The caption is not touched here; it stays as it was until SetCaption is called.
    ModuleMap.clear();
    GatewayMap.clear();
}

}  // namespace ostrevik
