/*
 * Puts a HVBatView on wxWidgets controls and passes the user's actions on to the readers and the
 * history writer. BuildControls lays the controls out at fixed pixel positions and enters them in
 * arrays indexed by HVField and HVBar, through which ShowView later copies the view to the screen.
 * A read fills the view, ShowView displays it, and then the messages appear; saving goes the other
 * way and takes the texts on screen back into the view first. The window has to become visible
 * before a read, because becoming visible clears most values.
 */
#include "hvbattery/hv_battery_window.h"

#include <algorithm>
#include <vector>

#include <wx/arrstr.h>
#include <wx/button.h>
#include <wx/dcclient.h>
#include <wx/panel.h>
#include <wx/stattext.h>
#include <wx/statusbr.h>
#include <wx/textctrl.h>

#include "hvbattery/hv_battery.h"
#include "hvbattery/hv_history.h"
#include "app/app_state.h"
#include "platform/dialogs.h"
#include "platform/wx_text.h"
#include "resources/strings_hvbattery.h"

namespace ostrevik {

namespace {

using F = HVField;
namespace hv = txt::hv;

const wxColour kWindowColour(205, 224, 226);
const wxColour kValueColour(140, 198, 255);
const wxColour kOrange(255, 128, 0);
const wxColour kGreen(128, 255, 128);
const wxColour kRed(255, 38, 38);
const wxColour kBarBorder(160, 160, 160);
const wxColour kBarTrough(230, 230, 230);
const wxColour kBarFill(6, 176, 37);

constexpr int kRow = 21;     // row pitch
constexpr int kEditH = 20;
// Columns of the value rows: explanation, number, value, unit; then the
// calculated texts and their values on the right.
constexpr int kExplX = 6, kExplW = 190;
// Starting at 6, a label of this width ends at 234, two pixels before the value column at 236, and
// so covers the number column.
constexpr int kExplWideW = 228;  // rows without a number column
constexpr int kNoX = 198, kNoW = 36;
// Left of kNoX because a title stands here instead of a number: it runs from 186 to 234, and the
// explanation beside it is cut to 178 pixels and ends at 184.
constexpr int kSensorNoX = 186;
constexpr int kValX = 236, kValW = 60;
constexpr int kUnitX = 298, kUnitW = 30;
constexpr int kTextX = 334, kTextW = 150;
constexpr int kCalcX = 486, kCalcW = 62;
// The rightmost column ends at 588, inside the client width of 594.
constexpr int kCalcUnitX = 550, kCalcUnitW = 38;

// The background a text box has while its view colour is Standard. AddEdit and ShowView both use
// it, so a box goes back to its own colour after a green or red one.
wxColour StandardColour(HVField f) {
    if (f == F::E_HV_Content || f == F::E_IDE09080MAS08265) return kOrange;
    return kValueColour;
}

// Decides which control type a field is cast to in ShowView and FieldText. An L field must
// therefore be created as a wxStaticText and any other field as a wxTextCtrl.
bool IsLabel(HVField f) { return HVFieldName(f)[0] == 'L'; }

// The status bar of the battery window shows every note whole: each note
// starts a line and wraps at the bar's width, and the bar is as high as its
// lines. Its status text holds the notes too, on one line.
class NotesStatusBar : public wxStatusBar {
public:
    // The line breaks depend on the width, so a resize has to repaint the whole bar and not just
    // the uncovered strip.
    explicit NotesStatusBar(wxWindow* parent) : wxStatusBar(parent, wxID_ANY, wxSTB_SIZEGRIP | wxFULL_REPAINT_ON_RESIZE) {
        Bind(wxEVT_PAINT, &NotesStatusBar::OnPaint, this);
    }

