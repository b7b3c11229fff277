// Keys pressed over a tool window, as real key events through the X server:
// the tool window handles them, and the main window (its owner) never does.
#include <gtest/gtest.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include "app/tool_window.h"
#include "battery12v/battery_history_window.h"
#include "gui/harness.h"
#include "hvbattery/hv_battery_window.h"
#include "main/main_window.h"
#include "main/send_scan_window.h"
#include "platform/wx_platform.h"
#include "viewers/adaptation_compare_window.h"
#include "viewers/injector_code_window.h"
#include "viewers/log_analyser_window.h"
#include "viewers/service_history_window.h"

using namespace ostrevik;
using guitest::ProgramUnderTest;

namespace {

using guitest::WaitFor;

// Shows the window, puts the pointer over it (without a window manager the
// keyboard follows the pointer) and presses the key.
void PressOver(wxFrame* window, int key) {
    // The order matters: the window must be on screen before its rectangle is used for the
    // pointer, and the pointer must be over it before the key is sent. An ASSERT here returns from
    // this helper only; the test that called it goes on.
    window->Show();
    window->Raise();
    ASSERT_TRUE(WaitFor([&] { return window->IsShownOnScreen(); }));
    wxMilliSleep(100);
    guitest::Pump(5);
    wxUIActionSimulator sim;
    wxRect r = window->GetScreenRect();
    sim.MouseMove(r.x + r.width / 2, r.y + r.height / 2);
    guitest::Pump(3);
    wxMilliSleep(100);
    guitest::Pump(3);
    // Being over the window is not enough for a key to reach a control, so focus is also set
    // inside the window.
    window->SetFocus();
    guitest::Pump(3);
    sim.Char(key);
    // The key comes back through the X server as an ordinary event, so it needs time to arrive
    // before the pump can deliver it.
    wxMilliSleep(150);
    guitest::Pump(5);
}

// A window whose controls can take the keyboard; a window with no control yet
// takes no key at all.
bool TakesKeys(wxWindow* w) {
    // Searches depth first and stops at the first control that accepts focus, so a control nested
    // inside panels counts too.
    for (wxWindow* c : w->GetChildren()) {
        // A child that is a top-level window has a keyboard focus of its own and says nothing
        // about this window.
        if (c->IsTopLevel()) continue;
        if (c->AcceptsFocus() || TakesKeys(c)) return true;
    }
    return false;
}

// The shell calls are counted from the program's start or the last clear, so this also catches a
// call left by an earlier step of the same test.
void ExpectMainWindowUntouched(ProgramUnderTest& program) {
    MainWindow* main = program.windows().Main;
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(main->IsShown()) << "the main window's Esc ran: the program would have ended";
    EXPECT_FALSE(main->IsBeingDeleted());
    EXPECT_TRUE(program.shell().calls.empty()) << "the main window's F1 opened its manual";
}

}  // namespace

TEST(ToolWindowKeys, EscHidesEveryToolWindowAndNeverEndsTheProgram) {
    ProgramUnderTest program;
    program.Start();
    // With this timer stopped, the pumps below run no tick of the main window between the key
    // presses.
    program.windows().Main->Timer1.Stop();
    ProgramWindows& w = program.windows();
    const std::vector<std::pair<const char*, wxFrame*>> tools = {
        {"HvBattery", w.HvBattery},         {"SendScan", w.SendScan},
        {"InjectorCode", w.InjectorCode},   {"LogAnalyser", w.LogAnalyser},
        {"AdaptationCompare", w.AdaptationCompare}, {"ServiceHistory", w.ServiceHistory},
    };
    // Twice round: a window shown again after its Esc takes the key again.
    for (int round = 0; round < 2; ++round)
        for (const auto& [name, tool] : tools) {
            SCOPED_TRACE(name);
            ASSERT_NE(tool, nullptr);
            // With no control to hold the focus, an Esc would go nowhere and the wait below would
            // run out, so such a window is passed over.
            if (!TakesKeys(tool)) continue;
            PressOver(tool, WXK_ESCAPE);
            EXPECT_TRUE(WaitFor([&] { return !tool->IsShown(); })) << "Esc did not hide the window";
            ExpectMainWindowUntouched(program);
        }
}

