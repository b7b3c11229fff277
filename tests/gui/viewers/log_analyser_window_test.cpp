/*
 * Checks the log analyser window, which reads a coding or adaptation log and lets the user narrow
 * it down through three lists: CB1 for the controller, CB2 for the part number and CB3 for the
 * date-time. Each pick fills the next list, and the last one shows the old and new value with the
 * function's text. Logs reach the window through answers queued for the open dialog, followed by a
 * click on B_Coding. The tests also follow what is emptied and what is kept when a file is
 * refused, a dialog is cancelled or the window closes.
 */
#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#ifdef __WXGTK__
#include <gtk/gtk.h>
#endif

#include "app/app_state.h"
#include "main/main_window.h"
#include "platform/wx_platform.h"
#include "viewers/log_analyser_window.h"
#include "viewers_gui_util.h"

using namespace ostrevik;
using guitest::ProgramUnderTest;
namespace fs = std::filesystem;

namespace {

std::vector<std::string> Items(wxComboBox* list) {
    std::vector<std::string> items;
    for (unsigned i = 0; i < list->GetCount(); ++i) items.push_back(ToUtf8(list->GetString(i)));
    return items;
}

void Choose(wxComboBox* list, int index) { viewertest::Choose(list, list, index); }

// The user picks an entry from the list's pop-up: the toolkit makes it the
// list's current choice, and reports it only when that changes the choice.
void PickFromPopup(wxComboBox* list, int index) {
#ifdef __WXGTK__
    // Setting the entry on the GTK widget itself sends no signal when that entry is already
    // active. Choosing the entry that is shown first depends on exactly this case.
    gtk_combo_box_set_active(GTK_COMBO_BOX(list->GetHandle()), index);
    guitest::Pump();
#else
    Choose(list, index);
#endif
}

// The style of one character. A size of 0 means that the style names no point size.
struct Look {
    bool bold = false;
    bool blue = false;
    int size = 0;
};
// Every getter is asked only after its Has... test, so an attribute that is not set gives the
// default and not a stray value.
Look At(wxTextCtrl* box, long pos) {
    wxTextAttr a;
    EXPECT_TRUE(box->GetStyle(pos, a));
    Look l;
    l.bold = a.HasFontWeight() && a.GetFontWeight() == wxFONTWEIGHT_BOLD;
    l.blue = a.HasTextColour() && a.GetTextColour() == *wxBLUE;
    l.size = a.HasFontPointSize() ? a.GetFontSize() : 0;
    return l;
}

// Puts a fixture log into the program folder's Debug folder and has the open dialog choose it.
fs::path OfferLog(ProgramUnderTest& program, const std::string& name) {
    // Existing folders are no error here, and the copy overwrites, so one test can offer the same
    // log more than once.
    fs::create_directories(program.folder() / "Debug");
    fs::path p = program.folder() / "Debug" / name;
    fs::copy_file(viewertest::Fixture(name), p, fs::copy_options::overwrite_existing);
    // The answer waits in a queue until the next open dialog, so OfferLog has to come before the
    // click that opens it.
    program.dialogs().openAnswers.push_back({p.string()});
    return p;
}

}  // namespace

