/*
 * Follows a coding or adaptation log from its file name to the change shown on screen. The name
 * decides the log kind, the kind decides which lines count as records, and each record line is cut
 * into address, part number, value before, value after, date-time and function text. The lists
 * then narrow step by step: controllers, the part numbers of a controller, the date-times of a
 * part number. A date-time picks the records whose values are joined and marked where they differ.
 * Further tests cover the text copied from a caption and logs whose records have another layout.
 */
#include <gtest/gtest.h>

#include "platform/ansi_text_file.h"
#include "platform/cp1252.h"
#include "test_util.h"
#include "viewers/log_analyser.h"

using namespace ostrevik;
using namespace ostrevik::logan;
using Texts = std::vector<std::string>;

namespace {

// These names are input as well as paths: FixtureLog hands them to LogKindOf, so a renamed fixture
// without COD or ADP would be read as another kind.
const char* kCodingLog = "Pelorn-COD-WVWZZZAUZKW000017.csv";
const char* kAdaptationLog = "Pelorn-ADP-WVWZZZAUZKW000017.csv";

std::vector<TLogArr> FixtureLog(const char* name) {
    std::vector<std::string> lines;
    // EXPECT, not ASSERT, because a fatal assertion can only be used in a function that returns
    // void. After a failed read the test goes on with whatever lines there are.
    EXPECT_TRUE(ReadAnsiLines(testutil::Fixture(std::string("viewers/") + name), lines));
    return ReadLog(lines, LogKindOf(name));
}

}  // namespace

TEST(LogFormat, KindByFileName) {
    EXPECT_EQ(LogKindOf("Pelorn-COD-x.csv"), LogKind::Coding);
    EXPECT_EQ(LogKindOf("x-cod.csv"), LogKind::Coding) << "the name is upper-cased first";
    EXPECT_EQ(LogKindOf("COD-ADP.csv"), LogKind::Coding) << "COD wins over ADP";
    EXPECT_EQ(LogKindOf("adp_2024.csv"), LogKind::Adaptation);
    EXPECT_EQ(LogKindOf("changes.csv"), LogKind::Refused);
}

// The leading word must suit the kind of log, in any of the spellings below and in either case.
// The same line can therefore be a record in one kind of log and be skipped in the other.
TEST(LogFormat, RecordLines) {
    struct Case {
        const char* line;
        LogKind kind;
        bool record;
    };
    const Case cases[] = {
        {"Address 01: Engine,x", LogKind::Coding, true},
        {"Adresse 01: Motor,x", LogKind::Coding, true},
        {"ADDRESSE 01,x", LogKind::Coding, true},
        {"Channel 09,x", LogKind::Coding, false},
        {"Kanal 17: Kombi,x", LogKind::Adaptation, true},
        {"canal 17,x", LogKind::Adaptation, true},
        {"CHANNEL 09,x", LogKind::Adaptation, true},
        {"Address 01,x", LogKind::Adaptation, false},
        {"Module,Part number", LogKind::Coding, false},
    };
    for (const Case& c : cases) EXPECT_EQ(IsRecordLine(c.line, c.kind), c.record) << c.line;
}

// Fields are found by counting commas, and a field counts only if a comma closes it. The date-time
// runs from the eighth comma, or the last one in a cut line, to six characters before the end,
// which drops ",V25.1". So "3G5035043" in the cut line leaves "3G5", and "date-123456" leaves
// "date-".
TEST(LogFormat, RecordFields) {
    struct Case {
        const char* line;
        LogKind kind;
        TLogArr record;
        const char* why;
    };
    const Case cases[] = {
        {"Address 01: Engine,04E906027JT,Coding,x,0103,x,0104,12233,2024-03-01 10:15:22,V25.1", LogKind::Coding,
         {"01", "04E906027JT", "0103", "0104", "2024-03-01 10:15:22", "Coding"}, "a whole coding record"},
        {"Address 01: E,P,C,x,A,x,B,L,2024-03-01,10:15:22,V25.1", LogKind::Coding,
         {"01", "P", "A", "B", "2024-03-01,10:15:22", "C"}, "the date-time keeps its commas"},
        {"Channel 09: CE,5Q0,IDE02318-Lights,x,off,x,on,2024-03-01,10:15:22,V25.1", LogKind::Adaptation,
         {"09", "5Q0", "off", "on", "2024-03-01,10:15:22", "IDE02318-Lights"}, "an adaptation record"},
        {"Address 5F: Infotainment,3G5035043", LogKind::Coding, {"5F", "", "", "", "3G5", ""},
         "cut after the address: no field is closed by a comma; the date from the last comma"},
        {"Address 5F: Info,3G5,Fn,x,AB", LogKind::Coding, {"5F", "3G5", "", "", "", "Fn"},
         "cut in the before value"},
        {"Address,X1,F,x,1,x,2,l,date-123456", LogKind::Coding, {"Ad", "X1", "1", "2", "date-", "F"},
         "no blank: the address is the first two characters"},
    };
    for (const Case& c : cases) EXPECT_EQ(ParseRecord(c.line, c.kind), c.record) << c.why;
}

