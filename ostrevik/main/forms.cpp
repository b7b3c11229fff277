#include "main/forms.h"

#include <wx/stdpaths.h>
#include <wx/filename.h>

#include "battery12v/form1.h"
#include "hvbattery/bc_form.h"
#include "main/app_state.h"
#include "main/form2.h"
#include "main/lbl_form.h"
#include "viewers/dyse_form.h"
#include "viewers/form3.h"
#include "viewers/form4.h"
#include "viewers/sh_form.h"
#include "platform/wx_text.h"

namespace ostrevik {

OstrevikForms& Forms() {
    static OstrevikForms forms;
    return forms;
}

void CreateOstrevikForms(const std::vector<std::string>& args) {
    OstrevikState& st = AppState();
    if (st.ProgramFolder.empty())
        st.ProgramFolder = ToUtf8(wxFileName(wxStandardPaths::Get().GetExecutablePath()).GetPath());
    // Only the first argument is looked at.
    st.BatHistFileName = args.empty() ? std::string() : args.front();
    OstrevikForms& f = Forms();
    f.LBLForm = new TLBLForm();
    f.LBLForm->FormCreate();
    f.Form1 = new TForm1(f.LBLForm);
    f.Form2 = new TForm2(f.LBLForm);
    f.Dyse_form = new TDyse_form(f.LBLForm);
    f.Form3 = new TForm3(f.LBLForm);
    f.Form4 = new TForm4(f.LBLForm);
    f.SHForm = new TSHForm(f.LBLForm);
    f.BCForm = new TBCForm(f.LBLForm);
}

}  // namespace ostrevik
