// Whole reports in several languages, each checked field by field.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/pascal_text.h"
#include "report_test_util.h"

using namespace ostrevik;
using namespace reporttest;

namespace {

// Every recorded row of DtcList points at the view line that shows its code.
void ExpectDtcRowsPointAtTheirLines(const OstrevikState& st, const ReportResult& r) {
    // The bound is DtcCount and not the size of DtcList, because the list can hold one more row:
    // in the English report the count is 4 while row 4 still holds "U0155", which was recorded
    // without advancing.
    for (int i = 0; i < st.DtcCount; ++i) {
        const TDTCarr& row = st.DtcList[static_cast<size_t>(i)];
        // This guards the index on the next line. A failing ASSERT in a helper leaves the helper
        // alone, so the calling test goes on with its other checks.
        ASSERT_LT(row.line, static_cast<int>(r.lines.size()));
        // View lines are UTF-8, so the text goes back to Windows-1252 before it is compared with
        // the recorded code.
        std::string shown = Utf8ToCp1252(r.lines[static_cast<size_t>(row.line)].text);
        // Codes are recorded without their blanks, so the shown line must lose its own first: a
        // line "12 34 - Spaced" has the code "1234", which its text as shown does not contain.
        EXPECT_NE(StripChar(" ", shown).find(row.code), std::string::npos) << row.code << " at " << row.line;
    }
}

}  // namespace

