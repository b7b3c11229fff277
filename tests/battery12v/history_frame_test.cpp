#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battery12v/history_decoder.h"

using namespace ostrevik::bat;

namespace {

// A file of one record with these lines (star lines end in "***").
BatteryHistory OneRecord(int record, int dataType, const std::vector<std::string>& lines) {
    BatteryHistory h;
    h.DataType = dataType;
    h.FileYear = "2023";
    for (size_t k = 0; k < lines.size(); ++k) {
        THistLine& e = h.HistLines[static_cast<size_t>(record)][k + 1];
        (lines[k].size() >= 3 && lines[k].substr(lines[k].size() - 3) == "***" ? e.StarText : e.LineText) = lines[k];
    }
    return h;
}

struct OpRun {
    DecodeInput in;
    HistoryTables tables;
    DecodeResult out;
    // Runs ops on the chosen line's fields, as BatDataCalc does for a branch.
    void Ops(std::span<const Op> ops) {
        bool overflow = false;
        const THistLine& h = in.file->Entry(in.record, in.entry);
        out.fields = SplitHistFields(h.StarText.size() >= 2 ? h.StarText : h.LineText, out.fieldCount, overflow);
        out.windowCaption = in.windowCaption;
        out.selLineNo = in.selLineNo;
        DecodeState s{in, tables, out};
        RunOps(s, ops);
    }
};

constexpr NumberHint kTestHints[] = {{1, "one"}, {7, "seven"}};

void AddX(DecodeState& s) { s.RowAt(9).value = "hook:" + s.F(1); }

}  // namespace

TEST(BatteryHistoryFrame, SplitsTheChosenLine) {
    struct Case {
        const char* line;
        std::vector<std::string> fields;
        int count;
    } cases[] = {
        {"a*b*cd", {"a", "b", "cd"}, 2},
        {"a*b*c", {"a", "b"}, 2},
        {"abc", {"abc"}, 0},
        {"", {""}, 0},
        {"a*b**", {"a", "b"}, 2},
        {"a*b***", {"a", "b", ""}, 3},
        {"*x*yz", {"", "x", "yz"}, 2},
    };
    for (const Case& c : cases) {
        int count = -1;
        bool overflow = true;
        const HistFieldArray f = SplitHistFields(c.line, count, overflow);
        EXPECT_FALSE(overflow) << c.line;
        EXPECT_EQ(count, c.count) << c.line;
        for (size_t k = 0; k < c.fields.size(); ++k) EXPECT_EQ(f[k + 1], c.fields[k]) << c.line << " field " << k + 1;
        EXPECT_EQ(f[c.fields.size() + 1], "") << c.line;
    }
    // 32 fields: the first 30 stay, and the caller is told.
    std::string line;
    for (int k = 1; k <= 32; ++k) line += "f" + std::to_string(k) + "*";
    int count = 0;
    bool overflow = false;
    const HistFieldArray f = SplitHistFields(line, count, overflow);
    EXPECT_TRUE(overflow);
    EXPECT_EQ(count, 30);
    EXPECT_EQ(f[30], "f30");
}

TEST(BatteryHistoryFrame, SplitsLinesForTheTables) {
    EXPECT_EQ(SplitForTable("12*34--*56*", 8), (std::vector<std::string>{"12", "", "56"}));
    // The value before a closing "**" is kept, as the decoder shows it; the
    // "**" and "***" themselves add no value.
    struct Tail {
        const char* line;
        std::vector<std::string> table;
    };
    for (const Tail& c : {Tail{"12*3**", {"12", "3"}}, Tail{"0-1-0-0-0*4**", {"0-1-0-0-0", "4"}},
                          Tail{"12*34**", {"12", "34"}}, Tail{"12**", {"12"}}, Tail{"12***", {"12"}},
                          Tail{"12*3***", {"12", "3"}}})
        EXPECT_EQ(SplitForTable(c.line, 8), c.table) << c.line;
    EXPECT_EQ(SplitForTable("abc", 8), (std::vector<std::string>{"abc"}));
    EXPECT_EQ(SplitForTable("", 0), (std::vector<std::string>{""})) << "data type 0 stores an empty field 1";
    std::string many;
    for (int k = 1; k <= 30; ++k) many += "v" + std::to_string(k) + "*";
    const auto pieces = SplitForTable(many, 8);
    ASSERT_EQ(pieces.size(), 25u);
    EXPECT_EQ(pieces[24], "v25");
}

