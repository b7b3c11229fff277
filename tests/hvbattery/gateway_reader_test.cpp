// The gateway's map of both battery generations: each identifier test on
// single lines, the socket block and the DC charge per minute with the lines
// they read on, and whole maps read alone or after the battery-module map.
#include <gtest/gtest.h>

#include <vector>

#include "hv_test_util.h"
#include "hvbattery/gateway_reader.h"
#include "hvbattery/hv_battery.h"
#include "app/app_state.h"
#include "platform/cp1252.h"
#include "platform/locale_info.h"
#include "platform/pascal_text.h"
#include "test_util.h"

using namespace ostrevik;
using hvtest::Changes;
using testutil::Fixture;
using G = BatteryGeneration;

namespace {

// The file names are test data themselves: the notes, captions and ShortFileName expected below
// spell them out, so renaming a fixture file breaks those checks.
const char* kOlderGateway = "hvbattery/blockmap-19-1EE-WVWZZZE1ZKP012345.csv";
const char* kNewerGateway = "hvbattery/blockmap-19-85F-WVWZZZE2ZRP054321.csv";
const char* kNewerMap = "hvbattery/blockmap-8c-0Z3915599K-WVWZZZE2ZRP054321.csv";

// Ends each line with CR LF, the last one included, so a block built here has no unfinished line
// at its end.
std::string Lines(std::initializer_list<const char*> lines) {
    std::string s;
    for (const char* l : lines) s += std::string(l) + "\r\n";
    return s;
}

// The gateway lines read one after another into `view`, as the read does.
void ApplyAll(G g, const std::string& utf8Text, HVBatView& view) {
    // The loop and ApplyGatewayLine share this one reader. A socket block or a DC charge line
    // takes the lines it needs from it, and the loop then goes on behind them instead of meeting
    // them a second time.
    AnsiTextReader reader;
    // The tests write UTF-8, while the reader works on the map's Windows-1252, hence the
    // conversion first.
    reader.OpenText(Ansi(utf8Text));
    while (!reader.Eof()) ApplyGatewayLine(reader.ReadLine(), reader, g, view);
}

std::string GatewayChanges(G g, const std::string& utf8Text) {
    // `before` stays as constructed, so the result lists only what differs from a new view. A bar
    // set to the 0 it already had does not appear: the newer value -50 gives just
    // "E_HV_Content=-5.".
    HVBatView before, view;
    ApplyAll(g, utf8Text, view);
    return Changes(before, view);
}

// Keeps the order of Notes(), so a test that compares this text also checks the order in which the
// notes were added. An empty text means that there are none.
std::string JoinedNotes(const HVBatView& view) {
    std::string s;
    for (const auto& n : view.Notes()) s += (s.empty() ? "" : "|") + n;
    return s;
}

// The expected changes are name=value pairs joined by "|", with the bars after the fields. An
// empty text states that the line must change nothing.
struct LineCase {
    G generation;
    const char* text;     // one line, or a line with the lines it reads on
    const char* changes;  // what the window shows afterwards
    const char* why;
};

// AppState() and the decimal separator are shared by the whole test program, so the fixture resets
// the state on both sides of a test and the separator afterwards. Without that, one test's file
// name or separator could reach the next test.
class GatewayRead : public ::testing::Test {
protected:
    void SetUp() override { AppState() = OstrevikState(); }
    void TearDown() override {
        AppState() = OstrevikState();
        SetUserDecimalSeparator('\0');
    }
    // Sets HVBatPending before each call, so a second read within a test starts with the same flag
    // as the first, whatever the first one left there. Messages come back to the caller; values,
    // notes and caption land in `view`.
    std::vector<HVMessage> Read(G g, const std::string& map, const std::string& gateway) {
        AppState().HVBatPending = true;
        return ReadBatteryMaps(g, map, gateway, view, AppState());
    }
    // Lives as long as the test, so repeated Read calls act on the same window. The tests of what
    // a second read clears or keeps depend on this.
    HVBatView view;
};

}  // namespace

