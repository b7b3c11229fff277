/*
 * Parses the lines of a history export into a BatteryHistory and decodes single record lines for
 * display. Reader goes through the lines once: address and part number come from the file name,
 * version and data type from the header block, and then each record header is followed by its
 * entries. Inside Reader a failed number conversion becomes a message in the result; the free
 * functions let it reach their caller, except ListRecordLines, which keeps it as stopMessage. Text
 * positions given by Pos count from 1, and 0 means not found.
 */
#include "battery12v/battery_history.h"

#include <cmath>
#include <cstdio>
#include <string_view>

#include "platform/cp1252.h"
#include "platform/pascal_text.h"
#include "resources/strings_battery12v.h"

namespace ostrevik::bat {

namespace tb = txt::bat;

namespace {

bool Has(std::string_view text, std::string_view needle) { return Pos(needle, text) > 0; }

// A line holding the record word (the literal or the string-table text).
bool HasRecordWord(const std::string& line) {
    return Has(line, "Record") || Has(line, Ansi(tb::RecordWord));
}

class LineSource {
public:
    explicit LineSource(const std::vector<std::string>& lines) : lines_(lines) {}
    bool Eof() const { return next_ >= lines_.size(); }
    // Past the end a read gives an empty line, as the text-file rules say.
    std::string Read() { return Eof() ? std::string() : lines_[next_++]; }

private:
    // A reference, not a copy: the caller's vector must outlive the Reader.
    const std::vector<std::string>& lines_;
    size_t next_ = 0;
};

// ---- the data-type table -------------------------------------------------

enum class Sw { Any, Above, Below };
// part may match anywhere in the part number, and version is an exclusive bound: Above 98 starts
// at 99, Below 93 ends at 92. With Any the version is ignored.
struct TypeRow {
    int address;
    const char* part;
    Sw sw;
    int version;
    int type;
};

// Tested in this order; every matching row sets the type, so the last wins.
constexpr TypeRow kDataTypeTable[] = {
    {19, "8U0-907-468", Sw::Any, 0, 3},
    {19, "8R0-907-468", Sw::Any, 0, 3},
    {19, "4K0-907-468", Sw::Any, 0, 6},
    {19, "4K1-907-468", Sw::Any, 0, 6},
    {19, "4M1-907-468", Sw::Any, 0, 9},
    {19, "4M2-907-468", Sw::Any, 0, 9},
    {19, "4N1-907-468", Sw::Any, 0, 6},
    {19, "4N2-907-468", Sw::Any, 0, 6},
    {19, "4N4-907-468", Sw::Any, 0, 6},
    {19, "8W7-907-468", Sw::Any, 0, 9},
    {19, "8W8-907-468", Sw::Any, 0, 9},
    {19, "8S0-907-468", Sw::Any, 0, 10},
    {19, "4F0-907-468", Sw::Any, 0, 3},
    {19, "907-468", Sw::Above, 98, 6},
    {19, "8T0-907-468", Sw::Above, 92, 3},
    {19, "8T0-907-468", Sw::Below, 93, 2},
    {19, "3Q0-907-530", Sw::Any, 0, 4},
    {19, "5Q0-907-530", Sw::Below, 1200, 8},
    {19, "5Q0-907-530", Sw::Above, 1200, 4},
    {19, "5Q0-907-530-Q", Sw::Any, 0, 8},
    {19, "5Q0-907-530-P", Sw::Any, 0, 8},
    {19, "5QE-907-530", Sw::Any, 0, 4},
    {19, "6C0-909-901", Sw::Any, 0, 4},
    {19, "4G0-907-468", Sw::Any, 0, 7},
    {19, "4G8-907-468", Sw::Any, 0, 7},
    {19, "4H0-907-468", Sw::Any, 0, 7},
    {19, "7P6-907-530", Sw::Any, 0, 7},
    {19, "2Q0-909-901", Sw::Any, 0, 4},
    {19, "1EA-937-012", Sw::Any, 0, 11},
    {19, "5WA-907-530", Sw::Any, 0, 11},
    {19, "5WB-907-530", Sw::Any, 0, 11},
    {19, "1EE-937-012", Sw::Any, 0, 12},
    {61, "4E0-910-181", Sw::Above, 250, 1},
    {61, "4F0-910-181", Sw::Any, 0, 1},
    {61, "4L0-910-181", Sw::Any, 0, 1},
    {61, "907-534", Sw::Any, 0, 5},
    {61, "4E0-910-181", Sw::Below, 260, 0},
};

// Used for a record header without a colon. The ranges differ by record: data type 6 gets a name
// for records 8 and 9 but the unknown text for record 11.
std::string FallbackRecordName(int record, int dataType) {
    if (record == 14 && dataType == 2) return Ansi(tb::FallbackVehicleEnergy);
    if (record == 11 && (dataType == 3 || dataType == 4 || dataType == 5 || dataType == 7 || dataType == 8 ||
                         dataType == 9))
        return Ansi(tb::FallbackRecuperation);
    if (record == 9 && dataType >= 3 && dataType <= 9) return Ansi(tb::FallbackAging);
    if (record == 8 && dataType >= 3 && dataType <= 9) return Ansi(tb::FallbackManipulation);
    return Ansi(tb::FallbackUnknown);
}

// The text between the third and the fourth "," (empty without a fourth).
std::string YearOfDateLine(const std::string& line) {
    int commas = 0;
    size_t third = 0;
    for (size_t k = 0; k < line.size(); ++k) {
        if (line[k] != ',') continue;
        ++commas;
        if (commas == 3) third = k;
        if (commas == 4) return line.substr(third + 1, k - third - 1);
    }
    return {};
}

// ---- reading -------------------------------------------------------------

class Reader {
public:
    Reader(const std::string& shortFileName, const std::vector<std::string>& lines)
        : name_(shortFileName), src_(lines) {}

