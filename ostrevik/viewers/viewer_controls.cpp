#include "viewers/viewer_controls.h"

#include <wx/grid.h>

namespace ostrevik::viewers {

wxFont FontPx(const char* face, int px, bool bold) {
    wxFontInfo info(wxSize(0, px));
    info.FaceName(face);
    if (bold) info.Bold();
    return wxFont(info);
}

void SetRowCount(wxGrid* grid, size_t rows) {
    const int want = static_cast<int>(rows);
    const int have = grid->GetNumberRows();
    if (want > have) grid->AppendRows(want - have);
    if (want < have) grid->DeleteRows(want, have - want);
}

}  // namespace ostrevik::viewers
