#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>

#include "hvbattery/hv_battery.h"
#include "hvbattery/hv_history.h"
#include "intake/fake_tools.h"
#include "main/intake.h"
#include "test_util.h"

using namespace ostrevik;
using intaketest::FakeTools;

namespace {

const std::string kNotSupported = "Hey.. this is not an supported file!";

std::vector<std::string> Texts(const IntakeMessages& m) {
    std::vector<std::string> out;
    for (const auto& x : m) out.push_back(x.text);
    return out;
}

struct DropCase {
    const char* why;
    std::vector<std::string> dropped;
    std::vector<std::string> messages;  // from the drop and the tick
    std::vector<std::string> calls;     // after one tick
};

// Names the case in test listings.
void PrintTo(const DropCase& c, std::ostream* os) { *os << c.why; }

class IntakeDropTable : public ::testing::TestWithParam<DropCase> {};

TEST_P(IntakeDropTable, ClassifiesAndDispatchesOnNextTick) {
    const DropCase& c = GetParam();
    OstrevikState st;
    st.ProgramFolder = "/prog";
    st.CommandLinePending = true;
    FakeTools tools(st);
    IntakeMessages shown = ClassifyDrop(st, c.dropped);
    EXPECT_TRUE(tools.calls.empty()) << "nothing opens while the drop is handled";
    for (auto& m : DispatchTick(st, tools)) shown.push_back(m);
    std::vector<std::string> texts = Texts(shown);
    for (auto& t : texts) t = t.substr(0, t.find('\n'));  // first line of each message
    EXPECT_EQ(texts, c.messages) << c.why;
    EXPECT_EQ(tools.calls, c.calls) << c.why;
    // Whatever was dispatched is not dispatched again.
    tools.calls.clear();
    DispatchTick(st, tools);
    EXPECT_TRUE(tools.calls.empty()) << c.why;
}

const std::string kLong(300, 'n');

INSTANTIATE_TEST_SUITE_P(
    Drops, IntakeDropTable,
    ::testing::Values(
        DropCase{"one report opens on the next tick", {"/d/Fullsweep-WVW.txt"}, {}, {"OpenCar(/d/Fullsweep-WVW.txt)"}},
        DropCase{"report extension in any case", {"/d/SCAN.TXT"}, {}, {"OpenCar(/d/SCAN.TXT)"}},
        DropCase{"a report not last in its drop is not opened; the csv fills slot B only",
                 {"/d/r.txt", "/d/x.csv"}, {}, {}},
        DropCase{"two unknown csv: one box for the first, then compared",
                 {"/d/a.csv", "/d/b.csv"}, {kNotSupported}, {"OpenCompareFile(/d/a.csv,/d/b.csv)"}},
        DropCase{"three csv: only the first two are a pair",
                 {"/d/a.csv", "/d/b.csv", "/d/c.csv"}, {kNotSupported}, {"OpenCompareFile(/d/a.csv,/d/b.csv)"}},
        DropCase{"blockmap-17 first, other csv second: compared, no service history",
                 {"/d/blockmap-17-x.csv", "/d/b.csv"}, {}, {"OpenCompareFile(/d/blockmap-17-x.csv,/d/b.csv)"}},
        DropCase{"blockmap-17 alone: service history", {"/d/blockmap-17-x.csv"}, {}, {"OpenSHFile(/d/blockmap-17-x.csv)"}},
        DropCase{"instrument cluster 10A-920-320: no service history, slot A and a box",
                 {"/d/blockmap-17-10a-920-320.csv"}, {kNotSupported}, {}},
        DropCase{"a report last cancels the service history of its drop",
                 {"/d/blockmap-17-x.csv", "/d/r.txt"}, {}, {"OpenCar(/d/r.txt)"}},
        DropCase{"lighting map converted", {"/d/ADPMAP-09-x.csv"}, {}, {"OpenLampHexFile(/d/ADPMAP-09-x.csv)"}},
        DropCase{"lighting map with 1EA-937 not converted", {"/d/adpmap-09-1EA-937.csv"}, {kNotSupported}, {}},
        DropCase{"module and gateway log, older generation",
                 {"/d/blockmap-8c-0Z1.csv", "/d/blockmap-19-x.csv"}, {},
                 {"OpenBCFile(/d/blockmap-8c-0Z1.csv,/d/blockmap-19-x.csv)"}},
        DropCase{"newer generation", {"/d/adpmap-8c-0Z3.csv", "/d/blockmap-19-x.csv"}, {},
                 {"OpenNewBCFile(/d/adpmap-8c-0Z3.csv,/d/blockmap-19-x.csv)"}},
        DropCase{"both readers",
                 {"/d/blockmap-8c-0Z1.csv", "/d/blockmap-19-85F.csv"}, {},
                 {"OpenBCFile(/d/blockmap-8c-0Z1.csv,/d/blockmap-19-85F.csv)",
                  "OpenNewBCFile(/d/blockmap-8c-0Z1.csv,/d/blockmap-19-85F.csv)"}},
        DropCase{"battery log without generation marker: said once, flag cleared",
                 {"/d/blockmap-8c-x.csv"}, {kNotSupported}, {}},
        DropCase{"generation marker in a folder name does not count",
                 {"/d/0Z3-car/blockmap-8c-0Z1.csv"}, {}, {"OpenBCFile(/d/0Z3-car/blockmap-8c-0Z1.csv,)"}},
        DropCase{"battery history file", {"/d/Hist_WVW.txt"}, {}, {"OpenBatFile(/d/Hist_WVW.txt)"}},
        DropCase{"a report in a folder named Hist stays a report",
                 {"/home/History/Fullsweep.txt"}, {}, {"OpenCar(/home/History/Fullsweep.txt)"}},
        DropCase{"a csv in a folder named blockmap-17 is no service history",
                 {"/d/blockmap-17/a.csv", "/d/b.csv"}, {kNotSupported}, {"OpenCompareFile(/d/blockmap-17/a.csv,/d/b.csv)"}},
        DropCase{"unsupported file", {"/d/notes.doc"}, {kNotSupported}, {}},
        DropCase{"history, lighting map and report in one drop: the dispatch order",
                 {"/d/Hist1.txt", "/d/adpmap-09.csv", "/d/r.txt"}, {},
                 {"OpenCar(/d/r.txt)", "OpenBatFile(/d/Hist1.txt)", "OpenLampHexFile(/d/adpmap-09.csv)"}},
        DropCase{"names longer than 260 characters are kept whole",
                 {"/d/" + kLong + "/Fullsweep-" + kLong + ".txt"}, {},
                 {"OpenCar(/d/" + kLong + "/Fullsweep-" + kLong + ".txt)"}}));

TEST(IntakeDrop, SlotsAndFlagsOfAMixedDrop) {
    OstrevikState st;
    st.HVBatPending = true;  // left from an earlier drop: survives
    st.ScanDispatched = true;
    ClassifyDrop(st, {"/d/r.txt", "/d/x.csv"});
    EXPECT_EQ(st.CompareFileName2, "/d/x.csv");
    EXPECT_TRUE(st.ComparePending);
    EXPECT_EQ(st.ScanFileName, "");
    EXPECT_FALSE(st.ScanDispatched);
    EXPECT_TRUE(st.HVBatPending);

    // The pair completes with slot A from an earlier paste.
    OstrevikState st2;
    st2.CompareFileName1 = "/p/a.csv";
    FakeTools tools(st2);
    ClassifyDrop(st2, {"/d/r.txt", "/d/x.csv"});
    DispatchTick(st2, tools);
    EXPECT_EQ(tools.calls, std::vector<std::string>{"OpenCompareFile(/p/a.csv,/d/x.csv)"});
}

TEST(IntakeDrop, UnsupportedIsNotReportedWhileAnEarlierBatteryLogWaits) {
    OstrevikState st;
    st.HVBatPending = true;
    EXPECT_TRUE(ClassifyDrop(st, {"/d/notes.doc"}).empty());
}

TEST(IntakeDrop, SameReportDroppedAgainOpensAgain) {
    OstrevikState st;
    FakeTools tools(st);
    ClassifyDrop(st, {"/d/r.txt"});
    DispatchTick(st, tools);
    ClassifyDrop(st, {"/d/r.txt"});
    DispatchTick(st, tools);
    EXPECT_EQ(tools.calls, (std::vector<std::string>{"OpenCar(/d/r.txt)", "OpenCar(/d/r.txt)"}));
}

TEST(IntakeDispatch, ReportIsHandedOverOncePerDrop) {
    // An opener that keeps the slot (still busy, e.g. in its dialog) is not called twice.
    OstrevikState st;
    struct KeepingTools : intaketest::FakeTools {
        using FakeTools::FakeTools;
        void OpenCar(const std::string& r) override { calls.push_back("OpenCar(" + r + ")"); }
    } tools(st);
    ClassifyDrop(st, {"/d/r.txt"});
    DispatchTick(st, tools);
    DispatchTick(st, tools);
    EXPECT_EQ(tools.calls.size(), 1u);
}

TEST(IntakeDispatch, UploadRequestRunsTheUpload) {
    OstrevikState st;
    FakeTools tools(st);
    tools.uploadRequested = true;
    DispatchTick(st, tools);
    DispatchTick(st, tools);
    EXPECT_EQ(tools.calls, std::vector<std::string>{"Startupload"});
}

TEST(IntakeDispatch, BatteryLogWithoutMarkerDoesNotHideALaterDrop) {
    OstrevikState st;
    FakeTools tools(st);
    ClassifyDrop(st, {"/d/blockmap-8c-unknown.csv"});
    IntakeMessages m = DispatchTick(st, tools);
    ASSERT_EQ(m.size(), 1u);
    EXPECT_NE(m[0].text.find("blockmap-8c-unknown.csv"), std::string::npos);
    EXPECT_FALSE(st.HVBatPending);
    EXPECT_TRUE(DispatchTick(st, tools).empty()) << "told once";
    // A later unsupported drop is reported again.
    EXPECT_EQ(Texts(ClassifyDrop(st, {"/d/x.doc"})), std::vector<std::string>{kNotSupported});
}

struct CommandLineCase {
    const char* why;
    std::string argument;
    std::vector<std::string> calls;
};

TEST(IntakeCommandLine, SlashBOnTheFirstTick) {
    const CommandLineCase cases[] = {
        {"relative name under Logs", "/B:Hist_1.txt", {"OpenBatFile(/prog/Logs/Hist_1.txt)"}},
        {"any letter case", "/b:Hist_1.txt", {"OpenBatFile(/prog/Logs/Hist_1.txt)"}},
        {"absolute path used as it is", "/B:/data/x/Hist_2.txt", {"OpenBatFile(/data/x/Hist_2.txt)"}},
        {"quoted name", "/B:\"Hist 3.txt\"", {"OpenBatFile(/prog/Logs/Hist 3.txt)"}},
        {"without /B: nothing is dispatched", "Hist_1.txt", {}},
        {"/B: in the middle is no command", "x/B:Hist_1.txt", {}},
    };
    for (const auto& c : cases) {
        OstrevikState st;
        st.ProgramFolder = "/prog";
        st.BatHistFileName = c.argument;
        FakeTools tools(st);
        DispatchTick(st, tools);
        DispatchTick(st, tools);
        EXPECT_EQ(tools.calls, c.calls) << c.why;
    }
}

TEST(IntakeCommandLine, FullPathIsHandedOnAsPending) {
    OstrevikState st;
    st.ProgramFolder = "/prog";
    st.BatHistFileName = "/B:Hist_1.txt";
    struct Probe : FakeTools {
        using FakeTools::FakeTools;
        OstrevikState* s = nullptr;
        bool pendingSeen = false;
        void OpenBatFile(const std::string& p) override {
            pendingSeen = s->BatHistPending;
            FakeTools::OpenBatFile(p);
        }
    } tools(st);
    tools.s = &st;
    DispatchTick(st, tools);
    EXPECT_TRUE(tools.pendingSeen) << "the battery window takes a pending name as a full path";
    EXPECT_FALSE(st.CommandLinePending);
}

TEST(IntakeCommandLine, ArgumentIsNotDispatchedAfterAnotherTool) {
    OstrevikState st;
    st.BatHistFileName = "/B:Hist_1.txt";
    st.LampHexFileName = "/d/adpmap-09.csv";
    st.LampHexPending = true;
    FakeTools tools(st);
    DispatchTick(st, tools);  // the first tick dispatches both, history first
    EXPECT_EQ(tools.calls.front().substr(0, 11), "OpenBatFile");
    EXPECT_FALSE(st.CommandLinePending);

    OstrevikState st2;
    st2.BatHistFileName = "/B:Hist_1.txt";
    st2.CommandLinePending = false;  // a tool was dispatched before
    FakeTools tools2(st2);
    DispatchTick(st2, tools2);
    EXPECT_TRUE(tools2.calls.empty());
}

TEST(IntakePaste, FillsTheComparePair) {
    {
        OstrevikState st;
        auto m = PasteComparePair(st, std::vector<std::string>{"/a/one.csv", "/a/two.csv", "/a/three.csv"});
        EXPECT_TRUE(m.empty());
        EXPECT_EQ(st.CompareFileName1, "/a/one.csv");
        EXPECT_EQ(st.CompareFileName2, "/a/two.csv");
        EXPECT_TRUE(st.ComparePending);
        FakeTools tools(st);
        DispatchTick(st, tools);
        EXPECT_EQ(tools.calls, std::vector<std::string>{"OpenCompareFile(/a/one.csv,/a/two.csv)"});
    }
    {
        OstrevikState st;
        st.CompareFileName2 = "/old/b.csv";
        auto m = PasteComparePair(st, std::vector<std::string>{"/a/one.csv"});
        ASSERT_EQ(m.size(), 1u);
        EXPECT_EQ(m[0].text, "Only 1 Adaptation file is inserted!");
        EXPECT_FALSE(m[0].error);
        EXPECT_EQ(st.CompareFileName2, "");
        EXPECT_TRUE(st.ComparePending);
        FakeTools tools(st);
        DispatchTick(st, tools);
        EXPECT_TRUE(tools.calls.empty()) << "waits for a second name";
    }
    {
        // No file list: nothing changes; the message only when slot B is empty.
        OstrevikState st;
        EXPECT_EQ(PasteComparePair(st, std::nullopt).size(), 1u);
        EXPECT_FALSE(st.ComparePending);
        st.CompareFileName2 = "/x/b.csv";
        EXPECT_TRUE(PasteComparePair(st, std::nullopt).empty());
        EXPECT_FALSE(st.ComparePending);
    }
    {
        OstrevikState st;
        std::string longName = "/a/" + std::string(400, 'x') + ".csv";
        PasteComparePair(st, std::vector<std::string>{longName, longName + "2"});
        EXPECT_EQ(st.CompareFileName1, longName) << "not cut at 260 characters";
    }
}

TEST(IntakePaste, PathsFromText) {
    EXPECT_EQ(PathsFromClipboardText("file:///home/u/a%20b/adp%C3%A6.csv\r\nfile:///home/u/two.csv\n"),
              (std::vector<std::string>{"/home/u/a b/adp\xC3\xA6.csv", "/home/u/two.csv"}));
    EXPECT_EQ(PathsFromClipboardText("copy\nfile://localhost/x/1.csv\n/x/2.csv"),
              (std::vector<std::string>{"/x/1.csv", "/x/2.csv"}));
    EXPECT_EQ(PathsFromClipboardText("\"C:\\Logs\\a.csv\"\nD:/b.csv\nfile:///C:/c.csv"),
              (std::vector<std::string>{"C:\\Logs\\a.csv", "D:/b.csv", "C:/c.csv"}));
    EXPECT_TRUE(PathsFromClipboardText("hello world\nP0101 00").empty());
    EXPECT_TRUE(PathsFromClipboardText("").empty());
    EXPECT_EQ(PathsFromClipboardText("file:///x/100%.csv"), std::vector<std::string>{"/x/100%.csv"});
}

TEST(IntakeSystemCommands, DownloadPageBySiteSelector) {
    EXPECT_EQ(DownloadPage(1), factory::kDownloadPageDanish);
    for (int s : {2, 3, 6}) EXPECT_EQ(DownloadPage(s), factory::kDownloadPageEnglish);
    for (int s : {0, 7, -1}) EXPECT_EQ(DownloadPage(s), "");
}

TEST(IntakeNames, FileNameAndExtension) {
    EXPECT_EQ(FileNameOf("/a/b.c/d.TXT"), "d.TXT");
    EXPECT_EQ(FileNameOf("C:\\x\\y.csv"), "y.csv");
    EXPECT_EQ(LowerExtension("/a/b.c/d.TXT"), ".txt");
    EXPECT_EQ(LowerExtension("/a/b.c/noext"), "");
    EXPECT_EQ(LowerExtension(""), "");
}

}  // namespace

