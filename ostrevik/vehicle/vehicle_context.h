#pragma once
// What the vehicle decoders work on: the program's shared state (the vehicle
// record VehicleData, MakeCode, CountryName, PartNoPrefix, the counters) and
// the display updates they produce for the main window. The decoders never
// touch a window: the window applies `display` after the decoding road.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/app_state.h"

namespace ostrevik {

// The main-window fields the decoders write.
enum class VehicleField {
    dvin, dmyear, dplate, dmake, dmodel, dvariant, dmodeltype, dplatform, dproduced,
    dvol, dcyl, dpower, dengine, ddtc, decu,
    StatusPanel1,  // panel 1 of the status bar
};

// RGB colour as 0xRRGGBB.
using Rgb = uint32_t;

struct FieldUpdate {
    std::optional<std::string> text;  // Windows-1252
    std::optional<Rgb> colour;         // background colour
    std::optional<std::string> hint;   // Windows-1252
};

struct VehicleDisplay {
    std::map<VehicleField, FieldUpdate> fields;
    // Messages to show (UTF-8), in order.
    std::vector<std::string> messages;
    void SetText(VehicleField f, const std::string& text) { fields[f].text = text; }
    void SetColour(VehicleField f, Rgb c) { fields[f].colour = c; }
    void SetHint(VehicleField f, const std::string& hint) { fields[f].hint = hint; }
    // The text shown in a field, or "" when the decoders did not write it.
    std::string Text(VehicleField f) const {
        auto it = fields.find(f);
        return it != fields.end() && it->second.text ? *it->second.text : std::string();
    }
};

struct VehicleContext {
    OstrevikState& state;
    VehicleDisplay display;
    explicit VehicleContext(OstrevikState& s) : state(s) {}
};

}  // namespace ostrevik
