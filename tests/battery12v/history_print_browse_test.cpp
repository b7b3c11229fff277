// Histories of every data structure, browsed as the window browses them and
// printed: every line the user looked at must print exactly the captioned
// rows the window showed for it, values as shown; a line whose decode stopped
// at a value that does not convert prints the rows shown before it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <ostream>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "battery12v/history_print.h"
#include "battery12v/history_session.h"
#include "platform/cp1252.h"
#include "resources/strings_battery12v.h"
#include "resources/strings_battery12v_records_6_11.h"

using namespace ostrevik::bat;
using ostrevik::Ansi;

namespace ostrevik::bat {
// A failing comparison names the pairs.
void PrintTo(const ShownPair& p, std::ostream* os) { *os << '"' << p.caption << ": " << p.value << '"'; }
}  // namespace ostrevik::bat

namespace {

// A page wide enough that no caption wraps: the pairs read back whole
// (wrapping has its own tests).
constexpr int kWide = 12000;
constexpr int kHeight = 7016;

using Pairs = std::vector<ShownPair>;

// The file name and software version that give each data structure.
struct Structure {
    int type;
    const char* name;
    const char* version;
};
const Structure kStructures[] = {
    {0, "Hist-61-4E0-910-181-2022-11-03.txt", "0200"},  {1, "Hist-61-4F0-910-181-2022-11-03.txt", "0100"},
    {2, "Hist-19-8T0-907-468-2022-11-03.txt", "0050"},  {3, "Hist-19-8U0-907-468-2022-11-03.txt", "0042"},
    {4, "Hist-19-3Q0-907-530-2022-11-03.txt", "1230"},  {5, "Hist-61-1K0-907-534-2022-11-03.txt", "0100"},
    {6, "Hist-19-4K0-907-468-2022-11-03.txt", "0150"},  {7, "Hist-19-4G0-907-468-2022-11-03.txt", "0100"},
    {8, "Hist-19-5Q0-907-530-Q-2022-11-03.txt", "1230"}, {9, "Hist-19-4M1-907-468-2022-11-03.txt", "0050"},
    {10, "Hist-19-8S0-907-468-2022-11-03.txt", "0050"}, {11, "Hist-19-5WA-907-530-2022-11-03.txt", "0100"},
    {12, "Hist-19-1EE-937-012-2022-11-03.txt", "0100"},
};

class Generator {
public:
    explicit Generator(uint32_t seed) : rng_(seed) {}
    int Pick(int n) { return static_cast<int>(rng_() % static_cast<uint32_t>(n)); }
    bool Chance(int percent) { return Pick(100) < percent; }

