// A report that lists one address again and again posts that many copies of
// its map. The post goes to its file as it is built: the memory the build
// takes stays far below the post's size, and the file, the segments read back
// from it, the clipboard and the saved post hold exactly the post.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "collector.h"
#include "drumelt_test_util.h"

using namespace drumelt;
using namespace drumelt_test;

namespace {

namespace fs = std::filesystem;

const char* const kVin = "WVWZZZ1KZAW123456";
const char* const kMapName = "adpmap-09-WVWZZZ1KZAW123456-2024-01-01.csv";

// A line's LF turned into CR LF, as the post file holds it.
std::string CrLf(const std::string& lf) {
    std::string out;
    out.reserve(lf.size() + lf.size() / 16);
    for (const char c : lf) {
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}

// The largest resident size since the last reset, in bytes; the reset makes
// the next reading start from now.
long PeakResidentBytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6)) * 1024;
    return -1;
}
bool ResetPeakResident() {
    std::FILE* f = std::fopen("/proc/self/clear_refs", "w");
    if (!f) return false;
    const bool ok = std::fputs("5", f) >= 0;
    return std::fclose(f) == 0 && ok;
}

// Reads a file piece by piece and tells whether it is `first` followed by
// `repeated` `times` times, without holding the whole file.
::testing::AssertionResult FileIs(const fs::path& path, const std::string& first, const std::string& repeated,
                                  size_t times) {
    std::ifstream in(path, std::ios::binary);
    std::string piece;
    auto expect = [&](const std::string& text, size_t index) -> ::testing::AssertionResult {
        piece.resize(text.size());
        if (!in.read(piece.data(), static_cast<std::streamsize>(piece.size())) || piece != text)
            return ::testing::AssertionFailure() << path << ": piece " << index << " differs";
        return ::testing::AssertionSuccess();
    };
    if (auto r = expect(first, 0); !r) return r;
    for (size_t i = 0; i < times; ++i)
        if (auto r = expect(repeated, i + 1); !r) return r;
    if (in.peek() != std::char_traits<char>::eof()) return ::testing::AssertionFailure() << path << ": more follows";
    return ::testing::AssertionSuccess();
}

