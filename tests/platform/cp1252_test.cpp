#include "platform/cp1252.h"

#include <gtest/gtest.h>

using namespace ostrevik;

TEST(Cp1252, EveryByteRoundTrips) {
    for (int b = 0; b < 256; ++b) {
        std::string one(1, static_cast<char>(b));
        std::string utf8 = Cp1252ToUtf8(one);
        std::string back;
        EXPECT_TRUE(TryUtf8ToCp1252(utf8, back)) << b;
        EXPECT_EQ(back, one) << b;
    }
    EXPECT_EQ(Cp1252ToUnicode(0x80), U'\u20AC');
    EXPECT_EQ(Cp1252ToUnicode(0x81), U'\u0081') << "undefined bytes map to C1 controls";
    EXPECT_EQ(Cp1252ToUnicode(0x9D), U'\u009D');
}

TEST(Cp1252, LiteralsAndUnrepresentableText) {
    EXPECT_EQ(Ansi("Kørestrækning:"), "K\xF8restr\xE6kning:");
    std::string cn = Ansi("地址");
    EXPECT_NE(cn, "??");
    EXPECT_NE(cn.find('\0'), std::string::npos) << "never a text of question marks";
    EXPECT_EQ(Utf8ToCp1252("a地b"), "a?b");
}

TEST(Cp1252, Utf8Repair) {
    EXPECT_TRUE(IsValidUtf8("K\xC3\xB8r"));
    EXPECT_FALSE(IsValidUtf8("K\xF8r"));
    EXPECT_EQ(RepairUtf8("a\xF8" "b"), "a\xEF\xBF\xBD" "b");
    EXPECT_EQ(DecodeUtf8Lenient("\xC3\xA6"), U"\u00E6");
}

TEST(Utf8Text, PrefixNeverCutsACharacter) {
    EXPECT_EQ(Utf8Prefix("blockmap-17", 5), "block");
    EXPECT_EQ(Utf8Prefix("før", 2), "fø");
    EXPECT_EQ(Utf8Prefix("før", 36), "før");
    EXPECT_EQ(Utf8Prefix("€€€", 1), "€");
    EXPECT_EQ(Utf8Prefix("", 3), "");
    EXPECT_EQ(Utf8Prefix("abc", 0), "");
}
