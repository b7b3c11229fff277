#pragma once
// The printout of the browsed records, laid out as plain data.
//
// How to use: call LayOutPrint with the file, the tables the decoding filled,
// the date text for the heading and the page size in the units to print in
// (the layout's distances are those of a 600-dots-per-inch page). It returns
// every page's texts with their positions; the window's printout only draws
// them. A record counts as browsed once one of its lines was decoded. A line
// the user looked at prints exactly the captioned rows the window showed for
// it, values as shown (a decode that stopped at a value that does not convert:
// the rows before it). Every other line of the record prints with the
// captions of the last line shown, each caption beside the field its row
// showed, until the first row that line left empty. A page breaks before any
// text that would come below its printable end, so no text meets the footer.
#include <string>
#include <vector>

#include "battery12v/battery_history.h"
#include "battery12v/history_decoder.h"

namespace ostrevik::bat {

enum class PrintStyle { Heading, Body, BodyBold, Footer };

struct PrintText {
    int x = 0, y = 0;  // the text's top left
    std::string text;  // Windows-1252
    PrintStyle style = PrintStyle::Body;
    int maxWidth = 0;  // > 0: the text is drawn smaller where it would be wider
    bool operator==(const PrintText&) const = default;
};

struct PrintFrame {
    int left = 0, top = 0, right = 0, bottom = 0;
    int corner = 60;  // width and height of the corner ellipses
};

struct PrintPage {
    std::vector<PrintText> texts;  // the footer last
};

struct PrintLayout {
    int width = 0, height = 0;
    PrintFrame headingFrame;  // on page 1, round the heading
    std::vector<PrintPage> pages;
};

// Distances of the layout (600-dots-per-inch units).
inline constexpr int kPrintBodyTop = 600;
inline constexpr int kPrintNewPageTop = 200;
inline constexpr int kPrintRecordStep = 120;
inline constexpr int kPrintLineStep = 80;
inline constexpr int kPrintRecordRoom = 800;  // a record heading needs this much above the page end
inline constexpr int kPrintLineRoom = 420;    // any other text this much
inline constexpr int kPrintFooterRise = 200;
inline constexpr int kPrintValueFromRight = 1800;
// A caption keeps this far from the value column; on narrow pages (A5) a
// caption longer than the room wraps at its blanks, each further line a
// line step lower, the value beside its first line.
inline constexpr int kPrintCaptionGap = 60;
// The width of an average character of the body font (7 points).
inline constexpr int kPrintBodyCharWidth = 29;

// A caption cut into lines of at most `chars` characters at its blanks (a
// longer word stands alone on its line).
std::vector<std::string> WrapCaption(const std::string& caption, size_t chars);

// The heading: address, part number and the date text.
std::string PrintHeading(const BatteryHistory& file, const std::string& date);

PrintLayout LayOutPrint(const BatteryHistory& file, const HistoryTables& tables, const std::string& date, int width,
                        int height);

}  // namespace ostrevik::bat
