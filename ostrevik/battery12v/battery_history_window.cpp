/*
 * Shows a battery history and lets the user step through it, graph it and print it. Opening a file
 * hands its lines to session_ and fills Record; choosing a record fills Date, and choosing a line
 * there decodes it into the rows. Each step clears what depends on it and, after an open, picks
 * the first item of the next list itself. The graph and the printout draw on the same session, so
 * a file must have been opened before they have data. GraphOn holds whether the graph is on, and
 * shownRows_ keeps the rows on display for it.
 */
#include "battery12v/battery_history_window.h"

#include <wx/artprov.h>
#include <wx/datetime.h>
#include <wx/settings.h>
#include <wx/uilocale.h>

#include <algorithm>
#include <filesystem>

#include "app/app_state.h"
#include "battery12v/history_graph.h"
#include "battery12v/history_printout.h"
#include "platform/ansi_text_file.h"
#include "platform/cp1252.h"
#include "platform/dialogs.h"
#include "platform/ini_file.h"
#include "platform/locale_info.h"
#include "platform/printing.h"
#include "platform/wx_platform.h"
#include "platform/wx_text.h"
#include "resources/strings.h"
#include "resources/strings_battery12v.h"
#include "resources/strings_battery12v_12_18.h"
#include "resources/strings_intake.h"

namespace ostrevik {

namespace fs = std::filesystem;
namespace tb = txt::bat;

namespace {

constexpr int kClientWidth = 594;
constexpr int kClientHeight = 597;

wxColour RowBackground(bat::RowColour c) {
    switch (c) {
        case bat::RowColour::Grey: return wxColour(227, 233, 234);
        case bat::RowColour::Yellow: return wxColour(255, 255, 0);
        case bat::RowColour::Window: break;
    }
    return wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW);
}

// Hints keep CR LF between their lines; a tooltip wants LF.
wxString HintText(const std::string& ansi) {
    wxString s = FromAnsi(ansi);
    s.Replace("\r\n", "\n");
    return s;
}

}  // namespace

BatteryHistoryWindow::BatteryHistoryWindow(wxWindow* owner) : ToolWindow(owner, FromUtf8(tb::WindowCaption), wxSize(kClientWidth, kClientHeight)) {
    SetFont(ArialPx(11));
    // Esc and F1 go on to the focused control, but never up to the main
    // window, where Esc ends the program and F1 opens the manual.
    SetExtraStyle(GetExtraStyle() | wxWS_EX_BLOCK_EVENTS);
    BuildControls();
    SetTexts();
    Bind(wxEVT_ACTIVATE, [this](wxActivateEvent& e) {
        if (e.GetActive()) FormActivate();
        e.Skip();
    });
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent& e) {
        FormClose();
        // The window lives for the whole run: closing hides it.
        if (e.CanVeto()) {
            e.Veto();
            Hide();
            return;
        }
        e.Skip();
    });
    Bind(wxEVT_SIZE, [this](wxSizeEvent& e) {
        FormResize();
        e.Skip();
    });
}