    void SetNotes(const std::vector<std::string>& notes) {
        std::string joined;
        for (const std::string& note : notes) joined += (joined.empty() ? "" : "  ") + note;
        notes_.clear();
        for (const std::string& note : notes) notes_.push_back(FromUtf8(note));
        if (ToUtf8(GetStatusText()) != joined) SetStatusText(FromUtf8(joined));
        // Repaints even when the status text is unchanged: the single note "a  b" and the two
        // notes "a" and "b" join to the same text but are drawn as one line and as two.
        Refresh();
    }

    // The height that shows every line at the given width (one line at least).
    int HeightFor(int width) {
        // Measuring happens outside a paint event, hence the client DC. It needs the same font as
        // OnPaint, or the height would not match the lines drawn.
        wxClientDC dc(this);
        dc.SetFont(GetFont());
        const size_t lines = std::max<size_t>(1, Lines(dc, width).size());
        // Three lines of a 14-pixel font give 3 * 14 + 2 * 3 = 48 pixels.
        return static_cast<int>(lines) * dc.GetCharHeight() + 2 * kMargin;
    }

private:
    static constexpr int kMargin = 3;
    static constexpr int kGripRoom = 16;

    // A bar 594 pixels wide leaves 594 - 6 - 16 = 572 for text. The floor of 40 keeps the width
    // positive on a very narrow bar and leaves room for a character, on which the word cutting in
    // Lines depends.
    int TextWidth(int barWidth) const { return std::max(40, barWidth - 2 * kMargin - kGripRoom); }

    // The notes broken into lines no wider than the bar: at blanks, and
    // inside a word (a long file name) only where it is wider than a line.
    std::vector<wxString> Lines(wxDC& dc, int barWidth) const {
        const int width = TextWidth(barWidth);
        std::vector<wxString> lines;
        for (const wxString& note : notes_) {
            wxString line;
            auto fits = [&](const wxString& t) { return dc.GetTextExtent(t).GetWidth() <= width; };
            // The '\0' switches off wxSplit's escape character, which is a backslash by default; a
            // backslash before a blank in a path would otherwise vanish and keep the two words
            // together.
            for (wxString word : wxSplit(note, ' ', '\0')) {
                const wxString joined = line.empty() ? word : line + " " + word;
                if (fits(joined)) {
                    line = joined;
                    continue;
                }
                // The word does not fit behind the current line, so that line is finished and the
                // word starts a new one. The check avoids an empty line when the note begins with
                // an overlong word.
                if (!line.empty()) lines.push_back(line);
                line.clear();
                while (!fits(word)) {
                    // The whole word is known not to fit, so the search starts one character
                    // shorter and stops at one character. With room for 40 equally wide
                    // characters, a word of 100 gives pieces of 40 and 40, and the remaining 20
                    // become the current line, to which the next word may be added.
                    size_t n = word.length() - 1;
                    while (n > 1 && !fits(word.Left(n))) --n;
                    lines.push_back(word.Left(n));
                    word = word.Mid(n);
                }
                line = word;
            }
            // Pushed once for each note, even when empty, so that the next note starts on a line
            // of its own.
            lines.push_back(line);
        }
        return lines;
    }

    // Replaces the bar's own drawing. It breaks the notes with the same Lines function that
    // HeightFor counts with, so the height ShowView sets has room for the lines painted here.
    void OnPaint(wxPaintEvent&) {
        wxPaintDC dc(this);
        dc.SetBackground(wxBrush(GetBackgroundColour()));
        dc.Clear();
        dc.SetFont(GetFont());
        dc.SetTextForeground(GetForegroundColour());
        int y = kMargin;
        for (const wxString& line : Lines(dc, GetClientSize().GetWidth())) {
            dc.DrawText(line, kMargin, y);
            y += dc.GetCharHeight();
        }
    }

