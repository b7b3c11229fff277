#pragma once
// The wx implementations of the platform services. InstallWxPlatform() is
// called once by the program at start; tests keep their scripted services.
#include <optional>
#include <string>
#include <vector>

#include "dialogs.h"
#include "shell_open.h"

class wxWindow;
class wxComboBox;

namespace ostrevik {

void InstallWxPlatform();
// The message boxes and file dialogs of the toolkit (what InstallWxPlatform installs).
DialogService& NativeDialogs();
// Opens documents, programs and web addresses with the desktop's applications.
ShellLauncher& NativeShell();
// The wx message-box style for a box of this kind, these buttons and this
// default button (empty: the first).
long MessageBoxStyle(MsgKind kind, MsgButtons buttons, std::optional<MsgResult> defaultButton);
// Makes text fields as compact as the pixel layouts expect (part of InstallWxPlatform).
void CompactTextFields();
// Makes a combo box's pop-up a list that takes any number of rows quickly.
void UseListPopup(wxComboBox* box);

// Clipboard: UTF-8 text, and file lists (for pasted compare pairs).
bool ClipboardSetText(const std::string& utf8);
std::string ClipboardGetText();
std::vector<std::string> ClipboardGetFiles();

}  // namespace ostrevik
