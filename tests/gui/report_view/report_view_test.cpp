// The report view as the user works with it: report after report dropped on
// the view with real drags, the fault-code list, the folder tree.
#include <gtest/gtest.h>
#include <wx/dnd.h>
#include <gtk/gtk.h>
#include <wx/tooltip.h>
#include <wx/uiaction.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>

#include "app/app_state.h"
#include "gui/harness.h"
#include "main/main_window.h"
#include "platform/printing.h"
#include "platform/wx_platform.h"
#include "platform/wx_text.h"

using namespace ostrevik;
using guitest::ProgramUnderTest;
namespace fs = std::filesystem;

namespace {

using guitest::WaitFor;

// Writes a report with a single module whose codes count up from 16684, so 3 faults give 16684,
// 16685 and 16686. The file name comes from the VIN alone: a second call with the same VIN
// replaces the first file.
fs::path Report(const ProgramUnderTest& program, const std::string& vin, int faults) {
    fs::path p = program.folder() / "Logs" / ("Fullsweep-" + vin + ".txt");
    std::string text = "Pelorn VERSION: RELEASE 25.3.0 (x64) Windows Based\r\n\r\nVIN: " + vin +
                       "   License Plate: AB12345\r\n\r\nAddress 01: Engine (CAXA)        Labels: x.clb\r\n" +
                       std::to_string(faults) + " Faults Found:\r\n";
    for (int i = 0; i < faults; ++i) text += std::to_string(16684 + i) + " - Fault " + std::to_string(i) + "\r\n   x\r\n";
    text += "End" + std::string(70, '-') + "\r\n";
    // Binary mode keeps each \r\n as written. The temporary stream closes at the end of this
    // statement, so the file is complete before its path is returned.
    std::ofstream(p, std::ios::binary) << text;
    return p;
}

}  // namespace

TEST(ReportViewDrops, ViewTakesReportAfterReport) {
    if (std::system("command -v xdotool >/dev/null 2>&1") != 0) GTEST_SKIP() << "xdotool is not installed";
    ProgramUnderTest program;
    program.Start();
    MainWindow* w = program.windows().Main;
    // With the timer stopped, a dropped report is opened just where the test calls Timer1Timer
    // itself, after it has seen the drop arrive.
    w->Timer1.Stop();
    w->Move(20, 30);
    guitest::DragSource source;
    ASSERT_TRUE(WaitFor([&] { return source.Ready() && w->Richedit->IsShownOnScreen(); }));
    guitest::Pump(5);
    wxMilliSleep(200);
    guitest::Pump(5);

    // Every one of these reports contains "16684 - Fault 0", so that text only proves the view was
    // filled; the file name in the status bar tells which report is open.
    const std::vector<fs::path> reports = {Report(program, "WVWZZZ1KZ6W000001", 3),
                                           Report(program, "WVWZZZ1KZ6W000002", 40),
                                           Report(program, "WVWZZZ1KZ6W000003", 7)};
    for (size_t i = 0; i < reports.size(); ++i) {
        SCOPED_TRACE(reports[i].filename().string());
        // Emptied first, so that the wait below is met by a name this drop has written.
        AppState().ScanFileName.clear();
        ASSERT_TRUE(source.DragOnto(reports[i].string(), w->Richedit));
        ASSERT_TRUE(WaitFor([&] { return AppState().ScanFileName == reports[i].string(); }, 15000))
            << "drop " << i + 1 << " on the view was not taken (drags started: " << source.drags() << ")";
        WaitFor([] { return false; }, 500);  // the drag source's loop ends
        w->Timer1Timer();  // the dispatcher's tick opens the report into the view
        guitest::Pump(3);
        EXPECT_EQ(ToUtf8(w->StatusBar1->GetStatusText(0)), reports[i].filename().string());
        EXPECT_NE(ToUtf8(w->Richedit->GetValue()).find("16684 - Fault 0"), std::string::npos);
        // Opening a report must leave the view its drop target, or the next round's drop would
        // have nowhere to land.
        EXPECT_NE(w->Richedit->GetDropTarget(), nullptr);
    }
}

