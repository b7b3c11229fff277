// The identifier tests one line at a time, and the values derived from pairs
// of lines (spread, charge and temperature differences, loss, stored energy).
#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

#include "hv_test_util.h"
#include "hvbattery/hv_battery.h"
#include "platform/cp1252.h"
#include "platform/pascal_text.h"

using namespace ostrevik;
using hvtest::Changes;

namespace {

// The unnamed namespace matters here: gateway_reader_test.cpp has a different struct of the same
// name, and two unlike definitions with external linkage would break the one-definition rule.
struct LineCase {
    const char* line;     // UTF-8; converted to the map's Windows-1252
    const char* changes;  // what the window shows afterwards ("" = nothing)
    const char* why;
};

// Both the view and the reading state are new for each line, so values that need a partner line
// cannot appear. That is why the lowest cell alone gives no spread in the table below.
std::string OlderChanges(const std::string& utf8Line) {
    HVBatView before, view;
    BatteryReadingState rs;
    ApplyOlderModuleLine(Ansi(utf8Line), rs, view);
    return Changes(before, view);
}

// Pass `serials` to gather module serials over several calls; without it they go into a local
// array and are dropped. Both arms of the conditional are lvalues, so the caller's own array is
// filled, not a copy.
std::string NewerChanges(const std::string& utf8Line, std::array<std::string, 12>* serials = nullptr) {
    HVBatView before, view;
    BatteryReadingState rs;
    AnsiTextReader rest;
    // An empty reader stands for the rest of the map. A line that reads ahead gets empty lines
    // from it, so such lines need the test with a real reader.
    rest.OpenText("");
    std::array<std::string, 12> own{};
    ApplyNewerModuleLine(Ansi(utf8Line), rest, rs, view, serials ? *serials : own);
    return Changes(before, view);
}

// Lines applied in order to one view of the given generation.
HVBatView Apply(BatteryGeneration g, const std::vector<std::string>& lines) {
    // One reading state serves all lines, unlike in the two helpers above. The derived values
    // depend on it: the second line of a pair finds there what the first one left.
    HVBatView view;
    BatteryReadingState rs;
    std::array<std::string, 12> serials{};
    for (const auto& l : lines) {
        if (g == BatteryGeneration::Older) {
            ApplyOlderModuleLine(Ansi(l), rs, view);
        } else {
            // A new empty reader for each line keeps the lines of the list apart, as no line can
            // read ahead into the next one.
            AnsiTextReader rest;
            rest.OpenText("");
            ApplyNewerModuleLine(Ansi(l), rest, rs, view, serials);
        }
    }
    return view;
}

}  // namespace

