// Battery maps of two cars dropped one after the other with real drags while
// the battery window stays open.
#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/gauge.h>
#include <wx/statusbr.h>

#include <cstdlib>
#include <filesystem>
#include <map>

#include "app/app_state.h"
#include "gui/harness.h"
#include "hvbattery/hv_battery_window.h"
#include "main/main_window.h"
#include "platform/wx_text.h"

using namespace ostrevik;
using guitest::ProgramUnderTest;
using guitest::Settle;
using guitest::WaitFor;

namespace {

std::string FixturePath(const std::string& name) { return testutil::Fixture("hvbattery/" + name).string(); }

// The first car's battery map and gateway map, dropped together.
const std::vector<std::string> kFirstCarMaps = {FixturePath("blockmap-8c-0Z3915599K-WVWZZZE2ZRP054321.csv"),
                                                FixturePath("blockmap-19-85F-WVWZZZE2ZRP054321.csv")};

// The program started with a drag source beside it, its report view ready for drops.
class HVBatteryWindowDrops : public ::testing::Test {
protected:
    void SetUp() override {
        if (std::system("command -v xdotool >/dev/null 2>&1") != 0) GTEST_SKIP() << "xdotool is not installed";
        program.Start();
        w = program.windows().Main;
        f = program.windows().HvBattery;
        w->Move(20, 30);
        ASSERT_TRUE(WaitFor([&] { return source.Ready() && w->Richedit->IsShownOnScreen(); }));
        Settle(300);
    }

    // Drags the files onto the report view and lets the dispatcher's timer
    // take them: waits until `taken` (cleared here, set again by the drop)
    // names a map and no battery map waits for its gateway map.
    void DragAndWaitFor(std::string& taken, const std::vector<std::string>& files) {
        taken.clear();
        ASSERT_TRUE(source.DragOnto(files, w->Richedit));
        ASSERT_TRUE(WaitFor([&] { return !taken.empty() && !AppState().HVBatPending; }, 15000))
            << "the drop was not taken";
        Settle(500);
    }
    // A drop that reads a gateway map.
    void DragAndWait(const std::vector<std::string>& files) { DragAndWaitFor(AppState().GatewayFileName, files); }
    // A drop that reads a battery map.
    void DragBatteryMapAndWait(const std::vector<std::string>& files) {
        DragAndWaitFor(AppState().HVBatFileName, files);
    }

    // Drags the first car's battery map and gateway map onto the program; the
    // battery window is left open.
    void FirstCarRead() {
        DragAndWait(kFirstCarMaps);
        ASSERT_TRUE(f->IsShown());
    }

    // Moves the open battery window aside, off the report view.
    void MoveAside(int y) {
        f->Move(640, y);
        Settle(300);
    }

    // Presses "Save data" with the mouse and returns the columns of the record it appended.
    std::vector<std::string> SaveDataRecord() {
        const std::filesystem::path file = program.folder() / "HVBatData.txt";
        const size_t before = std::filesystem::exists(file) ? testutil::ReadBytes(file).size() : 0;
        const wxPoint at = f->B_Savedata->GetScreenRect().GetPosition() + wxPoint(20, 15);
        const std::string click =
            "xdotool mousemove " + std::to_string(at.x) + " " + std::to_string(at.y) + " click 1";
        EXPECT_EQ(std::system(click.c_str()), 0);
        if (!WaitFor([&] { return std::filesystem::exists(file) && testutil::ReadBytes(file).size() > before; },
                     5000))
            return {};
        const std::string text = testutil::ReadBytes(file);
        const size_t start = text.rfind("\r\n", text.size() - 3) + 2;
        const std::string line = text.substr(start, text.size() - 2 - start);
        std::vector<std::string> cols;
        size_t from = 0;
        for (size_t comma; (comma = line.find(',', from)) != std::string::npos; from = comma + 1)
            cols.push_back(line.substr(from, comma - from));
        return cols;
    }

    // Drags files that fill no slot the drop waits for (a refused map): waits for its message.
    void DragAndWaitForMessage(const std::vector<std::string>& files) {
        const size_t shown = program.dialogs().messages.size();
        ASSERT_TRUE(source.DragOnto(files, w->Richedit));
        ASSERT_TRUE(WaitFor([&] { return program.dialogs().messages.size() > shown; }, 15000)) << "no message";
        Settle(300);
    }

