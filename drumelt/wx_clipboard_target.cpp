#include "wx_clipboard_target.h"

#include <wx/clipbrd.h>
#include <wx/dataobj.h>

#include <cstring>
#include <string>
#include <utility>

namespace drumelt {

namespace {

// Text on the clipboard as the UTF-8 bytes the post already is: handed over
// and read back without a detour through wxString, which for a segment of
// many megabytes costs more than building the post.
class Utf8Text : public wxDataObjectSimple {
public:
    explicit Utf8Text(std::string bytes = {}) : wxDataObjectSimple(wxDF_UNICODETEXT), bytes_(std::move(bytes)) {}
    size_t GetDataSize() const override { return bytes_.size(); }
    bool GetDataHere(void* buffer) const override {
        std::memcpy(buffer, bytes_.data(), bytes_.size());
        return true;
    }
    bool SetData(size_t length, const void* buffer) override {
        bytes_.assign(static_cast<const char*>(buffer), length);
        return true;
    }
    const std::string& bytes() const { return bytes_; }

private:
    std::string bytes_;
};

}  // namespace

bool WxClipboardTarget::SetText(std::string_view utf8) {
    if (!IsValidUtf8(utf8)) return false;
    {
        wxClipboardLocker locker;
        if (!locker) return false;
        if (!wxTheClipboard->SetData(new Utf8Text(std::string(utf8)))) return false;
    }
    // Success means a paste gets the whole text: read it back, and a U+0000
    // would end it for whoever pastes.
    wxClipboardLocker locker;
    if (!locker) return false;
    Utf8Text taken;
    if (!wxTheClipboard->GetData(taken)) return false;
    return taken.bytes() == utf8 && utf8.find('\0') == std::string_view::npos;
}

}  // namespace drumelt
