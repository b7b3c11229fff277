#include "viewers/log_analyser_window.h"

namespace ostrevik {

LogAnalyserWindow::LogAnalyserWindow(wxWindow* owner) : ToolWindow(owner, "Logfile analyzer - [ESC] to close", wxSize(594, 235)) {}

}  // namespace ostrevik
