#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <filesystem>

#include "battery12v/battery_history_window.h"
#include "gui/harness.h"
#include "app/app_state.h"
#include "platform/wx_text.h"

using namespace ostrevik;
using guitest::ProgramUnderTest;

namespace {

const char* kType8 = "Hist-19-5Q0-907-530-Q-2023-02-07.txt";

std::string FixturePath(const std::string& name) { return testutil::Fixture("battery12v/" + name).string(); }

std::vector<std::string> Items(wxChoice* c) {
    std::vector<std::string> out;
    for (unsigned k = 0; k < c->GetCount(); ++k) out.push_back(ToUtf8(c->GetString(k)));
    return out;
}

BatteryHistoryWindow* ShownForm1(ProgramUnderTest& program) {
    BatteryHistoryWindow* f = program.windows().BatteryHistory;
    f->Show();
    // GTK may finish showing a frame later, from the event loop: a test that
    // hides the window before then would see it shown again.
    EXPECT_TRUE(guitest::WaitFor([&] { return f->IsShownOnScreen(); }));
    guitest::Pump();
    f->TodayOverride = bat::CivilDate{2023, 2, 7};
    return f;
}

}  // namespace

TEST(BatteryHistoryWindow, OpensAFileAndChoosesARecordAndALine) {
    ProgramUnderTest program;
    program.Start();
    BatteryHistoryWindow* f = ShownForm1(program);
    AppState().BatHistPending = true;
    f->OpenBatFile(FixturePath(kType8));
    guitest::Pump();

    EXPECT_FALSE(AppState().BatHistPending) << "the window took the pending name";
    EXPECT_EQ(AppState().ShortFileName, kType8);
    EXPECT_EQ(AppState().CurrentFilePath, FixturePath(kType8));
    EXPECT_TRUE(AppState().FileOpened);
    EXPECT_TRUE(program.dialogs().messages.empty());
    EXPECT_EQ(ToUtf8(f->GetTitle()), "Battery history:[19]-5Q0-907-530-Q | SW:1230 | T:8 | F1 = Help |");
    EXPECT_EQ(f->Record->GetCount(), 5u);
    EXPECT_EQ(f->Record->GetSelection(), 0) << "the first record is chosen";
    EXPECT_EQ(Items(f->Date)[0], "1: 2023-01-15-08:30");
    EXPECT_EQ(f->Date->GetCount(), 7u);
    EXPECT_EQ(f->Date->GetSelection(), 0) << "and its first line";
    EXPECT_EQ(ToUtf8(f->BatString->GetValue()), "2023-01-15-08:30*0000012*001*0000450***");
    EXPECT_EQ(f->Memo1->GetNumberOfLines() >= 15, true);
    EXPECT_EQ(f->Session().SelLineNo(), 0) << "star line 1 of type 8 was shown and consumed";
    EXPECT_EQ(ToUtf8(f->D[1]->GetValue()), "2023-01-15-08:30");
    EXPECT_EQ(ToUtf8(f->LD[4]->GetLabel()), "Total time amount where quiescent voltage is below 12.5 V [h]");
    EXPECT_EQ(ToUtf8(f->D[4]->GetValue()), "450");
    EXPECT_EQ(f->D[4]->GetBackgroundColour(), wxColour(227, 233, 234));
    EXPECT_EQ(ToUtf8(f->LD[15]->GetLabel()), "INFO: History data are saved for this Record when:");
    EXPECT_EQ(ToUtf8(f->LDaysDiff->GetLabel()), "23 days~0.06 year ago");

    f->Record->SetSelection(2);
    f->RecordChange();
    EXPECT_EQ(f->Session().CurRecNo(), 3);
    EXPECT_EQ(Items(f->Date), (std::vector<std::string>{"1: 2023-01-20-17:45", "2: 2023-01-21-17:45",
                                                        "3: 2023-01-22-17:45"}));
    f->Date->SetSelection(2);
    f->ChooseLine();
    EXPECT_EQ(ToUtf8(f->BatString->GetValue()),
              "2023-01-22-17:45*12*1*071*0054.1*-000.3*0-0-0-0-0-0*0*1*0000.1*0010.0");
    EXPECT_EQ(f->Session().SelLineNo(), 0);
    EXPECT_EQ(ToUtf8(f->D[2]->GetValue()), "12");
    EXPECT_EQ(ToUtf8(f->LD[2]->GetLabel()), "Shut-off level [#]");
    EXPECT_EQ(f->D[2]->GetBackgroundColour(), wxColour(255, 255, 0));
    EXPECT_EQ(ToUtf8(f->D[2]->GetToolTipText()), "") << "level 12 has no hint";
    f->Date->SetSelection(0);
    f->ChooseLine();
    EXPECT_EQ(ToUtf8(f->D[2]->GetValue()), "T");
    EXPECT_EQ(ToUtf8(f->D[2]->GetToolTipText()), "Shut-off level 4/T:\nTransport mode active.");

    // Record 4 adds the battery capacity to the caption once.
    f->Record->SetSelection(3);
    f->RecordChange();
    EXPECT_EQ(ToUtf8(f->GetTitle()), "Battery history:[19]-5Q0-907-530-Q | SW:1230 | T:8 | F1 = Help | Bat.:70Ah");
    f->Date->SetSelection(1);
    f->ChooseLine();
    f->Date->SetSelection(0);
    f->ChooseLine();
    EXPECT_EQ(ToUtf8(f->GetTitle()), "Battery history:[19]-5Q0-907-530-Q | SW:1230 | T:8 | F1 = Help | Bat.:70Ah");

    // Closing empties the lists; the next open starts clean.
    f->Close();
    guitest::Pump();
    EXPECT_FALSE(f->IsShown());
    EXPECT_EQ(f->Record->GetCount(), 0u);
    EXPECT_EQ(f->Date->GetCount(), 0u);
}

