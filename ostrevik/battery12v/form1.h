#pragma once
// TForm1, the 12 V battery history window: step 1 open a history file, step 2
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
#include "main/tool_window.h"

namespace ostrevik {

class TForm1 : public ToolWindow {
public:
    explicit TForm1(wxWindow* owner);

    // Opens and shows one battery history file; empty: ask with the open dialog.
    void OpenBatFile(const std::string& Fil2);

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

    wxStaticText* Mark1 = nullptr;
    wxStaticText* Mark2 = nullptr;
    wxStaticText* Mark3 = nullptr;
    wxButton* BBatfile = nullptr;
    wxChoice* Record = nullptr;  // the records
    wxChoice* Date = nullptr;    // the lines of the chosen record
    wxStaticText* LDaysDiff = nullptr;
    wxStaticText* LInfo = nullptr;
    wxButton* BPrint = nullptr;
    wxButton* BGraph = nullptr;
    std::array<wxStaticText*, 21> L{};     // row numbers, [1..20]
    std::array<wxStaticText*, 21> LD{};    // row captions
    std::array<wxTextCtrl*, 21> D{};       // row values
    std::array<wxCheckBox*, 21> CBox{};    // graph choice per row
    wxTextCtrl* BatString = nullptr;
    wxTextCtrl* Memo1 = nullptr;
    wxTextCtrl* RichEdit1 = nullptr;       // the quick help
    wxPanel* Chart1 = nullptr;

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
};

}  // namespace ostrevik
