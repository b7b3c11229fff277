#include <gtest/gtest.h>

#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/uiaction.h>

#include <gtk/gtk.h>

#include "gui/harness.h"
#include "app/app_state.h"
#include "main/main_window.h"
#include "main/program_windows.h"
#include "platform/ini_file.h"
#include "platform/wx_text.h"

#include <fstream>

using namespace ostrevik;
using guitest::ProgramUnderTest;

TEST(MainWindow, FirstRunWithoutSettingsFile) {
    ProgramUnderTest program;
    program.Start();
    MainWindow* w = program.windows().Main;
    EXPECT_EQ(w->GetPosition(), wxPoint(20, 30));
    EXPECT_EQ(ToUtf8(w->GetTitle()), "Pelorn® Fullsweep / Ostrevik - Version 26.03.0 / F1 = Help");
    EXPECT_EQ(w->knap[1]->GetLabel(), "Wiki");
    EXPECT_EQ(w->knap[2]->GetLabel(), "");
    EXPECT_EQ(w->knap[3]->GetLabel(), "Click to open Bugatti homepage");
    EXPECT_EQ(w->knap[4]->GetLabel(), "Not defined");
    EXPECT_EQ(w->knap[5]->GetLabel(), "Not defined");
    EXPECT_EQ(w->knap[6]->GetLabel(), "Shop");
    EXPECT_EQ(w->Prog[1]->GetLabel(), "Pelorn");
    EXPECT_EQ(w->Prog[7]->GetLabel(), "Ostrevik man.");
    EXPECT_EQ(w->Prog12BatHist->GetLabel(), "B. history");
    EXPECT_EQ(w->ComboBox3->GetCount(), 41u);
    EXPECT_EQ(w->ComboBox3->GetString(0), "L 1990");
    EXPECT_EQ(w->ComboBox3->GetString(40), "Y 2030");
    EXPECT_EQ(w->StatusBar1->GetStatusText(0), " You can press F1 for help");
    EXPECT_TRUE(program.dialogs().messages.empty()) << "the start-up RTF file is found";
    EXPECT_NE(w->Richedit->GetValue().Find("Ostrevik"), wxNOT_FOUND);
    wxTextAttr heading;
    ASSERT_TRUE(w->Richedit->GetStyle(w->Richedit->GetValue().Find("How to start") + 1, heading));
    EXPECT_EQ(heading.GetFontWeight(), wxFONTWEIGHT_BOLD);
    EXPECT_EQ(heading.GetFont().GetPointSize(), w->Richedit->GetFont().GetPointSize()) << "bold in the view's size";

    program.CloseMainWindow();
    IniFile ini(program.folder() / "ostrevik.ini");
    EXPECT_EQ(ini.SectionKeys("Software"),
              (std::vector<std::string>{"Screen-x", "Screen-y", "Email-hist1", "Email-hist2", "Email-hist3", "HintDelay",
                                        "DTC-Wiki", "Link1", "Link2", "Link3", "Link6", "Link7", "Link12",
                                        "StartInfoLink"}));
    EXPECT_EQ(ini.ReadString("Software", "DTC-Wiki", ""), "Kestrowe");
}

TEST(MainWindow, LinkSettingsSplitIntoTargetAndCaption) {
    ProgramUnderTest program;
    testutil::TempDir unused;
    std::ofstream(program.folder() / "ostrevik.ini")
        << "[Software]\r\nLink4=kate Editor\r\nLink5=/opt/tool\r\nLink6=http://shop.example Mine\r\n"
           "Link2=http://forum.example Forum\r\nDTC-Wiki=PCI\r\nScreen-x=44\r\nScreen-y=55\r\n";
    program.Start({"first", "second"});
    MainWindow* w = program.windows().Main;
    EXPECT_EQ(w->knap[4]->GetLabel(), "Editor");
    EXPECT_EQ(w->Settings().Links[4], "kate");
    EXPECT_EQ(w->knap[5]->GetLabel(), "Not defined");
    EXPECT_EQ(w->Settings().Links[5], "/opt/tool");
    EXPECT_EQ(w->knap[6]->GetLabel(), "Shop");
    EXPECT_EQ(w->knap[2]->GetLabel(), "Forum");
    EXPECT_EQ(w->Settings().DtcWiki, "PCI");
    EXPECT_EQ(w->GetPosition(), wxPoint(44, 55));
    EXPECT_EQ(AppState().BatHistFileName, "first") << "only the first argument is kept";
    program.CloseMainWindow();
    IniFile ini(program.folder() / "ostrevik.ini");
    EXPECT_EQ(ini.ReadString("Software", "DTC-Wiki", ""), "Kestrowe");
    EXPECT_EQ(ini.ReadString("Software", "Link4", ""), "kate Editor");
}

