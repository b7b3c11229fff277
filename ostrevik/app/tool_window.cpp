#include "app/tool_window.h"

#include <wx/app.h>

namespace ostrevik {

ToolWindow::ToolWindow(wxWindow* owner, const wxString& caption, const wxSize& clientSize, long style)
    : wxFrame(owner, wxID_ANY, caption, wxDefaultPosition, wxDefaultSize, style) {
    SetClientSize(clientSize);
    SetBackgroundColour(wxColour(205, 224, 226));
    Bind(wxEVT_CHAR_HOOK, &ToolWindow::OnCharHook, this);
    Bind(wxEVT_CLOSE_WINDOW, &ToolWindow::OnClose, this);
}

void ToolWindow::ShowInFront() {
    // A window already shown but covered is brought forward too: a file it
    // takes must never land in a window the user cannot see.
    if (IsIconized()) Iconize(false);
    Show();
    RaiseNow(this);
    // The keyboard goes with it, so that the next Esc is the tool's, not the
    // main window's.
    CallAfter([this] {
        if (!IsShown()) return;
        wxWindow* focus = FindFocus();
        if (!focus || wxGetTopLevelParent(focus) != this) SetFocus();
    });
}

bool ToolWindow::FormKeyDown(int keyCode) {
    if (keyCode == WXK_ESCAPE) {
        Hide();
        return true;
    }
    return false;
}

void ToolWindow::OnCharHook(wxKeyEvent& event) {
    // A key hook event travels on to the owner when not consumed; the owner is
    // the main window, whose Esc ends the program and whose F1 opens its manual.
    // A key not consumed here goes to this window's focused control only.
    event.StopPropagation();
    if (!FormKeyDown(event.GetKeyCode())) event.Skip();
}

void ToolWindow::OnClose(wxCloseEvent& event) {
    // Closing a tool window only hides it; the program's end destroys it.
    if (event.CanVeto() && wxTheApp && wxTheApp->GetTopWindow() && wxTheApp->GetTopWindow() != this) {
        event.Veto();
        Hide();
        return;
    }
    event.Skip();
}

}  // namespace ostrevik