void BatteryHistoryWindow::BuildControls() {
    wxPanel* p = new wxPanel(this);
    p->SetBackgroundColour(GetBackgroundColour());
    auto mark = [&](const char* text, int x, int y, int w, int h) {
        auto* m = new wxStaticText(p, wxID_ANY, text, wxPoint(x, y), wxSize(w, h), wxALIGN_CENTRE_HORIZONTAL);
        m->SetBackgroundColour(wxColour(0, 255, 255));
        m->SetFont(ArialPx(13, true));
        return m;
    };
    Mark1 = mark("1", 2, 6, 9, 46);
    Mark2 = mark("2", 119, 6, 9, 23);
    Mark3 = mark("3", 426, 6, 9, 23);

    BBatfile = new wxButton(p, wxID_ANY, "", wxPoint(9, 5), wxSize(108, 48));
    BBatfile->SetBitmap(wxArtProvider::GetBitmap(wxART_FILE_OPEN, wxART_BUTTON), wxTOP);
    BBatfile->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { BOpenBatFile(); });

    Record = new wxChoice(p, wxID_ANY, wxPoint(129, 5), wxSize(294, 25));
    Record->SetFont(ArialPx(13));
    Record->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { RecordChange(); });
    Date = new wxChoice(p, wxID_ANY, wxPoint(435, 5), wxSize(155, 25));
    Date->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { ChooseLine(); });

    LDaysDiff = new wxStaticText(p, wxID_ANY, "", wxPoint(120, 38), wxSize(153, 16), wxST_NO_AUTORESIZE);
    LDaysDiff->SetFont(ArialPx(11, true));
    LInfo = new wxStaticText(p, wxID_ANY, "", wxPoint(230, 38), wxSize(299, 16), wxALIGN_RIGHT | wxST_NO_AUTORESIZE);
    LInfo->SetFont(ArialPx(11, true));
    BPrint = new wxButton(p, wxID_ANY, "", wxPoint(530, 35), wxSize(62, 22));
    BPrint->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { BPrintClick(); });
    // Has the same place and size as BPrint. It stays hidden until a row is ticked (enablebutton)
    // and is hidden again by RemoveGraphic.
    BGraph = new wxButton(p, wxID_ANY, "", wxPoint(530, 35), wxSize(62, 22));
    BGraph->Hide();
    BGraph->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { BGraphClick(); });

    for (int n = 1; n <= bat::kRows; ++n) {
        const int y = 65 + (n - 1) * 21;
        L[n] = new wxStaticText(p, wxID_ANY, wxString::Format("%d", n), wxPoint(3, y), wxSize(16, 16));
        L[n]->SetFont(ArialPx(12, true));
        LD[n] = new wxStaticText(p, wxID_ANY, "", wxPoint(4, y), wxSize(420, 16), wxALIGN_RIGHT | wxST_NO_AUTORESIZE);
        LD[n]->SetFont(ArialPx(12));
        D[n] = new wxTextCtrl(p, wxID_ANY, "", wxPoint(429, y - 3), wxSize(147, 19), wxTE_READONLY);
        D[n]->SetFont(ArialPx(15));
        // The toolkit's own size: a narrower box clips its indicator.
        CBox[n] = new wxCheckBox(p, wxID_ANY, "", wxPoint(578, y - 3));
        // Rows 2 to 19 can be graphed. RemoveGraphic and Showgraphic loop over the same range, so
        // the limits have to change together.
        if (n >= 2 && n <= 19) CBox[n]->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { enablebutton(); });
    }
    CBox[1]->Hide();
    CBox[1]->Disable();
    CBox[2]->SetToolTip(FromUtf8(tb::GraphChoiceHint));

    BatString = new wxTextCtrl(p, wxID_ANY, "", wxPoint(4, 482), wxSize(586, 19), wxTE_READONLY);
    BatString->SetForegroundColour(wxColour(0, 0, 255));
    BatString->SetFont(ArialPx(12));
    Memo1 = new TextView(p, wxID_ANY, wxPoint(4, 502), wxSize(586, 91));
    // Lies over the rows, from 59 down to 483, and is shown by F1 as the help page.
    RichEdit1 = new wxTextCtrl(p, wxID_ANY, "", wxPoint(0, 59), wxSize(595, 424),
                               wxTE_MULTILINE | wxTE_READONLY | wxTE_RICH2);
    RichEdit1->Hide();
    Chart1 = new LineChart(p, wxPoint(0, kClientHeight - 157), wxSize(kClientWidth, 157));
    Chart1->SetBackgroundColour(wxColour(241, 243, 242));
    Chart1->Hide();
}

// Runs at construction and again on each activation, so it must stay free of effects on the loaded
// file.
void BatteryHistoryWindow::SetTexts() {
    BBatfile->SetLabel(FromUtf8(tb::OpenHistFile));
    BBatfile->SetToolTip(FromUtf8(tb::OpenHistFileHint));
    Record->SetToolTip(FromUtf8(tb::RecordHint));
    Date->SetToolTip(FromUtf8(tb::LineHint));
    LDaysDiff->SetToolTip(FromUtf8(tb::DaysDiffHint));
    BGraph->SetLabel(FromUtf8(tb::Graph));
    BGraph->SetToolTip(FromUtf8(tb::GraphHint));
    BPrint->SetLabel(FromUtf8(tb::PrintData));
}

bat::CivilDate BatteryHistoryWindow::Today() const {
    if (TodayOverride) return *TodayOverride;
    // wxDateTime counts months from 0 and CivilDate from 1, hence the added 1 below.
    const wxDateTime now = wxDateTime::Today();
    return {now.GetYear(), static_cast<int>(now.GetMonth()) + 1, now.GetDay()};
}