    // Can run once, since the result is moved out. A conversion error ends the read where it
    // happens, but records and memo lines gathered until then stay in the result, with the caption
    // still empty.
    BatteryHistory Run() {
        try {
            ReadFileName();
            if (ReadLines()) Finish();
        } catch (const EConvertError& e) {
            h_.Messages.push_back({e.what(), MessageKind::Error});
            h_.Completed = false;
        }
        return std::move(h_);
    }

private:
    void ReadFileName() {
        h_.EcuAddress = StrToInt(Copy(name_, Pos("-", name_) + 1, 2));
        // In "X-19-8T0-907-468-2021.txt" the address is found at 3, adding 3 skips "19-", and
        // "-20" at 17 ends the part: 11 characters from 6, "8T0-907-468". Without "-20" the part
        // number is left for ReadHeaderBlock to fill.
        const int at = Pos(IntToStr(h_.EcuAddress) + "-", name_);
        const int end = Pos("-20", name_);
        if (end > 0) h_.PartNumber = Copy(name_, at + 3, end - (at + 3));
    }

    // False when the read ended without showing the records.
    bool ReadLines() {
        // Carries the result of the header test into the next turn: after an accepted header, the
        // next line read is the record's first entry.
        bool accepted = false;
        while (!src_.Eof()) {
            std::string line = src_.Read();
            if (Has(line, ";") && Has(line, ",")) h_.FileYear = YearOfDateLine(line);
            if (StartsWith(line, ";")) {
                if (!ReadHeaderBlock()) return false;
                line = src_.Read();
            }
            if (accepted) {
                bool stop = false;
                // The line that ended the record may already be the next header, so it goes
                // straight on to HeaderTest.
                line = ReadEntries(line, stop);
                if (stop) return true;
            }
            accepted = HeaderTest(line);
        }
        return true;
    }

