/*
 * Holds the current dialog service and the scripted one that stands in when none is installed.
 * Callers reach either through Dialogs(). The scripted service first records each request, then
 * takes the next answer from the front of the matching queue, so answers must be queued before the
 * code under test runs.
 */
#include "dialogs.h"

namespace ostrevik {

namespace {
ScriptedDialogs& FallbackDialogs() {
    static ScriptedDialogs fallback;
    return fallback;
}
DialogService* g_dialogs = nullptr;
}  // namespace

// The pointer is read on each call, so a service must outlive its installation.
DialogService& Dialogs() { return g_dialogs ? *g_dialogs : FallbackDialogs(); }
void SetDialogs(DialogService* service) { g_dialogs = service; }

std::optional<std::string> DialogService::OpenFile(const FileDialogRequest& request) {
    auto files = OpenFiles(request);
    if (files.empty()) return std::nullopt;
    return files.front();
}

MsgResult ScriptedDialogs::Message(const std::string& text, MsgKind kind, MsgButtons buttons,
                                   const std::string& caption, MsgResult defaultButton) {
    // The four-argument overload always appends to `messages`, so back() is the entry just made.
    MsgResult r = Message(text, kind, buttons, caption);
    messages.back().defaultButton = defaultButton;
    return r;
}

MsgResult ScriptedDialogs::Message(const std::string& text, MsgKind kind, MsgButtons buttons,
                                   const std::string& caption) {
    messages.push_back({text, kind, buttons, caption, std::nullopt});
    // A box with only OK takes no answer from the queue; the script lists answers for questions
    // alone.
    if (buttons == MsgButtons::Ok) return MsgResult::Ok;
    if (answers.empty()) return defaultAnswer;
    MsgResult r = answers.front();
    answers.pop_front();
    return r;
}

std::vector<std::string> ScriptedDialogs::OpenFiles(const FileDialogRequest& request) {
    fileRequests.push_back(request);
    // An empty queue acts as a cancelled dialog.
    if (openAnswers.empty()) return {};
    auto r = openAnswers.front();
    openAnswers.pop_front();
    return r;
}

std::optional<std::string> ScriptedDialogs::SaveFile(const FileDialogRequest& request) {
    fileRequests.push_back(request);
    if (saveAnswers.empty()) return std::nullopt;
    auto r = saveAnswers.front();
    saveAnswers.pop_front();
    return r;
}

std::optional<std::string> ScriptedDialogs::ChooseFolder(const std::string& title, const std::string& initialDir) {
    // A folder request has no filter or file name; those fields are recorded empty.
    fileRequests.push_back({title, "", initialDir, "", false});
    if (folderAnswers.empty()) return std::nullopt;
    auto r = folderAnswers.front();
    folderAnswers.pop_front();
    return r;
}

std::vector<std::string> ScriptedDialogs::Texts() const {
    std::vector<std::string> t;
    for (const auto& m : messages) t.push_back(m.text);
    return t;
}

// Matches the whole text exactly, not a part of it.
bool ScriptedDialogs::Saw(const std::string& text) const {
    for (const auto& m : messages)
        if (m.text == text) return true;
    return false;
}

}  // namespace ostrevik
