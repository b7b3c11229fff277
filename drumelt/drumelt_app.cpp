// Drumelt's start: the application object and its one window.
#include <wx/app.h>
#include <wx/image.h>

#include "drumelt_frame.h"

namespace drumelt {

class DrumeltApp : public wxApp {
public:
    bool OnInit() override {
        wxInitAllImageHandlers();
        auto* frame = new DrumeltFrame(nullptr, wxID_ANY);
        frame->Show();
        SetTopWindow(frame);
        return true;
    }
};

}  // namespace drumelt

wxIMPLEMENT_APP(drumelt::DrumeltApp);
