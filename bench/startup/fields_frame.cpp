// The second baseline of the start-up benchmark: a frame holding as many
// native text fields and buttons as Ostrevik's main window (20 fields, 15 of
// them coloured; 24 buttons, two of them hidden), in its 8-point Arial, and
// nothing else. Its start against the bare frame's is what the number of
// controls alone costs; Ostrevik's against it, what the rest of its first
// window costs (the report view and its start-up text, the lists, the tree,
// the fitted captions, the menu and the status bar).
#include <wx/app.h>
#include <wx/button.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/textctrl.h>

class FieldsApp : public wxApp {
public:
    bool OnInit() override {
        auto* frame = new wxFrame(nullptr, wxID_ANY, "fields", wxDefaultPosition, wxSize(600, 650));
        frame->SetFont(wxFont(8, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false, "Arial"));
        auto* panel = new wxPanel(frame);
        panel->SetBackgroundColour(wxColour(205, 224, 226));
        for (int i = 0; i < 20; ++i) {
            auto* field = new wxTextCtrl(panel, wxID_ANY, "", wxPoint(4, 4 + 21 * i), wxSize(150, 19));
            if (i < 15) field->SetBackgroundColour(wxColour(189, 219, 236));
        }
        for (int i = 0; i < 24; ++i) {
            auto* button = new wxButton(panel, wxID_ANY, wxString::Format("Button %d", i + 1),
                                        wxPoint(200 + 100 * (i % 3), 4 + 25 * (i / 3)), wxSize(98, 24));
            if (i >= 22) button->Hide();
        }
        frame->Show();
        return true;
    }
};

wxIMPLEMENT_APP(FieldsApp);
