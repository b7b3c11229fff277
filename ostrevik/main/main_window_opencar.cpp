// Report opening: the one road by which a report reaches the main window, and
// the upload preparation that the send-scan request asks of it. The rules are
// in report_opening.h and vehicle/vehicle_decoding.h; this file asks the user
// and puts their results on the controls.
#include <wx/dcmemory.h>
#include <wx/log.h>
#include <wx/image.h>
#include <wx/settings.h>

#include "app/app_state.h"
#include "main/main_window.h"
#include "report/report_opening.h"
#include "platform/dialogs.h"
#include "platform/pascal_text.h"
#include "platform/wx_text.h"
#include "resources/strings.h"
#include "resources/strings_vehicle.h"
#include "vehicle/vehicle_decoding.h"

namespace ostrevik {

namespace {

wxColour ToColour(Rgb rgb) {
    if (rgb == kSystemWindowColour) return wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW);
    return wxColour(static_cast<unsigned char>(rgb >> 16), static_cast<unsigned char>(rgb >> 8),
                    static_cast<unsigned char>(rgb));
}

// Our own picture for a country outside the table: stripes, and a "P" in the
// blue corner.
wxBitmap PelornUsaPicture() {
    wxBitmap bmp(22, 11, 24);
    wxMemoryDC dc(bmp);
    const wxColour red(178, 34, 52), navy(40, 50, 110);
    for (int y = 0; y < 11; ++y) {
        dc.SetPen(wxPen(y % 2 == 0 ? red : *wxWHITE));
        dc.DrawLine(0, y, 22, y);
    }
    dc.SetPen(wxPen(navy));
    dc.SetBrush(wxBrush(navy));
    dc.DrawRectangle(0, 0, 10, 7);
    dc.SetPen(*wxWHITE_PEN);
    dc.DrawLine(3, 1, 3, 6);  // the stem
    dc.DrawLine(4, 1, 6, 1);  // the bowl
    dc.DrawLine(6, 2, 6, 3);
    dc.DrawLine(4, 3, 6, 3);
    dc.SelectObject(wxNullBitmap);
    return bmp;
}

// Fills the image list once: the 26 flags from the program folder's "flags"
// folder, scaled to 22 x 11, then our picture 26. A missing flag file leaves a
// blank picture in its place, so the numbers stay in step.
void LoadFlagPictures(wxImageList& list) {
    if (list.GetImageCount() > 0) return;
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
    const std::filesystem::path folder = AppState().ProgramFolder / "flags";
    for (int i = 0; i < kFlagCount; ++i) {
        wxImage img;
        std::filesystem::path file = folder / FlagFileName(i);
        if (std::filesystem::exists(file)) {
            wxLogNull quiet;  // a damaged file shows no flag, not a log box
            img.LoadFile(FromUtf8(file.string()), wxBITMAP_TYPE_PNG);
        }
        if (img.IsOk()) {
            img.Rescale(22, 11, wxIMAGE_QUALITY_NEAREST);
        } else {
            img.Create(22, 11);
            img.SetRGB(wxRect(0, 0, 22, 11), 255, 255, 255);
        }
        list.Add(wxBitmap(img));
    }
    list.Add(PelornUsaPicture());
}

// The opening after the report is shown: the vehicle decoded from the file
// name, the make links, the flag. Throws EConvertError when a number of the
// name does not convert (what was found before it stays shown).
//
// `reportName` is the report's file name as the opening took it: a tool
// window that opens a file while a report is read beside the window puts its
// own file's name into ShortFileName, and the report must not be decoded from
// that.
void DecodeOpenedReport(MainWindow& w, const std::string& shownScanFileName, const std::string& reportName) {
    OstrevikState& st = AppState();
    st.ShownScanFileName = shownScanFileName;
    st.ShortFileName = WithoutExtension(reportName);
    VehicleContext ctx(st);
    try {
        ReadCarFromFileName(ctx, st.ShortFileName);
    } catch (const EConvertError&) {
        // What the road found before the failing number stays shown.
        w.ApplyVehicleDisplay(ctx.display);
        throw;
    }
    w.ApplyVehicleDisplay(ctx.display);
    w.ShowMakeLinks();
    w.ShowCountryFlag();
    w.Richedit->SetFocus();
    w.Richedit->SetInsertionPoint(0);
    w.Richedit->ShowPosition(0);
    w._dsearch->SetFocus();
}

// The opening proper, once CurrentFilePath names the report. False when a
// number in the report did not convert: the reader has shown its message and
// the opening ends there, keeping what was shown.
//
// `beside`: the report is read on a worker thread and the opening ends when it
// is shown, the window answering meanwhile; the result is then always true.
// An upload needs the outcome at once, so it reads in the window.
bool OpenReport(MainWindow& w, bool beside) {
    OstrevikState& st = AppState();
    if (!st.CurrentFilePath.empty()) st.LoadedReportPath = st.CurrentFilePath;
    w.Clear();
    st.ShortFileName = ShortNameOf(st.CurrentFilePath);
    w.StatusBar1->SetStatusText(FromUtf8(std::filesystem::path(st.CurrentFilePath).filename().string()), 0);
    // Taken now: a report dropped while this one is read must still be opened,
    // and the tool windows write ShortFileName and CurrentFilePath meanwhile.
    const std::string shownScanFileName = st.ScanFileName;
    const std::string reportName = st.ShortFileName;
    if (beside) {
        w.ReadReportBeside(st.CurrentFilePath, [&w, shownScanFileName, reportName] {
            // As in OpenCar: a failure of the decoding ends the opening with its message.
            try {
                DecodeOpenedReport(w, shownScanFileName, reportName);
            } catch (const std::exception& e) {
                Dialogs().ShowError(e.what());
            }
        });
        return true;
    }
    if (!w.OpenScanFile(st.CurrentFilePath)) return false;
    DecodeOpenedReport(w, shownScanFileName, reportName);
    return true;
}

}  // namespace

