#pragma once
// The map-folder picker: a folder picker with a text field that reports a new
// path only when the user is done with it: when Enter is pressed in the field,
// when the field loses the focus, or when a folder is picked in the dialog.
// The plain picker reports every keystroke, so a path being typed would pass
// through every folder on its way ("/", "/home", ...).
#include <wx/filepicker.h>

namespace drumelt {

class MapFolderPicker : public wxDirPickerCtrl {
public:
    MapFolderPicker(wxWindow* parent, wxWindowID id, const wxString& path, const wxPoint& pos, const wxSize& size,
                    long style, const wxString& name);

private:
    void OnTextDone(wxEvent& event);
};

}  // namespace drumelt
