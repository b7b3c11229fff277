#include "battery12v/history_print.h"

#include <algorithm>

#include "platform/cp1252.h"
#include "platform/pascal_text.h"
#include "resources/strings_battery12v_12_18.h"

namespace ostrevik::bat {

namespace t = txt::bat::late;

std::string PrintHeading(const BatteryHistory& file, const std::string& date) {
    return Ansi(t::PrintEcuAddress) + IntToStr(file.EcuAddress) + Ansi(t::PrintPartNumber) + file.PartNumber + "   " +
           date;
}

namespace {

class PageWriter {
public:
    PageWriter(PrintLayout& layout) : layout_(layout) { layout_.pages.emplace_back(); }

    // Moves down by step and breaks the page first when the text would come
    // closer than room to the page's end.
    void Advance(int step, int room) {
        y_ += step;
        if (y_ > layout_.height - room) Break();
    }
    void Text(int x, std::string text, PrintStyle style) {
        layout_.pages.back().texts.push_back({x, y_, std::move(text), style});
    }
    void Footer() {
        layout_.pages.back().texts.push_back({layout_.width / 2, layout_.height - kPrintFooterRise,
                                              Ansi(t::PrintPage) + IntToStr(page_), PrintStyle::Footer});
    }

private:
    void Break() {
        Footer();
        ++page_;
        layout_.pages.emplace_back();
        y_ = kPrintNewPageTop;
    }

    PrintLayout& layout_;
    int y_ = kPrintBodyTop;
    int page_ = 1;
};

const std::string kLineRule = " " + std::string(81, '_');

}  // namespace

PrintLayout LayOutPrint(const BatteryHistory& file, const HistoryTables& tables, const std::string& date, int width,
                        int height) {
    PrintLayout layout;
    layout.width = width;
    layout.height = height;
    const int W = width, H = height;
    layout.headingFrame = {W / 9, H / 26, W - W / 12, H / 13, 60};
    PageWriter out(layout);
    layout.pages.back().texts.push_back({W / 7, H / 20, PrintHeading(file, date), PrintStyle::Heading});

    std::vector<int> printed;
    for (int R : file.RecordOrder) {
        if (R < 1 || R > kMaxRecords) continue;
        if (std::find(printed.begin(), printed.end(), R) != printed.end()) continue;
        if (tables.Caption(R, 1, 1).empty()) continue;  // never browsed
        printed.push_back(R);
        out.Advance(kPrintRecordStep, kPrintRecordRoom);
        out.Text(W / 8, Ansi(t::PrintRecord) + IntToStr(R), PrintStyle::BodyBold);

        int lines = tables.RecordLines(R);
        while (lines < kMaxEntries && !tables.Caption(R, lines + 1, 1).empty()) ++lines;
        for (int j = 1; j <= lines; ++j) {
            out.Advance(kPrintLineStep, kPrintLineRoom);
            out.Text(W / 8, Ansi(t::PrintLine) + IntToStr(j) + kLineRule, PrintStyle::Body);
            // Lines past those the captions were copied to carry the same captions.
            const int cj = tables.Caption(R, j, 1).empty() ? 1 : j;
            for (int k = 1; k <= kTableFields; ++k) {
                const std::string& caption = tables.Caption(R, cj, k);
                if (caption.empty()) continue;
                const int field = tables.SourceField(R, cj, k);
                out.Advance(kPrintLineStep, kPrintLineRoom);
                out.Text(W / 8, caption + ":", PrintStyle::Body);
                out.Text(W - kPrintValueFromRight, field > 0 ? tables.Field(R, j, field) : std::string(),
                         PrintStyle::Body);
            }
        }
    }
    out.Footer();
    return layout;
}

}  // namespace ostrevik::bat
