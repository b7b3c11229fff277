/*
 * Tests the decoding of history records 1 to 5: a raw line with its record, type, line index and
 * star flag goes in, and the rows, messages and window caption that come out are compared with
 * golden tables. Helpers and lambdas build the rows that several cases share. After its table, a
 * test may decode single cases again by their position in the array to look at fields, caption
 * tables or the saved flag, so the order of entries matters. Longer lines of record 5 are built in
 * loops and spot-checked. The last two tests sweep bad lines and pin hint texts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battery12v/history_decoder.h"
#include "battery12v/history_golden.h"
#include "platform/cp1252.h"
#include "resources/strings_battery12v.h"

using namespace ostrevik::bat;
using ostrevik::Ansi;
namespace hint = ostrevik::txt::bat::hint;

namespace {

using namespace golden;

std::vector<Expected> Info1(bool bold15, bool bold16to18) {
    // Colour W and an empty hint have to be spelled out, since the bold flag comes after them in
    // the braces.
    return {{15, "", "INFO: History data are saved for this Record when:", W, "", bold15},
            {16, "", "» Term.15 (Ignition) is ON for min. 2 hours.", W, "", bold16to18},
            {17, "", "» CAN Comfort in sleep mode.", W, "", bold16to18},
            {18, "", "» Current consumption less than 100 mA.", W, "", bold16to18}};
}
// The record 2 note resembles that of record 1 but states other conditions: ignition OFF instead
// of ON, and more than 50 mA instead of less than 100 mA. Its four rows are bold in the cases that
// use it, so it needs no parameter.
std::vector<Expected> Info2() {
    return {{15, "", "INFO: History data are saved for this Record when:", W, "", true},
            {16, "", "» Term.15 (Ignition) is OFF for min. 2 hours.", W, "", true},
            {17, "", "» CAN Comfort in sleep mode.", W, "", true},
            {18, "", "» Current consumption is higher than 50 mA.", W, "", true}};
}
}  // namespace

// The line index picks the voltage limit named in the captions. For type 1, indexes 4 and 7 give
// 12.2 V and index 9 gives 11.5 V; type 4 at index 0 gives 12.5 V. A star line ends in three
// stars, has the star flag set and can carry a total in field 4, which becomes row 4. For type 1,
// an empty field 4 or a plain line means that no row 4 is expected.
TEST(BatteryHistoryRecords1To5, GoldenRecord1) {
    // Types 2, 3 and 4 get the same star line with a total of 80 hours. At index 14, type 3
    // expects colour Y with a wear hint and type 2 expects G with kGrey, so the type decides here,
    // not the number. Type 11 shows 2000-05-06 as 2023-05-06, yet the message is still expected
    // because of the year 2000 in the raw line. The type 0 line has no stars: index 2 selects the
    // third stamp, and the last group, 002A, is shown as 42.
    const Golden cases[] = {
        {"star line 8, field 4 0012", 1, 1, "2019-05-14,10:22:05*0003*001*0012***", 7, true,
         Plus({{1, "2019-05-14,10:22:05", "Date Time 24h [YYYY-MM-DD,HH:MM:SS]"},
               {2, "3", "Duration below the limit 12.2 V [h]"},
               {3, "1", "Battery sequential number [#]"},
               {4, "12", "Total time amount where quiescent voltage is below 12.2 V [h]", G, kGrey}},
              Info1(false, false))},
        {"star line 8 with field 4 empty; line index 9", 1, 1, "2019-05-14,10:22:05*0003*001***", 9, true,
         Plus({{1, "2019-05-14,10:22:05", "Date Time 24h [YYYY-MM-DD,HH:MM:SS]"},
               {2, "3", "Duration below the limit 11.5 V [h]"},
               {3, "1", "Battery sequential number [#]"}},
              Info1(false, false))},
        {"a plain line at index 4 writes no row 4", 1, 1, "2019-05-14,10:22:05*0003*001*0012", 4, false,
         Plus({{1, "2019-05-14,10:22:05", "Date Time 24h [YYYY-MM-DD,HH:MM:SS]"},
               {2, "3", "Duration below the limit 12.2 V [h]"},
               {3, "1", "Battery sequential number [#]"}},
              Info1(false, false))},
        {"type 8 km line, star line 7", 1, 8, "0045210 km*0000002*001*0000014***", 6, true,
         Plus({{1, "45210km", "Mileage [km]"},
               {2, "2", "Duration below the limit 11.5 V [h]"},
               {3, "1", "Battery sequential number [#]"},
               {4, "14", "Total time amount where quiescent voltage is below 11.5 V [h]", G, kGrey}},
              Info1(false, false))},
        {"type 4 km line", 1, 4, "0012 345 km*0000002*001", 0, false,
         Plus({{1, "12345km", "Vehicle mileage [Km]"},
               {2, "2", "Duration below the limit 12.5 V [h]"},
               {3, "1", "Battery sequential number [#]"}},
              Info1(false, false))},
        {"type 7 star line 8: wear hint, grey row 2, bold info", 1, 7, "2000-01-01-00:00*0000190*002*0000180***", 7,
         true,
         Plus({{1, "2000-01-01-00:00", "Date Time 24h [YYYY-MM-DD-HH:MM]"},
               {2, "190", "Duration below the limit 12.2 V [h]", G, kGrey},
               {3, "2", "Battery sequential number [#]"},
               {4, "180", "Total time amount where quiescent voltage is below 12.2 V [h]", Y, hint::WearHint122}},
              Info1(true, true)),
         "No data for 3) : 1"},
        {"type 3 star line 15", 1, 3, "2022-01-01-00:00*0000010*002*0000080***", 14, true,
         Plus({{1, "2022-01-01-00:00", "Date Time 24h [YYYY-MM-DD-HH:MM]"},
               {2, "10", "Duration below the limit 11.5 V [h]"},
               {3, "2", "Battery sequential number [#]"},
               {4, "80", "Total time amount where quiescent voltage is below 11.5 V [h]", Y, hint::WearHint115}},
              Info1(true, false))},
        {"type 4 star line 1", 1, 4, "2022-01-01-00:00*0000010*002*0000080***", 0, true,
         Plus({{1, "2022-01-01-00:00", "Date Time 24h [YYYY-MM-DD-HH:MM]"},
               {2, "10", "Duration below the limit 12.5 V [h]"},
               {3, "2", "Battery sequential number [#]"},
               {4, "80", "Total time for all registrations [h]", G, kGrey}},
              Info1(false, false))},
        {"type 2 star line 15", 1, 2, "2022-01-01-00:00*0000010*002*0000080***", 14, true,
         Plus({{1, "2022-01-01-00:00", "Date Time 24h [YYYY-MM-DD-HH:MM]"},
               {2, "10", "Duration below the limit 11.5 V [h]"},
               {3, "2", "Battery sequential number [#]"},
               {4, "80", "Total time amount where quiescent voltage is below 11.5 V [h]", G, kGrey}},
              Info1(false, false))},
        {"type 6, line index 6", 1, 6, "0123*2022-10-01-11:20*0000035*001*0000012", 6, false,
         Plus({{1, "2022-10-01-11:20", "Date Time 24h [YYYY-MM-DD-HH:MM]"},
               {2, "123", "Cycle-Counter (Number of terminal 15 cycles ?)"},
               {3, "35", "Total time amount where quiescent voltage is below 11.6 V [h]"},
               {4, "1", "Battery sequential number [#]"},
               {5, "12", "Total number of no-load voltage under ranging instances [counts]", G, kGrey}},
              Info1(false, false))},
        {"type 11: year from the file, no-data test on 2000-", 1, 11, "7*2000-05-06-10:00*0012*002", 0, false,
         Plus({{1, "2023-05-06-10:00", "Date Time 24h [YYYY-MM-DD-HH:MM]"},
               {2, "12", "Total time amount where quiescent voltage is below 12.2 V [h]"},
               {3, "2", "Battery sequential number [#]"}},
              Info1(false, false)),
         "No data for 3) : 1"},
        {"type 0, third stamp", 1, 0, "0000" "0008A9E0" "0018A9ED" "00000000" "FFFFFFFF" "002A", 2, false,
         {{1, "01-01-2000", "3´ event Date"},
          {2, "0", "Amount of time battery voltage was below the 12.5 V min. threshold [h]"},
          {4, "42", "Total time the 12.5 V minimum voltage threshold was infringed [h]"}}},
        {"type 12 has no branch", 1, 12, "2022-01-01-00:00*1*2", 0, false, {}},
    };
    for (const Golden& g : cases) Check(g);

    // Type 10: the error box, no rows.
    const Decoded d = Decode({"type 10", 1, 10, "2022-01-01-00:00*1*2", 0, false, {}});
    // ASSERT ends the test when the list is empty, since messages[0] on the next line would then
    // read past its end.
    ASSERT_EQ(d.result.messages.size(), 1u);
    EXPECT_EQ(d.result.messages[0].text,
              "Data is missing for this file, please send History file and Fullsweep to: help@example.org");
    // The message stands in place of the rows here: row 1 stays a default DisplayRow although the
    // line holds a date.
    EXPECT_EQ(d.result.rows[1], DisplayRow());
}

// Empty leading fields are handled by type. Type 4 with field 2 empty expects the message and no
// rows, while type 8 with fields 1 and 2 empty expects the same message together with the note in
// rows 15 to 18. A km line differs as well: type 4 shows 0045210 km as 45210km under the mileage
// caption, but type 8 leaves row 1 empty under the date caption and adds a message.
TEST(BatteryHistoryRecords1To5, GoldenRecord2) {
    // Types 6 and 11 move fields. Type 6 shows field 2, the date, in row 1 and field 1, the cycle
    // counter, in row 2; the rest stay in place. Type 11 does not show field 1, so field n lands
    // in row n-1: 0450 is field 5 and gives 450 in row 4. Its year is replaced, 1999 becoming
    // 2023, and 01 in row 5 keeps its zero while 002 in row 6 becomes 2.
    const Golden cases[] = {
        {"type 1 with field 5", 2, 1, "2019-05-14,10:22:05*0012.5*0003.2*001*0000045", 0, false,
         Plus({{1, "2019-05-14,10:22:05", "Date Time 24h [YYYY-MM-DD,HH:MM:SS]"},
               {2, "12.5", "Standing time to standingtimeregulation ending OR Voltage lower 9.6V [h]", G, kGrey},
               {3, "3.2", "Mean total discharge during shut-off stage [A]"},
               {4, "1", "Battery sequential number [#]"},
               {5, "45", "Total time quiescent current too high [h]", G, kGrey}},
              Info2())},
        {"type 2", 2, 2, "2019-05-14-10:22*0012*0056.2*0000.35*1-0-0-1-0-0*001*0000096", 0, false,
         Plus({{1, "2019-05-14-10:22", "Date Time 24h [YYYY-MM-DD-HH:MM]"},
               {2, "12", "Amount of time for latest period of increased quiescent current [h]", G, kGrey},
               {3, "56.2", "Actual State Of Charge (Qe) [Ah]"},
               {4, "0.35", "Average Quiescent current last stand time [A]", G},
               {5, "1-0-0-1-0-0", "Activation of lights [x]", Y, hint::LightsHint6},
               {6, "1", "Battery sequential number [#]"},
               {7, "96", "Total time quiescent current too high [h]", G, kGrey}},
              Info2())},
        {"type 4, field 2 empty", 2, 4, "2023-01-10-21:15**0056.2", 0, false, {}, "No data for this Record"},
        {"type 8, fields 1 and 2 empty", 2, 8, "**0056.2*0000.35*0-0-0-0-0-0*001*002*0000000", 0, false, Info2(),
         "No data for this Record"},
        {"type 8 km line", 2, 8, "0045210 km*0000008*0056.2*0000.35*1-0-0-1-0-0*001*002*0000096", 0, false,
         Plus({{1, "", "Date Time 24h [YYYY-MM-DD-HH:MM]"},
               {2, "8", "Amount of time for latest period of increased quiescent current [h]", G, kGrey},
               {3, "56.2", "Actual State Of Charge (Qe) [Ah]"},
               {4, "0.35", "Average Quiescent current last stand time [A]", G},
               {5, "1-0-0-1-0-0", "Activation of lights [x]", Y, hint::LightsHint6},
               {6, "1", "Gear selected (Automatic position not equal to P) [#]"},
               {7, "2", "Battery sequential number [#]"},
               {8, "96", "Total time quiescent current too high [h]", G, kGrey}},
              Info2()),
         "No data for 3) : 1"},
        {"type 4 km line", 2, 4, "0045210 km*0000008*0056.2*0000.35*1-0-0-1-0-0-0*1*002*0000096", 0, false,
         Plus({{1, "45210km", "Vehicle mileage [Km]"},
               {2, "8", "Standing time to standingtimeregulation ending OR Voltage lower 9.6V [h]", G, kGrey},
               {3, "56.2", "Actual State Of Charge (Qe) [Ah]"},
               {4, "0.35", "Average Quiescent current last stand time [A]", G},
               {5, "1-0-0-1-0-0-0", "Car status [1:ON]", Y, hint::CarStatusHint7},
               {6, "1", "Gear selector in position P [0:Yes / 1:No]"},
               {7, "2", "Battery sequential number [#]"},
               {8, "96", "Total time for all registrations [h]", G, kGrey}},
              Info2())},
        {"type 5 without field 8", 2, 5, "2022-02-02-10:00*0000008*0056.2*0000.35*1-0-0-1-0-0-0*3*002", 0, false,
         Plus({{1, "2022-02-02-10:00", "Date Time 24h [YYYY-MM-DD-HH:MM]"},
               {2, "8", "Standing time to standingtimeregulation ending OR Voltage lower 9.6V [h]", G, kGrey},
               {3, "56.2", "Actual State Of Charge (Qe) [Ah]"},
               {4, "0.35", "Average Quiescent current last stand time [A]", G},
               {5, "1-0-0-1-0-0-0", "Activation of lights [x]", Y, hint::LightsHint7},
               {6, "3", "Gear selected (Automatic position not equal to P) [#]"},
               {7, "2", "Battery sequential number [#]"}},
              Info2())},
        {"type 6", 2, 6, "0001*2022-01-01-10:00*0002*0003*0450*1*002", 0, false,
         Plus({{1, "2022-01-01-10:00", "Date Time 24h [YYYY-MM-DD-HH:MM]"},
               {2, "1", "Cycle-Counter (Number of terminal 15 cycles ?)"},
               {3, "2", "Amount of time for latest period of increased quiescent current [h]"},
               {4, "3", "Charging at the time of increased quiescent current was recorded [h]"},
               {5, "450", "Registered quiescent current [mA]"},
               {6, "1", "Car status [1:ON]"},
               {7, "2", "Battery sequential number [#]"}},
              Info2())},
        {"type 11 with field 9", 2, 11, "1*1999-01-01-10:00*0002*0003*0450*01*002*0009*0010", 0, false,
         Plus({{1, "2023-01-01-10:00", "Date Time 24h [YYYY-MM-DD-HH:MM]"},
               {2, "2", "Amount of time for latest period of increased quiescent current [h]"},
               {3, "3", "Charging at the time of increased quiescent current was recorded [h]"},
               {4, "450", "Registered quiescent current [mA]"},
               {5, "01", "Car status [1:ON]"},
               {6, "2", "Battery sequential number [#]"},
               {7, "9", "Total time quiescent current too high [h]"},
               {8, "10", "Unknown"}},
              Info2())},
        {"type 0, first stamp", 2, 0, "0000" "0008A9E0" "0018A9ED" "00000000" "FFFFFFFF" "002A", 0, false,
         {{1, "17-12-2004", "1´ event Date"},
          {2, "1", "Amount of time battery voltage was below the 12.2 V min. threshold [h]"},
          {4, "42", "Total time the 12.2 V minimum voltage threshold was infringed [h]"}}},
    };
    for (const Golden& g : cases) Check(g);

    // The row-5 caption of type 1 goes into the caption table at once.
    const Decoded d = Decode(cases[0]);
    // The arguments are record, type and row. cases[0] has to stay the type 1 line with a field 5,
    // since the caption looked up here belongs to that field.
    EXPECT_EQ(d.tables.Caption(2, 1, 5), "Total time quiescent current too high [h]");
}

// The shut-off level in field 2 can be 4 or T, and the types differ in which one they show. Type 8
// shows T for both, type 4 shows 4 for T, and both add the level 4 hint. Type 2 shows T with no
// hint, and level 12 in type 5 has no hint either. Leading zeros do not hide a level: 07 in type 7
// is shown as 7 with the level 7 text.
TEST(BatteryHistoryRecords1To5, GoldenRecord3) {
    const char* level4 = "Shut-off level 4/T:\r\nTransport mode active.";
    // Rows 3 to 11 as types 7 and 8 show them; from field 3 onward their lines are the same. Zero
    // stripping also works behind a minus sign, so -000.5 becomes -0.5, and one digit stays before
    // the point.
    auto tail = [](const char* row8, const char* row9) {
        // The vector type is written out because a lambda cannot deduce its return type from bare
        // braces.
        return std::vector<Expected>{{3, "1", "Shut-off Aux heater BEM [0:Yes / 1:No ?]", Y},
                                     {4, "78", "State Of Charge (SOC) [%]"},
                                     {5, "56.2", "Actual State Of Charge (Qe) [Ah]"},
                                     {6, "-0.5", "Actual Battery current at time for this registration (Max 99.99) [A]"},
                                     {7, "1-0-0-1-0-0", "Activation of lights [x]", Y, hint::LightsHint6},
                                     {8, "0", row8},
                                     {9, "1", row9},
                                     {10, "0.4", "Time with Ign. ON (Engine OFF) [h]", G, kGrey},
                                     {11, "12.3", "Time hours CAN data-bus connected / alive [h]", G, kGrey}};
    };
    // Car status in types 6 and 9 is a hexadecimal field shown as 16 binary digits: in 00A1, A is
    // 1010 and 1 is 0001, behind eight zeros. Text that is no hexadecimal number, such as G1, is
    // shown unchanged and the later rows still get their captions. Type 1 has its date in field 9:
    // it moves to row 1, fields 1 to 8 go down one row to rows 2 to 9, and fields 10 to 17 stay in
    // place.
    const Golden cases[] = {
        {"type 8: T shows T with the level 4 hint", 3, 8,
         "2023-01-20-17:45*T*1*078*0056.2*-000.5*1-0-0-1-0-0*0*1*0000.4*0012.3", 0, false,
         Plus({{1, "2023-01-20-17:45", "Date Time 24h [YYYY-MM-DD-HH:MM]"},
               {2, "T", "Shut-off level [#]", Y, level4}},
              tail("Aux heater [0:OFF / 1:ON]", "Gear selector in position P [0:Yes / 1:No]"))},
        {"type 8: 4 also shows T", 3, 8, "2023-01-20-17:45*4*1*078*0056.2*-000.5*1-0-0-1-0-0*0*1*0000.4*0012.3", 0,
         false,
         Plus({{1, "2023-01-20-17:45", "Date Time 24h [YYYY-MM-DD-HH:MM]"},
               {2, "T", "Shut-off level [#]", Y, level4}},
              tail("Aux heater [0:OFF / 1:ON]", "Gear selector in position P [0:Yes / 1:No]"))},
        {"type 2: T does not stop the decode", 3, 2,
         "2023-01-20-17:45*T*1*078*0056.2*-000.5*1-0-0-1-0-0*0*1*0000.4*0012.3", 0, false,
         {{1, "2023-01-20-17:45", "Date Time 24h [YYYY-MM-DD-HH:MM]"},
          {2, "T", "Shut-off level [#]", Y},
          {3, "1", "Shut-off Aux heater BEM [0:Yes / 1:No ?]", Y},
          {4, "78", "State Of Charge (SOC) [%]"},
          {5, "56.2", "Actual State Of Charge (Qe) [Ah]"},
          {6, "-0.5", "Actual Battery current at time for this registration (Max 99.99) [A]"},
          {7, "1-0-0-1-0-0", "Activation of lights [x]", Y, hint::LightsHint6},
          {8, "0", "Aux heater [0:OFF / 1:ON]"},
          {9, "1", "Time with Ign. ON (Engine OFF) [h]", G, kGrey}}},
        {"type 5: level 12 has no hint", 3, 5, "2023-01-20-17:45*12*1*078*0056.2*-000.5*1-0-0-1-0-0-0*2*0*0000.4*0012.3",
         0, false,
         {{1, "2023-01-20-17:45", "Date Time 24h [YYYY-MM-DD-HH:MM]"},
          {2, "12", "Shut-off level [#]", Y},
          {3, "1", "Shut-off Aux heater BEM [0:Yes / 1:No ?]", Y},
          {4, "78", "State Of Charge (SOC) [%]"},
          {5, "56.2", "Actual State Of Charge (Qe) [Ah]"},
          {6, "-0.5", "Actual Battery current at time for this registration (Max 99.99) [A]"},
          {7, "1-0-0-1-0-0-0", "Activation of lights [x]", Y, hint::LightsHint7},
          {8, "2", "Gear selected (Automatic position not equal to P) [#]"},
          {9, "0", "Aux heater [0:OFF / 1:ON]"},
          {10, "0.4", "Time with Ign. ON (Engine OFF) [h]", G, kGrey},
          {11, "12.3", "Time hours CAN data-bus connected / alive [h]", G, kGrey}}},
        {"type 7: level 7 and a km line", 3, 7, "0012 km*07*1*078*0056.2*-000.5*1-0-0-1-0-0*0*1*0000.4*0012.3", 0, false,
         Plus({{1, "0012 km", "Date Time 24h [YYYY-MM-DD-HH:MM]"},
               {2, "7", "Shut-off level [#]", Y,
                "Shut-off level 7:\r\nQuick-quiescent current measurement is started (Adaptation channel 3)."}},
              tail("Aux heater [0:OFF / 1:ON]", "Gear selector in position P [0:Yes / 1:No]"))},
        {"type 4: T shows 4", 3, 4, "2023-01-20-17:45*T*1*078*0056.2*0-0-0-0-1-0-0*0*1*0000.4*0012.3", 0, false,
         {{1, "2023-01-20-17:45", "Date Time 24h [YYYY-MM-DD-HH:MM]"},
          {2, "4", "Shut-off level [#]", Y, level4},
          {3, "1", "Shut-off Aux heater BEM [0:Yes / 1:No ?]"},
          {4, "78", "State Of Charge (SOC) [%]"},
          {5, "56.2", "Actual State Of Charge (Qe) [Ah]"},
          {6, "0-0-0-0-1-0-0", "Car status [1:ON]", Y, hint::CarStatusHint7},
          {7, "0", "Gear selector in position P [0:Yes / 1:No]"},
          {8, "1", "Aux heater [0:OFF / 1:ON]"},
          {9, "0.4", "Time with Ign. ON (Engine OFF) [h]"},
          {10, "12.3", "Time hours CAN data-bus connected / alive [h]"}}},
        {"type 3: a level holding - has no hint", 3, 3, "2023-01-20-17:45*-*1", 0, false,
         {{1, "2023-01-20-17:45", "Date Time 24h [YYYY-MM-DD-HH:MM]"},
          {2, "-", "Shut-off level [#]", Y},
          {3, "", "Shut-off Aux heater BEM [0:Yes / 1:No ?]", Y},  // a last field of one character is dropped
          {4, "", "State Of Charge (SOC) [%]"},
          {5, "", "Actual State Of Charge (Qe) [Ah]"},
          {6, "", "Actual Battery current at time for this registration (Max 99.99) [A]"},
          {7, "", "Activation of lights [x]", Y, hint::LightsHint6},
          {8, "", "Aux heater [0:OFF / 1:ON]"},
          {9, "", "Gear selector in position P [0:Yes / 1:No]"},
          {10, "", "Time with Ign. ON (Engine OFF) [h]", G, kGrey},
          {11, "", "Time hours CAN data-bus connected / alive [h]", G, kGrey}}},
        {"type 6: car status as 16 binary digits", 3, 6,
         "0200*2022-09-12-22:10*003*0*1*082*0045.5*00A1*0*0002.5*0011.0", 0, false,
         {{1, "2022-09-12-22:10", "Date Time 24h [YYYY-MM-DD-HH:MM]"},
          {2, "200", "Cycle-Counter (Number of terminal 15 cycles ?)"},
          {3, "3", "RMS step / function [?]"},
          {4, "0", "Prohibition against connection of Aux. heater [0/1]"},
          {5, "1", "Kl.15 (Ign.) - Recommendation on current disruption [0/1]"},
          {6, "82", "State Of Charge (SOC) [%]"},
          {7, "45.5", "Registered charging at current disruption [Ah]"},
          {8, "0000000010100001", "Car status [1:ON]", Y, hint::CarStatusHint16},
          {9, "0", "Aux heater [0:OFF / 1:ON]"},
          {10, "2.5", "Time with Ign. ON (Engine OFF) [h]"},
          {11, "11.0", "Time hours CAN data-bus connected / alive [h]"}}},
        {"type 9: a car status that is no hex number is shown as it is", 3, 9, "0200*2022-09-12-22:10*003*0*1*082*45*G1",
         0, false,
         {{1, "2022-09-12-22:10", "Date Time 24h [YYYY-MM-DD-HH:MM]"},
          {2, "200", "Cycle-Counter (Number of terminal 15 cycles ?)"},
          {3, "3", "RMS step / function [?]"},
          {4, "0", "Prohibition against connection of Aux. heater [0/1]"},
          {5, "1", "Kl.15 (Ign.) - Recommendation on current disruption [0/1]"},
          {6, "82", "State Of Charge (SOC) [%]"},
          {7, "45", "Registered charging at current disruption [Ah]"},
          {8, "G1", "Car status [1:ON]", Y, hint::CarStatusHint16},
          {9, "", "Aux heater [0:OFF / 1:ON]"},
          {10, "", "Time with Ign. ON (Engine OFF) [h]"},
          {11, "", "Time hours CAN data-bus connected / alive [h]"}}},
        {"type 1", 3, 1, "0003.2*0002.1*-001.5*085*0012.5*0004567*-003.2*0045210*2021-03-04,05:06:07*1-0-0-0-0-0-0*0.5*1.5*0012.0*0034*0056*0001*0002",
         0, false,
         {{1, "2021-03-04,05:06:07", "Date Time 24h [YYYY-MM-DD,HH:MM:SS]"},
          {2, "3.2", "Mean total discharge during shut-off stage [A]"},
          {3, "2.1", "Average total current [A]"},
          {4, "-1.5", "Actual Battery current at time for this registration (Max 99.99) [A]"},
          {5, "85", "State Of Charge (SOC) [%]"},
          {6, "12.5", "Battery resistance (Ri) [mOhm]"},
          {7, "4567", "Energy CAPACITY (Throughput) for Battery lifetime [Ah]"},
          {8, "-3.2", "Energy balance [Ah]"},
          {9, "45210", "Mileage [km]"},
          {10, "1-0-0-0-0-0-0", "Activation of lights [x]", Y, hint::LightsHint7},
          {11, "0.5", "Time with Ign. ON (Engine OFF) [h]"},
          {12, "1.5", "Time hours CAN data-bus connected / alive [h]"},
          {13, "12.0", "Standing time (max 999.9 h/41 days) - start time is at line 1 [h]"},
          {14, "34", "CAN databus ON/OFF cycles (Active / Not active) [#]"},
          {15, "56", "Number of terminal 15 (Ignition) ON/OFF cycles [#]"},
          {16, "1", "Number of breakdown entries (Liegenbleiber) [#]"},
          {17, "2", "Number of changed batteries [#]"}}},
        {"type 11", 3, 11, "1*1999-09-12-22:10*003*0*1*082*0045.5*0001*0*0002.5*0011.0", 0, false,
         {{1, "2023-09-12-22:10", "Date Time 24h [YYYY-MM-DD-HH:MM]"},
          {2, "3", "RMS step / function [?]"},
          {3, "0", "Prohibition against connection of Aux. heater [0/1]"},
          {4, "1", "Kl.15 (Ign.) - Recommendation on current disruption [0/1]"},
          {5, "82", "State Of Charge (SOC) [%]"},
          {6, "0045.5", "Registered charging at current disruption [Ah]"},
          {7, "1", "Car status [1:ON]"},
          {8, "0", "Aux heater [0:OFF / 1:ON]"},
          {9, "2.5", "Time with Ign. ON (Engine OFF) [h]"},
          {10, "11.0", "Time hours CAN data-bus connected / alive [h]"}}},
    };
    for (const Golden& g : cases) Check(g);

    // Types 4 and 8 rewrite field 2 for the rest of the decode.
    EXPECT_EQ(Decode(cases[1]).result.fields[2], "T");
    // Entry 5 is the type 4 line whose raw field 2 is T, so the 4 here shows that the field list
    // itself was changed and not just row 2. These checks pick entries by position; a case
    // inserted higher up would shift them.
    EXPECT_EQ(Decode(cases[5]).result.fields[2], "4");
    // Entry 2 is the type 2 line with level T, which gets no hint but still has to run to its end.
    EXPECT_TRUE(Decode(cases[2]).result.saved) << "the decode went on to savedata";
}

// Field 3 can be a part number or a capacity. Type 3 decides by content: 8K0915105D is a part
// number, 070 a capacity of 70 Ah. Type 7 expects a capacity and type 2 a part number, so type 2
// shows 070 with its zero. Where a capacity is shown, it is also expected at the end of the window
// caption.
TEST(BatteryHistoryRecords1To5, GoldenRecord4) {
    const char* stage3 = ostrevik::txt::bat::hint::ShutOffStage3;
    // Ten rows shared by types 2, 3, 7 and 8, whose lines differ in field 3 alone, so the
    // parameters are all for row 3. Stripping leaves a last zero standing: 00000 gives 0 in row
    // 10, not an empty value.
    auto battery = [](const char* row3value, const char* row3caption, const char* row3hint) {
        return std::vector<Expected>{
            {1, "2021-06-10-09:00", "Date Time 24h [YYYY-MM-DD-HH:MM]"},
            {2, "2", "Battery sequential number [#]", Y, hint::BatteryCodeHint},
            {3, row3value, row3caption, Y, row3hint},
            {4, "VA0", "Manufacturer number [3 digit]", Y, hint::BatteryMakerHint},
            {5, "1234567890", "Battery serial number [10 digit]"},
            {6, "10250", "[10000] is start from NEW - Energy BALANCE for Battery lifetime [Ah]"},
            {7, "12345", "Energy CAPACITY (Throughput) for Battery lifetime [Ah]", Y, hint::ThroughputWearHint},
            {8, "12", "Battery temperature hours exceeded: 45.0...60.0°C [h]"},
            {9, "3", "Battery temperature hours exceeded: 60.0...75.0°C [h]", Y, hint::TemperatureHint60},
            {10, "0", "Battery temperature hours exceeded: >=75.0°C [h]", Y, hint::TemperatureHint75}};
    };
    // Kept in a named string because the table below takes c_str() of it; the pointer stays valid
    // as long as this object lives unchanged.
    const std::string capacity70 = std::string(kCaption) + " Bat.:70Ah";
    // Type 1 has its date in field 5, so rows 2 to 5 hold fields 1 to 4. Its shut-off level 3
    // selects the stage 3 hint, and x, which is no number, gets no hint while the rows after it
    // are still filled. In type 5 the capacity field 0-070 gives 70. In type 11 the capacity 000
    // gives 0 and the caption ends in 0Ah; 0002345 keeps its zeros in row 6 and loses them in row
    // 8.
    const Golden cases[] = {
        {"type 3 part number", 4, 3, "2021-06-10-09:00*002*8K0915105D*VA0*1234567890*10250*0012345*00012*00003*00000", 0,
         false, battery("8K0915105D", "Battery part number [11 digit]", hint::BatteryPartNumberHint)},
        {"type 3 capacity", 4, 3, "2021-06-10-09:00*002*070*VA0*1234567890*10250*0012345*00012*00003*00000", 0, false,
         battery("70", "Battery capacity size [Ah]", hint::BatteryPartNumberHint), "", capacity70.c_str()},
        {"type 8 part number without leading zeros", 4, 8,
         "2021-06-10-09:00*002*05K0915105*VA0*1234567890*10250*0012345*00012*00003*00000", 0, false,
         battery("5K0915105", "Battery part number [11 digit]", hint::BatteryPartNumberHint)},
        {"type 7 capacity always", 4, 7, "2021-06-10-09:00*002*0080*VA0*1234567890*10250*0012345*00012*00003*00000", 0,
         false, battery("80", "Battery capacity size [Ah]", hint::BatteryPartNumberHint), "",
         "Battery history:[19]-x | SW:1 | T:8 | F1 = Help | Bat.:80Ah"},
        {"type 2 part number always", 4, 2, "2021-06-10-09:00*002*070*VA0*1234567890*10250*0012345*00012*00003*00000",
         0, false, battery("070", "Battery part number [11 digit]", hint::BatteryPartNumberHint)},
        {"type 4 fields 1 and 2 empty", 4, 4, "**070*VA0", 0, false, {}, "No data for this Record"},
        {"type 1: stage 3 hint", 4, 1, "3*0002*0012.5*078*2019-05-14,10:22:05*1-0-0-0-0-0-0*0003", 0, false,
         {{1, "2019-05-14,10:22:05", "Date Time 24h [YYYY-MM-DD,HH:MM:SS]"},
          {2, "3", "Shut-off level [#]", Y, stage3},
          {3, "2", "Shut-off reason from BEM [#]", Y, hint::ShutOffReasonHint},
          {4, "12.5", "Mean total discharge during shut-off stage [A]"},
          {5, "078", "State Of Charge (SOC) [%]"},
          {6, "1-0-0-0-0-0-0", "Activation of lights [x]", Y, hint::LightsHint7},
          {7, "3", "Time with Ign. ON (Engine OFF) [h]"}}},
        {"type 1: a stage that is no number has no hint", 4, 1, "x*0002*0012.5*078*2019-05-14,10:22:05*1*0003", 0,
         false,
         {{1, "2019-05-14,10:22:05", "Date Time 24h [YYYY-MM-DD,HH:MM:SS]"},
          {2, "x", "Shut-off level [#]", Y},
          {3, "2", "Shut-off reason from BEM [#]", Y, hint::ShutOffReasonHint},
          {4, "12.5", "Mean total discharge during shut-off stage [A]"},
          {5, "078", "State Of Charge (SOC) [%]"},
          {6, "1", "Activation of lights [x]", Y, hint::LightsHint7},
          {7, "3", "Time with Ign. ON (Engine OFF) [h]"}}},
        {"type 5", 4, 5, "2019-05-14,10:22:05*002*0-070*VA0*1234567890*10250*0012345*00003*00000*12", 0, false,
         {{1, "2019-05-14,10:22:05", "Date Time 24h [YYYY-MM-DD,HH:MM:SS]"},
          {2, "2", "Battery sequential number [#]", Y, hint::BatteryCodeHint},
          {3, "70", "Battery capacity size [Ah]", Y, hint::BatteryPartNumberHint},
          {4, "VA0", "Manufacturer number [3 digit]", Y, hint::BatteryMakerHint},
          {5, "1234567890", "Battery serial number [10 digit]"},
          {6, "10250", "[10000] is start from NEW - Energy BALANCE for Battery lifetime [Ah]"},
          {7, "12345", "Energy CAPACITY (Throughput) for Battery lifetime [Ah]"},
          {8, "00003", "Battery temperature hours exceeded: 60.0...75.0°C [h]"},
          {9, "00000", "Battery temperature hours exceeded: >=75.0°C [h]"},
          {10, "12", "Recuperation overrun time 14.5V for last trip [sec.]"}},
         "", capacity70.c_str()},
        {"type 6", 4, 6, "0001*2021-04-21-10:02*002*070*7*VA0*1234567890*10000*0002345*00012*00003*00000", 0, false,
         {{1, "2021-04-21-10:02", "Date Time 24h [YYYY-MM-DD-HH:MM]"},
          {2, "1", "Cycle-Counter (Number of terminal 15 cycles ?)"},
          {3, "2", "Battery sequential number [#]", Y, hint::BatteryCodeHint},
          {4, "70", "Battery capacity size [Ah]", Y, hint::BatteryPartNumberHint},
          {5, "7", "Battery Technology", Y, hint::TechnologyHint},
          {6, "VA0", "Manufacturer number [3 digit]", Y, hint::BatteryMakerHint},
          {7, "1234567890", "Battery serial number [10 digit]"},
          {8, "10000", "[10000] is start from NEW - Energy BALANCE for Battery lifetime [Ah]"},
          {9, "2345", "Energy CAPACITY (Throughput) for Battery lifetime [Ah]"},
          {10, "12", "Total time amount for battery temperature Step 1 [h]"},
          {11, "3", "Total time amount for battery temperature Step 2 [h]"},
          {12, "0", "Total time amount for battery temperature Step 3 [h]"}},
         "", capacity70.c_str()},
        {"type 11", 4, 11, "1*2000-01-01-00:00*002*000*1*VA0*0002345*10000*0002345*00012*00003", 0, false,
         {{1, "2023-01-01-00:00", "Date Time 24h [YYYY-MM-DD-HH:MM]"},
          {2, "2", "Battery sequential number [#]", Y, hint::BatteryCodeHint},
          {3, "0", "Battery capacity size [Ah]", Y, hint::BatteryPartNumberHint},
          {4, "1", "Battery Technology", Y, hint::TechnologyHint},
          {5, "VA0", "Manufacturer number [3 digit]", Y, hint::BatteryMakerHint},
          {6, "0002345", "Energy CAPACITY (Throughput) for Battery lifetime [Ah]"},
          {7, "10000", "[10000] is start from NEW - Energy BALANCE for Battery lifetime [Ah]"},
          {8, "2345", "Energy CAPACITY (Throughput) for Battery lifetime [Ah]"},
          {9, "12", "Total time amount for battery temperature Step 1 [h]"},
          {10, "3", "Total time amount for battery temperature Step 2 [h]"}},
         "No data for 3) : 1", "Battery history:[19]-x | SW:1 | T:8 | F1 = Help | Bat.:0Ah"},
    };
    for (const Golden& g : cases) Check(g);

    // The capacity is added to the caption once, however often the line is chosen.
    Golden again = cases[1];
    BatteryHistory file;
    file.DataType = 3;
    // Record 4, entry 1: the line with capacity 070, which needs the data type 3 set above.
    file.HistLines[4][1].LineText = again.line;
    HistoryTables tables;
    DecodeInput in;
    in.file = &file;
    in.record = 4;
    // The caption passed in already ends in Bat.:70Ah, as after a first choice of this line.
    // Appending without a look at the caption would give that text twice.
    in.windowCaption = capacity70;
    EXPECT_EQ(BatDataCalc(in, tables).windowCaption, capacity70);
}

// The caption of the balance in type 1 depends on field 4: 0000012 is shown as 12 under the
// caption that counts from 10000, and 12345 under the plain balance caption. The date of that type
// is in field 3, so fields 1 and 2 move to rows 2 and 3. Types 5 and 8 have nineteen fields in the
// same order but differ in captions, colours and zeros: 0048.7 stays whole in type 5 and becomes
// 48.7 in type 8.
TEST(BatteryHistoryRecords1To5, GoldenRecord5) {
    // In the type 6 case the status 8001 is expanded digit by digit to 1000, 0000, 0000 and 0001.
    // Row 15 there pairs colour W with the hint kGrey, while other rows have kGrey with G, so
    // colour and hint are separate expectations. Type 8 with a km line expects an empty row 1 and
    // a message, but the remaining eighteen rows are filled as usual.
    const Golden cases[] = {
        {"type 1, balance from new", 5, 1, "001*1234567890*2019-05-14,10:22:05*0000012*0004567", 0, false,
         {{1, "2019-05-14,10:22:05", "Date Time 24h [YYYY-MM-DD,HH:MM:SS]"},
          {2, "1", "Battery sequential number [#]"},
          {3, "1234567890", "Battery serial number [10 digit]"},
          {4, "12", "[10000] is start from NEW - Energy BALANCE for Battery lifetime [Ah]"},
          {5, "4567", "Energy CAPACITY (Throughput) for Battery lifetime [Ah]"}}},
        {"type 1, balance", 5, 1, "001*1234567890*2019-05-14,10:22:05*12345*0004567", 0, false,
         {{1, "2019-05-14,10:22:05", "Date Time 24h [YYYY-MM-DD,HH:MM:SS]"},
          {2, "1", "Battery sequential number [#]"},
          {3, "1234567890", "Battery serial number [10 digit]"},
          {4, "12345", "Energy BALANCE for Battery [Ah]"},
          {5, "4567", "Energy CAPACITY (Throughput) for Battery lifetime [Ah]"}}},
        {"type 8 km line", 5, 8,
         "0045210 km*0000.045*0000.210*-002.5*12.18*0048.7*0008.1*-001.2*0012345*10100*0045210*1-0-0-0-0-0*1*0000.5*0001.2*0123.4*00012*00034*00056",
         0, false,
         {{1, "", "Date Time 24h [YYYY-MM-DD-HH:MM]"},
          {2, "0.045", "Quiescent current calculated [A]", G, kGrey},
          {3, "0.210", "Total current calculated [A]", G, kGrey},
          {4, "-2.5", "Actual Battery current at time for this registration (Max 99.99) [A]", G, kGrey},
          {5, "12.18", "Actual voltage [V]"},
          {6, "48.7", "Actual State Of Charge (Qe) [Ah]"},
          {7, "8.1", "Battery resistance (Ri) [mOhm]"},
          {8, "-1.2", "Energy balance for standing phase until start is not possible [Ah]", G, kGrey},
          {9, "12345", "Energy CAPACITY (Throughput) for Battery lifetime [Ah]"},
          {10, "10100", "[10000] is start from NEW - Energy BALANCE for Battery lifetime [Ah]"},
          {11, "45210", "Mileage [km]"},
          {12, "1-0-0-0-0-0", "Activation of lights [x]", Y, hint::LightsHint6},
          {13, "1", "Gear selected (Automatic position not equal to P) [#]"},
          {14, "0.5", "Time with Ign. ON (Engine OFF) [h]"},
          {15, "1.2", "Time hours CAN data-bus connected / alive [h]"},
          {16, "123.4", "Standing time (max 999.9 h/41 days) - start time is at line 1 [h]"},
          {17, "12", "Transitions CAN databus OFF/ON cycles (Not active > Active) [#]"},
          {18, "34", "Transitions number of terminal 15 (Ignition) OFF > ON cycles [#]", G, kGrey},
          {19, "56", "Transitions start ability Yes > No [#]", G, kGrey}},
         "No data for 3) : 1"},
        {"type 5", 5, 5,
         "2022-12-24-03:10*0000.045*0000.210*-002.5*12.18*0048.7*0008.1*-001.2*0012345*10100*0045210*1-0-0-0-0-0-0*1*0000.5*0001.2*0123.4*00012*00034*00056",
         0, false,
         {{1, "2022-12-24-03:10", "Date Time 24h [YYYY-MM-DD-HH:MM]"},
          {2, "0.045", "Average Quiescent current last stand time [A]", G, kGrey},
          {3, "0.210", "Average total current last stand time [A]", G, kGrey},
          {4, "-2.5", "Actual Battery current at time for this registration (Max 99.99) [A]", G, kGrey},
          {5, "12.18", "Actual voltage [V]"},
          {6, "0048.7", "Actual State Of Charge (Qe) [Ah]"},
          {7, "8.1", "Battery resistance (Ri) [mOhm]"},
          {8, "-1.2", "Energy balance for standing phase until start is not possible [Ah]", G, kGrey},
          {9, "12345", "Energy CAPACITY (Throughput) for Battery lifetime [Ah]"},
          {10, "10100", "[10000] is start from NEW - Energy BALANCE for Battery lifetime [Ah]"},
          {11, "45210", "Mileage [km]"},
          {12, "1-0-0-0-0-0-0", "Activation of lights [x]", Y, hint::LightsHint7},
          {13, "1", "Gear selected (Automatic position not equal to P) [#]"},
          {14, "0.5", "Time with Ign. ON (Engine OFF) [h]", G, kGrey},
          {15, "1.2", "Time hours CAN data-bus connected / alive [h]"},
          {16, "123.4", "Standing time (max 999.9 h/41 days) - start time is at line 1 [h]"},
          {17, "12", "CAN databus ON/OFF cycles (Active / Not active) [#]"},
          {18, "34", "Number of terminal 15 (Ignition) ON/OFF cycles [#]", G, kGrey},
          {19, "56", "Transitions in the starting ability, Yes/No [#]", G, kGrey}}},
        {"type 8 fields 1 and 2 empty", 5, 8, "**0000.210*-002.5", 0, false, {}, "No data for this Record"},
        {"type 4 fields 1 and 2 empty", 5, 4, "**0000.210*-002.5", 0, false, {}, "No data for this Record"},
        {"type 6 car status", 5, 6, "0007*2022-01-02-03:04*3*0045210*0035*12.3*0045.1*0008.2*-1.5*0012345*10100*8001*0A*0005*0001.5*0002.5*0010.0",
         0, false,
         {{1, "2022-01-02-03:04", "Date Time 24h [YYYY-MM-DD-HH:MM]"},
          {2, "7", "Cycle-Counter (Number of terminal 15 cycles ?)"},
          {3, "3", "Reason for registration [#]"},
          {4, "45210", "Mileage [km]"},
          {5, "35", "Average Quiescent current last stand time [mA]"},
          {6, "12.3", "Actual voltage [V]"},
          {7, "45.1", "Registered charging (Qe) - At time for registration [Ah]"},
          {8, "8.2", "Battery resistance (Ri) [mOhm]"},
          {9, "-1.5", "Energy balance for this standing phase [Ah]"},
          {10, "12345", "Energy CAPACITY (Throughput) for Battery lifetime [Ah]"},
          {11, "10100", "[10000] is start from NEW - Energy BALANCE for Battery lifetime [Ah]"},
          {12, "1000000000000001", "Car status [1:ON]", Y, hint::CarStatusHint16},
          {13, "0A", "Vehicle BUS-status [Hex]"},
          {14, "5", "Number of CAN data-bus wake-ups [counts]"},
          {15, "1.5", "Time with Ign. ON (Engine OFF) [h]", W, kGrey},
          {16, "2.5", "Time hours CAN data-bus connected / alive [h]"},
          {17, "10.0", "Standing time hours [h]"}}},
    };
    for (const Golden& g : cases) Check(g);

    // Type 4: twenty rows; type 11: rows 17 to 20 show fields 18 to 21.
    std::string line = "0012 km";
    // Field k holds 00 and its own number, so a value shows which field it came from: field 3 is
    // 003 and field 20 is 0020. With the km text as field 1 the line has twenty fields.
    for (int k = 2; k <= 20; ++k) line += "*00" + std::to_string(k);
    DecodeResult r = Decode({"type 4", 5, 4, line, 0, false, {}}).result;
    EXPECT_EQ(r.rows[1].value, "12km");
    EXPECT_EQ(r.rows[1].caption, "Vehicle mileage [Km]");
    EXPECT_EQ(r.rows[2].hint, "Unknown");
    EXPECT_EQ(r.rows[3].value, "003") << "row 3 keeps its zeros";
    // Field 20 is 0020 and has to reach row 20 without its zeros, so a decode that ended one row
    // early would show here.
    EXPECT_EQ(r.rows[20].value, "20");
    EXPECT_EQ(r.rows[20].caption, "Transitions voltage limit Yes > No [#]");
    line = "1*2019-01-01-00:00";
    // Starts at 3 because the counter and the date are already fields 1 and 2. The line ends with
    // field 21, one more than the last row checked, since the date in field 2 fills row 1.
    for (int k = 3; k <= 21; ++k) line += "*00" + std::to_string(k);
    r = Decode({"type 11", 5, 11, line, 0, false, {}}).result;
    EXPECT_EQ(r.rows[1].value, "2023-01-01-00:00");
    EXPECT_EQ(r.rows[15].hint, kGrey);
    // kGrey is a hint text and does not set the colour: this row has the hint and stays W.
    EXPECT_EQ(r.rows[15].colour, W);
    // Field 17 goes to row 16 with its zeros, while field 18 in the next row loses them. The two
    // checks together guard both the shift by one and the choice of where zeros are stripped.
    EXPECT_EQ(r.rows[16].value, "0017");
    EXPECT_EQ(r.rows[17].value, "18");
    EXPECT_EQ(r.rows[20].value, "21");
    // sourceField gives the number of the field a row was filled from. Here it is one above the
    // row number, because the rows are shifted.
    EXPECT_EQ(r.rows[20].sourceField, 21);
    // Record 5, type 2: sixteen rows, with the grey rows 11, 15 and 16.
    line = "2019-01-01-00:00";
    // One zero goes before the number this time: the fields are 02 to 09, then 010 to 016, and 016
    // has to come out as 16 in row 16.
    for (int k = 2; k <= 16; ++k) line += "*0" + std::to_string(k);
    r = Decode({"type 2", 5, 2, line, 0, false, {}}).result;
    EXPECT_EQ(r.rows[16].value, "16");
    // Rows 10 and 12 are checked beside row 11 to show that colour G has not slipped to a
    // neighbouring row.
    EXPECT_EQ(r.rows[11].colour, G);
    EXPECT_EQ(r.rows[10].colour, Y);
    EXPECT_EQ(r.rows[12].colour, W);
}

// Looks for one thing: no line of the list may stop a decode in records 1 to 5. Five records, 13
// types, six lines and the star flag on or off make 780 decodes, and the rows that come out are
// not compared.
TEST(BatteryHistoryRecords1To5, EveryRecordAndTypeSurvivesBadLines) {
    std::string many;
    // The text ends with a star too, so 35 filled fields are followed by an empty one. That is
    // well beyond the 21 fields of the longest line in the tests above.
    for (int k = 1; k <= 35; ++k) many += "f" + std::to_string(k) + "*";
    // Several texts are hard to convert: GG and HH are no hexadecimal numbers, 0x is a prefix
    // without digits, and T and - also occur as shut-off levels in record 3. The 200 stars leave
    // nothing but empty fields.
    const std::vector<std::string> lines = {"", "one", many, "zz*qq*GG*HH*JJ*KK*LL*MM*NN*OO*PP*QQ*RR*SS",
                                            std::string(200, '*'), "km*km*T*-*$$*0x*"};
    for (int record = 1; record <= 5; ++record)
        for (int type = 0; type <= 12; ++type)
            for (const std::string& line : lines)
                for (bool star : {false, true}) {
                    // Names record, type and line in the output, because the nested loops share
                    // the one check below.
                    SCOPED_TRACE(std::to_string(record) + "/" + std::to_string(type) + ": " + line);
                    // Star lines use index 14, where the record 1 table has star lines too, and
                    // plain lines use index 3.
                    const Decoded d = Decode({"sweep", record, type, line, star ? 14 : 3, star, {}});
                    EXPECT_TRUE(d.result.stopMessage.empty());
                }
}

// The tables above use such constants as their own expected values, so a change in the wording
// would not show there.
TEST(BatteryHistoryRecords1To5, HintTextsAsWritten) {
    EXPECT_STREQ(hint::WearHint122,
                 "Unconfirmed indication of a worn battery:\r\nBattery may be worn out after 3000 hours below 12.2 V\r\n"
                 "\r\nIf this is a new car not delivered and Record 3 - Line 2 (shut-off level) is \"T\"\r\n"
                 "then battery must be charged if this field >175 hours");
    // The jump from 3 to 7 belongs to the text. It explains the technology codes of the record 4
    // cases: 7 in type 6 and 1 in type 11.
    EXPECT_STREQ(hint::TechnologyHint, "1 = AGM Battery\r\n2 = ?\r\n3 = ?\r\n7 = EFB Battery");
    // This stage occurs in none of the golden cases above, so its wording is tested here alone in
    // this file.
    EXPECT_STREQ(hint::ShutOffStage6,
                 "Below a specific battery charge level\r\nthe control units only remain \"awake\" briefly.\r\n"
                 "This function is only activated in response to wake-up events\r\n"
                 "(such as a door handle being activated) for the CAN/Most bus");
    // Ansi turns the degree sign into the single byte B0. The expected literal is split right
    // after that byte because a hexadecimal escape takes in as many hex digits as follow, and the
    // C would be read as one of them.
    EXPECT_EQ(Ansi(hint::TemperatureHint75),
              "Unconfirmed indication of a worn battery:\r\nBattery may be worn out after 100 hours above 75.0 \xB0"
              "C");
}
