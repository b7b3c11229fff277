#include "main/send_scan_window.h"

namespace ostrevik {

SendScanWindow::SendScanWindow(wxWindow* owner) : ToolWindow(owner, "Enter your data - Send Fullsweep", wxSize(511, 200)) {}

}  // namespace ostrevik
