// Drops, the dispatcher timer, paste and the system-menu commands. The rules
// are in intake.h; this file forwards the window's events to them and
// implements their tool calls with the tool windows.
#include <wx/dnd.h>

#include "battery12v/battery_history_window.h"
#include "hvbattery/hv_battery_window.h"
#include "app/app_state.h"
#include "main/program_windows.h"
#include "main/intake.h"
#include "main/main_window.h"
#include "platform/dialogs.h"
#include "platform/shell_open.h"
#include "platform/wx_platform.h"
#include "platform/wx_text.h"
#include "resources/strings_intake.h"
#include "viewers/injector_code_window.h"
#include "viewers/log_analyser_window.h"
#include "viewers/adaptation_compare_window.h"
#include "viewers/service_history_window.h"

namespace ostrevik {

namespace {

// The tool calls of the dispatcher: each tool window comes to the front with
// the keyboard before its open operation, and the boxes of that operation
// belong to it (the lamp converter has no window).
class WindowTools : public IntakeTools {
public:
    explicit WindowTools(MainWindow& w) : w_(w) {}
    void OpenCar(const std::string& report) override { w_.OpenCar(report); }
    bool UploadRequested() override { return AppState().ChooseAndUpload || AppState().SendLoadedScan; }
    void Startupload() override { w_.Startupload(); }
    void OpenBatFile(const std::string& path) override {
        if (BatteryHistoryWindow* f = Windows().BatteryHistory) {
            f->TakeFile([&] { f->OpenBatFile(path); });
        }
    }
    // Both windows clear their own one-shot flags as they take the files.
    void OpenCompareFile(const std::string& a, const std::string& b) override {
        if (AdaptationCompareWindow* f = Windows().AdaptationCompare) {
            f->TakeFile([&] { f->OpenCompareFile(a, b); });
        }
    }
    void OpenSHFile(const std::string& path) override {
        if (ServiceHistoryWindow* f = Windows().ServiceHistory) {
            f->TakeFile([&] { f->OpenSHFile(path); });
        }
    }
    void OpenBCFile(const std::string& m, const std::string& g) override {
        if (HvBatteryWindow* f = Windows().HvBattery) {
            f->TakeFile([&] { f->OpenBCFile(m, g); });
        }
    }
    void OpenNewBCFile(const std::string& m, const std::string& g) override {
        if (HvBatteryWindow* f = Windows().HvBattery) {
            f->TakeFile([&] { f->OpenNewBCFile(m, g); });
        }
    }
    void OpenLampHexFile(const std::string& path) override { w_.OpenLampHexFile(path); }

private:
    MainWindow& w_;
};

void ShowIntakeMessages(const IntakeMessages& messages) {
    for (const IntakeMessage& m : messages) {
        if (m.error)
            Dialogs().ShowError(m.text);
        else
            Dialogs().ShowMessage(m.text);
    }
}

// One per control: a window owns its drop target. The dropped names are
// taken from the drop's list of file addresses byte for byte: a name that is
// not valid UTF-8 (copied from an old share) opens by its own bytes, where the
// toolkit's own file list would hand over a re-encoded name that names no file.
class IntakeDropTarget : public wxFileDropTarget {
public:
    explicit IntakeDropTarget(MainWindow* w) : w_(w) {
        SetDataObject(new wxCustomDataObject(wxDataFormat(wxDF_FILENAME)));
    }
    // The drop's list of file addresses, as the desktop sent it.
    wxDragResult OnData(wxCoord, wxCoord, wxDragResult def) override {
        if (!GetData()) return wxDragNone;
        auto* data = static_cast<wxCustomDataObject*>(GetDataObject());
        const std::string uris(static_cast<const char*>(data->GetData()), data->GetSize());
        std::vector<std::string> paths = PathsFromClipboardText(uris);
        if (paths.empty()) return wxDragNone;
        Take(std::move(paths));
        return def;
    }
    // Names handed over as text (UTF-8).
    bool OnDropFiles(wxCoord, wxCoord, const wxArrayString& names) override {
        std::vector<std::string> paths;
        for (const wxString& n : names) paths.push_back(ToUtf8(n));
        Take(std::move(paths));
        return true;
    }

private:
    void Take(std::vector<std::string> paths) {
        // Handled after the drag-and-drop exchange has ended, so that an error
        // box never stands inside the platform's drop protocol.
        w_->CallAfter([w = w_, paths = std::move(paths)] { w->WMDropFiles(paths); });
    }
    MainWindow* w_;
};

void RegisterTree(wxWindow* window, MainWindow* form) {
    window->SetDropTarget(new IntakeDropTarget(form));
    for (wxWindow* child : window->GetChildren())
        if (!child->IsTopLevel()) RegisterTree(child, form);
}

}  // namespace

void MainWindow::RegisterDropTargets() {
    // Under GTK a text control takes drops for itself: the frame's target
    // alone would miss every drop on the report view and the fields.
    RegisterTree(this, this);
}

void MainWindow::WMDropFiles(const std::vector<std::string>& paths) {
    // The drop's own boxes are answered before a tool window takes the drop's
    // files: a tool window opened meanwhile would cover the box, and the
    // keyboard would come back to the main window behind the tool window.
    dropBoxOpen_ = true;
    ShowingFailures([&] { ShowIntakeMessages(ClassifyDrop(AppState(), paths)); });
    dropBoxOpen_ = false;
}

void MainWindow::Timer1Timer() {
    // A tick during a dialog opened by an earlier tick's hand-over does nothing.
    if (dispatching_ || closing_ || dropBoxOpen_) return;
    dispatching_ = true;
    ShowingFailures([&] {
        WindowTools tools(*this);
        ShowIntakeMessages(DispatchTick(AppState(), tools));
    });
    dispatching_ = false;
}

void MainWindow::InsertPaste2UDSadaptationfiles1Click() {
    ShowingFailures([&] {
        std::optional<std::vector<std::string>> files;
        std::vector<std::string> list = ClipboardGetFiles();
        if (list.empty()) list = PathsFromClipboardText(ClipboardGetText());
        if (!list.empty()) files = std::move(list);
        ShowIntakeMessages(PasteComparePair(AppState(), files));
    });
}

void MainWindow::WMSyscommand(int command) {
    switch (command) {
        case kCmdAbout:
            if (Dialogs().Message(txt::AboutText, MsgKind::Confirmation, MsgButtons::YesNo) == MsgResult::Yes) {
                std::string page = DownloadPage(AppState().SiteSelector);
                if (!page.empty()) ShellOpenFile(page, "");
            }
            break;
        case kCmdInjectorCoding:
            if (Windows().InjectorCode) {
                Windows().InjectorCode->ShowInFront();
            }
            break;
        case kCmdAnalyzeLogs:
            if (Windows().LogAnalyser) {
                Windows().LogAnalyser->ShowInFront();
            }
            break;
        default: break;
    }
    // The commands are the menu's own items here, so there is no further menu
    // item to click and no platform handling to pass them on to.
}

void MainWindow::Prog12BatHistClick() {
    // The button always lets the user choose a file; dropped and command-line
    // files reach the battery window through the dispatcher.
    ShowingFailures([&] {
        WindowTools tools(*this);
        tools.OpenBatFile("");
    });
}

void MainWindow::ProgCompare() {
    ShowingFailures([&] {
        WindowTools tools(*this);
        StartCompare(AppState(), tools);
    });
}

void MainWindow::ProgServHistClick() {
    ShowingFailures([&] {
        WindowTools tools(*this);
        StartServHist(AppState(), tools);
    });
}

void MainWindow::ProgLampHexClick() {
    ShowingFailures([&] {
        WindowTools tools(*this);
        StartLampHex(AppState(), tools);
    });
}

void MainWindow::ProgBatCalcClick() {
    ShowingFailures([&] {
        WindowTools tools(*this);
        ShowIntakeMessages(StartBatCalc(AppState(), tools));
    });
}

}  // namespace ostrevik
