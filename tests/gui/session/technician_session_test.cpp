// One technician's session with the whole program, without a restart: file
// after file dropped on the main window with real drags, the tool windows
// used with real keys and clicks between them, then the same again in
// another order.
#include <gtest/gtest.h>

#include <functional>
#include <wx/dnd.h>
#include <wx/grid.h>
#include <wx/uiaction.h>

#include <cstdlib>
#include <fstream>
#include <map>

#include "app/app_state.h"
#include "battery12v/battery_history_window.h"
#include "gui/harness.h"
#include "hvbattery/hv_battery_window.h"
#include "main/main_window.h"
#include "main/send_scan_window.h"
#include "platform/printing.h"
#include "platform/wx_text.h"
#include "viewers/adaptation_compare_window.h"
#include "viewers/injector_code_window.h"
#include "viewers/log_analyser_window.h"
#include "viewers/service_history_window.h"

using namespace ostrevik;
using guitest::ProgramUnderTest;
using guitest::WaitFor;
namespace fs = std::filesystem;

namespace {

void Settle(int ms = 300) { WaitFor([] { return false; }, ms); }

// Puts the pointer over the window (without a window manager the keyboard
// follows the pointer) and presses the key.
void PressOver(wxWindow* window, int key) {
    window->Raise();
    wxUIActionSimulator sim;
    wxRect r = window->GetScreenRect();
    sim.MouseMove(r.x + r.width / 2, r.y + r.height / 2);
    Settle(150);
    sim.Char(key);
    Settle(300);
}

void ClickOn(wxWindow* control) {
    wxUIActionSimulator sim;
    wxRect r = control->GetScreenRect();
    sim.MouseMove(r.x + r.width / 2, r.y + r.height / 2);
    Settle(150);
    sim.MouseClick();
    Settle(300);
}

struct Session {
    ProgramUnderTest& program;
    fs::path files;
    guitest::DragSource source;

    MainWindow* main() { return program.windows().Main; }

    // `taken` tells when the program has acted on the drop; without it the
    // drop is given a fixed time (the drag's own steps, a tick or two of the
    // dispatcher).
    void Drop(const std::vector<fs::path>& paths, const std::function<bool()>& taken = {}) {
        ASSERT_TRUE(WaitFor([&] { return source.Ready(); }));
        // The user moves the open tool windows aside to reach the main window.
        for (wxWindow* top : wxTopLevelWindows)
            if (top != main() && top->IsShown() && top->GetParent() == main()) top->Move(640, 400);
        Settle(200);
        std::vector<std::string> names;
        for (const auto& p : paths) names.push_back(p.string());
        ASSERT_TRUE(source.DragOnto(names, main()->Richedit));
        if (taken) {
            WaitFor(taken, 20000);
            Settle(300);
        } else {
            Settle(3500);
        }
    }
    fs::path F(const std::string& name) { return files / name; }
};

std::string Text(wxTextCtrl* c) { return ToUtf8(c->GetValue()); }
std::string Text(TextView* c) { return ToUtf8(c->GetValue()); }

// The top-level window that holds the keyboard focus.
wxWindow* FocusWindow() {
    wxWindow* focus = wxWindow::FindFocus();
    return focus ? wxGetTopLevelParent(focus) : nullptr;
}

std::string Status(wxStatusBar* bar) { return ToUtf8(bar->GetStatusText(0)); }

}  // namespace

