/*
 * Drives the adaptation compare window with drops, clicks and keys, and checks the grid it builds
 * from two CSV maps. A pair comes in either through a drop on the main window and a hand-made
 * timer tick, or through ComparePending followed by OpenCompareFile. The comparison itself runs in
 * idle time, so a test must pump events until Loading() turns false before it reads the grid; a
 * missing file is the exception and ends within the call. Clipboard, progress bar and recorded
 * dialogs are the other outputs checked, and the two fixture maps serve as the common pair with a
 * known seven-row result.
 */
#include <gtest/gtest.h>
#include <wx/gauge.h>
#include <wx/grid.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include <chrono>

#include "app/app_state.h"
#include "main/main_window.h"
#include "platform/wx_platform.h"
#include "viewers/adaptation_compare_window.h"
#include "viewers_gui_util.h"

using namespace ostrevik;
using guitest::ProgramUnderTest;
using viewertest::Row;
using Cells = std::vector<std::string>;

namespace {

const char* kBefore = "adpmap-5f-3G5035043-before.csv";
const char* kAfter = "adpmap-5f-3G5035043-after.csv";

// The expected result holds for both drop orders, since the window itself decides which file goes
// left. Callers must have waited for Loading() to end.
void ExpectBeforeAndAfter(AdaptationCompareWindow* f) {
    EXPECT_EQ(ToUtf8(f->Edit1->GetValue()), kBefore) << "the larger file on the left";
    EXPECT_EQ(ToUtf8(f->Edit2->GetValue()), kAfter);
    wxGrid* g = f->StringGrid;
    // Guards the row reads below. A failed ASSERT leaves only this helper, so the calling test
    // carries on after it.
    ASSERT_EQ(g->GetNumberRows(), 7);
    EXPECT_EQ(Row(g, 0), (Cells{" Measurement text 1", " Value 1", " Value 2", " Measurement text 2"}));
    EXPECT_EQ(Row(g, 1), (Cells{"IDE00001-MAS00100-Language", "German", "English", "IDE00001-MAS00100-Language"}));
    // The right map lacks this channel but matches again further down, so both right cells are
    // filled with dashes.
    EXPECT_EQ(Row(g, 2), (Cells{"IDE00002-MAS00101-Units temperature", "°C", "-----", "-----"}));
    EXPECT_EQ(Row(g, 3), (Cells{"IDE00003-MAS00102-Start screen", "Logo 1", "Logo 2", "IDE00003-MAS00102-Start screen"}));
    EXPECT_EQ(Row(g, 4), (Cells{"IDE00004-MAS00103-Volume", "12", "14", "IDE00004-MAS00103-Volume"}));
    // IDE00005 comes after the last channel the two maps share. Here the right cells are blank,
    // not dashed as for IDE00002.
    EXPECT_EQ(Row(g, 5), (Cells{"IDE00005-MAS00104-Daytime lights", "on", "", ""}));
    // A channel found only on the right gets a row of its own after the left side's rows, with the
    // left cells empty.
    EXPECT_EQ(Row(g, 6), (Cells{"", "", "x", "IDE00099-MAS00199-New channel"}));
    // 2000 is the bar's value once a comparison is done; the large-file tests measure their
    // intermediate values against it.
    EXPECT_EQ(f->ProgressBar->GetValue(), 2000);
}

// The messages shown, less the intake's own note on a dropped pair.
std::vector<std::string> ComparisonMessages(ProgramUnderTest& program) {
    std::vector<std::string> texts;
    // The filter compares the whole text. If the wording of the intake's note changes, the note
    // counts as a comparison message and the checks on this list fail.
    for (const std::string& t : program.dialogs().Texts())
        if (t != "Hey.. this is not an supported file!") texts.push_back(t);
    return texts;
}

// The window shown with the before and after maps compared.
void ShowComparedFixtures(AdaptationCompareWindow* f) {
    // The window must be on the screen and in front, because the callers go on to click and type
    // with simulated input that goes to whatever lies on top.
    f->Show();
    f->Raise();
    AppState().ComparePending = true;
    f->OpenCompareFile(viewertest::Fixture(kBefore), viewertest::Fixture(kAfter));
    // On a timeout this ASSERT ends only the helper. Callers therefore wrap the call in
    // ASSERT_NO_FATAL_FAILURE, or they would click in a half-filled grid.
    ASSERT_TRUE(viewertest::WaitFor([&] { return !f->Loading(); }));
}

// Clicks a grid cell with the mouse.
void ClickCell(wxGrid* g, int row, int col) {
    // Scrolling comes first and is pumped through, since the position computed below depends on
    // the scroll offset.
    g->MakeCellVisible(row, col);
    guitest::Pump();
    // CellToRect answers in the grid's unscrolled coordinates. CalcScrolledPosition takes off the
    // scroll offset, and ClientToScreen then gives the screen point the simulator needs. Five
    // pixels in from the left edge and half the height down keeps the point off the cell borders,
    // where a press could start a resize.
    wxRect r = g->CellToRect(row, col);
    int x, y;
    g->CalcScrolledPosition(r.x + 5, r.y + r.height / 2, &x, &y);
    wxUIActionSimulator sim;
    sim.MouseMove(g->GetGridWindow()->ClientToScreen(wxPoint(x, y)));
    // The move is handled before the button goes down, so the click lands at the new position.
    guitest::Pump();
    sim.MouseClick();
    guitest::Pump();
}

}  // namespace

