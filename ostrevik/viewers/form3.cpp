#include "viewers/form3.h"

namespace ostrevik {

TForm3::TForm3(wxWindow* owner) : ToolWindow(owner, "Analyze coding and adaptation log files", wxSize(700, 500)) {}

}  // namespace ostrevik
