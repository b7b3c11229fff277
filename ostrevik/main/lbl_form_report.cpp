// The report reader's result onto the main window.
#include "main/lbl_form.h"

namespace ostrevik {

bool TLBLForm::OpenScanFile(const std::string& Fil1) {
    (void)Fil1;
    return true;
}

}  // namespace ostrevik
