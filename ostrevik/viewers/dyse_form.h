#pragma once
#include "main/tool_window.h"

namespace ostrevik {

class TDyse_form : public ToolWindow {
public:
    explicit TDyse_form(wxWindow* owner);
};

}  // namespace ostrevik
