// Drumelt's window under Xvfb: pick a report, see the ticked maps, press Copy!
// and read the clipboard; the segment chooser, Save As and the settings file.
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/checklst.h>
#include <wx/clipbrd.h>
#include <wx/display.h>
#include <wx/dataobj.h>
#include <wx/evtloop.h>
#include <wx/filename.h>
#include <wx/filepicker.h>
#include <wx/init.h>
#include <wx/menu.h>
#include <wx/radiobut.h>
#include <wx/stattext.h>
#include <wx/hyperlink.h>
#include <wx/msgdlg.h>
#include <wx/statusbr.h>
#include <wx/textctrl.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include <gtk/gtk.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <deque>
#include <functional>
#include <utility>
#include <vector>

#include "drumelt_dialogs.h"
#include "drumelt_frame.h"
#include "drumelt_messages.h"
#include "drumelt_settings.h"
#include "drumelt_text.h"
#include "test_util.h"
#include "wx_clipboard_target.h"

using namespace drumelt;

namespace {

namespace fs = std::filesystem;

const char* const kVin = "WVWZZZ1KZAW123456";

class ScriptedDialogs : public DrumeltDialogs {
public:
    void ShowMessage(const wxString& text, const wxString& caption) override {
        shown.emplace_back(caption, text);
        if (onShow) onShow(caption);
    }
    wxString AskSavePath(wxWindow*, const wxString& title, const wxString& filter) override {
        saveRequests.emplace_back(title, filter);
        if (saveAnswers.empty()) return wxString();
        wxString answer = saveAnswers.front();
        saveAnswers.pop_front();
        return answer;
    }
    std::vector<std::pair<wxString, wxString>> shown;  // caption, text
    std::vector<std::pair<wxString, wxString>> saveRequests;
    std::deque<wxString> saveAnswers;
    std::function<void(const wxString& caption)> onShow;  // called as each box would show
};

void Pump() {
    for (int round = 0; round < 3; ++round) {
        wxEventLoop loop;
        wxEventLoopActivator active(&loop);
        while (loop.Pending()) loop.Dispatch();
        wxTheApp->ProcessPendingEvents();
        wxTheApp->ProcessIdle();
    }
}

wxString P(const fs::path& p) { return FromPath(p); }
std::string S(const wxString& s) { return s.utf8_string(); }
std::string S(const std::string& s) { return s; }

wxString ClipboardText() {
    wxClipboardLocker locker;
    if (!locker) return "<clipboard closed>";
    wxTextDataObject data;
    if (!wxTheClipboard->GetData(data)) return "<no text>";
    wxString text = data.GetText();
    text.Replace("\r\n", "\n");
    return text;
}

// Runs the event loop until cond holds or ms milliseconds have passed.
bool WaitFor(const std::function<bool()>& cond, int ms = 5000) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (!cond() && std::chrono::steady_clock::now() < end) {
        Pump();
        wxMilliSleep(5);
    }
    return cond();
}

// The longest time the toolkit's main loop went without a turn while it was
// watched: a GLib timer of 10 ms that runs in every loop, the nested ones of
// message and progress boxes included.
class LoopGapWatch {
public:
    LoopGapWatch() {
        last_ = std::chrono::steady_clock::now();
        source_ = g_timeout_add(10, &LoopGapWatch::Tick, this);
    }
    ~LoopGapWatch() { g_source_remove(source_); }
    // Forgets the gaps so far.
    void Restart() {
        last_ = std::chrono::steady_clock::now();
        longest_ = 0;
    }
    double LongestGapSeconds() {
        Tick(this);  // the time since the last turn counts too
        return longest_;
    }

private:
    static gboolean Tick(gpointer self) {
        auto* watch = static_cast<LoopGapWatch*>(self);
        const auto now = std::chrono::steady_clock::now();
        watch->longest_ = std::max(watch->longest_, std::chrono::duration<double>(now - watch->last_).count());
        watch->last_ = now;
        return G_SOURCE_CONTINUE;
    }
    guint source_ = 0;
    std::chrono::steady_clock::time_point last_;
    double longest_ = 0;
};

// A real click through the X server on the middle of a control.
void ClickOn(wxWindow* control) {
    wxUIActionSimulator sim;
    const wxRect r = control->GetScreenRect();
    sim.MouseMove(r.x + r.width / 2, r.y + r.height / 2);
    Pump();
    sim.MouseClick();
}

// A real key press through the X server, to whatever has the keyboard.
void PressKey(int key) {
    wxUIActionSimulator sim;
    sim.Char(key);
    Pump();
}

class DrumeltWindow : public ::testing::Test {
protected:
    void SetUp() override {
        SetProgramFolder(P(program_.path()));
        SetDialogs(&dialogs_);
    }
    void TearDown() override {
        if (frame_) {
            frame_->Destroy();
            Pump();
        }
        SetDialogs(nullptr);
        SetProgramFolder(wxString());
    }
    wxString MapFolder() const { return P(maps_.path()) + wxFILE_SEP_PATH; }
    void Start(bool withSettings = true) {
        if (withSettings) program_.Write("drumelt.txt", "LogDirectory: " + S(MapFolder()) + "\r\n");
        frame_ = new DrumeltFrame(nullptr, wxID_ANY);
        frame_->Show();
        Pump();
    }
    // The window on screen, as the user sees it, for real clicks and keys.
    void OnScreen() {
        frame_->Raise();
        ASSERT_TRUE(WaitFor([&] { return frame_->IsShownOnScreen(); }));
        wxMilliSleep(100);
        Pump();
    }
    void PickReport(const fs::path& report) {
        frame_->scanPicker->SetPath(P(report));
        wxFileDirPickerEvent event(wxEVT_FILEPICKER_CHANGED, frame_->scanPicker, frame_->scanPicker->GetId(),
                                   P(report));
        frame_->scanPicker->GetEventHandler()->ProcessEvent(event);
        Pump();
    }
    void Click(wxWindow* control, wxEventType type) {
        wxCommandEvent event(type, control->GetId());
        event.SetEventObject(control);
        control->GetEventHandler()->ProcessEvent(event);
        Pump();
    }
    void PressCopy() { Click(frame_->copyButton, wxEVT_BUTTON); }
    void Menu(long id) {
        wxCommandEvent event(wxEVT_MENU, static_cast<int>(id));
        frame_->GetEventHandler()->ProcessEvent(event);
        Pump();
    }
    bool SaveAsEnabled() const { return frame_->GetMenuBar()->IsEnabled(DrumeltFrame::ID_MENU_SAVEAS); }
    std::vector<std::string> Rows() const {
        std::vector<std::string> rows;
        for (unsigned int i = 0; i < frame_->mapList->GetCount(); ++i) {
            EXPECT_TRUE(frame_->mapList->IsChecked(i)) << "row " << i << " ticked";
            rows.push_back(S(frame_->mapList->GetString(i)));
        }
        return rows;
    }
    std::pair<std::string, std::string> LastMessage() const {
        if (dialogs_.shown.empty()) return {"<none>", ""};
        return {S(dialogs_.shown.back().first), S(dialogs_.shown.back().second)};
    }

    testutil::TempDir program_;
    testutil::TempDir maps_;
    ScriptedDialogs dialogs_;
    DrumeltFrame* frame_ = nullptr;
};

