#include "hvbattery/new_cell_table.h"

#include "hvbattery/channel_map.h"
#include "hvbattery/hv_battery.h"
#include "platform/pascal_text.h"

namespace ostrevik {

namespace {

// Module m holds the cells 19 x m to 19 x m + 18.
constexpr const char* kNewModuleIds[kNewModuleCount] = {
    "IDE18043", "IDE18044", "IDE18056", "IDE18057", "IDE18058", "IDE18059",
    "IDE18060", "IDE18061", "IDE18062", "IDE18063", "IDE18064", "IDE18065",
};

// The cells of a module in cell order, which is not the numeric order.
constexpr const char* kNewCellIds[kNewCellsPerModule] = {
    "ENG360882", "ENG360883", "ENG360884", "ENG360885", "ENG361471", "ENG361306", "ENG361511",
    "ENG361049", "ENG361326", "ENG360858", "ENG360859", "ENG360860", "ENG360861", "ENG360862",
    "ENG360863", "ENG360864", "ENG360865", "ENG360866", "ENG360867",
};

// Every module identifier begins so: a line without it holds no cell.
constexpr const char* kModulePrefix = "IDE180";

// Cells below this index, and cell 52, are stored whatever their value; the
// others count 6540 mV and more as invalid.
constexpr int kFirstTestedCell = 14;
constexpr int kUntestedCell = 52;  // "IDE18056-ENG360863" keeps its fifth digit too
constexpr int32_t kInvalidFrom = 6540;
// From the sixth module on a cell refreshes the mean and the number of cells.
constexpr int kFirstCountedCell = 95;
// At this cell the number of cells is 228 less the invalid ones; the last
// cell refreshes only the mean.
constexpr int kCountingCell = 217;
constexpr int kLastCell = kNewCellCount - 1;

const std::array<std::string, kNewCellCount>& NewCellIds() {
    static const std::array<std::string, kNewCellCount> ids = [] {
        std::array<std::string, kNewCellCount> a;
        for (int m = 0; m < kNewModuleCount; ++m)
            for (int c = 0; c < kNewCellsPerModule; ++c)
                a[m * kNewCellsPerModule + c] = std::string(kNewModuleIds[m]) + "-" + kNewCellIds[c];
        return a;
    }();
    return ids;
}

}  // namespace

std::string NewCellId(int index) { return NewCellIds().at(index); }

void ApplyNewCellLine(const std::string& line, int32_t& invalidCellCount, HVBatView& view,
                      std::array<int32_t, 230>& cellVoltages) {
    if (Pos(kModulePrefix, line) == 0) return;
    const auto& ids = NewCellIds();
    for (int i = 0; i < kNewCellCount; ++i) {
        if (!LineHasChannel(line, ids[i])) continue;
        std::string v = MapValueDigits(Field3(line));
        // Four digits are millivolts: a fifth one is dropped, whatever follows it.
        if (i != kUntestedCell && Length(v) > 4) v.erase(4, 1);
        const int32_t n = DecimalStrToInt(v);
        if (i < kFirstTestedCell || i == kUntestedCell || n < kInvalidFrom)
            cellVoltages[i] = n;
        else
            ++invalidCellCount;
        if (i < kFirstCountedCell || n == 0) continue;
        view.Set(HVField::E_CellV_Mean, MeanCellVoltageText(cellVoltages, 5));
        if (i == kCountingCell)
            view.Set(HVField::E_NoBatCell, IntToStr(kNewCellCount - int64_t{invalidCellCount}));
        else if (i != kLastCell)
            view.Set(HVField::E_NoBatCell, IntToStr(i + 1));
    }
}

}  // namespace ostrevik
