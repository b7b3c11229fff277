#include "battery12v/history_decoder.h"

#include <algorithm>
#include <string_view>

#include "platform/cp1252.h"
#include "platform/pascal_text.h"
#include "resources/strings_battery12v.h"

namespace ostrevik::bat {

namespace tb = txt::bat;

namespace {

constexpr int kTableRecords = kMaxRecords + 1;
constexpr int kTableLines = kMaxEntries + 1;
constexpr int kTableWidth = kTableFields + 1;
// Rows 18 to 20 hold notes about the record, never a value to print.
constexpr int kCaptionRows = 17;
const std::string kEmpty;

bool Has(std::string_view text, std::string_view needle) { return Pos(needle, text) > 0; }

bool IsHexDigits(const std::string& s) {
    if (s.empty()) return false;
    for (char c : s)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'))) return false;
    return true;
}

// The field read as a hexadecimal number and shown as its lowest 16 bits. An
// empty field, a non-hexadecimal one or one beyond 64 bits does not convert.
std::string AsBinary16(const std::string& field) {
    const std::string digits = LowerCaseAscii(StripLeadZeros(field));
    if (!IsHexDigits(digits) || digits.size() > 16)
        throw EConvertError("'$" + digits + "' is not a valid integer value");
    uint64_t v = 0;
    for (char c : digits) v = v * 16 + static_cast<uint64_t>(c <= '9' ? c - '0' : c - 'a' + 10);
    return IntToBinStr(static_cast<int64_t>(v), 16);
}

std::string Transformed(const DecodeState& s, int field, Transform xf) {
    const std::string& f = s.F(field);
    switch (xf) {
        case Transform::AsIs: return f;
        case Transform::NoLeadZeros: return StripLeadZeros(f);
        case Transform::NoBlanks: return StripChar(" ", f);
        case Transform::NoBlanksNoLeadZeros: return StripLeadZeros(StripChar(" ", f));
        case Transform::NoDashNoLeadZeros: return StripLeadZeros(StripChar("-", f));
        case Transform::Binary16: return AsBinary16(f);
        case Transform::WithFileYear:
            if (f.empty()) return f;
            return s.in.file->FileYear + CopyFrom(f, 5);
    }
    return f;
}

bool Holds(const DecodeState& s, const Cond& c) {
    switch (c.kind) {
        case CondKind::Always: return true;
        case CondKind::NotEmpty: return !s.F(c.field).empty();
        case CondKind::Empty: return s.F(c.field).empty();
        case CondKind::LongerThan: return Length(s.F(c.field)) > c.n;
        case CondKind::AtMost: return Length(s.F(c.field)) <= c.n;
        case CondKind::LengthIs: return Length(s.F(c.field)) == c.n;
        case CondKind::Contains: return Has(s.F(c.field), Ansi(c.text));
        case CondKind::Lacks: return !Has(s.F(c.field), Ansi(c.text));
        case CondKind::LineIndexFrom: return s.LineIndex() >= c.n;
        case CondKind::LineIndexTo: return s.LineIndex() <= c.n;
        case CondKind::StarLine: return s.out.selLineNo == c.n;
        case CondKind::Pred: return c.pred && c.pred(s);
        case CondKind::NotPred: return c.pred && !c.pred(s);
    }
    return false;
}

// A row's colour is set before its value converts; a value that does not
// convert stops the decode with the colour alone on the row.
void WriteRows(DecodeState& s, const Op& op) {
    for (int r = op.row; r <= op.lastRow && r <= kRows; ++r) {
        if (r < 1) continue;
        DisplayRow& row = s.RowAt(r);
        if (op.setColour) row.colour = op.colour;
        std::string value;
        const char* hint = op.hint;
        const int field = op.field > 0 ? op.field + (r - op.row) + (op.fieldPlusLineIndex ? s.LineIndex() : 0) : 0;
        if (field > 0) {
            value = Transformed(s, field, op.xf);
            if (op.numberHints) {
                // The number is read only where it may be one: not empty, no "-".
                const std::string& raw = s.F(field);
                if (!raw.empty() && !Has(raw, "-")) {
                    const int n = StrToInt(raw);
                    for (int k = 0; k < op.numberHintCount; ++k)
                        if (op.numberHints[k].value == n) hint = op.numberHints[k].hint;
                }
            }
            row.value = std::move(value);
            row.sourceField = field;
        }
        if (hint) row.hint = Ansi(hint);
        if (op.caption)
            row.caption = op.captionAfterLineNumber ? IntToStr(s.LineIndex() + 1) + Ansi(op.caption) : Ansi(op.caption);
        if (op.bold) row.bold = true;
        if (op.capacityCaption && !Has(s.out.windowCaption, "Bat.") && !row.value.empty()) {
            s.out.windowCaption += " Bat.:" + row.value + "Ah";
            s.out.captionChanged = true;
        }
    }
}

// The captioned rows as they stand now, in row order, each as the window
// shows it (all 20 rows: a value row may sit below an empty one).
void TakeShownPairs(DecodeState& s) {
    s.out.shownPairs.clear();
    for (int n = 1; n <= kRows; ++n) {
        const DisplayRow& row = s.out.rows[static_cast<size_t>(n)];
        if (!row.caption.empty()) s.out.shownPairs.push_back({row.caption, row.value});
    }
    s.pairsTaken = true;
}

void SaveRecord(DecodeState& s) {
    const BatteryHistory& file = *s.in.file;
    const int histrec = s.in.record;
    int line = 1;
    for (;;) {
        const THistLine& h = file.Entry(histrec, line);
        const std::string& text = file.DataType > 0 ? (h.StarText.size() >= 2 ? h.StarText : h.LineText) : kEmpty;
        const std::vector<std::string> pieces = SplitForTable(text, file.DataType);
        for (size_t k = 0; k < pieces.size(); ++k) s.tables.SetField(histrec, line, static_cast<int>(k) + 1, pieces[k]);
        const THistLine& next = file.Entry(histrec, line + 1);
        if (line + 1 > kMaxEntries || (next.LineText.empty() && next.StarText.empty())) break;
        ++line;
    }
    s.tables.LineCount = line;
    s.tables.SetRecordLines(histrec, line);

    // The lines of the record get the captions of the line just decoded, the
    // empty ones too: a caption left from an earlier decode would be printed
    // beside a value it was never shown with. A line the user had shown
    // keeps the captions it was shown with. A line that showed no row at
    // all (an empty record) changes no caption, so the record still prints
    // with those of the line shown before it.
    const int rec = s.in.record;
    const bool anyCaption = std::any_of(s.out.rows.begin() + 1, s.out.rows.begin() + kCaptionRows + 1,
                                        [](const DisplayRow& r) { return !r.caption.empty(); });
    s.out.saved = true;
    TakeShownPairs(s);
    if (!anyCaption) return;
    int j = 1;
    const int shownLine = s.ShownLineNumber();
    for (;;) {
        for (int n = 1; n <= kCaptionRows && (j == shownLine || !s.tables.LineDecoded(rec, j)); ++n) {
            const DisplayRow& row = s.out.rows[static_cast<size_t>(n)];
            s.tables.SetCaption(rec, j, n, row.caption);
            s.tables.SetSourceField(rec, j, n, row.caption.empty() ? 0 : row.sourceField);
        }
        ++j;
        if (s.tables.Field(rec, j, 1).empty() || j >= 30) break;
    }
    s.tables.CaptionLineCount = j - 1;
}

// The printout prints a line the user looked at exactly as it was shown.
void RememberShownLine(DecodeState& s) {
    if (!s.pairsTaken) TakeShownPairs(s);
    s.tables.SetShownLine(s.in.record, s.ShownLineNumber(), s.out.shownPairs);
}

}  // namespace

// ---- tables -------------------------------------------------------------------

HistoryTables::HistoryTables()
    : fields_(static_cast<size_t>(kTableRecords * kTableLines * kTableWidth)),
      captions_(static_cast<size_t>(kTableRecords * kTableLines * kTableWidth)),
      sourceFields_(static_cast<size_t>(kTableRecords * kTableLines * kTableWidth)),
      shownLines_(static_cast<size_t>(kTableRecords * kTableLines)) {}

void HistoryTables::Clear() {
    for (auto& f : fields_) f.clear();
    for (auto& c : captions_) c.clear();
    std::fill(sourceFields_.begin(), sourceFields_.end(), 0);
    recordLines_.fill(0);
    for (auto& l : shownLines_) l.reset();
    LineCount = 0;
    CaptionLineCount = 0;
}

bool HistoryTables::InRange(int record, int line, int field) {
    return record >= 1 && record <= kMaxRecords && line >= 1 && line <= kMaxEntries && field >= 1 &&
           field <= kTableFields;
}

size_t HistoryTables::Index(int record, int line, int field) {
    return static_cast<size_t>((record * kTableLines + line) * kTableWidth + field);
}

const std::string& HistoryTables::Field(int record, int line, int field) const {
    return InRange(record, line, field) ? fields_[Index(record, line, field)] : kEmpty;
}

const std::string& HistoryTables::Caption(int record, int line, int row) const {
    return InRange(record, line, row) ? captions_[Index(record, line, row)] : kEmpty;
}

void HistoryTables::SetField(int record, int line, int field, std::string text) {
    if (InRange(record, line, field)) fields_[Index(record, line, field)] = std::move(text);
}

void HistoryTables::SetCaption(int record, int line, int row, std::string text) {
    if (InRange(record, line, row)) captions_[Index(record, line, row)] = std::move(text);
}

int HistoryTables::SourceField(int record, int line, int row) const {
    return InRange(record, line, row) ? sourceFields_[Index(record, line, row)] : 0;
}

void HistoryTables::SetSourceField(int record, int line, int row, int field) {
    if (InRange(record, line, row)) sourceFields_[Index(record, line, row)] = field;
}

int HistoryTables::RecordLines(int record) const {
    return record >= 1 && record <= kMaxRecords ? recordLines_[static_cast<size_t>(record)] : 0;
}

void HistoryTables::SetRecordLines(int record, int lines) {
    if (record >= 1 && record <= kMaxRecords) recordLines_[static_cast<size_t>(record)] = lines;
}

const std::vector<ShownPair>* HistoryTables::ShownLine(int record, int line) const {
    if (!InRange(record, line, 1)) return nullptr;
    const auto& shown = shownLines_[static_cast<size_t>(record * kTableLines + line)];
    return shown ? &*shown : nullptr;
}

void HistoryTables::SetShownLine(int record, int line, std::vector<ShownPair> pairs) {
    if (InRange(record, line, 1)) shownLines_[static_cast<size_t>(record * kTableLines + line)] = std::move(pairs);
}

int HistoryTables::LastShownLine(int record) const {
    for (int line = kMaxEntries; line >= 1; --line)
        if (ShownLine(record, line)) return line;
    return 0;
}

// ---- splitting ----------------------------------------------------------------

// Both splits walk the line once: a line of megabytes has as many fields as
// it has "*", and copying the rest of it for every field would take as long
// as the square of its length.
HistFieldArray SplitHistFields(const std::string& line, int& count, bool& overflow) {
    HistFieldArray f{};
    overflow = false;
    std::string_view rest = line;
    int i = 1;
    do {
        if (i > kHistFields) {
            overflow = true;
            break;
        }
        const size_t star = rest.find('*');
        if (star == std::string_view::npos) {
            f[static_cast<size_t>(i)] = rest;
            break;
        }
        f[static_cast<size_t>(i)] = rest.substr(0, star);
        rest.remove_prefix(star + 1);
        ++i;
    } while (rest.size() >= 2);
    count = i - 1;
    return f;
}

std::vector<std::string> SplitForTable(const std::string& line, int dataType) {
    std::vector<std::string> out;
    std::string_view rest = line;
    // Fields past the table's width are not kept, so the split ends there.
    while (out.size() < static_cast<size_t>(kTableFields)) {
        const size_t star = rest.find('*');
        if (star == std::string_view::npos) {
            if (dataType > 0) {
                out.emplace_back(rest);
                break;
            }
            // Without a "*" the piece is empty and the rest stays as it was.
            out.emplace_back();
        } else {
            const std::string_view piece = rest.substr(0, star);
            out.emplace_back(piece.find("--") != std::string_view::npos ? std::string_view() : piece);
            rest.remove_prefix(star + 1);
        }
        // A rest of "**" or "***" holds no more values; a last value before
        // "**" ("4**") is kept, as the decoder shows it.
        if (rest.size() < 2 || (rest.size() < 4 && rest.starts_with("**"))) break;
    }
    return out;
}

// ---- the engine ---------------------------------------------------------------

const std::string& DecodeState::F(int k) const {
    return k >= 1 && k <= kHistFields ? out.fields[static_cast<size_t>(k)] : kEmpty;
}

std::string& DecodeState::MutableField(int k) {
    static std::string scratch;
    scratch.clear();
    return k >= 1 && k <= kHistFields ? out.fields[static_cast<size_t>(k)] : scratch;
}

const Branch* FindBranch(std::span<const Branch> branches, int record, int dataType) {
    if (dataType < 0 || dataType > 31) return nullptr;
    for (const Branch& b : branches)
        if (b.record == record && (b.types & (1u << dataType))) return &b;
    return nullptr;
}

void RunOps(DecodeState& s, std::span<const Op> ops) {
    const int type = s.DataType();
    for (size_t k = 0; k < ops.size(); ++k) {
        const Op& op = ops[k];
        if (op.types != 0 && (type < 0 || type > 31 || !(op.types & (1u << type)))) continue;
        if (!std::all_of(std::begin(op.when), std::end(op.when), [&](const Cond& c) { return Holds(s, c); }))
            continue;
        switch (op.kind) {
            case OpKind::Row: WriteRows(s, op); break;
            case OpKind::NoDataTest:
                if (Has(s.F(op.field), op.text)) s.out.info = Ansi(tb::NoDataFor3) + " 1";
                break;
            case OpKind::NoDataMessage: s.out.info = Ansi(tb::NoDataFor3) + " 1"; break;
            case OpKind::EmptyRecordTest: {
                const bool e1 = s.F(1).empty(), e2 = s.F(2).empty();
                const bool hit = op.emptyWhen == EmptyWhen::Either ? (e1 || e2) : (e1 && e2);
                if (!hit) break;
                s.out.info = Ansi(tb::NoDataForRecord);
                if (op.afterEmpty == AfterEmpty::EndBranch) return;
                while (k + 1 < ops.size() && ops[k + 1].kind != OpKind::SaveData) ++k;
                break;
            }
            case OpKind::Info: s.out.info = Ansi(op.text); break;
            case OpKind::SaveData: SaveRecord(s); break;
            case OpKind::ResetStarLine: s.out.selLineNo = 0; break;
            case OpKind::ErrorBox:
                s.out.messages.push_back({Ansi(op.text) + s.in.supportEmail, MessageKind::Error});
                break;
            case OpKind::SkipDaysDisplay: s.skipDays = true; break;
            case OpKind::Call:
                if (op.hook) op.hook(s);
                break;
        }
    }
}

DecodeResult BatDataCalc(const DecodeInput& in, HistoryTables& tables) {
    DecodeResult out;
    out.windowCaption = in.windowCaption;
    out.selLineNo = in.selLineNo;
    static const BatteryHistory kNoFile;
    DecodeInput input = in;
    if (!input.file) input.file = &kNoFile;
    const BatteryHistory& file = *input.file;

    if (file.DataType > 0) {
        const THistLine& h = file.Entry(in.record, in.entry);
        const std::string& text = h.StarText.size() >= 2 ? h.StarText : h.LineText;
        bool overflow = false;
        out.fields = SplitHistFields(text, out.fieldCount, overflow);
        if (overflow)
            out.messages.push_back({Ansi(tb::NotValidStructure) + in.supportEmail, MessageKind::Error});
    } else {
        out.fields = in.type0Fields;
    }
    // Until savedata counts the record's lines, the count is the split's.
    tables.LineCount = out.fieldCount;

    DecodeState s{input, tables, out};
    if (const Branch* b = FindBranch(DecodingBranches(), in.record, file.DataType)) {
        try {
            RunOps(s, b->ops);
        } catch (const EConvertError& e) {
            // The decode stops where the number failed; what was written stays,
            // and the line prints the rows it showed.
            out.stopMessage = e.what();
            RememberShownLine(s);
            return out;
        }
    }
    RememberShownLine(s);
    if (!s.skipDays) {
        try {
            out.daysText = DaysSinceText(out.rows[1].value, file.DataType, in.today);
        } catch (const EConvertError& e) {
            // Row 1 holds no real date: the rows stay, the days label stays empty.
            out.stopMessage = e.what();
        }
    }
    return out;
}

}  // namespace ostrevik::bat
