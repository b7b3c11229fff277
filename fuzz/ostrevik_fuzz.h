#pragma once
// Ostrevik's targets: its logic holds Windows-1252 text, which must always
// convert to valid display text.
#include "fuzz_util.h"
#include "platform/cp1252.h"

namespace fuzz {

inline void CheckAnsiShows(std::string_view ansi, const char* what) { CheckUtf8(ostrevik::Cp1252ToUtf8(ansi), what); }

}  // namespace fuzz
