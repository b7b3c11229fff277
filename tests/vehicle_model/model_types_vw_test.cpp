// The model-type decoder's frame and the VW table.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "model_test_util.h"
#include "vehicle/model_table_rules.h"

using namespace modeltest;

namespace {

// Copies each key into an owned string, in table order and with repeats kept. KeysInSearchOrder
// depends on both: it compares the sequence first and looks for duplicates afterwards, so sorting
// or merging here would hide what it checks. An empty table gives an empty vector.
std::vector<std::string> KeysOf(std::span<const ostrevik::model_table::KeyEntry> table) {
    std::vector<std::string> keys;
    for (const auto& e : table) keys.emplace_back(e.key);
    return keys;
}

}  // namespace

// --- Frame ---

TEST(ModelTypeFrame, RowIsWrittenAndShown) {
    // Follows one row through both sets of outputs. The record fields hold the bare table text,
    // while the shown fields hold the same text behind one leading space, so "Golf/Jetta 3" is
    // shown as " Golf/Jetta 3". NothingKnownWritesNothing relies on that prefix as well: with no
    // row, the space is all that is left.
    const Out out = Decode({.code = "1H", .year = "1995"});
    EXPECT_EQ(out.result, "1H");
    EXPECT_EQ(out.MType, "1H");
    EXPECT_EQ(out.Model, "Golf/Jetta 3");
    EXPECT_EQ(out.Platform, "A3 (330/)");
    EXPECT_EQ(out.years, "1992...1999");
    EXPECT_EQ(out.shownModel, " Golf/Jetta 3");
    EXPECT_EQ(out.shownPlatform, " A3 (330/)");
    EXPECT_EQ(out.shownYears, " 1992...1999");
    EXPECT_EQ(out.shownMYear, "") << "the model-year field is left to the road";
}

TEST(ModelTypeFrame, ModelCodeIsFoundInAnyCaseButRuleLettersAreExact) {
    // Checks the model name because the lower-case input must reach the same row as "1H" does in
    // the test above. The plant letter below follows a stricter rule: 'k' and 'K' lead to
    // different rows for the same model code and year.
    EXPECT_EQ(Decode({.code = "1h"}).Model, "Golf/Jetta 3");
    // VIN 11 "k" is no "K": the T-Roc rule takes the year branch instead of the cabriolet.
    EXPECT_EQ(Decode({.code = "A1", .year = "2020", .plant = 'k'}).result, "A1");
    EXPECT_EQ(Decode({.code = "A1", .year = "2020", .plant = 'K'}).result, "AC");
}

// Covers two ways of ending without a row. Either no key is reached (unknown code, short VIN, make
// without a list), or the key is found and none of its rules holds. AA tests its serial strictly
// on both sides, so 899999 and 900001 match in some year but exactly 900000 does not. 6N has a row
// for 1998 and another for 2001, with 1999 and 2000 between them giving nothing.
TEST(ModelTypeFrame, NothingKnownWritesNothing) {
    struct {
        const char* why;
        // Designated initialisers let a row name just the members it varies, and the rest keep
        // their defaults. C++20 requires them in the order the members are declared, so a new
        // member in a row has to be placed accordingly. The 16-character VIN still carries 1H at
        // positions 7 and 8, so it is the length that stops the decoding.
        In in;
    } cases[] = {
        {"model code not in the VW list", {.code = "ZZ", .year = "2015"}},
        {"VIN of 16 characters", {.year = "1995", .vin = "WVWZZZ1HZAW12345"}},
        {"no make", {.make = 0, .code = "1H"}},
        {"Scania has no list", {.make = 13, .code = "1H"}},
        {"make number beyond the tables", {.make = 20, .code = "1H"}},
        {"a key whose rules all fail: AA with serial exactly 900000", {.code = "AA", .year = "2015", .serial = "900000"}},
        {"6N in 2000", {.code = "6N", .year = "2000"}},
    };
    // The expectations are non-fatal, so one failing row does not stop the rest, and the streamed
    // reason tells which row it was. The outcome for no match is mixed: the result is the word
    // "None", the record texts are empty, and each of the three shown texts is a single space.
    for (const auto& c : cases) {
        const Out out = Decode(c.in);
        EXPECT_EQ(out.result, "None") << c.why;
        EXPECT_EQ(out.Model, "") << c.why;
        EXPECT_EQ(out.Platform, "") << c.why;
        EXPECT_EQ(out.years, "") << c.why;
        EXPECT_EQ(out.shownModel, " ") << c.why;
        EXPECT_EQ(out.shownPlatform, " ") << c.why;
        EXPECT_EQ(out.shownYears, " ") << c.why;
    }
}

// The year is compared as text, byte by byte, and not as a number. That settles what happens to
// years that are short, empty or not numeric: they still fall on one side of the "2016" limit, so
// 1T gets a row for each of them.
TEST(ModelTypeFrame, ModelYearsCompareAsEightBitTexts) {
    using ostrevik::Ansi;
    // "1T": before "2016" -> Touran 1T, else 5T.
    EXPECT_EQ(Decode({.code = "1T", .year = "2015"}).result, "1T");
    // The limit itself belongs to the later model: "2016" is not less than "2016", so the first
    // branch fails and 5T is written.
    EXPECT_EQ(Decode({.code = "1T", .year = "2016"}).result, "5T");
    EXPECT_EQ(Decode({.code = "1T", .year = "201"}).result, "1T") << "a prefix sorts first";
    EXPECT_EQ(Decode({.code = "1T", .year = ""}).result, "1T") << "an empty year sorts first";
    // 'U' is 0x55 and '2' is 0x32, so the first byte decides and the text counts as later than
    // 2016. A numeric conversion that turned unreadable text into -1 or 0 would give 1T here,
    // which makes this the line that tells the two kinds of comparison apart.
    EXPECT_EQ(Decode({.code = "1T", .year = "Ukendt"}).result, "5T") << "letters sort after digits";
    const std::string highByte = Ansi("Ø");
    // Shows that bytes are compared as unsigned. With signed characters a byte above 127 would be
    // negative, sort before '2' and select 1T.
    EXPECT_EQ(Decode({.code = "1T", .year = highByte.c_str()}).result, "5T") << "bytes above 127 sort last";
}

