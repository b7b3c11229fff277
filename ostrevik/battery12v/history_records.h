#pragma once
// The decoding layouts of the records, one list of branches per group of records.
#include <span>

#include "battery12v/history_decoder.h"
#include "resources/strings_battery12v.h"

namespace ostrevik::bat {

// Data type 1 of records 9, 10, 13 and 14: two unknown values; row 2 keeps
// its caption also when the line has no second field.
inline constexpr Op kTwoUnknowns[] = {
    Row(1, 1, Transform::AsIs, txt::bat::cap::Unknown),
    Caption(2, txt::bat::cap::Unknown),
    Row(2, 2, Transform::AsIs, txt::bat::cap::Unknown).When(NotEmpty(2)),
    SaveData(),
};

// Data type 1 of records 11 and 12: four unknown values; row 4 keeps its
// caption also when the line has no fourth field.
inline constexpr Op kFourUnknowns[] = {
    Rows(1, 3, 1, Transform::AsIs, txt::bat::cap::Unknown),
    Caption(4, txt::bat::cap::Unknown),
    Row(4, 4, Transform::AsIs, txt::bat::cap::Unknown).When(NotEmpty(4)),
    SaveData(),
};

std::span<const Branch> Records1To5Branches();
std::span<const Branch> Records6To11Branches();
std::span<const Branch> Records12To18Branches();

}  // namespace ostrevik::bat