TEST_F(DrumeltWindow, PickReportTickedMapsAndCopy) {
    for (const char* name : {"adpmap-17-WVWZZZ1KZAW123456-2024-06-06.csv", "adpmap-09-WVWZZZ1KZAW123456-2024-03-01.csv",
                             "readme.txt", "adpmap-OBD-WVWZZZ1KZAW123456-2024-04-04.csv",
                             "adpmap-09-WVWZZZ1KZAW123456-2023-01-15.csv", "blockmap-09-WVWZZZ1KZAW123456-2024-05-05.csv",
                             "adpmap-01-WVWZZZ1KZAW999999-2025-01-01.csv"})
        maps_.Write(name, "IDE00001-MAS00001,Channel [1],12,km\nIDE01712-MAS01779,Key,SECRET\n");
    Start();
    EXPECT_EQ(S(frame_->GetTitle()), "Drumelt 0.9.4.0");
    EXPECT_TRUE(frame_->adaptationsRadio->GetValue()) << "the mode searches start in";
    EXPECT_FALSE(frame_->copyButton->IsEnabled());
    EXPECT_FALSE(SaveAsEnabled());
    EXPECT_EQ(S(frame_->statusBar->GetStatusText(0)), "Current folder: " + S(MapFolder()));

    PickReport(testutil::Fixture("drumelt/report_en.txt"));
    EXPECT_EQ(S(frame_->vinLabel->GetLabel()), std::string("VIN: ") + kVin);
    EXPECT_EQ(LastMessage().first, "Select your maps!");
    EXPECT_EQ(Rows(), (std::vector<std::string>{"adpmap-09-WVWZZZ1KZAW123456-2024-03-01.csv",
                                                "adpmap-17-WVWZZZ1KZAW123456-2024-06-06.csv",
                                                "adpmap-OBD-WVWZZZ1KZAW123456-2024-04-04.csv"}));
    EXPECT_TRUE(frame_->copyButton->IsEnabled());

    PressCopy();
    // The report's 33 lines and its end in 37 post lines, and 3 maps of 2 lines: 37 + 3 * 6.
    EXPECT_EQ(LastMessage(), std::make_pair(std::string("Copy Successful"),
                                            std::string("3 file(s) were selected!\n 55 Lines copied")));
    const wxString clip = ClipboardText();
    EXPECT_EQ(S(clip), S(frame_->collector.segments.at(0)));
    EXPECT_TRUE(clip.StartsWith(wxString("Fullsweep: ") + kVin + "\n[CODE]\n"));
    EXPECT_NE(S(clip).find("IDE00001-MAS00001,Channel {1},12,km"), std::string::npos);
    EXPECT_EQ(S(clip).find("SECRET"), std::string::npos) << "redacted";
    EXPECT_TRUE(fs::exists(maps_ / "ChannelMapsPost.txt"));
    EXPECT_TRUE(SaveAsEnabled());
    EXPECT_FALSE(frame_->segmentChooser->IsShown());

    // Clearing a tick makes the post stale: Save As waits for the next Copy!.
    frame_->mapList->Check(1, false);
    wxCommandEvent toggled(wxEVT_CHECKLISTBOX, frame_->mapList->GetId());
    toggled.SetInt(1);
    toggled.SetEventObject(frame_->mapList);
    frame_->mapList->GetEventHandler()->ProcessEvent(toggled);
    EXPECT_FALSE(SaveAsEnabled());
    PressCopy();
    EXPECT_EQ(LastMessage().second, "2 file(s) were selected!\n 49 Lines copied");
    EXPECT_EQ(S(ClipboardText()).find("adpmap-17"), std::string::npos);

    // Copy! again without a change copies the same post again.
    PressCopy();
    EXPECT_EQ(LastMessage().second, "49 Lines copied!");
}

TEST_F(DrumeltWindow, SegmentsChooserAndSaveAs) {
    maps_.Write("adpmap-01-WVWZZZ1KZAW123456-1.csv", std::string(200000, 'a') + "\n");
    maps_.Write("adpmap-09-WVWZZZ1KZAW123456-1.csv", std::string(60000, 'b') + "\n");
    Start();
    PickReport(testutil::Fixture("drumelt/report_en.txt"));
    ASSERT_EQ(frame_->mapList->GetCount(), 2u);
    dialogs_.shown.clear();
    PressCopy();
    ASSERT_EQ(dialogs_.shown.size(), 2u);
    EXPECT_EQ(S(dialogs_.shown[0].first), "Copy Successful! - Segmented");
    EXPECT_EQ(S(dialogs_.shown[1].second),
              "2 file(s) were selected!\nSuccessfully copied from segment: 1.\n42 Lines copied!");
    EXPECT_TRUE(frame_->segmentChooser->IsShown());
    ASSERT_EQ(frame_->segmentChooser->GetCount(), 2u);
    EXPECT_EQ(S(frame_->segmentChooser->GetString(1)), "2");
    EXPECT_EQ(frame_->segmentChooser->GetSelection(), 0);
    EXPECT_GE(frame_->segmentChooser->GetSize().GetWidth(), frame_->segmentChooser->GetBestSize().GetWidth())
        << "the chosen segment number is not hidden by the drop-down arrow";

    frame_->segmentChooser->SetSelection(1);
    PressCopy();
    EXPECT_EQ(LastMessage().second, "Successfully copied from segment: 2.\n5 Lines copied!");
    EXPECT_EQ(S(ClipboardText()), S(frame_->collector.segments.at(1)));

    // No choice: nothing happens.
    const size_t before = dialogs_.shown.size();
    frame_->segmentChooser->SetSelection(wxNOT_FOUND);
    PressCopy();
    EXPECT_EQ(dialogs_.shown.size(), before);

    const fs::path saved = program_ / "post.txt";
    dialogs_.saveAnswers.push_back(P(saved));
    Menu(DrumeltFrame::ID_MENU_SAVEAS);
    ASSERT_EQ(dialogs_.saveRequests.size(), 1u);
    EXPECT_EQ(S(dialogs_.saveRequests[0].first), "Save Channel Map Post");
    EXPECT_EQ(LastMessage().second, "Saved successfully at: " + S(P(saved)));
    EXPECT_EQ(testutil::ReadBytes(saved), S(frame_->collector.segments.at(0)) + "\r\n" +
                                              S(frame_->collector.segments.at(1)) + "\r\n");

    // Another mode hides the chooser and searches again.
    frame_->measuringRadio->SetValue(true);
    Click(frame_->measuringRadio, wxEVT_RADIOBUTTON);
    EXPECT_FALSE(frame_->segmentChooser->IsShown());
    EXPECT_TRUE(frame_->measuringMode);
    EXPECT_EQ(frame_->mapList->GetCount(), 0u);
    EXPECT_EQ(LastMessage().first, "No maps found!");
    EXPECT_FALSE(SaveAsEnabled());
}

