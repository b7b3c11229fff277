#pragma once
// Window tests: a real wxApp under Xvfb. Each test creates the program's
// windows as the program does (ProgramUnderTest), in a temporary program
// folder, with scripted dialogs and a recording shell installed, drives them
// through their handlers and reads their controls.
#include <wx/app.h>
#include <wx/frame.h>

#include <filesystem>
#include <functional>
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
