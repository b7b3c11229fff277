/*
 * Pins the exact strings, flags and line numbers that the main handlers return for given input.
 * The handlers are called as plain functions: what they need comes in as arguments and the outcome
 * comes back as a value, so the tests need no fixture and share no state. The unit tests feed the
 * returned text and flag into the next call, the way repeated toggles would. The other tests make
 * single calls and compare the result with literal text, or with an address built by the function
 * tested just before.
 */
#include <gtest/gtest.h>

#include "main/main_handlers.h"
#include "main/settings.h"
#include "platform/cp1252.h"

using namespace ostrevik;

namespace {

// The flag is true while the text is in hp and flips with each conversion. Rounding to nearest
// matters on the way back: 110 kW is about 149.6 metric hp, so truncating would show 149 and the
// value would drift.
TEST(MainHandlersUnits, PowerRoundTrip) {
    // 150 hp -> 110 kw -> 150 hp -> 110 kw.
    UnitToggle t = TogglePower("150", true);
    ASSERT_TRUE(t.changed);
    EXPECT_EQ(t.text, "110kw");
    EXPECT_FALSE(t.flag);
    t = TogglePower(t.text, t.flag);
    EXPECT_EQ(t.text, "150hp");
    EXPECT_TRUE(t.flag);
    t = TogglePower(t.text, t.flag);
    EXPECT_EQ(t.text, "110kw");
    EXPECT_FALSE(t.flag);
}

TEST(MainHandlersUnits, MileageRoundTrips) {
    struct Case {
        // Each pair must survive both directions. 62137 mi is about 99999.8 km, so the way back
        // gives 100000 only when rounded to nearest.
        const char* km;
        const char* mi;
    } cases[] = {{"100000 km", "62137 mi"}, {"123456 km", "76712 mi"}, {"0 km", "0 mi"}};
    for (const auto& c : cases) {
        UnitToggle t = ToggleMileage(c.km, true);
        ASSERT_TRUE(t.changed) << c.km;
        EXPECT_EQ(t.text, c.mi);
        EXPECT_FALSE(t.flag);
        t = ToggleMileage(t.text, t.flag);
        EXPECT_EQ(t.text, c.km);
        EXPECT_TRUE(t.flag);
    }
}

TEST(MainHandlersUnits, FieldThatDoesNotConvertStaysAsItWas) {
    struct Case {
        const char* text;
        // Spacing is part of the format: power has its unit attached, as in "150hp", so "150 hp"
        // fails, while mileage is written with a space. In " km" no digits are left to convert.
        bool power;
    } cases[] = {{"abc", true}, {"12x km", false}, {"1 2hp", true}, {" km", false}, {"150 hp", true}};
    for (const auto& c : cases) {
        UnitToggle t = c.power ? TogglePower(c.text, true) : ToggleMileage(c.text, true);
        EXPECT_FALSE(t.changed) << c.text;
        EXPECT_TRUE(t.flag) << "the flag is unchanged: " << c.text;
        EXPECT_NE(t.error.find("is not a valid integer value"), std::string::npos) << c.text;
    }
    // Empty text also stays unchanged, but unlike malformed text it reports no error.
    EXPECT_FALSE(TogglePower("", true).changed);
    EXPECT_TRUE(TogglePower("", true).error.empty());
    EXPECT_FALSE(ToggleMileage("", false).changed);
}

TEST(MainHandlersUnits, NewReportAfterAToggleConvertsFromItsOwnUnit) {
    // The flag says kW from an earlier report, the new report shows bare hp.
    UnitToggle t = TogglePower("150", false);
    EXPECT_EQ(t.text, "110kw");
    // The same rule for mileage: the flag claims miles, yet the km in the text decides, so the
    // result is in miles.
    t = ToggleMileage("100000 km", false);
    EXPECT_EQ(t.text, "62137 mi");
}

TEST(MainHandlersDtc, WikiAddressesAreEncoded) {
    EXPECT_EQ(DtcWikiAddress("Kestrowe", "P0101"), std::string(factory::kWikiHost) + "/wiki/index.php/P0101");
    EXPECT_EQ(DtcWikiAddress("PCI", "P0101"), std::string(factory::kGermanDtcWikiHost) + "/w/P0101");
    EXPECT_EQ(DtcWikiAddress("pci", "U1113"), std::string(factory::kWikiHost) + "/wiki/index.php/U1113")
        << "only the exact value selects the German wiki";
    // Slashes and dots stay as they are, while spaces, brackets, & and = are percent-encoded.
    EXPECT_EQ(DtcWikiAddress("Kestrowe", "P0101 00 [x]&a=b/../"),
              std::string(factory::kWikiHost) + "/wiki/index.php/P0101%2000%20%5Bx%5D%26a%3Db%2F..%2F");
    // The character is expected as its two UTF-8 bytes, C3 98; encoding its single Windows-1252
    // byte would give %D8 instead.
    EXPECT_EQ(DtcWikiAddress("Kestrowe", Ansi("Ø 1")), std::string(factory::kWikiHost) + "/wiki/index.php/%C3%98%201");
}

TEST(MainHandlersDtc, ChoiceAndJump) {
    // Each entry pairs a code with the line to jump to. The last argument of the calls below
    // limits how many entries count, so with 2 the third one, P0300, is not found although the
    // vector holds it.
    std::vector<TDTCarr> list = {{"P0101", 12}, {"U1113", 40}, {"P0300", 77}};
    // A code in the list: the wiki and the jump to its line.
    DtcChoice c = FaultCodeChoice("Kestrowe", std::string("U1113"), "U1113", list, 3);
    EXPECT_EQ(c.address, DtcWikiAddress("Kestrowe", "U1113"));
    // Must stop the test on failure, because the next line dereferences the optional.
    ASSERT_TRUE(c.jumpLine);
    EXPECT_EQ(*c.jumpLine, 40);
    // Rows past DtcCount are not used.
    EXPECT_FALSE(FaultCodeChoice("Kestrowe", std::nullopt, "P0300", list, 2).jumpLine);
    // A typed code with DtcCount 0: the wiki opens, the view does not move.
    c = FaultCodeChoice("Kestrowe", std::nullopt, "P0300", list, 0);
    EXPECT_EQ(c.address, DtcWikiAddress("Kestrowe", "P0300"));
    EXPECT_FALSE(c.jumpLine);
    // PCI: the chosen row only, never a jump.
    c = FaultCodeChoice("PCI", std::string("P0101"), "P0101", list, 3);
    EXPECT_EQ(c.address, DtcWikiAddress("PCI", "P0101"));
    EXPECT_FALSE(c.jumpLine);
    // Typed text alone opens nothing here, even though the code is in the list.
    EXPECT_EQ(FaultCodeChoice("PCI", std::nullopt, "P0101", list, 3).address, "");
    // Empty edit text: the chosen row, or nothing.
    EXPECT_EQ(FaultCodeChoice("Kestrowe", std::string("P0101"), "", list, 3).address, DtcWikiAddress("Kestrowe", "P0101"));
    EXPECT_EQ(FaultCodeChoice("Kestrowe", std::nullopt, "", list, 3).address, "");
    // Exact match only.
    EXPECT_FALSE(FaultCodeChoice("Kestrowe", std::nullopt, "P010", list, 3).jumpLine);
    // The list's start-up text is no code to look up.
    EXPECT_EQ(FaultCodeChoice("Kestrowe", std::nullopt, " Search DTC", list, 3).address, "");
    // The start-up text counts as empty, so the chosen row is used.
    EXPECT_EQ(FaultCodeChoice("Kestrowe", std::string("P0101"), " Search DTC", list, 3).address,
              DtcWikiAddress("Kestrowe", "P0101"));
}

// The year is 1990 plus the row, so row 29 gives 2019. Rows 0 to 40 are valid, and one step
// outside either end gives empty text.
TEST(MainHandlersModelYear, LineOfAChosenRow) {
    EXPECT_EQ(ModelYearLine(29), "Modelyear: 2019") << "row of code K";
    EXPECT_EQ(ModelYearLine(0), "Modelyear: 1990");
    EXPECT_EQ(ModelYearLine(40), "Modelyear: 2030");
    EXPECT_EQ(ModelYearLine(-1), "");
    EXPECT_EQ(ModelYearLine(41), "");
}

TEST(MainHandlersCopy, FieldTexts) {
    FieldCopy vin = CopyFieldText(" WVWZZZ1KZ6W000001", true, true);
    EXPECT_EQ(vin.text, "WVWZZZ1KZ6W000001");
    EXPECT_TRUE(vin.askPartsCatalogue);
    // The catalogue question depends on what is left after the leading space is dropped; here
    // nothing is, so it is not asked despite the flag.
    EXPECT_FALSE(CopyFieldText(" ", true, true).askPartsCatalogue);
    EXPECT_EQ(CopyFieldText(" Golf", true, false).text, "Golf");
    EXPECT_FALSE(CopyFieldText(" Golf", true, false).askPartsCatalogue);
    EXPECT_EQ(CopyFieldText("01 03 17", false, false).text, "01 03 17") << "module lists are copied whole";
    EXPECT_EQ(CopyFieldText("", true, false).text, "");
}

TEST(MainHandlersEngine, FirstFourCharacters) {
    EXPECT_EQ(EngineCodeFromField("CAXAB"), "CAXA");
    // A code shorter than four characters is returned whole.
    EXPECT_EQ(EngineCodeFromField("CJX"), "CJX");
}

TEST(MainHandlersPrint, PageText) {
    auto lines = PrintScanLines({"Fullsweep report", "", "01 Engine"});
    // Three lines precede the text, so three input lines make six. The assert also guards the
    // indexing below.
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0], "");
    EXPECT_EQ(lines[2], "");
    EXPECT_EQ(lines[3], std::string(16, ' ') + "Fullsweep report");
    // An empty report line still gets the 16-space margin.
    EXPECT_EQ(lines[4], std::string(16, ' '));
    EXPECT_EQ(lines[5], std::string(16, ' ') + "01 Engine");
}

TEST(MainHandlersHelp, Texts) {
    std::string status = FaultStatusText();
    EXPECT_EQ(status.substr(0, status.find('\n')), "Fault Status for older controller:");
    EXPECT_NE(status.find("(No documentation - It is showed in faultcode text)\n\nFault Status for UDS controller:"),
              std::string::npos);
    // Taking everything after the last newline also proves the text does not end in one, since the
    // result would then be empty.
    EXPECT_EQ(status.substr(status.rfind('\n') + 1), "xxxxxxx1 = Active fault priority");
    std::string prio = FaultPriorityText();
    EXPECT_NE(prio.find("drivability,\n       Immediate stop is required\n2 = "), std::string::npos);
    EXPECT_EQ(prio.substr(prio.rfind('\n') + 1), "10..15 = Unknown");
}

}  // namespace
