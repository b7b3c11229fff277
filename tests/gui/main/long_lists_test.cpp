// The found-report list and the fault-code list with five thousand rows each,
// driven with real clicks and keys: each drops down as a short list that
// scrolls, the window answers all along, a row far down is chosen with the
// keys, and Esc closes only the list.
#include <gtest/gtest.h>
#include <wx/combobox.h>
#include <wx/display.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include <chrono>
#include <fstream>

#include "app/app_state.h"
#include "gui/harness.h"
#include "main/main_window.h"
#include "platform/wx_text.h"

using namespace ostrevik;
using guitest::ProgramUnderTest;
using guitest::WaitFor;
namespace fs = std::filesystem;

namespace {

constexpr int kRows = 5000;

void Settle(int ms) { WaitFor([] { return false; }, ms); }

// The longest time between two ticks of a 20 ms timer since Restart(): how
// long the window was held.
class Heartbeat {
public:
    Heartbeat() {
        timer_.Bind(wxEVT_TIMER, [this](wxTimerEvent&) {
            const auto now = std::chrono::steady_clock::now();
            longestMs_ = std::max(longestMs_, std::chrono::duration<double, std::milli>(now - last_).count());
            last_ = now;
        });
    }
    void Restart() {
        last_ = std::chrono::steady_clock::now();
        longestMs_ = 0;
        timer_.Start(20);
    }
    double LongestMs() {
        timer_.Stop();
        return longestMs_;
    }

private:
    wxTimer timer_;
    std::chrono::steady_clock::time_point last_;
    double longestMs_ = 0;
};

// A Fullsweep report whose one module lists `faults` codes, from `first` on.
fs::path FaultReport(const ProgramUnderTest& program, const std::string& vin, int first, int faults) {
    const fs::path p = program.folder() / "Scans" / ("Fullsweep-" + vin + ".txt");
    std::string text = "Pelorn VERSION: RELEASE 25.3.0 (x64) Windows Based\r\n\r\nVIN: " + vin +
                       "   License Plate: AB12345\r\n\r\nAddress 01: Engine (CAXA)        Labels: x.clb\r\n" +
                       std::to_string(faults) + " Faults Found:\r\n";
    for (int i = 0; i < faults; ++i) text += std::to_string(first + i) + " - Fault " + std::to_string(i) + "\r\n   x\r\n";
    text += "End" + std::string(70, '-') + "\r\n";
    std::ofstream(p, std::ios::binary) << text;
    return p;
}

class LongListUser {
public:
    explicit LongListUser(MainWindow* w) : w_(w) {
        w_->Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent& e) {
            closed_ = true;
            e.Veto();  // the test keeps its windows
        });
    }
    bool ProgramEnded() const { return closed_; }

    // Opens the list's drop-down: a click on its button, or the keys the
    // control takes (F4, Alt+Down) with the keyboard in its text field.
    void Open(ListDropDown* list, int way) {
        const wxRect r = list->GetScreenRect();
        if (way % 2 == 0) {
            sim_.MouseMove(r.GetRight() - list->GetButtonSize().x / 2, r.y + r.height / 2);
            Settle(150);
            sim_.MouseClick();
        } else {
            if (!list->HasFocusWithin()) {
                sim_.MouseMove(r.x + 20, r.y + r.height / 2);
                Settle(150);
                sim_.MouseClick();
                Settle(300);
                // The job list drops down when it gets the keyboard.
                if (list->IsPopupShown()) Press(WXK_ESCAPE);
            }
            if (way == 1) sim_.Char(WXK_F4);
            else sim_.Char(WXK_DOWN, wxMOD_ALT);
        }
        ASSERT_TRUE(WaitFor([&] { return list->IsPopupShown(); }, 3000)) << "the list did not drop down (way " << way << ")";
        Settle(300);
        ASSERT_TRUE(list->IsPopupShown()) << "the list closed again by itself (way " << way << ")";
        // A short list that scrolls, never a window as tall as all its rows.
        const wxSize shown = list->GetPopupWindow()->GetSize();
        EXPECT_LE(shown.y, list->VisibleRows() * list->RowHeight() + 8);
        EXPECT_LT(shown.y, wxDisplay(0u).GetGeometry().height);
        EXPECT_TRUE(list->HasFocusWithin()) << "the open list does not have the keyboard";
    }
    void Press(int key, int modifiers = wxMOD_NONE) {
        sim_.Char(key, modifiers);
        Settle(200);
    }

