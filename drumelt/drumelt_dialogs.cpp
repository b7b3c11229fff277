/*
 * Shows the message boxes and the save dialog through wx, and holds the pointer that decides
 * whether Dialogs() returns that wx service or an installed one. On GTK, ShowMessage leaves the
 * caption in pendingTitle while its modal box is up, and a hook on the "show" signal picks it up
 * from there. Elsewhere the box is simply shown.
 */
#include "drumelt_dialogs.h"

#include <wx/filedlg.h>
#include <wx/msgdlg.h>

#ifdef __WXGTK__
#include <gtk/gtk.h>
#endif

namespace drumelt {

std::unique_ptr<wxMessageDialog> CreateMessageBox(const wxString& text, const wxString& caption) {
    auto box = std::make_unique<wxMessageDialog>(nullptr, caption, caption, wxOK | wxCENTRE);
    box->SetExtendedMessage(text);
    return box;
}

#ifdef __WXGTK__
namespace {

// GTK's message box is made only when it is shown, and wx leaves its title
// empty for the caption "Message": the box gets its title as it is shown.
wxString pendingTitle;

gboolean GiveTitle(GSignalInvocationHint*, guint count, const GValue* values, gpointer) {
    if (count > 0 && !pendingTitle.empty()) {
        GObject* shown = static_cast<GObject*>(g_value_get_object(&values[0]));
        if (GTK_IS_MESSAGE_DIALOG(shown)) {
            const gchar* title = gtk_window_get_title(GTK_WINDOW(shown));
            // Only a box still without a title gets the pending one; a title wx has set stays.
            if (!title || !*title) gtk_window_set_title(GTK_WINDOW(shown), pendingTitle.utf8_str());
        }
    }
    return TRUE;  // stays for the next box
}

}  // namespace
#endif

void WxDrumeltDialogs::ShowMessage(const wxString& text, const wxString& caption) {
    const std::unique_ptr<wxMessageDialog> box = CreateMessageBox(text, caption);
#ifdef __WXGTK__
    // Being a local static, the hook is added once, at the first box, however many follow.
    static const gulong hook =
        g_signal_add_emission_hook(g_signal_lookup("show", GTK_TYPE_WIDGET), 0, GiveTitle, nullptr, nullptr);
    (void)hook;
    pendingTitle = caption;
    box->ShowModal();
    // Cleared so that an untitled GTK message box shown later by other code does not take this
    // caption.
    pendingTitle.clear();
#else
    box->ShowModal();
#endif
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

// Only the pointer is kept, so the service must outlive its installation.
void SetDialogs(DrumeltDialogs* service) { installed = service; }

}  // namespace drumelt