void BatteryHistoryWindow::ShowMessages(const std::vector<bat::Message>& messages) {
    for (const bat::Message& m : messages) {
        if (m.kind == bat::MessageKind::Error) Dialogs().ShowError(Cp1252ToUtf8(m.text));
        else Dialogs().ShowMessage(Cp1252ToUtf8(m.text));
    }
}

// An empty name asks through the file dialog, any other is resolved by BatHistPath; both ways meet
// at path. The window is emptied before either, so a cancelled dialog or a file that does not open
// leaves it blank. Decoding starts only at the end, through RecordChange.
void BatteryHistoryWindow::OpenBatFile(const std::string& historyFile) {
    OstrevikState& st = AppState();
    // Nothing of the previous file stays on the window.
    RemoveGraphic();
    session_.Reset();
    Record->Clear();
    Date->Clear();
    Memo1->Clear();
    BatString->Clear();
    GraphOn = false;
    Chart1->Hide();
    Clearlabels();
    SetTitle(FromUtf8(tb::WindowCaption));

    std::string file;
    if (historyFile.empty()) {
        FileDialogRequest request;
        request.title = tb::OpenDialogTitle;
        request.filter = tb::OpenDialogFilter;
        request.initialDir = (st.ProgramFolder / "Logs").string();
        request.fileName = tb::OpenDialogPattern;
        request.multiple = true;
        const std::vector<std::string> chosen = Dialogs().OpenFiles(request);
        if (chosen.empty()) return;  // cancelled: ends without a message
        if (chosen.front().empty()) {
            Dialogs().ShowMessage(txt::NoFullsweepChosen);
            st.UploadCount = 0;
            return;
        }
        // Opened once just as a test, so that PathFromDialog is set only for a file that can be
        // read. Of several chosen files the first is used.
        AnsiTextReader test;
        if (!test.Open(fs::path(chosen.front()))) {
            Dialogs().ShowError(tb::TestOpenFailed);
            return;
        }
        test.Close();
        // Not cleared in this method: while it is set, BatHistPath takes names passed in later as
        // they are, without adding the "Logs" folder.
        st.PathFromDialog = true;
        file = chosen.front();
    } else {
        st.CurrentFilePath = historyFile;
        file = bat::BatHistPath(historyFile, st.BatHistPending, st.PathFromDialog, st.ProgramFolder).string();
        // The mark holds for one open, so it is cleared once BatHistPath has used it. Left set, it
        // would make the next relative name skip the "Logs" folder.
        st.BatHistPending = false;
    }
    const fs::path path(file);
    // The dialog starts with the pattern as its file name; getting it back means that no file was
    // named, and the open ends without a message.
    if (path.filename().string() == tb::OpenDialogPattern) return;
    st.ShortFileName = path.filename().string();

    AnsiTextReader in;
    if (!in.Open(path)) {
        Dialogs().ShowError(txt::NoFullsweepFound);
        return;
    }
    st.FileOpened = true;
    const std::vector<std::string> lines = in.ReadAllLines();
    in.Close();

    IniFile ini(st.ProgramFolder / "ostrevik.ini");
    session_.SetSupportEmail(Utf8ToCp1252(ini.ReadString("Software", tb::SupportEmailKey, tb::SupportEmailDefault)));
    const bat::BatteryHistory& h = session_.Open(st.ShortFileName, lines);
    // Added in the order of RecordItems, so a position in Record is also the position in that
    // list, and RecordChange passes it to the session as such.
    for (const std::string& item : h.RecordItems) Record->Append(FromAnsi(item));
    // One text for the whole file: the view takes it at the cost of a copy.
    // Made at its full size at once: grown line by line, a 50 MB history's
    // text would be copied again at each doubling, into fresh memory each time.
    size_t bytes = 0;
    for (const std::string& line : h.MemoLines) bytes += line.size() + 1;
    std::string memo;
    // bytes counts one byte per character plus the line ends. The extra eighth is for characters
    // above 127, which take two or three bytes in UTF-8.
    memo.reserve(bytes + bytes / 8);
    for (const std::string& line : h.MemoLines) {
        AppendCp1252AsUtf8(memo, line);
        memo += '\n';
    }
    Memo1->Fill(std::move(memo), {});
    // Comes before the Completed test, so that a read that ended early still tells why. In that
    // case the title stays plain and no record is chosen.
    ShowMessages(h.Messages);
    if (!h.Completed) return;
    SetTitle(FromAnsi(h.Caption));
    SelectFirstRecord = true;
    RecordChange();
}

