// Whole battery-module maps of both generations through the published read.
#include <gtest/gtest.h>

#include "hv_test_util.h"
#include "hvbattery/hv_battery.h"
#include "app/app_state.h"
#include "platform/cp1252.h"
#include "test_util.h"

using namespace ostrevik;
using hvtest::Changes;
using testutil::Fixture;

namespace {

// Each battery map is paired with a gateway map that carries the same VIN in its name. Keep the
// VINs equal within a pair and different between the pairs, because the tests below on mixed cars
// use the newer pair as the first car.
const char* kOlderMap = "hvbattery/blockmap-8c-0Z1915910M-WVWZZZE1ZKP012345.csv";
const char* kOlderGateway = "hvbattery/blockmap-19-1EE-WVWZZZE1ZKP012345.csv";
const char* kNewerMap = "hvbattery/blockmap-8c-0Z3915599K-WVWZZZE2ZRP054321.csv";
const char* kNewerGateway = "hvbattery/blockmap-19-85F-WVWZZZE2ZRP054321.csv";

// Builds the expected text in the form Changes returns: parts in order with "|" between them. The
// separator depends on the text so far being empty, not on the position, so an empty first part
// would leave no leading bar.
std::string Join(std::initializer_list<const char*> parts) {
    std::string s;
    for (const char* p : parts) s += (s.empty() ? "" : "|") + std::string(p);
    return s;
}

// Gives each test its own view and a freshly reset application state. The state is shared through
// AppState(), so it is reset before the test and again afterwards, and names, cell voltages or
// module serials set here cannot reach a later test.
class HVBatteryRead : public ::testing::Test {
protected:
    void SetUp() override { AppState() = OstrevikState(); }
    void TearDown() override { AppState() = OstrevikState(); }

    // Plays the part of a drop: stores the names in the state, raises the pending flag that the
    // reader requires, then reads. An empty name means that map was not dropped. The view is not
    // reset here, so several calls in one test show what one read leaves for the next.
    std::vector<HVMessage> Read(BatteryGeneration g, const std::string& map, const std::string& gateway = "") {
        AppState().HVBatFileName = map;
        AppState().GatewayFileName = gateway;
        AppState().HVBatPending = true;
        return ReadBatteryMaps(g, map, gateway, view, AppState());
    }
    HVBatView view;
};

}  // namespace

