#include "battery12v/form1.h"

namespace ostrevik {

TForm1::TForm1(wxWindow* owner) : ToolWindow(owner, "Battery history", wxSize(594, 597)) {}

void TForm1::OpenBatFile(const std::string& Fil2) { (void)Fil2; }

}  // namespace ostrevik