void BatteryHistoryWindow::BOpenBatFile() { OpenBatFile(""); }

// Runs after a user's choice and at the end of OpenBatFile. SetSelection sends no event in
// wxWidgets, so the first line is chosen by a direct call of ChooseLine. SelectFirstRecord holds
// for one call; otherwise each record change would jump back to the first record.
void BatteryHistoryWindow::RecordChange() {
    // Clearlabels leaves fonts alone, so bold captions in these rows would stay bold if no line is
    // decoded afterwards.
    for (int n = 15; n <= 18; ++n) LD[n]->SetFont(ArialPx(12));
    Clearlabels();
    Date->Clear();
    BatString->Clear();
    SelectFirstLine = true;
    if (Record->GetCount() == 0) return;
    if (SelectFirstRecord) Record->SetSelection(0);
    const int chosen = Record->GetSelection();
    if (chosen == wxNOT_FOUND) return;
    SelectFirstRecord = false;
    const bat::LineList& lines = session_.RecordChange(chosen);
    for (const std::string& item : lines.items) Date->Append(FromAnsi(item));
    if (!lines.stopMessage.empty()) {
        // The record's line did not convert: its listing ends here.
        Dialogs().ShowError(Cp1252ToUtf8(lines.stopMessage));
        return;
    }
    if (SelectFirstLine && Date->GetCount() > 0) {
        Date->SetSelection(0);
        SelectFirstLine = false;
        ChooseLine();
    }
    // The chart belongs to the record shown before. While it is visible GraphOn is true, so this
    // click switches it off, and RemoveGraphic clears the ticks with it.
    if (Chart1->IsShown()) BGraphClick();
}

// The rows are cleared first, so a line that does not decode leaves them empty. The date of today
// goes along because the result can hold the text of days passed.
void BatteryHistoryWindow::ChooseLine() {
    Clearlabels();
    const int chosen = Date->GetSelection();
    if (chosen == wxNOT_FOUND) return;
    const bat::HistorySession::LineChoice choice = session_.ChooseLine(chosen, Today());
    if (!choice.decoded) return;
    BatString->ChangeValue(FromAnsi(choice.batString));
    ShowDecode(choice.result);
}

void BatteryHistoryWindow::ShowDecode(const bat::DecodeResult& r) {
    // Kept because Showgraphic later hands the rows on display to RowsForGraph.
    shownRows_ = r.rows;
    for (int n = 1; n <= bat::kRows; ++n) {
        const bat::DisplayRow& row = r.rows[static_cast<size_t>(n)];
        D[n]->ChangeValue(FromAnsi(row.value));
        D[n]->SetBackgroundColour(RowBackground(row.colour));
        D[n]->SetToolTip(HintText(row.hint));
        LD[n]->SetLabel(FromAnsi(row.caption));
        LD[n]->SetFont(ArialPx(12, row.bold));
    }
    LInfo->SetLabel(FromAnsi(r.info));
    // Without a days text the label stays as it is, which after ChooseLine means empty, since
    // Clearlabels ran first.
    if (r.daysText) LDaysDiff->SetLabel(FromAnsi(*r.daysText));
    if (r.captionChanged) SetTitle(FromAnsi(r.windowCaption));
    Refresh();
    // The messages come after the rows are filled and repainted, so the decoded values are already
    // in place behind the boxes; the text that stopped the decoding comes last.
    ShowMessages(r.messages);
    if (!r.stopMessage.empty()) Dialogs().ShowError(Cp1252ToUtf8(r.stopMessage));
}

// shownRows_ is emptied together with the controls, or a graph could be built from rows no longer
// on display. Ticks, fonts and BatString are not touched here.
void BatteryHistoryWindow::Clearlabels() {
    shownRows_ = {};
    LInfo->SetLabel("");
    LDaysDiff->SetLabel("");
    for (int n = 1; n <= bat::kRows; ++n) {
        D[n]->ChangeValue("");
        LD[n]->SetLabel("");
        D[n]->SetBackgroundColour(RowBackground(bat::RowColour::Window));
        D[n]->UnsetToolTip();
    }
}

