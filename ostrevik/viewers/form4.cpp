#include "viewers/form4.h"

namespace ostrevik {

TForm4::TForm4(wxWindow* owner) : ToolWindow(owner, "Compare UDS adaptation files", wxSize(596, 597)) {}

void TForm4::OpenCompareFile(const std::string& Fil_1, const std::string& Fil_2) { (void)Fil_1; (void)Fil_2; }

}  // namespace ostrevik