TEST(LogAnalyserWindow, BrowsesACodingLogThenAnAdaptationLog) {
    ProgramUnderTest program;
    program.Start();
    viewertest::MenuCommand(program.windows().Main, kCmdAnalyzeLogs);
    LogAnalyserWindow* f = program.windows().LogAnalyser;
    ASSERT_TRUE(f->IsShown());
    EXPECT_EQ(ToUtf8(f->GetTitle()), "Logfile analyzer - [ESC] to close");
    // Before a log is loaded the first list shows this word in place of a controller.
    EXPECT_EQ(ToUtf8(f->CB1->GetValue()), "Controller");

    OfferLog(program, "Pelorn-COD-WVWZZZAUZKW000017.csv");
    viewertest::Click(f->B_Coding);
    // Stops the test before the first request is read from an empty list.
    ASSERT_EQ(program.dialogs().fileRequests.size(), 1u);
    const FileDialogRequest& asked = program.dialogs().fileRequests[0];
    EXPECT_EQ(asked.title, "Find Coding or Adaptation log file in \\Debug");
    EXPECT_EQ(asked.filter, "Coding and Adaptation Log files (*.csv)|*.csv|All files (*)|*")
        << "older logs are named *.TXT";
    EXPECT_EQ(asked.initialDir, (program.folder() / "Debug").string());
    EXPECT_EQ(asked.fileName, "*.csv");
    EXPECT_TRUE(program.dialogs().messages.empty());
    // Seven changes are spread over five controllers, so the first list holds each controller
    // once.
    EXPECT_EQ(f->LogTable().size(), 7u);
    EXPECT_EQ(Items(f->CB1), (std::vector<std::string>{"01", "09", "17", "44", "5F"}));
    EXPECT_EQ(ToUtf8(f->CB1->GetValue()), "01") << "the first controller is shown";
    EXPECT_EQ(f->CB2->GetCount(), 0u) << "the part numbers wait for the user's choice";
    EXPECT_TRUE(f->Button1->IsShown());
    EXPECT_TRUE(f->Button2->IsShown());
    EXPECT_EQ(ToUtf8(f->Button1->GetLabel()), "Copy original Coding");

    Choose(f->CB1, 1);  // 09
    EXPECT_EQ(Items(f->CB2), std::vector<std::string>{"5Q0937084CQ"});
    Choose(f->CB2, 0);
    // The third list follows the part number and not the controller, so changes of both 09 and 17
    // appear. Equal date-times are kept as separate entries.
    EXPECT_EQ(Items(f->CB3), (std::vector<std::string>{"2024-03-02 08:00:00", "2024-03-03 09:30:00",
                                                       "2024-03-04 12:00:00", "2024-03-03 09:30:00"}))
        << "the part number is shared with controller 17";
    Choose(f->CB3, 0);
    EXPECT_EQ(ToUtf8(f->L_Recoded->GetLabel()), " IDE00123-Long coding");
    EXPECT_EQ(f->E_Code1->GetValue().length(), 100u);
    // Positions 3, 10 and 99 differ between the two values, and 99 is the last of the 100
    // characters. Position 4, checked below, is the same in both.
    for (long p : {3L, 10L, 99L}) {
        EXPECT_TRUE(At(f->E_Code1, p).bold && At(f->E_Code1, p).blue) << p;
        EXPECT_TRUE(At(f->E_Code2, p).bold && At(f->E_Code2, p).blue) << p;
        EXPECT_EQ(At(f->E_Code1, p).size, 8) << "a marked character of a long value is small too: " << p;
        EXPECT_EQ(At(f->E_Code2, p).size, 8) << "a marked character of a long value is small too: " << p;
    }
    EXPECT_FALSE(At(f->E_Code1, 4).bold);
    EXPECT_EQ(At(f->E_Code1, 4).size, 8) << "a long value is shown small";
    viewertest::Snapshot(f, "log_analyser");
    viewertest::Click(f->Button1);
    // Of the label " IDE00123-Long coding" only the number is copied, without the leading blank
    // and the text from the dash on.
    EXPECT_EQ(ClipboardGetText(), "IDE00123");
    viewertest::Click(f->Button2);
    EXPECT_EQ(ClipboardGetText(), ToUtf8(f->E_Code2->GetValue()));

    // Two changes of one date-time: each marks its own characters.
    Choose(f->CB3, 1);
    // Compared by position, AABB1234 and ABBA1334 differ at 1, 3 and 5. Position 5 must therefore
    // be marked, while 0 and 2 must not.
    EXPECT_EQ(ToUtf8(f->E_Code1->GetValue()), "AABB1234");
    EXPECT_EQ(ToUtf8(f->E_Code2->GetValue()), "ABBA1334");
    EXPECT_TRUE(At(f->E_Code2, 5).bold);
    EXPECT_FALSE(At(f->E_Code2, 2).bold);
    EXPECT_FALSE(At(f->E_Code2, 0).bold) << "nothing of the earlier value stays marked";
    // Eight characters are not a long value, so the small size of the value shown before must not
    // carry over.
    EXPECT_NE(At(f->E_Code2, 0).size, 8);
    viewertest::Click(f->Button1);
    EXPECT_EQ(ClipboardGetText(), "IDE04322");

    // A short function text hides both buttons.
    Choose(f->CB1, 0);
    // Picking another controller already empties the values, before any part number or date-time
    // is chosen.
    EXPECT_EQ(ToUtf8(f->E_Code1->GetValue()), "");
    Choose(f->CB2, 0);
    Choose(f->CB3, 0);
    // This function text has no IDE number in front, so there is nothing to copy from it.
    EXPECT_EQ(ToUtf8(f->L_Recoded->GetLabel()), " Coding");
    EXPECT_FALSE(f->Button1->IsShown());
    EXPECT_FALSE(f->Button2->IsShown());
    // Windows-1252 texts of the log show as written.
    Choose(f->CB1, 3);
    Choose(f->CB2, 0);
    Choose(f->CB3, 0);
    EXPECT_EQ(ToUtf8(f->L_Recoded->GetLabel()), " IDE05555-Servolenkung Änderung");
    // A function text with a number brings the first button back, but not the second.
    EXPECT_TRUE(f->Button1->IsShown());
    EXPECT_FALSE(f->Button2->IsShown()) << "shown again only by the next log";

    // An adaptation log: no second button, nothing marked.
    OfferLog(program, "Pelorn-ADP-WVWZZZAUZKW000017.csv");
    viewertest::Click(f->B_Coding);
    EXPECT_EQ(Items(f->CB1), (std::vector<std::string>{"09", "17"}));
    EXPECT_EQ(f->CB2->GetCount(), 0u);
    EXPECT_FALSE(f->Button2->IsShown());
    Choose(f->CB1, 0);
    Choose(f->CB2, 0);
    // Entries of an adaptation log have a comma between date and time, where those of a coding log
    // have a blank.
    EXPECT_EQ(Items(f->CB3), (std::vector<std::string>{"2024-03-01,10:15:22", "2024-03-06,08:00:00"}));
    Choose(f->CB3, 0);
    EXPECT_EQ(ToUtf8(f->E_Code1->GetValue()), "not active");
    EXPECT_EQ(ToUtf8(f->E_Code2->GetValue()), "active");
    // "not active" and "active" differ from the first character on, yet an adaptation value is not
    // marked.
    EXPECT_FALSE(At(f->E_Code1, 0).bold);
    viewertest::Click(f->Button1);
    // For an adaptation log the button copies the MAS number.
    EXPECT_EQ(ClipboardGetText(), "MAS00168");
    EXPECT_TRUE(program.dialogs().messages.empty());
}