namespace {

// Searches the tree with a stack of its own instead of recursion. The last child pushed is looked
// at first, so of two siblings with the same text the lower one is returned. The root itself never
// matches, and an unknown text gives an invalid id, which the caller must check.
wxTreeItemId Node(wxTreeCtrl* tree, const wxString& text) {
    std::vector<wxTreeItemId> todo = {tree->GetRootItem()};
    while (!todo.empty()) {
        wxTreeItemId item = todo.back();
        todo.pop_back();
        if (item != tree->GetRootItem() && tree->GetItemText(item) == text) return item;
        // Each parent's walk needs its own cookie, as GetNextChild keeps its place among the
        // children in it.
        wxTreeItemIdValue cookie;
        for (wxTreeItemId c = tree->GetFirstChild(item, cookie); c.IsOk(); c = tree->GetNextChild(item, cookie))
            todo.push_back(c);
    }
    return {};
}

void ClickNode(wxTreeCtrl* tree, const wxString& text) {
    wxTreeItemId item = Node(tree, text);
    ASSERT_TRUE(item.IsOk()) << text.utf8_string();
    wxRect r;
    // The last argument asks for the rectangle of the label only, so its middle lies on the text
    // and not on the empty rest of the row. The call fails for a node that is not visible, which
    // ends the click here.
    ASSERT_TRUE(tree->GetBoundingRect(item, r, true));
    wxPoint at = tree->ClientToScreen(wxPoint(r.x + r.width / 2, r.y + r.height / 2));
    wxUIActionSimulator sim;
    sim.MouseMove(at);
    guitest::Pump(2);
    sim.MouseClick();
    // The condition never holds, so this waits the full 300 ms and gives a dialog request time to
    // be recorded before the caller counts.
    WaitFor([] { return false; }, 300);
}

}  // namespace

TEST(ReportViewTree, DialogOnClickAndEnterNotOnArrowKeys) {
    ProgramUnderTest program;
    program.Start();
    MainWindow* w = program.windows().Main;
    w->Timer1.Stop();
    w->Move(20, 30);
    ASSERT_TRUE(WaitFor([&] { return w->TreeView1->IsShownOnScreen(); }));
    WaitFor([] { return false; }, 300);
    // A reference, so the count grows through the whole test: 1 and 2 after the clicks, still 2
    // after the arrow keys, 3 after Enter.
    auto& requests = program.dialogs().fileRequests;

    ClickNode(w->TreeView1, "Audi");
    ASSERT_EQ(requests.size(), 1u) << "a click opens the dialog";
    EXPECT_EQ(fs::path(requests.back().initialDir).filename(), "Audi");

    // Clicked again after the cancelled dialog: it opens again.
    ClickNode(w->TreeView1, "Audi");
    EXPECT_EQ(requests.size(), 2u);

    // Moving with the arrow keys changes the selection, opens nothing.
    wxUIActionSimulator sim;
    for (int i = 0; i < 3; ++i) {
        sim.Char(WXK_DOWN);
        WaitFor([] { return false; }, 150);
    }
    EXPECT_EQ(requests.size(), 2u) << "an arrow key opened the dialog";
    // Without this check the unchanged count would also pass if the keys had never arrived at the
    // tree.
    EXPECT_NE(w->TreeView1->GetItemText(w->TreeView1->GetSelection()), "Audi") << "the keys reached the tree";

    // Enter opens it for the node reached.
    const wxString reached = w->TreeView1->GetItemText(w->TreeView1->GetSelection());
    sim.Char(WXK_RETURN);
    // The result is not used here; the fatal check on the next line reports a missing request and
    // guards the back() after it.
    WaitFor([&] { return requests.size() == 3; }, 1000);
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(fs::path(requests.back().initialDir).filename(), reached.utf8_string());
}