    ProgramUnderTest program;
    guitest::DragSource source;
    MainWindow* w = nullptr;
    HvBatteryWindow* f = nullptr;
};

}  // namespace

TEST_F(HVBatteryWindowDrops, AnotherCarsGatewayMapLeavesNoBatteryValuesOfTheFirstCar) {
    ASSERT_NO_FATAL_FAILURE(FirstCarRead());
    EXPECT_EQ(f->FieldText(HVField::E_BatPart), "CM1:0Z3 915 599 K");
    MoveAside(400);  // left open

    // Another car's gateway map alone: the first car's battery is not read
    // with it, and nothing of that battery stays beside the new gateway values.
    DragAndWait({FixturePath("blockmap-19-1EE-WVWZZZE1ZKP012345.csv")});
    ASSERT_TRUE(f->IsShown());
    EXPECT_EQ(f->FieldText(HVField::E_12V_Level), "78") << "the gateway map is read";
    EXPECT_EQ(f->FieldText(HVField::E_BatPart), "") << "the other car's battery part number stayed";
    EXPECT_EQ(f->FieldText(HVField::E_BatType), "");
    EXPECT_EQ(f->FieldText(HVField::E_HV_Level), "");
    EXPECT_NE(ToUtf8(f->StatusBar1->GetStatusText()).find("No battery-module map"), std::string::npos);
}

TEST_F(HVBatteryWindowDrops, AnotherCarsBatteryMapLeavesNoGatewayValuesOfTheFirstCar) {
    ASSERT_NO_FATAL_FAILURE(FirstCarRead());
    EXPECT_EQ(f->FieldText(HVField::E_12V_Level), "91");
    MoveAside(400);

    // Another car's battery map alone.
    ASSERT_NO_FATAL_FAILURE(
        DragBatteryMapAndWait({FixturePath("blockmap-8c-0Z3915599L-cells-WVWZZZE2ZRP054322.csv")}));
    EXPECT_NE(ToUtf8(f->StatusBar1->GetStatusText()).find("blockmap-8c-0Z3915599L-cells"), std::string::npos)
        << "the battery map is read";
    EXPECT_EQ(f->FieldText(HVField::E_12V_Level), "") << "the other car's 12 V level stayed";
    EXPECT_EQ(f->FieldText(HVField::E_HV_Content), "");
    EXPECT_EQ(f->FieldText(HVField::L_19_chargeconnector), "");
    EXPECT_EQ(f->Bar(HVBar::PB_12V)->GetValue(), 0);
}

TEST_F(HVBatteryWindowDrops, ABatteryMapWithoutAVinIsNotSavedWithTheFirstCarsGatewayValues) {
    ASSERT_NO_FATAL_FAILURE(FirstCarRead());
    ASSERT_EQ(f->FieldText(HVField::E_12V_Level), "91");
    MoveAside(300);

    // Another car's battery map, named as maps often are: without a VIN.
    testutil::TempDir dir;
    const auto map = dir.Write("blockmap-8c-0Z3915599L.csv",
                               ";Friday,5,May,2023,11:12:13,12345\r\nIDE05417,Battery type,LFP,\r\n"
                               "IDE17707-ENG360759,Serial number cell module 1,XX1,\r\n");
    ASSERT_NO_FATAL_FAILURE(DragBatteryMapAndWait({map.string()}));
    EXPECT_EQ(ToUtf8(f->StatusBar1->GetStatusText()).find("Gateway map"), std::string::npos)
        << "read with the first car's gateway map";

    const std::vector<std::string> record = SaveDataRecord();
    ASSERT_EQ(record.size(), 58u);
    EXPECT_EQ(record[0], "Friday 5 May 2023");
    EXPECT_EQ(record[2], "LFP");
    EXPECT_EQ(record[3], "CM1 sn:XX1");
    for (int col : {7, 8, 10, 11, 41, 42})
        EXPECT_EQ(record[col - 1], "") << "column " << col << " holds the first car's gateway value";
    for (int col = 48; col <= 58; ++col) EXPECT_EQ(record[col - 1], "") << "the first car's module serials";

    // The first car's maps again, together: a pair as before.
    DragAndWait(kFirstCarMaps);
    EXPECT_EQ(f->FieldText(HVField::E_12V_Level), "91");
    EXPECT_EQ(f->FieldText(HVField::E_BatPart), "CM1:0Z3 915 599 K");
}

