#pragma once
// The cell step of the newer battery generation: each line of the
// battery-module map may carry one cell voltage of a cell module; the step
// fills the cell table, the mean cell voltage and the number of cells.
//
// Not read yet: the step is a hook that changes nothing.
#include <array>
#include <cstdint>
#include <string>

#include "hvbattery/hv_battery_view.h"

namespace ostrevik {

// Called once per line after the newer reader's identifier tests, with the
// line those tests leave as current. `invalidCellCount` lives for one read.
void ApplyNewCellLine(const std::string& line, int32_t& invalidCellCount, HVBatView& view,
                      std::array<int32_t, 230>& cellVoltages);

}  // namespace ostrevik
