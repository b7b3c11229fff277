/*
 * Drives the running main window through the ways a file or command can reach it: drops, clipboard
 * text, the command line, menu commands and field handlers. A drop puts a name into AppState and
 * marks it as waiting, and a tick of Timer1 then hands it to the report view or a tool window.
 * Most tests with waiting files stop the timer and call Timer1Timer themselves, so they can check
 * the state on both sides of a tick. Message boxes, file requests and opened pages are read back
 * from the harness through dialogs() and shell().
 */
#include <gtest/gtest.h>
#include <wx/dnd.h>
#include <wx/utils.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <sstream>

#include "gui/harness.h"
#include "app/app_state.h"
#include "main/program_windows.h"
#include "main/intake.h"
#include "main/main_window.h"
#include "main/settings.h"
#include "platform/printing.h"
#include "platform/wx_platform.h"
#include "platform/wx_text.h"
#include "battery12v/battery_history_window.h"
#include "viewers/injector_code_window.h"
#include "viewers/log_analyser_window.h"
#include "viewers/adaptation_compare_window.h"
#include "viewers/service_history_window.h"

using namespace ostrevik;
using guitest::ProgramUnderTest;
namespace fs = std::filesystem;

namespace {

// Compared in full with the box's text, so the wording here must match the program's letter for
// letter.
const std::string kNotSupported = "Hey.. this is not an supported file!";

using guitest::WaitFor;

// Calls the control's drop target directly, with no mouse or drag involved, so the paths need not
// exist. A failed ASSERT leaves only this helper; the calling test carries on.
void Drop(wxWindow* onto, const std::vector<std::string>& paths) {
    auto* target = dynamic_cast<wxFileDropTarget*>(onto->GetDropTarget());
    ASSERT_NE(target, nullptr) << "no drop target on this control";
    wxArrayString names;
    for (const auto& p : paths) names.Add(FromUtf8(p));
    EXPECT_TRUE(target->OnDropFiles(10, 10, names));
    guitest::Pump();
}

// Ghostscript's txtwrite device sends the page text to standard output, and its error output is
// thrown away. The path stands in single quotes for the shell, so it must not contain one itself.
std::string PostScriptText(const fs::path& ps) {
    return testutil::CommandOutput("gs -q -dNOPAUSE -dBATCH -dSAFER -sDEVICE=txtwrite -sOutputFile=- '" + ps.string() +
                                   "' 2>/dev/null");
}

TEST(IntakeWindow, EveryControlTakesDrops) {
    ProgramUnderTest program;
    program.Start();
    MainWindow* w = program.windows().Main;
    EXPECT_NE(w->GetDropTarget(), nullptr);
    // A wxWindow has its own drop target, so one on the main window says nothing about its
    // children. The casts give the braced list a single element type, without which the loop would
    // not compile.
    for (wxWindow* c : {static_cast<wxWindow*>(w->Panel), static_cast<wxWindow*>(w->Richedit),
                        static_cast<wxWindow*>(w->_dvin), static_cast<wxWindow*>(w->_dengine),
                        static_cast<wxWindow*>(w->ComboBox1), static_cast<wxWindow*>(w->TreeView1),
                        static_cast<wxWindow*>(w->_dsearch)})
        EXPECT_NE(dynamic_cast<wxFileDropTarget*>(c->GetDropTarget()), nullptr) << ToUtf8(c->GetName());
}

TEST(IntakeWindow, ReportDroppedOnTheViewIsOpenedOnTheNextTick) {
    ProgramUnderTest program;
    program.Start();
    MainWindow* w = program.windows().Main;
    fs::path report = program.folder() / "Logs" / "Fullsweep-WVWZZZ1KZ6W000001.txt";
    fs::copy_file(testutil::Fixture("intake/Fullsweep-WVWZZZ1KZ6W000001.txt"), report);
    w->Timer1.Stop();  // the test ticks by hand
    Drop(w->Richedit, {report.string()});
    OstrevikState& st = AppState();
    // The drop itself only stores the name; reading the report is left to the tick.
    EXPECT_EQ(st.ScanFileName, report.string());
    EXPECT_FALSE(st.ScanDispatched);
    w->Timer1Timer();
    EXPECT_TRUE(st.ScanDispatched);
    guitest::Pump();
    EXPECT_NE(w->Richedit->GetValue().Find("Saturday,15,March,2025"), wxNOT_FOUND) << "the report is shown";
    // The field holds the VIN with a space in front, which is part of the expected value.
    EXPECT_EQ(ToUtf8(w->_dvin->GetValue()), " WVWZZZ1KZ6W000001");
    // Opened once: the next ticks hand nothing over again.
    w->Richedit->ChangeValue("");
    w->Timer1Timer();
    EXPECT_EQ(w->Richedit->GetValue(), "");
}

TEST(IntakeWindow, TheTimerDispatchesByItself) {
    ProgramUnderTest program;
    program.Start();
    MainWindow* w = program.windows().Main;
    EXPECT_TRUE(w->Timer1.IsRunning());
    EXPECT_EQ(w->Timer1.GetInterval(), 500);
    // The timer is left running here, so the wait must outlast one 500 ms interval. The test
    // writes no such file itself: it checks only that the window opens.
    Drop(w->_dvin, {(program.folder() / "Hist_WVW.txt").string()});
    EXPECT_TRUE(WaitFor([&] { return program.windows().BatteryHistory->IsShown(); }))
        << "the battery history window opens on a tick";
}

TEST(IntakeWindow, UnsupportedDropShowsTheErrorBoxOnce) {
    ProgramUnderTest program;
    program.Start();
    MainWindow* w = program.windows().Main;
    Drop(w, {"/tmp/notes.doc"});
    // ASSERT rather than EXPECT, because the next lines index the first message and must not run
    // on an empty list.
    ASSERT_EQ(program.dialogs().messages.size(), 1u);
    EXPECT_EQ(program.dialogs().messages[0].text, kNotSupported);
    EXPECT_EQ(program.dialogs().messages[0].kind, MsgKind::Error);
}

TEST(IntakeWindow, AToolWindowClosedByTheUserDoesNotComeBackOnTheNextTick) {
    // Each row: what is dropped, and the tool window it shows once.
    struct Case {
        const char* why;
        std::vector<std::string> dropped;
        // A function rather than a pointer, because the windows belong to a program that is
        // started anew for each row.
        std::function<wxWindow*(ProgramUnderTest&)> window;
        std::function<bool()> pending;
    };
    // Two .csv files dropped together go to the comparison, while the single blockmap file goes to
    // the service history.
    const Case cases[] = {
        {"comparison pair", {"/d/a.csv", "/d/b.csv"}, [](ProgramUnderTest& p) -> wxWindow* { return p.windows().AdaptationCompare; },
         [] { return AppState().ComparePending; }},
        {"service history", {"/d/blockmap-17-x.csv"}, [](ProgramUnderTest& p) -> wxWindow* { return p.windows().ServiceHistory; },
         [] { return AppState().ServHistPending; }},
    };
    for (const Case& c : cases) {
        ProgramUnderTest program;
        program.Start();
        MainWindow* w = program.windows().Main;
        w->Timer1.Stop();
        Drop(w, c.dropped);
        w->Timer1Timer();
        wxWindow* tool = c.window(program);
        EXPECT_TRUE(tool->IsShown()) << c.why;
        // The flag has to be down after the first tick; were it still up, the second tick would
        // show the window again after the user closed it.
        EXPECT_FALSE(c.pending()) << c.why << ": the file was handed over once";
        tool->Hide();  // the user closes it
        w->Timer1Timer();
        EXPECT_FALSE(tool->IsShown()) << c.why;
    }
}

TEST(IntakeWindow, CommandLineBatteryHistoryOnTheFirstTick) {
    ProgramUnderTest program;
    program.Start({"/b:Hist_1.txt", "second"});
    MainWindow* w = program.windows().Main;
    w->Timer1.Stop();
    // A slow start may already have seen the first tick.
    if (AppState().CommandLinePending) w->Timer1Timer();
    EXPECT_TRUE(program.windows().BatteryHistory->IsShown());
    // The bare name after /b: is looked for in the Logs folder under the program folder, so
    // Hist_1.txt becomes Logs/Hist_1.txt there.
    EXPECT_EQ(AppState().BatHistFileName, (program.folder() / "Logs" / "Hist_1.txt").string());
    EXPECT_FALSE(AppState().CommandLinePending);
}

TEST(IntakeWindow, BatteryHistoryButtonAlwaysAsks) {
    ProgramUnderTest program;
    program.Start();
    MainWindow* w = program.windows().Main;
    w->Timer1.Stop();
    // A name is planted so that a button that reused the last drop would be caught: it would raise
    // no file request.
    AppState().BatHistFileName = "/old/Hist_old.txt";  // an earlier drop
    w->Prog12BatHistClick();
    EXPECT_TRUE(program.windows().BatteryHistory->IsShown());
    // The name handed on is empty: the battery window's own open dialog asks.
    ASSERT_EQ(program.dialogs().fileRequests.size(), 1u);
    EXPECT_EQ(program.dialogs().fileRequests[0].title, "Find your Battery History file");
    EXPECT_EQ(AppState().BatHistFileName, "/old/Hist_old.txt") << "the slot is left alone";
}

TEST(IntakeWindow, PasteTwoFilesFromClipboardText) {
    ProgramUnderTest program;
    program.Start();
    MainWindow* w = program.windows().Main;
    // With the timer stopped, no tick can take the pair away before ComparePending is checked.
    w->Timer1.Stop();
    // File URIs, one to a line. The %20 has to come out as a space, and the newline at the end
    // must not count as a third file.
    ASSERT_TRUE(ClipboardSetText("file:///data/adp%20one.csv\nfile:///data/adp-two.csv\n"));
    guitest::Pump();
    w->InsertPaste2UDSadaptationfiles1Click();
    EXPECT_EQ(AppState().CompareFileName1, "/data/adp one.csv");
    EXPECT_EQ(AppState().CompareFileName2, "/data/adp-two.csv");
    EXPECT_TRUE(AppState().ComparePending);
    EXPECT_TRUE(program.dialogs().messages.empty());

    ASSERT_TRUE(ClipboardSetText("/data/only.csv"));
    guitest::Pump();
    w->InsertPaste2UDSadaptationfiles1Click();
    EXPECT_TRUE(program.dialogs().Saw("Only 1 Adaptation file is inserted!"));
}

TEST(IntakeWindow, SystemCommands) {
    ProgramUnderTest program;
    program.Start();
    MainWindow* w = program.windows().Main;
    // The commands are in the menu bar with their numbers and texts.
    EXPECT_EQ(w->MainMenu1->FindItem(kCmdAbout)->GetItemLabel(), "&About...");
    // GetItemLabel keeps the & that marks the shortcut letter, so the expected texts contain it
    // too.
    EXPECT_EQ(w->MainMenu1->FindItem(kCmdInjectorCoding)->GetItemLabel(), "&CFW Injector coding");
    EXPECT_EQ(w->MainMenu1->FindItem(kCmdAnalyzeLogs)->GetItemLabel(), "&Analyze coding and adaptation log files");

    w->WMSyscommand(kCmdInjectorCoding);
    EXPECT_TRUE(program.windows().InjectorCode->IsShown());
    w->WMSyscommand(kCmdAnalyzeLogs);
    EXPECT_TRUE(program.windows().LogAnalyser->IsShown());

    // The answers are used up in order, one for each box: the first About gets No and opens
    // nothing, the second gets Yes and opens the download page.
    program.dialogs().answers = {MsgResult::No, MsgResult::Yes};
    w->WMSyscommand(kCmdAbout);
    EXPECT_TRUE(program.shell().calls.empty());
    w->WMSyscommand(kCmdAbout);
    ASSERT_EQ(program.shell().calls.size(), 1u);
    EXPECT_EQ(program.shell().calls[0].target, factory::kDownloadPageEnglish);
    const auto& about = program.dialogs().messages.back();
    EXPECT_NE(about.text.find("Version 26.03.0"), std::string::npos);
    // Takes the text after the last newline. Without a newline, rfind gives npos, adding 1 wraps
    // to 0, and the whole text would be compared.
    EXPECT_EQ(about.text.substr(about.text.rfind('\n') + 1), "Press [Yes] for download control, else [No].");
    EXPECT_EQ(about.buttons, MsgButtons::YesNo);
}

TEST(IntakeWindowHandlers, UnitToggles) {
    ProgramUnderTest program;
    program.Start();
    MainWindow* w = program.windows().Main;
    w->_dpower->ChangeValue("150");
    // The bare 150 is taken as hp. Coming back from 110kw to 150hp fits metric horsepower (110 x
    // 1.3596 = 149.6); mechanical horsepower would give 148.
    const char* power[] = {"110kw", "150hp", "110kw"};
    for (const char* expected : power) {
        w->_dpowerDblClick();
        EXPECT_EQ(w->_dpower->GetValue(), expected);
    }
    EXPECT_FALSE(AppState().PowerInHp);
    w->_dmileage->ChangeValue("123456 km");
    w->_dmileageDblClick();
    // 123456 / 1.609344 = 76712.002, shown as 76712. The way back gives 123455.997, so the result
    // must be rounded; cutting off the decimals would show 123455.
    EXPECT_EQ(w->_dmileage->GetValue(), "76712 mi");
    w->_dmileageDblClick();
    EXPECT_EQ(w->_dmileage->GetValue(), "123456 km");
    // A field that does not convert stays as it was.
    w->_dmileage->ChangeValue("12.5 km");
    w->_dmileageDblClick();
    EXPECT_EQ(w->_dmileage->GetValue(), "12.5 km");
    ASSERT_EQ(program.dialogs().messages.size(), 1u);
    EXPECT_EQ(program.dialogs().messages[0].kind, MsgKind::Error);
    // The two good conversions ended in km, and the refused one must not flip the unit, or the
    // flag would no longer agree with the text left in the field.
    EXPECT_TRUE(AppState().MileageInKm);
}

TEST(IntakeWindowHandlers, FaultCodeOpensWikiAndBringsItsLineToTheTop) {
    ProgramUnderTest program;
    program.Start();
    MainWindow* w = program.windows().Main;
    wxString text;
    for (int i = 0; i < 300; ++i) text += wxString::Format("report line %d\n", i);
    w->Richedit->ChangeValue(text);
    guitest::Pump();  // the report was shown before the user picks a code
    // Pairs a code with its line in the report, counted from 0. The list is filled by hand in
    // place of reading a report, so DtcCount has to be set to match.
    AppState().DtcList = {{"P0300", 150}};
    AppState().DtcCount = 1;
    w->ComboBox1->Append("P0300");
    w->ComboBox1->SetSelection(0);
    w->ComboBox1Change();
    ASSERT_EQ(program.shell().calls.size(), 1u);
    EXPECT_EQ(program.shell().calls[0].target, std::string(factory::kWikiHost) + "/wiki/index.php/P0300");
    long col = -1, row = -1;
    EXPECT_TRUE(WaitFor([&] {
        // Asks which row lies a few pixels inside the top left corner. It is asked repeatedly
        // because the scrolling may finish only after the handler has returned.
        w->Richedit->HitTest(wxPoint(8, 6), &col, &row);
        return row == 150;
    })) << "top line " << row;
}

TEST(IntakeWindowHandlers, ModelYearFieldCopyAndHelp) {
    ProgramUnderTest program;
    program.Start();
    MainWindow* w = program.windows().Main;
    w->ComboBox3->SetSelection(29);
    w->ComboBox3Click();
    EXPECT_EQ(w->Richedit->GetValue(), "Modelyear: 2019");

    w->_dvin->ChangeValue(" WVWZZZ1KZ6W000001");
    program.dialogs().answers = {MsgResult::No};
    // One handler serves several fields and is told which was clicked. The VIN is copied without
    // its leading space even though the question is answered No.
    w->_dvinClick(w->_dvin);
    ASSERT_EQ(program.dialogs().messages.size(), 1u);
    EXPECT_EQ(program.dialogs().messages[0].text, "VIN is copied, do you want to start Partslink24 homepage ?");
    EXPECT_EQ(program.dialogs().messages[0].caption, "Confirm");
    EXPECT_TRUE(program.shell().calls.empty());
    EXPECT_EQ(ClipboardGetText(), "WVWZZZ1KZ6W000001");

    w->E_MIL->ChangeValue("01 17");
    w->_dvinClick(w->E_MIL);
    EXPECT_EQ(ClipboardGetText(), "01 17");

    w->_mFaultStatus1Click();
    w->_mFaultpriorityClick();
    // One question for the VIN plus the two help boxes: copying E_MIL must not have raised a box
    // of its own.
    EXPECT_EQ(program.dialogs().messages.size(), 3u);
    EXPECT_EQ(program.dialogs().messages[1].text.substr(0, 34), "Fault Status for older controller:");
    EXPECT_EQ(program.dialogs().messages[2].text.substr(0, 27), "Fault Priority explanation:");

    w->Richedit->ChangeValue("line one\nline two");
    w->_mCopyallClick();
    EXPECT_EQ(ClipboardGetText(), "line one\nline two");
}

TEST(IntakeWindowHandlers, VinIsCopiedAlsoWhenThePartsCatalogueIsOpened) {
    ProgramUnderTest program;
    program.Start();
    MainWindow* w = program.windows().Main;
    // Overwrites whatever an earlier test left behind, so the VIN found at the end can only come
    // from this click.
    ClipboardSetText("before");
    w->_dvin->ChangeValue(" WVWZZZ1KZ6W000001");
    program.dialogs().answers = {MsgResult::Yes};
    w->_dvinClick(w->_dvin);
    ASSERT_EQ(program.shell().calls.size(), 1u);
    EXPECT_EQ(program.shell().calls[0].target, factory::kPartsCatalogue);
    EXPECT_EQ(ClipboardGetText(), "WVWZZZ1KZ6W000001");
}

TEST(IntakeWindowHandlers, EngineFieldExitLooksUpFourCharacters) {
    ProgramUnderTest program;
    program.Start();
    MainWindow* w = program.windows().Main;
    // Five characters go in and only the first four, CAXA, are kept as the engine code.
    w->_dengine->ChangeValue("CAXAB");
    w->_dengineClick();
    EXPECT_EQ(AppState().VehicleData.Engine.str(), "CAXA");
}

TEST(IntakeWindowHandlers, PrintScanToFileHoldsTheFirstLine) {
    ProgramUnderTest program;
    program.Start();
    MainWindow* w = program.windows().Main;
    w->Richedit->ChangeValue("Saturday,15,March,2025,09:41:07\nVIN: WVWZZZ1KZ6W000001\n");
    fs::path out = program.folder() / "scan.ps";
    {
        // Lives only for the inner block, so the redirection object is gone before the file is
        // read.
        ScopedPrintToFile redirect(out.string());
        w->_mPrintClick();
    }
    EXPECT_TRUE(program.dialogs().messages.empty());
    ASSERT_TRUE(fs::exists(out));
    std::string text = PostScriptText(out);
    EXPECT_NE(text.find("Saturday,15,March,2025,09:41:07"), std::string::npos) << text;
    EXPECT_NE(text.find("WVWZZZ1KZ6W000001"), std::string::npos);
    // Lines do not overlap: each starts at least one font size below the one before.
    std::istringstream ps(testutil::ReadBytes(out));
    std::string line;
    double fontSize = 0, lastY = -1, smallestStep = 1e9;
    while (std::getline(ps, line)) {
        double a = 0, b = 0;
        char rest[32] = {};
        // %*s skips the font name without counting it, so a return of 1 means the size was read:
        // "/Name findfont 12 scalefont" gives 12.
        if (std::sscanf(line.c_str(), "/%*s findfont %lf scalefont", &a) == 1) fontSize = a;
        // Matches lines such as "72 700 moveto", where b is the height on the page. The width 31
        // leaves room for the closing zero in rest.
        if (std::sscanf(line.c_str(), "%lf %lf %31s", &a, &b, rest) == 3 && std::string(rest) == "moveto") {
            // PostScript heights grow upwards, so a lower line has a smaller y: 700 followed by
            // 686 is a step of 14. A negative lastY means no line has been seen yet.
            if (lastY >= 0) smallestStep = std::min(smallestStep, lastY - b);
            lastY = b;
        }
    }
    // Makes sure a font size was found at all; against 0, the next check would accept lines
    // printed on top of each other.
    ASSERT_GT(fontSize, 0);
    EXPECT_GE(smallestStep, fontSize);
}

TEST(IntakeWindowHandlers, PrintScreenToFileHoldsAnImage) {
    ProgramUnderTest program;
    program.Start();
    MainWindow* w = program.windows().Main;
    fs::path out = program.folder() / "screen.ps";
    {
        ScopedPrintToFile redirect(out.string());
        w->_mPrintScreenClick();
    }
    EXPECT_TRUE(program.dialogs().messages.empty());
    ASSERT_TRUE(fs::exists(out));
    std::string ps = testutil::ReadBytes(out);
    // PostScript paints bitmaps with the image operator; the search also matches colorimage. The
    // size check below then asks for more than a nearly empty page.
    EXPECT_NE(ps.find("image"), std::string::npos);
    EXPECT_GT(ps.size(), 10000u);
}

}  // namespace

