// The model tables of Bentley, VW commercial vehicles, Porsche, Lamborghini,
// Bugatti and the small makes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model_test_util.h"
#include "vehicle/model_table_rules.h"

using namespace modeltest;

namespace {

// Copies the keys in row order and keeps duplicates. Comparing the result with a vector literal
// therefore checks the number of rows, their spelling and their order together; a row that is
// added, moved or repeated makes the comparison fail.
std::vector<std::string> KeysOf(std::span<const ostrevik::model_table::KeyEntry> table) {
    std::vector<std::string> keys;
    for (const auto& e : table) keys.emplace_back(e.key);
    return keys;
}

// Values for In::make, which picks the tables a VIN is looked up in. The small makes further down
// are written as plain numbers from 11 to 19.
constexpr int kBentley = 5, kCommercial = 6, kPorsche = 8, kLambo = 9, kBugatti = 10;

// The engine fields a row left.
struct Engine {
    // These are texts, not numbers, and are compared character by character. An empty string is an
    // expectation too: it says the field must have stayed empty, not that it goes unchecked.
    const char* engine;
    const char* power;
    // Written with a decimal comma, as in "5,2"; a decoder that wrote "5.2" would fail.
    const char* vol;
    const char* cyl;
};

// A macro and not a function, so that a failure is reported at the line of the test that used it.
// The arguments are expanded four times, so pass a stored Out and not a call to Decode. An Engine
// literal needs its own parentheses, because the preprocessor would otherwise split it at the
// commas inside the braces. The checks are EXPECTs, so one wrong field does not hide the others.
#define EXPECT_ENGINE(out, want, why)                    \
    do {                                                 \
        EXPECT_EQ((out).Engine, (want).engine) << (why); \
        EXPECT_EQ((out).Power, (want).power) << (why);   \
        EXPECT_EQ((out).Vol, (want).vol) << (why);       \
        EXPECT_EQ((out).Cyl, (want).cyl) << (why);      \
    } while (0)

}  // namespace

// Pins the row order of the larger tables. A new row has to be entered here at its exact place as
// well as in the test that decodes one VIN per key, otherwise this comparison fails.
TEST(ModelTypeOtherMakes, KeysInSearchOrder) {
    using namespace ostrevik::model_table;
    // Bentley has two tables: one is searched by the model code, the other by the first two
    // characters of VIN 4-6. The tests below check each alone and then both together.
    EXPECT_EQ(KeysOf(BentleyModelCodeTable()),
              (std::vector<std::string>{"3W", "ZA", "5F", "3Y", "8F", "4V", "ZV", "ZG", "3S"}));
    EXPECT_EQ(KeysOf(BentleyBodyTable()),
              (std::vector<std::string>{"BE", "CE", "DE", "DR", "BB", "FH", "FN", "CF", "CR", "CU", "EN",
                                        "FF", "LF", "FB", "BA", "FR", "CG", "AF", "LC", "CP", "AB", "EC",
                                        "AM", "GU", "CT", "GT", "FJ", "CX", "AC", "DU", "FT"}));
    EXPECT_EQ(KeysOf(VwCommercialTable()),
              (std::vector<std::string>{"2D", "2E", "2K", "2H", "9K", "7D", "7J", "7H", "2F", "70", "SY", "5Z", "SZ",
                                        "SV", "SK", "ST", "EB", "T1", "TW"}));
    EXPECT_EQ(KeysOf(PorscheTable()),
              (std::vector<std::string>{"9P", "92", "97", "98", "99", "A9", "95", "9Y", "AY", "A2", "Y1", "A5"}));
    EXPECT_EQ(KeysOf(BugattiTable()), (std::vector<std::string>{"5B"}));
    EXPECT_TRUE(SmallMakeTable(13).empty()) << "Scania has no list";
}

// --- Bentley and Rolls-Royce ---

TEST(ModelTypeBentley, ModelCodeWritesOnlyTheModelType) {
    // The model type can depend on the year. 3W stays 3W in 2011 and becomes 39 in 2012; ZA goes
    // through three steps, 3W8 in 2011, 39 in 2012 and 4W in 2014. ZV and ZG show that a key may
    // also stand for another type, 4V and 3S.
    struct {
        const char* code;
        const char* year;
        const char* mtype;
    } cases[] = {
        {"3W", "2011", "3W"}, {"3W", "2012", "39"}, {"ZA", "2011", "3W8"}, {"ZA", "2012", "39"},
        {"ZA", "2014", "4W"}, {"5F", "2015", "5F"}, {"3Y", "2015", "3Y"},  {"8F", "2015", "8F"},
        {"4V", "2015", "4V"}, {"ZV", "2015", "4V"}, {"ZG", "2015", "3S"},  {"3S", "2015", "3S"},
    };
    for (const auto& c : cases) {
        // No VIN 4-6 is set here, so the body table has nothing to match and the result comes from
        // the model code. That is why Model has to remain empty.
        const Out out = Decode({.make = kBentley, .code = c.code, .year = c.year, .wmi = "SCB"});
        EXPECT_EQ(out.result, c.mtype) << c.code << " " << c.year;
        EXPECT_EQ(out.Model, "") << c.code;
    }
}

