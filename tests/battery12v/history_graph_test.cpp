#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "battery12v/history_graph.h"
#include "platform/pascal_text.h"

using namespace ostrevik::bat;

namespace {

// A file whose record holds these lines, one decoded so the tables are filled.
struct Browsed {
    BatteryHistory file;
    HistoryTables tables;
    DecodeResult shown;

    Browsed(int record, int dataType, const std::vector<std::string>& lines, int chosen = 0) {
        file.DataType = dataType;
        file.FileYear = "2023";
        for (size_t k = 0; k < lines.size(); ++k)
            file.HistLines[static_cast<size_t>(record)][k + 1].LineText = lines[k];
        DecodeInput in;
        in.file = &file;
        in.record = record;
        in.lineIndex = chosen;
        in.entry = chosen + 1;
        shown = BatDataCalc(in, tables);
    }
    GraphData Graph(int record, const std::vector<int>& rows) const {
        return BuildGraph(tables, record, rows, shown.rows);
    }
};

}  // namespace

TEST(BatteryHistoryGraph, ReadsValuesWithEitherSeparator) {
    const struct {
        const char* text;
        std::optional<double> value;
        const char* why;
    } cases[] = {
        {"12.5", 12.5, "a decimal point"},
        {"12,5", 12.5, "a decimal comma reads the same"},
        {"0012.5", 12.5, "leading zeros"},
        {"-1.5", -1.5, "a sign"},
        {"123456", 123456, "six characters are drawable"},
        {"1234567", std::nullopt, "seven characters are not"},
        {"12.5000", std::nullopt, "seven characters with a point"},
        {"", std::nullopt, "an empty field"},
    };
    for (const auto& c : cases) {
        const std::optional<double> got = GraphValue(c.text);
        ASSERT_EQ(got.has_value(), c.value.has_value()) << c.why;
        if (got) {
            EXPECT_DOUBLE_EQ(*got, *c.value) << c.why;
        }
    }
    for (const char* bad : {"abc", "1.2.3", "12km"}) EXPECT_THROW(GraphValue(bad), ostrevik::EConvertError) << bad;
}

TEST(BatteryHistoryGraph, ScalesToRoundSteps) {
    const struct {
        double lo, hi;
        AxisScale want;
    } cases[] = {
        {0.3, 9.7, {0, 10, 2}},
        {-3, 7, {-4, 8, 2}},
        {12.1, 12.6, {12.1, 12.6, 0.1}},
        {5, 5, {4.4, 5.6, 0.2}},  // one value: a band round it
        {0, 0, {-1, 1, 0.5}},
        {100, 4500, {0, 5000, 1000}},
    };
    for (const auto& c : cases) {
        const AxisScale s = AutoScale(c.lo, c.hi);
        EXPECT_NEAR(s.min, c.want.min, 1e-9) << c.lo << ".." << c.hi;
        EXPECT_NEAR(s.max, c.want.max, 1e-9) << c.lo << ".." << c.hi;
        EXPECT_NEAR(s.step, c.want.step, 1e-9) << c.lo << ".." << c.hi;
    }
    EXPECT_EQ(LineScale(5), (AxisScale{1, 5, 1}));
    EXPECT_EQ(LineScale(40).step, 5);
}

TEST(BatteryHistoryGraph, EachRowPlotsTheFieldItShows) {
    // Cycle-counter layout: row 2 shows field 1, row 3 field 3.
    const Browsed cycle(12, 6, {"0010*2023-01-01-10:00*12.5*1", "0011*2023-01-02-10:00*12,7*2",
                                "0012*2023-01-03-10:00*0012.9*3"});
    GraphData g = cycle.Graph(12, {2, 3});
    ASSERT_TRUE(g.Drawable()) << g.info << g.error;
    ASSERT_TRUE(g.first && g.second);
    EXPECT_EQ(g.lines, 3);
    EXPECT_EQ(g.first->field, 1);
    EXPECT_EQ(g.first->values, (std::vector<double>{10, 11, 12}));
    EXPECT_EQ(g.second->field, 3);
    EXPECT_EQ(g.second->values, (std::vector<double>{12.5, 12.7, 12.9}));
    EXPECT_EQ(cycle.tables.Field(12, 1, 3), "12.5") << "the graph leaves the table as it is";

    // Type 11: row 3 shows field 4 ("Duration of last drive").
    const Browsed shifted(13, 11, {"7*2022-05-06-10:00*0-1-0-0-0*1.5*0003", "7*2022-05-07-10:00*0-1-0-0-0*2.5*0004"});
    g = shifted.Graph(13, {3, 4});
    ASSERT_TRUE(g.Drawable());
    EXPECT_EQ(g.first->field, 4);
    EXPECT_EQ(g.first->values, (std::vector<double>{1.5, 2.5}));
    EXPECT_EQ(g.second->field, 5);
    EXPECT_EQ(g.second->values, (std::vector<double>{3, 4}));

    // Type 11, a line of counts: rows 1 to 8 show fields 1 to 8 unshifted.
    const Browsed counts(12, 11, {"001*002*003*04*005*006*007*008", "001*012*003*04*005*006*007*008"});
    g = counts.Graph(12, {2});
    EXPECT_EQ(g.first->field, 2);
    EXPECT_EQ(g.first->values, (std::vector<double>{2, 12}));
    EXPECT_FALSE(g.second);

    // Type 1, record 3: row 5 shows field 4.
    const Browsed record3(3, 1, {"0003.2*0002.1*-001.5*085*0012.5", "0003.2*0002.1*-001.5*086*0012.5"});
    g = record3.Graph(3, {5});
    EXPECT_EQ(g.first->field, 4);
    EXPECT_EQ(g.first->values, (std::vector<double>{85, 86}));
}

