// The injector-code converter: a code either gives twenty hexadecimal pairs
// for the clipboard or nothing at all.
#include "ostrevik_fuzz.h"

#include "viewers/injector_code.h"

using namespace ostrevik;
using namespace ostrevik::inj;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string code = fuzz::Bytes(data, size > 64 ? 64 : size);
    const Conversion c = ConvertInjectorCode(code);
    if (c.clipboard == ClipboardAction::SetResult) {
        FUZZ_CHECK(c.result.size() == 20 * 3 - 1, "twenty pairs, one blank between them");
        for (size_t i = 0; i < c.result.size(); ++i) {
            const char ch = c.result[i];
            if (i % 3 == 2) FUZZ_CHECK(ch == ' ', "pairs are separated by one blank");
            else FUZZ_CHECK(std::isxdigit(static_cast<unsigned char>(ch)), "pairs are hexadecimal");
        }
    }
    return 0;
}