TEST(HVBatteryOlderLines, EachIdentifierTest) {
    // The stored energy rows look for two bars or two commas within the last 14 characters.
    // "|0012D687|0000" is exactly 14 long, so both bars are found: hexadecimal 12D687 is 1234567,
    // or 1234.567 after division by 1000, and five significant digits make it "1234.60". In the
    // row with 123456789 the three blanks push the first comma out of those 14 characters, so only
    // one is left and the result is 0.
    const LineCase cases[] = {
        {";Tuesday,14,March,2023,10:23:45,12345", "L_Date=Tuesday 14 March 2023|L_Time=10:23:45", "date line"},
        {"IDE00010,Serial number,SN 1", "E_BatSerial=SN1", "rest of the line without a third comma"},
        {"IDE06236,Serial number, AB 12 ,x", "E_BatSerial=AB12", "alternative serial, blanks removed"},
        {"IDE05963,Part number,0z1915913p,", "E_BatPart=0z1 915 913 p|E_Batsize=45|PB_BatSize=45",
         "lower-case part number finds its row"},
        {"IDE05963,Part number,0Z1915910AH", "E_BatPart=0Z1 915 910 AH|E_Batsize=77|PB_BatSize=77",
         "eleven characters end in a two-letter suffix"},
        {"IDE05963,Part number,12E915590AQ,", "E_BatPart=12E 915 590 AQ|E_Batsize=36.8|PB_BatSize=37",
         "capacity text and bar differ"},
        {"IDE05963,Part number,1AB915999X,", "E_BatPart=1AB 915 999 X", "unknown part number leaves the capacity"},
        {"IDE05417,Battery type, LG Chem ,x", "E_BatType= LG Chem ", "battery type as read"},
        {"IDE01839,State of charge,54.678,%", "E_HV_Level=54.67|PB_HV_Level=54", "two decimals shown, bar whole"},
        {"IDE00704-ENG20475,State of charge,80,%", "E_HV_Level=80|PB_HV_Level=80", "alternative, no point"},
        {"MAS16744-IDE01839,12 V state of charge,78,%", "E_HV_Level=78|PB_HV_Level=78",
         "substring search: the 12 V channel holds IDE01839"},
        {"IDE01839,State of charge,135.2,%", "E_HV_Level=135.2|PB_HV_Level=100", "bar clamped to its scale"},
        {"MAS06761,Sum of cells,367.4,V", "E_MAS06761=367.4", ""},
        {"IDE05925-ENG19432,HV voltage,367.2,V", "E_IDE06346=367.2", "alternative of IDE06346"},
        {"IDE11799,Min discharge,270,V", "E_IDE11799=270", ""},
        {"IDE11801,Max charging,410,V", "E_IDE11801=410", ""},
        {"ENG19140-MAS01234,Cell number highest,17,", "E_IDE08217MAS01234No=17", ""},
        {"IDE08217-MAS02985,Highest cell,4.1234,V", "E_IDE08217MAS01234=4123", "fifth digit dropped"},
        {"ENG19141-MAS01234,Cell number lowest,42,", "E_IDE08218MAS01234No=42", ""},
        {"IDE08218-MAS02985,Lowest cell,3.815,V", "E_IDE08218MAS01234=3815", "no spread before the highest cell"},
        {"ENG19139-MAS01234,Cell number lowest charge,42,", "E_MAS04721MAS01234No=42", ""},
        {"MAS04722-MAS01234,Cell number highest charge,17,", "E_MAS04722MAS01234No=17", ""},
        {"MAS04721-MAS02985,Lowest charge,54.120,%", "E_MAS04721MAS02985=54.120", "alone: no difference"},
        {"ENG19138-MAS02985,Highest charge,55.350,%", "E_MAS04722MAS02985=55.350", ""},
        {"ENG19132-MAS01966,Sensor lowest,3,", "E_MAS02199MAS01966No=3", ""},
        {"MAS02200-MAS01966,Sensor highest,11,", "E_MAS02200MAS01966No=11", ""},
        {"MAS02199-MAS02985,Lowest temperature,18,°C", "E_MAS02199MAS02985=18", "alone: no difference"},
        {"ENG19131-MAS02985,Highest temperature,24,°C", "E_MAS02200MAS02985=24", ""},
        {"IDE01028-MAS01422,Intake air,17.5,°C", "E_IDE01028MAS01422=17.5", ""},
        {"IDE01028-MAS01423,Exhaust air,19.0,°C", "E_IDE01028MAS01423=19.0", ""},
        {"ENG19130-MAS02985,Battery temperature,21,°C", "E_IDE01838=21", "alternative of IDE01838"},
        {"ENG18974-ENG104093,Pump speed,35,%", "E_MAS07804=35", "alternative of MAS07804"},
        {"MAS07823,PTC heater,0.0,A", "E_MAS07823=0.0", ""},
        {"MAS07823,PTC heater temperature,22,°C", "", "a temperature line is not the heater"},
        {"IDE01021,HV current,-1.2,A", "E_IDE01021=-1.2", ""},
        {"IDE01021,HV current sensor,30,°C", "", "a temperature line is not the current"},
        {"MAS07827,Battery mode,Drive mode active,", "E_IDE06948=Drivemodeactive", "V has its blanks removed"},
        {"IDE01036-MAS01375,Charge history,12345.678,Ah", "E_IDE01036MAS01375=12345", "integer part"},
        {"IDE01036-MAS01376,Discharge history,11987,Ah", "E_IDE01036MAS01376=11987", "integer part, no point"},
        {"IDE01036-MAS01377,Total charged,8765.4,kWh", "E_TSE_IDE01036=8765.4", ""},
        {"IDE01804,Stored DC energy,data |0012D687|0000", "E_STD_Hist18=1234.60", "hexadecimal between bars"},
        {"IDE01804,Stored DC energy,ABCDEF,   3E8 ,0", "E_STD_Hist18=1.00", "hexadecimal between commas"},
        {"IDE01804,Stored DC energy,|00FF|0", "", "34 characters or fewer change nothing"},
        {"IDE01804,Stored DC energy,x|03E8|0", "", "exactly 34 characters"},
        {"IDE01804,Stored DC energy,xx|03E8|0", "E_STD_Hist18=1.00", "35 characters are used"},
        {"IDE01804,Stored DC energy,data |00000000|0000", "E_STD_Hist18=0.00", "a counter of 0"},
        {"IDE01804,Stored DC energy,   123456789,kWh", "E_STD_Hist18=0.00",
         "one comma in the last 14 characters: no number text, 0"},
        {"IDE01804,Stored DC energy,data |12345678", "E_STD_Hist18=0.00", "one bar: no number text, 0"},
        {"IDE06404,Pilot line,closed,", "E_PilotLine_IDE06404=Closed", ""},
        {"IDE06404,Pilot line,not active,", "E_PilotLine_IDE06404=Closed", ""},
        {"IDE06404,Pilot line,Ikke aktiv,", "E_PilotLine_IDE06404=Closed", ""},
        {"IDE06404,Pilot line,active,", "E_PilotLine_IDE06404=Open", ""},
        {"IDE06404,Pilot line,open,", "E_PilotLine_IDE06404=Open", ""},
        {"IDE06404,Pilot line,Closed,", "E_PilotLine_IDE06404=Open", "the words are compared case-sensitively"},
        {"MAS04649,Cell voltage 1,3.912,V", "", "cell lines belong to the cell step"},
        {"ide01839,State of charge,54,%", "", "identifiers are case-sensitive"},
        {"IDE06972,State of charge,80.5,%", "", "newer identifier"},
    };
    // A row fails on a missing change as well as on an extra one, so it also proves that no other
    // identifier test reacts to the line.
    for (const auto& c : cases) EXPECT_EQ(OlderChanges(c.line), c.changes) << c.line << " (" << c.why << ")";
}

