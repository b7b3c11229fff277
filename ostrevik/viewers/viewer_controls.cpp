#include "viewers/viewer_controls.h"

#include <wx/grid.h>

#include <memory>

namespace ostrevik::viewers {

wxFont FontPx(const char* face, int px, bool bold) {
    wxFontInfo info(wxSize(0, px));
    info.FaceName(face);
    if (bold) info.Bold();
    return wxFont(info);
}

wxGrid* MakeReadOnlyGrid(wxWindow* parent, const wxPoint& at, const wxSize& size, int rows, int columns,
                         int rowHeight) {
    auto* grid = new wxGrid(parent, wxID_ANY, at, size);
    grid->CreateGrid(rows, columns);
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

void SetRowCount(wxGrid* grid, size_t rows) {
    const int want = static_cast<int>(rows);
    const int have = grid->GetNumberRows();
    if (want > have) grid->AppendRows(want - have);
    if (want < have) grid->DeleteRows(want, have - want);
}

}  // namespace ostrevik::viewers
