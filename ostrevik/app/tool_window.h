#pragma once
// Base of Ostrevik's tool windows: created once at start, hidden, shown on
// demand and hidden again (never destroyed) so their controls keep their
// contents; Esc hides the window. Each window sees keys before its controls.
#include <wx/frame.h>

#include "platform/wx_platform.h"

namespace ostrevik {

class ToolWindow : public wxFrame {
public:
    ToolWindow(wxWindow* owner, const wxString& caption, const wxSize& clientSize,
               long style = wxDEFAULT_FRAME_STYLE | wxFRAME_FLOAT_ON_PARENT);

    // Shows the window in front of the others with the keyboard, as when it
    // takes a file, and runs `take` (the window's open operation) with the
    // boxes it shows meanwhile belonging to this window.
    template <class F>
    void TakeFile(F&& take) {
        ShowInFront();
        ScopedDialogOwner owner(this);
        take();
    }
    void ShowInFront();

protected:
    // Called for every key before the focused control; return true when handled.
    // The default hides the window on Esc. A key that is not handled reaches
    // the focused control of this window, never the main window.
    virtual bool FormKeyDown(int keyCode);

private:
    void OnCharHook(wxKeyEvent& event);
    void OnClose(wxCloseEvent& event);
};

}  // namespace ostrevik
