/*
 * Checks the service history window, which fills a grid, three edit fields and a unit label from
 * one cluster log. A log arrives by a drop and a timer tick, or by ServHistPending followed by
 * OpenSHFile; without that flag the call does nothing, so it must be raised anew before each
 * direct call. Unlike the adaptation comparison the log is read within the call, and the results
 * can be checked straight after it. Much of the checking is about leftovers: what a second log, a
 * failed one, closing or activation may change and what has to stay.
 */
#include <gtest/gtest.h>
#include <wx/grid.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include "app/app_state.h"
#include "main/main_window.h"
#include "viewers/service_history_window.h"
#include "viewers_gui_util.h"

using namespace ostrevik;
using guitest::ProgramUnderTest;
using viewertest::Row;

namespace {
const char* kFirstMap = "blockmap-17-5G1920640A-WVWZZZAUZKW000017.csv";
const char* kSecondMap = "blockmap-17-3G0920790-WVWZZZ3CZNE000018.csv";
}  // namespace

TEST(ServiceHistoryWindow, DroppedClusterLogsShowTheirHistory) {
    ProgramUnderTest program;
    program.Start();
    MainWindow* w = program.windows().Main;
    w->Timer1.Stop();  // the test ticks by hand
    ServiceHistoryWindow* f = program.windows().ServiceHistory;
    // The size is checked before the window is first shown, so it must be set when the window is
    // built.
    EXPECT_EQ(f->GetClientSize(), wxSize(594, 597));

    viewertest::Drop(w->Richedit, {viewertest::Fixture(kFirstMap)});
    w->Timer1Timer();
    guitest::Pump();
    ASSERT_TRUE(f->IsShown());
    EXPECT_TRUE(program.dialogs().messages.empty());
    EXPECT_FALSE(AppState().ServHistPending);
    // A long file name is cut in the title after 36 characters, here in the middle of the last
    // group. The short names further down appear whole, with their extension.
    EXPECT_EQ(ToUtf8(f->GetTitle()), "Service History | blockmap-17-5G1920640A-WVWZZZAUZKW00 | Cancel [ESC]");
    EXPECT_EQ(ToUtf8(f->Edit1->GetValue()), "123");
    EXPECT_EQ(ToUtf8(f->Edit2->GetValue()), "456");
    EXPECT_EQ(ToUtf8(f->Edit3->GetValue()), "1834");
    EXPECT_EQ(ToUtf8(f->_LMeter->GetLabel()), "meter");
    wxGrid* g = f->StringGrid1;
    // Stops before the cell reads below, which need all six rows.
    ASSERT_EQ(g->GetNumberRows(), 6);
    EXPECT_EQ(Row(g, 0), (std::vector<std::string>{"1", "01", "15000", "Km", "Oil service by distance",
                                                   "Reset by diagnostics", "Service warning reset"}));
    // An entry that cannot be interpreted still takes a row: dashes stand for distance and unit,
    // and "Unknown" for the three texts.
    EXPECT_EQ(Row(g, 2), (std::vector<std::string>{"2", "01", "------", "---", "Unknown", "Unknown", "Unknown"}));
    EXPECT_EQ(Row(g, 3), std::vector<std::string>(7, "")) << "a type-5 entry keeps its row empty";
    EXPECT_EQ(ToUtf8(g->GetCellValue(5, 4)), "Inspection by time");
    EXPECT_FALSE(g->IsEditable()) << "the cells are for reading";
    viewertest::Snapshot(f, "service_history");

    // A second cluster log over it: nothing of the first stays.
    viewertest::Drop(w, {viewertest::Fixture(kSecondMap)});
    w->Timer1Timer();
    guitest::Pump();
    // The grid shrinks from six rows to one, so no row of the first log can remain below the new
    // one.
    ASSERT_EQ(g->GetNumberRows(), 1);
    EXPECT_EQ(Row(g, 0), (std::vector<std::string>{"1", "01", "50000", "Km", "Inspection by distance",
                                                   "Reset by diagnostics", "Service warning reset"}));
    EXPECT_EQ(ToUtf8(f->Edit1->GetValue()), "");
    EXPECT_EQ(ToUtf8(f->Edit2->GetValue()), "Unknown");
    // The first log put 1834 here, so the field has to be cleared even though the second log
    // brings no value for it.
    EXPECT_EQ(ToUtf8(f->Edit3->GetValue()), "") << "the second log has no car age";
    EXPECT_EQ(ToUtf8(f->_LMeter->GetLabel()), "mm");

    // A log without an odometer: its unit label is the plain one again.
    testutil::TempDir dir;
    auto ageOnly = dir.Write("blockmap-17-år.csv", "IDE00819-Vehicle age,Car age,99,d\n");
    AppState().ServHistPending = true;
    // This direct call needs the flag raised just above, because the load before it cleared it.
    f->OpenSHFile(ageOnly.string());
    EXPECT_EQ(ToUtf8(f->GetTitle()), "Service History | blockmap-17-år.csv | Cancel [ESC]");
    EXPECT_EQ(ToUtf8(f->_LMeter->GetLabel()), "meter");
    EXPECT_EQ(ToUtf8(f->Edit3->GetValue()), "99");
    // With no service entries the grid keeps one row of seven blank cells.
    EXPECT_EQ(g->GetNumberRows(), 1);
    EXPECT_EQ(Row(g, 0), std::vector<std::string>(7, ""));

    // Nothing pending: the call is ignored.
    f->OpenSHFile(viewertest::Fixture(kFirstMap));
    // The fixture would have put 1834 here, so 99 shows that the file was not read.
    EXPECT_EQ(ToUtf8(f->Edit3->GetValue()), "99");

    // A name copied from an old share, in Windows-1252: the title still names it.
    auto oldShare = dir.Write("blockmap-17-\xE5r.csv", "IDE00819-Vehicle age,Car age,98,d\n");
    AppState().ServHistPending = true;
    f->OpenSHFile(oldShare.string());
    // A lone E5 byte is not valid UTF-8. It appears as the replacement character U+FFFD, whose
    // UTF-8 bytes are EF BF BD, and the rest of the name is kept.
    EXPECT_EQ(ToUtf8(f->GetTitle()), "Service History | blockmap-17-\xEF\xBF\xBDr.csv | Cancel [ESC]");
    EXPECT_EQ(ToUtf8(f->Edit3->GetValue()), "98");

    // The grid grows with the window.
    f->SetClientSize(wxSize(800, 700));
    guitest::Pump();
    // The grid stays 4 pixels narrower and 47 lower than the client area: 800 - 4 = 796 and 700 -
    // 47 = 653.
    EXPECT_EQ(g->GetSize(), wxSize(796, 653));
}

