#include <gtest/gtest.h>

#include <algorithm>

#include <wx/button.h>
#include <wx/gauge.h>
#include <wx/textctrl.h>

#include "gui/harness.h"
#include "hvbattery/hv_battery_window.h"
#include "app/app_state.h"
#include "platform/ini_file.h"
#include "platform/wx_text.h"

using namespace ostrevik;
using guitest::ProgramUnderTest;

namespace {

std::string FixturePath(const std::string& name) { return testutil::Fixture("hvbattery/" + name).string(); }
const char* kOlderMap = "blockmap-8c-0Z1915910M-WVWZZZE1ZKP012345.csv";
const char* kNewerMap = "blockmap-8c-0Z3915599K-WVWZZZE2ZRP054321.csv";

wxColour Background(HvBatteryWindow* f, HVField field) { return f->Control(field)->GetBackgroundColour(); }

}  // namespace

TEST(HVBatteryWindow, OpensAnOlderMapAndShowsItsValues) {
    ProgramUnderTest program;
    program.Start();
    HvBatteryWindow* f = program.windows().HvBattery;
    EXPECT_EQ(f->GetClientSize(), wxSize(594, 661));
    f->Show();
    AppState().HVBatPending = true;
    f->OpenBCFile(FixturePath(kOlderMap), "");
    guitest::Pump();

    EXPECT_TRUE(program.dialogs().messages.empty());
    EXPECT_EQ(ToUtf8(f->GetTitle()), "Service History | blockmap-8c-0Z1915910M-WVWZZZE1ZKP01 | Cancel [ESC]");
    EXPECT_EQ(f->FieldText(HVField::E_BatSerial), "SN123456789");
    EXPECT_EQ(f->FieldText(HVField::E_BatPart), "0Z1 915 910 M");
    EXPECT_EQ(f->FieldText(HVField::E_Batsize), "77");
    EXPECT_EQ(f->Bar(HVBar::PB_BatSize)->GetValue(), 77);
    EXPECT_EQ(f->FieldText(HVField::E_HV_Level), "54.67");
    EXPECT_EQ(f->Bar(HVBar::PB_HV_Level)->GetValue(), 54);
    EXPECT_EQ(f->Bar(HVBar::PB_BatSize)->GetRange(), 120);
    EXPECT_EQ(f->FieldText(HVField::E_CellDiff), " 16");
    EXPECT_EQ(Background(f, HVField::E_CellDiff), wxColour(128, 255, 128));
    EXPECT_EQ(f->FieldText(HVField::E_TempDiff), "6");
    EXPECT_EQ(Background(f, HVField::E_TempDiff), wxColour(255, 38, 38));
    EXPECT_EQ(Background(f, HVField::E_IDE06346), wxColour(140, 198, 255));
    EXPECT_EQ(Background(f, HVField::E_HV_Content), wxColour(255, 128, 0));
    EXPECT_EQ(f->FieldText(HVField::E_CellV_Mean), "3916.00");
    EXPECT_EQ(f->FieldText(HVField::E_NoBatCell), "99");
    EXPECT_EQ(f->FieldText(HVField::L_TempDiff), "Max. temp. diff. (5?) [°C]");
    EXPECT_EQ(f->FieldText(HVField::L_Date), "Tuesday 14 March 2023");
    EXPECT_EQ(f->FieldText(HVField::E_PilotLine_IDE06404), "Closed");

    // The newer map over it: its labels change; nothing of the older stays.
    AppState().HVBatPending = true;
    f->OpenNewBCFile(FixturePath(kNewerMap), "");
    EXPECT_EQ(f->FieldText(HVField::E_BatPart), "CM1:0Z3 915 599 K");
    EXPECT_EQ(f->FieldText(HVField::L_IDE01028MAS01422), "Battery cooling flow temperature");
    EXPECT_EQ(f->FieldText(HVField::L_U_IDE01036MAS01375), " A/s");
    EXPECT_EQ(f->FieldText(HVField::E_PilotLine_IDE06404), "");
    EXPECT_EQ(f->FieldText(HVField::E_NoBatCell), "");
    EXPECT_EQ(Background(f, HVField::E_TempDiff), wxColour(140, 198, 255));

    // Esc hides the window and keeps its values.
    f->Control(HVField::E_BatType)->SetFocus();
    wxKeyEvent esc(wxEVT_CHAR_HOOK);
    esc.m_keyCode = WXK_ESCAPE;
    f->ProcessWindowEvent(esc);
    EXPECT_FALSE(f->IsShown());
    EXPECT_EQ(f->FieldText(HVField::E_BatPart), "CM1:0Z3 915 599 K");

    // Shown again: most values cleared, the serial and the cell count kept.
    f->Show();
    EXPECT_EQ(f->FieldText(HVField::E_BatPart), "");
    EXPECT_EQ(f->FieldText(HVField::E_BatSerial), "CM1 sn:CM1SN0001");
    EXPECT_EQ(f->Bar(HVBar::PB_BatSize)->GetValue(), 0);
}

