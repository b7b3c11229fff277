#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "battery12v/battery_history_window.h"
#include "gui/harness.h"
#include "platform/pascal_text.h"
#include "platform/printing.h"
#include "platform/wx_text.h"

using namespace ostrevik;
using guitest::ProgramUnderTest;
namespace fs = std::filesystem;

namespace {

const char* kType3 = "Hist-19-8U0-907-468-2023-03-14.txt";

BatteryHistoryWindow* Opened(ProgramUnderTest& program, const char* name) {
    BatteryHistoryWindow* f = program.windows().BatteryHistory;
    f->Show();
    guitest::Pump();
    f->TodayOverride = bat::CivilDate{2023, 3, 14};
    f->OpenBatFile(testutil::Fixture(std::string("battery12v/") + name).string());
    guitest::Pump();
    return f;
}

// The user's actions, as events on the real controls.
void ChooseRecord(BatteryHistoryWindow* f, const std::string& prefix) {
    for (unsigned k = 0; k < f->Record->GetCount(); ++k)
        if (ToUtf8(f->Record->GetString(k)).rfind(prefix, 0) == 0) {
            f->Record->SetSelection(static_cast<int>(k));
            wxCommandEvent e(wxEVT_CHOICE, f->Record->GetId());
            e.SetEventObject(f->Record);
            e.SetInt(static_cast<int>(k));
            f->Record->ProcessWindowEvent(e);
            guitest::Pump();
            return;
        }
    FAIL() << "no record " << prefix;
}
void ChooseLine(BatteryHistoryWindow* f, int item) {
    f->Date->SetSelection(item);
    wxCommandEvent e(wxEVT_CHOICE, f->Date->GetId());
    e.SetEventObject(f->Date);
    e.SetInt(item);
    f->Date->ProcessWindowEvent(e);
    guitest::Pump();
}
void Tick(BatteryHistoryWindow* f, int row) {
    f->CBox[row]->SetValue(true);
    wxCommandEvent e(wxEVT_CHECKBOX, f->CBox[row]->GetId());
    e.SetEventObject(f->CBox[row]);
    e.SetInt(1);
    f->CBox[row]->ProcessWindowEvent(e);
    guitest::Pump();
}
void Press(wxButton* b) {
    wxCommandEvent e(wxEVT_BUTTON, b->GetId());
    e.SetEventObject(b);
    b->ProcessWindowEvent(e);
    guitest::Pump();
}


}  // namespace

