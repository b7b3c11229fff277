// The report reader's result onto the main window: the report view, the
// fault-code list, the module-list and count fields, the caption and the
// messages. The rules live in report_reader.cpp.
#include <wx/font.h>

#include <filesystem>
#include <string>

#include "app/app_state.h"
#include "main/main_window.h"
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

// The whole report goes into the view as one text, the fault lines styled by
// line.
void FillReportView(TextView* view, const std::vector<ReportViewLine>& lines) {
    std::string all;
    size_t size = 0;
    for (const ReportViewLine& l : lines) size += l.text.size() + 1;
    all.reserve(size);
    std::vector<int> faultLines;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].style == ReportLineStyle::FaultLine && !lines[i].text.empty())
            faultLines.push_back(static_cast<int>(i));
        all += lines[i].text;
        if (i + 1 < lines.size()) all += '\n';
    }
    view->Fill(all, faultLines);
}

}  // namespace

bool MainWindow::OpenScanFile(const std::string& reportPath) {
    ReportResult r = ReadReport(PathFromUtf8(reportPath), AppState());

    SetTitle(r.lowVoltageCaption ? FromUtf8(*r.lowVoltageCaption) : ProgramTitle());
    _sfd->SetLabel(FromUtf8(r.sfdLabel));
    wxFont sfdFont = _sfd->GetFont();
    sfdFont.SetWeight(r.sfdLabelBold ? wxFONTWEIGHT_BOLD : wxFONTWEIGHT_NORMAL);
    _sfd->SetFont(sfdFont);
    _ddistrb->ChangeValue(FromUtf8(UpperCaseAscii(r.distributor)));

    FillReportView(Richedit, r.lines);

    if (!r.faultCodes.empty()) {
        wxArrayString items;
        items.reserve(r.faultCodes.size());
        for (const std::string& code : r.faultCodes) items.push_back(FromUtf8(code));
        ComboBox1->Append(items);
    }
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

}  // namespace ostrevik