// The position rows guard the newer generation's short identifier: it may begin at character 9 but
// not at character 10. In "MAS16744-IDE01839" the first part with its hyphen takes nine
// characters, so IDE01839 begins at character 10 there and only the compound test applies.
TEST(GatewayLines, EachIdentifierTest) {
    // Two energy traces. Older "2960.0" loses the character before its last one, which here is the
    // point, giving "29600"; a point after the second character makes it "29.600". Newer "64050"
    // loses its last character, giving "6405" and then "64.05". The bar takes the whole number
    // before the point, so "29.64" gives 29.
    const LineCase cases[] = {
        {G::Older, "IDE09074-MAS08256,Maximum energy content,29654,Wh", "E_HV_Content=29.64|PB_Charge=29",
         "older: the character before the last one goes"},
        {G::Newer, "IDE09074-MAS08256,Maximum energy content,29654,Wh", "E_HV_Content=29.65|PB_Charge=29",
         "newer: the last character goes"},
        {G::Older, "IDE09074-MAS08256,Maximum energy content,2960.0,Wh", "E_HV_Content=29.600|PB_Charge=29", ""},
        {G::Older, "IDE09074-MAS08256,Maximum energy content,5,Wh", "E_HV_Content=5.|PB_Charge=5",
         "one character: nothing deleted, the point appended"},
        {G::Newer, "IDE09074-MAS08256,Maximum energy content,-50,Wh", "E_HV_Content=-5.",
         "a bar below its scale stays at 0"},
        {G::Older, "IDE09080-MAS08265,Energy information,2960.0,Wh", "E_IDE09080MAS08265=29.600", "no bar"},
        {G::Newer, "IDE09080-MAS08265,Energy information,64050,Wh", "E_IDE09080MAS08265=64.05", ""},
        {G::Older, "MAS16744-IDE01839,12 V level,78,%", "E_12V_Level=78|PB_12V=78", ""},
        {G::Newer, "MAS16744-IDE01839,12 V level,78,%", "E_12V_Level=78|PB_12V=78", ""},
        {G::Newer, "IDE01839,12 V level,85,%", "E_12V_Level=85|PB_12V=85", "newer: its own identifier"},
        {G::Newer, "12345678IDE01839,12 V level,85,%", "E_12V_Level=85|PB_12V=85", "starting at character 9"},
        {G::Newer, "123456789IDE01839,12 V level,85,%", "", "starting at character 10"},
        {G::Older, "IDE01839,12 V level,85,%", "", "older: only the compound identifier"},
        {G::Newer, "IDE01839,12 V level, 1 50 ,%", "E_12V_Level=150|PB_12V=100", "bar clamped to 100"},
        {G::Older, "MAS16744-MAS00362,12 V voltage, 12.6 ,V", "E_12V_Voltage=12.6", "blanks removed"},
        {G::Newer, "IDE15558,Charging power,11000,W", "E_IDE15558=11000", ""},
        {G::Older, "IDE15558,Charging current,16, A", "", "a field that begins with a blank and an A"},
        {G::Older, "IDE15558,Charging power, A,7200,W", "", "\", A\" anywhere in the line"},
        {G::Older, "IDE00010,Serial number, SN 987 ,", "E_BatSerial=SN987", "older: the gateway's serial"},
        {G::Newer, "IDE00010,Serial number,SN987,", "", "newer: no serial"},
        {G::Older, "ide09074-MAS08256,Maximum energy content,29654,Wh", "", "identifiers are case-sensitive"},
        {G::Older, "IDE09074-MAS08256,Maximum energy content,29654,Wh,IDE09080-MAS08265",
         "E_HV_Content=29.64|E_IDE09080MAS08265=29.64|PB_Charge=29", "several tests act on one line"},
    };
    // Each row gets a view of its own, so no row can pass because of a value that an earlier row
    // left behind.
    for (const auto& c : cases)
        EXPECT_EQ(GatewayChanges(c.generation, std::string(c.text) + "\r\n"), c.changes) << c.text << " (" << c.why
                                                                                          << ")";
}

