#pragma once
// DrumeltFrame: Drumelt's one window. Controls sit at fixed places on one
// panel; the handlers are bound to control identifiers in the constructor and
// only move what FileDrumelt finds and builds onto the controls. Handlers are
// public so tests can call them like the toolkit does.
#include <wx/frame.h>

#include "collector.h"
#include "drumelt_settings.h"
#include "segment_chooser.h"
#include "wx_clipboard_target.h"

class wxButton;
class wxCheckListBox;
class wxDirPickerCtrl;
class wxFilePickerCtrl;
class wxFileDirPickerEvent;
class wxHyperlinkCtrl;
class wxHyperlinkEvent;
class wxPanel;
class wxRadioButton;
class wxStaticText;
class wxStatusBar;

namespace drumelt {

inline constexpr const char* kDefaultLogDir = "C:\\Kestrowe\\Pelorn\\Logs\\";
inline constexpr const char* kDefaultScanDir = "C:\\Kestrowe\\Pelorn\\Scans\\";
inline constexpr const char* kHelpPageName = "drumelt_help.html";
// The quick-help page installed beside the program, as a file:// address.
wxString HelpGuideUrl();

class DrumeltFrame : public wxFrame {
public:
    DrumeltFrame(wxWindow* parent, wxWindowID id = wxID_ANY);
    ~DrumeltFrame() override;

    void LoadSettings();

    void OnMeasuringValuesSelected(wxCommandEvent& event);
    void OnAdaptationsSelected(wxCommandEvent& event);
    void OnCopyClick(wxCommandEvent& event);
    void OnQuit(wxCommandEvent& event);
    void OnSaveAs(wxCommandEvent& event);
    void OnAbout(wxCommandEvent& event);
    void OnShowAllMaps(wxCommandEvent& event);
    void OnScanFileChanged(wxFileDirPickerEvent& event);
    void OnMapFolderChanged(wxFileDirPickerEvent& event);
    void OnMapListToggled(wxCommandEvent& event);
    // Opens the quick-help page, or says it is not there.
    void OnHelpLink(wxHyperlinkEvent& event);

    bool measuringMode = false;
    bool needsRebuild = true;
    bool mapsLoaded = false;
    bool showAllMaps = false;
    FileDrumelt collector;
    wxString scanPath;
    wxString settingsPath;
    wxString logDir = kDefaultLogDir;
    wxString settingsFileName = kSettingsFileName;
    // How long a post may take to build before a progress bar with Cancel shows.
    long progressDelayMs = 500;

    wxButton* copyButton = nullptr;
    wxFilePickerCtrl* scanPicker = nullptr;
    wxDirPickerCtrl* folderPicker = nullptr;
    wxPanel* panel = nullptr;
    wxRadioButton* measuringRadio = nullptr;
    wxRadioButton* adaptationsRadio = nullptr;
    wxCheckListBox* mapList = nullptr;
    SegmentChooser* segmentChooser = nullptr;
    wxStatusBar* statusBar = nullptr;
    wxHyperlinkCtrl* helpLink = nullptr;
    wxStaticText* fullsweepLabel = nullptr;
    wxStaticText* mapsLabel = nullptr;
    wxStaticText* vinLabel = nullptr;

    static const long ID_RADIOBUTTON1;
    static const long ID_RADIOBUTTON2;
    static const long ID_MAPLIST;
    static const long ID_COMBOBOX1;
    static const long ID_BUTTON2;
    static const long ID_FILEPICKERCTRL1;
    static const long ID_DIRPICKERCTRL1;
    static const long ID_PANEL1;
    static const long ID_MENU_QUIT;
    static const long ID_MENU_ABOUT;
    static const long ID_MENU_SAVEAS;
    static const long ID_MENU_SHOWALLMAPS;
    static const long ID_STATUSBAR1;
    static const long ID_HELPLINK;

private:
    void EnableSaveAs(bool enable);
    void StoreSettings();
    // The search shared by the report picker and the mode buttons.
    void SearchAndList(bool fromModeChange);
    void ListFoundMaps();
    void ModeSelected(bool measuring);
    // How many unread files the "Files Not Read" box can name and still fit the screen the window is on.
    size_t UnreadNamesThatFit() const;

    WxClipboardTarget clipboard_;

    wxDECLARE_EVENT_TABLE();
};

}  // namespace drumelt