    std::vector<wxString> notes_;
};

}  // namespace

LevelBar::LevelBar(wxWindow* parent, int range, const wxPoint& pos, const wxSize& size)
    : wxWindow(parent, wxID_ANY, pos, size, wxFULL_REPAINT_ON_RESIZE), range_(range) {
    // OnPaint covers the whole client area, so the system need not erase the background first,
    // which would flicker.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &LevelBar::OnPaint, this);
}

void LevelBar::SetValue(int value) {
    value = std::clamp(value, 0, range_);
    // ShowView passes each bar on every refresh, so an unchanged position is left without a
    // repaint.
    if (value == value_) return;
    value_ = value;
    Refresh();
}

void LevelBar::OnPaint(wxPaintEvent&) {
    wxPaintDC dc(this);
    const wxSize size = GetClientSize();
    dc.SetPen(wxPen(kBarBorder));
    dc.SetBrush(wxBrush(kBarTrough));
    dc.DrawRectangle(0, 0, size.x, size.y);
    const int inner = size.x - 2;
    // Scales to the width inside the one-pixel border and rounds to the nearest pixel by adding
    // half the range. For a bar 226 wide with range 120, the value 77 gives (224 * 77 + 60) / 120
    // = 144. A range of 0 gives no fill instead of a division by zero.
    const int fill = range_ > 0 ? (inner * value_ + range_ / 2) / range_ : 0;
    if (fill > 0) {
        // Without a pen the rectangle has no outline of its own, so it stays inside the border.
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.SetBrush(wxBrush(kBarFill));
        dc.DrawRectangle(1, 1, fill, size.y - 2);
    }
}

HvBatteryWindow::HvBatteryWindow(wxWindow* owner) : ToolWindow(owner, FromUtf8(hv::DesignCaption), wxSize(594, 661)) {
    SetFont(wxFont(8, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false, "Arial"));
    // Must come before ShowView, which uses the bars and the status bar without a null check.
    BuildControls();
    // Set after the status bar has been attached: the client area does not include the bar, so the
    // fields get the full 661 pixels.
    SetClientSize(594, 661);
    CentreOnParent();
    ShowView();
}

wxStaticText* HvBatteryWindow::AddLabel(wxWindow* parent, const char* utf8, int x, int y, int w, bool white) {
    // Two pixels lower and four less in height than a text box, which centres the label on its
    // row. The width is fixed, and a text too long for it ends in an ellipsis.
    auto* l = new wxStaticText(parent, wxID_ANY, FromUtf8(utf8), wxPoint(x, y + 2), wxSize(w, kEditH - 4),
                               wxST_NO_AUTORESIZE | wxST_ELLIPSIZE_END);
    if (white) l->SetBackgroundColour(*wxWHITE);
    return l;
}

wxTextCtrl* HvBatteryWindow::AddEdit(wxWindow* parent, HVField field, int x, int y, int w) {
    auto* e = new wxTextCtrl(parent, wxID_ANY, "", wxPoint(x, y), wxSize(w, kEditH));
    e->SetBackgroundColour(StandardColour(field));
    // This entry is how ShowView, FieldText and the tooltips find the box; a second box for the
    // same field would take the first one's place.
    controls_[static_cast<size_t>(field)] = e;
    return e;
}

void HvBatteryWindow::AddLabelField(wxWindow* parent, HVField field, int x, int y, int w) {
    // Created empty, since the wording comes from the view at the next ShowView and can change
    // with a read.
    controls_[static_cast<size_t>(field)] = AddLabel(parent, "", x, y, w);
}

// The caller's `maxText` is just a label: the scale comes from HVBarMaximum, so the two have to
// agree. The 226-pixel bar starts at `x`, with its zero 12 pixels to the left and the maximum 4
// pixels behind its end.
void HvBatteryWindow::AddBar(wxWindow* parent, HVBar bar, int x, int y, const char* maxText) {
    AddLabel(parent, hv::Scale0, x - 12, y, 10, false);
    bars_[static_cast<size_t>(bar)] =
        new LevelBar(parent, HVBarMaximum(bar), wxPoint(x, y + 2), wxSize(226, 16));
    AddLabel(parent, maxText, x + 230, y, 56, false);
}

void HvBatteryWindow::BuildControls() {
    auto* p = new wxPanel(this, wxID_ANY);
    p->SetBackgroundColour(kWindowColour);

    // Top area: the battery's identity and the four bars.
    AddLabel(p, hv::LBatType, 8, 4, 52);
    AddEdit(p, F::E_BatType, 62, 4, 150);
    AddLabel(p, hv::LBatPart, 220, 4, 50);
    AddEdit(p, F::E_BatPart, 272, 4, 150);
    AddLabel(p, hv::LBatSerial, 8, 25, 52);
    AddEdit(p, F::E_BatSerial, 62, 25, 360);
    const int barX = 294;
    AddLabel(p, hv::LBatsize, 8, 48, 200);
    AddEdit(p, F::E_Batsize, 212, 48, 60);
    AddBar(p, HVBar::PB_BatSize, barX, 48, hv::Scale120);
    AddLabel(p, hv::LHVContent, 8, 69, 200);
    AddEdit(p, F::E_HV_Content, 212, 69, 60);
    AddBar(p, HVBar::PB_Charge, barX, 69, hv::Scale120);
    AddLabel(p, hv::LIDE01839, 8, 90, 200);
    AddEdit(p, F::E_HV_Level, 212, 90, 60);
    AddBar(p, HVBar::PB_HV_Level, barX, 90, hv::Scale100);
    AddEdit(p, F::E_12V_Voltage, 8, 111, 50);
    AddLabel(p, hv::LMAS16744IDE01839, 62, 111, 146);
    AddEdit(p, F::E_12V_Level, 212, 111, 50);
    AddLabel(p, "%", 264, 111, 14);
    AddBar(p, HVBar::PB_12V, barX, 111, hv::Scale100);

    // Voltage and cell panel.
    auto* cells = new wxPanel(p, wxID_ANY, wxPoint(2, 134), wxSize(590, 192), wxBORDER_SIMPLE);
    cells->SetBackgroundColour(kWindowColour);
    AddLabel(cells, hv::LExplanation, kExplX, 0, kExplW);
    AddLabel(cells, hv::CellNo, kNoX, 0, kNoW, false);
    AddLabel(cells, hv::LValue, kValX, 0, kValW, false);
    AddLabel(cells, hv::LUnit, kUnitX, 0, kUnitW);
    AddLabel(cells, hv::LCalctext, kTextX, 0, kTextW);
    AddLabel(cells, hv::LValue, kCalcX, 0, kCalcW, false);
    struct Row {
        const char* label;
        HVField no;
        HVField value;
        const char* unit;
    };
    // Count marks a row without a number box. It lies one past the last field, so it must not
    // reach AddEdit, which would write outside `controls_`.
    const F none = F::Count;
    const Row voltageRows[] = {
        {hv::LIDE06346, none, F::E_IDE06346, " V"},
        {hv::LMAS06761, none, F::E_MAS06761, " V"},
        {hv::LIDE08218MAS01234, F::E_IDE08218MAS01234No, F::E_IDE08218MAS01234, " mV"},
        {hv::LIDE08217MAS01234, F::E_IDE08217MAS01234No, F::E_IDE08217MAS01234, " mV"},
        {hv::LMAS04721MAS02985, F::E_MAS04721MAS01234No, F::E_MAS04721MAS02985, " %"},
        {hv::LMAS04722MAS02985, F::E_MAS04722MAS01234No, F::E_MAS04722MAS02985, " %"},
        {hv::LIDE11799, none, F::E_IDE11799, ""},
        {hv::LIDE11801, none, F::E_IDE11801, ""},
    };
    int y = 20;
    for (const Row& r : voltageRows) {
        AddLabel(cells, r.label, kExplX, y, kExplW);
        if (r.no != none) AddEdit(cells, r.no, kNoX, y, kNoW);
        AddEdit(cells, r.value, kValX, y, kValW);
        if (*r.unit) AddLabel(cells, r.unit, kUnitX, y, kUnitW);
        y += kRow;
    }
    // The calculated values share the pitch of the table on the left: they stand at 20, 41, 62 and
    // 83, beside its first four rows.
    AddLabel(cells, hv::LCellVArr, kTextX, 20, kTextW);
    AddEdit(cells, F::E_CellV_Mean, kCalcX, 20, kCalcW);
    AddLabel(cells, hv::LCellDiff, kTextX, 20 + kRow, kTextW);
    AddEdit(cells, F::E_CellDiff, kCalcX, 20 + kRow, kCalcW);
    AddLabel(cells, hv::LCellDiffPct, kTextX, 20 + 2 * kRow, kTextW);
    AddEdit(cells, F::E_CellDiffPct, kCalcX, 20 + 2 * kRow, kCalcW);
    AddLabelField(cells, F::L_ChargeDiff, kTextX, 20 + 3 * kRow, kTextW);
    AddEdit(cells, F::E_ChargeDiff, kCalcX, 20 + 3 * kRow, kCalcW);
    B_Savedata = new wxButton(cells, wxID_ANY, FromUtf8(hv::SaveData), wxPoint(kCalcX, 20 + 6 * kRow + 4),
                              wxSize(96, 36));
    B_Savedata->SetToolTip(FromUtf8(hv::HintSaveData));
    // The button is a child of this window and is destroyed with it, so the captured `this` stays
    // valid for the handler.
    B_Savedata->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { SaveHVBat(); });

