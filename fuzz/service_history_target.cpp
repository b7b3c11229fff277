// The service history window's road: the instrument cluster's map read as
// the window reads it, every row decoded, and a bad
// value ending the reading with a message rather than a crash. The input's
// first line is the file name, the rest the map.
#include "ostrevik_fuzz.h"

#include "platform/ansi_text_file.h"
#include "viewers/service_history.h"

using namespace ostrevik;
using namespace ostrevik::sh;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::ClearWorkFolder();
    const fuzz::NamedFile file =
        fuzz::SplitName(fuzz::Bytes(data, size), "blockmap-17-5G1920640A-WVWZZZAUZKW000017.csv");
    const auto path = fuzz::WriteInput(file.name, file.content);
    std::vector<std::string> lines;
    FUZZ_CHECK(ReadAnsiLines(path, lines), "the map reads");
    const ServiceHistory h = ReadServiceHistory(lines);
    size_t historyLines = 0;
    for (const std::string& line : lines) historyLines += ClassifyLine(line).kind == LineKind::HistorySlot ? 1 : 0;
    FUZZ_CHECK(h.rows.size() <= historyLines, "at most one row per history line");
    if (h.error.empty()) FUZZ_CHECK(h.rows.size() == historyLines, "a whole reading has a row for every history line");
    fuzz::CheckUtf8(h.error, "the message is display text");
    FUZZ_CHECK(fuzz::ReadBack(path) == file.content, "the map is never changed");
    return 0;
}
