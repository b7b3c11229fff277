#pragma once
// Small control helpers the four viewer windows share.
#include <wx/font.h>

#include <cstddef>

class wxGrid;

namespace ostrevik::viewers {

// A font of the given pixel height.
wxFont FontPx(const char* face, int px, bool bold = false);
inline wxFont ArialPx(int px, bool bold = false) { return FontPx("Arial", px, bold); }

// Grows or shrinks the grid to exactly `rows` rows.
void SetRowCount(wxGrid* grid, size_t rows);

}  // namespace ostrevik::viewers