// Reads a complete pair and compares against an untouched view, so a field that changes without
// being listed fails the test just as a missing one does.
TEST_F(HVBatteryRead, OlderMapShowsEveryValue) {
    auto messages = Read(BatteryGeneration::Older, Fixture(kOlderMap).string(), Fixture(kOlderGateway).string());
    EXPECT_TRUE(messages.empty());
    // The derived values can be checked by hand. Cell difference: 3831 - 3815 = 16, and 16 / 3831
    // x 1000 = 4.18. Charge difference: 55.350 - 54.120 = 1.23. Stored share: 1234.60 / 8765.4 =
    // 14.08 %. Efficiency: the discharge is negative, so 8765.4 - 7890.1 = 875.3, and 875.3 /
    // 8765.4 = 9.99 %. Bars take the whole part only: 54.67 gives 54, not 55.
    EXPECT_EQ(Changes(HVBatView(), view),
              Join({"L_Date=Tuesday 14 March 2023", "L_Time=10:23:45", "E_BatType= LG Chem NMC ",
                    "E_BatSerial=SN987654", "E_BatPart=0Z1 915 910 M", "E_Batsize=77", "E_HV_Content=29.64",
                    "E_IDE09080MAS08265=29.600", "E_HV_Level=54.67", "E_12V_Level=78", "E_12V_Voltage=12.6",
                    "E_NoBatCell=99", "E_IDE06346=367.2", "E_MAS06761=367.4", "E_IDE08218MAS01234No=42",
                    "E_IDE08218MAS01234=3815", "E_IDE08217MAS01234No=17", "E_IDE08217MAS01234=3831",
                    "E_MAS04721MAS01234No=42", "E_MAS04721MAS02985=54.120", "E_MAS04722MAS01234No=17",
                    "E_MAS04722MAS02985=55.350", "E_CellV_Mean=3916.00", "E_CellDiff= 16", "E_CellDiff:green",
                    "E_CellDiffPct=4.18", "E_ChargeDiff= 1.23", "E_ChargeDiff:green", "E_IDE01028MAS01422=17.5",
                    "E_IDE01028MAS01423=19.0", "E_IDE01838=21", "E_MAS02199MAS01966No=3", "E_MAS02199MAS02985=18",
                    "E_MAS02200MAS01966No=11", "E_MAS02200MAS02985=24", "E_TempDiff=6", "E_TempDiff:red",
                    "E_MAS07804=35", "E_MAS07823=0.0", "E_IDE01021=-1.2", "E_IDE01036MAS01375=12345",
                    "E_IDE01036MAS01376=11987", "E_IDE01036MAS01378=-7890.1", "E_IDE15558=7200",
                    "E_IDE15522=12.400", "E_TSE_IDE01036=8765.4", "E_STD_Hist18=1234.60", "E_kwh_pct=14.08",
                    "E_efficiency=9.99", "E_IDE06948=Drivemodeactive", "E_IDE11799=270", "E_IDE11801=410",
                    "E_PilotLine_IDE06404=Closed",
                    "L_19_chargeconnector=DC connector - Charger active AND charging", "PB_BatSize=77",
                    "PB_Charge=29", "PB_HV_Level=54", "PB_12V=78"}))
        << "the gateway's serial replaces the module's";
    // The caption names both maps whose values are shown, each cut to 36 characters.
    EXPECT_EQ(view.Caption(),
              "Service History | blockmap-8c-0Z1915910M-WVWZZZE1ZKP01 | blockmap-19-1EE-WVWZZZE1ZKP012345.cs | "
              "Cancel [ESC]");
    // The state keeps the uncut name of the map read last, here the gateway's, while the caption
    // above loses its final "v" to the 36-character limit.
    EXPECT_EQ(AppState().ShortFileName, "blockmap-19-1EE-WVWZZZE1ZKP012345.csv");
    // The notes also carry the full names, one entry for each map, in reading order.
    EXPECT_EQ(view.Notes(), (std::vector<std::string>{"Battery-module map: blockmap-8c-0Z1915910M-WVWZZZE1ZKP012345.csv",
                                                      "Gateway map: blockmap-19-1EE-WVWZZZE1ZKP012345.csv"}));
    // The read itself clears the flag; the test with two readers depends on this.
    EXPECT_FALSE(AppState().HVBatPending);
    // Cell n is stored at index n - 1 in millivolts, so index 95 is cell 96. A cell without a
    // number leaves 0 in its place, and the cells after it keep their own index.
    EXPECT_EQ(AppState().CellVoltages[0], 3912);
    EXPECT_EQ(AppState().CellVoltages[95], 3930);
    EXPECT_EQ(AppState().CellVoltages[96], 0) << "cell 97 carried no number";
    EXPECT_EQ(AppState().CellVoltages[97], 3931);
}