TEST(DrumeltLargePost, WrittenAsItIsBuiltInBoundedMemory) {
    struct Case {
        size_t repeats;   // how often the report lists the address
        size_t mapBytes;  // about the map's size
        size_t segments;  // the segments the post makes
        const char* what;
    } cases[] = {
        {3, 2000, 1, "three small copies: one segment"},
        {3, 200000, 3, "three copies of 200 kB: a segment each"},
        {1200, 200000, 1200, "1,200 copies of 200 kB: a post of some 240 MB"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testutil::TempDir dir;
        // The map, and the lines it becomes in the post: four fields, braces, the key redacted.
        std::string map = ";Pelorn adaptation map [09]\r\n", block = ";Pelorn adaptation map {09}\n";
        map += "IDE01712-MAS01779,Key serial,SECRET,km\r\n";
        block += "IDE01712-MAS01779,Key serial,Redacted by Kestrowe for User Privacy,km\n";
        for (int i = 0; map.size() < c.mapBytes; ++i) {
            char raw[96], kept[96];
            std::snprintf(raw, sizeof raw, "IDE%05d-MAS%05d,Channel [%d],%d,unit,extra\r\n", i, i + 1, i % 90, i * 7);
            std::snprintf(kept, sizeof kept, "IDE%05d-MAS%05d,Channel {%d},%d,unit\n", i, i + 1, i % 90, i * 7);
            map += raw;
            block += kept;
        }
        block = std::string(kMapName) + "\n[CODE]\n" + block + "\n[/CODE]\n";
        dir.Write(kMapName, map);
        std::string report = std::string("VIN: ") + kVin + "\n";
        for (size_t i = 0; i < c.repeats; ++i) report += "Address 09: Cent. Elect.\n";
        const wxString reportPath = P(dir.Write("scan.txt", report));
        const std::string head = std::string("Fullsweep: ") + kVin + "\n[CODE]\n" + report + "\n[/CODE]\n";

        KeepingClipboard clipboard;
        FileDrumelt collector;
        collector.SetClipboard(&clipboard);
        collector.ReadVin(reportPath);
        ASSERT_EQ(collector.FindMaps(reportPath, FolderText(dir.path()), false, false), c.repeats);
        std::vector<size_t> rows(c.repeats);
        for (size_t i = 0; i < rows.size(); ++i) rows[i] = i;

        const uint64_t postBytes = CrLf(head).size() + c.repeats * CrLf(block).size();
        const bool measured = ResetPeakResident();
        const long before = PeakResidentBytes();
        const int32_t lines = collector.BuildPostOfRows(reportPath, FolderText(dir.path()), rows);
        const long growth = PeakResidentBytes() - before;
        if (postBytes > (100u << 20)) {
            if (!measured) GTEST_SKIP() << "the peak resident size cannot be reset here";
            // The whole post in memory would be all of it; what is held is a
            // piece being written, one map's block and segment 1.
            EXPECT_LT(growth, 48l << 20) << "a post of " << (postBytes >> 20) << " MB";
        }

        ASSERT_TRUE(collector.postFileWritten);
        ASSERT_TRUE(collector.lastCopyOk);
        const fs::path postFile = dir / "ChannelMapsPost.txt";
        EXPECT_EQ(fs::file_size(postFile), postBytes);
        EXPECT_TRUE(FileIs(postFile, CrLf(head), CrLf(block), c.repeats));

        // The segments, read back from the file; segment 1 on the clipboard.
        ASSERT_EQ(collector.segments.size(), c.segments);
        EXPECT_EQ(collector.segmented, c.segments > 1);
        const int32_t headLines = static_cast<int32_t>(std::count(head.begin(), head.end(), '\n'));
        const int32_t blockLines = static_cast<int32_t>(std::count(block.begin(), block.end(), '\n'));
        const size_t perSegment = c.repeats / c.segments;
        EXPECT_EQ(lines, headLines + static_cast<int32_t>(perSegment) * blockLines);
        std::string rest;
        for (size_t i = 0; i < perSegment; ++i) rest += block;
        EXPECT_EQ(clipboard.content, head + rest);
        EXPECT_EQ(collector.segments[0], head + rest);
        for (const size_t s : {size_t{1}, c.segments - 1}) {
            if (s == 0 || s >= c.segments) continue;
            EXPECT_EQ(collector.CopySegmentToClipboard(static_cast<int32_t>(s)), static_cast<int32_t>(perSegment) * blockLines);
            EXPECT_TRUE(collector.lastCopyOk);
            EXPECT_EQ(clipboard.content, rest) << "segment " << s + 1;
        }

        // Save As: every segment followed by CR LF, the same bytes as before.
        const fs::path saved = dir / "saved.txt";
        ASSERT_TRUE(collector.SavePost(P(saved)));
        EXPECT_TRUE(FileIs(saved, head + rest + "\r\n", rest + "\r\n", c.segments - 1));
    }
}

// The report is read once, when it is chosen: the build takes that text while
// the file's size and time are those it was read with, and reads it again
// once they change.
TEST(DrumeltLargePost, TheReportChosenIsTheReportPosted) {
    testutil::TempDir dir;
    const fs::path reportFile = dir.Write("scan.txt", std::string("VIN: ") + kVin + "\nAddress 09: first\n");
    const wxString reportPath = P(reportFile);
    const wxString map = P(dir.Write(kMapName, "a\n"));
    KeepingClipboard clipboard;
    FileDrumelt collector;
    collector.SetClipboard(&clipboard);
    collector.ReadVin(reportPath);
    struct stat chosen;
    ASSERT_EQ(::stat(reportFile.c_str(), &chosen), 0);
    // The same size and time, other words: the text read when it was chosen is posted.
    dir.Write("scan.txt", std::string("VIN: ") + kVin + "\nAddress 09: again\n");
    const struct timespec times[2] = {chosen.st_atim, chosen.st_mtim};
    ASSERT_EQ(::utimensat(AT_FDCWD, reportFile.c_str(), times, 0), 0);
    collector.BuildPost(reportPath, FolderText(dir.path()), {map});
    EXPECT_NE(clipboard.content.find("Address 09: first\n"), std::string::npos);

    struct Change {
        const char* text;
        const char* why;
    } changes[] = {
        {"\nAddress 09: later on\n", "another size"},
        {"\nAddress 09: fifth\n", "the size it was chosen with, another time"},
    };
    for (const Change& change : changes) {
        const fs::file_time_type was = fs::last_write_time(reportFile);
        dir.Write("scan.txt", std::string("VIN: ") + kVin + change.text);
        fs::last_write_time(reportFile, was + std::chrono::seconds(5));
        collector.BuildPost(reportPath, FolderText(dir.path()), {map});
        EXPECT_NE(clipboard.content.find(change.text), std::string::npos) << change.why;
    }
}

// The segments are read back from the file the post was written to. Whatever
// later becomes of ChannelMapsPost.txt, a copy or a save gives that post or
// fails: never part of another text.
TEST(DrumeltLargePost, SegmentsReadBackWhateverBecomesOfThePostFile) {
    struct Case {
        const char* what;
        std::function<void(const fs::path& post)> act;
        bool kept;  // the segments still read back
    } cases[] = {
        {"left alone", [](const fs::path&) {}, true},
        {"deleted", [](const fs::path& post) { fs::remove(post); }, true},
        {"replaced by another file",
         [](const fs::path& post) {
             std::ofstream(post.string() + ".new") << "another post\r\n";
             fs::rename(post.string() + ".new", post);
         },
         true},
        {"rewritten in place, same size, a moment later",
         [](const fs::path& post) {
             const fs::file_time_type written = fs::last_write_time(post);
             {
                 std::fstream f(post, std::ios::in | std::ios::out | std::ios::binary);
                 f.seekp(-20, std::ios::end);
                 f << "bbbbbbbbbbbbbbbbbbbb";
             }
             fs::last_write_time(post, written + std::chrono::seconds(1));
         },
         false},
        {"cut short in place", [](const fs::path& post) { fs::resize_file(post, 100); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testutil::TempDir dir;
        const wxString report = P(dir.Write("scan.txt", std::string("VIN: ") + kVin + "\n"));
        const wxString a = P(dir.Write("adpmap-01-A.csv", std::string(200000, 'a') + "\n"));
        const wxString b = P(dir.Write("adpmap-02-B.csv", std::string(100000, 'b') + "\n"));
        KeepingClipboard clipboard;
        FileDrumelt collector;
        collector.SetClipboard(&clipboard);
        collector.vin = kVin;
        ASSERT_GT(collector.BuildPost(report, FolderText(dir.path()), {a, b}), 0);
        ASSERT_EQ(collector.segments.size(), 2u);
        const std::string first = clipboard.content;
        const std::string second = "adpmap-02-B.csv\n[CODE]\n" + std::string(100000, 'b') + "\n\n[/CODE]\n";
        ASSERT_EQ(collector.segments[1], second);

        c.act(dir / "ChannelMapsPost.txt");
        EXPECT_EQ(collector.CopySegmentToClipboard(1), 5);
        EXPECT_EQ(collector.lastCopyOk, c.kept);
        EXPECT_EQ(clipboard.content, c.kept ? second : first) << "a failed copy leaves the clipboard alone";
        const fs::path saved = dir / "saved.txt";
        EXPECT_EQ(collector.SavePost(P(saved)), c.kept);
        if (c.kept) {
            EXPECT_EQ(testutil::ReadBytes(saved), first + "\r\n" + second + "\r\n");
        } else {
            EXPECT_FALSE(fs::exists(saved)) << "no half file";
        }
    }

    // Saved over ChannelMapsPost.txt itself: the saved post, and the segments still read back.
    testutil::TempDir dir;
    const wxString report = P(dir.Write("scan.txt", std::string("VIN: ") + kVin + "\n"));
    const wxString a = P(dir.Write("adpmap-01-A.csv", std::string(200000, 'a') + "\n"));
    const wxString b = P(dir.Write("adpmap-02-B.csv", std::string(100000, 'b') + "\n"));
    KeepingClipboard clipboard;
    FileDrumelt collector;
    collector.SetClipboard(&clipboard);
    collector.BuildPost(report, FolderText(dir.path()), {a, b});
    const std::string first = collector.segments[0], second = collector.segments[1];
    ASSERT_TRUE(collector.SavePost(P(dir / "ChannelMapsPost.txt")));
    EXPECT_EQ(testutil::ReadBytes(dir / "ChannelMapsPost.txt"), first + "\r\n" + second + "\r\n");
    EXPECT_EQ(collector.CopySegmentToClipboard(1), 5);
    EXPECT_EQ(clipboard.content, second);
}

// Where ChannelMapsPost.txt cannot be written, the post is still built, copied
// and saved (from a file of the system's own).
TEST(DrumeltLargePost, APostFileThatCannotBeWrittenStillGivesThePost) {
    testutil::TempDir dir;
    const wxString report = P(dir.Write("scan.txt", std::string("VIN: ") + kVin + "\n"));
    const wxString a = P(dir.Write("adpmap-01-A.csv", std::string(200000, 'a') + "\n"));
    const wxString b = P(dir.Write("adpmap-02-B.csv", std::string(100000, 'b') + "\n"));
    fs::create_directories(dir / "ChannelMapsPost.txt");  // in the way
    KeepingClipboard clipboard;
    FileDrumelt collector;
    collector.SetClipboard(&clipboard);
    collector.vin = kVin;
    EXPECT_EQ(collector.BuildPost(report, FolderText(dir.path()), {a, b}), 10);
    EXPECT_FALSE(collector.postFileWritten);
    EXPECT_TRUE(collector.lastCopyOk);
    ASSERT_EQ(collector.segments.size(), 2u);
    const std::string head = std::string("Fullsweep: ") + kVin + "\n[CODE]\nVIN: " + kVin + "\n\n[/CODE]\n";
    const std::string first = head + "adpmap-01-A.csv\n[CODE]\n" + std::string(200000, 'a') + "\n\n[/CODE]\n";
    const std::string second = "adpmap-02-B.csv\n[CODE]\n" + std::string(100000, 'b') + "\n\n[/CODE]\n";
    EXPECT_EQ(clipboard.content, first);
    EXPECT_EQ(collector.CopySegmentToClipboard(1), 5);
    EXPECT_EQ(clipboard.content, second);
    ASSERT_TRUE(collector.SavePost(P(dir / "saved.txt")));
    EXPECT_EQ(testutil::ReadBytes(dir / "saved.txt"), first + "\r\n" + second + "\r\n");
}

}  // namespace
