#pragma once
// The one boundary between the logic's texts and wxString. Never build a
// wxString from a narrow char* with non-ASCII characters: under the C locale
// wx converts it to an empty string.
#include <wx/string.h>

#include <string>
#include <string_view>

namespace ostrevik {

// Windows-1252 text of the logic -> wxString.
wxString FromAnsi(std::string_view ansi);
// wxString -> Windows-1252 ('?' for what the code page cannot hold).
std::string ToAnsi(const wxString& text);
// UTF-8 display text / native paths <-> wxString.
wxString FromUtf8(std::string_view utf8);
std::string ToUtf8(const wxString& text);

}  // namespace ostrevik
