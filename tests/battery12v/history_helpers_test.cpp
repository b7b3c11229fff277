/*
 * Pins the exact results of the battery history helpers and of the two layers built on them. The
 * first tests call the text, bit, date and type 0 decoding functions directly with literal input.
 * The later ones read fixture files or literal lines into a BatteryHistory, list a record's lines,
 * and drive a HistorySession in the order it needs: Open, then RecordChange, then ChooseLine. Much
 * of the checking concerns numbering, because list items count from 0, entries and decoded fields
 * count from 1, and an entry without a "*" has no item.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battery12v/battery_history.h"
#include "battery12v/history_session.h"
#include "platform/ansi_text_file.h"
#include "platform/pascal_text.h"
#include "test_util.h"

using namespace ostrevik::bat;
using testutil::Fixture;

namespace {

// shortName replaces the fixture's path as the name handed to the reader. The data type depends on
// that name, so a file stored under another name, such as bad/type0-bad-lines.txt, has to be given
// a history name to be read as type 0.
BatteryHistory ReadFixture(const std::string& name, const std::string& shortName = "") {
    std::vector<std::string> lines;
    // The ASSERT macros return without a value and so cannot be used in a function that returns
    // one. A failed read is therefore recorded with the fixture's name, and parsing goes on with
    // whatever lines holds.
    EXPECT_TRUE(ostrevik::ReadAnsiLines(Fixture("battery12v/" + name), lines)) << name;
    return ReadBatteryHistory(shortName.empty() ? name : shortName, lines);
}

}  // namespace

TEST(BatteryHistoryHelpers, StripLeadZeros) {
    // The number of zeros matters as well as their place: "0.5" gives ".5", while "0000.5" keeps
    // one zero and gives "0.5". Signs follow the same pattern, "+0" giving "+" and "+000" giving
    // "+0". A run of zeros before "km" collapses to "0 km", but the inner zeros of "100000km"
    // stay.
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"000123", "123"}, {"0012.5", "12.5"}, {"0000.5", "0.5"}, {"0.5", ".5"},     {"05", "5"},
        {"0", "0"},        {"000", "0"},       {"+0012", "+12"},  {"+0", "+"},       {"+000", "+0"},
        {"-000.5", "-0.5"}, {"-0.5", "-.5"},   {"-012", "-12"},   {"-5", "-5"},      {"12.0", "12.0"},
        {"00000km", "0 km"}, {"0000000km", "0 km"}, {"000 00000km", "0 km"},
        {"100000km", "100000km"}, {"0100000km", "100000km"}, {"", ""}, {"-", "-"},
        {"0000000000000001", "00001"},  // fifteen zeros and a one: 11 passes
    };
    for (const Case& c : cases) EXPECT_EQ(StripLeadZeros(c.in), c.out) << "'" << c.in << "'";
}

TEST(BatteryHistoryHelpers, IntToBinStr) {
    EXPECT_EQ(IntToBinStr(5, 16), "0000000000000101");
    EXPECT_EQ(IntToBinStr(-1, 16), "1111111111111111");
    EXPECT_EQ(IntToBinStr(0x1FFFF, 16), "1111111111111111") << "bits above the digits are ignored";
    EXPECT_EQ(IntToBinStr(5, 0), "");
    EXPECT_EQ(IntToBinStr(5, 3), "101");
    // With more digits than the value has bits, the sign is not extended: -1 fills the 64 low
    // digits with ones and the 6 digits above them are zeros.
    EXPECT_EQ(IntToBinStr(-1, 70), std::string(6, '0') + std::string(64, '1'));
}

TEST(BatteryHistoryHelpers, Calc_SW240) {
    // word 0008A9E0: count 1, 43488 hours; 0018A9ED: count 3, 13 hours later;
    // FFFFFFFF: count 8191, 524287 hours.
    HistFieldArray f = Calc_SW240(1, "0000" "0008A9E0" "0018a9ed" "00000000" "FFFFFFFF" "002A");
    // The first four characters are skipped, then come four 8-digit words and one 4-digit group. A
    // word's upper 13 bits are the count and its lower 19 bits the hours since 01-01-2000: 43488 /
    // 24 is 1812 whole days, which is 17-12-2004. At midnight the time is left out of the text, so
    // the second word, 13 hours later, is the first to show one.
    EXPECT_EQ(f[1], "17-12-2004");
    EXPECT_EQ(f[2], "17-12-2004 13:00:00") << "lower-case digits decode alike";
    EXPECT_EQ(f[3], "01-01-2000");
    EXPECT_EQ(f[4], "23-10-2059 07:00:00");
    EXPECT_EQ(f[5], "1");
    EXPECT_EQ(f[6], "3");
    EXPECT_EQ(f[7], "0");
    EXPECT_EQ(f[8], "8191");
    EXPECT_EQ(f[9], "42");

    f = Calc_SW240(3, std::string(40, '0'));
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(f[k], "01-01-2000");
    for (int k = 5; k <= 9; ++k) EXPECT_EQ(f[k], "0");

    // Record 11: counts only, from the upper 13 bits of five 16-bit groups.
    const std::string r11 = "0000000000" "0008" "000000" "0010" "000000" "0020" "000000" "0018" "000000" "FFFF" "00";
    // The upper 13 bits are the group shifted right by 3, so 0008 gives 1 and 0010 gives 2. The
    // groups are not stored in line order: the third, 0020, gives 4 and lands in field 8, and the
    // fourth, 0018, gives 3 and lands in field 7.
    f = Calc_SW240(11, r11);
    EXPECT_EQ(f[1], "");
    EXPECT_EQ(f[5], "1");
    EXPECT_EQ(f[6], "2");
    EXPECT_EQ(f[7], "3");
    EXPECT_EQ(f[8], "4");
    EXPECT_EQ(f[9], "8191");

    // A short or non-hexadecimal line raises the conversion error at the bad
    // digit; the fields decoded before it keep their values.
    const std::string good1 = "17-12-2004";
    // The message quotes the characters that were left for the group, after a "$". A group cut
    // short is refused even when its characters are hex digits, as "$000" shows for 39 zeros. In
    // the first case the date and the count of word 1 are both stored before word 2 is read.
    struct Bad {
        int record;
        std::string line;
        const char* message;
        std::vector<std::string> fields;  // fields 1 to 9 after the error
    } bad[] = {
        {1, "00000008A9E0", "'$' is not a valid integer value", {good1, "", "", "", "1", "", "", "", ""}},
        {1, std::string(39, '0'), "'$000' is not a valid integer value",
         {"01-01-2000", "01-01-2000", "01-01-2000", "01-01-2000", "0", "0", "0", "0", ""}},
        {2, "0000XYZ9A9E00018A9ED00000000FFFFFFFF002A", "'$XYZ9A9E0' is not a valid integer value",
         {"", "", "", "", "", "", "", "", ""}},
        {2, "0000" "0008A9E0" "0018A9ED" "00000000" "FFFFFFFF" "00G0", "'$00G0' is not a valid integer value",
         {good1, "17-12-2004 13:00:00", "01-01-2000", "23-10-2059 07:00:00", "1", "3", "0", "8191", ""}},
        {11, r11.substr(0, 53), "'$FFF' is not a valid integer value", {"", "", "", "", "1", "2", "3", "4", ""}},
        {11, "", "'$' is not a valid integer value", {"", "", "", "", "", "", "", "", ""}},
    };
    for (const Bad& b : bad) {
        // This overload fills the caller's array, so the fields decoded before the exception can
        // still be read. The marker in field 12, which these records do not fill, shows that old
        // contents are cleared even when decoding fails at the first group.
        HistFieldArray fields{};
        fields[12] = "left from before";
        try {
            Calc_SW240(b.record, b.line, fields);
            ADD_FAILURE() << "no conversion error for " << b.line;
        } catch (const ostrevik::EConvertError& e) {
            EXPECT_STREQ(e.what(), b.message) << b.line;
        }
        for (int k = 1; k <= 9; ++k) EXPECT_EQ(fields[static_cast<size_t>(k)], b.fields[static_cast<size_t>(k - 1)]) << b.line << " field " << k;
        EXPECT_EQ(fields[12], "") << "every field is emptied first";
        // The overload that returns the array raises the same error, but the partly decoded fields
        // are lost with it.
        EXPECT_THROW(Calc_SW240(b.record, b.line), ostrevik::EConvertError);
    }
    EXPECT_EQ(Calc_SW240(11, r11.substr(0, 54))[9], "8191") << "54 characters are enough for record 11";
}

TEST(BatteryHistoryHelpers, DaysSinceText) {
    const CivilDate today{2024, 3, 1};
    const char* const kBadDate = "Invalid argument to date encode";
    // Three outcomes are told apart: a text, no text, or a conversion error. Type 0 dates are read
    // as day-month-year, the others here as year-month-day. From 2023-01-26 to today is 400 days,
    // and 400 / 365.25 rounds to 1.10; a date 10 days ahead reads the same as one 10 days back.
    // Months above 12 and days above 31 are cut to those limits, but a zero, or a day 31 in a
    // 30-day month, still fails.
    struct Case {
        const char* d1;
        int type;
        const char* out;    // nullptr: the label is left as it is
        const char* error = nullptr;  // the conversion error the text raises
    } cases[] = {
        {"2024-02-20-10:00", 8, "10 days~0.03 year ago"},
        {"2023-01-26", 6, "400 days~1.10 year ago"},
        {"2024-03-01,10:00:00", 1, "0 days~0.00 year ago"},
        {"2024-03-11", 8, "10 days~0.03 year ago"},
        {"20-02-2024 13:00:00", 0, "10 days~0.03 year ago"},
        {"1990-01-01", 8, "12478 days~34.16 year ago"},
        {"1924-03-01", 8, "36525 days~10000 year ago"},  // from 10000 on: no point
        {"2019-14-40", 8, "1522 days~4.17 year ago"},  // month 12, day 31
        {"2000-01-01", 8, nullptr},
        {"01-01-2000", 0, nullptr},
        {"2000-xx-yy", 8, nullptr},  // the year 2000 is tested first
        {"20230126", 8, nullptr},
        {"-2023-01-26", 8, nullptr},
        {"", 8, nullptr},
        {"12 km", 8, nullptr},
        {"2023-04-31", 8, nullptr, kBadDate},
        {"2023-02-29", 8, nullptr, kBadDate},
        {"2023-00-10", 8, nullptr, kBadDate},
        {"2024-02-00", 8, nullptr, kBadDate},
        {"0000-01-10", 8, nullptr, kBadDate},
        {"20x3-01-10", 8, nullptr, "'20x3' is not a valid integer value"},
        {"2023-1", 8, nullptr, "'' is not a valid integer value"},
        {"1-0-0-1-0-0", 8, nullptr, "'1-0-' is not a valid integer value"},
        {"31-02-2023", 0, nullptr, kBadDate},
    };
    for (const Case& c : cases) {
        if (c.error) {
            try {
                DaysSinceText(c.d1, c.type, today);
                ADD_FAILURE() << "no conversion error for " << c.d1;
            } catch (const ostrevik::EConvertError& e) {
                EXPECT_STREQ(e.what(), c.error) << c.d1;
            }
            // Without this, the call below would raise the same error again outside the try block
            // and end the whole test.
            continue;
        }
        const auto text = DaysSinceText(c.d1, c.type, today);
        if (c.out) {
            ASSERT_TRUE(text.has_value()) << c.d1;
            EXPECT_EQ(*text, c.out) << c.d1;
        } else {
            EXPECT_FALSE(text.has_value()) << c.d1;
        }
    }
}

TEST(BatteryHistoryLines, ListingTexts) {
    const BatteryHistory h6 = ReadFixture("Hist-19-4K0-907-468-2022-11-03.txt");
    LineList l = ListRecordLines(h6, 1);
    // The last item shows the first field of its line, 0130, and not the 2000-01-01 stamp that
    // follows it; the raw line appears in the next test.
    EXPECT_EQ(l.items, (std::vector<std::string>{"1: 2022-10-01-11:20", "2: 2022-10-05-07:45", "4: 2022-10-09-18:05",
                                                 "5: 0130"}));
    EXPECT_EQ(l.entries, (std::vector<int>{1, 2, 4, 5})) << "entry 3 has no \"*\" and gets no item";
    EXPECT_EQ(ListRecordLines(h6, 2).items, (std::vector<std::string>{"None"}));

    const BatteryHistory h8 = ReadFixture("Hist-19-5Q0-907-530-Q-2023-02-07.txt");
    l = ListRecordLines(h8, 1);
    ASSERT_EQ(l.items.size(), 7u);
    EXPECT_EQ(l.items[0], "1: 2023-01-15-08:30");
    EXPECT_EQ(l.items[6], "7: 0045210 km");

    BatteryHistory h1;
    h1.DataType = 1;
    // The stamp is found from its comma: it starts 10 characters before it and runs for 19. Here
    // the comma is at position 21, so the stamp starts at 11. In the next line the comma is at
    // position 2, so the text is taken from the start and the whole line fits.
    h1.HistLines[3][1].LineText = "0012*0034*2019-05-14,10:22:05*0056";
    h1.HistLines[3][2].StarText = "x,y*1***";
    EXPECT_EQ(ListRecordLines(h1, 3).items,
              (std::vector<std::string>{"1: 2019-05-14,10:22:05", "2: x,y*1***"}))
        << "a comma before position 11 starts the stamp at the line's start";

    const BatteryHistory h0 = ReadFixture("Hist-61-4E0-910-181-2023-02-07.txt");
    EXPECT_EQ(ListRecordLines(h0, 1).items, (std::vector<std::string>{"1: 17-12-2004", "2: 17-12-2004 13:00:00",
                                                                      "3: 01-01-2000", "4: 23-10-2059 07:00:00"}));
    EXPECT_EQ(ListRecordLines(h0, 2).items.size(), 4u);
    EXPECT_TRUE(ListRecordLines(h0, 7).items.empty()) << "record 7 of type 0 lists nothing";
    // Record 11 decodes to counts without dates, so its one item has a number and an empty text.
    // The counts are reached through type0Fields instead.
    EXPECT_EQ(ListRecordLines(h0, 11).items, (std::vector<std::string>{"1: "}));
    EXPECT_EQ(ListRecordLines(h0, 11).type0Fields[9], "8191");

    // A bad type 0 line ends the listing at its bad digit: no items, the
    // conversion error to show, and the fields decoded before it.
    const BatteryHistory bad = ReadFixture("bad/type0-bad-lines.txt", "Hist-61-4E0-910-181-2023-02-07.txt");
    ASSERT_EQ(bad.DataType, 0);
    const struct {
        int record;
        const char* message;
        const char* field1;
    } badCases[] = {
        {1, "'$' is not a valid integer value", "17-12-2004"},
        {2, "'$XYZ9A9E0' is not a valid integer value", ""},
        {11, "'$' is not a valid integer value", ""},
    };
    for (const auto& c : badCases) {
        // Record 1 stops after its first word, so field 1 is filled although the item list stays
        // empty; a caller has to look at stopMessage to tell this from a record that lists
        // nothing.
        l = ListRecordLines(bad, c.record);
        EXPECT_TRUE(l.items.empty()) << c.record;
        EXPECT_EQ(l.stopMessage, c.message) << c.record;
        EXPECT_EQ(l.type0Fields[1], c.field1) << c.record;
    }
    EXPECT_EQ(ListRecordLines(bad, 11).type0Fields[8], "4") << "record 11 keeps the counts before the bad one";
    EXPECT_EQ(ListRecordLines(h0, 1).stopMessage, "");
}

TEST(BatteryHistoryLines, TheDecodedEntryIsTheEntryShown) {
    std::vector<std::string> lines;
    ASSERT_TRUE(ostrevik::ReadAnsiLines(Fixture("battery12v/Hist-19-4K0-907-468-2022-11-03.txt"), lines));
    HistorySession session;
    session.Open("Hist-19-4K0-907-468-2022-11-03.txt", lines);
    ASSERT_EQ(session.RecordChange(0).items.size(), 4u);
    // RecordChange takes a position in the record list, counted from 0, while CurRecNo gives the
    // record's own number.
    EXPECT_EQ(session.CurRecNo(), 1);

    // The third item shows entry 4 (entry 3 has no item): entry 4 is decoded.
    HistorySession::LineChoice c = session.ChooseLine(2, {2024, 1, 1});
    EXPECT_EQ(c.batString, "0127*2022-10-09-18:05*0000011*001*0000014");
    EXPECT_EQ(session.HistFields()[2], "2022-10-09-18:05");
    EXPECT_EQ(session.SelLineNo(), 0);

    // A star line sets the star-line number; a plain line leaves it as it is.
    c = session.ChooseLine(3, {2024, 1, 1});
    EXPECT_EQ(c.batString, "0130*2000-01-01-00:00*0000000*001***");
    // The number kept is that of the entry, 5, not the item index 3 passed in.
    EXPECT_EQ(session.SelLineNo(), 5);
    session.ChooseLine(0, {2024, 1, 1});
    EXPECT_EQ(session.SelLineNo(), 5);

    // Four items make 0 to 3 the valid choices. Outside that range nothing is decoded, and the
    // caller learns it from the decoded flag.
    EXPECT_FALSE(session.ChooseLine(4, {2024, 1, 1}).decoded);
    EXPECT_FALSE(session.ChooseLine(-1, {2024, 1, 1}).decoded);
}

TEST(BatteryHistoryLines, ALineIsPlacedByItsEntryNotByItsItem) {
    // Entry 3 has no "*" and gets no item, so the sixth item shows entry 7:
    // the seventh line of the record takes the caption of lines 7 and up.
    const std::vector<std::string> lines = {
        ";Thursday,03,November,2022,14:02:11",
        ";   Component and/or Version: J533  Gateway   H07 0150",
        "",
        "Record 01/18: No-load voltage underranging",
        "0101*2022-10-01-11:20*0000035*001*0000012",
        "0102*2022-10-02-11:20*0000036*001*0000012",
        "no field separator here",
        "0104*2022-10-04-11:20*0000038*001*0000012",
        "0105*2022-10-05-11:20*0000039*001*0000012",
        "0106*2022-10-06-11:20*0000040*001*0000012",
        "0107*2022-10-07-11:20*0000041*001*0000012",
        "",
    };
    HistorySession session;
    // The data type comes from the file name together with the software version, 0150, in the
    // component line, so both are needed for type 6.
    ASSERT_EQ(session.Open("Hist-19-4K0-907-468-2022-11-03.txt", lines).DataType, 6);
    ASSERT_EQ(session.RecordChange(0).items.size(), 6u);
    struct Case {
        int item;
        const char* value;
        const char* caption;
    } cases[] = {
        {2, "38", "Total time amount where quiescent voltage is below 12.2 V [h]"},  // entry 4
        {4, "40", "Total time amount where quiescent voltage is below 12.2 V [h]"},  // entry 6
        {5, "41", "Total time amount where quiescent voltage is below 11.6 V [h]"},  // entry 7
    };
    for (const Case& c : cases) {
        const HistorySession::LineChoice choice = session.ChooseLine(c.item, {2024, 1, 1});
        EXPECT_EQ(choice.result.rows[3].value, c.value) << "item " << c.item;
        EXPECT_EQ(choice.result.rows[3].caption, c.caption) << "item " << c.item;
    }
}
