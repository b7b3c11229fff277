#pragma once
#include <wx/app.h>

namespace ostrevik {

// The program block: title "Fullsweep info", the eight windows in order, the
// message loop until the main window closes.
class OstrevikApp : public wxApp {
public:
    bool OnInit() override;
    bool OnExceptionInMainLoop() override;
    void OnUnhandledException() override;
};

}  // namespace ostrevik
