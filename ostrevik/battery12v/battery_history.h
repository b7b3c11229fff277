#pragma once
// A 12 V battery history file (Pelorn's LifeCycleData export) as a model.
//
// ReadBatteryHistory turns the file's lines into a BatteryHistory: the
// module's address, part number, software version and data type, every
// record's entries indexed by the record number the file gives, the record
// list and memo texts, the window caption and the messages to show. It never
// prompts: messages come back in the result, in the order they arose.
//
// The number helpers of the decoding (StripLeadZeros, IntToBinStr, Calc_SW240)
// and the days-since text are here too. All texts are Windows-1252.
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace ostrevik::bat {

inline constexpr int kMaxRecords = 30;
inline constexpr int kMaxEntries = 51;
inline constexpr int kHistFields = 30;

// One entry of a record: stored either as a plain (possibly joined) line or as
// a star line (one that ended in "***").
struct THistLine {
    std::string LineText;
    std::string StarText;
    bool Exists() const { return LineText.size() >= 2 || StarText.size() >= 2; }
};

enum class MessageKind { Plain, Error };
struct Message {
    std::string text;  // Windows-1252
    MessageKind kind = MessageKind::Error;
    bool operator==(const Message&) const = default;
};

struct BatteryHistory {
    // [record 1..30][entry 1..51]; index 0 unused.
    std::array<std::array<THistLine, kMaxEntries + 1>, kMaxRecords + 1> HistLines;
    // Record numbers in the order their headers were accepted, one per item of RecordItems.
    std::vector<int> RecordOrder;
    std::vector<std::string> RecordItems;  // "n: display name"
    std::vector<std::string> MemoLines;
    int EcuAddress = 0;
    std::string PartNumber;
    std::string ComponentText;
    int SwVersion = 0;
    int DataType = 10;
    std::string FileYear;
    // The window caption; empty when the read ended before the records (the
    // window then keeps its plain title).
    std::string Caption;
    std::vector<Message> Messages;
    // False when the read stopped before the end of the records: a version
    // text missing, or a number that does not convert.
    bool Completed = false;

    const THistLine& Entry(int record, int entry) const;
};

// The data type of a module by its address, part number and software version
// (10 when no row matches; the last matching row wins).
int DataTypeFor(int ecuAddress, const std::string& partNumber, int swVersion);

// The shown name of a record name from a file (unchanged when not listed).
std::string RecordDisplayName(const std::string& nameInFile, int dataType);

// Line classes of the reader: 3 star line, 2 "**", 1 continued, 0 plain.
int FirstLineClass(const std::string& line);
int LaterLineClass(const std::string& line);

// Reads a history file's lines. shortFileName is the file name without folder.
BatteryHistory ReadBatteryHistory(const std::string& shortFileName, const std::vector<std::string>& lines);

// Where a file named by the caller is read from: a pending (dropped) name and a
// name after an earlier dialog are full paths; otherwise an absolute name is
// taken as it is and a relative one under the program folder's "Logs".
std::filesystem::path BatHistPath(const std::string& historyFile, bool pending, bool pathFromDialog,
                                  const std::filesystem::path& programFolder);

// Leading zeros off a short number text; an all-zero mileage becomes "0 km".
std::string StripLeadZeros(const std::string& text);
// value as exactly `digits` binary digits (bit 0 last).
std::string IntToBinStr(int64_t value, int digits);

// The decoded fields of a data type 0 record line: [1..4] date stamps,
// [5..8] counts, [9] a value (record 11: counts in [5..9] only). A line too
// short or with a non-hexadecimal digit at a decoded position throws
// EConvertError; the fields decoded before it keep their values.
using HistFieldArray = std::array<std::string, kHistFields + 1>;
void Calc_SW240(int record, const std::string& line, HistFieldArray& fields);
HistFieldArray Calc_SW240(int record, const std::string& line);

// The record's line list: one item per listed entry and, for each, the entry
// it stands for (data type 0: every item stands for entry 1).
struct LineList {
    std::vector<std::string> items;
    std::vector<int> entries;
    HistFieldArray type0Fields{};  // filled when data type 0 decoded entry 1
    std::string stopMessage;       // a data type 0 line that did not convert
};
LineList ListRecordLines(const BatteryHistory& file, int record);

struct CivilDate {
    int year = 2000, month = 1, day = 1;
};
// The text "<days> days~<years> year ago" for the date in row 1, or nothing
// when the row holds no date (the label is then left as it is). Throws
// EConvertError when the date's parts are no numbers or form no real date.
std::optional<std::string> DaysSinceText(const std::string& d1, int dataType, CivilDate today);

}  // namespace ostrevik::bat
