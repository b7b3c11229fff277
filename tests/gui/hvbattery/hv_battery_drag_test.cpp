// Battery maps of two cars dropped one after the other with real drags while
// the battery window stays open.
#include <gtest/gtest.h>
#include <wx/gauge.h>
#include <wx/statusbr.h>

#include <cstdlib>

#include "app/app_state.h"
#include "gui/harness.h"
#include "hvbattery/hv_battery_window.h"
#include "main/main_window.h"
#include "platform/wx_text.h"

using namespace ostrevik;
using guitest::ProgramUnderTest;
using guitest::WaitFor;

namespace {

std::string FixturePath(const std::string& name) { return testutil::Fixture("hvbattery/" + name).string(); }

// Drags the files onto the report view and lets the dispatcher's timer take them.
void DragAndWait(guitest::DragSource& source, MainWindow* w, const std::vector<std::string>& files) {
    AppState().GatewayFileName.clear();  // set again by the drop
    ASSERT_TRUE(source.DragOnto(files, w->Richedit));
    ASSERT_TRUE(WaitFor([] { return !AppState().GatewayFileName.empty() && !AppState().HVBatPending; }, 15000))
        << "the drop was not taken";
    WaitFor([] { return false; }, 500);
}

// Starts the program and drags the first car's battery map and gateway map
// onto it; the battery window is left open.
void FirstCarRead(ProgramUnderTest& program, guitest::DragSource& source, MainWindow*& w, HvBatteryWindow*& f) {
    program.Start();
    w = program.windows().Main;
    f = program.windows().HvBattery;
    w->Move(20, 30);
    ASSERT_TRUE(WaitFor([&] { return source.Ready() && w->Richedit->IsShownOnScreen(); }));
    WaitFor([] { return false; }, 300);
    DragAndWait(source, w,
                {FixturePath("blockmap-8c-0Z3915599K-WVWZZZE2ZRP054321.csv"),
                 FixturePath("blockmap-19-85F-WVWZZZE2ZRP054321.csv")});
    ASSERT_TRUE(f->IsShown());
}

}  // namespace

TEST(HVBatteryWindowDrops, AnotherCarsGatewayMapLeavesNoBatteryValuesOfTheFirstCar) {
    if (std::system("command -v xdotool >/dev/null 2>&1") != 0) GTEST_SKIP() << "xdotool is not installed";
    ProgramUnderTest program;
    guitest::DragSource source;
    MainWindow* w = nullptr;
    HvBatteryWindow* f = nullptr;
    ASSERT_NO_FATAL_FAILURE(FirstCarRead(program, source, w, f));
    EXPECT_EQ(f->FieldText(HVField::E_BatPart), "CM1:0Z3 915 599 K");
    f->Move(640, 400);  // moved aside, left open
    WaitFor([] { return false; }, 300);

    // Another car's gateway map alone: the first car's battery is not read
    // with it, and nothing of that battery stays beside the new gateway values.
    DragAndWait(source, w, {FixturePath("blockmap-19-1EE-WVWZZZE1ZKP012345.csv")});
    ASSERT_TRUE(f->IsShown());
    EXPECT_EQ(f->FieldText(HVField::E_12V_Level), "78") << "the gateway map is read";
    EXPECT_EQ(f->FieldText(HVField::E_BatPart), "") << "the other car's battery part number stayed";
    EXPECT_EQ(f->FieldText(HVField::E_BatType), "");
    EXPECT_EQ(f->FieldText(HVField::E_HV_Level), "");
    EXPECT_NE(ToUtf8(f->StatusBar1->GetStatusText()).find("No battery-module map"), std::string::npos);
}

TEST(HVBatteryWindowDrops, AnotherCarsBatteryMapLeavesNoGatewayValuesOfTheFirstCar) {
    if (std::system("command -v xdotool >/dev/null 2>&1") != 0) GTEST_SKIP() << "xdotool is not installed";
    ProgramUnderTest program;
    guitest::DragSource source;
    MainWindow* w = nullptr;
    HvBatteryWindow* f = nullptr;
    ASSERT_NO_FATAL_FAILURE(FirstCarRead(program, source, w, f));
    EXPECT_EQ(f->FieldText(HVField::E_12V_Level), "91");
    f->Move(640, 400);
    WaitFor([] { return false; }, 300);

    // Another car's battery map alone.
    AppState().HVBatFileName.clear();
    ASSERT_TRUE(source.DragOnto(std::vector<std::string>{FixturePath("blockmap-8c-0Z3915599L-cells-WVWZZZE2ZRP054322.csv")},
                                w->Richedit));
    ASSERT_TRUE(WaitFor([] { return !AppState().HVBatFileName.empty() && !AppState().HVBatPending; }, 15000));
    WaitFor([] { return false; }, 500);
    EXPECT_NE(ToUtf8(f->StatusBar1->GetStatusText()).find("blockmap-8c-0Z3915599L-cells"), std::string::npos)
        << "the battery map is read";
    EXPECT_EQ(f->FieldText(HVField::E_12V_Level), "") << "the other car's 12 V level stayed";
    EXPECT_EQ(f->FieldText(HVField::E_HV_Content), "");
    EXPECT_EQ(f->FieldText(HVField::L_19_chargeconnector), "");
    EXPECT_EQ(f->Bar(HVBar::PB_12V)->GetValue(), 0);
}
