#include <gtest/gtest.h>

#include "gui/harness.h"
#include "main/app_state.h"
#include "main/lbl_form.h"
#include "platform/ini_file.h"
#include "platform/wx_text.h"

using namespace ostrevik;
using guitest::ProgramUnderTest;

TEST(MainWindow, FirstRunWithoutSettingsFile) {
    ProgramUnderTest program;
    program.Start();
    TLBLForm* w = program.forms().LBLForm;
    EXPECT_EQ(w->GetPosition(), wxPoint(20, 30));
    EXPECT_EQ(ToUtf8(w->GetTitle()), "Pelorn® Fullsweep / Ostrevik - Version 26.03.0 / F1 = Help");
    EXPECT_EQ(w->knap[1]->GetLabel(), "Wiki");
    EXPECT_EQ(w->knap[2]->GetLabel(), "");
    EXPECT_EQ(w->knap[3]->GetLabel(), "Click to open Bugatti homepage");
    EXPECT_EQ(w->knap[4]->GetLabel(), "Not defined");
    EXPECT_EQ(w->knap[5]->GetLabel(), "Not defined");
    EXPECT_EQ(w->knap[6]->GetLabel(), "Shop");
    EXPECT_EQ(w->Prog[1]->GetLabel(), "Pelorn");
    EXPECT_EQ(w->Prog[7]->GetLabel(), "Ostrevik man.");
    EXPECT_EQ(w->Prog12BatHist->GetLabel(), "B. history");
    EXPECT_EQ(w->ComboBox3->GetCount(), 41u);
    EXPECT_EQ(w->ComboBox3->GetString(0), "L 1990");
    EXPECT_EQ(w->ComboBox3->GetString(40), "Y 2030");
    EXPECT_EQ(w->StatusBar1->GetStatusText(0), " You can press F1 for help");
    EXPECT_TRUE(program.dialogs().messages.empty()) << "the start-up RTF file is found";
    EXPECT_NE(w->Richedit->GetValue().Find("Ostrevik"), wxNOT_FOUND);

    program.CloseMainWindow();
    IniFile ini(program.folder() / "ostrevik.ini");
    EXPECT_EQ(ini.SectionKeys("Software"),
              (std::vector<std::string>{"Screen-x", "Screen-y", "Email-hist1", "Email-hist2", "Email-hist3", "HintDelay",
                                        "DTC-Wiki", "Link1", "Link2", "Link3", "Link6", "Link7", "Link12",
                                        "StartInfoLink"}));
    EXPECT_EQ(ini.ReadString("Software", "DTC-Wiki", ""), "Kestrowe");
}