TEST(ReportViewFaultList, DoubleClickOnTheStartTextOpensNoPage) {
    ProgramUnderTest program;
    program.Start();
    MainWindow* w = program.windows().Main;
    w->Timer1.Stop();
    ASSERT_EQ(ToUtf8(w->ComboBox1->GetValue()), " Search DTC");
    for (int i = 0; i < 2; ++i) {
        // The event goes straight to the list's handler, so neither the pointer nor the window's
        // position matters.
        wxMouseEvent dbl(wxEVT_LEFT_DCLICK);
        dbl.SetEventObject(w->ComboBox1);
        w->ComboBox1->GetEventHandler()->ProcessEvent(dbl);
    }
    EXPECT_TRUE(program.shell().calls.empty()) << "a wiki page was opened for the start-up text";
    w->ComboBox1->SetValue("P0300");
    wxMouseEvent dbl(wxEVT_LEFT_DCLICK);
    dbl.SetEventObject(w->ComboBox1);
    w->ComboBox1->GetEventHandler()->ProcessEvent(dbl);
    // The start-up text added no call, so the one counted here belongs to P0300.
    EXPECT_EQ(program.shell().calls.size(), 1u) << "a typed code still opens its page";
}

TEST(ReportViewFaultList, ThousandsOfCodesFillTheListQuickly) {
    // The list's pop-up was rebuilt item by item: a few thousand codes took
    // many seconds, a report of a hundred thousand minutes.
    ProgramUnderTest program;
    program.Start();
    MainWindow* w = program.windows().Main;
    w->Timer1.Stop();
    const int codes = 4000;
    fs::path report = Report(program, "WVWZZZ1KZ6W000004", codes);
    // The second round opens the same report with the list already full: the old codes must go
    // within the same time limit, and codes added twice would show as 8000.
    for (int round = 0; round < 2; ++round) {
        auto start = std::chrono::steady_clock::now();
        w->OpenCar(report.string());
        ASSERT_TRUE(WaitFor([&] { return !w->ReportReadRunning(); }, 10000));  // read beside the window
        double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        EXPECT_EQ(w->ComboBox1->GetCount(), static_cast<unsigned>(codes));
        // The last of 4000 codes is 16684 + 3999 = 20683.
        EXPECT_EQ(ToUtf8(w->ComboBox1->GetString(codes - 1)), std::to_string(16684 + codes - 1));
        EXPECT_LT(seconds, 3.0);
    }
}

// The picture data of a printed PostScript file (comments, with the date, left out).
std::string PictureOf(const fs::path& ps) {
    std::string text = testutil::ReadBytes(ps), out;
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        // Copies the line with its newline. A last line without one ends at text.size(), where
        // append stops by itself and the next start lies past the end, which ends the loop.
        if (text.compare(at, 2, "%%") != 0) out.append(text, at, end - at + 1);
        at = end + 1;
    }
    return out;
}

