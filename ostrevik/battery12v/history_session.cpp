#include "battery12v/history_session.h"

#include "platform/pascal_text.h"

namespace ostrevik::bat {

void HistorySession::Reset() {
    file_ = BatteryHistory();
    tables_.Clear();
    histFields_ = {};
    lines_ = {};
    curRecNo_ = 0;
    selLineNo_ = 0;
    batString_.clear();
    caption_.clear();
}

const BatteryHistory& HistorySession::Open(const std::string& shortFileName, const std::vector<std::string>& lines) {
    Reset();
    file_ = ReadBatteryHistory(shortFileName, lines);
    caption_ = file_.Caption;
    return file_;
}

void HistorySession::Close() {
    file_.HistLines = {};
    file_.RecordOrder.clear();
    file_.RecordItems.clear();
    lines_ = {};
    curRecNo_ = 0;
}

const LineList& HistorySession::RecordChange(int recordItem) {
    lines_ = {};
    // A new record starts without a raw line: an empty record shows none.
    batString_.clear();
    if (recordItem < 0 || recordItem >= static_cast<int>(file_.RecordOrder.size())) return lines_;
    curRecNo_ = file_.RecordOrder[static_cast<size_t>(recordItem)];
    lines_ = ListRecordLines(file_, curRecNo_);
    if (file_.DataType == 0) histFields_ = lines_.type0Fields;
    return lines_;
}

HistorySession::LineChoice HistorySession::ChooseLine(int lineItem, CivilDate today) {
    LineChoice choice;
    if (lineItem < 0 || lineItem >= static_cast<int>(lines_.items.size())) return choice;
    const int entry = lines_.entries[static_cast<size_t>(lineItem)];
    const THistLine& h = file_.Entry(curRecNo_, entry);
    // The star-line number changes only on a star line; the record tables
    // consume it where they use it.
    if (file_.DataType == 0) {
        batString_ = IntToStr(lineItem);
    } else if (h.LineText.size() >= 2) {
        batString_ = h.LineText;
    } else if (h.StarText.size() >= 2) {
        batString_ = h.StarText;
        selLineNo_ = entry;
    }
    DecodeInput in;
    in.file = &file_;
    in.record = curRecNo_;
    // The tables place a line by its position in the record; a listed item
    // can stand for a later entry when an entry before it has no item.
    in.lineIndex = file_.DataType == 0 ? lineItem : entry - 1;
    in.entry = entry;
    in.selLineNo = selLineNo_;
    in.windowCaption = caption_;
    in.supportEmail = supportEmail_;
    in.today = today;
    in.type0Fields = histFields_;
    choice.result = BatDataCalc(in, tables_);
    histFields_ = choice.result.fields;
    selLineNo_ = choice.result.selLineNo;
    caption_ = choice.result.windowCaption;
    choice.batString = batString_;
    choice.decoded = true;
    return choice;
}

}  // namespace ostrevik::bat