TEST(HVBatteryNewerLines, EachIdentifierTest) {
    // The counter is decimal here: "1234.567" loses its point, and 1234567 divided by 1000 is
    // shown as "1234.60". The length limit differs from the older one as well: more than 30
    // characters instead of more than 34. Rows with older identifiers and an empty result make
    // sure that the two sets of tests are not mixed.
    const LineCase cases[] = {
        {";Wednesday,3,January,2024,08:05:09,12345", "L_Date=Wednesday 3 January 2024|L_Time=08:05:09", "date"},
        {"IDE17707-ENG360759,Serial module 1, CM1 SN1 ,", "E_BatSerial=CM1 sn:CM1SN1", "module 1 serial"},
        {"IDE17712-ENG360759,Serial module 6,CM6SN,", "", "other modules only fill the serials"},
        {"IDE17707-ENG360758,Part number,0Z3915599K", "E_BatPart=CM1:0Z3 915 599 K|E_Batsize=95|PB_BatSize=95",
         "no third comma: rest of the line"},
        {"IDE17707-ENG360758,Part number,0Z1915913P,", "E_BatPart=CM1:0Z1 915 913 P", "older table not used"},
        {"IDE05417,Battery type, NMC 811 ,", "E_BatType= NMC 811 ", ""},
        {"IDE06972,State of charge,80.5,%", "E_HV_Level=80.5|PB_HV_Level=80", ""},
        {"IDE01839,State of charge,54,%", "", "older identifier"},
        {"ENG410367-ENG360964,Sum of cells,398.2,V", "E_MAS06761=398.2", ""},
        {"IDE06346,HV voltage,398.1234,V", "E_IDE06346=398.12", "more than six characters: two dropped"},
        {"IDE06346,HV voltage,398.12,V", "E_IDE06346=398.12", "six characters kept"},
        {"IDE08217-MAS02985,Highest cell,4.1234,V", "E_IDE08217MAS01234=4123", "shared with the older"},
        {"MAS02199-MAS01234,Sensor lowest,4,", "E_MAS02199MAS01966No=4", ""},
        {"MAS02200-MAS01234,Sensor highest,9,", "E_MAS02200MAS01966No=9", ""},
        {"MAS02199-MAS01966,Sensor lowest,4,", "", "older sensor channel"},
        {"MAS25302,Cooling flow,16.0,°C",
         "E_IDE01028MAS01422=16.0|L_IDE01028MAS01422=Battery cooling flow temperature", ""},
        {"MAS25301-ENG361635,Cooling return,19.5,°C",
         "E_IDE01028MAS01423=19.5|L_IDE01028MAS01423=Battery cooling return temperature", ""},
        {"MAS07804,Pump speed,40,%", "E_MAS07804=40", ""},
        {"ENG18974-ENG104093,Pump speed,35,%", "", "no alternative in the newer"},
        {"MAS07823,PTC heater,1.5,A", "E_MAS07823=1.5", ""},
        {"IDE01021,HV current,-3.4,A", "E_IDE01021=-3.4", ""},
        {"IDE16317-ENG361641,Battery mode,Standby,", "E_IDE06948=Standby", ""},
        {"MAS07827,Battery mode,Drive,", "", "older mode channel"},
        {"IDE16360,Charging current integral,123456,As",
         "E_IDE01036MAS01375=123456|L_IDE01036MAS01375=Charging current integral|L_U_IDE01036MAS01375= A/s", ""},
        {"IDE16372,Discharging current integral,654321,As", "E_IDE01036MAS01376=654321|L_U_IDE01036MAS01376= A/s",
         ""},
        {"IDE01036-MAS01377,Total charged,1234.5,kWh", "E_TSE_IDE01036=1234.5", ""},
        {"IDE01036-MAS01378,Total discharged,1100.0,kWh", "E_IDE01036MAS01378=1100.0",
         "no total charged yet: no loss, no error"},
        {"IDE01804,Stored DC energy kWh,1234.567,kWh", "E_STD_Hist18=1234.60", "decimal counter, points removed"},
        {"IDE01804,Stored DC,1.0,kWh", "", "30 characters or fewer change nothing"},
        {"IDE01804,Stored xxxxx,1000,kWh", "", "exactly 30 characters"},
        {"IDE01804,Stored Dxxxxx,1000,kWh", "E_STD_Hist18=1.00", "31 characters are used"},
        {"IDE01804,Stored DC energy,   123456789,kWh", "E_STD_Hist18=0.00",
         "one comma in the last 14 characters: no number text, 0"},
        {"IDE06404,Pilot line,closed,", "", "no pilot line in the newer"},
    };
    for (const auto& c : cases) EXPECT_EQ(NewerChanges(c.line), c.changes) << c.line << " (" << c.why << ")";
}