TEST_F(HVBatteryRead, NewerMapShowsEveryValue) {
    auto messages = Read(BatteryGeneration::Newer, Fixture(kNewerMap).string(), Fixture(kNewerGateway).string());
    EXPECT_TRUE(messages.empty());
    // The same sums hold for this generation: 4123 - 4092 = 31, and 31 / 4123 x 1000 = 7.52;
    // 1234.60 / 1234.5 gives 100.01 %; the integral is positive here, so (1234.5 + 1100.0) /
    // 1234.5 gives 189.10 %. A lowest temperature of 0 is a real reading: it is shown, and 4 - 0 =
    // 4 is still formed. That difference gets no colour, where 6 in the older map turns red. Some
    // labels and units change as well, so they appear in the list.
    EXPECT_EQ(Changes(HVBatView(), view),
              Join({"L_Date=Wednesday 3 January 2024", "L_Time=08:05:09", "E_BatType= NMC 811 ",
                    "E_BatSerial=CM1 sn:CM1SN0001", "E_BatPart=CM1:0Z3 915 599 K", "E_Batsize=95",
                    "E_HV_Content=77.41", "E_IDE09080MAS08265=64.05", "E_HV_Level=80.5", "E_12V_Level=91",
                    "E_12V_Voltage=12.4", "E_IDE06346=398.12", "E_MAS06761=398.2", "E_IDE08218MAS01234No=7",
                    "E_IDE08218MAS01234=4092", "E_IDE08217MAS01234No=101", "E_IDE08217MAS01234=4123",
                    "E_MAS04721MAS01234No=7", "E_MAS04721MAS02985=55", "E_MAS04722MAS01234No=101",
                    "E_MAS04722MAS02985=58", "E_CellDiff= 31", "E_CellDiff:red", "E_CellDiffPct=7.52",
                    "E_ChargeDiff= 3", "E_ChargeDiff:green", "E_IDE01028MAS01422=16.0", "E_IDE01028MAS01423=19.5",
                    "E_IDE01838=21.5", "E_MAS02199MAS01966No=4", "E_MAS02199MAS02985=0", "E_MAS02200MAS01966No=9",
                    "E_MAS02200MAS02985=4", "E_TempDiff=4", "E_MAS07804=40", "E_MAS07823=1.5", "E_IDE01021=-3.4",
                    "E_IDE01036MAS01375=123456", "E_IDE01036MAS01376=654321", "E_IDE01036MAS01378=1100.0",
                    "E_IDE15558=11000", "E_IDE15522=4.690", "E_TSE_IDE01036=1234.5", "E_STD_Hist18=1234.60",
                    "E_kwh_pct=100.01", "E_efficiency=189.10", "E_IDE06948=Standby",
                    "L_19_chargeconnector=Socket A:Type2 locked 16A /  Socket B:CCS plugged 0A",
                    "L_IDE01028MAS01422=Battery cooling flow temperature",
                    "L_IDE01028MAS01423=Battery cooling return temperature",
                    "L_IDE01036MAS01375=Charging current integral", "L_U_IDE01036MAS01375= A/s",
                    "L_U_IDE01036MAS01376= A/s", "PB_BatSize=95", "PB_Charge=77", "PB_HV_Level=80", "PB_12V=91"}))
        << "the newer gateway's serial line is not read";
    EXPECT_EQ(view.Caption(),
              "Service History | blockmap-8c-0Z3915599K-WVWZZZE2ZRP05 | blockmap-19-85F-WVWZZZE2ZRP054321.cs | "
              "Cancel [ESC]");
    // Serials are numbered from 1 but stored from index 0. The padding keeps four digits: module 9
    // ends in 0009 and module 10 in 0010.
    for (int m = 1; m <= 12; ++m)
        EXPECT_EQ(AppState().ModuleSerials[m - 1], "CM" + std::to_string(m) + "SN" + (m < 10 ? "000" : "00") +
                                                       std::to_string(m));
}

// Both readers are called for one drop, and the pending flag decides which of them acts. The first
// clears it, so the second must return without messages and without touching the view.
TEST_F(HVBatteryRead, OneDropIsReadOnceAndTheSecondReaderChangesNothing) {
    Read(BatteryGeneration::Older, Fixture(kOlderMap).string());
    // A copy by value, so that later changes to the view can be measured against it.
    HVBatView afterOlder = view;
    // The dispatcher calls the newer reader for the same drop: the flag is clear.
    auto messages = ReadBatteryMaps(BatteryGeneration::Newer, Fixture(kOlderMap).string(), "", view, AppState());
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(Changes(afterOlder, view), "");
    // Compared separately because Changes does not list the caption: in the tests of whole maps it
    // differs from the default yet is absent from the result.
    EXPECT_EQ(view.Caption(), afterOlder.Caption());

    // Without a pending drop nothing is read, even with names given.
    HVBatView fresh;
    // A new view makes the check strict: anything read here would replace an empty serial or the
    // default caption.
    ReadBatteryMaps(BatteryGeneration::Older, Fixture(kNewerMap).string(), "", fresh, AppState());
    EXPECT_EQ(fresh.Text(HVField::E_BatSerial), "");
    EXPECT_EQ(fresh.Caption(), "HV Battery information") << "names no map it did not read";
}