    // Temperature area.
    y = 330;
    AddLabelField(p, F::L_IDE01028MAS01422, kExplX, y, kExplW);
    AddEdit(p, F::E_IDE01028MAS01422, kValX, y, kValW);
    AddLabel(p, " °C", kUnitX, y, kUnitW);
    AddLabelField(p, F::L_TempDiff, kTextX, y, kTextW);
    AddEdit(p, F::E_TempDiff, kCalcX, y, kCalcW);
    y += kRow;
    AddLabelField(p, F::L_IDE01028MAS01423, kExplX, y, kExplW);
    AddEdit(p, F::E_IDE01028MAS01423, kValX, y, kValW);
    AddLabel(p, " °C", kUnitX, y, kUnitW);
    // Built by hand because AddLabel makes one-line labels that end in an ellipsis. This one is 36
    // pixels high and reaches into the next row, whose right half is left empty for it. It has to
    // be entered in `controls_` here as well.
    auto* connector = new wxStaticText(p, wxID_ANY, "", wxPoint(kTextX, y + 2), wxSize(kCalcX + kCalcW - kTextX, 36),
                                       wxST_NO_AUTORESIZE);
    connector->SetBackgroundColour(*wxWHITE);
    controls_[static_cast<size_t>(F::L_19_chargeconnector)] = connector;
    y += kRow;
    // The column title of the sensor numbers below needs more room than a
    // number: the row's explanation gives it up.
    AddLabel(p, hv::LIDE01838, kExplX, y, kSensorNoX - kExplX - 2);
    AddLabel(p, hv::SensorNo, kSensorNoX, y, kValX - kSensorNoX - 2, false);
    AddEdit(p, F::E_IDE01838, kValX, y, kValW);
    AddLabel(p, " °C", kUnitX, y, kUnitW);
    y += kRow;
    AddLabelField(p, F::L_MAS02199MAS02985, kExplX, y, kExplW);
    AddEdit(p, F::E_MAS02199MAS01966No, kNoX, y, kNoW);
    AddEdit(p, F::E_MAS02199MAS02985, kValX, y, kValW);
    AddLabel(p, " °C", kUnitX, y, kUnitW);
    AddLabel(p, "", kTextX, y, kTextW);  // L_Spare1
    (new wxTextCtrl(p, wxID_ANY, "", wxPoint(kCalcX, y), wxSize(kCalcW, kEditH)))  // E_Spare1
        ->SetBackgroundColour(kValueColour);
    y += kRow;
    AddLabelField(p, F::L_MAS02200MAS02985, kExplX, y, kExplW);
    AddEdit(p, F::E_MAS02200MAS01966No, kNoX, y, kNoW);
    AddEdit(p, F::E_MAS02200MAS02985, kValX, y, kValW);
    AddLabel(p, " °C", kUnitX, y, kUnitW);
    AddLabel(p, "", kTextX, y, kTextW);  // L_Spare2
    (new wxTextCtrl(p, wxID_ANY, "", wxPoint(kCalcX, y), wxSize(kCalcW, kEditH)))  // E_Spare2
        ->SetBackgroundColour(kValueColour);

