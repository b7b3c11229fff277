#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "battery12v/battery_history_window.h"
#include "gui/harness.h"
#include "main/main_window.h"
#include "platform/pascal_text.h"
#include "platform/printing.h"
#include "platform/wx_text.h"

using namespace ostrevik;
using guitest::ProgramUnderTest;
namespace fs = std::filesystem;

namespace {

// One file with records of every group of layouts: 2, then 7, 10 and 11,
// then 14 and 16.
const char* kMixed = "Hist-19-8U0-907-468-2023-04-02.txt";

void Pick(wxChoice* list, int item) {
    list->SetSelection(item);
    wxCommandEvent e(wxEVT_CHOICE, list->GetId());
    e.SetEventObject(list);
    e.SetInt(item);
    list->GetEventHandler()->ProcessEvent(e);
    guitest::Pump(1);
}
void PickRecord(BatteryHistoryWindow* f, const std::string& prefix) {
    for (unsigned k = 0; k < f->Record->GetCount(); ++k)
        if (ToUtf8(f->Record->GetString(k)).rfind(prefix, 0) == 0) return Pick(f->Record, static_cast<int>(k));
    FAIL() << "no record " << prefix;
}
void Tick(BatteryHistoryWindow* f, int row) {
    f->CBox[row]->SetValue(true);
    wxCommandEvent e(wxEVT_CHECKBOX, f->CBox[row]->GetId());
    e.SetEventObject(f->CBox[row]);
    e.SetInt(1);
    f->CBox[row]->GetEventHandler()->ProcessEvent(e);
    guitest::Pump(1);
}
void Press(wxButton* b) {
    wxCommandEvent e(wxEVT_BUTTON, b->GetId());
    e.SetEventObject(b);
    b->GetEventHandler()->ProcessEvent(e);
    guitest::Pump(1);
}
void Open(BatteryHistoryWindow* f, const std::string& name) {
    f->OpenBatFile(testutil::Fixture("battery12v/" + name).string());
    guitest::Pump();
}
// The program started, the battery window shown (as the main window shows it)
// with the file of every record group open.
BatteryHistoryWindow* ShownWithTheMixedFile(ProgramUnderTest& program) {
    program.Start();
    BatteryHistoryWindow* f = program.windows().BatteryHistory;
    f->Show();
    guitest::Pump();
    f->TodayOverride = bat::CivilDate{2023, 4, 2};
    Open(f, kMixed);
    return f;
}
std::string Value(BatteryHistoryWindow* f, int row) { return ToUtf8(f->D[row]->GetValue()); }
std::string Caption(BatteryHistoryWindow* f, int row) { return ToUtf8(f->LD[row]->GetLabel()); }

// The printout as text, or nothing when the tools to read it are missing.
std::string PrintedText(ProgramUnderTest& program, BatteryHistoryWindow* f, const std::string& name) {
    const fs::path ps = program.folder() / (name + ".ps");
    const fs::path pdf = program.folder() / (name + ".pdf");
    {
        ScopedPrintToFile redirect(ps.string());
        Press(f->BPrint);
    }
    if (std::system(("ps2pdf '" + ps.string() + "' '" + pdf.string() + "'").c_str()) != 0) return {};
    return StringReplaceAll(testutil::CommandOutput("pdftotext -layout '" + pdf.string() + "' -"), "\xE2\x88\x92", "-");
}

}  // namespace

