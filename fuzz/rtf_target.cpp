// The start-up text's RTF reader: whatever the file holds, the text it gives
// is valid display text.
#include "ostrevik_fuzz.h"

#include "platform/rtf_reader.h"

using namespace ostrevik;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    RtfDocument doc;
    if (!ParseRtf(fuzz::Bytes(data, size), doc)) return 0;
    for (const RtfRun& run : doc.runs) fuzz::CheckUtf8(run.text, "every run is display text");
    fuzz::CheckUtf8(doc.PlainText(), "the text is display text");
    return 0;
}
