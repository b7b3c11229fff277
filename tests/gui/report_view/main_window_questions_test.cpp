// Questions of the main window: the default button is the one a stray Enter
// may press without harm.
#include <gtest/gtest.h>
#include <wx/msgdlg.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include <fstream>

#include "gui/harness.h"
#include "main/main_window.h"
#include "platform/wx_platform.h"
#include "platform/wx_text.h"

using namespace ostrevik;
using guitest::ProgramUnderTest;

// Presses a real Enter in the next box a window shows. The box stands over
// the middle of its parent; the keyboard follows the pointer when no window
// manager runs.
namespace {

class EnterInTheNextBox {
public:
    explicit EnterInTheNextBox(wxWindow* parent) {
        timer_.Bind(wxEVT_TIMER, [this, parent](wxTimerEvent&) {
            if (pressed_) return;
            wxUIActionSimulator sim;
            wxRect r = parent->GetScreenRect();
            sim.MouseMove(r.x + r.width / 2, r.y + r.height / 2);
            wxMilliSleep(100);
            sim.Char(WXK_RETURN);
            pressed_ = true;
        });
        timer_.StartOnce(700);
    }
    bool pressed() const { return pressed_; }

private:
    wxTimer timer_;
    bool pressed_ = false;
};

}  // namespace

TEST(MainWindowQuestions, EnterInTheVinQuestionAnswersNo) {
    ProgramUnderTest program;
    program.Start();
    MainWindow* w = program.windows().Main;
    w->Timer1.Stop();
    w->_dvin->ChangeValue(" WVWZZZ1KZAW123456");

    // The scripted service sees which button the question makes the default.
    w->_dvinClick(w->_dvin);
    ASSERT_FALSE(program.dialogs().messages.empty());
    EXPECT_EQ(program.dialogs().messages.back().defaultButton, MsgResult::No);
    EXPECT_TRUE(MessageBoxStyle(MsgKind::Confirmation, MsgButtons::YesNo, MsgResult::No) & wxNO_DEFAULT);
    EXPECT_FALSE(MessageBoxStyle(MsgKind::Confirmation, MsgButtons::YesNo, std::nullopt) & wxNO_DEFAULT);

    // The toolkit's own box, answered by a real Enter key: No, so the
    // catalogue page is not opened.
    for (int round = 0; round < 2; ++round) {
        EnterInTheNextBox enter(w);
        MsgResult answer = NativeDialogs().Message("VIN is copied, do you want to start Partslink24 homepage ?",
                                                   MsgKind::Confirmation, MsgButtons::YesNo, "Confirm", MsgResult::No);
        EXPECT_TRUE(enter.pressed());
        EXPECT_EQ(answer, MsgResult::No) << "Enter pressed Yes";
    }
}

// "Organize fullsweep files" answered with a real Enter in the toolkit's box:
// Cancel, so no report is copied over a same-named file in a make folder.
TEST(MainWindowQuestions, EnterInTheOrganiseQuestionCopiesNothing) {
    ProgramUnderTest program;
    program.Start();
    MainWindow* w = program.windows().Main;
    w->Timer1.Stop();
    const std::filesystem::path logs = program.folder() / "Logs";
    const std::string report = "Log-WVWZZZ1KZAW123456-2024.txt";
    std::ofstream(logs / report, std::ios::binary) << "new report\r\n";
    std::ofstream(logs / "VW" / report, std::ios::binary) << "the user's own older copy\r\n";

    w->Organizefiles();
    ASSERT_FALSE(program.dialogs().messages.empty());
    EXPECT_EQ(program.dialogs().messages.back().defaultButton, MsgResult::Cancel);
    EXPECT_TRUE(MessageBoxStyle(MsgKind::Confirmation, MsgButtons::YesNoCancel, MsgResult::Cancel) & wxCANCEL_DEFAULT);

    SetDialogs(&NativeDialogs());
    for (int round = 0; round < 2; ++round) {
        EnterInTheNextBox enter(w);
        w->Organizefiles();
        EXPECT_TRUE(enter.pressed());
        EXPECT_EQ(testutil::ReadBytes(logs / "VW" / report), "the user's own older copy\r\n") << "Enter pressed Yes";
    }
    SetDialogs(&program.dialogs());
}
