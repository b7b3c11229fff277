/*
 * Drives the choice of a log and the narrowing of its records down to one change. OpenDebLogCFile
 * reads the file into logTable_ and fills the first list; a pick there fills the second from the
 * same table, a pick in the second fills the third, and a pick in the third shows the values. Each
 * list box mirrors a vector (controllers_, parts_, dates_) by index, so the two must be replaced
 * together. Text is kept in Windows-1252 and converted where it meets a control, a dialog or the
 * clipboard.
 */
#include "viewers/log_analyser_window.h"

#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/panel.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "app/app_state.h"
#include "hvbattery/channel_map.h"
#include "platform/ansi_text_file.h"
#include "platform/cp1252.h"
#include "platform/dialogs.h"
#include "platform/wx_platform.h"
#include "platform/wx_text.h"
#include "resources/strings_viewers.h"
#include "viewers/viewer_controls.h"

namespace ostrevik {

namespace tv = txt::view;

namespace {

// Entries are appended in the order of items and the box is not a sorting one, so a selection
// index is also an index into items. Chosen depends on this.
void Fill(wxComboBox* list, const std::vector<std::string>& items) {
    list->Clear();
    for (const std::string& item : items) list->Append(FromAnsi(item));
    // The first entry is shown, without a change event. It is not made the
    // list's current choice: the toolkit reports a pick only when it changes
    // that choice, so the user's pick of the entry already shown (the only
    // one, often) would otherwise do nothing.
    if (!items.empty()) list->ChangeValue(FromAnsi(items.front()));
}

// The entry the user chose, or nullptr.
const std::string* Chosen(wxComboBox* list, const std::vector<std::string>& items) {
    // GetSelection is wxNOT_FOUND, a negative number, when no entry is picked; that is tested
    // before the cast to an unsigned index. The returned pointer goes stale when items is
    // reassigned.
    const int at = list->GetSelection();
    return at >= 0 && static_cast<size_t>(at) < items.size() ? &items[static_cast<size_t>(at)] : nullptr;
}

}  // namespace

LogAnalyserWindow::LogAnalyserWindow(wxWindow* owner)
    : ToolWindow(owner, FromUtf8(tv::AnalyserCaption), wxSize(594, 235)) {
    // The controls must exist before FormCreate, which writes the starting texts into them.
    BuildControls();
    viewers::CentreOnOwnerWhenFirstShown(this);
    FormCreate();
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent& e) {
        FormClose();
        e.Skip();  // the tool window hides itself
    });
}

void LogAnalyserWindow::BuildControls() {
    auto* p = new wxPanel(this);
    p->SetBackgroundColour(GetBackgroundColour());
    auto label = [&](const char* text, int x, int y, bool bold = false) {
        auto* l = new wxStaticText(p, wxID_ANY, FromUtf8(text), wxPoint(x, y));
        l->SetFont(ArialPx(13, bold));
        return l;
    };
    // Step marks "1)" to "4)": the order the user works in.
    label("1)", 4, 15, true);
    B_Coding = new wxButton(p, wxID_ANY, "", wxPoint(20, 8), wxSize(112, 32));
    auto list = [&](int x, int w) {
        auto* l = new wxComboBox(p, wxID_ANY, "", wxPoint(x, 11), wxSize(w, -1));
        l->SetFont(ArialPx(12));
        return l;
    };
    label("2)", 138, 15, true);
    CB1 = list(155, 84);
    label("3)", 244, 15, true);
    CB2 = list(261, 150);
    label("4)", 416, 15, true);
    CB3 = list(433, 158);

    label(tv::Function, 8, 58);
    // Without wxST_NO_AUTORESIZE the label would resize itself to each new text instead of keeping
    // its width of 476.
    L_Recoded = new wxStaticText(p, wxID_ANY, "", wxPoint(110, 58), wxSize(476, -1), wxST_NO_AUTORESIZE);
    L_Recoded->SetFont(ArialPx(13, true));
    label(tv::ChangedFrom, 8, 92);
    // Multi-line only so the toolkit can style single characters; one line is shown.
    const long box = wxTE_MULTILINE | wxTE_RICH2 | wxTE_DONTWRAP | wxTE_NO_VSCROLL;
    E_Code1 = new wxTextCtrl(p, wxID_ANY, "", wxPoint(110, 84), wxSize(478, 34), box);
    label(tv::ChangedTo, 8, 134);
    E_Code2 = new wxTextCtrl(p, wxID_ANY, "", wxPoint(110, 126), wxSize(478, 34), box);
    Button1 = new wxButton(p, wxID_ANY, "", wxPoint(110, 178), wxSize(200, 32));
    Button2 = new wxButton(p, wxID_ANY, "", wxPoint(330, 178), wxSize(200, 32));
    // Both stay hidden until a log has been accepted, as their captions and use depend on it.
    Button1->Hide();
    Button2->Hide();

    B_Coding->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { ShowingFailures([this] { B_CodingClick(); }); });
    CB1->Bind(wxEVT_COMBOBOX, [this](wxCommandEvent&) { CB1Change(); });
    CB2->Bind(wxEVT_COMBOBOX, [this](wxCommandEvent&) { CB2Change(); });
    CB3->Bind(wxEVT_COMBOBOX, [this](wxCommandEvent&) { CB3Change(); });
    Button1->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Button1Click(); });
    Button2->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Button2Click(); });
}

