#include <gtest/gtest.h>

#include <map>
#include <set>

#include "lampconv/lamp_tables.h"
#include "platform/cp1252.h"

using namespace ostrevik;

namespace {

TEST(LampTables, ByteToHexWritesTheLowByte) {
    struct Case {
        int64_t value;
        const char* hex;
    } cases[] = {
        {0, "00"}, {10, "0A"}, {127, "7F"}, {128, "80"}, {200, "C8"}, {255, "FF"},
        {256, "00"}, {300, "2C"},  // only the low eight bits
        {-1, "FF"}, {-128, "80"},  // two's complement
        {228, "E4"}, {100 + 128, "E4"}, {200 + 128, "48"},
    };
    for (const auto& c : cases) EXPECT_EQ(ByteToHex(c.value), c.hex) << c.value;
}

TEST(LampTables, RowsAreTheModuleCodes) {
    // Spot rows, first and last of each table, in the code page the maps use.
    EXPECT_EQ(LightFunctionNames()[0], "not active");
    EXPECT_EQ(LightFunctionNames()[29], Ansi("Fernlicht über Assistent aktiviert"));
    EXPECT_EQ(LightFunctionNames()[70], "Versorgungsbedarf der");
    EXPECT_EQ(LightFunctionNames()[77], "Unknown (77");
    EXPECT_EQ(LightFunctionNamesDanish()[0], "Ikke aktiv");
    EXPECT_EQ(LightFunctionNamesDanish()[3], Ansi("Venstre blinklys mørkfase"));
    EXPECT_EQ(LightFunctionNamesDanish()[77], "Ukendt (77)");
    EXPECT_EQ(LoadTypeNames()[0], "not active");
    EXPECT_EQ(LoadTypeNames()[25], Ansi("allgemeineGluehlampeInnen-oderAußenlicht"));
    EXPECT_EQ(LoadTypeNames()[46], "LED_Blinkleuchten_mit_Ueberspg_absch");
    EXPECT_EQ(LoadTypeNamesDanish()[36], Ansi("LED laveffekt uden åben last diagnose"));
    EXPECT_EQ(LoadTypeNamesDanish()[46], "");
    for (int row : {5, 6, 7, 26, 27, 28, 29, 30, 31}) {
        EXPECT_EQ(LoadTypeNames()[row], "") << row;
        EXPECT_EQ(LoadTypeNamesDanish()[row], "") << row;
    }
}

TEST(LampTables, AlternativeDanishDiffersOnlyInItsGermanRows) {
    const std::set<int> germanRows = {8, 29, 35, 44, 52, 60, 61, 62, 63, 65, 66, 68, 69, 70};
    for (int row = 0; row < kLightFunctionRows; ++row) {
        if (!germanRows.count(row)) {
            EXPECT_EQ(LightFunctionNamesDanishAlt()[row], LightFunctionNamesDanish()[row]) << row;
        } else if (row == 70) {
            EXPECT_EQ(LightFunctionNamesDanishAlt()[row], "Versorgungsbedarf der LED-LeiMo3G-Module");
        } else {
            EXPECT_EQ(LightFunctionNamesDanishAlt()[row], LightFunctionNames()[row]) << row;
        }
    }
}

TEST(LampTables, EveryRowLooksUpToItsOwnCodeUnlessAnEarlierRowWins) {
    // Each row's own text, looked up, gives the row's code, except where an
    // earlier row's text is part of it (or, in the Danish look-up, where an
    // earlier row holds it): those codes never come out of a map. A text
    // doubled or changed so that another row wins shows up here.
    using Earlier = std::map<int, int>;  // row -> the row that wins
    enum Kind { LightGerman, LightDanish, LightDanishAlt, LoadGerman, LoadDanish };
    struct Case {
        Kind kind;
        Earlier earlier;
    } cases[] = {
        {LightGerman, {{27, 26}, {28, 26}, {60, 6}, {61, 7}}},
        {LightDanish, {{56, 50}}},
        {LightDanishAlt, {{56, 50}}},
        {LoadGerman, {{14, 13}, {33, 12}, {34, 13}, {35, 13}, {37, 32}, {38, 12}, {39, 13}, {45, 32}, {46, 12}}},
        {LoadDanish, {{37, 32}, {38, 33}, {39, 34}, {45, 32}}},
    };
    for (const auto& c : cases) {
        const bool load = c.kind == LoadGerman || c.kind == LoadDanish;
        const int rows = load ? kLoadTypeRows : kLightFunctionRows;
        for (int row = 0; row < rows; ++row) {
            std::string text;
            switch (c.kind) {
                case LightGerman: text = LightFunctionNames()[row]; break;
                case LightDanish: text = LightFunctionNamesDanish()[row]; break;
                case LightDanishAlt: text = LightFunctionNamesDanishAlt()[row]; break;
                case LoadGerman: text = LoadTypeNames()[row]; break;
                case LoadDanish: text = LoadTypeNamesDanish()[row]; break;
            }
            std::string code = "kept";
            if (load)
                FindLoadTypeCode(text, c.kind == LoadGerman, code);
            else
                FindLightFunctionCode(text, c.kind == LightGerman, c.kind == LightDanishAlt, code);
            std::string expected = ByteToHex(c.earlier.count(row) ? c.earlier.at(row) : row);
            if (text.empty()) expected = "kept";  // an empty row never matches
            EXPECT_EQ(code, expected) << "table " << c.kind << ", row " << row;
        }
    }
}

TEST(LampTables, LightFunctionLookUp) {
    enum Tables { German, Danish, DanishAlt };
    struct Case {
        Tables tables;
        const char* value;  // UTF-8
        const char* code;   // expected code; "kept" when the look-up leaves it alone
        const char* why;
    } cases[] = {
        {German, "Abblendlicht links", "0B", "exact row text"},
        {German, "Lichtfunktion: Abblendlicht links (Standard)", "0B", "row text inside a longer value"},
        {German, "abblendlicht links", "kept", "letter case counts"},
        {German, "Unknown (72)", "48", "row 72 has no closing parenthesis"},
        {German, "Blinken links aktiv (beide Phasen): Auf- und Abdimmend mit p_t_blinken_rampe", "06",
         "row 6 starts row 60: first match wins"},
        {German, "Nebelschlusslicht wenn kein Anhaenger gesteckt und Linksverkehr", "1A", "row 26 starts row 28"},
        {German, "Versorgungsbedarf der LED-LeiMo3G-Module", "46", "row 70 is cut short"},
        {German, "Fernlicht über Assistent aktiviert", "1D", "umlaut in the code page"},
        {German, "Ukendt (72)", "kept", "Danish text in the German table"},
        {German, "", "kept", "empty value"},
        {Danish, "Venstre nærlys", "0B", "exact row text"},
        {Danish, "nærlys", "0B", "value inside a row: first row holding it"},
        {Danish, "lys", "02", "short value: the first row holding it anywhere"},
        {Danish, "Venstre dørudstigningslys", "32", "row 56 is the start of row 50"},
        {Danish, "Standlicht allgemein (Schlusslicht: Positionslicht: Begrenzungslicht)", "kept",
         "German text in the Danish table"},
        {Danish, "Venstre nærlys i tåge", "kept", "a value longer than every row"},
        {Danish, "", "kept", "empty value"},
        {DanishAlt, "Standlicht allgemein (Schlusslicht: Positionslicht: Begrenzungslicht)", "08", "German row 8"},
        {DanishAlt, "Positionslys generelt (Baglys: Positionslys: Begrænsningslys)", "08", "second text of row 8"},
        {DanishAlt, "Fjernlys aktiveret via Assistent", "1D", "second text of row 29"},
        {DanishAlt, "Ambientelys 5", "2C", "second text of row 44"},
        {DanishAlt, "Køretøj med automatiks Start-Stop er i Stop tilstand", "kept", "row 52 has no second text"},
        {DanishAlt, "Versorgungsbedarf der LED-LeiMo3G-Module", "46", "row 70's longer German text"},
        {DanishAlt, "Venstre nærlys", "0B", "Danish rows stay"},
    };
    for (const auto& c : cases) {
        std::string code = "kept";
        FindLightFunctionCode(Ansi(c.value), c.tables == German, c.tables == DanishAlt, code);
        EXPECT_EQ(code, c.code) << c.value << " (" << c.why << ")";
    }
}

TEST(LampTables, LoadTypeLookUp) {
    struct Case {
        bool german;
        const char* value;  // UTF-8: the value field, which runs past ",16"
        const char* code;
        const char* why;
    } cases[] = {
        {true, "Xenon Abblendlicht ,16", "03", "row text in the value field"},
        {true, "kombinierte Blink- Bremsleuchten ,16", "0D", "row 13 is inside row 14"},
        {true, "LED Blinkleuchten ,16", "0C", "row 12 is inside row 33"},
        {true, "LEDBlinkleuchten ,16", "0C", "row 12 is inside row 38"},
        {true, "allgemeineLEDmitOpenLoadDiagnose ,16", "20", "repeated text: its first row"},
        {true, "LED_Blinkleuchten_mit_Ueberspg_absch ,16", "0C", "row 12 is inside row 46: 46 never comes out"},
        {true, "LEDdritteBremsleuchte ,16", "2A", "a late row that no earlier row is inside"},
        {true, "z.B.LEDFußraumleuchten ,16", "2C", "ß in the code page"},
        {true, "xenon abblendlicht ,16", "kept", "letter case counts"},
        {true, "", "kept", "empty value"},
        {false, "Xenon nærlys ,16", "03", "Danish row"},
        {false, "LED blinklys ,16", "21", "repeated Danish text: row 33, not 38"},
        {false, "allgemeineLEDmitOpenLoadDiagnose ,16", "20", "repeated in the Danish table too"},
        {false, "LED_Blinkleuchten_mit_Ueberspg_absch ,16", "kept", "Danish row 46 is empty"},
    };
    for (const auto& c : cases) {
        std::string code = "kept";
        FindLoadTypeCode(Ansi(c.value), c.german, code);
        EXPECT_EQ(code, c.code) << c.value << " (" << c.why << ")";
    }
}

}  // namespace
