// Files dropped for the tool windows with real drags through the X server,
// the toolkit's own message boxes answered with real keys: each tool window
// that takes a file comes to the front, answers a click, its boxes stand over
// it, and Esc hides it alone. A second drop while the main window covers the
// tool window brings it forward again.
#include <gtest/gtest.h>
#include <wx/eventfilter.h>
#include <wx/grid.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include <functional>

#include "app/app_state.h"
#include "battery12v/battery_history_window.h"
#include "gui/harness.h"
#include "hvbattery/hv_battery_window.h"
#include "main/main_window.h"
#include "platform/wx_platform.h"
#include "platform/wx_text.h"
#include "viewers/adaptation_compare_window.h"
#include "viewers/service_history_window.h"

using namespace ostrevik;
using guitest::ProgramUnderTest;
using guitest::Settle;
using guitest::WaitFor;
namespace fs = std::filesystem;

namespace {

// Which top-level window the clicks reach.
class ClickRecorder : public wxEventFilter {
public:
    ClickRecorder() { wxEvtHandler::AddFilter(this); }
    ~ClickRecorder() override { wxEvtHandler::RemoveFilter(this); }
    int FilterEvent(wxEvent& event) override {
        if (event.GetEventType() == wxEVT_LEFT_DOWN)
            if (auto* w = dynamic_cast<wxWindow*>(event.GetEventObject())) lastTopLevel = wxGetTopLevelParent(w);
        return Event_Skip;
    }
    wxWindow* lastTopLevel = nullptr;
};

// Clicks the middle of the window's client area: true when the click reached it.
// A click that reached no window of the program (lost on a loaded machine) is
// tried again; one that reached another window is the answer.
bool AnswersAClick(wxWindow* tool, ClickRecorder& clicks) {
    wxUIActionSimulator sim;
    const wxRect r = tool->GetScreenRect();
    for (int attempt = 0; attempt < 3; ++attempt) {
        clicks.lastTopLevel = nullptr;
        sim.MouseMove(r.x + r.width / 2, r.y + r.height / 2 + 10);
        Settle(200);
        sim.MouseClick();
        if (WaitFor([&] { return clicks.lastTopLevel != nullptr; }, 2000)) return clicks.lastTopLevel == tool;
    }
    return false;
}

struct ToolCase {
    const char* name;
    std::vector<std::string> fixtures;  // copied into the program's Logs folder and dropped together
    std::function<wxFrame*(ProgramWindows&)> window;
    std::vector<std::string> boxes;  // the boxes one drop shows, in order
};

}  // namespace