TEST(BatteryHistoryGraph, OnlyTheFirstTwoTickedRowsCount) {
    const Browsed b(15, 8, {"2023-01-05-10:00*2*3*4*5", "2023-01-06-10:00*6*7*8*9"});
    const GraphData g = b.Graph(15, {3, 4, 5});
    EXPECT_EQ(g.first->row, 3);
    EXPECT_EQ(g.second->row, 4);
    EXPECT_EQ(g.second->values, (std::vector<double>{4, 8}));
}

TEST(BatteryHistoryGraph, ValuesThatCannotBeDrawn) {
    const Browsed seven(15, 8, {"2023-01-05-10:00*2*3", "2023-01-06-10:00*1234567*3"});
    GraphData g = seven.Graph(15, {2});
    EXPECT_EQ(g.info, " Not valid for Graphics");
    EXPECT_FALSE(g.first);

    g = seven.Graph(15, {3, 2});
    EXPECT_EQ(g.info, " Not valid for Graphics") << "a second series that cannot be drawn stops the graph too";

    const Browsed words(15, 8, {"2023-01-05-10:00*2*abc", "2023-01-06-10:00*6*7"});
    g = words.Graph(15, {3});
    EXPECT_EQ(g.error, "'abc' is not a valid floating point value");
    EXPECT_FALSE(g.first);

    // A row that shows no field (a heading) cannot be drawn.
    const Browsed heading(12, 3, {"2023-01-05-10:00*003*0003*0004*25*0006*0007*-1.5*12.4*0010"});
    g = heading.Graph(12, {12});
    EXPECT_EQ(g.info, " Not valid for Graphics");

    // A record whose lines were never stored (its data type decodes nothing)
    // has no value to draw: the message, not an empty chart.
    const Browsed unstored(12, 12, {"2023-01-05-10:00*003*0003", "2023-01-06-10:00*004*0004"});
    g = unstored.Graph(12, {2});
    EXPECT_EQ(g.info, " Not valid for Graphics");
    EXPECT_FALSE(g.first);

    // Nothing ticked: nothing to draw, no message.
    g = heading.Graph(12, {});
    EXPECT_TRUE(g.Drawable());
    EXPECT_FALSE(g.first);
}

// A row the shown line leaves empty plots the field it shows on the lines
// that fill it.
TEST(BatteryHistoryGraph, ARowEmptyOnTheShownLineTakesItsFieldFromTheRecord) {
    struct Case {
        const char* what;
        int record, dataType;
        std::vector<std::string> lines;
        int shown;  // the line shown, from 0
        bool shownFills;  // the shown line fills the ticked rows
        std::vector<int> ticked;
        std::vector<int> fields;  // per ticked row; 0: none
        std::vector<double> first;
        const char* info;
    } cases[] = {
        {"a line that fits no event block", 10, 3,
         {"2023-01-05-10:00*0001*0002*0001*0000.5*0030", "2023-01-06-10:00*0002*13.9*12.1*0045.0",
          "2023-01-07-10:00*0000*0002"},
         2, false, {3}, {3}, {2, 13.9, 2}, ""},
        {"a line with no data (fields 1 and 2 empty)", 10, 8,
         {"2023-01-05-10:00*0001*0002*0001*0000.5*0030", "**0003*0004*0005*0006", "2023-01-07-10:00*0001*0004*1*2*7"},
         1, false, {3, 2}, {3, 2}, {2, 3, 4}, " Not valid for Graphics"},
        {"a line with no data, one row", 10, 8,
         {"2023-01-05-10:00*0001*0002*0001*0000.5*0030", "**0003*0004*0005*0006", "2023-01-07-10:00*0001*0004*1*2*7"},
         1, false, {3}, {3}, {2, 3, 4}, ""},
        {"a row no line fills stays undrawable", 10, 3,
         {"2023-01-05-10:00*0001*0002*0001*0000.5*0030", "2023-01-07-10:00*0000*0002"}, 1, false, {12}, {0}, {},
         " Not valid for Graphics"},
        {"a row the shown line fills keeps its own field", 10, 3,
         {"2023-01-05-10:00*0001*0002*0001*0000.5*0030", "2023-01-06-10:00*0002*13.9*12.1*0045.0"}, 1, true, {3},
         {3}, {2, 13.9}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Browsed b(c.record, c.dataType, c.lines, c.shown);
        if (!c.shownFills) {
            for (int row : c.ticked)
                EXPECT_EQ(b.shown.rows[static_cast<size_t>(row)].sourceField, 0) << "row " << row << " is empty";
            EXPECT_EQ(b.Graph(c.record, c.ticked).info, " Not valid for Graphics") << "the shown line alone";
        }
        const auto rows = RowsForGraph(b.file, c.record, c.ticked, b.shown.rows);
        for (size_t k = 0; k < c.ticked.size(); ++k)
            EXPECT_EQ(rows[static_cast<size_t>(c.ticked[k])].sourceField, c.fields[k]) << "row " << c.ticked[k];
        const GraphData g = BuildGraph(b.tables, c.record, c.ticked, rows);
        EXPECT_EQ(g.info, c.info);
        if (c.first.empty() || !g.info.empty()) {
            EXPECT_FALSE(g.first);
        } else {
            ASSERT_TRUE(g.first);
            EXPECT_EQ(g.first->values, c.first);
        }
        EXPECT_EQ(b.tables.Field(c.record, 1, 2), "0001") << "the record's tables stay as the decode left them";
    }
}
