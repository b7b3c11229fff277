#pragma once
// The wx implementations of the platform services. InstallWxPlatform() is
// called once by the program at start; tests keep their scripted services.
#include <optional>
#include <string>
#include <vector>

#include <wx/font.h>
#include <wx/string.h>

#include "dialogs.h"
#include "shell_open.h"

class wxWindow;
class wxButton;
class wxComboBox;

namespace ostrevik {

void InstallWxPlatform();
// The message boxes and file dialogs of the toolkit (what InstallWxPlatform installs).
DialogService& NativeDialogs();
// Opens documents, programs and web addresses with the desktop's applications.
ShellLauncher& NativeShell();
// The window dialogs belong to: the window named by a ScopedDialogOwner, else
// the top-level window the user is working in.
wxWindow* DialogParent();
// While it lives, the boxes and dialogs shown belong to `owner` (when shown).
class ScopedDialogOwner {
public:
    explicit ScopedDialogOwner(wxWindow* owner);
    ~ScopedDialogOwner();
    ScopedDialogOwner(const ScopedDialogOwner&) = delete;
    ScopedDialogOwner& operator=(const ScopedDialogOwner&) = delete;

private:
    wxWindow* previous_;
};
// The wx message-box style for a box of this kind, these buttons and this
// default button (empty: the first).
long MessageBoxStyle(MsgKind kind, MsgButtons buttons, std::optional<MsgResult> defaultButton);
// Makes text fields as compact as the pixel layouts expect (part of InstallWxPlatform).
void CompactTextFields();
// Raises a top-level window above the others now.
void RaiseNow(wxWindow* window);
// A caption broken at the blank nearest its middle (as the wrapped caption shows).
wxString CaptionOnTwoLines(const wxString& caption);
// Lets a button show its caption on two lines within its height; the caption is unchanged.
void WrapButtonCaption(wxButton* button);
// The font `face` whose characters are `px` pixels high. wxWidgets finds its
// point size by measuring the font at one size after another, each size met
// looked up by fontconfig and its characters loaded: the tool windows ask for
// the same few fonts dozens of times, so each is found once per program.
wxFont PixelFont(const char* face, int px, bool bold = false);
inline wxFont ArialPx(int px, bool bold = false) { return PixelFont("Arial", px, bold); }
// Names a control for assistive technology (the screen reader's name of the
// field), as a label beside it would have told.
void SetAccessibleName(wxWindow* control, const wxString& name);
// A native combo box draws its arrow greyed while its list is empty: one
// whose rows are added after it is first shown keeps the arrow as it will be.
void KeepListArrowActive(wxComboBox* box);

// Clipboard: UTF-8 text, and file lists (for pasted compare pairs).
bool ClipboardSetText(const std::string& utf8);
std::string ClipboardGetText();
std::vector<std::string> ClipboardGetFiles();

}  // namespace ostrevik
