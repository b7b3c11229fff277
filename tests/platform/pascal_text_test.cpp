#include "platform/pascal_text.h"

#include <gtest/gtest.h>

#include <limits>

using namespace ostrevik;

TEST(PascalText, PosAndCopyFollowTheOneBasedRules) {
    EXPECT_EQ(Pos("b", "abc"), 2);
    EXPECT_EQ(Pos("x", "abc"), 0);
    EXPECT_EQ(Pos("", "abc"), 0) << "an empty needle is never found";
    EXPECT_EQ(PosEx("a", "abca", 2), 4);
    EXPECT_EQ(Copy("abcdef", 2, 3), "bcd");
    EXPECT_EQ(Copy("abcdef", 0, 2), "ab") << "start below 1 counts as 1";
    EXPECT_EQ(Copy("abcdef", -5, 2), "ab");
    EXPECT_EQ(Copy("abcdef", 3, 0), "");
    EXPECT_EQ(Copy("abcdef", 3, -1), "");
    EXPECT_EQ(Copy("abcdef", 7, 2), "");
    EXPECT_EQ(Copy("abcdef", 5, 100), "ef");
    EXPECT_EQ(CopyFrom("abcdef", 4), "def");
}

TEST(PascalText, LenientIntegerConversion) {
    struct Case {
        const char* text;
        bool ok;
        int value;
    } cases[] = {
        {"12", true, 12},       {"  12", true, 12},   {"-7", true, -7},     {"+7", true, 7},
        {"$1F", true, 31},      {"x10", true, 16},    {"0x10", true, 16},   {"0X1a", true, 26},
        {"", false, 0},         {"12 ", false, 0},    {"1.5", false, 0},    {"abc", false, 0},
        {"2147483647", true, 2147483647}, {"2147483648", false, 0}, {"-2147483648", true, -2147483647 - 1},
        {"$FFFFFFFF", true, -1}, {"-", false, 0},      {"$", false, 0},
    };
    for (const auto& c : cases) {
        auto v = TryStrToInt(c.text);
        EXPECT_EQ(v.has_value(), c.ok) << c.text;
        if (c.ok && v) {
            EXPECT_EQ(*v, c.value) << c.text;
        }
    }
    EXPECT_THROW(StrToInt("12a"), EConvertError);
    try {
        StrToInt("abc");
    } catch (const EConvertError& e) {
        EXPECT_STREQ(e.what(), "'abc' is not a valid integer value");
    }
    EXPECT_EQ(StrToIntDef("zz", 5), 5);
    // The 64-bit minimum, in decimal and in hexadecimal, has no positive twin to negate.
    EXPECT_EQ(TryStrToInt64("-9223372036854775808"), std::numeric_limits<int64_t>::min());
    EXPECT_EQ(TryStrToInt64("-$8000000000000000"), std::numeric_limits<int64_t>::min());
    EXPECT_EQ(TryStrToInt64("9223372036854775807"), std::numeric_limits<int64_t>::max());
    EXPECT_FALSE(TryStrToInt64("9223372036854775808").has_value());
    EXPECT_EQ(ValPrefix("123A45"), 123);
    EXPECT_EQ(ValPrefix("A123"), 0);
}

TEST(PascalText, SharedTextFunctions) {
    EXPECT_EQ(StripChar(" ", " a b  c "), "abc");
    EXPECT_EQ(StripChar("ab", "aab"), "aab") << "only one-character texts strip";
    EXPECT_EQ(CountCharsIn(":", "Address 01: Engine:"), 2);
    EXPECT_EQ(CountCharsIn(":", std::string(256, ':')), 0) << "8-bit count wraps";
    EXPECT_EQ(CountCharsIn("::", "::"), 0);
    std::vector<std::string> list = {"abc", "DEF", "def"};
    EXPECT_EQ(CaseIndexOf("def", list), 1) << "first of equal entries wins";
    EXPECT_EQ(CaseIndexOf("ABC", list), 0);
    EXPECT_EQ(CaseIndexOf("\xE9", {"\xC9"}), -1) << "only a-z are folded";
    EXPECT_EQ(CaseIndexOf("x", std::vector<std::string>{}), -1);
    EXPECT_EQ(CaseIndexOf("ab", {"abc"}), -1);
}

TEST(PascalText, FloatAndFormatting) {
    EXPECT_DOUBLE_EQ(StrToFloat("3.5"), 3.5);
    EXPECT_DOUBLE_EQ(StrToFloat("3,5", ','), 3.5);
    EXPECT_THROW(StrToFloat("3,5", '.'), EConvertError);
    EXPECT_EQ(FormatFixed(3.14159, 2), "3.14");
    EXPECT_EQ(FormatFixed(2.5, 1, ','), "2,5");
    EXPECT_EQ(IntToHex(255, 2), "FF");
    EXPECT_EQ(AnsiUpperCase("\xE6\xF8\xE5z"), "\xC6\xD8\xC5Z");
    EXPECT_EQ(Trim("  a b \t"), "a b");
}

TEST(PascalText, FixedFormatWithAPrecisionRoundsOnceHalvesAwayFromZero) {
    struct Case {
        double value;
        int precision;
        int decimals;
        const char* text;
        const char* why;
    } cases[] = {
        {3912.25, 5, 2, "3912.30", "an exact half at the fifth digit goes up, not to even"},
        {123.125, 5, 2, "123.13", "an exact half at the second decimal"},
        {-123.125, 5, 2, "-123.13", "away from zero below zero too"},
        {3912.345, 5, 2, "3912.30", "five significant digits, the rest written as 0"},
        {3912.456, 6, 2, "3912.46", "six significant digits"},
        {14.08449, 5, 2, "14.08", "rounded once at the second decimal, not first to 14.085"},
        {3.14159, 5, 2, "3.14", ""},
        {0.0, 5, 2, "0.00", ""},
        {-0.001, 5, 2, "0.00", "no minus sign on a zero"},
        {0.005, 5, 2, "0.01", "a half below the first digit kept"},
        {0.0049, 5, 2, "0.00", ""},
        {99999.4, 5, 2, "99999.00", "five whole digits"},
        {99999.5, 5, 2, "1E5", "rounding up to six whole digits gives the exponent form"},
        {123456.7, 5, 2, "1.2346E5", "six whole digits"},
        {12.4, 5, 3, "12.400", "three decimals"},
        {2.5, 1, 0, "3", "no decimals"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatFloatFixed(c.value, c.precision, c.decimals), c.text) << c.value << " " << c.why;
    EXPECT_EQ(FormatFloatFixed(3912.456, 6, 2, ','), "3912,46");
    EXPECT_EQ(FormatFloatFixed(123456.7, 5, 2, ','), "1,2346E5");
}

TEST(PascalText, DecimalIntegerConversion) {
    EXPECT_EQ(DecimalStrToInt("3912"), 3912);
    EXPECT_EQ(DecimalStrToInt("-5"), -5);
    EXPECT_EQ(DecimalStrToInt("+7"), 7);
    EXPECT_EQ(DecimalStrToInt("2147483647"), 2147483647);
    for (const char* bad : {"", "-", "x1F", "$10", "0x10", " 12", "12 ", "1.5", "2147483648", "3912a"}) {
        EXPECT_FALSE(TryDecimalStrToInt(bad)) << bad;
        EXPECT_THROW(DecimalStrToInt(bad), EConvertError) << bad;
    }
    EXPECT_EQ(StrToInt("x1F"), 31) << "the lenient conversion keeps its hexadecimal forms";
}
