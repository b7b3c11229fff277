// The model tables of Audi, Seat, Skoda and Audi Quattro GmbH.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model_test_util.h"
#include "vehicle/model_table_rules.h"

using namespace modeltest;

namespace {

// Copies the keys in table order, so comparing the result detects a moved key as well as a
// missing, extra or misspelt one. The span only views the table, while the returned strings own
// their text.
std::vector<std::string> KeysOf(std::span<const ostrevik::model_table::KeyEntry> table) {
    std::vector<std::string> keys;
    for (const auto& e : table) keys.emplace_back(e.key);
    return keys;
}

// Make codes for In::make, which defaults to 1, so each case here has to name its make. The make
// decides how a shared code is read: 42 in 2015 ends with years "2006...2015" under kAudi and
// "2006..." under kQuattro.
constexpr int kAudi = 2, kSeat = 3, kSkoda = 4, kQuattro = 7;

}  // namespace

// A new table entry must be added to the matching list at the same place, because vectors compare
// element by element. Sorting a table would fail here even if no entry were lost.
TEST(ModelTypeAudiGroup, KeysInSearchOrder) {
    using namespace ostrevik::model_table;
    EXPECT_EQ(KeysOf(AudiTable()),
              (std::vector<std::string>{"4A", "4B", "4F", "4G", "4D", "4E", "4H", "8X", "8U", "8R", "8P", "8J", "8K",
                                        "8T", "8C", "8D", "8E", "8H", "4L", "8L", "8N", "8F", "8Z", "8V", "42", "8G",
                                        "FM", "FL", "FR", "FH", "FK", "FG", "FP", "FB", "FE", "FA", "FD", "FC", "FF",
                                        "FV", "FS", "4M", "F4", "F7", "GA", "FY", "F5", "FX", "F2", "F1", "F8", "F3",
                                        "GE", "GB", "8W", "GY", "FW", "FZ", "FU", "GF", "GH", "GU", "FN", "FJ", "8Y"}));
    // Follows from the list above when that comparison holds. A key added to both the table and
    // the list still needs this number raised.
    EXPECT_EQ(AudiTable().size(), 65u);
    // AA and NH also occur in the Skoda list, so these two codes say nothing about the model
    // without the make: AA is a Mii here and a Citigo there.
    EXPECT_EQ(KeysOf(SeatTable()), (std::vector<std::string>{"6J", "AA", "7M", "7N", "3R", "6K", "6L", "1M", "1P", "6H",
                                                              "5P", "NH", "5F", "KJ", "KL", "KN", "KM", "K1", "KR", "KP"}));
    EXPECT_EQ(KeysOf(SkodaTable()),
              (std::vector<std::string>{"1U", "1Z", "3U", "3T", "AA", "6Y", "5J", "5L", "NH", "NE", "NJ", "NP", "NS",
                                        "NA", "NU", "NW", "NX", "NY", "PJ", "PA", "NZ", "PB", "PS", "PY", "PC"}));
    // Each of these keys is in the Audi list too, but in a different order and with different
    // results. A change to an Audi entry therefore does not carry over, and the counterpart here
    // has to be considered separately.
    EXPECT_EQ(KeysOf(QuattroTable()),
              (std::vector<std::string>{"42", "8D", "8E", "4B", "4F", "4L", "8T", "8P", "8H", "FC", "4G", "FR", "FG", "8V",
                                        "8K", "8U", "8F", "FX", "FF", "FV", "4H", "F5", "FD", "F2", "F3", "F4", "FH",
                                        "GY", "F1"}));
}

