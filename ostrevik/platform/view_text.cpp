#include "platform/view_text.h"

#include <algorithm>
#include <climits>

namespace ostrevik {

namespace {

bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

int ViewText::RowOfLine(int line) const {
    auto after = std::lower_bound(extraRows.begin(), extraRows.end(), std::make_pair(line, INT_MIN));
    return after == extraRows.begin() ? line : line + std::prev(after)->second;
}

ViewTextBuilder::ViewTextBuilder(size_t bytesHint) : reserve_(bytesHint + bytesHint / ViewText::kRowBytes + 1) {
    if (bytesHint > 0) text_.rows.reserve(reserve_);
}

void ViewTextBuilder::AddLine(std::string_view utf8, bool emphasised) {
    std::string& rows = text_.rows;
    if (line_ > 0) rows += '\n';
    const size_t start = rows.size();
    if (utf8.size() > ViewText::kRowBytes) {
        size_t from = 0;
        while (utf8.size() - from > ViewText::kRowBytes) {
            size_t cut = from + ViewText::kRowBytes;
            while (cut > from + 1 && IsContinuationByte(utf8[cut])) --cut;
            rows.append(utf8.substr(from, cut - from));
            rows += '\n';
            ++extra_;
            from = cut;
        }
        rows.append(utf8.substr(from));
        text_.extraRows.emplace_back(line_, extra_);
    } else {
        rows.append(utf8);
    }
    if (emphasised && rows.size() > start) text_.emphasis.emplace_back(start, rows.size());
    ++line_;
}

ViewText ViewTextBuilder::TakePart() {
    ViewText part = std::move(text_);
    text_ = ViewText{};
    if (line_ > 0) text_.rows.reserve(reserve_);  // the next part is about as long
    return part;
}

ViewText ViewTextBuilder::Finish() {
    line_ = 0;
    ViewText done = TakePart();
    extra_ = 0;
    return done;
}

ViewText MakeViewText(std::string utf8, const std::vector<int>& emphasised) {
    // Without an overlong line the text is taken as it is, without a copy.
    ViewText taken;
    auto next = emphasised.begin();
    int line = 0;
    bool overlong = false;
    for (size_t at = 0; at <= utf8.size() && !overlong; ++line) {
        size_t end = utf8.find('\n', at);
        if (end == std::string::npos) end = utf8.size();
        overlong = end - at > ViewText::kRowBytes;
        while (next != emphasised.end() && *next < line) ++next;
        if (next != emphasised.end() && *next == line && end > at) taken.emphasis.emplace_back(at, end);
        at = end + 1;
    }
    if (!overlong) {
        taken.rows = std::move(utf8);
        return taken;
    }
    ViewTextBuilder builder(utf8.size());
    next = emphasised.begin();
    line = 0;
    for (size_t at = 0; at <= utf8.size(); ++line) {
        size_t end = utf8.find('\n', at);
        if (end == std::string::npos) end = utf8.size();
        while (next != emphasised.end() && *next < line) ++next;
        builder.AddLine(std::string_view(utf8).substr(at, end - at), next != emphasised.end() && *next == line);
        at = end + 1;
    }
    return builder.Finish();
}

}  // namespace ostrevik