// A post of 30,000 segments: a report that lists one module 30,000 times posts
// its map as often, and a segment size of one character puts each copy in a
// segment of its own. A real click on Copy! builds it; the window keeps
// answering while the drop-down fills, and a segment picked there with the
// keyboard is what the next Copy! puts on the clipboard.
TEST_F(DrumeltWindow, ThirtyThousandSegmentsKeepTheWindowAnswering) {
    constexpr unsigned int kSegments = 30000;
    maps_.Write("adpmap-09-WVWZZZ1KZAW123456-1.csv", "IDE1,x\n");
    std::string report = std::string("VIN: ") + kVin + "\n";
    for (unsigned int i = 0; i < kSegments; ++i) report += "Address 09: Engine\n";
    const fs::path reportFile = program_.Write("scan.txt", report);
    Start();
    PickReport(reportFile);
    ASSERT_EQ(frame_->mapList->GetCount(), kSegments);
    frame_->collector.segmentLimit = 1;
    OnScreen();

    dialogs_.shown.clear();
    double longest = 0;
    {
        // From "Copy Successful" on: the box answers while it is open, then the drop-down fills.
        LoopGapWatch watch;
        dialogs_.onShow = [&watch](const wxString& caption) {
            if (caption == "Copy Successful") watch.Restart();
        };
        ClickOn(frame_->copyButton);
        ASSERT_TRUE(WaitFor([&] { return frame_->segmentChooser->GetCount() == kSegments; }, 30000))
            << "segments listed: " << frame_->segmentChooser->GetCount();
        longest = watch.LongestGapSeconds();
        dialogs_.onShow = nullptr;
    }
    ASSERT_EQ(frame_->collector.segments.size(), kSegments);
    ASSERT_EQ(dialogs_.shown.size(), 2u);
    EXPECT_EQ(S(dialogs_.shown[0].first), "Copy Successful! - Segmented");
    EXPECT_EQ(S(dialogs_.shown[1].second),
              "30000 file(s) were selected!\nSuccessfully copied from segment: 1.\n30010 Lines copied!");
    EXPECT_LE(longest, 0.2) << "the window went that long without answering";
    EXPECT_TRUE(frame_->segmentChooser->IsShown());
    EXPECT_EQ(frame_->segmentChooser->GetSelection(), 0);
    EXPECT_EQ(S(frame_->segmentChooser->GetValue()), "1");
    EXPECT_EQ(S(frame_->segmentChooser->GetString(kSegments - 1)), "30000");

    // The drop-down opened with a click, End and Enter pressed in it: the last segment.
    {
        LoopGapWatch watch;
        ClickOn(frame_->segmentChooser);
        ASSERT_TRUE(WaitFor([&] { return frame_->segmentChooser->IsPopupShown(); }));
        PressKey(WXK_END);
        PressKey(WXK_RETURN);
        ASSERT_TRUE(WaitFor([&] { return !frame_->segmentChooser->IsPopupShown(); }));
        EXPECT_LE(watch.LongestGapSeconds(), 0.2) << "opening the list of 30,000 rows";
    }
    EXPECT_EQ(frame_->segmentChooser->GetSelection(), static_cast<int>(kSegments - 1));
    EXPECT_EQ(S(frame_->segmentChooser->GetValue()), "30000");
    ClickOn(frame_->copyButton);
    ASSERT_TRUE(WaitFor([&] { return dialogs_.shown.size() == 3; }));
    EXPECT_EQ(LastMessage().second, "Successfully copied from segment: 30000.\n5 Lines copied!");
    const std::string last = S(ClipboardText());
    EXPECT_EQ(last, S(frame_->collector.segments.at(kSegments - 1)));
    EXPECT_EQ(last, "adpmap-09-WVWZZZ1KZAW123456-1.csv\n[CODE]\nIDE1,x\n\n[/CODE]\n");
}

// The drop-down's rows and choice: rows "1" to the count, a choice only of a
// row that is there, none after the rows change.
TEST_F(DrumeltWindow, SegmentChooserRowsAndChoice) {
    Start();
    SegmentChooser* chooser = frame_->segmentChooser;
    EXPECT_EQ(chooser->GetCount(), 0u);
    EXPECT_EQ(chooser->GetSelection(), wxNOT_FOUND);
    chooser->SetCount(3);
    struct Case {
        int chosen;
        int selection;
        const char* shown;
        const char* why;
    } cases[] = {
        {0, 0, "1", "the first row"},
        {2, 2, "3", "the last row"},
        {3, wxNOT_FOUND, "", "past the last row: none"},
        {-5, wxNOT_FOUND, "", "below the first row: none"},
        {wxNOT_FOUND, wxNOT_FOUND, "", "none asked"},
    };
    for (const Case& c : cases) {
        chooser->SetSelection(c.chosen);
        EXPECT_EQ(chooser->GetSelection(), c.selection) << c.why;
        EXPECT_EQ(S(chooser->GetValue()), c.shown) << c.why;
    }
    EXPECT_EQ(S(chooser->GetString(2)), "3");
    EXPECT_EQ(S(chooser->GetString(3)), "");
    chooser->SetSelection(1);
    chooser->SetCount(2);
    EXPECT_EQ(chooser->GetSelection(), wxNOT_FOUND) << "another post's rows: nothing chosen";
    chooser->Clear();
    EXPECT_EQ(chooser->GetCount(), 0u);
}

TEST_F(DrumeltWindow, FailedWriteIsNoSuccess) {
    maps_.Write("adpmap-09-WVWZZZ1KZAW123456-1.csv", "a,b\n");
    fs::create_directories(maps_ / "ChannelMapsPost.txt");  // in the way of the post file
    Start();
    PickReport(testutil::Fixture("drumelt/report_en.txt"));
    ASSERT_EQ(frame_->mapList->GetCount(), 1u);
    dialogs_.shown.clear();
    PressCopy();
    // The file failed, the copy did not: the user is told both, and neither as the other.
    ASSERT_EQ(dialogs_.shown.size(), 2u);
    EXPECT_EQ(S(dialogs_.shown[0].first), "Save Failed");
    EXPECT_EQ(S(dialogs_.shown[0].second),
              "The post could not be written to " + S(MapFolder()) + "ChannelMapsPost.txt");
    EXPECT_EQ(S(dialogs_.shown[1].first), "Copy Successful");
    EXPECT_EQ(S(ClipboardText()), S(frame_->collector.segments.at(0))) << "the clipboard still took the post";

    // A post in segments keeps its notice about the drop-down.
    maps_.Write("adpmap-01-WVWZZZ1KZAW123456-1.csv", std::string(200000, 'a') + "\n");
    maps_.Write("adpmap-17-WVWZZZ1KZAW123456-1.csv", std::string(60000, 'b') + "\n");
    PickReport(testutil::Fixture("drumelt/report_en.txt"));
    ASSERT_EQ(frame_->mapList->GetCount(), 3u);
    dialogs_.shown.clear();
    PressCopy();
    ASSERT_EQ(dialogs_.shown.size(), 3u);
    EXPECT_EQ(S(dialogs_.shown[0].first), "Save Failed");
    EXPECT_EQ(S(dialogs_.shown[1].first), "Copy Successful! - Segmented");
    EXPECT_EQ(S(dialogs_.shown[2].first), "Copy Successful");
    EXPECT_TRUE(frame_->segmentChooser->IsShown());
}