TEST(BatteryHistoryGraph, TickedRowsAreDrawnAndRemoved) {
    ProgramUnderTest program;
    program.Start();
    BatteryHistoryWindow* f = Opened(program, kType3);
    ASSERT_EQ(ToUtf8(f->GetTitle()), "Battery history:[19]-8U0-907-468 | SW:42 | T:3 | F1 = Help |");

    ChooseRecord(f, "15:");
    EXPECT_FALSE(f->BGraph->IsShown());
    Tick(f, 2);
    EXPECT_TRUE(f->BGraph->IsShown()) << "a ticked row offers the graph";
    Tick(f, 3);
    Press(f->BGraph);
    ASSERT_TRUE(f->Chart1->IsShown());
    ASSERT_EQ(f->Chart1->Series().size(), 2u);
    const ChartSeries& left = f->Chart1->Series()[0];
    EXPECT_EQ(left.x, (std::vector<double>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(left.y, (std::vector<double>{12.4, 12.1, 12.6, 12.3, 11.9, 12.2, 12.5, 12.4})) << "12,3 reads as 12.3";
    EXPECT_FALSE(left.rightAxis);
    EXPECT_TRUE(f->Chart1->Series()[1].rightAxis);
    EXPECT_EQ(f->Chart1->Series()[1].y, (std::vector<double>{55, 57, 52, 50, 49, 53, 56, 58}));
    EXPECT_EQ(f->Chart1->Left().gridStyle, wxPENSTYLE_DOT_DASH);
    EXPECT_NEAR(f->Chart1->Left().min, 11.8, 1e-9);
    EXPECT_NEAR(f->Chart1->Left().max, 12.6, 1e-9);
    EXPECT_EQ(f->D[2]->GetForegroundColour(), *wxBLUE);
    EXPECT_EQ(f->D[3]->GetForegroundColour(), *wxRED);
    EXPECT_EQ(f->Session().Tables().Field(15, 1, 2), "12.4") << "the table keeps its point";
    // Choosing another line of the record keeps the graph.
    ChooseLine(f, 4);
    EXPECT_EQ(ToUtf8(f->D[2]->GetValue()), "11.9");
    EXPECT_TRUE(f->Chart1->IsShown());

    // A second click removes the graph; the ticks go with it.
    Press(f->BGraph);
    EXPECT_FALSE(f->Chart1->IsShown());
    EXPECT_FALSE(f->CBox[2]->GetValue());
    EXPECT_FALSE(f->BGraph->IsShown());

    // Another record: a value of seven characters cannot be drawn.
    ChooseRecord(f, "13:");
    Tick(f, 3);
    Press(f->BGraph);
    EXPECT_FALSE(f->Chart1->IsShown());
    EXPECT_EQ(ToUtf8(f->LInfo->GetLabel()), " Not valid for Graphics");
    EXPECT_FALSE(f->CBox[3]->GetValue());
    // The next try draws at once: one click, not two.
    Tick(f, 4);
    Press(f->BGraph);
    ASSERT_TRUE(f->Chart1->IsShown());
    EXPECT_EQ(f->Chart1->Series()[0].y, (std::vector<double>{3, 4, 5}));

    // Choosing another record removes a shown graph.
    ChooseRecord(f, "12:");
    EXPECT_FALSE(f->Chart1->IsShown());
    EXPECT_TRUE(program.dialogs().messages.empty());

    // A value that is no number: the conversion error, no graph.
    ChooseRecord(f, "15:");
    Tick(f, 4);
    Press(f->BGraph);
    EXPECT_FALSE(f->Chart1->IsShown());
    ASSERT_EQ(program.dialogs().messages.size(), 1u);
    EXPECT_EQ(program.dialogs().messages[0].text, "'x1' is not a valid floating point value");

    // A graph of the next file: opening it removes the shown one.
    Tick(f, 2);
    Press(f->BGraph);
    ASSERT_TRUE(f->Chart1->IsShown());
    f->OpenBatFile(testutil::Fixture("battery12v/Hist-19-4K0-907-468-2022-11-03.txt").string());
    guitest::Pump();
    EXPECT_FALSE(f->Chart1->IsShown());
    EXPECT_FALSE(f->CBox[2]->GetValue());
    // Record 1 of that file has a line without fields: no graph.
    Tick(f, 2);
    Press(f->BGraph);
    EXPECT_FALSE(f->Chart1->IsShown());
    EXPECT_EQ(ToUtf8(f->LInfo->GetLabel()), " Not valid for Graphics");
    // Record 3 shows the cycle counter in row 2: field 1 of its line.
    ChooseRecord(f, "3:");
    Tick(f, 2);
    Press(f->BGraph);
    ASSERT_TRUE(f->Chart1->IsShown());
    EXPECT_EQ(f->Chart1->Series()[0].y, (std::vector<double>{200}));
}

TEST(BatteryHistoryPrint, BrowsedRecordsPrintToTwoPages) {
    if (std::system("command -v ps2pdf >/dev/null 2>&1 && command -v pdftotext >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "ps2pdf or pdftotext is not installed";
    ProgramUnderTest program;
    program.Start();
    BatteryHistoryWindow* f = Opened(program, kType3);
    for (const char* record : {"13:", "15:", "17:"}) ChooseRecord(f, record);
    ChooseRecord(f, "12:");  // its first line: a stop reason

    const fs::path ps = program.folder() / "history.ps";
    const fs::path pdf = program.folder() / "history.pdf";
    {
        ScopedPrintToFile redirect(ps.string());
        Press(f->BPrint);
    }
    EXPECT_TRUE(program.dialogs().messages.empty());
    ASSERT_TRUE(fs::exists(ps));
    ASSERT_EQ(std::system(("ps2pdf '" + ps.string() + "' '" + pdf.string() + "'").c_str()), 0);
    const std::string info = testutil::CommandOutput("pdfinfo '" + pdf.string() + "'");
    EXPECT_NE(info.find("Pages:           2"), std::string::npos) << info;
    const std::string text = testutil::CommandOutput("pdftotext -layout '" + pdf.string() + "' -");
    // The PostScript fonts print "-" as a minus sign.
    const std::string plain = StringReplaceAll(text, "\xE2\x88\x92", "-");
    const size_t heading = plain.find("ECU Address:19");
    ASSERT_NE(heading, std::string::npos) << plain;
    EXPECT_EQ(plain.find("Partnumber:8U0-907-468", heading), heading + 15) << plain;
    EXPECT_NE(plain.find("2023", heading), std::string::npos) << "the heading's date";
    for (const char* want : {"LifeCycleData / Record: 13", "LifeCycleData / Record: 15", "LifeCycleData / Record: 17",
                             "LifeCycleData / Record: 12", "Page: 1", "Page: 2", "Line: 8",
                             "Sporadic alternator faults:", "Reason why Stop of engine is not allowed:", "19-1.25"})
        EXPECT_NE(plain.find(want), std::string::npos) << want;
    EXPECT_EQ(text.find("LifeCycleData / Record: 14"), std::string::npos) << "a record never browsed is not printed";
}
