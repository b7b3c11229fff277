#include "main/form2.h"

namespace ostrevik {

TForm2::TForm2(wxWindow* owner) : ToolWindow(owner, "Enter your data - Send Fullsweep", wxSize(511, 200)) {}

}  // namespace ostrevik