TEST(GatewayLines, EnergyText) {
    // The short inputs show where the generations part. The older rule needs two characters before
    // it deletes one, so "12" becomes "2" and then "2.". The newer rule deletes the last character
    // even when it is the only one, so "7" leaves nothing but the point.
    EXPECT_EQ(GatewayEnergyText("29654", G::Older), "29.64");
    EXPECT_EQ(GatewayEnergyText("29654", G::Newer), "29.65");
    EXPECT_EQ(GatewayEnergyText("", G::Older), ".");
    EXPECT_EQ(GatewayEnergyText("7", G::Newer), ".");
    EXPECT_EQ(GatewayEnergyText("12", G::Older), "2.");
    EXPECT_EQ(GatewayEnergyText("123", G::Newer), "12.");
}

// The code is two pairs of digits: the first pair is the charger state, the second the connector.
// "0304" reads as state 03, active and charging, on connector 04, DC. The connector decides
// whether a label is written at all; the state only adds words to it.
TEST(GatewayLines, ChargerStateAndConnectorCodesOfTheOlderGeneration) {
    struct Case {
        const char* value;
        const char* label;
    } cases[] = {
        {"0101", "AC China ? connector - Charger NOT active"},
        {"0202", "AC US Type1 connector - Charger active NOT charging"},
        {"0203", "AC EU Type2 connector - Charger active NOT charging"},
        {"0304", "DC connector - Charger active AND charging"},
        {"0403", "AC EU Type2 connector"},  // an unknown charger state adds no words
        {"0205", "earlier"},                // an unknown connector leaves the label
        {"03", "earlier"},                  // no connector code at all
    };
    for (const auto& c : cases) {
        HVBatView view;
        // The text set beforehand tells a label that was left alone from one that was cleared; on
        // a new view both would be empty.
        view.Set(HVField::L_19_chargeconnector, "earlier");
        ApplyAll(G::Older, std::string("IDE15513,Charging connector,") + c.value + ",\r\n", view);
        EXPECT_EQ(view.Text(HVField::L_19_chargeconnector), c.label) << c.value;
    }
    // The newer generation reads sockets on that line, not these codes.
    HVBatView newer;
    // A new view with no text set beforehand: the code 0304, which the older generation turns into
    // words, must leave the label empty.
    ApplyAll(G::Newer, "IDE15513,Charging connector,0304,\r\n", newer);
    EXPECT_EQ(newer.Text(HVField::L_19_chargeconnector), "");
}

TEST(GatewayLines, SocketBlockOfTheNewerGeneration) {
    const std::string block = Lines({"IDE15513-MAS21344,Socket A,1,", "MAS21345,Socket B,4,", "MAS21346,Skipped,x,",
                                     "MAS21347,Skipped,y,", "MAS21348,Socket A,2,", "MAS21349,Socket B,5,",
                                     "MAS21350,Socket A,3,", "MAS21351,Socket B,6,"});
    HVBatView view;
    ApplyAll(G::Newer, block, view);
    // The two blanks after the slash have different sources: one ends the separator, the other
    // begins the socket-B text, which also starts with a blank when it stands alone.
    EXPECT_EQ(view.Text(HVField::L_19_chargeconnector), "Socket A:1 2 3 /  Socket B:4 5 6");

    // A second block without the window being shown again replaces the first.
    ApplyAll(G::Newer, block, view);
    // The same view is used again on purpose: the values of the second pass must not be appended
    // to those of the first.
    EXPECT_EQ(view.Text(HVField::L_19_chargeconnector), "Socket A:1 2 3 /  Socket B:4 5 6");

    // The lines read inside the block are seen by no earlier test; the DC
    // charge per minute runs on the last of them.
    HVBatView inside;
    // The energy line stands where the first skipped line belongs, and the DC line where the
    // second socket-A line belongs. The block therefore swallows the energy line, while the DC
    // line ends the block and is still evaluated, with the minutes line as its divisor.
    ApplyAll(G::Newer,
             Lines({"IDE15513-MAS21344,Socket A,1,", "MAS21345,Socket B,4,",
                    "IDE09074-MAS08256,Maximum energy content,29654,Wh", "MAS21347,Skipped,y,",
                    "IDE15522,DC,2.0,kWh", "IDE15523,Minutes,5,min"}),
             inside);
    EXPECT_EQ(inside.Text(HVField::E_HV_Content), "") << "a skipped line is not searched";
    EXPECT_EQ(inside.Text(HVField::L_19_chargeconnector), " Socket B:4") << "the block ends at the DC line";
    EXPECT_EQ(inside.Text(HVField::E_IDE15522), "0.400") << "2 divided by the next line's 5";

    // A block cut short by the end of the map: what its socket-B lines gave.
    HVBatView cut;
    ApplyAll(G::Newer, Lines({"IDE15513-MAS21344,Socket A,1,", "MAS21345,Socket B,4,", "MAS21346,Skipped,x,"}), cut);
    // The socket-A value 1 is missing because the joined text is formed only when the block is
    // complete; until then the label holds the socket-B text alone.
    EXPECT_EQ(cut.Text(HVField::L_19_chargeconnector), " Socket B:4");

    // Without its socket-A line the socket-A text starts empty.
    HVBatView noA;
    ApplyAll(G::Newer, Lines({"IDE15513-MAS21351,Socket B,6,"}), noA);
    EXPECT_EQ(noA.Text(HVField::L_19_chargeconnector), " /  6");
}

