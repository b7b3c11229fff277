// The lamp configuration converter's entry on the main window. Filled by the lamp-converter work.
#include "main/lbl_form.h"

namespace ostrevik {

void TLBLForm::OpenLampHexFile(const std::string& Fil1) { (void)Fil1; }

}  // namespace ostrevik
