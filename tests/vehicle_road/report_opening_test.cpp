/*
 * Exercises the code that picks a report and readies it for upload, from turning a request word
 * into a mode to building the payload copy, along with the lookups for make links and country
 * flags. The upload tests work on real files in temporary folders and pass one OstrevikState
 * through several calls, so a later step also shows that the slots and UploadCount left by the
 * step before were replaced. Reports are read back after preparing, because the sender's address
 * and note belong in the payload copy alone. The table tests need no files and compare returned
 * values only.
 */
#include "report/report_opening.h"

#include <gtest/gtest.h>

#include "test_util.h"

using namespace ostrevik;
namespace fs = std::filesystem;
using testutil::ReadBytes;
using testutil::TempDir;

TEST(ReportOpeningModes, NameWordsAndStartFolder) {
    // Two exact words and the empty string select a mode; other text is taken as a path and handed
    // back unchanged in `path`.
    EXPECT_EQ(ParseOpenCarRequest("sendscan").mode, OpenCarMode::ChooseForUpload);
    EXPECT_EQ(ParseOpenCarRequest("sendthisscan").mode, OpenCarMode::SendLoaded);
    EXPECT_EQ(ParseOpenCarRequest("").mode, OpenCarMode::AskUser);
    OpenCarRequest byPath = ParseOpenCarRequest("/x/LOG-WVWZZZ1KZAW123456.txt");
    EXPECT_EQ(byPath.mode, OpenCarMode::OpenPath);
    EXPECT_EQ(byPath.path, "/x/LOG-WVWZZZ1KZAW123456.txt");
    EXPECT_EQ(ParseOpenCarRequest("SendScan").mode, OpenCarMode::OpenPath) << "the words are exact";

    const fs::path prog = "/opt/ostrevik";
    // `chosen` and `node` pass through TreeFolderName first, and its result goes to
    // DialogStartFolder together with the mode. The upload rows show that the mode wins: a picked
    // make folder still gives Scans there, while AskUser would give that make's folder under Logs.
    struct Case {
        OpenCarMode mode;
        bool chosen;
        std::optional<std::string> node;
        fs::path folder;
        const char* why;
    } cases[] = {
        {OpenCarMode::AskUser, false, "Audi", prog / "Logs", "no folder picked in the tree"},
        {OpenCarMode::AskUser, true, std::nullopt, prog / "Logs", "picked, but no node selected"},
        {OpenCarMode::AskUser, true, "Logs", prog / "Logs", "the Logs node"},
        {OpenCarMode::AskUser, true, "Scans", prog / "Scans", "the Scans node"},
        {OpenCarMode::AskUser, true, "Audi", prog / "Logs" / "Audi", "a make folder"},
        {OpenCarMode::ChooseForUpload, true, "Audi", prog / "Scans", "uploads choose from Scans"},
        {OpenCarMode::SendLoaded, false, std::nullopt, prog / "Scans", "no report loaded yet"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DialogStartFolder(c.mode, TreeFolderName(c.chosen, c.node), prog), c.folder) << c.why;

    FileDialogRequest dlg = ReportOpenDialog(prog / "Logs");
    EXPECT_EQ(dlg.title, "Find your Fullsweep file");
    EXPECT_TRUE(dlg.multiple);
    EXPECT_EQ(dlg.initialDir, (prog / "Logs").string());
    // Every letter case of the extension is listed, the caption is "*.txt".
    EXPECT_EQ(dlg.filter.substr(0, 6), "*.txt|");
    // Three letters in two cases make 2 x 2 x 2 = 8 spellings, which matter where file names are
    // case-sensitive. The added ";" lets the last pattern match the same search as the others, and
    // the caption cannot satisfy it because a "|" follows it.
    for (const char* ext : {"*.txt", "*.TXT", "*.Txt", "*.tXt", "*.txT", "*.TXt", "*.tXT", "*.TxT"})
        EXPECT_NE((dlg.filter + ";").find(std::string(ext) + ";"), std::string::npos) << ext;
}

TEST(ReportOpeningFiles, SizeNamesAndTestOpen) {
    TempDir dir;
    fs::path report = dir.Write("Log-X.txt", std::string(1234, 'a'));
    fs::path empty = dir.Write("empty.txt", "");
    EXPECT_EQ(FileSizeOf(report), 1234);
    // An empty file gives 0, while a missing file or a folder throws, so 0 cannot be mistaken for
    // a failure.
    EXPECT_EQ(FileSizeOf(empty), 0);
    EXPECT_THROW(FileSizeOf(dir / "missing.txt"), EFOpenError);
    EXPECT_THROW(FileSizeOf(dir.path()), EFOpenError);
    EXPECT_TRUE(CanOpenForReading(report));
    EXPECT_FALSE(CanOpenForReading(dir / "missing.txt"));
    // POSIX systems let a folder be opened read-only, so a plain successful open would not be
    // enough to tell it from a file.
    EXPECT_FALSE(CanOpenForReading(dir.path()));

    EXPECT_EQ(RemoteUploadName(report.string()), "oo/Log-X.txt");
    // Input without a usable name gives an empty string, not a bare "oo/".
    EXPECT_EQ(RemoteUploadName("x"), "");
    EXPECT_EQ(RemoteUploadName(""), "");
    EXPECT_EQ(ShortNameOf("/a/b/LOG-AB-WVW.txt"), "LOG-AB-WVW.txt");
    // The two UTF-8 bytes C3 B8 become the single byte F8, so the short name can be shorter in
    // bytes than the name on disk.
    EXPECT_EQ(ShortNameOf("/a/Sk\xC3\xB8ring.txt"), "Sk\xF8ring.txt") << "held as Windows-1252";
    EXPECT_EQ(WithoutExtension("LOG-AB-WVW.txt"), "LOG-AB-WVW");
    // A name without a dot gives an empty result, not the name itself.
    EXPECT_EQ(WithoutExtension("abc"), "");
}

TEST(ReportOpeningUpload, PayloadLeavesTheReportAlone) {
    TempDir dir;
    const std::string original = "Line 1\r\nLine 2\r\n";
    fs::path report = dir.Write("Scans/Log-X.txt", original);
    fs::path noBreak = dir.Write("Scans/Log-Y.txt", "Only line");
    // Only the path is formed here; the preparing call has to create the folder, which is why its
    // permissions can be checked below.
    fs::path payloads = dir / "payloads";

    OstrevikState st;
    st.SendEmail = "me@example.dk";
    st.SendInfo = "first\nsecond";
    st.LoadedReportPath = report.string();
    // A leftover in a slot that a single-report send does not fill, to show that the whole array
    // is cleared.
    st.SendScanFiles[3] = {"/stale", "oo/stale"};
    for (int send = 0; send < 2; ++send) {  // again on every send: the report never grows
        ASSERT_EQ(PrepareSendLoaded(st, payloads), UploadPrepared::Ready);
        EXPECT_EQ(ReadBytes(report), original);
        EXPECT_EQ(st.UploadCount, 1);
        EXPECT_EQ(st.SendScanFiles[0].first, (payloads / "Log-X.txt").string());
        EXPECT_EQ(st.SendScanFiles[0].second, "oo/Log-X.txt");
        // The report already ends in a line break, so the address follows directly. The bare "\n"
        // in SendInfo becomes "\r\n", and a closing break is added. Equal content on the second
        // pass shows that the payload is rewritten, not appended to.
        EXPECT_EQ(ReadBytes(st.SendScanFiles[0].first), original + "me@example.dk\r\nfirst\r\nsecond\r\n");
        EXPECT_EQ(st.SendScanFiles[3].first, "") << "nothing stale stays in the other slots";
    }
    EXPECT_EQ(fs::status(payloads).permissions() & (fs::perms::group_all | fs::perms::others_all), fs::perms::none)
        << "the copies are for this user only";

    // A report without a final line break: the address still gets its own line.
    st.LoadedReportPath = noBreak.string();
    ASSERT_EQ(PrepareSendLoaded(st, payloads), UploadPrepared::Ready);
    EXPECT_EQ(ReadBytes(noBreak), "Only line");
    // "Only line" has no break at its end, so one "\r\n" is put in before the address, in the copy
    // only.
    EXPECT_EQ(ReadBytes(st.SendScanFiles[0].first), "Only line\r\nme@example.dk\r\nfirst\r\nsecond\r\n");

    // A report that is gone: nothing to send.
    st.LoadedReportPath = (dir / "Scans/gone.txt").string();
    EXPECT_EQ(PrepareSendLoaded(st, payloads), UploadPrepared::Failed);
    // The state still held the payload of the send before, so a failure must clear the count and
    // the slot or the older report could go out instead.
    EXPECT_EQ(st.UploadCount, 0);
    EXPECT_EQ(st.SendScanFiles[0].first, "");

    // The payload is never written over the report itself.
    EXPECT_FALSE(WriteUploadPayload(report, "a@b.c", "", report));
    // Opening the target for writing could empty the report before it is read, so the content is
    // checked as well as the refusal.
    EXPECT_EQ(ReadBytes(report), original);
}

TEST(ReportOpeningUpload, TheRunsPayloadFolderIsMadeAfreshForThisUserOnly) {
    const fs::path folder = UploadPayloadFolder();
    ASSERT_FALSE(folder.empty());
    EXPECT_EQ(folder, UploadPayloadFolder()) << "one folder for the run";
    EXPECT_EQ(folder.parent_path(), fs::temp_directory_path());
    // symlink_status does not follow links, so a link to a folder fails here, whereas fs::status
    // would accept it.
    EXPECT_TRUE(fs::is_directory(fs::symlink_status(folder))) << "made here, never a link standing there";
    // Equality demands that the owner has full access and that group and others have none.
    EXPECT_EQ(fs::status(folder).permissions() & fs::perms::all, fs::perms::owner_all);

    TempDir dir;
    OstrevikState st;
    st.SendEmail = "me@example.dk";
    st.LoadedReportPath = dir.Write("Log-X.txt", "Line 1\r\n").string();
    ASSERT_EQ(PrepareSendLoaded(st, folder), UploadPrepared::Ready);
    EXPECT_EQ(fs::path(st.SendScanFiles[0].first), folder / "Log-X.txt");
    // SendInfo was not set, yet its line is still written, hence the two line breaks after the
    // address.
    EXPECT_EQ(ReadBytes(st.SendScanFiles[0].first), "Line 1\r\nme@example.dk\r\n\r\n");
}

TEST(ReportOpeningUpload, ChoosingReports) {
    TempDir dir;
    OstrevikState st;
    st.SendEmail = "me@example.dk";
    st.SendInfo = "note";
    fs::path payloads = dir / "payloads";

    // Seven small reports: five slots, UploadCount 7, the first one's payload.
    std::vector<std::string> seven;
    for (int i = 1; i <= 7; ++i) seven.push_back(dir.Write("Scans/Log-" + std::to_string(i) + ".txt", "r\r\n").string());
    ASSERT_EQ(PrepareChosenUpload(st, seven, payloads), UploadPrepared::Ready);
    // UploadCount counts the chosen reports, not the filled slots: 7 here against five slots. Code
    // that walks SendScanFiles by this count must stop at the fifth.
    EXPECT_EQ(st.UploadCount, 7);
    EXPECT_EQ(st.SendScanFiles[0].first, (payloads / "Log-1.txt").string());
    EXPECT_EQ(ReadBytes(st.SendScanFiles[0].first), "r\r\nme@example.dk\r\nnote\r\n");
    EXPECT_EQ(ReadBytes(seven[0]), "r\r\n") << "the chosen report is not changed";
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(st.SendScanFiles[i].second, "oo/Log-" + std::to_string(i + 1) + ".txt");
    // Only slot 0 points to a payload copy; the others point straight at the chosen reports, so
    // the address and note travel once per upload.
    for (size_t i = 1; i < 5; ++i) EXPECT_EQ(st.SendScanFiles[i].first, seven[i]);

    // Two reports after seven: the old slots 3 to 5 are gone.
    ASSERT_EQ(PrepareChosenUpload(st, {seven[5], seven[6]}, payloads), UploadPrepared::Ready);
    EXPECT_EQ(st.UploadCount, 2);
    EXPECT_EQ(st.SendScanFiles[1].first, seven[6]);
    // Both halves of an unused slot are emptied, the local path and the remote name.
    EXPECT_EQ(st.SendScanFiles[2].first, "");
    EXPECT_EQ(st.SendScanFiles[2].second, "");

    // Three reports of 600,000 bytes in total: refused, nothing written.
    std::vector<std::string> big;
    for (int i = 1; i <= 3; ++i)
        big.push_back(dir.Write("Scans/Big-" + std::to_string(i) + ".txt", std::string(200000, 'b')).string());
    EXPECT_EQ(PrepareChosenUpload(st, big, payloads), UploadPrepared::TooLarge);
    // 3 x 200,000 is over the limit. The count and local paths are cleared but the remote names
    // remain, so a filled `second` does not mean that a slot is ready to send.
    EXPECT_EQ(st.UploadCount, 0);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(st.SendScanFiles[i].first, "");
        EXPECT_EQ(st.SendScanFiles[i].second, "oo/Big-" + std::to_string(i + 1) + ".txt") << "remote names stay";
    }
    // The total is checked before the payload is written, so a refusal leaves no copy behind.
    EXPECT_FALSE(fs::exists(payloads / "Big-1.txt"));
    EXPECT_EQ(fs::file_size(big[0]), 200000u);

    // Exactly 500,000 bytes pass.
    std::vector<std::string> limit = {dir.Write("Scans/L1.txt", std::string(250000, 'l')).string(),
                                      dir.Write("Scans/L2.txt", std::string(250000, 'l')).string()};
    // 250,000 + 250,000 meets the limit exactly and is accepted. The address and note make the
    // payload longer still, so the limit applies to the chosen reports alone.
    EXPECT_EQ(PrepareChosenUpload(st, limit, payloads), UploadPrepared::Ready);

    // A chosen file that cannot be opened for its size ends the request.
    EXPECT_THROW(PrepareChosenUpload(st, {seven[0], (dir / "Scans/gone.txt").string()}, payloads), EFOpenError);
    // The call before left two reports ready, so these zero and empty values show that the state
    // is reset even when the call ends by throwing.
    EXPECT_EQ(st.UploadCount, 0);
    EXPECT_EQ(st.SendScanFiles[0].first, "");
}

