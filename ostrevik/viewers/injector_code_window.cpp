/*
 * Lays out a small window in which a typed code is converted and its result copied. Button1Click
 * hands the text to inj::ConvertTypedInjectorCode and only carries out what comes back, so the
 * conversion rules and the choice about the clipboard stay outside the window. Both Button2Click
 * and Escape hide the window with its controls alive, so each also empties the input.
 */
#include "viewers/injector_code_window.h"

#include <wx/button.h>
#include <wx/panel.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "platform/wx_platform.h"
#include "platform/wx_text.h"
#include "resources/strings_viewers.h"
#include "viewers/injector_code.h"

namespace ostrevik {

namespace tv = txt::view;

InjectorCodeWindow::InjectorCodeWindow(wxWindow* owner)
    : ToolWindow(owner, FromUtf8(tv::InjectorCaption), wxSize(492, 215)) {
    // Placed where the main window stands when the program starts.
    if (owner) SetPosition(owner->GetPosition());
    // Set before the panel and controls are made, because a wx child takes over its parent's font
    // when it is created.
    SetFont(PixelFont("Arial Narrow", 14));
    auto* p = new wxPanel(this);
    p->SetBackgroundColour(GetBackgroundColour());
    new wxStaticText(p, wxID_ANY, FromUtf8(tv::InjectorExample), wxPoint(6, 6));
    new wxStaticText(p, wxID_ANY, FromUtf8(tv::InjectorPrompt), wxPoint(6, 26));
    Edit_Dyse = new wxTextCtrl(p, wxID_ANY, "", wxPoint(6, 46), wxSize(480, 25));
    Memo1 = new wxTextCtrl(p, wxID_ANY, "", wxPoint(6, 76), wxSize(480, 76), wxTE_MULTILINE | wxTE_READONLY);
    const wxFont large = PixelFont("Arial Narrow", 20, true);
    Button1 = new wxButton(p, wxID_ANY, FromUtf8(tv::Calculate), wxPoint(6, 160), wxSize(236, 48));
    Button2 = new wxButton(p, wxID_ANY, FromUtf8(tv::Quit), wxPoint(250, 160), wxSize(236, 48));
    Button1->SetFont(large);
    Button2->SetFont(large);
    Button1->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Button1Click(); });
    Button2->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Button2Click(); });
    // Skip lets other handlers of the show event run as well.
    Bind(wxEVT_SHOW, [this](wxShowEvent& e) {
        if (e.IsShown()) Edit_Dyse->SetFocus();
        e.Skip();
    });
}

void InjectorCodeWindow::Button1Click() {
    Memo1->Clear();
    // The typed text as it stands: a character Windows-1252 has not is named
    // as typed, never as "?".
    const inj::Conversion c = inj::ConvertTypedInjectorCode(ToUtf8(Edit_Dyse->GetValue()));
    wxString memo;
    // The newline goes in front of a line once memo holds text, so no newline trails the last
    // line.
    for (const std::string& line : c.memo) memo += (memo.empty() ? "" : "\n") + FromUtf8(line);
    Memo1->ChangeValue(memo);
    switch (c.clipboard) {
        case inj::ClipboardAction::SetResult: ClipboardSetText(c.result); break;
        case inj::ClipboardAction::Empty: ClipboardSetText(""); break;
        // Leave keeps what the user had on the clipboard, unlike Empty, which overwrites it.
        case inj::ClipboardAction::Leave: break;
    }
}

void InjectorCodeWindow::Button2Click() {
    Memo1->Clear();
    Hide();
    Edit_Dyse->Clear();
}

bool InjectorCodeWindow::FormKeyDown(int keyCode) {
    if (keyCode != WXK_ESCAPE) return false;
    Edit_Dyse->Clear();
    Hide();
    return true;
}

}  // namespace ostrevik
