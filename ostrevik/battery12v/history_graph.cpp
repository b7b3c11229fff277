/*
 * Turns ticked display rows into plot data: for up to two rows it reads one stored field on the
 * record's lines, converts the texts to numbers and fits an axis to them. RowsForGraph comes first
 * where a ticked row shows no field, since BuildGraph takes the field numbers from the rows it is
 * given. BuildGraph then reads the tables, which savedata must have filled for the record, and
 * reports values it cannot draw through info or error instead of a series.
 */
#include "battery12v/history_graph.h"

#include <algorithm>
#include <cmath>

#include "platform/cp1252.h"
#include "platform/pascal_text.h"
#include "resources/strings_battery12v_12_18.h"

namespace ostrevik::bat {

std::optional<double> GraphValue(const std::string& text) {
    if (text.empty() || Length(text) > 6) return std::nullopt;
    // Both separators read the same: the first "." counts as ",".
    std::string value = text;
    if (const int dot = Pos(".", value); dot > 0) value[static_cast<size_t>(dot - 1)] = ',';
    return StrToFloat(value, ',');
}

// The raw step is rounded up to 1, 2, 5 or 10 times a power of ten, and the bounds move outward to
// multiples of it. With 5 ticks, 11.8 to 12.9 gives raw 0.22, step 0.5 and an axis from 11.5 to
// 13.
AxisScale AutoScale(double lo, double hi, int maxTicks) {
    if (lo > hi) std::swap(lo, hi);
    // A zero span would send log10 to minus infinity; a lone 12 becomes 10.8 to 13.2 instead.
    if (hi - lo < 1e-12) {
        // One value: a band around it.
        const double pad = std::abs(lo) > 1e-12 ? std::abs(lo) * 0.1 : 1.0;
        lo -= pad;
        hi += pad;
    }
    const double raw = (hi - lo) / std::max(1, maxTicks);
    const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    double step = magnitude * 10;
    for (double m : {1.0, 2.0, 5.0, 10.0})
        if (raw <= m * magnitude + 1e-12 * magnitude) {
            step = m * magnitude;
            break;
        }
    AxisScale s;
    s.step = step;
    // The 1e-9 absorbs division error: 0.3 / 0.1 falls just below 3, and a bare floor would add a
    // whole step below the data.
    s.min = std::floor(lo / step + 1e-9) * step;
    s.max = std::ceil(hi / step - 1e-9) * step;
    return s;
}

AxisScale LineScale(int lines) {
    if (lines <= 1) return {0, 2, 1};
    AxisScale s = AutoScale(1, lines, 10);
    // Short records get fractional steps (3 lines give 0.2), which are raised to one whole line.
    s.step = std::max(1.0, std::round(s.step));
    s.min = 1;
    s.max = lines;
    return s;
}

namespace {

// The values of one field on every line; false when one cannot be drawn.
bool ReadSeries(const HistoryTables& tables, int record, int lines, GraphSeries& series) {
    series.values.clear();
    for (int j = 1; j <= lines; ++j) {
        const std::optional<double> v = GraphValue(tables.Field(record, j, series.field));
        if (!v) return false;
        series.values.push_back(*v);
    }
    if (!series.values.empty()) {
        const auto [lo, hi] = std::minmax_element(series.values.begin(), series.values.end());
        series.scale = AutoScale(*lo, *hi);
    }
    return true;
}

}  // namespace

std::array<DisplayRow, kRows + 1> RowsForGraph(const BatteryHistory& file, int record,
                                               const std::vector<int>& checkedRows,
                                               const std::array<DisplayRow, kRows + 1>& shown) {
    std::array<DisplayRow, kRows + 1> rows = shown;
    std::vector<int> missing;
    for (int row : checkedRows)
        if (row >= 2 && row <= 19 && rows[static_cast<size_t>(row)].sourceField == 0) missing.push_back(row);
    // Data type 0 stores no field of its lines: there is nothing to look for.
    if (missing.empty() || file.DataType <= 0) return rows;
    // The record's own tables stay as the user's decodes left them.
    HistoryTables scratch;
    // Decoding stops at the first entry that does not exist, or once every missing row has its
    // field.
    for (int entry = 1; entry <= kMaxEntries && !missing.empty(); ++entry) {
        const THistLine& h = file.Entry(record, entry);
        if (!h.Exists()) break;
        DecodeInput in;
        in.file = &file;
        in.record = record;
        in.lineIndex = entry - 1;
        in.entry = entry;
        in.selLineNo = h.LineText.size() >= 2 ? 0 : entry;
        const DecodeResult r = BatDataCalc(in, scratch);
        // The predicate also records the field as it drops the row, so the earliest line that
        // fills a row decides. Only sourceField changes; the shown value and caption stay.
        std::erase_if(missing, [&](int row) {
            const int field = r.rows[static_cast<size_t>(row)].sourceField;
            if (field == 0) return false;
            rows[static_cast<size_t>(row)].sourceField = field;
            return true;
        });
    }
    return rows;
}

GraphData BuildGraph(const HistoryTables& tables, int record, const std::vector<int>& checkedRows,
                     const std::array<DisplayRow, kRows + 1>& shown) {
    GraphData g;
    std::vector<GraphSeries> wanted;
    for (int row : checkedRows) {
        if (row < 2 || row > 19) continue;
        if (wanted.size() == 2) break;
        GraphSeries s;
        s.row = row;
        s.field = shown[static_cast<size_t>(row)].sourceField;
        wanted.push_back(s);
    }
    if (wanted.empty()) return g;
    g.lines = tables.RecordLines(record);
    g.lineScale = LineScale(g.lines);
    if (g.lines < 1) {
        // The record's lines were never stored: there is no value to draw.
        g.info = Ansi(txt::bat::late::NotValidForGraphics);
        return g;
    }
    try {
        for (GraphSeries& s : wanted)
            if (s.field < 1 || !ReadSeries(tables, record, g.lines, s)) {
                g.info = Ansi(txt::bat::late::NotValidForGraphics);
                return g;
            }
    } catch (const EConvertError& e) {
        g.error = e.what();
        return g;
    }
    // The series are handed over only after all of them were read, so a failure in the second
    // leaves the first unset too.
    g.first = wanted[0];
    if (wanted.size() > 1) g.second = wanted[1];
    return g;
}

}  // namespace ostrevik::bat