    std::string Digits(int width, int max) {
        std::string s = std::to_string(Pick(max));
        return std::string(static_cast<size_t>(std::max(0, width - static_cast<int>(s.size()))), '0') + s;
    }
    std::string Date() {
        return "2022-" + Digits(2, 12) + "-" + Digits(2, 28) + "-" + Digits(2, 24) + ":" + Digits(2, 60);
    }
    // A field of one of the forms the modules write, and some they should not.
    std::string Field() {
        switch (Pick(14)) {
            case 0: return Date();
            case 1: case 2: return Digits(3 + Pick(5), 100);
            case 3: return (Chance(30) ? "-" : "") + Digits(4, 100) + "." + Digits(1, 10);
            case 4: return "3.0";  // where an integer is read: the conversion error
            case 5: return "1-0-0-" + Digits(1, 2) + "-0";
            case 6: return std::string(1, "0147T"[Pick(5)]);
            case 7: return "00A" + Digits(1, 10);
            case 8: return Digits(7, 90000) + " km";
            case 9: return "";
            case 10: return "2000-01-01-00:00";
            case 11: return "--";
            case 12: return "x1";
            default: return Chance(50) ? "VA0" : "5K0915105";
        }
    }
    std::string HexLine() {
        std::string s;
        for (int k = 0; k < 56; ++k) s += "0123456789ABCDEF"[Pick(16)];
        if (Chance(15)) s[static_cast<size_t>(4 + Pick(36))] = 'G';  // a digit that is no hex digit
        return s;
    }
    // A history line: plain, ending in "**" (its last value kept) or a star line.
    std::string Line(int type) {
        std::vector<std::string> f;
        if (type == 6 || type == 9) f.push_back(Digits(4, 1000));
        f.push_back(Chance(80) ? Date() : Chance(50) ? Digits(7, 90000) + " km" : "");
        const int more = Chance(5) ? 30 : 1 + Pick(16);
        for (int k = 0; k < more; ++k) f.push_back(Field());
        std::string line;
        for (size_t k = 0; k < f.size(); ++k) line += (k ? "*" : "") + f[k];
        switch (Pick(4)) {
            case 0:
                // The last value before "**", often of one character.
                if (Chance(60)) line += "*" + std::string(1, "0147"[Pick(4)]);
                return line + "**";
            case 1: return line + "***";
            default:
                // A plain line ends in a value of three characters or more (a
                // "*" near its end would join it with the next line).
                if (f.back().size() < 3 || f.back().find('*') != std::string::npos) line += "*" + Digits(4, 100);
                return line;
        }
    }

private:
    std::mt19937 rng_;
};

std::vector<std::string> History(Generator& g, const Structure& s) {
    std::vector<std::string> lines = {";Thursday,03,November,2022,14:02:11",
                                      ";Pelorn Version: 22.10.0.0",
                                      ";",
                                      ";Address 19: Gateway",
                                      std::string(";   Component and/or Version: J533 Gateway   H07 ") + s.version,
                                      ";",
                                      ""};
    for (int record = 1; record <= 18; ++record) {
        lines.push_back("Record " + std::string(record < 10 ? "0" : "") + std::to_string(record) + "/18: Data");
        if (s.type == 0) {
            lines.push_back(g.HexLine());
        } else {
            const int count = 1 + g.Pick(7);
            for (int k = 0; k < count; ++k) lines.push_back(g.Line(s.type));
        }
        lines.emplace_back();
    }
    return lines;
}

// The notes a record writes below its values after storing them: about the
// record, not a value of the line.
bool IsNote(const std::string& caption) {
    namespace cap = ostrevik::txt::bat::cap;
    for (const char* note : {cap::R1Info1, cap::R1Info2, cap::R1Info3, cap::R1Info4, cap::R2Info1, cap::R2Info2,
                             cap::R2Info3, cap::R2Info4, ostrevik::txt::bat::rec6to11::cap::ChargerDateNote})
        if (caption == Ansi(note)) return true;
    return false;
}

// What the window shows for a decoded line, as the user reads it: every row
// with a caption, top to bottom, beside its value.
Pairs WindowPairs(const DecodeResult& r) {
    Pairs out;
    for (int n = 1; n <= kRows; ++n) {
        const DisplayRow& row = r.rows[static_cast<size_t>(n)];
        if (!row.caption.empty() && !IsNote(row.caption)) out.push_back({row.caption, row.value});
    }
    return out;
}

// The printout read back: record -> line number -> its caption/value pairs.
using Printout = std::map<int, std::map<int, Pairs>>;
Printout ReadBack(const PrintLayout& layout) {
    Printout out;
    const std::string recordHead = "LifeCycleData / Record: ", lineHead = "Line: ";
    int record = 0, line = 0;
    for (const PrintPage& page : layout.pages)
        for (size_t t = 0; t < page.texts.size(); ++t) {
            const PrintText& text = page.texts[t];
            if (text.style == PrintStyle::BodyBold && text.text.rfind(recordHead, 0) == 0) {
                record = std::stoi(text.text.substr(recordHead.size()));
                EXPECT_EQ(out.count(record), 0u) << "record " << record << " printed twice";
                out[record];
            } else if (text.style == PrintStyle::Body && text.x == layout.width / 8 &&
                       text.text.rfind(lineHead, 0) == 0) {
                line = std::stoi(text.text.substr(lineHead.size()));
                out[record][line];
            } else if (text.style == PrintStyle::Body && text.x == layout.width / 8) {
                // A caption, with its value beside it.
                EXPECT_TRUE(t + 1 < page.texts.size() && page.texts[t + 1].y == text.y) << text.text;
                EXPECT_EQ(text.text.back(), ':');
                out[record][line].push_back({text.text.substr(0, text.text.size() - 1), page.texts[t + 1].text});
                ++t;
            }
        }
    return out;
}

// The number the line list shows before ": " ("None" stands for line 1).
int ItemNumber(const std::string& item) {
    const size_t colon = item.find(':');
    return colon == std::string::npos ? 1 : std::stoi(item.substr(0, colon));
}

struct Tally {
    int histories = 0, shownLines = 0, stopped = 0, oneCharBeforeStars = 0, printedPairs = 0, unshownLines = 0;
    std::set<int> types, records;
};

// Opens one history, browses it as a technician does with the window (a
// record change chooses the record's first line; then a few lines in any
// order, some twice; some records never), prints, and compares.
void BrowsePrintCompare(HistorySession& session, Generator& g, const Structure& s, Tally& tally) {
    const std::vector<std::string> text = History(g, s);
    const BatteryHistory& file = session.Open(s.name, text);
    ASSERT_EQ(file.DataType, s.type) << s.name;
    ++tally.histories;
    std::map<int, std::map<int, Pairs>> shown;  // record -> line -> the window's pairs
    std::set<int> browsed;
    const CivilDate today{2026, 12, 18};
    const auto choose = [&](int record, int item) {
        const HistorySession::LineChoice c = session.ChooseLine(item, today);
        ASSERT_TRUE(c.decoded);
        const int line = ItemNumber(session.Lines().items[static_cast<size_t>(item)]);
        shown[record][line] = WindowPairs(c.result);
        tally.types.insert(s.type);
        tally.stopped += !c.result.stopMessage.empty() && !shown[record][line].empty();
        const std::string& raw = c.batString;
        if (raw.size() >= 4 && raw.compare(raw.size() - 2, 2, "**") == 0 && raw[raw.size() - 3] != '*' &&
            raw[raw.size() - 4] == '*')
            ++tally.oneCharBeforeStars;
    };
    std::vector<int> order(file.RecordOrder.size());
    for (size_t k = 0; k < order.size(); ++k) order[k] = static_cast<int>(k);
    std::shuffle(order.begin(), order.end(), std::mt19937(static_cast<uint32_t>(g.Pick(1 << 20))));
    // Every record once, some a second time later on (the tables stay).
    for (int visits = 0; visits < 2; ++visits)
        for (int item : order) {
            if (g.Chance(visits == 0 ? 15 : 70)) continue;
            const int record = file.RecordOrder[static_cast<size_t>(item)];
            const LineList& list = session.RecordChange(item);
            if (list.items.empty()) continue;
            browsed.insert(record);
            choose(record, 0);  // the window chooses the first line itself
            const int items = static_cast<int>(list.items.size());
            for (int k = g.Pick(items + 1); k > 0; --k) choose(record, g.Pick(items));
        }

    const PrintLayout layout = LayOutPrint(session.File(), session.Tables(), "18 December 2026", kWide, kHeight);
    const Printout printed = ReadBack(layout);
    for (const auto& [record, lines] : shown) {
        const bool showedRows = std::any_of(lines.begin(), lines.end(), [](const auto& l) { return !l.second.empty(); });
        const auto r = printed.find(record);
        if (showedRows) {
            EXPECT_NE(r, printed.end()) << s.name << ": record " << record << " showed rows and did not print";
        }
        if (r == printed.end()) continue;
        for (const auto& [line, pairs] : lines) {
            SCOPED_TRACE(std::string(s.name) + " record " + std::to_string(record) + " line " + std::to_string(line));
            ++tally.shownLines;
            if (!pairs.empty()) tally.records.insert(record);
            const auto l = r->second.find(line);
            ASSERT_NE(l, r->second.end()) << "a line looked at is printed";
            EXPECT_EQ(l->second, pairs);
            tally.printedPairs += static_cast<int>(l->second.size());
        }
        // A line never looked at prints only captions its record showed.
        std::set<std::string> captions;
        for (const auto& [line, pairs] : lines)
            for (const ShownPair& p : pairs) captions.insert(p.caption);
        for (const auto& [line, pairs] : r->second) {
            if (lines.count(line)) continue;
            ++tally.unshownLines;
            for (const ShownPair& p : pairs)
                EXPECT_TRUE(captions.count(p.caption) || IsNote(p.caption))
                    << s.name << " record " << record << " line " << line << ": " << p.caption;
        }
    }
    for (const auto& [record, lines] : printed)
        EXPECT_TRUE(browsed.count(record)) << s.name << ": record " << record << " was never browsed";
}

}  // namespace

