#include "main/main_window.h"

#include <wx/app.h>
#include <wx/time.h>
#include <wx/artprov.h>
#include <wx/clipbrd.h>
#include <wx/display.h>
#include <wx/menu.h>
#include <wx/settings.h>
#include <wx/tooltip.h>
#include <wx/weakref.h>

#include "app/app_state.h"
#include "main/main_window_logic.h"
#include "platform/ansi_text_file.h"
#include "platform/dialogs.h"
#include "platform/rtf_reader.h"
#include "platform/shell_open.h"
#include "platform/wx_platform.h"
#include "platform/wx_text.h"
#include "report/report_load.h"
#include "resources/strings.h"
#include "vehicle/vehicle_decoding.h"

namespace ostrevik {

namespace {
const wxColour kWindowColour(205, 224, 226);
const wxColour kFieldColour(189, 219, 236);

enum MenuId {
    ID_PrintScan = wxID_HIGHEST + 1,
    ID_PrintScreen,
    ID_CopyMarked,
    ID_DeleteMarked,
    ID_SelectAll,
    ID_FaultStatus,
    ID_FaultPriority,
    ID_PasteAdaptation,
};

// Rows the fault-code list shows when it drops down (a combo box's usual eight).
constexpr int kFaultCodeRows = 8;

// Caption and single border of the frame the window heights are given for.
constexpr int kFrameDecoration = 29;
// The window heights count a 20-pixel status bar inside the client area; wx
// keeps the status bar (and the menu bar) outside it, so the client area is
// that much shorter and the window grows by the bars it really has.
constexpr int kDesignStatusHeight = 20;

wxFont ArialFont() { return wxFont(8, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false, "Arial"); }

// The layout is in pixels for the original's font; where a caption the user
// set or a fixed text is wider than its control here, the control's font
// steps down (never below 6 points) until the text fits, the text itself kept.
// The sizes are tried by measuring, and the control is given only the one
// that fits: each font given to a GTK control restyles it.
// `fits` (when given) tells whether the text fits in the font returned.
wxFont FittedFont(wxWindow* control, wxFont font, const wxString& text, int width, bool* fits = nullptr) {
    int w = 0;
    control->GetTextExtent(text, &w, nullptr, nullptr, nullptr, &font);
    while (font.GetPointSize() > 6 && w > width) {
        font.SetPointSize(font.GetPointSize() - 1);
        control->GetTextExtent(text, &w, nullptr, nullptr, nullptr, &font);
    }
    if (fits) *fits = w <= width;
    return font;
}

// The fitted fonts differ from the control's only in size. A font given to a
// control is compared with its own by measuring both, and restyles it: it is
// given only where the size changes.
void SetFontIfResized(wxWindow* control, const wxFont& font) {
    if (font.GetPointSize() != control->GetFont().GetPointSize()) control->SetFont(font);
}

// A caption given again costs the toolkit a new label; the buttons are made
// with their captions.
void Relabel(wxButton* button, const wxString& caption) {
    if (button->GetLabel() != caption) button->SetLabel(caption);
}

void FitFontToWidth(wxWindow* control, const wxString& text, int width) {
    SetFontIfResized(control, FittedFont(control, control->GetFont(), text, width));
}

// A link button's caption: on one line in a smaller font where that fits,
// else wrapped onto two lines by the toolkit; the caption itself is kept.
// The button has the window's font (ArialFont) unless a smaller one is needed.
void FitCaption(wxButton* button, const wxString& caption) {
    Relabel(button, caption);
    const int width = button->GetSize().x - 12;
    bool fits = false;
    const wxFont font = FittedFont(button, ArialFont(), caption, width, &fits);
    if (fits) {
        SetFontIfResized(button, font);
        return;
    }
    SetFontIfResized(button, FittedFont(button, ArialFont(), CaptionOnTwoLines(caption), width));
    WrapButtonCaption(button);
}

// The generic tree draws its items in a font of its own, taken from the theme
// when it is made, and replaces it only when given a font other than the one
// it inherited from the window; each font given restyles the native widget.
// The window's font is made its items' font directly.
class FolderTree : public wxTreeCtrl {
public:
    using wxTreeCtrl::wxTreeCtrl;
    void DrawItemsIn(const wxFont& font) {
        m_normalFont = font;
        m_boldFont = font.Bold();
    }
};
}  // namespace

wxString MainWindow::ProgramTitle() { return FromUtf8(txt::MainCaption); }

MainWindow::MainWindow()
    : wxFrame(nullptr, wxID_ANY, ProgramTitle(), wxDefaultPosition, wxDefaultSize,
              wxDEFAULT_FRAME_STYLE & ~wxRESIZE_BORDER),
      Timer1(this),
      ImageList1(22, 11, true) {
    SetFont(ArialFont());
    // Read before the controls are made: the link buttons are made with their
    // captions (a caption given to a GTK button afterwards builds it a new label).
    settings_ = ReadMainSettings(AppState().ProgramFolder / "ostrevik.ini");
    BuildControls(SplitLinks(settings_));
    BuildMenus();
    BindEvents();
    BindSearchEvents();
    SetClientSize(kClientWidth, kNormalWindowHeight - kFrameDecoration - kDesignStatusHeight);
}

MainWindow::~MainWindow() {
    Timer1.Stop();
    StopReportRead();
    // A field reports losing the keyboard when the window goes away, and the
    // handlers of these fields use this window: they go first.
    ComboBox1->Destroy();
    ComboBox2->Destroy();
    _dengine->Destroy();
    delete mDeleteMarked;  // removed from the menu, so not owned by it
}

wxTextCtrl* MainWindow::AddEdit(wxWindow* parent, int x, int y, int w, int h, bool highlighted, bool readOnly) {
    auto* e = new wxTextCtrl(parent, wxID_ANY, "", wxPoint(x, y), wxSize(w, h), readOnly ? wxTE_READONLY : 0);
    if (highlighted) e->SetBackgroundColour(kFieldColour);
    return e;
}

void MainWindow::BuildControls(const LinkButtons& links) {
    Panel = new wxPanel(this, wxID_ANY);
    Panel->SetBackgroundColour(kWindowColour);
    wxPanel* p = Panel;

    SpeedButton1 = new wxButton(p, wxID_ANY, FromUtf8(txt::SupportTips), wxPoint(2, 2), wxSize(197, 24));
    // A report-file search may find thousands of reports: the list shows
    // three of them at a time and scrolls.
    ComboBox2 = new ListDropDown(p, wxPoint(204, 2), wxSize(224, 24), 3);
    _dsearch = new wxTextCtrl(p, wxID_ANY, "", wxPoint(433, 2), wxSize(121, 23), wxTE_CENTRE | wxTE_PROCESS_ENTER);
    Button1 = new wxButton(p, wxID_ANY, "?", wxPoint(554, 1), wxSize(40, 26));
    auto* tree = new FolderTree(p, wxID_ANY, wxPoint(3, 28), wxSize(100, 160),
                                wxTR_HAS_BUTTONS | wxTR_LINES_AT_ROOT | wxTR_HIDE_ROOT | wxTR_SINGLE);
    tree->DrawItemsIn(ArialFont());
    TreeView1 = tree;
    wxTreeItemId root = TreeView1->AddRoot("root");
    wxTreeItemId logs = TreeView1->AppendItem(root, "Logs");
    for (const char* make : {"Audi", "Bentley", "Other", "Seat", "Skoda", "Porsche", "VW"})
        TreeView1->AppendItem(logs, make);
    TreeView1->AppendItem(root, "Scans");
    for (int i = 1; i <= 6; ++i)
        knap[static_cast<size_t>(i)] = new wxButton(p, wxID_ANY, FromAnsi(links.knapCaption[static_cast<size_t>(i)]),
                                                    wxPoint(105, 27 + 23 * (i - 1)), wxSize(94, 22));
    // Its years are added once the window is on the screen (AfterShown).
    ComboBox3 = new wxComboBox(p, wxID_ANY, "", wxPoint(106, 166), wxSize(92, 22));
    KeepListArrowActive(ComboBox3);
    // A report may hold a hundred thousand fault codes.
    ComboBox1 = new ListDropDown(p, wxPoint(3, 191), wxSize(194, 24), kFaultCodeRows);

    // The vehicle group; its controls are placed relative to its corner.
    const int gx = 201, gy = 22;
    GroupBox1 = new wxStaticBox(p, wxID_ANY, "", wxPoint(gx, gy), wxSize(394, 191));
    wxTextCtrl** fields[] = {&_dvin, &_dmyear, &_dplate, &_dmake, &_dmodel, &_dvariant, &_dmodeltype, &_dplatform, &_dproduced};
    for (int i = 0; i < 9; ++i) *fields[i] = AddEdit(p, gx + 238, gy + 10 + 20 * i, 153, 19, true);
    // The group's fixed captions are painted on the panel (PaintedCaptions).
    captions_ = std::make_unique<PaintedCaptions>(p);
    const char* labels[] = {"VIN:", txt::LblModelYear, txt::LblPlate, txt::LblMake, txt::LblModel,
                            txt::LblVariant, txt::LblModelType, txt::LblPlatform, txt::LblLocation};
    for (int i = 0; i < 9; ++i) {
        // The flag stands left of the plant field: its caption ends before the flag.
        const int labelX = i == 8 ? gx + 136 : gx + 160;
        captions_->Add(FromUtf8(labels[i]), wxRect(labelX, gy + 12 + 20 * i, 76, 16), PaintedCaptions::Right);
    }
    _sfd = new wxStaticText(p, wxID_ANY, "SFD", wxPoint(gx + 4, gy + 12));
    E_sfd = AddEdit(p, gx + 29, gy + 10, 182, 17, true);
    _manufactorlink = new wxButton(p, wxID_ANY, "", wxPoint(gx + 41, gy + 28), wxSize(114, 22));
    _manufactorlinkUS = new wxButton(p, wxID_ANY, "", wxPoint(gx + 41, gy + 51), wxSize(114, 22));
    _dvol = AddEdit(p, gx + 4, gy + 90, 28, 19, false);
    _dcyl = AddEdit(p, gx + 33, gy + 90, 48, 19, false);
    _dpower = AddEdit(p, gx + 83, gy + 90, 40, 19, true);
    _dengine = AddEdit(p, gx + 125, gy + 90, 40, 19, true, false);
    const std::pair<const char*, wxPoint> rowLabels[] = {
        {txt::LblEngine, wxPoint(gx + 125, gy + 75)}, {txt::LblHp, wxPoint(gx + 83, gy + 75)},
        {txt::LblMileage, wxPoint(gx + 4, gy + 115)}};
    for (const auto& [text, at] : rowLabels) captions_->Add(FromUtf8(text), wxRect(at, wxSize()), PaintedCaptions::Left);
    _dmileage = AddEdit(p, gx + 4, gy + 130, 80, 19, true);
    E_MIL = AddEdit(p, gx + 114, gy + 130, 44, 19, true);
    E_MIL->SetForegroundColour(*wxRED);  // and bold (AfterShown)
    _ddtc = AddEdit(p, gx + 4, gy + 169, 37, 19, false);
    _decu = AddEdit(p, gx + 43, gy + 169, 37, 19, false);
    _ddistrb = AddEdit(p, gx + 83, gy + 170, 40, 19, true);
    // Its picture comes from the icon theme once the window is on the screen (AfterShown).
    Image1 = new wxStaticBitmap(p, wxID_ANY, wxNullBitmap, wxPoint(gx + 87, gy + 125), wxSize(24, 24));
    Image2 = new wxStaticBitmap(p, wxID_ANY, wxNullBitmap, wxPoint(gx + 215, gy + 174), wxSize(22, 11));

    const int cols[] = {2, 102, 200, 298, 396, 494};
    auto progCaption = [&links](size_t i) {
        return i == 6 ? FromUtf8(txt::Sendscan) : i == 12 ? FromUtf8(txt::BHistory) : FromAnsi(links.progCaption[i]);
    };
    for (size_t i = 0; i < 6; ++i) {
        Prog[i + 1] = new wxButton(p, wxID_ANY, progCaption(i + 1), wxPoint(cols[i], 217), wxSize(98, 24));
        Prog[i + 7] = new wxButton(p, wxID_ANY, progCaption(i + 7), wxPoint(cols[i], 242), wxSize(98, 24));
    }
    Prog6Sendscan = Prog[6];
    Prog12BatHist = Prog[12];
    Prog[13] = new wxButton(p, wxID_ANY, progCaption(13), wxPoint(2, 267), wxSize(98, 24));
    Prog[18] = new wxButton(p, wxID_ANY, progCaption(18), wxPoint(494, 267), wxSize(98, 24));
    Prog[13]->Hide();
    Prog[13]->Disable();
    Prog[18]->Hide();
    Prog[18]->Disable();

    Richedit = new TextView(p, wxID_ANY, wxPoint(2, kNormalViewTop), wxSize(592, kNormalViewHeight));
    Richedit->SetFont(ArialFont());

    // Without the status bar's own tips for cut-off texts, which would replace its hint.
    StatusBar1 = CreateStatusBar(2, wxSTB_SIZEGRIP | wxSTB_ELLIPSIZE_END | wxFULL_REPAINT_ON_RESIZE);
    int widths[] = {490, 90};
    StatusBar1->SetStatusWidths(2, widths);
    // Tall enough for the accents of capitals ("Å", "É") above the text.
    int textHeight = 0, descent = 0, leading = 0;
    StatusBar1->GetTextExtent(wxString::FromUTF8("\xC3\x85\xC3\x89gy"), nullptr, &textHeight, &descent, &leading);
    StatusBar1->SetMinHeight(textHeight + leading + 8);

    // The design's minimum outer size, 600 x 253, less a single border on
    // each side, the caption and the status bar: it never widens the window
    // past its client width of 596.
    SetMinClientSize(wxSize(600 - 4, 253 - kFrameDecoration - kDesignStatusHeight));
}

void MainWindow::BuildMenus() {
    // The design's menu holds a hidden "About..." entry; the system-menu
    // commands go to a "System" menu here, with their numbers and texts.
    MainMenu1 = new wxMenuBar();
    auto* system = new wxMenu();
    system->Append(kCmdAbout, FromUtf8(txt::SysAbout));
    system->Append(kCmdInjectorCoding, FromUtf8(txt::SysInjectorCoding));
    system->Append(kCmdAnalyzeLogs, FromUtf8(txt::SysAnalyzeLogs));
    MainMenu1->Append(system, "&System");
    SetMenuBar(MainMenu1);

    richEditContextMenu.AppendSeparator();
    richEditContextMenu.Append(ID_PrintScan, FromUtf8(txt::MenuPrintScan));
    richEditContextMenu.Append(ID_PrintScreen, FromUtf8(txt::MenuPrintScreen));
    richEditContextMenu.AppendSeparator();
    mCopyMarked = richEditContextMenu.Append(ID_CopyMarked, FromUtf8(txt::MenuCopyMarked));
    // "Delete marked" exists hidden: wx menus cannot hide an entry, so it is
    // created and removed again (kept for the command's number).
    mDeleteMarked = richEditContextMenu.Append(ID_DeleteMarked, FromUtf8(txt::MenuDeleteMarked));
    richEditContextMenu.Remove(mDeleteMarked);
    richEditContextMenu.Append(ID_SelectAll, FromUtf8(txt::MenuSelectAll));
    richEditContextMenu.AppendSeparator();
    richEditContextMenu.Append(ID_FaultStatus, FromUtf8(txt::MenuFaultStatus));
    richEditContextMenu.Append(ID_FaultPriority, FromUtf8(txt::MenuFaultPriority));
    richEditContextMenu.AppendSeparator();
    richEditContextMenu.Append(ID_PasteAdaptation, FromUtf8(txt::MenuPasteAdaptation));
}

void MainWindow::BindEvents() {
    Bind(wxEVT_CHAR_HOOK, &MainWindow::OnCharHook, this);
    // GTK hands the Esc that closes a menu to the window as well, sometimes
    // while the menu is open, sometimes just after it has closed.
    Bind(wxEVT_MENU_OPEN, [this](wxMenuEvent& e) {
        ++menusOpen_;
        e.Skip();
    });
    Bind(wxEVT_MENU_CLOSE, [this](wxMenuEvent& e) {
        menusOpen_ = std::max(0, menusOpen_ - 1);
        menuClosedAt_ = wxGetLocalTimeMillis();
        e.Skip();
    });
    Bind(wxEVT_CLOSE_WINDOW, &MainWindow::OnClose, this);
    Bind(wxEVT_MAXIMIZE, &MainWindow::OnMaximize, this);
    Bind(wxEVT_SIZE, &MainWindow::OnSize, this);
    Bind(wxEVT_MENU, &MainWindow::OnMenu, this);
    Bind(wxEVT_TIMER, [this](wxTimerEvent&) { Timer1Timer(); }, Timer1.GetId());
    Richedit->Bind(wxEVT_CONTEXT_MENU, &MainWindow::OnContextMenu, this);
    Panel->Bind(wxEVT_CONTEXT_MENU, &MainWindow::OnContextMenu, this);
    Richedit->Bind(wxEVT_LEFT_DCLICK, [this](wxMouseEvent&) { RicheditDblClick(); });
    SpeedButton1->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { ShowInfoText(); });
    TreeView1->Bind(wxEVT_KEY_DOWN, [this](wxKeyEvent& e) {
        editKeyDown(e.GetKeyCode());
        e.Skip();
    });
    // A click opens the dialog, not a change of selection: moving through the
    // tree with the arrow keys must not open it at every step, and a click on
    // the node already selected (after a cancelled dialog) must open it again.
    // Handled once the click is over, so the tree has selected the node.
    TreeView1->Bind(wxEVT_LEFT_UP, [this](wxMouseEvent& e) {
        CallAfter([this] { TreeView1Click(); });
        e.Skip();
    });
    ComboBox1->Bind(wxEVT_COMBOBOX, [this](wxCommandEvent&) { ComboBox1Change(); });
    // A code typed into the box opens its wiki page on a double-click.
    ComboBox1->Bind(wxEVT_LEFT_DCLICK, [this](wxMouseEvent& e) {
        ComboBox1Change();
        e.Skip();
    });
    ComboBox3->Bind(wxEVT_COMBOBOX, [this](wxCommandEvent&) { ComboBox3Click(); });
    StatusBar1->Bind(wxEVT_LEFT_UP, [this](wxMouseEvent& e) {
        StatusBar1Click();
        e.Skip();
    });
    for (wxTextCtrl* f : {_dvin, _dmyear, _dmake, _dmodel, _dvariant, _dmodeltype, _dplatform, E_sfd, E_MIL})
        f->Bind(wxEVT_LEFT_DCLICK, [this, f](wxMouseEvent&) { _dvinClick(f); });
    _dpower->Bind(wxEVT_LEFT_DCLICK, [this](wxMouseEvent&) { _dpowerDblClick(); });
    _dmileage->Bind(wxEVT_LEFT_DCLICK, [this](wxMouseEvent&) { _dmileageDblClick(); });
    _dengine->Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& e) {
        _dengineClick();
        e.Skip();
    });
    Prog12BatHist->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Prog12BatHistClick(); });
    BindLinkEvents();
}

