#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "battery12v/battery_history.h"
#include "battery12v/history_session.h"
#include "platform/ansi_text_file.h"
#include "test_util.h"

using namespace ostrevik::bat;
using testutil::Fixture;

namespace {

const char* kType8 = "Hist-19-5Q0-907-530-Q-2023-02-07.txt";
const char* kType6 = "Hist-19-4K0-907-468-2022-11-03.txt";
const char* kType0 = "Hist-61-4E0-910-181-2023-02-07.txt";

std::vector<std::string> FixtureLines(const std::string& relative) {
    std::vector<std::string> lines;
    EXPECT_TRUE(ostrevik::ReadAnsiLines(Fixture("battery12v/" + relative), lines)) << relative;
    return lines;
}

BatteryHistory ReadFixture(const std::string& name) { return ReadBatteryHistory(name, FixtureLines(name)); }

// A file of the 5Q0 gateway with the given body after its header block.
std::vector<std::string> Gateway(const std::vector<std::string>& body) {
    std::vector<std::string> lines = {";Tuesday,07,February,2023,10:25:45",
                                      ";   Component and/or Version: GW MQB High   1230", ";", ""};
    lines.insert(lines.end(), body.begin(), body.end());
    return lines;
}

}  // namespace

TEST(BatteryHistoryReader, ReadsAType8FileWithHeaderRecordsAndCaption) {
    const BatteryHistory h = ReadFixture(kType8);
    EXPECT_TRUE(h.Completed);
    EXPECT_TRUE(h.Messages.empty());
    EXPECT_EQ(h.EcuAddress, 19);
    EXPECT_EQ(h.PartNumber, "5Q0-907-530-Q") << "the name wins over the header block";
    EXPECT_EQ(h.SwVersion, 1230);
    EXPECT_EQ(h.DataType, 8);
    EXPECT_EQ(h.FileYear, "2023");
    EXPECT_EQ(h.Caption, "Battery history:[19]-5Q0-907-530-Q | SW:1230 | T:8 | F1 = Help |");
    EXPECT_EQ(h.RecordItems, (std::vector<std::string>{"1: No-load voltage under ranging",
                                                       "2: No-load current over ranging", "3: Shut-off stage history",
                                                       "4: Battery change history",
                                                       "5: Energy-critical vehicle states (shutdowns)"}));
    EXPECT_EQ(h.RecordOrder, (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(h.Entry(1, 1).StarText, "2023-01-15-08:30*0000012*001*0000450***");
    EXPECT_EQ(h.Entry(1, 1).LineText, "");
    EXPECT_EQ(h.Entry(1, 2).LineText, "2023-01-16-09:10*0000003*001");
    EXPECT_TRUE(h.Entry(1, 7).Exists());
    EXPECT_FALSE(h.Entry(1, 8).Exists());
    // The lone ";" inside record 3 is skipped; the record goes on.
    EXPECT_EQ(h.Entry(3, 3).LineText, "2023-01-22-17:45*12*1*071*0054.1*-000.3*0-0-0-0-0-0*0*1*0000.1*0010.0");
    EXPECT_FALSE(h.Entry(3, 4).Exists());
    ASSERT_EQ(h.MemoLines.size(), 7u + 2u + 3u + 2u + 1u);
    EXPECT_EQ(h.MemoLines[0], "1: 2023-01-15-08:30*0000012*001*0000450***");
}

TEST(BatteryHistoryReader, ReadsType6AndType0Files) {
    const BatteryHistory h6 = ReadFixture(kType6);
    EXPECT_EQ(h6.DataType, 6);
    EXPECT_EQ(h6.SwVersion, 150);
    EXPECT_EQ(h6.PartNumber, "4K0-907-468");
    EXPECT_EQ(h6.FileYear, "2022");
    EXPECT_EQ(h6.RecordOrder, (std::vector<int>{1, 3, 4}));

    const BatteryHistory h0 = ReadFixture(kType0);
    EXPECT_EQ(h0.DataType, 0) << "4E0-910-181 version 255 ends as type 0";
    EXPECT_EQ(h0.Caption, "Battery history:[61]-4E0-910-181 | SW:255 | T:0 | F1 = Help |");
    EXPECT_EQ(h0.RecordOrder, (std::vector<int>{1, 2, 7, 11}));
    EXPECT_EQ(h0.RecordItems[3], "11: Recuperation");
}

TEST(BatteryHistoryReader, DataTypeTable) {
    struct Case {
        int address;
        const char* part;
        int version;
        int type;
        const char* why;
    } cases[] = {
        {19, "5Q0-907-530-Q", 1230, 8, "Q part: 8 whatever the version"},
        {19, "5Q0-907-530-Q", 1300, 8, "Q row comes after the version rows"},
        {19, "5Q0-907-530-P", 1500, 8, ""},
        {19, "5Q0-907-530-F", 1100, 8, "below 1200"},
        {19, "5Q0-907-530-F", 1201, 4, "above 1200"},
        {19, "5Q0-907-530-F", 1200, 10, "1200 matches neither row"},
        {19, "8T0-907-468", 92, 2, ""},
        {19, "8T0-907-468", 93, 3, ""},
        {19, "8T0-907-468-AB", 120, 3, "907-468 above 98 gives 6, the later 8T0 row 3"},
        {19, "4F0-907-468", 99, 6, "907-468 above 98 overrides 3"},
        {19, "4F0-907-468", 98, 3, ""},
        {19, "4M1-907-468", 50, 9, ""},
        {19, "4M1-907-468", 99, 6, ""},
        {19, "8S0-907-468", 50, 10, "explicit 10"},
        {19, "8S0-907-468", 120, 6, ""},
        {19, "4G0-907-468", 120, 7, "a later row wins over 907-468"},
        {19, "4G8-907-468", 10, 7, ""},
        {19, "4H0-907-468", 10, 7, ""},
        {19, "8U0-907-468", 10, 3, ""},
        {19, "8R0-907-468", 10, 3, ""},
        {19, "4K0-907-468", 10, 6, ""},
        {19, "4K1-907-468", 10, 6, ""},
        {19, "4M2-907-468", 10, 9, ""},
        {19, "4N1-907-468", 10, 6, ""},
        {19, "4N2-907-468", 10, 6, ""},
        {19, "4N4-907-468", 10, 6, ""},
        {19, "8W7-907-468", 10, 9, ""},
        {19, "8W8-907-468", 10, 9, ""},
        {19, "3Q0-907-530", 10, 4, ""},
        {19, "5QE-907-530", 10, 4, ""},
        {19, "6C0-909-901", 10, 4, ""},
        {19, "7P6-907-530", 10, 7, ""},
        {19, "2Q0-909-901", 10, 4, ""},
        {19, "1EA-937-012", 10, 11, ""},
        {19, "5WA-907-530", 10, 11, ""},
        {19, "5WB-907-530", 10, 11, ""},
        {19, "1EE-937-012", 10, 12, ""},
        {19, "5Q0907530Q", 1230, 10, "written without hyphens: no row"},
        {61, "4E0-910-181", 255, 0, "251..259 ends as 0"},
        {61, "4E0-910-181", 260, 1, ""},
        {61, "4E0-910-181", 250, 0, ""},
        {61, "4F0-910-181", 10, 1, ""},
        {61, "4L0-910-181", 10, 1, ""},
        {61, "8K0-907-534", 10, 5, ""},
        {17, "4F0-910-181", 10, 10, "unknown address"},
        {61, "5Q0-907-530-Q", 1230, 10, "a part of the other address"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DataTypeFor(c.address, c.part, c.version), c.type) << c.part << " v" << c.version << ": " << c.why;
}

TEST(BatteryHistoryReader, FileNameAndHeaderBlock) {
    // No "-20" in the name: the part number comes from the header, blanks made "-".
    BatteryHistory h = ReadBatteryHistory(
        "Hist-19-x.txt", {";Friday,03,March,2023,10:00:00", ";   Component and/or Version: GW MQB High   1230",
                          ";   Control Module Part Number: 5Q0 907 530 Q", ";   Control Module Part Number: 1EE 937 012",
                          "", "Record 01/18: No-load voltage underranging", "2023-01-15-08:30*0000012*001"});
    EXPECT_EQ(h.PartNumber, "5Q0-907-530-Q") << "the first part-number line wins";
    EXPECT_EQ(h.DataType, 8);
    EXPECT_EQ(h.FileYear, "2023");

    // Without a version text the open ends with a message and empty lists.
    h = ReadBatteryHistory(kType8, {";Friday,03,March,2023,10:00:00", ";", "",
                                    "Record 01/18: No-load voltage underranging", "2023-01-15-08:30*0000012*001"});
    EXPECT_FALSE(h.Completed);
    EXPECT_TRUE(h.RecordItems.empty());
    ASSERT_EQ(h.Messages.size(), 1u);
    EXPECT_EQ(h.Messages[0].text, "Looks like History file is not made with English version!");

    // Numbers that do not convert end the open with the conversion message.
    h = ReadBatteryHistory("History.txt", Gateway({}));
    EXPECT_FALSE(h.Completed);
    ASSERT_EQ(h.Messages.size(), 1u);
    EXPECT_NE(h.Messages[0].text.find("is not a valid integer value"), std::string::npos);
    h = ReadBatteryHistory(kType8, Gateway({"Record 0x/18: No-load voltage underranging", "2023*1*001"}));
    EXPECT_FALSE(h.Completed);
    EXPECT_NE(h.Messages.at(0).text.find("'0x'"), std::string::npos);
}

TEST(BatteryHistoryReader, LineClassesAndEntries) {
    const std::string long1(101, 'a');
    const std::string long2(102, 'b');
    struct Case {
        std::vector<std::string> body;
        std::vector<std::string> lineTexts;  // of record 1
        std::vector<std::string> starTexts;
        const char* why;
    } cases[] = {
        {{"Record 01/18: X", "ab*cd*", "cde"}, {"ab*cd*cde"}, {""}, "continued first line joined"},
        {{"Record 01/18: X", "a*b*", "cde"}, {"a*b*", "cde"}, {"", ""}, "first line with * first in its tail is plain"},
        {{"Record 01/18: X", long1 + "*", long2}, {long1 + "*", long2}, {"", ""}, "both over 100: two entries"},
        {{"Record 01/18: X", long1 + "*", "short"}, {long1 + "*short"}, {""}, "shorter follower joined"},
        {{"Record 01/18: X", "a*b*c", ""}, {"a*b*c"}, {""}, "continued first line joined with the empty line"},
        {{"Record 01/18: X", "abc*def", "g*h*ij", ""}, {"abc*def"}, {""}, "continued later line before an empty line is lost"},
        {{"Record 01/18: X", "abc*def", "g*h*ij", "klm"}, {"abc*def", "g*h*ijklm"}, {"", ""}, "later line joined"},
        {{"Record 01/18: X", "abc*def", "x*y***", "z**"}, {"abc*def", "", "z**"}, {"", "x*y***", ""}, "star and ** lines"},
        {{"Record 01/18: X", "abc*def", ";", "ghi"}, {"abc*def", "ghi"}, {"", ""}, "a lone ; is skipped"},
        {{"Record 01/18: X", "abc*def", "Watchdog 10 times"}, {"abc*def", "Watchdog 10 times"}, {"", ""},
         "Watchdog inside a record is an entry"},
    };
    for (const Case& c : cases) {
        const BatteryHistory h = ReadBatteryHistory(kType8, Gateway(c.body));
        for (size_t k = 0; k < c.lineTexts.size(); ++k) {
            EXPECT_EQ(h.Entry(1, static_cast<int>(k) + 1).LineText, c.lineTexts[k]) << c.why;
            EXPECT_EQ(h.Entry(1, static_cast<int>(k) + 1).StarText, c.starTexts[k]) << c.why;
        }
        EXPECT_FALSE(h.Entry(1, static_cast<int>(c.lineTexts.size()) + 1).Exists()) << c.why;
    }
}

TEST(BatteryHistoryReader, RecordHeaders) {
    // A header followed by a header: the language message, reading stops.
    BatteryHistory h = ReadBatteryHistory(
        kType8, Gateway({"Record 01/18: No-load voltage underranging", "Record 02/18: No-load current overranging",
                         "2023-01-10-21:15*0000008*0056.2", "", "Record 03/18: Shut-off stage history", "abc*def"}));
    EXPECT_TRUE(h.Completed);
    EXPECT_EQ(h.RecordItems, (std::vector<std::string>{"1: No-load voltage under ranging"}));
    ASSERT_EQ(h.Messages.size(), 1u);
    EXPECT_EQ(h.Messages[0].text, "Looks like History file is not english or your language");

    // Name-less headers: accepted only after a named one; fallback names by type.
    h = ReadBatteryHistory(kType8, Gateway({"Record 08/18", "abc*def", "", "Record 01/18: Start-Stop", "abc*def", "",
                                            "Record 08/18", "abc*def", "", "Record 14/18", "abc*def"}));
    EXPECT_EQ(h.RecordItems,
              (std::vector<std::string>{"1: Start-Stop", "8: Battery manipulation (e.g. charging)", "14: Unkown"}));

    // The hybrid record is named by data type 2.
    EXPECT_EQ(RecordDisplayName("small battery for HYBRID vehicle", 2), "Vehicle energy balance");
    EXPECT_EQ(RecordDisplayName("Small battery for hybrid vehicle", 3), "Small battery for hybrid vehicle");
    EXPECT_EQ(RecordDisplayName("Something else", 3), "Something else");

    // 60 entry lines keep 51; the rest up to the next header is skipped.
    std::vector<std::string> body = {"Record 01/18: X"};
    for (int k = 1; k <= 60; ++k) body.push_back("2023-01-01-00:00*" + std::to_string(k) + "*001");
    body.push_back("Record 02/18: Y");
    body.push_back("abc*def");
    h = ReadBatteryHistory(kType8, Gateway(body));
    EXPECT_TRUE(h.Entry(1, 51).Exists());
    EXPECT_EQ(h.Entry(1, 51).LineText, "2023-01-01-00:00*51*001");
    EXPECT_EQ(h.RecordOrder, (std::vector<int>{1, 2}));
    EXPECT_EQ(h.Entry(2, 1).LineText, "abc*def");
}

TEST(BatteryHistoryReader, BadRecordNumbersAreSkippedWithANote) {
    BatteryHistory h = ReadBatteryHistory(kType8, FixtureLines("bad/record99.txt"));
    EXPECT_TRUE(h.Completed);
    EXPECT_EQ(h.RecordOrder, (std::vector<int>{1, 2}));
    EXPECT_EQ(h.RecordItems, (std::vector<std::string>{"1: No-load voltage under ranging",
                                                       "2: No-load current over ranging"}));
    EXPECT_EQ(h.MemoLines, (std::vector<std::string>{"1: 2023-01-15-08:30*0000012*001",
                                                     "Record 99 skipped: record numbers must be 1 to 30",
                                                     "2: 2023-01-11-21:15*0000009*0056.3"}));

    // Forty records: the thirty the tables have room for are kept.
    std::vector<std::string> body;
    for (int r = 1; r <= 40; ++r) {
        char header[40];
        std::snprintf(header, sizeof header, "Record %02d/40: Name %d", r, r);
        body.push_back(header);
        body.push_back("abc*" + std::to_string(r) + "*def");
        body.push_back("");
    }
    h = ReadBatteryHistory(kType8, Gateway(body));
    ASSERT_EQ(h.RecordOrder.size(), 30u);
    EXPECT_EQ(h.RecordOrder.back(), 30);
    EXPECT_EQ(h.Entry(30, 1).LineText, "abc*30*def");
    EXPECT_EQ(std::count_if(h.MemoLines.begin(), h.MemoLines.end(),
                            [](const std::string& m) { return m.find("skipped") != std::string::npos; }),
              10);
    EXPECT_EQ(h.MemoLines.back(), "Record 40 skipped: record numbers must be 1 to 30");
    EXPECT_EQ(h.RecordItems.size(), 30u);

    // A repeated record number replaces the earlier record, never merges.
    h = ReadBatteryHistory(kType8, FixtureLines("bad/duplicate.txt"));
    EXPECT_EQ(h.RecordOrder, (std::vector<int>{2, 1}));
    EXPECT_EQ(h.RecordItems[1], "1: No-load voltage under ranging");
    EXPECT_EQ(h.Entry(1, 1).LineText, "2023-02-01-10:00*0000099*002");
    EXPECT_FALSE(h.Entry(1, 2).Exists());
    EXPECT_NE(std::find(h.MemoLines.begin(), h.MemoLines.end(),
                        "Record 01 read again: the later record replaces the earlier"),
              h.MemoLines.end());

    // An empty file: no records, no crash.
    h = ReadBatteryHistory(kType8, FixtureLines("bad/empty.txt"));
    EXPECT_TRUE(h.Completed);
    EXPECT_TRUE(h.RecordItems.empty());
    EXPECT_EQ(h.DataType, 10);
}

TEST(BatteryHistoryReader, AnOpenForgetsThePreviousFile) {
    HistorySession session;
    session.Open(kType8, FixtureLines(kType8));
    ASSERT_EQ(session.File().SwVersion, 1230);
    // A file without header block or date line keeps nothing of the one before.
    const BatteryHistory& h = session.Open("Hist-19-x.txt", {"Record 04/18: Battery change history", "abc*def"});
    EXPECT_EQ(h.SwVersion, 0);
    EXPECT_EQ(h.ComponentText, "");
    EXPECT_EQ(h.FileYear, "");
    EXPECT_EQ(h.DataType, 10);
    EXPECT_EQ(h.RecordOrder, (std::vector<int>{4}));
    EXPECT_FALSE(h.Entry(1, 1).Exists());
}

TEST(BatteryHistoryReader, PathOfANamedFile) {
    const std::filesystem::path program = "/opt/ostrevik";
    EXPECT_EQ(BatHistPath("/data/Hist-19-a-2023.txt", false, false, program), "/data/Hist-19-a-2023.txt")
        << "an absolute command-line name is opened as it is";
    EXPECT_EQ(BatHistPath("Hist-19-a-2023.txt", false, false, program), "/opt/ostrevik/Logs/Hist-19-a-2023.txt");
    EXPECT_EQ(BatHistPath("Hist-19-a-2023.txt", true, false, program), "Hist-19-a-2023.txt") << "pending: as given";
    EXPECT_EQ(BatHistPath("Hist-19-a-2023.txt", false, true, program), "Hist-19-a-2023.txt") << "after a dialog";
}
