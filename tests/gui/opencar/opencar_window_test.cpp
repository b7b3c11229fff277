/*
 * Starts the whole program and calls OpenCar on its main window, then compares the window's
 * fields, the shared AppState and the recorded dialogs with what a given report should produce.
 * The argument picks the path: a file name opens that report, an empty string asks through a
 * dialog, and "sendthisscan" and "sendscan" prepare reports for sending. Dialog answers are
 * scripted, so a test has to queue them before the call that uses them. Vehicle data is expected
 * from the report's file name, which is why the helpers copy one fixture under several names.
 */
#include <gtest/gtest.h>
#include <wx/event.h>
#include <wx/settings.h>
#include <wx/window.h>

#include <fstream>

#include "gui/harness.h"
#include "app/app_state.h"
#include "main/main_window.h"
#include "report/report_opening.h"
#include "platform/wx_text.h"
#include "vehicle/vehicle_decoding.h"

using namespace ostrevik;
using guitest::ProgramUnderTest;
namespace fs = std::filesystem;

namespace {

// The names are test data themselves. The first holds a plate, AB12345, and a VIN; the second has
// no plate and a lower-case VIN. Renaming either changes the vehicle the tests expect.
const char* kVwReport = "LOG-AB12345-WVWZZZ1KZAW123456-01.txt";
const char* kBentleyReport = "scan-scbzzz3wz8c123456.txt";

// The blank that the window puts before a value is kept, so expected strings read " VW"; a field
// with nothing in it gives "" without the blank.
std::string Text(wxTextCtrl* c) { return ToUtf8(c->GetValue()); }

// Copies a fixture report into a folder of the program folder.
fs::path Place(const ProgramUnderTest& program, const std::string& folder, const std::string& fixture,
               const std::string& as = "") {
    // With no name in the last argument the copy keeps the fixture's name. Another name makes the
    // same bytes open as a different car.
    fs::path to = program.folder() / folder / (as.empty() ? fixture : as);
    fs::create_directories(to.parent_path());
    // Without overwrite_existing, placing the same name twice would throw instead of refreshing
    // the copy.
    fs::copy_file(testutil::Fixture("opencar/" + fixture), to, fs::copy_options::overwrite_existing);
    return to;
}

// Selects a node without the tree's own click handling (which opens a report).
void SelectTreeNode(wxTreeCtrl* tree, const wxString& text) {
    // The blocker works until the function returns. The tree's handlers therefore do not run for
    // this selection, and tests that need TreeFolderChosen set it themselves.
    wxEventBlocker quiet(tree);
    // A depth-first walk with its own stack. Children are pushed in order and taken from the back,
    // so of two siblings with the same text the later one is selected.
    std::vector<wxTreeItemId> todo = {tree->GetRootItem()};
    while (!todo.empty()) {
        wxTreeItemId item = todo.back();
        todo.pop_back();
        if (item != tree->GetRootItem() && tree->GetItemText(item) == text) {
            tree->SelectItem(item);
            return;
        }
        wxTreeItemIdValue cookie;
        for (wxTreeItemId c = tree->GetFirstChild(item, cookie); c.IsOk(); c = tree->GetNextChild(item, cookie))
            todo.push_back(c);
    }
    // FAIL leaves only this function, not the calling test, which goes on with the selection
    // unchanged. It also needs the function to return void.
    FAIL() << "no tree node " << text.utf8_string();
}

}  // namespace