// Runs through the ways a drop can be named or fail, on one view in sequence. Each step therefore
// expects a value that the step before it could not have left behind.
TEST_F(HVBatteryRead, NamesAndFailures) {
    testutil::TempDir dir;
    // A module map that cannot be opened: message, no caption, flag cleared.
    auto messages = Read(BatteryGeneration::Older, (dir / "blockmap-8c-0Z1-missing.csv").string());
    // Stops the test on a wrong count, since the next lines index the first message.
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, "No Fullsweep file is found!");
    EXPECT_EQ(messages[0].kind, MsgKind::Error);
    EXPECT_EQ(view.Caption(), "HV Battery information");
    EXPECT_FALSE(AppState().HVBatPending);

    // A name without the battery module's marks is not read; the caption
    // names no file, not even the one opened before.
    AppState().ShortFileName = "earlier.csv";
    // The content is a valid serial line, so an empty serial field afterwards shows that the name
    // alone kept the file from being read.
    auto other = dir.Write("blockmap-8d-0Z1.csv", "IDE00010,Serial,SN1,\r\n");
    EXPECT_TRUE(Read(BatteryGeneration::Older, other.string()).empty());
    EXPECT_EQ(view.Text(HVField::E_BatSerial), "");
    EXPECT_EQ(view.Caption(), "HV Battery information");

    // Only a gateway map pending: straight to the gateway pass; the caption
    // names the gateway map.
    EXPECT_TRUE(Read(BatteryGeneration::Newer, "", Fixture(kNewerGateway).string()).empty());
    EXPECT_EQ(view.Caption(), "Service History | blockmap-19-85F-WVWZZZE2ZRP054321.cs | Cancel [ESC]");

    // A battery map that cannot be opened does not keep the gateway map
    // dropped with it from being read; the caption names only that one.
    messages = Read(BatteryGeneration::Older, (dir / "blockmap-8c-0Z1-gone.csv").string(),
                    Fixture(kOlderGateway).string());
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, "No Fullsweep file is found!");
    // The step before left 91 from the newer gateway, so 78 can only come from the gateway map of
    // this drop.
    EXPECT_EQ(view.Text(HVField::E_12V_Level), "78");
    EXPECT_EQ(view.Caption(), "Service History | blockmap-19-1EE-WVWZZZE1ZKP012345.cs | Cancel [ESC]");

    // The kind word and address in capitals, and the adaptation map.
    auto upper = dir.Write("BLOCKMAP-8C-0Z1.csv", "IDE00010,Serial,SN2,\r\n");
    // Each file below carries a different serial, SN2 and then SN3, so a name that was refused
    // would show up as the wrong serial.
    Read(BatteryGeneration::Older, upper.string());
    EXPECT_EQ(view.Text(HVField::E_BatSerial), "SN2");
    auto adaptation = dir.Write("adpmap-8c-0Z1.csv", "IDE00010,Serial,SN3,\r\n");
    Read(BatteryGeneration::Older, adaptation.string());
    EXPECT_EQ(view.Text(HVField::E_BatSerial), "SN3");

    // An empty map still gives one pass and the caption.
    auto empty = dir.Write("blockmap-8c-0Z1-empty.csv", "");
    // An empty file counts as read: it opens, gives no message and is named in the caption, unlike
    // the missing file above.
    EXPECT_TRUE(Read(BatteryGeneration::Older, empty.string()).empty());
    EXPECT_EQ(view.Caption(), "Service History | blockmap-8c-0Z1-empty.csv | Cancel [ESC]");
}

// The bad value sits between two good lines, which pins down exactly where reading stops: the
// serial before it is kept and the battery type after it is never reached.
TEST_F(HVBatteryRead, ConversionErrorEndsTheReadKeepingWhatWasShown) {
    testutil::TempDir dir;
    auto map = dir.Write("blockmap-8c-0Z1-bad.csv",
                         "IDE00010,Serial number,SN77,\r\n"
                         "IDE08217-MAS02985,Highest cell voltage,n/a,V\r\n"
                         "IDE05417,Battery type,NMC,\r\n");
    auto messages = Read(BatteryGeneration::Older, map.string());
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, "'n/a' is not a valid integer value");
    EXPECT_EQ(view.Text(HVField::E_BatSerial), "SN77") << "lines before the error stay shown";
    EXPECT_EQ(view.Text(HVField::E_IDE08217MAS01234), "n/a") << "the field is written before the conversion";
    EXPECT_EQ(view.Text(HVField::E_BatType), "") << "lines after it are not read";
    EXPECT_EQ(view.Caption(), "Service History | blockmap-8c-0Z1-bad.csv | Cancel [ESC]")
        << "the values shown come from this map";
    // The note has its own wording for a partial read, so the values shown are not taken for a
    // complete map.
    EXPECT_EQ(view.Notes(),
              std::vector<std::string>{"Battery-module map read up to a value that does not convert: "
                                       "blockmap-8c-0Z1-bad.csv"});
}

