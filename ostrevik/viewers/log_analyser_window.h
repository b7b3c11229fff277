#pragma once
// The log analyser: opens a coding or adaptation change log, narrows its
// changes by controller, part number and date-time, and shows the values
// before and after, the changed characters of a coding bold and blue. The
// rules are in log_analyser.h. Controls are public so window tests can drive
// and read them.
#include <string>
#include <vector>

#include "app/tool_window.h"
#include "viewers/log_analyser.h"

class wxButton;
class wxComboBox;
class wxStaticText;
class wxTextCtrl;

namespace ostrevik {

class LogAnalyserWindow : public ToolWindow {
public:
    explicit LogAnalyserWindow(wxWindow* owner);

    // Asks for a log in the program folder's "Debug" folder and reads it.
    void OpenDebLogCFile();
    void B_CodingClick();
    void CB1Change();
    void CB2Change();
    void CB3Change();
    void Button1Click();
    void Button2Click();
    // Empties the value boxes and the three lists.
    void FormClose();

    const std::vector<logan::TLogArr>& LogTable() const { return logTable_; }

    wxButton* B_Coding = nullptr;
    wxComboBox* CB1 = nullptr;  // controllers
    wxComboBox* CB2 = nullptr;  // part numbers of the chosen controller
    wxComboBox* CB3 = nullptr;  // date-times of the chosen part number
    wxStaticText* L_Recoded = nullptr;
    wxTextCtrl* E_Code1 = nullptr;
    wxTextCtrl* E_Code2 = nullptr;
    wxButton* Button1 = nullptr;
    wxButton* Button2 = nullptr;

protected:
    bool FormKeyDown(int keyCode) override;

private:
    void BuildControls();
    void FormCreate();
    static void ShowValue(wxTextCtrl* box, const logan::ValueBox& value);

    std::vector<logan::TLogArr> logTable_;
    bool IsAdaptationLog = false;
    // What L_Recoded shows (Windows-1252): a blank and the function text.
    std::string functionCaption_;
    // What the three lists hold, in their order (Windows-1252).
    std::vector<std::string> controllers_, parts_, dates_;
};

}  // namespace ostrevik
