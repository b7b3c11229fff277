#include "platform/rtf_reader.h"

#include <gtest/gtest.h>

using namespace ostrevik;

TEST(RtfReader, ParagraphsBoldColoursAndCharacters) {
    RtfDocument doc;
    ASSERT_TRUE(ParseRtf("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}{\\colortbl ;\\red192\\green0\\blue0;}"
                         "{\\*\\generator x;}\\b Title\\b0\\par "
                         "K\\'f8r \\cf1 red\\cf0\\par\\u8364?}",
                         doc));
    EXPECT_EQ(doc.PlainText(), "Title\nK\xC3\xB8r red\n\xE2\x82\xAC");
    ASSERT_GE(doc.runs.size(), 3u);
    EXPECT_TRUE(doc.runs[0].bold);
    EXPECT_EQ(doc.runs[0].text, "Title");
    bool sawRed = false;
    for (const auto& r : doc.runs)
        if (r.text == "red") {
            sawRed = true;
            EXPECT_FALSE(r.colour.automatic);
            EXPECT_EQ(r.colour.r, 192);
        }
    EXPECT_TRUE(sawRed);
}

TEST(RtfReader, RejectsNonRtfAndSurvivesTruncation) {
    RtfDocument doc;
    EXPECT_FALSE(ParseRtf("plain text", doc));
    EXPECT_TRUE(ParseRtf("{\\rtf1 abc\\'4", doc));
    EXPECT_TRUE(ParseRtf("{\\rtf1 {{{{ x", doc));
    EXPECT_EQ(doc.PlainText(), " x");
}

TEST(RtfReader, UnicodeUnitsAlwaysGiveValidUtf8) {
    struct Case {
        const char* rtf;
        const char* text;
        const char* why;
    } cases[] = {
        {"{\\rtf1 a\\u-10179?\\u-8704?b}", "a\xF0\x9F\x98\x80" "b", "a surrogate pair is one character"},
        {"{\\rtf1 a\\u-10179?b}", "a\xEF\xBF\xBD" "b", "a lone high half"},
        {"{\\rtf1 a\\u-8704?b}", "a\xEF\xBF\xBD" "b", "a lone low half"},
        {"{\\rtf1 a\\u99999?b}", "a\xEF\xBF\xBD" "b", "beyond 16 bits"},
        {"{\\rtf1 a\\u-10179?}", "a\xEF\xBF\xBD", "a high half at the end of a run of text"},
        {"{\\rtf1 \\u-10179?\\u-10179?\\u-8704?}", "\xEF\xBF\xBD\xF0\x9F\x98\x80", "two high halves, then a low"},
    };
    for (const auto& c : cases) {
        RtfDocument doc;
        ASSERT_TRUE(ParseRtf(c.rtf, doc)) << c.why;
        EXPECT_EQ(doc.PlainText(), c.text) << c.why;
    }
}

TEST(RtfReader, FallbackCountOutOfRangeKeepsTheText) {
    struct Case {
        const char* rtf;
        const char* text;
        const char* why;
    } cases[] = {
        {"{\\rtf1 \\uc2 a\\u8364xyb}", "a\xE2\x82\xAC" "b", "two fallback characters skipped"},
        {"{\\rtf1 \\uc-1 a\\u8364?rest of the text}", "a\xE2\x82\xAC" "rest of the text", "a negative count"},
        {"{\\rtf1 \\uc99999999999999999999 a\\u8364?rest}", "a\xE2\x82\xAC" "rest", "a count beyond any number"},
        {"{\\rtf1 \\uc4294967295 a\\u8364?rest}", "a\xE2\x82\xAC" "rest", "a count that wraps in 32 bits"},
    };
    for (const auto& c : cases) {
        RtfDocument doc;
        ASSERT_TRUE(ParseRtf(c.rtf, doc)) << c.why;
        EXPECT_EQ(doc.PlainText(), c.text) << c.why;
    }
}
