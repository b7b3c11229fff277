#include <gtest/gtest.h>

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
    PrintLayout Layout(int height = kA4Height) const {
        return LayOutPrint(file, tables, "Thursday, 17 December 2026", kA4Width, height);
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
    const std::vector<PrintText> want = {
        {kA4Width / 7, kA4Height / 20, "ECU Address:19  Partnumber:5Q0-907-530-Q   Thursday, 17 December 2026",
         PrintStyle::Heading},
        {x, 720, "LifeCycleData / Record: 13", PrintStyle::BodyBold},
        {x, 800, "Line: 1" + kRule},
        // each caption beside the field its row showed (type 11 rows are shifted)
        {x, 880, "Date Time 24h [YYYY-MM-DD-HH:MM]:"}, {v, 880, "2022-05-06-10:00"},
        {x, 960, "Sporadic alternator faults:"}, {v, 960, "0-1-0-0-0"},
        {x, 1040, "Duration of last drive [h]:"}, {v, 1040, "1.5"},
        {x, 1120, "Electrical alternator failure - sporadic:"}, {v, 1120, "0003"},
        {x, 1200, "Line: 2" + kRule},
        {x, 1280, "Date Time 24h [YYYY-MM-DD-HH:MM]:"}, {v, 1280, "2022-05-07-10:00"},
        {x, 1360, "Sporadic alternator faults:"}, {v, 1360, "0-0-1-0-0"},
        {x, 1440, "Duration of last drive [h]:"}, {v, 1440, "2.5"},
        {x, 1520, "Electrical alternator failure - sporadic:"}, {v, 1520, "0004"},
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
