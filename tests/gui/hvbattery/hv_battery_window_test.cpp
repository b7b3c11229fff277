#include <gtest/gtest.h>

#include <algorithm>

#include <wx/button.h>
#include <wx/dnd.h>
#include <wx/gauge.h>
#include <wx/stattext.h>
#include <wx/statusbr.h>
#include <wx/textctrl.h>

#include "gui/harness.h"
#include "hvbattery/hv_battery_window.h"
#include "app/app_state.h"
#include "main/main_window.h"
#include "platform/ini_file.h"
#include "platform/wx_text.h"

using namespace ostrevik;
using guitest::ProgramUnderTest;

namespace {

std::string FixturePath(const std::string& name) { return testutil::Fixture("hvbattery/" + name).string(); }
const char* kOlderMap = "blockmap-8c-0Z1915910M-WVWZZZE1ZKP012345.csv";
const char* kNewerMap = "blockmap-8c-0Z3915599K-WVWZZZE2ZRP054321.csv";

wxColour Background(HvBatteryWindow* f, HVField field) { return f->Control(field)->GetBackgroundColour(); }

const char* kOlderGateway = "blockmap-19-1EE-WVWZZZE1ZKP012345.csv";
const char* kNewerGateway = "blockmap-19-85F-WVWZZZE2ZRP054321.csv";

// Files dropped on the main window as the user drops them, then one tick of
// the dispatcher.
void DropAndTick(MainWindow* w, const std::vector<std::string>& paths) {
    auto* target = dynamic_cast<wxFileDropTarget*>(w->GetDropTarget());
    ASSERT_NE(target, nullptr);
    wxArrayString names;
    for (const auto& p : paths) names.Add(FromUtf8(p));
    EXPECT_TRUE(target->OnDropFiles(10, 10, names));
    guitest::Pump();
    w->Timer1Timer();
    guitest::Pump();
}

std::string StatusText(HvBatteryWindow* f) { return ToUtf8(f->StatusBar1->GetStatusText()); }

// Every static text below `parent` whose label is `label`.
void FindLabels(wxWindow* parent, const wxString& label, std::vector<wxStaticText*>& found) {
    for (wxWindow* c : parent->GetChildren()) {
        if (auto* t = dynamic_cast<wxStaticText*>(c); t && t->GetLabelText() == label) found.push_back(t);
        FindLabels(c, label, found);
    }
}

// The record lines of HVBatData.txt, split into their columns.
std::vector<std::vector<std::string>> Records(const std::filesystem::path& file) {
    std::vector<std::vector<std::string>> records;
    std::string text = testutil::ReadBytes(file);
    size_t start = text.find("\r\n") + 2;
    while (start < text.size()) {
        size_t end = text.find("\r\n", start);
        std::string line = text.substr(start, end - start);
        std::vector<std::string> cols;
        size_t from = 0;
        for (size_t comma; (comma = line.find(',', from)) != std::string::npos; from = comma + 1)
            cols.push_back(line.substr(from, comma - from));
        records.push_back(cols);
        start = end + 2;
    }
    return records;
}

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

TEST(HVBatteryWindow, ABatteryMapDroppedWithItsGatewayMap) {
    ProgramUnderTest program;
    program.Start();
    MainWindow* w = program.windows().Main;
    w->Timer1.Stop();  // the test ticks by hand
    HvBatteryWindow* f = program.windows().HvBattery;

    DropAndTick(w, {FixturePath(kNewerMap), FixturePath(kNewerGateway)});
    ASSERT_TRUE(f->IsShown());
    EXPECT_TRUE(program.dialogs().messages.empty());
    EXPECT_EQ(f->FieldText(HVField::E_BatPart), "CM1:0Z3 915 599 K") << "the battery map is read";
    EXPECT_EQ(f->FieldText(HVField::E_HV_Content), "77.41");
    EXPECT_EQ(f->Bar(HVBar::PB_Charge)->GetValue(), 77);
    EXPECT_EQ(f->FieldText(HVField::E_IDE09080MAS08265), "64.05");
    EXPECT_EQ(f->FieldText(HVField::E_12V_Level), "91");
    EXPECT_EQ(f->Bar(HVBar::PB_12V)->GetValue(), 91);
    EXPECT_EQ(f->FieldText(HVField::E_12V_Voltage), "12.4");
    EXPECT_EQ(f->FieldText(HVField::E_IDE15558), "11000");
    EXPECT_EQ(f->FieldText(HVField::E_IDE15522), "4.690");
    EXPECT_EQ(f->FieldText(HVField::L_19_chargeconnector), "Socket A:Type2 locked 16A /  Socket B:CCS plugged 0A");
    EXPECT_EQ(ToUtf8(f->GetTitle()), "Service History | blockmap-19-85F-WVWZZZE2ZRP054321.cs | Cancel [ESC]");
    EXPECT_EQ(StatusText(f),
              "Battery-module map: blockmap-8c-0Z3915599K-WVWZZZE2ZRP054321.csv  "
              "Gateway map: blockmap-19-85F-WVWZZZE2ZRP054321.csv");

    // "Save data" writes the gateway's columns.
    wxCommandEvent click(wxEVT_BUTTON, f->B_Savedata->GetId());
    f->B_Savedata->ProcessWindowEvent(click);
    auto records = Records(program.folder() / "HVBatData.txt");
    ASSERT_EQ(records.size(), 1u);
    ASSERT_EQ(records[0].size(), 58u);
    EXPECT_EQ(records[0][6], "77.41");   // HV bat max content
    EXPECT_EQ(records[0][7], "64.05");   // HV bat energy information
    EXPECT_EQ(records[0][9], "91");      // 12V bat SOC %
    EXPECT_EQ(records[0][10], "12.4");   // 12V bat SOC V
    EXPECT_EQ(records[0][40], "11000");  // max charging capacity W
    EXPECT_EQ(records[0][41], "4.690");  // DC charge/min kWh

    // The same maps dropped again while the window stays shown: the sockets
    // are shown once, not appended to the first read's text.
    DropAndTick(w, {FixturePath(kNewerMap), FixturePath(kNewerGateway)});
    EXPECT_EQ(f->FieldText(HVField::L_19_chargeconnector), "Socket A:Type2 locked 16A /  Socket B:CCS plugged 0A");

    // Then the older generation's maps: its connector, charger state and serial.
    DropAndTick(w, {FixturePath(kOlderMap), FixturePath(kOlderGateway)});
    EXPECT_EQ(f->FieldText(HVField::L_19_chargeconnector), "DC connector - Charger active AND charging");
    EXPECT_EQ(f->FieldText(HVField::E_BatSerial), "SN987654");
    EXPECT_EQ(f->FieldText(HVField::E_HV_Content), "29.64");
    EXPECT_EQ(f->Bar(HVBar::PB_Charge)->GetValue(), 29);
    EXPECT_EQ(f->FieldText(HVField::E_IDE15522), "12.400");
    EXPECT_EQ(f->FieldText(HVField::E_BatPart), "0Z1 915 910 M");
    EXPECT_TRUE(program.dialogs().messages.empty());

    f->B_Savedata->ProcessWindowEvent(click);
    records = Records(program.folder() / "HVBatData.txt");
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[1][3], "SN987654");
    EXPECT_EQ(records[1][6], "29.64");
    EXPECT_EQ(records[1][41], "12.400");
}