private:
    MainWindow* w_;
    wxUIActionSimulator sim_;
    bool closed_ = false;
};

}  // namespace

TEST(MainWindowLongLists, FiveThousandFoundReportsDropDownScrollAndOpenOneChosenByKeys) {
    ProgramUnderTest program;
    const fs::path logs = program.folder() / "Logs";
    for (int i = 0; i < kRows; ++i)
        std::ofstream(logs / ("Log-GOLF-WVWZZZ1KZAW" + std::to_string(100000 + i) + ".txt")) << "Fullsweep\r\n";
    program.Start();
    MainWindow* w = program.windows().Main;
    w->Timer1.Stop();
    w->Move(20, 30);
    ASSERT_TRUE(WaitFor([&] { return w->IsShownOnScreen(); }));
    Settle(500);
    LongListUser user(w);
    Heartbeat beat;
    ListDropDown* list = w->ComboBox2;

    // The job list: Enter with no job highlighted closes it and chooses
    // nothing; the third job is chosen with the arrow keys.
    user.Open(list, 0);
    ASSERT_FALSE(HasFatalFailure());
    user.Press(WXK_RETURN);
    EXPECT_TRUE(WaitFor([&] { return !list->IsPopupShown(); }, 1500));
    EXPECT_EQ(w->SearchJob, 0);
    EXPECT_EQ(ToUtf8(list->GetValue()), " Choose Search Job");
    user.Open(list, 0);
    ASSERT_FALSE(HasFatalFailure());
    for (int down = 0; down < 3; ++down) user.Press(WXK_DOWN);
    user.Press(WXK_RETURN);
    ASSERT_TRUE(WaitFor([&] { return w->SearchJob == 2; }, 1500));
    EXPECT_EQ(ToUtf8(list->GetValue()), " In Fullsweep file(s)");
    EXPECT_EQ(wxWindow::FindFocus(), w->_dsearch) << "choosing a job moves the keyboard to the search text";

    // Two searches, one after the other, each listing every report.
    for (int search = 0; search < 2; ++search) {
        SCOPED_TRACE(search);
        w->_dsearch->ChangeValue("golf");
        w->SearchClick();
        ASSERT_TRUE(WaitFor([&] { return !w->ReportSearchRunning() && list->GetCount() == kRows; }, 60000));
        // Opened by a click and by the keys, twice each: the first two
        // closed with Esc, the last two choose a row near the end.
        for (int way = 0; way < 4; ++way) {
            SCOPED_TRACE(way);
            beat.Restart();
            user.Open(list, way);
            if (HasFatalFailure()) return;
            user.Press(WXK_PAGEDOWN);
            user.Press(WXK_END);
            if (way < 2) {
                const std::string before = AppState().CurrentFilePath;
                user.Press(WXK_ESCAPE);
                EXPECT_TRUE(WaitFor([&] { return !list->IsPopupShown(); }, 1500)) << "Esc did not close the list";
                Settle(300);
                EXPECT_EQ(AppState().CurrentFilePath, before) << "Esc opened a report";
            } else {
                const int row = kRows - 1 - (way - 2) - search;
                for (int up = 0; up < kRows - 1 - row; ++up) user.Press(WXK_UP);
                user.Press(WXK_RETURN);
                const fs::path expected = logs / ToUtf8(list->GetString(static_cast<unsigned>(row)));
                EXPECT_TRUE(WaitFor([&] { return AppState().CurrentFilePath == expected.string(); }, 5000))
                    << "opened: " << AppState().CurrentFilePath;
                EXPECT_FALSE(list->IsPopupShown());
            }
            EXPECT_FALSE(user.ProgramEnded()) << "the key that closed the list ended the program";
            EXPECT_LT(beat.LongestMs(), 2000.0) << "the window was held";
        }
    }
    EXPECT_EQ(list->GetCount(), static_cast<unsigned>(kRows)) << "opening a report kept the found reports";
}