TEST(GatewayLines, DcChargePerMinute) {
    // Trace of the first row: 123.5 has the first decimal 5, so it counts as 124; divided by the
    // 10 of the next line it gives 12.4, shown as "12.400". The last row takes its 10 from an
    // energy line in the same way, so the divisor line is not checked for its identifier.
    struct Case {
        const char* text;
        const char* shown;
        const char* note;
        const char* why;
    } cases[] = {
        {"IDE15522,DC,123.5,kWh\nIDE15523,Minutes,10,min", "12.400", "", "123.5 rounds to 124"},
        {"IDE15522,DC,123.49,kWh\nIDE15523,Minutes,10,min", "12.300", "", "only the first decimal counts"},
        {"IDE15522,DC,123.5,kWh\nIDE15523,Minutes,0,min", "0.000", "", "divided by 0: 0"},
        {"IDE15522,DC,0.4,kWh\nIDE15523,Minutes,n/a,min", "0.000", "", "rounds to 0: the next line is not converted"},
        {"IDE15522,DC,0.4,kWh", "0.000", "", "rounds to 0 on the last line"},
        {"IDE15522,DC,2.0,kWh\nIDE15523,Minutes,3,min", "0.667", "", "five significant digits, three decimals"},
        {"IDE15522,DC,123,kWh\nIDE15523,Minutes,10,min", "12.300",
         "DC charge per minute 123 has no decimal digit: taken as a whole number.", "mended: no point"},
        {"IDE15522,DC,123.,kWh\nIDE15523,Minutes,10,min", "12.300",
         "DC charge per minute 123. has no decimal digit: taken as a whole number.", "no digit after the point"},
        {"IDE15522,DC,123.5,kWh", "",
         "DC charge per minute: the map ends before the value it is divided by; the field stays empty.",
         "mended: the last line of the map"},
        {"IDE15522,DC,123.5,kWh\nIDE09074-MAS08256,Maximum energy content,10,Wh", "12.400", "",
         "the next line is only the divisor: the energy content stays"},
    };
    for (const auto& c : cases) {
        HVBatView view;
        // Set beforehand so that the row without a next line proves something: the field must be
        // emptied, not keep the value of an earlier read.
        view.Set(HVField::E_IDE15522, "earlier");
        ApplyAll(G::Older, c.text, view);
        EXPECT_EQ(view.Text(HVField::E_IDE15522), c.shown) << c.text << " (" << c.why << ")";
        EXPECT_EQ(JoinedNotes(view), c.note) << c.text;
        // Checked for each row, though only the last one holds an energy line: that line is used
        // up as the divisor and must not fill its own field.
        EXPECT_EQ(view.Text(HVField::E_HV_Content), "") << c.text;
    }
    // These tests have no fixture to clean up after them, so the separator is put back by hand
    // below. Left at a comma, it would carry over into later tests.
    SetUserDecimalSeparator(',');
    EXPECT_EQ(GatewayChanges(G::Newer, "IDE15522,DC,123.5,kWh\nIDE15523,Minutes,10,min\n"), "E_IDE15522=12.400")
        << "a comma separator is shown as a point";
    SetUserDecimalSeparator('\0');
}

