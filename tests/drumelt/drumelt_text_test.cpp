#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iterator>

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

// The scans that go eight bytes at a time in a plain word must find exactly
// what a byte-by-byte look finds: at every place and alignment, and never a
// byte that differs only in its top bit, nor one after a zero byte or 0xFF.
TEST(DrumeltScan, WordScansAgreeWithBytes) {
    struct Pair {
        char a, b;
    } pairs[] = {{'\n', '\r'}, {'[', ']'}, {',', ','}};
    const char fillers[] = {'x', '\x8A', '\x8D', '\xDB', '\xDD', '\xAC', '\0', '\xFF', '\x01'};
    for (const Pair& p : pairs) {
        for (const char filler : fillers) {
            for (size_t n = 0; n <= 26; ++n) {
                for (size_t hit = 0; hit <= n; ++hit) {  // hit == n: none
                    std::string text(n, filler);
                    if (hit < n) text[hit] = hit % 2 ? p.a : p.b;
                    for (size_t from = 0; from <= std::min<size_t>(n, 9); ++from) {
                        size_t expected = n;
                        for (size_t i = from; i < n; ++i)
                            if (text[i] == p.a || text[i] == p.b) {
                                expected = i;
                                break;
                            }
                        ASSERT_EQ(FindEither(text.data(), from, n, p.a, p.b), expected)
                            << "filler " << int(static_cast<unsigned char>(filler)) << ", length " << n << ", hit " << hit
                            << ", from " << from;
                    }
                }
            }
        }
    }
    // Characters of one to four bytes at every offset: the count is the characters'.
    const std::string chars[] = {"a", "\xC3\xA9", "\xE2\x82\xAC", "\xF0\x9F\x9A\x97", "\x7F"};
    for (size_t lead = 0; lead < 9; ++lead) {
        std::string text(lead, 'v');
        size_t count = lead;
        for (int i = 0; i < 40; ++i) {
            text += chars[(i * 7 + lead) % std::size(chars)];
            ++count;
            ASSERT_EQ(CharCount(text), count) << "lead " << lead << ", characters " << i + 1;
            ASSERT_EQ(CharCount(std::string_view(text).substr(lead)), count - lead);
        }
    }
}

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
        {std::string("\xfe\xff\0a\xd8\x3d\xde\x00", 8), {"a\xf0\x9f\x98\x80"}, "UTF-16 big-endian, a surrogate pair"},
        {std::string("\0\0\xfe\xff\0\0\0a", 8), {"a"}, "UTF-32 big-endian by its mark"},
        // A mark whose bytes do not fit it: every byte after the mark, as ISO-8859-1.
        {"\xef\xbb\xbf\xf7", {"\xc3\xb7"}, "UTF-8 mark and one Windows-1252 byte"},
        {"\xef\xbb\xbf" "f\xc3\xb8r\n\xc3", {"f\xc3\x83\xc2\xb8r", "\xc3\x83"}, "UTF-8 mark, cut inside a character"},
        {"\xef\xbb\xbf" "Temp 21\xb0" "C\r\n", {"Temp 21\xc2\xb0" "C"}, "UTF-8 mark over an ISO-8859-1 report"},
        {std::string("\xff\xfe" "a\0b", 5), {std::string("a\0b", 3)}, "UTF-16 mark, odd length"},
        {std::string("\xff\xfe" "\x00\xdc" "a\0", 6), {std::string("\0\xc3\x9c" "a\0", 5)}, "UTF-16 mark, lone low surrogate"},
        // UTF-32 values that are no characters become U+FFFD.
        {std::string("\xff\xfe\0\0" "AAAA" "a\0\0\0" "\x00\xd8\0\0", 16),
         {"\xef\xbf\xbd" "a\xef\xbf\xbd"}, "UTF-32 mark followed by junk"},
        {std::string("\xff\xfe\0\0" "a\0\0", 7), {std::string("a\0\0", 3)}, "UTF-32 mark, length not a multiple of four"},
        {"\xed\xa0\x80", {"\xc3\xad\xc2\xa0\xc2\x80"}, "an encoded surrogate is no UTF-8"},
        {"\xc0\xaf", {"\xc3\x80\xc2\xaf"}, "an overlong form is no UTF-8"},
    };
    for (const DecodeCase& c : cases) {
        EXPECT_EQ(Strings(DecodeLines(c.bytes.data(), c.bytes.size())), c.expected) << c.why;
    }
}

TEST(DrumeltTextFile, LinesFromAFileMatchTheDecodedBytes) {
    testutil::TempDir dir;
    const std::string bytes = "\xef\xbb\xbf\xf7\r\nx";
    EXPECT_EQ(Strings(ReadTextLines(P(dir.Write("bom.txt", bytes)))), (std::vector<std::string>{"\xc3\xb7", "x"}));
    EXPECT_EQ(S(FromBytes("M\xfcller")), "M\xc3\xbcller") << "a name that is not UTF-8 reads as ISO-8859-1";
    EXPECT_EQ(S(FromBytes("M\xc3\xbcller")), "M\xc3\xbcller");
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

    // A text holding a value that is no character does not convert: a failed write, the old file kept.
    for (const unsigned value : {0xD800u, 0x110000u}) {
        wxString broken = "abc";
        broken += wxUniChar(value);
        EXPECT_FALSE(WriteUtf8File(target, broken)) << std::hex << value;
    }
    EXPECT_EQ(testutil::ReadBytes(dir / "out.txt"), "f\xc3\xb8r\r\n");
}

