// Reading a report beside the window: the worker's result is the reader's,
// the shared state gets the report facts only when the window takes them,
// and a read no longer wanted stops.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>

#include "report/report_load.h"
#include "report_test_util.h"

using namespace ostrevik;
using namespace reporttest;
namespace fs = std::filesystem;

namespace {

// The view's text as the lines give it: joined by '\n'.
std::string Joined(const std::vector<std::string>& lines) {
    // The break goes before each line except the first, so {"a", "b"} gives "a\nb", an empty list
    // gives "", and an empty last line shows as a final '\n'.
    std::string all;
    for (size_t i = 0; i < lines.size(); ++i) all += (i ? "\n" : "") + lines[i];
    return all;
}

// The emphasised ranges of a view text as the lines they cover.
std::vector<std::string> EmphasisedTexts(const ViewText& v) {
    // A range is a pair of byte offsets into rows with the end excluded, hence the length to -
    // from. A line cut into several rows comes back as one text with the '\n' of the cut inside
    // it.
    std::vector<std::string> out;
    for (auto [from, to] : v.emphasis) out.push_back(v.rows.substr(from, to - from));
    return out;
}

// The parts of a view text put together as the view puts them.
ViewText Joined(std::vector<ViewText> parts) {
    ViewText all;
    for (ViewText& part : parts) {
        // Offsets in a part count from that part's own start, so they are moved by the bytes
        // joined so far: after a first part of 2 bytes, {0, 1} becomes {2, 3}. This has to happen
        // before the part's rows are appended, or its own length would be added too.
        for (auto [from, to] : part.emphasis) all.emphasis.emplace_back(all.rows.size() + from, all.rows.size() + to);
        all.extraRows.insert(all.extraRows.end(), part.extraRows.begin(), part.extraRows.end());
        // Nothing is put between the parts, so the line break at a seam must already be in the
        // rows of one of them. The extra rows are likewise taken over unshifted.
        all.rows += part.rows;
    }
    return all;
}

// A report of many modules with faults, about `bytes` long (Windows-1252).
std::string ManyFaults(size_t bytes) {
    std::string text = "Pelorn VERSION: RELEASE 25.3.0 (x64) Windows Based\r\n\r\nVIN: WVWZZZ1KZ6W000009\r\n\r\n";
    // Whole modules are added until the size is reached, so the text ends somewhat above `bytes`.
    // The numeric codes run on from module to module, 16684 to 16703 in the first and from 16704
    // in the second, because a repeated code would not be shown as a fault line.
    for (int module = 0; text.size() < bytes; ++module) {
        text += Separator() + "\r\nAddress 01: Engine (CAXA)        Labels: x.clb\r\n20 Faults Found:\r\n";
        for (int i = 0; i < 20; ++i)
            text += std::to_string(16684 + module * 20 + i) + " - Fault text\r\n   P0300 00 [008]\r\n";
    }
    return text + Separator() + "\r\nEnd\r\n";
}

}  // namespace

