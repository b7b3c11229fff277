#pragma once
// Decoding one chosen history line into the window's 20 display rows.
//
// How to use: build a DecodeInput (the file, the chosen record, line index and
// entry, the star-line number, the window caption, the support address and
// today's date) and call BatDataCalc with the file's HistoryTables. The result
// holds the rows (value, caption, colour, hint, bold and the field each value
// came from), the message-line text, the days-since text, the window caption
// after the decode and any messages to show. BatDataCalc also stores the
// record's split lines and captions into the tables (savedata) for the graph
// and the print.
//
// A record's layout is data: a list of Ops (rows, tests, messages, savedata)
// run from top to bottom by one small engine; a later op that writes a row
// replaces what an earlier one wrote. Branches map (record, data types) to a
// list. The few rules that do not fit a row are named hooks.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "battery12v/battery_history.h"

namespace ostrevik::bat {

inline constexpr int kRows = 20;
inline constexpr int kTableFields = 25;
inline constexpr int kMaxFieldsTableLines = kMaxEntries;

enum class RowColour : uint8_t { Window, Grey, Yellow };

struct DisplayRow {
    std::string value;    // Windows-1252
    std::string caption;  // Windows-1252
    std::string hint;     // Windows-1252; lines joined by CR LF
    RowColour colour = RowColour::Window;
    bool bold = false;
    int sourceField = 0;  // the field the value came from (0: the row shows no field)
    bool operator==(const DisplayRow&) const = default;
};

// One captioned row as the window showed it, for the printout.
struct ShownPair {
    std::string caption;  // Windows-1252
    std::string value;    // Windows-1252
    bool operator==(const ShownPair&) const = default;
};

// FieldTable and CaptionTable: [record 1..30][line 1..51][field 1..25].
class HistoryTables {
public:
    HistoryTables();
    void Clear();
    // Out-of-range indexes read as empty and write nowhere.
    const std::string& Field(int record, int line, int field) const;
    const std::string& Caption(int record, int line, int row) const;
    void SetField(int record, int line, int field, std::string text);
    void SetCaption(int record, int line, int row, std::string text);
    // The field the captioned row showed (0: none), so the graph and the
    // print pair a caption with its own value also where rows are shifted.
    int SourceField(int record, int line, int row) const;
    void SetSourceField(int record, int line, int row, int field);
    // The number of lines savedata split for the record (0: never stored).
    int RecordLines(int record) const;
    void SetRecordLines(int record, int lines);
    // The captioned rows a line showed the last time it was decoded (also a
    // decode that stopped at a value that does not convert): the printout
    // prints exactly these for it. nullptr: the line was never shown. A line
    // is numbered as the line list numbers it (data type 0: its item).
    const std::vector<ShownPair>* ShownLine(int record, int line) const;
    void SetShownLine(int record, int line, std::vector<ShownPair> pairs);
    // The highest line of the record that was shown (0: none).
    int LastShownLine(int record) const;
    // A shown line keeps its own captions when another line of the record is
    // decoded.
    bool LineDecoded(int record, int line) const { return ShownLine(record, line) != nullptr; }
    int LineCount = 0;
    int CaptionLineCount = 0;

private:
    static size_t Index(int record, int line, int field);
    static bool InRange(int record, int line, int field);
    std::vector<std::string> fields_;
    std::vector<std::string> captions_;
    std::vector<int> sourceFields_;
    std::array<int, kMaxRecords + 1> recordLines_{};
    std::vector<std::optional<std::vector<ShownPair>>> shownLines_;
};

struct DecodeInput {
    const BatteryHistory* file = nullptr;
    int record = 0;     // CurRecNo
    int lineIndex = 0;  // position of the chosen item in the line list, from 0
    int entry = 1;      // the entry that item stands for
    int selLineNo = 0;  // the entry number when the chosen line is a star line, else 0
    std::string windowCaption;
    std::string supportEmail;
    CivilDate today;
    HistFieldArray type0Fields{};  // data type 0: the fields Calc_SW240 decoded
};

struct DecodeResult {
    std::array<DisplayRow, kRows + 1> rows{};  // rows 1..20; [0] unused
    std::string info;                          // the message line
    std::optional<std::string> daysText;       // nothing: the days label stays as it is
    std::string windowCaption;                 // the caption after the decode
    bool captionChanged = false;
    std::vector<Message> messages;             // error boxes, in order
    HistFieldArray fields{};                   // HistFields after the decode
    int selLineNo = 0;
    int fieldCount = 0;                        // LineCount of the split, before savedata
    bool saved = false;                        // savedata ran
    // The line's captioned rows that the printout prints for it: the rows
    // written up to savedata (notes written after it are about the record,
    // not values), or all rows written when the decode stopped before it.
    std::vector<ShownPair> shownPairs;
    std::string stopMessage;                   // a conversion error that stopped the decode or the days text
};

// Splits the chosen line at "*" (fields 1..30); count = fields that ended at a
// "*". overflow is set when the line has more than 30 fields.
HistFieldArray SplitHistFields(const std::string& line, int& count, bool& overflow);
// Splits a line the way savedata stores it (at most 25 fields; a piece
// holding "--" is stored empty).
std::vector<std::string> SplitForTable(const std::string& line, int dataType);

DecodeResult BatDataCalc(const DecodeInput& in, HistoryTables& tables);

// ---- the decoding vocabulary --------------------------------------------------

enum class Transform : uint8_t {
    AsIs,
    NoLeadZeros,
    NoBlanks,
    NoBlanksNoLeadZeros,
    NoDashNoLeadZeros,
    Binary16,
    WithFileYear,
};

struct DecodeState;
using Hook = void (*)(DecodeState&);
using Predicate = bool (*)(const DecodeState&);

enum class CondKind : uint8_t {
    Always,
    NotEmpty,     // field k has at least 1 character
    Empty,
    LongerThan,   // length of field k > n
    AtMost,       // length of field k <= n
    LengthIs,     // length of field k == n
    Contains,     // field k holds text
    Lacks,
    LineIndexFrom,  // line index >= n
    LineIndexTo,    // line index <= n
    StarLine,       // the star-line number is n
    Pred,
    NotPred,
};

struct Cond {
    CondKind kind = CondKind::Always;
    int field = 0;
    int n = 0;
    const char* text = nullptr;
    Predicate pred = nullptr;
};

constexpr Cond NotEmpty(int k) { return {CondKind::NotEmpty, k}; }
constexpr Cond IsEmpty(int k) { return {CondKind::Empty, k}; }
constexpr Cond LongerThan(int k, int n) { return {CondKind::LongerThan, k, n}; }
constexpr Cond AtMost(int k, int n) { return {CondKind::AtMost, k, n}; }
constexpr Cond LengthIs(int k, int n) { return {CondKind::LengthIs, k, n}; }
constexpr Cond Contains(int k, const char* text) { return {CondKind::Contains, k, 0, text}; }
constexpr Cond Lacks(int k, const char* text) { return {CondKind::Lacks, k, 0, text}; }
constexpr Cond LineIndexFrom(int n) { return {CondKind::LineIndexFrom, 0, n}; }
constexpr Cond LineIndexTo(int n) { return {CondKind::LineIndexTo, 0, n}; }
constexpr Cond StarLine(int m) { return {CondKind::StarLine, 0, m}; }
constexpr Cond If(Predicate p) { return {CondKind::Pred, 0, 0, nullptr, p}; }
constexpr Cond IfNot(Predicate p) { return {CondKind::NotPred, 0, 0, nullptr, p}; }

// A hint chosen by the number a field holds.
struct NumberHint {
    int value;
    const char* hint;
};

enum class OpKind : uint8_t {
    Row,              // write rows (value, caption, colour, hint, bold)
    NoDataTest,       // field holds the default date: the "no data" message
    EmptyRecordTest,  // fields 1 and/or 2 empty: "No data for this Record"
    Info,             // the message line := text
    NoDataMessage,    // the message line := the "no data" message
    SaveData,         // store the record's lines and the captions so far
    ResetStarLine,    // the star-line number := 0
    ErrorBox,         // an error box: text followed by the support address
    SkipDaysDisplay,  // the days-since text is not made after this decode
    Call,             // a named hook
};
enum class EmptyWhen : uint8_t { Either, Both };
enum class AfterEmpty : uint8_t { EndBranch, SkipToSaveData };

struct Op {
    OpKind kind = OpKind::Row;
    int row = 0, lastRow = 0;
    int field = 0;  // field of the first row; 0: the row gets no value
    bool fieldPlusLineIndex = false;
    Transform xf = Transform::AsIs;
    const char* caption = nullptr;  // UTF-8; nullptr: caption not written
    bool captionAfterLineNumber = false;
    bool setColour = false;
    RowColour colour = RowColour::Window;
    const char* hint = nullptr;
    const NumberHint* numberHints = nullptr;
    int numberHintCount = 0;
    bool bold = false;
    bool capacityCaption = false;
    uint32_t types = 0;  // 0: every data type of the branch
    Cond when[3] = {};
    EmptyWhen emptyWhen = EmptyWhen::Both;
    AfterEmpty afterEmpty = AfterEmpty::EndBranch;
    const char* text = nullptr;
    Hook hook = nullptr;

