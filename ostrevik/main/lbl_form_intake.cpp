// Drops, the dispatcher timer, paste and the system-menu commands. Filled by the intake work.
#include "main/lbl_form.h"

namespace ostrevik {

void TLBLForm::WMDropFiles(const std::vector<std::string>& paths) { (void)paths; }
void TLBLForm::RegisterDropTargets() {}
void TLBLForm::Timer1Timer() {}
void TLBLForm::InsertPaste2UDSadaptationfiles1Click() {}
void TLBLForm::WMSyscommand(int command) { (void)command; }
void TLBLForm::Prog12BatHistClick() {}
void TLBLForm::ProgCompare() {}
void TLBLForm::ProgServHistClick() {}
void TLBLForm::ProgLampHexClick() {}
void TLBLForm::ProgBatCalcClick() {}

}  // namespace ostrevik
