#include "text_view.h"

#include <algorithm>
#include <climits>

namespace ostrevik {

namespace {

constexpr int kEmphasis = 1;  // style number of red bold lines
// Style numbers 0 to 31 are free for the text; 32 and above are the control's own.
constexpr size_t kStyleCount = 32;

bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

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
    SetScrollWidth(1);
    SetScrollWidthTracking(true);
    SetLayoutCache(wxSTC_CACHE_PAGE);
    looks_.push_back(Look{});
    looks_.push_back(Look{true, true, *wxRED});
    DefineStyles();
    SetReadOnly(true);
}

void TextView::BeginChange() { SetReadOnly(false); }

void TextView::EndChange() { SetReadOnly(true); }

void TextView::DefineStyles() {
    const wxFont font = GetFont();
    for (size_t n = 0; n < looks_.size(); ++n) {
        const int style = static_cast<int>(n);
        StyleSetFont(style, font);
        StyleSetBold(style, looks_[n].bold);
        StyleSetForeground(style, looks_[n].coloured ? looks_[n].colour : StyleGetForeground(wxSTC_STYLE_DEFAULT));
    }
}

int TextView::StyleFor(const Look& look) {
    for (size_t n = 0; n < looks_.size(); ++n)
        if (looks_[n].bold == look.bold && looks_[n].coloured == look.coloured &&
            (!look.coloured || looks_[n].colour == look.colour))
            return static_cast<int>(n);
    if (looks_.size() >= kStyleCount) return 0;
    looks_.push_back(look);
    DefineStyles();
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
    BeginChange();
    ClearAll();
    EndChange();
    extraRows_.clear();
}

void TextView::DoSetValue(const wxString& value, int flags) {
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

void TextView::Fill(const std::string& utf8, const std::vector<int>& emphasised) {
    BeginChange();
    ClearAll();
    extraRows_.clear();

    // Overlong lines are cut into rows at character boundaries; the copy is
    // made only when there is one.
    std::string rows;
    const std::string* text = &utf8;
    int extra = 0, line = 0;
    for (size_t at = 0; at <= utf8.size(); ++line) {
        size_t end = utf8.find('\n', at);
        if (end == std::string::npos) end = utf8.size();
        if (end - at > kRowBytes) {
            if (text == &utf8) {
                rows.reserve(utf8.size() + utf8.size() / kRowBytes + 1);
                rows.assign(utf8, 0, at);
                text = &rows;
            }
            size_t from = at;
            while (end - from > kRowBytes) {
                size_t cut = from + kRowBytes;
                while (cut > from + 1 && IsContinuationByte(utf8[cut])) --cut;
                rows.append(utf8, from, cut - from);
                rows += '\n';
                ++extra;
                from = cut;
            }
            rows.append(utf8, from, end - from);
            extraRows_.emplace_back(line, extra);
        } else if (text == &rows) {
            rows.append(utf8, at, end - at);
        }
        if (end < utf8.size() && text == &rows) rows += '\n';
        at = end + 1;
    }

    // The control counts in int: a text beyond that is shown up to it.
    const size_t length = std::min(text->size(), static_cast<size_t>(INT_MAX - 1));
    if (length > 0) {
        Allocate(static_cast<int>(length) + 1);
        AddTextRaw(text->data(), static_cast<int>(length));
    }
    // The style bytes from the first to the last emphasised line in one
    // call: each styled range on its own has the control repaint.
    const int rowCount = GetLineCount();
    std::vector<std::pair<int, int>> spans;
    for (int l : emphasised) {
        const int first = RowOfLine(l);
        if (l < 0 || first >= rowCount) continue;
        const int last = std::min(RowOfLine(l + 1) - 1, rowCount - 1);
        const int from = PositionFromLine(first), to = GetLineEndPosition(last);
        if (to > from) spans.emplace_back(from, to);
    }
    if (!spans.empty()) {
        const int start = spans.front().first;
        std::vector<char> styles(static_cast<size_t>(spans.back().second - start), 0);
        for (auto [from, to] : spans)
            std::fill(styles.begin() + (from - start), styles.begin() + (to - start), static_cast<char>(kEmphasis));
        StartStyling(start);
        SetStyleBytes(static_cast<int>(styles.size()), styles.data());
    }
    EndChange();
    GotoPos(0);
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

bool TextView::SetStyle(long start, long end, const wxTextAttr& style) {
    Look look;
    look.bold = style.HasFontWeight() && style.GetFontWeight() >= wxFONTWEIGHT_BOLD;
    look.coloured = style.HasTextColour();
    if (look.coloured) look.colour = style.GetTextColour();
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