// One row per key pins the plain result, with the special conditions left to the tests below. The
// year is not checked against the model's range: 4A decodes as 1994...1997 although the car says
// 2015. FS uses 2014, since 2015 selects the later type. Cases that start with variant X and
// expect an empty one show that the rule clears a variant set earlier; without the X, an untouched
// field would pass as well. Returned types often differ from the code, as with FM, which becomes
// 8P.
TEST(ModelTypeAudi, EveryKeyOnce) {
    // Model year 2015, serial 123456, plant "W" (PlantSerial 0) unless said.
    CheckCases({
        {"4A", {.make = kAudi, .code = "4A", .year = "2015"}, {"4A", "A6", "C4 MLB", "1994...1997"}},
        {"4B", {.make = kAudi, .code = "4B", .year = "2015"}, {"4B", "A6", "C5 MLB", "1998...2005"}},
        {"4F", {.make = kAudi, .code = "4F", .year = "2015"}, {"4F2/4F5", "A6 sedan/avant", "C6 MLB (AU56)", "2005...2011"}},
        {"4G", {.make = kAudi, .code = "4G", .year = "2015"}, {"4G2/4G5/4GA", "A6/A7", "C7 MLB (PQ57)", "2011...2019"}},
        {"4D", {.make = kAudi, .code = "4D", .year = "2015"}, {"4D", "A8", "D2 ()", "1995...2003"}},
        {"4E", {.make = kAudi, .code = "4E", .year = "2015"}, {"4E", "A8", "D3 MLB", "2003...2010"}},
        {"4H", {.make = kAudi, .code = "4H", .year = "2015"}, {"4H", "A8", "D4 MLB (PQ64)", "2010...2017"}},
        {"8X", {.make = kAudi, .code = "8X", .year = "2015"}, {"8X", "A1", "A05 (PQ21)", "2011...2018"}},
        {"8U", {.make = kAudi, .code = "8U", .year = "2015"}, {"8UG", "Q3", "A5 (PQ21)", "2015...2018"}},
        {"8R", {.make = kAudi, .code = "8R", .year = "2015"}, {"8RB", "Q5", "B8 MLB (PQ48)", "2009...2017"}},
        {"8P", {.make = kAudi, .code = "8P", .year = "2015"},
         {"8P1/8PA", "A3", "A5 (PQ35)", "2004...2013", "Hatchback/Sportback"}},
        {"8J", {.make = kAudi, .code = "8J", .year = "2015"}, {"8J", "TT", "A5 (PQ35)", "2007...2015"}},
        {"8K", {.make = kAudi, .code = "8K", .year = "2015"}, {"8K", "A4", "B8 MLB (PQ48)", "2008...2015"}},
        {"8T", {.make = kAudi, .code = "8T", .year = "2015"}, {"8T", "A5", "B8 MLB (PQ484)", "2008...2016"}},
        {"8C", {.make = kAudi, .code = "8C", .year = "2015"}, {"8C", "80", "B4 (?)", "1992...1996"}},
        {"8D", {.make = kAudi, .code = "8D", .year = "2015"}, {"8D", "A4", "B5 (PL45)", "1995...2001"}},
        {"8E", {.make = kAudi, .code = "8E", .year = "2015"}, {"8EC/8ED", "A4", "B7 (PL47)", "2005...2008", "Limosine/Avant"}},
        {"8H", {.make = kAudi, .code = "8H", .year = "2015"}, {"8HE", "A4", "B7 (PL47)", "2007...2009", "Cabrio"}},
        {"4L", {.make = kAudi, .code = "4L", .year = "2015"}, {"4L", "Q7", "? (PQ56)", "2006...2015"}},
        {"8L", {.make = kAudi, .code = "8L", .year = "2015"}, {"8L", "A3", "A4 (PQ34)", "1997...2003"}},
        {"8N", {.make = kAudi, .code = "8N", .year = "2015"}, {"8N", "TT", "A4 (PQ34)", "1999...2006"}},
        {"8F", {.make = kAudi, .code = "8F", .year = "2015"}, {"8F7", "S5", "B8 MLB (PQ48)", "2009...", "Cabrio"}},
        {"8Z", {.make = kAudi, .code = "8Z", .year = "2015"}, {"8Z", "A2", "? (?)", "1999...2005"}},
        {"8V", {.make = kAudi, .code = "8V", .year = "2015"}, {"8V", "A3", "MQB (PQ37)", "2013..."}},
        {"42", {.make = kAudi, .code = "42", .year = "2015"}, {"42", "R8", "? (?)", "2006...2015"}},
        {"8G", {.make = kAudi, .code = "8G", .year = "2015"}, {"8G7", "80", "B3 (?)", "1992...2000", "Cabrio"}},
        {"FM", {.make = kAudi, .code = "FM", .year = "2015"}, {"8P", "A3", "A5 (PQ35)", "2004...2012", "US-Model"}},
        {"FL", {.make = kAudi, .code = "FL", .year = "2015"},
         {"8K2/8K5", "A4/S4 sedan/avant", "B8 (MLB/PQ48)", "2008...2015", "US-Model"}},
        {"FR", {.make = kAudi, .code = "FR", .year = "2015"}, {"8T", "A5", "B8 MLB (PL484)", "2008...2015", "US-Model"}},
        {"FH", {.make = kAudi, .code = "FH", .year = "2015"}, {"8F7", "S5", "B8 MLB", "2009...", "US-Model Cabrio"}},
        {"FK", {.make = kAudi, .code = "FK", .year = "2015"}, {"8J", "TT", "A5 (PQ35)", "2007...2015", "US-Model"}},
        {"FG", {.make = kAudi, .code = "FG", .year = "2015"}, {"42", "R8", "? (?)", "2006...", "US-Model"}},
        {"FP", {.make = kAudi, .code = "FP", .year = "2015"}, {"8R", "Q5", "B8 MLB (PL48)", "2009...", "US-Model"}},
        {"FB", {.make = kAudi, .code = "FB", .year = "2015"}, {"4F", "A6", "C6 MLB (PL56)", "2005...2011", "US-Model"}},
        {"FE", {.make = kAudi, .code = "FE", .year = "2015"}, {"4L", "Q7", "? (PQ56)", "2006...", "US-Model"}},
        {"FA", {.make = kAudi, .code = "FA", .year = "2015"}, {"4E", "A8", "D3 MLB", "2003...2010", "US-Model"}},
        {"FD", {.make = kAudi, .code = "FD", .year = "2015"}, {"4H", "A8", "D4 MLB (PL64)", "2010...2017", "US-Model"}},
        {"FC", {.make = kAudi, .code = "FC", .year = "2015"}, {"4G", "A6/A7", "C7 MLB (PL57)", "2012...", "US-Model"}},
        {"FF", {.make = kAudi, .code = "FF", .year = "2015"}, {"8V", "A3", "MQB (PQ37)", "2013..."}},
        {"FV", {.make = kAudi, .code = "FV", .year = "2015"}, {"FV", "TT", "MQB (PQ37)", "2015..."}},
        {"FS", {.make = kAudi, .code = "FS", .year = "2014"}, {"8UB", "Q3", "A5 (PQ21)", "2012...2014"}},
        {"4M", {.make = kAudi, .code = "4M", .year = "2015"}, {"4M", "Q7", "MLBevo (PL73)", "2016..."}},
        {"F4", {.make = kAudi, .code = "F4", .year = "2015"}, {"8W", "A4", "B9 MLBevo (PL49)", "2016..."}},
        {"F7", {.make = kAudi, .code = "F7", .year = "2015"}, {"4M", "Q7", "MLBevo (PL73)", "2016...", "US-Model"}},
        {"GA", {.make = kAudi, .code = "GA", .year = "2015", .variant = "X"}, {"GAB", "Q2", "MQB (PQ37)", "2017...", ""}},
        {"FY", {.make = kAudi, .code = "FY", .year = "2015"}, {"FYB", "Q5", "B8? MLBevo (PL49)", "2017..."}},
        {"F5", {.make = kAudi, .code = "F5", .year = "2015", .variant = "X"}, {"F5", "A5", "B9 MLBevo (PL49)", "2017...", ""}},
        {"FX", {.make = kAudi, .code = "FX", .year = "2015", .variant = "X"}, {"4S", "R8", "? (MSS/PS72)", "2016...", ""}},
        {"F2", {.make = kAudi, .code = "F2", .year = "2015", .variant = "X"},
         {"4A/4K", "A6/A7", "C8 MLBevo (PL58)", "2019...", ""}},
        {"F1", {.make = kAudi, .code = "F1", .year = "2015"}, {"4MN", "Q8", "MLBevo (PL58)", "2019..."}},
        {"F8", {.make = kAudi, .code = "F8", .year = "2015"}, {"4N", "A8", "D5 MLBevo (PL65)", "2018..."}},
        {"F3", {.make = kAudi, .code = "F3", .year = "2015"}, {"F3B", "Q3/Sportback", "MQB A2 (PQ37)", "2019..."}},
        {"GE", {.make = kAudi, .code = "GE", .year = "2015"}, {"GEN", "e-tron", "MEB (PQ58)", "2019..."}},
        {"GB", {.make = kAudi, .code = "GB", .year = "2015"}, {"GB", "A1", "MQB A0 (PQ27)", "2019..."}},
        {"8W", {.make = kAudi, .code = "8W", .year = "2015"}, {"8W", "A4", "B9 MLBevo (PL49)", "2016...", "CI-Model"}},
        {"GY", {.make = kAudi, .code = "GY", .year = "2015"}, {"8Y", "A3", "MQBevo (PQ38)", "2020..."}},
        {"FW", {.make = kAudi, .code = "FW", .year = "2015"}, {"F83", "e-tron GT", "MLBevo J1 (P)", "2021..."}},
        {"FZ", {.make = kAudi, .code = "FZ", .year = "2015"}, {"F4", "Q4", "MEB (PQE3)", "2022...", "e-tron"}},
        {"FU", {.make = kAudi, .code = "FU", .year = "2015"}, {"FU", "A5/S5", "PPC (PQ40)", "2024..."}},
        {"GF", {.make = kAudi, .code = "GF", .year = "2015"}, {"GF", "Q6/SQ6", "PPE (PQE4)", "2025..."}},
        {"GH", {.make = kAudi, .code = "GH", .year = "2015"}, {"GH", "A6/S6", "PPE (PQE4)", "2025..."}},
        {"GU", {.make = kAudi, .code = "GU", .year = "2015"}, {"GU", "Q5/SQ5", "PPC (PQ40)?", "2025..."}},
        {"FN", {.make = kAudi, .code = "FN", .year = "2015"}, {"FN", "A6/S6", "PPE (PQE4)", "2025..."}},
        {"FJ", {.make = kAudi, .code = "FJ", .year = "2015"}, {"FJB", "Q3/SQ3", "MQBevo (PQ38)", "2025..."}},
        {"8Y", {.make = kAudi, .code = "8Y", .year = "2015"}, {"88", "A3", "MQBevo (PQ38)", "2020..."}},
    });
}

