#pragma once
#include "main/tool_window.h"

namespace ostrevik {

class TSHForm : public ToolWindow {
public:
    explicit TSHForm(wxWindow* owner);
};

}  // namespace ostrevik
