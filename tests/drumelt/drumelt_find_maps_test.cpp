/*
 * Writes map files and a report into temporary folders, runs FindMaps on them, and checks which
 * files it picks and in what order. The fixture tests share one folder of mixed names: Collector
 * writes the report and sets the VIN, FindMaps fills the list, and Names reads it back. The tests
 * after them make their own folders and take the VIN from the report through ReadVin, which has to
 * come before FindMaps. They follow names outside ASCII through the search, one of them on into
 * the finished post, and check the case folding that decides which map counts as newest.
 */
#include <gtest/gtest.h>

#include <memory>

#include "collector.h"
#include "drumelt_test_util.h"

using namespace drumelt;
using namespace drumelt_test;

namespace {

// Collector sets this VIN directly, so the fixture's reports can do without a VIN line.
const char* const kVin = "WVWZZZ1KZAW123456";

// A map folder whose files are created deliberately out of name order.
class DrumeltFindMaps : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {
                 "adpmap-09-WVWZZZ1KZAW123456-2024-03-01.csv",
                 "ADPMAP-09-WVWZZZ1KZAW123456-2099-01-01.csv",  // kind word in other case: not a map
                 "adpmap-09-WVWZZZ1KZAW123456-2023-01-15.csv",
                 "blockmap-09-WVWZZZ1KZAW123456-2024-05-05.csv",
                 "adpmap-09-WVWZZZ1KZAW123456-2024-01-20.csv",
                 "adpmap-01-WVWZZZ1KZAW999999-2025-01-01.csv",  // other VIN
                 "adpmap-01-WVWZZZ1KZAW123456-2022-07-07.csv",
                 "01-WVWZZZ1KZAW123456-2021-01-01.PLA",         // legacy adaptation
                 "01-WVWZZZ1KZAW123456-2020-01-01.PLB",         // legacy measuring
                 "blockmap-01-WVWZZZ1KZAW123456-2024-02-02.csv",
                 "adpmap-5f-WVWZZZ1KZAW123456-2024-02-02.csv",  // address in other case
                 "adpmap-OBD-WVWZZZ1KZAW123456-2024-04-04.csv",
                 "adpmap-OBD-WVWZZZ1KZAW123456-2024-01-01.csv",
                 "blockmap-OBDII-WVWZZZ1KZAW123456-2024-01-01.csv",
                 "readme-WVWZZZ1KZAW123456.txt",
                 "readme.txt",
                 "adpmap-17-WVWZZZ1KZAW123456-2024-06-06.csv",
             })
            dir_.Write(name, "x\n");
        // Its 2099 sorts after the 2024-06-06 map, as does the date in the dot-file below, so
        // address 17 yielding 2024-06-06 shows that neither was taken.
        std::filesystem::create_directories(dir_ / "adpmap-17-WVWZZZ1KZAW123456-2099-sub");  // a folder, not a file
        dir_.Write(".adpmap-17-WVWZZZ1KZAW123456-2099.csv", "hidden\n");
    }
    // Gives base names in the collector's own order. Each path is also rebuilt from the folder and
    // its base name, so a bare or doubled folder part fails here. The check is an EXPECT because
    // an ASSERT needs a function that returns void.
    std::vector<std::string> Names(const FileDrumelt& c) const {
        std::vector<std::string> names;
        for (const wxString& p : c.GetMapFiles()) {
            EXPECT_EQ(p, JoinPath(folder(), FileDrumelt::GetFileName(p))) << "a full path in the folder";
            names.push_back(S(FileDrumelt::GetFileName(p)));
        }
        return names;
    }
    // Each call rewrites the same report.txt and resets report_, so a collector's FindMaps has to
    // run before the next Collector call. The report has a folder of its own and never sits among
    // the maps.
    std::unique_ptr<FileDrumelt> Collector(const char* report) {
        auto c = std::make_unique<FileDrumelt>();
        report_ = P(reports_.Write("report.txt", report));
        c->vin = kVin;
        return c;
    }
    wxString folder() const { return FolderText(dir_.path()); }

    testutil::TempDir dir_;
    testutil::TempDir reports_;
    wxString report_;
};

TEST_F(DrumeltFindMaps, NewestAdaptationMapPerModuleAndObd) {
    auto c = Collector("Address 09: x\nAddress 01: y\nAddress 5F: z\nAddress 17: w\n");
    // Four is one map each for 09, 01 and 17 plus the OBD map. Address 5F gets none, as its only
    // file is written 5f.
    EXPECT_EQ(c->FindMaps(report_, folder(), false, false), 4u);
    EXPECT_EQ(Names(*c), (std::vector<std::string>{
                            "adpmap-09-WVWZZZ1KZAW123456-2024-03-01.csv",
                            "adpmap-01-WVWZZZ1KZAW123456-2022-07-07.csv",  // sorts after the legacy name
                            "adpmap-17-WVWZZZ1KZAW123456-2024-06-06.csv",
                            "adpmap-OBD-WVWZZZ1KZAW123456-2024-04-04.csv",
                        }));
    // An address without a map stays in the list.
    EXPECT_EQ(Strings(c->moduleAddresses), (std::vector<std::string>{"09", "01", "5F", "17"}));
}

