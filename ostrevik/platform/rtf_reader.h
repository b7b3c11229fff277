#pragma once
// A small reader for the RTF subset our own start-up file uses: paragraphs
// (\par, \line), bold (\b, \b0), the colour table with \cfN, \'hh characters
// in Windows-1252, \uN characters and \tab. Other groups (font table, style
// sheet, info, pictures, \* destinations) are skipped.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ostrevik {

struct RtfColour {
    uint8_t r = 0, g = 0, b = 0;
    bool automatic = true;  // the default text colour
    bool operator==(const RtfColour&) const = default;
};

struct RtfRun {
    std::string text;  // UTF-8; paragraphs end with "\n"
    bool bold = false;
    RtfColour colour;
};

struct RtfDocument {
    std::vector<RtfRun> runs;
    std::string PlainText() const;  // UTF-8
};

// Parses RTF bytes; false when the text is not RTF (does not start with "{\rtf").
bool ParseRtf(std::string_view bytes, RtfDocument& doc);

}  // namespace ostrevik
