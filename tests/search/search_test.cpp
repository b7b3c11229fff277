/*
 * Pins down the report search, from a single file up to the whole Logs tree, and one address read
 * from the ini file. The first tests call FindInFile on files they write and check the offset and
 * the readable flag. The folder tests build a Logs tree, run SearchReportFiles and compare the
 * entries handed to the callback, in their order, and the outcome it returns. Each test works in a
 * temporary folder of its own, so none depends on files another one left.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "search/search.h"
#include "main/settings.h"
#include "test_util.h"

using namespace ostrevik;
namespace fs = std::filesystem;

TEST(FindInFile, MatchingRules) {
    testutil::TempDir dir;
    // offset counts bytes from 0, and -1 means no match. In "VW GOLF VII" the V, the W and the
    // blank take 0 to 2, so GOLF is at 3. In "xAAB" the A at 1 starts a match of AB, the A at 2
    // breaks it and is not tried as a new start, so the AB at 2 is missed and the result is -1.
    struct Case {
        std::string content;
        std::string pattern;
        int64_t offset;
        const char* why;
    } cases[] = {
        {"GOLF at the start", "golf", 0, "a match at offset 0; the pattern is upper-cased"},
        {"VW GOLF VII", "GOLF", 3, "offset of the first match"},
        {"VW Golf VII", "golf", -1, "the file is not case-folded: only upper-case letters match"},
        {"xAAB", "ab", -1, "the mismatching character does not start a new match"},
        {"xAXAB", "ab", 3, "a later full match after a mismatch"},
        {"", "a", -1, "an empty file"},
        {"report ends in GOL", "golf", -1, "the file ends inside a partial match"},
        {"01 ABS 02 ABS", "abs", 3, "the first of several matches"},
        {"\xE4 \xC4X", "\xE4X", -1, "only a-z are upper-cased in the pattern"},
    };
    int n = 0;
    for (const auto& c : cases) {
        const fs::path f = dir.Write("case" + std::to_string(n++) + ".txt", c.content);
        FoundAt at = FindInFile(c.pattern, f);
        // Checked apart from the offset, since -1 alone does not tell a file without the pattern
        // from one that could not be read. An empty file counts as readable.
        EXPECT_TRUE(at.readable) << c.why;
        EXPECT_EQ(at.offset, c.offset) << c.why;
    }
}

TEST(FindInFile, AcrossBlockBoundariesAndUnreadableFiles) {
    testutil::TempDir dir;
    // A match that spans the 1024-byte block edge; one far behind it.
    std::string big(1022, '.');
    big += "VIN: WVW";
    const fs::path f = dir.Write("big.txt", big + std::string(5000, '-') + "TAIL");
    EXPECT_EQ(FindInFile("vin: wvw", f).offset, 1022);
    // big holds 1022 + 8 = 1030 bytes, so TAIL starts at 6030.
    EXPECT_EQ(FindInFile("tail", f).offset, static_cast<int64_t>(big.size() + 5000));
    // A missing file or a folder cannot be read.
    EXPECT_FALSE(FindInFile("x", dir / "missing.txt").readable);
    fs::create_directory(dir / "folder.txt");
    EXPECT_FALSE(FindInFile("x", dir / "folder.txt").readable);
    // A cancelled search finds nothing.
    std::atomic<bool> cancel{true};
    // The same search found TAIL above, so the -1 comes from the flag, which is set before the
    // call.
    EXPECT_EQ(FindInFile("tail", f, &cancel).offset, -1);
}

namespace {

// A program folder's Logs folder with reports in it and in the make folders.
struct LogsFixture {
    testutil::TempDir dir;
    // Initialised from dir, which must stay declared above it.
    fs::path logs = dir / "Logs";
    LogsFixture() { fs::create_directories(logs); }
    void Report(const std::string& relative, const std::string& content) { dir.Write("Logs/" + relative, content); }
};

// Returns the entries in the order the callback received them. Whatever the calling test checks,
// each path handed over must be absolute and lead to a regular file. outcome may be null when only
// the entries matter.
std::vector<std::string> Search(const fs::path& logs, const std::string& text, ReportSearchOutcome* outcome = nullptr) {
    std::vector<std::string> entries;
    ReportSearchOutcome o = SearchReportFiles(logs, text, [&](const FoundReport& r) {
        entries.push_back(r.entry);
        EXPECT_TRUE(r.path.is_absolute());
        EXPECT_TRUE(fs::is_regular_file(r.path));
    });
    if (outcome) *outcome = o;
    return entries;
}

}  // namespace

TEST(ReportFileSearch, NamesAndContentsInFolderOrder) {
    LogsFixture f;
    // Found by its name alone: the content does not hold GOLF, and the content rule would not
    // accept the lower-case golf.
    f.Report("Log-golf-WVWZZZ1KZAW000001.txt", "nothing here");
    f.Report("b-report.txt", "Model: GOLF VII");
    f.Report("c-report.txt", "Model: Golf VII");
    f.Report("A-report.TXT", "GOLF in an upper-case extension");
    f.Report("notes.csv", "GOLF but no report");
    f.Report("VW/Fullsweep-1.txt", "GOLF");
    f.Report("Audi/Fullsweep-2.txt", "GOLF");
    f.Report("Diff/golf.txt", "");
    f.Report("Bentley/x.txt", "GOLF");
    // This folder and Other are not among those searched. With c-report.txt and notes.csv they
    // make the four of the eleven files that stay out.
    f.Report("Lamborghini/Fullsweep-3.txt", "GOLF");
    f.Report("Other/Fullsweep-4.txt", "GOLF");
    ReportSearchOutcome outcome;
    const std::vector<std::string> found = Search(f.logs, "golf", &outcome);
    // Logs first, then Audi, VW, Diff, Seat, Skoda, Porsche, Bentley; never Lamborghini.
    const std::vector<std::string> expected = {"A-report.TXT", "b-report.txt", "Log-golf-WVWZZZ1KZAW000001.txt",
                                               "Audi\\Fullsweep-2.txt", "VW\\Fullsweep-1.txt", "Diff\\golf.txt",
                                               "Bentley\\x.txt"};
    // The order within Logs ignores case: by byte values the L of Log-golf (76) would come before
    // the b of b-report (98).
    EXPECT_EQ(found, expected);
    EXPECT_EQ(outcome.found, 7);
    EXPECT_FALSE(outcome.logsMissing);
    EXPECT_TRUE(outcome.unreadable.empty());
}

TEST(ReportFileSearch, OnlyRegularFilesAreReportsAndUnreadableOnesAreSkipped) {
    LogsFixture f;
    fs::create_directories(f.logs / "x.txt");  // a folder named like a report
    f.Report("x.txt/inner.txt", "GOLF");
    f.Report("a.txt", "GOLF");
    f.Report("m.txt", "GOLF");
    // Leads to a report that matches, so only the rule for regular files keeps link.txt out of the
    // result.
    fs::create_symlink(f.logs / "a.txt", f.logs / "link.txt");
    f.Report("z.txt", "GOLF");
    ::chmod((f.logs / "m.txt").c_str(), 0);
    const bool rootReads = ::access((f.logs / "m.txt").c_str(), R_OK) == 0;  // root reads anything
    ReportSearchOutcome outcome;
    const std::vector<std::string> found = Search(f.logs, "GOLF", &outcome);
    if (rootReads) {
        EXPECT_EQ(found, (std::vector<std::string>{"a.txt", "m.txt", "z.txt"}));
    } else {
        // The unreadable report does not end the search: the reports after it are found.
        EXPECT_EQ(found, (std::vector<std::string>{"a.txt", "z.txt"}));
        ASSERT_EQ(outcome.unreadable.size(), 1u);
        EXPECT_EQ(outcome.unreadable[0].filename(), "m.txt");
    }
    ::chmod((f.logs / "m.txt").c_str(), 0644);
    // A name that matches is listed without being read.
    ::chmod((f.logs / "z.txt").c_str(), 0);
    outcome = {};
    // No report holds Z.T in its content, so the hit comes from the name. For a user other than
    // root, z.txt would land in unreadable if it were opened.
    EXPECT_EQ(Search(f.logs, "z.t", &outcome), std::vector<std::string>{"z.txt"});
    EXPECT_TRUE(outcome.unreadable.empty());
    ::chmod((f.logs / "z.txt").c_str(), 0644);
}

TEST(ReportFileSearch, AReportThatCannotBeReadIsSkippedAndTheSearchGoesOn) {
    LogsFixture f;
    for (const char* name : {"a.txt", "b.txt", "c.txt"}) f.Report(name, "GOLF");
    f.Report("VW/d.txt", "GOLF");
    // b.txt fails as a report does that vanished or whose disk failed after it was listed.
    auto failingB = [](std::string_view pattern, const fs::path& file, const std::atomic<bool>* cancel) {
        // The failure is told by the second field, readable. No access rights are involved, so
        // this case also holds for root, whom the chmod above does not stop.
        if (file.filename() == "b.txt") return FoundAt{-1, false};
        return FindInFile(pattern, file, cancel);
    };
    std::vector<std::string> found;
    ReportSearchOutcome outcome =
        SearchReportFiles(f.logs, "golf", [&](const FoundReport& r) { found.push_back(r.entry); }, nullptr, failingB);
    EXPECT_EQ(found, (std::vector<std::string>{"a.txt", "c.txt", "VW\\d.txt"}));
    ASSERT_EQ(outcome.unreadable.size(), 1u);
    // unreadable holds full paths, not the entries relative to Logs that the callback gets.
    EXPECT_EQ(outcome.unreadable[0], f.logs / "b.txt");
    EXPECT_EQ(outcome.found, 3);
}

TEST(ReportFileSearch, MissingLogsFolderAndStatusTexts) {
    testutil::TempDir dir;
    ReportSearchOutcome outcome;
    EXPECT_TRUE(Search(dir / "Logs", "x", &outcome).empty());
    // A search without hits gives the same empty list, so only this flag tells the two apart.
    EXPECT_TRUE(outcome.logsMissing);
    EXPECT_EQ(FoundReportsStatus(0), "");
    EXPECT_EQ(FoundReportsStatus(1), " Fullsweep file found");
    EXPECT_EQ(FoundReportsStatus(2), " Fullsweep files found");
}

TEST(WebSearchSetting, OurDefaultOrTheIniValue) {
    testutil::TempDir dir;
    EXPECT_EQ(ReadMainSettings(dir / "ostrevik.ini").SiteSearch,
              "https://www.kestrowe.example/Search-Results.html?q=");
    dir.Write("ostrevik.ini", "[Software]\r\nSiteSearch=https://forum.example/Search-Results.html?q=\r\n");
    EXPECT_EQ(ReadMainSettings(dir / "ostrevik.ini").SiteSearch, "https://forum.example/Search-Results.html?q=");
    // The value survives the writes at close.
    ASSERT_TRUE(WriteMainSettingsAtClose(dir / "ostrevik.ini", 1, 2, {}));
    // The call above passes no address, so this one can only come from the text already in the
    // file.
    EXPECT_EQ(ReadMainSettings(dir / "ostrevik.ini").SiteSearch, "https://forum.example/Search-Results.html?q=");
}