// A technician browses records of every layout group of one file, graphs a row
// in two of them, prints, opens another file and comes back to the first.
TEST(BatteryHistoryBrowse, RecordsOfEveryGroupGraphPrintAndASecondFile) {
    const bool canPrint =
        std::system("command -v ps2pdf >/dev/null 2>&1 && command -v pdftotext >/dev/null 2>&1") == 0;
    ProgramUnderTest program;
    BatteryHistoryWindow* f = ShownWithTheMixedFile(program);
    ASSERT_EQ(ToUtf8(f->GetTitle()), "Battery history:[19]-8U0-907-468 | SW:42 | T:3 | F1 = Help |");
    ASSERT_EQ(f->Record->GetCount(), 6u);

    // Every record decodes under its own layout, whichever group it is in.
    struct Shown {
        const char* record;
        int line;
        int row;
        const char* caption;
        const char* value;
    };
    const Shown shown[] = {
        {"2:", 1, 3, "Actual State Of Charge (Qe) [Ah]", "55.8"},
        {"7:", 2, 3, "Energy balance for this standing phase [Ah]", "+0.4"},
        {"10:", 1, 5, "Alternator current [A]", "7"},
        {"11:", 0, 8, "Energy capacity in recuperation phases [Ah]", "68"},
        {"14:", 1, 1, "Date Time 24h [YYYY-MM-DD-HH:MM]", "2023-03-01-10:00"},
        {"16:", 1, 2, "Engine start counter ?", "0000046"},
        {"2:", 0, 8, "Total time quiescent current too high [h]", "96"},
    };
    for (const Shown& s : shown) {
        SCOPED_TRACE(std::string(s.record) + " line " + std::to_string(s.line));
        PickRecord(f, s.record);
        Pick(f->Date, s.line);
        EXPECT_EQ(Caption(f, s.row), s.caption);
        EXPECT_EQ(Value(f, s.row), s.value);
    }
    EXPECT_TRUE(program.dialogs().messages.empty());

    // A graph in a record of the middle group, then in one of the last group.
    PickRecord(f, "7:");
    Tick(f, 3);
    Press(f->BGraph);
    ASSERT_TRUE(f->Chart1->IsShown());
    EXPECT_EQ(f->Chart1->Series()[0].y, (std::vector<double>{-1.2, -0.8, 0.4}));
    PickRecord(f, "14:");
    EXPECT_FALSE(f->Chart1->IsShown()) << "another record takes the graph away";
    Tick(f, 2);
    Press(f->BGraph);
    ASSERT_TRUE(f->Chart1->IsShown());
    EXPECT_EQ(f->Chart1->Series()[0].y, (std::vector<double>{12, 11}));
    EXPECT_EQ(f->Session().Tables().Field(7, 3, 3), "+000.4") << "the graph leaves the table as read";

    if (canPrint) {
        const std::string text = PrintedText(program, f, "mixed");
        for (const char* want :
             {"LifeCycleData / Record: 2", "LifeCycleData / Record: 7", "LifeCycleData / Record: 10",
              "LifeCycleData / Record: 11", "LifeCycleData / Record: 14", "LifeCycleData / Record: 16",
              "Energy balance for this standing phase [Ah]:", "Number of recuperation cycles for last trip [#]:",
              "Engine start counter ?:"})
            EXPECT_NE(text.find(want), std::string::npos) << want << "\n" << text;
    }

    // A second file of another data structure: nothing of the first stays.
    Open(f, "Hist-61-4E0-910-181-2023-02-07.txt");
    EXPECT_FALSE(f->Chart1->IsShown());
    EXPECT_EQ(ToUtf8(f->GetTitle()), "Battery history:[61]-4E0-910-181 | SW:255 | T:0 | F1 = Help |");
    PickRecord(f, "11:");
    EXPECT_EQ(Caption(f, 4), "Shut-off stage 5 active [counts]");
    PickRecord(f, "7:");
    EXPECT_EQ(f->Date->GetCount(), 0u) << "no line of a data type 0 record 7";
    EXPECT_EQ(Value(f, 1), "");
    if (canPrint) {
        const std::string text = PrintedText(program, f, "type0");
        EXPECT_NE(text.find("LifeCycleData / Record: 1"), std::string::npos) << text;
        EXPECT_EQ(text.find("LifeCycleData / Record: 16"), std::string::npos) << "the first file's records are gone";
        EXPECT_EQ(text.find("Engine start counter"), std::string::npos) << text;
    }

    // Back to the first file: it opens afresh on its first record.
    Open(f, kMixed);
    EXPECT_EQ(ToUtf8(f->Record->GetStringSelection()), "2: No-load current over ranging");
    EXPECT_EQ(Value(f, 1), "2023-03-20-21:15");
    EXPECT_TRUE(f->Session().Tables().Caption(16, 1, 1).empty()) << "record 16 is not browsed yet in this open";
    PickRecord(f, "16:");
    Pick(f->Date, 1);
    EXPECT_EQ(Caption(f, 2), "Engine start counter ?");
    EXPECT_TRUE(program.dialogs().messages.empty());
}

namespace {

// A key as the toolkit delivers it: the key hook event starts at the focused
// control and travels up its windows.
void PressKey(wxWindow* focused, int key) {
    wxKeyEvent e(wxEVT_CHAR_HOOK);
    e.m_keyCode = key;
    e.SetEventObject(focused);
    focused->GetEventHandler()->ProcessEvent(e);
    guitest::Pump(1);
}

}  // namespace

// F1 shows the help over the rows of a decoded line; Esc takes the help away
// and leaves the rows; a second Esc closes the window, and a file opened
// afterwards shows its rows and no help. The keys stay in this window: the
// main window neither opens its manual on F1 nor ends the program on Esc.
TEST(BatteryHistoryBrowse, HelpAndEscapeWithRealKeys) {
    ProgramUnderTest program;
    BatteryHistoryWindow* f = ShownWithTheMixedFile(program);
    PickRecord(f, "14:");
    f->Record->SetFocus();
    PressKey(f->Record, WXK_F1);
    EXPECT_TRUE(f->RichEdit1->IsShown());
    EXPECT_TRUE(f->RichEdit1->GetValue().StartsWith("Quick help"));
    PressKey(f->Record, WXK_ESCAPE);
    EXPECT_FALSE(f->RichEdit1->IsShown());
    EXPECT_TRUE(f->IsShown());
    EXPECT_EQ(Value(f, 1), "0088120 km") << "the rows stay under the help";
    PressKey(f->Record, WXK_ESCAPE);
    EXPECT_FALSE(f->IsShown());
    EXPECT_EQ(f->Record->GetCount(), 0u) << "closing empties the lists";
    EXPECT_TRUE(program.windows().Main->IsShown()) << "the program goes on";
    EXPECT_TRUE(program.shell().calls.empty()) << "F1 opens only this window's help";

    f->Show();
    guitest::Pump();
    Open(f, "Hist-19-8U0-907-468-2023-03-14.txt");
    EXPECT_FALSE(f->RichEdit1->IsShown());
    EXPECT_EQ(Caption(f, 2), "Reason why Stop of engine is not allowed");
    EXPECT_TRUE(program.dialogs().messages.empty());
}