// Sequences of drops, each followed by a tick: the calls of the last tick.
TEST(IntakeDrop, MapsFromEarlierDropsPairOnlyWhenBothNamesSayTheSameCar) {
    const std::string map1 = "/d/blockmap-8c-0Z3915599K-WVWZZZE2ZRP054321.csv";
    const std::string gw1 = "/d/blockmap-19-85F-WVWZZZE2ZRP054321.csv";
    const std::string mapNoVin = "/d/blockmap-8c-0Z3915599L.csv";
    const std::string gwNoVin = "/d/blockmap-19-85F.csv";
    const std::string refused = "/d/blockmap-8c-WVWZZZE2ZRP054321.csv";  // no generation marker
    const std::string refusedNoVin = "/d/blockmap-8c.csv";
    struct Case {
        const char* why;
        std::vector<std::vector<std::string>> drops;
        std::string lastCall;
    };
    const Case cases[] = {
        {"a battery map without a VIN after a car's pair is read alone",
         {{map1, gw1}, {mapNoVin}}, "OpenNewBCFile(" + mapNoVin + ",)"},
        {"a gateway map without a VIN after a car's pair is read alone",
         {{map1, gw1}, {gwNoVin}}, "OpenNewBCFile(," + gwNoVin + ")"},
        {"a car's gateway map after a battery map without a VIN is read alone",
         {{mapNoVin}, {gw1}}, "OpenNewBCFile(," + gw1 + ")"},
        {"two names without a VIN still pair", {{mapNoVin}, {gwNoVin}},
         "OpenNewBCFile(" + mapNoVin + "," + gwNoVin + ")"},
        {"one car's maps in two drops still pair", {{map1}, {gw1}}, "OpenNewBCFile(" + map1 + "," + gw1 + ")"},
        {"dropped together, a name without a VIN pairs as before", {{mapNoVin, gw1}},
         "OpenNewBCFile(" + mapNoVin + "," + gw1 + ")"},
        {"dropped together in the other order too", {{gw1, mapNoVin}},
         "OpenNewBCFile(" + mapNoVin + "," + gw1 + ")"},
        {"a refused battery map is not read with the gateway map dropped next",
         {{refused}, {gw1}}, "OpenNewBCFile(," + gw1 + ")"},
        {"nor one without a VIN with a gateway map without a VIN",
         {{refusedNoVin}, {gwNoVin}}, "OpenNewBCFile(," + gwNoVin + ")"},
    };
    for (const Case& c : cases) {
        OstrevikState st;
        FakeTools tools(st);
        for (const auto& drop : c.drops) {
            tools.calls.clear();
            ClassifyDrop(st, drop);
            DispatchTick(st, tools);
        }
        EXPECT_EQ(tools.calls, std::vector<std::string>{c.lastCall}) << c.why;
    }
}

