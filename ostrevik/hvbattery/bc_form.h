#pragma once
#include "main/tool_window.h"

namespace ostrevik {

class TBCForm : public ToolWindow {
public:
    explicit TBCForm(wxWindow* owner);
};

}  // namespace ostrevik
