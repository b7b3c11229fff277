// A large report is read beside the window: the window answers keys and
// timers while it is read and the view fills as it is read, a report dropped
// during the read is the one shown, a read let run to its end is shown whole,
// and closing the window during a read ends cleanly.
#include <gtest/gtest.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>

#include "app/app_state.h"
#include "gui/harness.h"
#include "main/main_window.h"
#include "platform/wx_text.h"

using namespace ostrevik;
using guitest::ProgramUnderTest;
using guitest::WaitFor;
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

// A report of `faults` fault codes from `firstCode` on, in modules of 20,
// ending in the summary the reader appends.
fs::path Report(const ProgramUnderTest& program, const std::string& vin, int firstCode, int faults) {
    fs::path p = program.folder() / "Logs" / ("Fullsweep-" + vin + ".txt");
    std::string text = "Pelorn VERSION: RELEASE 25.3.0 (x64) Windows Based\r\n\r\nVIN: " + vin + "\r\n\r\n";
    for (int i = 0; i < faults; ++i) {
        if (i % 20 == 0)
            text += std::string(77, '-') + "\r\nAddress 01: Engine (CAXA)        Labels: x.clb\r\n" +
                    std::to_string(std::min(20, faults - i)) + " Faults Found:\r\n";
        text += std::to_string(firstCode + i) + " - Fault text of the engine module\r\n   x\r\n";
    }
    text += std::string(77, '-') + "\r\nEnd\r\n";
    std::ofstream(p, std::ios::binary) << text;
    return p;
}

// The longest pause between the ticks of a 20 ms timer while it runs.
class TickWatch {
public:
    TickWatch() {
        timer_.Bind(wxEVT_TIMER, [this](wxTimerEvent&) {
            const auto now = Clock::now();
            longest_ = std::max(longest_, std::chrono::duration<double>(now - last_).count());
            last_ = now;
        });
    }
    void Start() {
        longest_ = 0;
        last_ = Clock::now();
        timer_.Start(20);
    }
    double Stop() {
        timer_.Stop();
        return longest_;
    }

private:
    wxTimer timer_;
    Clock::time_point last_;
    double longest_ = 0;
};

// About 2.6 MB and 6.5 MB: seconds of reading in this build, the larger one
// long enough for a second drag during its read.
constexpr int kLargeFaults = 40'000;
constexpr int kLargerFaults = 100'000;

}  // namespace