TEST(LogAnalyserWindow, RefusedCancelledAndMissingFiles) {
    ProgramUnderTest program;
    program.Start();
    LogAnalyserWindow* f = program.windows().LogAnalyser;
    f->Show();
    OfferLog(program, "Pelorn-COD-WVWZZZAUZKW000017.csv");
    viewertest::Click(f->B_Coding);
    // The lists must be filled first, so that finding them empty at the end means something.
    ASSERT_EQ(f->CB1->GetCount(), 5u);

    program.dialogs().openAnswers.push_back({});  // cancelled
    viewertest::Click(f->B_Coding);
    // The name contains COD and passes the name check, so the failure comes from opening the file
    // and gives another message.
    program.dialogs().openAnswers.push_back({(program.folder() / "Debug" / "gone-COD.csv").string()});
    viewertest::Click(f->B_Coding);
    // A good log under a name with neither COD nor ADP is refused for its name alone.
    fs::copy_file(viewertest::Fixture("Pelorn-COD-WVWZZZAUZKW000017.csv"), program.folder() / "Debug" / "changes.csv");
    program.dialogs().openAnswers.push_back({(program.folder() / "Debug" / "changes.csv").string()});
    viewertest::Click(f->B_Coding);
    // One message for each attempt, in order: the cancelled dialog, the missing file and the
    // unsuitable name.
    EXPECT_EQ(program.dialogs().Texts(), (std::vector<std::string>{"Wrong filename ?", "Ups", "Wrong filename ?"}));
    for (const auto& m : program.dialogs().messages) EXPECT_EQ(m.kind, MsgKind::Error);
    EXPECT_EQ(f->CB1->GetCount(), 0u);
    EXPECT_TRUE(f->LogTable().empty());
}

