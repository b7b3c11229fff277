#include "main/send_scan_window.h"

#include <wx/cursor.h>

#include "app/app_state.h"
#include "links/links.h"
#include "links/scan_upload.h"
#include "platform/ini_file.h"
#include "platform/shell_open.h"
#include "platform/wx_text.h"
#include "resources/strings.h"
#include "resources/strings_upload.h"

namespace ostrevik {

namespace {
constexpr long kStyle = wxCAPTION | wxSYSTEM_MENU | wxMINIMIZE_BOX | wxCLOSE_BOX | wxFRAME_FLOAT_ON_PARENT;
constexpr int kNoteCapacity = 2048;

wxFont ArialFont(bool bold = false) {
    return wxFont(8, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, bold ? wxFONTWEIGHT_BOLD : wxFONTWEIGHT_NORMAL, false,
                  "Arial");
}

std::filesystem::path IniPath() { return AppState().ProgramFolder / "ostrevik.ini"; }

// A label as wide as its text in its own font. Measured by the font itself:
// GTK applies a changed (bold) font to a label only later, so the label's own
// best size would still be that of the regular font.
void SetFittedLabel(wxStaticText* label, const wxString& text) {
    label->SetLabel(text);
    const wxSize extent = label->GetTextExtent(text);
    label->SetSize(extent.x + 4, extent.y + 2);
}
void SetFittedLabel(wxStaticText* label, const char* utf8) { SetFittedLabel(label, FromUtf8(utf8)); }
}  // namespace

SendScanWindow::SendScanWindow(wxWindow* owner)
    : ToolWindow(owner, FromUtf8(txt::SendScanCaption), wxSize(511, 200), kStyle) {
    SetFont(ArialFont());
    auto* p = new wxPanel(this, wxID_ANY, wxPoint(0, 0), wxSize(511, 200));
    p->SetBackgroundColour(GetBackgroundColour());
    Label4 = new wxStaticText(p, wxID_ANY, "", wxPoint(8, 6));
    Label4->SetFont(ArialFont(true));
    Label3 = new wxStaticText(p, wxID_ANY, "", wxPoint(8, 24));
    Label3->SetFont(ArialFont(true));
    Label1 = new wxStaticText(p, wxID_ANY, "", wxPoint(8, 47));
    Edit1 = new wxTextCtrl(p, wxID_ANY, "", wxPoint(124, 44), wxSize(200, 22));
    _historie = new wxComboBox(p, wxID_ANY, "", wxPoint(330, 43), wxSize(173, 24));
    Label2 = new wxStaticText(p, wxID_ANY, "", wxPoint(8, 73));
    Memo1 = new wxTextCtrl(p, wxID_ANY, "", wxPoint(124, 70), wxSize(379, 56), wxTE_MULTILINE | wxVSCROLL);
    Button1 = new wxButton(p, wxID_ANY, "", wxPoint(8, 132), wxSize(160, 25));
    Button3 = new wxButton(p, wxID_ANY, "", wxPoint(172, 132), wxSize(206, 25));
    Button2 = new wxButton(p, wxID_ANY, "", wxPoint(382, 132), wxSize(121, 25));

    // The notice at the bottom; only its forum field answers a click.
    BottomPanel = new wxPanel(p, wxID_ANY, wxPoint(0, 166), wxSize(511, 34));
    BottomPanel->SetBackgroundColour(wxColour(189, 219, 236));
    Label5 = new wxStaticText(BottomPanel, wxID_ANY, "", wxPoint(8, 3));
    Label5->SetFont(ArialFont(true));
    SetFittedLabel(Label5, txt::NotForSupport);
    Label6 = new wxStaticText(BottomPanel, wxID_ANY, "", wxPoint(8 + Label5->GetSize().x, 3));
    Label6->SetFont(ArialFont(true));
    Label6->SetForegroundColour(*wxBLUE);
    Edit2 = new wxTextCtrl(BottomPanel, wxID_ANY, FromUtf8(txt::GoToForum), wxPoint(404, 16), wxSize(100, 17),
                           wxTE_READONLY | wxBORDER_NONE | wxTE_RIGHT);
    Edit2->SetBackgroundColour(BottomPanel->GetBackgroundColour());
    Edit2->SetForegroundColour(*wxBLUE);
    Edit2->SetCursor(wxCursor(wxCURSOR_ARROW));

    Button1->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Button1Click(); });
    Button3->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Button3Click(); });
    Button2->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Button2Click(); });
    _historie->Bind(wxEVT_COMBOBOX, [this](wxCommandEvent&) { _historieClick(); });
    Edit1->Bind(wxEVT_KEY_DOWN, &SendScanWindow::Edit1KeyPress, this);
    Memo1->Bind(wxEVT_KEY_DOWN, &SendScanWindow::Memo1KeyDown, this);
    // GTK's multi-line field has no length limit of its own: a longer note
    // (typed or pasted) is cut back to the capacity. The change is reported
    // while GTK is still inserting a paste and holds iterators into the
    // buffer, so the buffer is cut only once that insert has ended.
    Memo1->Bind(wxEVT_TEXT, [this](wxCommandEvent& e) {
        if (Memo1->GetLastPosition() > kNoteCapacity && !noteCutPending_) {
            noteCutPending_ = true;
            CallAfter([this] { CutNoteToCapacity(); });
        }
        e.Skip();
    });
    Edit2->Bind(wxEVT_LEFT_DOWN, [this](wxMouseEvent&) { Label6Click(); });
}

