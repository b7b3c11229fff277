#pragma once
// The message-box and file-dialog service. Logic and windows never call a wx
// dialog directly: they call Dialogs(). The program installs the wx
// implementation at start; tests install ScriptedDialogs, which records every
// message and answers questions from a script, so no test blocks on a modal box.
//
// All texts here are UTF-8 display text.
#include <deque>
#include <exception>
#include <optional>
#include <string>
#include <vector>

namespace ostrevik {

enum class MsgKind { Plain, Error, Warning, Information, Confirmation };
enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MsgResult { Ok, Cancel, Yes, No };

struct FileDialogRequest {
    std::string title;
    std::string filter;      // "Text files (*.txt)|*.txt|All files (*.*)|*.*"
    std::string initialDir;
    std::string fileName;    // proposed name
    bool multiple = false;
};

class DialogService {
public:
    virtual ~DialogService() = default;
    // The first button is the default: Enter presses it.
    virtual MsgResult Message(const std::string& text, MsgKind kind = MsgKind::Plain,
                              MsgButtons buttons = MsgButtons::Ok, const std::string& caption = "") = 0;
    // The same with another default button (MsgResult::No for "No", MsgResult::Cancel
    // for "Cancel"), for a question whose first answer must not be given by a stray Enter.
    virtual MsgResult Message(const std::string& text, MsgKind kind, MsgButtons buttons, const std::string& caption,
                              MsgResult defaultButton) {
        (void)defaultButton;
        return Message(text, kind, buttons, caption);
    }
    // Chosen paths; empty when cancelled.
    virtual std::vector<std::string> OpenFiles(const FileDialogRequest& request) = 0;
    virtual std::optional<std::string> SaveFile(const FileDialogRequest& request) = 0;
    virtual std::optional<std::string> ChooseFolder(const std::string& title, const std::string& initialDir) = 0;

    std::optional<std::string> OpenFile(const FileDialogRequest& request);
    // The plain message box with an OK button / the error box with an OK button.
    void ShowMessage(const std::string& text) { Message(text, MsgKind::Plain); }
    void ShowError(const std::string& text) { Message(text, MsgKind::Error); }
};

DialogService& Dialogs();

// Runs an event handler's body: a conversion error (or any other failure)
// never leaves the handler; its message is shown in an error box and the
// operation ends there.
template <class F>
void ShowingFailures(F&& body) {
    try {
        body();
    } catch (const std::exception& e) {
        Dialogs().Message(e.what(), MsgKind::Error);
    }
}
// Installs a service (not owned); nullptr restores the default, which only records.
void SetDialogs(DialogService* service);

// Records every message; answers from queues, with defaults when a queue is empty.
class ScriptedDialogs : public DialogService {
public:
    struct Shown {
        std::string text;
        MsgKind kind;
        MsgButtons buttons;
        std::string caption;
        std::optional<MsgResult> defaultButton;  // empty: the first button
    };
    std::vector<Shown> messages;
    std::vector<FileDialogRequest> fileRequests;
    std::deque<MsgResult> answers;                       // for questions
    std::deque<std::vector<std::string>> openAnswers;    // for open dialogs
    std::deque<std::optional<std::string>> saveAnswers;  // for save dialogs
    std::deque<std::optional<std::string>> folderAnswers;
    MsgResult defaultAnswer = MsgResult::Ok;

    MsgResult Message(const std::string& text, MsgKind kind, MsgButtons buttons, const std::string& caption) override;
    MsgResult Message(const std::string& text, MsgKind kind, MsgButtons buttons, const std::string& caption,
                      MsgResult defaultButton) override;
    std::vector<std::string> OpenFiles(const FileDialogRequest& request) override;
    std::optional<std::string> SaveFile(const FileDialogRequest& request) override;
    std::optional<std::string> ChooseFolder(const std::string& title, const std::string& initialDir) override;

    std::vector<std::string> Texts() const;
    bool Saw(const std::string& text) const;
    void Reset() { *this = ScriptedDialogs(); }
};

// Installs a ScriptedDialogs for the lifetime of the object.
class ScopedScriptedDialogs {
public:
    ScopedScriptedDialogs() { SetDialogs(&dialogs); }
    ~ScopedScriptedDialogs() { SetDialogs(nullptr); }
    ScriptedDialogs dialogs;
};

}  // namespace ostrevik
