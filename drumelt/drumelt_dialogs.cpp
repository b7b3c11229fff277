#include "drumelt_dialogs.h"

#include <wx/filedlg.h>
#include <wx/msgdlg.h>

namespace drumelt {

std::unique_ptr<wxMessageDialog> CreateMessageBox(const wxString& text, const wxString& caption) {
    auto box = std::make_unique<wxMessageDialog>(nullptr, caption, caption, wxOK | wxCENTRE);
    box->SetExtendedMessage(text);
    return box;
}

void WxDrumeltDialogs::ShowMessage(const wxString& text, const wxString& caption) {
    CreateMessageBox(text, caption)->ShowModal();
}

wxString WxDrumeltDialogs::AskSavePath(wxWindow* parent, const wxString& title, const wxString& filter) {
    wxFileDialog dialog(parent, title, wxEmptyString, wxEmptyString, filter, wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
    if (dialog.ShowModal() == wxID_CANCEL) return wxString();
    return dialog.GetPath();
}

namespace {
DrumeltDialogs* installed = nullptr;
}

DrumeltDialogs& Dialogs() {
    static WxDrumeltDialogs real;
    return installed ? *installed : real;
}

void SetDialogs(DrumeltDialogs* service) { installed = service; }

}  // namespace drumelt
