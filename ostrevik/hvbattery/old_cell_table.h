#pragma once
// The cell step of the older battery generation: a line of the battery-module
// map may carry the voltage of one of 110 cells, found by the cell's "MAS"
// identifier. The step stores it in millivolts in the cell table and, from
// cell 96 on, refreshes the mean cell voltage and the number of cells.
#include <array>
#include <cstdint>
#include <string>

#include "hvbattery/hv_battery_view.h"

namespace ostrevik {

inline constexpr int kOldCellCount = 110;

// The identifier of the cell with index 0 to 109 (cell number index + 1).
std::string OldCellId(int index);

// Called once per line after the older reader's identifier tests. Throws
// EConvertError for a value that is not a whole number (cells 97 to 110 skip a
// value that is not made of digits only, unless it is empty).
void ApplyOldCellLine(const std::string& line, HVBatView& view, std::array<int32_t, 230>& cellVoltages);

}  // namespace ostrevik
