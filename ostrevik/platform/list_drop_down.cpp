#include "list_drop_down.h"

#include <wx/textctrl.h>
#include <wx/vlbox.h>

#include <algorithm>

namespace ostrevik {

ListDropDown::ListDropDown(wxWindow* parent, const wxPoint& pos, const wxSize& size, int visibleRows)
    : visibleRows_(std::max(1, visibleRows)) {
    // Made in two steps so that the making reaches this class's OnThemeChange;
    // the text field is made last, and gives the text area its colours then.
    Create(parent, wxID_ANY, "", pos, size, 0, nullptr, 0);
    OnThemeChange();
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
    // As the base does, but the text area's colours and the text's are the
    // theme's for the control's own text field, unless the program set them:
    // the base asks for a combo box's by building a throw-away native combo
    // box in a window of its own, several milliseconds for each list.
    if (wxTextCtrl* text = GetTextCtrl()) {
        const wxVisualAttributes colours = text->GetDefaultAttributes();
        if (!m_hasTcBgCol) m_tcBgCol = colours.colBg;
        if (!m_hasFgCol) SetOwnForegroundColour(colours.colFg);
    }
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
