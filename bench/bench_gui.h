#pragma once
// Starts wxWidgets for a benchmark that drives real windows; run it under
// xvfb-run. Call once from main, after benchmark::Initialize.
#include <wx/app.h>
#include <wx/init.h>

#include <cstdio>

namespace benchgui {

// Installs the application object and starts wxWidgets on the display; false,
// with a word on stderr, when there is no display.
inline bool StartWx(wxApp* app, char* programName) {
    wxApp::SetInstance(app);
    static int argc = 1;
    static char* argv[] = {programName, nullptr};
    if (!wxEntryStart(argc, argv)) {
        std::fprintf(stderr, "no display: run under xvfb-run\n");
        return false;
    }
    wxTheApp->CallOnInit();
    return true;
}

}  // namespace benchgui
