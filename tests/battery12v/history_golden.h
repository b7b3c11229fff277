#pragma once
// The golden-table form of the record decoding tests: one case is a line of
// a record under a data type, with the rows, message and caption it must
// give. Decode runs the real decoder on a file holding only that line.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "battery12v/history_decoder.h"
#include "platform/cp1252.h"

namespace golden {

using namespace ostrevik::bat;
using ostrevik::Ansi;

inline constexpr RowColour W = RowColour::Window;
inline constexpr RowColour G = RowColour::Grey;
inline constexpr RowColour Y = RowColour::Yellow;
inline const char* const kGrey = "The grey fields could be interesting";

struct Expected {
    int row;
    const char* value;
    const char* caption;  // UTF-8
    RowColour colour = W;
    const char* hint = "";
    bool bold = false;
};

struct Golden {
    const char* why;
    int record;
    int type;
    std::string line;
    int lineIndex = 0;
    bool star = false;  // the line is a star line (its entry number is the star-line number)
    std::vector<Expected> rows;
    const char* info = "";
    const char* captionAfter = nullptr;  // nullptr: the window caption is unchanged
    std::string part = "5Q0-907-530-Q";
    int sw = 1230;
};

inline const char* const kCaption = "Battery history:[19]-x | SW:1 | T:8 | F1 = Help |";

inline std::vector<Expected> Plus(std::vector<Expected> a, const std::vector<Expected>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

struct Decoded {
    DecodeResult result;
    HistoryTables tables;
};

inline Decoded Decode(const Golden& g) {
    BatteryHistory file;
    file.DataType = g.type;
    file.FileYear = "2023";
    file.PartNumber = g.part;
    file.SwVersion = g.sw;
    DecodeInput in;
    in.file = &file;
    in.record = g.record;
    in.lineIndex = g.lineIndex;
    in.windowCaption = kCaption;
    in.supportEmail = "help@example.org";
    in.today = {2023, 2, 7};
    if (g.type == 0) {
        file.HistLines[static_cast<size_t>(g.record)][1].LineText = g.line;
        in.entry = 1;
        in.type0Fields = Calc_SW240(g.record, g.line);
    } else {
        THistLine& e = file.HistLines[static_cast<size_t>(g.record)][static_cast<size_t>(g.lineIndex + 1)];
        (g.star ? e.StarText : e.LineText) = g.line;
        in.entry = g.lineIndex + 1;
        in.selLineNo = g.star ? in.entry : 0;
    }
    Decoded d;
    d.result = BatDataCalc(in, d.tables);
    return d;
}

inline void Check(const Golden& g) {
    SCOPED_TRACE(std::string(g.why) + " (record " + std::to_string(g.record) + ", type " + std::to_string(g.type) + ")");
    const Decoded d = Decode(g);
    std::array<DisplayRow, kRows + 1> want{};
    for (const Expected& e : g.rows) {
        DisplayRow& r = want[static_cast<size_t>(e.row)];
        r.value = e.value;
        r.caption = Ansi(e.caption);
        r.colour = e.colour;
        r.hint = Ansi(e.hint);
        r.bold = e.bold;
    }
    for (int n = 1; n <= kRows; ++n) {
        const DisplayRow& got = d.result.rows[static_cast<size_t>(n)];
        const DisplayRow& exp = want[static_cast<size_t>(n)];
        EXPECT_EQ(got.value, exp.value) << "row " << n;
        EXPECT_EQ(got.caption, exp.caption) << "row " << n;
        EXPECT_EQ(got.colour, exp.colour) << "row " << n;
        EXPECT_EQ(got.hint, exp.hint) << "row " << n;
        EXPECT_EQ(got.bold, exp.bold) << "row " << n;
    }
    EXPECT_EQ(d.result.info, Ansi(g.info));
    EXPECT_EQ(d.result.windowCaption, g.captionAfter ? g.captionAfter : kCaption);
    EXPECT_TRUE(d.result.stopMessage.empty()) << d.result.stopMessage;
}


}  // namespace golden