    bool ReadHeaderBlock() {
        std::string b;
        // The body runs before the ";" test, so the closing line without one is searched for the
        // keys too. ReadLines therefore goes on with the line after it.
        do {
            b = src_.Read();
            if (Has(b, "Component and/or Version:") || Has(b, Ansi(tb::ComponentVersion)))
                h_.ComponentText = CopyFrom(b, Pos(":", b) + 2);
            if (h_.PartNumber.empty() && (Has(b, "Control Module Part Number:") || Has(b, Ansi(tb::PartNumberKey))))
                h_.PartNumber = CopyFrom(b, Pos(":", b) + 2);
        } while (Has(b, ";"));
        // The rows of kDataTypeTable are written with "-", so "8T0 907 468" has to become
        // "8T0-907-468" before DataTypeFor sees it.
        h_.PartNumber = StringReplaceAll(h_.PartNumber, " ", "-");
        // The version is the last four characters of the component text without blanks: an ending
        // of " 098" gives "098" and so 98.
        const std::string version = StripChar(" ", Copy(h_.ComponentText, Length(h_.ComponentText) - 3, 4));
        if (version.empty()) {
            h_.Messages.push_back({Ansi(tb::NotEnglishVersion), MessageKind::Error});
            h_.RecordOrder.clear();
            h_.RecordItems.clear();
            h_.MemoLines.clear();
            return false;
        }
        h_.SwVersion = StrToInt(version);
        h_.DataType = DataTypeFor(h_.EcuAddress, h_.PartNumber, h_.SwVersion);
        return true;
    }

    // Decides whether a line opens a record and sets where its entries go. In "Record 03/15:
    // Aging" the slash is at 10 and ": " at 13, so mmLength_ is 2, the text after the slash is
    // "15", the two characters before it give record 3, and the name starts at 15.
    bool HeaderTest(const std::string& line) {
        if (!HasRecordWord(line) && !Has(line, "Watchdog")) return false;
        const int slash = Pos("/", line);
        const bool named = Has(line, ":");
        // Without a colon nothing marks the end of the number after the slash, so the length from
        // the last header with a colon is reused. Before any such header it is 0, and the line is
        // refused.
        if (named) mmLength_ = Pos(": ", line) - slash - 1;
        if (slash == 0) return false;
        const std::string mm = Copy(line, slash + 1, mmLength_);
        if (mm.empty()) return false;
        const std::string nn = StripChar(" ", Copy(line, slash - 2, 2));
        const int record = StrToInt(nn);
        (void)StrToInt(mm);
        std::string name = named ? CopyFrom(line, Pos(": ", line) + 2) : FallbackRecordName(record, h_.DataType);
        name = RecordDisplayName(name, h_.DataType);

        // Records the tables have no room for are read past, with a note.
        target_ = nullptr;
        // Returning true with target_ null lets ReadEntries consume the record's lines while Store
        // keeps none of them.
        if (record < 1 || record > kMaxRecords) {
            h_.MemoLines.push_back("Record " + nn + " " + Ansi(tb::NoteRecordOutOfRange));
            return true;
        }
        // On a repeat the later record wins and its item goes to the end. RecordOrder and
        // RecordItems run in parallel, so both must lose the same index.
        for (size_t k = 0; k < h_.RecordOrder.size(); ++k) {
            if (h_.RecordOrder[k] != record) continue;
            h_.MemoLines.push_back("Record " + nn + " " + Ansi(tb::NoteDuplicateRecord));
            h_.RecordOrder.erase(h_.RecordOrder.begin() + static_cast<long>(k));
            h_.RecordItems.erase(h_.RecordItems.begin() + static_cast<long>(k));
            break;
        }
        if (static_cast<int>(h_.RecordOrder.size()) >= kMaxRecords) {
            h_.MemoLines.push_back("Record " + nn + " " + Ansi(tb::NoteTooManyRecords));
            return true;
        }
        // Cleared so that a shorter repeat does not keep the last entries of a longer earlier
        // record.
        h_.HistLines[static_cast<size_t>(record)] = {};
        h_.RecordOrder.push_back(record);
        h_.RecordItems.push_back(IntToStr(record) + ": " + name);
        target_ = &h_.HistLines[static_cast<size_t>(record)];
        parseRecNo_ = record;
        return true;
    }

