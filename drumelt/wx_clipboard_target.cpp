#include "wx_clipboard_target.h"

#include <wx/clipbrd.h>
#include <wx/dataobj.h>

#include <cstring>
#include <string>
#include <utility>

namespace drumelt {

namespace {

// Text on the clipboard as the UTF-8 bytes the post already is: handed over
// without a detour through wxString, which for a segment of many megabytes
// costs more than building the post.
class Utf8Text : public wxDataObjectSimple {
public:
    explicit Utf8Text(std::string bytes) : wxDataObjectSimple(wxDF_UNICODETEXT), bytes_(std::move(bytes)) {}
    size_t GetDataSize() const override { return bytes_.size(); }
    bool GetDataHere(void* buffer) const override {
        std::memcpy(buffer, bytes_.data(), bytes_.size());
        return true;
    }
    bool SetData(size_t length, const void* buffer) override {
        bytes_.assign(static_cast<const char*>(buffer), length);
        return true;
    }

private:
    std::string bytes_;
};

// What a paste gets, compared as it arrives with what was put there, without
// keeping a copy of it.
class Utf8Check : public wxDataObjectSimple {
public:
    explicit Utf8Check(std::string_view expected) : wxDataObjectSimple(wxDF_UNICODETEXT), expected_(expected) {}
    size_t GetDataSize() const override { return 0; }
    bool GetDataHere(void*) const override { return false; }
    bool SetData(size_t length, const void* buffer) override {
        same_ = length == expected_.size() && (length == 0 || std::memcmp(buffer, expected_.data(), length) == 0);
        return true;
    }
    bool same() const { return same_; }

private:
    std::string_view expected_;
    bool same_ = false;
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
    Utf8Check taken(utf8);
    if (!wxTheClipboard->GetData(taken)) return false;
    return taken.same() && utf8.find('\0') == std::string_view::npos;
}

}  // namespace drumelt
