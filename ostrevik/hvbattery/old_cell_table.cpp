#include "hvbattery/old_cell_table.h"

#include <cstdio>

#include "hvbattery/channel_map.h"
#include "hvbattery/hv_battery.h"
#include "platform/pascal_text.h"

namespace ostrevik {

namespace {

// The cells' identifiers come in four runs of rising numbers. Cell 40 is
// "MAS04720"; the run it interrupts goes on with "MAS04688" as cell 41.
struct CellRun {
    int firstIndex;
    int lastIndex;
    int firstNumber;
};
constexpr CellRun kOldCellRuns[] = {
    {0, 38, 4649},    // cells 1-39:   MAS04649 .. MAS04687
    {39, 39, 4720},   // cell 40:      MAS04720
    {40, 71, 4688},   // cells 41-72:  MAS04688 .. MAS04719
    {72, 109, 7735},  // cells 73-110: MAS07735 .. MAS07772
};

const std::array<std::string, kOldCellCount>& OldCellIds() {
    static const std::array<std::string, kOldCellCount> ids = [] {
        std::array<std::string, kOldCellCount> a;
        for (const CellRun& run : kOldCellRuns)
            for (int i = run.firstIndex; i <= run.lastIndex; ++i) {
                char id[16];
                std::snprintf(id, sizeof id, "MAS%05d", run.firstNumber + (i - run.firstIndex));
                a[i] = id;
            }
        return a;
    }();
    return ids;
}

}  // namespace

std::string OldCellId(int index) { return OldCellIds().at(index); }

void ApplyOldCellLine(const std::string& line, HVBatView& view, std::array<int32_t, 230>& cellVoltages) {
    const auto& ids = OldCellIds();
    for (int i = 0; i < kOldCellCount; ++i) {
        if (!LineHasChannel(line, ids[i])) continue;
        const int cellNumber = i + 1;
        std::string v = MapValueDigits(Field3(line));
        if (cellNumber >= 97 && !IsAllDigits(v)) continue;
        const int32_t n = DecimalStrToInt(v);
        cellVoltages[i] = n;
        if (cellNumber >= 96 && n != 0) {
            view.Set(HVField::E_CellV_Mean, MeanCellVoltageText(cellVoltages, cellNumber == 108 ? 6 : 5));
            view.Set(HVField::E_NoBatCell, IntToStr(cellNumber));
        }
    }
}

}  // namespace ostrevik
