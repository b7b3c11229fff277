#include <gtest/gtest.h>
#include <wx/dnd.h>
#include <wx/uiaction.h>
#include <wx/timer.h>
#include <wx/utils.h>

#include <chrono>
#include <fstream>


#include "app/app_state.h"
#include "gui/harness.h"
#include "main/main_window.h"
#include "main/program_windows.h"
#include "main/settings.h"
#include "platform/wx_text.h"

using namespace ostrevik;
using guitest::ProgramUnderTest;
using guitest::WaitFor;
namespace fs = std::filesystem;

namespace {

void Click(wxButton* button) {
    wxCommandEvent click(wxEVT_BUTTON, button->GetId());
    click.SetEventObject(button);
    button->ProcessWindowEvent(click);
}

// The user picks an entry of the job list.
void Choose(ListDropDown* list, int index) {
    list->SetSelection(index);
    wxCommandEvent chosen(wxEVT_COMBOBOX, list->GetId());
    chosen.SetEventObject(list);
    chosen.SetInt(index);
    list->ProcessWindowEvent(chosen);
}

// The user types into the job list: a key, then the changed text.
void TypeInto(ListDropDown* list, const wxString& text) {
    wxKeyEvent key(wxEVT_CHAR);
    key.m_keyCode = 'x';
    key.SetEventObject(list);
    list->ProcessWindowEvent(key);
    list->ChangeValue(text);
    wxCommandEvent changed(wxEVT_TEXT, list->GetId());
    changed.SetEventObject(list);
    changed.SetString(text);
    list->ProcessWindowEvent(changed);
}

std::vector<std::string> Entries(ListDropDown* list) {
    std::vector<std::string> out;
    for (unsigned i = 0; i < list->GetCount(); ++i) out.push_back(ToUtf8(list->GetString(i)));
    return out;
}

void Search(MainWindow* w, const char* text) {
    w->_dsearch->ChangeValue(FromUtf8(text));
    Click(w->Button1);
}

}  // namespace

TEST(SearchWindow, AcronymJobBeforeAnyChoiceByButtonAndEnter) {
    ProgramUnderTest program;
    program.Start();
    MainWindow* w = program.windows().Main;
    EXPECT_EQ(w->SearchJob, 0);

    Search(w, "epb");
    const std::string shown = ToUtf8(w->Richedit->GetValue());
    EXPECT_EQ(shown.rfind("Acronym(s) / Abbreviation(s) found:\n\n", 0), 0u) << shown;
    EXPECT_NE(shown.find("\nEPB = Electronic Parking Brake\n"), std::string::npos);
    wxTextAttr attr;
    ASSERT_TRUE(w->Richedit->GetStyle(2, attr));
    EXPECT_EQ(attr.GetFont().GetWeight(), wxFONTWEIGHT_BOLD);
    const long rowStart = w->Richedit->GetValue().Find("EPB =");
    ASSERT_TRUE(w->Richedit->GetStyle(rowStart + 1, attr));
    EXPECT_NE(attr.GetFont().GetWeight(), wxFONTWEIGHT_BOLD);

    // Enter in the search box runs the search; a description beyond ASCII is shown as it reads.
    w->_dsearch->ChangeValue("elv");
    w->_dsearch->SetFocus();
    guitest::Pump();
    ASSERT_EQ(wxWindow::FindFocus(), w->_dsearch);
    wxKeyEvent enter(wxEVT_CHAR_HOOK);
    enter.m_keyCode = WXK_RETURN;
    w->ProcessWindowEvent(enter);
    EXPECT_NE(ToUtf8(w->Richedit->GetValue()).find("ELV = Electric steering column lock (German: Elektronische "
                                                    "Lenksäulenverriegelung)"),
              std::string::npos);

    // No match: the heading and the empty line only. An empty text runs nothing.
    Search(w, "QQQQ");
    EXPECT_EQ(ToUtf8(w->Richedit->GetValue()), "Acronym(s) / Abbreviation(s) found:\n\n");
    Search(w, "");
    EXPECT_EQ(ToUtf8(w->Richedit->GetValue()), "Acronym(s) / Abbreviation(s) found:\n\n");
    // A click in the search box empties it.
    w->_dsearch->ChangeValue("abs");
    wxMouseEvent down(wxEVT_LEFT_DOWN);
    down.SetEventObject(w->_dsearch);
    w->_dsearch->ProcessWindowEvent(down);
    EXPECT_EQ(w->_dsearch->GetValue(), "");
    EXPECT_TRUE(program.dialogs().messages.empty());
}