TEST(GatewayLines, ValuesTakenInPartAndValuesThatEndTheRead) {
    HVBatView view;
    // The text is shown as read, while the bar can only hold a whole number, so 85.5 splits into
    // the text "85.5" and the bar 85, and a note tells of the difference.
    ApplyAll(G::Older, "MAS16744-IDE01839,12 V level,85.5,%\n", view);
    EXPECT_EQ(view.Text(HVField::E_12V_Level), "85.5");
    EXPECT_EQ(view.Bar(HVBar::PB_12V), 85);
    EXPECT_EQ(JoinedNotes(view), "12 V battery level 85.5 is not a whole number: its bar shows 85.");

    HVBatView energy;
    // A bar of 70 beforehand shows that a missing number empties the bar. Starting from 0, the
    // check could not tell emptied from untouched.
    energy.SetBar(HVBar::PB_Charge, 70);
    ApplyAll(G::Newer, "IDE09074-MAS08256,Maximum energy content,,Wh\n", energy);
    EXPECT_EQ(energy.Text(HVField::E_HV_Content), ".");
    EXPECT_EQ(energy.Bar(HVBar::PB_Charge), 0);
    EXPECT_EQ(JoinedNotes(energy), "Maximum energy content \".\" has no whole number: its bar stays empty.");

    // Values that are no numbers at all still end the read.
    const char* ending[] = {
        "MAS16744-IDE01839,12 V level,n/a,%",
        "MAS16744-IDE01839,12 V level,x.5,%",
        "IDE09074-MAS08256,Maximum energy content,abcd,Wh",
        "IDE15522,DC,n/a,kWh\nIDE15523,Minutes,10,min",
        "IDE15522,DC,12.x,kWh\nIDE15523,Minutes,10,min",
        "IDE15522,DC,123.5,kWh\nIDE15523,Minutes,ten,min",
        "IDE15522,DC,123.5,kWh\n\n",  // an empty next line while the value is not 0
    };
    // The DC rows have a first value that does not round to 0. This matters: with 0.4 the next
    // line is not converted, and even "n/a" there passes without an error, as the DC test above
    // shows.
    for (const char* text : ending) {
        HVBatView v;
        EXPECT_THROW(ApplyAll(G::Older, text, v), EConvertError) << text;
    }
}

TEST_F(GatewayRead, OlderGatewayAlone) {
    auto messages = Read(G::Older, "", Fixture(kOlderGateway).string());
    EXPECT_TRUE(messages.empty());
    // Compared with a window as it is shown rather than with a new view, so texts that showing the
    // window sets do not count as changes.
    EXPECT_EQ(Changes(hvtest::ShownWindow(), view),
              "E_BatSerial=SN987654|E_HV_Content=29.64|E_IDE09080MAS08265=29.600|E_12V_Level=78|E_12V_Voltage=12.6|"
              "E_IDE15558=7200|E_IDE15522=12.400|L_19_chargeconnector=DC connector - Charger active AND charging|"
              "PB_Charge=29|PB_12V=78");
    // The caption holds at most the first 36 characters of the file name, which cuts this one
    // after ".cs". ShortFileName keeps the full name.
    EXPECT_EQ(view.Caption(), "Service History | blockmap-19-1EE-WVWZZZE1ZKP012345.cs | Cancel [ESC]");
    EXPECT_EQ(AppState().ShortFileName, "blockmap-19-1EE-WVWZZZE1ZKP012345.csv");
    EXPECT_TRUE(AppState().FileOpened);
    EXPECT_EQ(JoinedNotes(view),
              "Gateway map: blockmap-19-1EE-WVWZZZE1ZKP012345.csv|No battery-module map (blockmap-8c, adpmap-8c): "
              "identity, cells, charge levels, temperatures and energy history are not read.");
}

