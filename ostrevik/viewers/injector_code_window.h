#pragma once
// The injector-code converter: a 20-character calibration code becomes its
// hexadecimal pairs, shown and put on the clipboard (rules in injector_code.h).
#include "app/tool_window.h"

class wxButton;
class wxTextCtrl;

namespace ostrevik {

class InjectorCodeWindow : public ToolWindow {
public:
    explicit InjectorCodeWindow(wxWindow* owner);

    void Button1Click();  // "Calculate"
    void Button2Click();  // "Quit"

    wxTextCtrl* Edit_Dyse = nullptr;  // the code
    wxTextCtrl* Memo1 = nullptr;      // result and messages
    wxButton* Button1 = nullptr;
    wxButton* Button2 = nullptr;

protected:
    bool FormKeyDown(int keyCode) override;
};

}  // namespace ostrevik