void MainWindow::FormCreate() {
    OstrevikState& st = AppState();
    // 1-2
    st.SiteSelector = 2;
    RegisterDropTargets();
    // 3: the system-menu commands are in the "System" menu (BuildMenus).
    // 4-5
    st.VehicleData = TGroups();
    st.CellVoltages.fill(0);
    st.DtcList.clear();
    st.ModuleVersions.clear();
    st.ModuleCount = st.SubModuleIndex = st.DistributorIndex = 0;
    st.CountryName.clear();
    st.ShownScanFileName.clear();
    st.ScanFileName.clear();
    st.DtcCount = 0;
    st.PowerInHp = st.MileageInKm = true;
    st.PathFromDialog = false;
    st.MakeCode = 0;
    // 6: the program folder and the first argument are set by the program start.
    st.CommandLinePending = true;
    // 7: the lamp converter's name tables are constant data of the converter.
    // 8: the settings were read when the window was made (MainWindow). 9
    st.EmailHistory = settings_.EmailHistory;
    LinkButtons links = SplitLinks(settings_);
    for (int i = 1; i <= 19; ++i) settings_.Links[static_cast<size_t>(i)] = links.target[static_cast<size_t>(i)];
    for (int i = 1; i <= 6; ++i) FitCaption(knap[static_cast<size_t>(i)], FromAnsi(links.knapCaption[static_cast<size_t>(i)]));
    for (int i : {1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 13, 18})
        Relabel(Prog[static_cast<size_t>(i)], FromAnsi(links.progCaption[static_cast<size_t>(i)]));
    // 10
    TreeView1->ExpandAll();
    SetPosition(wxPoint(settings_.ScreenX, settings_.ScreenY));
    // 11: the make table with a one-blank VIN leaves Make at "Unknown".
    VehicleContext startCtx(st);
    FindMake(startCtx, " ");
    // 12: GTK shows tool tips for as long as the pointer rests; the pause is
    // kept for platforms that honour it.
    wxToolTip::SetAutoPop(settings_.HintDelay);
    // 13
    Richedit->SetMargins(4, 2);
    // 14
    ComboBox1->SetValue(FromUtf8(txt::SearchDtc));
    ComboBox2->Clear();
    for (const char* job : txt::SearchJobs) ComboBox2->Append(FromUtf8(job));
    ComboBox2->SetValue(FromUtf8(txt::ChooseSearchJob));
    ComboBox3->SetValue(FromUtf8(txt::ModelYear));
    // Beside the drop-down arrow.
    FitFontToWidth(ComboBox3, ComboBox3->GetValue(), ComboBox3->GetSize().x - 44);
    StatusBar1->SetStatusText(FromUtf8(txt::StatusF1), 0);
    Relabel(Prog6Sendscan, FromUtf8(txt::Sendscan));
    Relabel(Prog12BatHist, FromUtf8(txt::BHistory));
    _dsearch->SetValue(FromUtf8(txt::SearchAbbreviation));
    Relabel(SpeedButton1, FromUtf8(txt::SupportTips));
    for (int i = 1; i <= 5; ++i) knap[static_cast<size_t>(i)]->SetToolTip(FromUtf8(txt::HintExternalLinks));
    knap[6]->SetToolTip(FromUtf8(txt::HintShop));
    Prog[1]->SetToolTip(FromUtf8(txt::HintStartPelorn));
    Prog12BatHist->SetToolTip(FromUtf8(txt::HintBatHist));
    Prog6Sendscan->SetToolTip(FromUtf8(txt::HintSendscan));
    _manufactorlink->SetToolTip(FromUtf8(txt::HintManufactorLink));
    _manufactorlinkUS->SetToolTip(FromUtf8(txt::HintManufactorLinkUS));
    _ddistrb->SetToolTip(FromUtf8(txt::HintDistributor));
    _decu->SetToolTip(FromUtf8(txt::HintEcu));
    _dengine->SetToolTip(FromUtf8(txt::HintEngine));
    for (wxTextCtrl* f : {_dmake, _dmodel, _dmodeltype, _dmyear, _dplate, _dplatform, _dvariant})
        f->SetToolTip(FromUtf8(txt::HintCopyData));
    _dmileage->SetToolTip(FromUtf8(txt::HintMileage));
    _dpower->SetToolTip(FromUtf8(txt::HintPower));
    _dproduced->SetToolTip(FromUtf8(txt::HintProduced));
    _dsearch->SetToolTip(FromUtf8(txt::HintSearch));
    _dvin->SetToolTip(FromUtf8(txt::HintVin));
    E_sfd->SetToolTip(FromUtf8(txt::HintSfd));
    _sfd->SetToolTip(FromUtf8(txt::HintSfdLabel));
    E_MIL->SetToolTip(FromUtf8(txt::HintMil));
    ComboBox1->SetToolTip(FromUtf8(txt::HintDtcList));
    ComboBox2->SetToolTip(FromUtf8(txt::HintFoundFiles));
    ComboBox3->SetToolTip(FromUtf8(txt::HintModelYear));
    StatusBar1->SetToolTip(FromUtf8(txt::HintStatusBar));
    TreeView1->SetToolTip(FromUtf8(txt::HintTree));
    Richedit->SetToolTip(FromUtf8(txt::HintReportView));
    // 15: the Danish text set is recognised by its word for "Unknown".
    if (std::string(txt::Unknown) == "Ukendt") _dplate->SetToolTip(FromUtf8(txt::HintPlate));
    // 16
    ShowText();
    // 17: the drop targets were registered in step 2.
    Timer1.Start(500);
}