// Lines of megabytes split like short ones; each field is looked at once, so
// a line of a million fields splits in no time.
TEST(BatteryHistoryFrame, SplitsLongLines) {
    const std::string big(1'000'000, '7');
    struct Case {
        std::string line;
        std::vector<std::string> table;  // what the tables store
        int count;                       // fields of the chosen line that ended at a "*"
        bool overflow;
    };
    std::vector<Case> cases;
    // One field of a megabyte, with and without a "*" after it.
    cases.push_back({big, {big}, 0, false});
    cases.push_back({"1*" + big + "*2", {"1", big}, 2, false});
    cases.push_back({"1*" + big + "*23", {"1", big, "23"}, 2, false});
    // A long piece holding "--" is stored empty; the last field keeps its "--".
    cases.push_back({big + "--*x*" + big + "--", {"", "x", big + "--"}, 2, false});
    // A line ending in "**": no empty last field in the tables.
    cases.push_back({big + "*" + big + "**", {big, big}, 2, false});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line.size());
        EXPECT_EQ(SplitForTable(c.line, 8), c.table);
        int count = -1;
        bool overflow = true;
        const HistFieldArray f = SplitHistFields(c.line, count, overflow);
        EXPECT_EQ(count, c.count);
        EXPECT_EQ(overflow, c.overflow);
        EXPECT_EQ(f[1], c.line.substr(0, c.line.find('*')));
    }

    // Half a million fields in 2.9 MB: the tables keep 25, the chosen line 30
    // and the caller hears of the rest.
    std::string many;
    for (int k = 1; k <= 500'000; ++k) many += std::to_string(k % 100'000) + "*";
    const std::vector<std::string> pieces = SplitForTable(many, 8);
    ASSERT_EQ(pieces.size(), 25u);
    EXPECT_EQ(pieces.front(), "1");
    EXPECT_EQ(pieces.back(), "25");
    int count = 0;
    bool overflow = false;
    const HistFieldArray f = SplitHistFields(many, count, overflow);
    EXPECT_TRUE(overflow);
    EXPECT_EQ(count, 30);
    EXPECT_EQ(f[30], "30");
    // Field 25 of the tables is the rest of the line when no "*" follows it.
    const std::string tail = "1*2*3*4*5*6*7*8*9*10*11*12*13*14*15*16*17*18*19*20*21*22*23*24*" + big;
    EXPECT_EQ(SplitForTable(tail, 8).back(), big);
    EXPECT_EQ(SplitForTable(tail + "*" + many, 8).back(), big);
}

