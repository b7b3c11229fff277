/*
 * Checks how scan reports are sorted into one folder per car make. The tests follow the path of a
 * report: a VIN is taken from its file name, the VIN selects a make folder, and OrganiseReports
 * copies the file there. The first two steps are tested with tables of names and VINs, the last on
 * real files in a temporary directory. Three results must stay apart throughout: a make folder,
 * the folder "Diff", and no folder at all, which leaves the report unfiled.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "search/report_organising.h"
#include "test_util.h"

using namespace ostrevik;
namespace fs = std::filesystem;

// The result is cut out of the name by its shape and is not checked to be a VIN, so some rows
// expect text that is none. In "Log-A-B-C-...", A and B are dropped as short fields and C stays in
// front of the VIN. "Scan-WVWZZZ1KZ6W.txt" has exactly 20 characters and marks the limit below
// which other names give an empty result.
TEST(VinFromFileName, Table) {
    struct Case {
        const char* name;
        const char* vin;
        const char* why;
    } cases[] = {
        {"Log-AB12345-WVWZZZ1KZAW000001-123456km.txt", "WVWZZZ1KZAW000001", "plate field, then the VIN before a dash"},
        {"Fullsweep-WVWZZZ1KZ6W000001.txt", "WVWZZZ1KZ6W000001", "the VIN up to the extension"},
        {"Log-AB12345-CD6789-WAUZZZ8R1DA000002-9km.txt", "WAUZZZ8R1DA000002", "two short fields before the VIN"},
        {"Log-WVWZZZ1KZAW000001-123456km.txt", "WVWZZZ1KZAW000001", "no field before the VIN"},
        {"Log-A-B-C-WVWZZZ1KZAW000001.txt", "C-WVWZZZ1KZAW000001", "a third short field stays: the text before the dot"},
        {"Log-AB12345-WVWZZZ1KZAW000001", "", "17 characters left without a dash after them: no VIN"},
        {"Log.txt", "", "nothing after the prefix"},
        {"log-AB12345-WVWZZZ1KZAW000001-1km.txt", "log-AB12345-WVWZZZ1KZAW000001-1km", "the prefix is case-sensitive"},
        {"WVWZZZ1KZ6W000001-scan.txt", "WVWZZZ1KZ6W000001-scan", "another name longer than 20: text before the dot"},
        {"Scan-WVWZZZ1KZ6W.txt", "", "another name of 20 characters or fewer"},
        {"Fullsweep-AB-123456789012345-WVWZZZ1KZ6W000001.txt", "123456789012345-WVWZZZ1KZ6W000001",
         "a field of 15 characters is no short field"},
    };
    for (const auto& c : cases) EXPECT_EQ(VinFromFileName(c.name), c.vin) << c.name << ": " << c.why;
}

TEST(MakeFolderTable, Table) {
    struct Case {
        const char* vin;
        // An empty optional means that no row of the table fits, which differs from "Diff", the
        // folder for a known maker without one of its own.
        std::optional<std::string> folder;
        const char* why;
    } cases[] = {
        {"WVWZZZ1KZAW000001", "VW", "first row"},
        {"wvwzzz1kzaw000001", "VW", "case ignored"},
        {"WAUZZZ8R1DA000002", "Audi", ""},
        {"TRUZZZ8J1A1000003", "Audi", ""},
        {"WP0ZZZ99ZJS000004", "Porsche", ""},
        {"VSSZZZ5FZJR000005", "Seat", ""},
        {"ZHWEC1ZF1FLA00006", "Lamborghini", ""},
        {"SCBZZZ3W0HC000007", "Bentley", ""},
        {"TMBJJ7NE0J0000008", "Skoda", ""},
        {"WDB2110161A000009", "Diff", "another make"},
        {"LSVAU2180N2000010", "VW", "the first LSV row"},
        {"LFV2A28R0J3000011", "Audi", "LFV with 8R at 7-8"},
        {"lfv2a28R0J3000011", "Audi", "LFV in lower case"},
        {"LFV2A21K0J3000012", "VW", "LFV with another pair"},
        {"LFV2A28r0J3000013", "VW", "8r is not 8R"},
        {"JTDKB20U000000014", std::nullopt, "a maker outside the table"},
        {"WV", std::nullopt, "too short for a prefix"},
    };
    // For LFV the characters at 7 and 8, counted from 1, decide: LFV2A28R has 8R there and goes to
    // Audi, LFV2A21K has 1K and goes to VW. Case is ignored for the prefix but not for this pair.
    for (const auto& c : cases) EXPECT_EQ(MakeFolderFor(c.vin), c.folder) << c.vin << " " << c.why;
    // A name that yields no VIN goes to "Diff", while a VIN with an unlisted prefix gets no
    // folder.
    EXPECT_EQ(MakeFolderForReport("short.txt"), "Diff");
    EXPECT_EQ(MakeFolderForReport("Log-AB12345-JTDKB20U000000014-1km.txt"), std::nullopt);
}

TEST(OrganiseReports, CopiesIntoMakeFoldersAndLeavesLogsAlone) {
    testutil::TempDir dir;
    const fs::path logs = dir / "Logs";
    dir.Write("Logs/Log-AB12345-WVWZZZ1KZAW000001-123456km.txt", "VW report");
    dir.Write("Logs/Fullsweep-WAUZZZ8R1DA000002.txt", "Audi report");
    dir.Write("Logs/Fullsweep-LFV2A28R0J3000011.TXT", "Audi from China");
    dir.Write("Logs/scan.txt", "no VIN");
    dir.Write("Logs/Log-AB12345-JTDKB20U000000014-1km.txt", "outside the table");
    dir.Write("Logs/notes.csv", "no report");
    fs::create_directories(logs / "x.txt");
    // Two things depend on this file: it must be overwritten by the report in Logs, and it must
    // not be counted as a report itself, as subfolders are not searched.
    dir.Write("Logs/VW/Log-AB12345-WVWZZZ1KZAW000001-123456km.txt", "an older copy");

    OrganiseOutcome o = OrganiseReports(logs);
    EXPECT_TRUE(o.logsFound);
    // The four are the VW report, the two Audi reports, one of them with an upper-case extension,
    // and scan.txt. The unlisted maker goes to notFiled; notes.csv and the directory x.txt are
    // passed over.
    EXPECT_EQ(o.copied, 4);
    EXPECT_TRUE(o.copyFailed.empty());
    ASSERT_EQ(o.notFiled.size(), 1u);
    // Every make folder is created, including those that receive no report.
    for (const char* make : kMakeFolders) EXPECT_TRUE(fs::is_directory(logs / make)) << make;
    EXPECT_EQ(testutil::ReadBytes(logs / "VW/Log-AB12345-WVWZZZ1KZAW000001-123456km.txt"), "VW report");
    EXPECT_EQ(testutil::ReadBytes(logs / "Audi/Fullsweep-WAUZZZ8R1DA000002.txt"), "Audi report");
    EXPECT_EQ(testutil::ReadBytes(logs / "Audi/Fullsweep-LFV2A28R0J3000011.TXT"), "Audi from China");
    EXPECT_EQ(testutil::ReadBytes(logs / "Diff/scan.txt"), "no VIN");
    EXPECT_FALSE(fs::exists(logs / "Diff/Log-AB12345-JTDKB20U000000014-1km.txt"));
    EXPECT_FALSE(fs::exists(logs / "Diff/notes.csv"));
    // The reports in Logs stay where and as they were; nothing else is left behind.
    EXPECT_EQ(testutil::ReadBytes(logs / "scan.txt"), "no VIN");
    EXPECT_EQ(testutil::ReadBytes(logs / "Log-AB12345-JTDKB20U000000014-1km.txt"), "outside the table");
    EXPECT_TRUE(fs::is_directory(logs / "x.txt"));
    int inVw = 0;
    for (auto& e : fs::directory_iterator(logs / "VW")) inVw += e.is_regular_file() ? 1 : 0;
    // One file means that the older copy was replaced under its own name and that no temporary
    // file stayed beside it.
    EXPECT_EQ(inVw, 1);

    // Twice: the copies are replaced by the reports' current contents.
    dir.Write("Logs/scan.txt", "no VIN, edited");
    o = OrganiseReports(logs);
    // Still four: unchanged reports are copied and counted again, and the copies from the first
    // run are not picked up as new reports.
    EXPECT_EQ(o.copied, 4);
    EXPECT_EQ(testutil::ReadBytes(logs / "Diff/scan.txt"), "no VIN, edited");
    EXPECT_EQ(testutil::ReadBytes(logs / "scan.txt"), "no VIN, edited");
}

TEST(OrganiseReports, WithoutLogsNothingAndAFailedCopyIsSkipped) {
    testutil::TempDir dir;
    // This has to run before anything is written to the directory, because the checks expect it to
    // be empty and Logs not to be created.
    OrganiseOutcome o = OrganiseReports(dir / "Logs");
    EXPECT_FALSE(o.logsFound);
    EXPECT_FALSE(fs::exists(dir / "Logs"));
    EXPECT_TRUE(fs::is_empty(dir.path()));

    // A make folder that is a file: its reports cannot be copied; the others are.
    dir.Write("Logs/Audi", "a file, not a folder");
    dir.Write("Logs/Fullsweep-WAUZZZ8R1DA000002.txt", "Audi report");
    dir.Write("Logs/Fullsweep-WVWZZZ1KZ6W000001.txt", "VW report");
    o = OrganiseReports(dir / "Logs");
    EXPECT_EQ(o.copied, 1);
    // The failure is recorded for that one report and the run goes on; the blocking file and the
    // source report both keep their contents.
    ASSERT_EQ(o.copyFailed.size(), 1u);
    EXPECT_EQ(testutil::ReadBytes(dir / "Logs/Audi"), "a file, not a folder");
    EXPECT_EQ(testutil::ReadBytes(dir / "Logs/Fullsweep-WAUZZZ8R1DA000002.txt"), "Audi report");
    EXPECT_EQ(testutil::ReadBytes(dir / "Logs/VW/Fullsweep-WVWZZZ1KZ6W000001.txt"), "VW report");
}
