#pragma once
// The cell step of the newer battery generation: 12 cell modules of 19 cells,
// 228 cells in all. A line of the battery-module map may carry one cell's
// voltage under the compound identifier of its module and cell
// ("IDE18043-ENG360882"); the step stores it in millivolts in the cell table
// at 19 x module + cell, counts values of 6540 mV and more as invalid and,
// from the sixth module on, refreshes the mean cell voltage and the number of
// cells.
#include <array>
#include <cstdint>
#include <string>

#include "hvbattery/hv_battery_view.h"

namespace ostrevik {

inline constexpr int kNewModuleCount = 12;
inline constexpr int kNewCellsPerModule = 19;
inline constexpr int kNewCellCount = kNewModuleCount * kNewCellsPerModule;

// The compound identifier of the cell with index 0 to 227.
std::string NewCellId(int index);

// Called once per line after the newer reader's identifier tests, with the
// line those tests leave as current. `invalidCellCount` lives for one read.
// Throws EConvertError for a cell value that is not a decimal integer.
void ApplyNewCellLine(const std::string& line, int32_t& invalidCellCount, HVBatView& view,
                      std::array<int32_t, 230>& cellVoltages);

}  // namespace ostrevik