// For 01 both the PLB and the blockmap match, and the blockmap wins because 'b' sorts after '0'.
// The OBD pass accepts a name with OBDII here.
TEST_F(DrumeltFindMaps, MeasuringValuesModeTakesBlockmapsAndPlb) {
    auto c = Collector("Address 01: y\nAddress 09: x\n");
    EXPECT_EQ(c->FindMaps(report_, folder(), true, false), 3u);
    EXPECT_EQ(Names(*c), (std::vector<std::string>{
                            "blockmap-01-WVWZZZ1KZAW123456-2024-02-02.csv",
                            "blockmap-09-WVWZZZ1KZAW123456-2024-05-05.csv",
                            "blockmap-OBDII-WVWZZZ1KZAW123456-2024-01-01.csv",
                        }));
}

TEST_F(DrumeltFindMaps, ShowAllKeepsEveryMatchInNameOrder) {
    auto c = Collector("Address 09: x\nAddress 01: y\n");
    // Seven is three maps for 09, two for 01 and two for OBD. Name order holds within an address
    // only: the groups follow the report, so 09 comes before 01.
    EXPECT_EQ(c->FindMaps(report_, folder(), false, true), 7u);
    EXPECT_EQ(Names(*c), (std::vector<std::string>{
                            "adpmap-09-WVWZZZ1KZAW123456-2023-01-15.csv",
                            "adpmap-09-WVWZZZ1KZAW123456-2024-01-20.csv",
                            "adpmap-09-WVWZZZ1KZAW123456-2024-03-01.csv",
                            "01-WVWZZZ1KZAW123456-2021-01-01.PLA",
                            "adpmap-01-WVWZZZ1KZAW123456-2022-07-07.csv",
                            "adpmap-OBD-WVWZZZ1KZAW123456-2024-01-01.csv",
                            "adpmap-OBD-WVWZZZ1KZAW123456-2024-04-04.csv",
                        }));
}

TEST_F(DrumeltFindMaps, EdgeCases) {
    // An address listed twice: its newest map twice.
    auto twice = Collector("Address 09: x\nAddress 09: again\n");
    // Two entries for 09 and one for OBD: repeated addresses are not merged.
    EXPECT_EQ(twice->FindMaps(report_, folder(), false, false), 3u);
    EXPECT_EQ(Names(*twice)[0], Names(*twice)[1]);
    EXPECT_EQ(Names(*twice)[0], "adpmap-09-WVWZZZ1KZAW123456-2024-03-01.csv");

    // No address: the OBD pass still runs.
    auto none = Collector("VIN: WVWZZZ1KZAW123456\n");
    EXPECT_EQ(none->FindMaps(report_, folder(), false, false), 1u);
    EXPECT_EQ(Names(*none), (std::vector<std::string>{"adpmap-OBD-WVWZZZ1KZAW123456-2024-04-04.csv"}));

    // A folder text without the final separator is still the folder.
    auto bare = Collector("Address 17: w\n");
    // The map for 17 and the OBD map.
    EXPECT_EQ(bare->FindMaps(report_, P(dir_.path()), false, false), 2u);

    // A relative folder text is not looked up in the working folder.
    auto relative = Collector("Address 17: w\n");
    const auto before = std::filesystem::current_path();
    // From the parent folder the relative name would resolve to the real map folder, so finding
    // nothing shows the text was turned down, not merely missed. The working folder belongs to the
    // whole process and is put back before the check.
    std::filesystem::current_path(dir_.path().parent_path());
    const uint32_t found = relative->FindMaps(report_, P(dir_.path().filename()) + PathSeparator(), false, false);
    std::filesystem::current_path(before);
    EXPECT_EQ(found, 0u);

    // A folder that does not exist finds nothing.
    auto missing = Collector("Address 17: w\n");
    // Zero means that the OBD pass finds nothing either.
    EXPECT_EQ(missing->FindMaps(report_, P(dir_ / "nope") + PathSeparator(), false, false), 0u);
    EXPECT_TRUE(missing->GetMapFiles().empty());
}

}  // namespace

