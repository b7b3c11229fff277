/*
 * Builds posts from small reports and maps and compares the segments, the clipboard text and
 * ChannelMapsPost.txt with lines written out by hand, worked out in the test or kept as golden
 * files and digests. The fixture gives each test a temporary folder, a recording clipboard and a
 * collector that has its clipboard and VIN before any build. The folder holds the report and the
 * maps and also receives the post file. Later tests turn to failures: unreadable maps, a refusing
 * clipboard, a read-only post file and a build stopped through the progress callback.
 */
#include <gtest/gtest.h>
#include <cstdio>

#include "collector.h"
#include "drumelt_test_util.h"

using namespace drumelt;
using namespace drumelt_test;

namespace {

// Keeps a copy of the last text it accepted, since the view it is given need not outlive the call.
// `calls` counts refused attempts too, which lets a test tell a refused copy from one that was not
// tried.
class FakeClipboard : public ClipboardTarget {
public:
    bool SetText(std::string_view text) override {
        ++calls;
        if (!works) return false;
        content = text;
        return true;
    }
    bool works = true;
    int calls = 0;
    std::string content;
};

// Splits at LF and drops the ends, so "a\n\n" gives "a" and "". Text after the last LF is not
// returned but fails the check below, which keeps a missing final line end from going unnoticed.
std::vector<std::string> SplitLf(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t at; (at = text.find('\n', start)) != std::string::npos; start = at + 1)
        lines.push_back(text.substr(start, at - start));
    EXPECT_EQ(start, text.size()) << "every line ends with LF";
    return lines;
}

// Redaction looks for its two channels anywhere in the first field, and adds its text even when
// the line has no third field. Brackets are handled by EscapeBrackets alone, so the table and the
// last check cover the two steps apart.
TEST(DrumeltRedact, LinesAndBrackets) {
    struct Case {
        const char* line;
        const char* expected;
        const char* why;
    } cases[] = {
        {";a,b,,c,d,e", ";a,b,,c,d,e", "a header line keeps every field"},
        {"", "", "empty stays empty"},
        {"a,b,c,d,e,f", "a,b,c,d", "the first four fields"},
        {"a,,c,d", "a,c,d", "an empty field loses its column"},
        {",,,", "", "only commas"},
        {",b", ",b", "an empty first field still starts the line"},
        {"IDE01712-MAS01779", "IDE01712-MAS01779,Redacted by Kestrowe for User Privacy", "nothing else"},
        {"IDE01712-MAS01779,Key,SECRET,km", "IDE01712-MAS01779,Key,Redacted by Kestrowe for User Privacy,km",
         "the value goes"},
        {"x IDE01712-MAS01780 y,,SECRET", "x IDE01712-MAS01780 y,Redacted by Kestrowe for User Privacy",
         "second channel, contained"},
        {"ide01712-mas01779,Key,SECRET", "ide01712-mas01779,Key,SECRET", "case-sensitive"},
    };
    for (const Case& c : cases) EXPECT_EQ(S(FileDrumelt::RedactLine(c.line)), c.expected) << c.why;
    EXPECT_EQ(S(FileDrumelt::EscapeBrackets("[a]]b[")), "{a}}b{");
}

class DrumeltPost : public ::testing::Test {
protected:
    // The VIN is set directly, without ReadVin, so the reports in these tests need not hold a
    // valid one.
    void SetUp() override {
        collector_.SetClipboard(&clipboard_);
        collector_.vin = "WVWZZZ1KZAW123456";
    }
    wxString Map(const std::string& name, const std::string& content) { return P(maps_.Write(name, content)); }
    wxString folder() const { return FolderText(maps_.path()); }

    // Members are destroyed in reverse order: the collector goes before the clipboard it points
    // to, and the folder goes last.
    testutil::TempDir maps_;
    FakeClipboard clipboard_;
    FileDrumelt collector_;
};

