// Field, list and print handlers of the main window. The rules are in
// main_handlers.h; this file reads the controls and puts the results back.
#include <wx/colour.h>

#include "app/app_state.h"
#include "main/main_window.h"
#include "main/main_handlers.h"
#include "platform/dialogs.h"
#include "platform/pascal_text.h"
#include "platform/printing.h"
#include "platform/shell_open.h"
#include "platform/wx_platform.h"
#include "platform/wx_text.h"
#include "resources/strings_intake.h"
#include "vehicle/engine_data.h"
#include "vehicle/vehicle_context.h"

namespace ostrevik {

void MainWindow::ComboBox1Change() {
    ShowingFailures([&] {
        int sel = ComboBox1->GetSelection();
        std::optional<std::string> chosen;
        if (sel != wxNOT_FOUND) chosen = ToAnsi(ComboBox1->GetString(static_cast<unsigned>(sel)));
        const OstrevikState& st = AppState();
        DtcChoice choice =
            FaultCodeChoice(settings_.DtcWiki, chosen, ToAnsi(ComboBox1->GetValue()), st.DtcList, st.DtcCount);
        if (!choice.address.empty()) ShellOpenFile(choice.address, "");
        if (choice.jumpLine) Richedit->ScrollLineToTop(*choice.jumpLine);
    });
}

void MainWindow::ComboBox3Click() {
    std::string line = ModelYearLine(ComboBox3->GetSelection());
    if (line.empty()) return;
    Richedit->Clear();
    Richedit->AppendText(FromAnsi(line));
}

void MainWindow::TreeView1Click() {
    _ddtc->SetBackgroundColour(*wxWHITE);
    _ddtc->Refresh();
    AppState().TreeFolderChosen = true;
    ShowingFailures([&] { OpenCar(""); });
}

void MainWindow::StatusBar1Click() { ShellOpenFile(AppState().CurrentFilePath, ""); }

void MainWindow::_dvinClick(wxTextCtrl* field) {
    if (!field) return;
    const bool decoded = field == _dvin || field == _dmyear || field == _dmake || field == _dmodel ||
                         field == _dvariant || field == _dmodeltype || field == _dplatform;
    FieldCopy copy = CopyFieldText(ToAnsi(field->GetValue()), decoded, field == _dvin);
    if (copy.askPartsCatalogue &&
        Dialogs().Message(txt::VinCopiedQuestion, MsgKind::Confirmation, MsgButtons::YesNo, txt::ConfirmCaption,
                          MsgResult::No) == MsgResult::Yes)
        ShellOpenFile(factory::kPartsCatalogue, "");
    if (!copy.text.empty()) ClipboardSetText(ToUtf8(FromAnsi(copy.text)));
}

void MainWindow::_dpowerDblClick() {
    UnitToggle t = TogglePower(ToAnsi(_dpower->GetValue()), AppState().PowerInHp);
    if (!t.error.empty()) {
        Dialogs().ShowError(t.error);
        return;
    }
    if (!t.changed) return;
    _dpower->ChangeValue(FromAnsi(t.text));
    AppState().PowerInHp = t.flag;
}

void MainWindow::_dmileageDblClick() {
    UnitToggle t = ToggleMileage(ToAnsi(_dmileage->GetValue()), AppState().MileageInKm);
    if (!t.error.empty()) {
        Dialogs().ShowError(t.error);
        return;
    }
    if (!t.changed) return;
    _dmileage->ChangeValue(FromAnsi(t.text));
    AppState().MileageInKm = t.flag;
}

void MainWindow::_dengineClick() {
    if (closing_ || IsBeingDeleted()) return;
    ShowingFailures([&] {
        OstrevikState& st = AppState();
        st.VehicleData.Engine = EngineCodeFromField(ToAnsi(_dengine->GetValue()));
        VehicleContext ctx(st);
        FindengineData(ctx);
        ApplyVehicleDisplay(ctx.display);
        // The engine table writes the power in horsepower.
        if (ctx.display.fields.count(VehicleField::dpower)) st.PowerInHp = true;
    });
}

void MainWindow::_mPrintClick() {
    std::vector<std::string> lines;
    for (int i = 0; i < Richedit->GetNumberOfLines(); ++i) lines.push_back(ToUtf8(Richedit->GetLineText(i)));
    if (PrintTextLines(this, PrintScanLines(lines), Richedit->GetFont(), txt::PrintScanTitle) == PrintOutcome::Failed)
        Dialogs().ShowError(txt::PrintFailed);
}

void MainWindow::_mPrintScreenClick() {
    if (PrintWindowImage(this, txt::PrintScreenTitle) == PrintOutcome::Failed) Dialogs().ShowError(txt::PrintFailed);
}

void MainWindow::_mCopyallClick() {
    Richedit->SelectAll();
    ClipboardSetText(ToUtf8(Richedit->GetValue()));
}

void MainWindow::_mFaultStatus1Click() { Dialogs().ShowMessage(FaultStatusText()); }

void MainWindow::_mFaultpriorityClick() { Dialogs().ShowMessage(FaultPriorityText()); }

}  // namespace ostrevik