    void Store(int& i, const std::string& text, bool star) {
        if (i > kMaxEntries) return;
        if (target_) {
            THistLine& e = (*target_)[static_cast<size_t>(i)];
            (star ? e.StarText : e.LineText) = text;
            h_.MemoLines.push_back(IntToStr(parseRecNo_) + ": " + (e.StarText.size() >= 2 ? e.StarText : e.LineText));
        }
        ++i;
    }

    void LanguageStop() { h_.Messages.push_back({Ansi(tb::NotEnglishLanguage), MessageKind::Error}); }

    // Reads the entries of the accepted record; returns the line that ended it.
    std::string ReadEntries(const std::string& first, bool& stop) {
        int i = 1;
        const int cls = FirstLineClass(first);
        if (cls == 1) {
            const std::string next = src_.Read();
            // Two lines of more than 100 characters are separate entries, although the first ends
            // like a continued one. If either is shorter, they are halves of one entry and are
            // joined.
            if (first.size() > 100 && next.size() > 100) {
                Store(i, first, false);
                if (HasRecordWord(next)) {
                    LanguageStop();
                    stop = true;
                    return {};
                }
                Store(i, next, false);
            } else {
                Store(i, first + next, false);
            }
        } else if (cls == 3) {
            Store(i, first, true);
        } else if (HasRecordWord(first)) {
            LanguageStop();
            stop = true;
            return {};
        } else {
            Store(i, first, false);
        }
        // An empty line, a line with a record word or a full table ends the record. Lines beyond
        // entry 51 are left to ReadLines, which tests them as possible headers.
        while (i <= kMaxEntries) {
            std::string l = src_.Read();
            if (l.empty()) return {};
            if (l == ";") {
                l = src_.Read();
                if (l.empty()) return {};
            }
            const int c = LaterLineClass(l);
            if (c == 1) {
                const std::string next = src_.Read();
                if (next.empty()) return {};
                Store(i, l + next, false);
            } else if (c == 3) {
                Store(i, l, true);
            } else if (HasRecordWord(l)) {
                return l;
            } else {
                Store(i, l, false);
            }
        }
        return {};
    }

    void Finish() {
        h_.Caption = Ansi(tb::CaptionPrefix) + "[" + IntToStr(h_.EcuAddress) + "]-" + h_.PartNumber +
                     " | SW:" + IntToStr(h_.SwVersion) + " | T:" + IntToStr(h_.DataType) + " | F1 = " +
                     Ansi(tb::Help) + " |";
        h_.Completed = true;
    }

    std::string name_;
    LineSource src_;
    BatteryHistory h_;
    int mmLength_ = 0;
    int parseRecNo_ = 0;
    // Points into h_.HistLines, or is null while a record's entries are being discarded. Valid
    // until Run moves h_ out.
    std::array<THistLine, kMaxEntries + 1>* target_ = nullptr;
};

// ---- dates ---------------------------------------------------------------

int64_t DaysFromCivil(int y, int m, int d) {
    // Counts days from 1970-01-01. January and February are moved to the year before, which puts
    // the leap day at the end of the counted year; blocks of 400 years have 146097 days.
    // 2000-01-01 becomes day index 306 of year 1999 and gives 10957.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

// The inverse of DaysFromCivil. Month index 0 is March here, so 10 and 11 are January and
// February, and for those two the year is moved on by one again.
CivilDate CivilFromDays(int64_t z) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    const int y = static_cast<int>(yoe + era * 400 + (m <= 2));
    return {y, m, d};
}

bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int DaysInMonth(int y, int m) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsLeap(y) ? 29 : kDays[m - 1];
}

// The platform's message for a date that does not exist.
constexpr const char* kDateEncodeError = "Invalid argument to date encode";

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// count hex digits from the 1-based start. A character that is no hex digit,
// or a position past the end of the line, raises the conversion error.
uint32_t HexAt(const std::string& line, int start, int count) {
    uint32_t value = 0;
    for (int k = 0; k < count; ++k) {
        const size_t at = static_cast<size_t>(start - 1 + k);
        const int d = at < line.size() ? HexDigit(line[at]) : -1;
        if (d < 0) throw EConvertError("'$" + Copy(line, start, count) + "' is not a valid integer value");
        value = value * 16 + static_cast<uint32_t>(d);
    }
    return value;
}

// hours counts from the start of 2000: 25 gives "02-01-2000 01:00:00", while 24 is midnight and
// gives only "02-01-2000". DaysSinceText relies on this day, month, year order for data type 0.
std::string Stamp(uint32_t hours) {
    const CivilDate d = CivilFromDays(DaysFromCivil(2000, 1, 1) + hours / 24);
    const unsigned hour = hours % 24;
    char buf[40];
    if (hour == 0)
        std::snprintf(buf, sizeof buf, "%02d-%02d-%04d", d.day, d.month, d.year);
    else
        std::snprintf(buf, sizeof buf, "%02d-%02d-%04d %02u:00:00", d.day, d.month, d.year, hour);
    return buf;
}

}  // namespace

