#include "wx_clipboard_target.h"

#include <wx/clipbrd.h>
#include <wx/dataobj.h>

namespace drumelt {

bool WxClipboardTarget::SetText(std::string_view utf8) {
    const wxString text = wxString::FromUTF8(utf8.data(), utf8.size());
    if (text.empty() && !utf8.empty()) return false;  // not UTF-8: nothing would arrive
    {
        wxClipboardLocker locker;
        if (!locker) return false;
        if (!wxTheClipboard->SetData(new wxTextDataObject(text))) return false;
    }
    // Success means what a paste gets is the whole text: read it back as
    // another program would (a reader stops at a U+0000, for one).
    wxClipboardLocker locker;
    if (!locker) return false;
    wxTextDataObject taken;
    if (!wxTheClipboard->GetData(taken)) return false;
    return taken.GetText() == text;
}

}  // namespace drumelt
