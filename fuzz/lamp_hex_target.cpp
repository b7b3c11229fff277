// The lamp configuration converter: a lighting module's adaptation map in,
// a lamp file beside it out, written whole or not at all. The input's first
// line is the map's file name, the rest the map.
#include "ostrevik_fuzz.h"

#include "lampconv/lamp_hex.h"

using namespace ostrevik;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::ClearWorkFolder();
    const fuzz::NamedFile file = fuzz::SplitName(fuzz::Bytes(data, size), "adpmap-09-WVWZZZAUZGW000001.csv");
    const std::string& bytes = file.content;
    const auto map = fuzz::WriteInput(file.name, bytes);
    const LampHexOutcome out = ConvertLampHexFile(map.string());
    FUZZ_CHECK(fuzz::ReadBack(map) == bytes, "the map is never changed");
    fuzz::CheckUtf8(out.message, "the message is display text");
    size_t files = 0;
    for (const auto& e : std::filesystem::directory_iterator(fuzz::WorkFolder())) {
        (void)e;
        ++files;
    }
    if (out.status == LampHexStatus::Saved) {
        FUZZ_CHECK(files == 2, "the lamp file stands beside the map");
        std::string expected;
        for (const std::string& line : out.lines) expected += line + "\r\n";
        FUZZ_CHECK(fuzz::ReadBack(out.outputPath) == expected, "the lamp file holds what was reported");
    } else {
        FUZZ_CHECK(files == 1, "a failed conversion leaves no file behind");
    }
    return 0;
}
