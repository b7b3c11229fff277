// The newer generation's cell step: 228 cells of 12 modules by compound
// identifier, the invalid values, the mean and the number of cells.
#include <gtest/gtest.h>

#include "hvbattery/hv_battery.h"
#include "hvbattery/new_cell_table.h"
#include "app/app_state.h"
#include "platform/locale_info.h"
#include "platform/pascal_text.h"
#include "test_util.h"

using namespace ostrevik;

namespace {

std::string CellLine(int index, const std::string& value) {
    return NewCellId(index) + ",Cell voltage " + std::to_string(index + 1) + "," + value + ",V";
}

constexpr int32_t kUnchanged = -1;  // the entry keeps what it held

class NewCellTable : public ::testing::Test {
protected:
    void TearDown() override { SetUserDecimalSeparator('\0'); }
    void Apply(const std::string& line) { ApplyNewCellLine(line, invalid, view, cells); }
    HVBatView view;
    std::array<int32_t, 230> cells{};
    int32_t invalid = 0;
};

}  // namespace

TEST_F(NewCellTable, IdentifiersModuleByModuleInCellOrder) {
    struct Case {
        int index;
        const char* id;
    } cases[] = {{0, "IDE18043-ENG360882"},   {4, "IDE18043-ENG361471"},  {9, "IDE18043-ENG360858"},
                 {18, "IDE18043-ENG360867"},  {19, "IDE18044-ENG360882"}, {38, "IDE18056-ENG360882"},
                 {52, "IDE18056-ENG360863"},  {95, "IDE18059-ENG360882"}, {217, "IDE18065-ENG361326"},
                 {227, "IDE18065-ENG360867"}};
    for (const auto& c : cases) EXPECT_EQ(NewCellId(c.index), c.id) << c.index;
}

TEST_F(NewCellTable, EachCellLine) {
    struct Case {
        int index;
        const char* value;
        int32_t stored;    // the entry afterwards, or kUnchanged
        int32_t invalid;   // the invalid count afterwards
        const char* mean;  // E_CellV_Mean afterwards ("" = not written)
        const char* cells; // E_NoBatCell afterwards
        const char* why;
    } cases[] = {
        {0, "3.912", 3912, 0, "", "", "cells below the sixth module change nothing on the window"},
        {0, "3.9125", 3912, 0, "", "", "the fifth digit is dropped"},
        {52, "3.9125", 39125, 0, "", "", "except at index 52"},
        {5, "3.91234", 39124, 0, "", "", "only the fifth character goes; stored untested"},
        {14, "3.91234", kUnchanged, 1, "", "", "39124 is invalid from index 14 on"},
        {14, "65.535", kUnchanged, 1, "", "", "6553 is invalid"},
        {3, "65.535", 6553, 0, "", "", "indexes 0 to 13 have no invalid test"},
        {52, "65.535", 65535, 0, "", "", "nor has index 52"},
        {14, "6.539", 6539, 0, "", "", "6539 is valid"},
        {14, "6.540", kUnchanged, 1, "", "", "6540 is invalid"},
        {13, "6.540", 6540, 0, "", "", ""},
        {100, "0.000", 0, 0, "", "", "a 0 is stored and leaves both fields"},
        {100, "65.535", kUnchanged, 1, "3900.00", "101", "an invalid value still refreshes the fields"},
        {100, "6.539", 6539, 0, "3900.00", "101", ""},
        {100, "-3.90", -390, 0, "3900.00", "101", "a negative value passes the invalid test"},
        {95, "3.700", 3700, 0, "3900.00", "96", "the first cell of the sixth module"},
        {226, "3.700", 3700, 0, "3900.00", "227", ""},
        {217, "3.700", 3700, 0, "3900.00", "228", "228 less the invalid cells"},
        {227, "3.700", 3700, 0, "3900.00", "", "the last cell leaves the number of cells"},
    };
    for (const auto& c : cases) {
        view = HVBatView();
        cells = {};
        for (int i = 0; i < 10; ++i) cells[i] = 3900;
        const std::array<int32_t, 230> before = cells;
        invalid = 0;
        Apply(CellLine(c.index, c.value));
        const std::string at = std::to_string(c.index) + " " + c.value + " (" + c.why + ")";
        EXPECT_EQ(cells[c.index], c.stored == kUnchanged ? before[c.index] : c.stored) << at;
        EXPECT_EQ(invalid, c.invalid) << at;
        EXPECT_EQ(view.Text(HVField::E_CellV_Mean), c.mean) << at;
        EXPECT_EQ(view.Text(HVField::E_NoBatCell), c.cells) << at;
    }

    // Index 217 after three invalid values in the same read.
    view = HVBatView();
    invalid = 0;
    for (int i : {20, 60, 120}) Apply(CellLine(i, "7.000"));
    EXPECT_EQ(invalid, 3);
    Apply(CellLine(217, "3.700"));
    EXPECT_EQ(view.Text(HVField::E_NoBatCell), "225");
}

