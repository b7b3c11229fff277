// The instrument cluster's service history: every row decoded is shown text,
// and a bad value ends the reading with a message rather than a crash.
#include "ostrevik_fuzz.h"

#include "platform/ansi_text_file.h"
#include "viewers/service_history.h"

using namespace ostrevik;
using namespace ostrevik::sh;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<std::string> lines = SplitAnsiLines(fuzz::Bytes(data, size));
    const ServiceHistory h = ReadServiceHistory(lines);
    FUZZ_CHECK(h.rows.size() <= lines.size(), "at most one row per line");
    for (const HistoryRow& row : h.rows)
        for (const std::string& cell : row) fuzz::CheckAnsiShows(cell, "cells show");
    if (h.odometer) {
        fuzz::CheckAnsiShows(h.odometer->kilometres, "the odometer shows");
        fuzz::CheckAnsiShows(h.odometer->remainder, "the odometer shows");
    }
    fuzz::CheckAnsiShows(h.error, "the message shows");
    return 0;
}
