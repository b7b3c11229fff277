#pragma once
// The engine table: 808 engine keys with the engine code stored for each and
// its displacement ("d,d" litres), power (whole hp), cylinder label and, for a
// few rows, a variant text. Generated from data/engine-codes.csv.
#include <array>
#include <string_view>

namespace ostrevik {

struct EngineRow {
    std::string_view key;
    std::string_view engine;
    std::string_view vol;
    std::string_view power;
    std::string_view cyl;
    std::string_view variant;
};

const std::array<EngineRow, 808>& EngineTable();

// The row for an engine code, found ignoring ASCII case; "CAX" depends on the
// make (Seat has its own engine). nullptr when the table does not know the code.
const EngineRow* FindEngineRow(std::string_view engine, int makeCode);

}  // namespace ostrevik
