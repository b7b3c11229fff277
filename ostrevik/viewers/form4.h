#pragma once
#include <string>

#include "main/tool_window.h"

namespace ostrevik {

class TForm4 : public ToolWindow {
public:
    void OpenCompareFile(const std::string& Fil_1, const std::string& Fil_2);
    explicit TForm4(wxWindow* owner);
};

}  // namespace ostrevik