TEST(ModelTypeBentley, EveryBodyKeyOnce) {
    // ZZ is not a key of the model code table, so whatever comes out was written by the body row.
    // Where that row has no model type of its own, the result is "None", as for BB and FH. The
    // third character, 1, only fills the field: the key BE is found from "BE1".
    auto in = [](const char* body) { return In{.make = kBentley, .code = "ZZ", .wmi = "SCB", .pos4to6 = body}; };
    CheckCases({
        {"BE", in("BE1"), {"3W2", "Continental Flying Spur", "D1 (B72)", "2006...2013"}},
        {"CE", in("CE1"), {"3W3", "Continental GT", "D1 (B71)", "2004...2010"}},
        {"DE", in("DE1"), {"3W4", "Continental GTC", "D1 (B73)", "2007...2011"}},
        {"DR", in("DR1"), {"3W4", "Continental GTC", "D1 (B73)", "2007...2011"}},
        {"BB", in("BB1"), {"None", "Mulsanne", "D1 (?)", "2011..."}},
        {"FH", in("FH1"), {"None", "New Continental GT", "? (PQ62)", "2012...", "US-Model"}},
        {"FN", in("FN1"), {"None", "New Continental GT", "? (PQ62)", "2012..."}},
        {"CF", in("CF1"), {"3W3", "Continental GT speed", "D1 (B71)", "2006...2010"}},
        {"CR", in("CR1"), {"3W3", "Continental GT", "D1 (B71)", "2004...2010"}},
        {"CU", in("CU1"), {"None", "Continental Supersports", "D1 (B73)", "2009...2010"}},
        {"EN", in("EN1"), {"4W2", "Continental Flying Spur", "? (?)", "2014...2019"}},
        {"FF", in("FF1"), {"None", "New Continental GT", "? (PQ62)", "2018..."}},
        {"LF", in("LF1"), {"None", "Arnage", "? ()", "1998...2009", "Series 2"}},
        {"FB", in("FB1"), {"393", "Continental GT", "? (PQ62)", "2012...2017"}},
        {"BA", in("BA1"), {"None", "Mulsanne", "D1 (?)", "2011..."}},
        {"FR", in("FR1"), {"393", "Continental GT", "? (PQ62)", "2012...2017"}},
        {"CG", in("CG1"), {"None", "Continental Supersports", "D1 (B73)", "2009...2010"}},
        {"AF", in("AF1"), {"4V1", "Bentayga", "(BY63)", "2017..."}},
        {"LC", in("LC1"), {"None", "Arnage", "? ()", "1998...2009", ""}},
        {"CP", in("CP1"), {"3W3", "Continental GT speed", "D1 (B71)", "2006...2010"}},
        {"AB", in("AB1"), {"4V1", "Bentayga", "(BY63)", "2017..."}},
        {"EC", in("EC1"), {"4W2", "Flying Spur", "? (?)", "2014...2019"}},
        {"AM", in("AM1"), {"4V1", "Bentayga", "(BY63)", "2017..."}},
        {"GU", in("GU1"), {"394", "Continental GT", "? (PQ62)", "2012...2017"}},
        {"CT", in("CT1"), {"3S3", "New Continental GT", "? (PQ62)", "2018..."}},
        {"GT", in("GT1"), {"394", "Continental GT", "? (PQ62)", "2012...2017"}},
        {"FJ", in("FJ1"), {"393", "Continental GT", "? (PQ62)", "2012...2017"}},
        {"CX", in("CX1"), {"3S3", "New Continental GT", "? (PQ62)", "2018..."}},
        {"AC", in("AC1"), {"4V1", "Bentayga", "(BY63)", "2017..."}},
        {"DU", in("DU1"), {"3W7", "Continental Supers. Convert", "D1 (B73)", "2009...2013"}},
        {"FT", in("FT1"), {"393", "New Continental GT", "? (PQ62)", "2018..."}},
    });
}

// Keeps the order of the two lookups. The model code 3W of 2012 gives 39 in each of these VINs,
// and the body row then adds the name and, if it has one, its own model type.
TEST(ModelTypeBentley, BothLookupsAreMade) {
    const Out mulsanne = Decode({.make = kBentley, .code = "3W", .year = "2012", .wmi = "SCB", .pos4to6 = "BB1"});
    EXPECT_EQ(mulsanne.result, "39") << "the body row has no model type";
    EXPECT_EQ(mulsanne.Model, "Mulsanne");
    // This case tells the order apart. The code gives 39 and the body row CE gives 3W3; if the
    // model code were looked up last, the result would be 39 again.
    const Out gt = Decode({.make = kBentley, .code = "3W", .year = "2012", .wmi = "SCB", .pos4to6 = "CE1"});
    EXPECT_EQ(gt.result, "3W3") << "the body row replaces it";
    // DU is checked for its engine fields as well, which shows that a body row can fill engine,
    // power, volume and cylinders besides the name.
    const Out du = Decode({.make = kBentley, .code = "3W", .year = "2012", .wmi = "SCB", .pos4to6 = "DU1"});
    EXPECT_ENGINE(du, (Engine{"CKHA", "630", "6,0", "W12"}), "DU");
    EXPECT_EQ(du.Model, "Continental Supers. Convert");
}

// --- VW commercial vehicles ---

