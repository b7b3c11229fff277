/*
 * Exercises the engine code lookup, the US rules that pick an engine from a VIN, and the table
 * both rely on. Two helpers build a fresh state and context per call, run one decoder and return
 * plain strings from the record and the display, so cases share no car data. The decimal separator
 * is the one setting that lives outside the state; a guard sets it before a lookup and resets it
 * afterwards. The table tests pin counts and label spellings, so a change to the table usually
 * needs a matching change here.
 */
#include "vehicle/engine_data.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/locale_info.h"
#include "vehicle/engine_table.h"

using namespace ostrevik;

namespace {

// The separator outlives a single lookup, so the guard must stay in scope until the results are
// read. Its destructor sets '\0', not the previous value, so guards must not be nested.
struct LocaleGuard {
    explicit LocaleGuard(char sep) { SetUserDecimalSeparator(sep); }
    ~LocaleGuard() { SetUserDecimalSeparator('\0'); }
};

// The last two members come from the display and the others from the record, because the two can
// differ. The struct also serves as the expected value in brace lists, so the member order matters
// there.
struct Decoded {
    std::string engine, vol, power, cyl, variant, hint, shownVol;
};

Decoded Lookup(const std::string& engine, int makeCode = 1, char sep = ',') {
    // Declared first so that the separator is in place before the decoder formats a number and is
    // reset last.
    LocaleGuard locale(sep);
    OstrevikState state;
    state.MakeCode = makeCode;
    state.VehicleData.Engine = engine;
    VehicleContext ctx(state);
    FindengineData(ctx);
    const TGroups& car = state.VehicleData;
    auto it = ctx.display.fields.find(VehicleField::dvol);
    // A missing field and a field without a hint both become an empty string, so an expected ""
    // covers either.
    std::string hint = it != ctx.display.fields.end() && it->second.hint ? *it->second.hint : "";
    return {car.Engine, car.Vol, car.Power, car.Cyl, car.Variant, hint, ctx.display.Text(VehicleField::dvol)};
}

}  // namespace

TEST(EngineTable, KeysAndLabels) {
    const auto& table = EngineTable();
    std::set<std::string> keys;
    int three = 0, electric = 0, electricLabels = 0;
    for (const auto& row : table) {
        // insert reports false for a key already seen, which turns a duplicate row into a failure
        // that names the key.
        EXPECT_TRUE(keys.insert(std::string(row.key)).second) << row.key;
        // The comparison adds 1 or 0, counting the three-character keys.
        three += row.key.size() == 3;
        EXPECT_LE(row.cyl.size(), 8u) << row.key;
        // front() needs a non-empty key. A leading E marks the electric rows, which must have zero
        // volume and one of three labels.
        if (row.key.front() == 'E') {
            ++electric;
            EXPECT_EQ(row.vol, "0,0") << row.key;
            EXPECT_TRUE(row.cyl == "E-mot" || row.cyl == "Emot F" || row.cyl == "Emot R") << row.key;
            electricLabels += row.cyl == "E-mot";
        }
        // Label spellings as the table has them, never a reordered form.
        EXPECT_NE(row.cyl, "R4CRbit") << row.key;
        EXPECT_NE(row.cyl, "R4hy") << row.key;
    }
    // With 20 electric rows and 18 of them "E-mot", two rows are left for "Emot F" and "Emot R".
    // Adding or removing a row means updating the counts it touches.
    EXPECT_EQ(electricLabels, 18);
    EXPECT_EQ(keys.size(), 808u);
    EXPECT_EQ(three, 81);
    EXPECT_EQ(electric, 20);
}