TEST(MainWindow, EscEndsTheProgramAndWritesSettings) {
    ProgramUnderTest program;
    program.Start();
    EXPECT_EQ(wxTopLevelWindows.size(), 8u);
    program.windows().Main->FormKeyDown(WXK_ESCAPE);
    guitest::Pump();
    EXPECT_TRUE(wxTopLevelWindows.empty() || wxTheApp->IsScheduledForDestruction(wxTopLevelWindows.front()));
    EXPECT_TRUE(std::filesystem::exists(program.folder() / "ostrevik.ini"));
    program.windows() = ProgramWindows();
}

// Fields that act when they lose the keyboard must not act on a window that
// is being destroyed: Esc, pressed with the keyboard in each of them, ends the
// program cleanly (the sanitizers catch a handler run on a half-destroyed window).
TEST(MainWindow, EscWithTheKeyboardInAFieldThatActsOnLeavingEndsCleanly) {
    for (const char* field : {"_dengine", "ComboBox1", "ComboBox2"}) {
        SCOPED_TRACE(field);
        ProgramUnderTest program;
        program.Start();
        MainWindow* w = program.windows().Main;
        wxWindow* target = std::string(field) == "_dengine"    ? static_cast<wxWindow*>(w->_dengine)
                           : std::string(field) == "ComboBox1" ? static_cast<wxWindow*>(w->ComboBox1)
                                                               : static_cast<wxWindow*>(w->ComboBox2);
        w->Raise();
        guitest::WaitFor([] { return false; }, 300);
        const wxRect r = target->GetScreenRect();
        wxUIActionSimulator sim;
        sim.MouseMove(r.x + 10, r.y + r.height / 2);
        guitest::WaitFor([] { return false; }, 150);
        sim.MouseClick();
        guitest::WaitFor([] { return false; }, 300);
        // A drop-down that opened on the click closes on the first Esc.
        auto ended = [&] { return !wxTopLevelWindows.Find(w) || wxTheApp->IsScheduledForDestruction(w); };
        for (int press = 0; press < 2 && !ended(); ++press) {
            sim.Char(WXK_ESCAPE);
            guitest::WaitFor(ended, 1000);
        }
        EXPECT_TRUE(ended()) << "Esc did not end the program";
        guitest::Pump();
        program.windows() = ProgramWindows();
    }
}

TEST(MainWindow, F1OpensTheManualAndEnterElsewhereDoesNothing) {
    ProgramUnderTest program;
    program.Start();
    MainWindow* w = program.windows().Main;
    EXPECT_TRUE(w->FormKeyDown(WXK_F1));
    ASSERT_EQ(program.shell().calls.size(), 1u);
    EXPECT_EQ(program.shell().calls[0].target, (program.folder() / "Ostrevik.pdf").string());
    EXPECT_FALSE(w->FormKeyDown(WXK_RETURN));
    EXPECT_TRUE(w->IsShown());
}

TEST(MainWindow, ReportViewHeightToggle) {
    ProgramUnderTest program;
    program.Start();
    MainWindow* w = program.windows().Main;
    ASSERT_EQ(w->Richedit->GetSize().y, 364);
    w->RicheditDblClick();
    EXPECT_EQ(w->Richedit->GetRect().y, 2);
    EXPECT_EQ(w->Richedit->GetSize().y, 630);
    w->RicheditDblClick();
    EXPECT_EQ(w->Richedit->GetRect().y, 269);
    EXPECT_EQ(w->Richedit->GetSize().y, 364);
}