TEST(ModelTypeVwCommercial, EveryKeyOnce) {
    // The year is 2015 for each key, so a key with year rules shows the branch for 2015: 2K comes
    // out as 2C and 7J as 7F. The years in the expected rows are display text and do not filter:
    // EB is found with 2015 although its row says "2023...".
    auto in = [](const char* code) { return In{.make = kCommercial, .code = code, .year = "2015", .wmi = "WV1"}; };
    CheckCases({
        {"2D", in("2D"), {"2D", "LT", "? (LT2)", "2004...2007"}},
        {"2E", in("2E"), {"2E", "Crafter 30/35/50 facelift", "? (LT3)", "2012..."}},
        {"2K", in("2K"), {"2C", "Caddy", "A5 (PQ35)", "2011...2015"}},
        {"2H", in("2H"), {"2H", "Amarok", "? (VN81)", "..."}},
        {"9K", in("9K"), {"9K", "Caddy", "A03 (?)", "1995...2003"}},
        {"7D", in("7D"), {"7D", "Transporter", "? (T4)", "1996...2003"}},
        {"7J", in("7J"), {"7F", "Transporter", "? (T5.1)", "2010...2015"}},
        {"7H", in("7H"), {"7E", "Transporter", "? (T5.2)", "2010...2015"}},
        {"2F", in("2F"), {"2E", "Crafter 30/35/50 facelift", "? (LT3)", "2012..."}},
        {"70", in("70"), {"7D", "Transporter", "? (T4)", "1996...2003"}},
        {"SY", in("SY"), {"SX", "E-Crafter", "? (VN54)", "2019..."}},
        {"5Z", in("5Z"), {"5Z", "Suran", "A04 (VN24)", "2006..."}},
        {"SZ", in("SZ"), {"SZ", "Crafter-Chassis", "? (VN54)", "2017..."}},
        {"SV", in("SV"), {"7E", "Multivan", "? (T5.2)", "2010...2015"}},
        {"SK", in("SK"), {"SB", "Caddy", "MQBevo (PQ3S)", "2021..."}},
        {"ST", in("ST"), {"ST", "Multivan", "MQBevo (PQ3S)", "2022..."}},
        {"EB", in("EB"), {"EB", "ID-Buzz", "MEB (PQE3)", "2023..."}},
        {"T1", in("T1"), {"T1", "Amarok", "Ford Ranger", "2023..."}},
        {"TW", in("TW"), {"TW", "New Transporter", "Ford Custom", "2025..."}},
    });
}

// Covers the branches that the year 2015 does not reach, mostly at their limits. 7J, for example,
// gives 7J in 2009, 7F in 2012, SF in 2016 and SJ in 2020. 2K changes in the middle of 2011, by
// serial number: 005000 is still 2K, 005001 is already 2C. For SY the plant digit is put in front
// of the serial, so plant 9 with 000001 counts as 9000001 and is a Crafter, while exactly 9000000
// is still the E-Crafter. For 7J in 2012 the make text chooses between two names of the same type.
TEST(ModelTypeVwCommercial, Rules) {
    CheckCases({
        {"2D 2003", {.make = kCommercial, .code = "2D", .year = "2003"}, {"2D", "LT", "? (LT1)", "1997...2003"}},
        {"2E 2011", {.make = kCommercial, .code = "2E", .year = "2011"}, {"2E", "Crafter 30/35/50", "? (LT3)", "2006...2011"}},
        {"2F 2011", {.make = kCommercial, .code = "2F", .year = "2011"}, {"2F", "Crafter 30/35/50", "? (LT3)", "2006...2011"}},
        {"2K 2010", {.make = kCommercial, .code = "2K", .year = "2010"}, {"2K", "Caddy", "A5 (PQ35)", "2004...2011"}},
        {"2K 2011 serial 5000", {.make = kCommercial, .code = "2K", .year = "2011", .serial = "005000"},
         {"2K", "Caddy", "A5 (PQ35)", "2004...2011"}},
        {"2K 2011 serial 5001", {.make = kCommercial, .code = "2K", .year = "2011", .serial = "005001"},
         {"2C", "Caddy", "A5 (PQ35)", "2011..."}},
        {"2K 2016", {.make = kCommercial, .code = "2K", .year = "2016"}, {"SA", "Caddy", "A5? (PQ35)", "2016...2020"}},
        {"7J 2016", {.make = kCommercial, .code = "7J", .year = "2016"}, {"SF", "Transporter", "? (T6/PQ75)", "2016...2019"}},
        {"7J 2009", {.make = kCommercial, .code = "7J", .year = "2009"}, {"7J", "Transporter", "? (T5)", "2003...2009"}},
        {"7J 2012 VW Commercial", {.make = kCommercial, .code = "7J", .year = "2012", .makeText = "VW Commercial"},
         {"7F", "Transp. double cab.", "? (T5.1)", "2010...2015"}},
        {"7J 2012 VW Bus/Van", {.make = kCommercial, .code = "7J", .year = "2012", .makeText = "VW Bus/Van"},
         {"7F", "Transporter", "? (T5.1)", "2010...2015"}},
        {"7J 2020", {.make = kCommercial, .code = "7J", .year = "2020"}, {"SJ", "Transporter", "? (T6.1/VN46)", "2020..."}},
        {"7H 2016", {.make = kCommercial, .code = "7H", .year = "2016"}, {"SG", "Transporter", "? (T6/PQ75)", "2016...2019"}},
        {"7H 2009", {.make = kCommercial, .code = "7H", .year = "2009"}, {"7H", "Transporter", "? (T5)", "2003...2009"}},
        {"7H 2021", {.make = kCommercial, .code = "7H", .year = "2021"}, {"SH", "Transporter", "? (T6.1/VN46)", "2020..."}},
        {"SY from plant 9", {.make = kCommercial, .code = "SY", .serial = "000001", .plant = '9'},
         {"SY", "Crafter", "? (VN54)", "2017..."}},
        {"SY exactly 9000000", {.make = kCommercial, .code = "SY", .serial = "000000", .plant = '9'},
         {"SX", "E-Crafter", "? (VN54)", "2019..."}},
    });
}

