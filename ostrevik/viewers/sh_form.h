#pragma once
#include <string>

#include "main/tool_window.h"

namespace ostrevik {

class TSHForm : public ToolWindow {
public:
    void OpenSHFile(const std::string& Fil2);
    explicit TSHForm(wxWindow* owner);
};

}  // namespace ostrevik
