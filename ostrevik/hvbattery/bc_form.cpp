#include "hvbattery/bc_form.h"

namespace ostrevik {

TBCForm::TBCForm(wxWindow* owner) : ToolWindow(owner, "HV Battery information", wxSize(594, 661)) {}

}  // namespace ostrevik
