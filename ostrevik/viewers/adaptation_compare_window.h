#pragma once
#include <string>

#include "app/tool_window.h"

namespace ostrevik {

class AdaptationCompareWindow : public ToolWindow {
public:
    void OpenCompareFile(const std::string& firstPath, const std::string& secondPath);
    explicit AdaptationCompareWindow(wxWindow* owner);
};

}  // namespace ostrevik
