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
    int menusOpen = 0;
    w->Bind(wxEVT_MENU_OPEN, [&](wxMenuEvent& e) {
        ++menusOpen;
        e.Skip();
    });
    w->Bind(wxEVT_MENU_CLOSE, [&](wxMenuEvent& e) {
        --menusOpen;
        e.Skip();
    });
    wxUIActionSimulator sim;
    const wxRect bar = w->MainMenu1->GetScreenRect();
    const wxRect view = w->Richedit->GetScreenRect();

    // The "System" menu, opened with a click and with F10, twice each: one
    // Esc closes it, and the program goes on.
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE(round);
        if (round % 2 == 0) {
            sim.MouseMove(bar.x + 25, bar.y + bar.height / 2);
            Settle(150);
            sim.MouseClick();
        } else {
            sim.MouseMove(view.x + view.width / 2, view.y + view.height / 2);
            Settle(150);
            sim.Char(WXK_F10);
        }
        ASSERT_TRUE(WaitFor([&] { return menusOpen > 0; }, 2000)) << "the menu did not open";
        Settle(300);
        sim.Char(WXK_ESCAPE);
        EXPECT_TRUE(WaitFor([&] { return menusOpen == 0; }, 1500)) << "the Esc did not close the menu";
        Settle(400);
        EXPECT_FALSE(closed) << "the Esc that closed the System menu ended the program";
        if (menusOpen > 0) {
            // Leave no menu open for the next round.
            sim.Char(WXK_ESCAPE);
            Settle(400);
            menusOpen = 0;
        }
    }

    // With no menu open, Esc still ends the program.
    sim.MouseMove(view.x + view.width / 2, view.y + view.height / 2);
    Settle(200);
    sim.MouseClick();
    Settle(400);
    sim.Char(WXK_ESCAPE);
    EXPECT_TRUE(WaitFor([&] { return closed; }, 1500)) << "Esc in the window no longer ends the program";
}
