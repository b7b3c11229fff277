#pragma once
// Window tests: a real wxApp under Xvfb. Each test creates the program's
// windows as the program does (ProgramUnderTest), in a temporary program
// folder, with scripted dialogs and a recording shell installed, drives them
// through their handlers and reads their controls.
#include <wx/app.h>
#include <wx/frame.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "main/program_windows.h"
#include "platform/dialogs.h"
#include "platform/shell_open.h"
#include "test_util.h"

namespace guitest {

// Processes pending events (and idle handlers) a few times.
void Pump(int rounds = 3);
// Runs the event loop until cond holds or ms milliseconds have passed; cond's last answer.
bool WaitFor(const std::function<bool()>& cond, int ms = 3000);
// Runs the event loop for ms milliseconds, letting the windows and the X
// server catch up.
void Settle(int ms);

// Starts, in the background, a real drag with the left button from one screen
// point to another through the X server (xdotool): press, move in steps, release.
// True when it could be started.
bool StartXDrag(int fromX, int fromY, int toX, int toY);

// A small window that starts a drag of one file when the left button goes
// down on it; the drag itself is driven through the X server (StartXDrag).
class DragSource {
public:
    DragSource();
    ~DragSource();
    bool Ready() const;
    int drags() const { return drags_; }
    // Drags `file` (UTF-8 path) onto the middle of `onto`; false when the drag could not start.
    bool DragOnto(const std::string& file, wxWindow* onto);
    // Drags several files at once, as a file manager drags a selection.
    bool DragOnto(const std::vector<std::string>& files, wxWindow* onto);
    // Drags a list of file addresses given byte for byte ("file:///..." lines
    // ending in CR LF), as a file manager sends names that are not UTF-8.
    bool DragUrisOnto(const std::string& uriList, wxWindow* onto);

private:
    wxFrame* frame_;
    wxWindow* pad_;
    std::vector<std::string> files_;
    std::string uris_;
    int drags_ = 0;
};

// The toolkit's own message boxes, as the program shows them. Each box is
// answered with a real Enter over the window it belongs to (its first button:
// "Yes" for a question, "OK" for a message); without a window manager the
// keyboard follows the pointer.
class EnterAnsweredBoxes : public ostrevik::DialogService {
public:
    struct Box {
        std::string text;
        wxWindow* parent;  // the window the box belongs to
    };
    std::vector<Box> boxes;
    bool open = false;  // a box is on the screen now

    ostrevik::MsgResult Message(const std::string& text, ostrevik::MsgKind kind, ostrevik::MsgButtons buttons,
                                const std::string& caption) override;
    ostrevik::MsgResult Message(const std::string& text, ostrevik::MsgKind kind, ostrevik::MsgButtons buttons,
                                const std::string& caption, ostrevik::MsgResult def) override;
    std::vector<std::string> OpenFiles(const ostrevik::FileDialogRequest&) override { return {}; }
    std::optional<std::string> SaveFile(const ostrevik::FileDialogRequest&) override { return std::nullopt; }
    std::optional<std::string> ChooseFolder(const std::string&, const std::string&) override { return std::nullopt; }
    bool Saw(const std::string& text) const;
};

// Tests of the desktop's accessibility bridge. The ordinary test run turns
// the bridge off (NO_AT_BRIDGE), so such a test starts itself again on a
// session bus of its own with the bridge allowed:
//     if (!guitest::OnAccessibilityBus()) {
//         guitest::RunAgainOnAccessibilityBus();
//         return;
//     }
//     ASSERT_NO_FATAL_FAILURE(guitest::CheckAccessibilityBus());
// True in the run started on the bus.
bool OnAccessibilityBus();
// Runs the current test again, alone, on a bus of its own, and fails the
// test when that run fails; skips it when dbus-run-session or the bus
// launcher is not installed. With `checkErrors`, what that run wrote to its
// error output is kept and handed to it (and shown with a failed run);
// without, it goes to this run's error output.
void RunAgainOnAccessibilityBus(const std::function<void(const std::string& errors)>& checkErrors = nullptr);
// In the run on the bus: the bridge is allowed and the bus answers, or the
// test would prove nothing (fatal failures otherwise).
void CheckAccessibilityBus();
// Whether the toolkit has loaded its accessibility bridge into this process.
bool AccessibilityBridgeLoaded();

class ProgramUnderTest {
public:
    // Prepares a program folder with the files the build puts beside the
    // program (start-up RTF, manual, Logs and Scans folders); `setup` may add
    // or remove files before the windows are created.
    ProgramUnderTest();
    ~ProgramUnderTest();
    // Creates the eight windows with these command-line arguments.
    void Start(const std::vector<std::string>& args = {});
    // The same as the program starts: the main window made and shown first,
    // the tool windows in the event loop's first turn after it; returns after
    // a second of the program's event loop.
    void StartAsTheProgramDoes(const std::vector<std::string>& args = {});
    // Closes the main window as the user would (settings written).
    void CloseMainWindow();

    const std::filesystem::path& folder() const { return dir_.path(); }
    ostrevik::ProgramWindows& windows();
    ostrevik::ScriptedDialogs& dialogs() { return dialogs_; }
    ostrevik::RecordingShell& shell() { return shell_; }

private:
    testutil::TempDir dir_;
    ostrevik::ScriptedDialogs dialogs_;
    ostrevik::RecordingShell shell_;
    bool started_ = false;
    bool closed_ = false;
};

}  // namespace guitest
