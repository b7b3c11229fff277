#pragma once
// The wx implementations of the platform services. InstallWxPlatform() is
// called once by the program at start; tests keep their scripted services.
#include <string>
#include <vector>

class wxWindow;

namespace ostrevik {

void InstallWxPlatform();
// Makes text fields as compact as the pixel layouts expect (part of InstallWxPlatform).
void CompactTextFields();

// Clipboard: UTF-8 text, and file lists (for pasted compare pairs).
bool ClipboardSetText(const std::string& utf8);
std::string ClipboardGetText();
std::vector<std::string> ClipboardGetFiles();

}  // namespace ostrevik
