#pragma once
// Small helpers for Drumelt's tests: wxString from UTF-8 literals and files.
#include <wx/string.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "collector.h"
#include "drumelt_text.h"
#include "test_util.h"

namespace drumelt_test {

inline wxString U(const char* utf8) { return wxString::FromUTF8(utf8); }
inline wxString P(const std::filesystem::path& p) { return drumelt::FromPath(p); }
inline std::string S(const wxString& s) { return s.utf8_string(); }
inline std::string S(std::string_view s) { return std::string(s); }
inline std::string S(const std::string& s) { return s; }

inline std::vector<std::string> Strings(const std::vector<wxString>& v) {
    std::vector<std::string> out;
    for (const wxString& s : v) out.push_back(s.utf8_string());
    return out;
}

// A clipboard that keeps what it is given.
class KeepingClipboard : public drumelt::ClipboardTarget {
public:
    bool SetText(std::string_view text) override {
        content = text;
        return true;
    }
    std::string content;
};

// The folder text with a final separator, as the window keeps it.
inline wxString FolderText(const std::filesystem::path& p) { return P(p) + drumelt::PathSeparator(); }

}  // namespace drumelt_test
