#include "wx_clipboard_target.h"

#include <wx/clipbrd.h>
#include <wx/dataobj.h>

#include <string>

namespace drumelt {

bool WxClipboardTarget::SetText(std::string_view utf8) {
    // A U+0000 would end the text for whoever pastes.
    if (!IsValidUtf8(utf8) || utf8.find('\0') != std::string_view::npos) return false;
    {
        const wxString text = wxString::FromUTF8(utf8.data(), utf8.size());
        // A conversion that could not get its memory gives no text at all.
        if (text.empty() != utf8.empty()) return false;
        wxClipboardLocker locker;
        if (!locker) return false;
        if (!wxTheClipboard->SetData(new wxTextDataObject(text))) return false;
    }
    // Success means a paste gets the whole text: read it back.
    wxClipboardLocker locker;
    if (!locker) return false;
    wxTextDataObject taken;
    if (!wxTheClipboard->GetData(taken)) return false;
    const wxString got = taken.GetText();
    const wxScopedCharBuffer taken8 = got.utf8_str();
    std::string_view back(taken8.data(), taken8.length());
    // Where the system's clipboard ends lines with CR LF, a paste gets them so.
    std::string lf;
    if (back.size() != utf8.size() && utf8.find('\r') == std::string_view::npos) {
        lf.reserve(back.size());
        for (size_t i = 0; i < back.size(); ++i)
            if (!(back[i] == '\r' && i + 1 < back.size() && back[i + 1] == '\n')) lf += back[i];
        back = lf;
    }
    return back == utf8;
}

}  // namespace drumelt
