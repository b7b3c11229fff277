#include <gtest/gtest.h>

#include <filesystem>

#include "app/app_state.h"
#include "battery12v/battery_history_window.h"
#include "gui/harness.h"
#include "platform/wx_text.h"

using namespace ostrevik;
using guitest::ProgramUnderTest;

namespace {

std::string FixturePath(const std::string& name) { return testutil::Fixture("battery12v/" + name).string(); }

const wxColour kYellow(255, 255, 0);
const wxColour kGrey(227, 233, 234);

BatteryHistoryWindow* ShownWindow(ProgramUnderTest& program) {
    BatteryHistoryWindow* f = program.windows().BatteryHistory;
    f->Show();
    guitest::Pump();
    f->TodayOverride = bat::CivilDate{2023, 3, 1};
    return f;
}

// The user picks an item of a drop-down list: the list changes its selection
// and sends its change event.
void Pick(wxChoice* list, int item) {
    list->SetSelection(item);
    wxCommandEvent e(wxEVT_CHOICE, list->GetId());
    e.SetEventObject(list);
    e.SetInt(item);
    e.SetString(list->GetString(static_cast<unsigned>(item)));
    list->GetEventHandler()->ProcessEvent(e);
    guitest::Pump(1);
}

// The user clicks the open button and chooses this file in the dialog.
void OpenWithButton(ProgramUnderTest& program, BatteryHistoryWindow* f, const std::string& path) {
    program.dialogs().openAnswers.push_back({path});
    wxCommandEvent e(wxEVT_BUTTON, f->BBatfile->GetId());
    e.SetEventObject(f->BBatfile);
    f->BBatfile->GetEventHandler()->ProcessEvent(e);
    guitest::Pump(1);
}

int RecordItem(wxChoice* records, const std::string& prefix) {
    for (unsigned k = 0; k < records->GetCount(); ++k)
        if (ToUtf8(records->GetString(k)).rfind(prefix, 0) == 0) return static_cast<int>(k);
    return -1;
}

std::string Value(BatteryHistoryWindow* f, int row) { return ToUtf8(f->D[row]->GetValue()); }
std::string Caption(BatteryHistoryWindow* f, int row) { return ToUtf8(f->LD[row]->GetLabel()); }

}  // namespace