TEST(ToolWindowKeys, BatteryHistoryHelpThenWindowAndNoMainWindowKeys) {
    ProgramUnderTest program;
    program.Start();
    program.windows().Main->Timer1.Stop();
    BatteryHistoryWindow* b = program.windows().BatteryHistory;
    ASSERT_NE(b, nullptr);

    // The help has to be up before the first Esc; otherwise that Esc would hide the window itself.
    PressOver(b, WXK_F1);
    EXPECT_TRUE(WaitFor([&] { return b->RichEdit1->IsShown(); })) << "F1 shows the help";
    ExpectMainWindowUntouched(program);

    PressOver(b, WXK_ESCAPE);
    EXPECT_TRUE(WaitFor([&] { return !b->RichEdit1->IsShown(); })) << "the first Esc hides the help";
    EXPECT_TRUE(b->IsShown()) << "the window stays while the help was up";
    ExpectMainWindowUntouched(program);

    // Sent without PressOver, which would set the focus again: the key must find the window with
    // the focus as it was left when the help was hidden.
    wxUIActionSimulator sim;
    sim.Char(WXK_ESCAPE);
    EXPECT_TRUE(WaitFor([&] { return !b->IsShown(); })) << "the second Esc hides the window";
    ExpectMainWindowUntouched(program);

    // Once more: opened again, Esc again.
    PressOver(b, WXK_ESCAPE);
    // One Esc is enough this time, which shows that the help did not come back with the window.
    EXPECT_TRUE(WaitFor([&] { return !b->IsShown(); }));
    ExpectMainWindowUntouched(program);
}

TEST(ToolWindowKeys, AMessageInAToolWindowLeavesTheUserThereAndEscStaysThere) {
    ProgramUnderTest program;
    program.Start();
    program.windows().Main->Timer1.Stop();
    InjectorCodeWindow* inj = program.windows().InjectorCode;
    ASSERT_NE(inj, nullptr);
    inj->Show();
    inj->Raise();
    ASSERT_TRUE(WaitFor([&] { return inj->IsShownOnScreen(); }));
    wxUIActionSimulator sim;
    const wxRect field = inj->Edit_Dyse->GetScreenRect();
    sim.MouseMove(field.x + field.width / 2, field.y + field.height / 2);
    guitest::Pump(3);
    sim.MouseClick();
    // The message's owner is checked next and depends on where the user is, so the focus must have
    // arrived first.
    ASSERT_TRUE(WaitFor([&] { return wxWindow::FindFocus() == inj->Edit_Dyse; })) << "the click puts the caret in the code";
    EXPECT_EQ(DialogParent(), inj) << "a message stands over the window the user works in";

    // The toolkit's own box, closed with a real Enter.
    bool pressed = false;
    wxTimer enter;
    enter.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        // Guards against a second Enter, which would land in the tool window once the box is gone.
        if (pressed) return;
        const wxRect r = inj->GetScreenRect();
        sim.MouseMove(r.x + r.width / 2, r.y + r.height / 2);
        wxMilliSleep(100);
        sim.Char(WXK_RETURN);
        pressed = true;
    });
    // Started before the message because Message returns only when the box is closed; the timer
    // fires inside the box's own event loop, 700 ms later, when the box has had time to appear.
    enter.StartOnce(700);
    NativeDialogs().Message("Wrong length", MsgKind::Error, MsgButtons::Ok, "");
    // False if Message came back before the timer fired, that is, if no box ever waited for the
    // Enter.
    EXPECT_TRUE(pressed);
    guitest::Pump(5);
    EXPECT_TRUE(WaitFor([&] {
        wxWindow* f = wxWindow::FindFocus();
        // Any control of the tool window will do, not just the code field. The focus can be null
        // for a moment while the box closes, which counts as not there yet.
        return f && wxGetTopLevelParent(f) == inj;
    })) << "after the box the keyboard is back in the tool window";

    PressOver(inj, WXK_ESCAPE);
    EXPECT_TRUE(WaitFor([&] { return !inj->IsShown(); }));
    ExpectMainWindowUntouched(program);
}