    // grey with the grey hint
    constexpr Op Grey() const;
    // grey without a hint / the grey hint without the colour
    constexpr Op GreyColour() const {
        Op o = *this;
        o.setColour = true, o.colour = RowColour::Grey;
        return o;
    }
    constexpr Op GreyHintOnly() const;
    constexpr Op Yellow() const {
        Op o = *this;
        o.setColour = true, o.colour = RowColour::Yellow;
        return o;
    }
    constexpr Op Hint(const char* h) const {
        Op o = *this;
        o.hint = h;
        return o;
    }
    template <size_t N>
    constexpr Op HintByNumber(const NumberHint (&table)[N]) const {
        Op o = *this;
        o.numberHints = table, o.numberHintCount = static_cast<int>(N);
        return o;
    }
    constexpr Op Bold() const {
        Op o = *this;
        o.bold = true;
        return o;
    }
    // After the row: the window caption gains " Bat.:" value "Ah" once.
    constexpr Op CapacityCaption() const {
        Op o = *this;
        o.capacityCaption = true;
        return o;
    }
    // Data type 0: field (line index + k), caption "(line index + 1)" + text.
    constexpr Op FieldPlusLineIndex() const {
        Op o = *this;
        o.fieldPlusLineIndex = true;
        return o;
    }
    constexpr Op CaptionAfterLineNumber() const {
        Op o = *this;
        o.captionAfterLineNumber = true;
        return o;
    }
    template <class... I>
    constexpr Op Types(I... t) const {
        Op o = *this;
        o.types = 0;
        ((o.types |= 1u << t), ...);
        return o;
    }
    constexpr Op When(Cond c) const {
        Op o = *this;
        for (Cond& slot : o.when)
            if (slot.kind == CondKind::Always) {
                slot = c;
                break;
            }
        return o;
    }
};

inline constexpr const char* kGreyHintText = "The grey fields could be interesting";

constexpr Op Op::Grey() const {
    Op o = GreyColour();
    o.hint = kGreyHintText;
    return o;
}
constexpr Op Op::GreyHintOnly() const {
    Op o = *this;
    o.hint = kGreyHintText;
    return o;
}

// Row r shows field (r - first + field) for every r of the range.
constexpr Op Rows(int first, int last, int field, Transform xf, const char* caption) {
    Op o;
    o.kind = OpKind::Row, o.row = first, o.lastRow = last, o.field = field, o.xf = xf, o.caption = caption;
    return o;
}
constexpr Op Row(int row, int field, Transform xf, const char* caption) { return Rows(row, row, field, xf, caption); }
// A caption without a value.
constexpr Op Caption(int row, const char* caption) { return Rows(row, row, 0, Transform::AsIs, caption); }
// Only the look of rows (colour, hint, bold), without value or caption.
constexpr Op Style(int first, int last) { return Rows(first, last, 0, Transform::AsIs, nullptr); }
// The date a module writes when it has no data.
inline constexpr const char* kDefaultDate = "2000-01-01";
constexpr Op NoDataTest(int field, const char* pattern = kDefaultDate) {
    Op o;
    o.kind = OpKind::NoDataTest, o.field = field, o.text = pattern;
    return o;
}
constexpr Op EmptyRecordTest(EmptyWhen when, AfterEmpty after) {
    Op o;
    o.kind = OpKind::EmptyRecordTest, o.emptyWhen = when, o.afterEmpty = after;
    return o;
}
constexpr Op Info(const char* text) {
    Op o;
    o.kind = OpKind::Info, o.text = text;
    return o;
}
// The "no data" message on its own (for the cases that test something else).
constexpr Op NoDataMessage() {
    Op o;
    o.kind = OpKind::NoDataMessage;
    return o;
}
constexpr Op SaveData() {
    Op o;
    o.kind = OpKind::SaveData;
    return o;
}
constexpr Op ResetStarLine() {
    Op o;
    o.kind = OpKind::ResetStarLine;
    return o;
}
constexpr Op ErrorBox(const char* text) {
    Op o;
    o.kind = OpKind::ErrorBox, o.text = text;
    return o;
}
constexpr Op SkipDaysDisplay() {
    Op o;
    o.kind = OpKind::SkipDaysDisplay;
    return o;
}
constexpr Op Call(Hook hook) {
    Op o;
    o.kind = OpKind::Call, o.hook = hook;
    return o;
}

// A record's branch for a set of data types.
struct Branch {
    int record;
    uint32_t types;
    std::span<const Op> ops;
};
template <class... I>
constexpr uint32_t DataTypes(I... t) {
    return ((1u << t) | ...);
}

// Every branch the decoder knows, looked up by record and data type.
std::span<const Branch> DecodingBranches();
// The branch for a record and data type, nullptr when there is none.
const Branch* FindBranch(std::span<const Branch> branches, int record, int dataType);

// What a hook sees and may change.
struct DecodeState {
    const DecodeInput& in;
    HistoryTables& tables;
    DecodeResult& out;
    bool skipDays = false;
    bool pairsTaken = false;  // savedata took the line's shown pairs

    int DataType() const { return in.file->DataType; }
    int LineIndex() const { return in.lineIndex; }
    // The number the line list gives the chosen line: its entry, or for data
    // type 0 (whose items all come from entry 1) the item's own number.
    int ShownLineNumber() const { return DataType() == 0 ? in.lineIndex + 1 : in.entry; }
    // Field k of the chosen line (empty outside 1..30).
    const std::string& F(int k) const;
    std::string& MutableField(int k);
    DisplayRow& RowAt(int n) { return out.rows[static_cast<size_t>(n)]; }
};

// Runs a branch's ops (used by BatDataCalc; tests run their own tables).
void RunOps(DecodeState& s, std::span<const Op> ops);

}  // namespace ostrevik::bat