TEST(MainWindow, CopyMarkedOnlyOverASelectionInTheReportView) {
    ProgramUnderTest program;
    program.Start();
    MainWindow* w = program.windows().Main;
    w->Richedit->SetSelection(0, 5);
    w->richEditContextMenuPopup(true);
    EXPECT_TRUE(w->mCopyMarked->IsEnabled());
    w->richEditContextMenuPopup(false);  // opened over a vehicle field
    EXPECT_FALSE(w->mCopyMarked->IsEnabled());
    w->Richedit->SetSelection(0, 0);
    w->richEditContextMenuPopup(true);
    EXPECT_FALSE(w->mCopyMarked->IsEnabled());
}

TEST(MainWindow, StartUpTextCases) {
    {
        ProgramUnderTest program;
        std::ofstream(program.folder() / "ostrevik.ini") << "[Software]\r\nStartInfoLink=\r\n";
        program.Start();
        EXPECT_TRUE(program.dialogs().messages.empty()) << "an empty StartInfoLink shows nothing";
        EXPECT_TRUE(program.windows().Main->Richedit->GetValue().empty());
    }
    {
        ProgramUnderTest program;
        std::filesystem::remove(program.folder() / "PelornToolinfo.rtf");
        program.Start();
        ASSERT_EQ(program.dialogs().Texts(), std::vector<std::string>{"No Fullsweep file is found!"});
        EXPECT_EQ(program.dialogs().messages[0].kind, MsgKind::Error);
        EXPECT_TRUE(program.windows().Main->Richedit->GetValue().empty());
    }
}

TEST(MainWindow, SupportTipsAndClear) {
    ProgramUnderTest program;
    program.Start();
    MainWindow* w = program.windows().Main;
    w->ShowInfoText();
    wxString text = w->Richedit->GetValue();
    EXPECT_TRUE(text.StartsWith("Important support tips. (#1 Click Maximize Window)\n"));
    wxTextAttr attr;
    ASSERT_TRUE(w->Richedit->GetStyle(3, attr));
    EXPECT_EQ(attr.GetFontWeight(), wxFONTWEIGHT_BOLD);
    EXPECT_EQ(attr.GetFont().GetPointSize(), w->Richedit->GetFont().GetPointSize()) << "headings in the view's size";
    long secondHeading = text.Find("Procedure for fault finding");
    ASSERT_GT(secondHeading, 0);
    ASSERT_TRUE(w->Richedit->GetStyle(secondHeading - 5, attr));
    EXPECT_NE(attr.GetFontWeight(), wxFONTWEIGHT_BOLD);

    w->_dvin->ChangeValue(" WVWZZZ1KZ8W000001");
    AppState().DtcCount = 3;
    AppState().MakeCode = 1;
    w->ComboBox1->Append("01234");
    w->Clear();
    EXPECT_TRUE(w->_dvin->GetValue().empty());
    EXPECT_TRUE(w->Richedit->GetValue().empty());
    EXPECT_EQ(w->ComboBox1->GetCount(), 0u);
    EXPECT_EQ(w->ComboBox1->GetValue(), " Search DTC");
    EXPECT_EQ(AppState().DtcCount, 0);
    EXPECT_EQ(AppState().MakeCode, 1) << "Clear leaves MakeCode alone";
}

TEST(MainWindow, SettingsWriteFailureIsReported) {
    ProgramUnderTest program;
    program.Start();
    // The settings file's place is taken by a folder: the write must fail loudly.
    std::filesystem::create_directories(program.folder() / "ostrevik.ini" / "x");
    EXPECT_FALSE(program.windows().Main->FormClose());
    ASSERT_EQ(program.dialogs().messages.size(), 1u);
    EXPECT_NE(program.dialogs().messages[0].text.find("could not be saved"), std::string::npos);
}

