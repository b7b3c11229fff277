#include <gtest/gtest.h>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "battery12v/battery_history_window.h"
#include "battery12v/history_printout.h"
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
                             "Sporadic alternator faults:", "Reason why Stop of engine is not allowed:",
                             "*19* 1.25"})  // the wake-up row as the window showed it
        EXPECT_NE(plain.find(want), std::string::npos) << want;
    EXPECT_EQ(text.find("LifeCycleData / Record: 14"), std::string::npos) << "a record never browsed is not printed";
}

namespace {

// Record 10 (data type 3): an idle-speed increase, an alternator voltage drop
// and a line that fits no event and shows only its date.
const char* kRecord10 = "Hist-19-8U0-907-468-2023-05-10.txt";

bool CanReadPrints() {
    return std::system("command -v ps2pdf >/dev/null 2>&1 && command -v pdftotext >/dev/null 2>&1") == 0;
}

// The printout as text lines (pdftotext keeps a caption and its value on one line).
std::vector<std::string> PrintedLines(ProgramUnderTest& program, BatteryHistoryWindow* f, const std::string& name) {
    const fs::path ps = program.folder() / (name + ".ps");
    const fs::path pdf = program.folder() / (name + ".pdf");
    {
        ScopedPrintToFile redirect(ps.string());
        Press(f->BPrint);
    }
    EXPECT_EQ(std::system(("ps2pdf '" + ps.string() + "' '" + pdf.string() + "'").c_str()), 0);
    std::istringstream text(
        StringReplaceAll(testutil::CommandOutput("pdftotext -layout '" + pdf.string() + "' -"), "\xE2\x88\x92", "-"));
    std::vector<std::string> lines;
    for (std::string line; std::getline(text, line);) lines.push_back(line);
    return lines;
}

// The printed lines that hold `caption`.
std::vector<std::string> With(const std::vector<std::string>& lines, const std::string& caption) {
    std::vector<std::string> out;
    for (const std::string& l : lines)
        if (l.find(caption) != std::string::npos) out.push_back(l);
    return out;
}

}  // namespace

// The user browses the three lines of record 10, prints, graphs a row the
// shown line leaves empty, then does the same in another file.
TEST(BatteryHistoryPrint, ValuesPrintBesideTheCaptionsTheirLinesShowed) {
    ProgramUnderTest program;
    program.Start();
    BatteryHistoryWindow* f = Opened(program, kRecord10);
    ASSERT_EQ(ToUtf8(f->Record->GetStringSelection()), "10: Dynamic energy management");
    EXPECT_EQ(ToUtf8(f->LD[3]->GetLabel()), "Idle increase (LLA) (LeerLaufAnhebung) stage 1 time [h]");
    EXPECT_EQ(ToUtf8(f->D[3]->GetValue()), "2");
    ChooseLine(f, 1);
    EXPECT_EQ(ToUtf8(f->LD[3]->GetLabel()), "Specified alternator voltage [V]");
    ChooseLine(f, 2);
    EXPECT_EQ(ToUtf8(f->LD[3]->GetLabel()), "") << "the last line shows only its date";
    EXPECT_EQ(ToUtf8(f->D[1]->GetValue()), "2023-01-07-10:00");

    if (CanReadPrints()) {
        const std::vector<std::string> printed = PrintedLines(program, f, "record10");
        const auto alternator = With(printed, "Specified alternator voltage [V]:");
        ASSERT_EQ(alternator.size(), 1u) << "only line 2 showed it";
        EXPECT_NE(alternator[0].find("13.9"), std::string::npos) << alternator[0];
        // Each value as its row showed it (no leading zeros).
        const auto current = With(printed, "Alternator current [A]:");
        ASSERT_EQ(current.size(), 1u);
        EXPECT_TRUE(current[0].ends_with(" 45.0")) << current[0];
        const auto idle = With(printed, "Idle increase (LLA) (LeerLaufAnhebung) stage 2 time [h]:");
        ASSERT_EQ(idle.size(), 1u);
        EXPECT_TRUE(idle[0].ends_with(" 0.5")) << idle[0];
        EXPECT_EQ(With(printed, "Date Time 24h [YYYY-MM-DD-HH:MM]:").size(), 3u) << "every line has its date";
    }

    // Row 3 is empty on the shown line; the other lines fill it from field 3.
    Tick(f, 3);
    Press(f->BGraph);
    ASSERT_TRUE(f->Chart1->IsShown()) << ToUtf8(f->LInfo->GetLabel());
    EXPECT_EQ(f->Chart1->Series()[0].y, (std::vector<double>{2, 13.9, 2}));
    Press(f->BGraph);
    EXPECT_FALSE(f->Chart1->IsShown());

    // Another file: its own records print, nothing of record 10 stays.
    f->OpenBatFile(testutil::Fixture(std::string("battery12v/") + kType3).string());
    guitest::Pump();
    ChooseRecord(f, "13:");
    ChooseLine(f, 1);
    Tick(f, 3);
    Press(f->BGraph);
    EXPECT_FALSE(f->Chart1->IsShown()) << "a value of seven characters still cannot be drawn";
    if (CanReadPrints()) {
        const std::vector<std::string> printed = PrintedLines(program, f, "second");
        EXPECT_TRUE(With(printed, "Idle increase").empty());
        EXPECT_TRUE(With(printed, "LifeCycleData / Record: 10").empty());
        EXPECT_EQ(With(printed, "Sporadic alternator faults:").size(), 3u);
    }
    EXPECT_TRUE(program.dialogs().messages.empty());
}

// On an A5 page every caption ends before the value column, as drawn in the
// printout's own fonts.
TEST(BatteryHistoryPrint, CaptionsEndBeforeTheValueColumnOnA5) {
    ProgramUnderTest program;
    program.Start();
    BatteryHistoryWindow* f = Opened(program, kRecord10);
    constexpr int kA5Width = 3496, kA5Height = 4961;
    const bat::PrintLayout layout =
        bat::LayOutPrint(f->Session().File(), f->Session().Tables(), "Wednesday, 10 May 2023", kA5Width, kA5Height);
    wxBitmap bitmap(600, 800);
    wxMemoryDC dc(bitmap);
    // The layout's units are 1/600 inch; a 96-dots-per-inch page shows them.
    dc.SetUserScale(96.0 / 600.0, 96.0 / 600.0);
    int captions = 0;
    for (const bat::PrintPage& page : layout.pages)
        for (const bat::PrintText& t : page.texts) {
            if (t.maxWidth == 0) continue;
            ++captions;
            bat::PrintText unbounded = t;
            unbounded.maxWidth = 0;
            HistoryPrintout::SetTextFont(dc, unbounded, layout);
            const double bodySize = dc.GetFont().GetFractionalPointSize();
            HistoryPrintout::SetTextFont(dc, t, layout);
            const int right = t.x + dc.GetTextExtent(FromAnsi(t.text)).x;
            EXPECT_LE(right, kA5Width - 1800 - bat::kPrintCaptionGap) << t.text;
            EXPECT_GE(dc.GetFont().GetFractionalPointSize(), 0.75 * bodySize)
                << "wrapped, not shrunk to nothing: " << t.text;
        }
    EXPECT_GE(captions, 3 * 6);
}
