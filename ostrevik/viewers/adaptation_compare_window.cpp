#include "viewers/adaptation_compare_window.h"

#include "app/app_state.h"

namespace ostrevik {

AdaptationCompareWindow::AdaptationCompareWindow(wxWindow* owner) : ToolWindow(owner, "Compare UDS adaptation files", wxSize(596, 597)) {}

void AdaptationCompareWindow::OpenCompareFile(const std::string& firstPath, const std::string& secondPath) {
    (void)firstPath;
    (void)secondPath;
    AppState().ComparePending = false;
}

}  // namespace ostrevik
