#pragma once
// The high-voltage battery window. It shows what the battery readers leave in
// its HVBatView (hv_battery.h) and appends the shown values to the history
// file on "Save data"; every rule lives in the logic.
#include <array>
#include <string>

#include <wx/window.h>

#include "hvbattery/hv_battery_view.h"
#include "app/tool_window.h"

class wxButton;
class wxPaintEvent;
class wxStaticText;
class wxStatusBar;
class wxTextCtrl;
class wxWindow;

namespace ostrevik {

// One of the window's four bars: a fill from the left, in proportion to its
// value on a fixed scale. The window draws it itself: GTK's own progress bar
// kept showing its earlier fill when the value moved between two values
// other than 0.
class LevelBar : public wxWindow {
public:
    LevelBar(wxWindow* parent, int range, const wxPoint& pos, const wxSize& size);
    void SetValue(int value);
    int GetValue() const { return value_; }
    int GetRange() const { return range_; }

private:
    void OnPaint(wxPaintEvent& event);
    int range_;
    int value_ = 0;
};

class HvBatteryWindow : public ToolWindow {
public:
    explicit HvBatteryWindow(wxWindow* owner);

    // The battery-module map (batteryMapPath) and the gateway map (gatewayMapPath, may be empty)
    // of each generation; read only while a drop is pending.
    void OpenBCFile(const std::string& batteryMapPath, const std::string& gatewayMapPath);
    void OpenNewBCFile(const std::string& batteryMapPath, const std::string& gatewayMapPath);

    // Showing a hidden window clears most values and sets texts and hints.
    bool Show(bool show = true) override;
    void FormActivate();
    // "Save data": appends the shown values to HVBatData.txt.
    void SaveHVBat();

    // The control of a field (a wxTextCtrl for values, a wxStaticText for labels).
    wxWindow* Control(HVField field) const { return controls_[static_cast<size_t>(field)]; }
    // The text a field shows (UTF-8).
    std::string FieldText(HVField field) const;
    LevelBar* Bar(HVBar bar) const { return bars_[static_cast<size_t>(bar)]; }
    const HVBatView& View() const { return view_; }

    wxButton* B_Savedata = nullptr;
    // Says which maps the last read took and what it left out.
    wxStatusBar* StatusBar1 = nullptr;

private:
    void BuildControls();
    wxStaticText* AddLabel(wxWindow* parent, const char* utf8, int x, int y, int w, bool white = true);
    wxTextCtrl* AddEdit(wxWindow* parent, HVField field, int x, int y, int w);
    void AddLabelField(wxWindow* parent, HVField field, int x, int y, int w);
    void AddBar(wxWindow* parent, HVBar bar, int x, int y, const char* maxText);
    void ShowView();
    void Read(BatteryGeneration generation, const std::string& batteryMapPath, const std::string& gatewayMapPath);

    HVBatView view_;
    std::array<wxWindow*, kHVFieldCount> controls_{};
    std::array<LevelBar*, kHVBarCount> bars_{};
};

}  // namespace ostrevik