// The table covers lower-case input, short codes completed by make (CAX gives CAXC for make 3,
// CAXA for make 1) and an unknown code, which is kept with all figures empty. The hint is power
// divided by volume to one decimal: 125 / 1,4 = 89,28, shown as 89,3. It is empty when power is
// missing or volume is zero.
TEST(EngineData, TellingRowsAndCodeMapping) {
    struct Case {
        const char* key;
        int make;
        Decoded want;
    } cases[] = {
        {"CNCD", 1, {"CNCD", "2,0", "225", "R4", "", " Engine power for 1 litre: 112,5 hp", "2,0"}},
        {"CAX", 3, {"CAXC", "1,4", "125", "R4", "", " Engine power for 1 litre: 89,3 hp", "1,4"}},
        {"cax", 1, {"CAXA", "1,4", "122", "R4", "", " Engine power for 1 litre: 87,1 hp", "1,4"}},
        {"CCZ", 1, {"CCZB", "2,0", "200", "R4tfsi", "", " Engine power for 1 litre: 100,0 hp", "2,0"}},
        {"CCZB", 1, {"CCZB", "2,0", "211", "R4tfsi", "", " Engine power for 1 litre: 105,5 hp", "2,0"}},
        {"CAV", 1, {"CAVx", "1,4", "", "R4", "", "", "1,4"}},
        {"EAGA", 1, {"EAGA", "0,0", "116", "E-mot", "", "", "0,0"}},
        {"CSJ", 1, {"CSJ", "5,2", "", "V10", "", "", "5,2"}},
        {"DHUA", 1, {"DHUA", "4,0", "650", "V8 tfs", "", " Engine power for 1 litre: 162,5 hp", "4,0"}},
        {"ECXA", 1, {"ECXA", "0,0", "", "E-mot", "", "", "0,0"}},
        {"CZPB", 1, {"CZPB", "2,0", "190", "R4", "", " Engine power for 1 litre: 95,0 hp", "2,0"}},
        {"EASA", 1, {"EASA", "0,0", "192", "Emot F", "", "", "0,0"}},
        {"CUKB", 1, {"CUKB", "1,4", "150", "R4", "Hybrid", " Engine power for 1 litre: 107,1 hp", "1,4"}},
        {"DBUC", 1, {"DBUC", "4,0", "422", "V8CR", "Eng.:MDB.UC", " Engine power for 1 litre: 105,5 hp", "4,0"}},
        {"CZPC", 1, {"CZPC", "2,0", "200", "R4tfsi", "GTI", " Engine power for 1 litre: 100,0 hp", "2,0"}},
        {"XYZ9", 1, {"XYZ9", "", "", "", "", "", ""}},
    };
    for (const auto& c : cases) {
        Decoded d = Lookup(c.key, c.make);
        EXPECT_EQ(d.engine, c.want.engine) << c.key;
        EXPECT_EQ(d.vol, c.want.vol) << c.key;
        EXPECT_EQ(d.power, c.want.power) << c.key;
        EXPECT_EQ(d.cyl, c.want.cyl) << c.key;
        EXPECT_EQ(d.variant, c.want.variant) << c.key;
        EXPECT_EQ(d.hint, c.want.hint) << c.key;
        EXPECT_EQ(d.shownVol, c.want.shownVol) << c.key;
    }
    // Here the lookup replaces the entered code with a different one, not just a longer one.
    EXPECT_EQ(Lookup("BPS").engine, "BPR");
    EXPECT_EQ(Lookup("CCD").engine, "CDDA");
    EXPECT_EQ(Lookup("CLHB").engine, "CLHA");
}

// The separator affects the record and the hint but not the displayed volume, so 225 / 2.0 reads
// 112.5, 112,5 or 112/5.
TEST(EngineData, PowerPerLitreFollowsTheLocale) {
    Decoded point = Lookup("CNCD", 1, '.');
    EXPECT_EQ(point.shownVol, "2,0") << "the field keeps the table's text";
    EXPECT_EQ(point.vol, "2.0") << "the record holds the locale's form";
    EXPECT_EQ(point.hint, " Engine power for 1 litre: 112.5 hp");
    Decoded odd = Lookup("CNCD", 1, '/');
    EXPECT_EQ(odd.hint, " Engine power for 1 litre: 112/5 hp") << "an unusual separator does not end the road";
    // Arguments are volume, power and separator. Zero volume has no quotient, and empty or
    // non-numeric text has no value, so each yields nullopt instead of a number.
    EXPECT_EQ(PowerPerLitre("0,0", "116", ','), std::nullopt);
    EXPECT_EQ(PowerPerLitre("", "116", ','), std::nullopt);
    EXPECT_EQ(PowerPerLitre("2,0", "", ','), std::nullopt);
    EXPECT_EQ(PowerPerLitre("2,0", "abc", ','), std::nullopt);
}

