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
// toolkit whose Unicode text on the clipboard is UTF-8.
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

// What a paste gets in that format, compared as it arrives with what was put
// there, without keeping a copy of it.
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

bool SetAsUtf8Bytes(std::string_view utf8) {
    // The data object's copy, the one it writes for the system, the system's
    // own and the one read back.
    if (!RoomForCopies(utf8.size(), 4)) return false;
    {
        wxClipboardLocker locker;
        if (!locker) return false;
        if (!wxTheClipboard->SetData(new Utf8Text(std::string(utf8)))) return false;
    }
    wxClipboardLocker locker;
    if (!locker) return false;
    Utf8Check taken(utf8);
    if (!wxTheClipboard->GetData(taken)) return false;
    return taken.same();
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
    return handover_ == Handover::Utf8Bytes ? SetAsUtf8Bytes(utf8) : SetAsTextObject(utf8);
}

}  // namespace drumelt