TEST_F(DrumeltWindow, SearchStateAcrossReportsAndModes) {
    maps_.Write("adpmap-09-WVWZZZ1KZAW123456-2024-01-01.csv", "a\n");
    maps_.Write("adpmap-09-WVWZZZ1KZAW123456-2024-02-02.csv", "b\n");
    maps_.Write("blockmap-09-WVWZZZ1KZAW123456-2024-02-02.csv", "c\n");
    const fs::path noMaps = program_.Write("other.txt", "VIN: WVWZZZ1KZAW999999\nAddress 09: x\n");
    const fs::path listed = program_.Write("listed.txt", std::string("VIN: ") + kVin + "\nAddress 09: x\n");
    const fs::path invalid = program_.Write("invalid.txt", "VIN: 123\nAddress 09: x\n");
    const std::string noMapsText =
        "No Files with matching VIN found!\nPlease double check where your Map Files are saved.";
    Start();

    // A report path that names no file ends silently.
    PickReport(program_ / "missing.txt");
    EXPECT_TRUE(dialogs_.shown.empty());
    EXPECT_EQ(S(frame_->vinLabel->GetLabel()), "VIN: None");

    // A first report whose VIN finds nothing: a mode change afterwards only sets the mode.
    PickReport(noMaps);
    EXPECT_EQ(LastMessage(), std::make_pair(std::string("No maps found!"), noMapsText));
    EXPECT_FALSE(frame_->mapsLoaded);
    EXPECT_FALSE(frame_->copyButton->IsEnabled());
    dialogs_.shown.clear();
    frame_->measuringRadio->SetValue(true);
    Click(frame_->measuringRadio, wxEVT_RADIOBUTTON);
    EXPECT_TRUE(frame_->measuringMode);
    EXPECT_TRUE(dialogs_.shown.empty());
    frame_->adaptationsRadio->SetValue(true);
    Click(frame_->adaptationsRadio, wxEVT_RADIOBUTTON);
    EXPECT_FALSE(frame_->measuringMode);

    // Show All Maps applies from the next search on.
    PickReport(listed);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"adpmap-09-WVWZZZ1KZAW123456-2024-02-02.csv"}));
    Menu(DrumeltFrame::ID_MENU_SHOWALLMAPS);
    EXPECT_TRUE(frame_->showAllMaps);
    EXPECT_EQ(frame_->mapList->GetCount(), 1u) << "nothing changes until the next search";
    PickReport(listed);
    EXPECT_EQ(frame_->mapList->GetCount(), 2u);
    Menu(DrumeltFrame::ID_MENU_SHOWALLMAPS);

    // After maps were listed, a report that finds none keeps the mode buttons searching,
    // and their message adds the line about the settings.
    PickReport(noMaps);
    EXPECT_TRUE(frame_->mapsLoaded);
    EXPECT_EQ(frame_->mapList->GetCount(), 0u);
    frame_->measuringRadio->SetValue(true);
    Click(frame_->measuringRadio, wxEVT_RADIOBUTTON);
    EXPECT_EQ(LastMessage(),
              std::make_pair(std::string("No maps found!"),
                             noMapsText + "\nYou can change where the Drumelt will search for Maps in the Settings tab."));

    // A VIN token holding "&" shows as written.
    const fs::path ampersand = program_.Write("ampersand.txt", "VIN: WVWZZZ1&ZAW123456\nAddress 09: x\n");
    PickReport(ampersand);
    EXPECT_EQ(S(frame_->vinLabel->GetLabelText()), "VIN: WVWZZZ1&ZAW123456");

    // An invalid VIN after listed maps: empty list, no VIN, Copy! stays enabled, no more mode searches.
    PickReport(listed);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"blockmap-09-WVWZZZ1KZAW123456-2024-02-02.csv"}));
    PickReport(invalid);
    EXPECT_EQ(LastMessage(),
              std::make_pair(std::string("Not an Fullsweep?"),
                             std::string("Could not validate VIN!\nPlease ensure that you have selected an "
                                         "Unmodified Fullsweep.")));
    EXPECT_EQ(frame_->mapList->GetCount(), 0u);
    EXPECT_EQ(S(frame_->vinLabel->GetLabel()), "VIN: None");
    EXPECT_TRUE(frame_->copyButton->IsEnabled());
    EXPECT_FALSE(frame_->mapsLoaded);
    dialogs_.shown.clear();
    frame_->adaptationsRadio->SetValue(true);
    Click(frame_->adaptationsRadio, wxEVT_RADIOBUTTON);
    EXPECT_TRUE(dialogs_.shown.empty());

    // Copy! with nothing listed: the post is not built.
    PressCopy();
    EXPECT_EQ(LastMessage(), std::make_pair(std::string("Oops?"), std::string("You did not select any maps to copy.")));
    EXPECT_FALSE(SaveAsEnabled());
}

TEST_F(DrumeltWindow, SettingsFileAndFolderPicker) {
    Start(false);
    EXPECT_EQ(testutil::ReadBytes(program_ / "drumelt.txt"), std::string("LogDirectory: ") + kDefaultLogDir + "\r\n");
    EXPECT_EQ(S(frame_->logDir), kDefaultLogDir);

    auto typeFolder = [&](const wxString& text) {
        frame_->folderPicker->SetPath(text);
        wxFileDirPickerEvent event(wxEVT_DIRPICKER_CHANGED, frame_->folderPicker, frame_->folderPicker->GetId(),
                                   text);
        frame_->folderPicker->GetEventHandler()->ProcessEvent(event);
        Pump();
    };
    // A half-typed folder changes nothing.
    typeFolder(P(maps_.path()) + "-partial");
    EXPECT_EQ(S(frame_->logDir), kDefaultLogDir);
    EXPECT_EQ(testutil::ReadBytes(program_ / "drumelt.txt"), std::string("LogDirectory: ") + kDefaultLogDir + "\r\n");

    // A relative folder would depend on where the program was started: not taken.
    const auto before = fs::current_path();
    fs::current_path(maps_.path().parent_path());
    typeFolder(P(maps_.path().filename()));
    fs::current_path(before);
    EXPECT_EQ(S(frame_->logDir), kDefaultLogDir);

    // An existing folder is taken, with the separator added, and stored.
    typeFolder(P(maps_.path()));
    EXPECT_EQ(frame_->logDir, MapFolder());
    EXPECT_EQ(testutil::ReadBytes(program_ / "drumelt.txt"), "LogDirectory: " + S(MapFolder()) + "\r\n");
    EXPECT_EQ(S(frame_->statusBar->GetStatusText(0)), "Current Folder: " + S(MapFolder()));
    EXPECT_TRUE(dialogs_.shown.empty()) << "no report chosen yet, so no search";

    Menu(DrumeltFrame::ID_MENU_ABOUT);
    EXPECT_EQ(LastMessage().first, "About");
}

