// The upload's progress box with the desktop's accessibility bridge on: it
// closes cleanly after a cancel, a failed copy and an unreachable host, the
// toolkit logging no assertion. The test starts itself again on a session bus
// of its own with the bridge allowed (the ordinary test run turns it off) and
// reads what that run wrote to its error output.
#include <gtest/gtest.h>
#include <wx/progdlg.h>
#include <wx/uiaction.h>

#include <wx/evtloop.h>
#include <wx/timer.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "app/app_state.h"
#include "gui/harness.h"
#include "main/main_window.h"
#include "main/send_scan_window.h"
#include "platform/wx_platform.h"
#include "platform/wx_text.h"
#include "upload/ftp_test_server.h"

using namespace ostrevik;
using guitest::ProgramUnderTest;
using guitest::Settle;
using guitest::WaitFor;
namespace fs = std::filesystem;

namespace {

const char* kUser = "workshop";
const char* kPassword = "Pw-7x!Secret";

// A real click in the middle of a control, through the X server.
void ClickOn(wxWindow* control) {
    wxUIActionSimulator sim;
    const wxRect r = control->GetScreenRect();
    sim.MouseMove(r.x + r.width / 2, r.y + r.height / 2);
    Settle(200);
    sim.MouseClick();
    Settle(200);
}

// A screen reader's part, as far as the bridge sees it: a client on the
// accessibility bus that listens to the program's events and reads the name,
// role, state and children of every object they come from, so the bridge
// does the work it does for a technician who uses one. Started when Python's
// bindings of the accessibility library are there; `ready` names the file it
// writes once it listens.
constexpr const char* kListenerScript = R"(import gi, sys
gi.require_version('Atspi', '2.0')
from gi.repository import Atspi
def look(obj, depth=0):
    try:
        obj.get_name(); obj.get_role_name(); obj.get_state_set()
        if depth < 3:
            for i in range(min(obj.get_child_count(), 30)):
                child = obj.get_child_at_index(i)
                if child: look(child, depth + 1)
    except Exception:
        pass
listener = Atspi.EventListener.new(lambda e: look(e.source))
for kind in ("object:", "window:", "focus:"):
    listener.register(kind)
open(sys.argv[1], "w").write("ready")
Atspi.event_main()
)";

class ScreenReaderPart {
public:
    explicit ScreenReaderPart(const fs::path& folder) {
        if (std::system("/usr/bin/python3 -c \"import gi; gi.require_version('Atspi', '2.0')\" 2>/dev/null") != 0)
            return;
        const std::string script = (folder / "listener.py").string(), ready = (folder / "listener.ready").string();
        std::ofstream(script) << kListenerScript;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::execl("/usr/bin/python3", "python3", script.c_str(), ready.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        for (int i = 0; i < 100 && !fs::exists(ready); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
        listening_ = fs::exists(ready);
    }
    ~ScreenReaderPart() {
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            ::waitpid(pid_, nullptr, 0);
        }
    }
    bool listening() const { return listening_; }

private:
    pid_t pid_ = -1;
    bool listening_ = false;
};

bool ProgressBoxOpen() {
    for (wxWindow* top : wxTopLevelWindows)
        if (dynamic_cast<wxGenericProgressDialog*>(top)) return true;
    return false;
}

void WriteSettings(const fs::path& folder, int port, const std::string& password) {
    std::ofstream ini(folder / "ostrevik.ini", std::ios::binary);
    ini << "[Software]\r\nUploadHost=127.0.0.1\r\nUploadPort=" << port << "\r\nUploadUserName=" << kUser
        << "\r\nUploadPassword=" << password << "\r\n";
}

std::string Lines(const std::string& text, const std::string& holding) {
    std::istringstream in(text);
    std::string line, out;
    while (std::getline(in, line))
        if (line.find(holding) != std::string::npos) out += line + "\n";
    return out;
}

void Session(ProgramUnderTest& program, guitest::EnterAnsweredBoxes& boxes, const fs::path& report, const fs::path& home, int port,
             int slowPort);

}  // namespace

