#pragma once
// The system clipboard as the collector's ClipboardTarget. SetText reads the
// clipboard back: it succeeds only when a paste would give the whole text.
//
// The text is handed over in one of two ways, both built on every system:
// - TextObject: wxWidgets' text data object holding the text as a wxString,
//   which the toolkit converts to what the system's clipboard takes (UTF-16
//   on Windows, UTF-8 under GTK) whenever a program asks for it;
// - Utf8Bytes: where the toolkit's Unicode text on the clipboard is UTF-8
//   (GTK), the post's UTF-8 bytes as they are, in that same format. The text
//   object converts a large text several times over (a 50 MB segment 1 took
//   seconds and a gigabyte); the bytes are handed over as they stand.
// Native() is Utf8Bytes where the toolkit's clipboard text is UTF-8 and
// TextObject elsewhere.
#include "drumelt_text.h"
#include "post_builder.h"

namespace drumelt {

class WxClipboardTarget : public ClipboardTarget {
public:
    enum class Handover { TextObject, Utf8Bytes };
    static Handover Native();

    explicit WxClipboardTarget(Handover handover = Native()) : handover_(handover) {}
    bool SetText(std::string_view utf8) override;
    // Handed over as UTF-8 bytes, the text itself becomes the clipboard's copy.
    bool TakeText(std::string&& utf8) override;

private:
    Handover handover_;
};

}  // namespace drumelt