// Leaves traces of an earlier read in fields, a colour, a bar, the module serials and a cell
// voltage, then reads a small map that sets almost nothing. Whatever survives shows up as an extra
// change.
TEST_F(HVBatteryRead, NothingOfAnEarlierMapMixesIntoTheNext) {
    Read(BatteryGeneration::Newer, Fixture(kNewerMap).string());
    // Confirms that the serials were filled; otherwise finding them empty at the end would prove
    // nothing.
    ASSERT_EQ(AppState().ModuleSerials[11], "CM12SN0012");
    view.SetColour(HVField::E_TempDiff, HVColour::Red);
    view.Set(HVField::E_HV_Content, "71.3");  // a gateway value of the earlier read
    view.SetBar(HVBar::PB_Charge, 71);

    testutil::TempDir dir;
    auto small = dir.Write("blockmap-8c-0Z1-small.csv",
                           "IDE00010,Serial number,SN9,\r\nMAS04649,Cell voltage 1,3.800,V\r\n"
                           "MAS07758,Cell voltage 96,3.900,V\r\n");
    AppState().CellVoltages[1] = 4000;  // an earlier file's cell 2
    Read(BatteryGeneration::Older, small.string());

    // The expected view starts from the defaults, so only what the small map itself brings remains
    // in the comparison. The map has no temperatures, which is why the label for their difference
    // is blank.
    HVBatView expected;
    expected.SetCaption(view.Caption());
    expected.Set(HVField::L_TempDiff, "");  // empty until a difference is formed
    EXPECT_EQ(Changes(expected, view), "E_BatSerial=SN9|E_NoBatCell=96|E_CellV_Mean=3800.00")
        << "fields, labels, colours and bars of the earlier read are gone; the mean uses this map's cells only";
    // Serials and cell voltages live in the application state, not in the view, so the comparison
    // of views cannot catch leftovers there.
    for (const auto& serial : AppState().ModuleSerials) EXPECT_EQ(serial, "");
    EXPECT_EQ(AppState().CellVoltages[1], 0);
}

// Without a VIN in the name, a map dropped alone cannot be matched to the car already shown, so
// the other half of the display must be emptied. Maps handed over in one call are treated as
// belonging together and both stay.
TEST_F(HVBatteryRead, AMapAloneWithoutAVinDoesNotStandBesideAnotherCarsValues) {
    testutil::TempDir dir;
    const auto mapNoVin = dir.Write("blockmap-8c-0Z3915599L.csv", "IDE05417,Battery type,LFP,\r\n");
    const auto gatewayNoVin = dir.Write("blockmap-19-85F.csv", "MAS16744-IDE01839,12V level,64,%\r\n");

    // One car's pair, then a battery map whose name carries no VIN.
    Read(BatteryGeneration::Newer, Fixture(kNewerMap).string(), Fixture(kNewerGateway).string());
    // Makes sure a gateway value was present before the check that it disappears.
    ASSERT_EQ(view.Text(HVField::E_12V_Level), "91");
    Read(BatteryGeneration::Newer, mapNoVin.string());
    EXPECT_EQ(view.Text(HVField::E_BatType), "LFP");
    // These fields are filled from the gateway map, so a battery map read alone must leave them
    // empty. The charge bar follows the first of them and has to fall to 0 with it.
    for (HVField f : {HVField::E_HV_Content, HVField::E_IDE09080MAS08265, HVField::E_12V_Level,
                      HVField::E_IDE15558, HVField::E_IDE15522})
        EXPECT_EQ(view.Text(f), "") << HVFieldName(f) << " of the other car stayed";
    EXPECT_EQ(view.Bar(HVBar::PB_Charge), 0);

    // One car's pair, then a gateway map whose name carries no VIN.
    view = HVBatView();
    // The reverse case: the gateway map comes alone, so the battery fields and the module serials
    // have to go.
    Read(BatteryGeneration::Newer, Fixture(kNewerMap).string(), Fixture(kNewerGateway).string());
    Read(BatteryGeneration::Newer, "", gatewayNoVin.string());
    EXPECT_EQ(view.Text(HVField::E_12V_Level), "64");
    EXPECT_EQ(view.Text(HVField::E_BatPart), "") << "the other car's battery stayed";
    EXPECT_EQ(view.Text(HVField::E_BatSerial), "");
    for (const auto& serial : AppState().ModuleSerials) EXPECT_EQ(serial, "");

    // Two names without a VIN, which the intake hands over together: both are read.
    view = HVBatView();
    // The battery map is first read alone and then again with its gateway, so the joint read has
    // to work on top of an earlier one.
    Read(BatteryGeneration::Newer, mapNoVin.string());
    Read(BatteryGeneration::Newer, mapNoVin.string(), gatewayNoVin.string());
    EXPECT_EQ(view.Text(HVField::E_BatType), "LFP");
    EXPECT_EQ(view.Text(HVField::E_12V_Level), "64");
}

