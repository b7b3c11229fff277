// Report opening. Filled by the report-opening work.
#include "main/lbl_form.h"

namespace ostrevik {

void TLBLForm::OpenCar(const std::string& Filnavn) { (void)Filnavn; }
void TLBLForm::ShowMakeLinks() {}
void TLBLForm::ShowCountryFlag() {}

}  // namespace ostrevik