TEST(ReportViewMenu, PrintScreenTakesThePictureOnceTheMenuHasClosed) {
    ProgramUnderTest program;
    program.Start();
    MainWindow* w = program.windows().Main;
    w->Timer1.Stop();
    w->Move(20, 30);
    // A tooltip or a blinking caret could make two pictures of the same window differ, so both are
    // turned off before the first one is taken.
    wxToolTip::Enable(false);
    g_object_set(gtk_settings_get_default(), "gtk-cursor-blink", FALSE, nullptr);
    ASSERT_TRUE(WaitFor([&] { return w->Richedit->IsShownOnScreen(); }));
    w->Richedit->SetFocus();
    WaitFor([] { return false; }, 500);

    // The window as it shows without any menu.
    fs::path plain = program.folder() / "plain.ps";
    {
        // The inner block ends this redirection before the loop sets up one for each of its own
        // files.
        ScopedPrintToFile redirect(plain.string());
        w->_mPrintScreenClick();
    }
    ASSERT_TRUE(fs::exists(plain));

    // The keys that reach "Print screen" in the menu: one Down per selectable entry up to it.
    int downs = 0;
    for (wxMenuItem* item : w->richEditContextMenu.GetMenuItems()) {
        // The arrow keys pass over separators and disabled entries, so these do not count: two
        // enabled entries and a separator above "Print screen" make three presses.
        if (item->IsSeparator() || !item->IsEnabled()) continue;
        ++downs;
        if (item->GetId() == w->richEditContextMenu.FindItem(wxString::FromUTF8("Print screen"))) break;
    }
    ASSERT_GT(downs, 0);

    for (int round = 0; round < 2; ++round) {
        fs::path out = program.folder() / ("screen" + std::to_string(round) + ".ps");
        ScopedPrintToFile redirect(out.string());
        // An open menu runs its own event loop, so the keys come from a timer that is started
        // before the click and fires while the menu is up.
        wxTimer keys;
        keys.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
            wxUIActionSimulator sim;
            for (int i = 0; i < downs; ++i) sim.Char(WXK_DOWN);
            sim.Char(WXK_RETURN);
        });
        keys.StartOnce(700);
        wxUIActionSimulator sim;
        wxRect r = w->Richedit->GetScreenRect();
        sim.MouseMove(r.x + r.width / 2, r.y + r.height / 2);
        guitest::Pump(2);
        sim.MouseClick(wxMOUSE_BTN_RIGHT);
        ASSERT_TRUE(WaitFor([&] { return fs::exists(out); }, 5000));
        // The file can exist before all of it is written; the pause lets the printing finish
        // before the pictures are compared.
        WaitFor([] { return false; }, 300);
        // Compared inside EXPECT_TRUE, which keeps the whole PostScript text out of a failure
        // message.
        EXPECT_TRUE(PictureOf(out) == PictureOf(plain)) << "the printed picture differs from the window: the menu is in it";
    }
    wxToolTip::Enable(true);
}

TEST(MainWindowLooks, PicturesAndCaptionsFitTheirControls) {
    ProgramUnderTest program;
    program.Start();
    MainWindow* w = program.windows().Main;
    w->Timer1.Stop();
    EXPECT_TRUE(w->Image1->GetBitmap().IsOk()) << "the warning-lamp picture beside the fault count";
    // The buttons are counted from 1, as the captions checked here start at knap[1].
    for (int i = 1; i <= 6; ++i) {
        wxButton* b = w->knap[static_cast<size_t>(i)];
        SCOPED_TRACE(b->GetLabel().utf8_string());
        wxSize one = b->GetTextExtent(b->GetLabel()), two = b->GetTextExtent(CaptionOnTwoLines(b->GetLabel()));
        // A caption may fit on one line or on two, in either case with 12 pixels of the width to
        // spare: a button 100 wide takes 88 pixels of text. Two lines must also fit the height.
        EXPECT_TRUE(one.x <= b->GetSize().x - 12 || (two.x <= b->GetSize().x - 12 && two.y <= b->GetSize().y))
            << "the caption is cut";
        // A caption must not be made to fit by shrinking its font below 6 points.
        EXPECT_GE(b->GetFont().GetPointSize(), 6);
    }
    EXPECT_EQ(w->knap[3]->GetLabel(), "Click to open Bugatti homepage") << "the fallback caption, all of it";
    EXPECT_EQ(w->ComboBox3->GetValue(), "Model Year") << "the text is kept";
    EXPECT_LE(w->ComboBox3->GetTextExtent(w->ComboBox3->GetValue()).x, w->ComboBox3->GetSize().x - 44);
    // The status bar holds a capital with an accent above it.
    wxRect field;
    ASSERT_TRUE(w->StatusBar1->GetFieldRect(0, field));
    int height = 0, descent = 0, leading = 0;
    w->StatusBar1->GetTextExtent(wxString::FromUTF8("\xC3\x85\xC3\x89gy"), nullptr, &height, &descent, &leading);
    // The field needs the text's full height, its leading and 2 pixels more: a height of 17 with
    // no leading asks for at least 19.
    EXPECT_GE(field.height, height + leading + 2);
}
