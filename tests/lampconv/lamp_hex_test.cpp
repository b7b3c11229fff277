#include <gtest/gtest.h>

#include <cstdlib>
#include <initializer_list>

#include "lampconv/lamp_hex.h"
#include "platform/cp1252.h"
#include "platform/pascal_text.h"

using namespace ostrevik;

namespace {

// Feeds UTF-8 written lines to a fresh conversion.
LampConversion Convert(std::initializer_list<const char*> lines) {
    LampConversion c;
    for (const char* l : lines) c.ReadLine(Ansi(l));
    return c;
}

TEST(LampHexText, PiecesOfALine) {
    struct Case {
        const char* line;
        const char* valueText;
        const char* dimming;
        const char* firstWord;  // of the value field
        const char* why;
    } cases[] = {
        {"ENG116936-ENG115873-Leuchte 0 BLK VL B36-Lasttyp 0,not active ,16", "not active", "not active", "not",
         "the module's line shape: value, blank, \",16\""},
        {"X-Leuchte 1-Dimmwert AB 1,100 ,16", "100", "100", "100", "number and blank"},
        {"X-Leuchte 1-Dimmwert AB 1,100,16", "10", "10", "", "no blank: the character before \",16\" goes"},
        {"X-Leuchte 1-Dimmwert AB 1,50 ,20", "", "50", "", "no \",16\": the dimming text is cut before \",20\""},
        {"X-Leuchte 1-Dimmwert AB 1,50 ,20,16", "50 ,2", "50 ,2", "50", "\",16\" wins over \",20\""},
        {"X-Leuchte 1-Lichtfunktion A 1,Brake lamp", "", "", "", "neither marker"},
        {"X-Leuchte 1,16", "", "", "", "the first comma starts \",16\""},
        {"no comma at all", "", "", "", "nothing to cut"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LampValueText(c.line), c.valueText) << c.why;
        EXPECT_EQ(ExtractDimmingValue(c.line), c.dimming) << c.why;
        EXPECT_EQ(FirstWord(LampValueField(c.line)), c.firstWord) << c.why;
    }
    // The value field is as long as the position of ",16" in the line, so it
    // runs on past the marker.
    EXPECT_EQ(LampValueField("AB-Leuchte 1,x ,16,more text here"), "x ,16,more text ");
}

TEST(LampHexText, MapLinesInEitherEncoding) {
    const std::vector<std::string> expected = {";EV_BCMA0,004", Ansi("E-Lampe 0-Dæmpningsværdi AB 0,5 ,16")};
    // Windows-1252 with CR LF, as the diagnostic program writes most maps.
    EXPECT_EQ(LampMapLines(";EV_BCMA0,004\r\nE-Lampe 0-D\xE6mpningsv\xE6rdi AB 0,5 ,16\r\n"), expected);
    // UTF-8 with LF, with and without a byte-order mark.
    EXPECT_EQ(LampMapLines(";EV_BCMA0,004\nE-Lampe 0-D\xC3\xA6mpningsv\xC3\xA6rdi AB 0,5 ,16\n"), expected);
    EXPECT_EQ(LampMapLines("\xEF\xBB\xBF;EV_BCMA0,004\nE-Lampe 0-D\xC3\xA6mpningsv\xC3\xA6rdi AB 0,5 ,16"), expected);
}

TEST(LampHexText, OutputNumberIsAWholeNumber) {
    struct Case {
        const char* line;
        int lamp;
        const char* why;
    } cases[] = {
        {"E-Leuchte 0 BLK VL B36-Lasttyp 0,not active ,16", 0, "blank before the number"},
        {"E-Leuchte0 BLK VL-Lasttyp,5 ,16", 0, "number right after the word"},
        {"E-Leuchte 12 NL L B48-Lasttyp 12,5 ,16", 12, "not output 1"},
        {"E-Leuchte 35 LED Hazard B71-Lasttyp 35,5 ,16", 35, "the last output"},
        {"E-Leuchten14 AL L-Lasttyp,5 ,16", 14, "the plural form of output 14"},
        {"E-Lampe 7 ABL R-Belastningstype 7,5 ,16", 7, "Danish"},
        {"E-Leuchte36 SL HM B99-Lasttyp 36,7 ,16", kNoLamp, "36 is not output 3"},
        {"E-Leuchte 36 SL HM-Lasttyp 36,7 ,16", kNoLamp, "no output above 35"},
        {"E-Leuchte 360-Lasttyp,7 ,16", kNoLamp, "long numbers too"},
        {"E-Leuchte-Fehlerorte Gesamt,0 1 2 3 34 35 ,16", -1, "no number after the word"},
        {"E-Lampe defekt bit position,4 ,16", -1, "Danish word without a number"},
        {"E-Leuchten15-Lasttyp,5 ,16", -1, "only output 14 has the plural form"},
    };
    for (const auto& c : cases) EXPECT_EQ(LampOutputNumber(c.line), c.lamp) << c.line << " (" << c.why << ")";
}

TEST(LampHexConversion, LinesLongerThanSixtyAreWritten) {
    const char* functions[] = {"A", "B", "C", "D", "E", "F", "G", "H"};
    auto output0 = [&](int bytes) {
        // A load type (1 byte), the HD AB line (2 bytes), then light functions.
        std::vector<std::string> lines = {"E-Leuchte 0-Lasttyp 0,5 ,16", "E-Leuchte 0-Lichtansteuerung HD AB 0,x ,16"};
        for (const char* f : functions)
            lines.push_back(std::string("E-Leuchte 0-Lichtfunktion ") + f + " 0,Brake lamp ,16");
        LampConversion c;
        c.ReadLine(";EV_BCMMQB,001");
        for (int i = 0, set = 0; set < bytes; ++i) {
            c.ReadLine(lines[i]);
            set += i == 1 ? 2 : 1;
        }
        return c;
    };
    EXPECT_EQ(output0(10).OutputLine(0).size(), 61u);
    EXPECT_EQ(output0(10).OutputLines().size(), 1u);
    EXPECT_EQ(output0(9).OutputLine(0).size(), 59u);
    EXPECT_TRUE(output0(9).OutputLines().empty());
    EXPECT_EQ(output0(10).OutputLines()[0], "Leuchte 0 BLK VL,0550,16,05  00  18 18 00 18 18  18 18  18   ");

    // Output 35 has the shortest header: 8 bytes are enough, 7 are not.
    auto output35 = [&](int bytes) {
        LampConversion c;
        for (int i = 0; i < bytes; ++i)
            c.ReadLine(std::string("E-Leuchte 35-Lichtfunktion ") + functions[i] + " 35,Brake lamp ,16");
        return c;
    };
    EXPECT_EQ(output35(7).OutputLine(35).size(), 60u);
    EXPECT_TRUE(output35(7).OutputLines().empty());
    EXPECT_EQ(output35(8).OutputLines(),
              std::vector<std::string>{"Leuchte 35 LED Hazard,055F,16,    18 18  18 18  18 18  18 18  "});
}

TEST(LampHexConversion, DimmingBytes) {
    struct Case {
        std::vector<const char*> lines;
        int byte;  // negative: the byte of output 1
        const char* expected;
        const char* why;
    } cases[] = {
        {{"E-Leuchte 0-Dimmwert CD 0,100 ,16"}, 9, "E4", "direction not maximize sets bit 7"},
        {{"E-Leuchte 0-Dimming Direction CD 0,maximize ,16", "E-Leuchte 0-Dimmwert CD 0,100 ,16"}, 9, "64",
         "maximize"},
        {{"E-Leuchte 0-Dimmwert CD 0,200 ,16"}, 9, "48", "200 + 128 keeps the low byte"},
        {{"E-Leuchte 0-Dæmpningsretning EF 0,maksimere ,16", "E-Leuchte 0-Dæmpningsværdi EF 0,5 ,16"}, 12, "05",
         "Danish words"},
        {{"E-Leuchte 0-Dimming_Direction_GH 0,maximize ,16", "E-Leuchte 0-Dimming_GH 0,7 ,20"}, 15, "07",
         "identifier words and \",20\""},
        {{"E-Leuchte 0-Dimming Direction GH 0,maximize ,16", "E-Leuchte 0-Dimming Direction GH 0,minimize ,16",
          "E-Leuchte 0-Dimmwert GH 0,7 ,16"},
         15, "87", "the last direction line counts"},
        {{"E-Leuchte 0-Dimming Direction CD 0,maximize ,16", "E-Leuchte 1-Dimmwert CD 1,100 ,16"}, -9, "64",
         "the direction carries to the next output"},
        {{"E-Leuchte 0-Dimmwert AB 0,50 ,16", "E-Leuchte 0-Lichtansteuerung HD AB 0,only_if_closed ,16"}, 6, "B2",
         "closed only adds 128"},
        {{"E-Leuchte 0-Dimmwert AB 0,50 ,16", "E-Leuchte 0-Lichtansteuerung HD AB 0,always ,16"}, 6, "32",
         "without closed only"},
        {{"E-Leuchte 0-Lichtansteuerung HD AB 0,always ,16", "E-Leuchte 0-Dimmwert AB 0,50 ,16"}, 6, "00",
         "a dimming line after the HD line is too late"},
        {{"E-Leuchte 0-Dimmwert AB 0,50 ,16", "E-Leuchte 0-Lichtansteuerung HD AB 0,only_if_closed ,16",
          "E-Leuchte 1-Lichtansteuerung HD AB 1,kun hvis lukket ,16"},
         -6, "32", "the sum carries: 50 + 128 + 128"},
    };
    for (const auto& c : cases) {
        LampConversion conv;
        for (const char* l : c.lines) conv.ReadLine(Ansi(l));
        int lamp = c.byte < 0 ? 1 : 0;
        EXPECT_EQ(conv.LampBytes()[lamp][std::abs(c.byte)], c.expected) << c.why;
    }
    LampConversion hd = Convert({"E-Leuchte 0-Lichtansteuerung HD AB 0,always ,16"});
    EXPECT_EQ(hd.LampBytes()[0][2], "00");
}

TEST(LampHexConversion, BadNumbersStopTheConversion) {
    const char* lines[] = {
        "E-Leuchte 0-Dimmwert AB 0,hundred ,16",
        "E-Leuchte 0-Dimmwert CD 0,100",  // neither marker: empty dimming text
        "E-Leuchte 0-Dimmwert GH 0,1 2 3 ,16",
    };
    for (const char* l : lines) {
        LampConversion c;
        EXPECT_THROW(c.ReadLine(l), EConvertError) << l;
    }
    LampConversion c;
    c.ReadLine(";EV_BCMMQB,001");
    EXPECT_THROW(c.ReadLine("E-Leuchte 0-Lasttyp 0,five ,16"), EConvertError);
    try {
        LampConversion d;
        d.ReadLine("E-Leuchte 0-Dimmwert AB 0,hundred ,16");
    } catch (const EConvertError& e) {
        EXPECT_EQ(std::string(e.what()), "'hundred' is not a valid integer value");
        return;
    }
    ADD_FAILURE() << "no conversion error";
}

TEST(LampHexConversion, LoadTypeNeedsAKnownVariantFirst) {
    struct Case {
        const char* variantLine;  // "" for none
        const char* value;
        const char* expected;
        const char* why;
    } cases[] = {
        {";EV_BCMMQB,001,BCM", "5 ,16", "05", "variant 0: the first word as a number"},
        {";EV_BCMMQB,001,BCM", "5 not active ,16", "00", "\"not active\" anywhere in the value field"},
        {";EV_BCMMQB,001,BCM", "5 ,16,not_active", "00", "the value field runs past \",16\""},
        {";EV_BCMCONTI,002", "33 ,16", "21", "variant 1"},
        {";EV_BodyContrModul1UDSBosc,003", "Ikke aktiv ,16", "00", "variant 2, Danish words"},
        {";EV_BCMA0,004", "Xenon Abblendlicht ,16", "03", "variant 3: by name"},
        {";EV_bcma0,004", "Xenon Abblendlicht ,16", "03", "the variant in other letter case"},
        {";EV_BCMA0,004", "Halogen ,16", "", "variant 3 and no row: unchanged"},
        {";EV_BCMPQ35,005", "5 ,16", "", "a variant the converter cannot code"},
        {";EV_BCMMQB", "5 ,16", "", "a variant line without a comma names no variant"},
        {"", "5 ,16", "", "no variant line before the load type"},
    };
    for (const auto& c : cases) {
        LampConversion conv;
        if (*c.variantLine) conv.ReadLine(c.variantLine);
        conv.ReadLine(std::string("E-Leuchte 4 TFL L-Lasttyp 4,") + c.value);
        EXPECT_EQ(conv.LampBytes()[4][0], c.expected) << c.why;
    }
    // The variant line comes after the load type: too late.
    LampConversion late = Convert({"E-Leuchte 4-Lasttyp 4,5 ,16", ";EV_BCMMQB,001"});
    EXPECT_EQ(late.LampBytes()[4][0], "");
    EXPECT_EQ(late.MapVariantName(), "EV_BCMMQB");
}

TEST(LampHexConversion, WhichOutputALineBelongsTo) {
    LampConversion c = Convert({
        ";EV_BCMMQB,001",
        "E-Leuchte-Fehlerorte Gesamt,0 1 2 3 ,16",    // before any numbered line: ignored
        "E-Leuchte 12 NL L-Lasttyp 12,12 ,16",
        "E-Leuchte-Lampendefektbit Gesamt,9 ,16",     // no number: still output 12
        "E-Leuchte36 SL HM-Lasttyp 36,36 ,16",        // output 36 does not exist
        "E-Leuchte-Lampendefektbit Gesamt,8 ,16",     // ...nor do lines after it
        "E-Lasttyp Zentral,7 ,16",                    // not a lamp line
        "E-Lampe 3 SL VR-Lys konfiguration,1 ,16",    // not a lamp line
        "E-Leuchten14 AL L-Lasttyp,14 ,16",
    });
    EXPECT_EQ(c.LampBytes()[12][0], "0C");
    EXPECT_EQ(c.LampBytes()[12][1], "9");
    EXPECT_EQ(c.LampBytes()[14][0], "0E");
    for (int lamp : {0, 1, 2, 3, 4, 5, 6})
        for (const auto& b : c.LampBytes()[lamp]) EXPECT_EQ(b, "") << lamp;
    EXPECT_EQ(c.LampLineCount(), 6);
}

TEST(LampHexConversion, OutputZeroDecidesTheLanguage) {
    // A Danish map whose output-0 lines come first: Danish tables for all.
    LampConversion danish = Convert({"E-Lampe 0 BLK VL-Lys funktion A 0,Venstre nærlys ,16",
                                     "E-Lampe 5 TFL R-Lys funktion A 5,Dagskørelys ,16"});
    EXPECT_FALSE(danish.UseGermanTables());
    EXPECT_EQ(danish.LampBytes()[0][4], "0B");
    EXPECT_EQ(danish.LampBytes()[5][4], "14");
    // Without output-0 lines a Danish map is looked up in the German tables.
    LampConversion noZero = Convert({"E-Lampe 5 TFL R-Lys funktion A 5,Dagskørelys ,16"});
    EXPECT_TRUE(noZero.UseGermanTables());
    EXPECT_EQ(noZero.LampBytes()[5][4], "");
    // Lines before output 0's lines use the German tables.
    LampConversion before = Convert({"E-Lampe 5 TFL R-Lys funktion A 5,Dagskørelys ,16",
                                     "E-Lampe 0 BLK VL-Lys funktion A 0,Venstre nærlys ,16",
                                     "E-Lampe 6 ABL L-Lys funktion A 6,Dagskørelys ,16"});
    EXPECT_EQ(before.LampBytes()[5][4], "");
    EXPECT_EQ(before.LampBytes()[6][4], "14");
}

TEST(LampHexConversion, LightFunctionBytes) {
    LampConversion c = Convert({
        "E-Leuchte 2 SL VL-Lichtfunktion A 2,Brake lamp ,16",
        "E-Leuchte 2 SL VL-Lichtfunktion A 2,no such function ,16",   // no row: keeps 18
        "E-Leuchte 2 SL VL-Lichtfunktion B 2,Brake lamp",              // no ",16": unchanged
        "E-Leuchte 2 SL VL-Light_Function_H 2,Rueckfahrlicht ,16",
        "E-Leuchte 2 SL VL-Lichtfunktion C 2,Rear lid open ,16",
        "E-Leuchte 2 SL VL-Lichtfunktion C 2,Rear lid closed ,16",      // the last line wins
        "E-Leuchte 2 SL VL-DTC-DFCC 2,0x00A4 1 ,16",
        "E-Leuchte 2 SL VL-Lampendefektbit 2,3,16",                     // no blank: empty
    });
    const LampConfigRecord& r = c.LampBytes()[2];
    EXPECT_EQ(r[4], "18");
    EXPECT_EQ(r[5], "");
    EXPECT_EQ(r[14], "19");
    EXPECT_EQ(r[7], "22");
    EXPECT_EQ(r[3], "0x00A4");
    EXPECT_EQ(r[1], "");
}

TEST(LampHexConversion, AlternativeTableFromItsLineOn) {
    LampConversion c = Convert({
        "E-Lampe 0 BLK VL-Lys funktion A 0,Handbremse ist angezogen ,16",
        ";Delnummer 5Q0937084DD QDR 22",
        "E-Lampe 0 BLK VL-Lys funktion B 0,Handbremse ist angezogen ,16",
    });
    EXPECT_TRUE(c.AltLightTableSelected());
    EXPECT_EQ(c.LampBytes()[0][4], "");
    EXPECT_EQ(c.LampBytes()[0][5], "42");
    // A new conversion starts without it and with AB dimming 0.
    LampConversion fresh;
    EXPECT_FALSE(fresh.AltLightTableSelected());
    EXPECT_EQ(fresh.DimmingValueAB(), 0);
}

}  // namespace
