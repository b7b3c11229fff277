#pragma once
// The text of a read-only text view (TextView), prepared without the window,
// so a large text can be made ready beside it: the lines joined by '\n', a
// line longer than kRowBytes cut into rows of at most that length at
// character boundaries (laying out one row costs its length, and a file
// without line breaks would otherwise be one row of the whole file), and the
// byte ranges of the lines shown in red bold.
//
//   ViewTextBuilder b;
//   b.AddLine("Address 01: Engine", false);
//   b.AddLine("16684 - Fault", true);
//   view->Fill(b.Finish());
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ostrevik {

struct ViewText {
    static constexpr size_t kRowBytes = 4096;
    std::string rows;  // the rows, separated by '\n'
    // Lines shown on more than one row: (line, rows it takes beyond the
    // first, counted with every such line before it), by line.
    std::vector<std::pair<int, int>> extraRows;
    // Byte ranges [from, to) of the emphasised lines in `rows`, ascending;
    // an empty line has none.
    std::vector<std::pair<size_t, size_t>> emphasis;

    // The row on which a line starts.
    int RowOfLine(int line) const;
};

class ViewTextBuilder {
public:
    // `bytesHint`: the text's size, when known, so the rows are allocated once.
    explicit ViewTextBuilder(size_t bytesHint = 0);
    void AddLine(std::string_view utf8, bool emphasised);
    // The rows built since the last part, to be shown after those of the
    // parts before: its ranges count from the part's first byte, its lines
    // from the first line of the text. The builder goes on after it.
    ViewText TakePart();
    size_t PartBytes() const { return text_.rows.size(); }
    // The text built; the builder is empty afterwards.
    ViewText Finish();

private:
    ViewText text_;
    size_t reserve_;
    int line_ = 0;
    int extra_ = 0;
};

// A text of lines separated by '\n' with the 0-based numbers of the lines to
// emphasise (ascending). A text without an overlong line becomes the rows as
// it is.
ViewText MakeViewText(std::string utf8, const std::vector<int>& emphasised);

}  // namespace ostrevik
