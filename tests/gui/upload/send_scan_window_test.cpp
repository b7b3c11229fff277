/*
 * Drives the send-scan window from the main window's button through to the files that land on a
 * local FTP server. Keys and pastes go through the X server where focus matters; elsewhere events
 * are handed straight to the controls. A press of a send button is followed by waiting, since the
 * upload goes on while events are pumped, and its outcome is read from the scripted dialogs, the
 * status bar and the server's folder. Each test starts its own program, and the upload settings
 * must be in the ini file before the upload that uses them.
 */
#include <gtest/gtest.h>
#include <wx/uiaction.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <thread>

#include "app/app_state.h"
#include "gui/harness.h"
#include "main/main_window.h"
#include "links/scan_upload.h"
#include "main/send_scan_window.h"
#include "platform/wx_platform.h"
#include "platform/wx_text.h"
#include "upload/ftp_test_server.h"

using namespace ostrevik;
using guitest::ProgramUnderTest;
namespace fs = std::filesystem;

namespace {

const char* kUser = "workshop";
const char* kPassword = "Pw-7x!Secret";
// Serves both as the fixture's name under opencar/ and as the name expected on the server.
const char* kReport = "LOG-AB12345-WVWZZZ1KZAW123456-01.txt";

// Hands the button event straight to the control's handlers, so it works wherever the pointer and
// the focus are. The handlers have run when ProcessEvent returns; the pump then deals with what
// they queued.
void Click(wxWindow* control) {
    wxCommandEvent click(wxEVT_BUTTON, control->GetId());
    click.SetEventObject(control);
    control->GetEventHandler()->ProcessEvent(click);
    guitest::Pump();
}

// Pumps events (the main window's timer among them) until a condition holds,
// for three seconds at most.
using guitest::WaitFor;

std::string Text(wxTextCtrl* c) { return ToUtf8(c->GetValue()); }

TEST(SendScanWindow, OpensFromSendscanWithItsTextsAndKeys) {
    ProgramUnderTest program;
    program.Start();
    // Set after the start and before the click, so the rows checked below show that the list is
    // filled from the history as it stands then. The two empty entries still count as rows, which
    // makes three.
    AppState().EmailHistory = {"old@garage.dk", "", ""};
    MainWindow* w = program.windows().Main;
    SendScanWindow* f = program.windows().SendScan;
    ASSERT_FALSE(f->IsShown());
    Click(w->Prog6Sendscan);
    ASSERT_TRUE(f->IsShown());
    EXPECT_EQ(ToUtf8(f->GetTitle()), "Enter your data - Send Fullsweep");
    EXPECT_EQ(f->GetClientSize(), wxSize(511, 200));
    EXPECT_EQ(ToUtf8(f->Button1->GetLabel()), "3) Choose fullsweep file(s)");
    EXPECT_EQ(ToUtf8(f->Button3->GetLabel()), "Send file if an fullsweep is loaded");
    EXPECT_EQ(ToUtf8(f->Button2->GetLabel()), "Cancel [ESC]");
    EXPECT_EQ(ToUtf8(f->Label1->GetLabel()), "1) Enter your e-mail:");
    EXPECT_EQ(ToUtf8(f->Label4->GetLabel()), "Send your Fullsweep files to help with Pelorn development!");
    EXPECT_EQ(ToUtf8(f->Label5->GetLabel()), "This is not for support!, please use Kestrowe forum: ");
    EXPECT_EQ(ToUtf8(f->Label6->GetLabel()), "forum.kestrowe.example");
    EXPECT_EQ(ToUtf8(f->_historie->GetValue()), "E-mail used before");
    ASSERT_EQ(f->_historie->GetCount(), 3u);
    EXPECT_EQ(ToUtf8(f->_historie->GetString(0)), "old@garage.dk");

    // Real key presses through the display, as a user types them.
    wxUIActionSimulator sim;
    const wxRect edit = f->Edit1->GetScreenRect();
    sim.MouseMove(edit.GetLeft() + 10, edit.GetTop() + edit.GetHeight() / 2);
    guitest::Pump();
    sim.MouseClick();
    // Simulated input arrives later as X events, so each step waits for its effect before the next
    // keys are sent; otherwise they could land in the wrong field.
    ASSERT_TRUE(WaitFor([&] { return wxWindow::FindFocus() == f->Edit1; }));
    sim.Text("tech@garage.dk");
    // Enter in the address goes on to the note and submits nothing.
    sim.Char(WXK_RETURN);
    ASSERT_TRUE(WaitFor([&] { return wxWindow::FindFocus() == f->Memo1; }));
    EXPECT_EQ(Text(f->Edit1), "tech@garage.dk");
    EXPECT_TRUE(f->IsShown());
    // These two flags ask for an upload, one for files to be chosen and one for the loaded report;
    // both must stay down until a send button is pressed.
    EXPECT_FALSE(AppState().ChooseAndUpload || AppState().SendLoadedScan);
    // Enter alone starts a new line of the note; Ctrl+Enter moves to the choose button.
    sim.Text("pulls left");
    sim.Char(WXK_RETURN);
    sim.Text("at speed");
    EXPECT_TRUE(WaitFor([&] { return Text(f->Memo1) == "pulls left\nat speed"; })) << Text(f->Memo1);
    EXPECT_EQ(wxWindow::FindFocus(), f->Memo1);
    sim.Char(WXK_RETURN, wxMOD_CONTROL);
    ASSERT_TRUE(WaitFor([&] { return wxWindow::FindFocus() == f->Button1; }));
    // Ctrl+Enter only moves the focus: the note has gained no third line.
    EXPECT_EQ(Text(f->Memo1), "pulls left\nat speed");
    EXPECT_TRUE(program.dialogs().messages.empty());
    // Esc closes it, wherever the focus is.
    sim.Char(WXK_ESCAPE);
    EXPECT_TRUE(WaitFor([&] { return !f->IsShown(); }));
    EXPECT_TRUE(w->IsShown());
    EXPECT_FALSE(AppState().ChooseAndUpload || AppState().SendLoadedScan);

    // Shown again: the address is kept; the history row fills the field.
    Click(w->Prog6Sendscan);
    ASSERT_TRUE(f->IsShown());
    EXPECT_EQ(Text(f->Edit1), "tech@garage.dk");
    f->_historie->SetSelection(0);
    // SetSelection sends no event of its own, so the event a user's pick would cause is built by
    // hand, with row 0 as its number.
    wxCommandEvent pick(wxEVT_COMBOBOX, f->_historie->GetId());
    pick.SetEventObject(f->_historie);
    pick.SetInt(0);
    f->_historie->GetEventHandler()->ProcessEvent(pick);
    EXPECT_EQ(Text(f->Edit1), "old@garage.dk");
    // Picking a row updates the stored address as well as the field.
    EXPECT_EQ(AppState().SendEmail, "old@garage.dk");
    Click(f->Button2);
    EXPECT_FALSE(f->IsShown());
}

TEST(SendScanWindow, AddressWithoutDotKeepsTheWindowOpen) {
    ProgramUnderTest program;
    program.Start();
    SendScanWindow* f = program.windows().SendScan;
    Click(program.windows().Main->Prog6Sendscan);
    // Has an @ but no dot, so it must be refused. ChangeValue sets the text without sending a text
    // event.
    f->Edit1->ChangeValue("tech@garage");
    Click(f->Button1);
    EXPECT_EQ(program.dialogs().Texts(), std::vector<std::string>{"You must write your e-mail!"});
    EXPECT_TRUE(f->IsShown());
    EXPECT_FALSE(AppState().ChooseAndUpload);
    // A refused address must not enter the history.
    EXPECT_EQ(AppState().EmailHistory[0], "");
    // The forum field opens the forum page.
    wxMouseEvent down(wxEVT_LEFT_DOWN);
    down.SetEventObject(f->Edit2);
    f->Edit2->GetEventHandler()->ProcessEvent(down);
    ASSERT_EQ(program.shell().calls.size(), 1u);
    EXPECT_EQ(program.shell().calls[0].target, "https://forum.kestrowe.example/");
}

// A message box that hands the focus back to the main window when it
// closes, as the box of the desktop does (its owner is the main window).
class BoxFocusingTheMainWindow : public ScriptedDialogs {
public:
    explicit BoxFocusingTheMainWindow(MainWindow* main) : main_(main) {}
    MsgResult Message(const std::string& text, MsgKind kind, MsgButtons buttons, const std::string& caption) override {
        // The focus is moved away before the base class records the message and returns its
        // scripted answer, so the caller gets control back with the main window holding the focus.
        main_->Raise();
        main_->Richedit->SetFocus();
        guitest::Pump();
        return ScriptedDialogs::Message(text, kind, buttons, caption);
    }

private:
    MainWindow* main_;
};

TEST(SendScanWindow, AfterTheAddressMessageTheUserIsBackInTheAddressField) {
    ProgramUnderTest program;
    program.Start();
    MainWindow* w = program.windows().Main;
    SendScanWindow* f = program.windows().SendScan;
    // Messages are now recorded in this box and not in program.dialogs(), so the checks below read
    // box.messages.
    BoxFocusingTheMainWindow box(w);
    SetDialogs(&box);
    Click(w->Prog6Sendscan);
    // Three ways to be refused: no dot, nothing at all, and no @.
    for (const char* address : {"tech@garage", "", "tech.garage.dk"}) {
        f->Edit1->ChangeValue(address);
        // Takes the focus out of the address field first, so finding it there afterwards cannot be
        // left over from the round before.
        f->Memo1->SetFocus();
        Click(f->Button1);
        ASSERT_FALSE(box.messages.empty());
        EXPECT_EQ(box.messages.back().text, "You must write your e-mail!");
        EXPECT_TRUE(f->IsShown());
        // Esc now closes the send-scan window, not the program.
        EXPECT_TRUE(WaitFor([&] { return wxWindow::FindFocus() == f->Edit1; })) << address;
        // The caret at the end: what the user types next adds to the address.
        long from = 0, to = 0;
        f->Edit1->GetSelection(&from, &to);
        // Equal ends mean nothing is selected; a selected address would be replaced by the next
        // key typed.
        EXPECT_EQ(from, to);
        EXPECT_EQ(f->Edit1->GetInsertionPoint(), f->Edit1->GetLastPosition());
    }
    EXPECT_FALSE(AppState().ChooseAndUpload);
    // The box is a local of this test, so the program's own dialogs are put back before it goes
    // out of scope.
    SetDialogs(&program.dialogs());
}

TEST(SendScanWindow, LoadedThenChosenReportsReachTheServer) {
    ProgramUnderTest program;
    const fs::path home = program.folder() / "ftp-home";
    testutil::FtpTestServer server(home, kUser, kPassword);
    // Uploads are stored in this folder on the server, so it must exist before the first one.
    fs::create_directories(home / "oo");
    testutil::TempDir userFolder;
    const fs::path report = userFolder / kReport;
    // The program works on a copy, which leaves the shared fixture alone and lets the test check
    // later that the user's file was not changed.
    fs::copy_file(testutil::Fixture(std::string("opencar/") + kReport), report);
    const fs::path second = userFolder.Write("Second-Scan.txt", "Fullsweep two\r\nVIN: WVWZZZ1KZAW654321\r\n");
    const std::string reportBytes = testutil::ReadBytes(report);
    {
        // The block closes the file, so the settings are fully written before the program starts.
        // The port is the one the test server reports.
        std::ofstream ini(program.folder() / "ostrevik.ini", std::ios::binary);
        ini << "[Software]\r\nUploadHost=127.0.0.1\r\nUploadPort=" << server.port() << "\r\nUploadUserName=" << kUser
            << "\r\nUploadPassword=" << kPassword << "\r\n";
    }
    program.Start();
    MainWindow* w = program.windows().Main;
    SendScanWindow* f = program.windows().SendScan;
    const fs::path currentFolder = fs::current_path();
    w->OpenCar(report.string());
    // Drops whatever opening the report said, so that messages[0] further down is the upload's
    // confirmation.
    program.dialogs().Reset();

    // 1. The loaded report.
    program.dialogs().answers = {MsgResult::Yes};
    Click(w->Prog6Sendscan);
    f->Edit1->ChangeValue("tech@garage.dk");
    f->Memo1->ChangeValue("Pulls left\nafter coding");
    Click(f->Button3);
    EXPECT_FALSE(f->IsShown());
    // The result is not checked here: if the thanks never come, the checks that follow fail.
    WaitFor([&] { return program.dialogs().Saw("Thank you very much."); });
    EXPECT_FALSE(AppState().SendLoadedScan);
    // The server's copy is the report followed by the address and the note, each line ending in CR
    // LF: the note's single \n has become \r\n.
    EXPECT_EQ(testutil::ReadBytes(home / "oo" / kReport), reportBytes + "tech@garage.dk\r\nPulls left\r\nafter coding\r\n");
    // The address and note are added only to what is sent; the user's own file keeps its bytes.
    EXPECT_EQ(testutil::ReadBytes(report), reportBytes);
    EXPECT_EQ(ToUtf8(w->StatusBar1->GetStatusText(0)), " 1 file(s) have successfully been send to Brondel");
    ASSERT_FALSE(program.dialogs().messages.empty());
    EXPECT_EQ(program.dialogs().messages[0].text, UploadConfirmationText({report.string()}));
    EXPECT_EQ(AppState().EmailHistory[0], "tech@garage.dk");

    // 2. Two chosen reports, the address taken from the history.
    program.dialogs().Reset();
    program.dialogs().answers = {MsgResult::Yes};
    // One answer for one file dialog, holding two files; Second-Scan.txt comes first, which
    // decides where the note goes.
    program.dialogs().openAnswers = {{second.string(), report.string()}};
    Click(w->Prog6Sendscan);
    // Only checks that the address sent before is now in the list; the address used for this
    // upload is the one typed below.
    ASSERT_EQ(ToUtf8(f->_historie->GetString(0)), "tech@garage.dk");
    f->Edit1->ChangeValue("other@garage.dk");
    f->Memo1->ChangeValue("Second note");
    Click(f->Button1);
    WaitFor([&] { return program.dialogs().Saw("Thank you very much."); });
    EXPECT_EQ(testutil::ReadBytes(home / "oo" / "Second-Scan.txt"),
              "Fullsweep two\r\nVIN: WVWZZZ1KZAW654321\r\nother@garage.dk\r\nSecond note\r\n");
    // Only the first file of a selection carries the address and note. This second one replaces
    // the copy from step 1 with the plain report, so the earlier note is gone.
    EXPECT_EQ(testutil::ReadBytes(home / "oo" / kReport), reportBytes);
    EXPECT_EQ(ToUtf8(w->StatusBar1->GetStatusText(0)), " 2 file(s) have successfully been send to Brondel");
    // A new address takes the next free place and leaves the first where it was.
    EXPECT_EQ(AppState().EmailHistory, (std::array<std::string, 3>{"tech@garage.dk", "other@garage.dk", ""}));
    // Choosing files in another folder must not move the program's working folder.
    EXPECT_EQ(fs::current_path(), currentFolder);
    for (const std::string& text : program.dialogs().Texts()) EXPECT_EQ(text.find(kPassword), std::string::npos);

    // 3. The server refuses the login: its message, the status stays.
    {
        // Rewritten while the program is running, so the refusal below also shows that the
        // settings are read again for a later upload.
        std::ofstream ini(program.folder() / "ostrevik.ini", std::ios::binary);
        ini << "[Software]\r\nUploadHost=127.0.0.1\r\nUploadPort=" << server.port() << "\r\nUploadUserName=" << kUser
            << "\r\nUploadPassword=wrong\r\n";
    }
    program.dialogs().Reset();
    program.dialogs().answers = {MsgResult::Yes};
    Click(w->Prog6Sendscan);
    Click(f->Button3);
    // Two messages are due: the confirmation, answered with Yes, and then the failure.
    WaitFor([&] { return program.dialogs().messages.size() >= 2; });
    EXPECT_EQ(program.dialogs().Texts().back(), "Host \"127.0.0.1\" is not available");
    // Still the text from step 2, since a failed upload does not touch the count.
    EXPECT_EQ(ToUtf8(w->StatusBar1->GetStatusText(0)), " 2 file(s) have successfully been send to Brondel");
}

}  // namespace

