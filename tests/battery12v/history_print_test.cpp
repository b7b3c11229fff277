#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battery12v/history_print.h"

using namespace ostrevik::bat;

namespace {

constexpr int kA4Width = 4960;   // 8.27 in at 600 dots per inch
constexpr int kA4Height = 7016;  // 11.69 in

struct Printed {
    BatteryHistory file;
    HistoryTables tables;

    Printed() {
        file.EcuAddress = 19;
        file.PartNumber = "5Q0-907-530-Q";
    }
    // Adds a record with these lines; decodes line `chosen` when browse is set.
    void Add(int record, int dataType, const std::vector<std::string>& lines, bool browse = true, int chosen = 0) {
        file.DataType = dataType;
        file.FileYear = "2023";
        file.RecordOrder.push_back(record);
        for (size_t k = 0; k < lines.size(); ++k)
            file.HistLines[static_cast<size_t>(record)][k + 1].LineText = lines[k];
        if (!browse) return;
        DecodeInput in;
        in.file = &file;
        in.record = record;
        in.lineIndex = chosen;
        in.entry = chosen + 1;
        BatDataCalc(in, tables);
    }
    // Shows line `chosen` (from 0) of a record, as a choice in the line list does.
    void Show(int record, int chosen) {
        DecodeInput in;
        in.file = &file;
        in.record = record;
        in.lineIndex = chosen;
        in.entry = chosen + 1;
        BatDataCalc(in, tables);
    }
    PrintLayout Layout(int height = kA4Height, int width = kA4Width) const {
        return LayOutPrint(file, tables, "Thursday, 17 December 2026", width, height);
    }
};

std::vector<std::string> Texts(const PrintPage& page) {
    std::vector<std::string> out;
    for (const PrintText& t : page.texts) out.push_back(t.text);
    return out;
}

int Count(const PrintLayout& layout, const std::string& prefix) {
    int n = 0;
    for (const PrintPage& p : layout.pages)
        for (const PrintText& t : p.texts) n += t.text.rfind(prefix, 0) == 0;
    return n;
}

const std::string kRule = " " + std::string(81, '_');

// Each printed line of a record as "Line: j" followed by its "caption: value" pairs.
std::vector<std::vector<std::string>> PrintedLines(const PrintLayout& layout, int record) {
    std::vector<std::vector<std::string>> lines;
    bool inRecord = false;
    for (const PrintPage& page : layout.pages)
        for (size_t t = 0; t < page.texts.size(); ++t) {
            const PrintText& text = page.texts[t];
            if (text.style == PrintStyle::BodyBold) {
                inRecord = text.text == "LifeCycleData / Record: " + std::to_string(record);
            } else if (inRecord && text.text.rfind("Line: ", 0) == 0) {
                lines.push_back({text.text.substr(0, text.text.size() - kRule.size())});
            } else if (inRecord && text.style == PrintStyle::Body && !lines.empty() && t + 1 < page.texts.size() &&
                       text.text.back() == ':') {
                lines.back().push_back(text.text + " " + page.texts[t + 1].text);
            }
        }
    return lines;
}

}  // namespace

