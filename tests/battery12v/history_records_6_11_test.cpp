/*
 * Feeds sample history lines for records 6 to 11 to the battery decoder and compares the display
 * rows, captions, colours, hints and message line it produces with expected tables. A case names a
 * record, a data type and one line of asterisk-separated fields, followed by the rows it should
 * give; the golden tests pass their cases to Check, then decode a few again for results outside
 * the rows, such as whether the record was saved. Those later lookups go by position in the case
 * table, so a new case belongs at the end or the indices must move with it. The last three tests
 * cover types with no branch, a date that does not exist, and a sweep of malformed lines.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battery12v/history_decoder.h"
#include "history_golden.h"
#include "resources/strings_battery12v_records_6_11.h"

using namespace ostrevik::bat;
using namespace histtest;

namespace {

namespace hint6 = ostrevik::txt::bat::rec6to11::hint;

// This hint comes from the resource header, so the expectation follows a change of wording there.
// The captions and messages below are spelled out, so a change of wording on the decoder's side no
// longer matches them.
const char* const kEnergy = hint6::EnergyBalanceHint;
const char* const kInstalled = "Date when the battery was installed";
const char* const kMonthly = "Monthly checkup for last 11 months";
// Expected when the date field holds the default date 2000-01-01, and for several types when a
// mileage stands where the date belongs. The rows are usually still filled, so the message does
// not mean an empty display.
const char* const kNoData = "No data for 3) : 1";
// Expected for types 4 and 8 when fields 1 and 2 are both empty. No rows are expected then, even
// if later fields hold values: "**-0001.5*0014.5" shows nothing.
const char* const kEmptyRecord = "No data for this Record";

// The format named in a caption does not bind the value. Types 6 and 9 of record 6 show
// "2022-11-20-08:15" under this caption, without seconds and with a dash before the time.
const char* const kTrip = "Start of Trip - Date Time 24h [YYYY-MM-DD,HH:MM:SS]";
const char* const kDate = "Date Time 24h [YYYY-MM-DD-HH:MM]";
const char* const kCycles = "Cycle-Counter (Number of terminal 15 cycles ?)";
const char* const kUnknown = "Unknown";
// The captions with and without a closing question mark are separate texts, and the data type
// decides which one a row gets. They cannot be swapped for one another in the tables.
const char* const kSeq = "Battery sequential number [#]";
const char* const kSeqQ = "Battery sequential number [#] ?";
const char* const kDateQ = "Date Time 24h [YYYY-MM-DD-HH:MM] ?";
const char* const kShutOffMode = "1 / 4 / 7 (shut-off mode) ?";
const char* const kCounter12 = "Charger connected counter (Max 99), if line 2 is: 1 or 2 ?";
const char* const kCounter4 = "Charger connected counter (Max 99), if line 2 is: 4 ?";

// "<first>" followed by "*00k" for k = from..to: a line whose field k shows k.
std::string Counting(const std::string& first, int from, int to) {
    // The text passed in supplies the fields before the first counted one, so "from" must be one
    // more than the number of fields in it. Counting("2019-03-04-05:06", 2, 4) gives
    // "2019-03-04-05:06*002*003*004". With "from" above "to" the text comes back unchanged.
    std::string line = first;
    // The two zeros are a fixed prefix, not padding to a width: 9 becomes "009" but 19 becomes
    // "0019". The record 11 cases that turn on field 19 having four characters rely on this.
    for (int k = from; k <= to; ++k) line += "*00" + std::to_string(k);
    return line;
}

// Rows first..last each showing the number of the field they come from
// (field = row + shift), under one caption.
std::vector<Expected> Counted(int first, int last, int shift, const char* caption) {
    // The rows are built from c_str() pointers, so the strings behind them have to outlive this
    // call. The static table is filled once, on the first call, and is not changed afterwards,
    // which keeps the pointers valid until the program ends.
    static std::vector<std::string> numbers = [] {
        std::vector<std::string> n;
        // The table covers 0 to 30, and the lookup below has no bounds check, so row plus shift
        // must stay in that range. A longer record needs a higher limit here.
        for (int k = 0; k <= 30; ++k) n.push_back(std::to_string(k));
        return n;
    }();
    std::vector<Expected> rows;
    // Counted(3, 5, 1, kUnknown) gives rows 3, 4 and 5 showing "4", "5" and "6". The shift is 1
    // for type 11, where field 1 gets no row and the later fields move up by one; it is 0 for
    // types 6 and 9.
    for (int r = first; r <= last; ++r) rows.push_back({r, numbers[static_cast<size_t>(r + shift)].c_str(), caption});
    return rows;
}

// Works on its own copy, so a case written in braces can be wrapped in place inside a table. Only
// the type 3 cases of record 8 need it, because there the part number and software version choose
// the layout.
Golden WithPart(Golden g, const char* part, int sw) {
    g.part = part;
    g.sw = sw;
    return g;
}

}  // namespace

// Types 3, 4, 5 and 7 get nearly the same line, so the differences between their expected rows
// come from the type and not from the data.
TEST(BatteryHistoryRecords6To11, GoldenRecord6) {
    // Row 3 keeps its zeros as "025", while the other numbers lose theirs: "0061.5" becomes
    // "61.5", "-0001.5" becomes "-1.5" and "0000.8" becomes "0.8", with one zero left before the
    // point. Types 5 and 7 strip row 3 as well, so their cases put another row 3 over this one
    // with Plus.
    const std::vector<Expected> type3Rows = {
        {1, "2022-11-20,08:15:30", kTrip},
        {2, "61.5", "Actual State Of Charge (Qe) [Ah]"},
        {3, "025", "Battery acid temperature [°C]"},
        {4, "-1.5", "Energy balance last trip [Ah]", Y, kEnergy},
        {5, "0.8", "Last trip time [h]"}};
    const std::string fiveFields = "2022-11-20,08:15:30*0061.5*025*-0001.5*0000.8";
    // Type 4 reads the same second field as a percentage where type 3 reads ampere-hours, so 61.5
    // appears under a different unit. Its row 4 has neither the yellow colour nor the hint.
    const std::vector<Expected> type4Rows = {
        {1, "2022-11-20,08:15:30", kTrip},
        {2, "61.5", "State Of Charge (SOC) [%]"},
        {3, "25", "Battery acid temperature [°C]"},
        {4, "-1.5", "Energy balance last trip [Ah]"},
        {5, "0.8", "Duration of last drive [h]"}};
    // Stripping zeros keeps the sign: "+0002.5" becomes "+2.5". For types 6 and 9 the first two
    // fields change places, so counter "0123" lands in row 2 and the date in row 1. Type 11 has no
    // row for field 1 and replaces the year: "2000-01-01" is shown as "2023-01-01", yet the
    // no-data message still appears because the test looks at the field before that change. Zeros
    // are not treated alike between types: field 7 "003" shows as "3" in type 9 but as "003" in
    // type 11.
    const Golden cases[] = {
        {"type 1", 6, 1, "-0012.5*0003.5", 0, false,
         {{1, "-12.5", "Energy balance last trip [Ah]", Y, kEnergy}, {2, "3.5", "Last trip time [h]"}}},
        {"type 2", 6, 2, "2022-11-20,08:15:30*0061.5*+0002.5*0001.2", 0, false,
         {{1, "2022-11-20,08:15:30", kTrip},
          {2, "61.5", "Actual State Of Charge (Qe) [Ah]"},
          {3, "+2.5", "Energy balance last trip [Ah]"},
          {4, "1.2", "Last trip time [h] ?"}}},
        {"type 3: five fields, row 4 yellow; the temperature keeps its zeros", 6, 3, fiveFields, 0, false, type3Rows},
        {"type 5: the temperature without leading zeros", 6, 5, fiveFields, 0, false,
         Plus(type3Rows, {{3, "25", "Battery acid temperature [°C]"}})},
        {"type 7, no data", 6, 7, "2000-01-01,00:00:00*0061.5*025*-0001.5*0000.8", 0, false,
         Plus(type3Rows, {{3, "25", "Battery acid temperature [°C]"}, {1, "2000-01-01,00:00:00", kTrip}}), kNoData},
        {"type 4: five fields, no colour, no rows 6 and 7", 6, 4, fiveFields, 0, false, type4Rows},
        {"type 4: seven fields add rows 6 and 7", 6, 4, fiveFields + "*012.5*007", 0, false,
         Plus(type4Rows, {{6, "012.5", "Duration for stop phases for last trip [h]"},
                          {7, "7", "Number of stop for last trip"}})},
        {"types 6 and 9", 6, 9, "0123*2022-11-20-08:15*0002.5*12*+0001.5*0045*003*01.25", 0, false,
         {{1, "2022-11-20-08:15", kTrip},
          {2, "123", kCycles},
          {3, "2.5", "Registered charging (Qe) - For last trip [Ah]"},
          {4, "12", "Battery temperature at start of trip [°C]"},
          {5, "+1.5", "Energy balance last trip [Ah]", Y, kEnergy},
          {6, "45", "Duration for Stop process (Start-Stop) for last trip [s]"},
          {7, "3", "Number of Stop process (Start-Stop) for last trip"},
          {8, "01.25", "Duration of the drive in hour.minutes [hh.mm]"}}},
        {"type 11: the file year, the no-data test on the field as read", 6, 11,
         "5*2000-01-01,00:00:00*0002.5*12*-0001.5*0045*003*01.25", 0, false,
         {{1, "2023-01-01,00:00:00", kTrip},
          {2, "2.5", "Registered charging (Qe) - For last trip [Ah]"},
          {3, "12", "Battery temperature at start of trip [°C]"},
          {4, "-1.5", "Energy balance last trip [Ah]", Y, kEnergy},
          {5, "45", "Duration for Stop process (Start-Stop) for last trip [s]"},
          {6, "003", "Number of Stop process (Start-Stop) for last trip"},
          {7, "01.25", "Duration of the drive in hour.minutes [hh.mm]"}},
         kNoData},
    };
    for (const Golden& g : cases) Check(g);
    // Types 6 and 9 share their layout.
    Golden six = cases[7];
    // The copy keeps the line and the expected rows of the type 9 case and changes only the type,
    // so both types are held to one expectation. Index 7 must go on pointing at that case.
    six.type = 6;
    Check(six);
}

// Besides the row values, this pins down which types colour their rows: 2, 3 and 8 do, while 1, 4,
// 6 and 11 show similar quantities plain.
TEST(BatteryHistoryRecords6To11, GoldenRecord7) {
    const std::string line = "2022-11-20-18:00*0058.5*-0001.5*0014.5*0002.5*0000.5";
    // Shared by types 2, 3 and 8. Type 3 differs only in the caption of row 1, which its case
    // overlays with Plus.
    const std::vector<Expected> parked = {
        {1, "2022-11-20-18:00", kDate},
        {2, "58.5", "Actual State Of Charge (Qe) [Ah]"},
        {3, "-1.5", "Energy balance for this standing phase [Ah]", Y, kEnergy},
        {4, "14.5", "Standing time (Immobilization) for car [h]", G, kGrey},
        {5, "2.5", "Time hours CAN data-bus connected / alive [h]", G, kGrey},
        {6, "0.5", "Time with Ign. ON (Engine OFF) [h]", G, kGrey}};
    // The order of the three durations depends on the type. Types 2, 3, 4 and 8 have standing
    // time, bus time and ignition time, as 14.5, 2.5, 0.5; types 6 and 11 have them the other way
    // round, as 0.5, 2.5, 14.5. The three values differ so that a mix-up shows. In type 6 the
    // default date brings the no-data message while all seven rows stay filled. In type 11 the
    // year 1999 becomes 2023 and no message appears.
    const Golden cases[] = {
        {"type 1", 7, 1, "-0004.5*0120.5", 0, false,
         {{1, "-4.5", "Energy balance for this standing phase [Ah]"},
          {2, "120.5", "Standing time (Immobilization) for car [h]"}}},
        {"type 2: grey rows 4 to 6, yellow row 3", 7, 2, line, 0, false, parked},
        {"type 3: row 1 is the start of parking", 7, 3, line, 0, false,
         Plus(parked, {{1, "2022-11-20-18:00", "Start of parking - Date Time 24h [YYYY-MM-DD,HH:MM:SS]"}})},
        {"type 8", 7, 8, line, 0, false, parked},
        {"type 8, fields 1 and 2 empty", 7, 8, "**-0001.5*0014.5", 0, false, {}, kEmptyRecord},
        {"type 4", 7, 4, "2022-11-20-18:00*085*-0001.5*0014.5*0002.5*0000.5", 0, false,
         {{1, "2022-11-20-18:00", kDate},
          {2, "85", "State Of Charge (SOC) [%]"},
          {3, "-1.5", "Energy balance for this standing phase [Ah]"},
          {4, "14.5", "Duration for last standing time [h]"},
          {5, "2.5", "Duration with CAN Bus active [h]"},
          {6, "0.5", "Duration with term.15 (Ign.) active [h]"}}},
        {"type 4, fields 1 and 2 empty", 7, 4, "**-0001.5", 0, false, {}, kEmptyRecord},
        {"types 6 and 9", 7, 6, "0123*2000-01-01-00:00*0002.5*-0001.5*0000.5*0002.5*0014.5", 0, false,
         {{1, "2000-01-01-00:00", kDate},
          {2, "123", kCycles},
          {3, "2.5", "Registered charging (Qe) - For last trip [Ah]"},
          {4, "-1.5", "Energy balance for this standing phase [Ah]"},
          {5, "0.5", "Duration with term.15 (Ign.) active [h]"},
          {6, "2.5", "Duration with CAN Bus active [h]"},
          {7, "14.5", "Duration for last standing time [h]"}},
         kNoData},
        {"type 11", 7, 11, "9*1999-11-20-18:00*0002.5*-0001.5*0000.5*0002.5*0014.5", 0, false,
         {{1, "2023-11-20-18:00", kDate},
          {2, "2.5", "Registered charging (Qe) - For last trip [Ah]"},
          {3, "-1.5", "Energy balance for this standing phase [Ah]"},
          {4, "0.5", "Duration with term.15 (Ign.) active [h]"},
          {5, "2.5", "Duration with CAN Bus active [h]"},
          {6, "14.5", "Duration for last standing time [h]"}}},
    };
    for (const Golden& g : cases) Check(g);
    // An empty record is still stored for the graph and the print.
    EXPECT_TRUE(Decode(cases[4]).result.saved);
    // Type 4 of this record saves an empty line, unlike type 4 of record 9, where the same kind of
    // line is not saved. The rule belongs to the record and type together and cannot be moved into
    // one shared test without changing results.
    EXPECT_TRUE(Decode(cases[6]).result.saved);
}

// Several types here have more than one layout. Depending on the type, the choice rests on whether
// a field is filled, on which field holds a date, or on the part number and software version.
TEST(BatteryHistoryRecords6To11, GoldenRecord8) {
    // The first three rows are the same in the type 2 cases; what follows depends on field 4 and
    // on whether the second date is in field 5 or field 6.
    const std::vector<Expected> type2Head = {
        {1, "2022-05-06-10:20", kDate}, {2, "1", kShutOffMode}, {3, "7", kUnknown}};
    const std::vector<Expected> type3Head = {
        {1, "2019-03-04,05:06:07", "? Battery charger connected - Date Time 24h [YYYY-MM-DD,HH:MM:SS]"},
        {2, "1", "1=Charge / 2=Charge / 4=Transport mode / 7 (shut-off mode) ?"},
        {3, "12", kCounter12},
        {4, "a", kUnknown},
        {5, "b", kUnknown},
        {6, "c", kUnknown}};
    // This line has nine fields, with an extra "5" in field 7 that pushes the second date to field
    // 8. The next line has eight fields and carries the date in field 7.
    const std::string type3A = "2019-03-04,05:06:07*1*12*a*b*c*5*2019-03-05-10:00*0003";
    const std::string type3B = "2019-03-04,05:06:07*1*12*a*b*c*2019-03-05-10:00*0003";
    // Expected twice: for part 8U0-907-468 with software 75, and for part 4F0-907-468 with
    // software 60. For the second part the lower version number does not lead to layout A.
    const std::vector<Expected> layoutB =
        Plus(type3Head, {{7, "2019-03-05-10:00", kDate}, {8, "3", kSeq}});
    // Rows 1 to 6 are common to the three layouts of type 7. They separate by where the second
    // date stands: field 7, field 8 or field 10.
    const std::vector<Expected> type7Head = {{1, "2020-01-01-10:00", kDate}, {2, "1", kShutOffMode},
                                            {3, "12", kCounter12},          {4, "a", kUnknown},
                                            {5, "b", kUnknown},             {6, "5", "0 / 1 / 5 ?"}};
    // In type 2 an empty field 4 blanks rows 4 to 7 although fields 5 to 7 have values. Type 3
    // picks its layout from part and software, not from the line: with software 74 the eight-field
    // line is still read as layout A, so its date falls under the unknown caption, "0003" lands
    // under the date caption with its zeros, and row 9 has only a caption. Software 75 reads the
    // same line as layout B. In type 4 a first field without a date, "0012345", is shown as
    // mileage 12345, and missing fields keep their captions.
    const Golden cases[] = {
        {"type 1", 8, 1, "0003*0004", 0, false,
         {{1, "3", kUnknown}, {2, "4", "Next used Battery sequential number [#]"}}},
        {"type 2: an empty field 4 leaves rows 4 to 7 empty", 8, 2, "2022-05-06-10:20*1*7**7*2021-05-06-10:20*002", 0,
         false, type2Head},
        {"type 2: the default date in field 5", 8, 2, "2022-05-06-10:20*1*7*05*2000-01-01-00:00*9*002", 0, false,
         Plus(type2Head, {{4, "05", kCounter12},
                          {5, "2000-01-01-00:00", kDate},
                          {6, "9", kUnknown},
                          {7, "2", kSeq}}),
         kNoData},
        {"type 2: the date in field 6", 8, 2, "2022-05-06-10:20*1*7*05*7*2021-05-06-10:20*002", 0, false,
         Plus(type2Head, {{4, "05", kCounter12},
                          {5, "7", kUnknown},
                          {6, "2021-05-06-10:20", kDate},
                          {7, "2", kSeq}})},
        {"type 2: the default date in field 6", 8, 2, "2022-05-06-10:20*1*7*05*7*2000-01-01-00:00*002", 0, false,
         Plus(type2Head, {{4, "05", kCounter12},
                          {5, "7", kUnknown},
                          {6, "2000-01-01-00:00", kDate},
                          {7, "2", kSeq}}),
         kNoData},
        WithPart({"type 3, software 74: layout A", 8, 3, type3A, 0, false,
                  Plus(type3Head, {{7, "5", kUnknown}, {8, "2019-03-05-10:00", kDate}, {9, "3", kSeq}})},
                 "8U0-907-468", 74),
        WithPart({"type 3, software 74, a shorter line: layout A", 8, 3, type3B, 0, false,
                  Plus(type3Head, {{7, "2019-03-05-10:00", kUnknown}, {8, "0003", kDate}, {9, "", kSeq}})},
                 "8U0-907-468", 74),
        WithPart({"type 3, software 75: layout B", 8, 3, type3B, 0, false, layoutB}, "8U0-907-468", 75),
        WithPart({"type 3, part 4F0-907-468: layout B", 8, 3, type3B, 0, false, layoutB}, "4F0-907-468", 60),
        {"type 4: a date in field 1", 8, 4, "2019-03-04-05:06*4*a*b*0005*0012*2019-03-05-10:00*0003", 0, false,
         {{1, "2019-03-04-05:06", kDate},
          {2, "4", kShutOffMode},
          {3, "a", kUnknown},
          {4, "b", kUnknown},
          {5, "5", kUnknown},
          {6, "12", kCounter4},
          {7, "2019-03-05-10:00", kDateQ},
          {8, "3", kSeqQ}}},
        {"type 4: a mileage in field 1", 8, 4, "0012345*04", 0, false,
         {{1, "12345", "Mileage [km]"}, {2, "04", kShutOffMode}, {3, "", kUnknown}, {4, "", kUnknown},
          {5, "", kUnknown}, {6, "", kCounter4}, {7, "", kDateQ}, {8, "", kSeqQ}}},
        {"type 4, fields 1 and 2 empty", 8, 4, "**a*b", 0, false, {}, kEmptyRecord},
        {"type 5", 8, 5, "2019-03-04-05:06*1*12*a*b*c*2019-03-05-10:00*0003", 0, false,
         {{1, "2019-03-04-05:06", kDate}, {2, "1", kShutOffMode}, {3, "12", kCounter12}, {4, "a", kUnknown},
          {5, "b", kUnknown}, {6, "c", kUnknown}, {7, "2019-03-05-10:00", kDateQ}, {8, "3", kSeqQ}}},
        {"type 6 without field 8", 8, 6, "0123*2019-03-04-05:06*002*0005*12.4*0007*21", 0, false,
         {{1, "2019-03-04-05:06", kDate},
          {2, "123", kCycles},
          {3, "002", kSeqQ},
          {4, "5", kUnknown},
          {5, "12.4", "Actual Battery voltage at time for this registration [V] ?"},
          {6, "7", kUnknown},
          {7, "21", "Battery temperature at start of trip [°C] ?"}}},
        {"type 6 with fields 8 to 12", 8, 6, "0123*2019-03-04-05:06*002*0005*12.4*0007*21*08*09*010*11*12", 0, false,
         {{1, "2019-03-04-05:06", kDate},
          {2, "123", kCycles},
          {3, "002", kSeqQ},
          {4, "5", kUnknown},
          {5, "12.4", "Actual Battery voltage at time for this registration [V] ?"},
          {6, "7", kUnknown},
          {7, "21", "Battery temperature at start of trip [°C] ?"},
          {8, "08", kUnknown},
          {9, "09", kUnknown},
          {10, "010", kUnknown},
          {11, "11", kUnknown},
          {12, "12", kUnknown}}},
        {"type 7 (a): a date in field 7", 8, 7, "2020-01-01-10:00*1*12*a*b*5*2020-01-01-10:00*0003", 0, false,
         Plus(type7Head, {{7, "2020-01-01-10:00", kDate}, {8, "3", kSeqQ}})},
        {"type 7 (b): a date in field 10", 8, 7, "2020-01-01-10:00*1*12*a*b*5*5*x*0009*2020-02-02-10:00*0004", 0,
         false,
         Plus(type7Head, {{7, "5", kUnknown},
                          {8, "x", kUnknown},
                          {9, "9", kUnknown},
                          {10, "2020-02-02-10:00", kDate},
                          {11, "4", kSeqQ}})},
        {"type 7 (c): a date in field 8", 8, 7, "2020-01-01-10:00*1*12*a*b*5*5*2020-02-02-10:00*0009", 0, false,
         Plus(type7Head, {{7, "5", kUnknown}, {8, "2020-02-02-10:00", kDate}, {9, "9", kSeqQ}})},
        {"type 8", 8, 8, "2019-03-04-05:06*4*a*b*c*0012*2019-03-05-10:00*0003", 0, false,
         {{1, "2019-03-04-05:06", kDate}, {2, "4", kShutOffMode}, {3, "a", kUnknown}, {4, "b", kUnknown},
          {5, "c", kUnknown}, {6, "0012", kCounter4}, {7, "2019-03-05-10:00", kDate}, {8, "3", kSeqQ}}},
        {"type 8, fields 1 and 2 empty", 8, 8, "**a*b", 0, false, {}, kEmptyRecord},
        {"type 9 with fields 8 to 12", 8, 9, Counting("0123*2019-03-04-05:06*002", 4, 12), 0, false,
         Plus({{1, "2019-03-04-05:06", kDate}, {2, "123", kCycles}, {3, "002", kSeqQ}},
              Counted(4, 12, 0, kUnknown))},
        {"type 9 without field 8", 8, 9, Counting("0123*2019-03-04-05:06*002", 4, 7), 0, false,
         Plus({{1, "2019-03-04-05:06", kDate}, {2, "123", kCycles}, {3, "002", kSeqQ}}, Counted(4, 7, 0, kUnknown))},
        {"type 11: charge count, the bold note on row 15", 8, 11, "1*1999-03-04-05:06*002*0004*12.4*0006*21*x*yy", 0,
         false,
         {{1, "2023-03-04-05:06", kDate},
          {2, "002", kSeqQ},
          {3, "4", "UnknownCharge count"},
          {4, "12.4", "Actual Battery voltage at time for this registration [V] ?"},
          {5, "6", kUnknown},
          {6, "21", "Battery temperature at start of trip [°C] ?"},
          {7, "x", kUnknown},
          {8, "yy", kUnknown},
          {15, "", "Date and Time change when connected charger charge", W, "", true}}},
    };
    // The checks after this loop address cases by index: 15, 16 and 17 are the three layouts of
    // type 7, 11 and 19 the empty records, and 22 is type 11.
    for (const Golden& g : cases) Check(g);

    // Layout (a) of type 7 ends without the days display; (b) and (c) show it.
    EXPECT_FALSE(Decode(cases[15]).result.daysText.has_value());
    // The count runs from the date in row 1, 2020-01-01, to a fixed today of 2023-02-07. The years
    // 2020 to 2022 give 366 + 365 + 365 = 1096 days and 2023 adds 37, which makes 1133, or 3.10
    // years. Counting from the second date, 2020-02-02, would give 1101.
    EXPECT_EQ(Decode(cases[16]).result.daysText, "1133 days~3.10 year ago");
    EXPECT_TRUE(Decode(cases[17]).result.daysText.has_value());
    // The note of type 11 comes after savedata: the caption table does not hold it.
    const Decoded d = Decode(cases[22]);
    EXPECT_TRUE(d.result.saved);
    // Row 3 acts as the control: its caption is in the table, which shows that the save took
    // place. Only then does the empty caption of row 15 below prove that the note was added later.
    EXPECT_EQ(d.tables.Caption(8, 1, 3), "UnknownCharge count");
    EXPECT_EQ(d.tables.Caption(8, 1, 15), "");
    // Empty type 4 and 8 records are still stored.
    EXPECT_TRUE(Decode(cases[11]).result.saved);
    EXPECT_TRUE(Decode(cases[19]).result.saved);
}

// Row 1 depends on the position of the line as well as on its content. In types 3, 4, 6, 7, 8 and
// 9 a date is yellow, with the installation hint on the first line, index 0, and the monthly hint
// on a later one. Types 2, 5 and 11 show the date without colour.
TEST(BatteryHistoryRecords6To11, GoldenRecord9) {
    // Nine fields are the short form of types 3, 5, 7 and 8. The next line adds three more, and
    // type 3 shows rows 10 to 12 only with that longer form.
    const std::string nine = "2019-03-04-05:06*085*090*0070*0065*01234*012.6*045*002";
    const std::string twelve = nine + "*11.9*0011*0012";
    // Rows 2 to 6 are the same for types 3, 4, 5, 7 and 8, with leading zeros removed: "085"
    // becomes "85" and "01234" becomes "1234".
    const std::vector<Expected> middle = {
        {2, "85", "Age in relation to charging [%]"},
        {3, "90", "Age in relation to performance [%]"},
        {4, "70", "Max battery capacity [Ah] ?"},
        {5, "65", "Min battery capacity [Ah] ?"},
        {6, "1234", "Battery lifetime [h]"}};
    // Rows 7 and 8 keep their zeros here, as "012.6" and "045". The types differ on this: type 5
    // strips both, type 7 strips only row 8, and type 8 strips neither, so their cases overlay
    // just the rows that change.
    const std::vector<Expected> type3 = Plus(middle, {{7, "012.6", "Actual quiescent voltage [V] ?"},
                                                      {8, "045", "Max battery temperature [°C]"},
                                                      {9, "2", kSeq}});
    const std::vector<Expected> tail12 = {{10, "11.9", "Min quiescent voltage [V]"},
                                          {11, "11", kUnknown},
                                          {12, "12", kUnknown}};
    // Type 4 has one more field, "0009", before the sequence number. The number therefore moves
    // from row 9 to row 10 and the minimum voltage from row 10 to row 11.
    const std::string type4Line = "2019-03-04-05:06*085*090*0070*0065*01234*012.6*045*0009*002*11.9*0012*0013";
    const std::vector<Expected> type4Rows =
        Plus(middle, {{7, "12.6", "Actual quiescent voltage [V] ?"},
                      {8, "45", "Max battery temperature [°C]"},
                      {9, "9", kUnknown},
                      {10, "2", kSeq},
                      {11, "11.9", "Min quiescent voltage [V]"},
                      {12, "12", kUnknown},
                      {13, "13", kUnknown}});
    // The cycle counter comes first, so the date is field 2 and the two are swapped for display.
    // From field 3 on, the row number equals the field number.
    const std::string type6Line = "0123*2019-03-04-05:06*085*090*0070*0065*01234*0008*45*0010*11.9*0012*0013";
    // Row 1 is left out because it depends on field 2: a date fills it, while a mileage leaves it
    // empty. The list can then be used unchanged for the mileage case.
    const std::vector<Expected> type6Rows = {
        {2, "123", kCycles},
        {3, "85", "Age in relation to charging [%]"},
        {4, "90", "Age in relation to performance [%]"},
        {5, "70", "Max battery capacity [Ah] ?"},
        {6, "65", "Min battery capacity [Ah] ?"},
        {7, "1234", "Battery lifetime [h]"},
        {8, "8", kUnknown},
        {9, "45", "Max battery temperature [°C]"},
        {10, "10", kUnknown},
        {11, "11.9", "Min quiescent voltage [V]"},
        {12, "12", kUnknown},
        {13, "13", kUnknown}};
    // It starts with an asterisk so that it can follow either a date or a mileage in field 2. The
    // values 0010, 0011, 0013 and 0014 equal the numbers of the fields they stand in.
    const std::string type11Tail = "*085*090*0070*0065*01234*012.6*45*0010*0011*12.9*0013*0014";
    // Row n comes from field n + 1, since field 1 has no row: "085" in field 3 goes to row 2, and
    // "0014" in field 14 to row 13.
    const std::vector<Expected> type11Rows = {
        {2, "85", "Age in relation to charging [%]"},
        {3, "90", "Age in relation to performance [%]"},
        {4, "70", "Max battery capacity [Ah] ?"},
        {5, "65", "Min battery capacity [Ah] ?"},
        {6, "1234", "Battery lifetime [h]"},
        {7, "12.6", "Actual quiescent voltage [V] ?"},
        {8, "45", "Max battery temperature [°C]"},
        {9, "10", kUnknown},
        {10, "11", kUnknown},
        {11, "12.9", "Max quiescent voltage [V]?"},
        {12, "13", kUnknown},
        {13, "14", kUnknown}};
    // A mileage in place of the date is handled in three ways. Type 8 shows it without spaces,
    // "123 456 km" as "123456km", and gives the no-data message; type 4 shows it too, under
    // another caption and with no message; types 6 and 11 leave row 1 empty and give the message.
    // The substr calls cut off the old start of the line: 16 characters for the date, or 21 for
    // "0123*" and the date. Types 7 and 8 caption rows 10 to 12 even when the line has nine
    // fields, while type 3 leaves them blank.
    const Golden cases[] = {
        {"type 1", 9, 1, "abc*de", 0, false, {{1, "abc", kUnknown}, {2, "de", kUnknown}}},
        {"type 1: the caption of row 2 without its field", 9, 1, "abc*", 0, false,
         {{1, "abc", kUnknown}, {2, "", kUnknown}}},
        {"type 2", 9, 2, "2019-03-04-05:06*085*090*002", 0, false,
         {{1, "2019-03-04-05:06", kDate},
          {2, "85", "Age in relation to charging [%]"},
          {3, "90", "Age in relation to performance [%]"},
          {4, "2", kSeq}}},
        {"type 3, first line of 9 fields", 9, 3, nine, 0, false,
         Plus({{1, "2019-03-04-05:06", kDate, Y, kInstalled}}, type3)},
        {"type 3, a later line of 12 fields", 9, 3, twelve, 4, false,
         Plus(Plus({{1, "2019-03-04-05:06", kDate, Y, kMonthly}}, type3), tail12)},
        {"type 5: no colour, no rows 10 to 12", 9, 5, twelve, 0, false,
         Plus(Plus({{1, "2019-03-04-05:06", kDate}}, type3),
              {{7, "12.6", "Actual quiescent voltage [V] ?"}, {8, "45", "Max battery temperature [°C]"}})},
        {"type 7: rows 10 to 12 always, no no-data test", 9, 7,
         "2000-01-01-00:00*085*090*0070*0065*01234*012.6*045*002", 0, false,
         Plus(Plus({{1, "2000-01-01-00:00", kDate, Y, kInstalled}}, type3),
              {{8, "45", "Max battery temperature [°C]"},
               {10, "", kUnknown},
               {11, "", kUnknown},
               {12, "", kUnknown}})},
        {"type 8, a mileage: the message, no colour", 9, 8,
         "123 456 km*085*090*0070*0065*01234*012.6*045*002", 1, false,
         Plus(Plus({{1, "123456km", "Vehicle mileage [Km]"}}, type3),
              {{10, "", "Min quiescent voltage [V]"}, {11, "", kUnknown}, {12, "", kUnknown}}),
         kNoData},
        {"type 8, a date", 9, 8, twelve, 1, false,
         Plus(Plus({{1, "2019-03-04-05:06", kDate, Y, kMonthly}}, type3), tail12)},
        {"type 4, first line", 9, 4, type4Line, 0, false,
         Plus({{1, "2019-03-04-05:06", kDate, Y, kInstalled}}, type4Rows)},
        {"type 4, a mileage: no message, no colour", 9, 4, "123 456 km" + type4Line.substr(16), 2, false,
         Plus({{1, "123456km", "Mileage [km]"}}, type4Rows)},
        {"type 4, fields 1 and 2 empty", 9, 4, "**090", 0, false, {}, kEmptyRecord},
        {"types 6 and 9, a later line", 9, 9, type6Line, 1, false,
         Plus({{1, "2019-03-04-05:06", kDate, Y, kMonthly}}, type6Rows)},
        {"types 6 and 9, a mileage leaves row 1 wholly empty", 9, 6, "0123*12 km" + type6Line.substr(21), 0, false,
         type6Rows, kNoData},
        {"type 11", 9, 11, "1*1999-03-04-05:06" + type11Tail, 0, false,
         Plus({{1, "2023-03-04-05:06", kDate}}, type11Rows)},
        {"type 11, a mileage", 9, 11, "1*12 km" + type11Tail, 0, false, type11Rows, kNoData},
    };
    for (const Golden& g : cases) Check(g);
    // Type 4 ends at its empty-record test without storing the record.
    EXPECT_FALSE(Decode(cases[11]).result.saved);
    // A complete type 4 line is saved, so the result above comes from the empty first two fields
    // and not from the type as a whole.
    EXPECT_TRUE(Decode(cases[9]).result.saved);
}

// These records describe one of several events, and the number and length of the fields decide
// which. A recognised event fills the rows and puts its name in the message line; if none fits,
// only row 1 is expected.
TEST(BatteryHistoryRecords6To11, GoldenRecord10) {
    // The first three names end in a space and the alternator text does not. The space belongs to
    // the expected message, so trimming it would break the comparison.
    const char* const kIdle = "[Record: Increase of idle rpm] ";
    const char* const kBlower = "[Record: Reduction of cabin blower stage] ";
    const char* const kHeating = "[Record: Heating power contingency stage] ";
    const char* const kAlternator = "[Alternator to battery voltage drop]";
    const std::vector<Expected> row1 = {{1, "2019-03-04-05:06", kDate}};
    // Needs six fields in type 3 but eight in type 7, where rows 7 and 8 are added. With only six
    // fields type 7 shows the date and no event.
    const std::vector<Expected> idle =
        Plus(row1, {{2, "2", "Idle increase LLA (LeerLaufAnhebung) counter stage 1 [#]"},
                    {3, "3.5", "Idle increase (LLA) (LeerLaufAnhebung) stage 1 time [h]"},
                    {4, "4", "Idle increase LLA (LeerLaufAnhebung) counter stage 2 [#]"},
                    {5, "1.5", "Idle increase (LLA) (LeerLaufAnhebung) stage 2 time [h]"},
                    {6, "12", "Time for last trip from start of engine [min.]"}});
    const std::string sixFields = "2019-03-04-05:06*0002*0003.5*0004*0001.5*0012";
    // The alternator and the blower list below read the same five fields in different ways: 13.9
    // is a voltage here and a stage counter there. In type 3 the alternator reading wins when both
    // fit, so the order of the two blocks in the decoder matters.
    const std::vector<Expected> alternator =
        Plus(row1, {{2, "2", "Number >Excessive resistance of alternator and wiring to battery [#]"},
                    {3, "13.9", "Specified alternator voltage [V]"},
                    {4, "12.1", "Battery voltage [V]"},
                    {5, "45", "Alternator current [A]"}});
    const std::vector<Expected> blower = Plus(row1, {{2, "2", "Blower reducing stage 1 counter [#]"},
                                                     {3, "13.9", "Blower reducing stage 2 counter [#]"},
                                                     {4, "12.1", "Blower reducing stage 3 counter [#]"},
                                                     {5, "45", "Last trip time [h]"}});
    const std::string fiveFields = "2019-03-04-05:06*0002*13.9*12.1*0045";
    // The length of field 3 separates two events in type 3: "13.9" leads to the alternator, "12"
    // stays with the blower. An event name replaces the no-data message set earlier for a mileage;
    // without an event that message remains. In types 6 and 9 the length of field 11 sets how far
    // the rows go: one character shows rows up to 14, five characters up to 11, and two characters
    // stop after row 3. Type 11 shows rows 3 to 9 if field 9 is present, otherwise only rows 3 to
    // 5, even though the line has fields 7 and 8.
    const Golden cases[] = {
        {"type 1", 10, 1, "abc*", 0, false, {{1, "abc", kUnknown}, {2, "", kUnknown}}},
        {"type 3: blower reduction, then the alternator overwrites it", 10, 3, fiveFields, 0, false, alternator,
         kAlternator},
        {"type 3: field 3 of two characters: blower reduction only", 10, 3, "2019-03-04-05:06*0002*12*0003*0045", 0,
         false,
         Plus(row1, {{2, "2", "Blower reducing stage 1 counter [#]"},
                     {3, "12", "Blower reducing stage 2 counter [#]"},
                     {4, "3", "Blower reducing stage 3 counter [#]"},
                     {5, "45", "Last trip time [h]"}}),
         kBlower},
        {"type 2 has no alternator block", 10, 2, fiveFields, 0, false, blower, kBlower},
        {"type 3: six fields, idle increase", 10, 3, sixFields, 0, false, idle, kIdle},
        {"type 7: six fields fit no event", 10, 7, sixFields, 0, false, row1},
        {"type 7: eight fields, idle increase with rows 7 and 8", 10, 7, sixFields + "*0007*0008", 0, false,
         Plus(idle, {{7, "7", kUnknown}, {8, "8", kUnknown}}), kIdle},
        {"type 5: heating power contingency", 10, 5, "2019-03-04-05:06*0002*0003.5*0045", 0, false,
         Plus(row1, {{2, "2", "HLK (HeizLeistungsKontingentierung ?) stage [#]"},
                     {3, "3.5", "Idle increase (LLA) (LeerLaufAnhebung) stage 1 time [h]"},
                     {4, "45", "HLK (HeizLeistungsKontingentierung) stage 1 time [min.]"}}),
         kHeating},
        {"type 3: three fields fit no event", 10, 3, "2019-03-04-05:06*0002*0003", 0, false, row1},
        {"type 3: the default date", 10, 3, "2000-01-01-00:00*0002*0003", 0, false,
         {{1, "2000-01-01-00:00", kDate}}, kNoData},
        {"type 8: a mileage leaves the caption; the event replaces the message", 10, 8, "0012 km*0002*12*0003*0045", 0,
         false,
         {{1, "", kDate},
          {2, "2", "Blower reducing stage 1 counter [#]"},
          {3, "12", "Blower reducing stage 2 counter [#]"},
          {4, "3", "Blower reducing stage 3 counter [#]"},
          {5, "45", "Last trip time [h]"}},
         kBlower},
        {"type 4: a mileage and no event", 10, 4, "0012 km*0002", 0, false, {{1, "", kDate}}, kNoData},
        {"type 4: the alternator", 10, 4, fiveFields, 0, false, alternator, kAlternator},
        {"type 8, fields 1 and 2 empty", 10, 8, "**13.9*12.1*0045", 0, false, {}, kEmptyRecord},
        {"types 6 and 9: field 11 of one character and field 14 of two", 10, 9,
         Counting("0123*2019-03-04-05:06*x", 4, 10) + "*1*0012*0013*12", 0, false,
         Plus(Plus({{1, "2019-03-04-05:06", kDate}, {2, "123", kCycles}, {3, "x", kUnknown}},
                   Counted(4, 10, 0, kUnknown)),
              {{11, "1", kUnknown}, {12, "12", kUnknown}, {13, "13", kUnknown}, {14, "12", kUnknown}})},
        {"types 6 and 9: field 11 of five characters", 10, 6,
         Counting("0123*2019-03-04-05:06*x", 4, 10) + "*12345*0012*0013*12", 0, false,
         Plus(Plus({{1, "2019-03-04-05:06", kDate}, {2, "123", kCycles}, {3, "x", kUnknown}},
                   Counted(4, 10, 0, kUnknown)),
              {{11, "12345", kUnknown}})},
        {"types 6 and 9: field 11 of two characters", 10, 6,
         Counting("0123*2019-03-04-05:06*x", 4, 10) + "*12*0012*0013*12", 0, false,
         {{1, "2019-03-04-05:06", kDate}, {2, "123", kCycles}, {3, "x", kUnknown}}},
        {"type 11 with field 9", 10, 11, Counting("1*1999-03-04-05:06*x", 4, 10), 0, false,
         Plus({{1, "2023-03-04-05:06", kDate}, {2, "x", kUnknown}}, Counted(3, 9, 1, kUnknown))},
        {"type 11 without field 9", 10, 11, Counting("1*1999-03-04-05:06*x", 4, 8), 0, false,
         Plus({{1, "2023-03-04-05:06", kDate}, {2, "x", kUnknown}}, Counted(3, 5, 1, kUnknown))},
    };
    for (const Golden& g : cases) Check(g);
    // Case 13 is the type 8 line with fields 1 and 2 empty: no rows are shown, but the record is
    // stored.
    EXPECT_TRUE(Decode(cases[13]).result.saved);
}

// Most lines here come from Counting, so a row shows the number of the field it was read from. A
// value that does not fit its row then tells directly which field was taken by mistake.
TEST(BatteryHistoryRecords6To11, GoldenRecord11) {
    // Unlike the other lines of this test it contains no asterisk, so its counts cannot be found
    // by splitting into fields. The adjacent literals join into one string; their grouping is only
    // for the reader.
    const std::string type0 =
        "0000000000" "0008" "000000" "0010" "000000" "0020" "000000" "0018" "000000" "FFFF" "00";
    // Rows 1 to 14 are common to types 3, 4, 5 and 7, and a line of fourteen fields gives exactly
    // these. What comes after them depends on the type and on fields 15 and 18.
    const std::vector<Expected> recuperation = {
        {1, "2019-03-04-05:06", kDate},
        {2, "2", "Recuperation pull time 12.0V for last trip [min.]"},
        {3, "3", "Recuperation pull time 12.5V for last trip [min.]"},
        {4, "4", "Recuperation pull time 13.5V for last trip [min.]"},
        {5, "5", "Duration of current regulation for last trip [?]"},
        {6, "6", "Recuperation overrun time 14.5V for last trip [sec.]"},
        {7, "7", "Time for last trip from start of engine [min.]"},
        {8, "8", "Energy capacity in recuperation phases [Ah]"},
        {9, "9", "Energy consumption in recuperation phases [Ah]"},
        {10, "10", "State Of Charge (SOC) at registration start [%]"},
        {11, "11", "Actual State Of Charge (Qe) at registration start [%]"},
        {12, "12", "State Of Charge (SOC) at registration stop [%]"},
        {13, "13", "Actual State Of Charge (Qe) at registration stop [%]"},
        {14, "14", "Number of recuperation cycles for last trip [#]"}};
    const std::vector<Expected> totals = {{15, "15", "Total time for recuperation active [h]"},
                                          {16, "16", "Total time for driving [h]"},
                                          {17, "17", "Total energy capacity in recuperation phases [Ah]"}};
    // Kept apart from the totals because row 18 follows other rules. Type 3 needs field 18 for
    // rows 18 and 19, type 7 captions both as soon as field 15 is there, and type 5 writes row 18
    // but not row 19.
    const char* const kTotalConsumption = "Total energy consumption in recuperation phases [Ah]";
    // Field 19 acts as a switch in types 6, 9 and 11. With four characters, "0019", the rows end
    // at 15; with five, "12345", the rest appear too. Type 11 shows every field one row higher, so
    // there "12345" is in row 18 and row 15 holds field 16. In type 2 the blower note is the
    // caption of row 7 and the message line stays empty, unlike the same event in record 10. Type
    // 1 captions row 4 even when its field is missing.
    const Golden cases[] = {
        {"type 0: five shut-off stages, no stage 4", 11, 0, type0, 0, false,
         {{1, "1", "Shut-off stage 1 active [counts]"},
          {2, "2", "Shut-off stage 2 active [counts]"},
          {3, "3", "Shut-off stage 3 active [counts]"},
          {4, "4", "Shut-off stage 5 active [counts]"},
          {5, "8191", "Shut-off stage 6 active [counts]"}}},
        {"type 1", 11, 1, "aa*bb*cc*dd", 0, false,
         {{1, "aa", kUnknown}, {2, "bb", kUnknown}, {3, "cc", kUnknown}, {4, "dd", kUnknown}}},
        {"type 1: the caption of row 4 without its field", 11, 1, "aa*bb*cc", 0, false,
         {{1, "aa", kUnknown}, {2, "bb", kUnknown}, {3, "cc", kUnknown}, {4, "", kUnknown}}},
        {"type 2: the blower note in row 7, not in the message line", 11, 2,
         "2019-03-04-05:06*0002*0003*0004*0001.5", 0, false,
         {{1, "2019-03-04-05:06", kDate},
          {2, "2", "Blower reducing stage 1 counter [#]"},
          {3, "3", "Blower reducing stage 2 counter [#]"},
          {4, "4", "Blower reducing stage 3 counter [#]"},
          {5, "1.5", "Last trip time [h]"},
          {7, "", "[Record: Reduction of cabin blower stage] "}}},
        {"type 3: field 15 without field 18", 11, 3, Counting("2019-03-04-05:06", 2, 17), 0, false,
         Plus(recuperation, totals)},
        {"type 3: fields 15 and 18", 11, 3, Counting("2019-03-04-05:06", 2, 19), 0, false,
         Plus(Plus(recuperation, totals), {{18, "18", kTotalConsumption}, {19, "19", kUnknown}})},
        {"type 7: field 15 brings the captions of rows 18 and 19", 11, 7, Counting("2019-03-04-05:06", 2, 15), 0,
         false,
         Plus(Plus(recuperation, {{15, "15", "Total time for recuperation active [h]"},
                                  {16, "", "Total time for driving [h]"},
                                  {17, "", "Total energy capacity in recuperation phases [Ah]"}}),
              {{18, "", kTotalConsumption}, {19, "", kUnknown}})},
        {"type 5 never writes row 19", 11, 5, Counting("2019-03-04-05:06", 2, 19), 0, false,
         Plus(Plus(recuperation, totals), {{18, "18", kTotalConsumption}})},
        {"type 4 without field 15", 11, 4, Counting("2019-03-04-05:06", 2, 14), 0, false, recuperation},
        {"type 8, fields 1 and 2 empty", 11, 8, "**0003", 0, false, {}, kEmptyRecord},
        {"types 6 and 9: field 19 of four characters", 11, 9, Counting("0123*2019-03-04-05:06*x", 4, 19), 0, false,
         Plus({{1, "2019-03-04-05:06", kDate}, {2, "123", kCycles}, {3, "x", kUnknown}}, Counted(4, 15, 0, kUnknown))},
        {"types 6 and 9: field 19 of five characters", 11, 6,
         Counting("0123*2019-03-04-05:06*x", 4, 18) + "*12345", 0, false,
         Plus(Plus({{1, "2019-03-04-05:06", kDate}, {2, "123", kCycles}, {3, "x", kUnknown}},
                   Counted(4, 18, 0, kUnknown)),
              {{19, "12345", kUnknown}})},
        {"type 11: 21 fields, field 19 of five characters", 11, 11,
         Counting("1*1999-03-04-05:06*x", 4, 18) + "*12345*0020*0021", 0, false,
         Plus(Plus({{1, "2023-03-04-05:06", kDate}, {2, "x", kUnknown}}, Counted(3, 17, 1, kUnknown)),
              {{18, "12345", kUnknown}, {19, "20", kUnknown}, {20, "21", kUnknown}})},
        {"type 11: field 19 of four characters", 11, 11, Counting("1*1999-03-04-05:06*x", 4, 21), 0, false,
         Plus({{1, "2023-03-04-05:06", kDate}, {2, "x", kUnknown}}, Counted(3, 15, 1, kUnknown))},
    };
    for (const Golden& g : cases) Check(g);
    // Case 9 is the type 8 line with empty fields 1 and 2, which is stored although it shows no
    // rows.
    EXPECT_TRUE(Decode(cases[9]).result.saved);
    EXPECT_FALSE(Decode(cases[0]).result.daysText.has_value()) << "a count is no date";
}

// Types 0, 10 and 12 have no branch here except record 11 with type 0. Together with the list of
// existing branches at the end, this accounts for the 78 combinations of six records and types 0
// to 12: 17 without a branch and 61 with one.
TEST(BatteryHistoryRecords6To11, TypesWithoutABranchShowOnlyTheDays) {
    // A valid date and plenty of filled fields make sure that blank rows result from the missing
    // branch and not from a lack of data.
    const std::string line = "2022-01-01-00:00*1*2*3*4*5*6*7*8*9*10*11*12";
    for (int record = 6; record <= 11; ++record)
        for (int type : {0, 10, 12}) {
            // Record 11 does have a branch for type 0, the shut-off counts, so it would fail the
            // checks for blank rows.
            if (record == 11 && type == 0) continue;
            SCOPED_TRACE(std::to_string(record) + "/" + std::to_string(type));
            const Decoded d = Decode({"no branch", record, type, line, 0, false, {}});
            // Rows are numbered from 1, so entry 0 is not examined. Comparing with a default
            // DisplayRow covers the whole row and not just its value.
            for (int n = 1; n <= kRows; ++n) EXPECT_EQ(d.result.rows[static_cast<size_t>(n)], DisplayRow()) << n;
            EXPECT_EQ(d.result.info, "");
            EXPECT_FALSE(d.result.saved);
            EXPECT_TRUE(d.result.messages.empty());
        }
    // Every other combination of records 6 to 11 has a branch.
    for (int record = 6; record <= 11; ++record)
        for (int type : {1, 2, 3, 4, 5, 6, 7, 8, 9, 11})
            EXPECT_NE(FindBranch(DecodingBranches(), record, type), nullptr) << record << "/" << type;
    EXPECT_NE(FindBranch(DecodingBranches(), 11, 0), nullptr);
}

TEST(BatteryHistoryRecords6To11, AnImpossibleDateStopsOnlyTheDaysDisplay) {
    // No row of these records reads a number; the days since row 1's date do.
    const Decoded d = Decode({"31 February", 6, 2, "2023-02-31,08:15:30*0061.5*+0002.5*0001.2", 0, false, {}});
    // The day does not exist, but the row shows the field as text, so nothing is converted at this
    // point and the value appears unchanged.
    EXPECT_EQ(d.result.rows[1].value, "2023-02-31,08:15:30");
    EXPECT_EQ(d.result.rows[4].value, "1.2") << "every row stays";
    // The save is not undone by the failed day count: the record is stored and the rows are
    // complete, and only the days text is missing.
    EXPECT_TRUE(d.result.saved);
    EXPECT_FALSE(d.result.daysText.has_value());
    // The failure is reported through the result and not as an exception, so a caller has to look
    // at stopMessage to notice it.
    EXPECT_EQ(d.result.stopMessage, "Invalid argument to date encode");
}

// Runs 6 records, 13 types, 7 lines and 2 entries, 1092 decodes in total, including the
// combinations without a branch. It checks only that nothing is thrown and no stop is reported,
// not what the rows contain.
TEST(BatteryHistoryRecords6To11, EveryRecordAndTypeSurvivesBadLines) {
    // Short, long, empty and odd lines: missing fields are empty, nothing is
    // read past the line, and no row converts a number.
    std::string many;
    // Gives "f1*f2*" and so on up to "f35*", more fields than the golden lines have. The closing
    // asterisk leaves an empty field at the end.
    for (int k = 1; k <= 35; ++k) many += "f" + std::to_string(k) + "*";
    // The set covers an empty line, one with no asterisk, too many fields, letters where numbers
    // are expected, nothing but separators, mileage marks in date positions, and a default date
    // cut off before its time.
    const std::vector<std::string> lines = {"", "one", many, "zz*qq*GG*HH*JJ*KK*LL*MM*NN*OO*PP*QQ*RR*SS",
                                            std::string(200, '*'), "km*km*T*-*$$*0x*", "a*2000-01-01*km**"};
    // One file and one set of tables for the whole sweep: a fresh pair per
    // decode costs more than the decodes.
    BatteryHistory file;
    // Type 11 puts this year in place of the one in the line, so the sweep needs a value here.
    file.FileYear = "2023";
    HistoryTables tables;
    for (int record = 6; record <= 11; ++record)
        for (int type = 0; type <= 12; ++type)
            for (const std::string& line : lines)
                for (int entry : {1, 4}) {
                    SCOPED_TRACE(std::to_string(record) + "/" + std::to_string(type) + ": " + line);
                    file.DataType = type;
                    // The file is reused, so text left by the previous round has to go first.
                    // Otherwise the line stored for entry 4 would still be there when the next
                    // round fills entry 1.
                    file.HistLines[static_cast<size_t>(record)] = {};
                    // Taken after the reset so that the text goes into the cleared record. The
                    // next statement uses this reference to fill StarText for entry 4 and LineText
                    // for entry 1, which exercises both sources.
                    THistLine& e = file.HistLines[static_cast<size_t>(record)][static_cast<size_t>(entry)];
                    (entry == 4 ? e.StarText : e.LineText) = line;
                    DecodeInput in;
                    in.file = &file;
                    in.record = record;
                    in.entry = entry;
                    // Entries count from 1 and line indices from 0, so entry 4 becomes index 3.
                    // Setting selLineNo to 4 goes with the starred text; entry 1 leaves it at 0.
                    in.lineIndex = entry - 1;
                    in.selLineNo = entry == 4 ? 4 : 0;
                    // A fixed day keeps the day count independent of the clock, so the sweep
                    // behaves the same whenever it runs.
                    in.today = {2023, 2, 7};
                    DecodeResult r;
                    // The fatal form ends the test at the first exception, because the result
                    // would then not hold this decode and the check below would judge an empty
                    // one. The trace set above names the record, type and line that failed.
                    ASSERT_NO_THROW(r = BatDataCalc(in, tables));
                    // Odd text must not count as a failed conversion either: a line such as
                    // "a*2000-01-01*km**" has no usable date, and the decoder is expected to leave
                    // out the days without reporting a stop.
                    EXPECT_EQ(r.stopMessage, "");
                }
}
