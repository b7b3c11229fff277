#include "list_drop_down.h"

#include <wx/combobox.h>
#include <wx/textctrl.h>
#include <wx/vlbox.h>

#include <algorithm>

namespace ostrevik {

namespace {

// The theme's colours for a combo box, asked once, and again after each
// change of theme.
const wxVisualAttributes& ComboBoxThemeColours(bool themeChanged) {
    static wxVisualAttributes colours;
    static bool known = false;
    if (!known || themeChanged) {
        colours = wxComboBox::GetClassDefaultAttributes();
        known = true;
    }
    return colours;
}

}  // namespace

ListDropDown::ListDropDown(wxWindow* parent, const wxPoint& pos, const wxSize& size, int visibleRows)
    : visibleRows_(std::max(1, visibleRows)) {
    // Made in two steps so that the making reaches this class's OnThemeChange.
    Create(parent, wxID_ANY, "", pos, size, 0, nullptr, 0);
    created_ = true;
    rowHeight_ = GetCharHeight() + 4;
    // Every row is as high as the first: the list's height and its scrolling
    // never depend on measuring the rows.
    SetPopupMaxHeight(visibleRows_ * rowHeight_);
    // Enter in the open list with no row highlighted closes the list and
    // chooses nothing: the toolkit would report a choice of no row and empty
    // the text.
    auto* rows = static_cast<wxVListBox*>(GetPopupControl()->GetControl());
    rows->Bind(wxEVT_KEY_DOWN, [this, rows](wxKeyEvent& e) {
        const int key = e.GetKeyCode();
        if ((key == WXK_RETURN || key == WXK_NUMPAD_ENTER) && rows->GetSelection() == wxNOT_FOUND) {
            Dismiss();
            return;
        }
        e.Skip();
    });
    // A double-click lands on the text field; the control's own handlers get it.
    if (wxTextCtrl* text = GetTextCtrl())
        text->Bind(wxEVT_LEFT_DCLICK, [this](wxMouseEvent& e) {
            wxMouseEvent forwarded(e);
            forwarded.SetId(GetId());
            forwarded.SetEventObject(this);
            GetEventHandler()->ProcessEvent(forwarded);
            e.Skip();
        });
}

void ListDropDown::OnThemeChange() {
    // The base's steps: the text area's colour and the text's from the theme
    // unless the program set them, the background the parent's.
    const wxVisualAttributes& colours = ComboBoxThemeColours(created_);
    if (!m_hasTcBgCol) m_tcBgCol = colours.colBg;
    if (!m_hasFgCol) SetOwnForegroundColour(colours.colFg);
    if (!HasTransparentBackground()) SetOwnBackgroundColour(GetParent()->GetBackgroundColour());
}

wxCoord ListDropDown::OnMeasureItem(size_t) const { return rowHeight_; }

bool ListDropDown::Owns(const wxWindow* window) const {
    // The open list lives in a pop-up window whose parent is this control.
    for (const wxWindow* w = window; w; w = w->GetParent())
        if (w == this) return true;
    return false;
}

bool ListDropDown::HasFocusWithin() const { return Owns(wxWindow::FindFocus()); }

}  // namespace ostrevik