TEST(BatteryHistoryPrint, HeadingRecordsLinesAndFooter) {
    Printed p;
    p.Add(13, 11, {"7*2022-05-06-10:00*0-1-0-0-0*1.5*0003", "7*2022-05-07-10:00*0-0-1-0-0*2.5*0004"});
    p.Add(14, 11, {"1*2*3"}, false);  // never browsed: not printed
    const PrintLayout layout = p.Layout();
    ASSERT_EQ(layout.pages.size(), 1u);
    EXPECT_EQ(layout.headingFrame.left, kA4Width / 9);
    EXPECT_EQ(layout.headingFrame.top, kA4Height / 26);
    EXPECT_EQ(layout.headingFrame.right, kA4Width - kA4Width / 12);
    EXPECT_EQ(layout.headingFrame.bottom, kA4Height / 13);

    const int x = kA4Width / 8, v = kA4Width - 1800;
    // A caption may take the room up to the value column.
    const int room = v - x - kPrintCaptionGap;
    const std::vector<PrintText> want = {
        {kA4Width / 7, kA4Height / 20, "ECU Address:19  Partnumber:5Q0-907-530-Q   Thursday, 17 December 2026",
         PrintStyle::Heading},
        {x, 720, "LifeCycleData / Record: 13", PrintStyle::BodyBold},
        {x, 800, "Line: 1" + kRule},
        // each caption beside the field its row showed (type 11 rows are
        // shifted); line 1 was shown, with the file's year in its date
        {x, 880, "Date Time 24h [YYYY-MM-DD-HH:MM]:", PrintStyle::Body, room}, {v, 880, "2023-05-06-10:00"},
        {x, 960, "Sporadic alternator faults:", PrintStyle::Body, room}, {v, 960, "0-1-0-0-0"},
        {x, 1040, "Duration of last drive [h]:", PrintStyle::Body, room}, {v, 1040, "1.5"},
        // line 1 was shown: its value as the window showed it; line 2 was
        // not: its field as the file holds it
        {x, 1120, "Electrical alternator failure - sporadic:", PrintStyle::Body, room}, {v, 1120, "3"},
        {x, 1200, "Line: 2" + kRule},
        {x, 1280, "Date Time 24h [YYYY-MM-DD-HH:MM]:", PrintStyle::Body, room}, {v, 1280, "2022-05-07-10:00"},
        {x, 1360, "Sporadic alternator faults:", PrintStyle::Body, room}, {v, 1360, "0-0-1-0-0"},
        {x, 1440, "Duration of last drive [h]:", PrintStyle::Body, room}, {v, 1440, "2.5"},
        {x, 1520, "Electrical alternator failure - sporadic:", PrintStyle::Body, room}, {v, 1520, "0004"},
        {kA4Width / 2, kA4Height - 200, "Page: 1", PrintStyle::Footer},
    };
    EXPECT_EQ(layout.pages[0].texts, want);
}

TEST(BatteryHistoryPrint, NothingBrowsedPrintsHeadingAndFooter) {
    Printed p;
    p.Add(12, 3, {"2023-01-05-10:00*1*2"}, false);
    const PrintLayout layout = p.Layout();
    ASSERT_EQ(layout.pages.size(), 1u);
    EXPECT_EQ(Texts(layout.pages[0]), (std::vector<std::string>{
                                          "ECU Address:19  Partnumber:5Q0-907-530-Q   Thursday, 17 December 2026",
                                          "Page: 1"}));
}

TEST(BatteryHistoryPrint, EveryLineOfLongRecordsAndNoTextBelowThePageEnd) {
    Printed p;
    std::vector<std::string> lines;
    for (int k = 1; k <= 40; ++k) lines.push_back("2023-01-05-10:00*" + std::to_string(k) + "*3*4*5*6*7*8*9");
    p.Add(15, 8, lines, true, 3);
    // A line whose first field is empty still counts.
    p.Add(18, 1, {"0003", "*2023-01-06-11:00", "0005"});
    for (int height : {kA4Height, 3000, 1500}) {
        SCOPED_TRACE("page height " + std::to_string(height));
        const PrintLayout layout = p.Layout(height);
        EXPECT_EQ(Count(layout, "Line: "), 43) << "lines 30 to 40 are printed too";
        EXPECT_EQ(Count(layout, "LifeCycleData / Record: "), 2);
        EXPECT_EQ(Count(layout, "Unknown:"), 40 * 8);
        for (size_t k = 0; k < layout.pages.size(); ++k) {
            const PrintPage& page = layout.pages[k];
            ASSERT_FALSE(page.texts.empty());
            const PrintText& footer = page.texts.back();
            EXPECT_EQ(footer.text, "Page: " + std::to_string(k + 1));
            EXPECT_EQ(footer.y, height - 200);
            for (size_t t = 0; t + 1 < page.texts.size(); ++t)
                EXPECT_LE(page.texts[t].y, height - 420) << page.texts[t].text;
            if (k > 0) {
                EXPECT_EQ(page.texts.front().y, 200) << "a new page starts at its top";
            }
        }
    }
    // At A4 height page 1 holds 73 printed lines below the record heading and
    // every later page 80: record 15's 400 lines (a heading and 9 rows each)
    // end on page 6, where record 18 follows.
    const PrintLayout a4 = p.Layout();
    EXPECT_EQ(a4.pages.size(), 6u);
    // The value beside a row comes from the line it belongs to.
    bool found = false;
    for (const PrintPage& page : a4.pages)
        for (size_t t = 0; t + 1 < page.texts.size(); ++t)
            if (page.texts[t].text == "Line: 40" + kRule) {
                EXPECT_EQ(page.texts[t + 4].text, "40");
                found = true;
            }
    EXPECT_TRUE(found);
}

