// The report view with the desktop's accessibility bridge on, as every
// desktop that runs the accessibility bus has it: Ctrl+End reaches the last
// line of a large report. The test starts itself again on a session bus of its
// own with the bridge allowed (the ordinary test run turns it off).
#include <gtest/gtest.h>
#include <wx/uiaction.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "app/app_state.h"
#include "gui/harness.h"
#include "main/main_window.h"
#include "platform/wx_text.h"

using namespace ostrevik;
using guitest::ProgramUnderTest;
using guitest::WaitFor;
namespace fs = std::filesystem;

namespace {

// A report of about `bytes` bytes, many modules with many faults, ending in the summary lines.
fs::path LargeReport(const ProgramUnderTest& program, size_t bytes) {
    fs::path p = program.folder() / "Logs" / "Fullsweep-WVWZZZ1KZ6W000009.txt";
    std::string text = "Pelorn VERSION: RELEASE 25.3.0 (x64) Windows Based\r\n\r\nVIN: WVWZZZ1KZ6W000009\r\n\r\n";
    for (int module = 0; text.size() < bytes; ++module) {
        text += std::string(77, '-') + "\r\nAddress 01: Engine (CAXA)        Labels: x.clb\r\n200 Faults Found:\r\n";
        for (int i = 0; i < 200; ++i)
            text += std::to_string(16684 + module * 200 + i) + " - Fault text of the engine module\r\n   P0300 00 [008]\r\n";
    }
    text += std::string(77, '-') + "\r\nEnd\r\n";
    std::ofstream(p, std::ios::binary) << text;
    return p;
}

}  // namespace

TEST(ReportViewAccessible, CtrlEndReachesTheLastLine) {
    if (!guitest::OnAccessibilityBus()) {
        guitest::RunAgainOnAccessibilityBus();
        return;
    }
    // On the bus: the bridge must really be there, or the test proves nothing.
    ASSERT_NO_FATAL_FAILURE(guitest::CheckAccessibilityBus());
    ProgramUnderTest program;
    program.Start();
    ASSERT_TRUE(guitest::AccessibilityBridgeLoaded()) << "the toolkit did not load its accessibility bridge";
    MainWindow* w = program.windows().Main;
    w->Timer1.Stop();
    w->Move(20, 30);
    ASSERT_TRUE(WaitFor([&] { return w->Richedit->IsShownOnScreen(); }));

    const fs::path report = LargeReport(program, 5'000'000);
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE("report opened " + std::to_string(round + 1) + " times");
        w->WMDropFiles({report.string()});
        w->Timer1Timer();
        ASSERT_TRUE(WaitFor([&] { return !w->ReportReadRunning(); }, 60000));  // read beside the window
        guitest::Pump();
        ASSERT_EQ(ToUtf8(w->StatusBar1->GetStatusText(0)), report.filename().string());
        const int last = w->Richedit->GetNumberOfLines() - 1;
        ASSERT_GT(last, 100000);
        // The summary below the report is the last line.
        EXPECT_NE(ToUtf8(w->Richedit->GetLineText(last)).find("Redir"), std::string::npos)
            << ToUtf8(w->Richedit->GetLineText(last));
        w->Richedit->SetFocus();
        ASSERT_TRUE(WaitFor([&] { return wxWindow::FindFocus() == w->Richedit; }, 2000));
        wxUIActionSimulator sim;
        for (int press = 0; press < 2; ++press) {
            sim.Char(WXK_END, wxMOD_CONTROL);
            EXPECT_TRUE(WaitFor([&] { return w->Richedit->GetCurrentPos() == w->Richedit->GetLength(); }, 3000))
                << "Ctrl+End press " << press + 1;
            EXPECT_GE(w->Richedit->GetFirstVisibleLine() + w->Richedit->LinesOnScreen(), last)
                << "the last line is on the screen";
        }
        sim.Char(WXK_HOME, wxMOD_CONTROL);
        EXPECT_TRUE(WaitFor([&] { return w->Richedit->GetFirstVisibleLine() == 0; }, 3000));
    }
}
