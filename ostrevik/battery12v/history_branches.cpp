#include "battery12v/history_decoder.h"

namespace ostrevik::bat {

// The record layouts join here as they are written, one list per group of records.
std::span<const Branch> DecodingBranches() { return {}; }

}  // namespace ostrevik::bat