namespace {
struct UsResult {
    std::string engine, vol, power, emission;
    // True when the decoder left an engine entry in the display, even one with empty text.
    bool refreshed;
};
// Engine and type must be in the record before the call, since the rules read both. No separator
// is set here, unlike in Lookup.
UsResult Us(const std::string& vin, const std::string& year, const std::string& engine = "", const std::string& mtype = "") {
    OstrevikState state;
    state.VehicleData.VIN = vin;
    state.VehicleData.MYear = year;
    state.VehicleData.Engine = engine;
    state.VehicleData.MType = mtype;
    VehicleContext ctx(state);
    FindengineUS(ctx);
    const TGroups& car = state.VehicleData;
    return {car.Engine, car.Vol, car.Power, car.Emission, ctx.display.fields.count(VehicleField::dengine) > 0};
}
}  // namespace

// Position 5 selects the rule and positions 7 and 8 give the model code: in WVWZPZAN1BW000001
// these are P and AN. Type 1F turns the D and 1K car of 2012 from CBFA into CCTA. A 16-character
// VIN or an empty year finds no engine but still refreshes the display, while F with 5N and M with
// 5J do not.
TEST(EngineUsRules, ByVinPositionFiveAndModelCode) {
    struct Case {
        const char* vin;
        const char* year;
        const char* mtype;
        const char* engine;
        const char* vol;
        const char* power;
        const char* emission;
        bool refreshed;
    } cases[] = {
        {"WVWZPZAN1BW000001", "2011", "", "CBFA", "2,0", "200", "PZEV", true},
        {"WVWZPZBP1BW000001", "2011", "", "CNRB", "3,0", "240", "", true},
        {"WVWZPZ3C1BW000001", "2011", "", "CBUA", "2,5", "170", "PZEV", true},
        {"WVWZAZAJ1BW000001", "2012", "", "CBTA", "2,5", "170", "", true},
        {"WVWZAZ4G1BW000001", "2012", "", "", "", "", "", true},
        {"WVWZDZ1K1BW000001", "2012", "1F", "CCTA", "2,0", "200", "", true},
        {"WVWZDZ1K1BW000001", "2012", "", "CBFA", "2,0", "200", "PZEV", true},
        {"WVWZFZ5N1BW000001", "2012", "", "", "", "", "", false},
        {"WVWZMZ5J1BW000001", "2015", "", "", "", "", "", false},
        {"WVWZMZAF1BW000001", "2015", "", "CATA", "3,0", "224", "", true},
        {"WVWZgZFP1BW000001", "2015", "", "CTUD", "3,0", "354", "", true},
        {"WVWZ3Z161BW000001", "2015", "", "CNLA", "1,4", "150", "", true},
        {"WVWZWZ161BW000001", "2015", "", "CBFA", "2,0", "200", "SULEV", true},
        {"WVWZZZ161BW000001", "2015", "", "", "", "", "", true},
        {"WVWZPZAN1BW000001", "2010", "", "", "", "", "", true},
        {"WVWZPZAN1BW00001", "2015", "", "", "", "", "", true},
        {"WVWZPZAN1BW000001", "", "", "", "", "", "", true},
    };
    for (const auto& c : cases) {
        UsResult r = Us(c.vin, c.year, "", c.mtype);
        EXPECT_EQ(r.engine, c.engine) << c.vin << " " << c.year;
        EXPECT_EQ(r.vol, c.vol) << c.vin;
        EXPECT_EQ(r.power, c.power) << c.vin;
        EXPECT_EQ(r.emission, c.emission) << c.vin;
        EXPECT_EQ(r.refreshed, c.refreshed) << c.vin;
    }
    UsResult given = Us("WVWZPZAN1BW000001", "2015", "CAXA");
    EXPECT_EQ(given.engine, "CAXA") << "an engine code from the report wins";
    EXPECT_FALSE(given.refreshed);
}

TEST(EngineUsRules, EveryUsEngineIsAnEngineTableKey) {
    for (const char* e : {"CBTA", "CBFA", "CBUA", "CCTA", "CRZA", "CGRA", "CTUD", "CCBA", "CGFA", "CBPA", "CJAA", "CATA",
                          "CDVB", "CKRA", "CNRB", "CNNA", "CNLA"})
        EXPECT_NE(FindEngineRow(e, 1), nullptr) << e;
    // These are the table's own figures, which need not equal those of the US rules: the rules
    // give CATA 224 and CNRB 240.
    EXPECT_EQ(FindEngineRow("CATA", 1)->power, "324");
    EXPECT_EQ(FindEngineRow("CDVB", 1)->power, "380");
    EXPECT_EQ(FindEngineRow("CNRB", 1)->power, "239");
}

