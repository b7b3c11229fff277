#include "text_view.h"

#include <algorithm>
#include <climits>

namespace ostrevik {

namespace {

constexpr int kEmphasis = 1;  // style number of red bold lines
// Style numbers 0 to 31 are free for the text; 32 and above are the control's own.
constexpr size_t kStyleCount = 32;

}  // namespace

TextView::TextView(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size)
    : wxStyledTextCtrl(parent, id, pos, size, wxBORDER_THEME) {
    // No change notifications: each one copies the inserted text into an
    // event, which for a fill of tens of megabytes costs many times the fill.
    SetModEventMask(0);
    SetUndoCollection(false);
    // The windows show their own context menus.
    UsePopUp(wxSTC_POPUP_NEVER);
    for (int margin = 0; margin < 3; ++margin) SetMarginWidth(margin, 0);
    SetEOLMode(wxSTC_EOL_LF);
    // Styles are set by the program, never by a lexer.
    SetLexer(wxSTC_LEX_CONTAINER);
    // The scroll width follows the widest line laid out; it is set when the
    // view is first sized or given text (EnsureScrollWidth), not here: the
    // control measures every style's font whenever it recomputes its scroll
    // bars, and the window has not finished setting its fonts and margins yet.
    SetScrollWidthTracking(true);
    SetLayoutCache(wxSTC_CACHE_PAGE);
    looks_.push_back(Look{});
    looks_.push_back(Look{true, true, *wxRED});
    // Every style in the control's font, the ones the view never shows too:
    // the control measures each distinct font of its styles when it lays
    // the text out.
    StyleSetFont(wxSTC_STYLE_DEFAULT, GetFont());
    StyleClearAll();
    DefineStyles();
    SetReadOnly(true);
    Bind(wxEVT_SIZE, [this](wxSizeEvent& e) {
        EnsureScrollWidth();
        e.Skip();
    });
}

void TextView::EnsureScrollWidth() {
    if (scrollWidthSet_) return;
    scrollWidthSet_ = true;
    SetScrollWidth(1);
}

void TextView::BeginChange() {
    EnsureScrollWidth();
    SetReadOnly(false);
}

void TextView::EndChange() { SetReadOnly(true); }

void TextView::DefineStyles() {
    for (size_t n = 0; n < looks_.size(); ++n) DefineStyle(n);
}

// A style is defined once after StyleClearAll has made it the default style
// (the view's font): only what the look changes is given. Each change makes
// the control ask its window's size, which costs as much as measuring a text.
void TextView::DefineStyle(size_t n) {
    const int style = static_cast<int>(n);
    if (looks_[n].bold) StyleSetBold(style, true);
    if (looks_[n].coloured) StyleSetForeground(style, looks_[n].colour);
}

int TextView::StyleFor(const Look& look) {
    for (size_t n = 0; n < looks_.size(); ++n)
        if (looks_[n].bold == look.bold && looks_[n].coloured == look.coloured &&
            (!look.coloured || looks_[n].colour == look.colour))
            return static_cast<int>(n);
    if (looks_.size() >= kStyleCount) return 0;
    looks_.push_back(look);
    // Only the new style: each font given to the control is measured again.
    DefineStyle(looks_.size() - 1);
    return static_cast<int>(looks_.size() - 1);
}

bool TextView::SetFont(const wxFont& font) {
    if (!wxStyledTextCtrl::SetFont(font)) return false;
    StyleSetFont(wxSTC_STYLE_DEFAULT, font);
    StyleClearAll();
    DefineStyles();
    return true;
}

void TextView::Clear() {
    DropFill();
    BeginChange();
    ClearAll();
    EndChange();
    extraRows_.clear();
}

void TextView::DoSetValue(const wxString& value, int flags) {
    DropFill();
    BeginChange();
    wxStyledTextCtrl::DoSetValue(value, flags);
    EndChange();
    extraRows_.clear();
}

void TextView::AppendText(const wxString& text) {
    BeginChange();
    wxStyledTextCtrl::AppendText(text);
    EndChange();
}

void TextView::Fill(std::string utf8, const std::vector<int>& emphasised) {
    Fill(MakeViewText(std::move(utf8), emphasised));
}

void TextView::Fill(ViewText text) {
    StartFill(text.rows.size());
    AddToFill(std::move(text));
    while (!FillMore(SIZE_MAX)) {
    }
    GotoPos(0);
}

void TextView::DropFill() {
    parts_.clear();
    partFilled_ = 0;
    filling_ = false;
}

void TextView::StartFill(size_t expectedBytes) {
    DropFill();
    BeginChange();
    // Emptying an empty view would still have the control measure its fonts
    // again at the first text.
    if (GetLength() > 0) ClearAll();
    EndChange();
    extraRows_.clear();
    filling_ = true;
    // Room for a little more than expected (a report's letters may take two
    // bytes in the view): growing the store later copies all of it at once.
    const size_t room = expectedBytes + expectedBytes / 8;
    if (expectedBytes > 0) Allocate(static_cast<int>(std::min(room, static_cast<size_t>(INT_MAX - 1))) + 1);
}

void TextView::AddToFill(ViewText part) {
    // A text put into the view meanwhile (Clear, ChangeValue) ended the fill.
    if (filling_) parts_.push_back(std::move(part));
}

bool TextView::FillMore(size_t bytes) {
    while (!parts_.empty()) {
        ViewText& part = parts_.front();
        const std::string& rows = part.rows;
        // The control counts in int: a text beyond that is shown up to it.
        const size_t base = static_cast<size_t>(GetLength()) - partFilled_;
        const size_t room = static_cast<size_t>(INT_MAX - 1) - std::min(base, static_cast<size_t>(INT_MAX - 1));
        const size_t length = std::min(rows.size(), room);
        if (partFilled_ < length) {
            size_t end = length;
            if (length - partFilled_ > bytes) {
                // Whole rows, so a character is never split between two slices.
                const size_t at = rows.find('\n', partFilled_ + bytes);
                end = at == std::string::npos || at >= length ? length : at + 1;
            }
            BeginChange();
            AppendTextRaw(rows.data() + partFilled_, static_cast<int>(end - partFilled_));
            EndChange();
            partFilled_ = end;
            if (partFilled_ < length) return false;
        }
        // The style bytes from the part's first to its last emphasised range
        // in one call: each styled range on its own has the control repaint.
        std::vector<std::pair<size_t, size_t>>& emphasis = part.emphasis;
        while (!emphasis.empty() && emphasis.back().first >= length) emphasis.pop_back();
        if (!emphasis.empty()) {
            const size_t start = emphasis.front().first;
            const size_t end = std::min(emphasis.back().second, length);
            std::vector<char> styles(end - start, 0);
            for (auto [from, to] : emphasis)
                std::fill(styles.begin() + static_cast<std::ptrdiff_t>(from - start),
                          styles.begin() + static_cast<std::ptrdiff_t>(std::min(to, length) - start),
                          static_cast<char>(kEmphasis));
            BeginChange();
            StartStyling(static_cast<int>(base + start));
            SetStyleBytes(static_cast<int>(styles.size()), styles.data());
            EndChange();
        }
        extraRows_.insert(extraRows_.end(), part.extraRows.begin(), part.extraRows.end());
        parts_.pop_front();
        partFilled_ = 0;
        if (bytes != SIZE_MAX) return parts_.empty();
    }
    return true;
}

int TextView::RowOfLine(int line) const {
    auto after = std::lower_bound(extraRows_.begin(), extraRows_.end(), std::make_pair(line, INT_MIN));
    return after == extraRows_.begin() ? line : line + std::prev(after)->second;
}

void TextView::ScrollLineToTop(int line) {
    SetFocus();
    const int row = RowOfLine(line);
    if (line < 0 || row >= GetLineCount()) return;
    GotoPos(PositionFromLine(row));
    SetFirstVisibleLine(row);
}

bool TextView::IsEmphasisedRow(int row) const {
    if (row < 0 || row >= GetLineCount()) return false;
    const int from = PositionFromLine(row);
    return GetLineEndPosition(row) > from && GetStyleAt(from) == kEmphasis;
}

TextView::Look TextView::LookOf(const wxTextAttr& style) {
    Look look;
    look.bold = style.HasFontWeight() && style.GetFontWeight() >= wxFONTWEIGHT_BOLD;
    look.coloured = style.HasTextColour();
    if (look.coloured) look.colour = style.GetTextColour();
    return look;
}

void TextView::PrepareLook(const wxTextAttr& style) { StyleFor(LookOf(style)); }

bool TextView::SetStyle(long start, long end, const wxTextAttr& style) {
    const Look look = LookOf(style);
    const long length = GetLength();
    start = std::clamp(start, 0L, length);
    end = std::clamp(end, 0L, length);
    if (end <= start) return false;
    StartStyling(static_cast<int>(start));
    SetStyling(static_cast<int>(end - start), StyleFor(look));
    return true;
}

bool TextView::GetStyle(long position, wxTextAttr& style) {
    if (position < 0 || position > GetLength()) return false;
    const size_t n = static_cast<size_t>(GetStyleAt(static_cast<int>(position)));
    const Look look = n < looks_.size() ? looks_[n] : Look{};
    wxFont font = GetFont();
    if (look.bold) font = font.Bold();
    style.SetFont(font);
    style.SetTextColour(look.coloured ? look.colour : StyleGetForeground(wxSTC_STYLE_DEFAULT));
    return true;
}

}  // namespace ostrevik
