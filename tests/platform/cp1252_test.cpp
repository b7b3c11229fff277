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

// The ASCII runs are copied whole, the other bytes converted one by one.
TEST(Cp1252, AppendedTextsConvertRunByRun) {
    struct Case {
        const char* ansi;
        const char* utf8;
    } cases[] = {
        {"", ""},
        {"Hist 12,6 V", "Hist 12,6 V"},
        {"\x80", "\xE2\x82\xAC"},
        {"K\xF8rer \xE6\xE6 end", "K\xC3\xB8rer \xC3\xA6\xC3\xA6 end"},
        {"\x9D\x81x", "\xC2\x9D\xC2\x81x"},
    };
    std::string out = "before;";
    std::string expected = out;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ansi);
        AppendCp1252AsUtf8(out, c.ansi);
        expected += c.utf8;
        EXPECT_EQ(out, expected);
        EXPECT_EQ(Cp1252ToUtf8(c.ansi), c.utf8);
    }
    std::string withNul;
    AppendCp1252AsUtf8(withNul, std::string_view("a\0\xE9", 3));
    EXPECT_EQ(withNul, std::string("a\0\xC3\xA9", 4)) << "a NUL byte is text like any other";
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