TEST(TechnicianSession, FileAfterFileWithTheToolWindows) {
    if (std::system("command -v xdotool >/dev/null 2>&1") != 0) GTEST_SKIP() << "xdotool is not installed";
    ProgramUnderTest program;
    program.Start();
    ProgramWindows& win = program.windows();
    MainWindow* w = win.Main;
    w->Move(20, 30);
    // The technician's files, in a folder of their own: none of them may change.
    fs::path drop = program.folder() / "Scans" / "drop";
    fs::create_directories(drop);
    std::map<fs::path, std::string> original;
    for (const char* area : {"reports", "opencar", "intake", "hvbattery", "viewers", "lampconv", "battery12v"})
        for (const auto& e : fs::directory_iterator(fs::path(FIXTURE_DIR) / area))
            if (e.is_regular_file()) {
                fs::copy_file(e.path(), drop / e.path().filename(), fs::copy_options::overwrite_existing);
                original[drop / e.path().filename()] = testutil::ReadBytes(e.path());
            }
    Session s{program, drop, {}};
    ASSERT_TRUE(WaitFor([&] { return w->Richedit->IsShownOnScreen(); }));
    Settle(500);
    auto& messages = program.dialogs().messages;

    // Report after report.
    s.Drop({s.F("english.txt")}, [&] { return Status(w->StatusBar1) == "english.txt" && !w->ReportReadRunning(); });
    EXPECT_EQ(Status(w->StatusBar1), "english.txt");
    s.Drop({s.F("LOG-AB12345-WVWZZZ1KZAW123456-01.txt")},
           [&] { return Status(w->StatusBar1) == "LOG-AB12345-WVWZZZ1KZAW123456-01.txt" && !w->ReportReadRunning(); });
    EXPECT_EQ(Status(w->StatusBar1), "LOG-AB12345-WVWZZZ1KZAW123456-01.txt");
    EXPECT_EQ(Text(w->_dvin), " WVWZZZ1KZAW123456");
    EXPECT_EQ(w->ComboBox1->GetCount(), 2u);
    EXPECT_TRUE(messages.empty());

    // A battery history: F1 shows the help, Esc hides it, a second Esc the window.
    s.Drop({s.F("Hist-19-8U0-907-468-2023-03-01.txt")}, [&] { return win.BatteryHistory->IsShown(); });
    BatteryHistoryWindow* bh = win.BatteryHistory;
    ASSERT_TRUE(bh->IsShown());
    EXPECT_EQ(bh->Record->GetCount(), 4u);
    EXPECT_EQ(FocusWindow(), bh);
    PressOver(bh, WXK_F1);
    EXPECT_TRUE(bh->RichEdit1->IsShown());
    PressOver(bh, WXK_ESCAPE);
    EXPECT_FALSE(bh->RichEdit1->IsShown());
    EXPECT_TRUE(bh->IsShown());
    PressOver(bh, WXK_ESCAPE);
    EXPECT_FALSE(bh->IsShown());
    EXPECT_TRUE(w->IsShown());
    EXPECT_EQ(FocusWindow(), w);
    EXPECT_TRUE(program.shell().calls.empty()) << "F1 reached the main window";

    // A battery map with its gateway map.
    s.Drop({s.F("blockmap-8c-0Z1915910M-WVWZZZE1ZKP012345.csv"), s.F("blockmap-19-1EE-WVWZZZE1ZKP012345.csv")},
           [&] { return win.HvBattery->IsShown(); });
    HvBatteryWindow* hv = win.HvBattery;
    ASSERT_TRUE(hv->IsShown());
    EXPECT_NE(Status(hv->StatusBar1).find("blockmap-19-1EE-WVWZZZE1ZKP012345.csv"), std::string::npos);
    PressOver(hv, WXK_ESCAPE);
    EXPECT_FALSE(hv->IsShown());
    EXPECT_EQ(FocusWindow(), w);

    // An instrument cluster's map.
    s.Drop({s.F("blockmap-17-5G1920640A-WVWZZZAUZKW000017.csv")}, [&] { return win.ServiceHistory->IsShown(); });
    ServiceHistoryWindow* sh = win.ServiceHistory;
    ASSERT_TRUE(sh->IsShown());
    EXPECT_EQ(Text(sh->Edit1), "123");
    EXPECT_EQ(sh->StringGrid1->GetNumberRows(), 6);
    PressOver(sh, WXK_ESCAPE);
    EXPECT_FALSE(sh->IsShown());

    // Two adaptation maps as a pair (the first, of no known kind, is told as such before the pair exists).
    const size_t before = messages.size();
    s.Drop({s.F("adpmap-5f-3G5035043-before.csv"), s.F("adpmap-5f-3G5035043-after.csv")});
    AdaptationCompareWindow* cmp = win.AdaptationCompare;
    WaitFor([&] { return !cmp->Loading(); }, 5000);
    ASSERT_TRUE(cmp->IsShown());
    EXPECT_EQ(messages.size(), before + 1);
    EXPECT_EQ(Text(cmp->Edit1), "adpmap-5f-3G5035043-before.csv");
    EXPECT_EQ(Text(cmp->Edit2), "adpmap-5f-3G5035043-after.csv");
    PressOver(cmp, WXK_ESCAPE);
    EXPECT_FALSE(cmp->IsShown());

    // A lighting map becomes a lamp file beside it.
    s.Drop({s.F("adpmap-09-WVWZZZAUZGW000001-german.csv")},
           [&] { return fs::exists(drop / "adphex-09-WVWZZZAUZGW000001-german.csv"); });
    EXPECT_TRUE(fs::exists(drop / "adphex-09-WVWZZZAUZGW000001-german.csv"));
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.back().text, "adpmap-09-WVWZZZAUZGW000001-german.csv file saved successfully");

    // The search box, each job, with real keys.
    for (int job = 0; job < 3; ++job) {
        SCOPED_TRACE(job);
        w->ComboBox2->SetSelection(job);
        wxCommandEvent ev(wxEVT_COMBOBOX, w->ComboBox2->GetId());
        ev.SetEventObject(w->ComboBox2);
        ev.SetInt(job);
        w->ComboBox2->GetEventHandler()->ProcessEvent(ev);
        Settle(200);
        ClickOn(w->_dsearch);
        wxUIActionSimulator sim;
        sim.Text("ABS");
        Settle(200);
        sim.Char(WXK_RETURN);
        Settle(1000);
        if (job == 0) {
            EXPECT_NE(Text(w->Richedit).find("ABS = "), std::string::npos);
        }
        if (job == 1) {
            EXPECT_EQ(program.shell().calls.size(), 1u);
        }
    }
    ClickOn(w->knap[1]);
    EXPECT_EQ(program.shell().calls.size(), 2u);

    // The "System" menu's tools.
    w->WMSyscommand(kCmdInjectorCoding);
    InjectorCodeWindow* inj = win.InjectorCode;
    ASSERT_TRUE(WaitFor([&] { return inj->IsShownOnScreen(); }));
    Settle(300);
    ClickOn(inj->Edit_Dyse);
    { wxUIActionSimulator sim; sim.Text("ABCDEFGHIJ0123456789"); }
    Settle(200);
    ClickOn(inj->Button1);
    EXPECT_EQ(Text(inj->Memo1), "The following character are NOT valid: \xC3\x98 O Q V I");
    PressOver(inj, WXK_ESCAPE);
    EXPECT_FALSE(inj->IsShown());
    EXPECT_EQ(FocusWindow(), w);

    w->WMSyscommand(kCmdAnalyzeLogs);
    LogAnalyserWindow* la = win.LogAnalyser;
    ASSERT_TRUE(WaitFor([&] { return la->IsShownOnScreen(); }));
    Settle(300);
    program.dialogs().openAnswers.push_back({s.F("Pelorn-COD-WVWZZZAUZKW000017.csv").string()});
    ClickOn(la->B_Coding);
    EXPECT_EQ(la->CB1->GetCount(), 5u);
    PressOver(la, WXK_ESCAPE);
    EXPECT_FALSE(la->IsShown());

    // The send-scan window refuses a wrong address and stays open; Esc closes it.
    ClickOn(w->Prog6Sendscan);
    SendScanWindow* ss = win.SendScan;
    ASSERT_TRUE(WaitFor([&] { return ss->IsShownOnScreen(); }));
    Settle(300);
    ClickOn(ss->Edit1);
    { wxUIActionSimulator sim; sim.Text("not-an-address"); }
    ClickOn(ss->Button3);
    EXPECT_EQ(messages.back().text, "You must write your e-mail!");
    EXPECT_TRUE(ss->IsShown());
    EXPECT_FALSE(AppState().SendLoadedScan);
    PressOver(ss, WXK_ESCAPE);
    EXPECT_FALSE(ss->IsShown());
    EXPECT_EQ(FocusWindow(), w);

    {
        ScopedPrintToFile redirect((program.folder() / "print.ps").string());
        w->_mPrintClick();
    }
    EXPECT_GT(fs::file_size(program.folder() / "print.ps"), 1000u);

    // Again, in another order, the windows left open and moved aside.
    s.Drop({s.F("blockmap-17-3G0920790-WVWZZZ3CZNE000018.csv")}, [&] { return sh->IsShown(); });
    ASSERT_TRUE(sh->IsShown());
    EXPECT_EQ(sh->StringGrid1->GetNumberRows(), 1) << "rows of the earlier map stayed";
    EXPECT_EQ(Text(sh->Edit3), "") << "the earlier map's car age stayed";
    s.Drop({s.F("blockmap-8c-0Z3915599K-WVWZZZE2ZRP054321.csv"), s.F("blockmap-19-85F-WVWZZZE2ZRP054321.csv")},
           [&] { return hv->IsShown(); });
    ASSERT_TRUE(hv->IsShown());
    EXPECT_NE(Status(hv->StatusBar1).find("blockmap-8c-0Z3915599K-WVWZZZE2ZRP054321.csv"), std::string::npos);
    s.Drop({s.F("german.txt")}, [&] { return Status(w->StatusBar1) == "german.txt" && !w->ReportReadRunning(); });
    EXPECT_EQ(Status(w->StatusBar1), "german.txt");
    EXPECT_EQ(Text(w->_dvin), "") << "the earlier report's VIN stayed";
    s.Drop({s.F("Hist-61-4F0-910-181-2023-03-01.txt")}, [&] { return bh->IsShown(); });
    ASSERT_TRUE(bh->IsShown());
    EXPECT_NE(ToUtf8(bh->GetTitle()).find("[61]-4F0-910-181"), std::string::npos);
    s.Drop({s.F("adpmap-5f-3G5035043-after.csv"), s.F("adpmap-5f-3G5035043-before.csv")});
    WaitFor([&] { return !cmp->Loading(); }, 5000);
    EXPECT_TRUE(cmp->IsShown());
    s.Drop({s.F("adpmap-09-WVWZZZ3CZKE000004-conti.csv")},
           [&] { return fs::exists(drop / "adphex-09-WVWZZZ3CZKE000004-conti.csv"); });
    EXPECT_TRUE(fs::exists(drop / "adphex-09-WVWZZZ3CZKE000004-conti.csv"));
    s.Drop({s.F("Fullsweep-WVWZZZ1KZ6W000001.txt")},
           [&] { return Status(w->StatusBar1) == "Fullsweep-WVWZZZ1KZ6W000001.txt" && !w->ReportReadRunning(); });
    EXPECT_EQ(Status(w->StatusBar1), "Fullsweep-WVWZZZ1KZ6W000001.txt");
    EXPECT_EQ(Text(w->_dvin), " WVWZZZ1KZ6W000001");
    EXPECT_TRUE(w->IsShown());

    for (const auto& [path, bytes] : original) EXPECT_EQ(testutil::ReadBytes(path), bytes) << path;
}
