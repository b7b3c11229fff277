#include "viewers/form3.h"

namespace ostrevik {

TForm3::TForm3(wxWindow* owner) : ToolWindow(owner, "Logfile analyzer - [ESC] to close", wxSize(594, 235)) {}

}  // namespace ostrevik
