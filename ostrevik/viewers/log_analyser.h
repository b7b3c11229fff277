#pragma once
// Pelorn's coding and adaptation change logs: comma-separated files whose
// record lines each hold one change of one controller (address, part number,
// function or channel, value before, value after, date and time). The log
// analyser window browses them by controller, part number and date-time and
// shows the values before and after, with the changed characters of a coding
// marked. GUI-free; all texts are Windows-1252.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace ostrevik::logan {

enum class LogKind { Refused, Coding, Adaptation };
// By the file name (no folders), upper-cased: "COD" makes a coding log,
// otherwise "ADP" an adaptation log.
LogKind LogKindOf(std::string_view fileName);

// One change.
struct TLogArr {
    std::string Adr;    // controller address
    std::string Part;   // part number
    std::string CA_1;   // value before
    std::string CA_2;   // value after
    std::string DateT;  // date and time
    std::string CT;     // function or channel text
    bool operator==(const TLogArr&) const = default;
};

// Coding records hold "ADDRESS", "ADRESSE" or "ADDRESSE", adaptation records
// "CHANNEL", "KANAL" or "CANAL", in any case.
bool IsRecordLine(std::string_view line, LogKind kind);
TLogArr ParseRecord(std::string_view line, LogKind kind);
// Whether the record lines are in the layout the fields are read from: a log
// none of whose records has its fields up to the value after closed by
// commas (a log of an older layout, say) would only show pieces of its text
// in the wrong lists. A log without any record line is not judged.
bool RecordsFitLayout(const std::vector<std::string>& lines, LogKind kind);
// Every record line of the log, in file order.
std::vector<TLogArr> ReadLog(const std::vector<std::string>& lines, LogKind kind);

// The distinct addresses, sorted as the list shows them.
std::vector<std::string> Controllers(const std::vector<TLogArr>& log);
// The distinct part numbers of one address, sorted.
std::vector<std::string> PartNumbers(const std::vector<TLogArr>& log, std::string_view address);
// The date-times of every record of a part number, in record order.
std::vector<std::string> DateTimes(const std::vector<TLogArr>& log, std::string_view partNumber);

constexpr size_t kDifferenceSlots = 6;
// The first six 0-based positions at which the two codings differ, compared
// over the shorter length.
std::vector<size_t> MarkCodingDifferences(std::string_view before, std::string_view after);

// A value longer than this is shown small.
constexpr size_t kLongValue = 80;

struct Span {
    size_t start = 0;
    size_t length = 0;
    bool operator==(const Span&) const = default;
};

// What one value box shows.
struct ValueBox {
    std::string text;
    std::vector<size_t> marked;  // 0-based positions shown bold and blue
    std::vector<Span> small;     // ranges shown at size 8
    // Whether the character at a 0-based position is shown small (a marked
    // one too).
    bool IsSmall(size_t pos) const;
};

// The change(s) of one date-time, as the window shows them.
struct ChangeView {
    ValueBox before;         // "Changed from:"
    ValueBox after;          // "Changed to:"
    std::string function;    // the function caption: a blank and the function text
    bool button1Visible = false;
    bool hideButton2 = false;  // a function text too short to copy from
};
ChangeView ShowChange(const std::vector<TLogArr>& log, std::string_view dateTime, bool isAdaptationLog);

// "Copy original Coding": the identifier of the changed function when its
// caption names one, else the value before.
std::string OriginalCodingCopy(std::string_view functionCaption, std::string_view valueBefore);

}  // namespace ostrevik::logan
