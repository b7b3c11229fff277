#include "platform/ansi_text_file.h"

#include <gtest/gtest.h>

#include "test_util.h"

using namespace ostrevik;

TEST(AnsiTextFile, LineRules) {
    struct Case {
        std::string bytes;
        std::vector<std::string> lines;
        const char* why;
    } cases[] = {
        {"a\r\nb\nc", {"a", "b", "c"}, "CR LF and LF end lines; last line without end"},
        {"a\rb\n", {"ab"}, "a lone CR is dropped"},
        {"a\nb\x1A" "c\nd", {"a", "b"}, "0x1A ends the file"},
        {"", {}, "empty file has no lines"},
        {"\n\n", {"", ""}, "empty lines are lines"},
        {"\xEF\xBB\xBFx", {"\xEF\xBB\xBFx"}, "no byte-order-mark detection"},
    };
    for (const auto& c : cases) EXPECT_EQ(SplitAnsiLines(c.bytes), c.lines) << c.why;
}

TEST(AnsiTextFile, ReadingPastTheEndGivesEmptyLines) {
    AnsiTextReader r;
    r.OpenText("one\n");
    EXPECT_EQ(r.ReadLine(), "one");
    EXPECT_TRUE(r.Eof());
    EXPECT_EQ(r.ReadLine(), "");
    EXPECT_EQ(r.ReadLine(), "");
}

TEST(AnsiTextFile, AtomicWriteKeepsOldFileUntilCommit) {
    testutil::TempDir dir;
    auto target = dir.Write("out.txt", "old");
    {
        AtomicTextWriter w(target);
        ASSERT_TRUE(w.Open());
        w.WriteLine("new");
        // abandoned: not committed
    }
    EXPECT_EQ(testutil::ReadBytes(target), "old");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1) << "no temporary file left";
    ASSERT_TRUE(WriteAnsiLinesAtomic(target, {"x", "y"}));
    EXPECT_EQ(testutil::ReadBytes(target), "x\r\ny\r\n");
    EXPECT_FALSE(WriteAnsiLinesAtomic(dir / "missing/dir/f.txt", {"x"}));
    AnsiTextReader r;
    EXPECT_FALSE(r.Open(dir / "nope.txt"));
    EXPECT_FALSE(r.Open(dir.path())) << "a folder is no file";
}
