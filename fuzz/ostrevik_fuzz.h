#pragma once
// Ostrevik's targets. Its logic holds Windows-1252 text, which the windows
// convert to display text with a total decoding; a check on such a text would
// never fail, so the targets check the texts the logic hands over as UTF-8 and
// what a user sees beside them instead.
#include "fuzz_util.h"
#include "platform/cp1252.h"
