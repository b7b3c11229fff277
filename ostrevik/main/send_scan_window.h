#pragma once
// The send-scan window: the user enters an e-mail address and a note, then
// asks to choose reports or to send the loaded one. The window only checks
// the address, records the request in AppState() and closes; the main
// window's timer carries the request out (MainWindow::Startupload).
#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/panel.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "app/tool_window.h"

namespace ostrevik {

class SendScanWindow : public ToolWindow {
public:
    explicit SendScanWindow(wxWindow* owner);

    // Shows the window and prepares it as each activation does.
    void ShowForm();
    // Position from the settings, texts, history list, no request pending.
    void FormActivate();
    void Button1Click();  // choose reports and send them
    void Button3Click();  // send the loaded report
    void Button2Click();  // cancel
    void _historieClick();
    void Label6Click();   // the forum page

    wxComboBox* _historie = nullptr;
    wxTextCtrl* Edit1 = nullptr;  // the e-mail address
    wxTextCtrl* Memo1 = nullptr;  // the note
    wxButton* Button1 = nullptr;
    wxButton* Button3 = nullptr;
    wxButton* Button2 = nullptr;
    wxStaticText* Label1 = nullptr;
    wxStaticText* Label2 = nullptr;
    wxStaticText* Label3 = nullptr;
    wxStaticText* Label4 = nullptr;
    wxPanel* BottomPanel = nullptr;
    wxStaticText* Label5 = nullptr;
    wxStaticText* Label6 = nullptr;  // the forum's host name
    wxTextCtrl* Edit2 = nullptr;     // a click opens the forum page

private:
    void Request(bool chooseFiles);
    void Edit1KeyPress(wxKeyEvent& event);
    void Memo1KeyDown(wxKeyEvent& event);
    // Cuts the note back to its capacity (after GTK's insert has ended).
    void CutNoteToCapacity();
    bool noteCutPending_ = false;
};

}  // namespace ostrevik
