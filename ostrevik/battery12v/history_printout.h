#pragma once
// The printout of the battery history window: draws the pages that
// LayOutPrint (history_print.h) lays out for the page it is given.
#include <wx/print.h>

#include <functional>

#include "battery12v/history_print.h"

namespace ostrevik {

class HistoryPrintout : public wxPrintout {
public:
    // layOut: the layout for a page of the given width and height in
    // 600-dots-per-inch units.
    using LayOut = std::function<bat::PrintLayout(int width, int height)>;
    HistoryPrintout(const wxString& title, LayOut layOut);

    void OnPreparePrinting() override;
    bool HasPage(int page) override;
    void GetPageInfo(int* minPage, int* maxPage, int* from, int* to) override;
    bool OnPrintPage(int page) override;

    const bat::PrintLayout& Layout() const { return layout_; }

    // Sets the font a text of the layout is drawn in, on a dc whose units
    // are the layout's: the body and heading sizes, made smaller where the
    // text would be wider than its room.
    static void SetTextFont(wxDC& dc, const bat::PrintText& text, const bat::PrintLayout& layout);

private:
    LayOut layOut_;
    bat::PrintLayout layout_;
};

}  // namespace ostrevik
