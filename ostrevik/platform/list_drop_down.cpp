#include "list_drop_down.h"

#include <wx/textctrl.h>
#include <wx/vlbox.h>

#include <gtk/gtk.h>

#include <algorithm>

namespace ostrevik {

wxVisualAttributes ComboBoxThemeColours() {
    // A combo box with a text field in a window of its own, as the toolkit
    // styles it, asked of the theme by the path of its nodes: no widget is made.
    auto node = [](GtkStyleContext* parent, GType type, const char* name, const char* styleClass) {
        GtkWidgetPath* path = parent ? gtk_widget_path_copy(gtk_style_context_get_path(parent)) : gtk_widget_path_new();
        gtk_widget_path_append_type(path, type);
        gtk_widget_path_iter_set_object_name(path, -1, name);
        if (styleClass) gtk_widget_path_iter_add_class(path, -1, styleClass);
        GtkStyleContext* context = gtk_style_context_new();
        gtk_style_context_set_path(context, path);
        gtk_widget_path_unref(path);
        if (parent) gtk_style_context_set_parent(context, parent);
        return context;
    };
    GtkStyleContext* window = node(nullptr, GTK_TYPE_WINDOW, "window", "background");
    GtkStyleContext* comboBox = node(window, GTK_TYPE_COMBO_BOX, "combobox", nullptr);
    GdkRGBA* text = nullptr;
    GdkRGBA* background = nullptr;
    gtk_style_context_get(comboBox, GTK_STATE_FLAG_NORMAL, "color", &text, "background-color", &background, nullptr);
    wxVisualAttributes colours;
    colours.colFg = wxColour(*text);
    colours.colBg = wxColour(*background);
    gdk_rgba_free(text);
    gdk_rgba_free(background);
    // A see-through box shows its window's background.
    if (colours.colBg.Alpha() == 0) {
        gtk_style_context_get(window, GTK_STATE_FLAG_NORMAL, "background-color", &background, nullptr);
        colours.colBg = wxColour(*background);
        gdk_rgba_free(background);
    }
    g_object_unref(comboBox);
    g_object_unref(window);
    return colours;
}

ListDropDown::ListDropDown(wxWindow* parent, const wxPoint& pos, const wxSize& size, int visibleRows)
    : visibleRows_(std::max(1, visibleRows)) {
    // Made in two steps so that the making reaches this class's OnThemeChange.
    Create(parent, wxID_ANY, "", pos, size, 0, nullptr, 0);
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
    const wxVisualAttributes colours = ComboBoxThemeColours();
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