TEST(SearchWindow, WebSearchOpensTheSiteSearchWithTheTextAsTyped) {
    ProgramUnderTest program;
    program.Start();
    MainWindow* w = program.windows().Main;
    Choose(w->ComboBox2, 1);
    EXPECT_EQ(w->SearchJob, 1);
    Search(w, "golf");
    Search(w, "passat b8");
    ASSERT_EQ(program.shell().calls.size(), 2u);
    EXPECT_EQ(program.shell().calls[0].target, std::string(factory::kSiteSearch) + "golf");
    EXPECT_EQ(program.shell().calls[0].target, "https://www.kestrowe.example/Search-Results.html?q=golf");
    EXPECT_EQ(program.shell().calls[1].target, std::string(factory::kSiteSearch) + "passat b8");
    EXPECT_EQ(program.shell().calls[0].workingFolder, "");

    // Typed into the list: no job is chosen and the button does nothing.
    TypeInto(w->ComboBox2, "my own text");
    EXPECT_EQ(w->SearchJob, -1);
    Search(w, "golf");
    EXPECT_EQ(program.shell().calls.size(), 2u);
    // Choosing again picks the job.
    Choose(w->ComboBox2, 0);
    EXPECT_EQ(w->SearchJob, 0);
}

TEST(SearchWindow, KeysThatEditNothingLeaveTheChosenJobWhenAReportOpens) {
    ProgramUnderTest program;
    for (int i = 0; i < 6; ++i)
        fs::copy_file(testutil::Fixture("intake/Fullsweep-WVWZZZ1KZ6W000001.txt"),
                      program.folder() / "Scans" / ("r" + std::to_string(i) + ".txt"));
    program.Start();
    MainWindow* w = program.windows().Main;
    int opened = 0;
    auto key = [&](int code, int modifiers = wxMOD_NONE) {
        wxKeyEvent k(wxEVT_CHAR);
        k.m_keyCode = code;
        k.m_controlDown = (modifiers & wxMOD_CONTROL) != 0;
        k.SetEventObject(w->ComboBox2);
        w->ComboBox2->ProcessWindowEvent(k);
    };
    // Each time another report, as a technician drops one after the other.
    auto openReport = [&] {
        const fs::path report = program.folder() / "Scans" / ("r" + std::to_string(opened++) + ".txt");
        auto* target = dynamic_cast<wxFileDropTarget*>(w->GetDropTarget());
        ASSERT_NE(target, nullptr);
        wxArrayString names;
        names.Add(FromUtf8(report.string()));
        EXPECT_TRUE(target->OnDropFiles(10, 10, names));
        ASSERT_TRUE(WaitFor([&] { return AppState().CurrentFilePath == report.string(); }, 5000));
    };
    // The job is chosen, then Enter, Tab, an arrow or Ctrl+C reach the list:
    // none of them edits its text, so the report's opening, which resets the
    // list's text, leaves the job chosen (Down on the closed list chooses the
    // next job, as a drop-down list's arrows do).
    for (int code : {int(WXK_RETURN), int(WXK_TAB), int(WXK_DOWN), int(WXK_ESCAPE), int(WXK_CONTROL_C)}) {
        Choose(w->ComboBox2, 1);
        key(code, code == WXK_CONTROL_C ? wxMOD_CONTROL : wxMOD_NONE);
        const int chosen = code == WXK_DOWN ? 2 : 1;
        guitest::Pump();
        EXPECT_EQ(w->SearchJob, chosen) << "key " << code;
        openReport();
        EXPECT_EQ(ToUtf8(w->ComboBox2->GetValue()), " Choose Search Job");
        EXPECT_EQ(w->SearchJob, chosen) << "key " << code;
    }
    // A typed letter whose change never came (the list lost the focus first)
    // does not count either.
    Choose(w->ComboBox2, 2);
    key('g');
    wxFocusEvent lost(wxEVT_KILL_FOCUS, w->ComboBox2->GetId());
    lost.SetEventObject(w->ComboBox2);
    w->ComboBox2->ProcessWindowEvent(lost);
    openReport();
    EXPECT_EQ(w->SearchJob, 2);
    // Typing still un-chooses the job.
    TypeInto(w->ComboBox2, "golf");
    EXPECT_EQ(w->SearchJob, -1);
}