TEST(OpenCarWindow, ReportByPathShowsTheVehicle) {
    ProgramUnderTest program;
    program.Start();
    MainWindow* w = program.windows().Main;
    const fs::path report = testutil::Fixture(std::string("opencar/") + kVwReport);
    // Taken before the opening, so that the last check can show that reading a report leaves its
    // bytes alone.
    const std::string before = testutil::ReadBytes(report);

    w->OpenCar(report.string());

    const OstrevikState& st = AppState();
    // The expected values follow from the VIN WVWZZZ1KZAW123456: the tenth character, A, is model
    // year 2010 and the eleventh, W, is the Wolfsburg plant.
    EXPECT_EQ(Text(w->_dvin), " WVWZZZ1KZAW123456");
    EXPECT_EQ(Text(w->_dplate), " AB12345");
    EXPECT_EQ(Text(w->_dmake), " VW");
    EXPECT_EQ(Text(w->_dmyear), " 2010");
    EXPECT_EQ(Text(w->_dproduced), " Wolfsburg");
    EXPECT_EQ(Text(w->_decu), std::to_string(st.ModuleCount));
    EXPECT_EQ(Text(w->_ddtc), std::to_string(st.DtcCount));
    // The band comes from the program's own function, so this checks that the field uses the
    // colour for its count, not where the bands begin. kSystemWindowColour is a marker for the
    // theme's window colour and must not be split into channels. Other values hold red in the high
    // byte: 0xFF8000 would give 255, 128, 0.
    const Rgb band = DtcCountColour(st.DtcCount);
    const wxColour expected = band == kSystemWindowColour
                                  ? wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW)
                                  : wxColour((band >> 16) & 0xFF, (band >> 8) & 0xFF, band & 0xFF);
    EXPECT_EQ(w->_ddtc->GetBackgroundColour(), expected);

    EXPECT_EQ(w->_manufactorlink->GetLabel(), "Volkswagen");
    EXPECT_EQ(w->_manufactorlink->GetToolTipText(), "Click to open VW erWin homepage");
    EXPECT_EQ(w->_manufactorlinkUS->GetLabel(), "Volkswagen US");
    EXPECT_EQ(w->_manufactorlinkUS->GetToolTipText(), "Click to open VW erWin homepage US");
    EXPECT_EQ(w->Image2->GetToolTipText(), "Germany");
    ASSERT_TRUE(w->Image2->GetBitmap().IsOk());
    EXPECT_EQ(w->Image2->GetBitmap().GetSize(), wxSize(22, 11));

    EXPECT_EQ(ToUtf8(w->StatusBar1->GetStatusText(0)), kVwReport);
    // The short name drops the folder and ".txt", while the status bar keeps the extension.
    EXPECT_EQ(st.ShortFileName, "LOG-AB12345-WVWZZZ1KZAW123456-01");
    EXPECT_EQ(st.CurrentFilePath, report.string());
    EXPECT_EQ(st.LoadedReportPath, report.string());
    EXPECT_TRUE(program.dialogs().fileRequests.empty()) << "a given path opens without a dialog";
    EXPECT_EQ(testutil::ReadBytes(report), before);
}

TEST(OpenCarWindow, DialogStartsInTheTreeFolder) {
    ProgramUnderTest program;
    program.Start();
    MainWindow* w = program.windows().Main;
    fs::path chosen = Place(program, "Logs/Bentley", kBentleyReport);
    // The selected node decides the dialog's start folder, here Logs/Bentley. Node and flag must
    // both be set before OpenCar is called.
    SelectTreeNode(w->TreeView1, "Bentley");
    AppState().TreeFolderChosen = true;
    program.dialogs().openAnswers.push_back({chosen.string()});

    w->OpenCar("");

    ASSERT_EQ(program.dialogs().fileRequests.size(), 1u);
    const FileDialogRequest& r = program.dialogs().fileRequests[0];
    EXPECT_EQ(r.title, "Find your Fullsweep file");
    EXPECT_EQ(r.initialDir, (program.folder() / "Logs" / "Bentley").string());
    EXPECT_TRUE(r.multiple);
    // The file name spells the VIN in lower case. Its tenth character, 8, gives 2008 and its
    // eleventh, c, gives Crewe.
    EXPECT_EQ(Text(w->_dvin), " SCBZZZ3WZ8C123456") << "upper case";
    EXPECT_EQ(Text(w->_dmake), " Bentley");
    EXPECT_EQ(Text(w->_dmyear), " 2008");
    EXPECT_EQ(Text(w->_dproduced), " Crewe");
    EXPECT_EQ(w->_manufactorlink->GetLabel(), "Bentley");
    EXPECT_EQ(w->_manufactorlinkUS->GetLabel(), "Bentley US");
    EXPECT_EQ(w->_manufactorlinkUS->GetToolTipText(), "Click to open Bentley erWin homepage US");
    EXPECT_EQ(w->Image2->GetToolTipText(), "England");
    EXPECT_EQ(AppState().LoadedReportPath, chosen.string());

    // A cancelled dialog keeps the report on show.
    AppState().UploadCount = 3;
    // The only queued answer was used by the first call, so this dialog counts as cancelled. The
    // upload count was set to 3 beforehand to make its reset to 0 visible.
    w->OpenCar("");
    EXPECT_TRUE(program.dialogs().Saw("You have not chosen any Fullsweep file"));
    EXPECT_EQ(AppState().UploadCount, 0);
    EXPECT_EQ(Text(w->_dmake), " Bentley");

    // A chosen file that cannot be read.
    program.dialogs().openAnswers.push_back({(program.folder() / "Logs" / "gone.txt").string()});
    // A file picked in the dialog that cannot be read stops the opening before decoding, so the
    // Bentley stays on show.
    w->OpenCar("");
    EXPECT_TRUE(program.dialogs().Saw("Lort"));
    EXPECT_EQ(Text(w->_dmake), " Bentley");
}