// --- Porsche ---

TEST(ModelTypePorsche, EveryKeyOnce) {
    // The year is fixed at 2015, which selects 957, 970 and 991 for the keys 9P, 97 and 99; their
    // other years follow in the next test. The serial starts with a letter, so these rows also
    // have to decode when it is not a plain number.
    auto in = [](const char* code) { return In{.make = kPorsche, .code = code, .year = "2015", .serial = "B23456"}; };
    CheckCases({
        {"9P", in("9P"), {"9P", "Cayenne", "957 (PL71)", "..."}},
        {"92", in("92"), {"92A", "Cayenne", "92A (PL72)", "2011...2018"}},
        {"97", in("97"), {"970", "Panamera", "970 (MSB)", "2009...2015"}},
        {"98", in("98"), {"98", "Boxter?", " ()", ""}},
        {"99", in("99"), {"991", "Carrera/Targa/Cabrio", "991 ()", "2012...2016"}},
        {"A9", in("A9"), {"A9", "Boxter?", " ()", ""}},
        {"95", in("95"), {"95B", "Macan", "B8 MLB", "2014..."}},
        {"9Y", in("9Y"), {"9YA", "Cayenne", "? MLBevo ()", "2018..."}},
        {"AY", in("AY"), {"9Y", "Cayenne US", "? MLBevo ()", "2018..."}},
        {"A2", in("A2"), {"92A", "Cayenne", "92A (PL72)", "2011...2018"}},
        {"Y1", in("Y1"), {"Y1", "Taycan", "J1 (P)", "2020..."}},
        {"A5", in("A5"), {"95B", "Macan", "B8 MLB", "2014...", "US-Model"}},
    });
}

// The same keys in other years. 99 is the one to watch: 2008 gives 997, 2015 gives 991 and 2018
// gives 992, but 2010 falls between the branches. The key is known there, yet no field is written
// and the result is "None".
TEST(ModelTypePorsche, Rules) {
    CheckCases({
        {"9P 2006", {.make = kPorsche, .code = "9P", .year = "2006"}, {"9P", "Cayenne", "955 (PL71)", "..."}},
        {"97 2017", {.make = kPorsche, .code = "97", .year = "2017"}, {"971", "Panamera", "971 (MSB)", "2016..."}},
        {"99 2008", {.make = kPorsche, .code = "99", .year = "2008"}, {"997", "Turbo", "997 ()", "2005...2008"}},
        {"99 2010 writes nothing", {.make = kPorsche, .code = "99", .year = "2010"}, {"None", "", "", ""}},
        {"99 2018", {.make = kPorsche, .code = "99", .year = "2018"}, {"992", "Carrera/Targa", "992 ()", "2017..."}},
    });
}

// --- Lamborghini ---

namespace {

// VIN 4-6 and 7-8 of a Lamborghini, the rest fixed.
In Lambo(const char* year, const char* pos4to6, const char* code, const char* engine = "") {
    // What the characters mean depends on the model. For the Gallardo and Murciélago, VIN 4 is the
    // model letter and VIN 5 the market, so "GE6" is a Gallardo for the EU. For the Aventador,
    // Huracan and Urus the market is already in VIN 4, so "ER2" is an EU car. The engine argument
    // stands for an engine code that is known before the lookup; empty means there is none.
    return In{.make = kLambo, .code = code, .year = year, .wmi = "ZHW", .pos4to6 = pos4to6, .engine = engine};
}

}  // namespace

// The three texts fail in different ways. A number parser such as std::stoi throws on "" and
// "Unknown", but reads the digits before the letter in "20l0" and returns 20. All of them have to
// end with empty fields and no exception. The VIN itself is a good one: the same characters with
// the year 2010 give a Gallardo Spyder.
TEST(ModelTypeLamborghini, ModelYearThatIsNoNumberDecidesNothing) {
    for (const char* year : {"", "Unknown", "20l0"}) {
        Out out;
        // out is declared before the macro because the statement inside EXPECT_NO_THROW has its
        // own scope, and the checks below still need the result.
        EXPECT_NO_THROW(out = Decode(Lambo(year, "GE6", "1J"))) << "'" << year << "'";
        EXPECT_EQ(out.result, "None") << year;
        EXPECT_EQ(out.Model, "") << year;
        EXPECT_ENGINE(out, (Engine{"", "", "", ""}), year);
        EXPECT_EQ(out.shownModel, " ") << "the displays are still filled";
    }
}