TEST(ServiceHistoryWindow, MissingFileAndBadValue) {
    ProgramUnderTest program;
    program.Start();
    ServiceHistoryWindow* f = program.windows().ServiceHistory;
    f->Show();
    AppState().ServHistPending = true;
    f->OpenSHFile((program.folder() / "blockmap-17-gone.csv").string());
    ASSERT_EQ(program.dialogs().messages.size(), 1u);
    EXPECT_EQ(program.dialogs().messages[0].text, "No Fullsweep file is found!");
    EXPECT_EQ(program.dialogs().messages[0].kind, MsgKind::Error);
    // The short name is stored even though the file cannot be opened, while the title is left
    // alone.
    EXPECT_EQ(AppState().ShortFileName, "blockmap-17-gone.csv");
    EXPECT_EQ(ToUtf8(f->GetTitle()), "Service History") << "caption unchanged";

    AppState().ServHistPending = true;
    f->OpenSHFile(viewertest::Fixture("blockmap-17-bad-value.csv"));
    ASSERT_EQ(program.dialogs().messages.size(), 2u);
    // The message quotes the text that failed to convert. It is the second one, as the list still
    // holds that of the missing file.
    EXPECT_EQ(program.dialogs().messages[1].text, "'$0XYZ1' is not a valid integer value");
    ASSERT_EQ(f->StringGrid1->GetNumberRows(), 1);
    EXPECT_EQ(ToUtf8(f->StringGrid1->GetCellValue(0, 2)), "15000") << "rows before the bad line stay";
    // The car age read from the same log is kept too, so a bad value does not undo what was
    // already taken in.
    EXPECT_EQ(ToUtf8(f->Edit3->GetValue()), "2001");
}