    // Energy area.
    y = 438;
    AddLabel(p, hv::LMAS07804, kExplX, y, kExplWideW);
    AddEdit(p, F::E_MAS07804, kValX, y, kValW);
    AddLabel(p, " %", kUnitX, y, kUnitW);
    AddLabel(p, hv::EnergyInformation, kTextX, y, kTextW);
    AddEdit(p, F::E_IDE09080MAS08265, kCalcX, y, kCalcW);
    AddLabel(p, " kWh", kCalcUnitX, y, kCalcUnitW);
    y += kRow;
    AddLabel(p, hv::LMAS07823, kExplX, y, kExplWideW);
    AddEdit(p, F::E_MAS07823, kValX, y, kValW);
    AddLabel(p, " Ah", kUnitX, y, kUnitW);
    AddLabel(p, hv::Loss, kTextX, y, kTextW);
    AddEdit(p, F::E_efficiency, kCalcX, y, kCalcW);
    AddLabel(p, " %", kCalcUnitX, y, kCalcUnitW);
    y += kRow;
    AddLabel(p, hv::LIDE01021, kExplX, y, kExplWideW);
    AddEdit(p, F::E_IDE01021, kValX, y, kValW);
    AddLabel(p, " Ah", kUnitX, y, kUnitW);
    AddLabel(p, hv::HintDischargeHistory, kTextX, y, kTextW);
    AddEdit(p, F::E_IDE01036MAS01378, kCalcX, y, kCalcW);
    AddLabel(p, " kWh", kCalcUnitX, y, kCalcUnitW);
    y += kRow;
    AddLabelField(p, F::L_IDE01036MAS01375, kExplX, y, kExplWideW);
    AddEdit(p, F::E_IDE01036MAS01375, kValX, y, kValW);
    AddLabelField(p, F::L_U_IDE01036MAS01375, kUnitX, y, kUnitW);
    AddLabel(p, hv::LMaxDcW, kTextX, y, kTextW);
    AddEdit(p, F::E_IDE15558, kCalcX, y, kCalcW);
    y += kRow;
    AddLabel(p, hv::LIDE01036MAS01376, kExplX, y, kExplWideW);
    AddEdit(p, F::E_IDE01036MAS01376, kValX, y, kValW);
    AddLabelField(p, F::L_U_IDE01036MAS01376, kUnitX, y, kUnitW);
    AddLabel(p, hv::NoBatCell, kTextX, y, kTextW);
    AddEdit(p, F::E_NoBatCell, kCalcX, y, kCalcW);
    y += kRow;
    AddLabel(p, hv::LIDE06948, kExplX, y, kExplW);
    // The box spans the number, value and unit columns: 298 + 30 - 198 = 130 pixels.
    AddEdit(p, F::E_IDE06948, kNoX, y, kUnitX + kUnitW - kNoX);
    AddLabel(p, hv::LDCchargeMin, kTextX, y, kTextW);
    AddEdit(p, F::E_IDE15522, kCalcX, y, kCalcW);