// The codes are picked so that the converted number shows in the result. AT gives nothing at or
// below 400000, BZ divides at 500000 and 16 asks for a positive serial. For BZ the text "5000O0"
// holds a letter O; read as a zero it would make 500000 and give BZ2, so BZ1 proves that the text
// was refused.
TEST(ModelTypeFrame, SerialNumberConvertsLeniently) {
    // "AT" writes only for a serial above 400000.
    EXPECT_EQ(Decode({.code = "AT", .serial = "450000"}).result, "5C");
    // The digits after X work out as 7 * 65536 + 10 * 4096 + 1 * 256 + 2 * 16 = 500000, which is
    // above the 400000 that AT needs.
    EXPECT_EQ(Decode({.code = "AT", .serial = "X7A120"}).result, "5C") << "hexadecimal after X: 0x7A120 = 500000";
    EXPECT_EQ(Decode({.code = "AT", .serial = "45000A"}).result, "None") << "not a number: -1";
    // An unreadable serial takes the lower branch of a serial rule.
    EXPECT_EQ(Decode({.code = "BZ", .serial = "5000O0"}).result, "BZ1");
    // ... and is kept out by the rules that first ask for a positive one.
    EXPECT_EQ(Decode({.code = "16", .serial = "ABCDEF"}).result, "None");
    // Zero is a readable number, yet it is refused just like the unreadable text above, so the
    // rule asks for more than zero and not merely for a successful conversion.
    EXPECT_EQ(Decode({.code = "16", .serial = "000000"}).result, "None");
    // The year matters in this case. For 2008 an unreadable serial leaves 1K without a row, while
    // from 2010 the same code still gets the Jetta row, as Golf5And6From2010 shows.
    EXPECT_EQ(Decode({.code = "1K", .year = "2008", .serial = "12345?"}).result, "None");
}

// Some rows add to the variant already in the record instead of replacing it. Decoding is
// therefore not repeatable on the same record: unless the variant is reset in between, the added
// word piles up. Other rows do replace it, for example 5U in EveryKeyOnce, which starts with "US "
// and ends empty.
TEST(ModelTypeFrame, AppendingRowsAppendOnEveryCall) {
    EXPECT_EQ(Decode({.code = "1Y", .variant = "US "}).Variant, "US Cabrio");
    EXPECT_EQ(Decode({.code = "AL"}).Variant, "Cabrio");
    // Two passes over one record: "US " becomes "US Cabrio" after the first and "US CabrioCabrio"
    // after the second.
    EXPECT_EQ(Decode({.code = "1Y", .variant = "US "}, 2).Variant, "US CabrioCabrio");
}

// --- VW table ---

TEST(ModelTypeVw, KeysInSearchOrder) {
    // The order is part of the check, so moving a key in the table fails here even if the set of
    // keys is unchanged. A new key needs an entry at its place in this list, a higher count below
    // and a row of its own in EveryKeyOnce, because nothing links that list to this one.
    const std::vector<std::string> expected = {
        "1H", "1J", "1K", "AA", "7L", "7P", "1T", "3B", "3C", "7M", "7N", "6N", "9N", "6R", "5N", "3D",
        "6E", "6X", "3A", "16", "13", "IM", "1F", "1E", "AU", "5Z", "1G", "1C", "1Y", "9C", "BP", "AJ",
        "5U", "AN", "A3", "AX", "AT", "A9", "9M", "15", "1L", "6K", "5G", "60", "AH", "6S", "CA", "61",
        "3H", "AW", "A1", "BZ", "BU", "AL", "CR", "C1", "AG", "12", "CD", "BF", "E1", "BR", "9V", "E2",
        "B2", "CW", "CS", "E8", "E4", "E7", "ED", "D2", "CT", "CJ", "EB", "R4", "RM"};
    const auto keys = KeysOf(ostrevik::model_table::VwTable());
    EXPECT_EQ(keys.size(), 77u);
    EXPECT_EQ(keys, expected);
    // A set drops repeats, so 77 entries with one key used twice would leave 76 and the sizes
    // would differ.
    EXPECT_EQ(std::set<std::string>(keys.begin(), keys.end()).size(), keys.size()) << "no key twice";
}

