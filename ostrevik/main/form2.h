#pragma once
#include "main/tool_window.h"

namespace ostrevik {

class TForm2 : public ToolWindow {
public:
    explicit TForm2(wxWindow* owner);
};

}  // namespace ostrevik
