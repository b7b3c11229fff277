#pragma once
// Starts wxWidgets for a benchmark that drives real windows; run it under
// xvfb-run. Call once from main, after benchmark::Initialize.
#include <wx/app.h>
#include <wx/init.h>

#include <cstdio>

namespace benchgui {

// An application object that only starts the toolkit: the benchmark makes
// its windows itself.
class PlainApp : public wxApp {
public:
    bool OnInit() override { return true; }
};

// Installs the application object and starts wxWidgets on the display; false,
// with a word on stderr, when there is no display.
inline bool StartWx(char* programName) {
    wxApp::SetInstance(new PlainApp());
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