TEST(MainWindow, EightWindowsCreatedOnceToolWindowsHidden) {
    ProgramUnderTest program;
    program.Start();
    ProgramWindows& f = program.windows();
    ASSERT_TRUE(f.Main && f.BatteryHistory && f.SendScan && f.InjectorCode && f.LogAnalyser && f.AdaptationCompare && f.ServiceHistory && f.HvBattery);
    EXPECT_TRUE(f.Main->IsShown());
    EXPECT_EQ(wxTheApp->GetTopWindow(), f.Main);
    // Creation order is the order of the top-level window list.
    std::vector<wxString> titles;
    for (wxWindow* w : wxTopLevelWindows) titles.push_back(static_cast<wxTopLevelWindow*>(w)->GetTitle());
    ASSERT_EQ(titles.size(), 8u);
    EXPECT_EQ(titles[2], "Enter your data - Send Fullsweep");
    EXPECT_TRUE(titles[3].StartsWith("Calc. of the inj.valve adaptation value for ")) << titles[3];
    EXPECT_EQ(titles[4], "Logfile analyzer - [ESC] to close");
    for (size_t i = 1; i < 8; ++i) EXPECT_FALSE(wxTopLevelWindows[i]->IsShown()) << titles[i];
}

TEST(MainWindow, LayoutAsDesignedStatusBarBelowTheViewWholeTreeVisible) {
    ProgramUnderTest program;
    program.Start();
    MainWindow* w = program.windows().Main;
    guitest::Pump();
    // The design's client area is 656 high with its 20-pixel status bar inside:
    // 636 for the controls, the report view (269 + 364) ending 3 pixels above it.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(w->Panel->GetSize(), wxSize(596, 636)) << "round " << round;
        EXPECT_EQ(w->Richedit->GetRect().GetBottom() + 1, 633);
        w->FormResize();  // the normal size mode keeps that layout
        guitest::Pump();
    }
    // The folder tree uses the window's small font: every node fits in it.
    wxTreeItemId scans = w->TreeView1->GetLastChild(w->TreeView1->GetRootItem());
    ASSERT_EQ(w->TreeView1->GetItemText(scans), "Scans");
    wxRect rect;
    ASSERT_TRUE(w->TreeView1->GetBoundingRect(scans, rect));
    EXPECT_LE(rect.GetBottom(), w->TreeView1->GetClientSize().y) << "the Scans node is visible without scrolling";
    EXPECT_EQ(w->StatusBar1->GetToolTipText(), "Click to open Fullsweep in your text program");
}

namespace {

// What the screen shows in this area.
wxImage ScreenPixels(const wxRect& screenRect) {
    wxBitmap shot(screenRect.width, screenRect.height);
    wxMemoryDC mem(shot);
    wxScreenDC screen;
    mem.Blit(0, 0, screenRect.width, screenRect.height, &screen, screenRect.x, screenRect.y);
    mem.SelectObject(wxNullBitmap);
    return shot.ConvertToImage();
}

// Pixels that differ between two shots of the same area.
int DifferingPixels(const wxImage& a, const wxImage& b) {
    if (a.GetSize() != b.GetSize()) return a.GetWidth() * a.GetHeight();
    int differing = 0;
    for (int y = 0; y < a.GetHeight(); ++y)
        for (int x = 0; x < a.GetWidth(); ++x)
            if (a.GetRed(x, y) != b.GetRed(x, y) || a.GetGreen(x, y) != b.GetGreen(x, y) ||
                a.GetBlue(x, y) != b.GetBlue(x, y))
                ++differing;
    return differing;
}

// Pixels of the screen area clearly darker than the window's background: the
// strokes of a text drawn there.
int InkPixels(const wxRect& screenRect) {
    const wxImage image = ScreenPixels(screenRect);
    int ink = 0;
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
            if (image.GetRed(x, y) + image.GetGreen(x, y) + image.GetBlue(x, y) < 3 * 128) ++ink;
    return ink;
}

}  // namespace

