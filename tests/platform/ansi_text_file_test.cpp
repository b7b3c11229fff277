/*
 * Checks line-based reading and replacing of text files. SplitAnsiLines sets the line rules, and
 * AnsiLineStream must give the same lines when it reads a file in blocks. AtomicTextWriter writes
 * beside the target and replaces it only on commit, so an abandoned write leaves the old content
 * and no extra file. The writer tests look at the file system itself: folder entries, links,
 * permission bits and the umask.
 */
#include "platform/ansi_text_file.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

#include "test_util.h"

using namespace ostrevik;

// Bytes are taken as they are: a CR vanishes even inside a line, and a byte-order mark stays part
// of the first line. The literal is split after \x1A because a following "c" would be read as
// another hex digit.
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
    // The final LF ends the line and does not begin another, so the end is reached at once.
    EXPECT_TRUE(r.Eof());
    // An empty string is also what an empty line gives, so callers must ask Eof to tell the two
    // apart.
    EXPECT_EQ(r.ReadLine(), "");
    EXPECT_EQ(r.ReadLine(), "");
}

TEST(AnsiTextFile, AtomicWriteKeepsOldFileUntilCommit) {
    testutil::TempDir dir;
    auto target = dir.Write("out.txt", "old");
    {
        // Lives in its own block so that its destructor has run before the folder is examined.
        AtomicTextWriter w(target);
        ASSERT_TRUE(w.Open());
        w.WriteLine("new");
        // abandoned: not committed
    }
    EXPECT_EQ(testutil::ReadBytes(target), "old");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1) << "no temporary file left";
    ASSERT_TRUE(WriteAnsiLinesAtomic(target, {"x", "y"}));
    EXPECT_EQ(testutil::ReadBytes(target), "x\r\ny\r\n");
    // Missing parent folders are not created; the write reports failure.
    EXPECT_FALSE(WriteAnsiLinesAtomic(dir / "missing/dir/f.txt", {"x"}));
    AnsiTextReader r;
    EXPECT_FALSE(r.Open(dir / "nope.txt"));
    EXPECT_FALSE(r.Open(dir.path())) << "a folder is no file";
}

namespace {

namespace fs = std::filesystem;

// Plants, beside `target`, something at every name an earlier writer took
// for its temporary file (the target's name, ".tmp" and a number below
// 100000): a symbolic link to `victim` at the even numbers, a file of its own
// at the odd ones. (Plain system calls: 100,000 names.)
void PlantAtOldTemporaryNames(const fs::path& target, const fs::path& victim) {
    for (int n = 0; n < 100000; ++n) {
        const std::string name = target.string() + ".tmp" + std::to_string(n);
        if (n % 2 == 0) {
            // Whoever opened this name for writing without excluding links would change victim's
            // content.
            ASSERT_EQ(::symlink(victim.c_str(), name.c_str()), 0);
        } else {
            // O_EXCL makes the call fail if the name is already taken, so each plant is certainly
            // new.
            const int fd = ::open(name.c_str(), O_CREAT | O_EXCL | O_WRONLY, 0644);
            ASSERT_GE(fd, 0);
            ASSERT_EQ(::write(fd, "planted", 7), 7);
            ::close(fd);
        }
    }
}

// The planted names still hold what was planted, and nothing else came.
void ExpectPlantsUntouched(const fs::path& target, const fs::path& victim, size_t othersInFolder) {
    size_t entries = 0;
    for (const auto& e : fs::directory_iterator(target.parent_path())) {
        (void)e;
        ++entries;
    }
    EXPECT_EQ(entries, 100000 + othersInFolder) << "no temporary file is left and no plant is moved";
    char buf[4096];
    for (int n = 0; n < 100000; ++n) {
        const std::string name = target.string() + ".tmp" + std::to_string(n);
        if (n % 2 == 0) {
            const ssize_t got = ::readlink(name.c_str(), buf, sizeof buf);
            // readlink adds no terminating zero, so the length it returns limits the string; a
            // failed call gives an empty text that cannot match.
            ASSERT_EQ(std::string(buf, got > 0 ? static_cast<size_t>(got) : 0), victim.string()) << name;
        } else {
            // O_NOFOLLOW lets the open fail if a link has taken the plain file's place.
            const int fd = ::open(name.c_str(), O_RDONLY | O_NOFOLLOW);
            ASSERT_GE(fd, 0) << name;
            const ssize_t got = ::read(fd, buf, sizeof buf);
            ::close(fd);
            ASSERT_EQ(std::string(buf, got > 0 ? static_cast<size_t>(got) : 0), "planted") << name;
        }
    }
}

int ModeOf(const fs::path& p) { return static_cast<int>(fs::status(p).permissions() & fs::perms::all); }

}  // namespace

TEST(AtomicTextWriter, NeverWritesThroughAFileOrLinkStandingAtATemporaryName) {
    // The victim lives in a second folder so that it does not count among the entries of the
    // first.
    testutil::TempDir shared, outside;
    const fs::path victim = outside.Write("victim.txt", "keep me");
    const fs::path target = shared / "report.txt";
    PlantAtOldTemporaryNames(target, victim);

    ASSERT_TRUE(WriteAnsiLinesAtomic(target, {"new file"})) << "a new target";
    EXPECT_EQ(testutil::ReadBytes(target), "new file\r\n");
    ASSERT_TRUE(WriteAnsiLinesAtomic(target, {"replaced"})) << "an existing target";
    EXPECT_EQ(testutil::ReadBytes(target), "replaced\r\n");
    // The target must be a plain file of its own, not a planted link moved onto its name.
    EXPECT_FALSE(fs::is_symlink(target));
    {
        AtomicTextWriter abandoned(target);
        ASSERT_TRUE(abandoned.Open());
        abandoned.WriteLine("never committed");
    }
    EXPECT_EQ(testutil::ReadBytes(target), "replaced\r\n");
    EXPECT_EQ(testutil::ReadBytes(victim), "keep me");
    ExpectPlantsUntouched(target, victim, 1);
}