// Each row holds a label, the input, and the expected result, model, platform, years and, where
// given, variant. The result is often not the key: 1K in 2015 gives "16" and AG gives "1C". Three
// rows leave the common input because it would miss the row they want: 6N takes 1998, CD takes
// 2022 and AT takes serial 450000, as 123456 is not above 400000. The years are literal table
// texts with two or three dots, so they must be changed together with the table.
TEST(ModelTypeVw, EveryKeyOnce) {
    // Model year 2015 and serial 123456 from a German plant "W" unless said.
    CheckCases({
        {"1H", {.code = "1H", .year = "2015"}, {"1H", "Golf/Jetta 3", "A3 (330/)", "1992...1999"}},
        {"1J", {.code = "1J", .year = "2015"}, {"1J", "Golf 4", "A4 (PQ34/340/342)", "2000...2006"}},
        {"1K", {.code = "1K", .year = "2015"}, {"16", "Jetta", "A6 (PQ32)", "2011...2018"}},
        {"AA", {.code = "AA", .year = "2015"}, {"121", "Up!", "(NSF)", "2012...2016"}},
        {"7L", {.code = "7L", .year = "2015"}, {"7L", "Touareg", "E (PL71)", "2003...2010"}},
        {"7P", {.code = "7P", .year = "2015"}, {"7P", "Touareg", "E (PL72)", "2011...2018"}},
        {"1T", {.code = "1T", .year = "2015"}, {"1T", "Touran", "A5 (PQ36)", "2003...2015"}},
        {"3B", {.code = "3B", .year = "2015"}, {"3B", "Passat", "B5.5 (PL45)", "..."}},
        {"3C", {.code = "3C", .year = "2015"}, {"3G2", "Passat", "B8 MQB (PQ48)", "2015...2019"}},
        {"7M", {.code = "7M", .year = "2015"}, {"7M", "Sharan", "B (VX62/418)", "1996...2010"}},
        {"7N", {.code = "7N", .year = "2015"}, {"7N", "Sharan", "A5 (PQ46)", "2011...2023"}},
        {"6N", {.code = "6N", .year = "1998"}, {"6N1", "Polo", "A03 (230/231)", "1995...2000"}},
        {"9N", {.code = "9N", .year = "2015"}, {"9N3", "Polo", "A04 (PQ24)", "2005...2010"}},
        {"6R", {.code = "6R", .year = "2015"}, {"6C1", "Polo", "A06 (PQ26)", "2015...2018"}},
        {"5N", {.code = "5N", .year = "2015"}, {"5N", "Tiguan", "A5 (PQ36)", "2007..2018"}},
        {"3D", {.code = "3D", .year = "2015"}, {"3D", "Phaeton", "D1 (PL61)", "2002...2016"}},
        {"6E", {.code = "6E", .year = "2015"}, {"6E", "Lupo 3L", "A00 (110)", "2000...2005"}},
        {"6X", {.code = "6X", .year = "2015"}, {"6X", "Lupo", "A00 (110)", "1998...2005"}},
        {"3A", {.code = "3A", .year = "2015"}, {"3A", "Passat", "B4 (PL45)", "1994...1997"}},
        {"16", {.code = "16", .year = "2015"}, {"162", "Jetta", "A6 (PQ32)", "2011..."}},
        {"13", {.code = "13", .year = "2015"}, {"13", "Scirocco", "A5 (PQ35)", "2008...2018"}},
        {"IM", {.code = "IM", .year = "2015"}, {"IM", "Industrial", "None", "", "Engine"}},
        {"1F", {.code = "1F", .year = "2015"}, {"1F", "Eos", "A5 (PQ35)", "2006...", "Coupé convertible"}},
        {"1E", {.code = "1E", .year = "2015"}, {"1E", "Golf", "A3 ()", "1994...2002", "Cabrio"}},
        {"AU", {.code = "AU", .year = "2015"}, {"5G1", "Golf 7", "A7 MQB (PQ37)", "2013...2017"}},
        {"5Z", {.code = "5Z", .year = "2015"}, {"5Z", "Fox", "A04 (PQ24)", "2004...2012"}},
        {"1G", {.code = "1G", .year = "2015"}, {"1G/16", "Golf/Jetta 2", "A2 ()", "1984...1992"}},
        {"1C", {.code = "1C", .year = "2015"}, {"1C", "New Beetle", "A4 (PQ34)", "1998...2010", "US"}},
        {"1Y", {.code = "1Y", .year = "2015"}, {"1Y", "New Beetle", "A4 (PQ34)", "2003...2010", "Cabrio"}},
        {"9C", {.code = "9C", .year = "2015"}, {"9C", "New Beetle", "A4 (PQ34)", "1997...2010"}},
        {"BP", {.code = "BP", .year = "2015"}, {"7P", "Touareg", "? (PL72)", "2011...2018", "US"}},
        {"AJ", {.code = "AJ", .year = "2015"}, {"16", "Jetta", "A6 (PQ36)", "2011...2018", "US-Model"}},
        {"5U", {.code = "5U", .year = "2015", .variant = "US "}, {"5U", "Gol", "G5 (PQ24)", "2009...", ""}},
        {"AN", {.code = "AN", .year = "2015"}, {"36", "Passat", "B7 (PQ46)", "2011...", "US-Model"}},
        {"A3", {.code = "A3", .year = "2015"}, {"A3", "New Passat", "B7 (PQ46)", "2011...", "US-Model"}},
        {"AX", {.code = "AX", .year = "2015"}, {"5N", "Tiguan", "A5 (PQ36)", "2007..2016", "US-Model"}},
        {"AT", {.code = "AT", .year = "2015", .serial = "450000"}, {"5C", "Beetle", "A5 (PQ35)", "2012..", "US-Model"}},
        {"A9", {.code = "A9", .year = "2015"}, {"7L6", "Touareg", "? (PL71)", "2010...2011", "US-Model"}},
        {"9M", {.code = "9M", .year = "2015"}, {"9M/1J", "Jetta", "A4 (PQ34)", ""}},
        {"15", {.code = "15", .year = "2015"}, {"152", "Bora", "A5 (PQ35)", "2010..."}},
        {"1L", {.code = "1L", .year = "2015"}, {"1L", "XL1", "A5 (PQ35)", "2015..."}},
        {"6K", {.code = "6K", .year = "2015"}, {"6V", "Polo", "A03 (230/231)", "1997...2002"}},
        {"5G", {.code = "5G", .year = "2015"}, {"BN", "Golf", "xx (xx)", "20xx...", "China-Model"}},
        {"60", {.code = "60", .year = "2015"}, {"63", "Ameo", "A04 (PQ24)", "2017...2020"}},
        {"AH", {.code = "AH", .year = "2015"}, {"1F", "Eos", "A5 (PQ35)", "2006...", "Coupé convertible"}},
        {"6S", {.code = "6S", .year = "2015"}, {"6S", "Polo Vivo", "A05 (PQ25)", "2010..."}},
        {"CA", {.code = "CA", .year = "2015"}, {"CA", "Atlas", "MQB (PQ41)", "2017...", "US-Model"}},
        {"61", {.code = "61", .year = "2015"}, {"61", "Polo/Vento", "A04 (PQ24)", "2011..."}},
        {"3H", {.code = "3H", .year = "2015"}, {"3H7", "Arteon", "MQB (PQ48)", "2017..."}},
        {"AW", {.code = "AW", .year = "2015"}, {"AW1", "Polo", "MQB A0 (PQ27)", "2018...2021"}},
        {"A1", {.code = "A1", .year = "2015"}, {"A1", "T-Roc", "MQB A1 (PQ27)", "2018...2021"}},
        {"BZ", {.code = "BZ", .year = "2015"}, {"BZ1", "Polo", "MQB A0 (PQ27)", "2018..."}},
        {"BU", {.code = "BU", .year = "2015"}, {"BU", "Jetta", "MQB A1 (PQ37)", "2018...", "US-Model Sedan"}},
        {"AL", {.code = "AL", .year = "2015"}, {"1Y7", "New Beetle", "A4 (PQ34)", "2003...2010", "Cabrio"}},
        {"CR", {.code = "CR", .year = "2015"}, {"CR", "Touareg", "MLBevo (PQ53)", "2018...2023"}},
        {"C1", {.code = "C1", .year = "2015"}, {"C1", "T-Cross", "MQB A0 (PQ27)", "2019..."}},
        {"AG", {.code = "AG", .year = "2015"}, {"1C", "New Beetle", "A4 (PQ34)", "1998...2010", "US"}},
        {"12", {.code = "12", .year = "2015"}, {"6A5", "Up!", "NSF", "2014...2024"}},
        {"CD", {.code = "CD", .year = "2022"}, {"CD", "Golf 8", "MQBevo (PQ38)", "2020...2024"}},
        {"BF", {.code = "BF", .year = "2015"}, {"BF", "T-Cross", "MQB A0 (PQ27)", "2020..."}},
        {"E1", {.code = "E1", .year = "2015"}, {"E1", "ID.3", "MEB (PQE3)", "2021..."}},
        {"BR", {.code = "BR", .year = "2015"}, {"BR", "Santana", "A05 (PQ25)", "2013..."}},
        {"9V", {.code = "9V", .year = "2015"}, {"9V", "Polo Playa", "A03 (230/231)", "2000...2003"}},
        {"E2", {.code = "E2", .year = "2015"}, {"E3", "ID.5", "MEB (PQE3)", "2022..."}},
        {"B2", {.code = "B2", .year = "2015"}, {"CL", "Taos", "MQB A1 (PQ37)", "2022...", "SUV"}},
        {"CW", {.code = "CW", .year = "2015"}, {"CW", "Taigun", "MQB A0 IN (PQ27)", "2022..."}},
        {"CS", {.code = "CS", .year = "2015"}, {"CS", "Taigo", "MQB A0 (PQ27)", "2022..."}},
        {"E8", {.code = "E8", .year = "2015"}, {"E8", "ID.4", "MEB (PQE3)", "2023...", "US"}},
        {"E4", {.code = "E4", .year = "2015"}, {"E4", "ID.4", "MEB (PQE3)", "2021...", "China"}},
        {"E7", {.code = "E7", .year = "2015"}, {"E7", "ID.6", "MEB (PQE3)", "2021...", "China"}},
        {"ED", {.code = "ED", .year = "2015"}, {"ED", "ID.7", "MEB (PQE3)", "2024..."}},
        {"D2", {.code = "D2", .year = "2015"}, {"D22", "Virtus", "MQB A0 (PQ27)", "2022..."}},
        {"CT", {.code = "CT", .year = "2015"}, {"CT", "Tiguan", "MQB A2 (PQ?)", "2024.."}},
        {"CJ", {.code = "CJ", .year = "2015"}, {"CJ", "Passat", "MQBevo (PQ37)", "2024.."}},
        {"EB", {.code = "EB", .year = "2015"}, {"EB", "ID-Buzz", "MEB (PQE3)", "2023...", "Commercial"}},
        {"R4", {.code = "R4", .year = "2015"}, {"R4", "Tayron", "MQBevo (PQ)", "2025..."}},
        {"RM", {.code = "RM", .year = "2015"}, {"RM", "Tayron", "MQBevo (PQ)", "2025...", "US-Model Sedan"}},
    });
}