// Covers the entries whose result depends on year, country, town or serial. Each case changes the
// facts that trigger one branch, and the previous test holds the other side for several of them:
// 8H gives 8HE in 2015 and 8H7 in 2006.
TEST(ModelTypeAudi, Rules) {
    // The limits are not all of one kind. For 8E in 2005 the serial must exceed 400000, so 400000
    // itself stays B6 and 400001 becomes B7. For 8V from China the upper range includes its limit:
    // 49999 gives 85A and 50000 gives 85S. Cases without a year run with an empty one, so the
    // country or town alone has to select the branch.
    CheckCases({
        {"4A before 1995", {.make = kAudi, .code = "4A", .year = "1994"}, {"4A", "100", "C4 MLB", "1991...1994"}},
        {"4G from China", {.make = kAudi, .code = "4G", .country = "China"}, {"4X", "A6L", "C7 MLB (PQ57)", "2011...2019"}},
        {"8K from China", {.make = kAudi, .code = "8K", .country = "China"}, {"828", "A4L", "B8 MLB (PQ48)", "2008..."}},
        {"8P from Hungary", {.make = kAudi, .code = "8P", .country = "Hungary"},
         {"8P7", "A3", "A5 (PQ35)", "2008...2013", "Cabrio"}},
        {"FM from Hungary", {.make = kAudi, .code = "FM", .country = "Hungary"},
         {"8P7", "A3", "A5 (PQ35)", "2008...", "US-Model Cabrio"}},
        {"8U before 2015", {.make = kAudi, .code = "8U", .year = "2014"}, {"8UB", "Q3", "A5 (PQ21)", "2012...2014"}},
        {"FS from 2015", {.make = kAudi, .code = "FS", .year = "2015"}, {"8UG", "Q3", "A5 (PQ21)", "2015...2018"}},
        {"8E 2005 above 400000", {.make = kAudi, .code = "8E", .year = "2005", .serial = "400001"},
         {"8EC/8ED", "A4", "B7 (PL47)", "2005...2008", "Limosine/Avant"}},
        {"8E 2005 up to 400000", {.make = kAudi, .code = "8E", .year = "2005", .serial = "400000"},
         {"8E2/8E5", "A4", "B6 (PL46)", "2001...2005", "Limosine/Avant"}},
        {"8H before 2007", {.make = kAudi, .code = "8H", .year = "2006"}, {"8H7", "A4", "B6 (PL46)", "2003...2006", "Cabrio"}},
        {"8V China below 50000", {.make = kAudi, .code = "8V", .serial = "049999", .country = "China"},
         {"85A", "A3", "MQB", "2016..."}},
        {"8V China from 50000", {.make = kAudi, .code = "8V", .serial = "050000", .country = "China"},
         {"85S", "A3", "MQB", "2016..."}},
        {"F5 from Neckarsulm", {.make = kAudi, .code = "F5", .produced = "Neckarsulm"},
         {"F57", "A5", "B9 MLBevo (PL49)", "2017...", "Cabrio"}},
        {"GE after 2023", {.make = kAudi, .code = "GE", .year = "2024"}, {"GEG", "Q8 e-tron", "MEB (PQ58)", "2024..."}},
    });
}

// The serial separates A5 from S5, with a limit that moves by year: 15945 in 2011 and 50000 in
// 2012. Both comparisons are strict, so a serial equal to the limit matches neither side and the
// car gets no type. Turning one of them into an inclusive comparison would break the two "exactly"
// cases.
TEST(ModelTypeAudi, A5CabrioBySerialAndYear) {
    // Serials are written with leading zeros because BuildVin joins the parts as they are: 3 + 3 +
    // 2 + 2 + 1 + 6 makes 17 characters. A serial of "15944" would give a VIN one character short.
    // Where "None" is expected the other fields are empty as well, since each decode starts from a
    // fresh record.
    CheckCases({
        {"8F 15944 in 2011", {.make = kAudi, .code = "8F", .year = "2011", .serial = "015944"},
         {"8F7", "A5", "B8 MLB (PQ48)", "2009...", "Cabrio"}},
        {"8F exactly 15945 in 2011", {.make = kAudi, .code = "8F", .year = "2011", .serial = "015945"}, {"None", "", "", ""}},
        {"8F 15946 in 2011", {.make = kAudi, .code = "8F", .year = "2011", .serial = "015946"},
         {"8F7", "S5", "B8 MLB (PQ48)", "2009...", "Cabrio"}},
        {"8F 49999 in 2012", {.make = kAudi, .code = "8F", .year = "2012", .serial = "049999"},
         {"8F7", "A5", "B8 MLB (PQ48)", "2009...", "Cabrio"}},
        {"8F exactly 50000 in 2012", {.make = kAudi, .code = "8F", .year = "2012", .serial = "050000"}, {"None", "", "", ""}},
        {"8F 50001 in 2012", {.make = kAudi, .code = "8F", .year = "2012", .serial = "050001"},
         {"8F7", "S5", "B8 MLB (PQ48)", "2009...", "Cabrio"}},
        {"FH 1000 in 2010", {.make = kAudi, .code = "FH", .year = "2010", .serial = "001000"},
         {"8F7", "A5", "B8 MLB", "2009...", "US-Model Cabrio"}},
    });
}

