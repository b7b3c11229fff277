#pragma once
// Fixed captions painted on a panel. A caption that never changes needs no
// control of its own: each GTK label costs about as much to make, style and
// show as a text field, and the main window's vehicle group has a dozen.
// They are drawn the way the toolkit draws a label (the panel's own text
// layout, font and colour), where a label at the same place would stand:
// a caption's top edge at the box's top, its text at the box's left edge or,
// right-aligned, ending at its right edge.
//
// The panel outlives the object (a window's member: a window destroys its
// controls after its members).
//
//   PaintedCaptions captions(panel);
//   captions.Add("VIN:", wxRect(361, 34, 76, 16), PaintedCaptions::Right);
#include <wx/gdicmn.h>
#include <wx/string.h>

#include <vector>

class wxWindow;
class wxPaintEvent;

namespace ostrevik {

class PaintedCaptions {
public:
    enum Align { Left, Right };
    explicit PaintedCaptions(wxWindow* panel);
    ~PaintedCaptions();
    PaintedCaptions(const PaintedCaptions&) = delete;
    PaintedCaptions& operator=(const PaintedCaptions&) = delete;

    // A caption in `box` (for Left, only the box's corner counts).
    void Add(const wxString& text, const wxRect& box, Align align);

    struct Caption {
        wxString text;
        wxRect box;
        Align align;
    };
    const std::vector<Caption>& captions() const { return captions_; }
    // Where the caption's text is drawn, in the panel's coordinates.
    wxRect TextRect(const Caption& caption) const;

private:
    void OnPaint(wxPaintEvent& event);

    wxWindow* panel_;
    std::vector<Caption> captions_;
};

}  // namespace ostrevik
