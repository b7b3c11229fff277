// The Fullsweep report reader. Each step applies the rules in their fixed
// order to the current line; a rule that "advances" replaces the current line
// by the next one and the later rules see the new line. The rules are written
// with Pos/Copy so each line of code can be held against its rule.
#include "report/report_reader.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <utility>

#include "report/fault_code_index.h"
#include "platform/ansi_text_file.h"
#include "platform/cp1252.h"
#include "platform/locale_info.h"
#include "platform/pascal_text.h"
#include "resources/strings.h"
#include "resources/strings_report.h"

namespace ostrevik {

namespace {

// Run looks for these 77 dashes anywhere in a line, so a longer rule matches too, and then forgets
// the faults still expected from the section before.
const std::string kSeparatorLine(77, '-');

bool Holds(std::string_view text, std::string_view part) { return Pos(part, text) > 0; }

// Pure ASCII reads the same in Windows-1252 and UTF-8, so callers use this to skip conversion and
// repair.
bool IsAscii(std::string_view s) {
    for (char c : s)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

// The view counts lines by line breaks: a character the toolkit would take
// for one (or a NUL, which ends a C string) must not reach it inside a line,
// or the fault-code jump would land on the wrong line.
void MakeDisplaySafe(std::string& utf8) {
    bool suspect = false;
    // E2 is the first UTF-8 byte of the line breaks U+2028 and U+2029, but of other characters as
    // well, so finding it only starts the closer look below.
    for (char c : utf8)
        if (c == '\0' || c == '\r' || c == '\xE2') {
            suspect = true;
            break;
        }
    if (!suspect) return;
    std::string out;
    out.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size(); ++i) {
        char c = utf8[i];
        if (c == '\0' || c == '\r') {
            out += ' ';
        } else if (c == '\xE2' && i + 2 < utf8.size() && utf8[i + 1] == '\x80' &&
                   (utf8[i + 2] == '\xA8' || utf8[i + 2] == '\xA9')) {
            out += ' ';
            // The separator is three bytes, E2 80 A8 or E2 80 A9. One space replaces them, so i
            // moves two further besides the loop's own step. The euro sign, E2 82 AC, is copied
            // unchanged.
            i += 2;
        } else {
            out += c;
        }
    }
    utf8.swap(out);
}

// A line of the report as display text.
std::string ToDisplay(std::string_view ansi) {
    bool plain = true;
    for (char c : ansi)
        if (static_cast<unsigned char>(c) >= 0x80 || c == '\0' || c == '\r') {
            plain = false;
            break;
        }
    if (plain) return std::string(ansi);
    std::string s = Cp1252ToUtf8(ansi);
    MakeDisplaySafe(s);
    return s;
}

// Holds the state of one read. line_ is the report's current line in Windows-1252, and the R
// functions test and replace it in turn; findings go to st_ and r_, display text to the sink or to
// r_.lines. Run comes first, and EndOfReport once after it, only when stopped() is false. The
// references and pointers are borrowed and must outlive the reader.
class Reader {
public:
    Reader(OstrevikState& state, ReportResult& result, const std::atomic<bool>* cancel, ReportLineSink* sink)
        : st_(state), r_(result), cancel_(cancel), sink_(sink) {}

    // Runs the steps until the end of the report (or until `cancel` is set);
    // throws EConvertError when a number that must convert does not.
    void Run(AnsiTextReader& in);
    void EndOfReport();
    bool stopped() const { return stopped_; }

private:
    // --- lines ---
    std::string Read() { return in_->ReadLine(); }
    // Drops the current line without showing it, so a rule that wants it in the view has to show
    // it first. Clearing shown_ lets R16 show the new line.
    void Advance() {
        line_ = Read();
        shown_ = false;
    }
    // Takes Windows-1252 text, while ShowUtf8 takes UTF-8; accented letters passed to the wrong
    // one come out garbled.
    void Show(std::string_view text) { AddViewLine(ToDisplay(text), ReportLineStyle::Regular); }
    void ShowUtf8(std::string utf8) {
        MakeDisplaySafe(utf8);
        AddViewLine(std::move(utf8), ReportLineStyle::Regular);
    }
    void AddViewLine(std::string text, ReportLineStyle style) {
        // Counted here and not taken from r_.lines, which stays empty when a sink receives the
        // lines.
        ++viewLines_;
        if (sink_)
            sink_->Line(std::move(text), style);
        else
            r_.lines.push_back({std::move(text), style});
    }
    int ViewLineCount() const { return viewLines_; }
    bool FaultDashAt5to9() const {
        int p = Pos(" - ", line_);
        // In "00532 - Supply" the " - " starts at column 6. Columns 5 to 9 allow four to eight
        // characters before it, leading spaces counted.
        return p >= 5 && p <= 9;
    }

