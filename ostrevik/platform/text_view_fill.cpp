#include "text_view_fill.h"

#include <wx/eventfilter.h>
#include <wx/textctrl.h>

#ifdef __WXGTK__
#include <gtk/gtk.h>
#endif

#include "cp1252.h"
#include "wx_text.h"

namespace ostrevik {

namespace {

// The toolkit-neutral way: one text, then the style of each line by range.
void FillThroughWx(wxTextCtrl* view, const std::string& utf8, const std::vector<int>& emphasised) {
    view->ChangeValue(FromUtf8(utf8));
    wxTextAttr red;
    red.SetTextColour(*wxRED);
    // The whole font, not only its weight: a weight alone makes the toolkit
    // fill in its default face and size for the range.
    red.SetFont(view->GetFont().Bold());
    for (int line : emphasised) {
        long from = view->XYToPosition(0, line);
        int length = view->GetLineLength(line);
        if (from >= 0 && length > 0) view->SetStyle(from, from + length, red);
    }
}

#ifdef __WXGTK__
GtkTextBuffer* BufferOf(wxTextCtrl* view) {
    // The multi-line control is a text view inside a scrolled window.
    GtkWidget* outer = static_cast<GtkWidget*>(view->GetHandle());
    GtkWidget* text = outer && GTK_IS_BIN(outer) ? gtk_bin_get_child(GTK_BIN(outer)) : outer;
    return text && GTK_IS_TEXT_VIEW(text) ? gtk_text_view_get_buffer(GTK_TEXT_VIEW(text)) : nullptr;
}

// The emphasis as one tag of the buffer, made once: a weight and a colour
// only, so face and size stay those of the control.
GtkTextTag* EmphasisTag(GtkTextBuffer* buffer) {
    static const char* const kName = "ostrevik-emphasis";
    GtkTextTagTable* table = gtk_text_buffer_get_tag_table(buffer);
    if (GtkTextTag* tag = gtk_text_tag_table_lookup(table, kName)) return tag;
    return gtk_text_buffer_create_tag(buffer, kName, "weight", PANGO_WEIGHT_BOLD, "foreground", "#FF0000", nullptr);
}
#endif

}  // namespace

void FillTextView(wxTextCtrl* view, const std::string& utf8, const std::vector<int>& emphasised) {
#ifdef __WXGTK__
    if (GtkTextBuffer* buffer = BufferOf(view); buffer && IsValidUtf8(utf8)) {
        // The control's own change notification is not wanted for a fill, as
        // with ChangeValue.
        wxEventBlocker quiet(view, wxEVT_TEXT);
        gtk_text_buffer_set_text(buffer, utf8.data(), static_cast<gint>(utf8.size()));
        GtkTextTag* tag = EmphasisTag(buffer);
        for (int line : emphasised) {
            GtkTextIter from, to;
            gtk_text_buffer_get_iter_at_line(buffer, &from, line);
            if (gtk_text_iter_get_line(&from) != line) continue;
            to = from;
            if (!gtk_text_iter_ends_line(&to)) gtk_text_iter_forward_to_line_end(&to);
            gtk_text_buffer_apply_tag(buffer, tag, &from, &to);
        }
        return;
    }
#endif
    FillThroughWx(view, utf8, emphasised);
}

}  // namespace ostrevik
