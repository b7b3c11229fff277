/*
 * Runs raw history lines of records 12 to 18 through the decoder and compares the result with
 * tables of expected display rows. A case holds the star-separated line with its record, type and
 * line index. CheckAll hands it to Check and decodes it again to test the saved flag, while Same
 * and EngineStart build row lists that several cases share. Two sweeps cover the rest: pairs of
 * record and type that must leave the rows untouched, and odd lines that must not stop a decode
 * outside record 13. The hint texts are pinned as literals at the end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battery12v/history_decoder.h"
#include "battery12v/history_golden.h"
#include "resources/strings_battery12v_12_18.h"

using namespace histtest;
namespace hint = ostrevik::txt::bat::late::hint;

namespace {

const char* const kDate = "Date Time 24h [YYYY-MM-DD-HH:MM]";
const char* const kUnknown = "Unknown";
// Goes with lines that put the counter in field 1 and the date in field 2. The rows swap them:
// "0123*2023-01-05-10:00" gives the date in row 1 and 123, without its leading zero, in row 2.
const char* const kCycle = "Cycle-Counter (Number of terminal 15 cycles ?)";
const char* const kMileage = "Vehicle mileage [Km]";
// Expected beside the rows, not in place of them. It goes with lines whose date is 2000-01-01 and
// with some whose field 1 is a mileage in km, so a case can have filled rows and this message
// together.
const char* const kNoData = "No data for 3) : 1";

// Rows first..last showing the values in order, all under one caption.
std::vector<Expected> Same(int first, const std::vector<const char*>& values, const char* caption) {
    // An entry's position sets its row number: Same(3, {"0007", "08"}, kUnknown) gives row 3 with
    // 0007 and row 4 with 08. An empty string still makes an entry, which says that the row keeps
    // its caption although the line has no value for it.
    std::vector<Expected> rows;
    for (size_t k = 0; k < values.size(); ++k) rows.push_back({first + static_cast<int>(k), values[k], caption});
    return rows;
}

// The rows of an engine start line (2023-01-05-10:00*...*0010) with its row 2
// and the caption of row 9.
std::vector<Expected> EngineStart(Expected row2, const char* row9) {
    // Fields 1 to 10 of the line land in the rows of the same number, and values such as 0003 keep
    // their leading zeros. There is no entry for row 11, and row 12 has an empty value with the
    // heading as its caption. Row 2 is passed in because its value, colour and hint differ between
    // the cases, and row9 because type 7 leaves the voltage unnamed.
    return {{1, "2023-01-05-10:00", kDate},
            row2,
            {3, "0003", kUnknown},
            {4, "0004", kUnknown},
            {5, "25", "Max battery temperature [°C]"},
            {6, "0006", kUnknown},
            {7, "0007", kUnknown},
            {8, "-1.5", "Actual Battery current at time for this registration (Max 99.99) [A]"},
            {9, "12.4", row9},
            {10, "0010", kUnknown},
            {12, "", "» Engine start information"}};
}

// The golden tables of this file go through here instead of calling Check directly, so that each
// case is also tested for the saved flag. That includes cases which expect a message and no rows,
// such as record 12 type 8 with "**0003*0004".
void CheckAll(const std::vector<Golden>& cases) {
    for (const Golden& g : cases) {
        Check(g);
        EXPECT_TRUE(Decode(g).result.saved) << g.why << ": every branch of these records stores its lines";
    }
}

}  // namespace

// The line index takes part in the decode here: the same type 3 text is a stop reason at index 4
// and a restart reason at index 5. The form of field 2 counts as well. Eight digits joined by
// seven dashes make 15 characters, and the case with 14 expects the date row alone.
TEST(BatteryHistoryRecords12To18, GoldenRecord12StartStop) {
    const char* stop = "Reason why Stop of engine is not allowed";
    const char* restart = "Reason why requiring restart of engine";
    // An entry holds description, record, type, raw line, line index, star flag and expected rows,
    // then a message where one is expected. In the type 3 counts, row 1 is the battery temperature
    // and row 8 the state of charge, the reverse of the positions in hint::StopNotAllowed. The
    // type 5 counts run in the same order as hint::RestartReason. For type 11 with eleven fields,
    // field 1 is left out and field n goes to row n-1: 003 becomes 3 in row 2.
    const std::vector<Golden> cases = {
        {"type 1, four values", 12, 1, "11*22*33*44", 0, false, Same(1, {"11", "22", "33", "44"}, kUnknown)},
        {"type 1 without field 4 keeps the caption", 12, 1, "11*22*33", 0, false,
         Same(1, {"11", "22", "33", ""}, kUnknown)},
        {"type 2: the reason code is a guess", 12, 2, "2000-01-01-00:00*5*0007*08", 0, false,
         Plus({{1, "2000-01-01-00:00", kDate},
               {2, "5", "Wild guess, has to be corrected/confirmed!", Y, hint::StartStopReason}},
              Same(3, {"0007", "08"}, kUnknown)),
         kNoData},
        {"type 3, a reason line before the restarts", 12, 3, "2023-01-05-10:00*1-0-0-0-0-0-0-0*001", 4, false,
         {{1, "2023-01-05-10:00", kDate}, {2, "1-0-0-0-0-0-0-0", stop, Y, hint::StopNotAllowed}}},
        {"type 3, a restart line", 12, 3, "2023-01-05-10:00*1-0-0-0-0-0-0-0*001", 5, false,
         {{1, "2023-01-05-10:00", kDate}, {2, "1-0-0-0-0-0-0-0", restart, Y, hint::RestartReason}}},
        {"type 3, a reason of 14 characters is no reason line", 12, 3, "2023-01-05-10:00*1-0-0-0-0-0-0-*001", 4,
         false, {{1, "2023-01-05-10:00", kDate}}},
        {"type 3, counts of why the engine kept running", 12, 3, "00012*00003*00004*00005*00006*00007*00008*00009",
         6, false,
         {{1, "00012", "Battery temperature too high [counts]"},
          {2, "00003", "Unknown [counts]"},
          {3, "00004", "Idling speed increase active [counts]"},
          {4, "00005", "Calculated standing time until automatic restart too short [counts]"},
          {5, "00006", "Consumer current too high [counts]"},
          {6, "00007", "Battery condition bad [counts]"},
          {7, "00008", "Unknown [counts]"},
          {8, "00009", "Battery state of charge (SOC) too low [counts]"}}},
        {"type 5, counts of restarts", 12, 5, "00012*00003*00004*00005*00006*00007*00008*00009", 7, false,
         {{1, "00012", "Unknown [counts]"},
          {2, "00003", "Unknown [counts]"},
          {3, "00004", "Unknown [counts]"},
          {4, "00005", "Battery voltage low [counts]"},
          {5, "00006", "Unknown [counts]"},
          {6, "00007", "Battery state of charge (SOC) too low [counts]"},
          {7, "00008", "Battery condition bad [counts]"},
          {8, "00009", "Consumer current too high [counts]"}}},
        {"type 3, a short field 4 and a long field 3", 12, 3, "00012*00003*00004*0005", 0, false,
         Same(1, {"00012", "00003", "00004"}, kUnknown)},
        {"type 3, an engine start", 12, 3, "2023-01-05-10:00*003*0003*0004*25*0006*0007*-1.5*12.4*0010", 2, false,
         EngineStart({2, "003", "Battery sequential number [#]"},
                     "Actual Battery voltage at time for this registration [V]")},
        {"type 7 does not name the voltage", 12, 7, "2023-01-05-10:00*003*0003*0004*25*0006*0007*-1.5*12.4*0010", 2,
         false,
         EngineStart({2, "003", "Battery sequential number [#]"}, kUnknown)},
        {"type 8, an engine start keeps the reason's colour", 12, 8,
         "2023-01-05-10:00*0-0-0-1-0-0-0-0*0003*0004*25*0006*0007*-1.5*12.4*0010", 6, false,
         EngineStart({2, "0-0-0-1-0-0-0-0", "Battery sequential number [#]", Y, hint::RestartReason},
                     "Actual Battery voltage at time for this registration [V]")},
        {"type 4, a mileage is no date", 12, 4, "123 km*55", 0, false, {{1, "", kDate}}, kNoData},
        {"type 8, fields 1 and 2 empty", 12, 8, "**0003*0004", 0, false, {}, "No data for this Record"},
        {"type 6, cycle counter layout to row 11", 12, 6,
         "0123*2023-01-05-10:00*0003*0004*0005*0006*0007*0008*0009*0010*0011*0012", 0, false,
         Plus({{1, "2023-01-05-10:00", kDate}, {2, "123", kCycle}},
              Same(3, {"3", "4", "5", "6", "7", "8", "9", "10", "11"}, kUnknown))},
        {"type 11, a line of counts", 12, 11, "001*002*003*04*005*006*007*008", 0, false,
         Same(1, {"1", "2", "3", "4", "5", "6", "7", "8"}, kUnknown)},
        {"type 11, eleven fields: the date with the file year", 12, 11,
         "7*2000-05-06-10:00*003*004*005*006*007*008*009*010*011", 0, false,
         Plus({{1, "2023-05-06-10:00", kDate}}, Same(2, {"3", "4", "5", "6", "7", "8", "9", "10", "11"}, kUnknown))},
        {"type 11, the restart reason", 12, 11, "7*2022-05-06-10:00*1-0-0-0-0-0-0-0", 0, false,
         {{1, "2023-05-06-10:00", kDate}, {2, "1-0-0-0-0-0-0-0", restart, Y, hint::RestartReason}}},
    };
    CheckAll(cases);
}

// The same trip time is expected in different forms, depending on the type: 0012 stays as it is
// for type 2 and becomes 12 for type 7. Type 4 mixes both, with 0012 in row 3 and 34 from 0034 in
// row 4. A change to the zero stripping has to be checked type by type.
TEST(BatteryHistoryRecords12To18, GoldenRecord13Alternator) {
    const char* faults = "Sporadic alternator faults";
    // Type 9 takes the date from field 2 and the counter from field 1, then fields 3 to 11 keep
    // their own row numbers. Its field 3 is a single digit and gets a short hint, whereas five
    // flags such as 1-0-0-0-0 in the other types get the whole flag legend. A last field of one
    // character, as in "11*2", leaves row 2 with its caption and no value.
    const std::vector<Golden> cases = {
        {"type 1", 13, 1, "11*22", 0, false, Same(1, {"11", "22"}, kUnknown)},
        {"type 1, a last field of one character is dropped", 13, 1, "11*2", 0, false, Same(1, {"11", ""}, kUnknown)},
        {"type 2 keeps leading zeros", 13, 2, "2023-01-05-10:00*1-0-0-0-0*0012*0034", 0, false,
         {{1, "2023-01-05-10:00", kDate},
          {2, "1-0-0-0-0", faults, Y, hint::AlternatorFault},
          {3, "0012", "Last trip time [h]"},
          {4, "0034", "Total number of registrations [#]"}}},
        {"type 2 without field 4: no row 4", 13, 2, "2023-01-05-10:00*1-0-0-0-0*0012", 0, false,
         {{1, "2023-01-05-10:00", kDate}, {2, "1-0-0-0-0", faults, Y, hint::AlternatorFault},
          {3, "0012", "Last trip time [h]"}}},
        {"type 7 strips leading zeros", 13, 7, "2023-01-05-10:00*1-0-0-0-0*0012*0034", 0, false,
         {{1, "2023-01-05-10:00", kDate},
          {2, "1-0-0-0-0", faults, Y, hint::AlternatorFault},
          {3, "12", "Last trip time [h]"},
          {4, "34", "Total number of registrations [#]"}}},
        {"type 4, a mileage line", 13, 4, "0045 km*1-0-0-0-0*0012*0034", 0, false,
         {{1, "", kDate},
          {2, "1-0-0-0-0", faults, Y, hint::AlternatorFault},
          {3, "0012", "Last trip time [h]"},
          {4, "34", "Total number of registrations [#]"}},
         kNoData},
        {"type 8, empty record", 13, 8, "**0012", 0, false, {}, "No data for this Record"},
        {"type 9, the failure counters", 13, 9, "0042*2023-01-05-10:00*3*0001.5*0001*0002*0003*0004*0005*0006*0007", 0,
         false,
         {{1, "2023-01-05-10:00", kDate},
          {2, "42", kCycle},
          {3, "3", faults, Y, "3: Unknown"},
          {4, "0001.5", "Duration of last drive [h]"},
          {5, "1", "Electrical alternator failure - sporadic"},
          {6, "2", "Mechanical alternator failure - sporadic"},
          {7, "3", "Thermal alternator failure - sporadic"},
          {8, "4", "Alternator failure - DTC present"},
          {9, "5", "Mechanical alternator failure - DTC present"},
          {10, "6", "Alternator signal - unrealistic"},
          {11, "7", "Alternator regulating voltage - unrealistic"}}},
        {"type 11", 13, 11, "7*2022-05-06-10:00*0-1-0-0-0*0002.5*0003", 0, false,
         {{1, "2023-05-06-10:00", kDate},
          {2, "0-1-0-0-0", faults, Y, hint::AlternatorFault},
          {3, "0002.5", "Duration of last drive [h]"},
          {4, "3", "Electrical alternator failure - sporadic"}}},
    };
    CheckAll(cases);

    // The fault code of types 6 and 9 chooses the hint.
    const struct {
        // The empty code at the end of the list is a field with no text between its stars. It must
        // pass without a hint and without a stop, unlike A1 below, which is text that cannot be
        // read as a number.
        const char* code;
        const char* hint;
    } codes[] = {{"1", "1: Unknown"}, {"2", "2: Unknown"}, {"3", "3: Unknown"}, {"4", "3: Unknown"}, {"5", ""}, {"", ""}};
    for (const auto& c : codes) {
        const Decoded d = Decode({"code", 13, 6, std::string("0042*2023-01-05-10:00*") + c.code + "*0001.5*0001", 0, false, {}});
        EXPECT_EQ(d.result.rows[3].hint, c.hint) << "code " << c.code;
        // The colour does not depend on the code: codes without a hint, such as 5 and the empty
        // one, expect Y too.
        EXPECT_EQ(d.result.rows[3].colour, Y);
        EXPECT_TRUE(d.result.stopMessage.empty());
    }
    // A code that is no number stops the decode: rows 1 and 2 stay, row 3 is
    // already yellow, nothing is stored and no days are counted.
    const Decoded d = Decode({"bad code", 13, 6, "0042*2023-01-05-10:00*A1*0001.5*0001", 0, false, {}});
    EXPECT_EQ(d.result.stopMessage, "'A1' is not a valid integer value");
    // Row 2 comes from field 1, 0042 without its zeros, and is filled before field 3 is converted.
    // The values of rows 3 and 4 come later in that order, so neither A1 nor 0001.5 is shown.
    EXPECT_EQ(d.result.rows[2].value, "42");
    EXPECT_EQ(d.result.rows[3].colour, Y);
    EXPECT_EQ(d.result.rows[3].value, "");
    EXPECT_EQ(d.result.rows[4].value, "");
    EXPECT_FALSE(d.result.saved);
    EXPECT_FALSE(d.result.daysText.has_value());
}

// The number of fields decides the layout of a type 2 line, and the line index adds a further
// choice. With four fields at index 0, 0045210 is a mileage and is shown as 45210. At index 1 the
// same text stays 0045210 under the unknown caption.
TEST(BatteryHistoryRecords12To18, GoldenRecord14EnergyBalance) {
    // Type 11 puts the file year over the first four characters of row 1. With a real date in
    // field 2 and five fields, row 1 comes from field 1: 00020195 without its zeros is 20195, and
    // 2023 over the first four digits leaves 20235. With 2000-01-01-00:00 in field 2 the date
    // itself becomes 2023-01-01-00:00 and field 1 is not shown. With field 2 empty nothing follows
    // the year, so the row is 2023.
    const std::vector<Golden> cases = {
        {"type 1", 14, 1, "11*22", 0, false, Same(1, {"11", "22"}, kUnknown)},
        {"type 2, exactly two fields: a caption only", 14, 2, "12*34", 0, false, {{1, "", kUnknown}}},
        {"type 2, one field", 14, 2, "0012", 0, false, {{1, "0012", kUnknown}}},
        {"type 2, four fields on the first line: the mileage", 14, 2, "0045210*22*33*44", 0, false,
         Plus({{1, "45210", kMileage}}, Same(2, {"22", "33", "44"}, kUnknown))},
        {"type 2, four fields on a later line", 14, 2, "0045210*22*33*44", 1, false,
         Same(1, {"0045210", "22", "33", "44"}, kUnknown)},
        {"type 2, ten fields", 14, 2, "01*2*3*4*5*6*7*8*9*10", 0, false,
         Same(1, {"01", "2", "3", "4", "5", "6", "7", "8", "9", "10"}, kUnknown)},
        {"type 3", 14, 3, "2023-01-05-10:00*22*33*44*55*66*77", 0, false,
         Plus({{1, "2023-01-05-10:00", kDate}}, Same(2, {"22", "33", "44", "55", "66", "77"}, kUnknown))},
        {"type 7, four fields caption rows to 7", 14, 7, "2023-01-05-10:00*22*33*44", 0, false,
         Plus({{1, "2023-01-05-10:00", kDate}}, Same(2, {"22", "33", "44", "", "", ""}, kUnknown))},
        {"type 9, cycle counter layout", 14, 9, "0123*2023-01-05-10:00*0003*0004", 0, false,
         Plus({{1, "2023-01-05-10:00", kDate}, {2, "123", kCycle}},
              Same(3, {"3", "4", "", "", "", "", "", "", ""}, kUnknown))},
        {"type 11, twelve fields with fields 2 and 5 empty: the year alone", 14, 11,
         "0001**0003*0004**0006*0007*0008*0009*0010*0011*0012", 0, false,
         Plus({{1, "2023", kDate}}, Same(2, {"3", "4", "", "6", "7", "8", "9", "10", "11", "12"}, kUnknown))},
        {"type 11, five fields with a real date", 14, 11, "00020195*2022-05-06*0003*0004*0005", 0, false,
         Plus({{1, "20235", kUnknown}}, Same(2, {"2022-05-06", "3", "4", "5"}, kUnknown))},
        {"type 11, five fields with the default date", 14, 11, "0001*2000-01-01-00:00*0003*0004*0005", 0, false,
         Plus({{1, "2023-01-01-00:00", kDate}}, Same(2, {"3", "4", "5"}, kUnknown)), kNoData},
        {"type 11, six fields with the default date", 14, 11, "0001*2000-01-01-00:00*0003*0004*0005*0006", 0, false,
         Plus({{1, "2023-01-01-00:00", kDate}}, Same(2, {"3", "4", "5", "6"}, kUnknown)), kNoData},
        {"type 11, nine fields with the default date", 14, 11, "0001*2000-01-01-00:00*03*04*05*06*07*08*09", 0, false,
         Plus({{1, "2023-01-01-00:00", kDate}}, Same(2, {"3", "4", "5", "6", "7", "8", "9"}, kUnknown)), kNoData},
    };
    CheckAll(cases);
}

TEST(BatteryHistoryRecords12To18, GoldenRecords15And16Counters) {
    // In record 16 a counter gets its name from type, field count and line index together. Four
    // fields at index 2 are the engine start counter for type 4 and unnamed for type 8. The
    // mileage form varies as well: "0045 210 km" alone gives 45210km, while at index 1 with five
    // fields it stays as written. In record 15 type 11 the date keeps its own year, 2022.
    const std::vector<Golden> cases = {
        {"15 type 1", 15, 1, "1*2*3*4*55", 0, false, Same(1, {"1", "2", "3", "4", "55"}, kUnknown)},
        {"15 type 1, three fields", 15, 1, "1*2*33", 0, false, Same(1, {"1", "2", "33", "", ""}, kUnknown)},
        {"15 type 2", 15, 2, "11*22*33", 0, false, Same(1, {"11", "22"}, kUnknown)},
        {"15 type 8", 15, 8, "2023-01-05-10:00*2*3*4*5*6*7*8*99", 0, false,
         Plus({{1, "2023-01-05-10:00", kDate}}, Same(2, {"2", "3", "4", "5", "6", "7", "8", "99"}, kUnknown))},
        {"15 type 6, cycle counter to row 8", 15, 6, "0123*2023-01-05-10:00*03*04*05*06*07*08*09", 0, false,
         Plus({{1, "2023-01-05-10:00", kDate}, {2, "123", kCycle}}, Same(3, {"3", "4", "5", "6", "7", "8"}, kUnknown))},
        {"15 type 11, fewer than ten fields", 15, 11, "1*2022-01-01*3*4*5", 0, false, {}},
        {"15 type 11, ten fields: the date without the file year", 15, 11,
         "1*2022-05-06-10:00*0003*0004*0005*0006*0007*0008*0009*0010", 0, false,
         Plus({{1, "2022-05-06-10:00", kDate}}, Same(2, {"3", "4", "5", "6", "7", "8"}, kUnknown))},
        {"16 type 1", 16, 1, "1*2*3*4*55", 0, false, Same(1, {"1", "2", "3", "4", "55"}, kUnknown)},
        {"16 type 3, the mileage alone", 16, 3, "0045210", 0, false, {{1, "45210", kMileage}}},
        {"16 type 3, four fields at line index 3", 16, 3, "0001*0002*0003*0004", 3, false,
         Plus({{1, "0001", "Ignition ON counter ?"}}, Same(2, {"0002", "0003", "0004"}, kUnknown))},
        {"16 type 3, five fields at line index 1", 16, 3, "0001*0002*0003*0004*0005", 1, false,
         {{1, "0001", kUnknown}, {2, "0002", "Engine start counter ?"}, {3, "0003", kUnknown},
          {4, "0004", kUnknown}, {5, "0005", kUnknown}}},
        {"16 type 4, four fields at line index 2", 16, 4, "0001*0002*0003*0004", 2, false,
         Plus({{1, "0001", "Engine start counter ?"}}, Same(2, {"0002", "0003", "0004"}, kUnknown))},
        {"16 type 8 names no counter", 16, 8, "0001*0002*0003*0004", 2, false,
         Same(1, {"0001", "0002", "0003", "0004"}, kUnknown)},
        {"16 type 4, a mileage written and a message", 16, 4, "0045 210 km", 0, false, {{1, "45210km", kMileage}},
         kNoData},
        {"16 type 4, five fields at line index 1", 16, 4, "0045 210 km*2*3*4*55", 1, false,
         {{1, "0045 210 km", kUnknown}, {2, "2", "Ignition ON counter ?"}, {3, "3", kUnknown}, {4, "4", kUnknown},
          {5, "55", kUnknown}},
         kNoData},
        {"16 type 5, the mileage is replaced by three fields", 16, 5, "0045210*2*33", 0, false,
         Same(1, {"0045210", "2", "33"}, kUnknown)},
        {"16 type 7, the mileage alone", 16, 7, "0045210", 0, false, {{1, "45210", kMileage}}},
        {"16 type 9, cycle counter to row 9", 16, 9, "0123*2023-01-05-10:00*03*04*05*06*07*08*09*10", 0, false,
         Plus({{1, "2023-01-05-10:00", kDate}, {2, "123", kCycle}},
              Same(3, {"3", "4", "5", "6", "7", "8", "9"}, kUnknown))},
        {"16 type 11, the mileage", 16, 11, "0012 345", 0, false, {{1, "12345", kMileage}}},
        {"16 type 11, an empty field 1", 16, 11, "", 0, false, {{1, "", kMileage}}},
        {"16 type 11, four fields at line index 3: bus counters", 16, 11, "0001*0002*0003*0004", 3, false,
         {{1, "1", "CAN-bus OFF>ON counter ?"}, {2, "2", "CAN-bus CAN wake up ?"}, {3, "3", kUnknown},
          {4, "4", kUnknown}}},
        {"16 type 11, three fields at line index 5", 16, 11, "0001*0002*0003", 5, false,
         {{1, "1", "Trip counter ?"}, {2, "2", kUnknown}, {3, "3", kUnknown}}},
        {"16 type 11, three fields at line index 7", 16, 11, "0001*0002*0003", 7, false,
         {{1, "1", "Driving counter ?"}, {2, "2", kUnknown}, {3, "3", kUnknown}}},
        {"16 type 11, five fields", 16, 11, "0001*0002*0003*0004*0005", 3, false,
         {{1, "1", kUnknown}, {2, "2", kUnknown}, {3, "3", "Ignition OFF counter ?"}, {4, "4", kUnknown},
          {5, "5", kUnknown}}},
        {"16 type 11, ten fields with a mileage in field 1", 16, 11, "12 km*02*03*04*05*06*07*08*09*10", 0, false,
         Plus({{1, "12 km", kUnknown}}, Same(2, {"2", "3", "4", "5", "6", "7", "8", "9", "10"}, kUnknown)), kNoData},
    };
    CheckAll(cases);
}

TEST(BatteryHistoryRecords12To18, GoldenRecords17And18) {
    const char* keeper = "Control module with *Address* that kept the bus awake for x.xx hours";
    const std::vector<Golden> cases = {
        {"17: bus keepers, the third character left out", 17, 3, "2023-01-05-10:00*ABCDEFGHIJ*19-1.25*5F-0.50*", 0,
         false,
         {{1, "2023-01-05-10:00", kDate},
          {2, "*AB* DEFGH", keeper},
          {3, "*19* 1.25", keeper},
          {4, "*5F* 0.50", keeper},
          {5, "** ", keeper}}},
        {"18: one field, the number of resets", 18, 1, "0003", 0, false,
         {{1, "0003", "Number of date/time resets in the Instrument [#]"}}},
        {"18: two time stamps", 18, 1, "2023-01-05-10:00*2023-01-06-11:00", 0, false,
         {{1, "2023-01-05-10:00", "This time stamp indicates the time in the dash panel insert prior to a reset"},
          {2, "2023-01-06-11:00", "This time stamp indicates the set time after a reset", Y, hint::ClockReset}}},
    };
    CheckAll(cases);
}

TEST(BatteryHistoryRecords12To18, TypesWithoutABranchWriteNothing) {
    struct Absent {
        int record;
        std::vector<int> types;
    };
    // The types tried run from 0 to 12. Record 17 leaves out type 3 alone and record 18 type 1
    // alone, the types their golden cases use. When a record gains a branch for a type, that type
    // has to leave this list.
    const Absent absent[] = {
        {12, {0, 10, 12}},          {13, {0, 10, 12}},
        {14, {0, 4, 5, 8, 10, 12}}, {15, {0, 5, 10, 12}},
        {16, {0, 2, 10, 12}},       {17, {0, 1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
        {18, {0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
    };
    for (const Absent& a : absent)
        for (int type : a.types) {
            SCOPED_TRACE("record " + std::to_string(a.record) + " type " + std::to_string(type));
            const Decoded d = Decode({"absent", a.record, type, "2023-01-05-10:00*0002*0003*0004", 0, false, {}});
            for (int n = 1; n <= kRows; ++n) EXPECT_EQ(d.result.rows[static_cast<size_t>(n)], DisplayRow());
            EXPECT_EQ(d.result.info, "");
            EXPECT_FALSE(d.result.saved);
        }
}

TEST(BatteryHistoryRecords12To18, EveryBranchSurvivesOddLines) {
    const std::vector<std::string> lines = {"", "*", "**", "***", "km", "2000-01-01*2000-01-01***",
                                            "a*b*c*d*e*f*g*h*i*j*k*l*m*n", std::string(300, '9')};
    // One file and one set of tables for the whole sweep, as in the window.
    BatteryHistory file;
    file.FileYear = "2023";
    // The tables are not reset between decodes, so what one record and type leaves in them is
    // present for the next.
    HistoryTables tables;
    for (int record = 12; record <= 18; ++record)
        for (int type = 0; type <= 12; ++type) {
            file.DataType = type;
            for (size_t k = 0; k < lines.size(); ++k)
                file.HistLines[static_cast<size_t>(record)][k + 1].LineText = lines[k];
            for (int entry = 1; entry <= static_cast<int>(lines.size()); ++entry) {
                DecodeInput in;
                in.file = &file;
                in.record = record;
                in.entry = entry;
                // The index is zero-based beside the one-based entry, so entry 1 is index 0. Eight
                // lines reach indexes 0 to 7, the range that the golden cases above use.
                in.lineIndex = entry - 1;
                const DecodeResult r = BatDataCalc(in, tables);
                // Only record 13's fault code may stop a decode.
                if (!r.stopMessage.empty()) {
                    // In the line that starts with "a*b*c", field 3 is c, which is no number, so
                    // record 13 may stop there. The check does not demand a stop; it limits where
                    // one is allowed.
                    EXPECT_EQ(record, 13);
                }
            }
        }
}

// The golden tables compare a hint with its own constant, so a changed text would pass there. Here
// the wording is written out in full, and EXPECT_STREQ compares characters, not pointers. The
// carriage returns and line feeds count as well.
TEST(BatteryHistoryRecords12To18, HintTextsAsWritten) {
    EXPECT_STREQ(hint::StopNotAllowed,
                 "1-x-x-x-x-x-x-x = Battery state of charge (SOC) too low\r\nx-1-x-x-x-x-x-x = Unknown\r\n"
                 "x-x-1-x-x-x-x-x = Battery condition bad\r\nx-x-x-1-x-x-x-x = Consumer current too high\r\n"
                 "x-x-x-x-1-x-x-x = Calculated standing time until automatic restart too short\r\n"
                 "x-x-x-x-x-1-x-x = Idling speed increase active\r\nx-x-x-x-x-x-1-x = Unknown\r\n"
                 "x-x-x-x-x-x-x-1 = Battery temperature too high");
    // The positions mean something else than in the hint above: a low state of charge is the sixth
    // flag here and the first one there. Swapping the two constants would still give plausible
    // explanations.
    EXPECT_STREQ(hint::RestartReason,
                 "1-x-x-x-x-x-x-x = Unknown\r\nx-1-x-x-x-x-x-x = Unknown\r\nx-x-1-x-x-x-x-x = Unknown\r\n"
                 "x-x-x-1-x-x-x-x = Low voltage\r\nx-x-x-x-1-x-x-x = Unknown\r\n"
                 "x-x-x-x-x-1-x-x = Battery state of charge (SOC) too low\r\n"
                 "x-x-x-x-x-x-1-x = Battery condition bad\r\nx-x-x-x-x-x-x-1 = High current consumption");
    EXPECT_STREQ(hint::StartStopReason,
                 "1 = Battery temperature too high\r\n2 = Unknown\r\n3 = Idling speed increase active\r\n"
                 "4 = Calculated standing time until automatic restart too short\r\n5 = Consumer current too high\r\n"
                 "6 = Battery condition bad\r\n7 = Unknown\r\n8 = Battery state of charge (SOC) too low");
    EXPECT_STREQ(hint::AlternatorFault,
                 "1-x-x-x-x = Electrical failure\r\nx-1-x-x-x = Mechanical failure\r\nx-x-1-x-x = Thermic failure\r\n"
                 "x-x-x-1-x = Permanent negative energy balance (battery discharged)\r\nx-x-x-x-1 = Voltage too high");
    EXPECT_STREQ(hint::ClockReset,
                 "This date/time info comes from the databus!\r\nINFO: Cause of a reset can be: Battery disconnected\r\n"
                 "INFO: Cause of a reset can be: Battery voltage very low");
}