void SendScanWindow::CutNoteToCapacity() {
    noteCutPending_ = false;
    if (Memo1->GetLastPosition() <= kNoteCapacity) return;
    Memo1->ChangeValue(Memo1->GetValue().Left(kNoteCapacity));
    Memo1->SetInsertionPointEnd();
}

void SendScanWindow::ShowForm() {
    FormActivate();
    Show();
    CallAfter([this] {
        if (!IsShown()) return;
        Raise();
        Edit1->SetFocus();
        Edit1->SetInsertionPointEnd();
    });
}

void SendScanWindow::FormActivate() {
    OstrevikState& st = AppState();
    // 1. Where the main window was last saved.
    IniFile ini(IniPath());
    Move(ini.ReadInteger("Software", "Screen-x", 20), ini.ReadInteger("Software", "Screen-y", 30));
    // 2.
    _historie->SetValue(FromUtf8(txt::EmailUsedBefore));
    Button1->SetLabel(FromUtf8(txt::ChooseFullsweepFiles));
    Button3->SetLabel(FromUtf8(txt::SendLoadedFullsweep));
    Button2->SetLabel(FromUtf8(txt::CancelEsc));
    SetFittedLabel(Label1, txt::EnterEmail);
    SetFittedLabel(Label2, txt::EnterInformation);
    SetFittedLabel(Label3, txt::SendSteps);
    SetFittedLabel(Label4, txt::SendInvitation);
    SetFittedLabel(Label6, FromUtf8(HostOf(LinkAddresses::Read(IniPath()).Get(kForumPageKey))));
    // 3. The list shows the history as it is now, one row per slot, so a
    // row's number is its slot and an address stored last time is offered.
    _historie->Clear();
    for (const std::string& address : st.EmailHistory) _historie->Append(FromAnsi(address));
    _historie->SetValue(FromUtf8(txt::EmailUsedBefore));
    // 4.
    st.ChooseAndUpload = false;
    st.SendLoadedScan = false;
}

void SendScanWindow::Request(bool chooseFiles) {
    const std::string bypass = ReadUploadSettings(IniPath()).bypass;
    const std::string note = ToAnsi(Memo1->GetValue()).substr(0, kNoteCapacity);
    if (RequestUpload(AppState(), chooseFiles ? SendRequest::ChooseAndUpload : SendRequest::SendLoadedScan,
                      ToAnsi(Edit1->GetValue()), note, bypass)) {
        Hide();
        return;
    }
    // The message box belongs to the main window, which the desktop brings
    // forward once the box has gone: the user is taken back to the end of the
    // address to mend it, and Esc then closes this window, not the program.
    CallAfter([this] {
        if (!IsShown()) return;
        Raise();
        Edit1->SetFocus();
        Edit1->SetInsertionPointEnd();
    });
}

void SendScanWindow::Button1Click() { Request(true); }
void SendScanWindow::Button3Click() { Request(false); }
void SendScanWindow::Button2Click() { Hide(); }

void SendScanWindow::_historieClick() {
    const int row = _historie->GetSelection();
    if (row == wxNOT_FOUND) return;
    const wxString address = _historie->GetString(static_cast<unsigned>(row));
    AppState().SendEmail = ToAnsi(address);
    Edit1->ChangeValue(address);
}

void SendScanWindow::Label6Click() {
    if (AppState().SiteSelector == 1) return;
    ShellOpenFile(LinkAddresses::Read(IniPath()).Get(kForumPageKey), "");
}

void SendScanWindow::Edit1KeyPress(wxKeyEvent& event) {
    // Enter does not submit: it takes the user on to the note.
    if (event.GetKeyCode() == WXK_RETURN || event.GetKeyCode() == WXK_NUMPAD_ENTER) {
        Memo1->SetFocus();
        return;
    }
    event.Skip();
}

void SendScanWindow::Memo1KeyDown(wxKeyEvent& event) {
    // Enter alone starts a new line of the note; Ctrl+Enter moves on.
    if ((event.GetKeyCode() == WXK_RETURN || event.GetKeyCode() == WXK_NUMPAD_ENTER) && event.ControlDown()) {
        Button1->SetFocus();
        return;
    }
    event.Skip();
}

}  // namespace ostrevik