TEST(AtomicTextWriter, KeepsTheReplacedFilesModeAndGivesANewFileTheUsualOne) {
    testutil::TempDir dir;
    struct Case {
        int mode;
        const char* why;
    } kept[] = {
        {0600, "a private file (settings holding a password) stays private"},
        {0640, "group-readable stays so"},
        {0664, "a shared file stays writable for the group"},
        {0444, "a read-only file stays read-only"},
    };
    for (const Case& c : kept) {
        const fs::path target = dir.Write("kept.txt", "old");
        // Sets exactly these bits, whatever mode the umask gave the file when it was written.
        fs::permissions(target, static_cast<fs::perms>(c.mode), fs::perm_options::replace);
        ASSERT_TRUE(WriteAnsiLinesAtomic(target, {"new"})) << c.why;
        EXPECT_EQ(testutil::ReadBytes(target), "new\r\n") << c.why;
        EXPECT_EQ(ModeOf(target), c.mode) << c.why;
        // Each round needs a fresh file, since this one may be read-only by now.
        fs::remove(target);
    }
    // A new file: 0666 less the umask, as any program's new file.
    for (mode_t mask : {mode_t{022}, mode_t{077}, mode_t{002}}) {
        // The umask belongs to the whole process. It is put back before the assertion, which could
        // leave the test early and pass the changed mask on to later tests.
        const mode_t before = ::umask(mask);
        const fs::path target = dir / "new.txt";
        const bool written = WriteAnsiLinesAtomic(target, {"x"});
        ::umask(before);
        ASSERT_TRUE(written);
        // Mask 022 gives 0644, 077 gives 0600 and 002 gives 0664.
        EXPECT_EQ(ModeOf(target), static_cast<int>(0666 & ~mask)) << "umask " << std::oct << mask;
        // If the file stayed, the next round would replace it and keep its mode instead of using
        // the new mask.
        fs::remove(target);
    }
}

TEST(AtomicTextWriter, PrivateFoldersAreFreshAndForTheUserOnly) {
    testutil::TempDir dir;
    // The same prefix is used twice, so the two names can differ only in what the function adds.
    const fs::path a = CreatePrivateFolder(dir.path(), "upload-");
    const fs::path b = CreatePrivateFolder(dir.path(), "upload-");
    ASSERT_FALSE(a.empty());
    ASSERT_FALSE(b.empty());
    EXPECT_NE(a, b);
    EXPECT_TRUE(fs::is_directory(a));
    EXPECT_FALSE(fs::is_symlink(a));
    EXPECT_EQ(ModeOf(a), 0700);
    EXPECT_EQ(a.parent_path(), dir.path());
    EXPECT_EQ(a.filename().string().rfind("upload-", 0), 0u);
    EXPECT_TRUE(CreatePrivateFolder(dir / "missing", "x").empty()) << "no parent folder: no folder";
}

TEST(AnsiLineStream, ReadsByTheSameRulesAcrossBlocks) {
    testutil::TempDir dir;
    // Lines that straddle the stream's 1 MB blocks, with CRs at the seams.
    std::string big;
    while (big.size() < (3u << 20)) big += std::string(70000, 'x') + "\r\n" + "short\r" + "\n" + "\n";
    // One unit of big is 70000 + 2 + 7 + 1 = 70010 bytes and holds three lines, the last one
    // empty. It takes 45 units to pass 3 MB, 3150450 bytes in all. The last case puts the end mark
    // behind that much data, so it must also be noticed late in a file.
    const std::string cases[] = {
        "a\r\nb\nc", "a\rb\n", "a\nb\x1A" "c\nd", "", "\n\n", "\xEF\xBB\xBFx", "x\n\r", big, big + "\x1A" "after",
    };
    for (const std::string& bytes : cases) {
        const auto path = dir.Write("f.txt", bytes);
        AnsiLineStream s;
        ASSERT_TRUE(s.Open(path));
        // Size counts the bytes of the whole file, also those after an 0x1A: the third case has 7
        // bytes but yields only two lines.
        EXPECT_EQ(s.Size(), bytes.size());
        std::vector<std::string> lines;
        uintmax_t last = 0;
        // The end shows in the return value, so an empty line does not stop the loop as an empty
        // string might with AnsiTextReader.
        for (std::string line; s.ReadLine(line);) {
            lines.push_back(line);
            // The position may stand still but must not go back.
            EXPECT_GE(s.Position(), last);
            last = s.Position();
        }
        EXPECT_EQ(lines, SplitAnsiLines(bytes)) << bytes.substr(0, 20);
        std::string line = "kept";
        // Asking again after the end must keep returning false.
        EXPECT_FALSE(s.ReadLine(line)) << "past the end";
    }
    AnsiLineStream s;
    EXPECT_FALSE(s.Open(dir / "missing.txt"));
    EXPECT_FALSE(s.Open(dir.path())) << "a folder is no file";
}
