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