// The names in the three boxes are only shown text, not entries, so Chosen finds nothing until a
// list has been filled and picked from.
void LogAnalyserWindow::FormCreate() {
    B_Coding->SetLabel(FromUtf8(tv::OpenLogFile));
    CB1->SetValue(FromUtf8(tv::Controller));
    CB2->SetValue(FromUtf8(tv::PartNumber));
    CB3->SetValue(FromUtf8(tv::DateAndTime));
}

// Empties the controls only. The parsed log and the list vectors stay until the next
// OpenDebLogCFile, so LogTable still answers after closing.
void LogAnalyserWindow::FormClose() {
    E_Code1->Clear();
    E_Code2->Clear();
    CB1->Clear();
    CB2->Clear();
    CB3->Clear();
}

bool LogAnalyserWindow::FormKeyDown(int keyCode) {
    if (keyCode != WXK_ESCAPE) return false;
    // Hide sends no close event, so the emptying done by the close handler has to be called here.
    FormClose();
    Hide();
    return true;
}

void LogAnalyserWindow::B_CodingClick() {
    // The captions are set before the log is opened, because opening it is what makes the buttons
    // visible.
    Button1->SetLabel(FromUtf8(tv::CopyOriginalCoding));
    Button2->SetLabel(FromUtf8(tv::CopyChangedCoding));
    OpenDebLogCFile();
}

// Every early return below leaves an empty window, as lists, vectors and values are cleared before
// the dialog appears. The buttons and IsAdaptationLog change only once a log is accepted.
void LogAnalyserWindow::OpenDebLogCFile() {
    CB1->Clear();
    CB2->Clear();
    CB3->Clear();
    controllers_.clear();
    parts_.clear();
    dates_.clear();
    logTable_.clear();
    // The values and the function name came from the earlier log's lists:
    // they go with them, whether or not another log is read now.
    functionCaption_.clear();
    L_Recoded->SetLabelText("");
    E_Code1->Clear();
    E_Code2->Clear();

    FileDialogRequest request;
    request.title = tv::FindLogTitle;
    request.filter = tv::LogFilter;
    request.initialDir = (AppState().ProgramFolder / "Debug").string();
    request.fileName = "*.csv";
    request.multiple = true;
    const std::vector<std::string> chosen = Dialogs().OpenFiles(request);
    std::vector<std::string> lines;
    // Only the first chosen file is read. With nothing chosen the read is skipped, and the empty
    // choice is then treated like a refused name.
    if (!chosen.empty() && !ReadAnsiLines(chosen.front(), lines)) {
        Dialogs().ShowError(tv::LogOpenFailed);
        return;
    }
    const logan::LogKind kind =
        chosen.empty() ? logan::LogKind::Refused : logan::LogKindOf(Utf8ToCp1252(MapFileName(chosen.front())));
    if (kind == logan::LogKind::Refused) {
        Dialogs().ShowError(tv::WrongFilename);
        return;
    }
    // Asked before the fields are parsed, so a log in another layout puts nothing into the lists.
    if (!logan::RecordsFitLayout(lines, kind)) {
        Dialogs().ShowError(tv::LogLayoutUnknown);
        return;
    }
    // Kept for CB3Change, which needs it to decide whether differences are marked.
    IsAdaptationLog = kind == logan::LogKind::Adaptation;
    Button1->Show();
    Button2->Show(!IsAdaptationLog);
    E_Code1->Clear();
    E_Code2->Clear();
    logTable_ = logan::ReadLog(lines, kind);
    controllers_ = logan::Controllers(logTable_);
    // Fill raises no change event, so CB2 stays empty until the user picks a controller, even when
    // there is just one.
    Fill(CB1, controllers_);
}