TEST(HVBatteryNewerLines, ModuleSerialsByNumber) {
    std::array<std::string, 12> serials{};
    // The identifiers run from IDE17707 to IDE17718 for modules 1 to 12, so the module is the
    // number minus 6: 18 gives SN12.
    for (int id = 7; id <= 18; ++id) {
        char line[80];
        std::snprintf(line, sizeof line, "IDE177%02d-ENG360759,Serial,SN%d,", id, id - 6);
        // The returned changes are ignored on purpose: apart from module 1 these lines show
        // nothing, and only the array is of interest.
        NewerChanges(line, &serials);
    }
    // Module m is stored at index m - 1. The check runs after all twelve lines, so it would also
    // catch a serial that overwrote another module's place.
    for (int m = 1; m <= 12; ++m) EXPECT_EQ(serials[m - 1], "SN" + std::to_string(m));
}

TEST(HVBatteryNewerLines, TemperatureReadsAheadSixLines) {
    HVBatView view;
    BatteryReadingState rs;
    std::array<std::string, 12> serials{};
    AnsiTextReader reader;
    // Counted from the line after MAS00194, the sixth line holds the average that is shown. The
    // second one carries a pump identifier as bait: it would put 99 into the pump field if the
    // lines read ahead were searched.
    reader.OpenText(
        ",Sensor 1,20,\nMAS07804,Not searched,99,%\n,Sensor 3,21,\n,Sensor 4,21,\n,Sensor 5,22,\n"
        ",Average, 21.5 ,\nMAS07823,PTC heater,1.5,A\nMAS07804,Next line,50,%\n");
    // The return value is the line on which the reading now stands, not the one passed in. A
    // caller that went on with its old line would miss the seventh one.
    std::string current = ApplyNewerModuleLine("MAS00194,Battery temperatures,,", reader, rs, view, serials);
    EXPECT_EQ(view.Text(HVField::E_IDE01838), "21.5");
    EXPECT_EQ(view.Text(HVField::E_MAS07804), "") << "the lines read ahead are not searched";
    EXPECT_EQ(view.Text(HVField::E_MAS07823), "1.5") << "the seventh line is searched by the later tests";
    EXPECT_EQ(current, "MAS07823,PTC heater,1.5,A") << "and handed to the cell step";
    // Exactly seven lines are used up, six for the temperatures and one as the new current line,
    // so the eighth must still be waiting in the reader.
    EXPECT_EQ(reader.ReadLine(), "MAS07804,Next line,50,%");

    HVBatView shortView;
    AnsiTextReader shortMap;
    // The map ends after one of the six lines. Neither the average nor the new current line exists
    // then; both come out empty and nothing is thrown.
    shortMap.OpenText(",Sensor 1,20,\n");
    EXPECT_EQ(ApplyNewerModuleLine("MAS00194,Battery temperatures,,", shortMap, rs, shortView, serials), "");
    EXPECT_EQ(shortView.Text(HVField::E_IDE01838), "") << "reads past the end give empty lines";
}

