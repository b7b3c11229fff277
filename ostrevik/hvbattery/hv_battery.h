#pragma once
// The battery-module readers of the high-voltage battery window: they read the
// battery module's channel map ("blockmap-8c" or "adpmap-8c") of either
// battery generation line by line, run the generation's identifier tests and
// cell step on each line, then the gateway pass, and leave what the window
// shows in a HVBatView. GUI-free; the window puts the view on its controls and
// shows the returned messages.
//
// A value that does not convert ends the read with the conversion message;
// whatever the lines before it set stays shown.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "hvbattery/hv_battery_view.h"
#include "app/app_state.h"
#include "platform/ansi_text_file.h"

namespace ostrevik {

// What one read keeps between lines. The cell-voltage and temperature pairs
// carry a seen-flag each: a value of 0 (0 °C) is a value, and their
// difference is formed only once both members have been read. A charge-level
// difference is formed when the other member of its pair is not 0.
struct BatteryReadingState {
    int32_t MaxCellVoltage = 0;
    int32_t MinCellVoltage = 0;
    bool MaxCellSeen = false;
    bool MinCellSeen = false;
    int32_t MinChargeLevel = 0;
    int32_t MaxChargeLevel = 0;
    int32_t LowestTemperature = 0;
    int32_t HighestTemperature = 0;
    int32_t TemperatureDiff = 0;
    bool LowestTemperatureSeen = false;
    bool HighestTemperatureSeen = false;
    bool TemperatureDiffFormed = false;
    double StoredDcEnergy = 0;
    int32_t InvalidCellCount = 0;
};

// The published read of either generation. `fil1` is the battery module's map,
// `fil2` the gateway's (may be empty); they are read only while
// `state.HVBatPending` is set, which the read clears; without it the view
// stays as it is. A read starts from an empty view, cell table and module
// serials, so that all it shows comes from its own maps. A battery map that
// cannot be opened or stops on a value that does not convert does not keep
// the gateway map dropped with it from being read. The caption names the maps
// whose values the view shows. Returns the messages to show, in order; the
// view's notes say which maps the read took and which it did not.
std::vector<HVMessage> ReadBatteryMaps(BatteryGeneration generation, const std::string& fil1, const std::string& fil2,
                                       HVBatView& view, OstrevikState& state);

// "Service History | <battery map> | <gateway map> | Cancel [ESC]", each name
// cut to 36 characters and either left out when none is shown; the design
// caption when neither is.
std::string MapsCaption(const std::string& moduleMap, const std::string& gatewayMap);

// The identifier tests of the older generation on one line, in table order.
void ApplyOlderModuleLine(const std::string& line, BatteryReadingState& rs, HVBatView& view);
// The identifier tests of the newer generation on one line. The battery
// temperature test reads ahead from `reader`; the result is the line that the
// later tests and the cell step see.
std::string ApplyNewerModuleLine(std::string line, AnsiTextReader& reader, BatteryReadingState& rs, HVBatView& view,
                                 std::array<std::string, 12>& moduleSerials);

// Net capacity of a battery part number ("0Z1 915 913 P"), ignoring case:
// the text for `E_Batsize` and the bar position; nullopt when unknown.
struct BatteryCapacity {
    std::string text;
    int bar = 0;
};
std::optional<BatteryCapacity> OlderBatteryCapacity(std::string_view partNumber);
std::optional<BatteryCapacity> NewerBatteryCapacity(std::string_view partNumber);

// "0Z1915913P" -> "0Z1 915 913 P": blanks inserted at positions 10, 7 and 4.
std::string PartNumberText(std::string_view value);
// The date and time of a map's date line.
struct MapDate {
    std::string date;
    std::string time;
};
MapDate SplitDateLine(std::string_view line);

// Every character is a digit 0-9 (true for the empty text).
bool IsAllDigits(std::string_view text);
// The mean of the cell table's entries before its first 0 entry (0 when the
// first entry is 0); the sum does not overflow.
double MeanCellVoltage(const std::array<int32_t, 230>& cellVoltages);
// How computed values are shown: five significant digits, two decimals, ".".
std::string FormatComputed(double value);
// The fixed format with the user's decimal separator, whose first comma is
// then shown as "." (the cell mean and the DC charge per minute).
std::string FixedTextWithPoint(double value, int precision, int decimals);
// The mean cell voltage as the cell steps show it: two decimals, ".".
std::string MeanCellVoltageText(const std::array<int32_t, 230>& cellVoltages, int precision);

}  // namespace ostrevik