TEST(ToolWindowDrops, EveryToolWindowThatTakesAFileIsInFrontAnswersAndEscHidesOnlyIt) {
    if (std::system("command -v xdotool >/dev/null 2>&1") != 0) GTEST_SKIP() << "xdotool is not installed";
    const std::string notSupported = "Hey.. this is not an supported file!";
    const ToolCase cases[] = {
        {"comparison of two maps of no known kind",
         {"viewers/adpmap-5f-3G5035043-before.csv", "viewers/adpmap-5f-3G5035043-after.csv"},
         [](ProgramWindows& w) -> wxFrame* { return w.AdaptationCompare; },
         {notSupported}},
        {"service history whose map holds a bad value",
         {"viewers/blockmap-17-bad-value.csv"},
         [](ProgramWindows& w) -> wxFrame* { return w.ServiceHistory; },
         {"'$0XYZ1' is not a valid integer value"}},
        {"high-voltage battery",
         {"hvbattery/blockmap-8c-0Z1915910M-WVWZZZE1ZKP012345.csv"},
         [](ProgramWindows& w) -> wxFrame* { return w.HvBattery; },
         {}},
        {"battery history with a value that does not convert",
         {"battery12v/Hist-19-8U0-907-468-2023-03-01.txt"},
         [](ProgramWindows& w) -> wxFrame* { return w.BatteryHistory; },
         {"'T' is not a valid integer value"}},
    };
    for (const ToolCase& c : cases) {
        SCOPED_TRACE(c.name);
        ProgramUnderTest program;
        guitest::EnterAnsweredBoxes boxes;
        program.Start();
        SetDialogs(&boxes);
        MainWindow* w = program.windows().Main;
        w->Move(20, 30);
        wxFrame* tool = c.window(program.windows());
        ASSERT_NE(tool, nullptr);
        // Over the main window, so that a tool window left behind it is covered.
        tool->Move(60, 120);
        bool ended = false;
        w->Bind(wxEVT_CLOSE_WINDOW, [&](wxCloseEvent& e) {
            ended = true;
            e.Veto();
        });
        std::vector<std::string> dropped;
        for (const std::string& f : c.fixtures) {
            const fs::path to = program.folder() / "Logs" / fs::path(f).filename();
            fs::copy_file(testutil::Fixture(f), to);
            dropped.push_back(to.string());
        }
        guitest::DragSource source;
        ASSERT_TRUE(WaitFor([&] { return source.Ready() && w->IsShownOnScreen(); }));
        Settle(300);
        ClickRecorder clicks;

        for (int round = 0; round < 2; ++round) {
            SCOPED_TRACE(round);
            boxes.boxes.clear();
            // The main window in front, with the keyboard, as after working in it.
            w->Raise();
            Settle(300);
            ASSERT_TRUE(source.DragOnto(dropped, w->Richedit));
            ASSERT_TRUE(WaitFor([&] { return tool->IsShownOnScreen() && !boxes.open && boxes.boxes.size() >= c.boxes.size(); }, 15000))
                << "the tool window did not take the drop";
            Settle(800);
            std::string shownTexts;
            for (const auto& b : boxes.boxes) shownTexts += b.text + "|";
            ASSERT_EQ(boxes.boxes.size(), c.boxes.size()) << shownTexts;
            for (size_t i = 0; i < c.boxes.size(); ++i) {
                EXPECT_EQ(boxes.boxes[i].text, c.boxes[i]);
                // The drop's own box belongs to the main window, the tool's to the tool window.
                EXPECT_EQ(boxes.boxes[i].parent, boxes.boxes[i].text == notSupported ? static_cast<wxWindow*>(w) : tool)
                    << boxes.boxes[i].text;
            }
            EXPECT_TRUE(AnswersAClick(tool, clicks)) << "the tool window is not in front";
            // Esc over the tool window hides it alone.
            wxUIActionSimulator sim;
            sim.Char(WXK_ESCAPE);
            EXPECT_TRUE(WaitFor([&] { return !tool->IsShown(); }, 1500)) << "Esc did not hide the tool window";
            Settle(300);
            EXPECT_FALSE(ended) << "the Esc ended the program";
            EXPECT_TRUE(w->IsShown());
            if (tool->IsShown()) tool->Hide();
        }
        SetDialogs(&program.dialogs());
    }
}

// A tool window that is shown but covered by the main window comes forward
// when a further file is handed to it (the drop's handler, then the real
// timer's tick), and answers the user's click.
TEST(ToolWindowDrops, AFurtherFileBringsTheCoveredToolWindowForward) {
    ProgramUnderTest program;
    program.Start();
    MainWindow* w = program.windows().Main;
    w->Move(20, 30);
    ServiceHistoryWindow* sh = program.windows().ServiceHistory;
    const fs::path map = program.folder() / "Logs" / "blockmap-17-5G1920640A-WVWZZZAUZKW000017.csv";
    fs::copy_file(testutil::Fixture("viewers/blockmap-17-5G1920640A-WVWZZZAUZKW000017.csv"), map);
    ASSERT_TRUE(WaitFor([&] { return w->IsShownOnScreen(); }));
    Settle(300);
    ClickRecorder clicks;
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        sh->StringGrid1->SetCellValue(0, 2, "");
        w->Raise();
        Settle(500);
        if (round > 0) {
            EXPECT_FALSE(AnswersAClick(sh, clicks)) << "the main window did not cover it";
        }
        w->WMDropFiles({map.string()});
        ASSERT_TRUE(WaitFor([&] { return !sh->StringGrid1->GetCellValue(0, 2).empty(); }, 5000));
        Settle(500);
        EXPECT_TRUE(AnswersAClick(sh, clicks)) << "the service history stayed behind the main window";
    }
    EXPECT_TRUE(program.dialogs().messages.empty());
}
