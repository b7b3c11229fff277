#pragma once
// SegmentChooser: the drop-down next to Copy! that picks a segment of the
// post, its rows "1" to the number of segments. A post can have tens of
// thousands of segments, and the toolkit's own drop-down lists take time that
// grows faster than their rows (GTK's froze the window for seconds at a few
// thousand rows, for many minutes at tens of thousands). This one holds only
// the number of rows and draws the rows that are on screen, so filling it
// costs the same at any size. It keeps the item calls the window and its
// tests use (GetCount, GetString, GetSelection, SetSelection, Clear).
#include <wx/combo.h>

namespace drumelt {

class SegmentList;

class SegmentChooser : public wxComboCtrl {
public:
    SegmentChooser(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, const wxString& name);

    // Rows "1" to "count", none chosen.
    void SetCount(unsigned int count);
    void Clear() { SetCount(0); }
    unsigned int GetCount() const { return count_; }
    // Row n's text: n + 1 in decimal; empty for a row that is not there.
    wxString GetString(unsigned int n) const;
    // The chosen row, or wxNOT_FOUND.
    int GetSelection() const { return selection_; }
    // wxNOT_FOUND (or a row that is not there) chooses none.
    void SetSelection(int n);

protected:
    wxSize DoGetBestSize() const override;

private:
    friend class SegmentList;

    SegmentList* list_;
    unsigned int count_ = 0;
    int selection_ = wxNOT_FOUND;
};

}  // namespace drumelt