TEST(OpenCarWindow, UnknownMakeKeepsLinksAndShowsOurFlag) {
    ProgramUnderTest program;
    program.Start();
    MainWindow* w = program.windows().Main;
    // This first opening supplies the Volkswagen links that the next one is expected to keep.
    w->OpenCar(testutil::Fixture(std::string("opencar/") + kVwReport).string());
    // A name the decoding does not accept: no make, no country.
    fs::path odd = Place(program, "Scans", kVwReport, "MyCar-XYZ.txt");
    // The bytes are still those of the VW report; only the name differs, so the empty make shows
    // that the content does not supply it.
    w->OpenCar(odd.string());
    EXPECT_EQ(Text(w->_dmake), "");
    EXPECT_EQ(AppState().MakeCode, 0);
    EXPECT_EQ(w->_manufactorlink->GetLabel(), "Volkswagen") << "make 0 keeps the links";
    EXPECT_EQ(w->Image2->GetToolTipText(), "Pelorn USA");
    ASSERT_TRUE(w->Image2->GetBitmap().IsOk());
    EXPECT_EQ(w->Image2->GetBitmap().GetSize(), wxSize(22, 11));

    // No VIN in the name: the message, and Unknowns.
    fs::path noVin = Place(program, "Scans", kVwReport, "SCAN-ABC.txt");
    // This name gets as far as the VIN check, unlike MyCar-XYZ, and so the fields read " Unknown"
    // instead of staying empty.
    w->OpenCar(noVin.string());
    EXPECT_TRUE(program.dialogs().Saw("VIN is not okay!"));
    EXPECT_EQ(Text(w->_dmake), " Unknown");
    EXPECT_EQ(Text(w->_dmyear), " Unknown");
    EXPECT_EQ(Text(w->_dproduced), " Unknown");

    // The build put every flag into the program folder.
    for (int i = 0; i < kFlagCount; ++i)
        EXPECT_TRUE(fs::exists(fs::path(PROGRAM_DIR) / "flags" / FlagFileName(i))) << FlagFileName(i);
}