// The same code with no country named gives 1J and "2000...2006" in EveryKeyOnce. Brazil changes
// the result and the years, while the model and platform texts stay the same.
TEST(ModelTypeVw, Golf4ByCountry) {
    CheckCases({
        {"Brazil", {.code = "1J", .country = "Brazil"}, {"9B1", "Golf 4", "A4 (PQ34/340/342)", "2003...2007"}},
    });
}

// From 2010 a chain of plant and part-number rules picks the row, with the Jetta "16" as its last
// resort, and a serial rule then runs on top. For Osnabrueck 2012 the chain alone gives 517
// "Cabrio" at the default serial, but serial 700000 replaces all of it with AJ "Stationcar".
// Running the serial rule first would lose that. Mosel counts in 2012 but not in 2014, where the
// chain falls through to the Jetta.
TEST(ModelTypeVw, Golf5And6From2010) {
    CheckCases({
        {"2010 from Puebla", {.code = "1K", .year = "2010", .produced = "Puebla"},
         {"1K2", "Jetta", "A5 (PQ35)", "2006...2010", "Sedan"}},
        {"2012 from Mosel", {.code = "1K", .year = "2012", .produced = "Mosel"},
         {"5K1", "Golf 6", "A6 (PQ36)", "2009...2013", "Hatchback"}},
        {"2014 from Mosel is no Golf 6", {.code = "1K", .year = "2014", .produced = "Mosel"},
         {"16", "Jetta", "A6 (PQ32)", "2011...2018"}},
        {"2012 from Osnabrueck", {.code = "1K", .year = "2012", .produced = "Osnabrueck"},
         {"517", "Golf", "A6 (PQ36)", "2012...2016", "Cabrio"}},
        {"part number 5K6", {.code = "1K", .year = "2010", .partNo = "5K6"},
         {"5K1", "Golf 6", "A6 (PQ36)", "2009...2013"}},
        {"part number 5M0", {.code = "1K", .year = "2010", .partNo = "5M0"},
         {"52", "Golf", "A5 (PQ35)", "2009...2014", "Plus"}},
        {"the serial rule overrides the chain: Osnabrueck 2012 serial 700000",
         {.code = "1K", .year = "2012", .serial = "700000", .produced = "Osnabrueck"},
         {"AJ", "Golf", "A5 (PQ35)", "2010...2014", "Stationcar"}},
        {"an unreadable serial still gets the chain", {.code = "1K", .year = "2010", .serial = "??????"},
         {"16", "Jetta", "A6 (PQ32)", "2011...2018"}},
    });
}

// Plant M has its own rules before 2009 and does not fall back to the general ones. Its serial
// limit is strict on both sides, so 249999 and 250001 each get a row and 250000 gets none. For the
// default plant the limit is one-sided: 500001 is a Golf Plus, while 500000 still counts as a Golf
// 5. The empty year belongs here because an empty text sorts before "2009".
TEST(ModelTypeVw, Golf5Before2009) {
    CheckCases({
        {"Mexico below 250000", {.code = "1K", .year = "2008", .serial = "249999", .plant = 'M'},
         {"1K2", "Jetta", "A5 (PQ35)", "2005...2010"}},
        {"Mexico above 250000", {.code = "1K", .year = "2008", .serial = "250001", .plant = 'M'},
         {"1K2 or 1K5", "Jetta or Golf", "A5 (PQ35)", "2005..10 or 20", "Sedan or Variant"}},
        {"Mexico exactly 250000", {.code = "1K", .year = "2008", .serial = "250000", .plant = 'M'},
         {"None", "", "", ""}},
        {"Golf Plus above 500000", {.code = "1K", .year = "2007", .serial = "500001"},
         {"5M", "Golf", "A5 (PQ35)", "2004...2009", "Plus"}},
        {"Golf 5", {.code = "1K", .year = "2007", .serial = "500000"}, {"1K1", "Golf 5", "A5 (PQ35)", "2003...2009"}},
        {"an empty year sorts first", {.code = "1K", .year = ""}, {"1K1", "Golf 5", "A5 (PQ35)", "2003...2009"}},
        {"the plant letter is read only in 2009", {.code = "1K", .year = "2008", .plant = 'B'},
         {"1K1", "Golf 5", "A5 (PQ35)", "2003...2009"}},
    });
}