namespace {

TEST(DrumeltFindMapsNames, NamesThatAreNotUtf8AreListedAndRead) {
    testutil::TempDir dir;
    testutil::TempDir reports;
    // Maps copied from an old share keep their ISO-8859-1 names.
    dir.Write("adpmap-09-WVWZZZ1KZAW123456-M\xfcller.csv", "IDE00001-MAS00001,K\xf8r,1\n");
    // Byte E9 is é in ISO-8859-1 and sorts after the '2' of 2020, so this file is the newest for
    // 17.
    dir.Write("adpmap-17-WVWZZZ1KZAW123456-\xe9t\xe9.csv", "x,y\n");
    dir.Write("adpmap-17-WVWZZZ1KZAW123456-2020.csv", "old\n");
    const wxString report = P(reports.Write("report.txt", "VIN: WVWZZZ1KZAW123456\nAddress 09: a\nAddress 17: b\n"));
    FileDrumelt c;
    c.ReadVin(report);
    ASSERT_EQ(c.FindMaps(report, FolderText(dir.path()), false, false), 2u);
    std::vector<std::string> names;
    for (const wxString& p : c.GetMapFiles()) names.push_back(S(FileDrumelt::GetFileName(p)));
    EXPECT_EQ(names, (std::vector<std::string>{"adpmap-09-WVWZZZ1KZAW123456-M\xc3\xbcller.csv",
                                               "adpmap-17-WVWZZZ1KZAW123456-\xc3\xa9t\xc3\xa9.csv"}))
        << "listed by the name read as ISO-8859-1, and still the newest";

    // Accepts the text and drops it, as this test reads the post from the segments instead.
    class NoClipboard : public ClipboardTarget {
    public:
        bool SetText(std::string_view) override { return true; }
    } clipboard;
    c.SetClipboard(&clipboard);
    c.BuildPost(report, FolderText(dir.path()), c.GetMapFiles());
    // The listed name is no longer the bytes on disk, so an empty unreadFiles shows that the
    // converted path still opens the file.
    EXPECT_TRUE(c.unreadFiles.empty());
    const std::string post = S(c.segments.at(0));
    // The content is converted like the name: byte F8 becomes ø, C3 B8 in UTF-8. The blank line is
    // the map's own line end followed by the one put before [/CODE].
    EXPECT_NE(post.find("adpmap-09-WVWZZZ1KZAW123456-M\xc3\xbcller.csv\n[CODE]\nIDE00001-MAS00001,K\xc3\xb8r,1\n\n[/CODE]\n"),
              std::string::npos)
        << post;
    EXPECT_NE(post.find("\xc3\xa9t\xc3\xa9.csv\n[CODE]\nx,y\n"), std::string::npos);
}

}  // namespace

namespace {

TEST(DrumeltFoldCase, LettersOutsideAsciiFoldToLowerCase) {
    // No single offset covers these letters: É to é is U+00C9 to U+00E9, 32 apart, but Ł to ł is
    // U+0141 to U+0142, one apart.
    EXPECT_EQ(S(FoldCase(U("ADPMAP-\xc3\x89\xc3\x85\xc3\x98\xc3\x9c-\xc5\x81\xce\x94\xd0\x96"))),
              "adpmap-\xc3\xa9\xc3\xa5\xc3\xb8\xc3\xbc-\xc5\x82\xce\xb4\xd0\xb6");
    // Adding 32 here would turn × (U+00D7) into ÷ and ß (U+00DF) into ÿ.
    EXPECT_EQ(S(FoldCase(U("\xc3\x97\xc3\x9f"))), "\xc3\x97\xc3\x9f") << "no letters of their own case";
}

TEST(DrumeltFoldCase, KeepNewestFoldsLettersOutsideAscii) {
    testutil::TempDir dir;
    // The newer map's date part is written with a capital letter outside ASCII.
    dir.Write("adpmap-09-WVWZZZ1KZAW123456-\xc3\xa9t\xc3\xa9-1.csv", "old\n");
    // Unfolded, É (U+00C9) sorts before é (U+00E9) and the older map would win. Folded, the two
    // tie and the 2 after them beats the 1.
    dir.Write("adpmap-09-WVWZZZ1KZAW123456-\xc3\x89t\xc3\xa9-2.csv", "new\n");
    dir.Write("adpmap-17-WVWZZZ1KZAW123456-\xc3\x89-1.csv", "a\n");
    dir.Write("adpmap-17-WVWZZZ1KZAW123456-\xc3\xa9-2.csv", "b\n");
    const wxString report = P(dir.Write("scan.txt", "VIN: WVWZZZ1KZAW123456\nAddress 09: x\nAddress 17: y\n"));
    FileDrumelt collector;
    collector.ReadVin(report);
    ASSERT_EQ(collector.FindMaps(report, FolderText(dir.path()), false, false), 2u);
    std::vector<std::string> names;
    for (const wxString& path : collector.GetMapFiles()) names.push_back(S(FileDrumelt::GetFileName(path)));
    EXPECT_EQ(names, (std::vector<std::string>{"adpmap-09-WVWZZZ1KZAW123456-\xc3\x89t\xc3\xa9-2.csv",
                                               "adpmap-17-WVWZZZ1KZAW123456-\xc3\xa9-2.csv"}));
    // Show All lists both of each, in folded order.
    ASSERT_EQ(collector.FindMaps(report, FolderText(dir.path()), false, true), 4u);
    // The second search replaced the first one's list, giving 4 entries and not 6. Index 0 starts
    // the 09 pair and index 2 the 17 pair; unfolded order would put the É map first in the 09
    // pair.
    EXPECT_EQ(S(FileDrumelt::GetFileName(collector.mapFiles[0])), "adpmap-09-WVWZZZ1KZAW123456-\xc3\xa9t\xc3\xa9-1.csv");
    EXPECT_EQ(S(FileDrumelt::GetFileName(collector.mapFiles[2])), "adpmap-17-WVWZZZ1KZAW123456-\xc3\x89-1.csv");
}

}  // namespace