TEST(BatteryHistoryPrint, ARecordHeadingNeedsRoomBelowIt) {
    Printed p;
    p.Add(18, 1, {"0003"});
    p.Add(17, 3, {"2023-01-05-10:00*ABCDEFGHIJ"});
    // Record 18 fills the page to y 880; the next heading comes at 1000,
    // which must be at least 800 above the page's end.
    const PrintLayout tall = p.Layout(2000);
    ASSERT_EQ(tall.pages.size(), 1u);
    const PrintLayout short_ = p.Layout(1700);
    ASSERT_EQ(short_.pages.size(), 2u);
    EXPECT_EQ(short_.pages[1].texts.front().text, "LifeCycleData / Record: 17");
    EXPECT_EQ(short_.pages[1].texts.front().y, 200);
}

// Three lines of a dynamic energy management record (data type 3): an
// idle-speed increase, an alternator voltage drop and a line that fits no
// event and shows only its date.
const std::vector<std::string> kRecord10 = {
    "2023-01-05-10:00*0001*0002*0001*0000.5*0030",
    "2023-01-06-10:00*0002*13.9*12.1*0045.0",
    "2023-01-07-10:00*0000*0002",
};
const std::string kDate = "Date Time 24h [YYYY-MM-DD-HH:MM]:";

TEST(BatteryHistoryPrint, EachValueBesideTheCaptionItsLineShowed) {
    const std::vector<std::string> idle = {
        "Line: 1",
        kDate + " 2023-01-05-10:00",
        "Idle increase LLA (LeerLaufAnhebung) counter stage 1 [#]: 1",
        "Idle increase (LLA) (LeerLaufAnhebung) stage 1 time [h]: 2",
        "Idle increase LLA (LeerLaufAnhebung) counter stage 2 [#]: 1",
        "Idle increase (LLA) (LeerLaufAnhebung) stage 2 time [h]: 0.5",
        "Time for last trip from start of engine [min.]: 30",
    };
    const std::vector<std::string> drop = {
        "Line: 2",
        kDate + " 2023-01-06-10:00",
        "Number >Excessive resistance of alternator and wiring to battery [#]: 2",
        "Specified alternator voltage [V]: 13.9",
        "Battery voltage [V]: 12.1",
        "Alternator current [A]: 45.0",
    };
    const std::vector<std::string> dateOnly = {"Line: 3", kDate + " 2023-01-07-10:00"};
    // Whatever the order the lines were shown in, each prints what it showed,
    // values as the window showed them (without leading zeros); no caption of
    // another line stays behind beside a value.
    for (const std::vector<int>& order : std::vector<std::vector<int>>{{0, 1, 2}, {2, 1, 0}, {1, 2, 0}, {0, 2, 1}}) {
        SCOPED_TRACE(::testing::PrintToString(order));
        Printed p;
        p.Add(10, 3, kRecord10, false);
        for (int line : order) p.Show(10, line);
        EXPECT_EQ(PrintedLines(p.Layout(), 10),
                  (std::vector<std::vector<std::string>>{idle, drop, dateOnly}));
    }
}