// Numbers out of range, index 0 included, give an empty entry whose Exists() is false, so callers
// need no range check. Otherwise the reference points into this object and lasts as long as it
// does.
const THistLine& BatteryHistory::Entry(int record, int entry) const {
    static const THistLine kNone;
    if (record < 1 || record > kMaxRecords || entry < 1 || entry > kMaxEntries) return kNone;
    return HistLines[static_cast<size_t>(record)][static_cast<size_t>(entry)];
}

int DataTypeFor(int ecuAddress, const std::string& partNumber, int swVersion) {
    // No row ends the search. "8T0-907-468" with version 120 first becomes 6 through the plain
    // "907-468" row and then 3; with version 92 only its Below 93 row fits and gives 2.
    // "4E0-910-181" with version 255 fits both of its rows and ends as 0.
    int type = 10;
    for (const TypeRow& row : kDataTypeTable) {
        if (row.address != ecuAddress || !Has(partNumber, row.part)) continue;
        if (row.sw == Sw::Above && !(swVersion > row.version)) continue;
        if (row.sw == Sw::Below && !(swVersion < row.version)) continue;
        type = row.type;
    }
    return type;
}

std::string RecordDisplayName(const std::string& nameInFile, int dataType) {
    std::vector<std::string> names;
    for (const auto& row : tb::RecordDisplayNames) names.push_back(Ansi(row.inFile));
    const int k = CaseIndexOf(nameInFile, names);
    if (k < 0) return nameInFile;
    // This row is addressed by its position in RecordDisplayNames, counted from 0, so moving rows
    // there would give the type 2 text to another name.
    if (k == 10 && dataType == 2) return Ansi(tb::HybridRecordType2);
    return Ansi(tb::RecordDisplayNames[k].shown);
}

int FirstLineClass(const std::string& line) {
    const std::string tail = Copy(line, Length(line) - 2, 3);
    if (Has(tail, "***")) return 3;
    if (Has(tail, "**")) return 2;
    // Only the last three characters count. "AB*" and "A*B" are continued lines here, but "*AB" is
    // a plain one; LaterLineClass takes all three as continued.
    const int star = Pos("*", tail);
    if (star == 2 || star == 3) return 1;
    return 0;
}

int LaterLineClass(const std::string& line) {
    const std::string tail = Copy(line, Length(line) - 2, 3);
    if (Has(tail, "***")) return 3;
    if (Has(tail, "**")) return 2;
    if (Has(tail, "*")) return 1;
    return 0;
}

BatteryHistory ReadBatteryHistory(const std::string& shortFileName, const std::vector<std::string>& lines) {
    return Reader(shortFileName, lines).Run();
}

std::filesystem::path BatHistPath(const std::string& historyFile, bool pending, bool pathFromDialog,
                                  const std::filesystem::path& programFolder) {
    const std::filesystem::path named(historyFile);
    if (pending || pathFromDialog || named.is_absolute()) return named;
    return programFolder / "Logs" / named;
}