TEST(HVBatteryWindow, SaveDataAppendsTheShownValues) {
    ProgramUnderTest program;
    program.Start();
    HvBatteryWindow* f = program.windows().HvBattery;
    f->Show();
    AppState().HVBatPending = true;
    f->OpenNewBCFile(FixturePath(kNewerMap), "");
    // A value the user typed over is saved as shown.
    static_cast<wxTextCtrl*>(f->Control(HVField::E_IDE11799))->ChangeValue("270");
    static_cast<wxTextCtrl*>(f->Control(HVField::E_BatType))->ChangeValue("NMC 811 (checked)");

    wxCommandEvent click(wxEVT_BUTTON, f->B_Savedata->GetId());
    f->B_Savedata->ProcessWindowEvent(click);
    f->B_Savedata->ProcessWindowEvent(click);
    EXPECT_TRUE(program.dialogs().messages.empty());

    std::string text = testutil::ReadBytes(program.folder() / "HVBatData.txt");
    size_t headerEnd = text.find("\r\n");
    ASSERT_NE(headerEnd, std::string::npos);
    EXPECT_EQ(text.substr(0, 10), "Date,Time,");
    const std::string record = text.substr(headerEnd + 2, text.find("\r\n", headerEnd + 2) - headerEnd - 2);
    EXPECT_EQ(record.substr(0, 54), "Wednesday 3 January 2024,08:05:09,NMC 811 (checked),CM");
    EXPECT_NE(record.find(",CM2SN0002,CM3SN0003,"), std::string::npos);
    EXPECT_EQ(record.substr(record.size() - 13), ",CM12SN0012, ");
    EXPECT_EQ(record.find("270"), std::string::npos) << "not an exported field";
    EXPECT_EQ(text.find("Date,Time", 5), std::string::npos) << "one header";
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 3);
}

TEST(HVBatteryWindow, MessagesAndTheSecurityCodeHint) {
    ProgramUnderTest program;
    program.Start();
    IniFile ini(program.folder() / "ostrevik.ini");
    ini.WriteString("Software", "HVBatSecurityCode", "40168");
    ASSERT_TRUE(ini.UpdateFile());
    HvBatteryWindow* f = program.windows().HvBattery;
    f->Show();
    EXPECT_NE(ToUtf8(f->Control(HVField::E_STD_Hist18)->GetToolTipText()).find("Security Access 40168"),
              std::string::npos);

    AppState().HVBatPending = true;
    f->OpenBCFile((program.folder() / "blockmap-8c-0Z1-missing.csv").string(), "");
    ASSERT_EQ(program.dialogs().messages.size(), 1u);
    EXPECT_EQ(program.dialogs().messages[0].text, "No Fullsweep file is found!");
    EXPECT_EQ(program.dialogs().messages[0].kind, MsgKind::Error);

    // The history file cannot be written: the user is told.
    std::filesystem::create_directory(program.folder() / "HVBatData.txt");
    wxCommandEvent click(wxEVT_BUTTON, f->B_Savedata->GetId());
    f->B_Savedata->ProcessWindowEvent(click);
    ASSERT_EQ(program.dialogs().messages.size(), 2u);
    EXPECT_NE(program.dialogs().messages[1].text.find("Could not write the battery data"), std::string::npos);
}
