#pragma once
// Helpers of the battery-reader tests: what a view shows, as "name=text" pairs.
#include <string>

#include "hvbattery/hv_battery_view.h"
#include "platform/cp1252.h"

namespace hvtest {

inline const char* ColourName(ostrevik::HVColour c) {
    switch (c) {
        case ostrevik::HVColour::Green: return "green";
        case ostrevik::HVColour::Red: return "red";
        default: return "standard";
    }
}

// The view of a window just shown, which is what every read starts from.
inline ostrevik::HVBatView ShownWindow() {
    ostrevik::HVBatView view;
    view.ClearOnActivate();
    return view;
}

// Every field, colour and bar that differs from `before`, in field order,
// as "E_X=text" / "E_X:green" / "PB_X=n" joined by "|" (texts as UTF-8).
inline std::string Changes(const ostrevik::HVBatView& before, const ostrevik::HVBatView& after) {
    using namespace ostrevik;
    std::string out;
    auto add = [&out](const std::string& s) { out += (out.empty() ? "" : "|") + s; };
    for (size_t i = 0; i < kHVFieldCount; ++i) {
        auto f = static_cast<HVField>(i);
        if (before.Text(f) != after.Text(f)) add(std::string(HVFieldName(f)) + "=" + Cp1252ToUtf8(after.Text(f)));
        if (before.Colour(f) != after.Colour(f)) add(std::string(HVFieldName(f)) + ":" + ColourName(after.Colour(f)));
    }
    const char* bars[] = {"PB_BatSize", "PB_Charge", "PB_HV_Level", "PB_12V"};
    for (size_t i = 0; i < kHVBarCount; ++i) {
        auto b = static_cast<HVBar>(i);
        if (before.Bar(b) != after.Bar(b)) add(std::string(bars[i]) + "=" + std::to_string(after.Bar(b)));
    }
    return out;
}

}  // namespace hvtest