// A low serial means the car counts as the year before. The decoder then lowers the year in the
// record and shows it with " [PR-S0B]" added. For F4 the limit is 15000 and lies outside the
// range: serial 100 in 2018 becomes 2017, while 15000 stays 2018. FR has a lower limit, with 1500
// inside the range and 2000 outside.
TEST(ModelTypeAudi, EarlyCarsShowTheYearBefore) {
    // The shared Expect has no place for the model year or its display text, so this test has its
    // own row type. Model and years are left out, as the cases are about the year and the texts
    // that change with it.
    struct {
        const char* why;
        In in;
        // Compared with the type in the record, not with the decoder's return value, which reads
        // "None" when there is no type.
        const char* mtype;
        // The early branch can have its own platform text: FR gives "B8 (MLB/AU484)" for serial
        // 1500 but "B8 MLB (PL484)" for serial 2000. The strings are compared exactly, so merging
        // the two branches would show up here.
        const char* platform;
        const char* variant;
        const char* myear;
        const char* shown;
    } cases[] = {
        {"FR 1500 in 2017", {.make = kAudi, .code = "FR", .year = "2017", .serial = "001500"}, "8T", "B8 (MLB/AU484)",
         "US-Model", "2016", "2016 [PR-S0B]"},
        {"FR 2000 in 2017", {.make = kAudi, .code = "FR", .year = "2017", .serial = "002000"}, "8T", "B8 MLB (PL484)",
         "US-Model", "2017", ""},
        {"F4 FN 100 in 2017", {.make = kAudi, .code = "F4", .year = "2017", .serial = "000100", .pos4to6 = "FNZ"}, "8W",
         "B9 MLBevo (PL49", "US-Model", "2016", "2016 [PR-S0B]"},
        {"F4 100 in 2018 not FN", {.make = kAudi, .code = "F4", .year = "2018", .serial = "000100"}, "8W",
         "B9 MLBevo (PL49)", "", "2017", "2017 [PR-S0B]"},
        {"F4 15000 in 2018", {.make = kAudi, .code = "F4", .year = "2018", .serial = "015000"}, "8W", "B9 MLBevo (PL49)", "",
         "2018", ""},
        {"F7 in 2017", {.make = kAudi, .code = "F7", .year = "2017", .serial = "014999"}, "4M", "MLBevo(PL73)", "US-Model",
         "2016", "2016 [PR-S0B]"},
        {"FY in 2018", {.make = kAudi, .code = "FY", .year = "2018", .serial = "000001"}, "FYB", "B8? MLBevo (AU49)", "",
         "2017", "2017 [PR-S0B]"},
    };
    for (const auto& c : cases) {
        // One decoder call per case matters, because the year is changed in the record itself. A
        // second call on the same record would start from the lowered year.
        const Out out = Decode(c.in);
        EXPECT_EQ(out.MType, c.mtype) << c.why;
        EXPECT_EQ(out.Platform, c.platform) << c.why;
        // F4 becomes a US model when positions 4 and 5 are FN, which the case sets through pos4to6
        // as "FNZ". The 2018 case keeps the default ZZZ and has to end without a variant.
        EXPECT_EQ(out.Variant, c.variant) << c.why;
        EXPECT_EQ(out.MYear, c.myear) << c.why;
        // Decode writes the input year to the record and not to the display. An empty text here
        // therefore means the decoder did not touch the field, as for FR 2000 and F4 15000.
        EXPECT_EQ(out.shownMYear, c.shown) << c.why;
    }
}

// The number tested is the plant digit followed by the six serial digits: plant 1 with serial
// 031234 gives 1031234. A letter as plant gives 0, which lies outside the Cabriolet ranges. That
// is why the other tests, with their default plant W, get the plain A3 for FF.
TEST(ModelTypeAudi, CabrioletByPlantSerial) {
    // Both ends of the first range are exclusive: 1030000 and 1044000 stay the plain A3, while
    // 1031234 between them is a Cabriolet. 1130000 is also a Cabriolet although it is above
    // 1044000, so a second range exists. A match changes the years and the variant, but type,
    // model and platform stay the same.
    CheckCases({
        {"VIN 11 a letter: PlantSerial 0", {.make = kAudi, .code = "FF", .serial = "031234", .plant = 'R'},
         {"8V", "A3", "MQB (PQ37)", "2013..."}},
        {"1031234", {.make = kAudi, .code = "FF", .serial = "031234", .plant = '1'},
         {"8V", "A3", "MQB (PQ37)", "2014...", "Cabriolet"}},
        {"1030000 is not above", {.make = kAudi, .code = "FF", .serial = "030000", .plant = '1'},
         {"8V", "A3", "MQB (PQ37)", "2013..."}},
        {"1130000", {.make = kAudi, .code = "FF", .serial = "130000", .plant = '1'},
         {"8V", "A3", "MQB (PQ37)", "2014...", "Cabriolet"}},
        {"1044000 is not below", {.make = kAudi, .code = "FF", .serial = "044000", .plant = '1'},
         {"8V", "A3", "MQB (PQ37)", "2013..."}},
    });
}