// The year 2010 has Gallardo rules and VIN 4 is the matching G, so the empty result is due to the
// length. VIN 6 would be at index 5 of a text with four characters; the length has to be checked
// before that character is read.
TEST(ModelTypeLamborghini, ShortVinWithAYearReadsNoCharacter) {
    const Out out = Decode({.make = kLambo, .year = "2010", .vin = "ZHWG"});
    EXPECT_EQ(out.Model, "") << "VIN 4 is G but VIN 6 is missing";
    EXPECT_EQ(out.result, "None");
}

// The year has to be chosen first, because the same character changes its meaning: VIN 7 is 1 for
// 570 hp in 2010 but for 500 in 2007 and 2009. A trace for 2010, "GE6" and "1J": G is the
// Gallardo, E the EU market, 6 the Spyder, 1 gives 570, and J gives 4WD with E-Gear.
TEST(ModelTypeLamborghini, GallardoByYear) {
    struct {
        const char* why;
        In in;
        // Compared exactly, closing blank included. The name is put together from model, market
        // and drive, so it ends in a blank in years where no drive follows, as in "Gallardo Coupé
        // EU ". Trimming the text would break these cases.
        const char* model;
        const char* variant;
        // In the 2009 case with VIN 7 set to 9 the power is not known and stays empty, but CEH,
        // 5,2 and V10 are still written. With a 1 in that place the power is 500 and the volume
        // 5,0.
        Engine engine;
    } cases[] = {
        {"2010 Spyder EU 4WD, E-Gear", Lambo("2010", "GE6", "1J"), "Gallardo Spyder EU 4WD", "E-Gear",
         {"CEH", "570", "5,2", "V10"}},
        {"2010 Superleggera 2WD, drive R", Lambo("2010", "GU7", "2R"), "Gallardo Superleg. US 2WD", "Manuel",
         {"CEH", "560", "5,2", "V10"}},
        {"2008 Superleggera", Lambo("2008", "GC4", "3N"), "Gallardo Superleg. CA ", "Manuel", {"L537", "530", "5,0", "V10"}},
        {"2008 Coupé, 520", Lambo("2008", "GE1", "2T"), "Gallardo Coupé EU ", "E-gear", {"L537", "520", "5,0", "V10"}},
        {"2009 Coupé 560", Lambo("2009", "GE5", "4T"), "Gallardo Coupé EU ", "E-gear", {"CEH", "560", "5,2", "V10"}},
        {"2009 Spyder 500", Lambo("2009", "GU6", "1N"), "Gallardo Spyder US ", "Manuel", {"CEH", "500", "5,0", "V10"}},
        {"2009 unknown power", Lambo("2009", "GU6", "9N"), "Gallardo Spyder US ", "Manuel", {"CEH", "", "5,2", "V10"}},
        {"2007 Spyder (second step)", Lambo("2007", "GE2", "2T"), "Gallardo Spyder EU ", "E-gear std.?",
         {"", "520", "5,0", "V10"}},
        {"2007 Coupé manual comfort", Lambo("2007", "GA1", "1M"), "Gallardo Coupé ", "Manuel comfort",
         {"", "500", "5,0", "V10"}},
        {"2011 Spyder perf. (second step)", Lambo("2011", "GE8", "2R"), "Gallardo Spyder perf. EU 2WD", "Manuel",
         {"CEH", "560", "5,2", "V10"}},
        {"2015 Coupé FLII (second step)", Lambo("2015", "GC1", "BY"), "Gallardo Coupé FLII CA 2WD", "Manuel",
         {"CEH", "570", "5,2", "V10"}},
        {"2015 Spyder 4WD", Lambo("2015", "GU6", "AV"), "Gallardo Spyder US 4WD", "Manuel", {"CEH", "550", "5,2", "V10"}},
    };
    for (const auto& c : cases) {
        const Out out = Decode(c.in);
        EXPECT_EQ(out.Model, c.model) << c.why;
        EXPECT_EQ(out.Variant, c.variant) << c.why;
        EXPECT_ENGINE(out, c.engine, c.why);
        // The Gallardo rules fill the name and engine fields but give no model type, so "None" is
        // the right result even for a VIN that was recognised.
        EXPECT_EQ(out.result, "None") << c.why;
    }
}

// Model holds 30 characters and longer text is cut without an error. "Gallardo Spyder Performante
// US" fills it exactly, so nothing fits after the market. "Gallardo Superleggera/Bl./Tr. " already
// has 30 with its closing blank, so the market is lost completely.
TEST(ModelTypeLamborghini, GallardoOf2012IsCutAtTheModelCapacity) {
    const Out perf = Decode(Lambo("2012", "GU8", "BZ"));
    EXPECT_EQ(perf.Model, "Gallardo Spyder Performante US");
    EXPECT_EQ(perf.Model.size(), 30u);
    EXPECT_ENGINE(perf, (Engine{"CEH", "570", "5,2", "V10"}), "2012 BZ");
    const Out superleggera = Decode(Lambo("2012", "GU7", "AJ"));
    EXPECT_EQ(superleggera.Model, "Gallardo Superleggera/Bl./Tr. ") << "no room for the market";
    // The 2012 rules write Coupe without the accent that the other years have. A shared spelling
    // for the years would change this text.
    EXPECT_EQ(Decode(Lambo("2012", "GE5", "AJ")).Model, "Gallardo Coupe EU ");
}