    // Quick-test area.
    y = 566;
    auto* title = AddLabel(p, hv::QuicktestTitle, kExplX, y, 200, false);
    title->SetFont(title->GetFont().Bold());
    AddLabelField(p, F::L_Date, kTextX, y, kTextW);
    AddLabelField(p, F::L_Time, kCalcX, y, kCalcW + kCalcUnitW);
    struct QuickRow {
        const char* label;
        HVField field;
        const char* unit;
    };
    const QuickRow quick[] = {{hv::TotalCharged, F::E_TSE_IDE01036, " kWh"},
                              {hv::StoredDc, F::E_STD_Hist18, " kWh"},
                              {hv::ShareStoredDc, F::E_kwh_pct, " %"},
                              {hv::Pilotline, F::E_PilotLine_IDE06404, ""}};
    // These four boxes belong to no HVField and are not entered in `controls_`, so neither
    // ShowView nor SaveHVBat touches them.
    const char* placeholders[][2] = {{hv::CapacitySoh, ""},
                                     {hv::TotalIdle, " days"},
                                     {hv::IdleFullyCharged, " days"},
                                     {hv::ShareIdle, " %"}};
    y += 19;
    // The pitch is 19 here, not kRow: the rows start at 585, 604, 623 and 642, and the last ends
    // exactly at the client height of 661. The boxes are cut to 19 pixels to match.
    for (int i = 0; i < 4; ++i, y += 19) {
        AddLabel(p, quick[i].label, kExplX, y, kExplW);
        AddEdit(p, quick[i].field, kValX, y, kValW)->SetSize(wxSize(kValW, 19));
        if (*quick[i].unit) AddLabel(p, quick[i].unit, kUnitX, y, kUnitW);
        AddLabel(p, placeholders[i][0], kTextX, y, kTextW);
        auto* e = new wxTextCtrl(p, wxID_ANY, FromUtf8(i == 0 ? hv::PlaceholderSoh : hv::Placeholder),
                                 wxPoint(kCalcX, y), wxSize(kCalcW, 19));
        if (i == 0) {
            e->SetBackgroundColour(kGreen);
            e->SetFont(e->GetFont().Bold());
        } else {
            e->SetBackgroundColour(kValueColour);
        }
        if (*placeholders[i][1]) AddLabel(p, placeholders[i][1], kCalcUnitX, y, kCalcUnitW);
    }