TEST(LogAnalyserWindow, ALogOfAnotherLayoutIsToldNotListed) {
    ProgramUnderTest program;
    program.Start();
    LogAnalyserWindow* f = program.windows().LogAnalyser;
    f->Show();
    OfferLog(program, "Pelorn-COD-WVWZZZAUZKW000017.csv");
    viewertest::Click(f->B_Coding);
    Choose(f->CB1, 1);
    Choose(f->CB2, 0);
    Choose(f->CB3, 0);
    // A change has to be on show here, or the empty fields checked later would prove nothing about
    // the refusal.
    ASSERT_FALSE(ToUtf8(f->E_Code1->GetValue()).empty());

    // The name contains ADP and gets past the name check, so it is the contents that are turned
    // down.
    OfferLog(program, "Pelorn-ADP-older-layout.TXT");
    viewertest::Click(f->B_Coding);
    ASSERT_EQ(program.dialogs().messages.size(), 1u);
    EXPECT_EQ(program.dialogs().messages[0].kind, MsgKind::Error);
    EXPECT_NE(program.dialogs().messages[0].text.find("not in the layout"), std::string::npos);
    for (wxComboBox* list : {f->CB1, f->CB2, f->CB3}) EXPECT_EQ(list->GetCount(), 0u);
    EXPECT_TRUE(f->LogTable().empty());
    EXPECT_EQ(ToUtf8(f->E_Code1->GetValue()), "");
    EXPECT_EQ(ToUtf8(f->L_Recoded->GetLabel()), "");

    // The next log of the known layout reads as before.
    OfferLog(program, "Pelorn-ADP-WVWZZZAUZKW000017.csv");
    viewertest::Click(f->B_Coding);
    EXPECT_EQ(Items(f->CB1), (std::vector<std::string>{"09", "17"}));
    // The count is still the one from the refused log, so the good one was read without a message.
    EXPECT_EQ(program.dialogs().messages.size(), 1u);
}

TEST(LogAnalyserWindow, EscClosesAndEmptiesTheLists) {
    ProgramUnderTest program;
    program.Start();
    LogAnalyserWindow* f = program.windows().LogAnalyser;
    f->Show();
    f->Raise();
    OfferLog(program, "Pelorn-COD-WVWZZZAUZKW000017.csv");
    viewertest::Click(f->B_Coding);
    Choose(f->CB1, 1);
    Choose(f->CB2, 0);
    Choose(f->CB3, 0);
    // The focus is put in a list, so Esc has to close the window from there and not merely be used
    // up by the combo box.
    f->CB3->SetFocus();
    guitest::Pump();
    wxUIActionSimulator sim;
    sim.Char(WXK_ESCAPE);
    EXPECT_TRUE(viewertest::WaitFor([&] { return !f->IsShown(); }));
    // Closing empties the lists and values but keeps the loaded table and the function's label.
    EXPECT_EQ(f->CB1->GetCount(), 0u);
    EXPECT_EQ(ToUtf8(f->E_Code1->GetValue()), "");
    EXPECT_EQ(f->LogTable().size(), 7u) << "the log stays loaded";
    EXPECT_EQ(ToUtf8(f->L_Recoded->GetLabel()), " IDE00123-Long coding");
}