TEST_F(DrumeltWindow, TypingAFolderActsOnlyWhenDone) {
    // A report is chosen first, so every folder acted on would search and say so.
    maps_.Write("adpmap-09-WVWZZZ1KZAW123456-1.csv", "a\n");
    testutil::TempDir other;
    other.Write("adpmap-09-WVWZZZ1KZAW123456-2.csv", "b\n");
    Start();
    PickReport(testutil::Fixture("drumelt/report_en.txt"));
    ASSERT_EQ(frame_->mapList->GetCount(), 1u);
    dialogs_.shown.clear();
    const std::string settings = testutil::ReadBytes(program_ / "drumelt.txt");

    wxTextCtrl* field = frame_->folderPicker->GetTextCtrl();
    ASSERT_NE(field, nullptr);
    // Typing passes through "/", "/tmp" and other folders that exist: nothing happens on the way.
    field->Clear();
    const std::string typed = P(other.path()).utf8_string();
    for (const char c : typed) {
        field->AppendText(wxString(c));  // as a keystroke does: one text event per character
        Pump();
        ASSERT_EQ(frame_->logDir, MapFolder()) << "after typing " << S(field->GetValue());
    }
    EXPECT_EQ(testutil::ReadBytes(program_ / "drumelt.txt"), settings);
    EXPECT_TRUE(dialogs_.shown.empty()) << LastMessage().first;
    EXPECT_EQ(frame_->mapList->GetCount(), 1u) << "the list stays while the user types";

    // Enter takes the folder: stored, shown and searched once.
    wxCommandEvent enter(wxEVT_TEXT_ENTER, field->GetId());
    enter.SetEventObject(field);
    enter.SetString(field->GetValue());
    field->GetEventHandler()->ProcessEvent(enter);
    Pump();
    const wxString otherFolder = P(other.path()) + wxFILE_SEP_PATH;
    EXPECT_EQ(frame_->logDir, otherFolder);
    EXPECT_EQ(testutil::ReadBytes(program_ / "drumelt.txt"), "LogDirectory: " + S(otherFolder) + "\r\n");
    EXPECT_EQ(S(frame_->statusBar->GetStatusText(0)), "Current Folder: " + S(otherFolder));
    ASSERT_EQ(dialogs_.shown.size(), 1u);
    EXPECT_EQ(LastMessage().first, "Select your maps!");
    EXPECT_EQ(Rows(), (std::vector<std::string>{"adpmap-09-WVWZZZ1KZAW123456-2.csv"}));

    // Typing the first folder again and leaving the field takes it too.
    field->Clear();
    for (const char c : P(maps_.path()).utf8_string()) field->AppendText(wxString(c));
    Pump();
    EXPECT_EQ(frame_->logDir, otherFolder);
    wxFocusEvent left(wxEVT_KILL_FOCUS, field->GetId());
    left.SetEventObject(field);
    field->GetEventHandler()->ProcessEvent(left);
    Pump();
    EXPECT_EQ(frame_->logDir, MapFolder());
    EXPECT_EQ(Rows(), (std::vector<std::string>{"adpmap-09-WVWZZZ1KZAW123456-1.csv"}));

    // Leaving it again without a change does nothing more.
    const size_t shown = dialogs_.shown.size();
    field->GetEventHandler()->ProcessEvent(left);
    Pump();
    EXPECT_EQ(dialogs_.shown.size(), shown);
}

TEST_F(DrumeltWindow, UnreadMapsAndUndecodableMapsAtCopy) {
    maps_.Write("adpmap-09-WVWZZZ1KZAW123456-1.csv", "a,b\n");
    maps_.Write("adpmap-17-WVWZZZ1KZAW123456-1.csv", "c,d\n");
    maps_.Write("adpmap-OBD-WVWZZZ1KZAW123456-1.csv",
                testutil::ReadBytes(testutil::Fixture("drumelt/encoding/adpmap-09-WVWZZZ1KZAW123456-utf32-junk.csv")));
    Start();
    PickReport(testutil::Fixture("drumelt/report_en.txt"));
    ASSERT_EQ(frame_->mapList->GetCount(), 3u);
    // The map is deleted after it was listed.
    fs::remove(maps_ / "adpmap-17-WVWZZZ1KZAW123456-1.csv");
    dialogs_.shown.clear();
    PressCopy();
    ASSERT_EQ(dialogs_.shown.size(), 2u);
    EXPECT_EQ(S(dialogs_.shown[0].first), "Files Not Read");
    EXPECT_EQ(S(dialogs_.shown[0].second),
              "These files could not be read; the post holds an empty block for each:\n"
              "adpmap-17-WVWZZZ1KZAW123456-1.csv");
    EXPECT_EQ(S(dialogs_.shown[1].first), "Copy Successful");
    const std::string post = testutil::ReadBytes(maps_ / "ChannelMapsPost.txt");
    EXPECT_NE(post.find("adpmap-17-WVWZZZ1KZAW123456-1.csv\r\n[CODE]\r\n\r\n[/CODE]\r\n"), std::string::npos);
    EXPECT_NE(post.find("\xef\xbf\xbdx\r\n\xef\xbf\xbd,y\r\n"), std::string::npos)
        << "values that are no characters become U+FFFD, and the post is written";

    // A clipboard that cannot take the post is a failed copy, never an abort.
    class HungryClipboard : public ClipboardTarget {
    public:
        bool SetText(std::string_view) override { throw std::bad_alloc(); }
    } hungry;
    frame_->collector.SetClipboard(&hungry);
    dialogs_.shown.clear();
    PressCopy();
    frame_->collector.SetClipboard(nullptr);
    ASSERT_EQ(dialogs_.shown.size(), 1u);
    EXPECT_EQ(LastMessage().first, "Copy Failed");
}

TEST_F(DrumeltWindow, LongMapListShowsItsScrollBar) {
    for (int i = 0; i < 40; ++i)
        maps_.Write("adpmap-" + std::to_string(10 + i) + "-WVWZZZ1KZAW123456-1.csv", "a\n");
    std::string report = std::string("VIN: ") + kVin + "\n";
    for (int i = 0; i < 40; ++i) report += "Address " + std::to_string(10 + i) + ": x\n";
    const fs::path reportPath = program_.Write("long.txt", report);
    Start();
    PickReport(reportPath);
    ASSERT_EQ(frame_->mapList->GetCount(), 40u);
    GtkWidget* scrolled = static_cast<GtkWidget*>(frame_->mapList->GetHandle());
    ASSERT_TRUE(GTK_IS_SCROLLED_WINDOW(scrolled));
    EXPECT_FALSE(gtk_scrolled_window_get_overlay_scrolling(GTK_SCROLLED_WINDOW(scrolled)))
        << "the bar is drawn beside the rows, not only while the pointer moves over them";
    GtkWidget* bar = gtk_scrolled_window_get_vscrollbar(GTK_SCROLLED_WINDOW(scrolled));
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(gtk_widget_get_visible(bar));
    EXPECT_GT(gtk_widget_get_allocated_width(bar), 0);
}

TEST_F(DrumeltWindow, QuickHelpOpensThePageBesideTheProgram) {
    Start();
    const fs::path page = fs::path(ProgramFolder().utf8_string()) / kHelpPageName;
    EXPECT_EQ(S(frame_->helpLink->GetURL()), S(wxFileName::FileNameToURL(wxFileName(P(page)))));
    EXPECT_TRUE(fs::is_regular_file(fs::path(PROGRAM_DIR) / kHelpPageName)) << "the build puts the page beside the program";

    // A click on the link asks for that page (caught here before a browser starts).
    wxString opened;
    frame_->helpLink->Bind(wxEVT_HYPERLINK, [&opened](wxHyperlinkEvent& e) { opened = e.GetURL(); });
    gtk_button_clicked(GTK_BUTTON(frame_->helpLink->GetHandle()));
    Pump();
    EXPECT_EQ(opened, frame_->helpLink->GetURL());
}