// The clearing for a different car must not depend on the new map being read to its end. Here the
// VIN differs and the read breaks off at "n/a", yet the first car's gateway values must be gone.
TEST_F(HVBatteryRead, AnotherCarsMapThatStopsPartWayDoesNotStandBesideTheFirstCarsGateway) {
    testutil::TempDir dir;
    // Another car's battery map whose reading stops on a value that is no number.
    const auto stopping =
        dir.Write("blockmap-8c-0Z3915599L-WVWZZZE1ZKP099999.csv",
                  "IDE05417,Battery type,LFP,\r\nIDE08217-MAS02985,Highest cell,n/a,V\r\n");
    Read(BatteryGeneration::Newer, Fixture(kNewerMap).string(), Fixture(kNewerGateway).string());
    ASSERT_EQ(view.Text(HVField::E_12V_Level), "91");
    auto messages = Read(BatteryGeneration::Newer, stopping.string());
    ASSERT_FALSE(messages.empty()) << "the map stops on its conversion error";
    EXPECT_EQ(view.Text(HVField::E_BatType), "LFP") << "the rows before the stop stay";
    for (HVField f : {HVField::E_HV_Content, HVField::E_IDE09080MAS08265, HVField::E_12V_Level,
                      HVField::E_IDE15558, HVField::E_IDE15522})
        EXPECT_EQ(view.Text(f), "") << HVFieldName(f) << " of the first car stayed beside the second car's battery";
    EXPECT_EQ(view.Bar(HVBar::PB_Charge), 0);
}

// Covers a counter line too short for the fixed cut from its end: the last 14 characters are "
// 123456789,kWh", with a single comma. The energy then counts as 0 and no conversion error ends
// the read. The total charged comes first in the map so that the percentage has a divisor: 0 /
// 8765.4 gives 0.00.
TEST_F(HVBatteryRead, StoredDcEnergyCutToOneCommaCountsAsZeroAndTheReadGoesOn) {
    testutil::TempDir dir;
    // The last 14 characters of the counter line hold one comma only.
    const std::string counterLine = "IDE01804,Stored DC energy,   123456789,kWh";
    for (BatteryGeneration g : {BatteryGeneration::Older, BatteryGeneration::Newer}) {
        SCOPED_TRACE(g == BatteryGeneration::Older ? "older" : "newer");
        // Each generation starts with an empty view, so the second pass cannot succeed on values
        // from the first.
        view = HVBatView();
        const auto map = dir.Write(g == BatteryGeneration::Older ? "blockmap-8c-0Z1.csv" : "blockmap-8c-0Z3.csv",
                                   "IDE01036-MAS01377,Total charged,8765.4,kWh\r\n" + counterLine +
                                       "\r\nIDE05417,Battery type,NMC,\r\n");
        const auto gateway = dir.Write("blockmap-19-x.csv", "MAS16744-IDE01839,12V level,77,%\r\n");
        auto messages = Read(g, map.string(), gateway.string());
        // The streamed text is evaluated only when the expectation fails, and then the list is not
        // empty, so front() is valid.
        EXPECT_TRUE(messages.empty()) << messages.front().text;
        EXPECT_EQ(view.Text(HVField::E_STD_Hist18), "0.00");
        EXPECT_EQ(view.Text(HVField::E_kwh_pct), "0.00");
        EXPECT_EQ(view.Text(HVField::E_BatType), "NMC") << "the lines after it are read";
        EXPECT_EQ(view.Text(HVField::E_12V_Level), "77") << "the gateway map is read";
        EXPECT_EQ(view.Caption(), std::string("Service History | ") + map.filename().string() +
                                      " | blockmap-19-x.csv | Cancel [ESC]");
    }
}

