#include <gtest/gtest.h>

#include "drumelt_test_util.h"
#include "drumelt_text.h"

using namespace drumelt;
using namespace drumelt_test;

namespace {

struct SplitCase {
    const char* text;
    char delimiter;  // 0: white-space split
    std::vector<std::string> expected;
    const char* why;
};

TEST(DrumeltSplit, TokensAndFields) {
    const SplitCase cases[] = {
        {"  VIN:  WVW \t x  ", 0, {"VIN:", "WVW", "x"}, "white space at either end and runs give no empty token"},
        {"", 0, {}, "empty text, no token"},
        {" \t ", 0, {}, "only white space"},
        {"a--b-", '-', {"a", "", "b"}, "empty field between, none after the last"},
        {"---", '-', {""}, "delimiters only give one empty field"},
        {"", '-', {}, "empty text gives no field"},
        {"-a", '-', {"", "a"}, "empty field before the first delimiter"},
        {"adpmap-09-WVW-x.csv", '-', {"adpmap", "09", "WVW", "x.csv"}, "a map name"},
        {"a,,b,,", ',', {"a", "", "b"}, "trailing delimiters add nothing"},
    };
    for (const SplitCase& c : cases) {
        const auto got = c.delimiter ? DelimiterSplit(c.text, c.delimiter) : WhiteSpaceSplit(c.text);
        EXPECT_EQ(Strings(got), c.expected) << c.why;
    }
    EXPECT_EQ(S(FieldAt(DelimiterSplit("a-b", '-'), 3)), "") << "beyond the last field reads empty";
}

struct DecodeCase {
    std::string bytes;
    std::vector<std::string> expected;  // UTF-8
    const char* why;
};

TEST(DrumeltTextFile, EncodingAndLineEnds) {
    const DecodeCase cases[] = {
        {"a\r\nb\nc\rd", {"a", "b", "c", "d"}, "CR LF, LF and a lone CR all end a line"},
        {"a\n", {"a"}, "a final line end adds no empty line"},
        {"a\n\n", {"a", ""}, "an empty line before the final line end stays"},
        {"", {}, "empty file, no line"},
        {"\r\n", {""}, "one empty line"},
        {"f\xc3\xb8rer\n", {"f\xc3\xb8rer"}, "valid UTF-8 is UTF-8"},
        {"\xef\xbb\xbf" "f\xc3\xb8r", {"f\xc3\xb8r"}, "UTF-8 byte-order mark dropped"},
        {"f\xf8rer \xc3\xb8\n", {"f\xc3\xb8rer \xc3\x83\xc2\xb8"}, "one invalid byte makes the whole file ISO-8859-1"},
        {std::string("\xff\xfe" "a\0\n\0", 6), {"a"}, "UTF-16 little-endian by its mark"},
    };
    for (const DecodeCase& c : cases) {
        EXPECT_EQ(Strings(DecodeLines(c.bytes.data(), c.bytes.size())), c.expected) << c.why;
    }
}

TEST(DrumeltTextFile, MissingFileHasNoLinesAndWritesAreWhole) {
    testutil::TempDir dir;
    EXPECT_TRUE(ReadTextLines(P(dir / "missing.txt")).empty());
    EXPECT_TRUE(ReadTextLines(P(dir.path())).empty()) << "a folder is not a file";

    const wxString target = P(dir / "out.txt");
    ASSERT_TRUE(WriteUtf8File(target, U("f\xc3\xb8r\r\n")));
    EXPECT_EQ(testutil::ReadBytes(dir / "out.txt"), "f\xc3\xb8r\r\n") << "UTF-8, no byte-order mark";
    EXPECT_FALSE(std::filesystem::exists(dir / "out.txt.tmp"));

    EXPECT_FALSE(WriteUtf8File(P(dir / "no-such-folder" / "out.txt"), "x")) << "a failed write says so";
}

TEST(DrumeltTextFile, RelativePathsAreNotResolvedAgainstTheWorkingFolder) {
    testutil::TempDir dir;
    dir.Write("report.txt", "VIN: WVWZZZ1KZAW123456\n");
    const auto before = std::filesystem::current_path();
    std::filesystem::current_path(dir.path());
    const Lines relative = ReadTextLines("report.txt");
    const bool absolute = IsAbsolutePath(P(dir / "report.txt"));
    std::filesystem::current_path(before);
    EXPECT_TRUE(relative.empty()) << "a relative name depends on where the program was started";
    EXPECT_TRUE(absolute);
    EXPECT_FALSE(IsAbsolutePath(""));
    EXPECT_FALSE(IsAbsolutePath("C:\\Kestrowe\\Pelorn\\Logs\\"));
}

}  // namespace
