// The Windows-1252 codec and the UTF-8 repair.
#include "ostrevik_fuzz.h"

using namespace ostrevik;

// Feeds the same raw bytes to two independent checks: a lossless trip through UTF-8 and back, then
// repair and lenient decoding of possibly malformed UTF-8.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes = fuzz::Bytes(data, size);
    const std::string shown = Cp1252ToUtf8(bytes);
    fuzz::CheckUtf8(shown, "every Windows-1252 text shows");
    // Holds even for 0x81, which Windows-1252 leaves undefined.
    FUZZ_CHECK(Utf8ToCp1252(shown) == bytes, "every byte round-trips");
    std::string back;
    FUZZ_CHECK(TryUtf8ToCp1252(shown, back) && back == bytes, "the strict conversion round-trips");

    const std::string repaired = RepairUtf8(bytes);
    fuzz::CheckUtf8(repaired, "the repair gives valid UTF-8");
    if (IsValidUtf8(bytes)) FUZZ_CHECK(repaired == bytes, "valid UTF-8 is left alone");
    // Decodes the unrepaired bytes, so malformed sequences reach the decoder.
    const std::u32string points = DecodeUtf8Lenient(bytes);
    for (char32_t cp : points) FUZZ_CHECK(cp <= 0x10FFFF, "decoded code points are Unicode");
    return 0;
}