TEST(ReportReaderFixture, EnglishReportWithSubModulesAndAlternator) {
    OstrevikState st;
    // A read gives two outputs that are checked side by side: the result holds what the window
    // shows, and the state holds the tables and vehicle facts.
    ReportResult r = ReadFixture("english.txt", st);
    auto lines = Texts(r);

    EXPECT_TRUE(r.opened);
    EXPECT_TRUE(r.completed);
    EXPECT_TRUE(r.messages.empty());
    EXPECT_EQ(r.distributor, " US");
    // The index is the one-based row of the keyword table, and the text beside it is that row's
    // shown code; for row 1 this is " US" with its leading blank.
    EXPECT_EQ(st.DistributorIndex, 1);

    // Blank lines never reach the view; the VIN line after "VINID:" is shown twice.
    ASSERT_EQ(lines.size(), 72u);
    // Positions are zero-based view lines, not lines of the report file. A line added to the
    // report moves the later numbers in this test, those in DtcList and the start of the summary
    // included.
    EXPECT_EQ(lines[4], "Data version: 20220301 DS334.0");
    EXPECT_EQ(lines[5], "VIN: WVWZZZ1KZAW123456   License Plate: AB12345");
    EXPECT_EQ(lines[19], "   WVWZZZ1KZAW123456");
    EXPECT_EQ(lines[20], "   WVWZZZ1KZAW123456");
    // The alternator's component line is shown without its blanks; its
    // keyword line is not shown.
    EXPECT_EQ(lines[48], "Component:1-00-05Bosch");
    EXPECT_EQ(lines[55], "01314 - Engine Control Module") << "a repeated code is shown in the normal style";

    EXPECT_EQ(FaultLines(r), (std::vector<int>{22, 23, 34, 38, 56, 57, 58}));
    EXPECT_EQ(r.faultCodes, (std::vector<std::string>{"008213", "P2294", "01314", "18058", "U0100", "1044", "U0155"}));
    // P/B/C/U codes do not advance DtcCount: the next numeric code takes their row.
    EXPECT_EQ(st.DtcCount, 4);
    // Row 4 is read below although DtcCount is 4, so the size has to be checked first. P2294 held
    // row 1 until 01314 replaced it, and U0100 held row 3 until 1044 did; no numeric code follows
    // U0155, so it stays.
    ASSERT_GE(st.DtcList.size(), 5u);
    EXPECT_EQ(st.DtcList[0].code, "008213");
    EXPECT_EQ(st.DtcList[0].line, 22);
    EXPECT_EQ(st.DtcList[1].code, "01314");
    EXPECT_EQ(st.DtcList[1].line, 34);
    EXPECT_EQ(st.DtcList[2].code, "18058");
    EXPECT_EQ(st.DtcList[3].code, "1044");
    EXPECT_EQ(st.DtcList[3].line, 57);
    EXPECT_EQ(st.DtcList[4].code, "U0155") << "held at index DtcCount without advancing";
    ExpectDtcRowsPointAtTheirLines(st, r);

    // ModuleVersions counts from 1 in both indexes. The second index is 1 for the module's own
    // component and higher for its sub-modules, so [3][2] is shown as "Sub ECU 3 > 1".
    // SubModuleIndex is 1 here because it belongs to the last module, which has no sub-modules.
    EXPECT_EQ(st.ModuleCount, 4);
    EXPECT_EQ(st.SubModuleIndex, 1);
    EXPECT_EQ(st.ModuleVersions[1][1].str(), "Engine 0010");
    EXPECT_EQ(st.ModuleVersions[2][1].str(), "ABS Brakes 0107");
    EXPECT_EQ(st.ModuleVersions[3][1].str(), "Instruments OV01") << "the five characters before the last one";
    EXPECT_EQ(st.ModuleVersions[3][2].str(), "Instruments 0123");
    EXPECT_EQ(st.ModuleVersions[3][3].str(), "Instruments 4567");
    EXPECT_EQ(st.ModuleVersions[4][1].str(), "CAN Gateway        0121");

    EXPECT_EQ(st.VehicleData.Engine.str(), "CBZB");
    EXPECT_EQ(st.VehicleData.Softwarevers.str(), "0121");
    EXPECT_EQ(st.PartNoPrefix, "1K0");
    EXPECT_EQ(st.AlternatorData, "1-00-05Bosch");
    EXPECT_TRUE(st.UdsSeen);
    EXPECT_EQ(st.CurrentAddress, "19");

    // The "-" stands for a value that was not set at all, which keeps it apart from a value that
    // was set but is empty, as the SFD list of the German report is.
    EXPECT_EQ(r.mileage.value_or("-"), "123456 km") << "the header's mileage at position 1 is ignored";
    EXPECT_EQ(r.VoltageText, "12.1");
    EXPECT_FALSE(r.lowVoltageCaption);
    EXPECT_EQ(r.sfdModules.value_or("-"), "01");
    // [239] with width 5 marks 01; [137] after an R8 fault line is tested
    // with width 4 and does not mark 19.
    EXPECT_EQ(r.milModules.value_or("-"), "01");
    // With one module in the SFD list the label is " 1" in bold; with an empty list, as in the
    // German report, it is a plain "SFD".
    EXPECT_EQ(r.sfdLabel, " 1");
    EXPECT_TRUE(r.sfdLabelBold);
    // These two lists put a blank after each address, the last one included, while the SFD and
    // lamp lists have none at their end.
    EXPECT_EQ(r.NoLabelModules, "03 ");
    EXPECT_EQ(r.RedirModules, "19 ");
    // This is DtcCount as text, so it says 4 although seven codes were recorded.
    EXPECT_EQ(r.dtcCountText.value_or("-"), "4");

    // The summary below the report.
    std::vector<std::string> summary(lines.begin() + 60, lines.end());
    // The summary takes the last 12 of the 72 lines, which is why the line count was asserted
    // before the iterator is moved by 60. The alternator line is built from the stored
    // "1-00-05Bosch", and a line of one blank separates it from the modules.
    EXPECT_EQ(summary, (std::vector<std::string>{std::string(55, '='), "Controller Software Versions:",
                                                 "ECU 1 = Engine 0010", "ECU 2 = ABS Brakes 0107",
                                                 "ECU 3 = Instruments OV01", "Sub ECU 3 > 1 = Instruments 0123",
                                                 "Sub ECU 3 > 2 = Instruments 4567", "ECU 4 = CAN Gateway        0121",
                                                 " ", "Alternator data: Bosch  - 180 Amp",
                                                 "Controllers with no Label file: 03 ",
                                                 "Controllers with Redir error  : 19 "}));
}