TEST(LogFile, CodingLogRecordsAndLists) {
    std::vector<TLogArr> log = FixtureLog(kCodingLog);
    ASSERT_EQ(log.size(), 7u) << "the cut last record included";
    EXPECT_EQ(log[4].CT, Ansi("IDE05555-Servolenkung Änderung")) << "Windows-1252 bytes kept";
    EXPECT_EQ(log[4].Adr, "44");
    EXPECT_EQ(log[6].Adr, "5F");
    // Seven records give five controllers: a repeated address is listed once. The date-times below
    // do keep their repeats.
    EXPECT_EQ(Controllers(log), (Texts{"01", "09", "17", "44", "5F"}));
    EXPECT_EQ(PartNumbers(log, "09"), (Texts{"5Q0937084CQ"}));
    EXPECT_EQ(PartNumbers(log, "77"), Texts{});
    // The part number is shared by two controllers: both controllers' dates.
    EXPECT_EQ(DateTimes(log, "5Q0937084CQ"),
              (Texts{"2024-03-02 08:00:00", "2024-03-03 09:30:00", "2024-03-04 12:00:00", "2024-03-03 09:30:00"}));
}

TEST(LogFile, AdaptationLog) {
    std::vector<TLogArr> log = FixtureLog(kAdaptationLog);
    ASSERT_EQ(log.size(), 3u);
    // The date-time holds a comma of its own here, so splitting the line at every comma would lose
    // the time.
    EXPECT_EQ(log[1], (TLogArr{"17", "5G1920640A", "365", "730", "2024-03-02,11:00:00", "IDE00819-Service interval"}));
    EXPECT_EQ(Controllers(log), (Texts{"09", "17"}));
}

TEST(LogFile, EveryRecordIsKept) {
    std::vector<std::string> lines;
    for (int i = 0; i < 300; ++i)
        lines.push_back("Address 01: E,P,F,x,A,x,B,l," + std::to_string(10000 + i) + "-2024,V25.1");
    std::vector<TLogArr> log = ReadLog(lines, LogKind::Coding);
    ASSERT_EQ(log.size(), 300u);
    // The last line is built with i = 299, so finding 10299 at the end shows that the tail of a
    // log with more than 256 records survives.
    EXPECT_EQ(DateTimes(log, "P").back(), "10299-2024");
}

// Values are compared character by character, case included, and positions count from 0. Of the
// eight differences between ABCDEFGH and abcdefgh only 0 to 5 are reported.
TEST(LogDifferences, Positions) {
    struct Case {
        const char* before;
        const char* after;
        std::vector<size_t> positions;
        const char* why;
    };
    const Case cases[] = {
        {"0123456789ABC", "012X456789YBC", {3, 10}, "two changes"},
        {"AAAA", "AAAA", {}, "identical"},
        {"ABCDEFGH", "abcdefgh", {0, 1, 2, 3, 4, 5}, "only the first six"},
        {"AB", "ABCD", {}, "compared over the shorter length"},
        {"ABCD", "XB", {0}, "shorter after value"},
        {"", "", {}, "empty"},
    };
    for (const Case& c : cases) EXPECT_EQ(MarkCodingDifferences(c.before, c.after), c.positions) << c.why;
    // Position 99 is a position like any other.
    std::string a(120, '0'), b = a;
    b[99] = '1';
    EXPECT_EQ(MarkCodingDifferences(a, b), std::vector<size_t>{99});
}

// ShowChange is given only the log and a date-time, no controller or part number, so all records
// of that moment are shown together. Marks are offsets into the joined text, not into a single
// record's value.
TEST(LogDifferences, ShownChange) {
    std::vector<TLogArr> log = FixtureLog(kCodingLog);
    // A coding of 100 characters that differs at 3, 10 and 99.
    ChangeView v = ShowChange(log, "2024-03-02 08:00:00", false);
    EXPECT_EQ(v.before.text.size(), 100u);
    EXPECT_EQ(v.before.marked, (std::vector<size_t>{3, 10, 99}));
    EXPECT_EQ(v.after.marked, (std::vector<size_t>{3, 10, 99}));
    EXPECT_EQ(v.before.small, (std::vector<Span>{{0, 100}}));
    EXPECT_EQ(v.after.small, (std::vector<Span>{{0, 100}}));
    EXPECT_EQ(v.function, " IDE00123-Long coding");
    // The two flags have opposite senses: a visible first button is true, a second button that is
    // not hidden is false.
    EXPECT_TRUE(v.button1Visible);
    EXPECT_FALSE(v.hideButton2);

    // Two records of one date-time follow one another; each marks its own characters.
    v = ShowChange(log, "2024-03-03 09:30:00", false);
    EXPECT_EQ(v.before.text, "AABB1234");
    EXPECT_EQ(v.after.text, "ABBA1334");
    // AABB against ABBA differs at 1 and 3. 1234 against 1334 differs at 1, which moves on by the
    // four characters already in the text and becomes 5.
    EXPECT_EQ(v.before.marked, (std::vector<size_t>{1, 3, 4 + 1}));
    EXPECT_TRUE(v.before.small.empty());
    EXPECT_EQ(v.function, " IDE04322-Second");

    // A short function text hides both buttons.
    v = ShowChange(log, "2024-03-01 10:15:22", false);
    EXPECT_EQ(v.function, " Coding");
    EXPECT_FALSE(v.button1Visible);
    EXPECT_TRUE(v.hideButton2);
    EXPECT_EQ(v.before.marked, (std::vector<size_t>{17, 19})) << "...086000 / ...086A01";

    // An adaptation log marks nothing.
    v = ShowChange(log, "2024-03-03 09:30:00", true);
    EXPECT_TRUE(v.before.marked.empty());
    EXPECT_TRUE(v.after.marked.empty());

    // An after value longer than 80 characters with a short before value.
    std::vector<TLogArr> uneven = {{"01", "P", "AB", std::string(90, 'C'), "d", "IDE00001-Long one"}};
    v = ShowChange(uneven, "d", false);
    EXPECT_TRUE(v.before.small.empty());
    EXPECT_EQ(v.after.small, (std::vector<Span>{{0, 90}}));
    // Only the two characters that both values have are compared, so the other 88 of the longer
    // one stay unmarked.
    EXPECT_EQ(v.before.marked, (std::vector<size_t>{0, 1}));
}

