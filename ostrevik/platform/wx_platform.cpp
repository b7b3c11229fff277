#include "wx_platform.h"

#include <wx/clipbrd.h>
#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/dirdlg.h>
#include <wx/filedlg.h>
#include <wx/log.h>
#include <wx/msgdlg.h>
#include <wx/utils.h>
#include <wx/app.h>
#include <wx/weakref.h>
#include <wx/window.h>

#ifdef __WXGTK3__
#include <gtk/gtk.h>
#endif

#include <cstdlib>
#include <map>
#include <tuple>

#include "dialogs.h"
#include "shell_open.h"
#include "wx_text.h"

namespace ostrevik {

// The window the user is working in: the top-level window holding the
// keyboard focus, else the active one, else the program's main window. A box
// owned by the main window would hand the focus back to it when it closes,
// and the next Esc meant for a tool window would end the program.
namespace {
wxWindow* g_dialogOwner = nullptr;
// The window the program has just brought to the front, until the keyboard
// has had its turn to follow it: the user is there already, and a box shown
// meanwhile (the lamp converter's after the comparison window of the same
// drop) belongs to it, not to the window the keyboard is leaving.
wxWindowRef g_comingToFront;
}

ScopedDialogOwner::ScopedDialogOwner(wxWindow* owner) : previous_(g_dialogOwner) { g_dialogOwner = owner; }
ScopedDialogOwner::~ScopedDialogOwner() { g_dialogOwner = previous_; }

wxWindow* DialogParent() {
    // A window that is taking a file owns the boxes it shows meanwhile, even
    // before the desktop has given it the keyboard.
    if (g_dialogOwner && g_dialogOwner->IsShown()) return g_dialogOwner;
    if (g_comingToFront && g_comingToFront->IsShown()) return g_comingToFront.get();
    wxWindow* w = wxWindow::FindFocus();
    if (!w) w = wxGetActiveWindow();
    if (w) w = wxGetTopLevelParent(w);
    if (w && w->IsShown()) return w;
    return wxTheApp ? wxTheApp->GetTopWindow() : nullptr;
}

namespace {

class WxDialogs : public DialogService {
public:
    MsgResult Message(const std::string& text, MsgKind kind, MsgButtons buttons, const std::string& caption) override {
        return Show(text, caption, MessageBoxStyle(kind, buttons, std::nullopt));
    }
    MsgResult Message(const std::string& text, MsgKind kind, MsgButtons buttons, const std::string& caption,
                      MsgResult defaultButton) override {
        return Show(text, caption, MessageBoxStyle(kind, buttons, defaultButton));
    }

private:
    MsgResult Show(const std::string& text, const std::string& caption, long style) {
        wxString title = caption.empty() ? wxTheApp->GetAppDisplayName() : FromUtf8(caption);
        wxMessageDialog dlg(DialogParent(), FromUtf8(text), title, style);
        switch (dlg.ShowModal()) {
            case wxID_YES: return MsgResult::Yes;
            case wxID_NO: return MsgResult::No;
            case wxID_CANCEL: return MsgResult::Cancel;
            default: return MsgResult::Ok;
        }
    }

public:
    std::vector<std::string> OpenFiles(const FileDialogRequest& r) override {
        long style = wxFD_OPEN | wxFD_FILE_MUST_EXIST;
        if (r.multiple) style |= wxFD_MULTIPLE;
        wxFileDialog dlg(DialogParent(), FromUtf8(r.title), FromUtf8(r.initialDir), FromUtf8(r.fileName),
                         FromUtf8(r.filter), style);
        std::vector<std::string> out;
        if (dlg.ShowModal() != wxID_OK) return out;
        if (r.multiple) {
            wxArrayString paths;
            dlg.GetPaths(paths);
            for (const auto& p : paths) out.push_back(ToUtf8(p));
        } else {
            out.push_back(ToUtf8(dlg.GetPath()));
        }
        return out;
    }

