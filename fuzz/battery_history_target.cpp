// The battery history window's roads: the file opened under its own name (the
// name chooses the data type), every record chosen and every line of it
// decoded, the graph of each row alone and of two rows together, and the
// printout of what was browsed. The input's first line is the file name, the
// rest the file.
#include "ostrevik_fuzz.h"

#include <algorithm>

#include "battery12v/history_graph.h"
#include "battery12v/history_print.h"
#include "battery12v/history_session.h"
#include "platform/ansi_text_file.h"

using namespace ostrevik;
using namespace ostrevik::bat;

namespace {

// Inside the axis as the chart draws it: a rounding far below a pixel counts as inside.
void CheckScale(const AxisScale& s, double value, const char* what) {
    const double slack = s.step * 1e-6;
    FUZZ_CHECK(s.step > 0 && s.min - slack <= value && value <= s.max + slack, what);
}

// What the chart draws: every line of the record is a point, and every point
// lies inside the axes the chart is given.
void CheckGraph(const GraphData& g) {
    if (!g.Drawable()) return;
    FUZZ_CHECK(g.first.has_value(), "a drawable graph has its first series");
    FUZZ_CHECK(g.lines >= 1, "a drawn series has a point");
    CheckScale(g.lineScale, 1, "the first line is on the line axis");
    CheckScale(g.lineScale, g.lines, "the last line is on the line axis");
    for (const std::optional<GraphSeries>* s : {&g.first, &g.second}) {
        if (!*s) continue;
        FUZZ_CHECK((*s)->values.size() == static_cast<size_t>(g.lines), "one point per line of the record");
        for (double v : (*s)->values) CheckScale((*s)->scale, v, "every point is inside its value axis");
    }
}

// A printed page: every text on the paper, the footer last, numbered in
// order, and no text at or below it.
void CheckPrint(const PrintLayout& p, int width, int height) {
    FUZZ_CHECK(!p.pages.empty(), "a printout has a page");
    for (size_t n = 0; n < p.pages.size(); ++n) {
        const std::vector<PrintText>& texts = p.pages[n].texts;
        FUZZ_CHECK(!texts.empty() && texts.back().style == PrintStyle::Footer, "every page ends with its footer");
        const PrintText& footer = texts.back();
        FUZZ_CHECK(footer.text == "Page: " + std::to_string(n + 1), "the pages are numbered in order");
        for (size_t i = 0; i < texts.size(); ++i) {
            const PrintText& t = texts[i];
            FUZZ_CHECK(t.x >= 0 && t.x < width && t.y >= 0 && t.y < height, "every text is on the paper");
            if (i + 1 < texts.size()) {
                FUZZ_CHECK(t.style != PrintStyle::Footer, "one footer per page");
                FUZZ_CHECK(t.y < footer.y, "no text meets the footer");
            }
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::ClearWorkFolder();
    const fuzz::NamedFile file =
        fuzz::SplitName(fuzz::Bytes(data, size), "Hist-19-5Q0-907-530-Q-2023-02-07.txt");
    const auto path = fuzz::WriteInput(file.name, file.content);
    // As the window reads it.
    AnsiTextReader in;
    FUZZ_CHECK(in.Open(path), "a written history opens");
    const std::vector<std::string> lines = in.ReadAllLines();

    // One window, file after file: each open must forget the file before.
    static HistorySession session;
    session.SetSupportEmail("support@example.invalid");
    const BatteryHistory& h = session.Open(file.name, lines);
    FUZZ_CHECK(h.RecordItems.size() == h.RecordOrder.size(), "one record number per list item");
    const CivilDate today{2026, 12, 17};
    const size_t records = std::min<size_t>(h.RecordItems.size(), 40);
    for (size_t item = 0; item < records; ++item) {
        const LineList& list = session.RecordChange(static_cast<int>(item));
        const size_t count = std::min<size_t>(list.items.size(), 60);
        std::array<DisplayRow, kRows + 1> shown{};
        for (size_t line = 0; line < count; ++line) {
            const HistorySession::LineChoice choice = session.ChooseLine(static_cast<int>(line), today);
            FUZZ_CHECK(choice.decoded, "every listed line decodes");
            shown = choice.result.rows;
        }
        if (count == 0) continue;
        // Each row alone, then with the row below it.
        for (int row = 2; row <= 19; ++row) {
            CheckGraph(BuildGraph(session.Tables(), session.CurRecNo(), {row}, shown));
            if (row < 19) CheckGraph(BuildGraph(session.Tables(), session.CurRecNo(), {row, row + 1}, shown));
        }
    }
    // A4 and A5 at 600 dots per inch.
    for (const auto& [width, height] : {std::pair{4960, 7016}, std::pair{3496, 4960}})
        CheckPrint(LayOutPrint(session.File(), session.Tables(), "17. December 2026", width, height), width, height);
    return 0;
}