// VIN 7 again depends on the year: 7 means 640 hp in 2007 but 580 with L537 in 2009, where 640
// belongs to 9. The letter S in VIN 8 is named Selespeed in 2004 and E-gear from 2005. Both cars
// of 2010 have a 1 in VIN 7 and yet differ in engine and power, so those cannot come from that
// character there.
TEST(ModelTypeLamborghini, Murcielago) {
    struct {
        const char* why;
        In in;
        const char* model;
        const char* variant;
        // The 2004 case with a G expects four empty texts: a VIN 4 that does not fit the rules of
        // its year must leave the engine alone too, even if VIN 7-8 would match.
        Engine engine;
    } cases[] = {
        {"2004 Selespeed", Lambo("2004", "BA1", "6S"), "Murciélago Coupé Arab ", "Selespeed", {"", "580", "6,2", "V12"}},
        {"2005 E-gear", Lambo("2005", "BE2", "6S"), "Murciélago Roadster EU ", "E-gear", {"", "580", "6,2", "V12"}},
        {"2006 manual", Lambo("2006", "BU1", "6M"), "Murciélago Coupé US ", "Manuel", {"", "580", "6,2", "V12"}},
        {"2004 needs VIN 4 B", Lambo("2004", "GA1", "6S"), "", "", {"", "", "", ""}},
        {"2007 FL 640", Lambo("2007", "BU3", "7M"), "Murciélago Coupé FL US ", "Manuel", {"", "640", "6,2", "V12"}},
        {"2008 One Shot", Lambo("2008", "BC7", "6S"), "Murciélago One Shot CA ", "E-gear", {"", "580", "6,2", "V12"}},
        {"2009 537A", Lambo("2009", "BE4", "9S"), "Murciélago RoadsterFL EU ", "E-gear", {"537A", "640", "6,2", "V12"}},
        {"2009 L537", Lambo("2009", "BE3", "7M"), "Murciélago Coupé FL EU ", "Manuel", {"L537", "580", "6,2", "V12"}},
        {"2010 Superveloce", Lambo("2010", "BA8", "1H"), "Murciélago Sup.veloce Arab ", "E-gear-4WD",
         {"L538", "670", "6,2", "V12"}},
        {"2010 Reventon", Lambo("2010", "BE9", "1L"), "Murciélago Rev. Road. EU ", "Manuel-4WD", {"537A", "640", "6,2", "V12"}},
    };
    for (const auto& c : cases) {
        const Out out = Decode(c.in);
        EXPECT_EQ(out.Model, c.model) << c.why;
        EXPECT_EQ(out.Variant, c.variant) << c.why;
        EXPECT_ENGINE(out, c.engine, c.why);
    }
}

// From 2013 on, the cases carry the body in VIN 5. For 2015 and "EC2", E is the EU market, C the
// Coupé, and the car has 720 hp; "UF3" of the same year is the SV for the US with 750. The names
// of 2011 and 2012 end without a blank, the later ones with one, and the expected texts keep that
// difference.
TEST(ModelTypeLamborghini, AventadorAndVeneno) {
    struct {
        const char* why;
        In in;
        const char* model;
        const char* variant;
        // Only the power is listed per case, since L539, 6,5 and V12 are the same for these cars
        // and are added in the loop.
        const char* power;
    } cases[] = {
        {"2011 47 US", Lambo("2011", "U11", "47"), "Aventador Coupé US", "LB83x", "700"},
        {"2012 ZD EU", Lambo("2012", "E11", "ZD"), "Aventador Coupé EU", "LB83x", "700"},
        {"2013 roadster CA", Lambo("2013", "CR1", "ZD"), "Aventador Roadster CA ", "LB83x", "700"},
        {"2014 roadster 50A", Lambo("2014", "ES2", "ZD"), "Aventador Roadster50A EU ", "LB83x", "710"},
        {"2015 Veneno", Lambo("2015", "UA3", "ZD"), "Veneno US ", "", "740"},
        {"2015 SV", Lambo("2015", "UF3", "ZD"), "Aventador SV Coupé US ", "", "750"},
        {"2015 coupé 720", Lambo("2015", "EC2", "ZD"), "Aventador Coupé EU ", "LB83x", "720"},
        {"2016 SV roadster", Lambo("2016", "ET3", "ZD"), "Aventador SV Roadster EU ", "", "750"},
        {"2017 centenario: its base text has no closing blank", Lambo("2017", "UY5", "ZD"), "Aventador Cen. CoupéUS ", "", "770"},
        {"2017 roadster 740", Lambo("2017", "CR4", "ZD"), "Aventador Roadster CA ", "", "740"},
    };
    for (const auto& c : cases) {
        const Out out = Decode(c.in);
        EXPECT_EQ(out.Model, c.model) << c.why;
        EXPECT_EQ(out.Variant, c.variant) << c.why;
        EXPECT_ENGINE(out, (Engine{"L539", c.power, "6,5", "V12"}), c.why);
    }
}

