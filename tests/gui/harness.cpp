/*
 * Drives the program's real windows from a test binary: main starts wxWidgets by hand and runs the
 * tests with no main event loop, so events move only while a test calls Pump, WaitFor or Settle,
 * or inside a loop that a call opens itself. ProgramUnderTest resets the shared application state,
 * points it at a temporary folder and installs its own dialogs and shell before any window is
 * created, then undoes this in its destructor. DragSource and StartXDrag split a drag in two: a
 * background script moves the pointer while the source window's handler in this process serves the
 * data.
 */
#include "gui/harness.h"

#include <gtest/gtest.h>
#include <wx/dnd.h>
#include <wx/evtloop.h>
#include <wx/timer.h>
#include <wx/uiaction.h>
#include <wx/panel.h>
#include <wx/utils.h>
#include <wx/init.h>

#include <chrono>
#include <clocale>
#include <cstdlib>

#include "app/app_state.h"
#include "main/main_window.h"
#include "platform/wx_platform.h"

namespace guitest {

namespace fs = std::filesystem;

// With a loop already active, as inside a modal box or a drag, its own queue is drained. Otherwise
// a temporary loop is made active for the round, and only then are idle handlers run.
void Pump(int rounds) {
    for (int i = 0; i < rounds; ++i) {
        wxTheApp->ProcessPendingEvents();
        if (wxEventLoopBase* loop = wxEventLoopBase::GetActive()) {
            while (loop->Pending()) loop->Dispatch();
        } else {
            wxEventLoop l;
            wxEventLoopActivator act(&l);
            while (l.Pending()) l.Dispatch();
            wxTheApp->ProcessIdle();
        }
    }
}

DragSource::DragSource() {
    frame_ = new wxFrame(nullptr, wxID_ANY, "source", wxPoint(1000, 100), wxSize(200, 200));
    pad_ = new wxPanel(frame_);
    // The payload is read when the button press arrives, not when the drag is requested, so each
    // request fills one of uris_ and files_ and clears the other. DoDragDrop blocks until the drop
    // ends, so drags_ counts finished drags, whatever their result.
    pad_->Bind(wxEVT_LEFT_DOWN, [this](wxMouseEvent&) {
        if (!uris_.empty()) {
            // A raw data object under the file-name format passes the bytes on unchanged, where
            // wxFileDataObject would build the list from wxString names.
            wxCustomDataObject data{wxDataFormat(wxDF_FILENAME)};
            data.SetData(uris_.size(), uris_.data());
            wxDropSource drag(data, pad_);
            drag.DoDragDrop(wxDrag_CopyOnly);
        } else {
            wxFileDataObject data;
            for (const std::string& f : files_) data.AddFile(wxString::FromUTF8(f));
            wxDropSource drag(data, pad_);
            drag.DoDragDrop(wxDrag_CopyOnly);
        }
        ++drags_;
    });
    frame_->Show();
}

DragSource::~DragSource() { frame_->Destroy(); }

bool DragSource::Ready() const { return frame_->IsShownOnScreen(); }

bool DragSource::DragOnto(const std::string& file, wxWindow* onto) {
    return DragOnto(std::vector<std::string>{file}, onto);
}

bool DragSource::DragUrisOnto(const std::string& uriList, wxWindow* onto) {
    uris_ = uriList;
    files_.clear();
    // The press must land inside the pad for its handler to run, so it starts 50 pixels in from
    // the corner.
    wxPoint from = pad_->GetScreenRect().GetPosition() + wxPoint(50, 50);
    wxRect rect = onto->GetScreenRect();
    wxPoint to = rect.GetPosition() + wxPoint(rect.width / 2, rect.height / 2);
    return StartXDrag(from.x, from.y, to.x, to.y);
}

bool DragSource::DragOnto(const std::vector<std::string>& files, wxWindow* onto) {
    files_ = files;
    uris_.clear();
    wxPoint from = pad_->GetScreenRect().GetPosition() + wxPoint(50, 50);
    wxRect rect = onto->GetScreenRect();
    wxPoint to = rect.GetPosition() + wxPoint(rect.width / 2, rect.height / 2);
    return StartXDrag(from.x, from.y, to.x, to.y);
}

// The condition is tested after each round of events and once more at the deadline, so it runs at
// least once even with ms at 0. It may be called many times and should bear repeating.
bool WaitFor(const std::function<bool()>& cond, int ms) {
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (std::chrono::steady_clock::now() < end) {
        Pump(1);
        if (cond()) return true;
        wxMilliSleep(10);
    }
    return cond();
}

void Settle(int ms) { WaitFor([] { return false; }, ms); }

// The script runs in the background because this process must go on handling events for the drag
// to happen; its pauses alone add up to 2 seconds, so callers have to wait longer than that. The
// eight steps use integer division: going from x 1050 to 345, each is -705 / 8 = -88, which ends
// at 346, and the absolute move then reaches 345. The "--" keeps a negative step from being read
// as an option.
bool StartXDrag(int fromX, int fromY, int toX, int toY) {
    std::string cmd =
        wxString::Format("(xdotool mousemove %d %d; sleep 0.3; xdotool mousedown 1; sleep 0.3; "
                         "for i in 1 2 3 4 5 6 7 8; do xdotool mousemove_relative -- %d %d; sleep 0.1; done; "
                         "xdotool mousemove %d %d; sleep 0.3; xdotool mousemove %d %d; sleep 0.3; "
                         "xdotool mouseup 1) >/dev/null 2>&1 &",
                         fromX, fromY, (toX - fromX) / 8, (toY - fromY) / 8, toX, toY, toX + 2, toY + 1)
            .utf8_string();
    // The status covers only launching the background job, not how the drag went.
    return std::system(cmd.c_str()) == 0;
}

ostrevik::MsgResult EnterAnsweredBoxes::Message(const std::string& text, ostrevik::MsgKind kind,
                                               ostrevik::MsgButtons buttons, const std::string& caption) {
    return Message(text, kind, buttons, caption, ostrevik::MsgResult::Ok);
}

// The native box blocks until answered, so the answer has to be armed beforehand: the timer fires
// inside the box's own event loop and presses Enter there. The text and parent are recorded before
// the box opens, so a test can inspect them while it is up.
ostrevik::MsgResult EnterAnsweredBoxes::Message(const std::string& text, ostrevik::MsgKind kind,
                                               ostrevik::MsgButtons buttons, const std::string& caption,
                                               ostrevik::MsgResult def) {
    wxWindow* parent = ostrevik::DialogParent();
    boxes.push_back({text, parent});
    wxTimer enter;
    bool pressed = false;
    enter.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        if (pressed) return;
        pressed = true;
        // The box stands over the middle of its window.
        wxUIActionSimulator sim;
        const wxRect r = parent->GetScreenRect();
        sim.MouseMove(r.x + r.width / 2, r.y + r.height / 2);
        // Gives the keyboard focus time to follow the pointer before the key is sent.
        wxMilliSleep(150);
        sim.Char(WXK_RETURN);
    });
    enter.StartOnce(700);
    open = true;
    const ostrevik::MsgResult r = ostrevik::NativeDialogs().Message(text, kind, buttons, caption, def);
    open = false;
    return r;
}

