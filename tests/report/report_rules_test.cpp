// The reader's rules one by one, on small reports written in the test.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

#include "platform/pascal_text.h"
#include "report_test_util.h"

using namespace ostrevik;
using namespace reporttest;

namespace {

// A rule of 77 hyphens, put before the address line of a module in the small reports below.
const std::string kSep = std::string(77, '-');

// The whole line must be equal; a line that merely contains the text does not count.
bool Has(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// Gives the first match, or -1 if there is none. Callers must check for -1 before they cast to
// size_t, since the cast would turn it into a huge index.
int IndexOf(const std::vector<std::string>& lines, const std::string& line) {
    auto it = std::find(lines.begin(), lines.end(), line);
    return it == lines.end() ? -1 : static_cast<int>(it - lines.begin());
}

}  // namespace

// --- the keyword table ---------------------------------------------------------

TEST(ReportReaderKeywords, TableHasTwentyOneRowsInIndexOrder) {
    const auto& rows = LanguageRows();
    ASSERT_EQ(rows.size(), 21u);
    // Index and position differ by one, so rows[1] is row 2. The tests rely on this when they pick
    // a row by position and compare DistributorIndex with its number.
    for (size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i].index, static_cast<int>(i) + 1);
    EXPECT_EQ(rows[0].shown, " US");
    EXPECT_EQ(rows[2].shown, "DRV");
    EXPECT_EQ(rows[6].shown, "RKS");
    EXPECT_EQ(rows[10].shown, "IHR");
    EXPECT_EQ(rows[20].shown, "RUS");
}

TEST(ReportReaderKeywords, ExactByteForms) {
    const auto& rows = LanguageRows();
    // The keywords are kept as Windows-1252 bytes and compared byte for byte, so trailing blanks
    // and tabs belong to them. The hex escapes keep the expected bytes independent of the encoding
    // of this source.
    const ReportKeywords& da = rows[1].keywords;
    EXPECT_EQ(da.Address, "Styreenhed ") << "trailing blank";
    EXPECT_EQ(da.Component, "Komponent\t") << "tab";
    EXPECT_EQ(da.FaultStatus, "Fejl status  : ");
    EXPECT_EQ(da.Mileage, "K\xF8restr\xE6kning:");
    const ReportKeywords& pl = rows[7].keywords;
    // The literal is split after "\xEA" because the following d is a hex digit and would be taken
    // into the escape. The same holds for "du" and for the "ce" further down.
    EXPECT_EQ(pl.FaultsFound, "ilo\x9C\xE6 znalezionych b\xB3\xEA" "d\xF3w") << "code page 1250 seen through 1252";
    EXPECT_EQ(pl.FaultStatus, "Stan b\xB3\xEA" "du: ");
    EXPECT_EQ(pl.FaultsFound2, "Znaleziono");
    const ReportKeywords& ro = rows[15].keywords;
    EXPECT_EQ(ro.FaultFound, "cod a g\xE3sit") << "Romanian \"gasit\" with its breve, as code page 1252 shows it";
    EXPECT_EQ(rows[14].keywords.PartNumber, "No. pi\xCB" "ce Log");
    EXPECT_EQ(rows[14].detect[1], "Logiciel d'\xC8mulation de VAG/VAS sous Windows(R)");
    EXPECT_EQ(rows[12].keywords.PartNumber, "N\xB0. di Ricambio");
    EXPECT_EQ(rows[17].keywords.Mileage, "");
    EXPECT_EQ(rows[20].keywords.Mileage, "");
    EXPECT_FALSE(rows[2].setsFaultsFound2);
    EXPECT_TRUE(rows[17].setsFaultsFound2);
}

TEST(ReportReaderKeywords, TextsTheCodePageCannotHoldNeverMatch) {
    const auto& rows = LanguageRows();
    // Lines as the bytes of a UTF-8 report would give them.
    const std::string chinese = "\xE5\x9C\xB0\xE5\x9D\x80 01: \xE5\x8F\x91\xE5\x8A\xA8\xE6\x9C\xBA";  // 地址 01: 发动机
    const std::string russian = "\xD0\x90\xD0\xB4\xD1\x80\xD0\xB5\xD1\x81 01";                            // Адрес 01
    for (const std::string& line : {chinese, russian, std::string("?? 01"), std::string()}) {
        // Pos counts from 1, so 0 means that the text was not found.
        EXPECT_EQ(Pos(rows[17].keywords.Address, line), 0);
        EXPECT_EQ(Pos(rows[20].keywords.Address, line), 0);
        EXPECT_EQ(Pos(rows[9].keywords.PartNumber, line), 0) << "Czech \"Řídící jednotka\"";
    }
}

