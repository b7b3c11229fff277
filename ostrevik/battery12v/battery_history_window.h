#pragma once
// BatteryHistoryWindow, the 12 V battery history window: step 1 open a history file, step 2
// choose a record, step 3 choose a line; the line is shown as up to twenty
// captioned rows. Reading and decoding are done by HistorySession (logic);
// this class only puts its results on the controls. Controls are public so
// window tests can drive and read them.
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/panel.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <array>
#include <optional>
#include <string>

#include "battery12v/history_session.h"
#include "app/tool_window.h"
#include "platform/line_chart.h"
#include "platform/text_view.h"

namespace ostrevik {

class BatteryHistoryWindow : public ToolWindow {
public:
    explicit BatteryHistoryWindow(wxWindow* owner);

    // Opens and shows one battery history file; empty: ask with the open dialog.
    void OpenBatFile(const std::string& historyFile);

    // Handlers (also driven by the window tests).
    void BOpenBatFile();
    void BGraphClick();
    void BPrintClick();
    void RecordChange();  // change of the record list; also called by the reader
    void ChooseLine();    // change of the line list; also called by RecordChange
    void Clearlabels();
    void Openhelp();
    void FormActivate();
    void FormClose();
    void FormResize();
    void RemoveGraphic();
    void Showgraphic();
    void enablebutton();
    // Sees every key before the focused control; no key is consumed.
    bool FKeyDown(int keyCode);

    // The date the days-since text counts to; today unless a test sets it.
    std::optional<bat::CivilDate> TodayOverride;

    const bat::HistorySession& Session() const { return session_; }

    wxStaticText* Mark1 = nullptr;  // step marker 1 beside the open button
    wxStaticText* Mark2 = nullptr;  // step marker 2 beside the record list
    wxStaticText* Mark3 = nullptr;  // step marker 3 beside the line list
    wxButton* BBatfile = nullptr;  // opens a history file
    wxChoice* Record = nullptr;  // the records
    wxChoice* Date = nullptr;    // the lines of the chosen record
    wxStaticText* LDaysDiff = nullptr;  // days since the line's date
    wxStaticText* LInfo = nullptr;  // notes on the chosen line
    wxButton* BPrint = nullptr;
    wxButton* BGraph = nullptr;
    std::array<wxStaticText*, 21> L{};     // row numbers, [1..20]
    std::array<wxStaticText*, 21> LD{};    // row captions
    std::array<wxTextCtrl*, 21> D{};       // row values
    std::array<wxCheckBox*, 21> CBox{};    // graph choice per row
    wxTextCtrl* BatString = nullptr;  // the chosen line as read
    TextView* Memo1 = nullptr;  // the file's header lines
    wxTextCtrl* RichEdit1 = nullptr;       // the quick help
    LineChart* Chart1 = nullptr;  // the graph of the ticked rows

    bool GraphOn = false;
    bool SelectFirstRecord = false;
    bool SelectFirstLine = false;

protected:
    bool FormKeyDown(int keyCode) override;

private:
    void BuildControls();
    void SetTexts();
    void ShowDecode(const bat::DecodeResult& result);
    void ShowMessages(const std::vector<bat::Message>& messages);
    void PlaceBottomControls();
    bat::CivilDate Today() const;

    bat::HistorySession session_;
    bool resizing_ = false;
    // The rows as shown: the graph plots the field each ticked row shows.
    std::array<bat::DisplayRow, bat::kRows + 1> shownRows_{};
};

}  // namespace ostrevik
