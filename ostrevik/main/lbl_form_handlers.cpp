// Field, list and print handlers. Filled by the handlers work.
#include "main/lbl_form.h"

namespace ostrevik {

void TLBLForm::ComboBox1Change() {}
void TLBLForm::ComboBox3Click() {}
void TLBLForm::TreeView1Click() {}
void TLBLForm::StatusBar1Click() {}
void TLBLForm::_dvinClick(wxTextCtrl* field) { (void)field; }
void TLBLForm::_dpowerDblClick() {}
void TLBLForm::_dmileageDblClick() {}
void TLBLForm::_dengineClick() {}
void TLBLForm::_mPrintClick() {}
void TLBLForm::_mPrintScreenClick() {}
void TLBLForm::_mCopyallClick() {}
void TLBLForm::_mFaultStatus1Click() {}
void TLBLForm::_mFaultpriorityClick() {}

}  // namespace ostrevik