    // Runs once the fields have their controls. The hint of E_STD_Hist18 is replaced later,
    // whenever FormActivate runs.
    for (size_t i = 0; i < kHVFieldCount; ++i) {
        const std::string hint = HVFieldHint(static_cast<HVField>(i));
        if (!hint.empty() && controls_[i]) controls_[i]->SetToolTip(FromUtf8(hint));
    }

    // What the last read says about itself, every note whole.
    StatusBar1 = new NotesStatusBar(this);
    SetStatusBar(StatusBar1);
}

void HvBatteryWindow::ShowView() {
    for (size_t i = 0; i < kHVFieldCount; ++i) {
        const auto f = static_cast<HVField>(i);
        wxWindow* c = controls_[i];
        if (!c) continue;
        // Field texts are Windows-1252, whereas the caption and the notes are UTF-8; mixing up the
        // two conversions would garble characters such as the degree sign.
        const wxString text = FromAnsi(view_.Text(f));
        if (IsLabel(f)) {
            static_cast<wxStaticText*>(c)->SetLabelText(text);
            continue;
        }
        auto* e = static_cast<wxTextCtrl*>(c);
        // ChangeValue sends no text event, unlike SetValue. Comparing first leaves an unchanged
        // box alone, while text the user typed over is replaced by the view's.
        if (e->GetValue() != text) e->ChangeValue(text);
        switch (view_.Colour(f)) {
            case HVColour::Green: e->SetBackgroundColour(kGreen); break;
            case HVColour::Red: e->SetBackgroundColour(kRed); break;
            default: e->SetBackgroundColour(StandardColour(f)); break;
        }
        e->Refresh();
    }
    for (size_t i = 0; i < kHVBarCount; ++i) bars_[i]->SetValue(view_.Bar(static_cast<HVBar>(i)));
    SetTitle(FromUtf8(view_.Caption()));
    auto* bar = static_cast<NotesStatusBar*>(StatusBar1);
    bar->SetNotes(view_.Notes());
    // The bar grows and shrinks with its notes; the fields keep their room.
    const int height = bar->HeightFor(GetClientSize().GetWidth());
    if (height != bar->GetSize().GetHeight()) {
        // Taken before the bar is resized, since a taller bar takes its room from the client area.
        // Restoring this size afterwards makes the window itself grow or shrink.
        const wxSize client = GetClientSize();
        bar->SetSize(wxDefaultCoord, wxDefaultCoord, wxDefaultCoord, height);
        SetStatusBar(bar);
        SetClientSize(client);
    }
}

