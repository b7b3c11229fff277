// Opening a web address that fails: one message, the shell's own.
#include <gtest/gtest.h>
#include <wx/log.h>

#include <cstdlib>

#include "gui/harness.h"
#include "platform/wx_platform.h"

using namespace ostrevik;

namespace {
// Records what the toolkit would have shown in its own log box.
class RecordingLog : public wxLog {
public:
    std::vector<wxString> shown;

protected:
    void DoLogTextAtLevel(wxLogLevel, const wxString& msg) override { shown.push_back(msg); }
};
}  // namespace

TEST(ShellOpenNative, FailedWebAddressShowsOneMessageOnly) {
    guitest::ProgramUnderTest program;
    program.Start();
    // No browser can be found: the toolkit's launch fails.
    std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
    setenv("PATH", "/nonexistent", 1);
    unsetenv("BROWSER");
    auto* log = new RecordingLog;
    wxLog* previous = wxLog::SetActiveTarget(log);
    SetShell(&NativeShell());
    for (int i = 0; i < 2; ++i) ShellOpenFile("http://example.invalid/page", "");
    wxLog::FlushActive();
    SetShell(&program.shell());
    wxLog::SetActiveTarget(previous);
    setenv("PATH", path.c_str(), 1);
    EXPECT_TRUE(log->shown.empty()) << "the toolkit showed its own message: " << log->shown.front().utf8_string();
    delete log;
    ASSERT_EQ(program.dialogs().messages.size(), 2u) << "one message per failed opening";
    EXPECT_EQ(program.dialogs().messages[0].text, ShellErrorMessage(31));
}