TEST(SearchWindow, ReportFileSearchListsAndOpensFoundReports) {
    ProgramUnderTest program;
    const fs::path logs = program.folder() / "Logs";
    testutil::TempDir unused;
    auto write = [&](const std::string& rel, const std::string& bytes) {
        fs::create_directories((logs / rel).parent_path());
        std::ofstream(logs / rel, std::ios::binary) << bytes;
    };
    write("Fullsweep-WVWZZZ1KZ6W000001.txt",
          "VIN: WVWZZZ1KZ6W000001   License Plate: AB12345\r\nChassis Type: 1K (1K0)\r\nModel: GOLF\r\n");
    write("Log-AB12345-WAUZZZ8R1DA000002-1km.txt", "VIN: WAUZZZ8R1DA000002\r\nModel: Golf\r\n");
    write("Audi/Fullsweep-golf-WAUZZZ8R1DA000003.txt", "VIN: WAUZZZ8R1DA000003\r\n");
    write("Lamborghini/Fullsweep-ZHWEC1ZF1FLA00006.txt", "GOLF\r\n");
    fs::create_directories(logs / "VW" / "folder.txt");
    program.Start();
    MainWindow* w = program.windows().Main;
    const fs::path cwd = fs::current_path();

    Choose(w->ComboBox2, 2);
    Search(w, "golf");
    ASSERT_TRUE(WaitFor([&] { return !w->ReportSearchRunning(); }, 10000));
    EXPECT_EQ(Entries(w->ComboBox2),
              (std::vector<std::string>{"Fullsweep-WVWZZZ1KZ6W000001.txt", "Audi\\Fullsweep-golf-WAUZZZ8R1DA000003.txt"}));
    EXPECT_EQ(ToUtf8(w->StatusBar1->GetStatusText(0)), " Fullsweep files found");
    EXPECT_EQ(fs::current_path(), cwd);

    // Choosing an entry opens that report by its full path.
    Choose(w->ComboBox2, 1);
    EXPECT_EQ(AppState().CurrentFilePath, (logs / "Audi" / "Fullsweep-golf-WAUZZZ8R1DA000003.txt").string());
    EXPECT_EQ(ToUtf8(w->StatusBar1->GetStatusText(0)), "Fullsweep-golf-WAUZZZ8R1DA000003.txt");
    Choose(w->ComboBox2, 0);
    EXPECT_EQ(AppState().CurrentFilePath, (logs / "Fullsweep-WVWZZZ1KZ6W000001.txt").string());
    EXPECT_NE(ToUtf8(w->Richedit->GetValue()).find("Model: GOLF"), std::string::npos);
    EXPECT_EQ(ToUtf8(w->_dvin->GetValue()), " WVWZZZ1KZ6W000001");
    // Typed into the list of found reports: nothing opens.
    const std::string opened = AppState().CurrentFilePath;
    TypeInto(w->ComboBox2, "Audi\\Fullsweep-golf-WAUZZZ8R1DA000003.txt-typed");
    EXPECT_EQ(AppState().CurrentFilePath, opened);

    // The job stays the report-file search; one match says so.
    Search(w, "WAUZZZ8R1DA000002");
    ASSERT_TRUE(WaitFor([&] { return !w->ReportSearchRunning(); }, 10000));
    EXPECT_EQ(Entries(w->ComboBox2), std::vector<std::string>{"Log-AB12345-WAUZZZ8R1DA000002-1km.txt"});
    EXPECT_EQ(ToUtf8(w->StatusBar1->GetStatusText(0)), " Fullsweep file found");
    // No match: the list is empty and the status keeps its text.
    Search(w, "passat");
    ASSERT_TRUE(WaitFor([&] { return !w->ReportSearchRunning(); }, 10000));
    EXPECT_TRUE(Entries(w->ComboBox2).empty());
    EXPECT_EQ(ToUtf8(w->StatusBar1->GetStatusText(0)), " Fullsweep file found");
    EXPECT_TRUE(program.dialogs().messages.empty());
    EXPECT_EQ(fs::current_path(), cwd);
}

