#pragma once
// MainWindow, Ostrevik's main window. It shows one Fullsweep report with the
// decoded vehicle and hands dropped files to the tool windows. The window only
// puts results of the logic on its controls; the rules live in the logic files
// beside it. Its methods are spread over files by capability:
//   main_window.cpp           start, layout, settings, keys, context menu, Clear, start-up texts
//   main_window_report.cpp    OpenScanFile (the report reader's result onto the view)
//   main_window_opencar.cpp   OpenCar (report opening, make links, country flag)
//   main_window_intake.cpp    drops, the dispatcher timer, paste, system-menu commands
//   main_window_handlers.cpp  field, list and print handlers
//   main_window_lamp.cpp      OpenLampHexFile
//   main_window_links.cpp     link and program buttons
//   main_window_upload.cpp    the send-scan button and the upload
//   main_window_search.cpp    the search box and "Organize fullsweep files"
#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/frame.h>
#include <wx/imaglist.h>
#include <wx/menu.h>
#include <wx/panel.h>
#include <wx/statbmp.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/statusbr.h>
#include <wx/textctrl.h>
#include <wx/longlong.h>
#include <wx/timer.h>
#include <wx/treectrl.h>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "main/settings.h"
#include "platform/painted_captions.h"
#include "platform/list_drop_down.h"
#include "platform/text_view.h"

namespace ostrevik {

struct LinkButtons;

// System-menu command numbers (wxGTK has no system menu: they live in the
// window's "System" menu with the same numbers and texts).
enum SystemCommand { kCmdAbout = 100, kCmdInjectorCoding = 101, kCmdAnalyzeLogs = 103 };

struct VehicleDisplay;
class ReportSearchRun;
class ReportLoad;
struct LoadedReport;
struct ReportResult;

class MainWindow : public wxFrame {
public:
    MainWindow();
    ~MainWindow() override;

    // --- start, layout, settings, keys (main_window.cpp) ---
    void FormCreate();
    // What nothing on the first sight of the window shows is left until the
    // window is on the screen: the warning-lamp picture (looked up in the
    // icon theme, an SVG drawn), the bold font of the lamp-count field (empty
    // until a report is read; giving a control a font other than its own
    // measures both), the model-year list's rows (seen only when it opens)
    // and the names screen readers give the vehicle group's fields (their
    // captions are painted, not controls).
    void AfterShown();
    // Writes the settings; false (and a message shown) when the write failed.
    bool FormClose();
    // Sees every key first; returns true when the key was consumed.
    bool FormKeyDown(int keyCode);
    void editKeyDown(int keyCode);
    void FormCanResize(int& newWidth, int& newHeight, bool& resize);
    void FormResize();
    void RicheditDblClick();
    // overView: the menu opens over the report view.
    void richEditContextMenuPopup(bool overView);
    void Clear();
    void ShowText();
    void ShowInfoText();
    void CopyMarkedClick();

    // --- report (main_window_report.cpp) ---
    // False when a number that did not convert ended the reading (the message
    // was shown): the report opening stops there.
    bool OpenScanFile(const std::string& reportPath);
    // Reads the report on a worker thread: the view fills as it is read, the
    // list and the fields follow when the read has ended (all of it before
    // this returns when that takes only a moment); then `shown` runs, unless
    // a number that did not convert ended the reading. A later read and
    // closing the window drop this one.
    void ReadReportBeside(const std::string& reportPath, std::function<void()> shown);
    // True while a report is read beside the window.
    bool ReportReadRunning() const;

    // --- report opening (main_window_opencar.cpp) ---
    void OpenCar(const std::string& fileOrMode);
    void ShowMakeLinks();
    void ShowCountryFlag();
    // The vehicle decoders' field updates and messages onto the window.
    void ApplyVehicleDisplay(const VehicleDisplay& display);