void MainWindow::AfterShown() {
    // The model years are seen only when the list opens, and each row of the
    // native list is a menu item: 41 widgets the first window need not wait for.
    for (const auto& row : ModelYearCodes()) ComboBox3->Append(row.tic + " " + row.year);
    Image1->SetBitmap(wxArtProvider::GetBitmap(wxART_WARNING, wxART_OTHER, wxSize(24, 24)));
    E_MIL->SetFont(ArialFont().Bold());
    // A screen reader names each field of the vehicle group by its caption.
    wxTextCtrl* fields[] = {_dvin, _dmyear, _dplate, _dmake, _dmodel, _dvariant, _dmodeltype, _dplatform, _dproduced,
                            _dengine, _dpower, _dmileage};
    for (size_t i = 0; i < std::size(fields) && i < captions_->captions().size(); ++i)
        SetAccessibleName(fields[i], captions_->captions()[i].text);
}

bool MainWindow::FormClose() {
    const OstrevikState& st = AppState();
    wxPoint at = GetPosition();
    std::filesystem::path ini = st.ProgramFolder / "ostrevik.ini";
    if (!WriteMainSettingsAtClose(ini, at.x, at.y, st.EmailHistory)) {
        Dialogs().Message(std::string(txt::SettingsNotSaved) + ini.string(), MsgKind::Error);
        return false;
    }
    return true;
}