TEST(SearchWindow, LongContentSearchKeepsTheWindowWorkingAndRunsOnce) {
    ProgramUnderTest program;
    const fs::path logs = program.folder() / "Logs";
    // Reports large enough that reading them takes a while.
    const std::string filler(8 * 1024 * 1024, '.');
    for (int i = 0; i < 6; ++i) std::ofstream(logs / ("big-" + std::to_string(i) + ".txt"), std::ios::binary) << filler;
    std::ofstream(logs / "zz-gone.txt", std::ios::binary) << "GOLF";
    std::ofstream(logs / "zz-last.txt", std::ios::binary) << "GOLF";
    program.Start();
    MainWindow* w = program.windows().Main;
    Choose(w->ComboBox2, 2);
    Search(w, "golf");
    ASSERT_TRUE(w->ReportSearchRunning());
    // A listed report that disappears before it is read cannot be read: it is skipped.
    wxMilliSleep(100);
    fs::remove(logs / "zz-gone.txt");
    // A second search does nothing while the first runs.
    Search(w, "big");
    // The dispatcher still hands over a dropped report meanwhile.
    fs::copy_file(testutil::Fixture("intake/Fullsweep-WVWZZZ1KZ6W000001.txt"), program.folder() / "Scans" / "r.txt");
    AppState().ScanFileName = (program.folder() / "Scans" / "r.txt").string();
    w->Timer1Timer();
    EXPECT_EQ(AppState().CurrentFilePath, (program.folder() / "Scans" / "r.txt").string());
    ASSERT_TRUE(WaitFor([&] { return !w->ReportSearchRunning(); }, 60000));
    EXPECT_EQ(Entries(w->ComboBox2), std::vector<std::string>{"zz-last.txt"});
    EXPECT_EQ(ToUtf8(w->StatusBar1->GetStatusText(0)), " Fullsweep file found");
    ASSERT_EQ(program.dialogs().messages.size(), 1u);
    EXPECT_EQ(program.dialogs().messages[0].text,
              "These Fullsweep files could not be read and were skipped:\n" + (logs / "zz-gone.txt").string());
    EXPECT_EQ(program.dialogs().messages[0].kind, MsgKind::Warning);
}

TEST(SearchWindow, MissingLogsFolderIsReported) {
    ProgramUnderTest program;
    fs::remove_all(program.folder() / "Logs");
    program.Start();
    MainWindow* w = program.windows().Main;
    Choose(w->ComboBox2, 2);
    Search(w, "golf");
    EXPECT_FALSE(w->ReportSearchRunning());
    ASSERT_EQ(program.dialogs().messages.size(), 1u);
    EXPECT_EQ(program.dialogs().messages[0].text, "Cannot find directory: \\Logs");
    EXPECT_EQ(program.dialogs().messages[0].kind, MsgKind::Warning);
    EXPECT_TRUE(Entries(w->ComboBox2).empty());
}

TEST(SearchWindow, OrganiseFromTheSystemMenuAndTheTreeMenu) {
    ProgramUnderTest program;
    const fs::path logs = program.folder() / "Logs";
    std::ofstream(logs / "Log-AB12345-WVWZZZ1KZAW000001-123456km.txt", std::ios::binary) << "VW report";
    std::ofstream(logs / "scan.txt", std::ios::binary) << "no VIN";
    program.Start();
    MainWindow* w = program.windows().Main;
    const int id = w->MainMenu1->FindMenuItem("System", "Organize fullsweep files");
    ASSERT_NE(id, wxNOT_FOUND);
    EXPECT_EQ(w->treeContextMenu.FindItem("Organize fullsweep files"), id);
    auto choose = [&] {
        wxCommandEvent menu(wxEVT_MENU, id);
        menu.SetEventObject(w);
        w->ProcessWindowEvent(menu);
    };

    // No and Cancel change nothing.
    program.dialogs().answers = {MsgResult::No, MsgResult::Cancel, MsgResult::Yes};
    choose();
    choose();
    EXPECT_FALSE(fs::exists(logs / "Diff"));
    choose();
    ASSERT_EQ(program.dialogs().messages.size(), 3u);
    const auto& asked = program.dialogs().messages[0];
    EXPECT_EQ(asked.caption, "Organizing Fullsweep files");
    EXPECT_EQ(asked.text,
              "Do you agree to have car model directories made under \\Logs and copy your fullsweep files sorted, then "
              "press [Yes]\nIf not, then press [No] or [Cancel]");
    EXPECT_EQ(asked.kind, MsgKind::Confirmation);
    EXPECT_EQ(asked.buttons, MsgButtons::YesNoCancel);
    for (const char* make : {"Audi", "Diff", "Seat", "Skoda", "Bentley", "Porsche", "Lamborghini", "VW"})
        EXPECT_TRUE(fs::is_directory(logs / make)) << make;
    EXPECT_EQ(testutil::ReadBytes(logs / "VW" / "Log-AB12345-WVWZZZ1KZAW000001-123456km.txt"), "VW report");
    EXPECT_EQ(testutil::ReadBytes(logs / "Diff" / "scan.txt"), "no VIN");
    EXPECT_EQ(testutil::ReadBytes(logs / "scan.txt"), "no VIN");
}