// Holds the result of each Seat key for 2015, and with it the later branch where a year splits the
// entry: 6K gives the 1999...2002 type and 6H the 2001...2004 one. The returned type can be far
// from the code, such as 71 for 7N and KG for NH.
TEST(ModelTypeSeat, EveryKeyOnce) {
    // Decode converts the decoder's text to UTF-8 before comparing, so León must be stored in this
    // source as UTF-8. The spelling is compared as it stands: 1M, 1P and 5F carry the accent and
    // KL does not.
    CheckCases({
        {"6J", {.make = kSeat, .code = "6J", .year = "2015"}, {"6J", "Ibiza", "A05 (PQ25)", "2009...2015"}},
        {"AA", {.make = kSeat, .code = "AA", .year = "2015"}, {"KF", "Mii", "AA (NSF)", "2012...2019"}},
        {"7M", {.make = kSeat, .code = "7M", .year = "2015"}, {"7V", "Alhambra", "B (VX62)", "1996...2010"}},
        {"7N", {.make = kSeat, .code = "7N", .year = "2015"}, {"71", "Alhambra", "A5 (PQ46)", "2011...2023"}},
        {"3R", {.make = kSeat, .code = "3R", .year = "2015"}, {"3R", "Exeo", "B7 (PL46)", "2009...2014"}},
        {"6K", {.make = kSeat, .code = "6K", .year = "2015"},
         {"6K GP01", "Ibiza/Cordoba/Vario", "A03 ()", "1999...2002"}},
        {"6L", {.make = kSeat, .code = "6L", .year = "2015"}, {"6L1/6L2", "Ibiza/Cordoba", "A04 (PQ24)", "2003...2009"}},
        {"1M", {.make = kSeat, .code = "1M", .year = "2015"}, {"1M", "León", "A4 (PQ34)", "1998...2006"}},
        {"1P", {.make = kSeat, .code = "1P", .year = "2015"}, {"1P", "León", "A5 (PQ35)", "2006...2013"}},
        {"6H", {.make = kSeat, .code = "6H", .year = "2015"}, {"6H2", "Arosa", "A00 (?)", "2001...2004"}},
        {"5P", {.make = kSeat, .code = "5P", .year = "2015"}, {"5P1", "Altea", "A5 (PQ35)", "2004...2015"}},
        {"NH", {.make = kSeat, .code = "NH", .year = "2015"}, {"KG", "Toledo", "A05+ (PQ25)", "2013..."}},
        {"5F", {.make = kSeat, .code = "5F", .year = "2015"}, {"5F", "León", "MQB (PQ37)", "2013...2020"}},
        {"KJ", {.make = kSeat, .code = "KJ", .year = "2015"}, {"KJ1 / KJ7", "Ibiza / Arona", "MQB A0/PQ27", "2018..."}},
        {"KL", {.make = kSeat, .code = "KL", .year = "2015"}, {"KL / KU", "Leon/Leon Cupra", "MQBevo (PQ38)", "2020..."}},
        {"KN", {.make = kSeat, .code = "KN", .year = "2015"}, {"KN", "Tarraco", "MQB A2 (PQ)", "2019..."}},
        {"KM", {.make = kSeat, .code = "KM", .year = "2015"}, {"KM7", "Formentor", "MQBevo (PQ38)", "2021..."}},
        {"K1", {.make = kSeat, .code = "K1", .year = "2015"}, {"K1", "Born", "MEB (PQE1)", "2022..."}},
        {"KR", {.make = kSeat, .code = "KR", .year = "2015"}, {"KR", "Tavascan Cupra", "MEB (PQE3)", "2024..."}},
        {"KP", {.make = kSeat, .code = "KP", .year = "2015"}, {"KP", "Terramar", "MQBevo (PQ38)", "2025..."}},
    });
}

// These are the other sides of the year splits above. 6J is the older Ibiza in 2015 and becomes 6P
// in 2016, and AA turns from Mii into e-Mii in 2020.
TEST(ModelTypeSeat, Rules) {
    // The Ateca shares code 5F with the León and needs both a late enough year and a high serial.
    // Serial 500000 gives KH in 2017 but remains a León in 2016, so testing the serial alone would
    // misread the 2016 car.
    CheckCases({
        {"6J 2016", {.make = kSeat, .code = "6J", .year = "2016"}, {"6P", "Ibiza", "A05 (PQ25)", "2016...2018"}},
        {"AA 2020", {.make = kSeat, .code = "AA", .year = "2020"}, {"KE", "e-Mii", "AA (NSF)", "2020...2021"}},
        {"6H 1999", {.make = kSeat, .code = "6H", .year = "1999"}, {"6H", "Arosa", "A00 (?)", "1997...2000"}},
        {"5F Ateca", {.make = kSeat, .code = "5F", .year = "2017", .serial = "500000"},
         {"KH", "Ateca", "MQB A1 (PQ37)", "2016.."}},
        {"5F 2016 from 500000", {.make = kSeat, .code = "5F", .year = "2016", .serial = "500000"},
         {"5F", "León", "MQB (PQ37)", "2013...2020"}},
    });
}

// Uses Decode directly because CheckCases does not look at the model year, which this rule
// rewrites for one input.
TEST(ModelTypeSeat, FirstIbizaWithYearCodeZ) {
    // The year 1900 cannot stand as a model year, so the decoder replaces it with the range
    // 1993..1995. The type is still the first one, 6K1/6K2/6K5, and not the 6K GP01 that 2015
    // gives.
    const Out z = Decode({.make = kSeat, .code = "6K", .year = "1900"});
    EXPECT_EQ(z.result, "6K1/6K2/6K5");
    EXPECT_EQ(z.Model, "Ibiza/Cordoba/Vario");
    EXPECT_EQ(z.years, "1993...1999");
    EXPECT_EQ(z.MYear, "1993..1995");
    // The display text has a leading space that the record does not have, so the two are checked
    // separately.
    EXPECT_EQ(z.shownMYear, " 1993..1995");
    // The same type with a usable year. The record keeps 1998 and the display field stays empty,
    // which shows that the replacement depends on the year and not on the type.
    const Out y1998 = Decode({.make = kSeat, .code = "6K", .year = "1998"});
    EXPECT_EQ(y1998.result, "6K1/6K2/6K5");
    EXPECT_EQ(y1998.MYear, "1998");
    EXPECT_EQ(y1998.shownMYear, "");
}