// For 2009 the serial is looked at before the plant letter. Below 199999 the row is settled at
// once, so P with 150000 gives plain 1K. Above that each plant has its own limits: P changes to
// Golf 6 above 400000 and G above 400044. W climbs in steps: 300001 gives 1K1, 300002 gives 1K5
// and 409002 gives 5K. The case for U uses 216921 because a serial such as 16921 would already be
// settled by the first step.
TEST(ModelTypeVw, Golf5And6In2009) {
    // The last row depends on two steps writing to the same record. Serial 600000 first writes the
    // Golf Plus row with variant "Plus". Plant B then overwrites the result, model and years but
    // leaves the variant alone, so "Plus" stays beside 1K1. The row for W above 409001 does the
    // opposite and empties the variant, turning "X" into "". Reordering the steps or clearing the
    // variant between them changes these results.
    CheckCases({
        {"below 199999 ignores the plant letter", {.code = "1K", .year = "2009", .serial = "150000", .plant = 'P'},
         {"1K", "Golf 5", "A5 (PQ35)", "2003...2009"}},
        {"P above 400000", {.code = "1K", .year = "2009", .serial = "450000", .plant = 'P'},
         {"5K", "Golf 6", "A6 (PQ36)", "2009.."}},
        {"P up to 400000", {.code = "1K", .year = "2009", .serial = "400000", .plant = 'P'},
         {"1K5", "Golf", "A5 (PQ35)", "2008...2009", "Variant"}},
        {"B", {.code = "1K", .year = "2009", .serial = "450000", .plant = 'B'},
         {"1K1", "Golf 5", "A5 (PQ35)", "2003..2009"}},
        {"A", {.code = "1K", .year = "2009", .serial = "450000", .plant = 'A'},
         {"1K2", "Jetta", "A5 (PQ35)", "2005...2010"}},
        {"W outside Europe", {.code = "1K", .year = "2009", .serial = "450000", .pos4to6 = "AB1"},
         {"5K", "Golf 6 R32", "A6 (PQ36)", "2009..", "US"}},
        {"W above 409001 empties the variant", {.code = "1K", .year = "2009", .serial = "409002", .variant = "X"},
         {"5K", "Golf 6", "A6 (PQ36)", "2009..", ""}},
        {"W above 300001", {.code = "1K", .year = "2009", .serial = "300002"},
         {"1K5", "Golf", "A5 (PQ35)", "2008...2009", "Variant"}},
        {"W up to 300001", {.code = "1K", .year = "2009", .serial = "300001"},
         {"1K1", "Golf", "A5 (PQ35)", "2008...2009"}},
        {"U above 16920", {.code = "1K", .year = "2009", .serial = "216921", .plant = 'U'},
         {"5K", "Golf 6", "A6 (PQ36)", "2009.."}},
        {"G up to 400044", {.code = "1K", .year = "2009", .serial = "400044", .plant = 'G'},
         {"1K5", "Golf", "A5 (PQ35)", "2008...2009", "Variant"}},
        {"G above 400044", {.code = "1K", .year = "2009", .serial = "400045", .plant = 'G'},
         {"5K", "Golf 6", "A6 (PQ36)", "2009.."}},
        {"M above 250000", {.code = "1K", .year = "2009", .serial = "300000", .plant = 'M'},
         {"1K2 or 1K5", "Jetta or Golf", "A5 (PQ35)", "2005..10 or 20", "Sedan or Variant"}},
        {"Golf Plus above 900000 from an unlisted plant", {.code = "1K", .year = "2009", .serial = "900001", .plant = 'K'},
         {"52", "Golf", "A5 (PQ35)", "2009...2014", "Plus"}},
        {"5M above 500000 then the plant letter B", {.code = "1K", .year = "2009", .serial = "600000", .plant = 'B'},
         {"1K1", "Golf 5", "A5 (PQ35)", "2003..2009", "Plus"}},
    });
}

// The serial separates the Up! from the E-Up! at 900000, and the year then chooses the row within
// each. Serial 900001 gives BL1 in 2016, BL2 in 2018 and BL3 in 2020. The limit belongs to neither
// side, so exactly 900000 gets no row.
TEST(ModelTypeVw, UpAndEUp) {
    CheckCases({
        {"2017 Up!", {.code = "AA", .year = "2017", .serial = "899999"}, {"122", "Up!", "(NSF)", "2017...2024"}},
        {"2018 E-Up!", {.code = "AA", .year = "2018", .serial = "900001"}, {"BL2", "E-Up!", "(NSF)", "2017...2019"}},
        {"2020 E-Up!", {.code = "AA", .year = "2020", .serial = "900001"}, {"BL3", "E-Up!", "(NSF)", "2020...2024"}},
        {"2020 exactly 900000", {.code = "AA", .year = "2020", .serial = "900000"}, {"None", "", "", ""}},
        {"2016 E-Up!", {.code = "AA", .year = "2016", .serial = "900001"}, {"BL1", "E-Up!", "(NSF)", "2014...2024"}},
    });
}

// Most rows here are the other side of a limit whose first side is in EveryKeyOnce: 1T gives 1T
// for 2015 there and 5T for 2016 here. 6N has a gap instead of a single limit, so 1999 falls
// between its two rows and gives nothing.
TEST(ModelTypeVw, YearRules) {
    // Several keys need more than the year. CA in 2020 is CM at the default serial 123456 but goes
    // back to CA from 500000 on, with the limit itself on the upper side. BZ also includes its
    // limit, so 500000 is already BZ2. The Beetle under key 16 needs both part number 5C5 and a
    // serial above 400000, so 400000 with the same part number stays a Jetta.
    CheckCases({
        {"1T 2016", {.code = "1T", .year = "2016"}, {"5T", "Touran", "A7 MQB (PQ37)", "2016..."}},
        {"3B 2000", {.code = "3B", .year = "2000"}, {"3B", "Passat", "B5 (PL45/451/452)", "..."}},
        {"6N 2001", {.code = "6N", .year = "2001"}, {"6N2", "Polo", "A03 (230/231)", "2001...2002"}},
        {"6N 1999", {.code = "6N", .year = "1999"}, {"None", "", "", ""}},
        {"9N 2004", {.code = "9N", .year = "2004"}, {"9N1", "Polo", "A04 (PQ24)", "2002...2005"}},
        {"6R 2014", {.code = "6R", .year = "2014"}, {"6R1", "Polo", "A05 (PQ25)", "2010...2014"}},
        {"1G 1991", {.code = "1G", .year = "1991"}, {"19E", "Golf/Jetta 2", "A2 ()", "1984...1992"}},
        {"AW 2022", {.code = "AW", .year = "2022"}, {"AE1", "Polo", "MQB A0 (PQ27)", "2022..."}},
        {"CR 2024", {.code = "CR", .year = "2024"}, {"RC", "Touareg", "MLBevo (PQ53)", "2024..."}},
        {"60 in 2021", {.code = "60", .year = "2021"}, {"60", "Polo/Vento", "A04 (PQ24)", "2010..."}},
        {"60 serial 100000", {.code = "60", .year = "2018", .serial = "100000"},
         {"60", "Polo/Vento", "A04 (PQ24)", "2010..."}},
        {"CA 2020 below 500000", {.code = "CA", .year = "2020"},
         {"CM", "Atlas Cross Sport", "MQB (PQ41)", "2020...", "US-Model"}},
        {"CA 2020 from 500000", {.code = "CA", .year = "2020", .serial = "500000"},
         {"CA", "Atlas", "MQB (PQ41)", "2017...", "US-Model"}},
        {"BZ from 500000", {.code = "BZ", .serial = "500000"}, {"BZ2", "Virtus", "MQB A0 (PQ27)", "2018..."}},
        {"E2 below 50000", {.code = "E2", .serial = "049999"}, {"E2", "ID.4", "MEB (PQE3)", "2021..."}},
        {"B2 from Argentina", {.code = "B2", .wmi = "8AW"}, {"CQ", "Taos", "MQB A1 (PQ37)", "2022...", "SUV"}},
        {"16 Beetle", {.code = "16", .serial = "400001", .partNo = "5C5"}, {"5C", "Beetle", "A5 (PQ35)", ""}},
        {"16 part 5C5 but serial 400000", {.code = "16", .serial = "400000", .partNo = "5C5"},
         {"162", "Jetta", "A6 (PQ32)", "2011..."}},
        {"AT up to 400000", {.code = "AT", .serial = "400000"}, {"None", "", "", ""}},
    });
}