TEST(ReportReaderFixture, CrLfLineEndsReadTheSame) {
    OstrevikState a, b;
    ReportResult plain = ReadFixture("english.txt", a);
    // The loop below puts '\r' before each '\n', so "a\nb" becomes "a\r\nb". The bytes are read
    // raw, so the result does not depend on how the platform translates line ends.
    std::string bytes = testutil::ReadBytes(testutil::Fixture("reports/english.txt"));
    std::string crlf;
    for (char c : bytes) {
        if (c == '\n') crlf += '\r';
        crlf += c;
    }
    b.ClearReport();
    ReportResult dos = ReadReportText(crlf, b);
    // The plain read is the reference here; its own content is checked by the test above.
    EXPECT_EQ(Texts(dos), Texts(plain));
    EXPECT_EQ(FaultLines(dos), FaultLines(plain));
}

TEST(ReportReaderFixture, GermanReportWithLowSupplyVoltage) {
    OstrevikState st;
    ReportResult r = ReadFixture("german.txt", st);
    auto lines = Texts(r);
    ASSERT_TRUE(r.completed);
    // The banner holds "Windows Based" and "DRV": the later German row wins.
    EXPECT_EQ(r.distributor, "DRV");
    EXPECT_EQ(st.DistributorIndex, 3);
    EXPECT_EQ(lines[0], "Montag,14,März,2022,10:11:12:13579");
    EXPECT_EQ(lines[13], "          P0234 00 [175] - Regelgrenze überschritten");
    EXPECT_EQ(FaultLines(r), (std::vector<int>{12, 13, 17, 18}));
    EXPECT_EQ(r.faultCodes, (std::vector<std::string>{"1234", "P0234", "4567", "P0130"}));
    // Four codes but a count of 2: P0234 and P0130 begin with a letter and do not advance it.
    EXPECT_EQ(st.DtcCount, 2);
    ExpectDtcRowsPointAtTheirLines(st, r);
    EXPECT_EQ(st.ModuleCount, 2);
    EXPECT_EQ(st.ModuleVersions[1][1].str(), "Motorelektronik 0003");
    EXPECT_EQ(st.ModuleVersions[2][2].str(), "Diagnoseinterface 0100");
    EXPECT_EQ(st.VehicleData.Engine.str(), "CJSA");
    EXPECT_EQ(r.mileage.value_or("-"), "98765 km");
    EXPECT_EQ(r.lowVoltageCaption.value_or("-"), " Battery voltage is low: 11.4 V");
    EXPECT_EQ(r.milModules.value_or("-"), "01");
    // The list is set and empty, because the end-of-report steps ran and found no module. A read
    // that stops early leaves it unset.
    EXPECT_EQ(r.sfdModules.value_or("-"), "");
    EXPECT_EQ(r.sfdLabel, "SFD");
    EXPECT_FALSE(r.sfdLabelBold);
    // The two lists are kept independently, so one module can stand in both.
    EXPECT_EQ(r.NoLabelModules, "19 ");
    EXPECT_EQ(r.RedirModules, "19 ");
    EXPECT_EQ(lines.back(), "Controllers with Redir error  : 19 ");
}

TEST(ReportReaderFixture, DanishReportUsesItsKeywords) {
    OstrevikState st;
    ReportResult r = ReadFixture("danish.txt", st);
    auto lines = Texts(r);
    ASSERT_TRUE(r.completed);
    EXPECT_EQ(r.distributor, "QDR");
    EXPECT_EQ(st.DistributorIndex, 2);
    EXPECT_EQ(lines[10], "16684 - Fejltænding registreret");
    EXPECT_EQ(FaultLines(r), (std::vector<int>{10, 11}));
    EXPECT_EQ(st.DtcCount, 1);
    EXPECT_EQ(st.DtcList[0].line, 10);
    // "Styreenhed " with its blank: the part-number lines ("Styreenhedsnr.")
    // are no address lines.
    EXPECT_EQ(st.ModuleCount, 3);
    EXPECT_EQ(st.ModuleVersions[1][1].str(), "Motorelektronik 0020") << "\"Komponent\" and a tab";
    EXPECT_EQ(st.ModuleVersions[2][1].str(), "Instrumentering 0410");
    EXPECT_EQ(st.VehicleData.Engine.str(), "CAXA");
    EXPECT_EQ(st.PartNoPrefix, "5N0");
    EXPECT_EQ(r.mileage.value_or("-"), "45678 km");
    EXPECT_EQ(r.milModules.value_or("-"), "01");
    EXPECT_EQ(r.NoLabelModules, "17 ");
    EXPECT_EQ(r.RedirModules, "46 ");
    // The third module counts although it has no version text, so its summary line ends after the
    // equals sign and its blank.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "ECU 3 = "), lines.end());
}