TEST(BatteryHistoryPrintBrowse, EveryLineLookedAtPrintsWhatTheWindowShowed) {
    // One window, history after history, as the technician opens them.
    HistorySession session;
    session.SetSupportEmail("support@example.invalid");
    Generator g(20261218);
    Tally tally;
    for (int round = 0; round < 4; ++round)
        for (const Structure& s : kStructures) BrowsePrintCompare(session, g, s, tally);

    // The histories reached what the comparison is about.
    EXPECT_EQ(tally.histories, 52);
    EXPECT_EQ(tally.types.size(), 13u) << "every data structure";
    EXPECT_EQ(tally.records.size(), 18u) << "rows of every record 1 to 18";
    EXPECT_GE(tally.stopped, 20) << "lines whose decode stopped after showing rows";
    EXPECT_GE(tally.oneCharBeforeStars, 20) << "lines ending in a one-character value and \"**\"";
    EXPECT_GE(tally.unshownLines, 50) << "lines never looked at";
    EXPECT_GE(tally.printedPairs, 2000);
}

// The cases the tester reported, written out: a decode that stops at "3.0"
// after two rows, and a one-character value before "**".
TEST(BatteryHistoryPrintBrowse, AStoppedLineAndAOneCharacterLastValuePrintAsShown) {
    const std::vector<std::string> history = {
        ";Thursday,03,November,2022,14:02:11",
        ";   Component and/or Version: J533  Gateway   H07 0150",
        ";",
        "",
        "Record 08/18: Charger",
        "0001*2022-11-01-07:00*0-1-0-0-0*4**",
        "0002*2022-11-02-07:00*0-0-0-0-0*12*0003",
        "",
        "Record 13/18: Sporadic alternator faults",
        "0412*2022-11-03-08:15*3.0*0-1-0-0-0*0002*0005",
        "0413*2022-11-04-08:15*2*0-1-0-0-0*0002*0005",
        "0414*2022-11-05-08:15*7*0-0-1-0-0*0003*0006",
        "",
    };
    for (const std::vector<int>& order : std::vector<std::vector<int>>{{0, 1}, {1, 0}}) {
        SCOPED_TRACE(::testing::PrintToString(order));
        HistorySession session;
        session.Open("Hist-19-4K0-907-468-2022-11-03.txt", history);
        ASSERT_EQ(session.File().DataType, 6);
        std::map<int, std::map<int, Pairs>> shown;
        std::string stop;
        for (int item : {0, 1}) {
            const LineList& list = session.RecordChange(item);
            const int record = session.CurRecNo();
            for (int line : order) {
                ASSERT_LT(static_cast<size_t>(line), list.items.size());
                const HistorySession::LineChoice c = session.ChooseLine(line, {2026, 12, 18});
                shown[record][line + 1] = WindowPairs(c.result);
                if (record == 13 && line == 0) stop = c.result.stopMessage;
            }
        }
        EXPECT_EQ(stop, "'3.0' is not a valid integer value");
        ASSERT_EQ(shown[13][1].size(), 2u) << "rows 1 and 2 before the error";
        ASSERT_GE(shown[8][1].size(), 4u);
        EXPECT_EQ(shown[8][1][3].value, "4") << "row 4 shows the value before \"**\"";

        const Printout printed = ReadBack(LayOutPrint(session.File(), session.Tables(), "x", kWide, kHeight));
        ASSERT_TRUE(printed.count(8) && printed.count(13));
        for (int record : {8, 13})
            for (int line : {1, 2}) EXPECT_EQ(printed.at(record).at(line), shown[record][line]) << record << "/" << line;
        // Record 13's third line was never looked at: it takes the captions of
        // the last line shown that stored them, never those of the stopped line.
        ASSERT_TRUE(printed.at(13).count(3));
        EXPECT_EQ(printed.at(13).at(3).size(), shown[13][2].size());
        EXPECT_EQ(printed.at(13).at(3).front(), (ShownPair{shown[13][2].front().caption, "2022-11-05-08:15"}));
    }
}
