/*
 * Shows a drop-down of numbered rows without storing their texts: a label is worked out from its
 * row index when it is drawn or measured. The chooser holds the row count and the chosen row, and
 * the popup list takes both through its back pointer each time it opens. While the list is open,
 * mouse and keys move only the list's own highlight; the choice reaches the chooser through Pick,
 * which then closes the popup.
 */
#include "segment_chooser.h"

#include <wx/dcclient.h>
#include <wx/settings.h>
#include <wx/vlbox.h>

#include <algorithm>

namespace drumelt {

// The open list: a virtual list box whose row n reads n + 1. It asks the
// chooser for its number of rows each time it opens.
class SegmentList : public wxVListBox, public wxComboPopup {
public:
    explicit SegmentList(SegmentChooser* chooser) : chooser_(chooser) {}

    bool Create(wxWindow* parent) override {
        if (!wxVListBox::Create(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_SIMPLE)) return false;
        SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_LISTBOX));
        rowHeight_ = GetCharHeight() + 6;
        Bind(wxEVT_MOTION, &SegmentList::OnMotion, this);
        Bind(wxEVT_LEFT_UP, &SegmentList::OnLeftUp, this);
        Bind(wxEVT_KEY_DOWN, &SegmentList::OnKeyDown, this);
        return true;
    }
    wxWindow* GetControl() override { return this; }
    // With no row chosen, the cast turns -1 into the largest unsigned value, which GetString
    // answers with an empty text.
    wxString GetStringValue() const override { return chooser_->GetString(static_cast<unsigned int>(chooser_->selection_)); }
    void SetStringValue(const wxString&) override {}  // the chooser keeps the choice

    void OnPopup() override {
        // The count goes in before the selection, because the list box accepts only a row below
        // its item count.
        SetItemCount(chooser_->count_);
        const int chosen = chooser_->selection_;
        SetSelection(chosen);
        if (chosen != wxNOT_FOUND) ScrollToRow(static_cast<size_t>(chosen));
    }

    wxSize GetAdjustedSize(int minWidth, int prefHeight, int maxHeight) override {
        wxClientDC dc(this);
        dc.SetFont(GetFont());
        // With count_ 0 the subtraction wraps to the largest unsigned value, whose text is empty
        // and adds no width.
        const int textWidth = dc.GetTextExtent(chooser_->GetString(chooser_->count_ - 1)).GetWidth();
        const int width = std::max(minWidth, textWidth + 12 + wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, this));
        const int rows = static_cast<int>(std::min<unsigned int>(chooser_->count_, 12));
        // With rows 20 pixels high, 500 segments give 12 rows and 242 pixels; an empty list still
        // gets one row, 22 pixels.
        int height = std::max(rows, 1) * rowHeight_ + 2;
        if (prefHeight > 0) height = std::min(height, prefHeight);
        return wxSize(width, std::min(height, maxHeight));
    }

protected:
    void OnDrawItem(wxDC& dc, const wxRect& rect, size_t n) const override {
        dc.SetFont(GetFont());
        dc.SetTextForeground(wxSystemSettings::GetColour(IsSelected(n) ? wxSYS_COLOUR_HIGHLIGHTTEXT
                                                                       : wxSYS_COLOUR_LISTBOXTEXT));
        const wxString text = chooser_->GetString(static_cast<unsigned int>(n));
        dc.DrawText(text, rect.x + 4, rect.y + (rect.height - dc.GetCharHeight()) / 2);
    }
    wxCoord OnMeasureItem(size_t) const override { return rowHeight_; }

private:
    // A click or Enter on no row closes the list and leaves the earlier choice as it was.
    void Pick(int row) {
        if (row != wxNOT_FOUND) chooser_->SetSelection(row);
        Dismiss();
    }
    void OnMotion(wxMouseEvent& event) {
        const int row = VirtualHitTest(event.GetPosition().y);
        if (row != wxNOT_FOUND && row != GetSelection()) SetSelection(row);
        event.Skip();
    }
    void OnLeftUp(wxMouseEvent& event) { Pick(VirtualHitTest(event.GetPosition().y)); }
    void OnKeyDown(wxKeyEvent& event) {
        switch (event.GetKeyCode()) {
            case WXK_RETURN:
            case WXK_NUMPAD_ENTER:
                Pick(GetSelection());
                return;
            case WXK_ESCAPE:
                Dismiss();
                return;
            default:
                event.Skip();  // the list box moves the highlight
        }
    }

    SegmentChooser* chooser_;
    int rowHeight_ = 20;
};

SegmentChooser::SegmentChooser(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                               const wxString& name)
    : wxComboCtrl(parent, id, wxEmptyString, pos, size, wxCB_READONLY, wxDefaultValidator, name) {
    list_ = new SegmentList(this);
    SetPopupControl(list_);
}

void SegmentChooser::SetCount(unsigned int count) {
    // An open list keeps the item count it took in OnPopup, so it must close before the count
    // changes under it.
    if (IsPopupShown()) Dismiss();
    count_ = count;
    SetSelection(wxNOT_FOUND);
}

wxString SegmentChooser::GetString(unsigned int n) const {
    if (n >= count_) return wxString();
    return wxString::Format("%u", n + 1);
}

void SegmentChooser::SetSelection(int n) {
    // With count_ 5, row 4 is kept and shows "5", while 5 and -1 both become wxNOT_FOUND and show
    // an empty text. This is why SetCount stores the new count before calling here.
    selection_ = n >= 0 && static_cast<unsigned int>(n) < count_ ? n : wxNOT_FOUND;
    SetText(GetString(static_cast<unsigned int>(selection_)));
}

wxSize SegmentChooser::DoGetBestSize() const {
    // Room for the longest number beside the arrow button, which is about as
    // wide as the control is high (asking the button its size asks this again).
    const wxSize base = wxComboCtrl::DoGetBestSize();
    // The last row has the most digits; an empty chooser keeps room for one.
    const int digits = GetTextExtent(count_ > 0 ? GetString(count_ - 1) : wxString("0")).GetWidth();
    return wxSize(digits + base.GetHeight() + 16, base.GetHeight());
}

}  // namespace drumelt