// The name line keeps its "[1]" while brackets inside the files turn into braces. Each block has
// an empty line before its closing mark; the empty line above IDE00344 comes from the map itself.
TEST_F(DrumeltPost, SmallPostLineByLine) {
    const wxString report = P(maps_.Write("scan.txt", "Line [1]\r\nSecond\r\n"));
    const wxString map = Map("adpmap-09-WVWZZZ1KZAW123456-2024[1].csv",
                             testutil::ReadBytes(testutil::Fixture("drumelt/adpmap_small.csv")));
    const int32_t lines = collector_.BuildPost(report, folder(), {map});

    const std::vector<std::string> expected = {
        "Fullsweep: WVWZZZ1KZAW123456",
        "[CODE]",
        "Line {1}",
        "Second",
        "",
        "[/CODE]",
        "adpmap-09-WVWZZZ1KZAW123456-2024[1].csv",
        "[CODE]",
        ";Pelorn adaptation map of 09 {Cent. Elect.}",
        ";VIN,WVWZZZ1KZAW123456",
        "IDE00095-MAS00132,Comfort {close} by remote,active",
        "IDE01712-MAS01779,Key serial,Redacted by Kestrowe for User Privacy",
        "IDE01712-MAS01780,Redacted by Kestrowe for User Privacy,hex",
        "",
        "IDE00344-MAS01001,Lamp,1,2",
        "",
        "[/CODE]",
    };
    ASSERT_EQ(collector_.segments.size(), 1u);
    EXPECT_FALSE(collector_.segmented);
    EXPECT_EQ(SplitLf(S(collector_.segments[0])), expected);
    EXPECT_EQ(lines, 17);
    // With one segment, the count kept for it and the returned count are the same 17: 6 lines for
    // the report's block and 11 for the map's.
    EXPECT_EQ(collector_.segmentLineCounts, std::vector<int32_t>{17});

    EXPECT_TRUE(collector_.lastCopyOk);
    EXPECT_EQ(clipboard_.content, collector_.segments[0]) << "segment 1 is on the clipboard";

    EXPECT_TRUE(collector_.postFileWritten);
    std::string file;
    for (const std::string& l : expected) file += l + "\r\n";
    EXPECT_EQ(testutil::ReadBytes(maps_ / "ChannelMapsPost.txt"), file);
}

// A missing file keeps its block. The eight lines are the VIN line, the opening mark, one empty
// line and the closing mark, then the name, mark, empty line and mark of the map.
TEST_F(DrumeltPost, UnreadableFilesGiveOneEmptyLine) {
    const int32_t lines = collector_.BuildPost(P(maps_ / "no-report.txt"), folder(), {P(maps_ / "no-map.csv")});
    EXPECT_EQ(SplitLf(S(collector_.segments[0])),
              (std::vector<std::string>{"Fullsweep: WVWZZZ1KZAW123456", "[CODE]", "", "[/CODE]", "no-map.csv",
                                        "[CODE]", "", "[/CODE]"}));
    EXPECT_EQ(lines, 8);
}

// The limit is tried from both sides, with a sum equal to kSegmentLimit and one character above
// it.
TEST_F(DrumeltPost, SegmentsSplitOnlyAboveTheLimit) {
    const std::string name1 = "adpmap-01-A.csv", name2 = "adpmap-02-B.csv";
    const int32_t next = 1000;
    const wxString report = P(maps_.Write("scan.txt", "VIN: x\n"));
    for (int32_t total : {kSegmentLimit, kSegmentLimit + 1}) {
        // The sum that is compared is the first name's 15 characters, the first map's lines and
        // the 1000 characters of the second map. The second name and the line ends are not in it,
        // so `first` is what is left of `total`.
        const int32_t first = total - static_cast<int32_t>(name1.size()) - next;
        const wxString m1 = Map(name1, std::string(static_cast<size_t>(first), 'x') + "\n");
        const wxString m2 = Map(name2, std::string(static_cast<size_t>(next), 'y') + "\n");
        const int32_t lines = collector_.BuildPost(report, folder(), {m1, m2});
        if (total == kSegmentLimit) {
            EXPECT_FALSE(collector_.segmented) << "exactly the limit stays in one segment";
            EXPECT_EQ(collector_.segments.size(), 1u);
            // Five lines for the report's block, and five for each map: name, mark, its line, the
            // empty line, mark.
            EXPECT_EQ(lines, 5 + 2 * 5);
        } else {
            EXPECT_TRUE(collector_.segmented) << "one over the limit starts a new segment";
            ASSERT_EQ(collector_.segments.size(), 2u);
            // Segment 1 holds the report and the first map, segment 2 the second map alone.
            // Together they have 15 lines, hence the 15 bytes more in the file, one CR for each
            // line.
            EXPECT_EQ(collector_.segmentLineCounts, (std::vector<int32_t>{5 + 5, 5}));
            EXPECT_EQ(lines, 10) << "the count of segment 1 only";
            EXPECT_TRUE(collector_.segments[1].starts_with(name2 + "\n[CODE]\n"));
            EXPECT_EQ(clipboard_.content, collector_.segments[0]);
            // The whole post still goes into ChannelMapsPost.txt.
            EXPECT_EQ(testutil::ReadBytes(maps_ / "ChannelMapsPost.txt").size(),
                      collector_.segments[0].size() + collector_.segments[1].size() + 15) << "CR LF ends";

            // Copying another segment, and an index that names none.
            EXPECT_EQ(collector_.CopySegmentToClipboard(1), 5);
            // The index counts from 0, so 1 is the second segment; the call returned that
            // segment's own five lines.
            EXPECT_EQ(clipboard_.content, collector_.segments[1]);
            // An index below 0 or equal to the number of segments must be turned away before the
            // clipboard is reached, so the count of calls stays as it is here.
            const int calls = clipboard_.calls;
            for (int32_t bad : {-1, 2}) {
                EXPECT_EQ(collector_.CopySegmentToClipboard(bad), 0);
                EXPECT_FALSE(collector_.lastCopyOk);
            }
            EXPECT_EQ(clipboard_.calls, calls);

            // Saved: each segment followed by CR LF, so the parts are split by an empty line.
            ASSERT_TRUE(collector_.SavePost(P(maps_ / "saved.txt")));
            const std::string saved = testutil::ReadBytes(maps_ / "saved.txt");
            EXPECT_EQ(saved, S(collector_.segments[0]) + "\r\n" + S(collector_.segments[1]) + "\r\n");
            // Where the parts meet, the LF is the end of the first segment's last line and the CR
            // LF is the one SavePost adds.
            EXPECT_NE(saved.find("[/CODE]\n\r\n" + name2 + "\n"), std::string::npos);
            EXPECT_TRUE(saved.ends_with("[/CODE]\n\r\n"));
        }
    }
}