TEST(OpenCarWindow, SendLoadedReportNeverChangesIt) {
    ProgramUnderTest program;
    program.Start();
    MainWindow* w = program.windows().Main;
    OstrevikState& st = AppState();
    st.SendEmail = "tech@example.dk";
    st.SendInfo = "Rough idle";

    // Nothing loaded yet: the dialog starts in Scans, the report is opened,
    // and nothing is prepared for sending.
    fs::path scan = Place(program, "Scans", kVwReport);
    const std::string original = testutil::ReadBytes(scan);
    // Leftovers from an earlier sending are planted here. Without them the checks for 0 and ""
    // would pass even if OpenCar cleared nothing.
    st.UploadCount = 2;
    st.SendScanFiles[0] = {"/old/payload", "oo/old.txt"};
    program.dialogs().openAnswers.push_back({scan.string()});
    w->OpenCar("sendthisscan");
    ASSERT_EQ(program.dialogs().fileRequests.size(), 1u);
    EXPECT_EQ(program.dialogs().fileRequests[0].initialDir, (program.folder() / "Scans").string());
    EXPECT_EQ(st.UploadCount, 0);
    EXPECT_EQ(st.SendScanFiles[0].first, "");
    EXPECT_EQ(Text(w->_dmake), " VW");

    // With the report loaded: the payload is prepared, the window and the file stay.
    w->_dmake->ChangeValue(" marker");
    // The same argument now takes the other path because a report is loaded. Reading it again
    // would put " VW" over the marker.
    w->OpenCar("sendthisscan");
    EXPECT_EQ(program.dialogs().fileRequests.size(), 1u) << "no second dialog";
    EXPECT_EQ(st.UploadCount, 1);
    // The second half of the pair is the report's file name behind "oo/"; the first is the local
    // file that holds the bytes to send.
    EXPECT_EQ(st.SendScanFiles[0].second, std::string("oo/") + kVwReport);
    // The address and the note are added as two CRLF-ended lines to a separate copy, which is how
    // the report itself can stay unchanged.
    EXPECT_EQ(testutil::ReadBytes(st.SendScanFiles[0].first), original + "tech@example.dk\r\nRough idle\r\n");
    EXPECT_EQ(testutil::ReadBytes(scan), original) << "the user's report is never changed";
    EXPECT_EQ(Text(w->_dmake), " marker") << "the report is not read again";
    EXPECT_TRUE(program.dialogs().messages.empty());
}

TEST(OpenCarWindow, ChooseReportsForUpload) {
    ProgramUnderTest program;
    program.Start();
    MainWindow* w = program.windows().Main;
    OstrevikState& st = AppState();
    st.SendEmail = "tech@example.dk";
    st.SendInfo = "note";
    std::vector<std::string> chosen;
    // The seven names differ only in the plate, P1 to P7, so the plate on show tells which report
    // was opened.
    for (int i = 1; i <= 7; ++i)
        chosen.push_back(
            Place(program, "Scans", kVwReport, "LOG-P" + std::to_string(i) + "-WVWZZZ1KZAW123456.txt").string());
    const std::string original = testutil::ReadBytes(chosen[0]);
    program.dialogs().openAnswers.push_back(chosen);
    // A tree folder is chosen on purpose: the dialog for sending must still start in Scans, unlike
    // the one for a plain opening.
    SelectTreeNode(w->TreeView1, "Audi");
    st.TreeFolderChosen = true;

    w->OpenCar("sendscan");

    EXPECT_EQ(program.dialogs().fileRequests[0].initialDir, (program.folder() / "Scans").string());
    EXPECT_EQ(st.UploadCount, 7);
    EXPECT_EQ(st.SendScanFiles[0].second, "oo/LOG-P1-WVWZZZ1KZAW123456.txt");
    // Index 4 is the fifth report, P5, and it is sent from its own path. The first entry points to
    // a copy with the address and note added.
    EXPECT_EQ(st.SendScanFiles[4].first, chosen[4]);
    EXPECT_EQ(testutil::ReadBytes(chosen[0]), original);
    EXPECT_EQ(testutil::ReadBytes(st.SendScanFiles[0].first), original + "tech@example.dk\r\nnote\r\n");
    EXPECT_EQ(Text(w->_dplate), " P1") << "the first chosen report is shown";

    // Over 500,000 bytes: refused, but the first report is still opened.
    fs::path big = program.folder() / "Scans" / "SCAN-BIG-WVWZZZ1KZAW123456.txt";
    {
        std::string bytes = testutil::ReadBytes(chosen[1]);
        // 600,000 added blanks pass the limit whatever the fixture's own size is.
        bytes.append(600000, ' ');
        std::ofstream(big, std::ios::binary) << bytes;
    }
    // The small report comes first and the big one second. One refusal brings the count to 0 for
    // both, yet P2 is still opened.
    program.dialogs().openAnswers.push_back({chosen[1], big.string()});
    w->OpenCar("sendscan");
    EXPECT_TRUE(program.dialogs().Saw("You can upload maximum 500 kB"));
    EXPECT_EQ(st.UploadCount, 0);
    EXPECT_EQ(Text(w->_dplate), " P2");
}

