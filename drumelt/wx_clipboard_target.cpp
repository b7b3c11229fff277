#include "wx_clipboard_target.h"

#include <wx/clipbrd.h>
#include <wx/dataobj.h>

namespace drumelt {

bool WxClipboardTarget::SetText(const wxString& text) {
    wxClipboardLocker locker;
    if (!locker) return false;
    return wxTheClipboard->SetData(new wxTextDataObject(text));
}

}  // namespace drumelt
