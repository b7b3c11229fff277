/*
 * Takes the injector code window through one long session: a valid code, wrong characters, a wrong
 * length, Esc and Quit. The steps share one window and one clipboard and must stay in this order,
 * because each checks what the step before left behind: the hex of the first code has to survive
 * the wrong characters and is wiped only by the wrong length.
 */
#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include "main/main_window.h"
#include "platform/wx_platform.h"
#include "viewers/injector_code_window.h"
#include "viewers_gui_util.h"

using namespace ostrevik;
using guitest::ProgramUnderTest;

TEST(InjectorCodeWindow, TypedCodeBecomesHexOnTheClipboard) {
    ProgramUnderTest program;
    program.Start();
    viewertest::MenuCommand(program.windows().Main, kCmdInjectorCoding);
    InjectorCodeWindow* f = program.windows().InjectorCode;
    ASSERT_TRUE(f->IsShown());
    EXPECT_EQ(ToUtf8(f->GetTitle()), "Calc. of the inj.valve adaptation value for Harvald DCM");
    // The simulator types into whichever window has the focus, so window and field are made ready
    // and the change is pumped through first.
    f->Raise();
    f->Edit_Dyse->SetFocus();
    guitest::Pump();

    // Typed in lower case.
    wxUIActionSimulator sim;
    sim.Text("kp320a932632fp8422ww");
    guitest::Pump();
    ASSERT_EQ(ToUtf8(f->Edit_Dyse->GetValue()), "kp320a932632fp8422ww");
    viewertest::Click(f->Button1);
    // Each character becomes its place, in hex, in the row 0-9 and then A-Z without I, O, Q and V.
    // K is place 19, so 13; P is 23, so 17; W is 28, so 1C. Lower case gives the same values.
    const std::string hex = "13 17 03 02 00 0A 09 03 02 06 03 02 0F 17 08 04 02 02 1C 1C";
    EXPECT_EQ(ToUtf8(f->Memo1->GetValue()),
              "This value is now copied to Windows Clipboard\n"
              "and can be inserted with Pelorn to Adaptation Channel for injector valve:\n" + hex);
    EXPECT_EQ(ClipboardGetText(), hex);
    viewertest::Snapshot(f, "injector_code");

    // A character outside the alphabet: named, and the clipboard keeps the last code.
    f->Edit_Dyse->ChangeValue("KP320A93-632FP8422WW");
    // The dash replaces one digit, so the code still has 20 characters and only the character
    // check can refuse it.
    viewertest::Click(f->Button1);
    EXPECT_EQ(ToUtf8(f->Memo1->GetValue()), "The following character are NOT valid: -");
    EXPECT_EQ(ClipboardGetText(), hex);
    f->Edit_Dyse->ChangeValue(wxString::FromUTF8("KP320A932632FP8422WØ"));
    viewertest::Click(f->Button1);
    // With Ø the message goes on to list O, Q, V and I, which it does not do for the dash above or
    // for ř below.
    EXPECT_EQ(ToUtf8(f->Memo1->GetValue()), "The following character are NOT valid: Ø O Q V I");
    EXPECT_EQ(ClipboardGetText(), hex);
    // Characters that show nothing, or that Windows-1252 has not, are named visibly.
    f->Edit_Dyse->ChangeValue(wxString::FromUTF8("KP320A93 632FP8422Wř"));
    viewertest::Click(f->Button1);
    EXPECT_EQ(ToUtf8(f->Memo1->GetValue()), "The following character are NOT valid: (blank) ř");
    f->Edit_Dyse->ChangeValue(wxString::FromUTF8("KP320A93\t632FP8422W€"));
    viewertest::Click(f->Button1);
    EXPECT_EQ(ToUtf8(f->Memo1->GetValue()), "The following character are NOT valid: (tab) €");
    EXPECT_EQ(ClipboardGetText(), hex);

    // A code of the wrong length empties the clipboard.
    f->Edit_Dyse->ChangeValue("KP320A932632FP8422W");
    viewertest::Click(f->Button1);
    // One W fewer makes 19 characters, all of them valid, so the length alone is at fault.
    EXPECT_EQ(ToUtf8(f->Memo1->GetValue()), "Injector valve data is not 20 character!");
    EXPECT_EQ(ClipboardGetText(), "");

    // Esc empties the code field and closes; the memo stays as it was left.
    f->Edit_Dyse->SetFocus();
    guitest::Pump();
    sim.Char(WXK_ESCAPE);
    EXPECT_TRUE(viewertest::WaitFor([&] { return !f->IsShown(); }));
    EXPECT_EQ(ToUtf8(f->Edit_Dyse->GetValue()), "");
    // Opening the window again from the menu does not reset the memo, which still shows the
    // message from before Esc.
    viewertest::MenuCommand(program.windows().Main, kCmdInjectorCoding);
    EXPECT_TRUE(f->IsShown());
    EXPECT_EQ(ToUtf8(f->Memo1->GetValue()), "Injector valve data is not 20 character!");

    // Quit empties both.
    f->Edit_Dyse->ChangeValue("KP320A932632FP8422WW");
    // The field was filled again just before, so finding it empty afterwards is the work of Quit.
    viewertest::Click(f->Button2);
    EXPECT_FALSE(f->IsShown());
    EXPECT_EQ(ToUtf8(f->Memo1->GetValue()), "");
    EXPECT_EQ(ToUtf8(f->Edit_Dyse->GetValue()), "");
}