TEST_F(HVBatteryWindowDrops, ARefusedBatteryMapIsNotSavedWithTheGatewayMapDroppedNext) {
    // A battery map whose name names no battery generation: refused.
    testutil::TempDir dir;
    const auto refused = dir.Write("blockmap-8c-from-old-share.csv",
                                   ";Monday,1,May,2023,09:00:00,12345\r\nIDE05417,Battery type,NMC,\r\n");
    ASSERT_NO_FATAL_FAILURE(DragAndWaitForMessage({refused.string()}));
    EXPECT_NE(program.dialogs().messages.back().text.find("blockmap-8c-from-old-share.csv"), std::string::npos);

    // Then a gateway map (no VIN either): read alone.
    const auto gateway = dir.Write("blockmap-19-1EE-shop.csv", "MAS16744-IDE01839,12 V level,66,%\r\n");
    DragAndWait({gateway.string()});
    ASSERT_TRUE(f->IsShown());
    MoveAside(300);
    EXPECT_EQ(f->FieldText(HVField::E_12V_Level), "66");
    const std::string status = ToUtf8(f->StatusBar1->GetStatusText());
    EXPECT_EQ(status.find("from-old-share"), std::string::npos) << status;
    EXPECT_NE(status.find("No battery-module map"), std::string::npos) << status;

    const std::vector<std::string> record = SaveDataRecord();
    ASSERT_EQ(record.size(), 58u);
    EXPECT_EQ(record[0], "") << "the refused map's date";
    EXPECT_EQ(record[1], "");
    EXPECT_EQ(record[2], "") << "the refused map's battery type";
    EXPECT_EQ(record[9], "66");
    EXPECT_EQ(program.dialogs().messages.size(), 1u) << "one message, for the refused map";
}

namespace {

// A second car of the older generation, as the tester had it: its
// battery map stops on a maximum cell voltage that is no number.
const char* kSecondCarStoppingMap =
    ";Friday,5,May,2023,11:12:13,12345\r\n"
    "IDE00010,Serial number,SNB222,\r\n"
    "IDE05963,Battery part number,0Z1915913P,\r\n"
    "IDE05417,Battery type,TypeB,\r\n"
    "IDE08217-MAS02985,Maximum cell voltage,412x,V\r\n"
    "IDE01839,HV battery state of charge,62.25,%\r\n";
// Its gateway map: no serial line.
const char* kSecondCarGateway =
    "IDE09074-MAS08256,Maximum energy content,45000,Wh\r\n"
    "MAS16744-IDE01839,12 V battery level,90,%\r\n"
    "IDE15558,Charging power max,7400,W\r\n";

// The 58 columns of a record with only the given ones filled.
std::vector<std::string> RecordWith(const std::map<int, std::string>& filled) {
    std::vector<std::string> cols(58);
    for (const auto& [col, text] : filled) cols[col - 1] = text;
    return cols;
}

void ExpectRecord(const std::vector<std::string>& saved, const std::vector<std::string>& expected) {
    ASSERT_EQ(saved.size(), expected.size());
    for (size_t i = 0; i < saved.size(); ++i) EXPECT_EQ(saved[i], expected[i]) << "column " << i + 1;
}

}  // namespace

