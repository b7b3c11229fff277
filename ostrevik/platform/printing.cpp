/*
 * Prints text lines, a window image or a caller's own printout, all through Run, which picks the
 * destination. Run looks at the shared redirect path: when it is set, the job goes to a PostScript
 * file without a dialog, otherwise the print dialog is shown. The printing framework then calls
 * back into the printout, first to prepare and count pages, then once for each page to draw. Text
 * is paginated before drawing, and both steps set up the drawing context the same way so that
 * their line heights agree.
 */
#include "printing.h"

#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/font.h>
#include <wx/generic/printps.h>
#include <wx/print.h>
#include <wx/window.h>

#include <algorithm>
#include <limits>

#include "wx_text.h"

namespace ostrevik {

namespace {

// Holds the redirect path for the whole process; empty means the real printer. A static inside the
// function is built on first use, so it does not depend on the order in which other statics start.
std::string& RedirectPath() {
    static std::string path;
    return path;
}

// Text lines, paginated by the height of the font on the page.
class TextPrintout : public wxPrintout {
public:
    TextPrintout(const std::vector<std::string>& lines, const wxFont& font, const wxString& title)
        : wxPrintout(title), lines_(lines), font_(font) {}

    // Prepare must run first, since it sets both the line height and the scale in which the page
    // rectangle is measured. With a height of 1000 and lines of 24, 41 lines fit, so 100 lines
    // start pages at 0, 41 and 82.
    void OnPreparePrinting() override {
        Prepare();
        pageStarts_.clear();
        // At least one line goes on a page, even when it is taller than the page; a step of 0
        // would loop forever.
        size_t perPage = static_cast<size_t>(std::max(1, GetLogicalPageRect().height / lineHeight_));
        // An empty list still gets one start and prints as a single blank page.
        for (size_t i = 0; i < std::max<size_t>(1, lines_.size()); i += perPage) pageStarts_.push_back(i);
        perPage_ = perPage;
    }
    bool HasPage(int page) override { return page >= 1 && page <= static_cast<int>(pageStarts_.size()); }
    void GetPageInfo(int* minPage, int* maxPage, int* from, int* to) override {
        *minPage = *from = 1;
        *maxPage = *to = static_cast<int>(pageStarts_.size());
    }
    bool OnPrintPage(int page) override {
        // Scale, font and colour belong to the drawing context, so they are set again for the page
        // at hand.
        wxDC* dc = Prepare();
        if (!dc) return false;
        wxRect area = GetLogicalPageRect();
        // Pages count from 1, the starts from 0.
        size_t first = pageStarts_[static_cast<size_t>(page - 1)];
        size_t last = std::min(lines_.size(), first + perPage_);
        int y = area.y;
        for (size_t i = first; i < last; ++i, y += lineHeight_) dc->DrawText(FromUtf8(lines_[i]), area.x, y);
        return true;
    }

private:
    // Screen-sized logical units: the report's font looks as on the screen.
    wxDC* Prepare() {
        wxDC* dc = GetDC();
        if (!dc) return nullptr;
        // The scale comes before the measurements, because character heights are reported in
        // logical units.
        MapScreenSizeToPage();
        dc->SetFont(font_);
        dc->SetTextForeground(*wxBLACK);
        // The PostScript printer's own character height is the font's point
        // size, too small a step in screen units: the lines would overlap.
        // The font's height on the screen, with a fifth of it between lines.
        wxScreenDC screen;
        screen.SetFont(font_);
        const int height = std::max(dc->GetCharHeight(), screen.GetCharHeight());
        // The fifth is rounded up: a height of 16 gives 16 + 4 = 20.
        lineHeight_ = std::max(1, height + (height + 4) / 5);
        return dc;
    }

    std::vector<std::string> lines_;
    wxFont font_;
    std::vector<size_t> pageStarts_;
    size_t perPage_ = 1;
    int lineHeight_ = 12;
};

// One page with the bitmap scaled to fit it.
class ImagePrintout : public wxPrintout {
public:
    ImagePrintout(const wxBitmap& image, const wxString& title) : wxPrintout(title), image_(image) {}
    bool HasPage(int page) override { return page == 1; }
    void GetPageInfo(int* minPage, int* maxPage, int* from, int* to) override { *minPage = *maxPage = *from = *to = 1; }
    bool OnPrintPage(int) override {
        wxDC* dc = GetDC();
        if (!dc) return false;
        // After this call one logical unit is one image pixel, so the page rectangle must be read
        // afterwards for its origin to match the bitmap.
        FitThisSizeToPage(image_.GetSize());
        wxRect area = GetLogicalPageRect();
        dc->DrawBitmap(image_, area.x, area.y);
        return true;
    }

private:
    wxBitmap image_;
};

// Cancelled can come only from the dialog path; a redirected print either succeeds or fails.
PrintOutcome Run(wxWindow* parent, wxPrintout& printout) {
    const std::string& file = RedirectPath();
    if (!file.empty()) {
        wxPrintData data;
        data.SetFilename(FromUtf8(file));
        data.SetPrintMode(wxPRINT_MODE_FILE);
        wxPrintDialogData dialogData(data);
        // Without a dialog nobody chooses the pages: all of them (the printer
        // cuts the range down to the printout's last page).
        dialogData.SetAllPages(true);
        dialogData.SetFromPage(1);
        dialogData.SetToPage(std::numeric_limits<short>::max());
        wxPostScriptPrinter printer(&dialogData);
        return printer.Print(parent, &printout, false) ? PrintOutcome::Printed : PrintOutcome::Failed;
    }
    wxPrintDialogData dialogData;
    wxPrinter printer(&dialogData);
    if (printer.Print(parent, &printout, true)) return PrintOutcome::Printed;
    // Print returns false both for a cancelled dialog and for an error; the printer's last error
    // tells them apart.
    return wxPrinter::GetLastError() == wxPRINTER_CANCELLED ? PrintOutcome::Cancelled : PrintOutcome::Failed;
}

}  // namespace

void RedirectPrintingToFile(const std::string& path) { RedirectPath() = path; }

PrintOutcome PrintTextLines(wxWindow* parent, const std::vector<std::string>& lines, const wxFont& font,
                            const std::string& title) {
    TextPrintout printout(lines, font, FromUtf8(title));
    return Run(parent, printout);
}

PrintOutcome PrintPrintout(wxWindow* parent, wxPrintout& printout) { return Run(parent, printout); }

PrintOutcome PrintWindowImage(wxWindow* window, const std::string& title) {
    // What the screen shows of the window, frame included.
    wxRect rect = window->GetScreenRect();
    // A bitmap needs a positive size, so a window without an area fails before anything is
    // created.
    if (rect.width <= 0 || rect.height <= 0) return PrintOutcome::Failed;
    wxBitmap image(rect.width, rect.height);
    {
        // The inner block ends both contexts before the bitmap is used: a bitmap still selected
        // into a memory context must not be drawn elsewhere.
        wxScreenDC screen;
        wxMemoryDC mem(image);
        // The pixels come from the screen and not from the window's own painting, so anything
        // lying over the window is captured too.
        mem.Blit(0, 0, rect.width, rect.height, &screen, rect.x, rect.y);
    }
    if (!image.IsOk()) return PrintOutcome::Failed;
    ImagePrintout printout(image, FromUtf8(title));
    return Run(window, printout);
}

}  // namespace ostrevik