TEST(ReportReaderFixture, MobileUtf8ReportIsRepairedForTheView) {
    OstrevikState st;
    ReportResult r = ReadFixture("mobile_utf8.txt", st);
    auto lines = Texts(r);
    ASSERT_TRUE(r.completed);
    EXPECT_TRUE(r.messages.empty());
    EXPECT_EQ(r.distributor, " US");
    EXPECT_EQ(lines[0], "Pelorn Mobile 1.4.2 Fullsweep report") << "the byte-order mark is dropped";
    // A marker line is decoded as UTF-8: the first invalid byte becomes "ä",
    // the second stays U+FFFD, which Windows-1252 cannot hold.
    EXPECT_EQ(lines[7], "   Intake air: 25 °C Gränze \uFFFD");
    EXPECT_EQ(lines[8], "   Ölstand – Sensor: OK");
    EXPECT_EQ(lines[10], "008213 - Kraftstoffdruckregelventil – Unterbrechung für Stromkreis");
    EXPECT_EQ(FaultLines(r), (std::vector<int>{10, 11}));
    // "Ã¼" alone is no marker: the address line is shown as read.
    EXPECT_EQ(lines[13], "Address 5F: Infotainment fÃ¼r Fahrer (J794)       Labels: None");
    // The module name is repaired (its component line holds a marker) and
    // cut with the version to 26 characters.
    EXPECT_EQ(st.ModuleVersions[2][1].str(), Ansi("Infotainment für Fahrer 02"));
    EXPECT_EQ(lines[20], "ECU 2 = Infotainment für Fahrer 02");
    // The stored version keeps all four digits, whereas the table entry above has room for "02"
    // alone: the name takes 23 characters and the blank one more, leaving two of the 26.
    EXPECT_EQ(st.VehicleData.Softwarevers.str(), "0254");
    EXPECT_EQ(st.VehicleData.Engine.str(), "DADA");
    EXPECT_EQ(r.NoLabelModules, "01 5F ");
}

TEST(ReportReaderFixture, Utf8ReportWithoutMobileStopsWithItsMessage) {
    OstrevikState st;
    ReportResult r = ReadFixture("utf8_without_mobile.txt", st);
    EXPECT_FALSE(r.completed);
    EXPECT_TRUE(r.lines.empty());
    ASSERT_EQ(r.messages.size(), 1u);
    EXPECT_EQ(r.messages[0].text,
              "This file is not saved as ANSI text! (Maybe Pelorn Mobile scan)\n"
              "Save the Fullsweep in ANSI format (not UTF)");
    EXPECT_EQ(r.messages[0].kind, MsgKind::Error);
    // No end-of-report steps: the module lists stay untouched.
    EXPECT_FALSE(r.sfdModules);
    EXPECT_FALSE(r.milModules);
}

TEST(ReportReaderFixture, MissingFileGivesTheMessageAndAnEmptyView) {
    OstrevikState st;
    // The prefix stands for a value left by an earlier report. Clearing comes before the read, so
    // even a read that finds no file must leave it empty, as checked at the end.
    st.PartNoPrefix = "1K0";
    st.ClearReport();
    ReportResult r = ReadReport(testutil::Fixture("reports/no-such-report.txt"), st);
    EXPECT_FALSE(r.opened);
    EXPECT_TRUE(r.lines.empty());
    ASSERT_EQ(r.messages.size(), 1u);
    EXPECT_EQ(r.messages[0].text, "No Fullsweep file is found!");
    EXPECT_EQ(r.messages[0].kind, MsgKind::Error);
    EXPECT_EQ(st.DistributorIndex, 1);
    EXPECT_EQ(st.PartNoPrefix, "");
    // No header was read, so no distributor is shown, while the index in the state is at row 1 all
    // the same.
    EXPECT_EQ(r.distributor, "");
}