TEST(BatteryHistoryPrint, LinesNeverShownTakeTheCaptionsOfTheLastShownUpToItsFirstEmptyRow) {
    // Data type 2, record 8: the charger line fills rows 1 to 7, the short
    // line only rows 1 to 3. After the charger line the short one was shown:
    // its empty row 4 ends the captions of every line it lent them to.
    Printed p;
    p.Add(8, 2, {"2023-02-01-10:00*1*0*5*0012*2023-02-02-11:00*0007", "2023-02-03-10:00*1*0**0012*7*",
                 "2023-02-04-10:00*2*1**0013*8*"}, false);
    p.Show(8, 0);
    p.Show(8, 1);
    const auto lines = PrintedLines(p.Layout(), 8);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].size(), 8u) << "the charger line keeps its seven rows";
    EXPECT_EQ(lines[0][6], kDate + " 2023-02-02-11:00");
    EXPECT_EQ(lines[1], (std::vector<std::string>{"Line: 2", kDate + " 2023-02-03-10:00",
                                                  "1 / 4 / 7 (shut-off mode) ?: 1", "Unknown: 0"}));
    EXPECT_EQ(lines[2], (std::vector<std::string>{"Line: 3", kDate + " 2023-02-04-10:00",
                                                  "1 / 4 / 7 (shut-off mode) ?: 2", "Unknown: 1"}));
    for (const auto& line : lines)
        for (const std::string& pair : line) EXPECT_NE(pair, kDate + " 7") << "a date caption beside a count";
}

TEST(BatteryHistoryPrint, EveryBrowsedRecordPrints) {
    // Data type 8, record 10: the last line shown has empty fields 1 and 2
    // (no data for this record). It prints as the window showed it, without
    // rows; the line never looked at prints with the captions of the line
    // shown before it.
    Printed p;
    p.Add(10, 8, {"2023-01-05-10:00*0001*0002*0001*0000.5*0030", "**0003*0004",
                  "2023-01-07-10:00*0005*0006*0007*0001.5*0040"}, false);
    p.Show(10, 0);
    p.Show(10, 1);
    auto lines = PrintedLines(p.Layout(), 10);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].size(), 7u);
    EXPECT_EQ(lines[1], (std::vector<std::string>{"Line: 2"}));
    ASSERT_EQ(lines[2].size(), 7u);
    EXPECT_EQ(lines[2][1], kDate + " 2023-01-07-10:00");
    EXPECT_EQ(lines[2][6], "Time for last trip from start of engine [min.]: 0040");

    // A record whose only line shown had no data prints its lines without rows.
    Printed empty;
    empty.Add(10, 8, {"**0003*0004", "2023-01-05-10:00*0001*0002*0001*0000.5*0030"}, true, 0);
    EXPECT_EQ(Count(empty.Layout(), "LifeCycleData / Record: 10"), 1);
    lines = PrintedLines(empty.Layout(), 10);
    EXPECT_EQ(lines, (std::vector<std::vector<std::string>>{{"Line: 1"}, {"Line: 2"}}));
}