// Builds the text anew at each F1, so it is cleared first. The first and last lines are bold and
// are measured in bold, since bold text is wider.
void BatteryHistoryWindow::Openhelp() {
    RichEdit1->Clear();
    const size_t count = std::size(tb::HelpLines);
    // The help's lines are broken where they should be: the font is made
    // small enough for the widest to fit, so the view never wraps a line's
    // last words onto a line of their own.
    wxFont font = GetFont();
    const int room = RichEdit1->GetClientSize().x - wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, RichEdit1) - 12;
    int widest = 0;
    for (size_t k = 0; k < count; ++k) {
        wxFont measured = font;
        if (k == 0 || k + 1 == count) measured.MakeBold();
        int w = 0, h = 0;
        RichEdit1->GetTextExtent(FromUtf8(tb::HelpLines[k]), &w, &h, nullptr, nullptr, &measured);
        widest = std::max(widest, w);
    }
    // Scales by the ratio of space to width: with 500 pixels of room, a widest line of 625 and a
    // 10 point font, the size becomes 8. A font that already fits is not enlarged.
    if (room > 0 && widest > room) font.SetFractionalPointSize(font.GetFractionalPointSize() * room / widest);
    for (size_t k = 0; k < count; ++k) {
        const bool bold = k == 0 || k + 1 == count;
        wxTextAttr attr;
        attr.SetFont(font);
        attr.SetFontWeight(bold ? wxFONTWEIGHT_BOLD : wxFONTWEIGHT_NORMAL);
        RichEdit1->SetDefaultStyle(attr);
        RichEdit1->AppendText(FromUtf8(tb::HelpLines[k]) + (k + 1 < count ? "\n" : ""));
    }
    RichEdit1->SetInsertionPoint(0);
}

bool BatteryHistoryWindow::FormKeyDown(int keyCode) { return FKeyDown(keyCode); }

// Esc closes the help first if it is open, and only the next Esc closes the window. The hiding
// done by the base class is not called, so Close() has to do it, which also runs FormClose.
bool BatteryHistoryWindow::FKeyDown(int keyCode) {
    if (keyCode == WXK_ESCAPE) {
        if (RichEdit1->IsShown()) RichEdit1->Hide();
        else Close();
    } else if (keyCode == WXK_F1) {
        RichEdit1->Show();
        RichEdit1->Raise();
        Openhelp();
    }
    // Every key also reaches the focused control.
    return false;
}

void BatteryHistoryWindow::FormActivate() {
    // The rows of the shown line stay: activation comes after an open has
    // already decoded its first line.
    Memo1->SetSelection(0, 0);
    Memo1->ShowPosition(0);
    SetTexts();
}

// Only the session and the two lists are emptied. With nothing selected in them, RecordChange and
// ChooseLine return early, and the next open clears the rest.
void BatteryHistoryWindow::FormClose() {
    session_.Close();
    Record->Clear();
    Date->Clear();
}

void BatteryHistoryWindow::FormResize() {
    // SetClientSize below can send another size event while this one is being handled; the flag
    // keeps that from starting the layout again.
    if (resizing_ || !Chart1) return;
    resizing_ = true;
    wxSize client = GetClientSize();
    if (client.x != kClientWidth) {
        SetClientSize(kClientWidth, client.y);
        client = GetClientSize();
    }
    // From a client height of 637 the chart takes all below 500, so 700 gives a chart of 200;
    // under that it keeps 157. It always ends at the lower edge of the window.
    const int chartHeight = client.y >= 637 ? client.y - 500 : 157;
    Chart1->SetSize(0, client.y - chartHeight, kClientWidth, chartHeight);
    PlaceBottomControls();
    resizing_ = false;
}

// Keeps the distance to the lower edge from BuildControls: 115 for BatString and 95 for Memo1. At
// height 597 this gives 482 and 502 again, at 700 it gives 585 and 605.
void BatteryHistoryWindow::PlaceBottomControls() {
    const int h = GetClientSize().y;
    BatString->Move(4, h - (kClientHeight - 482));
    Memo1->Move(4, h - (kClientHeight - 502));
}

// Undoes all that a graph leaves on the window: ticks, coloured values, series, chart and button.
// SetValue sends no event, so enablebutton does not bring the button back. GraphOn is left to the
// callers.
void BatteryHistoryWindow::RemoveGraphic() {
    for (int n = 2; n <= 19; ++n) {
        CBox[n]->SetValue(false);
        D[n]->SetForegroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT));
    }
    Chart1->ClearSeries();
    BGraph->Hide();
    Chart1->Hide();
}

