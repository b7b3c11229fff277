#include "viewers/dyse_form.h"

namespace ostrevik {

TDyse_form::TDyse_form(wxWindow* owner) : ToolWindow(owner, "CFW Injector coding", wxSize(492, 215)) {}

}  // namespace ostrevik