std::string StripLeadZeros(const std::string& text) {
    const int km = Pos("00000km", text);
    if (km > 0) {
        // Only an all-zero mileage is "0 km"; "100000km" keeps its value.
        bool allZero = true;
        for (char c : Copy(text, 1, Pos("km", text) - 1))
            if (c != '0' && c != ' ') allZero = false;
        if (allZero) return "0 km";
    }
    std::string s = text;
    // Zeros go one per pass: "0012" becomes "012", then "12"; "000" stops at "0" and "00.5" at
    // "0.5". The limit of 11 passes also ends the loop for "+120", which the sign branch neither
    // changes nor leaves.
    for (int pass = 0; pass < 11; ++pass) {
        if (s.size() < 2) break;
        if (s[0] == '0') {
            s.erase(0, 1);
            if (!(s.size() > 1 && s[0] == '0' && s[1] != '.')) break;
        } else if (s[0] == '+' || (s[0] == '-' && static_cast<unsigned char>(s[1]) < '1')) {
            // Zeros behind a sign are removed as well: "-0012" becomes "-012" and then "-12", and
            // "-00.5" stops at "-0.5".
            if (Pos("0", s) == 2) s.erase(1, 1);
            if (Pos("0", s) >= 2 && s.size() > 3) {
                const int dot = Pos(".", s);
                if (dot == 2 || dot == 3) break;
            } else if (Pos("0", s) == 2 && s.size() > 2) {
                s.erase(1, 1);
                break;
            } else {
                break;
            }
        } else {
            break;
        }
    }
    return s;
}

std::string IntToBinStr(int64_t value, int digits) {
    if (digits <= 0) return {};
    const uint64_t v = static_cast<uint64_t>(value);
    std::string out(static_cast<size_t>(digits), '0');
    // A 64-bit value must not be shifted by 64 or more, so places beyond that stay '0', for
    // negative values too.
    for (int k = 0; k < digits && k < 64; ++k)
        if ((v >> k) & 1u) out[static_cast<size_t>(digits - 1 - k)] = '1';
    return out;
}

// Fills the caller's array in place, so the fields decoded before a bad digit survive the throw;
// the form that returns the array loses them.
void Calc_SW240(int record, const std::string& line, HistFieldArray& f) {
    f = {};
    if (record == 11) {
        // Fields 7 and 8 are read in swapped order, from 41 and 31. The low three bits of each
        // group are dropped, so "0018" (24) gives 3. The line must reach position 54.
        static constexpr int kStarts[] = {11, 21, 41, 31, 51};
        for (int k = 0; k < 5; ++k) f[static_cast<size_t>(5 + k)] = IntToStr(HexAt(line, kStarts[k], 4) >> 3);
        return;
    }
    for (int k = 0; k < 4; ++k) {
        // Eight digits pack a count in the top 13 bits and an hour stamp in the low 19: "00080019"
        // gives count 1 and hour 25, which is "02-01-2000 01:00:00". The groups start at 5, 13, 21
        // and 29.
        const uint32_t word = HexAt(line, 5 + 8 * k, 8);
        f[static_cast<size_t>(5 + k)] = IntToStr(word >> 19);
        f[static_cast<size_t>(1 + k)] = Stamp(word & 0x7FFFFu);
    }
    f[9] = IntToStr(HexAt(line, 37, 4));
}

HistFieldArray Calc_SW240(int record, const std::string& line) {
    HistFieldArray f{};
    Calc_SW240(record, line, f);
    return f;
}

