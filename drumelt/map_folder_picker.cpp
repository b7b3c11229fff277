#include "map_folder_picker.h"

#include <wx/textctrl.h>

namespace drumelt {

MapFolderPicker::MapFolderPicker(wxWindow* parent, wxWindowID id, const wxString& path, const wxPoint& pos,
                                 const wxSize& size, long style, const wxString& name)
    : wxDirPickerCtrl(parent, id, path, wxEmptyString, pos, size, style, wxDefaultValidator, name) {
    wxTextCtrl* text = GetTextCtrl();
    if (!text) return;
    // The field no longer moves the picker at each keystroke...
    wxPickerBase* base = this;
    if (!text->Unbind(wxEVT_TEXT, &MapFolderPicker::OnTextCtrlUpdate, base))
        text->Disconnect(text->GetId(), wxEVT_TEXT, wxCommandEventHandler(MapFolderPicker::OnTextCtrlUpdate), nullptr,
                         base);
    // ...only when the user is done with it.
    text->SetWindowStyleFlag(text->GetWindowStyleFlag() | wxTE_PROCESS_ENTER);
    text->Bind(wxEVT_TEXT_ENTER, &MapFolderPicker::OnTextDone, this);
    text->Bind(wxEVT_KILL_FOCUS, &MapFolderPicker::OnTextDone, this);
}

void MapFolderPicker::OnTextDone(wxEvent& event) {
    // Reports the path, as a picked folder does, when it differs from the one it holds.
    UpdatePickerFromTextCtrl();
    if (event.GetEventType() == wxEVT_KILL_FOCUS) event.Skip();
}

}  // namespace drumelt