namespace {

// The chart's colours (the first series on the left axis in blue, the
// second on the right in red).
const wxColour kSeries1(70, 70, 255), kSeries2(255, 70, 70);
const wxColour kLeftAxis(72, 72, 255), kRightLabels(215, 0, 0), kRightGrid(255, 43, 43);

ChartAxis ValueAxis(const bat::AxisScale& s, const wxColour& labels, const wxColour& grid) {
    ChartAxis a;
    a.min = s.min, a.max = s.max, a.step = s.step;
    a.labels = labels, a.grid = grid, a.gridStyle = wxPENSTYLE_DOT_DASH;
    return a;
}

}  // namespace

// Brings the chart in line with GraphOn, which the caller has set. The ticked rows, the session's
// tables and the shown rows go to BuildGraph; a result that cannot be drawn turns the graph off
// and shows its reason. The first series uses the left axis and the second the right one.
void BatteryHistoryWindow::Showgraphic() {
    if (!GraphOn) {
        RemoveGraphic();
        return;
    }
    std::vector<int> ticked;
    for (int n = 2; n <= 19; ++n)
        if (CBox[n]->GetValue()) ticked.push_back(n);
    const bat::GraphData g =
        bat::BuildGraph(session_.Tables(), session_.CurRecNo(), ticked,
                        bat::RowsForGraph(session_.File(), session_.CurRecNo(), ticked, shownRows_));
    if (!g.Drawable()) {
        // The graph is off again: the next click on the button draws anew.
        GraphOn = false;
        RemoveGraphic();
        // Has to follow RemoveGraphic and not the other way round only for the ticks' sake; the
        // label itself is not cleared there.
        if (!g.info.empty()) LInfo->SetLabel(FromAnsi(g.info));
        if (!g.error.empty()) Dialogs().ShowError(Cp1252ToUtf8(g.error));
        return;
    }
    std::vector<ChartSeries> series;
    ChartAxis left, right;
    auto add = [&](const bat::GraphSeries& s, bool second) {
        ChartSeries line;
        // Points are numbered from 1, so the x value is the place of the value in the series and
        // not an index from 0.
        for (size_t j = 1; j <= s.values.size(); ++j) line.x.push_back(static_cast<double>(j));
        line.y = s.values;
        line.colour = second ? kSeries2 : kSeries1;
        line.rightAxis = second;
        series.push_back(std::move(line));
        // The value box takes the colour family of its curve, so the user can tell which row
        // belongs to which axis. RemoveGraphic sets it back.
        D[s.row]->SetForegroundColour(second ? *wxRED : *wxBLUE);
        if (second) right = ValueAxis(s.scale, kRightLabels, kRightGrid);
        else left = ValueAxis(s.scale, kLeftAxis, kLeftAxis);
    };
    if (g.first) add(*g.first, false);
    if (g.second) add(*g.second, true);
    ChartAxis bottom;
    bottom.min = g.lineScale.min, bottom.max = g.lineScale.max, bottom.step = g.lineScale.step;
    bottom.grid = *wxLIGHT_GREY;
    Chart1->SetAxes(bottom, left, right);
    Chart1->SetSeries(std::move(series));
    Chart1->Show();
    Chart1->Raise();
    for (int n = 2; n <= 19; ++n) D[n]->Refresh();
}

// Acts as a switch, on one click and off the next. RecordChange relies on this to remove a visible
// chart.
void BatteryHistoryWindow::BGraphClick() {
    GraphOn = !GraphOn;
    Showgraphic();
}

void BatteryHistoryWindow::BPrintClick() {
    const bat::CivilDate today = Today();
    const wxString format = wxUILocale(wxUILocale::GetSystemLocaleId()).GetInfo(wxLOCALE_LONG_DATE_FMT);
    const std::string date = Utf8ToCp1252(FormatUserDate(ToUtf8(format), today.year, today.month, today.day));
    // The pages are laid out in the callback, once a width and height are given. It captures by
    // reference, among others the local date, so the printout must not be used after this method
    // returns.
    HistoryPrintout printout(FromUtf8(tb::late::PrintTitle), [&](int width, int height) {
        return bat::LayOutPrint(session_.File(), session_.Tables(), date, width, height);
    });
    // Only a failure is reported; any other outcome ends without a message.
    if (PrintPrintout(this, printout) == PrintOutcome::Failed) Dialogs().ShowError(txt::PrintFailed);
}

// Runs on each change of a tick, also when one is removed, so the button stays visible until
// RemoveGraphic hides it.
void BatteryHistoryWindow::enablebutton() { BGraph->Show(); }

}  // namespace ostrevik
