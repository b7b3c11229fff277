#pragma once
// The service history window: the odometer, the car's age and the rows of the
// instrument cluster's four service-history slots. The reading and decoding
// are in service_history.h; this window puts the result on its controls.
// Controls are public so window tests can read them.
#include <string>

#include "app/tool_window.h"

class wxGrid;
class wxStaticText;
class wxTextCtrl;

namespace ostrevik {

namespace viewers {
class AnsiTextTable;
}

class ServiceHistoryWindow : public ToolWindow {
public:
    explicit ServiceHistoryWindow(wxWindow* owner);

    // Reads the instrument-cluster log while its drop is pending; does
    // nothing when no drop is pending.
    void OpenSHFile(const std::string& mapPath);
    // Showing a hidden window sets its label texts.
    bool Show(bool show = true) override;
    void FormActivate();
    // Empties every cell of the grid.
    void FormClose();

    wxTextCtrl* Edit1 = nullptr;  // kilometres
    wxTextCtrl* Edit2 = nullptr;  // metres, or "Unknown"
    wxTextCtrl* Edit3 = nullptr;  // car age in days
    wxStaticText* _LMeter = nullptr;
    wxGrid* StringGrid1 = nullptr;

protected:
    bool FormKeyDown(int keyCode) override;

private:
    void BuildControls();
    void PlaceGrid();

    viewers::AnsiTextTable* table_ = nullptr;  // owned by the grid

    wxStaticText* _LCarage = nullptr;
    wxStaticText* _LDays = nullptr;
    wxStaticText* _LMileage = nullptr;
    wxStaticText* _LKm = nullptr;
    wxStaticText* _LHist = nullptr;
    wxStaticText* _LBlock = nullptr;
    wxStaticText* _LValue = nullptr;
    wxStaticText* _LUnit = nullptr;
    wxStaticText* _LJob = nullptr;
    wxStaticText* Label1 = nullptr;
    wxStaticText* Label2 = nullptr;
};

}  // namespace ostrevik