TEST(HVBatteryDerived, CellSpread) {
    using G = BatteryGeneration;
    // 4.1234 counts as 4123 and 4.093 as 4093, so the spread is 30, the largest value shown in
    // green. The text begins with a blank.
    HVBatView v = Apply(G::Older, {"IDE08217-MAS02985,Highest,4.1234,V", "IDE08218-MAS02985,Lowest,4.093,V"});
    EXPECT_EQ(v.Text(HVField::E_CellDiff), " 30");
    EXPECT_EQ(v.Colour(HVField::E_CellDiff), HVColour::Green);
    EXPECT_EQ(v.Text(HVField::E_CellDiffPct), "7.28") << "30 / 4123 x 1000";

    v = Apply(G::Older, {"IDE08217-MAS02985,Highest,4.1234,V", "IDE08218-MAS02985,Lowest,4.092,V"});
    // One step more than before: 4123 - 4092 = 31 turns the colour to red, so the two cases hold
    // the limit from both sides.
    EXPECT_EQ(v.Text(HVField::E_CellDiff), " 31");
    EXPECT_EQ(v.Colour(HVField::E_CellDiff), HVColour::Red);

    // Lowest line first: the spread waits for the highest cell instead of
    // showing a negative value.
    v = Apply(G::Newer, {"IDE08218-MAS02985,Lowest,4.092,V"});
    EXPECT_EQ(v.Text(HVField::E_CellDiff), "");
    EXPECT_EQ(v.Text(HVField::E_CellDiffPct), "");
    // The same lowest line followed by its partner gives 4123 - 4092 = 31, and 31 / 4123 x 1000 =
    // 7.52, so the value read first was kept until then.
    v = Apply(G::Newer, {"IDE08218-MAS02985,Lowest,4.092,V", "IDE08217-MAS02985,Highest,4.1234,V"});
    EXPECT_EQ(v.Text(HVField::E_CellDiff), " 31");
    EXPECT_EQ(v.Text(HVField::E_CellDiffPct), "7.52");

    // A highest cell of 0: the spread is shown, the percentage stays empty.
    v = Apply(G::Older, {"IDE08217-MAS02985,Highest,0,V", "IDE08218-MAS02985,Lowest,0,V"});
    // A 0 counts as a reading for the spread. The charge difference below treats it otherwise, so
    // the two rules cannot share one check.
    EXPECT_EQ(v.Text(HVField::E_CellDiff), " 0");
    EXPECT_EQ(v.Text(HVField::E_CellDiffPct), "");
}

TEST(HVBatteryDerived, ChargeDifference) {
    // With three decimals the values count as thousandths: 55310 - 55000 = 310. The last digit is
    // dropped and a point goes before the last two that remain, giving " .31"; 1234 becomes "
    // 1.23" and 50 becomes " .05". Whole numbers are subtracted as they are. Red therefore has two
    // scales, 5000 for thousandths and 5 for whole numbers.
    struct Case {
        const char* low;
        const char* high;
        const char* text;
        HVColour colour;
    } cases[] = {
        {"55.000", "55.310", " .31", HVColour::Green},   // thousandths, three digits
        {"55.000", "56.234", " 1.23", HVColour::Green},  // four digits
        {"55.000", "60.000", " 5.00", HVColour::Red},    // 5000 thousandths
        {"55.000", "55.050", " .05", HVColour::Green},   // two digits
        {"55", "58", " 3", HVColour::Green},             // whole numbers
        {"55", "60", " 5", HVColour::Red},
    };
    for (const auto& c : cases) {
        // Either line of the pair may come first in a map, so each row must give the same text,
        // colour and label in both orders.
        for (bool lowFirst : {true, false}) {
            std::string lo = std::string("MAS04721-MAS02985,Lowest charge,") + c.low + ",%";
            std::string hi = std::string("MAS04722-MAS02985,Highest charge,") + c.high + ",%";
            HVBatView v = Apply(BatteryGeneration::Older,
                                lowFirst ? std::vector<std::string>{lo, hi} : std::vector<std::string>{hi, lo});
            EXPECT_EQ(v.Text(HVField::E_ChargeDiff), c.text) << c.low << " " << c.high;
            EXPECT_EQ(v.Colour(HVField::E_ChargeDiff), c.colour) << c.low << " " << c.high;
            EXPECT_EQ(v.Text(HVField::L_ChargeDiff), "Max. charge diff. (5?) [%]");
        }
    }
    // The difference is formed when the other member of the pair is not 0: a
    // lowest level of 0 read second forms it, one read first waits in vain.
    const std::string lo0 = "MAS04721-MAS02985,Lowest charge,0,%", hi4 = "MAS04722-MAS02985,Highest charge,4,%";
    // The highest level, 4, is already known when the 0 arrives, so the difference 4 - 0 is
    // formed.
    HVBatView highFirst = Apply(BatteryGeneration::Older, {hi4, lo0});
    EXPECT_EQ(highFirst.Text(HVField::E_ChargeDiff), " 4");
    EXPECT_EQ(highFirst.Colour(HVField::E_ChargeDiff), HVColour::Green);
    // Here the stored lowest level is 0 when the highest one arrives. It looks the same as a level
    // not read yet, so no difference is formed and the label keeps its text.
    HVBatView lowFirst = Apply(BatteryGeneration::Newer, {lo0, hi4});
    EXPECT_EQ(lowFirst.Text(HVField::E_ChargeDiff), "");
    EXPECT_EQ(lowFirst.Text(HVField::L_ChargeDiff), "Max. charge diff. (5?) [%]") << "the design text stays";
    EXPECT_EQ(Apply(BatteryGeneration::Older, {"MAS04722-MAS02985,Highest charge,0,%", lo0})
                  .Text(HVField::E_ChargeDiff),
              "")
        << "both 0";
}

