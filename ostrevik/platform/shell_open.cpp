#include "shell_open.h"

#include <unistd.h>

#include <filesystem>
#include <system_error>

#include "dialogs.h"
#include "pascal_text.h"

namespace ostrevik {

std::string ShellErrorMessage(int code) {
    switch (code) {
        case 2: return "File not found";
        case 3: return "Path not found";
        case 5: return "Access denied";
        case 8: return "Not enough memory";
        case 26: return "Sharing violation";
        case 27: return "Filename association incomplete or invalid";
        case 28: return "DDE request timed out";
        case 29: return "DDE transaction failed";
        case 30: return "DDE busy";
        case 31: return "No application associated with the given filename extension";
        case 32: return "Dynamic-link library not found";
        default: return {};
    }
}

int ShellPrecheck(const std::string& target, ShellTargetKind& kind) {
    std::string lower = LowerCaseAscii(target);
    if (StartsWith(lower, "http://") || StartsWith(lower, "https://")) {
        kind = ShellTargetKind::WebAddress;
        return 0;
    }
    kind = ShellTargetKind::Document;
    if (target.empty()) return 2;
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path p(target);
    if (!fs::exists(p, ec)) {
        fs::path parent = p.parent_path();
        if (!parent.empty() && !fs::is_directory(parent, ec)) return 3;
        return 2;
    }
    if (::access(target.c_str(), R_OK) != 0) return 5;
    if (fs::is_regular_file(p, ec) && ::access(target.c_str(), X_OK) == 0) kind = ShellTargetKind::Program;
    return 0;
}

namespace {
ShellLauncher* g_override = nullptr;
ShellLauncher* g_default = nullptr;
RecordingShell& NullShell() {
    static RecordingShell s;
    return s;
}
}  // namespace

ShellLauncher& Shell() {
    if (g_override) return *g_override;
    if (g_default) return *g_default;
    return NullShell();
}
void SetShell(ShellLauncher* launcher) { g_override = launcher; }
void SetDefaultShell(ShellLauncher* launcher) { g_default = launcher; }

void ShellOpenFile(const std::string& target, const std::string& workingFolder) {
    ShellTargetKind kind;
    int code = ShellPrecheck(target, kind);
    if (code == 0) code = Shell().Launch(target, kind, workingFolder);
    if (code > 32) return;
    std::string message = ShellErrorMessage(code);
    if (!message.empty()) Dialogs().Message(message, MsgKind::Plain);
}

}  // namespace ostrevik