// A star line's number stays for the lines after it until a row uses it, and
// a record change leaves no raw line of the record before.
TEST(BatteryHistoryRecordsWindow, StarLineNumberAndRawLineAcrossChoices) {
    ProgramUnderTest program;
    program.Start();
    BatteryHistoryWindow* f = ShownWindow(program);
    OpenWithButton(program, f, FixturePath("Hist-61-4F0-910-181-2023-03-01.txt"));
    EXPECT_TRUE(program.dialogs().messages.empty());
    ASSERT_EQ(ToUtf8(f->GetTitle()), "Battery history:[61]-4F0-910-181 | SW:301 | T:1 | F1 = Help |");
    ASSERT_EQ(f->Date->GetCount(), 9u);

    // Star line 8 with no field 4: no row 4, the number waits.
    Pick(f->Date, 7);
    EXPECT_EQ(ToUtf8(f->BatString->GetValue()), "2023-01-08,06:10:00*0003*001***");
    EXPECT_EQ(Caption(f, 4), "");
    EXPECT_EQ(f->Session().SelLineNo(), 8);
    // The plain line after it shows row 4 under the star line's caption ...
    Pick(f->Date, 8);
    EXPECT_EQ(Value(f, 4), "45");
    EXPECT_EQ(Caption(f, 4), "Total time amount where quiescent voltage is below 12.2 V [h]");
    EXPECT_EQ(f->D[4]->GetBackgroundColour(), kGrey);
    EXPECT_EQ(Caption(f, 2), "Duration below the limit 11.5 V [h]");
    EXPECT_EQ(f->Session().SelLineNo(), 0);
    // ... once: the number is used up.
    Pick(f->Date, 8);
    EXPECT_EQ(Caption(f, 4), "");
    EXPECT_EQ(Value(f, 4), "");

    // Record 6, data type 1: the energy balance of the trip, yellow with its hint.
    Pick(f->Record, RecordItem(f->Record, "6: "));
    EXPECT_EQ(Value(f, 1), "-12.5");
    EXPECT_EQ(Caption(f, 1), "Energy balance last trip [Ah]");
    EXPECT_EQ(f->D[1]->GetBackgroundColour(), kYellow);
    EXPECT_EQ(ToUtf8(f->D[1]->GetToolTipText()),
              "Negative energy balance means that battery is discharged\n"
              "Positive energy balance means that battery is charged");
    Pick(f->Date, 1);
    EXPECT_EQ(Value(f, 1), "+4.0");
    EXPECT_EQ(Value(f, 2), "1.0");
    EXPECT_EQ(Caption(f, 2), "Last trip time [h]");

    // An empty record: "None", empty values under the record's captions, and
    // no raw line of the record before.
    Pick(f->Record, RecordItem(f->Record, "7: "));
    ASSERT_EQ(f->Date->GetCount(), 1u);
    EXPECT_EQ(ToUtf8(f->Date->GetString(0)), "None");
    EXPECT_EQ(ToUtf8(f->BatString->GetValue()), "");
    EXPECT_EQ(Value(f, 1), "");
    EXPECT_EQ(Caption(f, 1), "Energy balance for this standing phase [Ah]");
    Pick(f->Date, 0);
    EXPECT_EQ(ToUtf8(f->BatString->GetValue()), "") << "choosing None again shows no old line";

    // Record 9 of data type 1 and back to record 6: the rows follow the record.
    Pick(f->Record, RecordItem(f->Record, "9: "));
    EXPECT_EQ(Value(f, 1), "0123");
    EXPECT_EQ(Caption(f, 2), "Unknown");
    EXPECT_EQ(ToUtf8(f->BatString->GetValue()), "0123*4567");
    Pick(f->Record, RecordItem(f->Record, "6: "));
    EXPECT_EQ(ToUtf8(f->BatString->GetValue()), "-0012.5*0003.5");
    EXPECT_TRUE(program.dialogs().messages.empty());
}

