// The battery history window's roads: the file opened under its own name (the
// name chooses the data type), every record chosen and every line of it
// decoded, the graph of each row alone and of two rows together, and the
// printout of what was browsed: every line looked at prints exactly the
// captioned rows the window showed for it. The input's first line is the file
// name, the rest the file.
#include "ostrevik_fuzz.h"

#include <algorithm>
#include <map>
#include <utility>

#include "battery12v/history_graph.h"
#include "battery12v/history_print.h"
#include "battery12v/history_session.h"
#include "platform/ansi_text_file.h"
#include "platform/cp1252.h"
#include "resources/strings_battery12v.h"
#include "resources/strings_battery12v_records_6_11.h"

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

using Pairs = std::vector<std::pair<std::string, std::string>>;

// The notes a record writes below its values once they are stored: about the
// record, not a value of its line, and not printed.
bool IsNote(const std::string& caption) {
    namespace cap = txt::bat::cap;
    for (const char* note : {cap::R1Info1, cap::R1Info2, cap::R1Info3, cap::R1Info4, cap::R2Info1, cap::R2Info2,
                             cap::R2Info3, cap::R2Info4, txt::bat::rec6to11::cap::ChargerDateNote})
        if (caption == Ansi(note)) return true;
    return false;
}

// What the window shows of a decoded line: its captioned rows, top to bottom.
Pairs WindowPairs(const std::array<DisplayRow, kRows + 1>& rows) {
    Pairs out;
    for (int n = 1; n <= kRows; ++n)
        if (!rows[static_cast<size_t>(n)].caption.empty() && !IsNote(rows[static_cast<size_t>(n)].caption))
            out.emplace_back(rows[static_cast<size_t>(n)].caption, rows[static_cast<size_t>(n)].value);
    return out;
}

// The printout read back: record -> line -> its caption/value pairs (a
// wrapped caption's further lines joined to it with a blank).
std::map<int, std::map<int, Pairs>> ReadBack(const PrintLayout& p) {
    std::map<int, std::map<int, Pairs>> out;
    const std::string recordHead = "LifeCycleData / Record: ", lineHead = "Line: ";
    int record = 0, line = 0;
    for (const PrintPage& page : p.pages)
        for (size_t t = 0; t < page.texts.size(); ++t) {
            const PrintText& text = page.texts[t];
            if (text.style == PrintStyle::BodyBold && text.text.rfind(recordHead, 0) == 0) {
                record = std::atoi(text.text.c_str() + recordHead.size());
                out[record];
            } else if (text.style != PrintStyle::Body || text.x != p.width / 8) {
                continue;
            } else if (text.text.rfind(lineHead, 0) == 0 && text.maxWidth == 0) {
                line = std::atoi(text.text.c_str() + lineHead.size());
                out[record][line];
            } else if (t + 1 < page.texts.size() && page.texts[t + 1].y == text.y &&
                       page.texts[t + 1].x == p.width - kPrintValueFromRight) {
                out[record][line].emplace_back(text.text, page.texts[t + 1].text);
                ++t;
            } else if (!out[record][line].empty()) {
                out[record][line].back().first += " " + text.text;
            }
        }
    return out;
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
    std::map<int, std::map<int, Pairs>> looked;  // record -> line -> what the window showed
    for (size_t item = 0; item < records; ++item) {
        const LineList& list = session.RecordChange(static_cast<int>(item));
        const size_t count = std::min<size_t>(list.items.size(), 60);
        std::array<DisplayRow, kRows + 1> shown{};
        for (size_t line = 0; line < count; ++line) {
            const HistorySession::LineChoice choice = session.ChooseLine(static_cast<int>(line), today);
            FUZZ_CHECK(choice.decoded, "every listed line decodes");
            shown = choice.result.rows;
            // The line's number as the list shows it ("None" stands for line 1).
            const std::string& shownItem = list.items[line];
            const int number = shownItem.find(':') == std::string::npos ? 1 : std::atoi(shownItem.c_str());
            looked[session.CurRecNo()][number] = WindowPairs(shown);
        }
        if (count == 0) continue;
        // Each row alone, then with the row below it.
        for (int row = 2; row <= 19; ++row) {
            CheckGraph(BuildGraph(session.Tables(), session.CurRecNo(), {row}, shown));
            if (row < 19) CheckGraph(BuildGraph(session.Tables(), session.CurRecNo(), {row, row + 1}, shown));
        }
    }
    // A4 and A5 at 600 dots per inch.
    for (const auto& [width, height] : {std::pair{4960, 7016}, std::pair{3496, 4960}}) {
        const PrintLayout layout = LayOutPrint(session.File(), session.Tables(), "17. December 2026", width, height);
        CheckPrint(layout, width, height);
        // Every line looked at prints exactly what its rows showed. A caption
        // read back joins its wrapped parts with one blank, so captions are
        // compared without their blanks.
        const auto squeeze = [](std::string t) {
            t.erase(std::remove(t.begin(), t.end(), ' '), t.end());
            return t;
        };
        const auto printed = ReadBack(layout);
        for (const auto& [record, lines] : looked) {
            bool anyRow = false;
            for (const auto& l : lines) anyRow = anyRow || !l.second.empty();
            const auto r = printed.find(record);
            FUZZ_CHECK(r != printed.end() || !anyRow, "a record whose line showed rows is printed");
            if (r == printed.end()) continue;
            for (const auto& [line, pairs] : lines) {
                const auto l = r->second.find(line);
                FUZZ_CHECK(l != r->second.end(), "a line looked at is printed");
                bool same = l->second.size() == pairs.size();
                for (size_t k = 0; same && k < pairs.size(); ++k)
                    same = squeeze(l->second[k].first) == squeeze(pairs[k].first + ":") &&
                           l->second[k].second == pairs[k].second;
                FUZZ_CHECK(same, "a line looked at prints the captions and values it showed");
            }
        }
    }
    return 0;
}