namespace {

// A real drag of a file from another window onto the report view, driven by
// xdotool through the X server.
TEST(IntakeWindowRealDrag, FileDraggedOntoTheReportViewIsTaken) {
    if (std::system("command -v xdotool >/dev/null 2>&1") != 0) GTEST_SKIP() << "xdotool is not installed";
    ProgramUnderTest program;
    program.Start();
    MainWindow* w = program.windows().Main;
    // Keeps a tick from opening the report while the drag is still going on.
    w->Timer1.Stop();
    w->Move(20, 30);
    fs::path report = program.folder() / "Logs" / "Fullsweep-WVWZZZ1KZ6W000001.txt";
    fs::copy_file(testutil::Fixture("intake/Fullsweep-WVWZZZ1KZ6W000001.txt"), report);

    // The drag source: a small window that starts a file drag on a click.
    guitest::DragSource source;
    ASSERT_TRUE(WaitFor([&] { return source.Ready() && w->Richedit->IsShownOnScreen(); }));
    guitest::Pump(5);
    wxMilliSleep(200);
    guitest::Pump(5);

    // The report view (read only) and the search box (editable): both take the drop.
    for (wxWindow* onto : {static_cast<wxWindow*>(w->Richedit), static_cast<wxWindow*>(w->_dsearch)}) {
        // Both rounds drop the same path, so a name left from the first would satisfy the second
        // wait without any drop.
        AppState().ScanFileName.clear();
        ASSERT_TRUE(source.DragOnto(report.string(), onto));
        EXPECT_TRUE(WaitFor([&] { return AppState().ScanFileName == report.string(); }, 15000))
            << ToUtf8(onto->GetName()) << " drags started=" << source.drags();
        WaitFor([] { return false; }, 500);  // the drag source's loop ends
    }
}

}  // namespace
