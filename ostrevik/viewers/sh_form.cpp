#include "viewers/sh_form.h"

namespace ostrevik {

TSHForm::TSHForm(wxWindow* owner) : ToolWindow(owner, "Service History", wxSize(594, 597)) {}

void TSHForm::OpenSHFile(const std::string& Fil2) { (void)Fil2; }

}  // namespace ostrevik