TEST(AdaptationCompareWindow, DroppedPairLinesUpByChannel) {
    ProgramUnderTest program;
    program.Start();
    MainWindow* w = program.windows().Main;
    w->Timer1.Stop();  // the test ticks by hand
    AdaptationCompareWindow* f = program.windows().AdaptationCompare;

    // The smaller map is dropped first, so finding the other one on the left shows that size
    // decides and not the drop order.
    viewertest::Drop(w->Richedit, {viewertest::Fixture(kAfter), viewertest::Fixture(kBefore)});
    // The drop is only taken up by the tick, which shows the window and clears ComparePending; the
    // comparison may still be running after it.
    w->Timer1Timer();
    ASSERT_TRUE(f->IsShown());
    EXPECT_FALSE(AppState().ComparePending);
    EXPECT_TRUE(viewertest::WaitFor([&] { return !f->Loading(); }));
    EXPECT_EQ(ComparisonMessages(program), std::vector<std::string>{});
    EXPECT_EQ(ToUtf8(f->GetTitle()), "Compare UDS adaptation files");
    ExpectBeforeAndAfter(f);
    EXPECT_FALSE(f->StringGrid->IsEditable()) << "the cells are for reading and copying";
    viewertest::Snapshot(f, "adaptation_compare");

    // The same pair in the other order gives the same grid.
    viewertest::Drop(w, {viewertest::Fixture(kBefore), viewertest::Fixture(kAfter)});
    w->Timer1Timer();
    EXPECT_TRUE(viewertest::WaitFor([&] { return !f->Loading(); }));
    ExpectBeforeAndAfter(f);

    // Two files without heading lines: one message, and no row of the earlier pair.
    testutil::TempDir dir;
    // Three lines of 14 bytes make 42 bytes against 28 in b.csv, so a.csv goes left. The second
    // file lists channel 3 before channel 1, which a comparison line by line could not pair up.
    auto a = dir.Write("a.csv", "IDE00001-x,1,\nIDE00002-x,2,\nIDE00003-x,3,\n");
    auto b = dir.Write("b.csv", "IDE00003-x,3,\nIDE00001-x,1,\n");
    viewertest::Drop(w, {a.string(), b.string()});
    w->Timer1Timer();
    EXPECT_TRUE(viewertest::WaitFor([&] { return !f->Loading(); }));
    // The dialog texts pile up over the whole test, so a single entry here also shows that the two
    // earlier comparisons gave no message.
    EXPECT_EQ(ComparisonMessages(program), std::vector<std::string>{"Wrong Adaptation file format!"});
    // Without heading lines the channels begin at row 0, and the count drops from seven rows to
    // three.
    ASSERT_EQ(f->StringGrid->GetNumberRows(), 3);
    EXPECT_EQ(Row(f->StringGrid, 0), (Cells{"IDE00001-x", "1", "1", "IDE00001-x"}));
    EXPECT_EQ(Row(f->StringGrid, 1), (Cells{"IDE00002-x", "2", "-----", "-----"}));
    EXPECT_EQ(Row(f->StringGrid, 2), (Cells{"IDE00003-x", "3", "3", "IDE00003-x"}));
}

