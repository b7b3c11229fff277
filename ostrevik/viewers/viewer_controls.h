#pragma once
// Small control helpers the four viewer windows share.
#include <wx/font.h>
#include <wx/gdicmn.h>

#include <cstddef>

class wxGrid;
class wxWindow;

namespace ostrevik::viewers {

// A font of the given pixel height.
wxFont FontPx(const char* face, int px, bool bold = false);
inline wxFont ArialPx(int px, bool bold = false) { return FontPx("Arial", px, bold); }

// A grid of text cells for reading and copying: no heading row or column, no
// typing over a cell, a vertical scroll bar only, the rows `rowHeight` high.
wxGrid* MakeReadOnlyGrid(wxWindow* parent, const wxPoint& at, const wxSize& size, int rows, int columns,
                         int rowHeight);

// Centres the window on its owner the first time it is shown.
void CentreOnOwnerWhenFirstShown(wxWindow* window);

// Grows or shrinks the grid to exactly `rows` rows.
void SetRowCount(wxGrid* grid, size_t rows);

}  // namespace ostrevik::viewers
