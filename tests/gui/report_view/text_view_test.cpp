// The long-text view the report view and the battery history's raw text use:
// filled with large texts one after the other, its red bold lines, a line
// without breaks, keys as the user presses them.
#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/uiaction.h>

#include <chrono>
#include <string>

#include "gui/harness.h"
#include "platform/text_view.h"
#include "platform/wx_text.h"

using namespace ostrevik;
using guitest::WaitFor;

namespace {

// Puts one view in a shown top-level window for the length of a test. The view is a child of the
// frame, so the frame's destruction also deletes it and the tests never delete it themselves.
struct Frame {
    Frame() {
        frame = new wxFrame(nullptr, wxID_ANY, "view", wxPoint(20, 30), wxSize(600, 400));
        view = new TextView(frame, wxID_ANY, wxPoint(0, 0), wxSize(592, 360));
        frame->Show();
        // Focus and scrolling depend on a window that is really on screen, so the tests get the
        // view only after this wait.
        WaitFor([&] { return view->IsShownOnScreen(); });
    }
    ~Frame() {
        // A top-level window is not deleted inside Destroy but later from the event loop, so the
        // events are pumped before the next test opens its own frame.
        frame->Destroy();
        guitest::Pump();
    }
    wxFrame* frame;
    TextView* view;
};

double SecondsOf(const std::function<void()>& work) {
    auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// False as well when the view cannot give a style for the position, so a negative check alone does
// not prove that a style was read.
bool IsRedBold(TextView* view, long pos) {
    wxTextAttr attr;
    return view->GetStyle(pos, attr) && attr.GetTextColour() == *wxRED && attr.GetFontWeight() == wxFONTWEIGHT_BOLD;
}

}  // namespace

TEST(TextView, LinesAndTheirEmphasis) {
    Frame f;
    TextView* v = f.view;
    v->SetFont(wxFont(wxFontInfo(9).FaceName("Arial")));
    // Line numbers count from 0. Of the three marked lines only 1 has text: 2 is empty and 9 is
    // past the end of a four-line text, which must do no harm.
    v->Fill("first\n16684 - Fault 0\n\nlast \xC3\xA9t\xC3\xA9", {1, 2, 9});
    ASSERT_EQ(v->GetNumberOfLines(), 4);
    EXPECT_EQ(ToUtf8(v->GetLineText(3)), "last \xC3\xA9t\xC3\xA9");
    EXPECT_FALSE(v->IsEmphasisedRow(0));
    EXPECT_TRUE(v->IsEmphasisedRow(1));
    EXPECT_FALSE(v->IsEmphasisedRow(2)) << "an empty line has nothing to mark";
    EXPECT_TRUE(IsRedBold(v, v->PositionFromLine(1) + 3));
    EXPECT_FALSE(IsRedBold(v, v->PositionFromLine(3)));
    wxTextAttr attr;
    ASSERT_TRUE(v->GetStyle(v->PositionFromLine(1), attr));
    EXPECT_EQ(attr.GetFont().GetPointSize(), 9) << "the emphasis keeps the view's size";
    EXPECT_EQ(v->GetCurrentPos(), 0) << "a fill starts at the first line";

    // The program changes the text; the user cannot.
    v->ChangeValue("one");
    v->AppendText(" two");
    EXPECT_EQ(ToUtf8(v->GetValue()), "one two");
    v->SetFocus();
    WaitFor([&] { return wxWindow::FindFocus() == v; }, 1000);
    wxUIActionSimulator sim;
    sim.Text("xyz");
    // The condition never holds, so this simply runs for 200 ms. Without it the text would be
    // compared before the typed keys could arrive, and the check would pass for a view that
    // accepts typing.
    WaitFor([] { return false; }, 200);
    EXPECT_EQ(ToUtf8(v->GetValue()), "one two");
    v->Clear();
    EXPECT_TRUE(v->GetValue().empty());
}

TEST(TextView, LineWithoutBreaksIsShownInRows) {
    Frame f;
    TextView* v = f.view;
    // 3 MB without a break, a two-byte character across every row boundary.
    std::string longLine;
    while (longLine.size() < 3'000'000) longLine += "abc\xC3\xA9";
    const std::string text = "head\n" + longLine + "\nafter\nfault";
    double seconds = SecondsOf([&] {
        v->Fill(text, {1, 3});
        v->Update();
        guitest::Pump();
    });
    EXPECT_LT(seconds, 5.0);
    const int rows = v->GetNumberOfLines();
    // Division rounded up: the fewest rows that can hold the line. A row that ends early to keep a
    // character whole makes more rows necessary, so up to one percent and one more are allowed.
    // With rows of 1000 bytes, 3,000,000 bytes would give 3000, and the total could be 3003 to
    // 3034.
    const int longRows = static_cast<int>((longLine.size() + TextView::kRowBytes - 1) / TextView::kRowBytes);
    EXPECT_GE(rows, 3 + longRows);
    EXPECT_LE(rows, 3 + longRows + longRows / 100 + 1);
    std::string joined;
    for (int r = 1; r < v->RowOfLine(2); ++r) {
        std::string row = ToUtf8(v->GetLineText(r));
        EXPECT_LE(row.size(), TextView::kRowBytes);
        // In UTF-8 a continuation byte has the top bits 10. The second byte of the character used
        // here, A9, gives 80 under the mask, while its first, C3, gives C0.
        EXPECT_NE(static_cast<unsigned char>(row.front()) & 0xC0, 0x80u) << "row " << r << " starts inside a character";
        joined += row;
    }
    EXPECT_EQ(joined, longLine) << "the rows hold the whole line";
    EXPECT_EQ(ToUtf8(v->GetLineText(v->RowOfLine(2))), "after");
    EXPECT_EQ(ToUtf8(v->GetLineText(v->RowOfLine(3))), "fault");
    EXPECT_TRUE(v->IsEmphasisedRow(1));
    EXPECT_TRUE(v->IsEmphasisedRow(v->RowOfLine(2) - 1)) << "every row of the long line";
    EXPECT_FALSE(v->IsEmphasisedRow(v->RowOfLine(2)));
    EXPECT_TRUE(v->IsEmphasisedRow(v->RowOfLine(3)));

    v->ScrollLineToTop(3);
    EXPECT_EQ(v->LineFromPosition(v->GetCurrentPos()), v->RowOfLine(3));
    v->ScrollLineToTop(1);
    EXPECT_EQ(v->GetFirstVisibleLine(), 1) << "the line at the top while the text reaches";
    v->ScrollLineToTop(2);
    EXPECT_GE(v->GetFirstVisibleLine() + v->LinesOnScreen(), v->GetLineCount()) << "the end of the text is not passed";
    EXPECT_EQ(v->LineFromPosition(v->GetCurrentPos()), v->RowOfLine(2));

    // The next text is taken at once, and its lines count from the start again.
    seconds = SecondsOf([&] { v->Fill("a\nb", {1}); });
    EXPECT_LT(seconds, 0.5);
    EXPECT_EQ(v->RowOfLine(1), 1);
    EXPECT_TRUE(v->IsEmphasisedRow(1));
}

TEST(TextView, CtrlEndReachesTheLastLineOfALargeText) {
    Frame f;
    TextView* v = f.view;
    std::string text;
    int lines = 0;
    while (text.size() < 5'000'000) text += std::to_string(16684 + lines++) + " - Fault text of the module\n";
    text += "Controllers with Redir error  : 19 ";
    v->Fill(text, {});
    v->SetFocus();
    ASSERT_TRUE(WaitFor([&] { return wxWindow::FindFocus() == v; }, 2000));
    for (int round = 0; round < 2; ++round) {
        wxUIActionSimulator sim;
        sim.Char(WXK_END, wxMOD_CONTROL);
        // The simulated keys come through the event queue, so the caret is polled for instead of
        // read straight after the key.
        EXPECT_TRUE(WaitFor([&] { return v->GetCurrentPos() == v->GetLength(); }, 2000));
        EXPECT_GE(v->GetFirstVisibleLine() + v->LinesOnScreen(), v->GetLineCount() - 1) << "the last line is shown";
        sim.Char(WXK_HOME, wxMOD_CONTROL);
        EXPECT_TRUE(WaitFor([&] { return v->GetCurrentPos() == 0 && v->GetFirstVisibleLine() == 0; }, 2000));
    }
}

TEST(TextView, AFillInPartsAddsAtTheEndAndStopsWhenAnotherTextIsShown) {
    Frame f;
    TextView* v = f.view;
    ViewTextBuilder b;
    b.AddLine("first", false);
    b.AddLine("16684 - Fault", true);
    ViewText one = b.TakePart();
    b.AddLine("third", false);
    b.AddLine("16685 - Fault", true);
    ViewText two = b.TakePart();

    v->StartFill(0);
    v->AddToFill(std::move(one));
    // The limit of 3 is less than the six bytes of the first row, yet that row goes in complete.
    // The result is false because the second row is still waiting; the next call adds it and
    // returns true.
    EXPECT_FALSE(v->FillMore(3));
    EXPECT_EQ(ToUtf8(v->GetValue()), "first\n") << "whole rows";
    EXPECT_TRUE(v->FillMore(3));
    v->SetSelection(2, 4);  // the user selects while the fill goes on
    v->AddToFill(std::move(two));
    // About a million bytes is far more than what is left, so one call finishes the fill.
    EXPECT_TRUE(v->FillMore(1 << 20));
    EXPECT_EQ(ToUtf8(v->GetValue()), "first\n16684 - Fault\nthird\n16685 - Fault");
    EXPECT_EQ(v->GetSelectionStart(), 2);
    EXPECT_EQ(v->GetSelectionEnd(), 4);
    // Rows 1 and 3 come from different parts, so the marks of the second part must be counted on
    // from the rows already in the view.
    for (int row = 0; row < 4; ++row) EXPECT_EQ(v->IsEmphasisedRow(row), row % 2 == 1) << "row " << row;

    // Another text shown in the view (a search listing) ends the fill: a part
    // that comes later is not added to it.
    v->StartFill(0);
    b.AddLine("report", false);
    // This part is still waiting when the other text is shown, so both it and the part added
    // afterwards must be dropped.
    v->AddToFill(b.TakePart());
    v->ChangeValue("ABS = Anti-lock braking system");
    b.AddLine("more of the report", false);
    v->AddToFill(b.TakePart());
    // With the fill ended there is nothing left to add, and the call reports completion, so a
    // caller that repeats it until true also stops.
    EXPECT_TRUE(v->FillMore(1 << 20));
    EXPECT_EQ(ToUtf8(v->GetValue()), "ABS = Anti-lock braking system");
}