// The limit weighs maps against each other. A report of 300,000 characters adds nothing to the
// sum, and a single map has no next map to be parted from.
TEST_F(DrumeltPost, OnlyMapsCount) {
    // A long report with two small maps: one segment.
    const wxString report = P(maps_.Write("scan.txt", std::string(300000, 'r') + "\n"));
    collector_.BuildPost(report, folder(), {Map("adpmap-01-A.csv", "a\n"), Map("adpmap-02-B.csv", "b\n")});
    EXPECT_EQ(collector_.segments.size(), 1u);
    // One map larger than the limit: still one segment.
    collector_.BuildPost(report, folder(), {Map("adpmap-03-C.csv", std::string(300000, 'c') + "\n")});
    EXPECT_EQ(collector_.segments.size(), 1u);
    EXPECT_FALSE(collector_.segmented);
}

// The post file and the clipboard fail apart from each other: each check below breaks one of them
// and expects the other to go through.
TEST_F(DrumeltPost, FailuresAreReported) {
    const wxString report = P(maps_.Write("scan.txt", "VIN: x\n"));
    const wxString map = Map("adpmap-01-A.csv", "a\n");

    // A folder text without the final separator still writes into the folder.
    collector_.BuildPost(report, P(maps_.path()), {map});
    EXPECT_TRUE(collector_.postFileWritten);
    EXPECT_TRUE(std::filesystem::exists(maps_ / "ChannelMapsPost.txt"));

    // The build does not create a missing folder; it reports the file as not written and still
    // copies segment 1.
    collector_.BuildPost(report, P(maps_ / "gone") + PathSeparator(), {map});
    EXPECT_FALSE(collector_.postFileWritten) << "a folder that does not exist";
    EXPECT_TRUE(collector_.lastCopyOk);

    clipboard_.works = false;
    collector_.BuildPost(report, folder(), {map});
    EXPECT_FALSE(collector_.lastCopyOk);
    EXPECT_TRUE(collector_.postFileWritten);

    // A collector that was given no clipboard still runs the build and reports the copy as failed.
    FileDrumelt noClipboard;
    noClipboard.BuildPost(report, folder(), {map});
    EXPECT_FALSE(noClipboard.lastCopyOk);
}

}  // namespace

