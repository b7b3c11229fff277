#pragma once
// The instrument cluster's service history, read from its measuring-value log
// ("blockmap-17"): odometer, car age and the rows of the four service-history
// slots decoded by the service-event table. GUI-free; the service history
// window shows the result.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ostrevik::sh {

enum class LineKind { None, CarAge, HistorySlot, Odometer };

struct LineClass {
    LineKind kind = LineKind::None;
    int slot = 0;  // 1 to 4 for history lines
};

// By the channel identifiers the line holds, the car age first, then slots 4
// down to 1, then the odometer.
LineClass ClassifyLine(std::string_view line);

// Columns 3 to 6 of a history row; nullopt for type 5, whose row stays empty.
struct ServiceEvent {
    std::string unit;
    std::string typeOfService;
    std::string howPerformed;
    std::string jobPerformed;
};
std::optional<ServiceEvent> ServiceEventFor(int type, int slot);

constexpr int kColumns = 7;
using HistoryRow = std::array<std::string, kColumns>;  // all empty for an unwritten row

struct Odometer {
    std::string kilometres;  // Edit1
    std::string remainder;   // Edit2
    std::string unitLabel;   // "meter" or "mm"
};
// The odometer's value text (blanks removed). Throws EConvertError.
Odometer DecodeOdometer(std::string_view value);

// The entry number of a history line: the two characters after the blank
// among the three before the line's second comma.
std::string EntryNumber(std::string_view line);
// One history line of a slot. Throws EConvertError.
HistoryRow DecodeHistoryLine(std::string_view line, int slot);

struct ServiceHistory {
    std::optional<Odometer> odometer;     // the last odometer line's
    std::optional<std::string> carAge;    // the last car-age line's value text
    std::vector<HistoryRow> rows;         // one per history line, in file order
    std::string error;                    // a conversion error that ended the reading (UTF-8)
};

// Reads every line; a value that does not convert ends the reading there,
// keeping what was read before it.
ServiceHistory ReadServiceHistory(const std::vector<std::string>& lines);

}  // namespace ostrevik::sh
