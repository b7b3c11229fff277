#pragma once
// Opening documents, programs and web addresses, and the user-facing messages
// for the shell's failure codes. ShellOpenFile never throws: a failure shows
// the code's message (codes without a message show nothing) and the caller
// goes on.
//
// On this platform a target is a web address only when it starts with
// "http://" or "https://"; anything else is a file or program path, opened
// without a shell command line (a program is started directly, a document with
// the desktop's default application).
#include <string>
#include <vector>

namespace ostrevik {

enum class ShellTargetKind { WebAddress, Program, Document };

// Success is any value above 32, as the original shell answers.
constexpr int kShellOk = 42;

// The message for a failure code; empty for codes without one.
std::string ShellErrorMessage(int code);

// Decides what the target is and the failure code known before launching it
// (2 file not found, 3 path not found, 5 access denied); 0 when it can be launched.
int ShellPrecheck(const std::string& target, ShellTargetKind& kind);

class ShellLauncher {
public:
    virtual ~ShellLauncher() = default;
    // Returns kShellOk or a failure code.
    virtual int Launch(const std::string& target, ShellTargetKind kind, const std::string& workingFolder) = 0;
};

ShellLauncher& Shell();
void SetShell(ShellLauncher* launcher);  // nullptr restores the real one (when installed)
void SetDefaultShell(ShellLauncher* launcher);

// Records every launch instead of starting anything; answers `result`.
class RecordingShell : public ShellLauncher {
public:
    struct Call {
        std::string target;
        ShellTargetKind kind;
        std::string workingFolder;
    };
    std::vector<Call> calls;
    int result = kShellOk;
    int Launch(const std::string& target, ShellTargetKind kind, const std::string& workingFolder) override {
        calls.push_back({target, kind, workingFolder});
        return result;
    }
};

class ScopedRecordingShell {
public:
    ScopedRecordingShell() { SetShell(&shell); }
    ~ScopedRecordingShell() { SetShell(nullptr); }
    RecordingShell shell;
};

void ShellOpenFile(const std::string& target, const std::string& workingFolder);

}  // namespace ostrevik