bool MainWindow::FormKeyDown(int keyCode) {
    switch (keyCode) {
        case WXK_RETURN:
        case WXK_NUMPAD_ENTER:
            // Enter in the search box runs the search job; elsewhere nothing.
            if (FindFocus() == _dsearch) SearchClick();
            return false;
        case WXK_ESCAPE:
            // The Esc reaches no control: the window closes, the program ends.
            Close();
            return true;
        case WXK_F1:
            ShellOpenFile((AppState().ProgramFolder / "Ostrevik.pdf").string(), "");
            return true;
        default:
            return false;
    }
}

void MainWindow::editKeyDown(int keyCode) {
    if (keyCode == WXK_RETURN || keyCode == WXK_NUMPAD_ENTER) TreeView1Click();
}

void MainWindow::FormCanResize(int& newWidth, int& newHeight, bool& resize) {
    (void)newHeight;
    CanResizeResult r = CanResize(IsMaximized(), AppState().TallMode, newWidth);
    AppState().TallMode = r.tallMode;
    if (r.restoreNormal) Maximize(false);
    resize = r.allowResize;
    if (r.setHeight > 0) FormResize();
}

void MainWindow::FormResize() {
    if (IsMaximized() || IsIconized()) return;
    int desktopHeight = wxDisplay(static_cast<unsigned>(std::max(0, wxDisplay::GetFromWindow(this)))).GetClientArea().height;
    SizeLayout l = LayoutFor(AppState().TallMode, desktopHeight);
    // The layout's heights are outer heights of a frame with a single border
    // and a caption; the menu bar and status bar here come on top of them.
    int clientHeight = l.windowHeight - kFrameDecoration - kDesignStatusHeight;
    if (GetClientSize() != wxSize(l.clientWidth, clientHeight)) SetClientSize(l.clientWidth, clientHeight);
    if (AppState().TallMode) {
        Richedit->SetSize(2, kNormalViewTop, 592, std::max(50, l.viewHeight));
    } else if (Richedit->GetSize().y != kNormalViewHeight && Richedit->GetSize().y != kTallViewHeight) {
        Richedit->SetSize(2, kNormalViewTop, 592, kNormalViewHeight);
    }
}

