#pragma once
#include "app/tool_window.h"

namespace ostrevik {

class InjectorCodeWindow : public ToolWindow {
public:
    explicit InjectorCodeWindow(wxWindow* owner);
};

}  // namespace ostrevik