TEST_F(DrumeltWindow, EveryMessageBoxShowsItsCaption) {
    Start();
    const auto box = CreateMessageBox("Please select the maps you wish to copy onto your post.", "Select your maps!");
    EXPECT_EQ(S(box->GetTitle()), "Select your maps!");
    EXPECT_EQ(S(box->GetMessage()), "Select your maps!") << "in the box itself, whatever the window manager shows";
    EXPECT_EQ(S(box->GetExtendedMessage()), "Please select the maps you wish to copy onto your post.");
}

TEST_F(DrumeltWindow, TheClipboardHoldsTheWholePostOrTheCopyFails) {
    // A map saved as UTF-16 without a mark, then a plain one: a paste must hold both.
    std::string utf16;
    for (const char c : std::string("IDE00001-MAS00001,Channel,12\r\nIDE00002-MAS00002,Other,7\r\n")) {
        utf16 += c;
        utf16 += '\0';
    }
    maps_.Write("adpmap-09-WVWZZZ1KZAW123456-1.csv", utf16);
    maps_.Write("adpmap-17-WVWZZZ1KZAW123456-1.csv", "IDE00003-MAS00003,Last,1\n");
    Start();
    PickReport(testutil::Fixture("drumelt/report_en.txt"));
    ASSERT_EQ(frame_->mapList->GetCount(), 2u);
    for (int round = 0; round < 2; ++round) {  // built, then copied again
        dialogs_.shown.clear();
        PressCopy();
        ASSERT_EQ(dialogs_.shown.size(), 1u);
        EXPECT_EQ(LastMessage().first, "Copy Successful") << round;
        const std::string clip = S(ClipboardText());
        EXPECT_EQ(clip, S(frame_->collector.segments.at(0)));
        EXPECT_NE(clip.find("IDE00003-MAS00003,Last,1"), std::string::npos) << "the second map arrived";
        EXPECT_NE(clip.find("I\xef\xbf\xbd" "D\xef\xbf\xbd" "E"), std::string::npos);
    }
    std::string file = testutil::ReadBytes(maps_ / "ChannelMapsPost.txt");
    for (size_t at; (at = file.find("\r\n")) != std::string::npos;) file.replace(at, 2, "\n");
    EXPECT_EQ(file, S(frame_->collector.segments.at(0))) << "file and clipboard alike";

    // Text a paste would not give whole is a failed copy.
    WxClipboardTarget clipboard;
    EXPECT_FALSE(clipboard.SetText(std::string("before\0after", 12)));
    EXPECT_TRUE(clipboard.SetText("whole"));
    EXPECT_EQ(S(ClipboardText()), "whole");
}

TEST_F(DrumeltWindow, FilesMadeReadOnlyAreNotReplaced) {
    maps_.Write("adpmap-09-WVWZZZ1KZAW123456-1.csv", "a,b\n");
    const auto readOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    const fs::path post = maps_.Write("ChannelMapsPost.txt", "old post");
    fs::permissions(post, readOnly);
    Start();
    PickReport(testutil::Fixture("drumelt/report_en.txt"));
    dialogs_.shown.clear();
    PressCopy();
    ASSERT_EQ(dialogs_.shown.size(), 2u);
    EXPECT_EQ(S(dialogs_.shown[0].first), "Save Failed");
    EXPECT_EQ(S(dialogs_.shown[1].first), "Copy Successful") << "the clipboard took the post";
    EXPECT_EQ(testutil::ReadBytes(post), "old post");

    // Save As onto a read-only file, then onto a writable one.
    const fs::path locked = program_.Write("locked.txt", "mine");
    fs::permissions(locked, readOnly);
    dialogs_.saveAnswers.push_back(P(locked));
    Menu(DrumeltFrame::ID_MENU_SAVEAS);
    EXPECT_EQ(LastMessage(), std::make_pair(std::string("Save Failed"), "Could not save the post at: " + S(P(locked))));
    EXPECT_EQ(testutil::ReadBytes(locked), "mine");
    const fs::path open = program_ / "open.txt";
    dialogs_.saveAnswers.push_back(P(open));
    Menu(DrumeltFrame::ID_MENU_SAVEAS);
    EXPECT_EQ(LastMessage().second, "Saved successfully at: " + S(P(open)));

    // A read-only settings file keeps its folder; the user is told it was not stored.
    const fs::path settings = program_ / "drumelt.txt";
    const std::string stored = testutil::ReadBytes(settings);
    fs::permissions(settings, readOnly);
    testutil::TempDir other;
    frame_->folderPicker->SetPath(P(other.path()));
    wxFileDirPickerEvent event(wxEVT_DIRPICKER_CHANGED, frame_->folderPicker, frame_->folderPicker->GetId(),
                               P(other.path()));
    dialogs_.shown.clear();
    frame_->folderPicker->GetEventHandler()->ProcessEvent(event);
    Pump();
    ASSERT_FALSE(dialogs_.shown.empty());
    EXPECT_EQ(S(dialogs_.shown[0].first), "Save Failed");
    EXPECT_EQ(testutil::ReadBytes(settings), stored);
}

TEST_F(DrumeltWindow, MapsWhoseNamesReadAlikeEachPostTheirOwn) {
    maps_.Write("adpmap-09-WVWZZZ1KZAW123456-\xe9.csv", "IDE1,latin\n");  // a name from an old share
    maps_.Write("adpmap-09-WVWZZZ1KZAW123456-\xc3\xa9.csv", "IDE1,utf8\n");
    Start();
    PickReport(testutil::Fixture("drumelt/report_en.txt"));
    ASSERT_EQ(frame_->mapList->GetCount(), 2u);
    EXPECT_EQ(frame_->mapList->GetString(0), frame_->mapList->GetString(1));
    PressCopy();
    const std::string clip = S(ClipboardText());
    EXPECT_NE(clip.find("IDE1,latin\n"), std::string::npos);
    EXPECT_NE(clip.find("IDE1,utf8\n"), std::string::npos);
}

// What the real box shows on the screen, read from GTK while it is open, and
// whether a real click on its OK button closed it.
struct ShownBox {
    bool seen = false;
    GdkRectangle box{};        // the box on the screen
    GdkRectangle workArea{};   // the screen it is on, less panels
    GdkRectangle ok{};         // the OK button on the screen
    bool okShown = false;
    bool closedByClick = false;
};