TEST(SearchWindow, RightClickOnTheFolderTreeOffersOrganise) {
    ProgramUnderTest program;
    const fs::path logs = program.folder() / "Logs";
    std::ofstream(logs / "Fullsweep-WAUZZZ8R1DA000002.txt", std::ios::binary) << "Audi report";
    program.Start();
    MainWindow* w = program.windows().Main;
    w->Raise();
    guitest::Pump();
    bool menuOpened = false;
    w->Bind(wxEVT_MENU_OPEN, [&](wxMenuEvent& e) {
        if (e.GetMenu() == &w->treeContextMenu) menuOpened = true;
        e.Skip();
    });
    program.dialogs().answers = {MsgResult::Yes};
    // While the menu is open, the user picks its entry with the keyboard.
    wxTimer pick;
    pick.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        wxUIActionSimulator keys;
        keys.Char(WXK_DOWN);
        keys.Char(WXK_RETURN);
    });
    pick.StartOnce(500);
    wxUIActionSimulator mouse;
    const wxPoint at = w->TreeView1->ClientToScreen(wxPoint(60, 120));
    mouse.MouseMove(at);
    guitest::Pump();
    mouse.MouseClick(wxMOUSE_BTN_RIGHT);
    EXPECT_TRUE(WaitFor([&] { return fs::exists(logs / "Audi" / "Fullsweep-WAUZZZ8R1DA000002.txt"); }, 5000));
    EXPECT_TRUE(menuOpened);
    // The question only: the right button chose no folder and opened no report dialog.
    ASSERT_EQ(program.dialogs().messages.size(), 1u);
    EXPECT_EQ(program.dialogs().messages[0].caption, "Organizing Fullsweep files");
    EXPECT_TRUE(program.dialogs().fileRequests.empty());
}

// Five thousand found reports: the window answers all along (a timer of its
// own is never held for long) and every report is listed; a second search of
// the same folder as well.
TEST(SearchWindow, FiveThousandFoundReportsNeverHoldTheWindow) {
    ProgramUnderTest program;
    program.Start();
    MainWindow* w = program.windows().Main;
    w->Timer1.Stop();
    const int count = 5000;
    for (int i = 0; i < count; ++i)
        std::ofstream(program.folder() / "Logs" / ("Log-GOLF-WVWZZZ1KZAW" + std::to_string(100000 + i) + ".txt"))
            << "Fullsweep\r\n";
    Choose(w->ComboBox2, 2);
    // The longest time between two ticks of a 20 ms timer: how long the window was held.
    wxTimer beat;
    auto last = std::chrono::steady_clock::now();
    double longestMs = 0;
    beat.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        const auto now = std::chrono::steady_clock::now();
        longestMs = std::max(longestMs, std::chrono::duration<double, std::milli>(now - last).count());
        last = now;
    });
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        last = std::chrono::steady_clock::now();
        longestMs = 0;
        beat.Start(20);
        Search(w, "golf");
        ASSERT_TRUE(WaitFor([&] { return !w->ReportSearchRunning() && w->ComboBox2->GetCount() == count; }, 60000))
            << w->ComboBox2->GetCount();
        WaitFor([] { return false; }, 300);
        beat.Stop();
        EXPECT_LT(longestMs, 2000.0) << "the window was held while the list filled: " << longestMs << " ms";
        EXPECT_EQ(ToUtf8(w->StatusBar1->GetStatusText(0)), " Fullsweep files found");
    }
}