void MainWindow::OpenCar(const std::string& fileOrMode) {
    OstrevikState& st = AppState();
    const OpenCarRequest request = ParseOpenCarRequest(fileOrMode);
    const bool upload = IsUploadMode(request.mode);
    try {
        if (request.mode == OpenCarMode::OpenPath) {
            st.CurrentFilePath = request.path;
            OpenReport(*this, true);
            return;  // nothing is prepared for an upload on this road
        }
        if (request.mode == OpenCarMode::SendLoaded && !st.LoadedReportPath.empty()) {
            if (PrepareSendLoaded(st, UploadPayloadFolder()) != UploadPrepared::Ready)
                Dialogs().ShowError(txt::Lort);
            return;  // the loaded report is not read again
        }

        std::optional<std::string> node;
        wxTreeItemId selected = TreeView1->GetSelection();
        if (selected.IsOk()) node = ToUtf8(TreeView1->GetItemText(selected));
        const std::string treeFolder = TreeFolderName(st.TreeFolderChosen, node);
        const std::vector<std::string> chosen =
            Dialogs().OpenFiles(ReportOpenDialog(DialogStartFolder(request.mode, treeFolder, st.ProgramFolder)));
        if (!chosen.empty() && !CanOpenForReading(chosen.front())) {
            if (upload) ForgetUpload(st);
            Dialogs().ShowError(txt::Lort);
            return;
        }
        if (chosen.empty()) {
            Dialogs().ShowMessage(txt::NoFullsweepChosen);
            st.UploadCount = 0;
            return;
        }
        st.LoadedReportPath = chosen.front();
        // Without a loaded report there is nothing to send: the chosen report
        // is only opened, and nothing of an earlier choice may go out.
        if (request.mode == OpenCarMode::SendLoaded) ForgetUpload(st);
        if (request.mode == OpenCarMode::ChooseForUpload) {
            switch (PrepareChosenUpload(st, chosen, UploadPayloadFolder())) {
                case UploadPrepared::Ready: break;
                case UploadPrepared::TooLarge: Dialogs().ShowError(txt::UploadMax500kB); break;
                case UploadPrepared::Failed: Dialogs().ShowError(txt::Lort); return;
            }
        }
        st.CurrentFilePath = chosen.front();
        if (!OpenReport(*this, !upload) && upload) ForgetUpload(st);
    } catch (const std::exception& e) {
        // A conversion error in the reader or the decoders, or a chosen file
        // that cannot be opened for its size, ends the request here.
        if (upload) ForgetUpload(st);
        Dialogs().ShowError(e.what());
    }
}

// Used by the decoding road and by the re-decoding after an edited engine
// code, so both put the fields on the window the same way.
void MainWindow::ApplyVehicleDisplay(const VehicleDisplay& display) {
    for (const auto& [field, update] : display.fields) {
        if (field == VehicleField::StatusPanel1) {
            if (update.text) StatusBar1->SetStatusText(FromAnsi(*update.text), 1);
            continue;
        }
        wxTextCtrl* control = nullptr;
        switch (field) {
            case VehicleField::dvin: control = _dvin; break;
            case VehicleField::dmyear: control = _dmyear; break;
            case VehicleField::dplate: control = _dplate; break;
            case VehicleField::dmake: control = _dmake; break;
            case VehicleField::dmodel: control = _dmodel; break;
            case VehicleField::dvariant: control = _dvariant; break;
            case VehicleField::dmodeltype: control = _dmodeltype; break;
            case VehicleField::dplatform: control = _dplatform; break;
            case VehicleField::dproduced: control = _dproduced; break;
            case VehicleField::dvol: control = _dvol; break;
            case VehicleField::dcyl: control = _dcyl; break;
            case VehicleField::dpower: control = _dpower; break;
            case VehicleField::dengine: control = _dengine; break;
            case VehicleField::ddtc: control = _ddtc; break;
            case VehicleField::decu: control = _decu; break;
            case VehicleField::StatusPanel1: break;
        }
        if (!control) continue;
        if (update.colour) {
            control->SetBackgroundColour(ToColour(*update.colour));
            control->Refresh();
        }
        if (update.text) control->ChangeValue(FromAnsi(*update.text));
        if (update.hint) control->SetToolTip(FromAnsi(*update.hint));
    }
    for (const std::string& message : display.messages) Dialogs().ShowError(message);
}

void MainWindow::ShowMakeLinks() {
    std::optional<MakeLinks> links = MakeLinkTable(AppState().MakeCode);
    if (!links) return;  // both links keep what they showed
    _manufactorlink->SetLabel(FromUtf8(links->caption));
    _manufactorlink->SetToolTip(FromUtf8(links->hint));
    _manufactorlinkUS->SetLabel(FromUtf8(links->captionUS));
    _manufactorlinkUS->SetToolTip(FromUtf8(links->hintUS));
}

void MainWindow::ShowCountryFlag() {
    LoadFlagPictures(ImageList1);
    CountryFlag flag = CountryFlagTable(AppState().CountryName);
    Image2->SetBitmap(wxNullBitmap);
    Image2->SetBitmap(ImageList1.GetBitmap(flag.image));
    Image2->SetToolTip(FromUtf8(flag.hint));
}

}  // namespace ostrevik