// Shows when an engine code that is already known survives. The 2016 Spyder with 2WD overwrites
// DGF with CSJ, the 2017 Superleggera keeps DGF, and the 2018 Coupé starts with none and gets CSJ.
// Code ZX has its own path: it sets the power but no engine code, and the name carries no market
// although VIN 4 is E.
TEST(ModelTypeLamborghini, Huracan) {
    struct {
        const char* why;
        In in;
        const char* model;
        Engine engine;
    } cases[] = {
        {"2015 US 600", Lambo("2015", "U13", "ZF"), "Huracan Coupé US 4WD", {"CSJ", "600", "5,2", "V10"}},
        {"2016 spyder 2WD replaces a reported engine", Lambo("2016", "ER2", "ZF", "DGF"), "Huracan Spyder EU 2WD",
         {"CSJ", "580", "5,2", "V10"}},
        {"2017 superleggera keeps a reported engine", Lambo("2017", "UD4", "ZF", "DGF"), "Huracan Coupé Superleg. US 4WD",
         {"DGF", "640", "5,2", "V10"}},
        {"2018 coupé without engine", Lambo("2018", "CC1", "ZF"), "Huracan Coupé CA 4WD", {"CSJ", "610", "5,2", "V10"}},
        {"2016 ZX spyder", Lambo("2016", "EA1", "ZX"), "Huracan Spyder", {"", "639", "5,2", "V10"}},
    };
    for (const auto& c : cases) {
        const Out out = Decode(c.in);
        EXPECT_EQ(out.Model, c.model) << c.why;
        EXPECT_ENGINE(out, c.engine, c.why);
    }
    // Unlike the Gallardo, this code also gives a model type.
    EXPECT_EQ(Decode(Lambo("2016", "EA1", "ZX")).result, "ZX");
}

// 2018 and 2019 have separate rules with different texts. The drive follows the market after a
// blank in 2018 but directly in 2019, and the brackets of the platform are placed differently.
// Merging the two branches would change what is shown.
TEST(ModelTypeLamborghini, Urus) {
    const Out y2018 = Decode(Lambo("2018", "UA1", "ZL"));
    EXPECT_EQ(y2018.Model, "Urus SUV US 4WD");
    EXPECT_EQ(y2018.result, "ZL");
    EXPECT_EQ(y2018.Platform, "MLBevo (PQ63)");
    EXPECT_ENGINE(y2018, (Engine{"DHUA", "650", "4,0", "V8 tfs"}), "2018 Urus");
    // DHUA is written only where no engine code is there yet; a known DHU is kept although it is
    // shorter.
    EXPECT_EQ(Decode(Lambo("2018", "UA1", "ZL", "DHU")).Engine, "DHU") << "the report's engine code stays";

    const Out y2019 = Decode(Lambo("2019", "EA1", "ZL"));
    EXPECT_EQ(y2019.Model, "Urus SUV EU4WD");
    EXPECT_EQ(y2019.Variant, "MPV 4/5 seats");
    EXPECT_EQ(y2019.Platform, "(MLBevo/PQ63)");
    EXPECT_EQ(y2019.years, "2018...");
    EXPECT_EQ(y2019.result, "ZL");
}

// For 2020 and 2021 there is just a plain name, without market or drive. It needs U or E in VIN 4
// and 1 or 3 in VIN 6, and the two empty results each break one of these conditions.
TEST(ModelTypeLamborghini, UrusOfAYearWithoutItsOwnRules) {
    EXPECT_EQ(Decode(Lambo("2020", "UA1", "ZL")).Model, "Urus");
    EXPECT_EQ(Decode(Lambo("2021", "EA3", "ZL")).Model, "Urus");
    EXPECT_EQ(Decode(Lambo("2020", "UA2", "ZL")).Model, "") << "only VIN 6 1 and 3";
    EXPECT_EQ(Decode(Lambo("2020", "CA1", "ZL")).Model, "") << "only VIN 4 U and E";
    // Other models of those years keep their names.
    EXPECT_EQ(Decode(Lambo("2015", "UC1", "ZD")).Model, "Aventador Coupé US ");
    // "UC1" would meet both of these VIN conditions, so a fallback that looked at nothing else
    // would rename this car to Urus.
    EXPECT_EQ(Decode(Lambo("2016", "UC1", "ZF")).Model, "Huracan Coupé US 4WD");
}

// These years are proper numbers, so this is not the parsing case from above. 2020 does know the
// Urus, but a G in VIN 4 must not be taken for one.
TEST(ModelTypeLamborghini, YearsWithoutRules) {
    for (const char* year : {"2003", "2020", "1900"}) {
        const Out out = Decode(Lambo(year, "GE6", "1J"));
        EXPECT_EQ(out.Model, "") << year;
        EXPECT_EQ(out.result, "None") << year;
    }
}

// --- Bugatti ---