    // --- rules ---
    bool R1EncodingMark();
    void R2toR5Identification();
    void R6FaultStatus();
    void R7Mileage();
    void R8FaultLine();
    void R9IsolatedFaultLine();
    void R10Language();
    void R11AddressLine();
    void R12ComponentLine();
    void R13FaultSection();
    void R14SupplyVoltage();
    void R15Alternator();
    void R16EndOfStep();

    void CheckShow();  // the check of R8 item 3
    void StatusTests(int width);
    void AddMil();
    bool IsDuplicate(const std::string& code) const { return items_.ContainedInAny(code); }
    void RecordFaultCode(const std::string& code, bool advanceCount, bool setNewCode);

    OstrevikState& st_;
    ReportResult& r_;
    const std::atomic<bool>* cancel_;
    ReportLineSink* sink_;
    int viewLines_ = 0;
    AnsiTextReader* in_ = nullptr;
    ReportKeywords kw_;

    std::string line_;
    bool shown_ = false;
    bool keepLine_ = false;     // a pre-read line for the next step
    // Set by R16 when a step ended on a line under two characters; R9 uses it to spot a second one
    // in a row.
    bool previousShort_ = false;
    bool newCode_ = false;
    bool duplicate_ = false;
    // Faults that a heading announced and that are not yet taken off. While it is above zero, R13
    // also runs on lines without a heading.
    int pendingFaults_ = 0;
    uint8_t sfdCount_ = 0;  // an 8-bit count, as the original keeps it
    // The module last put into MilModules; comparing with it keeps several faults of one module
    // from listing it several times in a row.
    std::string lastMil_;
    std::string name_;  // module name of the current address line, UTF-8
    // The module-table entries whose repaired names Windows-1252 cannot hold,
    // as the summary shows them; by row and column.
    std::map<std::pair<size_t, size_t>, std::string> shownVersions_;
    // ModuleCount at the last component line. A higher count means a new module, so the sub-module
    // numbering restarts.
    int lastComponentRow_ = 0;
    bool stopped_ = false;
    FaultCodeIndex items_;
};

void Reader::Run(AnsiTextReader& in) {
    in_ = &in;
    kw_ = DefaultKeywords(st_);
    do {
        // Asked once a step, before a line is read. Relaxed order is enough, as no other data is
        // passed along with the flag.
        if (cancel_ && cancel_->load(std::memory_order_relaxed)) {
            stopped_ = true;
            r_.cancelled = true;
            return;
        }
        // R0
        if (keepLine_) {
            // R13 read this line ahead, after R11 had already run. shown_ is left as it is, since
            // R16 may have shown the line at the end of that step.
            keepLine_ = false;
        } else {
            line_ = Read();
            // Skips one blank line; a second one in a row goes through the rules and counts as
            // short for R9 and R16.
            if (line_.empty()) line_ = Read();
            shown_ = false;
            if (Holds(line_, kSeparatorLine)) pendingFaults_ = 0;
        }
        if (!R1EncodingMark()) {
            stopped_ = true;
            return;
        }
        // The order matters: R10 may swap the keywords, and R11 to R15 then search with the new
        // ones in the same step. R16 must be last, as it shows what the other rules have not.
        R2toR5Identification();
        R6FaultStatus();
        R7Mileage();
        R8FaultLine();
        R9IsolatedFaultLine();
        R10Language();
        R11AddressLine();
        R12ComponentLine();
        R13FaultSection();
        R14SupplyVoltage();
        R15Alternator();
        R16EndOfStep();
    } while (!in.Eof());
}

bool Reader::R1EncodingMark() {
    // EF is the first byte of the UTF-8 byte order mark EF BB BF, and CopyFrom at column 4 drops
    // all three. Such a line is accepted only if it also holds "Mobile"; otherwise the read ends
    // without a summary.
    if (line_.empty() || line_[0] != '\xEF') return true;
    line_ = CopyFrom(line_, 4);
    if (Holds(line_, "Mobile")) return true;
    r_.messages.push_back({txt::NotAnsiReport, MsgKind::Error, MsgButtons::Ok});
    return false;
}

void Reader::R2toR5Identification() {
    // Separate tests and not an else chain: each one that matches moves to the next line, so ASAM,
    // ROD, PelornID and VINID lines in this order are used up in one step.
    if (Holds(line_, "ASAM")) {
        // Switches on StatusTests in R8 and R13 for the rest of the read.
        st_.UdsSeen = true;
        if (Length(line_) > 1) Show(line_);
        Advance();
    }
    if (Holds(line_, "ROD:")) {
        if (Length(line_) > 1) Show(line_);
        Advance();
    }
    if (Holds(line_, "PelornID:")) {
        if (Holds(line_, "SFD")) {
            r_.SfdModules = r_.SfdModules.empty() ? st_.CurrentAddress : r_.SfdModules + " " + st_.CurrentAddress;
            ++sfdCount_;
        }
        if (Length(line_) > 1) Show(line_);
        Advance();
    }
    if (Holds(line_, "VINID:")) {
        if (Length(line_) > 1) Show(line_);
        Advance();
        // Not marked shown: the end of the step may show it once more.
        if (Length(line_) > 1) Show(line_);
    }
}

void Reader::AddMil() {
    r_.MilModules = r_.MilModules.empty() ? st_.CurrentAddress : r_.MilModules + " " + st_.CurrentAddress;
    lastMil_ = st_.CurrentAddress;
}

void Reader::R6FaultStatus() {
    int p = Pos(kw_.FaultStatus, line_);
    if (p < 5) return;
    // Takes the eight characters right after the keyword, of which the first decides: "10101111"
    // puts the module into MilModules unless it was the last one added.
    std::string status = Copy(line_, p + Length(kw_.FaultStatus), 8);
    newCode_ = false;
    if (st_.CurrentAddress != lastMil_ && StartsWith(status, "1")) AddMil();
}

void Reader::R7Mileage() {
    int p = Pos(kw_.Mileage, line_);
    if (p < 5 || r_.mileage) return;
    // One character after the keyword is skipped. With the keyword in columns 5 to 20, s is 22;
    // "km" at column 28 then leaves columns 22 to 27, six characters.
    int s = p + Length(kw_.Mileage) + 1;
    int k = Pos("km", line_);
    r_.mileage = ToDisplay(Copy(line_, s, k - s) + " km");
}

void Reader::CheckShow() {
    if ((Length(line_) > 1 && newCode_) || duplicate_) {
        // A line that RecordFaultCode took has shown_ set and is not added twice; a duplicate is
        // added here in the regular style.
        if (!shown_) Show(line_);
        shown_ = true;
    }
    // Cleared whether or not the line was shown: a flag left standing would
    // make a later line that merely looks like a fault line appear as one.
    newCode_ = false;
    duplicate_ = false;
}

void Reader::StatusTests(int width) {
    int open = Pos("[", line_);
    // d is one more than the number of characters between the brackets: "[175]" gives 4 and
    // "[10101111]" gives 9. Callers check for "[" first.
    int d = Pos("]", line_) - open;
    if (d < width) {
        std::string text = Copy(line_, open + 1, d - 1);
        // With width 5, "[175]" is converted and 175 adds the module. The address is compared
        // first, so nothing is converted for the module just listed; text that is no number raises
        // EConvertError and ends the reading.
        if (st_.CurrentAddress != lastMil_ && StrToInt(text) > 130) AddMil();
    }
    if (d > 6) {
        std::string text = Copy(line_, open + 1, d - 1);
        if (st_.CurrentAddress != lastMil_ && StartsWith(text, "1")) AddMil();
    }
}

void Reader::RecordFaultCode(const std::string& code, bool advanceCount, bool setNewCode) {
    items_.Add(code);
    r_.faultCodes.push_back(ToDisplay(code));
    // A growing list: a report with more codes than the original's 501 rows
    // must not write past its end.
    auto row = static_cast<size_t>(st_.DtcCount);
    if (st_.DtcList.size() <= row) st_.DtcList.resize(row + 1);
    // The count is read before AddViewLine below, so it is the zero-based number of the line about
    // to be added: with 40 lines in the view, 40 is stored. Taken after the adding, it would point
    // one line too far.
    st_.DtcList[row] = TDTCarr{code, ViewLineCount()};
    // A fault number is counted and the code line under it is not, so DtcCount counts faults. It
    // is also the row that the next recorded code is written to.
    if (advanceCount) ++st_.DtcCount;
    if (setNewCode) newCode_ = true;
    if (pendingFaults_ > 0) --pendingFaults_;
    std::string text = IsAscii(line_) ? line_ : RepairRecordedLine(Cp1252ToUtf8(line_));
    MakeDisplaySafe(text);
    AddViewLine(std::move(text), ReportLineStyle::FaultLine);
    shown_ = true;
}

void Reader::R8FaultLine() {
    if (!FaultDashAt5to9()) return;
    int pelorn = Pos("Pelorn--", line_);
    if (pelorn > 1) return;
    // 1, 2
    std::string code = Copy(StripChar(" ", Copy(line_, 1, Pos(" -", line_) - 1)), 1, 8);
    // " 00532 - Supply" gives "00532", a number of more than three characters. It is kept as text,
    // so the leading zeros stay.
    if (TryStrToInt(code) && Length(code) > 3) {
        if (IsDuplicate(code)) {
            // A repeated code is still one of the faults the heading announced.
            if (pendingFaults_ > 0) --pendingFaults_;
            duplicate_ = true;
        } else {
            RecordFaultCode(code, true, true);
        }
    }
    // 3
    CheckShow();
    // 4: the code line below the fault line
    Advance();
    // A code line has its dash in columns 5 to 9, as "   P0562 - 004" has at column 9, or a
    // bracketed status from column 11 on. Another line stays current for the later rules.
    if (Length(line_) > 1 && (FaultDashAt5to9() || Pos(" [", line_) >= 11)) {
        if (st_.UdsSeen && Holds(line_, "[")) StatusTests(4);
        std::string pcode = Copy(StripChar(" ", line_), 1, 5);
        if (!IsDuplicate(pcode)) RecordFaultCode(pcode, false, false);
        duplicate_ = false;
        CheckShow();
    }
}

void Reader::R9IsolatedFaultLine() {
    // Needs two short lines in a row: this one and the one that ended the last step. It is
    // dropped, and the later rules work on the line after it.
    if (!(Length(line_) < 2 && previousShort_)) return;
    Advance();
    if (FaultDashAt5to9()) {
        std::string code = StripChar(" ", Copy(line_, 1, Pos(" -", line_) - 1));
        if (TryStrToInt(code) && Length(code) > 3 && !IsDuplicate(code)) RecordFaultCode(code, true, true);
    }
    // Whatever line the advance landed on.
    duplicate_ = false;
    CheckShow();
}

void Reader::R10Language() {
    if (!r_.distributor.empty()) return;
    // The loop does not stop at a match, so if several rows match, the keywords and index of the
    // last one hold.
    for (const LanguageRow& row : LanguageRows()) {
        bool match = false;
        for (const std::string& d : row.detect)
            if (Holds(line_, d)) match = true;
        if (!match) continue;
        r_.distributor = row.shown;
        st_.DistributorIndex = row.index;
        r_.languageRow = row.index;
        // Saved before kw_ is replaced whole, so a row that does not set FaultsFound2 keeps the
        // keyword in force until then.
        std::string second = kw_.FaultsFound2;
        kw_ = row.keywords;
        kw_.FaultsFound2 = row.setsFaultsFound2 ? row.keywords.FaultsFound2 : second;
        st_.AlternatorKeyword = kw_.Alternator;
        st_.SecondFaultsFoundKeyword = kw_.FaultsFound2;
    }
    // A report without a distributor once the view holds 16 lines gets "USN". That ends the
    // search, and EndOfReport adds a confirmation message for it.
    if (ViewLineCount() > 15) r_.distributor = "USN";
}

void Reader::R11AddressLine() {
    int a = Pos(kw_.Address, line_);
    if (a < 1 || a > 4) return;
    // 1
    ++st_.ModuleCount;
    // 2
    int c = Pos(": ", line_);
    int r = Pos("(", line_);
    // In "Address 17: Dash (J285)" c is 11 and r is 18, so four characters from column 13 give
    // "Dash", without the space before the bracket.
    std::string name = Copy(line_, c + 2, r - c - 3);
    // 3
    if (CountCharsIn(":", line_) >= 2) {
        int b = Pos(" ", line_);
        st_.CurrentAddress = StripChar(" ", Copy(line_, b + 1, c - b - 1));
    }
    // 4
    std::string labelColumn = CopyFrom(line_, 30);
    // Only text from column 30 on is searched, so such a word further left, in a module name, does
    // not count as a missing label.
    if (Holds(labelColumn, "None") || Holds(labelColumn, "Ingen") || Holds(labelColumn, "Keine") ||
        Holds(labelColumn, "Brak"))
        r_.NoLabelModules += st_.CurrentAddress + " ";
    // 5
    if (Holds(line_, "Redir Fail") || Holds(line_, "Omdirigeringsfejl") || Holds(line_, "Umleit. fehlgeschl.") ||
        Holds(line_, "Przekier.nieudane"))
        r_.RedirModules += st_.CurrentAddress + " ";
    // 6
    if (name.empty()) {
        int l = Pos(kw_.Labels, line_);
        name = Copy(line_, c + 2, l - c - 3);
    }
    // 7: the engine code from the engine module's line
    if (Holds(line_, " 01:") || Holds(line_, "Adresse 01")) {
        ShortString<4>& engine = st_.VehicleData.Engine;
        if (Holds(line_, ")") && engine.empty()) {
            // Tries the last four characters in the bracket, then the first four. "(CBFA-J623)"
            // offers J623, which is turned down, and then CBFA; "(J623)" gives J623 both times and
            // ends as "----".
            engine = StripChar(" ", Copy(line_, Pos(")", line_) - 4, 4));
            if (StartsWith(engine.str(), "J") || Holds(engine.str(), "-")) {
                engine = StripChar(")", StripChar(" ", Copy(line_, Pos("(", line_) + 1, 4)));
                if (StartsWith(engine.str(), "J")) engine = "----";
            }
        }
        // A code of three characters brings its bracket along: "(AXR)" gives "(AXR", cut to "AXR"
        // here.
        if (Holds(engine.str(), "(")) {
            std::string e = engine.str();
            engine = StripChar(" ", Copy(e, Pos("(", e) + 1, 4));
        }
    }
    // 8: the instrument cluster and its part-number line
    if (Holds(line_, " 17:")) {
        name = Holds(line_, "(") ? Copy(line_, c + 2, r - c - 3) : CopyFrom(line_, c + 2);
        if (name.empty()) {
            int l = Pos(kw_.Labels, line_);
            name = Copy(line_, c + 2, l - c - 3);
        }
        // Shown now, because Advance drops the address line; the name had to be taken from it
        // above for the same reason.
        if (st_.CurrentAddress == "17") Show(line_);
        Advance();
        if (Length(line_) > 1) {
            Show(line_);
            shown_ = true;
        }
        // "SW: 5K0 920" gives the three characters "5K0"; a part-number line without "SW: " gives
        // the two after its first ": ".
        if (Holds(line_, kw_.PartNumber) && Holds(line_, "SW: "))
            st_.PartNoPrefix = Copy(line_, Pos("SW: ", line_) + 4, 3);
        else if (Holds(line_, kw_.PartNumber))
            st_.PartNoPrefix = Copy(line_, Pos(": ", line_) + 2, 2);
    }
    name_ = IsAscii(name) ? name : Cp1252ToUtf8(name);
}

void Reader::R12ComponentLine() {
    if (!Holds(line_, kw_.Component)) return;
    // 1
    if (st_.ModuleCount > lastComponentRow_) st_.SubModuleIndex = 0;
    // The first component line of a module gets column 1, which EndOfReport lists as the ECU;
    // columns from 2 on are its sub ECUs.
    ++st_.SubModuleIndex;
    // 2
    int n = Length(line_);
    // With n = 40 this takes columns 35 to 39, so the line's last character is not part of the
    // version.
    st_.VehicleData.Softwarevers = StripChar(" ", Copy(line_, n - 5, 5));
    // 3
    if (!name_.empty()) {
        if (!IsAscii(line_) && HoldsMojibakeMarker(Cp1252ToUtf8(line_))) name_ = RepairModuleName(name_);
        // A growing table: more modules or sub-modules than the original's
        // 80 x 30 never write past it. Row 0 takes a component line that
        // comes before the first address line; the summary never shows it.
        auto row = static_cast<size_t>(st_.ModuleCount);
        auto col = static_cast<size_t>(st_.SubModuleIndex);
        if (st_.ModuleVersions.size() <= row) st_.ModuleVersions.resize(row + 1);
        auto& entries = st_.ModuleVersions[row];
        if (entries.size() <= col) entries.resize(col + 1);
        entries[col] = Utf8ToCp1252(name_) + " " + st_.VehicleData.Softwarevers.str();
        std::string shown = ModuleVersionShown(name_, st_.VehicleData.Softwarevers.str());
        if (shown.empty())
            shownVersions_.erase({row, col});
        else
            shownVersions_[{row, col}] = std::move(shown);
    }
    // 4
    lastComponentRow_ = st_.ModuleCount;
}

void Reader::R13FaultSection() {
    int ff = Pos(kw_.FaultFound, line_);
    int fs = Pos(kw_.FaultsFound, line_);
    // A heading keyword starts the section, and pendingFaults_ carries it on in later steps. There
    // the count comes out empty and the pending number is left alone.
    if (!(ff > 0 || (fs >= 1 && fs <= 3) || Holds(line_, kw_.FaultsFound2) || pendingFaults_ > 0)) return;
    // 1
    std::string count;
    if (r_.distributor == "AKP") {
        count = Copy(line_, 1, ff - 4);
        if (count.empty()) {
            int b = Pos(" ", line_);
            count = Copy(line_, b, fs - b - 1);
        }
    } else {
        // The count ends one space before the keyword: a keyword at column 3 leaves one character,
        // the "2" of a heading that starts with "2 ".
        count = Copy(line_, 1, ff - 2);
        if (count.empty()) count = Copy(line_, 1, fs - 2);
        if (count.empty()) count = Copy(line_, 1, Pos(kw_.FaultsFound2, line_) - 2);
    }
    // 2
    if ((count.size() == 1 || count.size() == 2) && count != "No") {
        int32_t value = StrToInt(count);
        if (count != "1") pendingFaults_ = value;
    }
    // 3
    if (!shown_) Show(line_);
    // 4
    Advance();
    if (line_.empty()) Advance();
    // R11 has already run in this step, so an address line met here is kept for the next one;
    // otherwise its module would go uncounted.
    if (Holds(line_, kw_.Address)) keepLine_ = true;
    // 5: a fault line of the section
    bool faultLine = FaultDashAt5to9() || (Pos(" [", line_) >= 2 && !(Pos("   [", line_) >= 2));
    if (!faultLine) return;
    if (st_.UdsSeen && Holds(line_, "[")) StatusTests(5);
    std::string code = StripChar(" ", Copy(line_, 1, Pos(" -", line_) - 1));
    // Unlike R8, this does not ask for a number: the text before " -" is recorded as it stands.
    if (!IsDuplicate(code)) RecordFaultCode(code, true, true);
    duplicate_ = false;
    if (!shown_) Show(line_);
    shown_ = true;
    // 6: its code line, or its description
    Advance();
    if (Length(line_) <= 1) return;
    bool codeLine = Pos("    P", line_) >= 2 || Pos("    B", line_) >= 2 || Pos("    C", line_) >= 2 ||
                    Pos("    U", line_) >= 2 || line_[0] == 'P' || line_[0] == 'B' || line_[0] == 'C' ||
                    line_[0] == 'U';
    if (codeLine) {
        if (st_.UdsSeen && Holds(line_, "[")) StatusTests(5);
        std::string pcode = Copy(StripChar(" ", line_), 1, 5);
        if (!IsDuplicate(pcode)) RecordFaultCode(pcode, false, true);
        duplicate_ = false;
    } else if (newCode_) {
        if (!shown_) Show(line_);
        shown_ = true;
        newCode_ = false;
    }
}

void Reader::R14SupplyVoltage() {
    if (!Holds(line_, "V/")) return;
    // "12.5V." gives "12.5". A shorter value brings the slash before it along, as "/9.8V." gives
    // "/9.8", and the next line cuts it off.
    std::string v = Copy(line_, Pos("V.", line_) - 4, 4);
    if (Holds(v, "/")) v = CopyFrom(v, 2);
    if (Holds(v, "V)")) v = Copy(v, 1, Pos("V)", v) - 1);
    v = StripChar(" ", v);
    r_.VoltageText = v;
    int dot = Pos(".", v);
    v = dot > 0 ? Copy(v, 1, dot - 1) : std::string();
    // "11.9" has the whole part 11 and sets the caption; "12.0" does not. Without a dot, v is
    // empty and nothing is converted.
    if (!v.empty() && StrToInt(v) < 12)
        r_.lowVoltageCaption = std::string(txt::BatteryVoltageLow) + ToDisplay(r_.VoltageText) + " V";
}

void Reader::R15Alternator() {
    if (!Holds(line_, kw_.Alternator)) return;
    // The data line takes over shown_ from the keyword line, so R16 shows it only if the keyword
    // line had not been shown.
    bool keepShown = shown_;
    Advance();
    line_ = StripChar(" ", line_);
    shown_ = keepShown;
    int k = Pos(kw_.Component, line_);
    st_.AlternatorData = CopyFrom(line_, k + Length(kw_.Component) + 1);
}

// Shows whatever line the rules left unshown. Lines under two characters are not shown but
// remembered for R9.
void Reader::R16EndOfStep() {
    if (Length(line_) >= 2) {
        previousShort_ = false;
        if (!shown_) {
            if (IsAscii(line_)) Show(line_);
            else ShowUtf8(RepairShownLine(Cp1252ToUtf8(line_)));
        }
        shown_ = true;
    } else {
        previousShort_ = true;
    }
}

void Reader::EndOfReport() {
    // 2
    if (st_.DtcCount != 0 && st_.ModuleCount != 0) {
        // Seven faults in four modules give 1.75. The test above also keeps ModuleCount from being
        // a zero divisor.
        r_.dtcCountHint = std::string(txt::AverageDtc) + FormatAverage(static_cast<double>(st_.DtcCount) / st_.ModuleCount,
                                                                     UserDecimalSeparator());
        r_.dtcCountText = IntToStr(st_.DtcCount);
    }
    // 3
    if (st_.ModuleCount > 0) {
        ShowUtf8(std::string(55, '='));
        ShowUtf8(txt::SoftwareVersionsHeading);
        auto entry = [this](size_t i, size_t j) -> std::string {
            // A module without a component line may have no row or a short one; it gets empty text
            // instead of a read past the table.
            if (i >= st_.ModuleVersions.size() || j >= st_.ModuleVersions[i].size()) return {};
            return st_.ModuleVersions[i][j].str();
        };
        auto showEntry = [this, &entry](const std::string& caption, size_t i, size_t j) {
            auto shown = shownVersions_.find({i, j});
            if (shown != shownVersions_.end())
                ShowUtf8(caption + shown->second);
            else
                Show(caption + entry(i, j));
        };
        for (int i = 1; i <= st_.ModuleCount; ++i) {
            auto row = static_cast<size_t>(i);
            // The ECU line appears even when its version is empty, while empty sub entries are
            // left out. Column 2 of module 3 reads "Sub ECU 3 > 1".
            showEntry("ECU " + IntToStr(i) + " = ", row, 1);
            size_t columns = row < st_.ModuleVersions.size() ? st_.ModuleVersions[row].size() : 0;
            for (size_t j = 2; j < columns; ++j) {
                if (!entry(row, j).empty())
                    showEntry("Sub ECU " + IntToStr(i) + " > " + IntToStr(static_cast<int64_t>(j) - 1) + " = ", row, j);
            }
        }
    }
    // 4
    if (!st_.AlternatorData.empty()) {
        ShowUtf8(" ");
        // The places are fixed: "AB12-34" gives "12" for the maker and "34" for the rating. R15
        // strips the spaces, which would shift them.
        std::string maker = AlternatorMaker(Copy(st_.AlternatorData, 3, 2));
        std::string rating = AlternatorRating(Copy(st_.AlternatorData, 6, 2));
        ShowUtf8(std::string(txt::AlternatorDataLabel) + maker + rating);
    }
    // 5
    Show(std::string(txt::NoLabelControllers) + r_.NoLabelModules);
    Show(std::string(txt::RedirControllers) + r_.RedirModules);
    // 6
    if (r_.distributor == "USN")
        r_.messages.push_back({txt::NoHeaderLines, MsgKind::Confirmation, MsgButtons::OkCancel});
    // 7
    r_.sfdModules = ToDisplay(r_.SfdModules);
    r_.milModules = ToDisplay(r_.MilModules);
    r_.SfdCount = sfdCount_;
    if (sfdCount_ > 0) {
        r_.sfdLabel = " " + IntToStr(sfdCount_);
        r_.sfdLabelBold = true;
    }
}

}  // namespace

std::string FormatAverage(double value, char decimalSeparator) {
    // Fixed with two decimals but no more than four significant digits, the
    // last one rounded half up as the original's float formatting does.
    if (!(value >= 0)) value = 0;
    // Counts the digits before the point: 123.4 gives 3 and 0.5 gives 0. The bound of 400 ends the
    // loop for infinity, which division does not make smaller.
    int intDigits = 0;
    for (double v = value; v >= 1.0 && intDigits < 400; v /= 10.0) ++intDigits;
    if (intDigits > 4) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.3E", value);
        std::string s(buf);
        // "1.235E+04" -> "1.235E+4"
        size_t e = s.find('E');
        std::string mant = s.substr(0, e);
        // atoi reads "+04" as 4, so 12346 ends as "1.235E+4".
        int exp = std::atoi(s.c_str() + e + 1);
        for (char& ch : mant)
            if (ch == '.') ch = decimalSeparator;
        return mant + "E+" + std::to_string(exp);
    }
    // One or two digits before the point leave two decimals, three leave one and four leave none.
    // 123.456 is thus rounded to 123.5 and printed as "123.50".
    int decimals = intDigits <= 2 ? 2 : 4 - intDigits;
    double scale = 1;
    for (int i = 0; i < decimals; ++i) scale *= 10;
    // Half up on the decimal digits; the small bias keeps an exact tie such
    // as 0.125 from falling below through binary rounding.
    double rounded = std::floor(value * scale + 0.5 + 1e-9) / scale;
    return FormatFixed(rounded, 2, decimalSeparator);
}