// Clears on the change from hidden to visible. Calling it for a window already on screen keeps the
// values of the last read.
bool HvBatteryWindow::Show(bool show) {
    // wx delivers activation later than the platform the window was designed
    // on, after the dispatcher's read; clearing on becoming visible keeps the
    // order "clear, then read".
    if (show && !IsShown()) FormActivate();
    return ToolWindow::Show(show);
}

void HvBatteryWindow::FormActivate() {
    view_.ClearOnActivate();
    // Renewed at each showing, because the hint depends on the security access code, which is read
    // again from the program folder.
    if (auto* e = Control(F::E_STD_Hist18))
        e->SetToolTip(FromUtf8(StoredDcEnergyHint(ReadSecurityAccessCode(AppState().ProgramFolder))));
    ShowView();
}

// Gives UTF-8, unlike the Windows-1252 texts of the view, and an empty text for a field without a
// control.
std::string HvBatteryWindow::FieldText(HVField field) const {
    wxWindow* c = Control(field);
    if (!c) return {};
    if (IsLabel(field)) return ToUtf8(static_cast<wxStaticText*>(c)->GetLabelText());
    return ToUtf8(static_cast<wxTextCtrl*>(c)->GetValue());
}

void HvBatteryWindow::Read(BatteryGeneration generation, const std::string& batteryMapPath, const std::string& gatewayMapPath) {
    const std::vector<HVMessage> messages = ReadBatteryMaps(generation, batteryMapPath, gatewayMapPath, view_, AppState());
    // The values are on screen before the first message opens, including those taken before a read
    // stopped early.
    ShowView();
    for (const HVMessage& m : messages) Dialogs().Message(m.text, m.kind);
}

void HvBatteryWindow::OpenBCFile(const std::string& batteryMapPath, const std::string& gatewayMapPath) {
    Read(BatteryGeneration::Older, batteryMapPath, gatewayMapPath);
}

void HvBatteryWindow::OpenNewBCFile(const std::string& batteryMapPath, const std::string& gatewayMapPath) {
    Read(BatteryGeneration::Newer, batteryMapPath, gatewayMapPath);
}

void HvBatteryWindow::SaveHVBat() {
    // The record holds what the fields show, typed-over texts included.
    for (size_t i = 0; i < kHVExportedFieldCount; ++i) {
        const auto f = static_cast<HVField>(i);
        // Converts the UTF-8 of FieldText back to the view's Windows-1252. From here on the view
        // holds the user's edits too, until a read or clearing replaces them.
        if (Control(f)) view_.Set(f, ToAnsi(FromUtf8(FieldText(f))));
    }
    std::string error;
    // The namespace is needed: inside this method the plain name would find the member function
    // and not the one that writes the record.
    if (!ostrevik::SaveHVBat(AppState().ProgramFolder, view_, AppState().ModuleSerials, error))
        Dialogs().ShowError(error);
}

}  // namespace ostrevik