TEST(ReportReaderKeywords, DetectionSetsRowAndKeywords) {
    struct Case {
        const char* banner;
        const char* shown;
        int index;
        const char* addressLine;  // must count as a module under the row's keywords
        const char* why;
    };
    // Each address line is written in the language of its row, so it counts as a module only if
    // detection really switched the keywords. Rows 18 and 21 are absent here and have their own
    // loop below.
    const Case cases[] = {
        {"Pelorn Windows Based", " US", 1, "Address 01: Engine (J623-CBZB)   Labels: x.clb", "English banner"},
        {"Pelorn Mobile 1.4", " US", 1, "Address 01: Engine (J623-CBZB)   Labels: x.clb", "mobile banner"},
        {"Edition QDR", "QDR", 2, "Styreenhed 01: Motor (J623)   Forklaringsfil: x.clb", "Danish"},
        {"Edition DRV", "DRV", 3, "Adresse 01: Motor (J623)   Labeldatei: x.clb", "German"},
        {"Edition PCI", "PCI", 4, "Adresse 01: Motor (J623)   Labeldatei: x.clb", "German"},
        {"Edition AIB", "AIB", 5, "Adresse 01: Motor (J623)   Labeldatei: x.clb", "German"},
        {"Edition MFT", "MFT", 6, "Adresse 01: Motor (J623)   Labeldatei: x.clb", "German"},
        {"Edition RKS", "RKS", 7, "Adresse 01: Motor (J623)   Labeldatei: x.clb", "German"},
        {"Edition AKP", "AKP", 8, "Adres 01: Silnik (J623)   Plik etykiet: x.clb", "Polish"},
        {"Edition AER", "AER", 9, "Adress 01: Motor (J623)   Labels: x.clb", "Swedish"},
        {"Edition SVO", "SVO", 10, "Adresa 01: Motor (J623)   Labely: x.clb", "Czech"},
        {"Edition IHR", "IHR", 11, "Adresa 01: Motor (J623)   Labely: x.clb", "Czech"},
        {"Edition PRI", "PRI", 12, "Adres 01: Motor (J623)   Labels: x.clb", "Dutch"},
        {"Edition ITT", "ITT", 13, "Indirizzo 01: Motore (J623)   Etichette: x.clb", "Italian"},
        {"Edition HGJ", "HGJ", 14, "Cím 01: Motor (J623)   Címke: x.clb", "Hungarian"},
        {"Logiciel d'Èmulation de VAG/VAS sous Windows(R)", "FRM", 15, "Adresse 01: Moteur (J623)   Labels: x",
         "French banner"},
        {"Emulator VAG/VAS bazat pe Windows", "JOI", 16, "Adresa 01: Motor (J623)   Eticheta: x", "Romanian banner"},
        {"Edition EST", "EST", 17, "Dirección 01: Motor (J623)   Etiquetas: x.clb", "Spanish"},
        {"Edition PTT", "PTT", 19, "Endereço 01: Motor (J623)   Etiquetas: x.clb", "Portuguese"},
        {"Edition HZH", "HZH", 20, "Adres 01: Motor (J623)   Labels: x.clb", "Dutch"},
        {"Pelorn Windows Based DRV", "DRV", 3, "Adresse 01: Motor (J623)   Labeldatei: x.clb",
         "a later row on the same line wins"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // The state is new for each case, because keywords and UdsSeen can outlast a report and
        // would carry one case into the next.
        OstrevikState st;
        // The È of the French banner must reach the reader as the single byte C8 that the table
        // holds, so the UTF-8 of this source is converted on the way in.
        ReportResult r = ReadUtf8(std::string(c.banner) + "\n" + kSep + "\n" + c.addressLine + "\n", st);
        EXPECT_EQ(r.distributor, c.shown);
        EXPECT_EQ(st.DistributorIndex, c.index);
        EXPECT_EQ(st.ModuleCount, 1);
    }
    // Rows whose address keyword Windows-1252 cannot hold: detected, but their
    // address lines never count.
    for (const char* code : {"ZHS", "RUS"}) {
        OstrevikState st;
        // The address line is English on purpose: a count of 0 shows that the English keywords are
        // no longer in force once the row is detected.
        ReportResult r = ReadUtf8(std::string("Edition ") + code + "\n" + kSep + "\nAddress 01: Engine   Labels: x\n", st);
        EXPECT_EQ(r.distributor, code);
        EXPECT_EQ(st.ModuleCount, 0);
    }
}

TEST(ReportReaderKeywords, NoHeaderWithinFifteenLinesGivesUsn) {
    std::string text;
    // Sixteen lines without a code come first, which makes the banner the seventeenth line.
    for (int i = 0; i < 16; ++i) text += "header line " + std::to_string(i) + "\n";
    text += "Banner QDR\n";  // too late: the keywords change, the text says USN
    text += kSep + "\nStyreenhed 01: Motor (J623)   Forklaringsfil: x.clb\n";
    text += "                    Mileage: 1234km\n";
    OstrevikState st;
    ReportResult r = ReadUtf8(text, st);
    // The shown text and the index part ways here: the text was settled as "USN" when no header
    // came in time, while the late banner still moved the index to row 2.
    EXPECT_EQ(r.distributor, "USN");
    EXPECT_EQ(st.DistributorIndex, 2);
    EXPECT_EQ(st.ModuleCount, 1) << "the row's keywords were set";
    // The mileage line is English, but the keywords of row 2 are in force by then and look for the
    // Danish word.
    EXPECT_FALSE(r.mileage);
    // The message asks for confirmation and does not stop the reading: the address line further
    // down was still counted.
    ASSERT_EQ(r.messages.size(), 1u);
    EXPECT_EQ(r.messages[0].text, "No Fullsweep header lines available!");
    EXPECT_EQ(r.messages[0].kind, MsgKind::Confirmation);
    EXPECT_EQ(r.messages[0].buttons, MsgButtons::OkCancel);

    // No code at all: English keywords without a mileage keyword, index 1.
    std::string plain;
    for (int i = 0; i < 17; ++i) plain += "line " + std::to_string(i) + "\n";
    plain += "Address 01: Engine (J623-CBZB)   Labels: x.clb\n                    Mileage: 1234km\n";
    OstrevikState st2;
    ReportResult r2 = ReadUtf8(plain, st2);
    EXPECT_EQ(r2.distributor, "USN");
    EXPECT_EQ(st2.DistributorIndex, 1);
    EXPECT_EQ(st2.ModuleCount, 1);
    EXPECT_FALSE(r2.mileage);
    EXPECT_TRUE(r2.completed);
}

TEST(ReportReaderKeywords, AlternatorKeywordAndSecondFormOutliveTheReport) {
    // The same state goes through both reads without being cleared between them, which is what
    // lets the keyword of the first report act in the second.
    OstrevikState st;
    ReadUtf8("Edition DRV\n", st);
    EXPECT_EQ(st.AlternatorKeyword, "Generator");
    // A report without a header keeps "Generator" as its Alternator keyword.
    ReadUtf8("plain\n   Generator:\n   Component: 1-01-0D Valeo\n", st);
    // The keyword line opens the alternator data and the component line after it supplies them,
    // with the blanks removed.
    EXPECT_EQ(st.AlternatorData, "1-01-0DValeo");

    OstrevikState pl;
    ReadUtf8("Edition AKP\n", pl);
    EXPECT_EQ(pl.SecondFaultsFoundKeyword, "Znaleziono");
    // An English report afterwards still opens a fault section at "Znaleziono".
    ReportResult r = ReadUtf8("Pelorn Windows Based\nZnaleziono 2\nABCD - x\n", pl);
    // "ABCD" is no number and would not be recorded outside a fault section, so finding it here
    // proves that "Znaleziono" opened one.
    EXPECT_EQ(r.faultCodes, (std::vector<std::string>{"ABCD"}));
    EXPECT_EQ(pl.SecondFaultsFoundKeyword, "Znaleziono");
}

// --- fault sections ---------------------------------------------------------------

TEST(ReportReaderFaults, CountTexts) {
    struct Case {
        const char* countLine;
        const char* distributor;  // banner code
        bool pending;             // the line after a description is read as a fault line
        const char* why;
    };
    // Worked examples for the Polish forms: in "12   Znaleziono:" five characters stand before the
    // keyword, and less three they leave "12". In the other form the "5" is what lies between the
    // first blank and the keyword. Both counts are above 1, so faults stay pending after the first
    // one.
    const Case cases[] = {
        {"1 Fault Found:", "Windows Based", false, "a count of 1 sets nothing"},
        {"2 Faults Found:", "Windows Based", true, "a count of 2"},
        {"12 Faults Found:", "Windows Based", false, "\"Faults Found\" at position 4 opens no section"},
        {"12 hibakódot talált", "HGJ", true, "a count of 12"},
        {"No Fault Found:", "Windows Based", false, "\"No\""},
        {"123 Fault Found:", "Windows Based", false, "three characters set nothing"},
        {"12   Znaleziono:", "AKP", true, "Polish: the text before the keyword less three"},
        {"Znaleziono 5 iloœæ znalezionych b³êdów", "AKP", true, "Polish: between the first blank and the keyword"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        OstrevikState st;
        // The same lines follow each count line: a first fault, its description, a plain line and
        // then the probe " X [1] extra". The probe has " [" but no " -" to end a code, so it can
        // become a fault line only while more faults are expected.
        std::string text = std::string("Pelorn ") + c.distributor + "\n" + kSep + "\n" + c.countLine +
                           "\n1111 - first\n   description\nother line\n X [1] extra\n";
        ReportResult r = ReadUtf8(text, st);
        ASSERT_TRUE(r.completed);
        auto lines = Texts(r);
        // The probe is shown in either case; what differs is its style and whether an empty code
        // was recorded.
        int extra = IndexOf(lines, " X [1] extra");
        ASSERT_GE(extra, 0);
        // With faults pending the line qualifies by " [" alone: its code is
        // empty, never a duplicate, and recorded.
        EXPECT_EQ(r.lines[static_cast<size_t>(extra)].style == ReportLineStyle::FaultLine, c.pending);
        EXPECT_EQ(std::count(r.faultCodes.begin(), r.faultCodes.end(), ""), c.pending ? 1 : 0);
    }
}

// Two characters before the keyword are converted to a number. "ab" cannot be, so reading stops at
// that line: the line itself is not shown, the two lines before it stay, and the module counted
// earlier is kept.
TEST(ReportReaderFaults, CountThatIsNoNumberEndsTheReadingKeepingWhatWasShown) {
    OstrevikState st;
    ReportResult r = ReadUtf8("Pelorn Windows Based\nAddress 01: Engine (J623-CBZB)   Labels: x\nab Fault Found:\n"
                              "1234 - never read\n",
                              st);
    EXPECT_FALSE(r.completed);
    EXPECT_EQ(Texts(r), (std::vector<std::string>{"Pelorn Windows Based", "Address 01: Engine (J623-CBZB)   Labels: x"}));
    ASSERT_EQ(r.messages.size(), 1u);
    EXPECT_EQ(r.messages[0].text, "'ab' is not a valid integer value");
    EXPECT_EQ(r.messages[0].kind, MsgKind::Error);
    EXPECT_EQ(st.ModuleCount, 1);
    EXPECT_FALSE(r.sfdModules) << "no end-of-report steps";
}

TEST(ReportReaderFaults, FaultLineShapes) {
    // The codes are what gets recorded and redLines what the view shows in the fault style. They
    // are listed apart because the code loses its blanks while the shown line keeps them, as "12
    // 34 - Spaced" does with its code "1234".
    struct Case {
        const char* body;
        std::vector<std::string> codes;
        std::vector<std::string> redLines;
        const char* why;
    };
    // A code needs at least four characters and, outside a section, must be a number. A line can
    // also begin like a fault and still be refused, and then it is missing from the view and not
    // merely shown in the normal style.
    const Case cases[] = {
        {"2345 - Fuel pump\n", {"2345"}, {"2345 - Fuel pump"}, "four digits at the start"},
        {"12 34 - Spaced\n", {"1234"}, {"12 34 - Spaced"}, "blanks removed from the code"},
        {"ABCD - Not numeric\n", {}, {}, "not a whole number: not recorded and not shown"},
        {"123 - Short\n", {}, {}, "three characters are too few"},
        {"1234 - x Pelorn--y\n", {}, {}, "\"Pelorn--\" after position 1"},
        {"2345 - Fuel pump\n   P0087 00 [12] - too low\n", {"2345", "P0087"},
         {"2345 - Fuel pump", "   P0087 00 [12] - too low"}, "the code line after a fault line"},
        {"line\n\n\n\n\n2345 - Pelorn--Isolated\n", {"2345"}, {"2345 - Pelorn--Isolated"},
         "after two short steps the isolated fault line has no \"Pelorn--\" test"},
        {"line\n\n2345 - Pelorn--Isolated\n", {}, {}, "one blank line only: the fault-line rule refuses it"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        OstrevikState st;
        ReportResult r = ReadUtf8(std::string("Pelorn Windows Based\n") + c.body, st);
        ASSERT_TRUE(r.completed);
        EXPECT_EQ(r.faultCodes, c.codes);
        std::vector<std::string> red;
        // Collecting the texts of the fault lines checks style and order at once, so the cases
        // need no line numbers.
        for (int i : FaultLines(r)) red.push_back(r.lines[static_cast<size_t>(i)].text);
        EXPECT_EQ(red, c.redLines);
    }
}

TEST(ReportReaderFaults, SameCodeInTwoModules) {
    OstrevikState st;
    ReportResult r = ReadUtf8("Pelorn Windows Based\n" + kSep +
                                  "\nAddress 01: Engine   Labels: x\n1 Fault Found:\n01314 - Engine Control Module\n"
                                  "   first description\n" +
                                  kSep +
                                  "\nAddress 03: Brakes   Labels: x\n2 Faults Found:\n18058 - Bus\n   desc\n"
                                  "01314 - Engine Control Module\n   second description\n",
                              st);
    auto lines = Texts(r);
    // The duplicate test runs over the whole report and not per module, so 01314 is recorded once
    // although both modules show it.
    EXPECT_EQ(r.faultCodes, (std::vector<std::string>{"01314", "18058"}));
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "01314 - Engine Control Module"), 2);
    int second = IndexOf(std::vector<std::string>(lines.begin() + 8, lines.end()), "01314 - Engine Control Module");
    ASSERT_GE(second, 0);
    EXPECT_EQ(r.lines[static_cast<size_t>(second + 8)].style, ReportLineStyle::Regular);
    EXPECT_TRUE(Has(lines, "   second description"));
    // The repeat does not advance the count either: 01314 and 18058 make 2.
    EXPECT_EQ(st.DtcCount, 2);
}

TEST(ReportReaderFaults, SubstringOfAnEarlierCodeIsADuplicate) {
    OstrevikState st;
    ReportResult r = ReadUtf8("Pelorn Windows Based\n123456 - first\n   x\n2345 - second\n", st);
    // "2345" lies inside "123456", and the duplicate test looks for the new code within the
    // earlier ones. Test reports that need separate codes must therefore not use one that is part
    // of an earlier code.
    EXPECT_EQ(r.faultCodes, (std::vector<std::string>{"123456"}));
    EXPECT_EQ(st.DtcCount, 1);
}

TEST(ReportReaderFaults, IsolatedFaultRuleClearsTheNewCodeFlagOnAnyLine) {
    // The code line of a fault section leaves the new-code flag set; two short
    // steps later the isolated-fault rule lands on a plain line, and its check
    // clears the flag, so the later candidate that is no number stays unshown.
    OstrevikState st;
    ReportResult r = ReadUtf8("Pelorn Windows Based\n2 Faults Found:\n01314 - Engine\nP0123\n\n\n\n\n"
                              "Some text\nABCD - not a number\nnext line\n",
                              st);
    ASSERT_TRUE(r.completed);
    auto lines = Texts(r);
    EXPECT_EQ(r.faultCodes, (std::vector<std::string>{"01314", "P0123"}));
    EXPECT_TRUE(Has(lines, "Some text"));
    EXPECT_TRUE(Has(lines, "next line"));
    EXPECT_FALSE(Has(lines, "ABCD - not a number"));
}

TEST(ReportReaderFaults, ConversionMessageIsDisplayText) {
    OstrevikState st;
    // The two bytes of é become one Windows-1252 character on the way in. It is taken as the
    // count, fails as a number, and must come back as UTF-8 in the message.
    ReportResult r = ReadUtf8("Pelorn Windows Based\n\xC3\xA9 Fault Found:\n", st);
    ASSERT_TRUE(r.conversionFailed);
    ASSERT_EQ(r.messages.size(), 1u);
    EXPECT_EQ(r.messages[0].text, "'\xC3\xA9' is not a valid integer value") << "é in UTF-8, as the window shows it";
}

TEST(ReportReaderFaults, ManyDistinctLongCodesReadInLinearTime) {
    // Lines of a fault section that qualify by " [" and carry " -" far to the
    // right record the whole text before it as their code.
    std::string text = "Pelorn Windows Based\n" + kSep + "\nAddress 01: Engine   Labels: x\n";
    const int codes = 40000;
    for (int i = 0; i < codes; ++i) {
        // The product and remainder are taken before 1000000 is added, so i = 1 gives 1007919. The
        // modulus is prime and larger than the number of codes, so no remainder repeats. The
        // numbers keep seven digits, which makes the codes equally long, and none can be part of
        // another and pass for a duplicate.
        std::string code = "LONGCODE" + std::to_string(1000000 + i * 7919 % 1000003) + "QWERTYUIOPASDFGHJKL";
        // Each code gets its own count line, which opens a fault section again so that the
        // following line can qualify by " [".
        text += "1 Fault Found:\n" + code + " [x] -\n\n";
    }
    OstrevikState st;
    // CPU time is measured instead of elapsed time, so other programs on the machine weigh less on
    // the limit.
    const double start = testutil::CpuSeconds();
    ReportResult r = ReadUtf8(text, st);
    const double seconds = testutil::CpuSeconds() - start;
    // A smaller number would mean that codes were taken for duplicates, and the time below would
    // then be measured on less work.
    EXPECT_EQ(r.faultCodes.size(), static_cast<size_t>(codes));
    EXPECT_LT(seconds, 8.0) << "the duplicate test scans every earlier code";
}

// --- warning-lamp status tests -------------------------------------------------------

TEST(ReportReaderStatus, WidthFourAndFive) {
    struct Case {
        const char* status;
        bool viaSection;  // code line after a count line's fault line (width 5); else after an R8 line (width 4)
        const char* mil;
        const char* why;
    };
    // In the short form the number must be above 130: 137 marks the module, 130 does not. In the
    // long form the first digit decides, so 10010111 marks it and 00010111 does not. The module
    // marked is the one of the last address line, 42.
    const Case cases[] = {
        {"[137]", true, "42", "width 5: three digits above 130"},
        {"[137]", false, "", "width 4: three digits are not tested"},
        {"[99]", false, "", "width 4: 99 is not above 130"},
        {"[130]", true, "", "130 is not above 130"},
        {"[10010111]", false, "42", "a long bracket: first character is the lamp bit"},
        {"[00010111]", true, "", "lamp bit off"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        OstrevikState st;
        st.UdsSeen = true;  // as after an earlier report with "ASAM"
        // The status stands on the code line in both layouts. In the first it directly follows the
        // fault line of the section; in the second a description and another fault line come
        // between, which leads to the narrower test.
        std::string body = c.viaSection
                               ? std::string("1 Fault Found:\n01314 - x\n          P0100 00 ") + c.status + " - y\n"
                               : std::string("1 Fault Found:\n01314 - x\n   desc\n12345 - y\n          U0155 00 ") +
                                     c.status + " - z\n";
        ReportResult r =
            ReadUtf8("Pelorn Windows Based\n" + kSep + "\nAddress 42: Module   Labels: x\n" + body, st);
        ASSERT_TRUE(r.completed);
        // The fallback "-" would reveal a list that was never set, which the expected "" for an
        // unmarked module must not hide.
        EXPECT_EQ(r.milModules.value_or("-"), c.mil);
    }
}

TEST(ReportReaderStatus, OnlyAfterAsamOrAnEarlierReportWithIt) {
    // The status 200 is above 130, so the lamp would be marked if the test were in force. The same
    // text is read before and after a report with "ASAM", so the flag is the one thing that
    // changes.
    const std::string report = "Pelorn Windows Based\n" + kSep +
                               "\nAddress 42: Module   Labels: x\n1 Fault Found:\n01314 - x\n          P0100 00 [200] - y\n";
    OstrevikState st;
    // The first read must come before the flag is set. It completes with an empty list, as nothing
    // tested the status.
    EXPECT_EQ(ReadUtf8(report, st).milModules.value_or("-"), "");
    ReadUtf8("Pelorn Windows Based\n   ASAM Dataset: X\n", st);
    EXPECT_TRUE(st.UdsSeen);
    // The flag lasts for the program run: the same report now marks 42.
    EXPECT_EQ(ReadUtf8(report, st).milModules.value_or("-"), "42");
}

TEST(ReportReaderStatus, MissingBracketEndsTheReading) {
    OstrevikState st;
    // Without this flag the status would not be tested at all and the missing bracket would go
    // unnoticed.
    st.UdsSeen = true;
    ReportResult r = ReadUtf8("Pelorn Windows Based\n" + kSep +
                                  "\nAddress 42: Module   Labels: x\n1 Fault Found:\n01314 - x\n          P0100 00 [200 - y\n",
                              st);
    EXPECT_FALSE(r.completed);
    ASSERT_FALSE(r.messages.empty());
    // With no "]" to end it the number's text is empty, hence the two quotes with nothing between
    // them.
    EXPECT_EQ(r.messages.back().text, "'' is not a valid integer value");
    EXPECT_TRUE(Has(Texts(r), "01314 - x")) << "what was shown stays";
}

TEST(ReportReaderStatus, FaultStatusLineAddsEachAddressOnce) {
    OstrevikState st;
    ReportResult r = ReadUtf8("Pelorn Windows Based\n" + kSep + "\nAddress 01: Engine   Labels: x\n" +
                                  "    Fault Status: 10100000\n    Fault Status: 11100000\n" + kSep +
                                  "\nAddress 17: Cluster   Labels: x\n    Fault Status: 01100000\n" + kSep +
                                  "\nAddress 19: Gateway   Labels: x\nFault Status: 10000000\n    Fault Status: 10000000\n",
                              st);
    // The first digit decides: 01 has two lines beginning with 1 and is added once, 17 begins with
    // 0 and is left out. For 19 the line at position 1 is ignored, and the one behind four blanks,
    // at position 5, adds it.
    EXPECT_EQ(r.milModules.value_or("-"), "01 19") << "position 1 to 4 does not count";
}

// --- module lines ------------------------------------------------------------------

TEST(ReportReaderModules, EngineCode) {
    struct Case {
        std::vector<std::string> addressLines;
        const char* engine;
        const char* why;
    };
    // The code comes from the bracket of module 01. "J623-CBZB" gives what follows the hyphen,
    // while "J623" alone begins with J and is replaced by "----". The first code found stays, so
    // DADA does not replace CBZB.
    const Case cases[] = {
        {{"Address 01: Engine (J623-CBZB)   Labels: x"}, "CBZB", "component code, hyphen, engine code"},
        {{"Address 01: Engine (CAX)   Labels: x"}, "CAX", "a three-letter engine code"},
        {{"Address 01: Engine (J623)   Labels: x"}, "----", "a fallback beginning with J"},
        {{"Address 01: Engine (J623-CBZB)   Labels: x", "Address 01: Engine (J623-DADA)   Labels: x"}, "CBZB",
         "an engine code already set stays"},
        {{"Address 01: Engine   Labels: x"}, "", "no bracket"},
        {{"Address 02: Gearbox (J217-0CW)   Labels: x"}, "", "not the engine module"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        OstrevikState st;
        std::string text = "Pelorn Windows Based\n";
        for (const auto& l : c.addressLines) text += kSep + "\n" + l + "\n";
        ReadUtf8(text, st);
        EXPECT_EQ(st.VehicleData.Engine.str(), c.engine);
    }
}

TEST(ReportReaderModules, SoftwareVersionAndModuleTable) {
    OstrevikState st;
    // The first component line stands before any address line. It must not create a module, so the
    // count below is 1 and the first table row belongs to address 09.
    ReadUtf8("Pelorn Windows Based\n   Component: Orphan 9999  \n" + kSep +
                 "\nAddress 09: Cent. Elect. (J519)   Labels: x\n   Component: BCM PQ35 H02 0010  \n"
                 "   Component: Wiper  0011  \n   Component: Rain Sensor  0012\n",
             st);
    EXPECT_EQ(st.ModuleCount, 1);
    // One for each component line below the address, the module's own included.
    EXPECT_EQ(st.SubModuleIndex, 3);
    // The name comes from the address line without its bracket, not from the component line, so
    // "BCM PQ35 H02" and "Wiper" do not appear in the table.
    EXPECT_EQ(st.ModuleVersions[1][1].str(), "Cent. Elect. 0010");
    EXPECT_EQ(st.ModuleVersions[1][2].str(), "Cent. Elect. 0011");
    EXPECT_EQ(st.ModuleVersions[1][3].str(), "Cent. Elect. 001") << "without a trailing blank the last digit is lost";
    // The value of the last component line wins. The version is the five characters before the
    // last one, trimmed: "Rain Sensor  0012" gives two blanks and "001".
    EXPECT_EQ(st.VehicleData.Softwarevers.str(), "001");
}

TEST(ReportReaderModules, AddressWithOneColonKeepsThePreviousAddress) {
    OstrevikState st;
    ReportResult r = ReadUtf8("Pelorn Windows Based\n" + kSep + "\nAddress 01: Engine   Labels: a.clb\n" + kSep +
                                  "\nAddress 02 Gearbox (J217)     Labels: None\n",
                              st);
    // The second address line has one colon, the one after "Labels", so no new address is taken
    // from it. Its "None" is then listed under 01, while the module itself still counts.
    EXPECT_EQ(st.CurrentAddress, "01");
    EXPECT_EQ(r.NoLabelModules, "01 ");
    EXPECT_EQ(st.ModuleCount, 2);
}

TEST(ReportReaderModules, ClusterPartNumber) {
    struct Case {
        const char* partLine;
        const char* prefix;
    };
    // The form with "SW:" gives the first three characters of the number, and the plain form gives
    // two.
    const Case cases[] = {{"   Part No SW: 5G1 920 640 A    HW: 5G1 920 640 A", "5G1"},
                          {"   Part No: 1K0 920 872 C", "1K"}};
    for (const Case& c : cases) {
        OstrevikState st;
        ReportResult r =
            ReadUtf8("Pelorn Windows Based\n" + kSep + "\nAddress 17: Instruments (J285)   Labels: x\n" + c.partLine + "\n", st);
        EXPECT_EQ(st.PartNoPrefix, c.prefix);
        auto lines = Texts(r);
        // A part-number line that is evaluated must still be shown once, neither swallowed nor
        // doubled.
        EXPECT_EQ(std::count(lines.begin(), lines.end(), c.partLine), 1);
    }
}

// --- supply voltage, mileage, alternator ---------------------------------------------

TEST(ReportReaderFields, SupplyVoltage) {
    struct Case {
        const char* line;
        const char* voltage;
        const char* caption;  // "" = the title stays
    };
    // The second of the two voltages is used: 11.8V/12.1V shows 12.1 and leaves the title,
    // although the first value is below 12. With 12.4V/11.9V the caption appears. A blank before a
    // one-digit value makes no difference, so both 9.8 lines give the same.
    const Case cases[] = {
        {"   Supply Voltage: 11.8V/12.1V. ", "12.1", ""},
        {"   Supply Voltage: 12.4V/11.9V. ", "11.9", " Battery voltage is low: 11.9 V"},
        {"   U: 12.4V/ 9.8V.", "9.8", " Battery voltage is low: 9.8 V"},
        {"   U: 12.4V/9.8V.", "9.8", " Battery voltage is low: 9.8 V"},
        {"   U: a.bcV/xV.", "V/x", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        OstrevikState st;
        ReportResult r = ReadUtf8(std::string("Pelorn Windows Based\n") + c.line + "\n", st);
        EXPECT_TRUE(r.completed);
        EXPECT_EQ(r.VoltageText, c.voltage);
        EXPECT_EQ(r.lowVoltageCaption.value_or(""), c.caption);
    }
    OstrevikState st;
    // The part before the decimal point is converted to a whole number; "1x" cannot be, and
    // reading ends there with the message for a bad number.
    ReportResult r = ReadUtf8("Pelorn Windows Based\nV/ U: 1x.5V.\n", st);
    EXPECT_FALSE(r.completed);
    EXPECT_EQ(r.messages.back().text, "'1x' is not a valid integer value");
}

TEST(ReportReaderFields, AlternatorMakersAndRatings) {
    struct Case {
        const char* component;
        const char* line;
    };
    // The second pair chooses the maker and the third the rating: 00 gives Bosch even where no
    // name follows, as in "1-00-99", and 05 gives 180 Amp. A pair without an entry leaves its text
    // out, so 07 shows no maker and 99 no rating.
    const Case cases[] = {
        {"1-00-05 Bosch", "Alternator data: Bosch  - 180 Amp"},
        {"1-01-0d Valeo", "Alternator data: Valeo  - 100-150 Amp"},
        {"1-02-1F", "Alternator data: Unknown  - 140 Amp"},
        {"1-07-11", "Alternator data: - 160-250 Amp"},
        {"1-00-99", "Alternator data: Bosch "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.component);
        OstrevikState st;
        ReportResult r =
            ReadUtf8(std::string("Pelorn Windows Based\n   Alternator:\n   Component: ") + c.component + "\n", st);
        auto lines = Texts(r);
        int at = IndexOf(lines, c.line);
        // At least 1 and not 0, because the line before it is read next; that is the line of one
        // blank which separates the alternator data.
        ASSERT_GE(at, 1);
        EXPECT_EQ(lines[static_cast<size_t>(at) - 1], " ");
    }
    // Lower-case hex digits are accepted, and an unlisted value gives an empty text, which is how
    // the line ends after the maker above.
    EXPECT_EQ(AlternatorRating("0e"), " - 120-180 Amp");
    EXPECT_EQ(AlternatorRating("17"), "");
}

// --- text helpers ------------------------------------------------------------------

TEST(ReportReaderText, Repairs) {
    struct Case {
        // The repair is a function pointer, so one table can put the same damaged text through
        // different functions: "FÃ¼r" stays as it is on a shown line and becomes "Für" on a
        // recorded one.
        std::string (*repair)(std::string_view);
        const char* in;
        const char* out;
        const char* why;
    };
    const Case cases[] = {
        {RepairShownLine, "KÃ¤lte Â°C", "Kälte °C", "markers: decoded as UTF-8"},
        {RepairShownLine, "Temp 20âˆžC", "Temp 20°C", "the three characters become one"},
        {RepairShownLine, "Sp‰ter ¸ber", "Später über", "first ‰ and first ¸"},
        {RepairShownLine, "FÃ¼r", "FÃ¼r", "no marker: left as it is"},
        {RepairRecordedLine, "FÃ¼r", "Für", "recorded lines also decode Ã¼"},
        {RepairRecordedLine, "‰‰", "ä‰", "only the first"},
        {RepairModuleName, "Schlie¸system", "Schlieüsystem", "module names: ¸"},
        {RepairModuleName, "KlimaanlÃ¤ge", "Klimaanläge", "module names: Ã¤"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(c.repair(c.in), c.out);
    }
    EXPECT_EQ(Redecode("Ã¤ – →"), "ä \uFFFD ?") << "a lone 0x96 is no UTF-8; what the code page cannot hold becomes '?'";
    // One replacement per invalid sequence: a lead byte with the continuation
    // bytes that could still have completed it is one sequence; a stray
    // continuation byte is one of its own.
    EXPECT_EQ(Redecode("x\u00E2\u201Ay"), "x\uFFFDy") << "E2 82: a three-byte character cut short";
    // The bracket cannot continue a character, so it is kept and only the lead byte before it is
    // replaced.
    EXPECT_EQ(Redecode("\u00C3("), "\uFFFD(") << "C3 before a byte that continues nothing";
    // The euro sign is the byte 80 in Windows-1252, and in UTF-8 that byte can only continue a
    // character, never begin one.
    EXPECT_EQ(Redecode("\u20AC\u20AC"), "\uFFFD\uFFFD") << "two stray continuation bytes";
    // After E0 the next byte has to be A0 or higher, so 80 cannot complete it. E0 is replaced
    // alone and the two bytes after it are strays, which makes three marks.
    EXPECT_EQ(Redecode("\u00E0\u20AC\u20AC"), "\uFFFD\uFFFD\uFFFD") << "E0 80 80: an overlong form, byte by byte";
}

TEST(ReportReaderText, AverageFaultsPerModule) {
    struct Case {
        double value;
        char sep;
        const char* text;
    };
    // The values fit a rounding to four significant digits, then printed with two decimals:
    // 142.857 becomes 142.9 and "142.90", and 6666.67 becomes 6667 and "6667.00". A tie goes up,
    // so 0.125 gives "0.13". The separator is the caller's choice.
    const Case cases[] = {
        {0.75, '.', "0.75"},      {1.0 / 8, '.', "0.13"},      {2.0 / 3, ',', "0,67"},
        {10.0 / 3, '.', "3.33"},  {1000.0 / 7, '.', "142.90"}, {20000.0 / 3, '.', "6667.00"},
        {0.004, '.', "0.00"},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatAverage(c.value, c.sep), c.text) << c.value;
}

TEST(ReportReaderModules, RepairedModuleNamesKeepEveryCharacterInTheView) {
    // A report Pelorn wrote in UTF-8: the reader sees its bytes as Windows-1252.
    OstrevikState st;
    const std::string utf8Bytes = "Pelorn Windows Based\n" + kSep +
                                  "\nAddress 08: Kälte Řízení (J255)   Labels: x\n   Component: Kälte  0010  \n"
                                  "   Component: Gebläse  0020  \n" +
                                  kSep + "\nAddress 09: Zentralelektrik (J519)   Labels: x\n   Component: Bordnetz  0030  \n";
    // The text goes in as raw bytes. ReadUtf8 would turn it into Windows-1252 first, and the Ř
    // would be lost before the reader saw it.
    ReportResult r = ReadReportText(utf8Bytes, st);
    const std::vector<std::string> lines = reporttest::Texts(r);
    // Exactly once: the repaired line has to replace the one built from the table and not stand
    // beside it.
    auto shows = [&](const std::string& line) { return std::count(lines.begin(), lines.end(), line) == 1; };
    EXPECT_TRUE(shows("ECU 1 = Kälte Řízení 0010"));
    // A sub-module is shown under the name of its module, so the repaired name must reach this
    // line too, with the sub-module's own version.
    EXPECT_TRUE(shows("Sub ECU 1 > 1 = Kälte Řízení 0020"));
    EXPECT_TRUE(shows("ECU 2 = Zentralelektrik 0030"));
    // The table itself stays Windows-1252.
    EXPECT_EQ(st.ModuleVersions[1][1].str(), Utf8ToCp1252("Kälte ?ízení 0010"));

    struct Case {
        const char* name;
        const char* version;
        const char* shown;
        const char* why;
    } cases[] = {
        {"Kälte Řízení", "0010", "Kälte Řízení 0010", "a character Windows-1252 has not"},
        {"Kälte", "0010", "", "Windows-1252 holds it: the table's entry shows"},
        {"Řízení klimatizace a topení", "0010", "Řízení klimatizace a topen", "cut to 26 characters, not bytes"},
    };
    // An empty result tells the caller to show the table's entry. The long name has 27 characters,
    // so the cut at 26 takes its last letter and the whole version; counted in bytes the cut would
    // come earlier, since Ř, í and other accented letters take two each.
    for (const Case& c : cases) EXPECT_EQ(ModuleVersionShown(c.name, c.version), c.shown) << c.why;
}
