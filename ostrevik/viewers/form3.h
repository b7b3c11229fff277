#pragma once
#include "main/tool_window.h"

namespace ostrevik {

class TForm3 : public ToolWindow {
public:
    explicit TForm3(wxWindow* owner);
};

}  // namespace ostrevik