TEST(OpenCarWindow, ANumberThatDoesNotConvertEndsTheOpening) {
    ProgramUnderTest program;
    program.Start();
    MainWindow* w = program.windows().Main;
    // The same report with a fault count that is no number.
    std::string bytes = testutil::ReadBytes(testutil::Fixture(std::string("opencar/") + kVwReport));
    const std::string count = "1 Fault Found:";
    // If the fixture lost this text, find would return npos and replace would throw, so the test
    // cannot go on with an unchanged report.
    bytes.replace(bytes.find(count), count.size(), "1x Fault Found:");
    fs::path report = program.folder() / "Logs" / kVwReport;
    // An ofstream makes no folders, so Logs has to exist by now. The temporary closes at the end
    // of the statement, which puts the bytes on disk before OpenCar reads them.
    std::ofstream(report, std::ios::binary) << bytes;

    w->OpenCar(report.string());

    ASSERT_EQ(program.dialogs().messages.size(), 1u);
    EXPECT_NE(program.dialogs().messages[0].text.find("is not a valid integer value"), std::string::npos);
    // This fixes the order inside the opening: the text is shown first, then the counts are
    // converted, and the vehicle is decoded last.
    EXPECT_FALSE(w->Richedit->GetValue().empty()) << "what was read stays shown";
    EXPECT_EQ(Text(w->_dvin), "") << "the opening ended before the vehicle was decoded";
}

TEST(OpenCarWindow, AReportThatCannotBeReadIsStillDecodedFromItsName) {
    ProgramUnderTest program;
    program.Start();
    MainWindow* w = program.windows().Main;
    // Nothing is written at this path. Given directly, an unreadable report is still decoded from
    // its name, whereas one picked in the dialog is not.
    const fs::path gone = program.folder() / "Logs" / kVwReport;

    w->OpenCar(gone.string());

    EXPECT_TRUE(program.dialogs().Saw("No Fullsweep file is found!"));
    const OstrevikState& st = AppState();
    // The path counts as loaded although the reading failed.
    EXPECT_EQ(st.LoadedReportPath, gone.string());
    EXPECT_EQ(ToUtf8(w->StatusBar1->GetStatusText(0)), kVwReport);
    EXPECT_EQ(Text(w->_dvin), " WVWZZZ1KZAW123456");
    EXPECT_EQ(Text(w->_dmake), " VW");
    EXPECT_EQ(w->_manufactorlink->GetLabel(), "Volkswagen");
    EXPECT_EQ(w->Image2->GetToolTipText(), "Germany");
}

TEST(OpenCarWindow, ReportWithoutEngineShowsNoEarlierPowerPerLitre) {
    ProgramUnderTest program;
    program.Start();
    MainWindow* w = program.windows().Main;
    // Its engine module names CAXA: 1,4 litres and a power, so a figure per litre.
    const std::string withEngine = testutil::Fixture("intake/Fullsweep-WVWZZZ1KZ6W000001.txt").string();
    w->OpenCar(withEngine);
    ASSERT_FALSE(w->_dvol->GetToolTipText().empty()) << "the first report's engine gives a figure";
    w->OpenCar(testutil::Fixture(std::string("opencar/") + kBentleyReport).string());
    // With no engine there is nothing to compute a figure from, so the old tooltip has to be
    // emptied explicitly.
    EXPECT_EQ(Text(w->_dengine), "");
    EXPECT_EQ(w->_dvol->GetToolTipText(), "") << "the first report's figure was left standing";
    w->OpenCar(withEngine);
    // Opening the first report again shows that the emptied tooltip is filled once more when an
    // engine is known.
    EXPECT_FALSE(w->_dvol->GetToolTipText().empty());
}
