#pragma once
// The state of the battery history window between user actions, GUI-free:
// the file read, the chosen record and line, the tables the graph and print
// read. The window calls Open, RecordChange and ChooseLine and shows what
// they return; it holds no rule of its own.
#include <string>
#include <vector>

#include "battery12v/battery_history.h"
#include "battery12v/history_decoder.h"

namespace ostrevik::bat {

class HistorySession {
public:
    // Forgets everything of the previous file and reads this one.
    const BatteryHistory& Open(const std::string& shortFileName, const std::vector<std::string>& lines);
    // Forgets the file and everything decoded from it.
    void Reset();
    // Empties the history and the lists (the window was closed).
    void Close();

    // Chooses the record of a record-list item; returns its line list.
    const LineList& RecordChange(int recordItem);
    struct LineChoice {
        bool decoded = false;    // false: no line was chosen
        std::string batString;   // the raw line shown under the rows
        DecodeResult result;
    };
    // Chooses an item of the line list and decodes it.
    LineChoice ChooseLine(int lineItem, CivilDate today);

    const BatteryHistory& File() const { return file_; }
    const HistoryTables& Tables() const { return tables_; }
    const LineList& Lines() const { return lines_; }
    const HistFieldArray& HistFields() const { return histFields_; }
    int CurRecNo() const { return curRecNo_; }
    int SelLineNo() const { return selLineNo_; }
    const std::string& WindowCaption() const { return caption_; }
    void SetSupportEmail(std::string address) { supportEmail_ = std::move(address); }

private:
    BatteryHistory file_;
    HistoryTables tables_;
    HistFieldArray histFields_{};
    LineList lines_;
    int curRecNo_ = 0;
    int selLineNo_ = 0;
    std::string batString_;
    std::string caption_;
    std::string supportEmail_;
};

}  // namespace ostrevik::bat
