#pragma once
// The message boxes and the save dialog of Drumelt's window. The window never
// calls a wx dialog itself: it calls Dialogs(). The program uses the wx
// implementation; a test installs its own scripted one with SetDialogs, so no
// test ever waits on a modal box.
#include <wx/string.h>

#include <memory>

class wxMessageDialog;
class wxWindow;

namespace drumelt {

class DrumeltDialogs {
public:
    virtual ~DrumeltDialogs() = default;
    // A modal, centred box with one OK button and no parent.
    virtual void ShowMessage(const wxString& text, const wxString& caption) = 0;
    // The save dialog (asks before overwriting); an empty text when cancelled.
    virtual wxString AskSavePath(wxWindow* parent, const wxString& title, const wxString& filter) = 0;
};

class WxDrumeltDialogs : public DrumeltDialogs {
public:
    void ShowMessage(const wxString& text, const wxString& caption) override;
    wxString AskSavePath(wxWindow* parent, const wxString& title, const wxString& filter) override;
};

// The box ShowMessage shows: the caption is its title and also its first,
// bold line, since a window manager may show a dialog without its title.
std::unique_ptr<wxMessageDialog> CreateMessageBox(const wxString& text, const wxString& caption);

DrumeltDialogs& Dialogs();
// Installs a service (not owned); nullptr goes back to the wx one.
void SetDialogs(DrumeltDialogs* service);

}  // namespace drumelt