TEST(HVBatteryWindow, AGatewayMapDroppedAloneSaysWhatWasNotRead) {
    ProgramUnderTest program;
    program.Start();
    MainWindow* w = program.windows().Main;
    w->Timer1.Stop();
    HvBatteryWindow* f = program.windows().HvBattery;

    DropAndTick(w, {FixturePath(kOlderGateway)});
    ASSERT_TRUE(f->IsShown());
    EXPECT_EQ(f->FieldText(HVField::E_12V_Level), "78");
    EXPECT_EQ(f->FieldText(HVField::L_19_chargeconnector), "DC connector - Charger active AND charging");
    EXPECT_EQ(f->FieldText(HVField::E_BatPart), "");
    EXPECT_EQ(StatusText(f),
              "Gateway map: blockmap-19-1EE-WVWZZZE1ZKP012345.csv  No battery-module map (blockmap-8c, adpmap-8c): "
              "identity, cells, charge levels, temperatures and energy history are not read.");

    // Hidden and shown again: the notes go with the values they spoke of.
    f->Hide();
    f->Show();
    EXPECT_EQ(StatusText(f), "");
    EXPECT_EQ(f->FieldText(HVField::E_12V_Level), "");
}

TEST(HVBatteryWindow, LabelsFitAndUnitLabelsAreWhite) {
    ProgramUnderTest program;
    program.Start();
    HvBatteryWindow* f = program.windows().HvBattery;
    f->Show();
    guitest::Pump();

    std::vector<wxStaticText*> sensor;
    FindLabels(f, "Sensor#", sensor);
    ASSERT_EQ(sensor.size(), 1u);
    const wxRect temperature = f->Control(HVField::E_IDE01838)->GetRect();
    EXPECT_LE(sensor[0]->GetRect().GetRight(), temperature.GetLeft()) << "not under the temperature field";
    EXPECT_LE(sensor[0]->GetBestSize().GetWidth(), sensor[0]->GetSize().GetWidth()) << "the whole text fits";

    for (const char* unit : {"%", " %", " V", " mV", " °C", " Ah", " kWh", " days"}) {
        std::vector<wxStaticText*> labels;
        FindLabels(f, wxString::FromUTF8(unit), labels);
        EXPECT_FALSE(labels.empty()) << unit;
        for (wxStaticText* l : labels) EXPECT_EQ(l->GetBackgroundColour(), *wxWHITE) << "'" << unit << "'";
    }
}