TEST(AdaptationCompareWindow, ClickCopiesUpAndDownDoNot) {
    ProgramUnderTest program;
    program.Start();
    AdaptationCompareWindow* f = program.windows().AdaptationCompare;
    ASSERT_NO_FATAL_FAILURE(ShowComparedFixtures(f));
    // A known text goes in first, so that the value read after the click can only have come from
    // the click.
    ASSERT_TRUE(ClipboardSetText("before"));

    ClickCell(f->StringGrid, 4, 2);
    EXPECT_EQ(ClipboardGetText(), "14");
    ClickCell(f->StringGrid, 2, 1);
    EXPECT_EQ(ClipboardGetText(), "°C") << "Windows-1252 text arrives as the user sees it";

    wxUIActionSimulator sim;
    // The cursor goes from row 2 to row 3 in column 1. Had this move copied, the clipboard would
    // hold "Logo 1"; Right then goes on to column 2 and copies "Logo 2".
    sim.Char(WXK_DOWN);
    guitest::Pump();
    EXPECT_EQ(f->StringGrid->GetGridCursorRow(), 3);
    EXPECT_EQ(ClipboardGetText(), "°C") << "Down moves without copying";
    sim.Char(WXK_RIGHT);
    guitest::Pump();
    EXPECT_EQ(ClipboardGetText(), "Logo 2") << "Right copies the new cell";

    // Esc is typed with the focus in the grid, and the closing is waited for because the key
    // passes through the event queue.
    sim.Char(WXK_ESCAPE);
    EXPECT_TRUE(viewertest::WaitFor([&] { return !f->IsShown(); }));
    EXPECT_EQ(f->StringGrid->GetNumberRows(), 7) << "the grid keeps the comparison";
}

// Up and Down move the cell without copying. At an edge of the grid such a key causes no move, and
// this must not leave the next click without its copy.
TEST(AdaptationCompareWindow, AKeyThatMovesNothingKeepsTheNextClickCopying) {
    ProgramUnderTest program;
    program.Start();
    AdaptationCompareWindow* f = program.windows().AdaptationCompare;
    ASSERT_NO_FATAL_FAILURE(ShowComparedFixtures(f));

    wxUIActionSimulator sim;
    ClickCell(f->StringGrid, 1, 1);
    EXPECT_EQ(ClipboardGetText(), "German");
    sim.Char(WXK_UP);
    guitest::Pump();
    // The second Up proves something only if the cursor is already at the top, so the test stops
    // here otherwise.
    ASSERT_EQ(f->StringGrid->GetGridCursorRow(), 0);
    sim.Char(WXK_UP);  // already on the top row: nothing moves
    guitest::Pump();
    ClickCell(f->StringGrid, 4, 2);
    EXPECT_EQ(ClipboardGetText(), "14") << "the click after an Up on the top row copies";

    // Two steps from row 4 reach row 6, the last of the seven, and the third Down below has
    // nowhere to go.
    sim.Char(WXK_DOWN);
    sim.Char(WXK_DOWN);
    guitest::Pump();
    ASSERT_EQ(f->StringGrid->GetGridCursorRow(), 6);
    sim.Char(WXK_DOWN);  // already on the bottom row
    guitest::Pump();
    ClickCell(f->StringGrid, 3, 1);
    EXPECT_EQ(ClipboardGetText(), "Logo 1") << "and after a Down on the bottom row";

    // With the focus in a file name, Up moves no cell either.
    f->Edit1->SetFocus();
    // The focus change must be handled before the key is sent, or Up could still reach the grid.
    guitest::Pump();
    sim.Char(WXK_UP);
    guitest::Pump();
    ClickCell(f->StringGrid, 4, 1);
    EXPECT_EQ(ClipboardGetText(), "12");
}

