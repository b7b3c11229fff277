/*
 * Keeps a list of captions and draws them in the panel's paint event, so they have no windows of
 * their own. TextRect() measures and places the text for both drawing paths: the GTK theme's, and
 * plain wxDC drawing when that can't be used.
 */
#include "painted_captions.h"

#include <wx/dcclient.h>
#include <wx/graphics.h>
#include <wx/window.h>

#ifdef __WXGTK3__
#include <gtk/gtk.h>
#endif

namespace ostrevik {

PaintedCaptions::PaintedCaptions(wxWindow* panel) : panel_(panel) {
    panel_->Bind(wxEVT_PAINT, &PaintedCaptions::OnPaint, this);
}

// The handler holds a pointer to this object, so it must be unbound before the object goes.
PaintedCaptions::~PaintedCaptions() { panel_->Unbind(wxEVT_PAINT, &PaintedCaptions::OnPaint, this); }

void PaintedCaptions::Add(const wxString& text, const wxRect& box, Align align) {
    captions_.push_back({text, box, align});
    // A panel not on screen needs no request; it is painted when shown.
    if (panel_->IsShownOnScreen()) panel_->Refresh();
}

wxRect PaintedCaptions::TextRect(const Caption& caption) const {
    const wxSize size = panel_->GetTextExtent(caption.text);
    // GetRight() is the last pixel inside the box, hence the + 1: a box at 361, 76 wide, ends at
    // 437, so text 30 wide starts at 407.
    const int x = caption.align == Right ? caption.box.GetRight() + 1 - size.x : caption.box.x;
    return wxRect(wxPoint(x, caption.box.y), size);
}

void PaintedCaptions::OnPaint(wxPaintEvent&) {
    wxPaintDC dc(panel_);
#ifdef __WXGTK3__
    // The label's own road: the panel's text layout (its font and the
    // desktop's font settings) drawn by the theme in the panel's text colour.
    wxGraphicsContext* gc = dc.GetGraphicsContext();
    cairo_t* cr = gc ? static_cast<cairo_t*>(gc->GetNativeContext()) : nullptr;
    GtkWidget* widget = static_cast<GtkWidget*>(panel_->GetHandle());
    if (cr && widget) {
        GtkStyleContext* style = gtk_widget_get_style_context(widget);
        for (const Caption& caption : captions_) {
            const wxRect at = TextRect(caption);
            // Captions outside the area being repainted are skipped before a layout is made.
            if (!panel_->IsExposed(at)) continue;
            PangoLayout* layout = gtk_widget_create_pango_layout(widget, caption.text.utf8_str());
            gtk_render_layout(style, cr, at.x, at.y, layout);
            g_object_unref(layout);
        }
        // Leaves here so the captions aren't drawn a second time below.
        return;
    }
#endif
    dc.SetFont(panel_->GetFont());
    dc.SetTextForeground(panel_->GetForegroundColour());
    for (const Caption& caption : captions_) dc.DrawText(caption.text, TextRect(caption).GetPosition());
}

}  // namespace ostrevik
