#pragma once
// The decoding layouts of the records, one list of branches per group of records.
#include <span>

#include "battery12v/history_decoder.h"

namespace ostrevik::bat {

std::span<const Branch> Records1To5Branches();
std::span<const Branch> Records6To11Branches();
std::span<const Branch> Records12To18Branches();

}  // namespace ostrevik::bat