TEST_F(NewCellTable, WhereTheIdentifierStandsAndTheConversion) {
    Apply("Module 1: " + CellLine(1, "3.701"));
    EXPECT_EQ(cells[1], 3701) << "the identifier after other text";
    Apply("ide18043-eng360884,Cell 3,3.702,V");
    EXPECT_EQ(cells[2], 0) << "lower case is not recognised";
    Apply("IDE18043,Cell module 1 voltages,,");
    EXPECT_EQ(cells[0], 0) << "a module line alone holds no cell";

    EXPECT_THROW(Apply(NewCellId(0) + ",Cell 1,3.912"), EConvertError) << "only two commas";
    EXPECT_THROW(Apply(CellLine(0, "x1F")), EConvertError) << "decimal only";
    EXPECT_THROW(Apply(CellLine(100, "$10")), EConvertError);
    EXPECT_THROW(Apply(CellLine(100, "n/a")), EConvertError);
    EXPECT_THROW(Apply(CellLine(52, "99999999999")), EConvertError) << "beyond 32 bits";
    EXPECT_EQ(cells[100], 0);
}

TEST_F(NewCellTable, MeanRoundsOnceAndShowsAPoint) {
    cells = {3912, 3912, 3912, 3913};  // mean 3912.25: an exact half at the fifth digit
    SetUserDecimalSeparator(',');
    Apply(CellLine(100, "3.900"));
    EXPECT_EQ(view.Text(HVField::E_CellV_Mean), "3912.30");
    SetUserDecimalSeparator('.');
    cells = {};
    Apply(CellLine(101, "3.900"));
    EXPECT_EQ(view.Text(HVField::E_CellV_Mean), "0.00") << "entry 0 is 0";
    EXPECT_EQ(view.Text(HVField::E_NoBatCell), "102");
}

TEST(NewCellMap, AllCellsOfAMapValueByValue) {
    AppState() = OstrevikState();
    AppState().CellVoltages[228] = 11;  // never written by a cell line
    AppState().HVBatPending = true;
    HVBatView view;
    const std::string map = testutil::Fixture("hvbattery/blockmap-8c-0Z3915599L-cells-WVWZZZE2ZRP054322.csv").string();
    auto messages = ReadBatteryMaps(BatteryGeneration::Newer, map, "", view, AppState());
    EXPECT_TRUE(messages.empty());
    // The map gives cell i 3650 + (7 i mod 100) mV; cell 30 has four decimals,
    // cells 100, 150 and 200 are invalid (6.540, 65.535, 7.000).
    for (int i = 0; i < kNewCellCount; ++i) {
        int32_t expected = 3650 + (i * 7) % 100;
        if (i == 30) expected = 3712;
        if (i == 100 || i == 150 || i == 200) expected = 0;
        EXPECT_EQ(AppState().CellVoltages[i], expected) << "cell index " << i;
    }
    EXPECT_EQ(AppState().CellVoltages[228], 0) << "the read starts from an empty table";
    EXPECT_EQ(AppState().CellVoltages[229], 0);
    // The mean stops at the first empty entry, 100: the mean of 0 to 99 is
    // 3700.02, shown with five significant digits.
    EXPECT_EQ(view.Text(HVField::E_CellV_Mean), "3700.00");
    EXPECT_EQ(view.Text(HVField::E_NoBatCell), "227") << "set last by index 226";
    EXPECT_EQ(view.Text(HVField::E_BatPart), "CM1:0Z3 915 599 K");
    AppState() = OstrevikState();
}