TEST_F(GatewayRead, NewerGatewayAloneThenWithItsBatteryMap) {
    EXPECT_TRUE(Read(G::Newer, "", Fixture(kNewerGateway).string()).empty());
    EXPECT_EQ(Changes(hvtest::ShownWindow(), view),
              "E_HV_Content=77.41|E_IDE09080MAS08265=64.05|E_12V_Level=91|E_12V_Voltage=12.4|E_IDE15558=11000|"
              "E_IDE15522=4.690|L_19_chargeconnector=Socket A:Type2 locked 16A /  Socket B:CCS plugged 0A|"
              "PB_Charge=77|PB_12V=91");

    // The same gateway map again, now with its battery map: the sockets are
    // shown once, and the notes tell of both maps.
    EXPECT_TRUE(Read(G::Newer, Fixture(kNewerMap).string(), Fixture(kNewerGateway).string()).empty());
    EXPECT_EQ(view.Text(HVField::L_19_chargeconnector), "Socket A:Type2 locked 16A /  Socket B:CCS plugged 0A");
    EXPECT_EQ(view.Text(HVField::E_BatPart), "CM1:0Z3 915 599 K");
    EXPECT_EQ(JoinedNotes(view),
              "Battery-module map: blockmap-8c-0Z3915599K-WVWZZZE2ZRP054321.csv|"
              "Gateway map: blockmap-19-85F-WVWZZZE2ZRP054321.csv");

    // The battery map alone: the gateway values of the earlier read go, and
    // the notes say that no gateway map was read this time.
    EXPECT_TRUE(Read(G::Newer, Fixture(kNewerMap).string(), "").empty());
    // The view still held 91 from the read before, so an empty field here proves that a read
    // without a gateway map clears the gateway values.
    EXPECT_EQ(view.Text(HVField::E_12V_Level), "");
    EXPECT_EQ(view.Text(HVField::L_19_chargeconnector), "");
    EXPECT_EQ(JoinedNotes(view),
              "Battery-module map: blockmap-8c-0Z3915599K-WVWZZZE2ZRP054321.csv|No gateway map (blockmap-19): "
              "energy content, 12 V battery, charging and DC charge are not read.");
    EXPECT_EQ(view.Caption(), "Service History | blockmap-8c-0Z3915599K-WVWZZZE2ZRP05 | Cancel [ESC]");
}

TEST_F(GatewayRead, AGatewayMapReadAgainShowsOnlyItsOwnValues) {
    // Fills energy, charging, connector and serial first, so that the small map with its single
    // line has something to clear.
    Read(G::Older, "", Fixture(kOlderGateway).string());
    testutil::TempDir dir;
    auto small = dir.Write("blockmap-19-1EE-small.csv", "MAS16744-IDE01839,12 V level,64,%\r\n");
    Read(G::Older, "", small.string());
    EXPECT_EQ(Changes(hvtest::ShownWindow(), view), "E_12V_Level=64|PB_12V=64")
        << "the earlier map's energy, charging and connector values are gone, and the serial it gave";
}

TEST_F(GatewayRead, WhichFileIsTheGatewayMap) {
    testutil::TempDir dir;
    auto gateway = dir.Write("BLOCKMAP-19-1EE-upper.csv", "MAS16744-IDE01839,12 V level,64,%\r\n");
    // The only name given, in capitals: it is the gateway map.
    std::vector<HVMessage> messages;
    // The path stands in the first place, not in the second where Read puts the gateway map. It is
    // found by its name, and capitals make no difference.
    EXPECT_EQ(ReadGatewayLog(gateway.string(), "", G::Older, view, AppState(), messages), GatewayPass::Read);
    EXPECT_EQ(view.Text(HVField::E_12V_Level), "64");
    EXPECT_EQ(AppState().ShortFileName, "BLOCKMAP-19-1EE-upper.csv");

    // Neither name is a gateway map: nothing is opened.
    AppState().ShortFileName = "earlier.csv";
    EXPECT_EQ(ReadGatewayLog(Fixture(kNewerMap).string(), "", G::Newer, view, AppState(), messages),
              GatewayPass::NoGatewayMap);
    EXPECT_EQ(ReadGatewayLog("", "", G::Newer, view, AppState(), messages), GatewayPass::NoGatewayMap);
    EXPECT_EQ(AppState().ShortFileName, "earlier.csv");
    EXPECT_TRUE(messages.empty());

    // A gateway map that cannot be opened: the message, and no caption.
    auto result = Read(G::Older, "", (dir / "blockmap-19-1EE-missing.csv").string());
    // Stops the test when the count is wrong, as the next line reads element 0.
    ASSERT_EQ(result.size(), 1u);
    EXPECT_EQ(result[0].text, "No Fullsweep file is found!");
    EXPECT_EQ(view.Caption(), "HV Battery information");
    // The name is stored even though the file could not be opened, so ShortFileName alone does not
    // prove a successful read.
    EXPECT_EQ(AppState().ShortFileName, "blockmap-19-1EE-missing.csv");
}