void LogAnalyserWindow::CB1Change() {
    functionCaption_.clear();
    L_Recoded->SetLabelText("");
    E_Code1->Clear();
    E_Code2->Clear();
    // The date-time list keeps its entries until a part number is picked,
    // and each of them, the one picked before too, shows its change when picked.
    const wxString shownDate = CB3->GetValue();
    // Clearing the selection lets a pick of the same entry be reported again. The shown text is
    // saved first and put back, since it goes with the selection. dates_ is left alone so that it
    // still matches the entries.
    CB3->SetSelection(wxNOT_FOUND);
    CB3->ChangeValue(shownDate);
    const std::string* address = Chosen(CB1, controllers_);
    // address points into controllers_, so replacing parts_ does not disturb it. Without a choice
    // the second list is emptied.
    parts_ = address ? logan::PartNumbers(logTable_, *address) : std::vector<std::string>{};
    Fill(CB2, parts_);
}

void LogAnalyserWindow::CB2Change() {
    // The value boxes keep the change shown before until a date-time is picked.
    const std::string* part = Chosen(CB2, parts_);
    dates_ = part ? logan::DateTimes(logTable_, *part) : std::vector<std::string>{};
    Fill(CB3, dates_);
}

void LogAnalyserWindow::ShowValue(wxTextCtrl* box, const logan::ValueBox& value) {
    box->Clear();
    // Resets the style first, so new text does not take on the marking of the value shown before.
    box->SetDefaultStyle(wxTextAttr());
    box->ChangeValue(FromAnsi(value.text));
    // Windows-1252 has one byte per character, so offsets into value.text serve as positions in
    // the control. The small spans are styled before the marks, as a span styled later could undo
    // a mark's font.
    for (const logan::Span& s : value.small) {
        wxTextAttr small;
        small.SetFontPointSize(8);
        box->SetStyle(static_cast<long>(s.start), static_cast<long>(s.start + s.length), small);
    }
    for (size_t p : value.marked) {
        wxTextAttr mark(*wxBLUE);
        mark.SetFontWeight(wxFONTWEIGHT_BOLD);
        // The toolkit sets a marked character's whole font: its size too.
        if (value.IsSmall(p)) mark.SetFontPointSize(8);
        // The end position is exclusive: a mark at 5 styles the range 5 to 6.
        box->SetStyle(static_cast<long>(p), static_cast<long>(p + 1), mark);
    }
}

void LogAnalyserWindow::CB3Change() {
    const std::string* dateTime = Chosen(CB3, dates_);
    if (!dateTime) return;
    const logan::ChangeView view = logan::ShowChange(logTable_, *dateTime, IsAdaptationLog);
    ShowValue(E_Code1, view.before);
    ShowValue(E_Code2, view.after);
    functionCaption_ = view.function;
    L_Recoded->SetLabelText(FromAnsi(functionCaption_));
    // Button1 follows each change shown, while Button2 is only hidden here; OpenDebLogCFile shows
    // it again for a coding log.
    Button1->Show(view.button1Visible);
    if (view.hideButton2) Button2->Hide();
}

void LogAnalyserWindow::Button1Click() {
    // OriginalCodingCopy works on Windows-1252, so the box's text is converted on the way in and
    // the result on the way out to the clipboard.
    ClipboardSetText(Cp1252ToUtf8(logan::OriginalCodingCopy(functionCaption_, ToAnsi(E_Code1->GetValue()))));
}

void LogAnalyserWindow::Button2Click() { ClipboardSetText(ToUtf8(E_Code2->GetValue())); }

}  // namespace ostrevik
