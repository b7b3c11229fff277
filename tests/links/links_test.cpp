/*
 * Checks how a button setting, a distributor row or a make number becomes a LinkAction, comparing
 * the returned kind, target, working folder and message. The button functions work on a target
 * text plus the program folder, while the row functions look an address up in LinkAddresses, which
 * holds defaults until Set or Read replaces them. ProgramButton is tested against real files in a
 * temporary folder, the other buttons on path text. An address shared by several rows must follow
 * a single setting, which the last test proves by reading an ini file.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "links/links.h"
#include "test_util.h"

using namespace ostrevik;
namespace fs = std::filesystem;

namespace {

const std::string kProblem = "Problem where you installed Pelorn or definitions in ostrevik.ini file! ";

// The cut falls after the last backslash, slash or colon, and that character stays with the folder
// part. Joining both parts therefore gives the target back: "C:" and "x.exe" make "C:x.exe". A
// target ending in a separator has an empty file name, one without a separator an empty folder
// part.
TEST(TargetParts, FolderPartAndFileName) {
    struct Case {
        const char* target;
        const char* folder;
        const char* name;
    } cases[] = {
        {"C:\\Tools\\x.exe", "C:\\Tools\\", "x.exe"},
        {"C:x.exe", "C:", "x.exe"},
        {"/opt/tools/x", "/opt/tools/", "x"},
        {"x.exe", "", "x.exe"},
        {"C:\\Tools\\", "C:\\Tools\\", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TargetFolderPart(c.target), c.folder) << c.target;
        EXPECT_EQ(TargetFileName(c.target), c.name) << c.target;
    }
}

// x.exe exists only under tools and copy.exe only in the program folder, so the expected path
// shows which place was used.
class ProgramButtons : public ::testing::Test {
protected:
    testutil::TempDir dir;
    // Built from dir, so dir must stay declared before it: members are initialised in the order of
    // their declaration.
    fs::path program = dir / "program";
    LinkAddresses addresses;
    void SetUp() override {
        fs::create_directories(program);
        dir.Write("tools/x.exe", "#!/bin/sh\n");
        dir.Write("program/copy.exe", "#!/bin/sh\n");
        fs::create_directories(dir / "folder.exe");
        // A folder of the same name stands here too, so the folder.exe case can succeed neither by
        // its full path nor by its file name in the program folder.
        fs::create_directories(program / "folder.exe");
    }
};

// Outcomes covered: a target containing "http" opens unchanged, an existing file opens in its own
// folder, and otherwise the bare file name is tried in the program folder. For "/gone/copy.exe"
// that leaves copy.exe, which is found there; for "C:\\Gone\\x.exe" it leaves x.exe, which is not,
// so a message results.
TEST_F(ProgramButtons, StepsTwoToFive) {
    // The slash at the end matters: a target's own folder is expected as TargetFolderPart cuts it,
    // separator included, while the program folder is expected without one.
    const std::string tools = (dir / "tools").string() + "/";
    struct Case {
        // The number of the LinkN key, not of the button. The distance between the two varies:
        // Link7 and Link8 belong to Prog1 and Prog2, but Link12, Link13 and Link16 to Prog7, Prog8
        // and Prog11. When empty, 7 and 12 name their key in the problem message, while 13 and 16
        // give the definition hint.
        int setting;
        std::string target;
        LinkAction::Kind kind;
        std::string opened, workingFolder, message;
        const char* why;
    } cases[] = {
        {9, "https://videos.test/x", LinkAction::Open, "https://videos.test/x", "", "", "web address"},
        {9, "see:http-page", LinkAction::Open, "see:http-page", "", "", "\"http\" anywhere counts"},
        {9, tools + "x.exe", LinkAction::Open, tools + "x.exe", tools, "", "existing file, started in its folder"},
        {9, "C:\\Gone\\copy.exe", LinkAction::Open, (program / "copy.exe").string(), program.string(), "",
         "the program folder's copy"},
        {9, "/gone/copy.exe", LinkAction::Open, (program / "copy.exe").string(), program.string(), "",
         "the program folder's copy of a missing path"},
        {9, "copy.exe", LinkAction::Open, (program / "copy.exe").string(), program.string(), "",
         "a bare name is looked for in the program folder only"},
        {9, "x.exe", LinkAction::Message, "", "", kProblem + "Link9", "a bare name found nowhere"},
        {9, "C:\\Gone\\x.exe", LinkAction::Message, "", "", kProblem + "Link9", "nowhere"},
        {9, "HTTPS://upper.test", LinkAction::Message, "", "", kProblem + "Link9", "\"http\" is case-sensitive"},
        {9, (dir / "folder.exe").string(), LinkAction::Message, "", "", kProblem + "Link9", "a folder is no file"},
        {7, "", LinkAction::Message, "", "", kProblem + "Link7", "Prog1 with an empty Link7"},
        {12, "", LinkAction::Message, "", "", kProblem + "Link12", "Prog7 with an empty Link12"},
        {13, "", LinkAction::Message, "", "", DefinitionHint(addresses), "Prog8 with an empty Link13"},
        {16, "", LinkAction::Message, "", "", DefinitionHint(addresses), "Prog11 with an empty Link16"},
        {8, "https://prog2.test", LinkAction::Open, "https://prog2.test", "", "", "Prog2 decides on Link8"},
    };
    for (const Case& c : cases) {
        LinkAction a = ProgramButton(c.setting, c.target, program, addresses);
        EXPECT_EQ(a.kind, c.kind) << c.why;
        // The message cases expect an empty target and working folder, so a failed lookup must not
        // leave the path it tried in the result.
        EXPECT_EQ(a.target, c.opened) << c.why;
        EXPECT_EQ(a.workingFolder, c.workingFolder) << c.why;
        EXPECT_EQ(a.message, c.message) << c.why;
    }
}

TEST_F(ProgramButtons, DefinitionHintNamesLink13AndTheVideoSetting) {
    // Must come before the hint is built, since the address set here is expected in the hint's
    // last line.
    addresses.Set(kVideoPageKey, "https://videos.test/");
    EXPECT_EQ(DefinitionHint(addresses),
              "You can define button shortcut in ostrevik.ini, e.g.\n"
              "Link13=C:\\Kestrowe\\Pelorn\\Dravix.exe Dravix\n"
              "or: Link13=https://videos.test/ Videos");
    // The wording is fixed once above; here an empty Link15 only has to return the same text.
    EXPECT_EQ(ProgramButton(15, "", program, addresses).message, DefinitionHint(addresses));
}

// An empty target gives no action at all here, whereas ProgramButton answers an empty setting with
// a message.
TEST(LinkButtons, EmptyTargetDoesNothing) {
    const std::filesystem::path program = "/opt/ostrevik";
    EXPECT_EQ(LinkButton("", program).kind, LinkAction::Nothing);
    LinkAction a = LinkButton("https://wiki.test/", program);
    EXPECT_EQ(a.kind, LinkAction::Open);
    EXPECT_EQ(a.target, "https://wiki.test/");
    // The address contains slashes, yet no working folder may be cut from it; the file path below
    // does get one.
    EXPECT_EQ(a.workingFolder, "");
    EXPECT_EQ(HiddenProgramButton("", program).kind, LinkAction::Nothing);
    a = HiddenProgramButton("/opt/coding/compare", program);
    EXPECT_EQ(a.target, "/opt/coding/compare");
    EXPECT_EQ(a.workingFolder, "/opt/coding/");
}

// A relative target gets the program folder in front, subfolders included: "tools/diag" becomes
// "/opt/ostrevik/tools/diag". A leading slash or a web address leaves the text as it is. Capital
// "HTTPS" counts as a web address here, although ProgramButton reports such a target as a problem.
TEST(LinkButtons, TargetsWithoutAFullPathAreTheProgramFolders) {
    // Never the folder the program happened to be started from.
    const std::filesystem::path program = "/opt/ostrevik";
    const struct {
        const char* target;
        std::string expected;
    } cases[] = {
        {"manual.pdf", "/opt/ostrevik/manual.pdf"},
        {"tools/diag", "/opt/ostrevik/tools/diag"},
        {"/usr/bin/diag", "/usr/bin/diag"},
        {"HTTPS://Wiki.test/", "HTTPS://Wiki.test/"},
        {"http://x.test", "http://x.test"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LinkButton(c.target, program).target, c.expected) << c.target;
        EXPECT_EQ(HiddenProgramButton(c.target, program).target, c.expected) << c.target;
    }
    // The working folder comes from the completed path, not from the setting's text "tools/", and
    // keeps its last slash.
    EXPECT_EQ(HiddenProgramButton("tools/diag", program).workingFolder, "/opt/ostrevik/tools/");
}

TEST(DistributorLinks, RowsOpenTheirKindOfPage) {
    const LinkAddresses a;
    // Only the target is returned, so rows that must open nothing are checked through kind
    // instead.
    auto home = [&](int i) { return DistributorHomeLink(a, i).target; };
    auto shop = [&](int i) { return DistributorShopLink(a, i).target; };
    EXPECT_EQ(DistributorHomeLink(a, 0).kind, LinkAction::Nothing) << "no report read yet";
    EXPECT_EQ(DistributorShopLink(a, 0).kind, LinkAction::Nothing);
    EXPECT_EQ(home(1), a.Get("Site-Kestrowe"));
    EXPECT_EQ(shop(1), a.Get("Site-KestroweStore"));
    EXPECT_EQ(home(11), a.Get("Site-PRI")) << "IHR opens PRI's site";
    EXPECT_EQ(DistributorShopLink(a, 11).kind, LinkAction::Nothing) << "IHR has no shop";
    EXPECT_EQ(home(12), home(1)) << "PRI opens the maker's main site";
    EXPECT_EQ(shop(3), shop(4)) << "DRV's shop is PCI's";
    EXPECT_EQ(home(19), home(18));
    EXPECT_EQ(shop(20), home(20));
    EXPECT_EQ(shop(2), a.Get("Shop-Ostrevik"));
    // A missing shop does not imply a missing home page: row 19 shares the home page of row 18 but
    // has no shop.
    for (int none : {6, 14, 16, 19}) EXPECT_EQ(DistributorShopLink(a, none).kind, LinkAction::Nothing) << none;
    // Row 20 is the last one with a page. Numbers outside the table, negative ones included, must
    // give Nothing.
    for (int outside : {21, 22, -1}) {
        EXPECT_EQ(DistributorHomeLink(a, outside).kind, LinkAction::Nothing) << "RUS and beyond";
        EXPECT_EQ(DistributorShopLink(a, outside).kind, LinkAction::Nothing);
    }
    // rfind with position 0 tests for a prefix. This also backs the comparisons above: home(12) ==
    // home(1) would hold for two empty targets as well, and here both must be real addresses.
    for (int i = 1; i <= 20; ++i) EXPECT_EQ(DistributorHomeLink(a, i).target.rfind("https://", 0), 0u) << i;
}

TEST(RepairPortals, RowsByMake) {
    const LinkAddresses a;
    // The flag selects the US address where a make has its own, as 0, 1 and 9 do; makes 3 and 6
    // give the same address for both values.
    auto portal = [&](int make, bool us) { return RepairPortalLink(a, make, us).target; };
    EXPECT_EQ(portal(0, false), a.Get("Site-Kestrowe"));
    EXPECT_EQ(portal(0, true), a.Get("Site-KestroweWiki"));
    EXPECT_EQ(portal(6, false), a.Get("Portal-VW")) << "VW commercial: the VW portal from both";
    EXPECT_EQ(portal(6, true), a.Get("Portal-VW"));
    EXPECT_EQ(portal(1, true), a.Get("Portal-VW-US"));
    EXPECT_EQ(portal(7, false), portal(2, false)) << "Audi Quattro GmbH: Audi";
    EXPECT_EQ(portal(7, true), portal(2, true));
    EXPECT_EQ(portal(3, true), portal(3, false));
    EXPECT_EQ(portal(9, true), a.Get("Portal-Lamborghini-US"));
    for (int none : {11, 19, -1}) {
        EXPECT_EQ(RepairPortalLink(a, none, false).kind, LinkAction::Nothing) << none;
        EXPECT_EQ(RepairPortalLink(a, none, true).kind, LinkAction::Nothing) << none;
    }
}

TEST(SinglePages, RegisterMapAndEngineList) {
    LinkAddresses a;
    EXPECT_EQ(VehicleRegisterLink(a, false).kind, LinkAction::Nothing) << "English text set";
    LinkAction reg = VehicleRegisterLink(a, true);
    // Only the path and query are compared, so the host is left open.
    EXPECT_NE(reg.target.find("/dmr-front/appmanager/skat/dmr?_nfpb=true&_nfpb=true&_pageLabel=vis_koeretoej_side&_nfls=true"),
              std::string::npos);
    a.Set(kMapSearchKey, "https://maps.test/maps?q=");
    // The search text is appended percent-encoded, its leading blank included.
    EXPECT_EQ(MapSearchLink(a, " Wolfsburg").target, "https://maps.test/maps?q=%20Wolfsburg");
    // Every byte outside the plain characters is encoded, so the two UTF-8 bytes C3 AD become
    // "%C3%AD". Left raw, "&" would start another parameter and "#" would cut the query off.
    EXPECT_EQ(MapSearchLink(a, " Bratislava/Dev\xc3\xadnska & #2").target,
              "https://maps.test/maps?q=%20Bratislava%2FDev%C3%ADnska%20%26%20%232");
    EXPECT_NE(EngineListLink(a).target.find("/wiki/List_of_Volkswagen_Group_petrol_engines"), std::string::npos);
    EXPECT_EQ(HostOf("https://forum.kestrowe.example/threads?x=1"), "forum.kestrowe.example");
}

TEST(LinkSettings, AddressesComeFromTheFileAndSharedRowsFollowOneSetting) {
    testutil::TempDir dir;
    // Shop-PCI is present but empty, and Site-AIB is absent; the last two checks depend on that
    // difference.
    const fs::path ini = dir.Write("ostrevik.ini",
                                   "[Software]\r\nSite-Kestrowe=https://maker.test/\r\nSite-PRI=https://pri.test/\r\n"
                                   "Portal-VW=https://vw.test/\r\nShop-PCI=\r\n");
    const LinkAddresses a = LinkAddresses::Read(ini);
    EXPECT_EQ(DistributorHomeLink(a, 1).target, "https://maker.test/");
    // Row 12 and make 0 have no key of their own in this file; both follow Site-Kestrowe.
    EXPECT_EQ(DistributorHomeLink(a, 12).target, "https://maker.test/");
    EXPECT_EQ(RepairPortalLink(a, 0, false).target, "https://maker.test/");
    EXPECT_EQ(DistributorHomeLink(a, 11).target, "https://pri.test/");
    EXPECT_EQ(RepairPortalLink(a, 6, true).target, "https://vw.test/");
    EXPECT_EQ(DistributorShopLink(a, 3).kind, LinkAction::Nothing) << "an emptied address opens nothing";
    EXPECT_EQ(DistributorHomeLink(a, 5).target, LinkAddresses().Get("Site-AIB")) << "a missing key keeps its default";
}

}  // namespace
