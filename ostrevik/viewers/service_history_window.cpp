#include "viewers/service_history_window.h"

#include <wx/grid.h>
#include <wx/panel.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "app/app_state.h"
#include "hvbattery/channel_map.h"
#include "platform/ansi_text_file.h"
#include "platform/cp1252.h"
#include "platform/dialogs.h"
#include "platform/wx_platform.h"
#include "platform/wx_text.h"
#include "resources/strings.h"
#include "resources/strings_viewers.h"
#include "viewers/service_history.h"
#include "viewers/viewer_controls.h"

namespace ostrevik {

namespace tv = txt::view;

namespace {

constexpr int kGridLeft = 2;
constexpr int kGridTop = 46;
constexpr int kGridBottomMargin = 1;
constexpr int kRowsAtStart = 66;
constexpr int kColumnWidths[sh::kColumns] = {24, 26, 58, 44, 134, 134, 134};

}  // namespace

ServiceHistoryWindow::ServiceHistoryWindow(wxWindow* owner)
    : ToolWindow(owner, FromUtf8(txt::ServiceHistory), wxSize(594, 597)) {
    BuildControls();
    viewers::CentreOnOwnerWhenFirstShown(this);
    FormActivate();
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent& e) {
        FormClose();
        e.Skip();  // the tool window hides itself
    });
    Bind(wxEVT_SIZE, [this](wxSizeEvent& e) {
        PlaceGrid();
        e.Skip();
    });
}

void ServiceHistoryWindow::BuildControls() {
    auto* p = new wxPanel(this);
    p->SetBackgroundColour(GetBackgroundColour());
    auto label = [&](int x, int y, const char* text = "") {
        auto* l = new wxStaticText(p, wxID_ANY, FromUtf8(text), wxPoint(x, y));
        l->SetFont(ArialPx(13, true));
        return l;
    };
    auto edit = [&](int x, int w) {
        auto* e = new wxTextCtrl(p, wxID_ANY, "", wxPoint(x, 1), wxSize(w, 21), wxTE_RIGHT);
        e->SetFont(ArialPx(13));
        return e;
    };
    // Top row: car age and odometer; the column headings are staggered down
    // to the narrow columns they name, led by "|" marks.
    _LCarage = label(180, 4);
    Edit3 = edit(240, 56);
    _LDays = label(300, 4);
    _LMileage = label(346, 4);
    Edit1 = edit(406, 64);
    _LKm = label(474, 4, tv::Km);
    Edit2 = edit(496, 44);
    _LMeter = label(544, 4);

    _LHist = label(4, 2);
    label(10, 16, "|");  // Label3
    _LBlock = label(30, 16);
    label(10, 30, "|");  // Label4
    label(38, 30, "|");  // Label5
    _LValue = label(58, 30);
    _LUnit = label(114, 30);
    _LJob = label(160, 30);
    Label1 = label(296, 30);
    Label2 = label(432, 30);

    table_ = new viewers::AnsiTextTable(sh::kColumns, kRowsAtStart);
    StringGrid1 = viewers::MakeReadOnlyGrid(p, wxPoint(kGridLeft, kGridTop), wxSize(590, 550), table_, 24);
    StringGrid1->SetDefaultCellFont(ArialPx(12));
    for (int c = 0; c < sh::kColumns; ++c) StringGrid1->SetColSize(c, kColumnWidths[c]);
}

void ServiceHistoryWindow::PlaceGrid() {
    if (!StringGrid1) return;
    // The grid keeps its distance to all four sides.
    const wxSize client = GetClientSize();
    StringGrid1->SetSize(wxSize(std::max(client.x - 2 * kGridLeft, 40), std::max(client.y - kGridTop - kGridBottomMargin, 40)));
}

bool ServiceHistoryWindow::Show(bool show) {
    // wx delivers activation after the dispatcher's read, which would set the
    // odometer's unit back to "meter" over a six-byte reading's "mm": the
    // labels are set when the window becomes visible, before the read.
    if (show && !IsShown()) FormActivate();
    return ToolWindow::Show(show);
}

void ServiceHistoryWindow::FormActivate() {
    _LHist->SetLabel(FromUtf8(tv::HistoryNumber));
    _LBlock->SetLabel(FromUtf8(tv::BlockNumber));
    _LMileage->SetLabel(FromUtf8(tv::Mileage));
    _LMeter->SetLabel(FromUtf8(tv::Meter));
    _LValue->SetLabel(FromUtf8(tv::Value));
    _LUnit->SetLabel(FromUtf8(txt::Unit));
    _LCarage->SetLabel(FromUtf8(tv::CarAge));
    _LDays->SetLabel(FromUtf8(tv::Days));
    _LJob->SetLabel(FromUtf8(tv::TypeOfService));
    Label1->SetLabel(FromUtf8(tv::HowJobPerformed));
    Label2->SetLabel(FromUtf8(tv::JobPerformed));
}

void ServiceHistoryWindow::FormClose() { table_->Clear(); }

bool ServiceHistoryWindow::FormKeyDown(int keyCode) {
    if (keyCode == WXK_ESCAPE) {
        FormClose();
        Hide();
        return true;
    }
    return false;
}

void ServiceHistoryWindow::OpenSHFile(const std::string& mapPath) {
    OstrevikState& st = AppState();
    if (!st.ServHistPending) return;
    st.ServHistPending = false;
    if (mapPath.empty()) return;
    st.ShortFileName = MapFileName(mapPath);
    std::vector<std::string> lines;
    if (!ReadAnsiLines(mapPath, lines)) {
        Dialogs().ShowError(txt::NoFullsweepFound);
        return;
    }
    st.FileOpened = true;
    SetTitle(FromUtf8(std::string(txt::ServiceHistory) + " | " + Utf8Prefix(RepairUtf8(st.ShortFileName), 36) + " | " + txt::CancelEsc));
    for (int c = 0; c < sh::kColumns; ++c) StringGrid1->SetColSize(c, kColumnWidths[c]);

    const sh::ServiceHistory history = sh::ReadServiceHistory(lines);
    // Nothing of an earlier file stays: a value this file lacks shows empty.
    Edit1->ChangeValue("");
    Edit2->ChangeValue("");
    Edit3->ChangeValue("");
    _LMeter->SetLabel(FromUtf8(tv::Meter));
    if (history.odometer) {
        Edit1->ChangeValue(FromAnsi(history.odometer->kilometres));
        Edit2->ChangeValue(FromAnsi(history.odometer->remainder));
        _LMeter->SetLabel(FromAnsi(history.odometer->unitLabel));
    }
    if (history.carAge) Edit3->ChangeValue(FromAnsi(*history.carAge));
    table_->Replace(history.rows);
    if (!history.error.empty()) Dialogs().ShowError(history.error);
}

}  // namespace ostrevik
