#pragma once
#include <string>

#include "main/tool_window.h"

namespace ostrevik {

class TForm1 : public ToolWindow {
public:
    // Opens and shows one battery history file; empty: ask with the open dialog.
    void OpenBatFile(const std::string& Fil2);
    explicit TForm1(wxWindow* owner);
};

}  // namespace ostrevik