TEST(LogAnalyserWindow, TheEntryShownFirstCanBePicked) {
    ProgramUnderTest program;
    program.Start();
    viewertest::MenuCommand(program.windows().Main, kCmdAnalyzeLogs);
    LogAnalyserWindow* f = program.windows().LogAnalyser;
    OfferLog(program, "Pelorn-COD-WVWZZZAUZKW000017.csv");
    viewertest::Click(f->B_Coding);

    // Controller 01 is shown first; it has one part number and one change.
    ASSERT_EQ(ToUtf8(f->CB1->GetValue()), "01");
    // Entry 0 is already the text on show. If the window had also made it the list's active
    // choice, the toolkit would report nothing and the second list would stay empty.
    PickFromPopup(f->CB1, 0);
    ASSERT_EQ(Items(f->CB2), std::vector<std::string>{"04E906027JT"});
    // The only part number is shown at once, but the third list is filled only after it has been
    // picked.
    EXPECT_EQ(ToUtf8(f->CB2->GetValue()), "04E906027JT");
    PickFromPopup(f->CB2, 0);
    ASSERT_EQ(Items(f->CB3), std::vector<std::string>{"2024-03-01 10:15:22"});
    EXPECT_EQ(ToUtf8(f->CB3->GetValue()), "2024-03-01 10:15:22");
    PickFromPopup(f->CB3, 0);
    EXPECT_EQ(ToUtf8(f->E_Code1->GetValue()), "0103003C240700086000");
    EXPECT_EQ(ToUtf8(f->E_Code2->GetValue()), "0103003C240700086A01");
    EXPECT_EQ(ToUtf8(f->L_Recoded->GetLabel()), " Coding");

    // Another controller, then the first again: each pick fills the next list.
    PickFromPopup(f->CB1, 2);
    // Entry 2 is controller 17, which has a different part number from 01, so a second list left
    // over from before would be noticed.
    EXPECT_EQ(Items(f->CB2), std::vector<std::string>{"5Q0937084CQ"});
    PickFromPopup(f->CB1, 0);
    EXPECT_EQ(Items(f->CB2), std::vector<std::string>{"04E906027JT"});
    EXPECT_EQ(ToUtf8(f->E_Code1->GetValue()), "") << "the earlier change is no longer shown";

    // The date-times listed before the controller was picked still show their change.
    ASSERT_EQ(Items(f->CB3), std::vector<std::string>{"2024-03-01 10:15:22"});
    // The third list keeps its entries while controllers change, and its one entry must again be
    // open to picking although it is already shown.
    EXPECT_EQ(ToUtf8(f->CB3->GetValue()), "2024-03-01 10:15:22");
    PickFromPopup(f->CB3, 0);
    EXPECT_EQ(ToUtf8(f->E_Code1->GetValue()), "0103003C240700086000");
}

TEST(LogAnalyserWindow, AnOpenDialogCancelledLeavesNoValueOfTheEarlierLog) {
    ProgramUnderTest program;
    program.Start();
    viewertest::MenuCommand(program.windows().Main, kCmdAnalyzeLogs);
    LogAnalyserWindow* f = program.windows().LogAnalyser;
    OfferLog(program, "Pelorn-COD-WVWZZZAUZKW000017.csv");
    viewertest::Click(f->B_Coding);
    Choose(f->CB1, 1);
    Choose(f->CB2, 0);
    Choose(f->CB3, 0);
    // Both fields must hold something of the first log before the dialog is cancelled.
    ASSERT_FALSE(f->E_Code1->IsEmpty());
    ASSERT_FALSE(f->L_Recoded->GetLabel().empty());

    // "Open log file" again, the dialog cancelled: the lists are emptied, and
    // so are the values they led to; the copy button copies nothing of them.
    viewertest::Click(f->B_Coding);
    // No answer was queued for this second dialog, which therefore counts as cancelled.
    EXPECT_EQ(program.dialogs().Texts().back(), "Wrong filename ?");
    EXPECT_EQ(f->CB1->GetCount(), 0u);
    EXPECT_TRUE(f->E_Code1->IsEmpty());
    EXPECT_TRUE(f->E_Code2->IsEmpty());
    EXPECT_TRUE(f->L_Recoded->GetLabel().empty());
    // With a text on the clipboard beforehand, the empty result shows that the button copied the
    // emptied value, and did not simply do nothing.
    ClipboardSetText("kept");
    viewertest::Click(f->Button1);
    EXPECT_EQ(ClipboardGetText(), "");
}
