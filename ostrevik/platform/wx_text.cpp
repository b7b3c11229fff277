#include "wx_text.h"

#include "cp1252.h"

namespace ostrevik {

wxString FromAnsi(std::string_view ansi) { return FromUtf8(Cp1252ToUtf8(ansi)); }

std::string ToAnsi(const wxString& text) { return Utf8ToCp1252(ToUtf8(text)); }

wxString FromUtf8(std::string_view utf8) {
    wxString s = wxString::FromUTF8(utf8.data(), utf8.size());
    if (s.empty() && !utf8.empty()) s = wxString::FromUTF8(RepairUtf8(utf8));
    return s;
}

std::string ToUtf8(const wxString& text) {
    wxScopedCharBuffer buf = text.utf8_str();
    return std::string(buf.data(), buf.length());
}

}  // namespace ostrevik
