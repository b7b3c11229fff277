#pragma once
// Small control helpers the four viewer windows share.
#include <wx/gdicmn.h>
#include <wx/grid.h>

#include <array>
#include <cstddef>
#include <string>
#include <vector>

class wxWindow;

namespace ostrevik::viewers {

// The rows of a grid as the logic made them: Windows-1252 texts, converted
// only when a cell is drawn, so a large result is on the grid at once. The
// user cannot change a cell; the grid always has at least one row.
class AnsiTextTable : public wxGridTableBase {
public:
    AnsiTextTable(int columns, int rows);

    template <size_t N>
    void Replace(const std::vector<std::array<std::string, N>>& rows) {
        std::vector<std::vector<std::string>> cells;
        cells.reserve(rows.size());
        for (const auto& row : rows) cells.emplace_back(row.begin(), row.end());
        Replace(std::move(cells));
    }
    void Replace(std::vector<std::vector<std::string>> rows);

    int GetNumberRows() override { return static_cast<int>(rows_.size()); }
    int GetNumberCols() override { return columns_; }
    wxString GetValue(int row, int col) override;
    void SetValue(int, int, const wxString&) override {}
    bool IsEmptyCell(int row, int col) override;
    // Empties every cell; the row count stays.
    void Clear() override;

private:
    int columns_;
    std::vector<std::vector<std::string>> rows_;
};

// A grid on the table for reading and copying: no heading row or column, no
// typing over a cell, a vertical scroll bar only, the rows `rowHeight` high.
wxGrid* MakeReadOnlyGrid(wxWindow* parent, const wxPoint& at, const wxSize& size, AnsiTextTable* table,
                         int rowHeight);

// Centres the window on its owner the first time it is shown.
void CentreOnOwnerWhenFirstShown(wxWindow* window);

}  // namespace ostrevik::viewers