TEST(ReportViewRead, WindowAnswersDuringTheReadAndTheNewerDropWins) {
    if (std::system("command -v xdotool >/dev/null 2>&1") != 0) GTEST_SKIP() << "xdotool is not installed";
    ProgramUnderTest program;
    program.Start();
    MainWindow* w = program.windows().Main;
    w->Timer1.Stop();
    w->Move(20, 30);
    guitest::DragSource source;
    ASSERT_TRUE(WaitFor([&] { return source.Ready() && w->Richedit->IsShownOnScreen(); }));
    guitest::Pump(5);

    const fs::path larger = Report(program, "WVWZZZ1KZ6W000010", 20000, kLargerFaults);
    const fs::path large = Report(program, "WVWZZZ1KZ6W000011", 20000, kLargeFaults);
    const fs::path small = Report(program, "WVWZZZ1KZ6W000012", 16684, 5);
    auto dropAndTick = [&](const fs::path& report) {
        AppState().ScanFileName.clear();
        ASSERT_TRUE(source.DragOnto(report.string(), w->Richedit));
        ASSERT_TRUE(WaitFor([&] { return AppState().ScanFileName == report.string(); }, 15000))
            << report.filename() << " was not taken (drags started: " << source.drags() << ")";
        w->Timer1Timer();  // the dispatcher's tick
    };
    TickWatch ticks;
    wxUIActionSimulator sim;

    // A large report, and a small one dropped while the large one is read.
    ticks.Start();
    dropAndTick(larger);
    ASSERT_TRUE(w->ReportReadRunning()) << "the large report was read before the tick returned";
    EXPECT_EQ(ToUtf8(w->StatusBar1->GetStatusText(0)), larger.filename().string());
    w->_dsearch->SetFocus();
    WaitFor([&] { return wxWindow::FindFocus() == w->_dsearch; }, 1000);
    sim.Text("abs");
    EXPECT_TRUE(WaitFor([&] { return ToUtf8(w->_dsearch->GetValue()) == "abs"; }, 2000)) << "typing waited";
    EXPECT_TRUE(w->ReportReadRunning()) << "the read ended before the keys were tried";
    EXPECT_TRUE(WaitFor([&] { return ToUtf8(w->Richedit->GetValue()).find("20000 - Fault") != std::string::npos; }, 8000))
        << "the view does not show the report as it is read";
    ASSERT_TRUE(w->ReportReadRunning()) << "the read ended before a second report could be dropped";
    ASSERT_EQ(ToUtf8(w->StatusBar1->GetStatusText(0)), larger.filename().string()) << "the large report's read ended";
    dropAndTick(small);
    const double longestDuringRead = ticks.Stop();
    EXPECT_LT(longestDuringRead, 0.3) << "the window held its timer during the read";

    ASSERT_TRUE(WaitFor([&] { return !w->ReportReadRunning(); }, 30000));
    WaitFor([] { return false; }, 1000);  // nothing of the large read comes after
    EXPECT_EQ(ToUtf8(w->StatusBar1->GetStatusText(0)), small.filename().string());
    EXPECT_EQ(w->ComboBox1->GetCount(), 5u);
    EXPECT_NE(ToUtf8(w->Richedit->GetValue()).find("16684 - Fault"), std::string::npos);
    EXPECT_EQ(ToUtf8(w->Richedit->GetValue()).find("20000 - Fault"), std::string::npos);
    EXPECT_NE(ToUtf8(w->_dvin->GetValue()).find("WVWZZZ1KZ6W000012"), std::string::npos);

    // The large report again, read to its end: shown whole, codes jump to their lines.
    ticks.Start();
    dropAndTick(large);
    EXPECT_TRUE(w->ReportReadRunning());
    ASSERT_TRUE(WaitFor([&] { return !w->ReportReadRunning(); }, 120000));
    EXPECT_LT(ticks.Stop(), 0.3) << "the window held its timer during the read or the fill";
    EXPECT_EQ(ToUtf8(w->StatusBar1->GetStatusText(0)), large.filename().string());
    EXPECT_NE(ToUtf8(w->_dvin->GetValue()).find("WVWZZZ1KZ6W000011"), std::string::npos);
    ASSERT_EQ(w->ComboBox1->GetCount(), static_cast<unsigned>(kLargeFaults));
    const int last = w->Richedit->GetNumberOfLines() - 1;
    EXPECT_NE(ToUtf8(w->Richedit->GetLineText(last)).find("Redir"), std::string::npos) << "the summary is the last line";
    w->ComboBox1->SetSelection(kLargeFaults - 1);
    w->ComboBox1Change();
    const int row = w->Richedit->GetCurrentLine();
    EXPECT_EQ(ToUtf8(w->Richedit->GetLineText(row)).find(std::to_string(20000 + kLargeFaults - 1)), 0u);
    EXPECT_TRUE(w->Richedit->IsEmphasisedRow(row));
}

TEST(ReportViewRead, ClosingTheWindowDuringAReadEndsCleanly) {
    ProgramUnderTest program;
    program.Start();
    MainWindow* w = program.windows().Main;
    w->Timer1.Stop();
    const fs::path large = Report(program, "WVWZZZ1KZ6W000013", 20000, kLargeFaults);
    w->WMDropFiles({large.string()});
    w->Timer1Timer();
    ASSERT_TRUE(w->ReportReadRunning());
    WaitFor([] { return false; }, 300);
    const auto start = Clock::now();
    program.CloseMainWindow();
    EXPECT_LT(std::chrono::duration<double>(Clock::now() - start).count(), 2.0) << "the close waited for the read";
    WaitFor([] { return false; }, 500);  // a late word from the read finds no window
}