TEST(IntakeDrop, ARefusedBatteryMapLeavesItsSlotEmpty) {
    OstrevikState st;
    FakeTools tools(st);
    ClassifyDrop(st, {"/d/blockmap-8c-x.csv"});
    IntakeMessages shown = DispatchTick(st, tools);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_NE(shown[0].text.find("blockmap-8c-x.csv"), std::string::npos) << "the message names it";
    EXPECT_TRUE(tools.calls.empty());
    EXPECT_EQ(st.HVBatFileName, "");
    EXPECT_EQ(st.GatewayFileName, "");
    EXPECT_FALSE(st.HVBatPending);
}

TEST(IntakeDrop, BatteryAndGatewayMapsPairOnlyForOneCar) {
    const std::string olderMap = "/d/blockmap-8c-0Z1915910M-WVWZZZE1ZKP012345.csv";
    const std::string olderGateway = "/d/blockmap-19-1EE-WVWZZZE1ZKP012345.csv";
    const std::string newerMap = "/d/blockmap-8c-0Z3915599K-WVWZZZE2ZRP054321.csv";
    const std::string newerGateway = "/d/blockmap-19-85F-WVWZZZE2ZRP054321.csv";
    {
        SCOPED_TRACE("one car's maps in two drops still make a pair");
        OstrevikState st;
        FakeTools tools(st);
        ClassifyDrop(st, {olderMap});
        DispatchTick(st, tools);
        ClassifyDrop(st, {olderGateway});
        DispatchTick(st, tools);
        EXPECT_EQ(tools.calls.back(), "OpenBCFile(" + olderMap + "," + olderGateway + ")");
    }
    {
        SCOPED_TRACE("the next car's battery map alone is not read with the last car's gateway");
        OstrevikState st;
        FakeTools tools(st);
        ClassifyDrop(st, {olderMap, olderGateway});
        DispatchTick(st, tools);
        tools.calls.clear();
        ClassifyDrop(st, {newerMap});
        DispatchTick(st, tools);
        EXPECT_EQ(tools.calls, std::vector<std::string>{"OpenNewBCFile(" + newerMap + ",)"});
    }
    {
        SCOPED_TRACE("nor its gateway map with the last car's battery map");
        OstrevikState st;
        FakeTools tools(st);
        ClassifyDrop(st, {olderMap, olderGateway});
        DispatchTick(st, tools);
        tools.calls.clear();
        ClassifyDrop(st, {newerGateway});
        DispatchTick(st, tools);
        EXPECT_EQ(tools.calls, std::vector<std::string>{"OpenNewBCFile(," + newerGateway + ")"});
    }
    {
        SCOPED_TRACE("names without a VIN keep the pair as before");
        OstrevikState st;
        FakeTools tools(st);
        ClassifyDrop(st, {"/d/blockmap-8c-0Z1.csv"});
        DispatchTick(st, tools);
        ClassifyDrop(st, {"/d/blockmap-19-x.csv"});
        DispatchTick(st, tools);
        EXPECT_EQ(tools.calls.back(), "OpenBCFile(/d/blockmap-8c-0Z1.csv,/d/blockmap-19-x.csv)");
    }
}