TEST(HVBatteryDerived, TemperatureDifference) {
    // Thousandths keep all three decimals here, and there is no blank in front, unlike the charge
    // difference: 25300 - 25000 = 300 is shown as "0.300". Six whole degrees or 5000 thousandths
    // are red.
    struct Case {
        const char* low;
        const char* high;
        const char* text;
        HVColour colour;
    } cases[] = {
        {"25", "31", "6", HVColour::Red},
        {"25", "29", "4", HVColour::Green},
        {"25.000", "25.300", "0.300", HVColour::Green},  // thousandths
        {"25.000", "28.000", "3.000", HVColour::Green},
        {"25.000", "30.000", "5.000", HVColour::Red},
        {"0", "4", "4", HVColour::Standard},  // 0 °C is a value; at 1 or less no colour
        {"-3", "4", "7", HVColour::Standard},
        {"-2000000000", "2000000000", "4000000000", HVColour::Standard},  // beyond 32 bits, no overflow
    };
    for (const auto& c : cases) {
        // Both orders are run with the lowest value 0 too. It must form the difference even when
        // it is read first, so the state cannot use 0 as a sign that the value is still missing.
        for (bool lowFirst : {true, false}) {
            std::string lo = std::string("MAS02199-MAS02985,Lowest,") + c.low + ",°C";
            std::string hi = std::string("MAS02200-MAS02985,Highest,") + c.high + ",°C";
            HVBatView v = Apply(BatteryGeneration::Newer,
                                lowFirst ? std::vector<std::string>{lo, hi} : std::vector<std::string>{hi, lo});
            EXPECT_EQ(v.Text(HVField::E_TempDiff), c.text) << c.low << " " << c.high;
            EXPECT_EQ(v.Colour(HVField::E_TempDiff), c.colour) << c.low << " " << c.high;
            // The label is stored in Windows-1252, where the degree sign is one byte, so it is
            // converted before it is compared with the UTF-8 text written here.
            EXPECT_EQ(Cp1252ToUtf8(v.Text(HVField::L_TempDiff)), "Max. temp. diff. (5?) [°C]");
        }
    }
    // With one value of the pair the field stays empty; the state must not take the missing
    // partner for a 0 and show -25.
    HVBatView lowOnly = Apply(BatteryGeneration::Older, {"MAS02199-MAS02985,Lowest,25,°C"});
    EXPECT_EQ(lowOnly.Text(HVField::E_TempDiff), "");
}

TEST(HVBatteryDerived, LossPercentage) {
    using G = BatteryGeneration;
    const std::string total = "IDE01036-MAS01377,Total charged,8765.4,kWh";
    // The discharged energy is negative in this map and is added to the total: 8765.4 - 7890.1 =
    // 875.3, which is 9.99 percent of 8765.4.
    const std::string discharged = "IDE01036-MAS01378,Total discharged,-7890.1,kWh";
    EXPECT_EQ(Apply(G::Older, {total, discharged}).Text(HVField::E_efficiency), "9.99");
    // The same formula with a positive value: 1234.5 + 1100.0 = 2334.5, which is 189.10 percent of
    // 1234.5. The sign is taken from the map and not corrected.
    EXPECT_EQ(Apply(G::Newer, {"IDE01036-MAS01377,Total,1234.5,kWh", "IDE01036-MAS01378,Dis,1100.0,kWh"})
                  .Text(HVField::E_efficiency),
              "189.10");
    // A total of 0 leaves the field empty instead of dividing by zero.
    EXPECT_EQ(Apply(G::Older, {"IDE01036-MAS01377,Total,0.0,kWh", discharged}).Text(HVField::E_efficiency), "");
    // The older reader needs the total before the discharged energy.
    EXPECT_THROW(Apply(G::Older, {discharged}), EConvertError);
    // The total is there and valid, so it is the empty discharged value alone that leaves the
    // field empty, without an error.
    EXPECT_EQ(Apply(G::Newer, {"IDE01036-MAS01377,Total,1234.5,kWh", "IDE01036-MAS01378,Dis,,kWh"})
                  .Text(HVField::E_efficiency),
              "")
        << "newer: an empty value skips the loss";
}