// Two keys need more than a year here. 5J has no result without a known production town, and NY
// builds its texts from VIN positions 4 to 6, so both cases supply these facts. The remaining keys
// decode from code and year with the default VIN parts.
TEST(ModelTypeSkoda, EveryKeyOnce) {
    // The production town is set straight into the record, after conversion to the Windows code
    // page. The plant letter in the VIN stays W and plays no part in choosing the Fabia II for 5J.
    CheckCases({
        {"1U", {.make = kSkoda, .code = "1U", .year = "2015"}, {"1U", "Octavia I", "A5 (PQ35)", "1997...2011"}},
        {"1Z", {.make = kSkoda, .code = "1Z", .year = "2015"}, {"1Z", "Octavia II", "A5 (PQ35)", "2005...2013"}},
        {"3U", {.make = kSkoda, .code = "3U", .year = "2015"}, {"3U", "Superb", "B5 (PL45+)", "2001...2008"}},
        {"3T", {.make = kSkoda, .code = "3T", .year = "2015"},
         {"3T4", "Superb (3T5 Combi)", "B6/A6 (PQ46)", "2008...2015"}},
        {"AA", {.make = kSkoda, .code = "AA", .year = "2015"}, {"NF", "Citigo", "AA (NSF)", "2011...2022"}},
        {"6Y", {.make = kSkoda, .code = "6Y", .year = "2015"}, {"6Y", "Fabia", "A04 (PQ24)", "1999...2007"}},
        {"5J", {.make = kSkoda, .code = "5J", .year = "2015", .produced = "Mladá Boleslav"},
         {"54", "Fabia II", "A04 (PQ24)", "2007...2015"}},
        {"5L", {.make = kSkoda, .code = "5L", .year = "2015"}, {"5L", "Yeti", "A5 (PQ35)", "2010...2018"}},
        {"NH", {.make = kSkoda, .code = "NH", .year = "2015"}, {"NH", "Rapid", "A05+ (PQ25)", "2013...2022"}},
        {"NE", {.make = kSkoda, .code = "NE", .year = "2015"}, {"5E", "Octavia III", "MQB (PQ37)", "2013...2020"}},
        {"NJ", {.make = kSkoda, .code = "NJ", .year = "2015"}, {"NJ", "Fabia III", "A04/PQ26", "2015...2021"}},
        {"NP", {.make = kSkoda, .code = "NP", .year = "2015"}, {"3V", "Superb", "MLB (PQ48)", "2016...2024"}},
        {"NS", {.make = kSkoda, .code = "NS", .year = "2015"}, {"NS", "Kodiaq", "MQB A2 (PQ37)", "2017...2024"}},
        {"NA", {.make = kSkoda, .code = "NA", .year = "2015"}, {"NA", "Rapid", "A05+ (PQ25)", "2012...2013", "India"}},
        {"NU", {.make = kSkoda, .code = "NU", .year = "2015"}, {"NU", "Karoq", "MQB A1 (PQ37)", "2018..."}},
        {"NW", {.make = kSkoda, .code = "NW", .year = "2015"}, {"NW1/NW4", "Scala/Kamiq", "MQB A0/PQ27", "2020..."}},
        {"NX", {.make = kSkoda, .code = "NX", .year = "2015"}, {"NX", "Octavia IV", "MQBevo (PQ38)", "2020..."}},
        {"NY", {.make = kSkoda, .code = "NY", .year = "2015", .pos4to6 = "EB7"},
         {"5A", "Enyaq 60 132kw total", "MEB (PQE3)", "2021...", "1X2/L0L/K8C/6C2"}},
        {"PJ", {.make = kSkoda, .code = "PJ", .year = "2015"}, {"PJ", "Fabia IV", "MQB A0 (PQ?)", "2022..."}},
        {"PA", {.make = kSkoda, .code = "PA", .year = "2015"}, {"PA", "Kushaq", "MQB A0 IN (PQ27)", "2021..."}},
        {"NZ", {.make = kSkoda, .code = "NZ", .year = "2015"}, {"NZ", "Superb IV", "MQB (PQ?)", "2024..."}},
        {"PB", {.make = kSkoda, .code = "PB", .year = "2015"}, {"??", "Slavia", "? (?)", "?...", "India"}},
        {"PS", {.make = kSkoda, .code = "PS", .year = "2015"}, {"PS", "Kodiaq", "MQB (PQ?)", "2024..."}},
        {"PY", {.make = kSkoda, .code = "PY", .year = "2015"}, {"PY", "Elroq", "MEB (PQE3)", "2025..."}},
        {"PC", {.make = kSkoda, .code = "PC", .year = "2015"}, {"PC", "Kylaq", "MQB A0 In (PQ27)", "2025..."}},
    });
}

// Code 5J stands for several cars, and the town decides between them: Kvasiny and Vrchlabi give
// the Roomster, Chakan a Fabia II with type 58, and Mladá Boleslav, in the test above, a Fabia II
// with type 54.
TEST(ModelTypeSkoda, Rules) {
    // There is no fallback for an unlisted town: Bratislava leaves type, model, platform and years
    // empty. The comparison is exact, so "Mlada" with a plain a does not match "Mladá". Any code
    // that fills in the town must keep the accent and use the same encoding as the decoder.
    CheckCases({
        {"AA 2020", {.make = kSkoda, .code = "AA", .year = "2020"}, {"NE", "E-Citigo", "AA (NSF)", "2020...2022"}},
        {"5J Kvasiny", {.make = kSkoda, .code = "5J", .produced = "Kvasiny"}, {"5J7", "Roomster", "A4 (PQ34)", "2006...2015"}},
        {"5J Vrchlabi", {.make = kSkoda, .code = "5J", .produced = "Vrchlabi"}, {"5J7", "Roomster", "A4 (PQ34)", "2006...2015"}},
        {"5J Chakan", {.make = kSkoda, .code = "5J", .produced = "Chakan"}, {"58", "Fabia II", "A4 (PQ34)", "2006...2015"}},
        {"5J Bratislava", {.make = kSkoda, .code = "5J", .produced = "Bratislava"}, {"None", "", "", ""}},
        {"5J without the accent is another town", {.make = kSkoda, .code = "5J", .produced = "Mlada Boleslav"},
         {"None", "", "", ""}},
    });
}

