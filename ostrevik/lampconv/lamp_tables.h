#pragma once
// The lamp converter's name tables and their look-ups. A light function or a
// load type of a lighting module's adaptation map is coded as the index of the
// table row whose text matches the map's value; every code is written as two
// upper-case hexadecimal digits.
//
// The tables hold Windows-1252 text (as the map lines do); rows are in code
// order, so row i is code i. Empty rows never match.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace ostrevik {

inline constexpr int kLightFunctionRows = 78;
inline constexpr int kLoadTypeRows = 47;

using LightFunctionTable = std::array<std::string, kLightFunctionRows>;
using LoadTypeTable = std::array<std::string, kLoadTypeRows>;

const LightFunctionTable& LightFunctionNames();
const LightFunctionTable& LightFunctionNamesDanish();
// The Danish table with German texts in a few rows; a map holding "QDR 22"
// selects it for its Danish look-ups.
const LightFunctionTable& LightFunctionNamesDanishAlt();
const LoadTypeTable& LoadTypeNames();
const LoadTypeTable& LoadTypeNamesDanish();

// The two hexadecimal digits of the value's low eight bits ("0A", "FF").
std::string ByteToHex(int64_t value);

// On a hit `code` becomes ByteToHex of the first matching row; otherwise it
// keeps what it held. German: the row's text occurs in the value. Danish: the
// value occurs in the row's text (the alternative table when altDanish), and
// rows 8, 29, 35 and 44 of the alternative table also match by their Danish
// text. An empty value matches nothing.
void FindLightFunctionCode(std::string_view value, bool german, bool altDanish, std::string& code);
// The row's text occurs in the value, in both languages; first row wins.
void FindLoadTypeCode(std::string_view value, bool german, std::string& code);

}  // namespace ostrevik
