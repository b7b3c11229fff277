// Drumelt's text decoding (byte-order mark, UTF-8, ISO-8859-1) and its
// settings line: every decoded line is one line of valid text.
#include "drumelt_fuzz.h"

#include "drumelt_settings.h"
#include "drumelt_text.h"

using namespace drumelt;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes = fuzz::Bytes(data, size);
    const std::string text = DecodeText(bytes);
    fuzz::CheckUtf8(text, "decoded text is UTF-8");
    const Lines lines = DecodeLines(bytes.data(), bytes.size());
    for (const wxString& line : lines) {
        const wxScopedCharBuffer utf8 = line.utf8_str();
        FUZZ_CHECK(line.empty() || utf8.length() > 0, "every line converts to UTF-8");
        FUZZ_CHECK(line.find_first_of("\r\n") == wxString::npos, "a line holds no line end");
    }
    if (!lines.empty()) {
        if (const auto folder = ParseSettingsLine(lines.front())) {
            // What is read back is what would be written.
            const auto again = ParseSettingsLine(SettingsLine(*folder));
            FUZZ_CHECK(again && *again == *folder, "the settings line round-trips");
        }
    }
    return 0;
}