// An ENG or MAS identifier after the first hyphen is preferred to the IDE one in front of it. The
// value before is the fallback only for a caption without any identifier; a caption that has one
// in the wrong place, or lacks the hyphen, copies nothing. The captions start with a blank, as
// ShowChange delivers them.
TEST(LogCopy, OriginalCoding) {
    struct Case {
        const char* caption;
        const char* copied;
    };
    const Case cases[] = {
        {" IDE00123-Something", "IDE00123"},
        {" IDE00123-ENG45678-Something", "ENG45678"},
        {" IDE00123-MAS04567-Something", "MAS04567"},
        {" Coding", "0103"},  // no identifier: the value before
        {" ENG45678-Something", ""},  // no identifier after the first "-"
        {" IDE00123", ""},            // no "-"
    };
    for (const Case& c : cases) EXPECT_EQ(OriginalCodingCopy(c.caption, "0103"), c.copied) << c.caption;
}

// A log fits as soon as one record line has its value after closed by the seventh comma. A log
// without record lines fits too, so a false answer needs at least one record line of the kind
// asked for.
TEST(LogFormat, RecordsOfAnotherLayoutAreTold) {
    std::vector<std::string> older;
    ASSERT_TRUE(ReadAnsiLines(testutil::Fixture("viewers/Pelorn-ADP-older-layout.TXT"), older));
    EXPECT_EQ(LogKindOf("Pelorn-ADP-older-layout.TXT"), LogKind::Adaptation);
    EXPECT_FALSE(RecordsFitLayout(older, LogKind::Adaptation))
        << "address, value change and date in other places: nothing of it fits the lists";
    EXPECT_FALSE(RecordsFitLayout(older, LogKind::Coding)) << "its lines begin with Address";

    for (const char* name : {kCodingLog, kAdaptationLog}) {
        std::vector<std::string> lines;
        ASSERT_TRUE(ReadAnsiLines(testutil::Fixture(std::string("viewers/") + name), lines));
        EXPECT_TRUE(RecordsFitLayout(lines, LogKindOf(name))) << name << ", with a cut record among the rest";
    }
    struct Case {
        Texts lines;
        bool fits;
        const char* why;
    };
    const Case cases[] = {
        {{"Address 01: E,P,C,x,A,x,B,"}, true, "the value after closed by a comma"},
        {{"Address 01: E,P,C,x,A,x,B"}, false, "the value after not closed"},
        {{"Address 01: E,P,C,x,A,x,B", "Address 02: E,P,C,x,A,x,B,L,D"}, true, "one laid-out record is enough"},
        {{"Module,Part number,Function,Old,Before,New,After,Login,Date"}, true, "no record line: nothing to judge"},
        {{}, true, "an empty log"},
    };
    for (const Case& c : cases) EXPECT_EQ(RecordsFitLayout(c.lines, LogKind::Coding), c.fits) << c.why;
}

TEST(LogValues, MarkedCharactersOfALongValueAreSmallToo) {
    const std::string before(100, 'A');
    std::string after = before;
    after[3] = 'B';
    const std::vector<TLogArr> log = {{"09", "P", before, after, "when", "IDE00123-Long"},
                                      {"09", "P", "AB", "AC", "when", "IDE00124-Short"}};
    const ChangeView v = ShowChange(log, "when", false);
    // The second record starts at offset 100, so its difference at index 1 is reported as 101.
    // Size is decided for each value by its own length, which is why the small part ends at 99.
    ASSERT_EQ(v.before.marked, (std::vector<size_t>{3, 101}));
    EXPECT_TRUE(v.before.IsSmall(3));
    EXPECT_TRUE(v.before.IsSmall(99));
    EXPECT_FALSE(v.before.IsSmall(100)) << "the short value that follows keeps its size";
    EXPECT_FALSE(v.before.IsSmall(101));
}