TEST_F(GatewayRead, ValuesTakenInPartAreNotedAndTheReadGoesOn) {
    auto messages = Read(G::Older, "", Fixture("hvbattery/blockmap-19-1EE-values-in-part.csv").string());
    EXPECT_TRUE(messages.empty());
    // The DC field is absent from the list because its divisor is missing; the third note below
    // reports that.
    EXPECT_EQ(Changes(hvtest::ShownWindow(), view), "E_HV_Content=.|E_12V_Level=85.5|PB_12V=85");
    // The notes follow the course of the read: the map's name, then one note for each value taken
    // in part, and at the end the map that was not given.
    EXPECT_EQ(JoinedNotes(view),
              "Gateway map: blockmap-19-1EE-values-in-part.csv|"
              "12 V battery level 85.5 is not a whole number: its bar shows 85.|"
              "Maximum energy content \".\" has no whole number: its bar stays empty.|"
              "DC charge per minute: the map ends before the value it is divided by; the field stays empty.|"
              "No battery-module map (blockmap-8c, adpmap-8c): identity, cells, charge levels, temperatures and "
              "energy history are not read.");
    EXPECT_EQ(view.Caption(), "Service History | blockmap-19-1EE-values-in-part.csv | Cancel [ESC]");
}

TEST_F(GatewayRead, AValueThatDoesNotConvertEndsTheRead) {
    testutil::TempDir dir;
    // The failing line stands in the middle, so one map shows what happens to the lines before it,
    // to the line itself and to the lines after it.
    auto bad = dir.Write("blockmap-19-85F-bad.csv",
                         "MAS16744-MAS00362,12 V voltage,12.4,V\r\nIDE01839,12 V level,full,%\r\n"
                         "IDE15558,Charging power,11000,W\r\n");
    // Through ApplyAll the conversion error reaches the caller as an exception; the whole read
    // turns it into a message instead.
    auto messages = Read(G::Newer, "", bad.string());
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, "'full' is not a valid integer value");
    EXPECT_EQ(view.Text(HVField::E_12V_Voltage), "12.4") << "lines before it stay shown";
    EXPECT_EQ(view.Text(HVField::E_12V_Level), "full") << "the field is written before the conversion";
    EXPECT_EQ(view.Text(HVField::E_IDE15558), "") << "lines after it are not read";
    EXPECT_EQ(view.Caption(), "Service History | blockmap-19-85F-bad.csv | Cancel [ESC]")
        << "the values shown come from this map";
    EXPECT_EQ(JoinedNotes(view), "Gateway map read up to a value that does not convert: blockmap-19-85F-bad.csv");
}

TEST_F(GatewayRead, ASocketBlockCutShortByTheEndOfTheMap) {
    // A block that runs into the end of the map is no error: there is no message, and the energy
    // content read from the same map stays.
    EXPECT_TRUE(Read(G::Newer, "", Fixture("hvbattery/blockmap-19-85F-sockets-cut-short.csv").string()).empty());
    EXPECT_EQ(view.Text(HVField::L_19_chargeconnector), " Socket B:CCS");
    EXPECT_EQ(view.Text(HVField::E_HV_Content), "77.41");
}