TEST(ReportOpeningTables, MakeLinks) {
    // Codes may share texts: 2 and 7 are alike throughout, and 1 and 6 share a hint but not a
    // caption. Where a make has no separate US text, the US fields repeat the ordinary ones.
    struct Case {
        int code;
        const char* caption;
        const char* hint;
        const char* captionUS;
        const char* hintUS;
    } cases[] = {
        {1, "Volkswagen", "Click to open VW erWin homepage", "Volkswagen US", "Click to open VW erWin homepage US"},
        {2, "Audi", "Click to open Audi erWin homepage", "Audi US", "Click to open Audi erWin homepage US"},
        {3, "Seat", "Click to open Seat erWin homepage", "Seat", "Click to open Seat erWin homepage"},
        {4, "Skoda", "Click to open Skoda erWin homepage", "Skoda", "Click to open Skoda erWin homepage"},
        {5, "Bentley", "Click to open Bentley erWin homepage", "Bentley US", "Click to open Bentley erWin homepage US"},
        {6, "VW commercial", "Click to open VW erWin homepage", "VW commercial", "Click to open VW erWin homepage"},
        {7, "Audi", "Click to open Audi erWin homepage", "Audi US", "Click to open Audi erWin homepage US"},
        {8, "Porsche", "Click to open Porsche service homepage", "Porsche", "Click to open Porsche service homepage"},
        {9, "Lamborghini", "Click to open Lamborghini service homepage", "Lamborghini US",
         "Click to open Lamborghini service homepage US"},
        {10, "Bugatti", "Click to open Bugatti homepage", "Bugatti US", "Click to open Bugatti homepage US"},
    };
    for (const Case& c : cases) {
        auto links = MakeLinkTable(c.code);
        // Stops the test on an empty result, which the lines below would otherwise dereference.
        ASSERT_TRUE(links) << c.code;
        EXPECT_EQ(links->caption, c.caption) << c.code;
        EXPECT_EQ(links->hint, c.hint) << c.code;
        EXPECT_EQ(links->captionUS, c.captionUS) << c.code;
        EXPECT_EQ(links->hintUS, c.hintUS) << c.code;
    }
    // Codes just outside 1 to 10, and some further up, give an empty result and not a default
    // entry.
    for (int code : {-1, 0, 11, 16, 19}) EXPECT_FALSE(MakeLinkTable(code)) << code;
}

