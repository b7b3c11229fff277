#pragma once
#include "app/tool_window.h"

namespace ostrevik {

class SendScanWindow : public ToolWindow {
public:
    explicit SendScanWindow(wxWindow* owner);
};

}  // namespace ostrevik