// A note pasted with Ctrl+V, as a user pastes a long text from elsewhere: the
// field keeps its first 2,048 characters and the program goes on. Pasted
// twice into the same field (a second paste replaces the selection).
TEST(SendScanWindow, APastedNoteOverTheCapacityIsCutAndTheProgramGoesOn) {
    ProgramUnderTest program;
    program.Start();
    program.windows().Main->Timer1.Stop();
    SendScanWindow* f = program.windows().SendScan;
    Click(program.windows().Main->Prog6Sendscan);
    ASSERT_TRUE(WaitFor([&] { return f->IsShownOnScreen(); }));
    wxUIActionSimulator sim;
    const wxRect memo = f->Memo1->GetScreenRect();
    sim.MouseMove(memo.GetLeft() + 20, memo.GetTop() + 10);
    guitest::Pump();
    sim.MouseClick();
    ASSERT_TRUE(WaitFor([&] { return wxWindow::FindFocus() == f->Memo1; }));

    struct Case {
        size_t length;
        size_t kept;
    };
    // Exactly full, one character over, far over, and a short note at the end, which shows that
    // the field takes less again after being full.
    for (const Case c : {Case{2048, 2048}, Case{2049, 2048}, Case{100000, 2048}, Case{5, 5}}) {
        SCOPED_TRACE(c.length);
        // A note of lines, as pasted from a mail or a document.
        std::string note(c.length, 'n');
        // Puts a line break after every 60 characters, at 60, 121, 182 and so on, and stops short
        // of the last character, which is set to Z below. The 5-character note gets none.
        for (size_t at = 60; at + 1 < c.length; at += 61) note[at] = '\n';
        note.front() = 'A';
        note.back() = 'Z';
        ASSERT_TRUE(ClipboardSetText(note));
        // The paste must replace the note from the case before; added to a full field, it would
        // have no room.
        f->Memo1->SelectAll();
        guitest::Pump();
        sim.Char('v', wxMOD_CONTROL);
        // The length may already be 2048 from the case before, so the text itself is compared
        // below. For 2049 the Z at index 2048 is cut off and the kept text ends in n.
        EXPECT_TRUE(WaitFor([&] { return static_cast<size_t>(f->Memo1->GetLastPosition()) == c.kept; }, 15000))
            << f->Memo1->GetLastPosition();
        guitest::Pump(5);
        const std::string kept = Text(f->Memo1);
        // The note is plain ASCII, so bytes and characters count the same.
        ASSERT_EQ(kept.size(), c.kept);
        EXPECT_EQ(kept.front(), 'A');
        EXPECT_EQ(kept, note.substr(0, c.kept));
    }
    // Typing on at the limit adds nothing.
    f->Memo1->SelectAll();
    ASSERT_TRUE(ClipboardSetText(std::string(3000, 'x')));
    sim.Char('v', wxMOD_CONTROL);
    // The last case left 5 characters, so reaching 2048 here proves that this paste has arrived.
    ASSERT_TRUE(WaitFor([&] { return f->Memo1->GetLastPosition() == 2048; }));
    // Also drops any selection; with text selected, the typing would replace it instead of meeting
    // the limit.
    f->Memo1->SetInsertionPointEnd();
    sim.Text("more");
    guitest::Pump(5);
    EXPECT_EQ(f->Memo1->GetLastPosition(), 2048);
    EXPECT_TRUE(f->IsShown());
}
