#include "viewers/viewer_controls.h"

#include <memory>

#include "platform/wx_text.h"

namespace ostrevik::viewers {

AnsiTextTable::AnsiTextTable(int columns, int rows)
    : columns_(columns), rows_(static_cast<size_t>(std::max(rows, 1)), std::vector<std::string>(static_cast<size_t>(columns))) {}

void AnsiTextTable::Replace(std::vector<std::vector<std::string>> rows) {
    const int before = GetNumberRows();
    rows_ = std::move(rows);
    if (rows_.empty()) rows_.emplace_back();
    for (auto& row : rows_) row.resize(static_cast<size_t>(columns_));
    const int after = GetNumberRows();
    wxGrid* grid = GetView();
    if (!grid) return;
    if (after < before) {
        wxGridTableMessage m(this, wxGRIDTABLE_NOTIFY_ROWS_DELETED, after, before - after);
        grid->ProcessTableMessage(m);
    } else if (after > before) {
        wxGridTableMessage m(this, wxGRIDTABLE_NOTIFY_ROWS_APPENDED, after - before);
        grid->ProcessTableMessage(m);
    }
    grid->ForceRefresh();
}

wxString AnsiTextTable::GetValue(int row, int col) {
    return FromAnsi(rows_[static_cast<size_t>(row)][static_cast<size_t>(col)]);
}

bool AnsiTextTable::IsEmptyCell(int row, int col) {
    return rows_[static_cast<size_t>(row)][static_cast<size_t>(col)].empty();
}

void AnsiTextTable::Clear() {
    for (auto& row : rows_)
        for (auto& cell : row) cell.clear();
    if (GetView()) GetView()->ForceRefresh();
}

wxGrid* MakeReadOnlyGrid(wxWindow* parent, const wxPoint& at, const wxSize& size, AnsiTextTable* table,
                         int rowHeight) {
    auto* grid = new wxGrid(parent, wxID_ANY, at, size);
    grid->SetTable(table, true);
    grid->SetRowLabelSize(0);
    grid->SetColLabelSize(0);
    grid->SetDefaultRowSize(rowHeight, true);
    grid->DisableDragRowSize();
    grid->EnableEditing(false);
    grid->ShowScrollbars(wxSHOW_SB_NEVER, wxSHOW_SB_DEFAULT);
    return grid;
}

void CentreOnOwnerWhenFirstShown(wxWindow* window) {
    auto centred = std::make_shared<bool>(false);
    window->Bind(wxEVT_SHOW, [window, centred](wxShowEvent& e) {
        if (e.IsShown() && !*centred) {
            *centred = true;
            window->CentreOnParent();
        }
        e.Skip();
    });
}

}  // namespace ostrevik::viewers