TEST(MainWindowLongLists, FiveThousandFaultCodesDropDownAndTheChosenCodesLineIsShown) {
    ProgramUnderTest program;
    program.Start();
    MainWindow* w = program.windows().Main;
    w->Timer1.Stop();
    w->Move(20, 30);
    ASSERT_TRUE(WaitFor([&] { return w->IsShownOnScreen(); }));
    Settle(500);
    LongListUser user(w);
    Heartbeat beat;
    ListDropDown* list = w->ComboBox1;

    // One report, then a second with other codes.
    const std::vector<std::pair<fs::path, int>> reports = {
        {FaultReport(program, "WVWZZZ1KZ6W000001", 10000, kRows), 10000},
        {FaultReport(program, "WVWZZZ1KZ6W000002", 40000, kRows), 40000}};
    for (const auto& [report, first] : reports) {
        SCOPED_TRACE(report.filename().string());
        w->OpenCar(report.string());
        // The list fills in slices of the window's idle time after the read.
        ASSERT_TRUE(WaitFor([&] { return !w->ReportReadRunning() && list->GetCount() == static_cast<unsigned>(kRows); }))
            << list->GetCount();
        beat.Restart();
        ASSERT_EQ(ToUtf8(list->GetString(kRows - 1)), std::to_string(first + kRows - 1));
        for (int way = 0; way < 4; ++way) {
            SCOPED_TRACE(way);
            user.Open(list, way);
            if (HasFatalFailure()) return;
            user.Press(WXK_PAGEDOWN);
            user.Press(WXK_END);
            const size_t pagesOpened = program.shell().calls.size();
            if (way < 2) {
                user.Press(WXK_ESCAPE);
                EXPECT_TRUE(WaitFor([&] { return !list->IsPopupShown(); }, 1500)) << "Esc did not close the list";
                Settle(300);
                EXPECT_EQ(program.shell().calls.size(), pagesOpened) << "Esc chose a code";
            } else {
                const int row = kRows - 1 - 2 * (way - 2);
                for (int up = 0; up < kRows - 1 - row; ++up) user.Press(WXK_UP);
                user.Press(WXK_RETURN);
                const std::string code = std::to_string(first + row);
                ASSERT_TRUE(WaitFor([&] { return program.shell().calls.size() == pagesOpened + 1; }, 3000));
                EXPECT_NE(program.shell().calls.back().target.find(code), std::string::npos)
                    << program.shell().calls.back().target;
                // The report view's caret stands on the code's line, which is
                // shown (near the end of the report it cannot reach the top).
                TextView* view = w->Richedit;
                const int caretRow = view->LineFromPosition(view->GetCurrentPos());
                EXPECT_EQ(ToUtf8(view->GetLineText(caretRow)).rfind(code + " - Fault", 0), 0u)
                    << ToUtf8(view->GetLineText(caretRow));
                EXPECT_GE(caretRow, view->GetFirstVisibleLine());
                EXPECT_LT(caretRow, view->GetFirstVisibleLine() + view->LinesOnScreen());
            }
            EXPECT_FALSE(user.ProgramEnded()) << "the key that closed the list ended the program";
        }
        EXPECT_LT(beat.LongestMs(), 2000.0) << "the window was held";
        // A double-click on the chosen code in the text field opens its page once.
        const size_t pagesOpened = program.shell().calls.size();
        const wxRect r = list->GetScreenRect();
        wxUIActionSimulator mouse;
        mouse.MouseMove(r.x + 20, r.y + r.height / 2);
        Settle(150);
        mouse.MouseDblClick();
        Settle(500);
        ASSERT_EQ(program.shell().calls.size(), pagesOpened + 1);
        EXPECT_NE(program.shell().calls.back().target.find(std::to_string(first + kRows - 3)), std::string::npos)
            << program.shell().calls.back().target;
        EXPECT_FALSE(list->IsPopupShown());
    }

    // With no list open, Esc still ends the program.
    user.Press(WXK_ESCAPE);
    EXPECT_TRUE(WaitFor([&] { return user.ProgramEnded(); }, 1500)) << "Esc in the window no longer ends the program";
}

// The lists are drawn by the program, in the colours the theme gives a native
// combo box; the program asks the theme for them without making one.
TEST(MainWindowLongLists, BothListsTakeANativeComboBoxsThemeColours) {
    ProgramUnderTest program;
    program.Start();
    MainWindow* w = program.windows().Main;
    w->Timer1.Stop();
    const wxVisualAttributes native = wxComboBox::GetClassDefaultAttributes();
    const wxVisualAttributes asked = ComboBoxThemeColours();
    EXPECT_EQ(asked.colFg, native.colFg);
    EXPECT_EQ(asked.colBg, native.colBg);
    EXPECT_EQ(asked.colBg.Alpha(), 255) << "a see-through box takes its window's background";
    for (ListDropDown* list : {w->ComboBox1, w->ComboBox2}) EXPECT_EQ(list->GetForegroundColour(), native.colFg);
}
