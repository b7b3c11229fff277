// OpenScanFile puts the reader's result onto the main window's controls.
#include <gtest/gtest.h>

#include <wx/tooltip.h>

#include "gui/harness.h"
#include "app/app_state.h"
#include "main/main_window.h"
#include "platform/wx_text.h"

using namespace ostrevik;
using guitest::ProgramUnderTest;

namespace {

std::string Fixture(const std::string& name) { return testutil::Fixture("reports/" + name).string(); }

// A position whose style cannot be read counts as not red, so EXPECT_FALSE proves something only
// at a position known to lie inside a line.
bool IsRedBoldAt(TextView* view, long pos) {
    wxTextAttr attr;
    if (!view->GetStyle(pos, attr)) return false;
    return attr.GetTextColour() == *wxRED && attr.GetFontWeight() == wxFONTWEIGHT_BOLD;
}

// A fault line keeps the view's font size: only colour and weight change.
void ExpectViewFontAt(TextView* view, long pos) {
    wxTextAttr attr;
    ASSERT_TRUE(view->GetStyle(pos, attr));
    EXPECT_EQ(attr.GetFont().GetPointSize(), view->GetFont().GetPointSize()) << "at " << pos;
}

}  // namespace

TEST(ReportWindow, EnglishReportOntoTheControls) {
    ProgramUnderTest program;
    program.Start();
    MainWindow* w = program.windows().Main;
    w->Clear();
    EXPECT_TRUE(w->OpenScanFile(Fixture("english.txt")));
    guitest::Pump();

    const OstrevikState& st = AppState();
    // The view's lines are the reader's lines: the fault-code rows point at them.
    EXPECT_EQ(w->Richedit->GetNumberOfLines(), 72);
    EXPECT_EQ(ToUtf8(w->Richedit->GetLineText(0)), "Monday,14,March,2022,10:11:12:13579");
    // Fatal, because the loop below indexes DtcList up to DtcCount and a wrong count could reach
    // past its rows.
    ASSERT_EQ(st.DtcCount, 4);
    for (int i = 0; i < st.DtcCount; ++i) {
        const TDTCarr& row = st.DtcList[static_cast<size_t>(i)];
        wxString line = w->Richedit->GetLineText(row.line);
        EXPECT_NE(line.Find(FromUtf8(row.code)), wxNOT_FOUND) << row.code;
        // XYToPosition takes the column first, then the row. The checks look at start + 1, inside
        // the fault line's text and not on the border to the line before.
        long start = w->Richedit->XYToPosition(0, row.line);
        EXPECT_TRUE(IsRedBoldAt(w->Richedit, start + 1)) << "fault line " << row.line;
        ExpectViewFontAt(w->Richedit, start + 1);
    }
    EXPECT_FALSE(IsRedBoldAt(w->Richedit, w->Richedit->XYToPosition(1, 0)));
    EXPECT_FALSE(IsRedBoldAt(w->Richedit, w->Richedit->XYToPosition(1, 55))) << "a repeated code is not red";
    EXPECT_EQ(ToUtf8(w->Richedit->GetLineText(71)), "Controllers with Redir error  : 19 ");

    // The list holds seven entries while DtcCount is 4, so the two counts must not be taken for
    // one another. Fatal, because GetString(6) needs the seventh entry.
    ASSERT_EQ(w->ComboBox1->GetCount(), 7u);
    EXPECT_EQ(w->ComboBox1->GetString(0), "008213");
    EXPECT_EQ(w->ComboBox1->GetString(6), "U0155");
    EXPECT_EQ(w->ComboBox1->GetValue(), " Search DTC");
    EXPECT_EQ(w->E_sfd->GetValue(), "01");
    EXPECT_EQ(w->E_MIL->GetValue(), "01");
    EXPECT_EQ(w->_sfd->GetLabel(), " 1");
    EXPECT_EQ(w->_sfd->GetFont().GetWeight(), wxFONTWEIGHT_BOLD);
    EXPECT_EQ(w->_dmileage->GetValue(), "123456 km");
    EXPECT_EQ(w->_ddistrb->GetValue(), " US");
    EXPECT_EQ(w->_ddtc->GetValue(), "4");
    // Fatal, since the next line reads the tip through this pointer.
    ASSERT_NE(w->_ddtc->GetToolTip(), nullptr);
    EXPECT_EQ(w->_ddtc->GetToolTip()->GetTip(), " Average DTC for 1 ECU: 1.00");
    EXPECT_EQ(ToUtf8(w->GetTitle()), "Pelorn® Fullsweep / Ostrevik - Version 26.03.0 / F1 = Help");
    EXPECT_TRUE(program.dialogs().messages.empty());
}

// One window opens three reports in turn, so each step also checks that nothing of the report
// before it stays behind, such as the battery caption in the title.
TEST(ReportWindow, LowVoltageCaptionRepairedTextAndMessages) {
    ProgramUnderTest program;
    program.Start();
    MainWindow* w = program.windows().Main;
    w->Clear();
    EXPECT_TRUE(w->OpenScanFile(Fixture("german.txt")));
    EXPECT_EQ(ToUtf8(w->GetTitle()), " Battery voltage is low: 11.4 V");
    EXPECT_EQ(ToUtf8(w->Richedit->GetLineText(13)), "          P0234 00 [175] - Regelgrenze überschritten");
    EXPECT_EQ(w->_sfd->GetLabel(), "SFD");

    // The next report sets the title back; a UTF-8 line keeps U+FFFD.
    w->Clear();
    EXPECT_TRUE(w->OpenScanFile(Fixture("mobile_utf8.txt")));
    EXPECT_EQ(ToUtf8(w->GetTitle()), "Pelorn® Fullsweep / Ostrevik - Version 26.03.0 / F1 = Help");
    EXPECT_EQ(ToUtf8(w->Richedit->GetLineText(7)), "   Intake air: 25 °C Gränze \uFFFD");

    // A missing report: the message, an empty view.
    w->Clear();
    // Emptied so that the single message counted below can come only from the missing report.
    program.dialogs().messages.clear();
    // A missing file still returns true: the error message and the empty view tell of it. False is
    // what the conversion error in the next test returns.
    EXPECT_TRUE(w->OpenScanFile((program.folder() / "missing.txt").string()));
    EXPECT_TRUE(w->Richedit->GetValue().empty());
    ASSERT_EQ(program.dialogs().messages.size(), 1u);
    EXPECT_EQ(program.dialogs().messages[0].text, "No Fullsweep file is found!");
    EXPECT_EQ(program.dialogs().messages[0].kind, MsgKind::Error);
}

TEST(ReportWindow, ConversionErrorKeepsWhatWasShown) {
    ProgramUnderTest program;
    program.Start();
    MainWindow* w = program.windows().Main;
    auto path = testutil::TempDir();
    // The word "ab" stands where the reader expects the number of faults, which makes the
    // conversion fail on the third of four lines.
    auto file = path.Write("bad.txt", "Pelorn Windows Based\nAddress 01: Engine   Labels: x\nab Fault Found:\n1234 - x\n");
    w->Clear();
    EXPECT_FALSE(w->OpenScanFile(file.string()));
    // Two lines are in the view, as many as stand before the "ab" line; the failure does not empty
    // it.
    EXPECT_EQ(w->Richedit->GetNumberOfLines(), 2);
    ASSERT_EQ(program.dialogs().messages.size(), 1u);
    EXPECT_EQ(program.dialogs().messages[0].text, "'ab' is not a valid integer value");
}