void MainWindow::RicheditDblClick() {
    wxRect r = Richedit->GetRect();
    ViewPlacement next = ToggleReportView({r.y, r.height});
    if (next.height != r.height) {
        Richedit->SetSize(r.x, next.top, r.width, next.height);
        Richedit->Raise();
    }
}

void MainWindow::richEditContextMenuPopup(bool overView) {
    long from = 0, to = 0;
    Richedit->GetSelection(&from, &to);
    mCopyMarked->Enable(overView && to > from);
}

void MainWindow::CopyMarkedClick() {
    wxString marked = Richedit->GetStringSelection();
    if (!marked.empty()) ClipboardSetText(ToUtf8(marked));
}

void MainWindow::Clear() {
    AppState().ClearReport();
    Richedit->Clear();
    for (wxTextCtrl* f : {_dvin, _dmyear, _dplate, _dmake, _dmodel, _dvariant, _dmodeltype, _dplatform, _dproduced,
                          _decu, _ddtc, _dmileage, _dengine, _dpower, _dcyl, _dvol})
        f->ChangeValue("");
    // The power-per-litre figure belongs to the engine just cleared.
    _dvol->UnsetToolTip();
    ComboBox1->Clear();
    ComboBox1->SetValue(FromUtf8(txt::SearchDtc));
    ComboBox2->SetValue(FromUtf8(txt::ChooseSearchJob));
    StatusBar1->SetStatusText("", 0);
    StatusBar1->SetStatusText("", 1);
}