TEST(ViewText, LinesJoinedCutAndEmphasised) {
    struct Case {
        const char* name;
        std::string text;
        std::vector<int> emphasised;
        std::string rows;
        std::vector<std::string> emphasisedRows;
        std::vector<std::pair<int, int>> extraRows;
    };
    // The two bytes of the character are bytes 4096 and 4097 of the line, so a cut after 4096
    // bytes would split it; the expected first row therefore has 4095. The "bc" is a literal of
    // its own because b and c are hex digits and would be read into the escape before them.
    const std::string longLine = std::string(4095, 'a') + "\xC3\xA9" + "bc";  // the character across the cut
    const std::vector<Case> cases = {
        {"plain lines, one emphasised", "a\nbb\nccc", {1}, "a\nbb\nccc", {"bb"}, {}},
        {"an empty emphasised line has no range", "a\n\nc", {0, 1, 2}, "a\n\nc", {"a", "c"}, {}},
        {"a final line break keeps its empty line", "a\n", {}, "a\n", {}, {}},
        {"a long line is cut before a character, its rows emphasised together",
         "x\n" + longLine + "\ny",
         {1, 2},
         "x\n" + std::string(4095, 'a') + "\n\xC3\xA9" + "bc\ny",
         {std::string(4095, 'a') + "\n\xC3\xA9" + "bc", "y"},
         {{1, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ViewText v = MakeViewText(c.text, c.emphasised);
        EXPECT_EQ(v.rows, c.rows);
        // Comparing the covered text instead of offsets keeps the table readable, and it shows an
        // empty line as a missing entry.
        EXPECT_EQ(EmphasisedTexts(v), c.emphasisedRows);
        EXPECT_EQ(v.extraRows, c.extraRows);
    }
    // Row 0 is "x", rows 1 and 2 the first long line, rows 3 and 4 the second, and row 5 is "z".
    const ViewText v = MakeViewText("x\n" + longLine + "\n" + longLine + "\nz", {});
    EXPECT_EQ(v.RowOfLine(0), 0);
    EXPECT_EQ(v.RowOfLine(1), 1);
    EXPECT_EQ(v.RowOfLine(2), 3) << "the first long line takes two rows";
    EXPECT_EQ(v.RowOfLine(3), 5);
}

TEST(ReportLoad, WorkerReadsWhatTheReaderReadsAndTheStateWaitsForTheTake) {
    const fs::path fixture = testutil::Fixture("reports/english.txt");
    OstrevikState direct;
    direct.ClearReport();
    // A plain read into a state of its own gives the reference for both the view and the facts.
    const ReportResult expected = ReadReport(fixture, direct);
    // Without a fault line the comparison of the emphasised texts below would hold for two empty
    // lists and prove nothing.
    ASSERT_FALSE(FaultLines(expected).empty()) << "the fixture shows fault lines";

    OstrevikState shared;
    shared.ClearReport();
    shared.ScanFileName = "before.txt";
    ReportLoad load(fixture, shared);
    ASSERT_TRUE(load.WaitEnded(std::chrono::seconds(20)));
    EXPECT_TRUE(load.Ended());
    EXPECT_TRUE(shared.DtcList.empty()) << "the worker wrote into the shared state";
    // Meanwhile a newer drop arrives: taking the facts keeps it. A window
    // that wrote into the vehicle record meanwhile does not reach the
    // record the opening decodes into.
    shared.ScanFileName = "newer.txt";
    shared.VehicleData.VIN = "WVWZZZ3CZNE000018";
    shared.VehicleData.Make = "Volkswagen";
    // By now the worker has ended, so this one call brings all the parts. The shared state is
    // still untouched; the report facts enter it through TakeReportFacts two lines on.
    const std::vector<ViewText> parts = load.TakeParts();
    LoadedReport r = load.Take();
    TakeReportFacts(shared, r.facts);

    const ViewText view = Joined(parts);
    EXPECT_EQ(view.rows, Joined(Texts(expected)));
    std::vector<std::string> faultTexts;
    // Empty fault lines are left out, since a line without text gets no emphasis range.
    for (int l : FaultLines(expected))
        if (!expected.lines[static_cast<size_t>(l)].text.empty()) faultTexts.push_back(expected.lines[static_cast<size_t>(l)].text);
    EXPECT_EQ(EmphasisedTexts(view), faultTexts);
    EXPECT_EQ(r.result.faultCodes, expected.faultCodes);
    EXPECT_EQ(r.result.dtcCountText, expected.dtcCountText);
    EXPECT_EQ(r.result.completed, expected.completed);

    // The file name is not among the facts taken over, so a name set during the read survives.
    EXPECT_EQ(shared.ScanFileName, "newer.txt");
    EXPECT_EQ(shared.DtcCount, direct.DtcCount);
    ASSERT_EQ(shared.DtcList.size(), direct.DtcList.size());
    for (size_t i = 0; i < direct.DtcList.size(); ++i) {
        EXPECT_EQ(shared.DtcList[i].code, direct.DtcList[i].code);
        EXPECT_EQ(shared.DtcList[i].line, direct.DtcList[i].line);
    }
    EXPECT_EQ(shared.ModuleCount, direct.ModuleCount);
    EXPECT_EQ(shared.ModuleVersions.size(), direct.ModuleVersions.size());
    EXPECT_EQ(shared.DistributorIndex, direct.DistributorIndex);
    EXPECT_EQ(shared.PartNoPrefix, direct.PartNoPrefix);
    EXPECT_EQ(shared.VehicleData.Engine.str(), direct.VehicleData.Engine.str());
    EXPECT_EQ(shared.VehicleData.Softwarevers.str(), direct.VehicleData.Softwarevers.str());
    // Both sides must agree on the value from the direct read, so the VIN and make written during
    // the load have to be gone.
    EXPECT_EQ(shared.VehicleData.VIN.str(), direct.VehicleData.VIN.str());
    EXPECT_EQ(shared.VehicleData.Make.str(), direct.VehicleData.Make.str());
    EXPECT_EQ(shared.AlternatorData, direct.AlternatorData);
    EXPECT_EQ(shared.CurrentAddress, direct.CurrentAddress);
    EXPECT_EQ(shared.UdsSeen, direct.UdsSeen);
}

TEST(ReportLoad, ALargeReportComesInPartsThatMakeTheReadersText) {
    testutil::TempDir dir;
    const fs::path report = dir.path() / "Fullsweep-parts.txt";
    // A quarter more than one part's size forces at least a second part. The stream is a temporary
    // and closes at the end of this statement, before the file is read; binary mode keeps the
    // "\r\n" as written.
    std::ofstream(report, std::ios::binary) << ManyFaults(ReportLoad::kPartBytes * 5 / 4);
    OstrevikState direct;
    const ReportResult expected = ReadReport(report, direct);

    OstrevikState shared;
    // The counter is atomic because the callback may run on another thread than the test's.
    std::atomic<int> woken{0};
    ReportLoad load(report, shared, [&] { ++woken; });
    std::vector<ViewText> parts;
    for (bool ended = false; !ended;) {
        load.WaitForPart(std::chrono::steady_clock::now() + std::chrono::seconds(60));
        // If the end were asked for after the take, a part that became ready between the two calls
        // would be left behind when the loop stops.
        ended = load.Ended();  // before the take: every part is ready once it says so
        for (ViewText& part : load.TakeParts()) parts.push_back(std::move(part));
    }
    EXPECT_GE(parts.size(), 2u);
    EXPECT_EQ(load.Take().result.faultCodes, expected.faultCodes);
    EXPECT_EQ(woken, static_cast<int>(parts.size())) << "one word for each part and the end";
    // The parts are moved away here, so their number had to be used above.
    const ViewText view = Joined(std::move(parts));
    EXPECT_EQ(view.rows, Joined(Texts(expected)));
    EXPECT_EQ(view.emphasis.size(), FaultLines(expected).size());
}

TEST(ReportLoad, AReadNoLongerWantedStops) {
    // Stopped before its first step, the reader reads nothing.
    std::atomic<bool> cancel{true};
    OstrevikState st;
    const ReportResult r = ReadReportText(ManyFaults(100'000), st, &cancel);
    // The flag was set before the call, so the result is marked as cancelled, nothing is shown and
    // no code is counted.
    EXPECT_TRUE(r.cancelled);
    EXPECT_FALSE(r.completed);
    EXPECT_TRUE(r.lines.empty());
    EXPECT_EQ(st.DtcCount, 0);

    // A large report dropped while it is read: the thread ends long before
    // the read would have, and never calls back.
    testutil::TempDir dir;
    const fs::path big = dir.path() / "Fullsweep-big.txt";
    std::ofstream(big, std::ios::binary) << ManyFaults(2'000'000);
    OstrevikState shared;
    auto start = std::chrono::steady_clock::now();
    {
        // The inner scope destroys the load before the clock is read, so the measured time
        // includes the ending of its thread. The dropped load below is timed in the same way.
        ReportLoad whole(big, shared);
        ASSERT_TRUE(whole.WaitEnded(std::chrono::seconds(120)));
    }
    const double wholeSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // The counter is declared outside the scope because the callback holds a reference to it and
    // must not outlive it.
    std::atomic<int> called{0};
    start = std::chrono::steady_clock::now();
    {
        ReportLoad dropped(big, shared, [&] { ++called; });
        // The wait has to time out: a load that had ended within 50 milliseconds would not be
        // dropped in the middle of its read.
        EXPECT_FALSE(dropped.WaitEnded(std::chrono::milliseconds(50)));
    }
    const double droppedSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // The limit is relative to the full read on the same machine, so a slow computer moves both
    // times: a full read of 4 seconds allows 2, the wait of 50 milliseconds included.
    EXPECT_LT(droppedSeconds, wholeSeconds / 2) << "whole read " << wholeSeconds << " s";
    EXPECT_EQ(called, 0);
    // Not even the load that ran to its end has written here, because nobody took its facts.
    EXPECT_EQ(shared.DtcCount, 0);
}
