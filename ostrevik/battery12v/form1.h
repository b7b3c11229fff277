#pragma once
#include "main/tool_window.h"

namespace ostrevik {

class TForm1 : public ToolWindow {
public:
    explicit TForm1(wxWindow* owner);
};

}  // namespace ostrevik