void MainWindow::ShowText() {
    const std::string& name = settings_.StartInfoLink;
    if (name.empty()) return;
    std::string bytes;
    if (!ReadFileBytes(AppState().ProgramFolder / name, bytes)) {
        Dialogs().Message(txt::NoFullsweepFound, MsgKind::Error);
        return;
    }
    RtfDocument doc;
    if (!ParseRtf(bytes, doc)) {
        // Not rich text: shown as it is, as the rich edit would.
        Richedit->ChangeValue(FromAnsi(bytes));
        return;
    }
    std::string all;
    std::vector<wxTextAttr> looks(doc.runs.size());
    for (size_t i = 0; i < doc.runs.size(); ++i) {
        const RtfRun& run = doc.runs[i];
        all += run.text;
        if (run.bold) looks[i].SetFontWeight(wxFONTWEIGHT_BOLD);
        if (!run.colour.automatic) looks[i].SetTextColour(wxColour(run.colour.r, run.colour.g, run.colour.b));
        if (run.bold || !run.colour.automatic) Richedit->PrepareLook(looks[i]);
    }
    Richedit->Fill(all, {});
    // Styles by range once the text is set (byte offsets): fast for any length.
    long at = 0;
    for (size_t i = 0; i < doc.runs.size(); ++i) {
        const long len = static_cast<long>(doc.runs[i].text.size());
        if (looks[i].HasFontWeight() || looks[i].HasTextColour()) Richedit->SetStyle(at, at + len, looks[i]);
        at += len;
    }
}