ShownBox ShowTheRealBox(const wxString& text, const wxString& caption) {
    ShownBox shown;
    wxTimer timer;
    int ticks = 0;
    bool clicked = false;
    timer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        ++ticks;
        GList* windows = gtk_window_list_toplevels();
        for (GList* w = windows; w; w = w->next) {
            if (!GTK_IS_MESSAGE_DIALOG(w->data) || !gtk_widget_get_mapped(GTK_WIDGET(w->data))) continue;
            GtkWidget* dialog = GTK_WIDGET(w->data);
            if (!clicked) {
                shown.seen = true;
                // Where the X server has it, not where GTK asked for it.
                gdk_window_get_origin(gtk_widget_get_window(dialog), &shown.box.x, &shown.box.y);
                shown.box.width = gtk_widget_get_allocated_width(dialog);
                shown.box.height = gtk_widget_get_allocated_height(dialog);
                GdkMonitor* monitor =
                    gdk_display_get_monitor_at_window(gdk_display_get_default(), gtk_widget_get_window(dialog));
                gdk_monitor_get_workarea(monitor, &shown.workArea);
                GtkWidget* ok = gtk_dialog_get_widget_for_response(GTK_DIALOG(dialog), GTK_RESPONSE_OK);
                int x = 0, y = 0;
                if (ok && gtk_widget_translate_coordinates(ok, dialog, 0, 0, &x, &y)) {
                    shown.okShown = gtk_widget_get_mapped(ok);
                    shown.ok = {shown.box.x + x, shown.box.y + y, gtk_widget_get_allocated_width(ok),
                                gtk_widget_get_allocated_height(ok)};
                    wxUIActionSimulator sim;
                    sim.MouseMove(shown.ok.x + shown.ok.width / 2, shown.ok.y + shown.ok.height / 2);
                    sim.MouseClick();
                    clicked = true;
                }
            } else if (ticks > 60) {
                gtk_dialog_response(GTK_DIALOG(dialog), GTK_RESPONSE_OK);  // the click did not close it
            }
        }
        g_list_free(windows);
    });
    timer.Start(100);
    WxDrumeltDialogs real;
    real.ShowMessage(text, caption);
    timer.Stop();
    shown.closedByClick = clicked && ticks <= 61;
    return shown;
}

bool Inside(const GdkRectangle& inner, const GdkRectangle& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

std::string Describe(const GdkRectangle& r) {
    return std::to_string(r.width) + " x " + std::to_string(r.height) + " at " + std::to_string(r.x) + ", " +
           std::to_string(r.y);
}

// 1,000 maps gone by the time Copy! is pressed: the box that says so fits the
// screen (ctest also runs this on a screen of 1024 x 768), its OK button can be
// clicked, and it still tells how many files were not read and names the first.
TEST_F(DrumeltWindow, ManyUnreadMapsFitTheBox) {
    if (const char* height = std::getenv("DRUMELT_TEST_SCREEN_HEIGHT")) {
        ASSERT_EQ(wxGetDisplaySize().GetHeight(), std::atoi(height)) << "the screen the run was meant for";
    }
    std::string report = std::string("VIN: ") + kVin + "\n";
    for (int i = 0; i < 1000; ++i) {
        const std::string address = std::to_string(1000 + i);
        maps_.Write("adpmap-" + address + "-WVWZZZ1KZAW123456-1.csv", "a\n");
        report += "Address " + address + ": x\n";
    }
    const fs::path reportPath = program_.Write("many.txt", report);
    Start();
    PickReport(reportPath);
    ASSERT_EQ(frame_->mapList->GetCount(), 1000u);
    for (int i = 0; i < 1000; ++i) fs::remove(maps_ / ("adpmap-" + std::to_string(1000 + i) + "-WVWZZZ1KZAW123456-1.csv"));
    dialogs_.shown.clear();
    PressCopy();
    ASSERT_FALSE(dialogs_.shown.empty());
    EXPECT_EQ(S(dialogs_.shown[0].first), "Files Not Read");
    const std::string text = S(dialogs_.shown[0].second);
    const size_t lines = static_cast<size_t>(std::count(text.begin(), text.end(), '\n'));
    ASSERT_GE(lines, 3u);
    const size_t named = lines - 1;  // the heading's line end and the last line's are not names
    EXPECT_GE(named, 10u) << "a screen names a good many";
    EXPECT_LE(named, kUnreadFilesNamed);
    EXPECT_EQ(text.rfind("These files could not be read; the post holds an empty block for each:\n"
                         "adpmap-1000-WVWZZZ1KZAW123456-1.csv\nadpmap-1001-WVWZZZ1KZAW123456-1.csv\n",
                         0),
              0u)
        << text.substr(0, 200);
    const std::string lastNamed = "adpmap-" + std::to_string(1000 + named - 1) + "-WVWZZZ1KZAW123456-1.csv";
    EXPECT_NE(text.find("\n" + lastNamed + "\nand " + std::to_string(1000 - named) + " more."), std::string::npos)
        << "the count of the rest follows the last name: " << text.substr(text.size() - 120);

    // The real box, as the program shows it.
    const ShownBox box = ShowTheRealBox(dialogs_.shown[0].second, dialogs_.shown[0].first);
    ASSERT_TRUE(box.seen);
    EXPECT_TRUE(Inside(box.box, box.workArea)) << "box " << Describe(box.box) << ", screen " << Describe(box.workArea);
    EXPECT_TRUE(box.okShown);
    EXPECT_TRUE(Inside(box.ok, box.workArea)) << "OK " << Describe(box.ok) << ", screen " << Describe(box.workArea);
    EXPECT_TRUE(box.closedByClick) << "a click on OK closes the box";

    // A few are named all.
    maps_.Write("adpmap-1000-WVWZZZ1KZAW123456-1.csv", "a\n");
    PickReport(reportPath);
    ASSERT_EQ(frame_->mapList->GetCount(), 1u);
    fs::remove(maps_ / "adpmap-1000-WVWZZZ1KZAW123456-1.csv");
    dialogs_.shown.clear();
    PressCopy();
    ASSERT_FALSE(dialogs_.shown.empty());
    EXPECT_EQ(S(dialogs_.shown[0].second),
              "These files could not be read; the post holds an empty block for each:\n"
              "adpmap-1000-WVWZZZ1KZAW123456-1.csv");
}

TEST_F(DrumeltWindow, AFolderThatDoesNotExistGivesBackTheFolderInUse) {
    maps_.Write("adpmap-09-WVWZZZ1KZAW123456-1.csv", "a\n");
    Start();
    PickReport(testutil::Fixture("drumelt/report_en.txt"));
    wxTextCtrl* field = frame_->folderPicker->GetTextCtrl();
    ASSERT_NE(field, nullptr);
    const std::string settings = testutil::ReadBytes(program_ / "drumelt.txt");
    for (const wxString& typed : {P(maps_ / "no-such-folder"), wxString("relative/folder")}) {
        field->ChangeValue(typed);
        wxCommandEvent enter(wxEVT_TEXT_ENTER, field->GetId());
        enter.SetEventObject(field);
        enter.SetString(typed);
        field->GetEventHandler()->ProcessEvent(enter);
        Pump();
        EXPECT_EQ(frame_->logDir, MapFolder());
        EXPECT_EQ(S(field->GetValue()), S(MapFolder())) << "the field shows the folder that is searched";
        EXPECT_EQ(S(frame_->folderPicker->GetPath()), S(MapFolder()));
    }
    EXPECT_EQ(testutil::ReadBytes(program_ / "drumelt.txt"), settings);
    EXPECT_EQ(frame_->mapList->GetCount(), 1u);
    // A folder that exists is still taken after that.
    testutil::TempDir other;
    field->ChangeValue(P(other.path()));
    wxCommandEvent enter(wxEVT_TEXT_ENTER, field->GetId());
    enter.SetEventObject(field);
    field->GetEventHandler()->ProcessEvent(enter);
    Pump();
    EXPECT_EQ(frame_->logDir, P(other.path()) + wxFILE_SEP_PATH);
}

TEST_F(DrumeltWindow, QuickHelpWithoutItsPageSaysSo) {
    Start();
    ASSERT_FALSE(fs::exists(program_ / kHelpPageName));
    gtk_button_clicked(GTK_BUTTON(frame_->helpLink->GetHandle()));
    Pump();
    EXPECT_EQ(LastMessage().first, "Quick Help Guide");
    EXPECT_NE(LastMessage().second.find(S(P(program_ / kHelpPageName))), std::string::npos) << LastMessage().second;
    // With the page there, the link opens it and says nothing.
    program_.Write(kHelpPageName, "<html></html>");
    dialogs_.shown.clear();
    wxString opened;
    // Caught on its way up, where the window would hand it to the browser.
    frame_->Bind(wxEVT_HYPERLINK, [&opened](wxHyperlinkEvent& e) { opened = e.GetURL(); });
    gtk_button_clicked(GTK_BUTTON(frame_->helpLink->GetHandle()));
    Pump();
    EXPECT_TRUE(dialogs_.shown.empty());
    EXPECT_EQ(opened, frame_->helpLink->GetURL());
}

TEST_F(DrumeltWindow, TheBoxAfterSaveAsHasATitle) {
    Start();
    // The real box, shown as the program shows it; a timer reads its title and closes it.
    std::string title = "<no box>";
    wxTimer timer;
    int ticks = 0;
    timer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        ++ticks;
        GList* windows = gtk_window_list_toplevels();
        for (GList* w = windows; w; w = w->next) {
            if (!GTK_IS_MESSAGE_DIALOG(w->data) || !gtk_widget_get_visible(GTK_WIDGET(w->data))) continue;
            const char* t = gtk_window_get_title(GTK_WINDOW(w->data));
            title = t ? t : "";
            gtk_dialog_response(GTK_DIALOG(w->data), GTK_RESPONSE_OK);
        }
        g_list_free(windows);
        if (ticks > 50) timer.Stop();
    });
    timer.Start(100);
    WxDrumeltDialogs real;
    real.ShowMessage("Saved successfully at: /tmp/post.txt", "Message");
    EXPECT_EQ(title, "Message");
    real.ShowMessage("Please select the maps you wish to copy onto your post.", "Select your maps!");
    EXPECT_EQ(title, "Select your maps!");
    timer.Stop();
}