TEST(UploadProgressAccessible, TheBoxClosesCleanlyAfterEveryEnding) {
    if (!guitest::OnAccessibilityBus()) {
        if (std::system("command -v xdotool >/dev/null 2>&1") != 0) GTEST_SKIP() << "xdotool is not installed";
        guitest::RunAgainOnAccessibilityBus([](const std::string& written) {
            EXPECT_EQ(Lines(written, "CRITICAL"), "") << "its whole error output:\n" << written;
        });
        return;
    }
    // On the bus: the bridge must really be there, or the test proves nothing.
    ASSERT_NO_FATAL_FAILURE(guitest::CheckAccessibilityBus());
    ProgramUnderTest program;
    const fs::path home = program.folder() / "ftp-home";
    const fs::path slowHome = program.folder() / "slow" / "ftp-home";
    testutil::FtpTestServer server(home, kUser, kPassword);
    testutil::FtpTestServer slow(slowHome, kUser, kPassword, testutil::FtpTestServer::Tls::NotOfferedAndSlow);
    fs::create_directories(slowHome / "oo");
    // A report of 300 kB: the slow server takes it in 15 seconds.
    const fs::path report = program.folder() / "Logs" / "LOG-AB12345-WVWZZZ1KZAW123456-01.txt";
    {
        std::string text = "VIN: WVWZZZ1KZAW123456\r\n";
        while (text.size() < 300'000) text += "Address 01: Engine (J623-CBZB)       Labels: 03F-906-070.clb\r\n";
        std::ofstream(report, std::ios::binary) << text;
    }
    WriteSettings(program.folder(), server.port(), kPassword);
    ScreenReaderPart reader(program.folder());
    if (!reader.listening()) std::fprintf(stderr, "no accessibility client: the bridge runs without one\n");
    program.Start();
    guitest::EnterAnsweredBoxes boxes;
    SetDialogs(&boxes);
    ASSERT_TRUE(guitest::AccessibilityBridgeLoaded()) << "the toolkit did not load its accessibility bridge";
    MainWindow* w = program.windows().Main;
    w->Move(0, 0);
    ASSERT_TRUE(WaitFor([&] { return w->IsShownOnScreen(); }));
    w->OpenCar(report.string());
    ASSERT_TRUE(WaitFor([&] { return !w->ReportReadRunning(); }, 30000));
    // The uploads run inside the program's own event loop, as in the program.
    wxGUIEventLoop loop;
    wxTheApp->CallAfter([&] {
        Session(program, boxes, report, home, server.port(), slow.port());
        loop.Exit();
    });
    loop.Run();
    SetDialogs(&program.dialogs());
}

namespace {

void Session(ProgramUnderTest& program, guitest::EnterAnsweredBoxes& boxes, const fs::path& report, const fs::path& home, int port,
             int slowPort) {
    MainWindow* w = program.windows().Main;
    SendScanWindow* f = program.windows().SendScan;

    struct Ending {
        const char* name;
        int port;
        std::string password;
        bool cancel;
        std::string message;  // how the message starts
    };
    const Ending endings[] = {
        {"cancel", slowPort, kPassword, true, "Failed to copy: "},
        {"failure", port, kPassword, false, "Failed to copy: "},  // no "oo" folder on this server
        {"host not available", port, "wrong", false, "Host \"127.0.0.1\" is not available"},
        {"no server", testutil::FreeLocalPort(), kPassword, false, "Host \"127.0.0.1\" is not available"},
    };
    for (int round = 0; round < 2; ++round) {
        for (const Ending& e : endings) {
            SCOPED_TRACE(std::string(e.name) + ", round " + std::to_string(round + 1));
            WriteSettings(program.folder(), e.port, e.password);
            boxes.boxes.clear();
            ClickOn(w->Prog6Sendscan);
            ASSERT_TRUE(WaitFor([&] { return f->IsShownOnScreen(); }));
            f->Edit1->ChangeValue("tech@garage.dk");
            if (e.cancel) {
                // The technician clicks the progress box's Cancel button (at
                // the right of its bottom edge) soon after it shows.
                ASSERT_EQ(std::system("(id=$(timeout 30 xdotool search --sync --onlyvisible --name '^Sendscan$' | head -1);"
                                      " sleep 1; eval $(xdotool getwindowgeometry --shell $id);"
                                      " xdotool mousemove $((X + WIDTH - 62)) $((Y + HEIGHT - 26)); sleep 0.3;"
                                      " import -window root /tmp/hmain-progress.png;"
                                      " xdotool click 1) >/dev/null 2>&1 &"),
                          0);
            }
            ClickOn(f->Button3);
            ASSERT_TRUE(WaitFor([&] { return boxes.boxes.size() >= 2; }, 40000));
            Settle(1000);  // the message box answered
            const std::string message = boxes.boxes.back().text;
            EXPECT_EQ(message.rfind(e.message, 0), 0u) << message;
            EXPECT_FALSE(ProgressBoxOpen());
            EXPECT_TRUE(w->IsEnabled()) << "the main window stays disabled after the box";
            // What the toolkit and the bridge do with the closed box happens now.
            Settle(700);
            EXPECT_FALSE(ProgressBoxOpen());
        }
    }
    // The same road still sends a report.
    WriteSettings(program.folder(), port, kPassword);
    fs::create_directories(home / "oo");
    boxes.boxes.clear();
    ClickOn(w->Prog6Sendscan);
    ASSERT_TRUE(WaitFor([&] { return f->IsShownOnScreen(); }));
    ClickOn(f->Button3);
    EXPECT_TRUE(WaitFor([&] { return boxes.Saw("Thank you very much."); }, 20000));
    EXPECT_TRUE(fs::exists(home / "oo" / report.filename()));
    Settle(1000);
}

}  // namespace
