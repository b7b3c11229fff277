#pragma once
// The graph of one or two shown rows over every line of the chosen record.
//
// How to use: pass the tables the decoding filled, the record, the rows the
// user ticked (in row order) and the rows as they are shown now. BuildGraph
// reads each ticked row's own field (the one its value came from, so shifted
// layouts plot what the row shows) on every line of the record, and returns
// the series with an automatic scale for each axis, or the message that a
// value cannot be drawn. The tables are only read: a value is converted for
// the graph without changing what the print shows later.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "battery12v/history_decoder.h"

namespace ostrevik::bat {

// A drawable value: 1 to 6 characters, "." or "," as the decimal separator.
// nullopt: empty or longer (not valid for the graph). A text of 1 to 6
// characters that is no number throws EConvertError.
std::optional<double> GraphValue(const std::string& text);

struct AxisScale {
    double min = 0, max = 1, step = 0.2;
    bool operator==(const AxisScale&) const = default;
};
// Round bounds and a 1-2-5 step for values from lo to hi, about maxTicks steps.
AxisScale AutoScale(double lo, double hi, int maxTicks = 5);
// The line axis: 1 to lines, whole steps.
AxisScale LineScale(int lines);

struct GraphSeries {
    int row = 0;    // the ticked row
    int field = 0;  // the field of each line it plots
    std::vector<double> values;  // line 1 first
    AxisScale scale;
};

struct GraphData {
    std::optional<GraphSeries> first;   // left axis
    std::optional<GraphSeries> second;  // right axis
    int lines = 0;
    AxisScale lineScale;
    std::string info;   // " Not valid for Graphics" when a value cannot be drawn
    std::string error;  // the conversion error of a value that is no number
    bool Drawable() const { return info.empty() && error.empty(); }
};

// The rows as the graph reads them: a ticked row that the shown line leaves
// empty takes the field it shows on the first line of the record that fills
// it (the record's lines are decoded one by one to find it); a row that no
// line fills stays without a field.
std::array<DisplayRow, kRows + 1> RowsForGraph(const BatteryHistory& file, int record,
                                               const std::vector<int>& checkedRows,
                                               const std::array<DisplayRow, kRows + 1>& shown);

// checkedRows: the ticked rows among 2 to 19 in row order (only the first two
// count). shown: the display rows as the last decode left them (or as
// RowsForGraph completes them).
GraphData BuildGraph(const HistoryTables& tables, int record, const std::vector<int>& checkedRows,
                     const std::array<DisplayRow, kRows + 1>& shown);

}  // namespace ostrevik::bat