TEST(BatteryHistoryPrint, LongCaptionsWrapBeforeTheValueColumnOnNarrowPages) {
    constexpr int kA5Width = 3496, kA5Height = 4961;
    EXPECT_EQ(WrapCaption("Battery voltage [V]:", 40), (std::vector<std::string>{"Battery voltage [V]:"}));
    EXPECT_EQ(WrapCaption("one two  three four", 9), (std::vector<std::string>{"one two", "three", "four"}));
    EXPECT_EQ(WrapCaption("a verylongword b", 5), (std::vector<std::string>{"a", "verylongword", "b"}));
    EXPECT_EQ(WrapCaption("", 5), (std::vector<std::string>{""}));

    Printed p;
    p.Add(10, 3, kRecord10, true, 0);
    for (const auto& [width, height] : {std::pair{kA4Width, kA4Height}, std::pair{kA5Width, kA5Height}}) {
        SCOPED_TRACE(width);
        const PrintLayout layout = p.Layout(height, width);
        const int valueX = width - 1800;
        int captions = 0, wrapped = 0;
        for (const PrintPage& page : layout.pages)
            for (const PrintText& t : page.texts) {
                if (t.x != width / 8 || t.style != PrintStyle::Body || t.text.rfind("Line: ", 0) == 0) continue;
                ++captions;
                // The caption's room ends before the value column, and its
                // text fits there at the body font's average character width.
                EXPECT_EQ(t.maxWidth, valueX - width / 8 - kPrintCaptionGap) << t.text;
                EXPECT_LE(static_cast<int>(t.text.size()) * kPrintBodyCharWidth, t.maxWidth) << t.text;
                wrapped += t.text.back() != ':';
            }
        // Every line of the record prints the six captions of the idle line.
        // A4 has room for each on one line; on A5 (41 characters) the five
        // of 47 and 57 characters take two lines each.
        EXPECT_EQ(wrapped, width == kA4Width ? 0 : 3 * 5);
        EXPECT_EQ(captions, 3 * 6 + wrapped);
    }
}

TEST(BatteryHistoryPrint, DataTypeZeroPrintsEachStampChosenAsItsOwnLine) {
    // Record 1 of a data type 0 module: one line of digits, listed as four
    // stamps. The stamps chosen print as lines 3 and 2 showed them; the
    // others have no decoded value and are left out.
    const std::string digits = "00000008A9E00018A9ED00000000FFFFFFFF002A";
    Printed p;
    p.Add(1, 0, {digits}, false);
    const HistFieldArray fields = Calc_SW240(1, digits);
    for (int item : {2, 1}) {
        DecodeInput in;
        in.file = &p.file;
        in.record = 1;
        in.lineIndex = item;
        in.entry = 1;
        in.type0Fields = fields;
        const DecodeResult r = BatDataCalc(in, p.tables);
        ASSERT_FALSE(r.rows[1].caption.empty());
        std::vector<std::string> want = {"Line: " + std::to_string(item + 1)};
        for (int n = 1; n <= kRows; ++n)
            if (!r.rows[static_cast<size_t>(n)].caption.empty())
                want.push_back(r.rows[static_cast<size_t>(n)].caption + ": " + r.rows[static_cast<size_t>(n)].value);
        const auto lines = PrintedLines(p.Layout(), 1);
        const auto line = std::find_if(lines.begin(), lines.end(), [&](const auto& l) { return l[0] == want[0]; });
        ASSERT_NE(line, lines.end());
        EXPECT_EQ(*line, want) << "the stamp chosen prints its rows and values";
    }
    const auto lines = PrintedLines(p.Layout(), 1);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0][0], "Line: 2");
    EXPECT_EQ(lines[1][0], "Line: 3");
    EXPECT_EQ(lines[1][1].substr(0, 13), "3\xB4 event Date") << "its own caption, beside its own stamp";
}

TEST(BatteryHistoryPrint, NoLayoutWritesAValueAfterStoringTheRecord) {
    // The printout takes a line's rows as they stand when the record is
    // stored; what a layout writes after that must be a note, never a value.
    for (const Branch& b : DecodingBranches()) {
        bool stored = false;
        for (const Op& op : b.ops) {
            stored = stored || op.kind == OpKind::SaveData;
            if (!stored) continue;
            SCOPED_TRACE("record " + std::to_string(b.record));
            EXPECT_NE(op.kind, OpKind::Call) << "a hook after storing";
            if (op.kind == OpKind::Row) {
                EXPECT_EQ(op.field, 0) << "a value after storing, row " << op.row;
            }
        }
    }
}
