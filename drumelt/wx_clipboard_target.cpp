#include "wx_clipboard_target.h"

#include <wx/clipbrd.h>
#include <wx/dataobj.h>

#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <utility>
#include <vector>

namespace drumelt {

namespace {

// The clipboard's Unicode text as the UTF-8 bytes the post already is, for a
// toolkit whose Unicode text on the clipboard is UTF-8. `alive` turns false
// when the clipboard lets it go (another program took the clipboard).
class Utf8Text : public wxDataObjectSimple {
public:
    explicit Utf8Text(std::string bytes) : wxDataObjectSimple(wxDF_UNICODETEXT), bytes_(std::move(bytes)) {}
    ~Utf8Text() override { *alive_ = false; }
    std::string_view bytes() const { return bytes_; }
    std::shared_ptr<const bool> alive() const { return alive_; }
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
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// What a paste gets in that format, compared as it arrives with the text the
// clipboard holds, without keeping a copy of it.
class Utf8Check : public wxDataObjectSimple {
public:
    Utf8Check(std::string_view expected, std::shared_ptr<const bool> alive)
        : wxDataObjectSimple(wxDF_UNICODETEXT), expected_(expected), alive_(std::move(alive)) {}
    size_t GetDataSize() const override { return 0; }
    bool GetDataHere(void*) const override { return false; }
    bool SetData(size_t length, const void* buffer) override {
        same_ = *alive_ && length == expected_.size() &&
                (length == 0 || std::memcmp(buffer, expected_.data(), length) == 0);
        return true;
    }
    bool same() const { return same_; }

private:
    std::string_view expected_;
    std::shared_ptr<const bool> alive_;
    bool same_ = false;
};

// The hand-over copies the text several times over, in memory of GLib's,
// which ends the program when it finds none: a large text is handed over only
// when room for that many copies is there.
bool RoomForCopies(size_t bytes, int copies) {
    if (bytes < (1u << 20)) return true;
    std::vector<std::unique_ptr<char[]>> held;
    held.reserve(static_cast<size_t>(copies));
    for (int i = 0; i < copies; ++i) {
        held.emplace_back(new (std::nothrow) char[bytes]);
        if (!held.back()) return false;
    }
    return true;
}

bool SetAsTextObject(std::string_view utf8) {
    // The wxString (four bytes a character here), its copy in the data
    // object, the system's text made from it and the text read back.
    if (!RoomForCopies(utf8.size(), 10)) return false;
    {
        const wxString text = wxString::FromUTF8(utf8.data(), utf8.size());
        // A conversion that could not get its memory gives no text at all.
        if (text.empty() != utf8.empty()) return false;
        wxClipboardLocker locker;
        if (!locker) return false;
        if (!wxTheClipboard->SetData(new wxTextDataObject(text))) return false;
    }
    // Read back as a paste reads it.
    wxClipboardLocker locker;
    if (!locker) return false;
    wxTextDataObject taken;
    if (!wxTheClipboard->GetData(taken)) return false;
    const wxString got = taken.GetText();
    const wxScopedCharBuffer got8 = got.utf8_str();
    std::string_view back(got8.data(), got8.length());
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

// `owned` is the text itself, which the data object takes over, or empty
// when the data object is to keep a copy of `utf8`.
bool SetAsUtf8Bytes(std::string_view utf8, std::string&& owned) {
    // The data object's copy, the one it writes for the system, the system's
    // own and the one read back.
    if (!RoomForCopies(utf8.size(), 4)) return false;
    const bool taken = !owned.empty() || utf8.empty();
    Utf8Text* data = new Utf8Text(taken ? std::move(owned) : std::string(utf8));
    // What the data object holds, while it holds it, is compared with what a paste gets.
    const std::string_view expected = data->bytes();
    const std::shared_ptr<const bool> alive = data->alive();
    {
        wxClipboardLocker locker;
        if (!locker || !wxTheClipboard->SetData(data)) {
            if (!locker) delete data;
            return false;
        }
    }
    wxClipboardLocker locker;
    if (!locker) return false;
    Utf8Check back(expected, alive);
    if (!wxTheClipboard->GetData(back)) return false;
    return back.same();
}

}  // namespace

WxClipboardTarget::Handover WxClipboardTarget::Native() {
#ifdef wxNEEDS_UTF8_FOR_TEXT_DATAOBJ
    return Handover::Utf8Bytes;
#else
    return Handover::TextObject;
#endif
}

bool WxClipboardTarget::SetText(std::string_view utf8) {
    // A U+0000 would end the text for whoever pastes.
    if (!IsValidUtf8(utf8) || utf8.find('\0') != std::string_view::npos) return false;
    return handover_ == Handover::Utf8Bytes ? SetAsUtf8Bytes(utf8, std::string()) : SetAsTextObject(utf8);
}

bool WxClipboardTarget::TakeText(std::string&& utf8) {
    if (!IsValidUtf8(utf8) || utf8.find('\0') != std::string::npos) return false;
    if (handover_ != Handover::Utf8Bytes) return SetAsTextObject(utf8);
    const std::string_view view = utf8;
    return SetAsUtf8Bytes(view, std::move(utf8));
}

}  // namespace drumelt
