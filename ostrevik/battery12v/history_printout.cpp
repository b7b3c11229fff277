#include "battery12v/history_printout.h"

#include <wx/dc.h>
#include <wx/font.h>

#include <cmath>

#include "platform/wx_text.h"

namespace ostrevik {

namespace {

constexpr int kUnitsPerInch = 600;

// Arial at the given size on the page. Printer contexts differ in how they
// scale a font's points by the page mapping, so the size is set by the
// height the font measures there; maxWidth > 0 shrinks it until text fits.
void UseFont(wxDC& dc, double points, bool bold, const wxString& text = {}, int maxWidth = 0) {
    wxFont font(wxFontInfo(points).FaceName("Arial").Bold(bold));
    dc.SetFont(font);
    const double want = points * kUnitsPerInch / 72.0;
    const wxCoord height = dc.GetCharHeight();
    if (height > 0 && std::abs(height - want) > want * 0.2) {
        font.SetFractionalPointSize(points * want / height);
        dc.SetFont(font);
    }
    if (maxWidth > 0) {
        // Font sizes come in steps: measure again until the text fits.
        for (int tries = 0; tries < 8; ++tries) {
            const wxCoord width = dc.GetTextExtent(text).x;
            if (width <= maxWidth) break;
            font.SetFractionalPointSize(font.GetFractionalPointSize() * maxWidth / width * (tries ? 0.97 : 1.0));
            dc.SetFont(font);
        }
    }
}

}  // namespace

HistoryPrintout::HistoryPrintout(const wxString& title, LayOut layOut) : wxPrintout(title), layOut_(std::move(layOut)) {}

void HistoryPrintout::OnPreparePrinting() {
    int wPx = 0, hPx = 0, ppiX = 0, ppiY = 0;
    GetPageSizePixels(&wPx, &hPx);
    GetPPIPrinter(&ppiX, &ppiY);
    if (ppiX <= 0 || ppiY <= 0) ppiX = ppiY = 72;
    layout_ = layOut_(static_cast<int>(static_cast<long long>(wPx) * kUnitsPerInch / ppiX),
                      static_cast<int>(static_cast<long long>(hPx) * kUnitsPerInch / ppiY));
}

bool HistoryPrintout::HasPage(int page) { return page >= 1 && page <= static_cast<int>(layout_.pages.size()); }

void HistoryPrintout::GetPageInfo(int* minPage, int* maxPage, int* from, int* to) {
    *minPage = *from = 1;
    *maxPage = *to = static_cast<int>(layout_.pages.size());
}

bool HistoryPrintout::OnPrintPage(int page) {
    wxDC* dc = GetDC();
    if (!dc || !HasPage(page)) return false;
    FitThisSizeToPage(wxSize(layout_.width, layout_.height));
    dc->SetTextForeground(*wxBLACK);
    dc->SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    if (page == 1) {
        const bat::PrintFrame& f = layout_.headingFrame;
        dc->SetPen(wxPen(*wxBLACK, 4));
        dc->SetBrush(*wxTRANSPARENT_BRUSH);
        dc->DrawRoundedRectangle(f.left, f.top, f.right - f.left, f.bottom - f.top, f.corner / 2.0);
    }
    for (const bat::PrintText& t : layout_.pages[static_cast<size_t>(page - 1)].texts) {
        SetTextFont(*dc, t, layout_);
        dc->DrawText(FromAnsi(t.text), t.x, t.y);
    }
    return true;
}

void HistoryPrintout::SetTextFont(wxDC& dc, const bat::PrintText& t, const bat::PrintLayout& layout) {
    const wxString text = FromAnsi(t.text);
    if (t.style == bat::PrintStyle::Heading) {
        // A long date must not run out of the frame (or off the page).
        const int room = layout.headingFrame.right - t.x - layout.headingFrame.corner;
        UseFont(dc, 12, false, text, room);
    } else {
        // A caption's line that is still too wide for its room gets smaller,
        // never into the value column.
        UseFont(dc, 7, t.style == bat::PrintStyle::BodyBold, text, t.maxWidth);
    }
}

}  // namespace ostrevik