// In this mode figures set earlier survive where the row is empty. CSJ keeps 610 but gains V10,
// while CAYC overwrites both.
TEST(EngineData, OnTheRoadAnEmptyFieldOfTheRowLeavesTheRulesFigure) {
    struct Case {
        const char* engine;
        const char* powerBefore;
        const char* cylBefore;
        const char* power;
        const char* cyl;
        const char* why;
    } cases[] = {
        {"CSJ", "610", "", "610", "V10", "the row keeps no power: the model rule's stays"},
        {"CAV", "122", "", "122", "R4", "the one row without power in the list"},
        {"BLV", "300", "V6", "300", "V6", "a row without any figure changes none"},
        {"CAYC", "610", "V10", "105", "R4CR", "a row's own figures replace what was there"},
    };
    for (const Case& c : cases) {
        LocaleGuard locale(',');
        OstrevikState state;
        state.MakeCode = 1;
        state.VehicleData.Engine = c.engine;
        state.VehicleData.Power = c.powerBefore;
        state.VehicleData.Cyl = c.cylBefore;
        VehicleContext ctx(state);
        FindengineData(ctx, EngineLookUp::AfterDecodingRules);
        EXPECT_EQ(state.VehicleData.Power.str(), c.power) << c.why;
        // The display must show the surviving power too, not the row's empty one.
        EXPECT_EQ(ctx.display.Text(VehicleField::dpower), c.power) << c.why;
        EXPECT_EQ(state.VehicleData.Cyl.str(), c.cyl) << c.why;
    }
    // A code typed into the engine field: the figures shown belong to the
    // code before, so the row's empty power empties them.
    LocaleGuard locale(',');
    OstrevikState state;
    state.VehicleData.Engine = "BLV";
    state.VehicleData.Power = "105";
    state.VehicleData.Cyl = "R4CR";
    VehicleContext ctx(state);
    // Leaving out the second argument makes the difference: BLV kept 300 and V6 in the loop, but
    // clears 105 and R4CR here.
    FindengineData(ctx);
    EXPECT_EQ(state.VehicleData.Power.str(), "");
    EXPECT_EQ(state.VehicleData.Cyl.str(), "");
}

// Matching is case-sensitive, so R4tsi and R4TSI count as two labels.
TEST(EngineTable, CylinderLabelsAreTheKnownOnesExactlySo) {
    const std::set<std::string> known = {
        "R4",     "R4CR",    "R4tfsi",  "V6",       "V6CR",     "R4tsi",   "V8",     "R3tsi",   "E-mot",  "R3",
        "V10",    "R5",      "V6tfsi",  "V8CR",     "W12",      "R4tsihy", "V8tfsi", "R4bitCR", "R4TSI",  "V8bit",
        "V8bitfsi", "V8fsi", "R5tfsi",  "VR6",      "V10fsi",   "R4tfsihy", "R3mpi", "R5CR",    "R4fsi",  "V6fsi",
        "W12fsi", "V6bitfsi", "R3sre",  "V6bit",    "R4tfs",    "V6FI",    "W12CR",  "R4Hy",    "R4HY",   "R3CR",
        "R3TSI",  "R4SRE",   "V6bitCR", "V8TDI",    "Emot F",   "Emot R",  "R3SRE",  "V8tsibit", "F6bitfsi", "V8bitCR",
        "R4CNG",  "R3tgi",   "V6tfsihy", "W12bit",
    };
    // A set drops repeats, so this also shows that the list has none. ASSERT stops the test before
    // rows are compared with a wrong list.
    ASSERT_EQ(known.size(), 54u);
    for (const EngineRow& row : EngineTable()) {
        if (row.cyl.empty()) continue;
        // What the Lamborghini model rules write with DHUA, kept as they write it.
        if (row.key == "DHUA") {
            EXPECT_EQ(row.cyl, "V8 tfs");
            continue;
        }
        EXPECT_TRUE(known.count(std::string(row.cyl))) << row.key << " " << row.cyl;
    }
    // Membership in the set would accept any known label, so these rows are pinned to their exact
    // one.
    struct {
        const char* key;
        const char* cyl;
    } mended[] = {{"CLNA", "R4CR"}, {"DDVB", "V6CR"}, {"CWWB", "V8"}, {"BHK", "VR6"},
                  {"CGEA", "V6tfsihy"}, {"CXYA", "V8tfsi"}, {"DHVA", "V8CR"}};
    for (const auto& m : mended) EXPECT_EQ(FindEngineRow(m.key, 1)->cyl, m.cyl) << m.key;
}