TEST(HVBatteryDerived, StoredDcEnergyShare) {
    using G = BatteryGeneration;
    HVBatView v =
        Apply(G::Older, {"IDE01036-MAS01377,Total,8765.4,kWh", "IDE01804,Stored DC energy,data |0012D687|0000"});
    // The share rests on the total charged line, which comes first in the list: 1234.567 / 8765.4
    // is 14.0845 percent.
    EXPECT_EQ(v.Text(HVField::E_STD_Hist18), "1234.60");
    EXPECT_EQ(v.Text(HVField::E_kwh_pct), "14.08") << "14.0845: one rounding at the second decimal";
    v = Apply(G::Older, {"IDE01036-MAS01377,Total,8765.4,kWh", "IDE01804,Stored DC energy,data |00000000|0000"});
    EXPECT_EQ(v.Text(HVField::E_STD_Hist18), "0.00");
    // A counter of 0 is a valid share of 0.00. Only a total of 0 leaves the field empty, since it
    // would be the divisor.
    EXPECT_EQ(v.Text(HVField::E_kwh_pct), "0.00");
    v = Apply(G::Newer, {"IDE01036-MAS01377,Total,0,kWh", "IDE01804,Stored DC energy kWh,1234.567,kWh"});
    EXPECT_EQ(v.Text(HVField::E_kwh_pct), "") << "a total of 0 gives no share";
    // Here both bars are found with nothing between them, which counts as 0. Characters that are
    // no hexadecimal digits, as in the next check, end with an error instead.
    EXPECT_EQ(Apply(G::Older, {"IDE01804,Stored DC energy,data ||0000000000"}).Text(HVField::E_STD_Hist18), "0.00")
        << "an empty counter counts as 0";
    // The zeros behind the second bar fill the last 14 characters, so that the first bar still
    // lies within them. With a longer tail the bar would not be found, and the conversion would
    // not be reached.
    EXPECT_THROW(Apply(G::Older, {"IDE01804,Stored DC energy,data |00ZZ|00000000"}), EConvertError);
    EXPECT_THROW(Apply(G::Newer, {"IDE01804,Stored DC energy,x,12a4,kWh"}), EConvertError);
}

TEST(HVBatteryDerived, StoredEnergyRoundsHalvesAwayFromZero) {
    // 0x1E0F5 = 123125: 123.125 kWh, an exact half at the second decimal.
    HVBatView v = Apply(BatteryGeneration::Older, {"IDE01804,Stored DC energy,data |0001E0F5|0000"});
    // Rounding halves to the even digit would give 123.12. The value 123.125 has an exact binary
    // form, so the result depends on the rounding rule alone.
    EXPECT_EQ(v.Text(HVField::E_STD_Hist18), "123.13");
    v = Apply(BatteryGeneration::Newer, {"IDE01804,Stored DC energy kWh,123.125,kWh"});
    // The newer counter reaches the same 123125 by losing its point, so both generations must end
    // in the same rounding.
    EXPECT_EQ(v.Text(HVField::E_STD_Hist18), "123.13");
}

TEST(HVBatteryDerived, ConversionErrorsOfTheRules) {
    using G = BatteryGeneration;
    // Map values are decimal: the lenient hexadecimal forms are no numbers here.
    EXPECT_THROW(Apply(G::Older, {"IDE08217-MAS02985,Highest cell,x1F,V"}), EConvertError);
    // "$10" is the Pascal way to write 16. Taken as a number it would give a wrong charge level
    // without any sign of it, so it has to fail.
    EXPECT_THROW(Apply(G::Older, {"MAS04721-MAS02985,Lowest charge,$10,%"}), EConvertError);
    EXPECT_THROW(Apply(G::Newer, {"MAS02200-MAS02985,Highest,0x10,°C"}), EConvertError);
    EXPECT_THROW(Apply(G::Newer, {"IDE01804,Stored DC energy kWh,x1000,kWh"}), EConvertError)
        << "the newer counter is decimal";
    // The older counter is hexadecimal within 32 bits.
    EXPECT_THROW(Apply(G::Older, {"IDE01804,Stored DC energy,data |1FFFFFFFF|000"}), EConvertError);
    // As a signed 32-bit number FFFFFFFF is -1. The check above has nine digits, which do not fit
    // into 32 bits, and is an error rather than a 0.
    EXPECT_EQ(Apply(G::Older, {"IDE01804,Stored DC energy,data |FFFFFFFF|0000"}).Text(HVField::E_STD_Hist18), "0.00")
        << "32 bits: a negative counter counts as 0";
    // The remaining checks take one cause each: words instead of a number, a line that ends before
    // its third comma, an empty value and a word in a temperature line.
    EXPECT_THROW(Apply(G::Older, {"IDE08217-MAS02985,Highest,n/a,V"}), EConvertError);
    EXPECT_THROW(Apply(G::Older, {"IDE08218-MAS02985,Lowest,4.092"}), EConvertError) << "empty field 3";
    EXPECT_THROW(Apply(G::Older, {"IDE01839,State of charge,,%"}), EConvertError);
    EXPECT_THROW(Apply(G::Newer, {"MAS02199-MAS02985,Lowest,warm,°C"}), EConvertError);
}