// A long build shows its progress bar; Escape pressed on it through the X
// server stops the build with no success said and the last post file in
// place; the next Copy! builds the whole post.
TEST_F(DrumeltWindow, CancelStopsALongBuild) {
    if (std::system("command -v xdotool >/dev/null 2>&1") != 0) GTEST_SKIP() << "xdotool is not installed";
    // 200 modules, each with its own 200 kB map: a post of some 40 MB.
    std::string report = "VIN: WVWZZZ1KZAW123456\n";
    for (int i = 1; i <= 200; ++i) {
        const std::string address = S(wxString::Format("%02X", i));
        report += "Address " + address + ": Module\n";
        maps_.Write("adpmap-" + address + "-WVWZZZ1KZAW123456-1.csv", std::string(200000, 'a') + "\n");
    }
    const fs::path reportFile = program_.Write("scan.txt", report);
    const std::string oldPost = "the post from before\r\n";
    Start();
    frame_->progressDelayMs = 0;
    PickReport(reportFile);
    ASSERT_EQ(frame_->mapList->GetCount(), 200u);

    // Escape goes to the bar as soon as it shows; on a busy machine the build
    // may still win the race, and the user presses Copy! again.
    const fs::path pressed = program_ / "pressed";
    for (int attempt = 0; attempt < 3; ++attempt) {
        maps_.Write("ChannelMapsPost.txt", oldPost);
        frame_->needsRebuild = true;
        dialogs_.shown.clear();
        fs::remove(pressed);
        // Each attempt's presser ends when told, so none is left for the build that must finish.
        const fs::path stop = program_ / ("stop" + std::to_string(attempt));
        const std::string script =
            "(for i in $(seq 3000); do [ -e '" + stop.string() + "' ] && break; "
            "id=$(xdotool search --onlyvisible --name '^Building the Post$' | head -1); "
            "if [ -n \"$id\" ]; then xdotool windowfocus $id key Escape && touch '" +
            pressed.string() + "'; break; fi; sleep 0.01; done; touch '" + stop.string() + "done') >/dev/null 2>&1 &";
        ASSERT_EQ(std::system(script.c_str()), 0);
        PressCopy();
        program_.Write(stop.filename().string(), "");
        for (int wait = 0; wait < 500 && !fs::exists(stop.string() + "done"); ++wait) wxMilliSleep(10);
        ASSERT_TRUE(fs::exists(stop.string() + "done")) << "the presser ended";
        if (frame_->collector.cancelled) break;
    }
    ASSERT_TRUE(frame_->collector.cancelled);
    EXPECT_TRUE(fs::exists(pressed));
    EXPECT_TRUE(dialogs_.shown.empty()) << "nothing of success: " << LastMessage().second;
    EXPECT_EQ(testutil::ReadBytes(maps_ / "ChannelMapsPost.txt"), oldPost);
    EXPECT_FALSE(fs::exists(maps_ / "ChannelMapsPost.txt.tmp"));
    EXPECT_FALSE(SaveAsEnabled());
    EXPECT_TRUE(frame_->collector.segments.empty());

    // Copy! again, left to finish: the whole post, in segments, the first on the clipboard.
    PressCopy();
    EXPECT_FALSE(frame_->collector.cancelled);
    ASSERT_FALSE(dialogs_.shown.empty());
    EXPECT_EQ(S(dialogs_.shown.back().second).rfind("200 file(s) were selected!", 0), 0u) << LastMessage().second;
    EXPECT_GT(fs::file_size(maps_ / "ChannelMapsPost.txt"), 200u * 200000u);
    EXPECT_TRUE(SaveAsEnabled());
    EXPECT_EQ(S(ClipboardText()), S(frame_->collector.segments.at(0)));
}

}  // namespace

namespace {
class TestApp : public wxApp {
public:
    bool OnInit() override { return true; }
};
}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (::testing::GTEST_FLAG(list_tests)) return RUN_ALL_TESTS();  // no display needed to list
    wxApp::SetInstance(new TestApp());
    int wxArgc = 1;
    char* wxArgv[] = {argv[0], nullptr};
    if (!wxEntryStart(wxArgc, wxArgv)) {
        std::fprintf(stderr, "cannot start wxWidgets (no display?)\n");
        return 1;
    }
    // A wx assertion fails the test instead of opening a box.
    wxSetAssertHandler([](const wxString& file, int line, const wxString& func, const wxString& cond,
                          const wxString& msg) {
        ADD_FAILURE() << "wx assertion " << cond.utf8_string() << " " << msg.utf8_string() << " in "
                      << func.utf8_string() << " at " << file.utf8_string() << ":" << line;
    });
    wxTheApp->CallOnInit();
    const int rc = RUN_ALL_TESTS();
    wxEntryCleanup();
    return rc;
}
