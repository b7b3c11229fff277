#pragma once
// The system clipboard as the collector's ClipboardTarget.
#include "file_drumelt.h"

namespace drumelt {

class WxClipboardTarget : public ClipboardTarget {
public:
    bool SetText(std::string_view utf8) override;
};

}  // namespace drumelt