void MainWindow::ShowInfoText() {
    Richedit->Clear();
    OstrevikState& st = AppState();
    st.SupportTipLines = SupportTipTexts();
    std::string all;
    std::vector<std::pair<long, long>> boldRanges;
    for (size_t i = 0; i < st.SupportTipLines.size(); ++i) {
        const std::string& line = st.SupportTipLines[i];
        long start = static_cast<long>(all.size());
        all += line;
        if (SupportTipIsBold(static_cast<int>(i))) boldRanges.push_back({start, start + static_cast<long>(line.size())});
        if (i + 1 < st.SupportTipLines.size()) all += "\n";
    }
    Richedit->Fill(all, {});
    wxTextAttr bold;
    bold.SetFontWeight(wxFONTWEIGHT_BOLD);
    for (auto [from, to] : boldRanges)
        if (to > from) Richedit->SetStyle(from, to, bold);
}

void MainWindow::OnCharHook(wxKeyEvent& event) {
    // Esc closes an open menu or drop-down list, never the program: while
    // one is open the key goes on to it, which closes it; the same Esc handed
    // to the window again just after a menu closed is dropped.
    if (event.GetKeyCode() == WXK_ESCAPE &&
        (menusOpen_ > 0 || ComboBox1->IsPopupShown() || ComboBox2->IsPopupShown())) {
        event.Skip();
        return;
    }
    if (event.GetKeyCode() == WXK_ESCAPE && wxGetLocalTimeMillis() - menuClosedAt_ < 300) return;
    if (!FormKeyDown(event.GetKeyCode())) event.Skip();
}

