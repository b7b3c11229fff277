/*
 * Checks how a block map file is turned into a service history. Each line is classified by the
 * identifier it contains; the value of an odometer or history line is then decoded from hex into
 * display text, with a table supplying the wording for the event type. The single-line decoders
 * throw EConvertError on a bad value, while the file reader stops there and returns the message
 * with what it has read so far. The tests go the same way, from the table and the line decoders up
 * to whole files.
 */
#include <gtest/gtest.h>

#include "platform/ansi_text_file.h"
#include "platform/pascal_text.h"
#include "test_util.h"
#include "viewers/service_history.h"

using namespace ostrevik;
using namespace ostrevik::sh;

namespace {

std::vector<std::string> FixtureLines(const std::string& name) {
    std::vector<std::string> lines;
    EXPECT_TRUE(ReadAnsiLines(testutil::Fixture("viewers/" + name), lines)) << name;
    return lines;
}

}  // namespace

// The type is one hex digit, 0 to 15. Types 5 and 7 are missing from the table because they break
// its pattern and are checked after it; the other fourteen must read the same in all four slots.
TEST(ServiceEventTable, EveryTypeInEverySlot) {
    struct Row {
        int type;
        const char* unit;
        const char* service;
        const char* how;
        const char* job;
    };
    const Row table[] = {
        {0, "Km", "Oil service by distance", "Reset by diagnostics", "Service warning reset"},
        {1, "Days", "Unknown", "Unknown", "Unknown"},
        {2, "Km", "Oil service by distance", "Reset through CAR menu", "Service warning reset"},
        {3, "Km", "Oil service by distance", "Reset through CAR menu", "Service is active"},
        {4, "Days", "Oil service by time", "Reset by diagnostics", "Service warning reset"},
        {6, "Days", "Oil service by time", "Reset through CAR menu", "Service warning reset"},
        {8, "Km", "Inspection by distance", "Reset by diagnostics", "Service warning reset"},
        {9, "Unknown", "Unknown", "Unknown", "Unknown"},
        {10, "Unknown", "Unknown", "Unknown", "Unknown"},
        {11, "Km", "Inspection by distance", "Reset through CAR menu", "Service is active"},
        {12, "Days", "Inspection by time", "Reset by diagnostics", "Service warning reset"},
        {13, "Unknown", "Unknown", "Unknown", "Unknown"},
        {14, "Unknown", "Unknown", "Unknown", "Unknown"},
        {15, "Days", "Unknown", "Unknown", "Unknown"},
    };
    for (const Row& r : table) {
        for (int slot = 1; slot <= 4; ++slot) {
            auto e = ServiceEventFor(r.type, slot);
            // The result may be empty, as it is for type 5, so it has to be tested before it is
            // dereferenced.
            ASSERT_TRUE(e) << r.type;
            EXPECT_EQ(e->unit, r.unit) << r.type << " slot " << slot;
            EXPECT_EQ(e->typeOfService, r.service) << r.type;
            EXPECT_EQ(e->howPerformed, r.how) << r.type;
            EXPECT_EQ(e->jobPerformed, r.job) << r.type;
        }
    }
    // Type 5 writes nothing; type 7 is the one row the slot decides.
    for (int slot = 1; slot <= 4; ++slot) EXPECT_FALSE(ServiceEventFor(5, slot));
    auto seven = ServiceEventFor(7, 1);
    ASSERT_TRUE(seven);
    EXPECT_EQ(seven->unit, "Days");
    EXPECT_EQ(seven->typeOfService, "Oil service by time");
    EXPECT_EQ(seven->howPerformed, "Reset through CAR menu");
    EXPECT_EQ(seven->jobPerformed, "Service active") << "not the same text as \"Service is active\"";
    // Outside slot 1 only the unit of type 7 survives, and the service and job texts fall back to
    // Unknown.
    for (int slot = 2; slot <= 4; ++slot) {
        auto e = ServiceEventFor(7, slot);
        ASSERT_TRUE(e);
        EXPECT_EQ(e->unit, "Days");
        EXPECT_EQ(e->typeOfService, "Unknown");
        EXPECT_EQ(e->jobPerformed, "Unknown");
    }
}

