#include "main/ostrevik_app.h"

#include <clocale>
#include <exception>

#include "app/app_state.h"
#include "main/program_windows.h"
#include "main/main_window.h"
#include "platform/dialogs.h"
#include "platform/wx_platform.h"

namespace ostrevik {

bool OstrevikApp::OnInit() {
    SetAppName("Ostrevik");
    SetAppDisplayName("Fullsweep info");
    // Numbers are formatted and parsed with '.' by the logic; the user's
    // separator is read from the locale where a rule asks for it.
    std::setlocale(LC_NUMERIC, "C");
    InstallWxPlatform();
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) args.push_back(argv[i].utf8_string());
    // The main window shows first; the tool windows, about half of the
    // start-up's work, are made once it is on the screen, before the
    // dispatcher's first tick can hand a file to one of them.
    StartProgramWindows(args);
    return true;
}

// The application's default handler: show the error's message; the
// operation that raised it has ended, the program goes on.
bool OstrevikApp::OnExceptionInMainLoop() {
    try {
        throw;
    } catch (const std::exception& e) {
        Dialogs().Message(e.what(), MsgKind::Error);
    } catch (...) {
        Dialogs().Message("Unknown error", MsgKind::Error);
    }
    return true;
}

void OstrevikApp::OnUnhandledException() { OnExceptionInMainLoop(); }

}  // namespace ostrevik
