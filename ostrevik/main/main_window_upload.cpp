// The send-scan button and the upload the dispatcher runs for the send-scan
// window's requests. The rules are in scan_upload.h; this file shows the
// window, the transfer's progress and the status text.
#include <wx/progdlg.h>

#include <algorithm>
#include <filesystem>
#include <memory>

#include "app/app_state.h"
#include "main/main_window.h"
#include "main/program_windows.h"
#include "links/scan_upload.h"
#include "main/send_scan_window.h"
#include "platform/dialogs.h"
#include "platform/pascal_text.h"
#include "platform/wx_platform.h"
#include "platform/wx_text.h"
#include "resources/strings.h"
#include "resources/strings_upload.h"

namespace ostrevik {

namespace {

// Closes the progress box: hidden at once, which gives the other windows
// back their input, and destroyed by the toolkit once nothing it is still
// handling refers to it (deleted at once, the box would go while the
// toolkit and the accessibility bridge may still hold parts of it).
struct CloseProgressBox {
    void operator()(wxProgressDialog* box) const {
        box->Hide();
        box->Destroy();
    }
};

class WindowUploadRoad : public UploadRoad {
public:
    explicit WindowUploadRoad(MainWindow& w)
        : w_(w), settings_(ReadUploadSettings(AppState().ProgramFolder / "ostrevik.ini")) {}

    void OpenCar(const std::string& mode) override { w_.OpenCar(mode); }

    bool Send(const std::string& localPath, const std::string& remoteName, const std::string& shownPath) override {
        const std::string name = std::filesystem::path(shownPath).filename().string();
        // The bar counts thousandths of the file, so any size fits its range.
        auto text = [name](int64_t done, int64_t total) {
            return FromUtf8(FormatText(txt::SendingFile, {name}) + "\n" +
                            FormatText(txt::BytesSent, {std::to_string(done), std::to_string(total)}));
        };
        std::error_code ec;
        const auto size = static_cast<int64_t>(std::filesystem::file_size(localPath, ec));
        // The box belongs to the window the user is in, as every box does.
        std::unique_ptr<wxProgressDialog, CloseProgressBox> progress(
            new wxProgressDialog(FromUtf8(txt::Sendscan), text(0, ec ? 0 : size), 1000, DialogParent(),
                                 wxPD_APP_MODAL | wxPD_CAN_ABORT | wxPD_AUTO_HIDE | wxPD_SMOOTH));
        wxProgressDialog* dialog = progress.get();
        const std::string failure =
            FtpSend(settings_.server, localPath, remoteName, [dialog, text](int64_t done, int64_t total) {
                const int value = total > 0 ? static_cast<int>(std::min<int64_t>(999, done * 1000 / total)) : 0;
                return dialog->Update(value, text(done, total));
            }, shownPath);
        // The progress box goes before any message.
        progress.reset();
        if (failure.empty()) return true;
        Dialogs().ShowMessage(failure);
        return false;
    }

    void SetStatus(const std::string& text) override { w_.StatusBar1->SetStatusText(FromUtf8(text), 0); }

private:
    MainWindow& w_;
    UploadSettings settings_;
};

}  // namespace

void MainWindow::SendFSClick() {
    if (SendScanWindow* f = Windows().SendScan) f->ShowForm();
}

void MainWindow::Startupload() {
    ShowingFailures([&] {
        WindowUploadRoad road(*this);
        ostrevik::Startupload(AppState(), road);
    });
}

}  // namespace ostrevik
