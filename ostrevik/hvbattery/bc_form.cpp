#include "hvbattery/bc_form.h"

namespace ostrevik {

TBCForm::TBCForm(wxWindow* owner) : ToolWindow(owner, "HV Battery information", wxSize(594, 661)) {}

void TBCForm::OpenBCFile(const std::string& Fil1, const std::string& Fil2) { (void)Fil1; (void)Fil2; }
void TBCForm::OpenNewBCFile(const std::string& Fil1, const std::string& Fil2) { (void)Fil1; (void)Fil2; }

}  // namespace ostrevik
