#include "battery12v/history_print.h"

#include <algorithm>
#include <string_view>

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
    void Text(int x, std::string text, PrintStyle style, int maxWidth = 0) {
        layout_.pages.back().texts.push_back({x, y_, std::move(text), style, maxWidth});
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

std::vector<std::string> WrapCaption(const std::string& caption, size_t chars) {
    std::vector<std::string> lines;
    std::string_view rest = caption;
    const auto trimLeft = [](std::string_view t) { return t.substr(std::min(t.size(), t.find_first_not_of(' '))); };
    const auto trimRight = [](std::string_view t) {
        const size_t last = t.find_last_not_of(' ');
        return last == std::string_view::npos ? std::string_view() : t.substr(0, last + 1);
    };
    while (rest.size() > chars) {
        size_t cut = rest.substr(0, chars + 1).rfind(' ');
        if (cut == std::string_view::npos || trimRight(rest.substr(0, cut)).empty()) {
            cut = rest.find(' ', chars);  // a word longer than a line stands alone
            if (cut == std::string_view::npos) break;
        }
        lines.emplace_back(trimRight(rest.substr(0, cut)));
        rest = trimLeft(rest.substr(cut));
    }
    if (!rest.empty() || lines.empty()) lines.emplace_back(rest);
    return lines;
}

PrintLayout LayOutPrint(const BatteryHistory& file, const HistoryTables& tables, const std::string& date, int width,
                        int height) {
    PrintLayout layout;
    layout.width = width;
    layout.height = height;
    const int W = width, H = height;
    layout.headingFrame = {W / 9, H / 26, W - W / 12, H / 13, 60};
    PageWriter out(layout);
    const int captionRoom = std::max(kPrintBodyCharWidth, W - kPrintValueFromRight - W / 8 - kPrintCaptionGap);
    const size_t captionChars = static_cast<size_t>(captionRoom / kPrintBodyCharWidth);
    layout.pages.back().texts.push_back({W / 7, H / 20, PrintHeading(file, date), PrintStyle::Heading});

    const auto printPair = [&](const std::string& caption, const std::string& value) {
        out.Advance(kPrintLineStep, kPrintLineRoom);
        const std::vector<std::string> parts = WrapCaption(caption + ":", captionChars);
        out.Text(W / 8, parts.front(), PrintStyle::Body, captionRoom);
        out.Text(W - kPrintValueFromRight, value, PrintStyle::Body);
        for (size_t part = 1; part < parts.size(); ++part) {
            out.Advance(kPrintLineStep, kPrintLineRoom);
            out.Text(W / 8, parts[part], PrintStyle::Body, captionRoom);
        }
    };

    std::vector<int> printed;
    for (int R : file.RecordOrder) {
        if (R < 1 || R > kMaxRecords) continue;
        if (std::find(printed.begin(), printed.end(), R) != printed.end()) continue;
        // The lines of the record that were stored, and those past them that
        // carry captions (the lines never shown borrow them).
        int stored = tables.RecordLines(R);
        while (stored < kMaxEntries && !tables.Caption(R, stored + 1, 1).empty()) ++stored;
        const int lastShown = tables.LastShownLine(R);
        bool showedRows = false;
        for (int j = 1; j <= lastShown && !showedRows; ++j)
            showedRows = tables.ShownLine(R, j) && !tables.ShownLine(R, j)->empty();
        // A record is browsed once its lines were stored, also when the last
        // line shown of it had no rows to caption, or once a line of it showed
        // rows (also one whose decode stopped at a value that does not convert).
        if (tables.Caption(R, 1, 1).empty() && tables.RecordLines(R) == 0 && !showedRows) continue;
        printed.push_back(R);
        out.Advance(kPrintRecordStep, kPrintRecordRoom);
        out.Text(W / 8, Ansi(t::PrintRecord) + IntToStr(R), PrintStyle::BodyBold);

        for (int j = 1; j <= std::max(stored, lastShown); ++j) {
            const std::vector<ShownPair>* shown = tables.ShownLine(R, j);
            // Past the stored lines only the lines shown have anything to print.
            if (j > stored && !shown) continue;
            // A data type 0 record is one line of digits that is decoded for
            // the stamp chosen: a stamp never chosen has no value to print.
            if (file.DataType == 0 && !shown) continue;
            out.Advance(kPrintLineStep, kPrintLineRoom);
            out.Text(W / 8, Ansi(t::PrintLine) + IntToStr(j) + kLineRule, PrintStyle::Body);
            if (shown) {
                // A line looked at prints what the window showed for it.
                for (const ShownPair& pair : *shown) printPair(pair.caption, pair.value);
                continue;
            }
            // Lines past those the captions were copied to carry the same captions.
            const int cj = tables.Caption(R, j, 1).empty() ? 1 : j;
            // The captions end at the first row the decoded line left empty.
            for (int k = 1; k <= kTableFields; ++k) {
                const std::string& caption = tables.Caption(R, cj, k);
                if (caption.empty()) break;
                const int field = tables.SourceField(R, cj, k);
                printPair(caption, field > 0 ? tables.Field(R, j, field) : std::string());
            }
        }
    }
    out.Footer();
    return layout;
}

}  // namespace ostrevik::bat