// Resets only DistributorIndex and PartNoPrefix in the state. DtcCount, ModuleCount and their
// lists go on from what the state holds, so the caller has to clear them before a new report.
ReportResult ReadReportText(std::string bytes, OstrevikState& state, const std::atomic<bool>* cancel,
                            ReportLineSink* sink) {
    ReportResult result;
    // Start of a report.
    result.distributor.clear();
    result.sfdLabel = "SFD";
    result.sfdLabelBold = false;
    state.DistributorIndex = 1;
    state.PartNoPrefix.clear();
    result.opened = true;
    state.FileOpened = true;
    AnsiTextReader in;
    in.OpenText(std::move(bytes));
    Reader reader(state, result, cancel, sink);
    try {
        reader.Run(in);
        // A cancelled or refused read gets no summary, and completed stays false.
        if (!reader.stopped()) {
            in.Close();
            reader.EndOfReport();
            result.completed = true;
        }
    } catch (const EConvertError& e) {
        // The conversion message ends the reading; what was read stays.
        // The failed text comes from the report (Windows-1252); messages are display text.
        result.messages.push_back({Cp1252ToUtf8(e.what()), MsgKind::Error, MsgButtons::Ok});
        result.conversionFailed = true;
    }
    in.Close();
    return result;
}

ReportResult ReadReport(const std::filesystem::path& path, OstrevikState& state, const std::atomic<bool>* cancel,
                        ReportLineSink* sink) {
    std::string bytes;
    // ReadFileBytes opens, reads and closes the file in one go: no path of the
    // reader leaves it open.
    if (!ReadFileBytes(path, bytes)) {
        // opened is not set here, and state.FileOpened stays as the caller had it.
        ReportResult result;
        state.DistributorIndex = 1;
        state.PartNoPrefix.clear();
        result.messages.push_back({txt::NoFullsweepFound, MsgKind::Error, MsgButtons::Ok});
        return result;
    }
    return ReadReportText(std::move(bytes), state, cancel, sink);
}

}  // namespace ostrevik
