#pragma once
#include "app/tool_window.h"

namespace ostrevik {

class LogAnalyserWindow : public ToolWindow {
public:
    explicit LogAnalyserWindow(wxWindow* owner);
};

}  // namespace ostrevik
