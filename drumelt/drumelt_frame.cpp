#include "drumelt_frame.h"

#include <wx/button.h>
#include <wx/checklst.h>
#include <wx/display.h>
#include <wx/filename.h>
#include <wx/filepicker.h>
#include <wx/hyperlink.h>
#include <wx/intl.h>
#include <wx/menu.h>
#include <wx/panel.h>
#include <wx/progdlg.h>
#include <wx/radiobut.h>
#include <wx/stattext.h>
#include <wx/statusbr.h>
#include <wx/stopwatch.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <system_error>

#ifdef __WXGTK3__
#include <gtk/gtk.h>
#endif

#include "drumelt_dialogs.h"
#include "drumelt_messages.h"
#include "drumelt_text.h"
#include "map_folder_picker.h"

namespace drumelt {

namespace fs = std::filesystem;

const long DrumeltFrame::ID_RADIOBUTTON1 = wxNewId();
const long DrumeltFrame::ID_RADIOBUTTON2 = wxNewId();
const long DrumeltFrame::ID_MAPLIST = wxNewId();
const long DrumeltFrame::ID_COMBOBOX1 = wxNewId();
const long DrumeltFrame::ID_BUTTON2 = wxNewId();
const long DrumeltFrame::ID_FILEPICKERCTRL1 = wxNewId();
const long DrumeltFrame::ID_DIRPICKERCTRL1 = wxNewId();
const long DrumeltFrame::ID_PANEL1 = wxNewId();
const long DrumeltFrame::ID_MENU_QUIT = wxNewId();
const long DrumeltFrame::ID_MENU_ABOUT = wxNewId();
const long DrumeltFrame::ID_MENU_SAVEAS = wxNewId();
const long DrumeltFrame::ID_MENU_SHOWALLMAPS = wxNewId();
const long DrumeltFrame::ID_STATUSBAR1 = wxNewId();
const long DrumeltFrame::ID_HELPLINK = wxNewId();

wxBEGIN_EVENT_TABLE(DrumeltFrame, wxFrame)
wxEND_EVENT_TABLE()

namespace {

// The post's progress while it is built: nothing for a short build, a bar
// with Cancel once it has taken longer than a moment. The bar keeps the
// window answering and, being modal, keeps Copy! from being pressed again.
class BuildProgress {
public:
    BuildProgress(wxWindow* parent, long delayMs) : parent_(parent), delayMs_(delayMs) {}
    bool operator()(uint64_t done, uint64_t total) {
        if (!dialog_) {
            if (watch_.Time() < delayMs_) return true;
            dialog_ = std::make_unique<wxProgressDialog>(
                wxGetTranslation("Building the Post"), wxGetTranslation("Writing ChannelMapsPost.txt..."), kRange,
                parent_, wxPD_APP_MODAL | wxPD_CAN_ABORT | wxPD_ELAPSED_TIME);
        }
        const int value = total == 0 ? 0 : static_cast<int>(done * kRange / total);
        // At the range the bar would close itself while the work goes on.
        return dialog_->Update(std::min(value, kRange - 1));
    }

private:
    static constexpr int kRange = 1000;
    wxWindow* parent_;
    long delayMs_;
    wxStopWatch watch_;
    std::unique_ptr<wxProgressDialog> dialog_;
};

// GTK draws a radio button's label wider and its circle taller than the
// classic 128 x 24 and 128 x 16: give both room so neither is clipped.
const wxSize kRadioSize(160, 24);
// GTK's drop-down arrow alone fills 40 pixels: widen the segment chooser so the
// chosen number stays readable.
const wxSize kSegmentChooserSize(76, 30);

void ShowBox(const Message& m) {
    Dialogs().ShowMessage(m.text, m.translate ? wxGetTranslation(m.caption) : m.caption);
}

// The same folder whatever trailing separators either text carries.
bool SameFolder(const wxString& a, const wxString& b) {
    auto norm = [](const wxString& s) {
        fs::path p = ToPath(s).lexically_normal();
        wxString t = FromPath(p);
        while (t.length() > 1 && wxFileName::IsPathSeparator(t.Last())) t.RemoveLast();
        return t;
    };
    return norm(a) == norm(b);
}

// GTK draws scroll bars over the content only while the pointer moves there,
// so a list that holds more rows than fit looks complete: show the bar always.
void ShowScrollBarAlways(wxWindow* list) {
#ifdef __WXGTK3__
    if (GTK_IS_SCROLLED_WINDOW(list->GetHandle()))
        gtk_scrolled_window_set_overlay_scrolling(GTK_SCROLLED_WINDOW(list->GetHandle()), FALSE);
#else
    (void)list;
#endif
}

}  // namespace

wxString HelpGuideUrl() { return wxFileName::FileNameToURL(wxFileName(ProgramFolder(), kHelpPageName)); }

DrumeltFrame::DrumeltFrame(wxWindow* parent, wxWindowID id) {
    const wxColour background(204, 224, 224);
    Create(parent, id, wxGetTranslation("Drumelt 0.9.4.0"), wxDefaultPosition, wxDefaultSize, wxDEFAULT_FRAME_STYLE,
           "wxID_ANY");
    SetMinSize(wxSize(800, 500));
    SetMaxSize(wxSize(800, 500));
    SetBackgroundColour(background);

    panel = new wxPanel(this, ID_PANEL1, wxPoint(200, 208), wxDefaultSize, wxTAB_TRAVERSAL, "ID_PANEL1");
    panel->SetBackgroundColour(background);

    measuringRadio = new wxRadioButton(panel, ID_RADIOBUTTON1, wxGetTranslation("Measuring Values"),
                                       wxPoint(75, 185), kRadioSize, wxRB_GROUP, wxDefaultValidator,
                                       "ID_RADIOBUTTON1");
    adaptationsRadio = new wxRadioButton(panel, ID_RADIOBUTTON2, wxGetTranslation("Adaptations"), wxPoint(75, 217),
                                         kRadioSize, 0, wxDefaultValidator, "ID_RADIOBUTTON2");
    // A radio group always has one button checked here: show the mode searches start in.
    adaptationsRadio->SetValue(true);
    segmentChooser = new SegmentChooser(panel, ID_COMBOBOX1, wxPoint(180, 265), kSegmentChooserSize, "ID_COMBOBOX1");
    copyButton = new wxButton(panel, ID_BUTTON2, wxGetTranslation("Copy!"), wxPoint(85, 250), wxSize(80, 56), 0,
                              wxDefaultValidator, "ID_BUTTON2");
    copyButton->Disable();
    mapList = new wxCheckListBox(panel, ID_MAPLIST, wxPoint(325, 5), wxSize(445, 410), 0, nullptr,
                                 wxLB_ALWAYS_SB);
    ShowScrollBarAlways(mapList);
    scanPicker = new wxFilePickerCtrl(panel, ID_FILEPICKERCTRL1, kDefaultScanDir, wxEmptyString, wxEmptyString,
                                      wxPoint(26, 58), wxSize(264, 23),
                                      wxFLP_USE_TEXTCTRL | wxFLP_OPEN | wxFLP_FILE_MUST_EXIST, wxDefaultValidator,
                                      "ID_FILEPICKERCTRL1");
    folderPicker = new MapFolderPicker(panel, ID_DIRPICKERCTRL1, logDir, wxPoint(26, 143), wxSize(264, 23),
                                       wxDIRP_USE_TEXTCTRL, "ID_DIRPICKERCTRL1");

    auto* fileMenu = new wxMenu();
    fileMenu->Append(ID_MENU_ABOUT, wxGetTranslation("About"), wxGetTranslation("About the application"));
    fileMenu->Append(ID_MENU_SAVEAS, wxGetTranslation("Save As"),
                     wxGetTranslation("Save your post in a specified location"));
    fileMenu->Append(ID_MENU_QUIT, wxGetTranslation("Quit\tAlt-F4"), wxGetTranslation("Quit the application"));
    auto* settingsMenu = new wxMenu();
    settingsMenu->AppendCheckItem(ID_MENU_SHOWALLMAPS, wxGetTranslation("Show All Maps"),
                                  wxGetTranslation("Show all Map files found regardless of date"));
    auto* menuBar = new wxMenuBar();
    menuBar->Append(fileMenu, wxGetTranslation("&File"));
    menuBar->Append(settingsMenu, wxGetTranslation("Settings"));
    SetMenuBar(menuBar);

    statusBar = new wxStatusBar(this, ID_STATUSBAR1, 0, "ID_STATUSBAR1");
    const int widths[1] = {-1};
    const int styles[1] = {wxSB_NORMAL};
    statusBar->SetFieldsCount(1, widths);
    statusBar->SetStatusStyles(1, styles);
    SetStatusBar(statusBar);

    helpLink = new wxHyperlinkCtrl(panel, ID_HELPLINK, "Quick Help Guide", HelpGuideUrl(), wxPoint(80, 320),
                                   wxDefaultSize, wxHL_DEFAULT_STYLE, "Quick Help Guide");
    fullsweepLabel = new wxStaticText(panel, wxID_ANY, "Fullsweep", wxPoint(28, 40), wxDefaultSize, 0, "Fullsweep");
    mapsLabel = new wxStaticText(panel, wxID_ANY, "Maps", wxPoint(28, 125), wxDefaultSize, 0, "Maps");
    vinLabel = new wxStaticText(panel, wxID_ANY, "VIN: None", wxPoint(28, 85), wxDefaultSize, 0, "VIN");

    segmentChooser->Hide();
    EnableSaveAs(false);

    collector.SetClipboard(&clipboard_);

    Bind(wxEVT_RADIOBUTTON, &DrumeltFrame::OnMeasuringValuesSelected, this, ID_RADIOBUTTON1);
    Bind(wxEVT_RADIOBUTTON, &DrumeltFrame::OnAdaptationsSelected, this, ID_RADIOBUTTON2);
    Bind(wxEVT_BUTTON, &DrumeltFrame::OnCopyClick, this, ID_BUTTON2);
    Bind(wxEVT_MENU, &DrumeltFrame::OnQuit, this, ID_MENU_QUIT);
    Bind(wxEVT_MENU, &DrumeltFrame::OnSaveAs, this, ID_MENU_SAVEAS);
    Bind(wxEVT_MENU, &DrumeltFrame::OnAbout, this, ID_MENU_ABOUT);
    Bind(wxEVT_MENU, &DrumeltFrame::OnShowAllMaps, this, ID_MENU_SHOWALLMAPS);
    Bind(wxEVT_FILEPICKER_CHANGED, &DrumeltFrame::OnScanFileChanged, this, ID_FILEPICKERCTRL1);
    Bind(wxEVT_DIRPICKER_CHANGED, &DrumeltFrame::OnMapFolderChanged, this, ID_DIRPICKERCTRL1);
    Bind(wxEVT_CHECKLISTBOX, &DrumeltFrame::OnMapListToggled, this, ID_MAPLIST);
    helpLink->Bind(wxEVT_HYPERLINK, &DrumeltFrame::OnHelpLink, this);

    LoadSettings();
    statusBar->SetStatusText("Current folder: " + logDir, 0);
}

DrumeltFrame::~DrumeltFrame() { collector.SetClipboard(nullptr); }

void DrumeltFrame::LoadSettings() {
    settingsPath = JoinPath(ProgramFolder(), settingsFileName);
    const SettingsDecision decision = DecideSettings(settingsPath, logDir);
    logDir = decision.logDir;
    switch (decision.action) {
        case SettingsAction::UseStored:
        case SettingsAction::KeepDefaultSilently:
            break;
        case SettingsAction::RewriteWithDefault:
            ShowBox(DefaultDirectoryMessage(logDir));
            StoreSettings();
            break;
        case SettingsAction::CreateWithDefault:
            StoreSettings();
            break;
    }
    folderPicker->SetPath(logDir);
}

void DrumeltFrame::StoreSettings() {
    // The folder stays in use for this run either way; the user learns it will not be remembered.
    if (!WriteSettings(settingsPath, logDir)) ShowBox(SettingsNotWrittenMessage(settingsPath));
}

void DrumeltFrame::EnableSaveAs(bool enable) { GetMenuBar()->Enable(ID_MENU_SAVEAS, enable); }

void DrumeltFrame::ListFoundMaps() {
    ShowBox(SelectMapsMessage());
    wxArrayString rows;
    for (const wxString& path : collector.GetMapFiles()) rows.Add(FileDrumelt::GetFileName(path));
    mapList->Append(rows);
    for (unsigned int i = 0; i < mapList->GetCount(); ++i) mapList->Check(i, true);
    copyButton->Enable();
}

size_t DrumeltFrame::UnreadNamesThatFit() const {
    // The box is centred on the screen and grows a line per name; a name longer
    // than the box is wide wraps. Beside the names it holds its caption, the
    // heading (two lines), the count of the rest, the OK button, its margins and
    // the window manager's title bar: about nine lines and 100 pixels.
    const int display = wxDisplay::GetFromWindow(this);
    const wxRect area = wxDisplay(display == wxNOT_FOUND ? 0u : static_cast<unsigned int>(display)).GetClientArea();
    const int line = std::max(GetCharHeight(), 1);
    int room = (area.GetHeight() - 100) / line - 9;
    size_t named = 0;
    constexpr size_t kCharsPerLine = 50;
    for (const wxString& name : collector.unreadFiles) {
        room -= static_cast<int>((std::max<size_t>(name.length(), 1) + kCharsPerLine - 1) / kCharsPerLine);
        if (room < 0) break;
        ++named;
    }
    return std::max<size_t>(named, 1);
}

void DrumeltFrame::OnScanFileChanged(wxFileDirPickerEvent&) {
    EnableSaveAs(false);
    mapList->Clear();
    needsRebuild = true;
    scanPath = scanPicker->GetPath();
    std::error_code ec;
    if (!IsAbsolutePath(scanPath) || !fs::is_regular_file(ToPath(scanPath), ec)) return;
    collector.ReadVin(scanPath);
    if (collector.IsVinValid()) {
        // The VIN is the report's text: an "&" in it is a character, not a mnemonic.
        vinLabel->SetLabelText("VIN: " + collector.vin);
        if (collector.FindMaps(scanPath, logDir, measuringMode, showAllMaps) > 0) {
            ListFoundMaps();
            mapsLoaded = true;
        } else {
            ShowBox(NoMapsMessage(false));
        }
    } else {
        vinLabel->SetLabel("VIN: None");
        ShowBox(NotFullsweepMessage());
        mapsLoaded = false;
    }
}

void DrumeltFrame::ModeSelected(bool measuring) {
    EnableSaveAs(false);
    needsRebuild = true;
    segmentChooser->Hide();
    const bool wasLoaded = mapsLoaded;
    measuringMode = measuring;
    if (!wasLoaded) return;
    mapList->Clear();
    scanPath = scanPicker->GetPath();
    collector.ReadVin(scanPath);
    if (collector.IsVinValid()) {
        if (collector.FindMaps(scanPath, logDir, measuringMode, showAllMaps) > 0)
            ListFoundMaps();
        else
            ShowBox(NoMapsMessage(true));
    } else {
        ShowBox(NotFullsweepMessage());
    }
}

void DrumeltFrame::OnMeasuringValuesSelected(wxCommandEvent&) { ModeSelected(true); }
void DrumeltFrame::OnAdaptationsSelected(wxCommandEvent&) { ModeSelected(false); }

void DrumeltFrame::OnMapFolderChanged(wxFileDirPickerEvent& event) {
    // The picker reports a typed path when the user is done with it (Enter or
    // leaving the field) and a folder picked in its dialog; a path that names
    // no folder, or the folder in use, changes nothing.
    const wxString chosen = folderPicker->GetPath();
    std::error_code ec;
    if (!IsAbsolutePath(chosen) || !fs::is_directory(ToPath(chosen), ec)) {
        // The field shows the folder that is searched, never one that is not.
        folderPicker->SetPath(logDir);
        return;
    }
    if (SameFolder(chosen, logDir)) return;
    EnableSaveAs(false);
    logDir = chosen + PathSeparator();
    StoreSettings();
    statusBar->SetStatusText("Current Folder: " + logDir, 0);
    OnScanFileChanged(event);
}

void DrumeltFrame::OnMapListToggled(wxCommandEvent&) {
    needsRebuild = true;
    // The post on hand no longer matches the ticks.
    EnableSaveAs(false);
}

void DrumeltFrame::OnHelpLink(wxHyperlinkEvent& event) {
    const fs::path page = ToPath(JoinPath(ProgramFolder(), kHelpPageName));
    std::error_code ec;
    if (fs::is_regular_file(page, ec)) {
        event.Skip();  // the link's own action opens it in the browser
        return;
    }
    ShowBox(HelpPageMissingMessage(FromPath(page)));
}

void DrumeltFrame::OnShowAllMaps(wxCommandEvent&) { showAllMaps = !showAllMaps; }

void DrumeltFrame::OnQuit(wxCommandEvent&) { Close(); }

void DrumeltFrame::OnAbout(wxCommandEvent&) { ShowBox(AboutMessage()); }

void DrumeltFrame::OnCopyClick(wxCommandEvent&) {
    const size_t listed = collector.mapFiles.size();
    std::vector<size_t> chosen;
    for (unsigned int n = 0; n < mapList->GetCount() && n < listed; ++n)
        if (mapList->IsChecked(n)) chosen.push_back(n);
    const int32_t ticked = static_cast<int32_t>(chosen.size());

    if (needsRebuild) {
        if (ticked == 0) {
            ShowBox(NoMapsTickedMessage());
            EnableSaveAs(false);
            return;
        }
        int32_t lines = 0;
        {
            BuildProgress progress(this, progressDelayMs);
            collector.SetProgress([&progress](uint64_t done, uint64_t total) { return progress(done, total); });
            lines = collector.BuildPostOfRows(scanPath, logDir, chosen);
            collector.SetProgress({});
        }
        if (collector.cancelled) {
            // The user stopped it: no post, nothing to report; the next Copy! builds again.
            EnableSaveAs(false);
            segmentChooser->Hide();
            return;
        }
        if (collector.outOfMemory) {
            // Nothing was built: the next Copy! tries again.
            ShowBox(OutOfMemoryMessage());
            EnableSaveAs(false);
            segmentChooser->Hide();
            return;
        }
        if (collector.segments.empty()) {
            // Neither the map folder nor the system's temporary folder took the post.
            ShowBox(CopyFailureMessage(false, false, FileDrumelt::PostFilePath(logDir)));
            EnableSaveAs(false);
            segmentChooser->Hide();
            return;
        }
        needsRebuild = false;
        EnableSaveAs(true);
        if (!collector.unreadFiles.empty()) ShowBox(UnreadFilesMessage(collector.unreadFiles, UnreadNamesThatFit()));
        if (!collector.lastCopyOk || !collector.postFileWritten)
            ShowBox(CopyFailureMessage(collector.lastCopyOk, collector.postFileWritten,
                                       FileDrumelt::PostFilePath(logDir)));
        // The post on the clipboard is a successful copy, even when ChannelMapsPost.txt could not be written.
        const bool done = collector.lastCopyOk;
        if (collector.segmented) {
            if (done) {
                ShowBox(SegmentedNotice());
                ShowBox(BuildSuccessMessage(ticked, lines, true));
            }
            segmentChooser->Show();
            segmentChooser->SetCount(static_cast<unsigned int>(collector.segments.size()));
            segmentChooser->SetSelection(0);
        } else {
            segmentChooser->Hide();
            if (done) ShowBox(BuildSuccessMessage(ticked, lines, false));
        }
        return;
    }

    if (collector.segmented) {
        const int k = segmentChooser->GetSelection();
        if (k == wxNOT_FOUND || k < 0 || static_cast<size_t>(k) >= collector.segments.size()) return;
        const int32_t lines = collector.CopySegmentToClipboard(k);
        if (collector.lastCopyOk)
            ShowBox(RecopySuccessMessage(k, lines));
        else
            ShowBox(CopyFailureMessage(false, true, wxString()));
    } else {
        const int32_t lines = collector.CopySegmentToClipboard(0);
        if (collector.lastCopyOk)
            ShowBox(RecopySuccessMessage(-1, lines));
        else
            ShowBox(CopyFailureMessage(false, true, wxString()));
    }
}

void DrumeltFrame::OnSaveAs(wxCommandEvent&) {
    // Never save a post that no longer matches the ticks.
    if (needsRebuild || collector.segments.empty()) return;
    const wxString path =
        Dialogs().AskSavePath(this, wxGetTranslation("Save Channel Map Post"), "Text files (*.txt)|*.txt");
    if (path.empty()) return;
    if (collector.SavePost(path))
        ShowBox(SavedMessage(path));
    else
        ShowBox(SaveFailedMessage(path));
}

}  // namespace drumelt