// An identifier counts anywhere in the line, so a line can hold several and the order of the
// checks decides: car age first, then the history slots with the higher ones ahead, the odometer
// last. The slot is 0 for every kind except a history slot.
TEST(ServiceHistoryLines, KindByIdentifierInPriorityOrder) {
    struct Case {
        const char* line;
        LineKind kind;
        int slot;
        const char* why;
    };
    const Case cases[] = {
        {"IDE03506-Mileage,x,64,", LineKind::Odometer, 0, "odometer alone"},
        {"IDE03506 and IDE03911,x,00000100,", LineKind::HistorySlot, 1, "a history slot beats the odometer"},
        {"IDE03911 IDE03914,x,1,", LineKind::HistorySlot, 4, "slot 4 is looked for first"},
        {"IDE03912,IDE03913,x", LineKind::HistorySlot, 3, "slot 3 before slot 2"},
        {"IDE00819 IDE03911 IDE03506,x,1,", LineKind::CarAge, 0, "the car age beats everything"},
        {"ide03911,x,1,", LineKind::None, 0, "identifiers are case-sensitive"},
        {"IDE0391,x,1,", LineKind::None, 0, "a part of an identifier"},
        {"", LineKind::None, 0, "empty line"},
    };
    for (const Case& c : cases) {
        LineClass got = ClassifyLine(c.line);
        EXPECT_EQ(got.kind, c.kind) << c.why;
        EXPECT_EQ(got.slot, c.slot) << c.why;
    }
}

// The length of the value selects the format. Twelve characters are millimetres with the lowest
// byte first: 400D03000000 is turned round to $30D40, which is 200000. The shorter values here are
// metres in normal digit order: 0001E240 is 123456, whose last three digits are the metres and the
// rest the kilometres. The parts stay text, so 1000 m keeps its remainder as "000".
TEST(ServiceHistoryLines, Odometer) {
    struct Case {
        const char* value;
        const char* km;
        const char* rest;
        const char* label;
    };
    const Case cases[] = {
        {"0001E240", "123", "456", "meter"},        // 123456 m
        {"64", "", "100", "meter"},                 // 100 m: no whole kilometre
        {"5", "", "5", "meter"},                    // shorter than three digits
        {"00000003E8", "1", "000", "meter"},        // ten characters: still metres
        {"400D03000000", "", "Unknown", "mm"},      // 200000 mm: six digits, no kilometre
        {"80F0FA020000", "5", "Unknown", "mm"},     // $0000002FAF080 = 50000000: seven digits dropped
    };
    for (const Case& c : cases) {
        Odometer o = DecodeOdometer(c.value);
        EXPECT_EQ(o.kilometres, c.km) << c.value;
        EXPECT_EQ(o.remainder, c.rest) << c.value;
        EXPECT_EQ(o.unitLabel, c.label) << c.value;
    }
    // Rejected are an empty value, a character that is not hex, a number that needs more than 32
    // bits, and a bad byte in the twelve-character form.
    for (const char* bad : {"", "12G4", "1FFFFFFFF", "400D030000ZZ"})
        EXPECT_THROW(DecodeOdometer(bad), EConvertError) << bad;
}

// The eight characters of a value are the event type in the first and the number in the last five:
// C00002DA is type 12 with $002DA, which is 730 days. The number FFFFF stands for no entry and is
// shown as dashes, while FFFFE, one less, is printed as 1048574. The entry number comes from the
// last three characters of the second field: " 01" gives 01 and "y 1" gives 1.
TEST(ServiceHistoryLines, HistoryRows) {
    struct Case {
        const char* line;
        int slot;
        HistoryRow row;
        const char* why;
    };
    const Case cases[] = {
        {"IDE03911-x,History entry 01,00003A98,", 1,
         {"1", "01", "15000", "Km", "Oil service by distance", "Reset by diagnostics", "Service warning reset"},
         "type 0"},
        {"IDE03912-x,History entry 07,F00FFFFF,", 2,
         {"2", "07", "------", "---", "Unknown", "Unknown", "Unknown"}, "no date yet"},
        {"IDE03912-x,History entry 07,F00FFFFE,", 2,
         {"2", "07", "1048574", "Days", "Unknown", "Unknown", "Unknown"}, "type 15 with a value"},
        {"IDE03911-x,History entry 02,70000100,", 1,
         {"1", "02", "256", "Days", "Oil service by time", "Reset through CAR menu", "Service active"}, "7 in slot 1"},
        {"IDE03913-x,History entry 02,70000100,", 3, {"3", "02", "256", "Days", "Unknown", "Unknown", "Unknown"},
         "7 in another slot"},
        {"IDE03911-x,History entry 02,7 0 0 0 0 1 0 0,", 1,
         {"1", "02", "256", "Days", "Oil service by time", "Reset through CAR menu", "Service active"},
         "blanks removed before decoding"},
        {"IDE03911-x,History entry 02,500012AB,", 1, {}, "type 5: nothing written"},
        {"IDE03914-x,History entry 1,C00002DA,", 4,
         {"4", "1", "730", "Days", "Inspection by time", "Reset by diagnostics", "Service warning reset"},
         "one-digit entry number after the blank"},
        {"IDE03914-x,Entry12,BFF00001,", 4,
         {"4", "y1", "1", "Km", "Inspection by distance", "Reset through CAR menu", "Service is active"},
         "no blank: the first two of the three characters; characters 2 and 3 unused"},
    };
    for (const Case& c : cases) EXPECT_EQ(DecodeHistoryLine(c.line, c.slot), c.row) << c.why;
    // In turn: an empty value, one too short to reach the number, a bad type digit, a bad digit in
    // the number, and a value with no comma to close it.
    for (const char* bad : {"IDE03911-x,History entry 01,,", "IDE03911-x,History entry 01,000,",
                            "IDE03911-x,History entry 01,G0000000,", "IDE03911-x,History entry 01,000G0000,",
                            "IDE03911-x,History entry 01,00003A98"})
        EXPECT_THROW(DecodeHistoryLine(bad, 1), EConvertError) << bad;
}

