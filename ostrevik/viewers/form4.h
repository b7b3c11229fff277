#pragma once
#include "main/tool_window.h"

namespace ostrevik {

class TForm4 : public ToolWindow {
public:
    explicit TForm4(wxWindow* owner);
};

}  // namespace ostrevik