TEST(AdaptationCompareWindow, LargeFilesLoadWithAMovingBar) {
    ProgramUnderTest program;
    program.Start();
    AdaptationCompareWindow* f = program.windows().AdaptationCompare;
    testutil::TempDir dir;
    // Both texts open with two heading lines, so the grid gets one heading row above the channels.
    std::string a = ";SW\r\nheader\r\n", b = ";SW\r\nheader\r\n";
    const int n = 40000;
    for (int i = 0; i < n; ++i) {
        a += "IDE" + std::to_string(10000000 + i) + "-MAS00001-Channel text,value " + std::to_string(i) + ",\r\n";
        // B lists every channel but in pairs swapped, and misses every tenth.
        const int j = i % 2 == 0 ? i + 1 : i - 1;
        // Traced for the first four: i = 0 writes channel 1, i = 1 writes channel 0, i = 2 would
        // write channel 3 but 3 % 10 is 3 and it is left out, i = 3 writes channel 2. An even n
        // keeps j below n.
        if (j % 10 != 3) b += "IDE" + std::to_string(10000000 + j) + "-MAS00001-Channel text,v,\r\n";
    }
    f->Show();
    AppState().ComparePending = true;
    f->OpenCompareFile(dir.Write("a.csv", a).string(), dir.Write("b.csv", b).string());
    EXPECT_TRUE(f->Loading()) << "the work is left to idle time";
    std::vector<int> seen;
    // The condition doubles as a probe: at each poll it notes the bar's value before it asks
    // whether the work is done.
    ASSERT_TRUE(viewertest::WaitFor(
        [&] {
            seen.push_back(f->ProgressBar->GetValue());
            return !f->Loading();
        },
        60000));
    // Both limits are strict, so the start value 1 and the end value 2000 do not count as
    // movement.
    EXPECT_GT(std::count_if(seen.begin(), seen.end(), [](int v) { return v > 1 && v < 2000; }), 0)
        << "the bar shows values between start and end";
    EXPECT_EQ(f->ProgressBar->GetValue(), 2000);
    ASSERT_EQ(f->StringGrid->GetNumberRows(), n + 1);
    EXPECT_EQ(ToUtf8(f->StringGrid->GetCellValue(1, 2)), "v");
    // Row 0 is the heading, so row 4 holds channel 3, one of those B lacks. The last row, n, holds
    // channel 39999, which B has because 39999 % 10 is 9.
    EXPECT_EQ(ToUtf8(f->StringGrid->GetCellValue(4, 2)), "-----");
    EXPECT_EQ(ToUtf8(f->StringGrid->GetCellValue(n, 3)), "IDE10039999-MAS00001-Channel text");
}