// The plant letter K is decisive in both years tried, 2020 and 2023, and gives the cabriolet. For
// the other cases 2022 is the changeover year, divided by the serial: 100000 is still A1 and
// 100001 is D1. By 2024 even serial 1 gives D1. The A1 row for 2022 also has its own years text,
// "2018...2022", where 2015 gives "2018...2021".
TEST(ModelTypeVw, TRoc) {
    CheckCases({
        {"cabriolet", {.code = "A1", .year = "2023", .plant = 'K'},
         {"AC", "T-Roc", "MQB A1 (PQ27)", "2020...", "Cabriolet"}},
        {"2022 above 100000", {.code = "A1", .year = "2022", .serial = "100001"},
         {"D1", "T-Roc", "MQB A1 (PQ27)", "2022..."}},
        {"2024", {.code = "A1", .year = "2024", .serial = "000001"}, {"D1", "T-Roc", "MQB A1 (PQ27)", "2022..."}},
        {"2022 up to 100000", {.code = "A1", .year = "2022", .serial = "100000"},
         {"A1", "T-Roc", "MQB A1 (PQ27)", "2018...2022"}},
    });
}

// 2015 is the changeover year and is divided by serial into four bands: 69999 gives the old 36,
// 123456 gives 3G2, 400001 gives the estate 3G5 and 800001 gives the CC 358. Before that a serial
// above 500000 means a CC, unless the country is China: 500001 in 2010 gives 35 without a country
// but the Magotan B6 with it. From 2016 on the year picks the row.
TEST(ModelTypeVw, Passat3C) {
    CheckCases({
        {"CC before 2015", {.code = "3C", .year = "2010", .serial = "500001"},
         {"35", "Passat CC", "B7 (PQ46)", "2009...2012"}},
        {"Magotan B6 from China", {.code = "3C", .year = "2010", .serial = "500001", .country = "China"},
         {"3C2/3C5", "Magotan (Passat)", "B6 (PQ46)", "2006...2010", "Limosine/Estate"}},
        {"Magotan B7 from China", {.code = "3C", .year = "2012", .serial = "500001", .country = "China"},
         {"36", "Magotan (Passat)", "B7 (PQ46)", "2011..."}},
        {"B7 2012", {.code = "3C", .year = "2012", .serial = "500000"}, {"36", "Passat", "B7 (PQ46)", "2011...2015"}},
        {"B6 2011", {.code = "3C", .year = "2011"}, {"3C2/3C5", "Passat", "B6 (PQ46)", "2006...2010", "Limosine/Estate"}},
        {"2015 estate", {.code = "3C", .year = "2015", .serial = "400001"},
         {"3G5", "Passat Stc.", "B8 MQB (PQ48)", "2015...2019"}},
        {"2015 CC", {.code = "3C", .year = "2015", .serial = "800001"}, {"358", "CC", "B7 (PQ46)", "2012..."}},
        {"2015 below 70000", {.code = "3C", .year = "2015", .serial = "069999"},
         {"36", "Passat", "B7 (PQ46)", "2011...2015"}},
        {"2016", {.code = "3C", .year = "2016"}, {"3G", "Passat", "B8 MQB (PQ48)", "2015...2019"}},
        {"2020", {.code = "3C", .year = "2020"}, {"CB", "Passat Sedan/Stc.", "B8? MQB (PQ48)", "2020...2024"}},
    });
}

// In 2016 the old model sits in a middle band of serials: 300000 and 800000 both give AD, while
// 500000 gives 5N, so one greater-than test cannot replace the rule. Later years go by the year
// alone until the plant is looked at. Puebla then replaces the year's row, turning AX for 2021
// into BW "Allspace".
TEST(ModelTypeVw, Tiguan5N) {
    CheckCases({
        {"2016 serial 300000", {.code = "5N", .year = "2016", .serial = "300000"},
         {"AD", "Tiguan", "MQB (PQ37)", "2016..2020"}},
        {"2016 serial 500000", {.code = "5N", .year = "2016", .serial = "500000"},
         {"5N", "Tiguan", "A5 (PQ36)", "2007..2018"}},
        {"2016 serial 800000", {.code = "5N", .year = "2016", .serial = "800000"},
         {"AD", "Tiguan", "MQB (PQ37)", "2016..2020"}},
        {"2019", {.code = "5N", .year = "2019"}, {"AD", "Tiguan", "MQB (PQ37)", "2018..2020"}},
        {"2021", {.code = "5N", .year = "2021"}, {"AX", "Tiguan", "MQB (PQ37)", "2021..2024"}},
        {"Puebla overrides", {.code = "5N", .year = "2021", .produced = "Puebla"},
         {"BW", "Tiguan", "MQB (PQ37)", "2018..", "Allspace"}},
    });
}