// items and entries grow in step, because an item's place in the list need not be its entry
// number. The first entry that does not exist ends the list.
LineList ListRecordLines(const BatteryHistory& file, int record) {
    LineList list;
    for (int e = 1; e <= kMaxEntries; ++e) {
        const THistLine& h = file.Entry(record, e);
        if (!h.Exists()) {
            if (e == 1) {
                list.items.push_back(Ansi(txt::bat::NoneItem));
                list.entries.push_back(1);
            }
            break;
        }
        const std::string number = IntToStr(e) + ": ";
        if (h.LineText.size() >= 2 && file.DataType == 0) {
            try {
                Calc_SW240(record, h.LineText, list.type0Fields);
            } catch (const EConvertError& e) {
                // The listing ends at the bad digit; what was decoded before stays.
                list.stopMessage = e.what();
                break;
            }
            // Records 1 to 5 list their four date stamps. Record 11 has no stamps, so its one item
            // is "1: " with nothing after it; other records list nothing.
            int fixed = record >= 1 && record <= 5 ? 4 : record == 11 ? 1 : 0;
            for (int k = 1; k <= fixed; ++k) {
                list.items.push_back(IntToStr(k) + ": " + list.type0Fields[static_cast<size_t>(k)]);
                list.entries.push_back(1);
            }
            break;
        }
        if (h.LineText.size() >= 2 && (file.DataType == 6 || file.DataType == 9)) {
            // A line without a star is left out but keeps its number: if entry 2 has none, the
            // items start with "1: " and "3: " and entries holds 1 and 3.
            const int star = Pos("*", h.LineText);
            if (star > 1) {
                list.items.push_back(number + Copy(h.LineText, star + 1, 16));
                list.entries.push_back(e);
            }
            continue;
        }
        const std::string& text = h.LineText.size() >= 2 ? h.LineText : h.StarText;
        const int comma = Pos(",", text);
        // With the comma at 11, "2021-03-04,12:30:00" is taken whole: ten characters before the
        // comma and eight after it. Without a comma the text is cut before its first star.
        list.items.push_back(number + (comma >= 2 ? Copy(text, comma - 10, 19) : Copy(text, 1, Pos("*", text) - 1)));
        list.entries.push_back(e);
    }
    return list;
}

std::optional<std::string> DaysSinceText(const std::string& d1, int dataType, CivilDate today) {
    if (d1.empty() || Pos("-", d1) < 2) return std::nullopt;
    std::string y, m, d;
    if (dataType == 0) {
        d = Copy(d1, 1, 2), m = Copy(d1, 4, 2), y = Copy(d1, 7, 4);
    } else {
        y = Copy(d1, 1, 4), m = Copy(d1, 6, 2), d = Copy(d1, 9, 2);
    }
    // A zero hour count is stamped 01-01-2000 and so yields no text; the same goes for every other
    // date in that year.
    if (y == "2000") return std::nullopt;
    // Read by the platform's conversion: a part that is no number, or a date
    // the calendar does not have, raises its conversion error.
    const int year = StrToInt(y);
    int month = StrToInt(m), day = StrToInt(d);
    // Values that are too large are lowered first: month 13 counts as 12 and day 45 as 31. A day
    // 31 in a shorter month still throws below.
    if (month > 12) month = 12;
    if (day > 31) day = 31;
    if (year < 1 || year > 9999 || month < 1 || day < 1 || day > DaysInMonth(year, month))
        throw EConvertError(kDateEncodeError);
    // The distance has no sign, so a date after today also reads as days ago.
    const int64_t distance =
        std::llabs(DaysFromCivil(today.year, today.month, today.day) - DaysFromCivil(year, month, day));
    // Hundredths of a year as a whole number, with the point put in as text: 10 days give 3 and
    // "0.03", 400 days give 110 and "1.10", 4000 days give 1095 and "10.95".
    const int64_t v = std::llround(static_cast<double>(distance) / 365.25 * 100.0);
    std::string s = IntToStr(v);
    if (v < 10) s = "0.0" + s;
    else if (v < 100) s = "0." + s;
    else if (v < 1000) s.insert(1, ".");
    else if (v < 10000) s.insert(2, ".");
    return IntToStr(distance) + Ansi(txt::bat::DaysSuffix) + s + Ansi(txt::bat::YearAgo);
}

}  // namespace ostrevik::bat