TEST(BatteryHistoryFrame, EngineRunsOpsTopToBottom) {
    static constexpr Op kOps[] = {
        NoDataTest(1),
        Row(1, 1, Transform::AsIs, "Date"),
        Row(2, 2, Transform::NoLeadZeros, "Level").Yellow().Hint("hint A"),
        Rows(2, 3, 2, Transform::AsIs, "Again"),  // a later write keeps colour and hint it does not set
        Row(4, 4, Transform::AsIs, "Only type 7").Types(7),
        Row(5, 4, Transform::AsIs, "Only type 8").Types(8).When(NotEmpty(4)).When(LineIndexTo(0)),
        Row(6, 5, Transform::Binary16, "Bits").Yellow().Hint("bits"),
        Row(7, 6, Transform::Binary16, "More bits").Yellow().Hint("bits"),
        Row(8, 7, Transform::AsIs, "Numbered").HintByNumber(kTestHints),
        Row(10, 8, Transform::AsIs, "Numbered, holding a dash").HintByNumber(kTestHints),
        Rows(11, 12, 2, Transform::WithFileYear, "Range").Grey(),
        Caption(13, "caption only").Bold(),
        Row(14, 9, Transform::NoDashNoLeadZeros, "Capacity").CapacityCaption(),
        Call(AddX),
        SaveData(),
        Caption(18, "after savedata"),
    };
    BatteryHistory file = OneRecord(2, 8, {"2000-01-01-00:00*0012*abc*x*00A1*001f*7*4-5*0-070", "second*line*here"});
    OpRun r;
    r.in.file = &file;
    r.in.record = 2;
    r.in.windowCaption = "Battery history:[19]";
    r.Ops(kOps);
    const auto& rows = r.out.rows;
    EXPECT_EQ(r.out.info, "No data for 3) : 1");
    EXPECT_EQ(rows[1].value, "2000-01-01-00:00");
    EXPECT_EQ(rows[1].sourceField, 1);
    EXPECT_EQ(rows[2].value, "0012");
    EXPECT_EQ(rows[2].caption, "Again");
    EXPECT_EQ(rows[2].colour, RowColour::Yellow);
    EXPECT_EQ(rows[2].hint, "hint A");
    EXPECT_EQ(rows[3].value, "abc");
    EXPECT_EQ(rows[3].sourceField, 3);
    EXPECT_EQ(rows[4].caption, "") << "type filter";
    EXPECT_EQ(rows[5].caption, "Only type 8");
    EXPECT_EQ(rows[6].value, "0000000010100001");
    EXPECT_EQ(rows[7].value, "0000000000011111") << "lower-case hex digits";
    EXPECT_EQ(rows[7].colour, RowColour::Yellow);
    EXPECT_EQ(rows[7].hint, "bits");
    EXPECT_EQ(rows[8].hint, "seven");
    EXPECT_EQ(rows[10].hint, "") << "a field holding \"-\" is not read as a number";
    EXPECT_EQ(rows[10].value, "4-5");
    EXPECT_EQ(rows[11].value, "2023");
    EXPECT_EQ(rows[12].value, "2023") << "shorter than four characters: the year replaces all of it";
    EXPECT_EQ(rows[11].colour, RowColour::Grey);
    EXPECT_EQ(rows[11].hint, "The grey fields could be interesting");
    EXPECT_TRUE(rows[13].bold);
    EXPECT_EQ(rows[13].value, "");
    EXPECT_EQ(rows[14].value, "70");
    EXPECT_EQ(r.out.windowCaption, "Battery history:[19] Bat.:70Ah");
    EXPECT_EQ(rows[9].value, "hook:2000-01-01-00:00");

    // savedata: every line split, every line captioned like the decoded one.
    EXPECT_TRUE(r.out.saved);
    EXPECT_EQ(r.tables.LineCount, 2);
    EXPECT_EQ(r.tables.Field(2, 2, 3), "here");
    EXPECT_EQ(r.tables.Field(2, 1, 2), "0012");
    EXPECT_EQ(r.tables.CaptionLineCount, 2);
    EXPECT_EQ(r.tables.Caption(2, 2, 2), "Again");
    EXPECT_EQ(r.tables.Caption(2, 1, 13), "caption only");
    EXPECT_EQ(r.tables.Caption(2, 1, 18), "") << "rows after savedata are not copied";
    EXPECT_EQ(rows[18].caption, "after savedata");

    // The capacity caption is added once.
    OpRun again;
    again.in = r.in;
    again.in.windowCaption = r.out.windowCaption;
    again.Ops(kOps);
    EXPECT_EQ(again.out.windowCaption, "Battery history:[19] Bat.:70Ah");
    EXPECT_FALSE(again.out.captionChanged);
}

TEST(BatteryHistoryFrame, EmptyRecordTestsAndStarLines) {
    static constexpr Op kEnds[] = {
        EmptyRecordTest(EmptyWhen::Either, AfterEmpty::EndBranch),
        Row(1, 1, Transform::AsIs, "one"),
        SaveData(),
        Caption(15, "info"),
    };
    static constexpr Op kSkips[] = {
        EmptyRecordTest(EmptyWhen::Both, AfterEmpty::SkipToSaveData),
        Row(1, 1, Transform::AsIs, "one"),
        SaveData(),
        Caption(15, "info"),
    };
    static constexpr Op kStar[] = {
        Row(4, 4, Transform::NoLeadZeros, "star 8").Grey().When(NotEmpty(4)).When(StarLine(8)),
        Row(4, 4, Transform::NoLeadZeros, "star 12").When(NotEmpty(4)).When(StarLine(12)),
        ResetStarLine().When(NotEmpty(4)),
    };
    BatteryHistory file = OneRecord(1, 4, {"*abc*def", "**ghi*jkl", "a*b*c*0012***", "a*b*c*"});
    OpRun r;
    r.in.file = &file;
    r.in.record = 1;
    r.Ops(kEnds);
    EXPECT_EQ(r.out.info, "No data for this Record");
    EXPECT_EQ(r.out.rows[15].caption, "");
    EXPECT_FALSE(r.out.saved);

    OpRun both;
    both.in = r.in;
    both.Ops(kSkips);
    EXPECT_EQ(both.out.info, "") << "field 2 is not empty";
    EXPECT_EQ(both.out.rows[1].caption, "one");

    both = OpRun();
    both.in = r.in;
    both.in.entry = 2;
    both.Ops(kSkips);
    EXPECT_EQ(both.out.info, "No data for this Record");
    EXPECT_EQ(both.out.rows[1].caption, "");
    EXPECT_TRUE(both.out.saved);
    EXPECT_EQ(both.out.rows[15].caption, "info");

    OpRun star;
    star.in = r.in;
    star.in.entry = 3;
    star.in.selLineNo = 8;
    star.Ops(kStar);
    EXPECT_EQ(star.out.rows[4].value, "12");
    EXPECT_EQ(star.out.rows[4].caption, "star 8");
    EXPECT_EQ(star.out.selLineNo, 0);
    star = OpRun();
    star.in = r.in;
    star.in.entry = 4;
    star.in.selLineNo = 8;
    star.Ops(kStar);
    EXPECT_EQ(star.out.rows[4].caption, "") << "field 4 empty: no row";
    EXPECT_EQ(star.out.selLineNo, 8);
}