    std::optional<std::string> SaveFile(const FileDialogRequest& r) override {
        wxFileDialog dlg(DialogParent(), FromUtf8(r.title), FromUtf8(r.initialDir), FromUtf8(r.fileName),
                         FromUtf8(r.filter), wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
        if (dlg.ShowModal() != wxID_OK) return std::nullopt;
        return ToUtf8(dlg.GetPath());
    }

    std::optional<std::string> ChooseFolder(const std::string& title, const std::string& initialDir) override {
        wxDirDialog dlg(DialogParent(), FromUtf8(title), FromUtf8(initialDir));
        if (dlg.ShowModal() != wxID_OK) return std::nullopt;
        return ToUtf8(dlg.GetPath());
    }
};

class WxShell : public ShellLauncher {
public:
    int Launch(const std::string& target, ShellTargetKind kind, const std::string& workingFolder) override {
        // A failure is reported once, by the caller through the shell's own
        // message table: the toolkit's log box ("Failed to open URL ...")
        // would be a second, different message for the same failure.
        wxLogNull quiet;
        switch (kind) {
            case ShellTargetKind::WebAddress:
                return wxLaunchDefaultBrowser(FromUtf8(target)) ? kShellOk : 31;
            case ShellTargetKind::Program: {
                // Started directly with an argument list: no shell sees the target.
                const wxString arg0 = FromUtf8(target);
                const wchar_t* argv[] = {arg0.wc_str(), nullptr};
                wxExecuteEnv env;
                if (!workingFolder.empty()) env.cwd = FromUtf8(workingFolder);
                long pid = wxExecute(argv, wxEXEC_ASYNC, nullptr, workingFolder.empty() ? nullptr : &env);
                return pid > 0 ? kShellOk : 31;
            }
            case ShellTargetKind::Document:
                return wxLaunchDefaultApplication(FromUtf8(target)) ? kShellOk : 31;
        }
        return 31;
    }
};

}  // namespace

long MessageBoxStyle(MsgKind kind, MsgButtons buttons, std::optional<MsgResult> defaultButton) {
    long style = 0;
    switch (buttons) {
        case MsgButtons::Ok: style |= wxOK; break;
        case MsgButtons::OkCancel: style |= wxOK | wxCANCEL; break;
        case MsgButtons::YesNo: style |= wxYES_NO; break;
        case MsgButtons::YesNoCancel: style |= wxYES_NO | wxCANCEL; break;
    }
    switch (kind) {
        case MsgKind::Error: style |= wxICON_ERROR; break;
        case MsgKind::Warning: style |= wxICON_WARNING; break;
        case MsgKind::Information: style |= wxICON_INFORMATION; break;
        case MsgKind::Confirmation: style |= wxICON_QUESTION; break;
        case MsgKind::Plain: break;
    }
    if (defaultButton) {
        switch (*defaultButton) {
            case MsgResult::No:
                if (style & wxNO) style |= wxNO_DEFAULT;
                break;
            case MsgResult::Cancel:
                if (style & wxCANCEL) style |= wxCANCEL_DEFAULT;
                break;
            case MsgResult::Yes:
            case MsgResult::Ok: break;  // the first button is the default anyway
        }
    }
    return style;
}

void CompactTextFields() {
#ifdef __WXGTK3__
    // The windows are laid out in pixels for 8-point text. GTK's theme pads an
    // entry so much that a 40-pixel field shows only three characters of an
    // engine code: the padding is reduced to what such a layout expects.
    GtkCssProvider* css = gtk_css_provider_new();
    gtk_css_provider_load_from_data(
        css, "entry { padding: 0 2px; min-height: 0; } spinbutton entry { padding: 0 2px; }", -1, nullptr);
    gtk_style_context_add_provider_for_screen(gdk_screen_get_default(), GTK_STYLE_PROVIDER(css),
                                              GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
    g_object_unref(css);
#endif
}

ShellLauncher& NativeShell() {
    static WxShell shell;
    return shell;
}

DialogService& NativeDialogs() {
    static WxDialogs dialogs;
    return dialogs;
}

void RaiseNow(wxWindow* window) {
    window->Raise();
    if (window->IsTopLevel() && wxTheApp) {
        g_comingToFront = window;
        // The keyboard follows in the event loop's next turn (the window's
        // own hand-over); from then on the focus tells where the user is.
        wxTheApp->CallAfter([window] {
            if (g_comingToFront.get() == window) g_comingToFront = nullptr;
        });
    }
#ifdef __WXGTK3__
    // Sent to the X server at once: the request would otherwise wait in the
    // output buffer until the next input, and the user's first click would
    // still land on the window that covered this one.
    gdk_display_sync(gdk_display_get_default());
#endif
}

wxString CaptionOnTwoLines(const wxString& caption) {
    int best = -1;
    const int length = static_cast<int>(caption.length());
    for (int i = 0; i < length; ++i)
        if (caption[static_cast<size_t>(i)] == ' ' && (best < 0 || std::abs(2 * i - length) < std::abs(2 * best - length)))
            best = i;
    if (best < 0) return caption;
    return caption.Left(static_cast<size_t>(best)) + "\n" + caption.Mid(static_cast<size_t>(best) + 1);
}

void WrapButtonCaption(wxButton* button) {
#ifdef __WXGTK3__
    GtkWidget* widget = static_cast<GtkWidget*>(button->GetHandle());
    GtkWidget* child = GTK_IS_BIN(widget) ? gtk_bin_get_child(GTK_BIN(widget)) : nullptr;
    if (child && GTK_IS_LABEL(child)) {
        gtk_label_set_line_wrap(GTK_LABEL(child), TRUE);
        gtk_label_set_justify(GTK_LABEL(child), GTK_JUSTIFY_CENTER);
    }
    GtkCssProvider* css = gtk_css_provider_new();
    gtk_css_provider_load_from_data(css, "* { padding: 0 2px; }", -1, nullptr);
    gtk_style_context_add_provider(gtk_widget_get_style_context(widget), GTK_STYLE_PROVIDER(css),
                                   GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
    g_object_unref(css);
#else
    button->SetLabel(CaptionOnTwoLines(button->GetLabel()));
#endif
}

wxFont PixelFont(const char* face, int px, bool bold) {
    static std::map<std::tuple<std::string, int, bool>, wxFont> found;
    auto key = std::make_tuple(std::string(face), px, bold);
    auto at = found.find(key);
    if (at == found.end()) {
        wxFontInfo info(wxSize(0, px));
        info.FaceName(face);
        if (bold) info.Bold();
        at = found.emplace(std::move(key), wxFont(info)).first;
    }
    // A copy shares the font until one of them is changed.
    return at->second;
}

void SetAccessibleName(wxWindow* control, const wxString& name) {
#ifdef __WXGTK3__
    if (auto* widget = static_cast<GtkWidget*>(control->GetHandle()))
        if (AtkObject* accessible = gtk_widget_get_accessible(widget)) atk_object_set_name(accessible, name.utf8_str());
#else
    control->SetName(name);
#endif
}

void KeepListArrowActive(wxComboBox* box) {
#ifdef __WXGTK3__
    gtk_combo_box_set_button_sensitivity(GTK_COMBO_BOX(box->GetHandle()), GTK_SENSITIVITY_ON);
#else
    (void)box;
#endif
}

void InstallWxPlatform() {
    CompactTextFields();
    SetDialogs(&NativeDialogs());
    SetDefaultShell(&NativeShell());
}

bool ClipboardSetText(const std::string& utf8) {
    wxClipboardLocker lock;
    if (!lock) return false;
    bool ok = wxTheClipboard->SetData(new wxTextDataObject(FromUtf8(utf8)));
    wxTheClipboard->Flush();
    return ok;
}

std::string ClipboardGetText() {
    wxClipboardLocker lock;
    if (!lock) return {};
    if (!wxTheClipboard->IsSupported(wxDF_UNICODETEXT) && !wxTheClipboard->IsSupported(wxDF_TEXT)) return {};
    wxTextDataObject data;
    if (!wxTheClipboard->GetData(data)) return {};
    return ToUtf8(data.GetText());
}

std::vector<std::string> ClipboardGetFiles() {
    std::vector<std::string> out;
    wxClipboardLocker lock;
    if (!lock) return out;
    if (!wxTheClipboard->IsSupported(wxDF_FILENAME)) return out;
    wxFileDataObject data;
    if (!wxTheClipboard->GetData(data)) return out;
    for (const auto& f : data.GetFilenames()) out.push_back(ToUtf8(f));
    return out;
}

}  // namespace ostrevik
