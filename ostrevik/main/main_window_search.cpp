// The search box and "Organize fullsweep files" of the main window. The
// rules are in acronyms.h, search.h and report_organising.h; this file reads
// the controls, asks the user and puts the results on the window.
//
// The report-file search reads the reports on a worker thread, so the window
// stays responsive however many reports there are; the thread touches no
// control and no shared state. The window collects its finds on a short
// timer. While one search runs the search button does nothing, so no second
// search starts inside it, and the dispatcher's timer never waits on it.
#include <wx/menu.h>
#include <wx/timer.h>

#include <atomic>
#include <mutex>
#include <optional>
#include <thread>

#include "app/app_state.h"
#include "search/acronyms.h"
#include "main/main_window.h"
#include "search/report_organising.h"
#include "search/search.h"
#include "platform/cp1252.h"
#include "platform/dialogs.h"
#include "platform/shell_open.h"
#include "platform/wx_text.h"
#include "resources/strings.h"
#include "resources/strings_search.h"

namespace ostrevik {

namespace fs = std::filesystem;

namespace {

enum { kCmdOrganize = wxID_HIGHEST + 60 };

constexpr int kPollMs = 50;

// A key that changes the text of an editable field: a character, Backspace,
// Delete, or cutting and pasting with Ctrl+X and Ctrl+V.
bool KeyEditsText(const wxKeyEvent& e) {
    const int key = e.GetKeyCode();
    if (key == WXK_BACK || key == WXK_DELETE || key == WXK_NUMPAD_DELETE) return true;
    if (key == WXK_CONTROL_V || key == WXK_CONTROL_X) return true;
    if (e.ControlDown() || e.AltDown()) return false;
    if (key >= 32 && key < 127) return true;
    const wxChar ch = e.GetUnicodeKey();
    return ch != WXK_NONE && ch >= 32 && ch != 127;
}

// Reports named in the message about reports that could not be read.
constexpr size_t kNamedUnreadable = 10;

}  // namespace

// One report-file search on its worker thread. Found reports and the outcome
// wait here until the window's poll takes them.
class ReportSearchRun : public wxEvtHandler {
public:
    ReportSearchRun(fs::path logs, std::string searchText, std::function<void()> onPoll)
        : poll_(this), onPoll_(std::move(onPoll)) {
        Bind(wxEVT_TIMER, [this](wxTimerEvent&) { onPoll_(); });
        worker_ = std::thread([this, logs = std::move(logs), text = std::move(searchText)] {
            ReportSearchOutcome outcome = SearchReportFiles(
                logs, text,
                [this](const FoundReport& found) {
                    std::lock_guard<std::mutex> lock(mutex_);
                    found_.push_back(found);
                },
                &cancel_);
            std::lock_guard<std::mutex> lock(mutex_);
            outcome_ = std::move(outcome);
        });
        poll_.Start(kPollMs);
    }
    ~ReportSearchRun() override {
        poll_.Stop();
        cancel_ = true;
        if (worker_.joinable()) worker_.join();
    }
    ReportSearchRun(const ReportSearchRun&) = delete;
    ReportSearchRun& operator=(const ReportSearchRun&) = delete;

    // Takes what was found since the last call; the outcome once the search ended.
    std::vector<FoundReport> Take(std::optional<ReportSearchOutcome>& outcome) {
        std::lock_guard<std::mutex> lock(mutex_);
        std::vector<FoundReport> found;
        found.swap(found_);
        if (outcome_ && !finished_) {
            outcome = outcome_;
            finished_ = true;
        }
        return found;
    }
    // The window has taken the outcome: the search is over.
    bool Finished() {
        std::lock_guard<std::mutex> lock(mutex_);
        return finished_;
    }
    void StopPolling() { poll_.Stop(); }

private:
    wxTimer poll_;
    std::function<void()> onPoll_;
    std::thread worker_;
    std::atomic<bool> cancel_{false};
    std::mutex mutex_;
    std::vector<FoundReport> found_;
    std::optional<ReportSearchOutcome> outcome_;
    bool finished_ = false;
};

void MainWindow::BindSearchEvents() {
    Button1->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { SearchClick(); });
    _dsearch->Bind(wxEVT_LEFT_DOWN, [this](wxMouseEvent& e) {
        _dsearchClick();
        e.Skip();
    });
    ComboBox2->Bind(wxEVT_SET_FOCUS, [this](wxFocusEvent& e) {
        // Focus that comes back from the list's own drop-down (no window of
        // ours lost it) does not drop the list down again.
        if (e.GetWindow() && !ComboBox2->Owns(e.GetWindow())) ComboBox2Enter();
        e.Skip();
    });
    ComboBox2->Bind(wxEVT_COMBOBOX, [this](wxCommandEvent&) { ComboBox2Change(ComboBox2->GetSelection()); });
    // Only a key that edits the list's text makes a change "typed": the
    // program's own changes of the text (a report's opening resets it) choose
    // nothing, also after Enter, Tab or an arrow key went to the list, and
    // once the list has lost the focus.
    ComboBox2->Bind(wxEVT_CHAR, [this](wxKeyEvent& e) {
        if (KeyEditsText(e)) comboTyped_ = true;
        e.Skip();
    });
    ComboBox2->Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& e) {
        comboTyped_ = false;
        e.Skip();
    });
    ComboBox2->Bind(wxEVT_TEXT, [this](wxCommandEvent&) {
        if (!comboTyped_) return;
        comboTyped_ = false;
        // Choosing an entry also changes the text; that change is the choice.
        if (ComboBox2->FindString(ComboBox2->GetValue(), true) != wxNOT_FOUND) return;
        ComboBox2Change(-1);
    });

    // The tree's hint speaks of a right-click: the organise command is there,
    // and in the "System" menu.
    treeContextMenu.Append(kCmdOrganize, FromUtf8(txt::MenuOrganize));
    if (wxMenu* system = MainMenu1->GetMenu(0)) system->Append(kCmdOrganize, FromUtf8(txt::MenuOrganize));
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { Organizefiles(); }, kCmdOrganize);
    // The right button only opens the menu: it neither selects a folder nor
    // opens the report dialog that choosing a folder opens.
    TreeView1->Bind(wxEVT_RIGHT_DOWN, [this](wxMouseEvent&) { TreeView1->PopupMenu(&treeContextMenu); });
    TreeView1->Bind(wxEVT_CONTEXT_MENU, [this](wxContextMenuEvent&) { TreeView1->PopupMenu(&treeContextMenu); });
}