    // --- intake and dispatch (main_window_intake.cpp) ---
    // Makes the window and every control a user may drop onto accept files.
    void RegisterDropTargets();
    // Paths dropped on the window (native, UTF-8).
    void WMDropFiles(const std::vector<std::string>& paths);
    void Timer1Timer();
    void InsertPaste2UDSadaptationfiles1Click();
    void WMSyscommand(int command);
    void Prog12BatHistClick();
    void ProgCompare();
    void ProgServHistClick();
    void ProgLampHexClick();
    void ProgBatCalcClick();

    // --- field, list and print handlers (main_window_handlers.cpp) ---
    void ComboBox1Change();
    void ComboBox3Click();
    void TreeView1Click();
    void StatusBar1Click();
    void _dvinClick(wxTextCtrl* field);
    void _dpowerDblClick();
    void _dmileageDblClick();
    void _dengineClick();
    void _mPrintClick();
    void _mPrintScreenClick();
    void _mCopyallClick();
    void _mFaultStatus1Click();
    void _mFaultpriorityClick();

    // --- link and program buttons (main_window_links.cpp) ---
    void BindLinkEvents();
    // _ProgStart1.._ProgStart5 and _ProgStart7.._ProgStart11, by button number.
    void ProgStart(int button);
    void knapClick(int button);  // knap1Click..knap5Click
    void Prog13CodingCompare();
    void Prog18Script();
    void _ddistrbDblClick();
    void _ddistrShopClick();
    void _manufactorlinkDblClick();
    void _manufactorlinkUSClick();
    void _dplateClick();
    void _dproducedClick();
    void _dengineDblClick();

    // --- scan upload (main_window_upload.cpp) ---
    void SendFSClick();
    void Startupload();

    // --- lamp configuration converter (main_window_lamp.cpp) ---
    void OpenLampHexFile(const std::string& mapPath);

    // --- search and report organising (main_window_search.cpp) ---
    // Runs the chosen search job on the search text (nothing for an empty text).
    void SearchClick();
    void _dsearchClick();
    void ComboBox2Enter();
    // itemIndex: the chosen entry of the job list; -1 when the user typed into it.
    void ComboBox2Change(int itemIndex);
    void Organizefiles();
    // True while a report-file search reads the reports.
    bool ReportSearchRunning() const;
    // The chosen search job: 0 acronyms, 1 web search, 2 report files.
    int SearchJob = 0;
    // The folder tree's context menu.
    wxMenu treeContextMenu;

    // Settings as read at start (link values hold targets after the split).
    MainSettings& Settings() { return settings_; }
    // The program title shown as caption.
    static wxString ProgramTitle();