TEST_F(HVBatteryWindowDrops, ABatteryMapThatStopsIsSavedWithItsOwnGatewayMapOnly) {
    const std::vector<std::string> firstCar = {FixturePath("blockmap-8c-0Z1915910M-WVWZZZE1ZKP012345.csv"),
                                               FixturePath("blockmap-19-1EE-WVWZZZE1ZKP012345.csv")};
    DragAndWait(firstCar);
    ASSERT_TRUE(f->IsShown());
    ASSERT_EQ(f->FieldText(HVField::E_12V_Level), "78");
    MoveAside(300);  // left open

    // The second car's battery map and gateway map together; the battery map
    // stops on its maximum cell voltage.
    testutil::TempDir dir;
    const auto map = dir.Write("blockmap-8c-0Z1915913P-WVWZZZE1ZLP022222.csv", kSecondCarStoppingMap);
    const auto gateway = dir.Write("blockmap-19-1EE-WVWZZZE1ZLP022222.csv", kSecondCarGateway);
    DragAndWait({map.string(), gateway.string()});
    ASSERT_EQ(program.dialogs().messages.size(), 1u);
    EXPECT_EQ(program.dialogs().messages[0].text, "'412x' is not a valid integer value");
    EXPECT_EQ(f->FieldText(HVField::E_BatType), "TypeB");
    EXPECT_EQ(f->FieldText(HVField::E_HV_Content), "45.00") << "its own gateway map is read";
    EXPECT_EQ(f->FieldText(HVField::E_12V_Level), "90");
    EXPECT_EQ(f->Bar(HVBar::PB_12V)->GetValue(), 90);
    EXPECT_EQ(f->FieldText(HVField::E_12V_Voltage), "") << "the first car's 12 V voltage stayed";
    EXPECT_EQ(ToUtf8(f->GetTitle()),
              "Service History | blockmap-8c-0Z1915913P-WVWZZZE1ZLP02 | blockmap-19-1EE-WVWZZZE1ZLP022222.cs | "
              "Cancel [ESC]");
    const std::string status = ToUtf8(f->StatusBar1->GetStatusText());
    EXPECT_NE(status.find("read up to a value that does not convert: blockmap-8c-0Z1915913P"), std::string::npos)
        << status;
    EXPECT_EQ(status.find("WVWZZZE1ZKP012345"), std::string::npos) << status;

    ExpectRecord(SaveDataRecord(),
                 RecordWith({{1, "Friday 5 May 2023"}, {2, "11:12:13"}, {3, "TypeB"}, {4, "SNB222"},
                             {5, "0Z1 915 913 P"}, {6, "45"}, {7, "45.00"}, {10, "90"}, {18, "412x"}, {41, "7400"}}));

    // The first car's maps again: its own values, whole.
    DragAndWait(firstCar);
    EXPECT_EQ(f->FieldText(HVField::E_BatType), " LG Chem NMC ");
    EXPECT_EQ(f->FieldText(HVField::E_12V_Level), "78");
    const std::vector<std::string> record = SaveDataRecord();
    ASSERT_EQ(record.size(), 58u);
    EXPECT_EQ(record[3], "SN987654");
    EXPECT_EQ(record[6], "29.64");
    EXPECT_EQ(record[8], "54.67");
    EXPECT_EQ(record[17], "3831");
    EXPECT_EQ(record[40], "7200");
}

TEST_F(HVBatteryWindowDrops, AGatewayMapAloneIsSavedWithoutTheSerialOfAnotherCarsGatewayMap) {
    // The first car's older-generation gateway map alone: it gives the serial.
    DragAndWait({FixturePath("blockmap-19-1EE-WVWZZZE1ZKP012345.csv")});
    ASSERT_TRUE(f->IsShown());
    ASSERT_EQ(f->FieldText(HVField::E_BatSerial), "SN987654");
    MoveAside(300);

    // The second car's gateway map alone, without a serial line.
    testutil::TempDir dir;
    const auto gateway = dir.Write("blockmap-19-1EE-WVWZZZE1ZLP022222.csv", kSecondCarGateway);
    DragAndWait({gateway.string()});
    EXPECT_EQ(f->FieldText(HVField::E_12V_Level), "90");
    EXPECT_EQ(f->FieldText(HVField::E_BatSerial), "") << "the first car's serial stayed";
    EXPECT_EQ(ToUtf8(f->GetTitle()), "Service History | blockmap-19-1EE-WVWZZZE1ZLP022222.cs | Cancel [ESC]");
    EXPECT_TRUE(program.dialogs().messages.empty());

    ExpectRecord(SaveDataRecord(), RecordWith({{7, "45.00"}, {10, "90"}, {41, "7400"}}));
}