TEST(ReportOpeningTables, CountryFlags) {
    // The position in this array is the expected picture number, 0 to 25, so reordering the names
    // breaks the test. The spellings are lookup keys and must match the table exactly.
    const char* names[] = {"Germany", "Spain",   "Italy",  "England", "USA",    "Belgium", "India",
                           "Slovakia", "Hungary", "Czech Rep", "Mexico", "China", "Portugal", "Ukraine",
                           "Polen",   "Brazil",  "Russia", "Holland", "Sweden", "South Africa", "Bosnia",
                           "Argentina", "France", "Denmark", "Austria", "Malaysia"};
    for (int i = 0; i < 26; ++i) {
        CountryFlag f = CountryFlagTable(names[i]);
        EXPECT_EQ(f.image, i) << names[i];
        // The hint equals the key except for two short names, which are written out in full.
        std::string hint = names[i];
        if (hint == "Czech Rep") hint = "Czech Republic";
        if (hint == "Bosnia") hint = "Bosnia and Herzegovina";
        EXPECT_EQ(f.hint, hint) << names[i];
        EXPECT_FALSE(FlagFileName(i).empty()) << names[i];
    }
    // Lookup is exact: a lower-case first letter or a trailing space misses just as an unlisted
    // name does, and all of them get the fallback picture 26.
    for (const char* outside : {"", "germany", "Denmark ", "Japan"}) {
        CountryFlag f = CountryFlagTable(outside);
        EXPECT_EQ(f.image, 26) << outside;
        EXPECT_EQ(f.hint, "Pelorn USA") << outside;
    }
    // Picture 26 has no file, so callers must handle an empty name before trying to load one.
    EXPECT_EQ(FlagFileName(26), "") << "the window draws picture 26";
    EXPECT_EQ(FlagFileName(3), "england.png");
}