bool MainWindow::ReportSearchRunning() const { return reportSearch_ && !reportSearch_->Finished(); }

void MainWindow::SearchClick() {
    const std::string text = ToAnsi(_dsearch->GetValue());
    if (text.empty()) return;
    switch (SearchJob) {
        case 0: {
            AcronymListing listing = ListAcronyms(text);
            Richedit->Clear();
            wxString heading = FromUtf8(listing.heading);
            wxString body;
            for (const std::string& line : listing.lines) body += "\n" + FromUtf8(line);
            Richedit->ChangeValue(heading + body + "\n");
            wxTextAttr bold;
            bold.SetFont(Richedit->GetFont().Bold());
            Richedit->SetStyle(0, static_cast<long>(heading.length()), bold);
            Richedit->ShowPosition(0);
            break;
        }
        case 1:
            // The text goes into the address as typed.
            ShellOpenFile(Cp1252ToUtf8(settings_.SiteSearch) + ToUtf8(_dsearch->GetValue()), "");
            break;
        case 2: {
            if (ReportSearchRunning()) return;
            comboTyped_ = false;
            ComboBox2->Clear();
            ComboBox2->ChangeValue("");
            foundReportPaths_.clear();
            const fs::path logs = LogsFolder();
            std::error_code ec;
            if (!fs::is_directory(logs, ec)) {
                // Without a Logs folder there is nothing to search.
                Dialogs().Message(txt::CannotFindLogs, MsgKind::Warning);
                return;
            }
            reportSearch_ = std::make_shared<ReportSearchRun>(logs, text, [this] { PollReportSearch(); });
            break;
        }
        default: break;  // no job chosen
    }
}

void MainWindow::PollReportSearch() {
    if (!reportSearch_ || IsBeingDeleted()) return;
    std::optional<ReportSearchOutcome> outcome;
    // The finds of one poll go into the list in one call: added one by one,
    // thousands of reports held the window for seconds.
    wxArrayString entries;
    for (const FoundReport& found : reportSearch_->Take(outcome)) {
        entries.Add(FromUtf8(found.entry));
        foundReportPaths_.push_back(found.path.string());
    }
    if (!entries.empty()) ComboBox2->Append(entries);
    if (!outcome) return;
    reportSearch_->StopPolling();
    const std::string status = FoundReportsStatus(static_cast<int>(foundReportPaths_.size()));
    if (!status.empty()) StatusBar1->SetStatusText(FromUtf8(status), 0);
    if (!outcome->unreadable.empty()) {
        std::string names = txt::ReportsNotRead;
        for (size_t i = 0; i < outcome->unreadable.size() && i < kNamedUnreadable; ++i)
            names += "\n" + outcome->unreadable[i].string();
        if (outcome->unreadable.size() > kNamedUnreadable) names += "\n...";
        Dialogs().Message(names, MsgKind::Warning);
    }
}

void MainWindow::_dsearchClick() { _dsearch->Clear(); }

void MainWindow::ComboBox2Enter() {
    CallAfter([this] {
        if (!IsBeingDeleted() && ComboBox2->HasFocusWithin() && !ComboBox2->IsPopupShown()) ComboBox2->Popup();
    });
}

void MainWindow::ComboBox2Change(int itemIndex) {
    const bool jobNames = ComboBox2->GetCount() > 0 && ToUtf8(ComboBox2->GetString(0)) == txt::SearchJobs[0];
    if (jobNames) {
        SearchJob = itemIndex;
        if (itemIndex >= 0) _dsearch->SetFocus();
        return;
    }
    // A found report opens by its absolute path; a typed text opens nothing.
    if (itemIndex < 0 || static_cast<size_t>(itemIndex) >= foundReportPaths_.size()) return;
    const std::string path = foundReportPaths_[static_cast<size_t>(itemIndex)];
    ShowingFailures([&] { OpenCar(path); });
}

void MainWindow::Organizefiles() {
    // A stray Enter must not copy every report over the make folders' own files.
    const MsgResult answer = Dialogs().Message(txt::OrganizeQuestion, MsgKind::Confirmation, MsgButtons::YesNoCancel,
                                               txt::OrganizeCaption, MsgResult::Cancel);
    if (answer != MsgResult::Yes) return;
    // Copies that fail are skipped without a message, as the command reports nothing.
    OrganiseReports(LogsFolder());
}

}  // namespace ostrevik