// The three VIN characters are decoded separately and their texts joined. Position 4 gives the
// first part of the variant, position 5 the text added to the model and position 6 a suffix for
// the variant. EB7 becomes "Enyaq" + " 60 132kw total" and "1X2/L0L/K8C" + "/6C2".
TEST(ModelTypeSkoda, Enyaq) {
    // Shared by the cases that end with a type. The last case gets no type and expects an empty
    // platform instead.
    const char* p = "MEB (PQE3)";
    // A 1 in position 6 adds nothing, so GC1 ends with "1X1/L0L/K8C". An unknown position 5, as in
    // MZ1, leaves the plain model name. An unknown position 4 depends on what follows: XB1 has an
    // empty variant and ends as a plain Enyaq, whereas XB7 has "/6C2" in the variant and keeps
    // just the power text, with its leading space and no type. Reordering the steps would change
    // these last two results.
    CheckCases({
        {"E, B, 7", {.make = kSkoda, .code = "NY", .pos4to6 = "EB7"},
         {"5A", "Enyaq 60 132kw total", p, "2021...", "1X2/L0L/K8C/6C2"}},
        {"F, A, 9", {.make = kSkoda, .code = "NY", .pos4to6 = "FA9"},
         {"5A", "Enyaq 50 109kw total", p, "2021...", "1X2/L0R/K8C/6C4"}},
        {"G, C, 1", {.make = kSkoda, .code = "NY", .pos4to6 = "GC1"}, {"5A", "Enyaq 80 150kw total", p, "2021...", "1X1/L0L/K8C"}},
        {"H, E", {.make = kSkoda, .code = "NY", .pos4to6 = "HE1"}, {"5A", "Enyaq 80x 195kw total", p, "2021...", "1X1/L0R/K8C"}},
        {"J, F", {.make = kSkoda, .code = "NY", .pos4to6 = "JF1"}, {"5A", "Enyaq RS 220kw total", p, "2021...", "1X2/L0L/K8G"}},
        {"K, G", {.make = kSkoda, .code = "NY", .pos4to6 = "KG1"}, {"5A", "Enyaq 85 210kw total", p, "2021...", "1X2/L0R/K8G"}},
        {"L, H", {.make = kSkoda, .code = "NY", .pos4to6 = "LH1"}, {"5A", "Enyaq 85x 210kw total", p, "2021...", "1X2/L0L/K8G"}},
        {"M, unknown power", {.make = kSkoda, .code = "NY", .pos4to6 = "MZ1"}, {"5A", "Enyaq", p, "2021...", "1X2/L0R/K8G"}},
        {"unknown drive: step 4 replaces the extended model", {.make = kSkoda, .code = "NY", .pos4to6 = "XB1"},
         {"5A", "Enyaq", p, "2021...", ""}},
        {"unknown drive but equipment: only the power text", {.make = kSkoda, .code = "NY", .pos4to6 = "XB7"},
         {"None", " 60 132kw total", "", "", "/6C2"}},
    });
}

// The plain result of each key for this make, mostly with year 2015 and serial 123456. FR is given
// serial 010000 to reach its A5 branch; the serial ranges that lead to an RS5 have their own test
// below. As with Audi, a starting variant of X (8P, F5, F2) checks that the rule empties the
// field.
TEST(ModelTypeQuattro, EveryKeyOnce) {
    // Years of "..." belong to entries for which no narrower rule applied: 8D with serial 123456
    // stays an A4 with open years, while 900001 makes it an RS4 of 2000...2002. The platform texts
    // are this table's own, such as "C6 (MLB)" for 4F where the Audi table has "C6 MLB (AU56)",
    // and must not be aligned with each other.
    CheckCases({
        {"42", {.make = kQuattro, .code = "42", .year = "2015"}, {"42", "R8", "? (?)", "2006..."}},
        {"8D", {.make = kQuattro, .code = "8D", .year = "2015"}, {"8D", "A4", "B5 (PL45)", "..."}},
        {"8E", {.make = kQuattro, .code = "8E", .year = "2015"}, {"8E", "A4", "B6 (PL46)", "..."}},
        {"4B", {.make = kQuattro, .code = "4B", .year = "2015"}, {"4B", "A6", "C5 (MLB)", "..."}},
        {"4F", {.make = kQuattro, .code = "4F", .year = "2015"}, {"4F", "RS6", "C6 (MLB)", "..."}},
        {"4L", {.make = kQuattro, .code = "4L", .year = "2015"}, {"4L", "Q7", "? (PL71)", "..."}},
        {"8T", {.make = kQuattro, .code = "8T", .year = "2015"}, {"8T", "RS5", "B8 (MLB)", "2010..."}},
        {"8P", {.make = kQuattro, .code = "8P", .year = "2015", .variant = "X"}, {"8P", "A3", "A5 (PQ35)", "2004...2012", ""}},
        {"8H", {.make = kQuattro, .code = "8H", .year = "2015"}, {"8HE", "A4", "B7 (PL46)", "2007...2009", "Cabrio"}},
        {"FC", {.make = kQuattro, .code = "FC", .year = "2015"}, {"4G5/4GA", "RS6/RS7", "C7 (MLB)", "2013...2018"}},
        {"4G", {.make = kQuattro, .code = "4G", .year = "2015"}, {"4GD", "RS6", "C7 (MLB)", "2015...2018", "Avant"}},
        {"FR", {.make = kQuattro, .code = "FR", .year = "2015", .serial = "010000"},
         {"8?", "A5", "B8 (MLB)", "2010...2016", "US-Model Cabrio"}},
        {"FG", {.make = kQuattro, .code = "FG", .year = "2015"}, {"42", "R8", "? (?)", "2006...", "US-Model"}},
        {"8V", {.make = kQuattro, .code = "8V", .year = "2015"}, {"8V", "RS3", "(MQB/PQ37)", "2016..."}},
        {"8K", {.make = kQuattro, .code = "8K", .year = "2015"}, {"8K", "RS4", "B8 (MLB)", "2013...2016"}},
        {"8U", {.make = kQuattro, .code = "8U", .year = "2015"}, {"8UB", "RS Q3", "A5 (PQ21)", "2014...2015"}},
        {"8F", {.make = kQuattro, .code = "8F", .year = "2015"}, {"8F7", "S5/RS5", "B8 (MLB)", "2013...2016", "Cabrio"}},
        {"FX", {.make = kQuattro, .code = "FX", .year = "2015"}, {"4S", "R8", "? (?)", "2016...", "US-Model"}},
        {"FF", {.make = kQuattro, .code = "FF", .year = "2015"}, {"8VM", "RS3", "(MQB/PQ37)", "2016..."}},
        {"FV", {.make = kQuattro, .code = "FV", .year = "2015"}, {"FV", "TT", " (PQ37)", "2015..."}},
        {"4H", {.make = kQuattro, .code = "4H", .year = "2015"}, {"4H", "S8", "D4 (MLB/PQ64)", "2010...2017"}},
        {"F5", {.make = kQuattro, .code = "F5", .year = "2015", .variant = "X"},
         {"F5", "RS5", "B9 (MLBevo/PQ49)", "2018...", ""}},
        {"FD", {.make = kQuattro, .code = "FD", .year = "2015"}, {"4HC", "S8", "D4 (MLB/PQ64)", "2010...2017"}},
        {"F2", {.make = kQuattro, .code = "F2", .year = "2015", .variant = "X"},
         {"4A/4K", "RS6/RS7", "C8 MLBevo/PL58", "2020...", ""}},
        {"F3", {.make = kQuattro, .code = "F3", .year = "2015"}, {"F3", "RSQ3", "MQB-A2 (PQ37)", "2020..."}},
        {"F4", {.make = kQuattro, .code = "F4", .year = "2015"}, {"8W5", "RS4", "B9 (MLBevo/PQ49)", "2018..."}},
        {"FH", {.make = kQuattro, .code = "FH", .year = "2015"},
         {"8F7", "S5/RS5", "B8 MLB", "2013...2016", "US-Model Cabrio"}},
        {"GY", {.make = kQuattro, .code = "GY", .year = "2015"}, {"8Y", "RS3", "MQBevo (PQ38)", "2022..."}},
        {"F1", {.make = kQuattro, .code = "F1", .year = "2015"}, {"4MN", "RSQ8", "MLBevo (PL58)", "2020..."}},
    });
}

