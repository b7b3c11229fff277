// The link and program buttons of the main window. The rules are in links.h;
// this file binds the controls and hands the chosen target to ShellOpenFile.
#include "app/app_state.h"
#include "links/links.h"
#include "main/main_window.h"
#include "platform/dialogs.h"
#include "platform/shell_open.h"
#include "platform/wx_text.h"
#include "resources/strings.h"

namespace ostrevik {

namespace {

// The address settings as they are now (read at the click, like every link).
LinkAddresses Addresses() { return LinkAddresses::Read(AppState().ProgramFolder / "ostrevik.ini"); }

void Carry(const LinkAction& action) {
    switch (action.kind) {
        case LinkAction::Nothing: break;
        case LinkAction::Open: ShellOpenFile(action.target, action.workingFolder); break;
        case LinkAction::Message: Dialogs().ShowMessage(action.message); break;
    }
}

}  // namespace

void MainWindow::BindLinkEvents() {
    for (int i : {1, 2, 3, 4, 5, 7, 8, 9, 10, 11})
        Prog[static_cast<size_t>(i)]->Bind(wxEVT_BUTTON, [this, i](wxCommandEvent&) { ProgStart(i); });
    Prog[13]->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Prog13CodingCompare(); });
    Prog[18]->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Prog18Script(); });
    for (int i = 1; i <= 5; ++i)
        knap[static_cast<size_t>(i)]->Bind(wxEVT_BUTTON, [this, i](wxCommandEvent&) { knapClick(i); });
    knap[6]->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { _ddistrShopClick(); });
    _manufactorlink->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { _manufactorlinkDblClick(); });
    _manufactorlinkUS->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { _manufactorlinkUSClick(); });
    _ddistrb->Bind(wxEVT_LEFT_DCLICK, [this](wxMouseEvent&) { _ddistrbDblClick(); });
    _dplate->Bind(wxEVT_LEFT_DCLICK, [this](wxMouseEvent&) { _dplateClick(); });
    _dproduced->Bind(wxEVT_LEFT_DCLICK, [this](wxMouseEvent&) { _dproducedClick(); });
    _dengine->Bind(wxEVT_LEFT_DCLICK, [this](wxMouseEvent& e) {
        _dengineDblClick();
        e.Skip();  // the editable field still selects the word
    });
    Prog6Sendscan->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { SendFSClick(); });
}

void MainWindow::ProgStart(int button) {
    // Prog1..Prog5 open Link7..Link11, Prog7..Prog11 open Link12..Link16.
    const int setting = button <= 5 ? button + 6 : button + 5;
    ShowingFailures([&] {
        Carry(ProgramButton(setting, settings_.Links[static_cast<size_t>(setting)], AppState().ProgramFolder,
                            Addresses()));
    });
}

void MainWindow::knapClick(int button) {
    ShowingFailures([&] { Carry(LinkButton(settings_.Links[static_cast<size_t>(button)], AppState().ProgramFolder)); });
}

void MainWindow::Prog13CodingCompare() {
    ShowingFailures([&] { Carry(HiddenProgramButton(settings_.Links[18], AppState().ProgramFolder)); });
}

void MainWindow::Prog18Script() {
    ShowingFailures([&] { Carry(HiddenProgramButton(settings_.Links[19], AppState().ProgramFolder)); });
}

void MainWindow::_ddistrbDblClick() {
    ShowingFailures([&] { Carry(DistributorHomeLink(Addresses(), AppState().DistributorIndex)); });
}

void MainWindow::_ddistrShopClick() {
    ShowingFailures([&] { Carry(DistributorShopLink(Addresses(), AppState().DistributorIndex)); });
}

void MainWindow::_manufactorlinkDblClick() {
    ShowingFailures([&] { Carry(RepairPortalLink(Addresses(), AppState().MakeCode, false)); });
}

void MainWindow::_manufactorlinkUSClick() {
    ShowingFailures([&] { Carry(RepairPortalLink(Addresses(), AppState().MakeCode, true)); });
}

void MainWindow::_dplateClick() {
    // The Danish text set is recognised by its word for "Unknown".
    const bool danish = std::string(txt::Unknown) == "Ukendt";
    ShowingFailures([&] { Carry(VehicleRegisterLink(Addresses(), danish)); });
}

void MainWindow::_dproducedClick() {
    ShowingFailures([&] { Carry(MapSearchLink(Addresses(), ToUtf8(_dproduced->GetValue()))); });
}

void MainWindow::_dengineDblClick() {
    ShowingFailures([&] { Carry(EngineListLink(Addresses())); });
}

}  // namespace ostrevik
