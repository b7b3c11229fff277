#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "collector.h"
#include "drumelt_test_util.h"

using namespace drumelt;
using namespace drumelt_test;
namespace fs = std::filesystem;

namespace {

const char* const kVin = "WVWZZZ1KZAW123456";

TEST(DrumeltReport, VinAndAddressesInThreeLanguages) {
    struct Case {
        const char* fixture;
        std::vector<std::string> addresses;
    } cases[] = {
        {"drumelt/report_en.txt", {"01", "09", "17", "5F"}},
        {"drumelt/report_de.txt", {"01", "19"}},  // ISO-8859-1, CR LF
        {"drumelt/report_da.txt", {"44", "46"}},  // UTF-8 with byte-order mark
    };
    for (const Case& c : cases) {
        FileDrumelt collector;
        const wxString path = P(testutil::Fixture(c.fixture));
        collector.ReadVin(path);
        EXPECT_EQ(S(collector.vin), kVin) << c.fixture;
        EXPECT_TRUE(collector.IsVinValid()) << c.fixture;
        EXPECT_EQ(Strings(collector.ReadScanAddresses(path)), c.addresses) << c.fixture;
    }
}

TEST(DrumeltReport, VinLineRules) {
    struct Case {
        const char* report;
        const char* vin;
        const char* why;
    } cases[] = {
        {"VIN:\nVIN: WVWZZZ1KZAW123456\n", "", "the first matching line decides, even without a VIN"},
        {"VIN:WVWZZZ1KZAW123456 WVWZZZ1KZAW999999\n", "WVWZZZ1KZAW999999", "the token after the keyword token"},
        {"CarVIN: WVWZZZ1KZAW123456\n", "WVWZZZ1KZAW123456", "a first token containing the keyword matches"},
        {"vin: WVWZZZ1KZAW123456\n", "", "case-sensitive"},
        {"Mileage: 1\n  Fahrzeug-Ident.-Nr.: TMBZZZ1Z0AB000001 x\n", "TMBZZZ1Z0AB000001", "German keyword"},
        {"", "", "empty report"},
    };
    testutil::TempDir dir;
    for (const Case& c : cases) {
        const auto path = dir.Write("report.txt", c.report);
        FileDrumelt collector;
        collector.vin = "stale";
        collector.ReadVin(P(path));
        EXPECT_EQ(S(collector.vin), c.vin) << c.why;
    }
    FileDrumelt collector;
    collector.vin = "stale";
    collector.ReadVin(P(dir / "missing.txt"));
    EXPECT_TRUE(collector.vin.empty()) << "a missing report empties the VIN";
    EXPECT_FALSE(collector.IsVinValid());
}

TEST(DrumeltReport, AddressLineRules) {
    testutil::TempDir dir;
    const auto path = dir.Write("report.txt",
                                "Address 09: Cent. Elect.\n"
                                "Address\n"                  // no second token: empty address
                                "address 15: Airbags\n"      // lower case: nothing
                                "Address16: Steering\n"      // word and address in one token: nothing
                                "Indirizzo 17:\n"
                                "Direcci\xc3\xb3n 19: Gateway\n"
                                "Endere\xc3\xa7o 44:\n"
                                "Address 09: again\n");
    FileDrumelt collector;
    EXPECT_EQ(Strings(collector.ReadScanAddresses(P(path))),
              (std::vector<std::string>{"09", "", "17", "19", "44", "09"}));
}

TEST(DrumeltReport, MapAddressAndFileName) {
    struct Case {
        const char* name;
        const char* address;
    } cases[] = {
        {"", "-1"},
        {"readme.txt", "-1"},
        {"blockmap-OBD-WVWZZZ1KZAW123456-1.csv", "OBD"},
        {"adpmap-OBDII-WVWZZZ1KZAW123456-1.csv", "OBD"},
        {"blockmap-09-WVWZZZ1KZAW123456-1.csv", "09"},
        {"adpmap-5F-WVWZZZ1KZAW123456-1.csv", "5F"},
        {"09-WVWZZZ1KZAW123456-1.PLB", "09"},
        {"17-WVWZZZ1KZAW123456.PLA", "17"},
        {"Blockmap-09-x.csv", "-1"},
    };
    for (const Case& c : cases) EXPECT_EQ(S(FileDrumelt::GetMapAddress(c.name)), c.address) << c.name;

    const wxString sep = PathSeparator();
    EXPECT_EQ(S(FileDrumelt::GetFileName("maps" + sep + "adpmap-09-x.csv")), "adpmap-09-x.csv");
    EXPECT_EQ(S(FileDrumelt::GetFileName("maps" + sep + "sub" + sep)), "sub");
    EXPECT_EQ(S(FileDrumelt::GetFileName("name[1].csv")), "name[1].csv");
    EXPECT_EQ(S(FileDrumelt::GetFileName("")), "") << "no component, and no exception";
    EXPECT_EQ(S(FileDrumelt::GetFileName(sep + sep)), "") << "separators only";
}

}  // namespace

namespace {

TEST(DrumeltReport, TheSearchAfterReadVinDoesNotReadTheReportAgain) {
    testutil::TempDir dir;
    dir.Write("adpmap-09-WVWZZZ1KZAW123456-1.csv", "a\n");
    dir.Write("adpmap-17-WVWZZZ1KZAW123456-1.csv", "b\n");
    const fs::path report = dir.Write("scan.txt", "VIN: WVWZZZ1KZAW123456\nAddress 09: x\n");
    const auto stamp = fs::last_write_time(report);
    FileDrumelt collector;
    collector.ReadVin(P(report));
    // The same bytes' length and time, other addresses: a search that read the
    // report again would find module 17.
    dir.Write("scan.txt", "VIN: WVWZZZ1KZAW123456\nAddress 17: x\n");
    fs::last_write_time(report, stamp);
    ASSERT_EQ(collector.FindMaps(P(report), FolderText(dir.path()), false, false), 1u);
    EXPECT_EQ(S(FileDrumelt::GetFileName(collector.mapFiles[0])), "adpmap-09-WVWZZZ1KZAW123456-1.csv");
    EXPECT_EQ(Strings(collector.moduleAddresses), (std::vector<std::string>{"09"}));

    // A report changed since (its time moved on) is read again, as is another report.
    fs::last_write_time(report, stamp + std::chrono::seconds(5));
    collector.FindMaps(P(report), FolderText(dir.path()), false, false);
    EXPECT_EQ(Strings(collector.moduleAddresses), (std::vector<std::string>{"17"}));
    const fs::path other = dir.Write("other.txt", "VIN: WVWZZZ1KZAW123456\nAddress 09: x\nAddress 17: y\n");
    collector.FindMaps(P(other), FolderText(dir.path()), false, false);
    EXPECT_EQ(collector.mapFiles.size(), 2u);
}

TEST(DrumeltReport, OnePassGivesTheVinAndEveryAddress) {
    const ReportFacts facts = ScanReport(
        "  Address 01: a\r\nxVIN: first\nVIN: second\nAddress\nAdresse 09:: b\n"
        "Direcci\xc3\xb3n 17: c\naddress 19: d\nStyreenhed 46 e\n");
    EXPECT_EQ(S(facts.vin), "first") << "a token that contains the keyword, the first line that has one";
    EXPECT_TRUE(facts.vinFound);
    EXPECT_EQ(Strings(facts.addresses), (std::vector<std::string>{"01", "", "09", "17", "46"}));
    const ReportFacts none = ScanReport("VIN:\nVIN: later\n");
    EXPECT_TRUE(none.vin.empty()) << "the first matching line decides, even with nothing after the keyword";
}

}  // namespace