    // Controls (public so the window tests can read them, as the design's
    // published fields are).
    wxPanel* Panel = nullptr;  // the top area holding the search and the vehicle group
    wxButton* SpeedButton1 = nullptr;  // the report view's height toggle
    ListDropDown* ComboBox2 = nullptr;  // the search job chooser
    wxTextCtrl* _dsearch = nullptr;  // the search text
    wxButton* Button1 = nullptr;  // runs the search
    wxTreeCtrl* TreeView1 = nullptr;  // the Logs folder tree
    std::array<wxButton*, 7> knap{};  // knap[1]..knap[6]: the link buttons
    wxComboBox* ComboBox3 = nullptr;  // the model-year list
    ListDropDown* ComboBox1 = nullptr;  // the fault-code list ("Search DTC")
    wxStaticBox* GroupBox1 = nullptr;  // the vehicle group
    wxTextCtrl* _dvin = nullptr;  // VIN
    wxTextCtrl* _dmyear = nullptr;  // model year
    wxTextCtrl* _dplate = nullptr;  // number plate
    wxTextCtrl* _dmake = nullptr;  // make
    wxTextCtrl* _dmodel = nullptr;  // model
    wxTextCtrl* _dvariant = nullptr;  // variant
    wxTextCtrl* _dmodeltype = nullptr;  // model type
    wxTextCtrl* _dplatform = nullptr;  // platform
    wxTextCtrl* _dproduced = nullptr;  // plant that produced the car
    wxTextCtrl* E_sfd = nullptr;  // the modules' software entries
    wxStaticText* _sfd = nullptr;  // caption of the software entries
    wxButton* _manufactorlink = nullptr;  // the make's home page
    wxButton* _manufactorlinkUS = nullptr;  // the make's North-American page
    wxTextCtrl* _dvol = nullptr;  // engine displacement
    wxTextCtrl* _dcyl = nullptr;  // cylinder label
    wxTextCtrl* _dpower = nullptr;  // engine power (hp or kW)
    wxTextCtrl* _dengine = nullptr;  // engine code
    wxTextCtrl* _dmileage = nullptr;  // odometer (km or mi)
    wxTextCtrl* E_MIL = nullptr;  // warning-lamp entries of the report
    wxTextCtrl* _ddtc = nullptr;  // number of fault codes
    wxTextCtrl* _decu = nullptr;  // number of modules
    wxTextCtrl* _ddistrb = nullptr;  // distributor of the car
    wxStaticBitmap* Image1 = nullptr;  // warning-lamp picture beside the fault count
    wxStaticBitmap* Image2 = nullptr;  // country flag
    // Prog[1]..Prog[18]: Prog[6] is Prog6Sendscan, Prog[12] is Prog12BatHist;
    // Prog[14]..Prog[17] do not exist.
    std::array<wxButton*, 19> Prog{};
    wxButton* Prog6Sendscan = nullptr;
    wxButton* Prog12BatHist = nullptr;
    TextView* Richedit = nullptr;  // the report view
    wxStatusBar* StatusBar1 = nullptr;  // the report's path
    wxTimer Timer1;  // the dispatcher of dropped files
    wxMenuBar* MainMenu1 = nullptr;
    wxImageList ImageList1;
    std::unique_ptr<PaintedCaptions> captions_;  // the vehicle group's fixed captions

    // The context menu's entries (built once).
    wxMenu richEditContextMenu;
    wxMenuItem* mCopyMarked = nullptr;
    wxMenuItem* mDeleteMarked = nullptr;

private:
    void BuildControls(const LinkButtons& links);
    void BuildMenus();
    void BindEvents();
    wxTextCtrl* AddEdit(wxWindow* parent, int x, int y, int w, int h, bool highlighted, bool readOnly = true);
    void OnCharHook(wxKeyEvent& event);
    void OnClose(wxCloseEvent& event);
    void OnMaximize(wxMaximizeEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnContextMenu(wxContextMenuEvent& event);
    void OnMenu(wxCommandEvent& event);
    void BindSearchEvents();
    void PollReportSearch();

    MainSettings settings_;
    bool closing_ = false;
    bool layoutPending_ = false;  // a size mode waits for the window to leave the maximised state
    bool dispatching_ = false;  // guards the timer against re-entry while a dialog is open
    bool dropBoxOpen_ = false;  // a drop's message box is open: the dispatcher waits for it
    int menusOpen_ = 0;  // a menu of this window is open: its keys are the menu's
    wxLongLong menuClosedAt_ = 0;  // when a menu of this window last closed (ms)
    // The running or last report-file search, and the paths of the found
    // reports in the order of the job list's entries.
    std::shared_ptr<ReportSearchRun> reportSearch_;
    std::vector<std::string> foundReportPaths_;
    bool comboTyped_ = false;  // a key went to the job list since its last change

    // The report read beside the window (main_window_report.cpp).
    enum class ReportShowing { Working, Waiting, Done };
    void ShowFaultCodes(const std::vector<std::string>& codes, size_t from, size_t to);
    bool ShowReportFields(const ReportResult& r);
    ReportShowing ShowMoreOfReport();
    void ShowMoreOfReportSoon();
    void OnReportIdle(wxIdleEvent& event);
    void StopReportRead();
    std::unique_ptr<ReportLoad> reportLoad_;
    unsigned reportReadNumber_ = 0;  // the read whose words the window listens to
    std::unique_ptr<LoadedReport> showing_;  // a read report going onto the window
    size_t codesShown_ = 0;
    bool reportIdleBound_ = false;
    std::function<void()> reportShown_;
};

}  // namespace ostrevik
