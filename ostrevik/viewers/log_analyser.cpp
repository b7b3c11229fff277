/*
 * Turns the lines of a change log into TLogArr records and answers the questions a browsing window
 * asks about them. LogKindOf picks the kind from the file name, and that kind decides which lines
 * count as records and where the date starts. RecordsFitLayout is meant to be asked before
 * ReadLog, since ParseRecord leaves unclosed fields empty instead of failing. The lists and
 * ShowChange then work on the parsed records alone and hold no state between calls.
 */
#include "viewers/log_analyser.h"

#include <algorithm>

#include "platform/pascal_text.h"

namespace ostrevik::logan {

namespace {

// Pos counts from 1 and gives 0 when nothing is found. Letter case matters, so LogKindOf and
// IsRecordLine upper-case their text first.
bool Has(std::string_view needle, std::string_view text) { return Pos(needle, text) > 0; }

// The first field of the date-time: 9 in coding logs, 8 in adaptation logs.
int DateField(LogKind kind) { return kind == LogKind::Coding ? 9 : 8; }

// Gives one piece more than there are commas, empty ones included: "a,,b" becomes "a", "" and "b",
// and an empty line becomes one empty piece. The pieces are views into the line and must not
// outlive it.
std::vector<std::string_view> SplitCommas(std::string_view line) {
    std::vector<std::string_view> pieces;
    size_t start = 0;
    for (size_t comma; (comma = line.find(',', start)) != std::string_view::npos; start = comma + 1)
        pieces.push_back(line.substr(start, comma - start));
    pieces.push_back(line.substr(start));
    return pieces;
}

// Sorted as the lists sort: letter case ignored, then as written.
void SortForList(std::vector<std::string>& items) {
    std::sort(items.begin(), items.end(), [](const std::string& a, const std::string& b) {
        // The tie-break on the unchanged text gives entries that differ only in case a fixed
        // order.
        const std::string ua = UpperCaseAscii(a), ub = UpperCaseAscii(b);
        return ua != ub ? ua < ub : a < b;
    });
}

void AddDistinct(std::vector<std::string>& items, const std::string& item) {
    if (std::find(items.begin(), items.end(), item) == items.end()) items.push_back(item);
}

// Several records can share one date-time, so values are joined without a separator and positions
// are shifted by the text already there. After a first value of 4 characters, a difference at 1 in
// the second is marked at 5.
void AppendValue(ValueBox& box, const std::string& value, const std::vector<size_t>& differences) {
    const size_t start = box.text.size();
    box.text += value;
    if (value.size() > kLongValue) box.small.push_back({start, value.size()});
    // Each value's differences are marked at its own characters.
    for (size_t p : differences) box.marked.push_back(start + p);
}

}  // namespace

bool ValueBox::IsSmall(size_t pos) const {
    // The lower bound is tested first because pos - s.start is unsigned and would wrap for a
    // position before the span.
    return std::any_of(small.begin(), small.end(), [&](const Span& s) { return pos >= s.start && pos - s.start < s.length; });
}

LogKind LogKindOf(std::string_view fileName) {
    const std::string name = UpperCaseAscii(fileName);
    if (Has("COD", name)) return LogKind::Coding;
    if (Has("ADP", name)) return LogKind::Adaptation;
    return LogKind::Refused;
}

bool IsRecordLine(std::string_view line, LogKind kind) {
    const std::string u = UpperCaseAscii(line);
    switch (kind) {
        case LogKind::Coding: return Has("ADDRESS", u) || Has("ADRESSE", u) || Has("ADDRESSE", u);
        case LogKind::Adaptation: return Has("CHANNEL", u) || Has("KANAL", u) || Has("CANAL", u);
        case LogKind::Refused: break;
    }
    return false;
}

TLogArr ParseRecord(std::string_view line, LogKind kind) {
    const std::vector<std::string_view> pieces = SplitCommas(line);
    // Cannot wrap, as there is at least one piece. "a,b,c" has two commas, so field(2) is "b"
    // while field(3) stays empty.
    const size_t commas = pieces.size() - 1;
    // A field is read only when a comma closes it.
    auto field = [&](size_t n) { return n <= commas ? std::string(pieces[n - 1]) : std::string(); };
    TLogArr r;
    // The two characters after the first blank: "Address 17" gives "17". Without a blank Pos is 0
    // and the line's first two characters are taken.
    r.Adr = Copy(line, Pos(" ", line) + 1, 2);
    r.Part = field(2);
    r.CT = field(3);
    r.CA_1 = field(5);
    r.CA_2 = field(7);
    // The rest of the line from the date field on, commas included, less its
    // last six characters; from the last comma when the line is shorter.
    const size_t first = static_cast<size_t>(DateField(kind));
    size_t from = 0;
    if (commas >= first - 1) {
        // Each skipped piece counts its closing comma too. For a coding log the eight pieces
        // before field 9 are added up, for an adaptation log the seven before field 8. A line
        // without commas leaves from at 0.
        for (size_t i = 0; i < first - 1; ++i) from += pieces[i].size() + 1;
    } else if (commas > 0) {
        from = line.rfind(',') + 1;
    }
    const std::string rest(line.substr(from));
    r.DateT = Copy(rest, 1, Length(rest) - 6);
    return r;
}

bool RecordsFitLayout(const std::vector<std::string>& lines, LogKind kind) {
    // The value after is field 7: a comma closes it.
    constexpr long kCommasOfALaidOutRecord = 7;
    bool anyRecord = false;
    for (const std::string& line : lines) {
        if (!IsRecordLine(line, kind)) continue;
        // One record with enough commas settles it for the whole log; shorter records beside it do
        // not refuse the file.
        if (std::count(line.begin(), line.end(), ',') >= kCommasOfALaidOutRecord) return true;
        anyRecord = true;
    }
    return !anyRecord;
}

std::vector<TLogArr> ReadLog(const std::vector<std::string>& lines, LogKind kind) {
    std::vector<TLogArr> log;
    for (const std::string& line : lines)
        if (IsRecordLine(line, kind)) log.push_back(ParseRecord(line, kind));
    return log;
}

std::vector<std::string> Controllers(const std::vector<TLogArr>& log) {
    std::vector<std::string> out;
    for (const TLogArr& r : log) AddDistinct(out, r.Adr);
    SortForList(out);
    return out;
}

std::vector<std::string> PartNumbers(const std::vector<TLogArr>& log, std::string_view address) {
    std::vector<std::string> out;
    for (const TLogArr& r : log)
        if (r.Adr == address) AddDistinct(out, r.Part);
    SortForList(out);
    return out;
}

std::vector<std::string> DateTimes(const std::vector<TLogArr>& log, std::string_view partNumber) {
    std::vector<std::string> out;
    for (const TLogArr& r : log)
        if (r.Part == partNumber) out.push_back(r.DateT);
    return out;
}

std::vector<size_t> MarkCodingDifferences(std::string_view before, std::string_view after) {
    std::vector<size_t> positions;
    // Characters beyond the shorter value are not marked: "0103" against "0203A" gives position 1
    // alone.
    const size_t n = std::min(before.size(), after.size());
    for (size_t i = 0; i < n && positions.size() < kDifferenceSlots; ++i)
        if (before[i] != after[i]) positions.push_back(i);
    return positions;
}

ChangeView ShowChange(const std::vector<TLogArr>& log, std::string_view dateTime, bool isAdaptationLog) {
    ChangeView view;
    for (const TLogArr& r : log) {
        // Records are matched by date-time alone, not by controller or part number.
        if (r.DateT != dateTime) continue;
        const std::vector<size_t> differences =
            isAdaptationLog ? std::vector<size_t>{} : MarkCodingDifferences(r.CA_1, r.CA_2);
        AppendValue(view.before, r.CA_1, differences);
        AppendValue(view.after, r.CA_2, differences);
        // The last matching record sets the caption and button1Visible, whereas hideButton2 stays
        // set once one text was too short. The blank counts towards the 12, so the text itself
        // needs 11 characters.
        view.function = " " + r.CT;
        view.button1Visible = view.function.size() >= 12;
        if (!view.button1Visible) view.hideButton2 = true;
    }
    return view;
}

std::string OriginalCodingCopy(std::string_view c, std::string_view valueBefore) {
    if (!Has("IDE", c) && !Has("ENG", c) && !Has("MAS", c)) return std::string(valueBefore);
    // The "ENG" or "MAS" identifier that follows the first "-".
    auto identifierAfterDash = [&](std::string_view id) {
        // The length is measured in the part after the first dash, up to the next one. "
        // IDE00347-ENG12345-abc" leaves "ENG12345-abc", where the dash at 9 less the start at 1
        // gives the 8 characters "ENG12345".
        const std::string t = CopyFrom(c, Pos("-", c) + 1);
        return Copy(c, Pos(id, c), Pos("-", t) - Pos(id, t));
    };
    // An "ENG" or "MAS" identifier is preferred to the "IDE" one, which is used only when neither
    // occurs.
    if (Has("ENG", c)) return identifierAfterDash("ENG");
    if (Has("MAS", c)) return identifierAfterDash("MAS");
    return Copy(c, Pos("IDE", c), Pos("-", c) - Pos("IDE", c));
}

}  // namespace ostrevik::logan
