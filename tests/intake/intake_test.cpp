#include <gtest/gtest.h>

#include "intake/fake_tools.h"
#include "main/intake.h"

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