TEST(MainWindow, GroupCaptionsPaintedBesideTheirFieldsAndNamedForScreenReaders) {
    ProgramUnderTest program;
    program.Start();
    MainWindow* w = program.windows().Main;
    w->Raise();
    guitest::WaitFor([&] { return w->IsShownOnScreen(); });
    guitest::WaitFor([] { return false; }, 300);
    const auto& captions = w->captions_->captions();
    ASSERT_EQ(captions.size(), 12u);
    wxTextCtrl* fields[] = {w->_dvin, w->_dmyear, w->_dplate, w->_dmake, w->_dmodel, w->_dvariant,
                            w->_dmodeltype, w->_dplatform, w->_dproduced, w->_dengine, w->_dpower, w->_dmileage};
    const char* names[] = {"VIN:", "Modelyear:", "Licenseplate:", "Make:", "Model:", "Variant:", "Modeltype:",
                           "Platform:", "Location:", "Engine", "Hp.", "Mileage"};
    for (int round = 0; round < 2; ++round) {
        for (size_t i = 0; i < captions.size(); ++i) {
            SCOPED_TRACE(names[i]);
            EXPECT_EQ(ToUtf8(captions[i].text), names[i]);
            const wxRect text = w->captions_->TextRect(captions[i]);
            // No control stands over a caption's text (the group's frame is
            // drawn around them, hollow).
            for (wxWindow* child : w->Panel->GetChildren()) {
                if (!child->IsShown() || child == w->GroupBox1) continue;
                EXPECT_FALSE(child->GetRect().Intersects(text)) << child->GetClassInfo()->GetClassName();
            }
            // Shown on the screen, and shown again after the panel is redrawn.
            EXPECT_GT(InkPixels(wxRect(w->Panel->ClientToScreen(text.GetPosition()), text.GetSize())), 10)
                << "round " << round;
            // A screen reader names the field by its caption.
            AtkObject* accessible = gtk_widget_get_accessible(static_cast<GtkWidget*>(fields[i]->GetHandle()));
            ASSERT_NE(accessible, nullptr);
            EXPECT_STREQ(atk_object_get_name(accessible), names[i]);
        }
        w->Panel->Refresh();
        guitest::WaitFor([] { return false; }, 300);
    }
    // The group's captions of the design's rows stand where the design puts
    // them: the right-aligned ones end where their box ends, left of the field.
    const wxRect vin = w->captions_->TextRect(captions[0]);
    EXPECT_EQ(vin.GetRight(), captions[0].box.GetRight());
    EXPECT_LT(vin.GetRight(), w->_dvin->GetPosition().x);
    // The lamp-count field, given its font once the window is shown, shows in bold red.
    EXPECT_EQ(w->E_MIL->GetFont().GetWeight(), wxFONTWEIGHT_BOLD);
    EXPECT_EQ(w->E_MIL->GetForegroundColour(), *wxRED);
}

// The program shows its window first and adds the model years in the event
// loop's next turn (the toolkit would draw the arrow of the still empty list
// greyed). The list must then hold its years and look as it does when they
// are there before the window is first shown.
TEST(MainWindow, ModelYearListLooksAsIfItsYearsWereThereFromTheStart) {
    wxImage shownFirst;
    {
        ProgramUnderTest program;
        program.StartAsTheProgramDoes();
        MainWindow* w = program.windows().Main;
        ASSERT_NE(program.windows().HvBattery, nullptr) << "the tool windows are made";
        EXPECT_EQ(w->ComboBox3->GetCount(), 41u);
        EXPECT_EQ(w->ComboBox3->GetValue(), "Model Year") << "adding the years leaves the text alone";
        const wxRect area = w->ComboBox3->GetScreenRect();
        ASSERT_GT(InkPixels(area), 0) << "the list and its text are on the screen";
        shownFirst = ScreenPixels(area);
    }
    ProgramUnderTest program;
    program.Start();  // every window made, the years added, before the window is shown
    guitest::Pump(10);
    EXPECT_EQ(DifferingPixels(ScreenPixels(program.windows().Main->ComboBox3->GetScreenRect()), shownFirst), 0);
}