// File names are raw bytes, but captions and notes must be valid UTF-8. Each byte that does not
// decode becomes one U+FFFD, while the files are still opened under their original names.
TEST_F(HVBatteryRead, NamesThatAreNoUtf8GiveDisplayText) {
    testutil::TempDir dir;
    // Windows-1252 names as an old share writes them: "Ærø" and "é".
    const auto map = dir.Write("blockmap-8c-0Z3-\xC6r\xF8.csv", "IDE05417,Battery type,NMC,\r\n");
    const auto gateway = dir.Write("blockmap-19-85F-caf\xE9.csv", "MAS16744-IDE01839,12V level,77,%\r\n");
    // The value that does not convert leads to the note for a partial read, so that wording is
    // tested with an undecodable name too.
    const auto bad = dir.Write("blockmap-8c-0Z3-\xFF.csv", "IDE08217-MAS02985,Highest cell,n/a,V\r\n");
    Read(BatteryGeneration::Newer, map.string(), gateway.string());
    EXPECT_TRUE(IsValidUtf8(view.Caption())) << view.Caption();
    EXPECT_EQ(view.Caption(),
              "Service History | blockmap-8c-0Z3-\uFFFDr\uFFFD.csv | blockmap-19-85F-caf\uFFFD.csv | Cancel [ESC]");
    EXPECT_EQ(view.Notes(), (std::vector<std::string>{"Battery-module map: blockmap-8c-0Z3-\uFFFDr\uFFFD.csv",
                                                      "Gateway map: blockmap-19-85F-caf\uFFFD.csv"}));
    EXPECT_EQ(view.Text(HVField::E_12V_Level), "77") << "the maps are read";

    Read(BatteryGeneration::Newer, bad.string());
    // The notes of the previous read are replaced, not added to, so just one remains; the check
    // also guards the index below.
    ASSERT_EQ(view.Notes().size(), 1u);
    EXPECT_TRUE(IsValidUtf8(view.Notes()[0])) << view.Notes()[0];
}

// Works on the view alone, without application state, and so needs no fixture. Every field and bar
// is filled first, so that whatever activation leaves alone can be recognised.
TEST(HVBatteryView, ActivationClearsWhatItShould) {
    HVBatView view;
    // The casts rely on the enumerators running from 0 up to the count without gaps.
    for (size_t i = 0; i < kHVFieldCount; ++i) view.Set(static_cast<HVField>(i), "x");
    for (size_t i = 0; i < kHVBarCount; ++i) view.SetBar(static_cast<HVBar>(i), 50);
    view.SetColour(HVField::E_CellDiff, HVColour::Red);
    view.ClearOnActivate();
    std::string kept;
    for (size_t i = 0; i < kHVFieldCount; ++i)
        if (view.Text(static_cast<HVField>(i)) == "x") kept += std::string(HVFieldName(static_cast<HVField>(i))) + " ";
    // The names are collected in enumerator order, each followed by a space. Reordering the fields
    // changes this text even when the same ones are kept.
    EXPECT_EQ(kept,
              "E_BatSerial E_NoBatCell E_CellV_Mean E_IDE15558 E_IDE15522 E_PilotLine_IDE06404 L_ChargeDiff "
              "L_MAS02199MAS02985 L_MAS02200MAS02985 L_U_IDE01036MAS01375 L_U_IDE01036MAS01376 ");
    EXPECT_EQ(view.Text(HVField::L_IDE01036MAS01375), "HV Bat. history data charge") << "label text set again";
    // Activation resets texts and two of the bars but leaves colours as they were.
    EXPECT_EQ(view.Colour(HVField::E_CellDiff), HVColour::Red);
    EXPECT_EQ(view.Bar(HVBar::PB_BatSize), 0);
    EXPECT_EQ(view.Bar(HVBar::PB_HV_Level), 0);
    EXPECT_EQ(view.Bar(HVBar::PB_Charge), 50);
    EXPECT_EQ(view.Bar(HVBar::PB_12V), 50);

    // Bars are limited to the range 0 to 120 when set, so 500 becomes 120 and -4 becomes 0.
    view.SetBar(HVBar::PB_Charge, 500);
    EXPECT_EQ(view.Bar(HVBar::PB_Charge), 120);
    view.SetBar(HVBar::PB_12V, -4);
    EXPECT_EQ(view.Bar(HVBar::PB_12V), 0);
}
