// The older generation's cell step: 110 cells by identifier, the mean and the
// number of cells from cell 96 on.
#include <gtest/gtest.h>

#include "hvbattery/hv_battery.h"
#include "hvbattery/old_cell_table.h"
#include "platform/locale_info.h"
#include "platform/pascal_text.h"

using namespace ostrevik;

namespace {

std::string CellLine(int index, const std::string& value) {
    return OldCellId(index) + ",Cell voltage " + std::to_string(index + 1) + "," + value + ",V";
}

class OldCellTable : public ::testing::Test {
protected:
    void TearDown() override { SetUserDecimalSeparator('\0'); }
    void Apply(const std::string& line) { ApplyOldCellLine(line, view, cells); }
    HVBatView view;
    std::array<int32_t, 230> cells{};
};

}  // namespace

TEST_F(OldCellTable, IdentifiersInCellOrder) {
    struct Case {
        int index;
        const char* id;
    } cases[] = {{0, "MAS04649"}, {1, "MAS04650"},  {38, "MAS04687"},  {39, "MAS04720"},
                 {40, "MAS04688"}, {71, "MAS04719"}, {72, "MAS07735"}, {95, "MAS07758"}, {109, "MAS07772"}};
    for (const auto& c : cases) EXPECT_EQ(OldCellId(c.index), c.id) << c.index;
}

TEST_F(OldCellTable, ValuesAndWhatTheWindowShows) {
    Apply("MAS04649,Cell voltage 1,3.912,V");
    EXPECT_EQ(cells[0], 3912);
    EXPECT_EQ(view.Text(HVField::E_CellV_Mean), "") << "cells 1 to 95 change nothing on the window";
    Apply("Text before MAS04720,Cell 40, 3.9 ,V");
    EXPECT_EQ(cells[39], 39) << "only blanks and points are removed";
    Apply(CellLine(40, "3.9120"));
    EXPECT_EQ(cells[40], 39120);
    Apply("mas04651,Cell 3,3.912,V");
    EXPECT_EQ(cells[2], 0) << "lower case is not recognised";

    cells = {};
    for (int i = 0; i < 95; ++i) cells[i] = 3912;
    Apply(CellLine(95, "3.912"));
    EXPECT_EQ(view.Text(HVField::E_CellV_Mean), "3912.00");
    EXPECT_EQ(view.Text(HVField::E_NoBatCell), "96");
    Apply(CellLine(96, "3.913"));
    EXPECT_EQ(view.Text(HVField::E_NoBatCell), "97");
    Apply(CellLine(99, "0.000"));
    EXPECT_EQ(cells[99], 0);
    EXPECT_EQ(view.Text(HVField::E_NoBatCell), "97") << "a value of 0 leaves both fields";
}

TEST_F(OldCellTable, MeanPrecisionAndSeparator) {
    // Mean 3912.456: five significant digits, six at cell 108.
    for (int i = 0; i < 125; ++i) cells[i] = i < 68 ? 3912 : 3913;  // mean 3912.456
    Apply(CellLine(106, "3.913"));
    EXPECT_EQ(view.Text(HVField::E_CellV_Mean), "3912.50") << "cell 107";
    Apply(CellLine(107, "3.913"));
    EXPECT_EQ(view.Text(HVField::E_CellV_Mean), "3912.46") << "cell 108";
    Apply(CellLine(108, "3.913"));
    EXPECT_EQ(view.Text(HVField::E_CellV_Mean), "3912.50") << "cell 109";

    // A mean of 3912.25 is an exact half at the fifth digit: it goes up.
    std::array<int32_t, 230> saved = cells;
    cells = {3912, 3912, 3912, 3913};
    Apply(CellLine(98, "3.913"));
    EXPECT_EQ(view.Text(HVField::E_CellV_Mean), "3912.30");
    cells = saved;

    SetUserDecimalSeparator(',');
    Apply(CellLine(109, "3.913"));
    EXPECT_EQ(view.Text(HVField::E_CellV_Mean), "3912.50") << "a comma separator is shown as a point";
    EXPECT_EQ(view.Text(HVField::E_NoBatCell), "110");

    cells = {};
    Apply(CellLine(99, "3.900"));
    EXPECT_EQ(view.Text(HVField::E_CellV_Mean), "0.00") << "entry 0 is 0";
    EXPECT_EQ(view.Text(HVField::E_NoBatCell), "100");
}

TEST_F(OldCellTable, DigitsTestAndConversionErrors) {
    Apply(CellLine(96, "n/a"));
    Apply(CellLine(96, "-3.900"));
    EXPECT_EQ(cells[96], 0) << "cells 97 to 110 skip a value that is not made of digits";
    EXPECT_THROW(Apply(CellLine(95, "n/a")), EConvertError) << "cell 96 has no digits test";
    EXPECT_THROW(Apply("MAS07759,Cell 97,3.912"), EConvertError) << "empty field 3 at every cell";
    EXPECT_THROW(Apply("MAS04649,Cell 1,3.912"), EConvertError);
    EXPECT_THROW(Apply(CellLine(100, "99999999999")), EConvertError) << "beyond 32 bits";
    // Decimal only: the lenient hexadecimal forms are no cell voltages.
    EXPECT_THROW(Apply(CellLine(0, "x1F")), EConvertError);
    EXPECT_THROW(Apply(CellLine(95, "$10")), EConvertError);
    EXPECT_EQ(cells[0], 0);
    Apply(CellLine(5, "-0.005"));
    EXPECT_EQ(cells[5], -5) << "no range check below cell 97";
}