bool EnterAnsweredBoxes::Saw(const std::string& text) const {
    for (const Box& b : boxes)
        if (b.text == text) return true;
    return false;
}

namespace {
// Set in the run started on the accessibility bus.
constexpr const char* kOnBusFlag = "OSTREVIK_TEST_ON_A11Y_BUS";
}  // namespace

bool OnAccessibilityBus() { return std::getenv(kOnBusFlag) != nullptr; }

// The child gets the flag variable, so OnAccessibilityBus is true there and it does not start a
// further run. GTEST_SKIP leaves only this function, so the calling test must return by itself.
void RunAgainOnAccessibilityBus(const std::function<void(const std::string& errors)>& checkErrors) {
    if (std::system("command -v dbus-run-session >/dev/null 2>&1") != 0 ||
        !fs::exists("/usr/libexec/at-spi-bus-launcher"))
        GTEST_SKIP() << "dbus-run-session or the accessibility bus launcher is not installed";
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::string self = fs::read_symlink("/proc/self/exe").string();
    std::string cmd = "dbus-run-session -- env -u NO_AT_BRIDGE " + std::string(kOnBusFlag) + "=1 '" + self +
                      "' --gtest_filter=" + test->test_suite_name() + "." + test->name();
    if (!checkErrors) {
        EXPECT_EQ(std::system(cmd.c_str()), 0) << "the run on the accessibility bus failed (its output is above)";
        return;
    }
    testutil::TempDir dir;
    const fs::path errors = dir.path() / "stderr.txt";
    cmd += " 2>'" + errors.string() + "'";
    const int rc = std::system(cmd.c_str());
    const std::string written = testutil::ReadBytes(errors);
    // A non-fatal check, so checkErrors still gets the output of a failed run.
    EXPECT_EQ(rc, 0) << "the run on the accessibility bus failed; its error output:\n" << written;
    checkErrors(written);
}

