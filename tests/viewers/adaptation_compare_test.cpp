/*
 * Checks the comparison of two adaptation maps, from a single channel name up to the finished
 * table. ReadChannelFile turns the lines of a file into headings and name/value pairs, and the
 * kind of a name yields the key by which channels are matched. CompareJob then lines up file B
 * against the rows of file A in small steps, until Step returns true and the rows and messages can
 * be read. ChooseSides decides beforehand which file is A.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "test_util.h"
#include "viewers/adaptation_compare.h"

using namespace ostrevik::cmp;

namespace {

using Rows = std::vector<CompareRow>;
// The first row whenever both files have a heading line. A row holds A's name, A's value, B's
// value and B's name, in that order.
const CompareRow kHeading = {" Measurement text 1", " Value 1", " Value 2", " Measurement text 2"};

// An adaptation map: a heading block, the line that closes it, one line per
// channel "<channel>-Text,<value>,".
std::vector<std::string> Map(const std::vector<std::string>& channels, const std::string& value) {
    // Only the ";SW" line becomes a heading entry. The first line yields none, and
    // "Channel,Value,Unit" closes the block and is dropped; without it the first channel would be
    // dropped in its place.
    std::vector<std::string> lines = {";Pelorn adaptation map", ";SW: 5Q0937084CQ HW: 5Q0937084", "Channel,Value,Unit"};
    for (const std::string& c : channels) lines.push_back(c + "-Text," + value + ",");
    return lines;
}

// Runs a job to its end and checks what holds for any run. The default budget of 1 interrupts the
// work as often as possible, so state lost between two steps would show up in the rows.
Rows Compare(const std::vector<std::string>& a, const std::vector<std::string>& b, size_t budget = 1) {
    CompareJob job(a, b);
    int last = 0;
    for (int guard = 0; !job.Step(budget); ++guard) {
        // Equal values are allowed, since a small step need not move the progress.
        EXPECT_GE(job.Progress(), last) << "progress only moves forward";
        last = job.Progress();
        // A job that never finishes is reported as a failure instead of hanging the test run.
        if (guard > 100000) {
            ADD_FAILURE() << "the comparison never ends";
            break;
        }
    }
    EXPECT_EQ(job.Progress(), kProgressMax);
    // Files with data lines but no heading block do leave a message, so tests about those drive
    // CompareJob directly.
    EXPECT_TRUE(job.Messages().empty());
    return job.Rows();
}

CompareRow Paired(const std::string& channel) { return {channel + "-Text", "a", "b", channel + "-Text"}; }
// The dashes mark a row of A that was skipped because B's line matched a row further down.
CompareRow Passed(const std::string& channel) { return {channel + "-Text", "a", "-----", "-----"}; }
// Rows below the last match were never skipped, so B's columns stay blank instead of getting
// dashes.
CompareRow AOnly(const std::string& channel) { return {channel + "-Text", "a", "", ""}; }
// A line of B without a row in A is added below all rows of A.
CompareRow BOnly(const std::string& channel) { return {"", "", "b", channel + "-Text"}; }

}  // namespace

// The kind tells which identifiers a name carries: 1 and 3 stand for IDE and ENG alone, 4 to 10
// for pairs such as IDE-IDE (4) or ENG-ENG (10), and 0 for none of these. The key keeps the
// identifiers and drops the text after them. For pairs it runs through the second "-", except for
// kind 10, whose key ends before it. A name of kind 0 can still have a key, as "SFT00012-" shows.
TEST(CompareChannelNames, KindsAndKeys) {
    struct Case {
        const char* name;
        int kind;
        const char* key;
    };
    const Case cases[] = {
        {"IDE01234-MAS02985-text", 6, "IDE01234-MAS02985-"},
        {"IDE01234-text", 1, "IDE01234-"},
        {"ENG123456-MAS02985-text", 2, "ENG123456-"},  // no "MAS" in the 9 characters after its "MAS"
        {"ENG123456-ENG654321-text", 10, "ENG123456-ENG654321"},
        {"IDE01234-IDE05678-text", 4, "IDE01234-IDE05678-"},
        {"IDE01234-ENG05678-text", 5, "IDE01234-ENG05678-"},
        {"IDE01234-SFT05678-text", 7, "IDE01234-SFT05678-"},
        {"MAS01234-MAS05678-text", 8, "MAS01234-MAS05678-"},
        {"MAS01234-ENG05678-text", 9, "MAS01234-ENG05678-"},
        {"ENG12345-text", 3, "ENG12345-"},
        {"IDE01234-MASTER-ENG", 6, "IDE01234-MASTER-"},  // up to the second "-", however far
        {"IDE01234", 1, ""},
        {"SFT00012-Software", 0, "SFT00012-"},
        {"Plain text", 0, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ClassifyChannelName(c.name), c.kind) << c.name;
        EXPECT_EQ(ChannelKey(c.name, c.kind), c.key) << c.name;
    }
    // A compound name without a second "-": its first 9 characters.
    EXPECT_EQ(ChannelKey("IDE01234-MAS02985text", 6), "IDE01234-");
    // Without this fallback all names lacking a "-" would share the empty key and pair with each
    // other.
    EXPECT_EQ(PairingKey("IDE01234 no dash"), "IDE01234 no dash") << "an empty key pairs by the whole name";
}

// A heading block is a run of lines beginning with ";", and the first line after it closes it and
// is dropped, even if it looks like a channel.
TEST(CompareChannelFile, HeadingBlocksAndFields) {
    ChannelFile f = ReadChannelFile({";Pelorn adaptation map", ";SW: 1", ";HW/SW: 2", "dropped IDE00001-x,1,",
                                     "", "IDE00002-x,2,3", "IDE00003-x,with,commas", "IDE00004-x,no second comma",
                                     "IDE00005-x", "not a data line,1,", ";SW again", "closing line",
                                     "MAS00006-x,6,"});
    // Of the 13 lines five leave no entry: the title line, the two lines that close a block, the
    // blank line and the one that is not a data line.
    ASSERT_EQ(f.lines.size(), 8u);
    EXPECT_TRUE(f.lines[0].heading);
    EXPECT_TRUE(f.lines[1].heading);
    EXPECT_EQ(f.lines[2].name, "IDE00002-x");
    EXPECT_EQ(f.lines[2].value, "2");
    EXPECT_EQ(f.lines[3].value, "with") << "a value ends at the second comma";
    EXPECT_EQ(f.lines[4].value, "") << "no second comma: no value";
    EXPECT_EQ(f.lines[5].name, "IDE00005-x");
    EXPECT_TRUE(f.lines[6].heading);
    EXPECT_EQ(f.lines[7].name, "MAS00006-x") << "the line closing the second block is dropped";
    EXPECT_FALSE(f.headingMissing);

    ChannelFile bare = ReadChannelFile({"IDE00001-x,1,", "IDE00002-x,2,"});
    // The missing block is only flagged; whether to warn is left to the caller.
    EXPECT_TRUE(bare.headingMissing);
    EXPECT_EQ(bare.lines.size(), 2u) << "data lines are still used";
    // A block at the very end of the file ends with it.
    EXPECT_EQ(ReadChannelFile({";SW"}).lines.size(), 1u);
    EXPECT_TRUE(ReadChannelFile({}).lines.empty());
}

// The line after a closing line is read as data without looking at its first character. Were it
// tested for ";", it would open a second block, and the channel after it would be dropped as that
// block's closing line.
TEST(CompareChannelFile, TheLineAfterTheDroppedOneIsDataEvenWithASemicolon) {
    ChannelFile f = ReadChannelFile({";Pelorn adaptation map", ";SW: 1", "Channel,Value", ";IDE00001-x,1,",
                                     "IDE00002-x,2,", ";SW: 2", "closing", ";IDE00003-x,3,", ";SW: 3"});
    ASSERT_EQ(f.lines.size(), 6u);
    EXPECT_TRUE(f.lines[0].heading);
    EXPECT_EQ(f.lines[1].name, ";IDE00001-x") << "handled as a data line, not a second block";
    EXPECT_EQ(f.lines[1].value, "1");
    EXPECT_EQ(f.lines[2].name, "IDE00002-x") << "so the line after it is not dropped";
    EXPECT_TRUE(f.lines[3].heading);
    EXPECT_EQ(f.lines[4].name, ";IDE00003-x");
    EXPECT_TRUE(f.lines[5].heading) << "the line after that opens a block again";
    EXPECT_FALSE(f.headingMissing);

    // In a comparison: B's line is shown, and the line after it pairs.
    const Rows rows = Compare(Map({"IDE00001", "IDE00002"}, "a"),
                              {";Pelorn adaptation map", ";SW: 1", "Channel,Value", ";IDE00001-Text,b,",
                               "IDE00002-Text,b,"});
    // The ";" is part of the name, so B's line does not match A's IDE00001 and goes to the bottom.
    EXPECT_EQ(rows, (Rows{kHeading, Passed("IDE00001"), Paired("IDE00002"), {"", "", "b", ";IDE00001-Text"}}));
}

// B's lines are taken in order, and each looks for a free row of A with the same key. A match
// further down marks the skipped rows with dashes; a later match overwrites the mark. With A = a1
// a2 a3 a4 and B = a3 a1, a3 marks a1 and a2, then a1 fills its row, a2 keeps the dashes, and a4
// below the last match stays blank.
TEST(ComparePairing, LinesUpByChannel) {
    const std::string a1 = "IDE00001-MAS00011", a2 = "IDE00002-MAS00012", a3 = "IDE00003-MAS00013",
                      a4 = "IDE00004-MAS00014", x = "IDE00099-MAS00099";
    struct Case {
        const char* why;
        std::vector<std::string> a, b;
        Rows rows;
    };
    const Case cases[] = {
        {"same channels, same order", {a1, a2, a3}, {a1, a2, a3}, {kHeading, Paired(a1), Paired(a2), Paired(a3)}},
        {"a row only in A is passed over", {a1, a2, a3, a4}, {a1, a3, a4},
         {kHeading, Paired(a1), Passed(a2), Paired(a3), Paired(a4)}},
        {"a later line pairs at the row passed over", {a1, a2, a3}, {a1, a3, a2},
         {kHeading, Paired(a1), Paired(a2), Paired(a3)}},
        {"a channel only in B goes to the bottom", {a1, a2}, {a1, x, a2},
         {kHeading, Paired(a1), Paired(a2), BOnly(x)}},
        {"rows after B's last line keep no partner", {a1, a2, a3}, {a1}, {kHeading, Paired(a1), AOnly(a2), AOnly(a3)}},
        {"reversed order: a channel above the current row still finds its row", {a1, a2, a3}, {a3, a2, a1},
         {kHeading, Paired(a1), Paired(a2), Paired(a3)}},
        {"a row passed over and never paired keeps its mark", {a1, a2, a3, a4}, {a3, a1},
         {kHeading, Paired(a1), Passed(a2), Paired(a3), AOnly(a4)}},
        {"a channel twice in both", {a1, a2, a1}, {a1, a2, a1}, {kHeading, Paired(a1), Paired(a2), Paired(a1)}},
        {"a channel twice in B only: a paired row is never taken again", {a1, a2, a3}, {a1, a3, a3, a2},
         {kHeading, Paired(a1), Paired(a2), Paired(a3), BOnly(a3)}},
        {"a channel twice in A only", {a1, a2, a1}, {a1, a2},
         {kHeading, Paired(a1), Paired(a2), AOnly(a1)}},
        {"empty B", {a1, a2}, {}, {{" Measurement text 1", " Value 1", "", ""}, AOnly(a1), AOnly(a2)}},
        {"empty A", {}, {a1}, {kHeading, BOnly(a1)}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> b = c.b.empty() ? std::vector<std::string>{} : Map(c.b, "b");
        std::vector<std::string> a = Map(c.a, "a");
        // An A without channels still has a heading line, so the heading row is complete; an empty
        // B has none, and its half of that row is blank.
        if (c.a.empty()) a = {";SW"};
        if (c.b.empty()) b = {};
        // The size of the steps must not change the result: one unit at a time and everything at
        // once have to give the same rows.
        for (size_t budget : {size_t{1}, size_t{1000}}) EXPECT_EQ(Compare(a, b, budget), c.rows) << c.why;
    }
}

TEST(ComparePairing, NeverPairsDifferentChannels) {
    // A one-identifier name in B against a compound name in A: both keys start
    // with IDE00001-, but they are not the same channel.
    Rows rows = Compare(Map({"IDE00001-MAS00011", "IDE00002"}, "a"), Map({"IDE00001", "IDE00002"}, "b"));
    ASSERT_EQ(rows.size(), 4u);
    // The keys are "IDE00001-MAS00011-" and "IDE00001-". Testing only whether one begins with the
    // other would pair them.
    EXPECT_EQ(rows[1], Passed("IDE00001-MAS00011"));
    EXPECT_EQ(rows[2], Paired("IDE00002"));
    EXPECT_EQ(rows[3], BOnly("IDE00001"));
    // Names without "-" pair only when they are the same.
    rows = Compare({";SW", "x", "IDE00001 one,a,", "IDE00002 two,a,"}, {";SW", "x", "IDE00002 two,b,", "IDE00003 three,b,"});
    ASSERT_EQ(rows.size(), 4u);
    // Both names have an empty key. Compared by key alone, this row would wrongly have taken B's
    // "IDE00002 two".
    EXPECT_EQ(rows[1], (CompareRow{"IDE00001 one", "a", "-----", "-----"}));
    EXPECT_EQ(rows[2], (CompareRow{"IDE00002 two", "a", "b", "IDE00002 two"}));
    EXPECT_EQ(rows[3], (CompareRow{"", "", "b", "IDE00003 three"}));
}

TEST(ComparePairing, HeadingsStandBesideHeadings) {
    // B has two heading lines, A one: the second takes no data row's place.
    std::vector<std::string> b = Map({"IDE00001-MAS00011", "IDE00002-MAS00012"}, "b");
    // Position 2 is behind the ";SW" line and before the closing line, so the new line belongs to
    // the same block.
    b.insert(b.begin() + 2, ";HW/SW: 2");
    Rows rows = Compare(Map({"IDE00001-MAS00011", "IDE00002-MAS00012"}, "a"), b);
    // B's surplus heading is left out altogether; it is not listed at the bottom as a surplus
    // channel would be.
    EXPECT_EQ(rows, (Rows{kHeading, Paired("IDE00001-MAS00011"), Paired("IDE00002-MAS00012")}));
    // A without heading lines: B's heading has no row to stand in.
    CompareJob job({"IDE00001-x,a,"}, {";SW", "x", "IDE00001-x,b,"});
    // Step does the work and returns true once finished, so the loop needs no body.
    while (!job.Step(1)) {
    }
    EXPECT_EQ(job.Rows(), (Rows{{"IDE00001-x", "a", "b", "IDE00001-x"}}));
}

// All names share the second identifier MAS00001 and differ in the first, so nothing pairs. The
// table has to grow to the heading, A's one row and 120 lines of B; the last has i = 119 and is
// named IDE91119.
TEST(ComparePairing, ManyUnmatchedLinesAreAllListed) {
    std::vector<std::string> a = {"IDE00001-MAS00001"}, b;
    for (int i = 0; i < 120; ++i) b.push_back("IDE9" + std::to_string(1000 + i) + "-MAS00001");
    Rows rows = Compare(Map(a, "a"), Map(b, "b"), 7);
    ASSERT_EQ(rows.size(), 2u + 120u);
    EXPECT_EQ(rows.back()[3], "IDE91119-MAS00001-Text");
}

TEST(ComparePairing, FilesWithoutHeadingsWarnOnce) {
    CompareJob job({"IDE00001-x,a,", "IDE00002-x,a,", "IDE00003-x,a,"}, {"IDE00001-x,b,", "IDE00003-x,b,"});
    while (!job.Step(1)) {
    }
    // Both files lack the block, but the message appears once per job, and the comparison is still
    // carried out, without a heading row.
    EXPECT_EQ(job.Messages(), std::vector<std::string>{"Wrong Adaptation file format!"});
    ASSERT_EQ(job.Rows().size(), 3u);
    EXPECT_EQ(job.Rows()[0], (CompareRow{"IDE00001-x", "a", "b", "IDE00001-x"}));
    EXPECT_EQ(job.Rows()[1], (CompareRow{"IDE00002-x", "a", "-----", "-----"}));
    EXPECT_EQ(job.Rows()[2], (CompareRow{"IDE00003-x", "a", "b", "IDE00003-x"}));
}

// Size decides, not the order of the arguments: the file of 6 bytes is A whether it is given first
// or second. Only at equal sizes does the order count.
TEST(CompareSides, LargerFileIsA) {
    testutil::TempDir dir;
    auto small = dir.Write("small.csv", "1234");
    auto large = dir.Write("large.csv", "123456");
    auto same = dir.Write("same.csv", "123456");
    EXPECT_EQ(FindFileSize(large), 6u);
    EXPECT_EQ(FindFileSize(dir / "missing.csv"), 0u);
    EXPECT_EQ(FindFileSize(dir.path()), 0u) << "a folder is not a file";
    EXPECT_EQ(ChooseSides(large, small).a, large);
    EXPECT_EQ(ChooseSides(small, large).a, large);
    EXPECT_EQ(ChooseSides(large, same).a, same) << "equal sizes: the second file is A";
    // A missing file counts as 0 bytes, so it loses to a file with content and no error is raised
    // here.
    EXPECT_EQ(ChooseSides(dir / "missing.csv", small).a, small);
}