TEST(HVBatteryRules, DateLinePartNumberAndFormat) {
    // The time is found by its colon, and the last field, 12345, goes into neither part. The
    // commas between the date fields become blanks.
    MapDate d = SplitDateLine(";Tuesday,14,March,2023,10:23:45,12345");
    EXPECT_EQ(d.date, "Tuesday 14 March 2023");
    EXPECT_EQ(d.time, "10:23:45");
    // Without a colon there is no point at which the date ends, so no date is given even though
    // the line has several fields.
    d = SplitDateLine(";no time,2023,abcdef");
    EXPECT_EQ(d.date, "") << "without a colon";

    // Blanks go in after the third, sixth and ninth character. What follows may have one letter or
    // two, as the next check shows.
    EXPECT_EQ(PartNumberText("0Z1915913P"), "0Z1 915 913 P");
    EXPECT_EQ(PartNumberText("0Z1915910AH"), "0Z1 915 910 AH");
    EXPECT_EQ(PartNumberText("0Z1"), "0Z1   ") << "short numbers get the blanks appended";
    // Stops the test if no row is found, because the next line reads through the result. The
    // search text has the form of PartNumberText, with blanks, and lower case is accepted.
    ASSERT_TRUE(OlderBatteryCapacity("0z1 915 913 p"));
    EXPECT_EQ(OlderBatteryCapacity("0z1 915 913 p")->text, "45");
    EXPECT_EQ(OlderBatteryCapacity("3Q0 915 590 K")->bar, 10) << "last row";
    // A part number of the newer generation must give no result here; each generation has its own
    // table.
    EXPECT_FALSE(OlderBatteryCapacity("0Z3 915 599 K"));
    EXPECT_EQ(NewerBatteryCapacity("0Z3 915 599 M")->text, "95");

    // The value is first cut to five significant digits and then shown with two decimals: 3912.345
    // becomes 3912.3 and "3912.30". 99999.4 still fits as 99999, while 123456.7 has too many
    // digits before the point and changes to the exponent form. A result that rounds to 0 loses
    // its minus sign.
    struct F {
        double v;
        const char* text;
    } formats[] = {{3.14159, "3.14"}, {3912.345, "3912.30"}, {0.0, "0.00"},     {99999.4, "99999.00"},
                   {123456.7, "1.2346E5"}, {-0.001, "0.00"}, {-12.345, "-12.35"}, {100.005427, "100.01"}};
    for (const auto& f : formats) EXPECT_EQ(FormatComputed(f.v), f.text) << f.v;
    // Digits, decimals and separator are parameters here: six significant digits keep 3912.46,
    // where the five of FormatComputed would give 3912.50.
    EXPECT_EQ(FormatFloatFixed(3912.456, 6, 2, ','), "3912,46");
}

TEST(HVBatteryRules, AllDigitsAndMean) {
    // An empty text counts as all digits, so a caller that goes on to convert the text has to deal
    // with the empty case itself.
    EXPECT_TRUE(IsAllDigits(""));
    EXPECT_TRUE(IsAllDigits("0123"));
    EXPECT_FALSE(IsAllDigits("12.3"));
    EXPECT_FALSE(IsAllDigits(" 12"));
    EXPECT_FALSE(IsAllDigits("-12"));

    // The array is zero-filled, and 0 marks the end of the cells. With no cells the mean is 0.0
    // rather than a division by zero.
    std::array<int32_t, 230> cells{};
    EXPECT_EQ(MeanCellVoltage(cells), 0.0);
    cells[0] = 3900;
    cells[1] = 3910;
    // Leaves a gap at index 2. The mean is (3900 + 3910) / 2 = 3905; counting the entry behind the
    // gap would make it 3920.
    cells[3] = 3950;
    EXPECT_EQ(MeanCellVoltage(cells), 3905.0) << "stops at the first 0";
    // Fills all 230 places, so there is no 0 to stop at, and the array's end must stop the loop.
    // The sum, 460000000000, is far beyond 32 bits.
    cells.fill(2000000000);
    EXPECT_EQ(MeanCellVoltage(cells), 2000000000.0) << "230 large entries do not overflow the sum";
}