TEST(ServiceHistoryFile, ReadsOdometerAgeAndEveryRow) {
    ServiceHistory h = ReadServiceHistory(FixtureLines("blockmap-17-5G1920640A-WVWZZZAUZKW000017.csv"));
    EXPECT_EQ(h.error, "");
    ASSERT_TRUE(h.carAge);
    EXPECT_EQ(*h.carAge, "1834");
    ASSERT_TRUE(h.odometer);
    EXPECT_EQ(h.odometer->kilometres, "123");
    EXPECT_EQ(h.odometer->remainder, "456");
    // Later rows are found by index, so the blank row of a type 5 line must stay in place;
    // dropping it would move the two rows after it.
    ASSERT_EQ(h.rows.size(), 6u) << "every history line takes a row, type 5 included";
    EXPECT_EQ(h.rows[0][2], "15000");
    EXPECT_EQ(h.rows[1][6], "Service active");
    EXPECT_EQ(h.rows[2][2], "------");
    EXPECT_EQ(h.rows[3], HistoryRow{}) << "type 5";
    EXPECT_EQ(h.rows[4], (HistoryRow{"3", "1", "48000", "Km", "Oil service by distance", "Reset through CAR menu",
                                     "Service warning reset"}));
    EXPECT_EQ(h.rows[5][0], "4");
}

TEST(ServiceHistoryFile, ConversionErrorKeepsWhatCameBefore) {
    ServiceHistory h = ReadServiceHistory(FixtureLines("blockmap-17-bad-value.csv"));
    // The message quotes only the part that failed, the five number characters, behind the $ that
    // marks hex. The error is returned as text and not thrown, so the caller still gets the age
    // and the first row.
    EXPECT_EQ(h.error, "'$0XYZ1' is not a valid integer value");
    ASSERT_TRUE(h.carAge);
    EXPECT_EQ(*h.carAge, "2001");
    ASSERT_EQ(h.rows.size(), 1u) << "reading stops at the bad line";
    EXPECT_EQ(h.rows[0][2], "15000");

    // The value's own characters reach the message as the user sees them.
    ServiceHistory degree = ReadServiceHistory({"IDE03506-Odometer,Mileage,1\xB0" "5,km"});
    EXPECT_EQ(degree.error, "'$1\u00B05' is not a valid integer value");
}

TEST(ServiceHistoryFile, EmptyAndShortFiles) {
    // This is one empty line, not an empty list. Nothing is recognised in it, and that is not an
    // error.
    ServiceHistory empty = ReadServiceHistory({""});
    EXPECT_TRUE(empty.rows.empty());
    EXPECT_FALSE(empty.odometer);
    EXPECT_FALSE(empty.carAge);
    EXPECT_EQ(empty.error, "");
    // A car-age line without a third comma shows an empty age.
    ServiceHistory shortAge = ReadServiceHistory({"IDE00819-Vehicle age,Car age,1834"});
    // The age is present but blank, unlike in the file above, where it is absent: the line was
    // recognised, but no comma closes its value.
    ASSERT_TRUE(shortAge.carAge);
    EXPECT_EQ(*shortAge.carAge, "");
}
