#pragma once
// TLBLForm, Ostrevik's main window. It shows one Fullsweep report with the
// decoded vehicle and hands dropped files to the tool windows. The window only
// puts results of the logic on its controls; the rules live in the logic files
// beside it. Its methods are spread over files by capability:
//   lbl_form.cpp           start, layout, settings, keys, context menu, Clear, start-up texts
//   lbl_form_report.cpp    OpenScanFile (the report reader's result onto the view)
//   lbl_form_opencar.cpp   OpenCar (report opening, make links, country flag)
//   lbl_form_intake.cpp    drops, the dispatcher timer, paste, system-menu commands
//   lbl_form_handlers.cpp  field, list and print handlers
//   lbl_form_lamp.cpp      OpenLampHexFile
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
#include <wx/timer.h>
#include <wx/treectrl.h>

#include <array>
#include <string>
#include <vector>

#include "main/settings.h"

namespace ostrevik {

// System-menu command numbers (wxGTK has no system menu: they live in the
// window's "System" menu with the same numbers and texts).
enum SystemCommand { kCmdAbout = 100, kCmdInjectorCoding = 101, kCmdAnalyzeLogs = 103 };

struct VehicleDisplay;

class TLBLForm : public wxFrame {
public:
    TLBLForm();
    ~TLBLForm() override;

    // --- start, layout, settings, keys (lbl_form.cpp) ---
    void FormCreate();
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

    // --- report (lbl_form_report.cpp) ---
    // False when a number that did not convert ended the reading (the message
    // was shown): the report opening stops there.
    bool OpenScanFile(const std::string& Fil1);

    // --- report opening (lbl_form_opencar.cpp) ---
    void OpenCar(const std::string& Filnavn);
    void ShowMakeLinks();
    void ShowCountryFlag();
    // The vehicle decoders' field updates and messages onto the window.
    void ApplyVehicleDisplay(const VehicleDisplay& display);

    // --- intake and dispatch (lbl_form_intake.cpp) ---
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

    // --- field, list and print handlers (lbl_form_handlers.cpp) ---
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

    // --- lamp configuration converter (lbl_form_lamp.cpp) ---
    void OpenLampHexFile(const std::string& Fil1);

    // Settings as read at start (link values hold targets after the split).
    MainSettings& Settings() { return settings_; }
    // The program title shown as caption.
    static wxString ProgramTitle();

    // Controls (public so the window tests can read them, as the design's
    // published fields are).
    wxPanel* Panel = nullptr;
    wxButton* SpeedButton1 = nullptr;
    wxComboBox* ComboBox2 = nullptr;
    wxTextCtrl* _dsearch = nullptr;
    wxButton* Button1 = nullptr;
    wxTreeCtrl* TreeView1 = nullptr;
    std::array<wxButton*, 7> knap{};  // knap[1]..knap[6]
    wxComboBox* ComboBox3 = nullptr;
    wxComboBox* ComboBox1 = nullptr;
    wxStaticBox* GroupBox1 = nullptr;
    wxTextCtrl* _dvin = nullptr;
    wxTextCtrl* _dmyear = nullptr;
    wxTextCtrl* _dplate = nullptr;
    wxTextCtrl* _dmake = nullptr;
    wxTextCtrl* _dmodel = nullptr;
    wxTextCtrl* _dvariant = nullptr;
    wxTextCtrl* _dmodeltype = nullptr;
    wxTextCtrl* _dplatform = nullptr;
    wxTextCtrl* _dproduced = nullptr;
    wxTextCtrl* E_sfd = nullptr;
    wxStaticText* _sfd = nullptr;
    wxButton* _manufactorlink = nullptr;
    wxButton* _manufactorlinkUS = nullptr;
    wxTextCtrl* _dvol = nullptr;
    wxTextCtrl* _dcyl = nullptr;
    wxTextCtrl* _dpower = nullptr;
    wxTextCtrl* _dengine = nullptr;
    wxTextCtrl* _dmileage = nullptr;
    wxTextCtrl* E_MIL = nullptr;
    wxTextCtrl* _ddtc = nullptr;
    wxTextCtrl* _decu = nullptr;
    wxTextCtrl* _ddistrb = nullptr;
    wxStaticBitmap* Image1 = nullptr;
    wxStaticBitmap* Image2 = nullptr;
    // Prog[1]..Prog[18]: Prog[6] is Prog6Sendscan, Prog[12] is Prog12BatHist;
    // Prog[14]..Prog[17] do not exist.
    std::array<wxButton*, 19> Prog{};
    wxButton* Prog6Sendscan = nullptr;
    wxButton* Prog12BatHist = nullptr;
    wxTextCtrl* Richedit = nullptr;
    wxStatusBar* StatusBar1 = nullptr;
    wxTimer Timer1;
    wxMenuBar* MainMenu1 = nullptr;
    wxImageList ImageList1;
    // Vehicle-group labels by their caption key ("Make:", "Hp.", ...).
    std::vector<wxStaticText*> GroupLabels;

    // The context menu's entries (built once).
    wxMenu richEditContextMenu;
    wxMenuItem* mCopyMarked = nullptr;
    wxMenuItem* mDeleteMarked = nullptr;

private:
    void BuildControls();
    void BuildMenus();
    void BindEvents();
    wxTextCtrl* AddEdit(wxWindow* parent, int x, int y, int w, int h, bool highlighted, bool readOnly = true);
    void OnCharHook(wxKeyEvent& event);
    void OnClose(wxCloseEvent& event);
    void OnMaximize(wxMaximizeEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnContextMenu(wxContextMenuEvent& event);
    void OnMenu(wxCommandEvent& event);

    MainSettings settings_;
    bool closing_ = false;
    bool layoutPending_ = false;  // a size mode waits for the window to leave the maximised state
    bool dispatching_ = false;  // guards the timer against re-entry while a dialog is open
    friend class TLBLFormIntake;
};

}  // namespace ostrevik
