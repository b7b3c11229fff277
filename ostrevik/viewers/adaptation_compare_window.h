#pragma once
// The comparison window: two channel files of one module side by side, the
// larger file's text and value on the left, the other's value and text on the
// right, B's channels without an A row at the bottom. A click on a cell copies
// its text. The comparison itself (adaptation_compare.h) runs in slices on
// idle time, so the progress bar moves and the window stays responsive.
#include <memory>
#include <string>

#include "app/tool_window.h"

class wxGauge;
class wxGrid;
class wxGridEvent;
class wxIdleEvent;
class wxTextCtrl;

namespace ostrevik {

namespace cmp {
class CompareJob;
}
namespace viewers {
class AnsiTextTable;
}

class AdaptationCompareWindow : public ToolWindow {
public:
    explicit AdaptationCompareWindow(wxWindow* owner);
    ~AdaptationCompareWindow() override;

    // Compares the two files (either order; the larger goes left).
    void OpenCompareFile(const std::string& firstPath, const std::string& secondPath);
    // A comparison is still being worked through.
    bool Loading() const { return job_ != nullptr; }
    void FormResize();

    wxTextCtrl* Edit1 = nullptr;  // file A's name
    wxTextCtrl* Edit2 = nullptr;  // file B's name
    wxGrid* StringGrid = nullptr;
    wxGauge* ProgressBar = nullptr;

protected:
    bool FormKeyDown(int keyCode) override;

private:
    void BuildControls();
    void OnIdle(wxIdleEvent& event);
    void ShowResult();
    void StringGridSelectCell(wxGridEvent& event);
    // Up or Down will move the grid's cursor to another row.
    bool KeyMovesGridCursor(int keyCode) const;

    std::unique_ptr<cmp::CompareJob> job_;
    viewers::AnsiTextTable* table_ = nullptr;  // owned by the grid
    // Set by Up and Down: a selection moved by them copies nothing.
    bool SkipCellCopy = false;
    // The grid is being filled: its own cursor moves are no user's choice.
    bool filling_ = false;
};

}  // namespace ostrevik
