// The vehicle decoding road from a report's file name alone.
#include "ostrevik_fuzz.h"

#include "app/app_state.h"
#include "platform/pascal_text.h"
#include "vehicle/vehicle_decoding.h"

using namespace ostrevik;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // A file name: no folder separator, no NUL, at most 255 bytes.
    std::string name = fuzz::Bytes(data, size > 255 ? 255 : size);
    for (char& c : name)
        if (c == '/' || c == '\0') c = '_';

    OstrevikState state;
    VehicleContext ctx(state);
    try {
        ReadCarFromFileName(ctx, name);
    } catch (const EConvertError&) {
        // The road stops; what it found before stays shown.
    }
    FUZZ_CHECK(state.MakeCode >= 0 && state.MakeCode <= 19, "the make number is one of the table's");
    for (const std::string& msg : ctx.display.messages) fuzz::CheckUtf8(msg, "messages are display text");
    return 0;
}