TEST(BatteryHistoryWindow, NamesDialogsAndMissingFiles) {
    ProgramUnderTest program;
    program.Start();
    BatteryHistoryWindow* f = ShownForm1(program);
    ScriptedDialogs& d = program.dialogs();

    // A relative name is looked for under Logs.
    std::filesystem::copy_file(FixturePath(kType8), program.folder() / "Logs" / kType8);
    f->OpenBatFile(kType8);
    EXPECT_EQ(f->Record->GetCount(), 5u);
    EXPECT_TRUE(d.messages.empty());

    f->OpenBatFile("Hist-19-missing-2023-01-01.txt");
    ASSERT_EQ(d.messages.size(), 1u);
    EXPECT_EQ(d.messages[0].text, "No Fullsweep file is found!");
    EXPECT_EQ(d.messages[0].kind, MsgKind::Error);
    EXPECT_EQ(f->Record->GetCount(), 0u) << "nothing of the previous file stays";
    EXPECT_EQ(ToUtf8(f->GetTitle()), "Battery history");

    // A cancelled dialog ends silently.
    d.Reset();
    f->BOpenBatFile();
    ASSERT_EQ(d.fileRequests.size(), 1u);
    EXPECT_EQ(d.fileRequests[0].title, "Find your Battery History file");
    EXPECT_EQ(d.fileRequests[0].filter, "Battery historie files (*.txt)|*.txt");
    EXPECT_EQ(d.fileRequests[0].fileName, "Hist*.txt");
    EXPECT_EQ(d.fileRequests[0].initialDir, (program.folder() / "Logs").string());
    EXPECT_TRUE(d.messages.empty());
    EXPECT_FALSE(AppState().PathFromDialog);

    // A chosen file that cannot be read: "Lort" only.
    d.Reset();
    d.openAnswers.push_back({(program.folder() / "nothing.txt").string()});
    f->BOpenBatFile();
    EXPECT_EQ(d.Texts(), (std::vector<std::string>{"Lort"}));

    // A chosen file is opened and marks the name as a full path.
    d.Reset();
    d.openAnswers.push_back({FixturePath("Hist-61-4E0-910-181-2023-02-07.txt")});
    f->BOpenBatFile();
    EXPECT_TRUE(AppState().PathFromDialog);
    EXPECT_EQ(Items(f->Date), (std::vector<std::string>{"1: 17-12-2004", "2: 17-12-2004 13:00:00", "3: 01-01-2000",
                                                        "4: 23-10-2059 07:00:00"}));
    EXPECT_EQ(ToUtf8(f->BatString->GetValue()), "0");
    f->Date->SetSelection(2);
    f->ChooseLine();
    EXPECT_EQ(ToUtf8(f->BatString->GetValue()), "2") << "type 0 passes the position";
}