// A VIN starting 3VW is settled first and later rules leave it alone. After that the same clue can
// mean different rows by year: part 510 gives AN1 in 2018 but AM1 in 2017, and AM1 itself carries
// "2014...2017" in 2017 but "2014...2020" in 2014. The e-Golf needs a high serial together with
// its part number, 5GE in the 2018 case and 5GG in the 2014 case.
TEST(ModelTypeVw, Golf7) {
    // Shared by the rows that carry this exact platform text. The 2014 Mexico estate spells its
    // own, "A7 (MQB/PQ37)", although the 2018 Mexico estate with the same result BX5 uses this
    // one, so the two must not be merged.
    const char* p = "A7 MQB (PQ37)";
    // For 2014 a serial above 500000 is not enough by itself. At 600000 part 510 gives the
    // Sportsvan, 5G0 the estate and Mexico the US estate, but with none of these clues there is no
    // row. In 2017 the variant is written even when it is empty, so an "X" from before is cleared.
    CheckCases({
        {"US Golf from 3VW, nothing later changes it", {.code = "AU", .year = "2016", .serial = "400000", .wmi = "3VW"},
         {"AU1", "Golf 7", p, "2015...", "Golf US"}},
        {"US estate from 3VW", {.code = "AU", .year = "2019", .serial = "500001", .wmi = "3VW"},
         {"BX", "Golf 7", p, "2015...2020", "Estate US"}},
        {"2018 e-Golf", {.code = "AU", .year = "2018", .serial = "900001", .partNo = "5GE"},
         {"BE", "Golf 7", p, "2015...2020", "E-Golf"}},
        {"2018 Sportsvan", {.code = "AU", .year = "2018", .partNo = "510"}, {"AN1", "Golf 7", p, "2018...2020", "Sportsvan"}},
        {"2017 Sportsvan", {.code = "AU", .year = "2017", .partNo = "517"}, {"AM1", "Golf 7", p, "2014...2017", "Sportsvan"}},
        {"2017 Sportsvan 510", {.code = "AU", .year = "2017", .partNo = "510"},
         {"AM1", "Golf 7", p, "2014...2017", "Sportsvan"}},
        {"2017 below 500000", {.code = "AU", .year = "2017", .variant = "X"}, {"BQ", "Golf 7", p, "2017...2020", ""}},
        {"2017 above 800000", {.code = "AU", .year = "2017", .serial = "800001"}, {"5G", "Golf 7", p, "2013...2017", ""}},
        {"2017 estate by part 5G1", {.code = "AU", .year = "2017", .serial = "600000", .partNo = "5G1"},
         {"BA", "Golf 7", p, "2014...2020", "Estate"}},
        {"2018 estate by engine", {.code = "AU", .year = "2018", .serial = "600000", .engine = "CJZA"},
         {"BV", "Golf 7", p, "2017...2020", "Estate"}},
        {"2018 CUKB", {.code = "AU", .year = "2018", .serial = "600000", .engine = "CUKB"},
         {"BQ", "Golf 7", p, "2017...2020", ""}},
        {"2018 Mexico above 500000", {.code = "AU", .year = "2018", .serial = "600000", .country = "Mexico"},
         {"BX5", "Golf 7", p, "2015...2020", "Estate US"}},
        {"2015 GTE", {.code = "AU", .year = "2015", .serial = "800001"}, {"5G1", "Golf 7", p, "2015...2017", "GTE hybrid"}},
        {"2014 e-Golf", {.code = "AU", .year = "2014", .serial = "900001", .partNo = "5GG"},
         {"BE", "Golf 7", p, "2015...2020", "E-Golf"}},
        {"2014 Mexico estate", {.code = "AU", .year = "2014", .serial = "600000", .country = "Mexico"},
         {"BX5", "Golf 7", "A7 (MQB/PQ37)", "2015...2020", "Estate US"}},
        {"2014 Sportsvan", {.code = "AU", .year = "2014", .serial = "600000", .partNo = "510"},
         {"AM1", "Golf 7", p, "2014...2020", "Sportsvan"}},
        {"2014 estate", {.code = "AU", .year = "2014", .serial = "600000", .partNo = "5G0"},
         {"BA", "Golf 7", p, "2014...2020", "Estate"}},
        {"2014 above 500000 without part", {.code = "AU", .year = "2014", .serial = "600000"}, {"None", "", "", ""}},
        {"2014 GTI", {.code = "AU", .year = "2014", .partNo = "5G6"}, {"5G1", "Golf 7", p, "2013...2017", "GTI"}},
        {"2014 Mexico below 100000", {.code = "AU", .year = "2014", .serial = "099999", .country = "Mexico"},
         {"AU1", "Golf 7", p, "2015...2020", "Golf US"}},
        {"2012 writes nothing", {.code = "AU", .year = "2012"}, {"None", "", "", ""}},
    });
}

// The part number has to stay unset in these rows. With 5G1 the same year and serial are decided
// earlier and give the estate BA, as the Golf7 test shows. Left undecided, engine CUKB and country
// Mexico lead to the same rows as they do for 2018.
TEST(ModelTypeVw, Golf7After2016WhenNoEarlierRuleDecided) {
    // 2017 between 500000 and 800000 without a telling part number: step 3 decides.
    CheckCases({
        {"2017 serial 600000", {.code = "AU", .year = "2017", .serial = "600000", .engine = "CUKB"},
         {"BQ", "Golf 7", "A7 MQB (PQ37)", "2017...2020", ""}},
        {"2017 Mexico serial 600000", {.code = "AU", .year = "2017", .serial = "600000", .country = "Mexico"},
         {"BX5", "Golf 7", "A7 MQB (PQ37)", "2015...2020", "Estate US"}},
    });
}