namespace {

// The post as it has always been built, kept byte for byte: a small hand-written
// set (brackets, redaction, dropped columns, CR-only and missing line ends,
// UTF-8 and ISO-8859-1 maps, a map chosen twice) in full, and a generated set
// large enough for three segments by its digest.
uint64_t Fnv1a(const std::string& bytes) {
    // 64-bit FNV-1a, from its standard starting value. The product is meant to wrap modulo 2^64,
    // which unsigned arithmetic guarantees.
    uint64_t h = 14695981039346656037ull;
    // Read as unsigned, a byte such as 0xC3 changes just the low eight bits of `h`; as a signed
    // char it would be sign-extended and give another digest.
    for (unsigned char c : bytes) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

// The first map is chosen again after the second, so its whole block must appear twice, in the
// order chosen.
TEST_F(DrumeltPost, GoldenSmallPost) {
    const auto golden = testutil::Fixture("drumelt/golden");
    const wxString mapA = P(golden / "adpmap-09-WVWZZZ1KZAW123456-2024-03-01.csv");
    const wxString mapB = P(golden / "blockmap-17-WVWZZZ1KZAW123456-[old].csv");
    const int32_t lines = collector_.BuildPost(P(golden / "report.txt"), folder(), {mapA, mapB, mapA});
    EXPECT_EQ(lines, 45);
    ASSERT_EQ(collector_.segments.size(), 1u);
    const std::string post = testutil::ReadBytes(maps_ / "ChannelMapsPost.txt");
    EXPECT_EQ(post, testutil::ReadBytes(golden / "ChannelMapsPost.txt"));
    std::string lf = post;
    // Takes the CR out of each CR LF and leaves the LF. Each pass removes one pair, so the loop
    // ends.
    for (size_t at; (at = lf.find("\r\n")) != std::string::npos;) lf.erase(at, 1);
    EXPECT_EQ(S(collector_.segments[0]), lf) << "the segment is the post with LF line ends";
}

// The digests depend on each byte of the generated maps. A change to the generator, the sizes or
// the formats below changes them just as a change in the post builder would.
TEST_F(DrumeltPost, GoldenSegmentedPost) {
    uint32_t seed = 12345;
    // A small generator of its own, so that the maps do not depend on a library's random numbers.
    // It steps the seed modulo 2^32 and returns bits 16 to 30, a value from 0 to 32767; the first
    // one is 21468.
    auto next = [&seed] { return seed = seed * 1103515245u + 12345u, (seed >> 16) & 0x7fff; };
    std::vector<wxString> chosen;
    const size_t sizes[] = {90000, 120000, 70000, 300000};
    for (int m = 0; m < 4; ++m) {
        std::string text = ";Pelorn map [" + std::to_string(m) + "]\r\n";
        // A map ends with the first line that brings it to its size or beyond, so it can be a few
        // bytes larger than the number in `sizes`.
        for (int i = 0; text.size() < sizes[m]; ++i) {
            const unsigned r = next();
            char line[160];
            // The first value, 21468, divides by neither 50 nor 37, so the first line is
            // "IDE00000-MAS21468,Kanal [6] ø,468,v,unit,x", posted as "IDE00000-MAS21468,Kanal {6}
            // ø,468,v". Where r does not divide by 3 the fourth field is empty and its comma goes
            // too. The line of commas alone is posted as an empty one.
            if (r % 50 == 0)
                std::snprintf(line, sizeof line, "IDE01712-MAS0177%d,Key,%04X,,km\r\n", 9 + static_cast<int>(r % 2), r);
            else if (r % 37 == 0)
                std::snprintf(line, sizeof line, ",,,\n");
            else
                std::snprintf(line, sizeof line, "IDE%05d-MAS%05u,Kanal [%u] \xc3\xb8,%u,%s,unit,x\r\n", i, r, r % 7,
                              r % 1000, r % 3 ? "" : "v");
            text += line;
        }
        chosen.push_back(Map("adpmap-" + std::to_string(10 + m) + "-WVWZZZ1KZAW123456-1.csv", text));
    }
    chosen.push_back(chosen[1]);
    const wxString report = P(maps_.Write("scan.txt", "VIN: WVWZZZ1KZAW123456\nAddress 10: [x]\n"));
    const int32_t lines = collector_.BuildPost(report, folder(), chosen);
    EXPECT_EQ(lines, 6529);
    // Segment 1 holds the first three maps, segment 2 the large fourth one, and segment 3 the
    // second map chosen again.
    EXPECT_EQ(collector_.segmentLineCounts, (std::vector<int32_t>{6529, 7015, 2805}));
    std::vector<uint64_t> digests;
    for (const auto& segment : collector_.segments) digests.push_back(Fnv1a(S(segment)));
    EXPECT_EQ(digests, (std::vector<uint64_t>{0x72876d0cdbc42618ull, 0xeda6863a5b94bfcull, 0xb52f6450b5b69fe3ull}));
    // The file has a digest of its own because its lines end with CR LF and its segments follow
    // each other without a break.
    EXPECT_EQ(Fnv1a(testutil::ReadBytes(maps_ / "ChannelMapsPost.txt")), 0x70ffc6024db33b3aull);
}

}  // namespace

namespace {

namespace fs = std::filesystem;

// In the report, bytes that do not fit its mark are read as ISO-8859-1 and the mark itself is
// dropped. In the map, a value that is no character becomes one U+FFFD, and the characters after
// it, the comma included, keep their meaning.
TEST_F(DrumeltPost, MarksThatDoNotFitAndValuesThatAreNoCharacters) {
    const auto dir = testutil::Fixture("drumelt/encoding");
    const int32_t lines = collector_.BuildPost(P(dir / "report_bom_cp1252.txt"), folder(),
                                               {P(dir / "adpmap-09-WVWZZZ1KZAW123456-utf32-junk.csv")});
    const std::vector<std::string> expected = {
        "Fullsweep: WVWZZZ1KZAW123456",
        "[CODE]",
        "VIN: WVWZZZ1KZAW123456",
        "Address 09: Temp 21\xc2\xb0" "C \xc3\xb7 {x}",  // every byte after the mark, as ISO-8859-1
        "",
        "[/CODE]",
        "adpmap-09-WVWZZZ1KZAW123456-utf32-junk.csv",
        "[CODE]",
        "\xef\xbf\xbdx",
        "\xef\xbf\xbd,y",
        "",
        "[/CODE]",
    };
    EXPECT_EQ(SplitLf(S(collector_.segments.at(0))), expected);
    EXPECT_EQ(lines, 12);
    EXPECT_TRUE(collector_.postFileWritten);
    std::string file;
    for (const std::string& l : expected) file += l + "\r\n";
    EXPECT_EQ(testutil::ReadBytes(maps_ / "ChannelMapsPost.txt"), file);
    // Both files could be read, so neither is named here, however odd their content.
    EXPECT_TRUE(collector_.unreadFiles.empty());
}

TEST_F(DrumeltPost, LineEndsAndCommasAtEveryPlace) {
    // Short texts and the ends of long ones are walked byte by byte, the rest
    // eight bytes at a time: the same lines either way.
    const std::string tail = "x\n\n,y\r\n\r\r,,a,b,c,d,e\rz";
    // The tail walked through: "x" and an empty line end with LF, ",y" with CR LF, two empty lines
    // with a lone CR each. Then ",,a,b,c,d,e" is cut to its first four fields, two of them empty,
    // which leaves ",a,b". "z" has no end.
    const std::vector<std::string> tailLines = {"x", "", ",y", "", "", ",a,b", "z"};
    // The different leads move the commas, the line end and the tail to other offsets within the
    // eight-byte steps. A lead of 0 also makes the second field empty, so that it is dropped.
    for (const size_t lead : {size_t{0}, size_t{5}, size_t{16}, size_t{31}, size_t{47}}) {
        const std::string longLine = "IDE00001-MAS00001," + std::string(lead, 'v') + ",1,,u,extra";
        const wxString report = P(maps_.Write("scan.txt", "VIN: x\n"));
        const wxString map = Map("adpmap-01-A.csv", longLine + "\r\n" + tail);
        collector_.BuildPost(report, folder(), {map});
        std::vector<std::string> expected = {"Fullsweep: WVWZZZ1KZAW123456", "[CODE]", "VIN: x", "", "[/CODE]",
                                             "adpmap-01-A.csv", "[CODE]"};
        expected.push_back(S(FileDrumelt::RedactLine(wxString::FromUTF8(longLine))));
        expected.insert(expected.end(), tailLines.begin(), tailLines.end());
        // The file does not end with a line end, so "z" is followed by just the one empty line of
        // the post.
        expected.insert(expected.end(), {"", "[/CODE]"});
        EXPECT_EQ(SplitLf(S(collector_.segments.at(0))), expected) << "lead " << lead;
        const size_t expectedSize = expected.size();
        EXPECT_EQ(collector_.segmentLineCounts.at(0), static_cast<int32_t>(expectedSize));
    }
}

// A map is read 64 kB at a time: a line end, a character or a U+0000 that the
// edge of a piece cuts in two gives what the whole file read at once gives.
TEST_F(DrumeltPost, MapsReadInPiecesGiveTheLinesOfTheWholeFile) {
    struct Cut {
        std::string bytes;
        const char* what;
    } cuts[] = {
        {"\r\n", "CR LF"},
        {"\r", "a lone CR"},
        {"\r\r\n", "a lone CR, then CR LF"},
        {"\n", "LF"},
        {"\xc3\xa9", "a character of two bytes"},
        {"\xe2\x82\xac", "of three"},
        {"\xf0\x9f\x9a\x97", "of four"},
        {std::string("\0", 1), "a U+0000"},
        {"\xe9", "a byte that makes the file ISO-8859-1"},
        {"[,]", "brackets and a comma"},
    };
    constexpr size_t kPieceEdge = 64 << 10;
    const wxString report = P(maps_.Write("scan.txt", "VIN: x\n"));
    for (const Cut& cut : cuts) {
        // Five starting places, from three bytes before the edge to one after it. At 65535 a CR LF
        // has its CR as the last byte of the first piece and its LF as the first byte of the next;
        // a character of four bytes is cut after its third, second or first byte.
        for (size_t at = kPieceEdge - 3; at <= kPieceEdge + 1; ++at) {
            SCOPED_TRACE(std::string(cut.what) + " at " + std::to_string(at));
            std::string map = ";Pelorn adaptation map [01]\r\n";
            // Whole lines up to a little before `at`. A line here has at most 33 bytes and is
            // added while more than 40 are missing, so at least 8 remain.
            for (int i = 0; map.size() + 40 < at; ++i) map += "IDE" + std::to_string(i) + "-MAS1,Channel [a],1,,u,x\r\n";
            // Fills the rest exactly: "IDE9," takes 5 of the remaining bytes and the v's the
            // others, so the count cannot go below zero.
            map += "IDE9," + std::string(at - map.size() - 5, 'v');
            ASSERT_EQ(map.size(), at);
            // The text goes on after the cut, so a character lost or doubled at the edge shows up
            // in "tail". The last line has no end, so the end of the file is covered too.
            map += cut.bytes + "tail,[2],3,4,5\r\nlast,1";
            const wxString path = Map("adpmap-01-A.csv", map);
            ASSERT_GT(collector_.BuildPost(report, folder(), {path}), 0);

            // The lines of the whole file decoded at once, split at CR LF, LF
            // and a lone CR, each escaped and reduced.
            std::string text = DecodeText(map);
            // Done after decoding, so that it replaces characters and not bytes of the file. The
            // text put in holds no U+0000, so the loop ends.
            for (size_t nul; (nul = text.find('\0')) != std::string::npos;) text.replace(nul, 1, "\xEF\xBF\xBD");
            std::vector<std::string> expected = {"Fullsweep: WVWZZZ1KZAW123456", "[CODE]", "VIN: x", "", "[/CODE]",
                                                 "adpmap-01-A.csv", "[CODE]"};
            std::string line;
            // Runs one step past the last byte, where `end` is true, to bring out a last line that
            // has no line end.
            for (size_t i = 0; i <= text.size(); ++i) {
                const bool end = i == text.size();
                if (!end && text[i] != '\r' && text[i] != '\n') {
                    line += text[i];
                    continue;
                }
                // At the end of the text an empty remainder is no line; the empty line before the
                // closing mark is added below, and counting both would give one too many.
                if (!end || !line.empty())
                    expected.push_back(
                        S(FileDrumelt::RedactLine(FileDrumelt::EscapeBrackets(wxString::FromUTF8(line.data(), line.size())))));
                line.clear();
                // Steps over the LF of a CR LF, which would otherwise end a second, empty line.
                if (!end && text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            }
            expected.insert(expected.end(), {"", "[/CODE]"});
            ASSERT_EQ(collector_.segments.size(), 1u);
            EXPECT_EQ(SplitLf(collector_.segments.at(0)), expected);
        }
    }
}

TEST_F(DrumeltPost, MapsThatCannotBeReadAreNamed) {
    const wxString report = P(maps_.Write("scan.txt", "VIN: x\n"));
    const wxString kept = Map("adpmap-01-A.csv", "a\n");
    const wxString deleted = Map("adpmap-02-B.csv", "b\n");
    const wxString replaced = Map("adpmap-03-C.csv", "c\n");
    const wxString empty = Map("adpmap-04-D.csv", "");
    fs::remove(maps_ / "adpmap-02-B.csv");
    fs::remove(maps_ / "adpmap-03-C.csv");
    // A folder in the map's place: the path exists but cannot be read as a file, unlike the
    // deleted map, whose path is gone.
    fs::create_directories(maps_ / "adpmap-03-C.csv");
    const int32_t lines = collector_.BuildPost(report, folder(), {kept, deleted, replaced, empty, deleted});
    EXPECT_EQ(Strings(collector_.unreadFiles),
              (std::vector<std::string>{"adpmap-02-B.csv", "adpmap-03-C.csv", "adpmap-02-B.csv"}))
        << "an empty map is read; a map chosen twice is named twice";
    // Each unreadable map keeps its block of one empty line.
    const std::string post = S(collector_.segments.at(0));
    EXPECT_NE(post.find("adpmap-02-B.csv\n[CODE]\n\n[/CODE]\n"), std::string::npos);
    EXPECT_NE(post.find("adpmap-03-C.csv\n[CODE]\n\n[/CODE]\n"), std::string::npos);
    // Five lines for the report, five for the map with content, and four for each of the others:
    // name, mark, empty line, mark. The deleted map counts twice.
    EXPECT_EQ(lines, 5 + 5 + 4 * 4);
    EXPECT_TRUE(collector_.postFileWritten);

    // The list starts anew with each build: the three names from the build above are gone.
    collector_.BuildPost(P(maps_ / "gone.txt"), folder(), {kept});
    EXPECT_EQ(Strings(collector_.unreadFiles), (std::vector<std::string>{"gone.txt"})) << "the report too";
}

// An exception from the clipboard must not leave BuildPost or undo the post: the segments and the
// file stay, and lastCopyOk alone tells of the failure.
TEST_F(DrumeltPost, AClipboardOutOfMemoryIsAFailedCopy) {
    class HungryClipboard : public ClipboardTarget {
    public:
        bool SetText(std::string_view) override { throw std::bad_alloc(); }
    } hungry;
    collector_.SetClipboard(&hungry);
    const wxString report = P(maps_.Write("scan.txt", "VIN: x\n"));
    EXPECT_EQ(collector_.BuildPost(report, folder(), {Map("adpmap-01-A.csv", "a\n")}), 10);
    EXPECT_FALSE(collector_.lastCopyOk);
    EXPECT_FALSE(collector_.outOfMemory) << "the post itself was built";
    EXPECT_TRUE(collector_.postFileWritten);
    // The count of lines comes back although the copy failed, so a caller has to look at
    // lastCopyOk to know.
    EXPECT_EQ(collector_.CopySegmentToClipboard(0), 10);
    EXPECT_FALSE(collector_.lastCopyOk);
    // `hungry` ends with this test while the collector lives on in the fixture, so the pointer
    // goes back to the fixture's own clipboard.
    collector_.SetClipboard(&clipboard_);
}

}  // namespace

namespace {

TEST_F(DrumeltPost, AU0000BecomesU_FFFDInFileAndClipboardAlike) {
    // A map saved as UTF-16 without a mark: every second character is U+0000.
    const std::string utf16 = std::string("I\0D\0E\0,\0a\0\r\0\n\0", 14);
    const wxString report = P(maps_.Write("scan.txt", std::string("VIN: x\nnul\0here\n", 16)));
    const wxString map = Map("adpmap-01-A.csv", utf16);
    const wxString second = Map("adpmap-02-B.csv", "b,c\n");
    // The map has seven lines because its CR and LF are parted by a U+0000 and each ends a line:
    // "IDE,a" with its U+0000s, one U+0000, and another after the LF. The name, the two marks and
    // the empty line make up the rest.
    ASSERT_EQ(collector_.BuildPost(report, folder(), {map, second}), 6 + 7 + 5);
    const std::string fffd = "\xef\xbf\xbd";
    const std::string post = testutil::ReadBytes(maps_ / "ChannelMapsPost.txt");
    EXPECT_EQ(post.find('\0'), std::string::npos);
    EXPECT_NE(post.find("nul" + fffd + "here\r\n"), std::string::npos);
    EXPECT_NE(post.find("I" + fffd + "D" + fffd + "E" + fffd + "," + fffd + "a" + fffd + "\r\n" + fffd + "\r\n"),
              std::string::npos);
    EXPECT_NE(post.find("adpmap-02-B.csv\r\n[CODE]\r\nb,c\r\n"), std::string::npos) << "the second map is whole";
    EXPECT_EQ(clipboard_.content.find('\0'), std::string::npos);
    std::string lf = post;
    for (size_t at; (at = lf.find("\r\n")) != std::string::npos;) lf.replace(at, 2, "\n");
    EXPECT_EQ(clipboard_.content, lf) << "the clipboard gets what the file holds";
}

// A post file that may not be written stays as it is, both in a build and in a save over it, while
// the copy to the clipboard goes ahead.
TEST_F(DrumeltPost, AReadOnlyPostFileIsNotReplaced) {
    const wxString report = P(maps_.Write("scan.txt", "VIN: x\n"));
    const fs::path post = maps_.Write("ChannelMapsPost.txt", "kept");
    fs::permissions(post, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    collector_.BuildPost(report, folder(), {Map("adpmap-01-A.csv", "a\n")});
    EXPECT_FALSE(collector_.postFileWritten);
    EXPECT_TRUE(collector_.lastCopyOk);
    EXPECT_EQ(testutil::ReadBytes(post), "kept");
    EXPECT_FALSE(collector_.SavePost(P(post))) << "nor saved over";
    EXPECT_EQ(testutil::ReadBytes(post), "kept");
    // With the right to write given back, the same save succeeds, which shows that the permission
    // was what stopped it.
    fs::permissions(post, fs::perms::owner_write, fs::perm_options::add);
    EXPECT_TRUE(collector_.SavePost(P(post)));
}

}  // namespace

namespace {

TEST_F(DrumeltPost, TwoMapsWhoseNamesReadAlikeEachPostTheirOwn) {
    // "é" in a name copied from an old share (ISO-8859-1) and in UTF-8: both read "é".
    maps_.Write("adpmap-09-WVWZZZ1KZAW123456-\xe9.csv", "IDE1,latin\n");
    maps_.Write("adpmap-09-WVWZZZ1KZAW123456-\xc3\xa9.csv", "IDE1,utf8\n");
    const wxString report = P(maps_.Write("scan.txt", "VIN: WVWZZZ1KZAW123456\nAddress 09: x\n"));
    collector_.ReadVin(report);
    ASSERT_EQ(collector_.FindMaps(report, folder(), false, true), 2u);
    // The texts of the two rows are equal, so a build by path text could not tell the files apart;
    // BuildPostOfRows goes by row number instead.
    ASSERT_EQ(collector_.mapFiles[0], collector_.mapFiles[1]) << "the list shows them alike";
    // Tells which of the two files the chosen rows posted: first the ISO-8859-1 name's content,
    // then the UTF-8 name's.
    auto posted = [&](const std::vector<size_t>& rows) {
        collector_.BuildPostOfRows(report, folder(), rows);
        const std::string post(collector_.segments.at(0));
        return std::make_pair(post.find("IDE1,latin\n") != std::string::npos,
                              post.find("IDE1,utf8\n") != std::string::npos);
    };
    const auto first = posted({0}), second = posted({1});
    // Which file comes first in the list is left open. The checks ask that row 0 posts exactly one
    // of them and row 1 the other.
    EXPECT_NE(first.first, first.second) << "one map's block";
    EXPECT_EQ(first.first, second.second) << "row 1 posts the other file";
    EXPECT_EQ(first.second, second.first);
    EXPECT_EQ(posted({0, 1}), std::make_pair(true, true));
}

}  // namespace

namespace {

// A build the progress callback stops: no post, no success, and the post
// file from before stays whole with nothing left beside it; the first call,
// one in the middle and the very last one (the file all written) alike.
TEST_F(DrumeltPost, AStoppedBuildLeavesTheOldPost) {
    const wxString report = P(maps_.Write("scan.txt", "VIN: x\n" + std::string(2 << 20, 'r') + "\n"));
    const wxString map = Map("adpmap-01-A.csv", std::string(100000, 'a') + "\n");
    // One map chosen 30 times gives 3 MB from a file of 100 kB; with the report of 2 MB the build
    // is long enough for several progress calls.
    const std::vector<wxString> chosen(30, map);
    ASSERT_GT(collector_.BuildPost(report, folder(), {Map("adpmap-02-B.csv", "b\n")}), 0);
    const std::string before = testutil::ReadBytes(maps_ / "ChannelMapsPost.txt");

    // A whole build first, to count the calls and see they only go forward.
    std::vector<std::pair<uint64_t, uint64_t>> calls;
    // Returning true lets the build go on; false stops it.
    collector_.SetProgress([&calls](uint64_t done, uint64_t total) {
        calls.emplace_back(done, total);
        return true;
    });
    const int32_t lines = collector_.BuildPost(report, folder(), chosen);
    ASSERT_GT(lines, 0);
    EXPECT_FALSE(collector_.cancelled);
    const std::string whole = testutil::ReadBytes(maps_ / "ChannelMapsPost.txt");
    // Also needed for the stops below: with five calls or more, the first, the middle and the last
    // are three different ones.
    ASSERT_GE(calls.size(), 5u) << "a 5 MB post is heard of more than once";
    for (size_t k = 0; k < calls.size(); ++k) {
        EXPECT_LE(calls[k].first, calls[k].second);
        if (k > 0) {
            EXPECT_GE(calls[k].first, calls[k - 1].first);
        }
    }

    for (const size_t stopAt : {size_t{0}, calls.size() / 2, calls.size() - 1}) {
        // Puts the old post back, since the whole build above has replaced it.
        maps_.Write("ChannelMapsPost.txt", before);
        const int copiesBefore = clipboard_.calls;
        size_t call = 0;
        // Returns false at the call numbered `stopAt`, counting from 0, and counts on, so that a
        // call made after the stop would show.
        collector_.SetProgress([&call, stopAt](uint64_t, uint64_t) { return call++ != stopAt; });
        EXPECT_EQ(collector_.BuildPost(report, folder(), chosen), 0) << stopAt;
        EXPECT_EQ(call, stopAt + 1) << "nothing more after the stop";
        EXPECT_TRUE(collector_.cancelled);
        EXPECT_FALSE(collector_.outOfMemory);
        EXPECT_FALSE(collector_.postFileWritten);
        EXPECT_FALSE(collector_.lastCopyOk);
        EXPECT_TRUE(collector_.segments.empty()) << "no half post to copy or save";
        EXPECT_EQ(clipboard_.calls, copiesBefore) << "the clipboard is not touched";
        EXPECT_EQ(testutil::ReadBytes(maps_ / "ChannelMapsPost.txt"), before) << stopAt;
        size_t files = 0;
        for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(maps_.path())) ++files;
        // The four are the report, the two maps and ChannelMapsPost.txt.
        EXPECT_EQ(files, 4u) << "no temporary file is left beside it";
    }

    // Not stopped, the same maps build the same post again.
    collector_.SetProgress({});
    EXPECT_EQ(collector_.BuildPost(report, folder(), chosen), lines);
    EXPECT_FALSE(collector_.cancelled);
    EXPECT_EQ(testutil::ReadBytes(maps_ / "ChannelMapsPost.txt"), whole);
}

}  // namespace
