#include "viewers/adaptation_compare_window.h"

#include <wx/dc.h>
#include <wx/gauge.h>
#include <wx/grid.h>
#include <wx/app.h>
#include <wx/panel.h>
#include <wx/settings.h>
#include <wx/textctrl.h>

#include <chrono>

#include "app/app_state.h"
#include "hvbattery/channel_map.h"
#include "platform/ansi_text_file.h"
#include "platform/dialogs.h"
#include "platform/wx_platform.h"
#include "platform/wx_text.h"
#include "resources/strings.h"
#include "resources/strings_viewers.h"
#include "viewers/adaptation_compare.h"
#include "viewers/viewer_controls.h"

namespace ostrevik {

namespace tv = txt::view;

namespace {

constexpr int kEditHeight = 21;
constexpr int kGridTop = 25;
constexpr int kBarHeight = 12;
constexpr int kGridBottomMargin = 15;
constexpr int kNormalWidths[cmp::kColumns] = {200, 90, 90, 200};
// Work done per idle slice before the window takes input again.
constexpr auto kSlice = std::chrono::milliseconds(30);

// Row 0 is the heading row: bold blue in a frame. The value columns are bold
// and written from their left edge; in row 0 that drawing replaces the first,
// so the value headings show bold blue without a frame.
class CompareCellRenderer : public wxGridCellStringRenderer {
public:
    void Draw(wxGrid& grid, wxGridCellAttr& attr, wxDC& dc, const wxRect& rect, int row, int col,
              bool isSelected) override {
        const bool valueColumn = col == 1 || col == 2;
        if (row != 0 && !valueColumn) {
            wxGridCellStringRenderer::Draw(grid, attr, dc, rect, row, col, isSelected);
            return;
        }
        wxGridCellRenderer::Draw(grid, attr, dc, rect, row, col, isSelected);  // the background
        wxFont font = attr.GetFont();
        font.SetWeight(wxFONTWEIGHT_BOLD);
        dc.SetFont(font);
        wxColour colour = isSelected ? grid.GetSelectionForeground() : attr.GetTextColour();
        if (row == 0) colour = *wxBLUE;
        dc.SetTextForeground(colour);
        dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
        wxPoint at(rect.x, rect.y + 4);
        if (row == 0 && !valueColumn) {
            dc.SetPen(*wxBLACK_PEN);
            dc.SetBrush(*wxTRANSPARENT_BRUSH);
            dc.DrawRectangle(rect);
            at.x += 2;
        }
        wxDCClipper clip(dc, rect);
        dc.DrawText(grid.GetCellValue(row, col), at);
    }
    wxGridCellRenderer* Clone() const override { return new CompareCellRenderer; }
};

}  // namespace

AdaptationCompareWindow::AdaptationCompareWindow(wxWindow* owner)
    : ToolWindow(owner, FromUtf8(tv::CompareCaption), wxSize(596, 597)) {
    SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE));
    SetFont(PixelFont("Tahoma", 11));
    BuildControls();
    viewers::CentreOnOwnerWhenFirstShown(this);
    Bind(wxEVT_IDLE, &AdaptationCompareWindow::OnIdle, this);
    Bind(wxEVT_SIZE, [this](wxSizeEvent& e) {
        FormResize();
        e.Skip();
    });
}

AdaptationCompareWindow::~AdaptationCompareWindow() = default;

void AdaptationCompareWindow::BuildControls() {
    auto* p = new wxPanel(this);
    p->SetBackgroundColour(GetBackgroundColour());
    Edit1 = new wxTextCtrl(p, wxID_ANY, "", wxPoint(1, 1), wxSize(295, kEditHeight), wxTE_READONLY);
    Edit2 = new wxTextCtrl(p, wxID_ANY, "", wxPoint(296, 1), wxSize(295, kEditHeight), wxTE_READONLY);
    table_ = new viewers::AnsiTextTable(cmp::kColumns, 1);
    StringGrid = viewers::MakeReadOnlyGrid(p, wxPoint(1, kGridTop), wxSize(595, 557), table_, 20);
    StringGrid->SetDefaultRenderer(new CompareCellRenderer);
    for (int c = 0; c < cmp::kColumns; ++c) StringGrid->SetColSize(c, kNormalWidths[c]);
    StringGrid->Bind(wxEVT_GRID_SELECT_CELL, &AdaptationCompareWindow::StringGridSelectCell, this);
    ProgressBar = new wxGauge(p, wxID_ANY, cmp::kProgressMax, wxPoint(0, 597 - kBarHeight), wxSize(596, kBarHeight),
                              wxGA_HORIZONTAL | wxGA_SMOOTH);
}