TEST(BatteryHistoryFrame, DecodeWithoutABranchOnlyShowsTheDays) {
    std::string line = "2023-01-01-10:00";
    for (int k = 2; k <= 32; ++k) line += "*f" + std::to_string(k);
    BatteryHistory file = OneRecord(25, 12, {line});
    HistoryTables tables;
    DecodeInput in;
    in.file = &file;
    in.record = 25;
    in.supportEmail = "help@example.org";
    in.today = {2023, 1, 11};
    const DecodeResult r = BatDataCalc(in, tables);
    ASSERT_EQ(r.messages.size(), 1u);
    EXPECT_EQ(r.messages[0].text,
              "Data structure in this file is not valid, please send History file to: help@example.org");
    EXPECT_EQ(r.fieldCount, 30);
    EXPECT_EQ(tables.LineCount, 30) << "without savedata the count stays the split's";
    EXPECT_EQ(r.fields[30], "f30");
    for (int n = 1; n <= kRows; ++n) EXPECT_EQ(r.rows[static_cast<size_t>(n)], DisplayRow()) << n;
    EXPECT_FALSE(r.daysText.has_value()) << "row 1 is empty";
    EXPECT_FALSE(r.saved);
    EXPECT_EQ(tables.Field(25, 1, 1), "");
}

// The three groups of record layouts join in one list: every record and data
// type finds exactly the branch its table gives, and never two.
TEST(BatteryHistoryFrame, EveryRecordAndDataTypeHasItsOneBranch) {
    const std::vector<int> upTo9And11 = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11};
    const std::vector<int> from1To9And11 = {1, 2, 3, 4, 5, 6, 7, 8, 9, 11};
    const std::vector<std::vector<int>> typesWithABranch = {
        {},                                     // no record 0
        {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, // 1: type 10 shows its message box
        upTo9And11, upTo9And11, upTo9And11, upTo9And11,
        from1To9And11, from1To9And11, from1To9And11, from1To9And11, from1To9And11,
        upTo9And11,                             // 11: data type 0 counts shut-off stages
        from1To9And11, from1To9And11,
        {1, 2, 3, 6, 7, 9, 11},                 // 14
        {1, 2, 3, 4, 6, 7, 8, 9, 11},           // 15
        {1, 3, 4, 5, 6, 7, 8, 9, 11},           // 16
        {3},                                    // 17
        {1},                                    // 18
    };
    for (int record = 0; record <= 31; ++record)
        for (int type = 0; type <= 12; ++type) {
            int found = 0;
            for (const Branch& b : DecodingBranches())
                if (b.record == record && (b.types & (1u << type))) ++found;
            const bool expected = record >= 1 && record <= 18 &&
                                  std::find(typesWithABranch[static_cast<size_t>(record)].begin(),
                                            typesWithABranch[static_cast<size_t>(record)].end(),
                                            type) != typesWithABranch[static_cast<size_t>(record)].end();
            EXPECT_EQ(found, expected ? 1 : 0) << "record " << record << ", data type " << type;
        }
}