// The battery window's saved record over sequences of several cars' maps,
// from the drop through the dispatcher and the readers to "Save data".
namespace {

// One car's maps, written by hand. Every value names its car, so a column of
// another car in a record shows at once.
struct Car {
    char letter;
    bool older;
    std::string vin;
    std::string part;  // in the battery map's name: it names the generation
    std::string module;
    std::string gateway;
    // The record's columns (1-based) each map fills; a column not named stays empty.
    std::map<int, std::string> fromModule;
    std::map<int, std::string> fromModuleUntilStop;  // the lines before the stop line
    std::map<int, std::string> fromGateway;          // written over the module's
};

const Car kCarA{
    'A', true, "WVWZZZE1ZKP011111", "0Z1915910M",
    ";Tuesday,14,March,2023,10:23:45,12345\r\n"
    "IDE00010,Serial number,SNA111,\r\n"
    "IDE05963,Battery part number,0Z1915910M,\r\n"
    "IDE05417,Battery type,TypeA,\r\n"
    "@STOP@"
    "IDE01839,HV battery state of charge,51.5,%\r\n"
    "MAS04649,Cell voltage 1,3.800,V\r\n"
    "MAS07758,Cell voltage 96,3.900,V\r\n"
    "MAS07827,Battery mode,ModeA,\r\n",
    "IDE09074-MAS08256,Maximum energy content,90000,Wh\r\n"
    "IDE09080-MAS08265,Energy information,88000,Wh\r\n"
    "MAS16744-IDE01839,12 V battery level,40,%\r\n"
    "MAS16744-MAS00362,12 V battery voltage,12.1,V\r\n"
    "IDE15558,Charging power max,7200,W\r\n"
    "IDE00010,Battery serial number,GWA111,\r\n"
    "IDE15522,DC charge,123.5,kWh\r\n"
    "IDE15523,Minutes,10,min\r\n",
    {{1, "Tuesday 14 March 2023"}, {2, "10:23:45"}, {3, "TypeA"}, {4, "SNA111"}, {5, "0Z1 915 910 M"},
     {6, "77"}, {9, "51.5"}, {12, "96"}, {23, "3800.00"}, {47, "ModeA"}},
    {{1, "Tuesday 14 March 2023"}, {2, "10:23:45"}, {3, "TypeA"}, {4, "SNA111"}, {5, "0Z1 915 910 M"}, {6, "77"}},
    {{4, "GWA111"}, {7, "90.00"}, {8, "88.00"}, {10, "40"}, {11, "12.1"}, {41, "7200"}, {42, "12.400"}},
};

const Car kCarB{
    'B', true, "WVWZZZE1ZLP022222", "0Z1915913P",
    ";Friday,5,May,2023,11:12:13,12345\r\n"
    "IDE00010,Serial number,SNB222,\r\n"
    "IDE05963,Battery part number,0Z1915913P,\r\n"
    "IDE05417,Battery type,TypeB,\r\n"
    "@STOP@"
    "IDE01839,HV battery state of charge,62.25,%\r\n"
    "MAS04649,Cell voltage 1,3.600,V\r\n"
    "MAS07758,Cell voltage 96,3.610,V\r\n"
    "MAS07827,Battery mode,ModeB,\r\n",
    // No serial line: the serial is the battery map's.
    "IDE09074-MAS08256,Maximum energy content,45000,Wh\r\n"
    "IDE09080-MAS08265,Energy information,44000,Wh\r\n"
    "MAS16744-IDE01839,12 V battery level,90,%\r\n"
    "MAS16744-MAS00362,12 V battery voltage,12.9,V\r\n"
    "IDE15558,Charging power max,7400,W\r\n"
    "IDE15522,DC charge,61.5,kWh\r\n"
    "IDE15523,Minutes,10,min\r\n",
    {{1, "Friday 5 May 2023"}, {2, "11:12:13"}, {3, "TypeB"}, {4, "SNB222"}, {5, "0Z1 915 913 P"}, {6, "45"},
     {9, "62.25"}, {12, "96"}, {23, "3600.00"}, {47, "ModeB"}},
    {{1, "Friday 5 May 2023"}, {2, "11:12:13"}, {3, "TypeB"}, {4, "SNB222"}, {5, "0Z1 915 913 P"}, {6, "45"}},
    {{7, "45.00"}, {8, "44.00"}, {10, "90"}, {11, "12.9"}, {41, "7400"}, {42, "6.200"}},
};

const Car kCarC{
    'C', false, "WVWZZZE2ZRP033333", "0Z3915599K",
    ";Wednesday,3,January,2024,08:05:09,12345\r\n"
    "IDE17707-ENG360759,Serial number cell module 1,CMC1,\r\n"
    "IDE17708-ENG360759,Serial number cell module 2,CMC2,\r\n"
    "IDE17707-ENG360758,Battery part number,0Z3915599K,\r\n"
    "IDE05417,Battery type,TypeC,\r\n"
    "@STOP@"
    "IDE06972,HV battery state of charge,80.5,%\r\n"
    "IDE18043-ENG360882,Cell voltage 1,3.700,V\r\n"
    "IDE18059-ENG360882,Cell voltage 96,3.710,V\r\n"
    "IDE16317-ENG361641,Battery mode,ModeC,\r\n",
    "IDE09074-MAS08256,Maximum energy content,77415,Wh\r\n"
    "IDE09080-MAS08265,Energy information,64059,Wh\r\n"
    "IDE01839,12 V battery level,91,%\r\n"
    "MAS16744-MAS00362,12 V battery voltage,12.4,V\r\n"
    "IDE15558,Charging power max,11000,W\r\n"
    "IDE15522,DC charge,46.9,kWh\r\n"
    "IDE15523,Minutes,10,min\r\n",
    {{1, "Wednesday 3 January 2024"}, {2, "08:05:09"}, {3, "TypeC"}, {4, "CM1 sn:CMC1"}, {5, "CM1:0Z3 915 599 K"},
     {6, "95"}, {9, "80.5"}, {12, "96"}, {23, "3700.00"}, {47, "ModeC"}, {48, "CMC2"}},
    {{1, "Wednesday 3 January 2024"}, {2, "08:05:09"}, {3, "TypeC"}, {4, "CM1 sn:CMC1"}, {5, "CM1:0Z3 915 599 K"},
     {6, "95"}, {48, "CMC2"}},
    {{7, "77.41"}, {8, "64.05"}, {10, "91"}, {11, "12.4"}, {41, "11000"}, {42, "4.700"}},
};

const Car kCarD{
    'D', false, "WVWZZZE2ZRP044444", "0Z3915599L",
    ";Thursday,4,January,2024,09:06:10,12345\r\n"
    "IDE17707-ENG360759,Serial number cell module 1,CMD1,\r\n"
    "IDE17708-ENG360759,Serial number cell module 2,CMD2,\r\n"
    "IDE17707-ENG360758,Battery part number,0Z3915599L,\r\n"
    "IDE05417,Battery type,TypeD,\r\n"
    "@STOP@"
    "IDE06972,HV battery state of charge,33.3,%\r\n"
    "IDE18043-ENG360882,Cell voltage 1,3.500,V\r\n"
    "IDE18059-ENG360882,Cell voltage 96,3.510,V\r\n"
    "IDE16317-ENG361641,Battery mode,ModeD,\r\n",
    "IDE09074-MAS08256,Maximum energy content,55555,Wh\r\n"
    "IDE09080-MAS08265,Energy information,50001,Wh\r\n"
    "IDE01839,12 V battery level,70,%\r\n"
    "MAS16744-MAS00362,12 V battery voltage,12.2,V\r\n"
    "IDE15558,Charging power max,3600,W\r\n"
    "IDE15522,DC charge,12.0,kWh\r\n"
    "IDE15523,Minutes,4,min\r\n",
    {{1, "Thursday 4 January 2024"}, {2, "09:06:10"}, {3, "TypeD"}, {4, "CM1 sn:CMD1"}, {5, "CM1:0Z3 915 599 L"},
     {6, "95"}, {9, "33.3"}, {12, "96"}, {23, "3500.00"}, {47, "ModeD"}, {48, "CMD2"}},
    {{1, "Thursday 4 January 2024"}, {2, "09:06:10"}, {3, "TypeD"}, {4, "CM1 sn:CMD1"}, {5, "CM1:0Z3 915 599 L"},
     {6, "95"}, {48, "CMD2"}},
    {{7, "55.55"}, {8, "50.00"}, {10, "70"}, {11, "12.2"}, {41, "3600"}, {42, "3.000"}},
};

enum class Drop {
    Pair,              // battery map and gateway map together
    StopsOnMaxCell,    // together; the battery map's maximum cell voltage is "412x"
    StopsOnEmptyCell,  // together; one cell voltage of the battery map is empty
    Refused,           // the battery map alone, no generation in its name
    BatteryMissing,    // together; the battery map's file is not there
    GatewayMissing,    // together; the gateway map's file is not there
    GatewayAlone,
    BatteryAlone,
};

struct SequenceStep {
    const Car* car;
    Drop drop;
    // The record "Save data" writes afterwards: an upper-case letter for the
    // battery map of that car, followed by "!" when that map stopped on its
    // "412x", by "?" when on its empty cell voltage; a lower-case letter for
    // the gateway map; "=" for the record before.
    const char* record;
};

struct SequenceCase {
    const char* why;
    std::vector<SequenceStep> steps;
};

void PrintTo(const SequenceCase& c, std::ostream* os) { *os << c.why; }

// The dispatcher's tools with the battery window's logic behind them.
class BatteryWindowTools : public FakeTools {
public:
    BatteryWindowTools(OstrevikState& st, HVBatView& view) : FakeTools(st), st_(st), view_(view) {}
    std::vector<std::string> shown;
    void OpenBCFile(const std::string& m, const std::string& g) override { Read(BatteryGeneration::Older, m, g); }
    void OpenNewBCFile(const std::string& m, const std::string& g) override { Read(BatteryGeneration::Newer, m, g); }

private:
    void Read(BatteryGeneration generation, const std::string& m, const std::string& g) {
        if (!visible_) view_.ClearOnActivate();  // the window is shown first
        visible_ = true;
        for (const HVMessage& msg : ReadBatteryMaps(generation, m, g, view_, st_)) shown.push_back(msg.text);
    }
    OstrevikState& st_;
    HVBatView& view_;
    bool visible_ = false;
};

std::vector<std::string> SplitRecord(const std::string& line) {
    std::vector<std::string> cols;
    size_t from = 0;
    for (size_t comma; (comma = line.find(',', from)) != std::string::npos; from = comma + 1)
        cols.push_back(line.substr(from, comma - from));
    return cols;
}

const Car* CarOf(char letter) {
    for (const Car* car : {&kCarA, &kCarB, &kCarC, &kCarD})
        if (car->letter == std::toupper(static_cast<unsigned char>(letter))) return car;
    return nullptr;
}

// The 58 columns the step's record letters describe, from the cars' tables.
std::vector<std::string> ExpectedRecord(const std::string& letters) {
    std::vector<std::string> cols(kHVBatColumnCount);
    for (size_t i = 0; i < letters.size(); ++i) {
        const Car* car = CarOf(letters[i]);
        if (!car) continue;
        const char next = i + 1 < letters.size() ? letters[i + 1] : ' ';
        const bool stopped = next == '!' || next == '?';
        const auto& from = std::isupper(static_cast<unsigned char>(letters[i]))
                               ? (stopped ? car->fromModuleUntilStop : car->fromModule)
                               : car->fromGateway;
        for (const auto& [col, text] : from) cols[col - 1] = text;
        // The maximum cell voltage is shown before it fails to convert.
        if (next == '!') cols[18 - 1] = "412x";
    }
    return cols;
}

class BatteryRecordSequence : public ::testing::TestWithParam<SequenceCase> {};

TEST_P(BatteryRecordSequence, EveryColumnComesFromAMapOfTheLastCarRead) {
    const SequenceCase& c = GetParam();
    testutil::TempDir dir;
    OstrevikState st;
    st.ProgramFolder = dir.path();
    HVBatView view;
    BatteryWindowTools tools(st, view);
    std::vector<std::string> record(kHVBatColumnCount);
    for (size_t n = 0; n < c.steps.size(); ++n) {
        const SequenceStep& step = c.steps[n];
        const Car& car = *step.car;
        SCOPED_TRACE("drop " + std::to_string(n + 1) + " (car " + car.letter + "), expected " + step.record);
        // Each drop comes from a folder of its own, as from another day's copy.
        const auto folder = dir.path() / ("drop" + std::to_string(n + 1));
        std::filesystem::create_directories(folder);
        std::string module = car.module;
        const std::string stop = step.drop == Drop::StopsOnMaxCell ? "IDE08217-MAS02985,Maximum cell voltage,412x,V\r\n"
                                 : step.drop != Drop::StopsOnEmptyCell ? ""
                                 : car.older                           ? "MAS07758,Cell voltage 96,\r\n"
                                                                       : "IDE18043-ENG360882,Cell voltage 1,\r\n";
        module.replace(module.find("@STOP@"), 6, stop);
        const std::string moduleName = "blockmap-8c-" + (step.drop == Drop::Refused ? "" : car.part + "-") + car.vin + ".csv";
        const std::string gatewayName = std::string("blockmap-19-") + (car.older ? "1EE-" : "85F-") + car.vin + ".csv";
        std::vector<std::string> dropped;
        if (step.drop != Drop::GatewayAlone) {
            const auto path = folder / moduleName;
            if (step.drop != Drop::BatteryMissing) std::ofstream(path, std::ios::binary) << module;
            dropped.push_back(path.string());
        }
        if (step.drop != Drop::Refused && step.drop != Drop::BatteryAlone) {
            const auto path = folder / gatewayName;
            if (step.drop != Drop::GatewayMissing) std::ofstream(path, std::ios::binary) << car.gateway;
            dropped.push_back(path.string());
        }
        tools.shown.clear();
        IntakeMessages messages = ClassifyDrop(st, dropped);
        for (auto& m : DispatchTick(st, tools)) messages.push_back(m);
        for (const auto& m : messages) tools.shown.push_back(m.text);

        // What the user is told.
        const std::string letters = step.record;
        const bool refused = step.drop == Drop::Refused;
        const bool missing = step.drop == Drop::BatteryMissing || step.drop == Drop::GatewayMissing;
        // A stopped map kept for its car's gateway map stops again when read with it.
        const bool stops = letters.find_first_of("!?") != std::string::npos;
        ASSERT_EQ(tools.shown.size(), refused || missing || stops ? 1u : 0u) << testing::PrintToString(tools.shown);
        const std::string told = tools.shown.empty() ? std::string() : tools.shown[0];
        if (missing) {
            EXPECT_EQ(told, "No Fullsweep file is found!");
        } else if (stops) {
            EXPECT_NE(told.find("is not a valid integer value"), std::string::npos) << told;
        } else if (refused) {
            EXPECT_NE(told.find(moduleName), std::string::npos) << told;
        }

        // "Save data", then the record it appended.
        std::string error;
        ASSERT_TRUE(SaveHVBat(st.ProgramFolder, view, st.ModuleSerials, error)) << error;
        const std::string file = testutil::ReadBytes(st.ProgramFolder / kHVBatFileName);
        const size_t start = file.rfind("\r\n", file.size() - 3) + 2;
        const std::vector<std::string> saved = SplitRecord(file.substr(start, file.size() - 2 - start));
        ASSERT_EQ(saved.size(), static_cast<size_t>(kHVBatColumnCount));
        if (std::string(step.record) != "=") record = ExpectedRecord(step.record);
        for (int col = 1; col <= kHVBatColumnCount; ++col)
            EXPECT_EQ(saved[col - 1], record[col - 1]) << "column " << col << " \"" << HVBatColumnNames()[col - 1] << "\"";

        // The caption names exactly the maps whose values the record holds.
        std::string caption;
        if (letters != "=") {
            for (char l : letters) {
                const Car* of = CarOf(l);
                if (!of) continue;
                const bool battery = std::isupper(static_cast<unsigned char>(l));
                const std::string name = battery ? "blockmap-8c-" + of->part + "-" + of->vin + ".csv"
                                                 : std::string("blockmap-19-") + (of->older ? "1EE-" : "85F-") + of->vin + ".csv";
                caption += " | " + name.substr(0, 36);
            }
            caption = caption.empty() ? "HV Battery information" : "Service History" + caption + " | Cancel [ESC]";
            EXPECT_EQ(view.Caption(), caption);
        }
    }
}

const Car* A = &kCarA;
const Car* B = &kCarB;
const Car* C = &kCarC;
const Car* D = &kCarD;

INSTANTIATE_TEST_SUITE_P(
    Cars, BatteryRecordSequence,
    ::testing::Values(
        SequenceCase{"older: the second car's battery map stops on 412x; its own gateway map is still read",
                     {{A, Drop::Pair, "Aa"}, {B, Drop::StopsOnMaxCell, "B!b"}}},
        SequenceCase{"older: the second car's battery map stops on an empty cell voltage",
                     {{A, Drop::Pair, "Aa"}, {B, Drop::StopsOnEmptyCell, "B?b"}}},
        SequenceCase{"newer: the second car's battery map stops on 412x",
                     {{C, Drop::Pair, "Cc"}, {D, Drop::StopsOnMaxCell, "D!d"}}},
        SequenceCase{"newer: the second car's battery map stops on an empty cell voltage",
                     {{C, Drop::Pair, "Cc"}, {D, Drop::StopsOnEmptyCell, "D?d"}}},
        SequenceCase{"the second car's gateway map cannot be opened",
                     {{A, Drop::Pair, "Aa"}, {B, Drop::GatewayMissing, "B"}}},
        SequenceCase{"newer: the second car's gateway map cannot be opened",
                     {{C, Drop::Pair, "Cc"}, {D, Drop::GatewayMissing, "D"}}},
        SequenceCase{"the second car's battery map cannot be opened: its gateway map alone",
                     {{A, Drop::Pair, "Aa"}, {B, Drop::BatteryMissing, "b"}}},
        SequenceCase{"a gateway map alone that gives the serial, then one that does not",
                     {{A, Drop::GatewayAlone, "a"}, {B, Drop::GatewayAlone, "b"}}},
        SequenceCase{"a pair, then another car's battery map alone, then its gateway map alone: paired",
                     {{A, Drop::Pair, "Aa"}, {B, Drop::BatteryAlone, "B"}, {B, Drop::GatewayAlone, "Bb"}}},
        SequenceCase{"a pair, then another car's gateway map alone, then a third car's battery map alone",
                     {{C, Drop::Pair, "Cc"}, {A, Drop::GatewayAlone, "a"}, {D, Drop::BatteryAlone, "D"}}},
        SequenceCase{"a refused map leaves the record as it was; the next car's gateway map is read alone",
                     {{A, Drop::Pair, "Aa"}, {B, Drop::Refused, "="}, {C, Drop::GatewayAlone, "c"}}},
        SequenceCase{"three cars of both generations, the middle one stopping",
                     {{A, Drop::Pair, "Aa"}, {D, Drop::StopsOnMaxCell, "D!d"}, {B, Drop::Pair, "Bb"}}},
        SequenceCase{"a stopped map, then a good pair of the first car again",
                     {{C, Drop::Pair, "Cc"}, {B, Drop::StopsOnEmptyCell, "B?b"}, {C, Drop::Pair, "Cc"}}},
        SequenceCase{"a stopped map of a car, then that car's gateway map alone: read with it again",
                     {{A, Drop::Pair, "Aa"}, {B, Drop::StopsOnMaxCell, "B!b"}, {B, Drop::GatewayAlone, "B!b"}}},
        SequenceCase{"a battery map alone after a gateway map alone of another car",
                     {{D, Drop::GatewayAlone, "d"}, {A, Drop::BatteryAlone, "A"}, {C, Drop::BatteryMissing, "c"}}}));

}  // namespace