void AdaptationCompareWindow::FormResize() {
    if (!StringGrid) return;
    const wxSize client = GetClientSize();
    const int w = client.x;
    // The grid and the bar keep their distances to every side; file B's name
    // stays at the right edge.
    StringGrid->SetSize(1, kGridTop, std::max(w - 1, 40), std::max(client.y - kGridTop - kGridBottomMargin, 40));
    ProgressBar->SetSize(0, client.y - kBarHeight, w, kBarHeight);
    if (IsMaximized()) {
        Edit1->SetSize(1, 1, w / 2 - 20, kEditHeight);
        Edit2->SetSize(w / 2 + 5, 1, w / 2 - 15, kEditHeight);
        const int q = w / 4, e = q / 2;
        for (int c : {0, 3}) StringGrid->SetColSize(c, q + e - 15);
        for (int c : {1, 2}) StringGrid->SetColSize(c, q - e);
    } else {
        Edit1->SetSize(1, 1, 295, kEditHeight);
        Edit2->SetSize(std::max(w - 296, 300), 1, 295, kEditHeight);
        for (int c = 0; c < cmp::kColumns; ++c) StringGrid->SetColSize(c, kNormalWidths[c]);
    }
    StringGrid->ForceRefresh();
}

bool AdaptationCompareWindow::FormKeyDown(int keyCode) {
    switch (keyCode) {
        case WXK_ESCAPE: Hide(); return true;
        case WXK_UP:
        case WXK_DOWN: SkipCellCopy = KeyMovesGridCursor(keyCode); return false;
        default: return false;
    }
}

bool AdaptationCompareWindow::KeyMovesGridCursor(int keyCode) const {
    // A key that moves no selection (the top or bottom row, or the focus
    // outside the grid) selects no cell to clear the switch again: set, it
    // would keep the next click from copying.
    bool inGrid = false;
    for (wxWindow* w = FindFocus(); w && !inGrid; w = w->GetParent()) inGrid = w == StringGrid;
    if (!inGrid) return false;
    const int row = StringGrid->GetGridCursorRow();
    return keyCode == WXK_UP ? row > 0 : row >= 0 && row < StringGrid->GetNumberRows() - 1;
}

void AdaptationCompareWindow::StringGridSelectCell(wxGridEvent& event) {
    event.Skip();  // the selection always moves
    if (filling_) return;
    if (!SkipCellCopy) ClipboardSetText(ToUtf8(StringGrid->GetCellValue(event.GetRow(), event.GetCol())));
    SkipCellCopy = false;
}

void AdaptationCompareWindow::OpenCompareFile(const std::string& firstPath, const std::string& secondPath) {
    AppState().ComparePending = false;
    SetTitle(FromUtf8(tv::CompareCaption));
    FormResize();
    const cmp::Sides sides = cmp::ChooseSides(firstPath, secondPath);
    Edit1->ChangeValue(FromUtf8(MapFileName(sides.a.string())));
    Edit2->ChangeValue(FromUtf8(MapFileName(sides.b.string())));
    // Nothing of an earlier comparison stays beside the new names, not even
    // when these files cannot be read; one still running is dropped.
    job_.reset();
    filling_ = true;
    table_->Replace(std::vector<cmp::CompareRow>{});
    filling_ = false;
    ProgressBar->SetValue(0);
    // The files are read as the comparison goes, in the idle slices: a large
    // pair never holds the window before the bar moves.
    auto job = std::make_unique<cmp::CompareJob>(sides.a, sides.b);
    if (!job->Opened()) {
        Dialogs().ShowError(txt::NoFullsweepFound);
        return;
    }
    AppState().FileOpened = true;
    ProgressBar->SetValue(1);
    job_ = std::move(job);
    // Idle time does the work from here.
    wxWakeUpIdle();
}

void AdaptationCompareWindow::OnIdle(wxIdleEvent& event) {
    event.Skip();
    if (!job_) return;
    const auto end = std::chrono::steady_clock::now() + kSlice;
    bool done = false;
    while (!done && std::chrono::steady_clock::now() < end) done = job_->Step(200);
    ProgressBar->SetValue(job_->Progress());
    if (done)
        ShowResult();
    else
        event.RequestMore();
}

void AdaptationCompareWindow::ShowResult() {
    // Taken out first: a message box below runs its own event loop.
    const std::unique_ptr<cmp::CompareJob> job = std::move(job_);
    filling_ = true;
    table_->Replace(job->Rows());
    filling_ = false;
    ProgressBar->SetValue(cmp::kProgressMax);
    for (const std::string& m : job->Messages()) Dialogs().ShowMessage(m);
}

}  // namespace ostrevik
