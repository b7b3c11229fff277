#pragma once
#include <string>

#include "main/tool_window.h"

namespace ostrevik {

class TBCForm : public ToolWindow {
public:
    // The battery-module map (and the gateway map, may be empty) of each generation.
    void OpenBCFile(const std::string& Fil1, const std::string& Fil2);
    void OpenNewBCFile(const std::string& Fil1, const std::string& Fil2);
    explicit TBCForm(wxWindow* owner);
};

}  // namespace ostrevik
