#pragma once
#include <string>

#include "app/tool_window.h"

namespace ostrevik {

class ServiceHistoryWindow : public ToolWindow {
public:
    void OpenSHFile(const std::string& mapPath);
    explicit ServiceHistoryWindow(wxWindow* owner);
};

}  // namespace ostrevik
