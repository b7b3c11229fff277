#include "viewers/service_history_window.h"

namespace ostrevik {

ServiceHistoryWindow::ServiceHistoryWindow(wxWindow* owner) : ToolWindow(owner, "Service History", wxSize(594, 597)) {}

void ServiceHistoryWindow::OpenSHFile(const std::string& mapPath) { (void)mapPath; }

}  // namespace ostrevik
