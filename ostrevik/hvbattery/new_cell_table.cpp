#include "hvbattery/new_cell_table.h"

namespace ostrevik {

void ApplyNewCellLine(const std::string& line, int32_t& invalidCellCount, HVBatView& view,
                      std::array<int32_t, 230>& cellVoltages) {
    (void)line;
    (void)invalidCellCount;
    (void)view;
    (void)cellVoltages;
}

}  // namespace ostrevik
