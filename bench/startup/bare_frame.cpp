// The baseline of the start-up benchmark: the smallest wxWidgets program with
// a frame holding a multi-line text control, built with the same flags and
// libraries as Ostrevik.
#include <wx/app.h>
#include <wx/frame.h>
#include <wx/textctrl.h>

class BareApp : public wxApp {
public:
    bool OnInit() override {
        auto* frame = new wxFrame(nullptr, wxID_ANY, "bare", wxDefaultPosition, wxSize(600, 650));
        new wxTextCtrl(frame, wxID_ANY, "", wxDefaultPosition, wxDefaultSize, wxTE_MULTILINE | wxTE_RICH2 | wxTE_READONLY);
        frame->Show();
        return true;
    }
};

wxIMPLEMENT_APP(BareApp);