TEST(ServiceHistoryWindow, EscClosesAndEmptiesTheGrid) {
    ProgramUnderTest program;
    program.Start();
    ServiceHistoryWindow* f = program.windows().ServiceHistory;
    f->Show();
    AppState().ServHistPending = true;
    f->OpenSHFile(viewertest::Fixture(kFirstMap));
    ASSERT_EQ(ToUtf8(f->StringGrid1->GetCellValue(0, 2)), "15000");
    f->Raise();
    // Esc is sent as a real key and needs the focus inside this window.
    f->StringGrid1->SetFocus();
    guitest::Pump();
    wxUIActionSimulator sim;
    sim.Char(WXK_ESCAPE);
    EXPECT_TRUE(viewertest::WaitFor([&] { return !f->IsShown(); }));
    // Closing blanks the cells only; rows and edit fields keep their state until the next log.
    EXPECT_EQ(ToUtf8(f->StringGrid1->GetCellValue(0, 2)), "") << "closing empties the cells";
    EXPECT_EQ(f->StringGrid1->GetNumberRows(), 6) << "the row count stays";
    EXPECT_EQ(ToUtf8(f->Edit3->GetValue()), "1834") << "the edits stay";

    // The close box does the same.
    f->Show();
    // The condition never holds, so this wait simply runs to its limit of 200 and handles events
    // meanwhile.
    viewertest::WaitFor([] { return false; }, 200);  // on the screen before the user can close it
    AppState().ServHistPending = true;
    // Loading again refills the cells that Esc had emptied, so their being empty after Close() is
    // due to the close box.
    f->OpenSHFile(viewertest::Fixture(kFirstMap));
    ASSERT_EQ(ToUtf8(f->StringGrid1->GetCellValue(0, 2)), "15000");
    f->Close();
    guitest::Pump();
    EXPECT_FALSE(f->IsShown());
    EXPECT_EQ(ToUtf8(f->StringGrid1->GetCellValue(0, 2)), "");
}

// Activation sets the labels afresh when the window is shown, but must leave the unit alone if a
// log was read just before.
TEST(ServiceHistoryWindow, TheActivationAfterADropKeepsTheOdometerUnit) {
    ProgramUnderTest program;
    program.Start();
    MainWindow* w = program.windows().Main;
    w->Timer1.Stop();
    ServiceHistoryWindow* f = program.windows().ServiceHistory;

    // On a desktop the window manager activates the window after the tick
    // that showed it and read the log.
    auto activate = [&] {
        // The event is built by hand and passed through the window's own handlers, so the test
        // does not depend on a window manager being there.
        wxActivateEvent a(wxEVT_ACTIVATE, true, f->GetId());
        a.SetEventObject(f);
        f->ProcessWindowEvent(a);
        guitest::Pump();
    };
    // The second map is used because its unit, "mm", differs from the plain "meter" that an
    // activation would set.
    viewertest::Drop(w->Richedit, {viewertest::Fixture(kSecondMap)});
    w->Timer1Timer();
    activate();
    ASSERT_TRUE(f->IsShown());
    EXPECT_EQ(ToUtf8(f->Edit2->GetValue()), "Unknown");
    EXPECT_EQ(ToUtf8(f->_LMeter->GetLabel()), "mm") << "the six-byte odometer's unit";

    // Closed and shown again, the labels are set anew.
    f->Hide();
    f->Show();
    // No log was read since this Show(), so now the activation does bring back the plain unit.
    activate();
    EXPECT_EQ(ToUtf8(f->_LMeter->GetLabel()), "meter");
}
