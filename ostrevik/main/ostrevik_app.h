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
    // Left to right whatever the desktop's language: the windows are laid
    // out in pixels for their English and Danish texts. Asking the locale
    // builds the toolkit's table of some 900 languages, a tenth of the main
    // window's making.
    wxLayoutDirection GetLayoutDirection() const override { return wxLayout_LeftToRight; }
};

}  // namespace ostrevik