TEST(ModelTypeBugatti, Veyron) {
    auto in = [](const char* year, const char* pos4to6, const char* code) {
        // VIN 4-6 and the code are kept apart because they decide different things: the code 5B
        // gives the model type, while year, VIN 4 and VIN 5 give the name.
        return In{.make = kBugatti, .code = code, .year = year, .wmi = "VF9", .pos4to6 = pos4to6};
    };
    // With S in VIN 4 and the year 2006, VIN 5 selects the version: A is the EB 16.4 with its
    // engine data, P the BG825, for which the power stays empty.
    const Out eb = Decode(in("2006", "SA1", "5B"));
    EXPECT_EQ(eb.result, "5B");
    EXPECT_EQ(eb.Model, "Veyron EB 16.4");
    EXPECT_EQ(eb.Variant, "Coupe");
    EXPECT_ENGINE(eb, (Engine{"", "1001", "8,0", "W16"}), "EB 16.4");

    const Out bg = Decode(in("2006", "SP1", "5B"));
    EXPECT_EQ(bg.Model, "Veyron BG825");
    EXPECT_EQ(bg.Variant, "Coupe");
    EXPECT_EQ(bg.Power, "");

    EXPECT_EQ(Decode(in("2006", "SA1", "5X")).result, "None") << "VIN 8 X is another key";
    // The model type does not depend on the year. In 2007 the key still gives 5B, but no name is
    // written.
    const Out other = Decode(in("2007", "SA1", "5B"));
    EXPECT_EQ(other.result, "5B");
    EXPECT_EQ(other.Model, "");
    EXPECT_EQ(Decode(in("2006", "TA1", "5B")).Model, "") << "VIN 4 must be S";
}

// Differs from Lamborghini, where an unreadable year leaves "None". Here the type comes from the
// key alone and has to be kept; only the name and variant, which need the year, stay empty.
TEST(ModelTypeBugatti, ModelYearThatIsNoNumberKeepsTheModelType) {
    for (const char* year : {"", "Unknown"}) {
        Out out;
        EXPECT_NO_THROW(out = Decode({.make = kBugatti, .code = "5B", .year = year, .wmi = "VF9", .pos4to6 = "SA1"}));
        EXPECT_EQ(out.result, "5B") << year;
        EXPECT_EQ(out.Model, "") << year;
        EXPECT_EQ(out.Variant, "") << year;
    }
}

// --- Makes 11 to 19 ---

TEST(ModelTypeSmallMakes, EveryKeyOnce) {
    // The make selects the table before the key is searched, so equal keys do not collide. 10 is a
    // row of both Ducati and BMW, and SK is a Transit Connect here but a Caddy under make 6. The
    // last case is the reverse: a key that is not in the table of its make finds nothing. For KTM
    // the model type holds "X-Bow" and the model just "?".
    CheckCases({
        {"Mercedes 63", {.make = 11, .code = "63"}, {"906", "Sprinter", " (NCV 3)", "..."}},
        {"MAN UZ", {.make = 12, .code = "UZ"}, {"UZ", "TGE", "? ()", "2017..."}},
        {"MAN UY", {.make = 12, .code = "UY"}, {"UY", "TGE", "? ()", "2017..."}},
        {"Artega 3C", {.make = 14, .code = "3C"}, {"None", "GT", "? (?)", "2011..."}},
        {"Ducati 10", {.make = 15, .code = "10"}, {"None", "", "", "2017..."}},
        {"BMW 10", {.make = 16, .code = "10"}, {"None", "R1250GS", "? (?)", "2012..."}},
        {"Zenvo AA", {.make = 17, .code = "AA"}, {"None", "ST1", "? (?)", "2012..."}},
        {"Zenvo BB", {.make = 17, .code = "BB"}, {"None", "ST1", "? (?)", "2012..."}},
        {"KTM AA", {.make = 18, .code = "AA"}, {"X-Bow", "?", "? (?)", "20xx..."}},
        {"KTM BA", {.make = 18, .code = "BA"}, {"X-Bow", "?", "? (?)", "20xx..."}},
        {"KTM BX", {.make = 18, .code = "BX"}, {"X-Bow", "?", "? (?)", "20xx..."}},
        {"Ford SK", {.make = 19, .code = "SK"}, {"SB", "Transit Connect", "VW Caddy", "2022..."}},
        {"Ford EF", {.make = 19, .code = "EF"}, {"E2", "Explorer/Capri", "VW ID.4", "2024..."}},
        {"Mercedes with a VW key", {.make = 11, .code = "1H"}, {"None", "", "", ""}},
    });
}

// An empty text in a row can mean "clear this field" and not "leave it". The test needs fields
// that are already filled to see the difference, so it sets up the state itself; with empty fields
// both behaviours would look the same.
TEST(ModelTypeSmallMakes, DucatiEmptiesWhatAnEarlierCallWrote) {
    using namespace ostrevik;
    OstrevikState state;
    state.MakeCode = 15;
    state.VehicleData.MType = "X";
    state.VehicleData.Model = "Y";
    state.VehicleData.Platform = "Z";
    VehicleContext ctx(state);
    // VIN 7-8 is 10, the Ducati key. The returned text is "None" while the stored MType is empty,
    // so the two must not be used in place of each other.
    EXPECT_EQ(FindModelType(ctx, "ZDMZZZ10ZAW123456"), "None");
    EXPECT_EQ(state.VehicleData.MType.str(), "");
    EXPECT_EQ(state.VehicleData.Model.str(), "");
    EXPECT_EQ(state.VehicleData.Platform.str(), "");
    EXPECT_EQ(state.VehicleData.years.str(), "2017...");
}