void MainWindow::OnClose(wxCloseEvent& event) {
    if (!closing_) {
        closing_ = true;
        Timer1.Stop();
        StopReportRead();
        FormClose();
    }
    // The program ends with the main window: the tool windows go with it.
    for (wxWindow* child : GetChildren())
        if (child->IsTopLevel()) child->Destroy();
    Destroy();
    event.Skip(false);
}

void MainWindow::OnMaximize(wxMaximizeEvent& event) {
    int w = wxDisplay(static_cast<unsigned>(std::max(0, wxDisplay::GetFromWindow(this)))).GetClientArea().width;
    int h = GetSize().y;
    bool resize = true;
    FormCanResize(w, h, resize);
    // GTK leaves the maximised state asynchronously: the size mode's layout is
    // applied once the window is back to normal (the size event), or after
    // this event when the window manager answered at once.
    layoutPending_ = true;
    CallAfter([this] {
        if (layoutPending_ && !IsMaximized()) {
            layoutPending_ = false;
            FormResize();
        }
    });
    event.Skip(resize);
}

void MainWindow::OnSize(wxSizeEvent& event) {
    if (layoutPending_ && !IsMaximized()) {
        layoutPending_ = false;
        FormResize();
    }
    event.Skip();
}

void MainWindow::OnContextMenu(wxContextMenuEvent& event) {
    bool overView = event.GetEventObject() == Richedit;
    richEditContextMenuPopup(overView);
    PopupMenu(&richEditContextMenu);
}

void MainWindow::OnMenu(wxCommandEvent& event) {
    switch (event.GetId()) {
        case kCmdAbout:
        case kCmdInjectorCoding:
        case kCmdAnalyzeLogs: WMSyscommand(event.GetId()); break;
        case ID_PrintScan: _mPrintClick(); break;
        case ID_PrintScreen: {
            // The command comes while the context menu that started it is
            // still on the screen: the picture is taken once the menu has
            // closed and the window has repainted what the menu covered.
            auto* later = new wxTimer();
            wxWeakRef<MainWindow> self(this);
            later->Bind(wxEVT_TIMER, [self, later](wxTimerEvent&) {
                if (self) {
                    self->Update();
                    self->_mPrintScreenClick();
                }
                wxTheApp->CallAfter([later] { delete later; });
            });
            later->StartOnce(250);
            break;
        }
        case ID_CopyMarked: CopyMarkedClick(); break;
        case ID_SelectAll: _mCopyallClick(); break;
        case ID_FaultStatus: _mFaultStatus1Click(); break;
        case ID_FaultPriority: _mFaultpriorityClick(); break;
        case ID_PasteAdaptation: InsertPaste2UDSadaptationfiles1Click(); break;
        default: event.Skip();
    }
}

}  // namespace ostrevik