TEST(AdaptationCompareWindow, LargeFilesAreReadInSlicesToo) {
    ProgramUnderTest program;
    program.Start();
    AdaptationCompareWindow* f = program.windows().AdaptationCompare;
    testutil::TempDir dir;
    // About 40 MB on the left: reading it whole before the bar moves held
    // the window for seconds.
    std::string a = ";SW\r\nheader\r\n";
    // The loop stops at the first size of at least 40 << 20 bytes, overshooting by less than one
    // line. The spare megabyte means the string never has to be moved while it grows.
    a.reserve(41u << 20);
    for (int i = 0; a.size() < (40u << 20); ++i)
        a += "IDE" + std::to_string(10000000 + i) + "-MAS00001-Channel text of some length,value " + std::to_string(i) +
             ",unit,\r\n";
    const std::string bigA = dir.Write("big-a.csv", a).string();
    a.clear();
    // The right file has a single channel, so nearly all the work lies in reading the left one.
    const std::string smallB = dir.Write("b.csv", ";SW\r\nheader\r\nIDE10000001-MAS00001-Channel,v,\r\n").string();
    f->Show();
    AppState().ComparePending = true;
    // The clock starts after both files are written, so only OpenCompareFile is timed.
    const auto start = std::chrono::steady_clock::now();
    f->OpenCompareFile(bigA, smallB);
    const auto opened = std::chrono::steady_clock::now() - start;
    EXPECT_LT(opened, std::chrono::milliseconds(300)) << "the files are read in the idle slices, not before";
    EXPECT_TRUE(f->Loading());
    // The bar moves while the first file is still being read.
    ASSERT_TRUE(viewertest::WaitFor([&] { return f->ProgressBar->GetValue() > 1; }, 10000));
    // Below half of the bar's 2000, the first sign of movement must come early in the work and not
    // after one long slice.
    EXPECT_LT(f->ProgressBar->GetValue(), 1000);
    EXPECT_TRUE(f->Loading());

    // The user drops another pair meanwhile: it replaces the running comparison.
    AppState().ComparePending = true;
    // This call is made while Loading() is still true. The seven rows checked afterwards show that
    // nothing of the big pair remains or arrives late.
    f->OpenCompareFile(viewertest::Fixture(kBefore), viewertest::Fixture(kAfter));
    ASSERT_TRUE(viewertest::WaitFor([&] { return !f->Loading(); }));
    ExpectBeforeAndAfter(f);
}

TEST(AdaptationCompareWindow, MissingFileLeavesNoEarlierRows) {
    ProgramUnderTest program;
    program.Start();
    AdaptationCompareWindow* f = program.windows().AdaptationCompare;
    f->Show();
    // A pair whose names hold letters beyond ASCII.
    testutil::TempDir dir;
    const std::string before = (dir.path() / "adpmap-5f-før.csv").string();
    // The contents are those of the usual left map, so only the name is new and the grid must
    // again reach seven rows.
    std::filesystem::copy_file(viewertest::Fixture(kBefore), before);
    AppState().ComparePending = true;
    f->OpenCompareFile(before, viewertest::Fixture(kAfter));
    ASSERT_TRUE(viewertest::WaitFor([&] { return !f->Loading(); }));
    EXPECT_EQ(ToUtf8(f->Edit1->GetValue()), "adpmap-5f-før.csv");
    // These rows must be there first, or the empty grid expected below would prove nothing.
    ASSERT_EQ(f->StringGrid->GetNumberRows(), 7);

    AppState().ComparePending = true;
    f->OpenCompareFile(viewertest::Fixture(kBefore), (program.folder() / "gone.csv").string());
    // Nothing is pumped between the call and these checks: a missing file is found at once, the
    // flag is cleared and no idle work is left over.
    EXPECT_FALSE(AppState().ComparePending);
    EXPECT_FALSE(f->Loading());
    // An emptied grid keeps one row of four blank cells and does not go down to zero rows.
    EXPECT_EQ(f->StringGrid->GetNumberRows(), 1);
    EXPECT_EQ(Row(f->StringGrid, 0), Cells(4, "")) << "no row of the earlier pair beside the new names";
    ASSERT_EQ(program.dialogs().messages.size(), 1u);
    EXPECT_EQ(program.dialogs().messages[0].text, "No Fullsweep file is found!");
    EXPECT_EQ(program.dialogs().messages[0].kind, MsgKind::Error);
    EXPECT_EQ(ToUtf8(f->Edit1->GetValue()), kBefore) << "the existing file is A";
    EXPECT_EQ(ToUtf8(f->Edit2->GetValue()), "gone.csv");
}