// Values that do not convert show the conversion message; the rows decoded
// before them stay and the window goes on working.
TEST(BatteryHistoryRecordsWindow, ValuesThatDoNotConvert) {
    ProgramUnderTest program;
    program.Start();
    BatteryHistoryWindow* f = ShownWindow(program);
    ScriptedDialogs& d = program.dialogs();
    OpenWithButton(program, f, FixturePath("Hist-19-8U0-907-468-2023-03-01.txt"));
    ASSERT_EQ(ToUtf8(f->GetTitle()), "Battery history:[19]-8U0-907-468 | SW:74 | T:3 | F1 = Help |");

    // Record 3 comes first: its first line's shut-off level "T" is no number.
    EXPECT_EQ(d.Texts(), (std::vector<std::string>{"'T' is not a valid integer value"}));
    EXPECT_EQ(d.messages[0].kind, MsgKind::Error);
    EXPECT_EQ(Value(f, 1), "2023-01-20-17:45");
    EXPECT_EQ(Value(f, 2), "");
    EXPECT_EQ(f->D[2]->GetBackgroundColour(), kYellow) << "the colour came before the number";
    EXPECT_EQ(Caption(f, 3), "");
    EXPECT_EQ(ToUtf8(f->LDaysDiff->GetLabel()), "");
    // The next line decodes whole.
    d.Reset();
    Pick(f->Date, 1);
    EXPECT_TRUE(d.messages.empty());
    EXPECT_EQ(Value(f, 2), "3");
    EXPECT_EQ(ToUtf8(f->D[2]->GetToolTipText()), "Shut-off level 3:\nMany controllers are disconnected now.");
    EXPECT_EQ(ToUtf8(f->LDaysDiff->GetLabel()), "39 days~0.11 year ago");

    // Record 6: a date the calendar does not have stops only the days display.
    Pick(f->Record, RecordItem(f->Record, "6: "));
    EXPECT_EQ(d.Texts(), (std::vector<std::string>{"Invalid argument to date encode"}));
    EXPECT_EQ(Value(f, 1), "2023-02-30,08:15:30");
    EXPECT_EQ(Caption(f, 1), "Start of Trip - Date Time 24h [YYYY-MM-DD,HH:MM:SS]");
    EXPECT_EQ(Value(f, 3), "025");
    EXPECT_EQ(Value(f, 5), "0.8");
    EXPECT_EQ(ToUtf8(f->LDaysDiff->GetLabel()), "");
    d.Reset();
    Pick(f->Date, 1);
    EXPECT_TRUE(d.messages.empty());
    EXPECT_EQ(Value(f, 4), "+2.5");
    EXPECT_EQ(ToUtf8(f->LDaysDiff->GetLabel()), "28 days~0.08 year ago");

    // Record 8, software 74: the first layout, the sequential number in row 9.
    Pick(f->Record, RecordItem(f->Record, "8: "));
    EXPECT_EQ(Value(f, 9), "3");
    EXPECT_EQ(Caption(f, 9), "Battery sequential number [#]");
    EXPECT_EQ(Caption(f, 8), "Date Time 24h [YYYY-MM-DD-HH:MM]");

    // Record 9: the first line is the installation, the next a monthly check.
    Pick(f->Record, RecordItem(f->Record, "9: "));
    EXPECT_EQ(f->D[1]->GetBackgroundColour(), kYellow);
    EXPECT_EQ(ToUtf8(f->D[1]->GetToolTipText()), "Date when the battery was installed");
    Pick(f->Date, 1);
    EXPECT_EQ(ToUtf8(f->D[1]->GetToolTipText()), "Monthly checkup for last 11 months");
    EXPECT_EQ(Value(f, 6), "5678");
    EXPECT_TRUE(d.messages.empty());
}

// A data type 0 record whose hex line is short or holds a bad digit: the
// conversion message, no lines listed; other records and files still open.
TEST(BatteryHistoryRecordsWindow, BadHexadecimalRecords) {
    ProgramUnderTest program;
    program.Start();
    BatteryHistoryWindow* f = ShownWindow(program);
    ScriptedDialogs& d = program.dialogs();
    const std::string name = "Hist-61-4E0-910-181-2023-02-07.txt";
    std::filesystem::copy_file(FixturePath("bad/type0-bad-lines.txt"), program.folder() / "Logs" / name);
    f->OpenBatFile(name);
    ASSERT_EQ(f->Record->GetCount(), 3u);
    EXPECT_EQ(d.Texts(), (std::vector<std::string>{"'$' is not a valid integer value"}));
    EXPECT_EQ(f->Date->GetCount(), 0u);
    EXPECT_EQ(ToUtf8(f->BatString->GetValue()), "");

    d.Reset();
    Pick(f->Record, 1);
    EXPECT_EQ(d.Texts(), (std::vector<std::string>{"'$XYZ9A9E0' is not a valid integer value"}));
    EXPECT_EQ(f->Date->GetCount(), 0u);
    EXPECT_EQ(Value(f, 1), "");
    d.Reset();
    Pick(f->Record, 2);
    EXPECT_EQ(d.Texts(), (std::vector<std::string>{"'$' is not a valid integer value"}));

    // The good file of the same module lists and decodes its records.
    d.Reset();
    f->OpenBatFile(FixturePath(name));
    EXPECT_TRUE(d.messages.empty());
    Pick(f->Record, RecordItem(f->Record, "11: "));
    ASSERT_EQ(f->Date->GetCount(), 1u);
    EXPECT_EQ(Value(f, 1), "1");
    EXPECT_EQ(Caption(f, 1), "Shut-off stage 1 active [counts]");
    EXPECT_EQ(Caption(f, 4), "Shut-off stage 5 active [counts]");
    EXPECT_EQ(Value(f, 5), "8191");
    EXPECT_TRUE(d.messages.empty());
}
