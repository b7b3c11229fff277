#include "platform/shell_open.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/dialogs.h"
#include "test_util.h"

using namespace ostrevik;

TEST(ShellOpen, MessagesForFailureCodes) {
    struct Case {
        int code;
        const char* message;
    } cases[] = {{2, "File not found"}, {3, "Path not found"}, {5, "Access denied"}, {8, "Not enough memory"},
                 {26, "Sharing violation"}, {27, "Filename association incomplete or invalid"},
                 {28, "DDE request timed out"}, {29, "DDE transaction failed"}, {30, "DDE busy"},
                 {31, "No application associated with the given filename extension"},
                 {32, "Dynamic-link library not found"}, {0, ""}, {4, ""}, {33, ""}, {42, ""}};
    for (const auto& c : cases) {
        ScopedScriptedDialogs d;
        ScopedRecordingShell s;
        s.shell.result = c.code;
        ShellOpenFile("https://example.invalid/x", "");
        EXPECT_EQ(ShellErrorMessage(c.code), c.message);
        if (*c.message) {
            ASSERT_EQ(d.dialogs.messages.size(), 1u) << c.code;
            EXPECT_EQ(d.dialogs.messages[0].text, c.message);
        } else {
            EXPECT_TRUE(d.dialogs.messages.empty()) << c.code;
        }
    }
}

TEST(ShellOpen, TargetsAreClassifiedWithoutAShell) {
    testutil::TempDir dir;
    auto doc = dir.Write("manual.pdf", "%PDF");
    auto prog = dir.Write("tool.sh", "#!/bin/sh\n");
    ::chmod(prog.c_str(), 0755);
    auto secret = dir.Write("secret.txt", "x");
    ::chmod(secret.c_str(), 0);
    struct Case {
        std::string target;
        int code;
        ShellTargetKind kind;
    } cases[] = {
        {"https://example.invalid", 0, ShellTargetKind::WebAddress},
        {"HTTP://example.invalid", 0, ShellTargetKind::WebAddress},
        {"www.example.invalid", 2, ShellTargetKind::Document},  // no scheme: a (missing) file
        {doc.string(), 0, ShellTargetKind::Document},
        {prog.string(), 0, ShellTargetKind::Program},
        {(dir / "missing.pdf").string(), 2, ShellTargetKind::Document},
        {(dir / "nofolder/x.pdf").string(), 3, ShellTargetKind::Document},
        {"$(touch /tmp/pwned)", 3, ShellTargetKind::Document},  // never run: a path whose folder is missing
    };
    for (const auto& c : cases) {
        ShellTargetKind kind;
        EXPECT_EQ(ShellPrecheck(c.target, kind), c.code) << c.target;
        EXPECT_EQ(kind, c.kind) << c.target;
    }
    if (::geteuid() != 0) {
        ShellTargetKind kind;
        EXPECT_EQ(ShellPrecheck(secret.string(), kind), 5);
    }
}

TEST(ShellOpen, PrecheckFailureIsShownAndLauncherNotCalled) {
    ScopedScriptedDialogs d;
    ScopedRecordingShell s;
    ShellOpenFile("/no/such/folder/Ostrevik.pdf", "");
    EXPECT_TRUE(s.shell.calls.empty());
    ASSERT_EQ(d.dialogs.Texts(), std::vector<std::string>{"Path not found"});
}
