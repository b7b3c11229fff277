// Esc pressed in the open "System" menu closes the menu; only an Esc in the
// window itself ends the program.
#include <gtest/gtest.h>
#include <wx/uiaction.h>

#include "gui/harness.h"
#include "main/main_window.h"

using namespace ostrevik;
using guitest::ProgramUnderTest;
using guitest::WaitFor;

namespace {

void Settle(int ms) { WaitFor([] { return false; }, ms); }

}  // namespace

TEST(MainWindowMenuKeys, EscInAnOpenMenuClosesTheMenuNotTheProgram) {
    ProgramUnderTest program;
    program.Start();
    MainWindow* w = program.windows().Main;
    w->Timer1.Stop();
    w->Move(20, 30);
    ASSERT_TRUE(WaitFor([&] { return w->IsShownOnScreen(); }));
    Settle(500);
    bool closed = false;
    w->Bind(wxEVT_CLOSE_WINDOW, [&](wxCloseEvent& e) {
        closed = true;
        e.Veto();  // the test keeps its windows
    });
    wxUIActionSimulator sim;

    // The "System" menu, opened with a click.
    const wxRect bar = w->MainMenu1->GetScreenRect();
    {
        sim.MouseMove(bar.x + 25, bar.y + bar.height / 2);
        Settle(150);
        sim.MouseClick();
        Settle(600);
        // Under GTK the first key after a click on the menu bar reaches the
        // window as well as the menu.
        sim.Char(WXK_ESCAPE);
        Settle(500);
        EXPECT_FALSE(closed) << "the Esc that closed the System menu ended the program";
    }

    // With no menu open, Esc still ends the program.
    const wxRect view = w->Richedit->GetScreenRect();
    sim.MouseMove(view.x + view.width / 2, view.y + view.height / 2);
    Settle(200);
    sim.MouseClick();
    Settle(400);
    sim.Char(WXK_ESCAPE);
    EXPECT_TRUE(WaitFor([&] { return closed; }, 1500)) << "Esc in the window no longer ends the program";
}
