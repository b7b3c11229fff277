#pragma once
// The system clipboard as the collector's ClipboardTarget, through wxWidgets'
// text data object. SetText reads the clipboard back: it succeeds only when a
// paste would give the whole text.
#include "drumelt_text.h"
#include "post_builder.h"

namespace drumelt {

class WxClipboardTarget : public ClipboardTarget {
public:
    bool SetText(std::string_view utf8) override;
};

}  // namespace drumelt