TEST(BatteryHistoryWindow, KeysHelpAndSizes) {
    ProgramUnderTest program;
    program.Start();
    BatteryHistoryWindow* f = ShownForm1(program);
    f->FKeyDown(WXK_F1);
    EXPECT_TRUE(f->RichEdit1->IsShown());
    EXPECT_TRUE(f->RichEdit1->GetValue().StartsWith("Quick help"));
    EXPECT_NE(f->RichEdit1->GetValue().Find("SSP #287, #326 and #364"), wxNOT_FOUND);
    f->FKeyDown(WXK_ESCAPE);
    EXPECT_FALSE(f->RichEdit1->IsShown());
    EXPECT_TRUE(f->IsShown()) << "the first Esc closes only the help";
    f->FKeyDown(WXK_ESCAPE);
    guitest::Pump();
    EXPECT_FALSE(f->IsShown());

    f->Show();
    f->SetClientSize(700, 700);
    f->FormResize();
    EXPECT_EQ(f->GetClientSize().x, 594);
    if (f->GetClientSize().y == 700) {
        EXPECT_EQ(f->Chart1->GetSize().y, 200);
    }
    EXPECT_EQ(ToUtf8(f->BBatfile->GetLabel()), "Open Hist.file");
    EXPECT_EQ(ToUtf8(f->CBox[2]->GetToolTipText()), "VÃ¦lg maks. 2 vÃ¦rdier for grafik");
    EXPECT_FALSE(f->CBox[1]->IsShown());
    // The graph boxes show their whole indicator, inside the window, beside the values.
    for (int n = 2; n <= 20; ++n) {
        const wxRect box = f->CBox[n]->GetRect();
        EXPECT_GE(box.width, f->CBox[n]->GetBestSize().x) << "row " << n;
        EXPECT_LE(box.GetRight(), 593) << "row " << n;
        EXPECT_GT(box.x, f->D[n]->GetRect().GetRight()) << "row " << n;
    }
}

// The quick help keeps its lines as they are written: the view wraps none of
// them, so no last word of a line ("choose", "print.") stands alone. Shown
// twice, over two files; the second time the window's font is wider, as
// where the desktop puts a wider face in Arial's place.
TEST(BatteryHistoryWindow, QuickHelpLinesAreNotBrokenUp) {
    ProgramUnderTest program;
    program.Start();
    BatteryHistoryWindow* f = ShownForm1(program);
    for (const auto& [name, px] : {std::pair{kType8, 11}, std::pair{"Hist-19-8U0-907-468-2023-03-14.txt", 15}}) {
        SCOPED_TRACE(name);
        f->SetFont(wxFont(wxFontInfo(wxSize(0, px)).FaceName("Arial")));
        f->OpenBatFile(FixturePath(name));
        guitest::Pump();
        f->FKeyDown(WXK_F1);
        ASSERT_TRUE(guitest::WaitFor([&] { return f->RichEdit1->IsShownOnScreen(); }));
        guitest::Pump();
        GtkWidget* scrolled = f->RichEdit1->GetHandle();
        ASSERT_TRUE(GTK_IS_BIN(scrolled));
        GtkTextView* view = GTK_TEXT_VIEW(gtk_bin_get_child(GTK_BIN(scrolled)));
        GtkTextBuffer* buffer = gtk_text_view_get_buffer(view);
        const int lines = gtk_text_buffer_get_line_count(buffer);
        EXPECT_GE(lines, 20);
        // From a line's start, the next display line: the next text line
        // unless the line wraps; -1 after the last.
        auto nextDisplayLine = [&](int line) {
            GtkTextIter next;
            gtk_text_buffer_get_iter_at_line(buffer, &next, line);
            return gtk_text_view_forward_display_line(view, &next) ? gtk_text_iter_get_line(&next) : -1;
        };
        // The view lays its lines out again once its final width is given, in
        // a later turn of the event loop: what counts is the settled layout.
        guitest::WaitFor([&] {
            for (int line = 0; line < lines; ++line) {
                const int next = nextDisplayLine(line);
                if (next >= 0 && next != line + 1) return false;
            }
            return true;
        }, 1000);
        for (int line = 0; line < lines; ++line) {
            const int next = nextDisplayLine(line);
            if (next < 0) break;
            EXPECT_EQ(next, line + 1) << "line " << line + 1 << " wraps: " << ToUtf8(f->RichEdit1->GetLineText(line));
        }
        f->FKeyDown(WXK_ESCAPE);
        guitest::Pump();
    }
}