namespace fs = std::filesystem;

bool Write(const fs::path& target, const std::string& bytes) {
    return WriteFileSafely(target, [&bytes](std::FILE* f) { return std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size(); });
}

TEST(DrumeltTextFile, SafeWritesFollowLinksKeepModesAndRewriteInPlace) {
    testutil::TempDir dir;
    // A link is followed: the file it names gets the text, the link stays a link.
    const fs::path real = dir.Write("shared/post.txt", "old");
    fs::create_symlink(real, dir / "post.txt");
    ASSERT_TRUE(Write(dir / "post.txt", "new"));
    EXPECT_TRUE(fs::is_symlink(dir / "post.txt"));
    EXPECT_EQ(testutil::ReadBytes(real), "new");
    fs::create_symlink("shared/post.txt", dir / "relative.txt");
    ASSERT_TRUE(Write(dir / "relative.txt", "newer"));
    EXPECT_TRUE(fs::is_symlink(dir / "relative.txt"));
    EXPECT_EQ(testutil::ReadBytes(real), "newer");

    // The replaced file keeps its permissions.
    fs::permissions(real, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    ASSERT_TRUE(Write(real, "again"));
    EXPECT_EQ(fs::status(real).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);

    // No temporary file can be made beside it: the existing file is rewritten in place.
    const fs::path crowded = dir.Write("crowded/post.txt", "old");
    fs::create_directories(dir / "crowded" / "post.txt.tmp");
    for (int i = 1; i < 100; ++i) fs::create_directories(dir / "crowded" / ("post.txt.tmp" + std::to_string(i)));
    ASSERT_TRUE(Write(crowded, "in place"));
    EXPECT_EQ(testutil::ReadBytes(crowded), "in place");

    // A folder in the target's place is a failed write.
    fs::create_directories(dir / "folder.txt");
    EXPECT_FALSE(Write(dir / "folder.txt", "x"));
    EXPECT_TRUE(fs::is_directory(dir / "folder.txt"));
    // Content that fails to write leaves the old file whole.
    EXPECT_FALSE(WriteFileSafely(real, [](std::FILE* f) { return std::fputs("half", f) >= 0 && false; }));
    EXPECT_EQ(testutil::ReadBytes(real), "again");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir / "shared"), fs::directory_iterator()), 1) << "no temporary file left";
}

TEST(DrumeltTextFile, ReadOnlyFolderWithAWritableFile) {
    testutil::TempDir dir;
    const fs::path file = dir.Write("maps/ChannelMapsPost.txt", "old");
    fs::permissions(dir / "maps", fs::perms::owner_read | fs::perms::owner_exec);
    const bool folderLocked = !std::ofstream(dir / "maps" / "probe");
    if (folderLocked) {
        EXPECT_TRUE(Write(file, "new")) << "the file itself is writable";
        EXPECT_EQ(testutil::ReadBytes(file), "new");
    }
    fs::permissions(dir / "maps", fs::perms::owner_all);
    if (!folderLocked) GTEST_SKIP() << "this user writes into any folder; the in-place case is covered above";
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

TEST(DrumeltTextFile, AFileMadeReadOnlyStaysAsItIs) {
    testutil::TempDir dir;
    // By the mode bits, so that it holds for the superuser too (who may write anything).
    for (const fs::perms mode : {fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read, fs::perms::none}) {
        const fs::path file = dir.Write("post.txt", "kept");
        fs::permissions(file, mode);
        EXPECT_FALSE(MayWrite(file));
        EXPECT_FALSE(Write(file, "new"));
        EXPECT_EQ(testutil::ReadBytes(file), "kept");
        EXPECT_FALSE(WriteUtf8File(P(file), "new"));
        EXPECT_EQ(testutil::ReadBytes(file), "kept");
        // Reached through a link, the file it names is the one that counts.
        fs::create_symlink(file, dir / "link.txt");
        EXPECT_FALSE(Write(dir / "link.txt", "new"));
        EXPECT_EQ(testutil::ReadBytes(file), "kept");
        fs::remove(dir / "link.txt");
        fs::permissions(file, fs::perms::owner_all);
        fs::remove(file);
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 0) << "no temporary file left";
    EXPECT_TRUE(MayWrite(dir / "new.txt")) << "a file yet to be made";
    const fs::path writable = dir.Write("group.txt", "old");
    fs::permissions(writable, fs::perms::owner_read | fs::perms::group_write);
    if (::geteuid() == 0) {
        EXPECT_TRUE(Write(writable, "new")) << "someone may write it: the superuser may";
    }
}

TEST(DrumeltTextFile, TheTemporaryFileIsNeverReachedThroughALink) {
    testutil::TempDir dir;
    const fs::path victim = dir.Write("elsewhere/victim.txt", "untouched");
    const fs::path target = dir.Write("post.txt", "old");
    fs::create_symlink(victim, dir / "post.txt.tmp");
    ASSERT_TRUE(Write(target, "new"));
    EXPECT_EQ(testutil::ReadBytes(target), "new");
    EXPECT_EQ(testutil::ReadBytes(victim), "untouched");
    EXPECT_TRUE(fs::is_symlink(dir / "post.txt.tmp")) << "another's file is left where it is";
}

}  // namespace
