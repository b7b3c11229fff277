// The report reader's result onto the main window. Filled by the report-reader work.
#include "main/lbl_form.h"

namespace ostrevik {

void TLBLForm::OpenScanFile(const std::string& Fil1) { (void)Fil1; }

}  // namespace ostrevik