// The rules change with the year. The 2009 cases turn on the serial: 100000 is a Golf 5, 500001 a
// Golf Plus, and 300000 lies between the two and gets nothing. In 2008 the plant letter decides
// first, and M then has three bands, shown by 123456, 300000 and 500001. From 2011 the place of
// production, part number and country take over, and part 5C6 turns the Mexican AJ into 16. A
// negative serial gets no row before 2011.
TEST(ModelTypeVw, UsJettaAndGolf) {
    CheckCases({
        {"negative serial before 2011", {.code = "AJ", .year = "2009", .serial = "-00001"}, {"None", "", "", ""}},
        {"2009 Golf 5", {.code = "AJ", .year = "2009", .serial = "100000"},
         {"1K", "Golf 5", "A5 (PQ35)", "2003...2009", "US-Model"}},
        {"2009 Golf Plus", {.code = "AJ", .year = "2009", .serial = "500001"},
         {"5M", "Golf", "A5 (PQ35)", "2004...2008", "US-Model Plus"}},
        {"2009 middle serial", {.code = "AJ", .year = "2009", .serial = "300000"}, {"None", "", "", ""}},
        {"2010 W after 2009", {.code = "AJ", .year = "2010", .serial = "000001"},
         {"5K", "Golf 6", "A6 (PQ36)", "2009..", "US-Model"}},
        {"2008 W up to 415461", {.code = "AJ", .year = "2008", .serial = "415461"},
         {"1K5", "Golf", "A5 (PQ35)", "2008...2009", "US-Model Variant"}},
        {"2008 P above 400000", {.code = "AJ", .year = "2008", .serial = "400001", .plant = 'P'},
         {"5K", "Golf 6", "A6 (PQ36)", "2009..", "US-Model"}},
        {"2008 M below 250000", {.code = "AJ", .year = "2008", .plant = 'M'},
         {"1K2", "Jetta", "A5 (PQ35)", "2005...2010", "US-Model"}},
        {"2008 M above 250000", {.code = "AJ", .year = "2008", .serial = "300000", .plant = 'M'},
         {"1K2 or 1K5", "Jetta or Golf", "A5 (PQ35)", "2005..10 or 20", "US Sedan"}},
        {"2008 M above 500000", {.code = "AJ", .year = "2008", .serial = "500001", .plant = 'M'},
         {"AJ", "Jetta", "A5 (PQ36)", "2009..2010", "US Variant"}},
        {"2008 other plant", {.code = "AJ", .year = "2008", .plant = 'B'}, {"None", "", "", ""}},
        {"2012 Osnabrueck", {.code = "AJ", .year = "2012", .produced = "Osnabrueck"},
         {"517", "Golf", "A6 (PQ36)", "2012...", "US-Model Cabrio"}},
        {"5K7", {.code = "AJ", .year = "2011", .partNo = "5K7"}, {"5K", "Golf 6", "A6 (PQ36)", "2009...2013", "US-Model"}},
        {"5M", {.code = "AJ", .year = "2011", .partNo = "5M"}, {"52", "Golf Plus", "A5 (PQ35)", "...", "US-Model"}},
        {"Mexico", {.code = "AJ", .year = "2011", .country = "Mexico"},
         {"AJ", "Jetta", "A6 (PQ36)", "2011...", "US-Model"}},
        {"Mexico with 5C6", {.code = "AJ", .year = "2011", .country = "Mexico", .partNo = "5C6"},
         {"16", "Jetta", "A6 (PQ36)", "2011...2018", "US-Model"}},
    });
}

// AN has a CC branch chosen by serial. At 500000 the year 2012 gives 357 and 2013 gives 358, while
// the default 123456 in 2015 gives the ordinary 36. The 2010 and 2019 cases use that default
// serial and are settled by the year.
TEST(ModelTypeVw, UsPassatAndTiguan) {
    CheckCases({
        {"AN 2019 Arteon", {.code = "AN", .year = "2019"}, {"3H", "Arteon", "MQB (PQ48)", "2019...", "US-Limosine/Estate"}},
        {"AN 2010", {.code = "AN", .year = "2010"}, {"3C2/3C5", "Passat", "B6 (PQ46)", "2009...2010", "US-Limosine/Estate"}},
        {"AN CC 2012", {.code = "AN", .year = "2012", .serial = "500000"}, {"357", "Passat CC", "B7 (PQ46)", "2011...", "US-Model"}},
        {"AN CC 2013", {.code = "AN", .year = "2013", .serial = "500000"}, {"358", "CC", "B7 (PQ46)", "2012...", "US-Model"}},
        {"AX 2019", {.code = "AX", .year = "2019"}, {"BW", "Tiguan", "MQB A2 (PQ37)", "2017..", "US-Model"}},
    });
}

// Only a few rows fill the shown model year, and the text comes from the rule and is not a copy of
// the record. AX with a record year of 2018 shows 2017, one year less, whereas BU shows 2018
// unchanged. Unlike the other shown fields it has no leading space, and it is empty when no rule
// writes it. For both keys 2018 still counts and 2019 no longer does.
TEST(ModelTypeVw, ModelYearShownWithPrCode) {
    const Out ax = Decode({.code = "AX", .year = "2018"});
    EXPECT_EQ(ax.shownMYear, "2017 [PR-S0B]");
    EXPECT_EQ(ax.MYear, "2018") << "the record keeps its year";
    EXPECT_EQ(Decode({.code = "AX", .year = "2019"}).shownMYear, "");
    EXPECT_EQ(Decode({.code = "BU", .year = "2018"}).shownMYear, "2018 [PR-S0B]");
    EXPECT_EQ(Decode({.code = "BU", .year = "2019"}).shownMYear, "");
}

// The hybrids differ from the plain cars in the model text, not in the result code: both are CD,
// or CG for the Variant. The serial bands depend on the year, since 800001 is a CD hybrid in 2020
// but a CG hybrid in 2021. In 2021 the plain car follows the hybrid band, so 300001 is a hybrid
// and 500000 is not. 2024 is the changeover: 400000 stays CD, 550000 becomes DA and 700000 becomes
// DB, and in 2025 even 100000 is DA.
TEST(ModelTypeVw, Golf8) {
    const char* p = "MQBevo (PQ38)";
    CheckCases({
        {"2019 writes nothing", {.code = "CD", .year = "2019"}, {"None", "", "", ""}},
        {"2020", {.code = "CD", .year = "2020"}, {"CD", "Golf 8", p, "2020...2024"}},
        {"2020 hybrid", {.code = "CD", .year = "2020", .serial = "800001"}, {"CD", "Golf 8 Hybrid", p, "2020...2024"}},
        {"2021 hybrid", {.code = "CD", .year = "2021", .serial = "300001"}, {"CD", "Golf 8 Hybrid", p, "2020...2024"}},
        {"2021 variant", {.code = "CD", .year = "2021", .serial = "500001"}, {"CG", "Golf 8 Variant", p, "2020...2024"}},
        {"2021 variant hybrid", {.code = "CD", .year = "2021", .serial = "800001"},
         {"CG", "Golf 8 Var hybrid", p, "2020...2024"}},
        {"2021 serial 500000", {.code = "CD", .year = "2021", .serial = "500000"}, {"CD", "Golf 8", p, "2020...2024"}},
        {"2024 serial 400000", {.code = "CD", .year = "2024", .serial = "400000"}, {"CD", "Golf 8", p, "2020...2024"}},
        {"2024 serial 550000", {.code = "CD", .year = "2024", .serial = "550000"}, {"DA", "Golf 8", p, "2025..."}},
        {"2024 serial 700000", {.code = "CD", .year = "2024", .serial = "700000"}, {"DB", "Golf 8 Variant", p, "2025..."}},
        {"2025", {.code = "CD", .year = "2025", .serial = "100000"}, {"DA", "Golf 8", p, "2025..."}},
    });
}
