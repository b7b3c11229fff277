#pragma once
// A read-only view of a long text: the report view of the main window and the
// battery history's raw text. It keeps the text in a gap buffer and lays out
// only the lines on the screen (wxStyledTextCtrl), so filling it costs about
// one copy of the text however many lines it holds, and nothing goes on
// laying the text out after it is shown.
//
// It answers the wxTextCtrl calls the windows make (GetValue, ChangeValue,
// Clear, GetLineText, SetSelection, SetStyle/GetStyle for weight and colour,
// ...); positions are byte offsets into the UTF-8 text, as the toolkit's own
// styled text control counts them.
//
//   view->Fill(textWithNewlines, {3, 17});   // lines 3 and 17 in red bold
//   view->ScrollLineToTop(17);
#include <wx/stc/stc.h>

#include "platform/view_text.h"

#include <deque>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace ostrevik {

class TextView : public wxStyledTextCtrl {
public:
    // A line longer than this many bytes is shown on several rows of at most
    // this length (see ViewText).
    static constexpr size_t kRowBytes = ViewText::kRowBytes;

    TextView(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size);

    // Replaces the whole text. `utf8` holds the lines separated by '\n';
    // `emphasised` the 0-based numbers of the lines to show in red bold,
    // ascending. The view then shows its first line with the caret there.
    void Fill(std::string utf8, const std::vector<int>& emphasised);
    // The same with a text prepared beforehand (possibly beside the window):
    // the control copies its rows and styles its emphasised ranges only.
    void Fill(ViewText text);
    // The same in parts and slices, so the window answers between them and
    // shows the text as it comes: StartFill empties the view (`expectedBytes`
    // sizes its store), AddToFill queues a part (ViewTextBuilder::TakePart),
    // and each FillMore adds about `bytes` of what is queued at the end of the
    // view (whole rows, the caret and selection left where the user put
    // them) and styles the emphasised lines of each part once it is in. It
    // returns true when nothing is left queued. Clear, ChangeValue and the
    // next StartFill drop what is left, and parts added after Clear or
    // ChangeValue are dropped too.
    void StartFill(size_t expectedBytes);
    void AddToFill(ViewText part);
    bool FillMore(size_t bytes);

    // The row of the view on which a line of the last Fill starts.
    int RowOfLine(int line) const;
    // Puts the caret at the start of a line of the last Fill and scrolls it
    // to the top of the view (as far as the text reaches).
    void ScrollLineToTop(int line);
    // True when the view shows the row in red bold.
    bool IsEmphasisedRow(int row) const;

    // What a wxTextCtrl does with these: the text is changed by the program only.
    void Clear() override;
    void AppendText(const wxString& text) override;
    bool SetFont(const wxFont& font) override;
    // Weight and text colour by range; other attributes are ignored.
    bool SetStyle(long start, long end, const wxTextAttr& style) override;
    // Makes ready the looks a text is about to be styled with, before the
    // text goes in: a look new to the view has the control measure its fonts
    // and lay out the lines again.
    void PrepareLook(const wxTextAttr& style);
    bool GetStyle(long position, wxTextAttr& style) override;

protected:
    void DoSetValue(const wxString& value, int flags) override;

private:
    struct Look {
        bool bold = false;
        bool coloured = false;
        wxColour colour;
    };
    static Look LookOf(const wxTextAttr& style);
    int StyleFor(const Look& look);
    void DefineStyles();
    void DefineStyle(size_t n);
    void BeginChange();
    void EnsureScrollWidth();
    void EndChange();

    bool scrollWidthSet_ = false;
    std::vector<Look> looks_;  // by style number; 0 is the plain text
    // Lines of the last Fill shown on more than one row: (line, rows it
    // takes beyond the first, counted with every such line before it).
    std::vector<std::pair<int, int>> extraRows_;
    void DropFill();
    // The parts of a fill under way, and how much of the first the control holds.
    std::deque<ViewText> parts_;
    size_t partFilled_ = 0;
    bool filling_ = false;  // from StartFill until another text replaces it
};

}  // namespace ostrevik