// Mostly high serials and year limits that turn a base model into a sport model, along with the
// gaps where no rule applies. The year matters as much as the serial: 4F with serial 900001 in
// 2008 is the RS6 Avant, while 999999 in 2010 gives the combined 4F2/4F5 type.
TEST(ModelTypeQuattro, Rules) {
    // Shared by the four 4F cases, which differ in type and model but not in platform.
    const char* c6 = "C6 (MLB)";
    // The RS6 plus begins above 999000 in 2011: 999001 has it and 999000 does not. 8F repeats the
    // limits known from Audi, so 15944 and 15946 in 2011 split into A5 and S5, and exactly 50000
    // in 2012 has no type. FH needs a serial above 50000 and a year from 2012 on; the default
    // serial 123456 passes in 2015 but gives no type in 2011.
    CheckCases({
        {"8D RS4", {.make = kQuattro, .code = "8D", .serial = "900001"}, {"8D5", "RS4", "B5 (PL45)", "2000...2002", "Avant"}},
        {"4F 2008", {.make = kQuattro, .code = "4F", .year = "2008", .serial = "900001"}, {"4F5", "RS6 Avant", c6, "2008...2011"}},
        {"4F 2010", {.make = kQuattro, .code = "4F", .year = "2010", .serial = "999999"}, {"4F2/4F5", "RS6", c6, "2008...2011"}},
        {"4F 2011 plus", {.make = kQuattro, .code = "4F", .year = "2011", .serial = "999001"},
         {"4F2/4F5", "RS6 plus", c6, "2008...2011"}},
        {"4F 2011", {.make = kQuattro, .code = "4F", .year = "2011", .serial = "999000"}, {"4F2/4F5", "RS6", c6, "2008...2011"}},
        {"8P RS3", {.make = kQuattro, .code = "8P", .year = "2012", .serial = "900001"},
         {"8PA", "RS3", "A5 (PQ35)", "2011...2013", "Sportback"}},
        {"8H 2006", {.make = kQuattro, .code = "8H", .year = "2006"}, {"8H7", "A4", "B6 (PL46)", "2003...2006", "Cabrio"}},
        {"4G 2014", {.make = kQuattro, .code = "4G", .year = "2014"}, {"4G5", "RS6", "C7 (MLB)", "2013...2015", "Avant"}},
        {"8U 2016", {.make = kQuattro, .code = "8U", .year = "2016"}, {"8UG", "RS Q3", "A5 (PQ21)", "2015...2018"}},
        {"8F 2011 A5", {.make = kQuattro, .code = "8F", .year = "2011", .serial = "015944"},
         {"8F7", "A5", "B8 (MLB)", "2013...2016", "Cabrio"}},
        {"8F 2011 S5", {.make = kQuattro, .code = "8F", .year = "2011", .serial = "015946"},
         {"8F7", "S5", "B8 (MLB)", "2013...2016", "Cabrio"}},
        {"8F 2012 exactly 50000", {.make = kQuattro, .code = "8F", .year = "2012", .serial = "050000"}, {"None", "", "", ""}},
        {"FH up to 50000", {.make = kQuattro, .code = "FH", .year = "2015", .serial = "050000"}, {"None", "", "", ""}},
        {"FH before 2012", {.make = kQuattro, .code = "FH", .year = "2011"}, {"None", "", "", ""}},
    });
}

// Code FR covers both coupe and cabriolet, and more than one rule can act on the same car. In 2012
// serial 95000 meets the coupe rule alone and ends as 8T3 with "US-Model Coupe". In 2014 the coupe
// rule sets 8T3 first, then the cabriolet rule replaces the variant but leaves the type, giving
// 8T3 with "US-Model Cabrio". The order of the rules is therefore part of the expected result.
TEST(ModelTypeQuattro, Rs5CabrioAndCoupe) {
    // The 2011 cases sit one below and one above 15945 and differ in the model alone, A5 or RS5.
    // Serial 60000 in 2014 lies between the ranges and gets no type, so the ranges must not be
    // widened to meet.
    CheckCases({
        {"2011 below 15945", {.make = kQuattro, .code = "FR", .year = "2011", .serial = "015944"},
         {"8?", "A5", "B8 (MLB)", "2010...2016", "US-Model Cabrio"}},
        {"2011 above 15945", {.make = kQuattro, .code = "FR", .year = "2011", .serial = "015946"},
         {"8?", "RS5", "B8 (MLB)", "2010...2016", "US-Model Cabrio"}},
        {"2012 above 90000: coupe", {.make = kQuattro, .code = "FR", .year = "2012", .serial = "095000"},
         {"8T3", "RS5", "B8 (MLB)", "2010...2016", "US-Model Coupe"}},
        {"2014 above 90000: coupe, then cabrio", {.make = kQuattro, .code = "FR", .year = "2014", .serial = "095000"},
         {"8T3", "RS5", "B8 (MLB)", "2010...2016", "US-Model Cabrio"}},
        {"2014 between 50000 and 90000", {.make = kQuattro, .code = "FR", .year = "2014", .serial = "060000"},
         {"None", "", "", ""}},
    });
}
