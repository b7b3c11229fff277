#include "viewers/injector_code_window.h"

namespace ostrevik {

InjectorCodeWindow::InjectorCodeWindow(wxWindow* owner) : ToolWindow(owner, "CFW Injector coding", wxSize(492, 215)) {}

}  // namespace ostrevik
