#pragma once
#include <string>
#include <vector>
// The eight window instances, created once at start in this order and kept
// for the whole run. Windows reach each other only through here.
namespace ostrevik {

class TLBLForm;
class TForm1;
class TForm2;
class TDyse_form;
class TForm3;
class TForm4;
class TSHForm;
class TBCForm;

struct OstrevikForms {
    TLBLForm* LBLForm = nullptr;
    TForm1* Form1 = nullptr;
    TForm2* Form2 = nullptr;
    TDyse_form* Dyse_form = nullptr;
    TForm3* Form3 = nullptr;
    TForm4* Form4 = nullptr;
    TSHForm* SHForm = nullptr;
    TBCForm* BCForm = nullptr;
};

OstrevikForms& Forms();

// Creates the eight windows in the program's order; the main window is shown
// by the caller. `args` are the command-line arguments after the program name.
void CreateOstrevikForms(const std::vector<std::string>& args);

}  // namespace ostrevik
