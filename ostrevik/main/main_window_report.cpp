// The report reader's result onto the main window: the report view, the
// fault-code list, the module-list and count fields, the caption and the
// messages. The rules live in report_reader.cpp.
//
// A report is read beside the window (ReportLoad): the window keeps answering
// while a large report is read, the view fills with the report's text as the
// reader makes it, and the fault-code list, the fields and the messages follow
// once the read has ended. Each turn of the event loop does a slice of that
// work. A newer report and closing the window drop the read under way.
#include <wx/font.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "app/app_state.h"
#include "main/main_window.h"
#include "report/report_load.h"
#include "report/report_reader.h"
#include "platform/dialogs.h"
#include "platform/pascal_text.h"
#include "platform/text_view.h"
#include "platform/wx_text.h"

namespace ostrevik {

namespace {

std::filesystem::path PathFromUtf8(const std::string& utf8) {
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

// A report read and shown within this is shown before the opening returns, as
// if it had been read in the window: the pointer does not flicker for a small
// report, and what opens it finds it shown.
constexpr std::chrono::milliseconds kShownAtOnce{120};
constexpr uintmax_t kShownAtOnceBytes = 2'000'000;  // a report larger than this is read for longer
// The window's share of showing a large report, per turn of its event loop.
constexpr std::chrono::milliseconds kShowSlice{40};
constexpr size_t kSliceBytes = 1 << 20;
constexpr size_t kSliceCodes = 2000;

}  // namespace

bool MainWindow::OpenScanFile(const std::string& reportPath) {
    StopReportRead();
    LoadedReport loaded;
    loaded.result = ReadReport(PathFromUtf8(reportPath), AppState());
    Richedit->Fill(ReportViewText(loaded.result.lines));
    ShowFaultCodes(loaded.result.faultCodes, 0, loaded.result.faultCodes.size());
    return ShowReportFields(loaded.result);
}

void MainWindow::ShowFaultCodes(const std::vector<std::string>& codes, size_t from, size_t to) {
    if (from >= to) return;
    wxArrayString items;
    items.reserve(to - from);
    for (size_t i = from; i < to; ++i) items.push_back(FromUtf8(codes[i]));
    ComboBox1->Append(items);
}

bool MainWindow::ShowReportFields(const ReportResult& r) {
    SetTitle(r.lowVoltageCaption ? FromUtf8(*r.lowVoltageCaption) : ProgramTitle());
    _sfd->SetLabel(FromUtf8(r.sfdLabel));
    wxFont sfdFont = _sfd->GetFont();
    sfdFont.SetWeight(r.sfdLabelBold ? wxFONTWEIGHT_BOLD : wxFONTWEIGHT_NORMAL);
    _sfd->SetFont(sfdFont);
    _ddistrb->ChangeValue(FromUtf8(UpperCaseAscii(r.distributor)));
    if (r.mileage) _dmileage->ChangeValue(FromUtf8(*r.mileage));
    if (r.completed) {
        if (r.dtcCountHint.empty()) _ddtc->UnsetToolTip();
        else _ddtc->SetToolTip(FromUtf8(r.dtcCountHint));
    }
    if (r.dtcCountText) _ddtc->ChangeValue(FromUtf8(*r.dtcCountText));
    if (r.sfdModules) E_sfd->ChangeValue(FromUtf8(*r.sfdModules));
    if (r.milModules) E_MIL->ChangeValue(FromUtf8(*r.milModules));

    for (const ReportMessage& m : r.messages) Dialogs().Message(m.text, m.kind, m.buttons);
    return !r.conversionFailed;
}

void MainWindow::ReadReportBeside(const std::string& reportPath, std::function<void()> shown) {
    StopReportRead();
    const unsigned number = reportReadNumber_;
    reportShown_ = std::move(shown);
    const std::filesystem::path path = PathFromUtf8(reportPath);
    std::error_code ec;
    const uintmax_t bytes = std::filesystem::file_size(path, ec);
    Richedit->StartFill(ec ? 0 : static_cast<size_t>(bytes));
    codesShown_ = 0;
    // The worker only asks for the window's attention; the window looks at
    // the read itself, on its own thread.
    reportLoad_ = std::make_unique<ReportLoad>(path, AppState(), [this, number] {
        CallAfter([this, number] {
            if (number == reportReadNumber_) ShowMoreOfReportSoon();
        });
    });
    // The first moment the window fills the view as the parts come, without
    // answering: a small report (or one that cannot be read) is then shown
    // when this returns. A large one takes longer anyway, and the window
    // answers from the start.
    const auto until = std::chrono::steady_clock::now() + kShownAtOnce;
    if (ec || bytes <= kShownAtOnceBytes) {
        do {
            if (reportLoad_) reportLoad_->WaitForPart(until);
            if (ShowMoreOfReport() == ReportShowing::Done) return;
        } while (std::chrono::steady_clock::now() < until);
    }
    SetCursor(wxCursor(wxCURSOR_ARROWWAIT));
    ShowMoreOfReportSoon();
}

void MainWindow::ShowMoreOfReportSoon() {
    if (reportIdleBound_ || !ReportReadRunning() || closing_) return;
    reportIdleBound_ = true;
    Bind(wxEVT_IDLE, &MainWindow::OnReportIdle, this);
}

void MainWindow::OnReportIdle(wxIdleEvent& event) {
    event.Skip();
    if (ReportReadRunning() && !closing_ && ShowMoreOfReport() == ReportShowing::Working) {
        event.RequestMore();
        return;
    }
    // Done, or waiting for the reader's next part: its word binds this again.
    if (reportIdleBound_) Unbind(wxEVT_IDLE, &MainWindow::OnReportIdle, this);
    reportIdleBound_ = false;
}

MainWindow::ReportShowing MainWindow::ShowMoreOfReport() {
    const auto end = std::chrono::steady_clock::now() + kShowSlice;
    if (reportLoad_) {
        // Looked at first: every part is ready once the read has ended.
        const bool ended = reportLoad_->Ended();
        for (ViewText& part : reportLoad_->TakeParts()) Richedit->AddToFill(std::move(part));
        if (ended) {
            showing_ = std::make_unique<LoadedReport>(reportLoad_->Take());
            reportLoad_.reset();
            TakeReportFacts(AppState(), showing_->facts);
        }
    }
    bool filled = false;
    while (!(filled = Richedit->FillMore(kSliceBytes)) && std::chrono::steady_clock::now() < end) {
    }
    if (!filled) return ReportShowing::Working;
    if (!showing_) return ReportShowing::Waiting;

    // The list's codes in steps, as long as the slice lasts.
    const std::vector<std::string>& codes = showing_->result.faultCodes;
    while (codesShown_ < codes.size()) {
        const size_t to = std::min(codes.size(), codesShown_ + kSliceCodes);
        ShowFaultCodes(codes, codesShown_, to);
        codesShown_ = to;
        if (std::chrono::steady_clock::now() >= end) break;
    }
    if (codesShown_ < codes.size()) return ReportShowing::Working;

    // Shown: the fields, the messages and the rest of the opening. Taken out
    // first, as a message box runs its own event loop.
    const std::unique_ptr<LoadedReport> loaded = std::move(showing_);
    std::function<void()> shown = std::move(reportShown_);
    StopReportRead();
    // The dispatcher waits while the report's boxes are open, as it did when
    // the report was read inside its tick.
    const bool dispatching = dispatching_;
    dispatching_ = true;
    ShowingFailures([&] {
        if (ShowReportFields(loaded->result) && shown) shown();
    });
    dispatching_ = dispatching;
    return ReportShowing::Done;
}

void MainWindow::StopReportRead() {
    ++reportReadNumber_;
    reportShown_ = nullptr;
    if (!reportLoad_ && !showing_) return;
    reportLoad_.reset();
    showing_.reset();
    SetCursor(wxNullCursor);
}

bool MainWindow::ReportReadRunning() const { return reportLoad_ || showing_; }

}  // namespace ostrevik
