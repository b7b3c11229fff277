// A post too large for the memory there is: the build fails with a message
// instead of ending the program. This program's allocator refuses large
// blocks while a test asks it to, as a machine without the memory would.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "collector.h"
#include "drumelt_test_util.h"
#include "refusing_allocator.h"

using namespace drumelt;
using namespace drumelt_test;

namespace {

TEST(DrumeltMemory, APostTooLargeToBuildIsAFailedCopy) {
    testutil::TempDir maps;
    const wxString report = P(maps.Write("scan.txt", "VIN: x\n"));
    const wxString small = P(maps.Write("adpmap-01-A.csv", "a\n"));
    const wxString large = P(maps.Write("adpmap-02-B.csv", std::string(4 << 20, 'b') + "\n"));
    KeepingClipboard clipboard;
    FileDrumelt collector;
    collector.SetClipboard(&clipboard);
    collector.vin = "WVWZZZ1KZAW123456";
    ASSERT_EQ(collector.BuildPost(report, FolderText(maps.path()), {small}), 10);
    const std::string before = testutil::ReadBytes(maps / "ChannelMapsPost.txt");

    refuseFrom = 1 << 20;
    const int32_t lines = collector.BuildPost(report, FolderText(maps.path()), {small, large});
    refuseFrom = 0;
    EXPECT_TRUE(collector.outOfMemory);
    EXPECT_EQ(lines, 0);
    EXPECT_TRUE(collector.segments.empty()) << "no half post to copy or save";
    EXPECT_FALSE(collector.postFileWritten);
    EXPECT_FALSE(collector.lastCopyOk);
    EXPECT_EQ(testutil::ReadBytes(maps / "ChannelMapsPost.txt"), before) << "the last post file stays whole";

    // With the memory back, the same maps build.
    EXPECT_EQ(collector.BuildPost(report, FolderText(maps.path()), {small, large}), 10);
    EXPECT_FALSE(collector.outOfMemory);
    EXPECT_EQ(collector.segments.size(), 2u) << "the large map is a segment of its own";
    EXPECT_EQ(clipboard.content.size(), collector.segments.at(0).size());
}

// A map is read a piece at a time; nothing of the post is held but a piece
// being written and, at the end, segment 1 on its way to the clipboard. So a
// map of any size is posted to ChannelMapsPost.txt, and only a segment 1 the
// memory cannot hold fails to reach the clipboard (the post stays to save).
TEST(DrumeltMemory, AMapLargerThanTheMemoryIsPosted) {
    struct Case {
        size_t mapBytes;
        size_t refuseFrom;
        bool copied;
        const char* why;
    } cases[] = {
        {4u << 20, 6u << 20, true, "the map fits once, not twice"},
        {4u << 20, (4u << 20) + (1u << 19), true, "with little room to spare"},
        {4u << 20, 1u << 20, false, "neither the map nor segment 1 fits: the post is built, not copied"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        testutil::TempDir maps;
        const wxString report = P(maps.Write("scan.txt", "VIN: x\n"));
        std::string map;
        for (int i = 0; map.size() < c.mapBytes; ++i) map += "IDE" + std::to_string(i) + ",Channel [x],1,u\n";
        const wxString path = P(maps.Write("adpmap-01-A.csv", map));
        std::string post = "Fullsweep: WVWZZZ1KZAW123456\r\n[CODE]\r\nVIN: x\r\n\r\n[/CODE]\r\nadpmap-01-A.csv\r\n[CODE]\r\n";
        for (const char ch : map) {
            if (ch == '\n') post += '\r';
            post += ch == '[' ? '{' : ch == ']' ? '}' : ch;
        }
        post += "\r\n[/CODE]\r\n";
        std::string().swap(map);
        KeepingClipboard clipboard;
        FileDrumelt collector;
        collector.SetClipboard(&clipboard);
        collector.vin = "WVWZZZ1KZAW123456";
        refuseFrom = c.refuseFrom;
        const int32_t lines = collector.BuildPost(report, FolderText(maps.path()), {path});
        refuseFrom = 0;
        EXPECT_FALSE(collector.outOfMemory);
        EXPECT_TRUE(collector.postFileWritten);
        EXPECT_GT(lines, 0);
        EXPECT_TRUE(testutil::ReadBytes(maps / "ChannelMapsPost.txt") == post) << "the whole post in its file";
        EXPECT_EQ(collector.lastCopyOk, c.copied);
        ASSERT_EQ(collector.segments.size(), 1u);
        if (c.copied) {
            EXPECT_EQ(clipboard.content, collector.segments.at(0));
        }
    }
}

TEST(DrumeltMemory, AReportTooLargeToReadHasNoVin) {
    testutil::TempDir dir;
    const wxString report = P(dir.Write("huge.txt", "VIN: WVWZZZ1KZAW123456\n" + std::string(4 << 20, 'x') + "\n"));
    FileDrumelt collector;
    refuseFrom = 1 << 20;
    collector.ReadVin(report);
    refuseFrom = 0;
    EXPECT_FALSE(collector.IsVinValid()) << "read like a report that cannot be read, without ending the program";
    collector.ReadVin(report);
    EXPECT_TRUE(collector.IsVinValid());
}

}  // namespace
