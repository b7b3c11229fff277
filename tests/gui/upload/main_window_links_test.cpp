#include <gtest/gtest.h>

#include <fstream>

#include "app/app_state.h"
#include "gui/harness.h"
#include "links/links.h"
#include "main/main_window.h"
#include "platform/wx_text.h"

using namespace ostrevik;
using guitest::ProgramUnderTest;
namespace fs = std::filesystem;

namespace {

void Click(wxWindow* control) {
    wxCommandEvent click(wxEVT_BUTTON, control->GetId());
    click.SetEventObject(control);
    control->GetEventHandler()->ProcessEvent(click);
    guitest::Pump();
}

void DoubleClick(wxWindow* control) {
    wxMouseEvent dbl(wxEVT_LEFT_DCLICK);
    dbl.SetEventObject(control);
    control->GetEventHandler()->ProcessEvent(dbl);
    guitest::Pump();
}

class LinkButtonsWindow : public ::testing::Test {
protected:
    ProgramUnderTest program;
    MainWindow* w = nullptr;
    LinkAddresses defaults;

    void SetUp() override {
        std::ofstream(program.folder() / "x.exe") << "#!/bin/sh\n";
        std::ofstream ini(program.folder() / "ostrevik.ini", std::ios::binary);
        ini << "[Software]\r\nLink3=\r\nLink8=https://prog2.test/ Tips\r\nLink9=C:\\Gone\\x.exe Tool\r\n"
               "Link10=C:\\Gone\\y.exe Other\r\nLink18=https://prog2.test/other Hidden\r\n";
        ini.close();
        program.Start();
        w = program.windows().Main;
    }
    std::vector<std::string> Opened() {
        std::vector<std::string> out;
        for (const auto& c : program.shell().calls) out.push_back(c.target);
        return out;
    }
};

TEST_F(LinkButtonsWindow, ProgramButtonsOpenTheirTargetsOrSayWhy) {
    Click(w->Prog[2]);  // Link8: a web address, whatever Link18 holds
    Click(w->Prog[3]);  // Link9: the program folder's copy of x.exe
    ASSERT_EQ(Opened(), (std::vector<std::string>{"https://prog2.test/", (program.folder() / "x.exe").string()}));
    EXPECT_EQ(program.shell().calls[1].workingFolder, program.folder().string());
    Click(w->Prog[1]);  // Link7: the default path, found nowhere here
    Click(w->Prog[4]);  // Link10: nowhere
    Click(w->Prog[8]);  // Link13: empty
    Click(w->knap[3]);  // Link3: empty, nothing at all
    ASSERT_EQ(program.dialogs().Texts(),
              (std::vector<std::string>{
                  "Problem where you installed Pelorn or definitions in ostrevik.ini file! Link7",
                  "Problem where you installed Pelorn or definitions in ostrevik.ini file! Link10",
                  DefinitionHint(defaults)}));
    EXPECT_EQ(program.shell().calls.size(), 2u);
    // Pressed again, the same answers: nothing is remembered between clicks.
    Click(w->Prog[2]);
    EXPECT_EQ(Opened().back(), "https://prog2.test/");
}

TEST_F(LinkButtonsWindow, ReportFieldsOpenTheirPages) {
    // Before any report: the make buttons open the maker's site and wiki,
    // the distributor field and the shop nothing.
    Click(w->_manufactorlink);
    Click(w->_manufactorlinkUS);
    DoubleClick(w->_ddistrb);
    Click(w->knap[6]);
    EXPECT_EQ(Opened(), (std::vector<std::string>{defaults.Get("Site-Kestrowe"), defaults.Get("Site-KestroweWiki")}));
    program.shell().calls.clear();

    w->OpenCar(testutil::Fixture("opencar/LOG-AB12345-WVWZZZ1KZAW123456-01.txt").string());
    program.dialogs().Reset();
    Click(w->_manufactorlink);
    Click(w->_manufactorlinkUS);
    DoubleClick(w->_ddistrb);  // no distributor code: the maker's site and store
    Click(w->knap[6]);
    DoubleClick(w->_dproduced);
    DoubleClick(w->_dengine);
    DoubleClick(w->_dplate);  // English text set: nothing
    EXPECT_EQ(Opened(), (std::vector<std::string>{
                            defaults.Get("Portal-VW"), defaults.Get("Portal-VW-US"), defaults.Get("Site-Kestrowe"),
                            defaults.Get("Site-KestroweStore"), defaults.Get(kMapSearchKey) + "%20Wolfsburg",
                            defaults.Get(kEngineListKey)}));
    EXPECT_TRUE(program.dialogs().messages.empty());
}

}  // namespace