void CheckAccessibilityBus() {
    ASSERT_EQ(std::getenv("NO_AT_BRIDGE"), nullptr);
    ASSERT_EQ(std::system("dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus "
                          "org.a11y.Bus.GetAddress >/dev/null"),
              0)
        << "no accessibility bus";
}

bool AccessibilityBridgeLoaded() { return testutil::LibraryLoaded("libatk-bridge"); }

ProgramUnderTest::ProgramUnderTest() {
    // The files the build puts into the program folder.
    fs::path built = fs::path(PROGRAM_DIR);
    for (const char* f : {"PelornToolinfo.rtf", "Ostrevik.pdf"})
        if (fs::exists(built / f)) fs::copy_file(built / f, dir_.path() / f);
    for (const char* d : {"Logs/Audi", "Logs/Bentley", "Logs/Other", "Logs/Seat", "Logs/Skoda", "Logs/Porsche",
                          "Logs/VW", "Scans"})
        fs::create_directories(dir_.path() / d);
    if (fs::exists(built / "flags")) fs::copy(built / "flags", dir_.path() / "flags", fs::copy_options::recursive);
    // The state is global and outlives a test, so it is reset first and the folder set after; the
    // other order would lose the folder.
    ostrevik::AppState() = ostrevik::OstrevikState();
    ostrevik::AppState().ProgramFolder = dir_.path();
    ostrevik::SetDialogs(&dialogs_);
    ostrevik::SetShell(&shell_);
}

ProgramUnderTest::~ProgramUnderTest() {
    if (started_ && !closed_) {
        // Tear down without the close handler's settings write.
        ostrevik::ProgramWindows& f = windows();
        if (f.Main) {
            f.Main->Timer1.Stop();
            // Destroying a top-level window is deferred, so the child list is not changed under
            // this loop; the Pump below carries the deletions out.
            for (wxWindow* child : f.Main->GetChildren())
                if (child->IsTopLevel()) child->Destroy();
            f.Main->Destroy();
        }
        Pump();
    }
    windows() = ostrevik::ProgramWindows();
    // Both services are members of this object, so they are detached before they go away.
    ostrevik::SetDialogs(nullptr);
    ostrevik::SetShell(nullptr);
}

void ProgramUnderTest::Start(const std::vector<std::string>& args) {
    ostrevik::CreateProgramWindows(args);
    started_ = true;
    windows().Main->Show();
    Pump();
}

void ProgramUnderTest::StartAsTheProgramDoes(const std::vector<std::string>& args) {
    ostrevik::StartProgramWindows(args);
    started_ = true;
    // The program's own event loop, whose order (the window's events, its
    // first drawing among them, before the calls queued for later) Pump()
    // does not keep.
    wxGUIEventLoop loop;
    wxTimer stop;
    stop.Bind(wxEVT_TIMER, [&loop](wxTimerEvent&) { loop.Exit(); });
    // The timer is what ends Run, so it must be started first.
    stop.StartOnce(1000);
    loop.Run();
}

void ProgramUnderTest::CloseMainWindow() {
    windows().Main->Close();
    // Tells the destructor that the window has already been closed, so it skips its own teardown.
    closed_ = true;
    Pump();
}

ostrevik::ProgramWindows& ProgramUnderTest::windows() { return ostrevik::Windows(); }

}  // namespace guitest

namespace {
class TestApp : public wxApp {
public:
    bool OnInit() override { return true; }
};
}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Listing the tests needs no display.
    if (::testing::GTEST_FLAG(list_tests)) return RUN_ALL_TESTS();
    wxApp::SetInstance(new TestApp());
    // wxWidgets gets only the program name, so it never parses the test arguments.
    int wxArgc = 1;
    char* wxArgv[] = {argv[0], nullptr};
    if (!wxEntryStart(wxArgc, wxArgv)) {
        std::fprintf(stderr, "cannot start wxWidgets (no display?)\n");
        return 1;
    }
    // A failed wx assertion must fail the test, never open a modal box.
    wxSetAssertHandler([](const wxString& file, int line, const wxString& func, const wxString& cond,
                          const wxString& msg) {
        ADD_FAILURE() << "wx assertion " << cond.utf8_string() << " " << msg.utf8_string() << " in "
                      << func.utf8_string() << " at " << file.utf8_string() << ":" << line;
    });
    wxTheApp->CallOnInit();
    // Set after the toolkit has started, since its start-up can change the locale; numbers then
    // use a decimal point.
    std::setlocale(LC_NUMERIC, "C");
    int rc = RUN_ALL_TESTS();
    wxEntryCleanup();
    return rc;
}
