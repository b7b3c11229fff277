#include "viewers/form4.h"

namespace ostrevik {

TForm4::TForm4(wxWindow* owner) : ToolWindow(owner, "Compare UDS adaptation files", wxSize(700, 500)) {}

}  // namespace ostrevik
