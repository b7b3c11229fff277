#pragma once
// ListDropDown: an editable drop-down list for lists of any length. Its
// pop-up shows a fixed number of rows and scrolls; it draws only the rows on
// the screen, so thousands of rows fill in one call and the list opens at
// once (the first opening after a fill measures each row's width once, to
// make the pop-up as wide as its widest row). It keeps wxComboBox's calls (Append, GetSelection, GetValue,
// SetValue, ChangeValue, Clear, GetCount, GetString, FindString, Popup) and
// sends wxEVT_COMBOBOX when the user chooses a row: a click in the list,
// Enter on the highlighted row of the open list, or Up/Down on the closed
// one. The list opens with a click on the button, Alt+Down or F4; Esc, and
// Enter with no row highlighted, close it.
//
// The keyboard may be in the control's text field or in its open list: ask
// HasFocusWithin() and Owns(), not FindFocus() == control. Keys pressed in the
// open list also pass the window's key hook first: a window that acts on a
// key (Esc) checks IsPopupShown() before it does.
#include <wx/odcombo.h>

namespace ostrevik {

class ListDropDown : public wxOwnerDrawnComboBox {
public:
    ListDropDown(wxWindow* parent, const wxPoint& pos, const wxSize& size, int visibleRows);

    // The keyboard is in the text field or in the open list.
    bool HasFocusWithin() const;
    // `window` is this control or a part of it (its text field, its list).
    bool Owns(const wxWindow* window) const;
    // Rows the open list shows at most before it scrolls.
    int VisibleRows() const { return visibleRows_; }
    // The height of one row of the list, in pixels.
    int RowHeight() const { return rowHeight_; }

protected:
    wxCoord OnMeasureItem(size_t item) const override;
    // As the base, with the theme's colours for a combo box asked of the
    // theme directly (ComboBoxThemeColours): the base asks by building a
    // throw-away native combo box in a window of its own, several
    // milliseconds for each list.
    void OnThemeChange() override;

private:
    int visibleRows_ = 1;
    int rowHeight_ = 0;
};

// The text and background colours the theme gives a native combo box (as
// wxComboBox::GetClassDefaultAttributes() tells them), without making one.
wxVisualAttributes ComboBoxThemeColours();

}  // namespace ostrevik
