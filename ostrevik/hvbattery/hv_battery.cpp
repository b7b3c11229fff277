/*
 * Turns the text lines of a battery map into the fields, bars, colours and notes of an HVBatView.
 * ReadBatteryMaps is the way in: it clears the previous read, sends each module-map line through
 * the tests of the given generation and then through that generation's cell-table function, and
 * finally runs the gateway pass. Values that depend on two lines meet in BatteryReadingState or
 * are read back from the view's own text, so the order of lines in the map matters for some of
 * them. A value that must convert and does not throws EConvertError, which ends the module pass
 * but keeps what was already shown.
 */
#include "hvbattery/hv_battery.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <initializer_list>

#include "hvbattery/channel_map.h"
#include "hvbattery/gateway_reader.h"
#include "hvbattery/new_cell_table.h"
#include "hvbattery/old_cell_table.h"
#include "platform/cp1252.h"
#include "platform/locale_info.h"
#include "platform/pascal_text.h"
#include "resources/strings.h"
#include "resources/strings_hvbattery.h"

namespace ostrevik {

namespace {

using F = HVField;
namespace hv = txt::hv;

// Net capacity by battery part number, in the order the rows are searched:
// the first equal row wins.
struct PartRow {
    // Compared with the output of PartNumberText, so a row must carry the same blanks as that
    // function inserts.
    const char* part;
    // Shown as it stands, decimals included.
    const char* text;
    // The bar takes whole numbers only, so this is the text rounded: "36.8" goes with 37 and
    // "10.4" with 10.
    int bar;
};

constexpr PartRow kOlderParts[] = {
    {"0Z1 915 913 P", "45", 45},   {"0Z1 915 913 Q", "45", 45},
    {"0Z1 915 912 N", "52", 52},   {"0Z1 915 912 R", "52", 52},
    {"0Z1 915 911 M", "58", 58},   {"0Z1 915 911 Q", "58", 58},   {"0Z1 915 911 R", "58", 58},
    {"0Z1 915 910 M", "77", 77},   {"0Z1 915 910 P", "77", 77},   {"0Z1 915 910 Q", "77", 77},
    {"0Z1 915 910 AH", "77", 77},  {"0Z1 915 910 GA", "77", 77},  {"0Z1 915 910 GB", "77", 77},
    {"0Z1 915 910 AJ", "77", 77},  {"0Z1 915 910 BD", "77", 77},  {"0Z1 915 910 R", "77", 77},
    {"9J1 915 100 AM", "88", 88},  {"9J1 915 100 AS", "88", 88},
    {"4KE 915 910 DG", "90", 90},
    {"0Z1 915 910 N", "77", 77},   {"0Z1 915 910 EK", "77", 77},
    {"1EA 915 914 DH", "86", 86},
    {"0Z1 915 910 CK", "77", 77},
    {"3Q0 915 590 E", "10.4", 10}, {"3Q0 915 590 H", "10.4", 10}, {"3Q0 915 590 L", "10.4", 10},
    {"3Q0 915 590 M", "10.4", 10}, {"3Q0 915 590 N", "10.4", 10}, {"3Q0 915 590 P", "10.4", 10},
    {"5QE 915 597 N", "24.2", 24}, {"5QE 915 597 AD", "24.2", 24},
    {"12E 915 590 L", "16.0", 16},
    {"12E 915 590 AQ", "36.8", 37},
    {"12E 915 590 E", "16.0", 16},
    {"1EA 915 910 DG", "79", 79},
    {"1EB 915 914 DJ", "86", 86},  {"1EB 915 914 DK", "86", 86},
    {"1EA 915 910 DH", "79", 79},
    {"1EA 915 910 AC", "77", 77},
    {"12E 915 590 A", "16.0", 16},
    {"11K 915 910 BF", "77.0", 77},
    {"3Q0 915 590 K", "10.4", 10}, {"7T0 915 588 D", "10.4", 10},
};

constexpr PartRow kNewerParts[] = {
    {"0Z3 915 599 L", "95", 95}, {"0Z3 915 599 K", "95", 95}, {"0Z3 915 599 M", "95", 95},
};

template <size_t N>
std::optional<BatteryCapacity> LookUpCapacity(const PartRow (&rows)[N], std::string_view partNumber) {
    // The keys are built in row order, so the index CaseIndexOf finds is also the index into rows.
    // A negative index means no row matched, and the caller then gets no capacity at all.
    std::vector<std::string> keys;
    keys.reserve(N);
    for (const PartRow& r : rows) keys.emplace_back(r.part);
    int i = CaseIndexOf(partNumber, keys);
    if (i < 0) return std::nullopt;
    return BatteryCapacity{rows[i].text, rows[i].bar};
}

bool Has(std::string_view line, std::string_view id) { return LineHasChannel(line, id); }
bool HasAny(std::string_view line, std::initializer_list<std::string_view> ids) {
    for (std::string_view id : ids)
        if (LineHasChannel(line, id)) return true;
    return false;
}
// The literal goes through Ansi first so that its bytes can match those of a line read by
// AnsiTextReader.
bool HasDegreesC(std::string_view line) { return Pos(Ansi("°C"), line) > 0; }

// The cell-voltage rule: points deleted, a fifth digit dropped (3.9125 -> 3912).
std::string CellVoltageText(std::string_view value) {
    std::string t = StripChar(".", value);
    // Only one digit is dropped, however long the text is: "3.91254" becomes 391254 and then
    // 39125. Four digits or fewer stay whole, so "3.912" gives 3912.
    if (Length(t) > 4) t = Copy(t, 1, Length(t) - 1);
    return t;
}

std::string IntegerPart(const std::string& value) {
    // Cuts without rounding: "1234.9" gives "1234". A text that starts with its point gives an
    // empty text.
    int p = Pos(".", value);
    return p > 0 ? Copy(value, 1, p - 1) : value;
}

void ApplyStateOfCharge(const std::string& line, HVBatView& view) {
    std::string v = MapValue(line);
    int p = Pos(".", v);
    if (p > 0) {
        // Keeps two decimals by cutting: for "78.456" the point is at 3, so five characters
        // remain, "78.45", and the bar gets 78. The field is set before the conversion, so its
        // text stays visible when StrToInt throws.
        view.Set(F::E_HV_Level, Copy(v, 1, p + 2));
        view.SetBar(HVBar::PB_HV_Level, StrToInt(Copy(v, 1, p - 1)));
    } else {
        view.Set(F::E_HV_Level, v);
        view.SetBar(HVBar::PB_HV_Level, StrToInt(v));
    }
}

void ApplyDateLine(const std::string& line, HVBatView& view) {
    MapDate d = SplitDateLine(line);
    view.Set(F::L_Date, d.date);
    view.Set(F::L_Time, d.time);
}

// The spread is formed once both cells have been read, whichever line comes
// second; the percentage needs a highest cell other than 0.
void FormCellSpread(const BatteryReadingState& rs, HVBatView& view) {
    // Zero is a possible reading, so the seen flags and not the values tell whether both cells are
    // there.
    if (!rs.MaxCellSeen || !rs.MinCellSeen) return;
    // Widened to 64 bits before subtracting, because the difference of two 32-bit readings can
    // overflow 32 bits. Highest 4123 and lowest 4101 give 22, which is green; red starts at 31.
    int64_t spread = int64_t{rs.MaxCellVoltage} - rs.MinCellVoltage;
    view.Set(F::E_CellDiff, " " + IntToStr(spread));
    view.SetColour(F::E_CellDiff, spread >= 31 ? HVColour::Red : HVColour::Green);
    if (rs.MaxCellVoltage != 0)
        view.Set(F::E_CellDiffPct, FormatComputed(static_cast<double>(spread) / rs.MaxCellVoltage * 1000.0));
    else
        view.Set(F::E_CellDiffPct, "");
}

void ApplyHighestCell(const std::string& line, BatteryReadingState& rs, HVBatView& view) {
    // The old reading is withdrawn before the new text is converted. If DecimalStrToInt throws,
    // the state claims no highest cell, so no spread can be formed from a stale one.
    rs.MaxCellVoltage = 0;
    rs.MaxCellSeen = false;
    std::string t = CellVoltageText(MapValue(line));
    view.Set(F::E_IDE08217MAS01234, t);
    rs.MaxCellVoltage = DecimalStrToInt(t);
    rs.MaxCellSeen = true;
    FormCellSpread(rs, view);
}

// Mirrors ApplyHighestCell. Both end in FormCellSpread, so the spread appears with the second of
// the two lines and is formed again when either is repeated.
void ApplyLowestCell(const std::string& line, BatteryReadingState& rs, HVBatView& view) {
    std::string t = CellVoltageText(MapValue(line));
    view.Set(F::E_IDE08218MAS01234, t);
    rs.MinCellVoltage = DecimalStrToInt(t);
    rs.MinCellSeen = true;
    FormCellSpread(rs, view);
}

// The sign comes from the whole difference because the digits are made from its absolute value.
// Taken from the part before the point it would be lost for -300, where that part is 0; this way
// the text is "-0.300".
std::string SignedText(int64_t magnitudeSign, const std::string& digits) {
    return magnitudeSign < 0 ? "-" + digits : digits;
}

// A charge difference in thousandths of a percent: 310 -> ".31", 1234 -> "1.23".
std::string ChargeThousandthsText(int64_t d) {
    int64_t a = d < 0 ? -d : d;
    char frac[8];
    // The last digit is cut, not rounded, and the two places are padded: 1239 gives "1.23" and
    // 1050 gives "1.05". Below 1000 nothing stands before the point.
    std::snprintf(frac, sizeof frac, "%02d", static_cast<int>((a % 1000) / 10));
    std::string whole = a >= 1000 ? IntToStr(a / 1000) : "";
    return SignedText(d, whole + "." + frac);
}

// A temperature difference in thousandths of a degree: 300 -> "0.300", 3000 -> "3.000".
std::string TemperatureThousandthsText(int64_t d) {
    int64_t a = d < 0 ? -d : d;
    char frac[8];
    // Three padded places keep the zeros that carry value: 3005 gives "3.005", not "3.5".
    std::snprintf(frac, sizeof frac, "%03d", static_cast<int>(a % 1000));
    return SignedText(d, IntToStr(a / 1000) + "." + frac);
}

void FormChargeDiff(const BatteryReadingState& rs, HVBatView& view) {
    int64_t d = int64_t{rs.MaxChargeLevel} - rs.MinChargeLevel;
    view.Set(F::L_ChargeDiff, Ansi(hv::ChargeDiff));
    std::string t;
    // The size of the lowest level decides the unit. Above 100 both levels count as thousandths,
    // so 78200 and 79434 give 1234, shown as " 1.23" in green, with red from 5000. Otherwise they
    // count as whole percents, so 78 and 84 give " 6" in red, with red from 5.
    if (rs.MinChargeLevel > 100) {
        view.SetColour(F::E_ChargeDiff, d >= 5000 ? HVColour::Red : HVColour::Green);
        t = ChargeThousandthsText(d);
    } else {
        view.SetColour(F::E_ChargeDiff, d >= 5 ? HVColour::Red : HVColour::Green);
        t = IntToStr(d);
    }
    view.Set(F::E_ChargeDiff, " " + t);
}

void ApplyLowestCharge(const std::string& line, BatteryReadingState& rs, HVBatView& view) {
    std::string v = MapValue(line);
    view.Set(F::E_MAS04721MAS02985, v);
    rs.MinChargeLevel = MapValueToInt(v);
    // For the charge levels 0 stands for "not read yet"; there are no seen flags as for cells and
    // temperatures. The line that comes second forms the difference.
    if (rs.MaxChargeLevel != 0) FormChargeDiff(rs, view);
}

void ApplyHighestCharge(const std::string& line, BatteryReadingState& rs, HVBatView& view) {
    std::string v = MapValue(line);
    view.Set(F::E_MAS04722MAS02985, v);
    rs.MaxChargeLevel = MapValueToInt(v);
    if (rs.MinChargeLevel != 0) FormChargeDiff(rs, view);
}

void FormTemperatureDiff(BatteryReadingState& rs, HVBatView& view) {
    // Two 32-bit readings may differ by more than 32 bits hold.
    const int64_t d = int64_t{rs.HighestTemperature} - rs.LowestTemperature;
    // The state holds 32 bits, so the difference is clamped to fit, while the text below is made
    // from the full 64-bit value.
    rs.TemperatureDiff = static_cast<int32_t>(std::clamp<int64_t>(d, INT32_MIN, INT32_MAX));
    rs.TemperatureDiffFormed = true;
    view.Set(F::L_TempDiff, Ansi(hv::TempDiff));
    std::string t = IntToStr(d);
    // The lowest reading picks the unit here too. 21500 and 24500 give 3000, shown as "3.000" in
    // green; 21 and 26 give 5, shown plain in red. With a lowest reading of 1 or less, which
    // includes all below zero, the plain difference is shown and the colour is left as it was.
    if (rs.LowestTemperature > 100) {
        view.SetColour(F::E_TempDiff, d >= 5000 ? HVColour::Red : HVColour::Green);
        t = TemperatureThousandthsText(d);
    } else if (rs.LowestTemperature > 1) {
        view.SetColour(F::E_TempDiff, d >= 5 ? HVColour::Red : HVColour::Green);
    }
    view.Set(F::E_TempDiff, t);
}

void ApplyLowestTemperature(const std::string& line, BatteryReadingState& rs, HVBatView& view) {
    std::string v = MapValue(line);
    view.Set(F::E_MAS02199MAS02985, v);
    view.Set(F::L_MAS02199MAS02985, Ansi(hv::LowestTemp));
    rs.LowestTemperature = MapValueToInt(v);
    rs.LowestTemperatureSeen = true;
    // Forms the difference only if none exists yet. A repeated lowest line updates its own field
    // and the state, but the difference follows only when a highest line comes after it.
    if (rs.HighestTemperatureSeen && !rs.TemperatureDiffFormed) FormTemperatureDiff(rs, view);
}

void ApplyHighestTemperature(const std::string& line, BatteryReadingState& rs, HVBatView& view) {
    std::string v = MapValue(line);
    view.Set(F::E_MAS02200MAS02985, v);
    view.Set(F::L_MAS02200MAS02985, Ansi(hv::HighestTemp));
    rs.HighestTemperature = MapValueToInt(v);
    rs.HighestTemperatureSeen = true;
    // No check for an earlier difference here: each highest line that finds a lowest reading forms
    // it anew.
    if (rs.LowestTemperatureSeen) FormTemperatureDiff(rs, view);
}

// The loss percentage from the total charged (c) and discharged (e) energy.
void FormLoss(const std::string& chargedText, const std::string& dischargedText, HVBatView& view) {
    int64_t c = MapValueToInt(chargedText);
    int64_t e = MapValueToInt(dischargedText);
    // Without charged energy there is nothing to divide by, so the field is emptied instead of
    // keeping an older figure.
    if (c == 0) {
        view.Set(F::E_efficiency, "");
        return;
    }
    // The sum yields a loss when the discharged energy carries a minus sign: 10000 charged and
    // -9000 discharged leave 1000, which is 10 percent.
    view.Set(F::E_efficiency, FormatComputed(static_cast<double>(c + e) / static_cast<double>(c) * 100.0));
}

// The text between the first and the second separator; empty when the text
// holds fewer than two (a counter field cut off by the 14 characters).
std::string BetweenSeparators(std::string_view text, std::string_view sep) {
    int p1 = Pos(sep, text);
    if (p1 == 0) return {};
    // Skips exactly one byte, so the separator must be a single character. The second position
    // counts from the start of rest: "a,12,b" leaves "12,b", the separator is at 3, and two
    // characters are taken.
    std::string rest = CopyFrom(text, p1 + 1);
    int p2 = Pos(sep, rest);
    return p2 == 0 ? std::string() : Copy(rest, 1, p2 - 1);
}

void ApplyStoredDcEnergy(const std::string& line, BatteryGeneration generation, BatteryReadingState& rs,
                         HVBatView& view) {
    const bool older = generation == BatteryGeneration::Older;
    // The limit is measured on the line before trimming. A line that is too short returns here and
    // leaves the stored energy and both fields untouched.
    if (Length(line) <= (older ? 34 : 30)) return;
    std::string s = Trim(line);
    // The counter is looked for only in the last 14 characters of the trimmed line, between the
    // two separators found there.
    std::string tail = Copy(s, Length(s) - 13, 14);
    int64_t counter = 0;
    if (older) {
        // The older form may separate with "|" or with ","; "|" wins if the tail holds one. Blanks
        // between the byte pairs are removed, so "00 01 86 A0" becomes 000186A0.
        std::string digits = StripChar(" ", BetweenSeparators(tail, Pos("|", tail) > 0 ? "|" : ","));
        if (!digits.empty()) {
            // A 32-bit counter: beyond 32 bits the conversion fails.
            auto v = TryStrToInt("$" + digits);
            // The "$" makes the conversion hexadecimal: 000186A0 is 100000, which is stored as
            // 100.0 after the division by 1000. A sign behind the "$" is refused explicitly and
            // ends the read like any other bad value.
            if (!v || digits[0] == '-' || digits[0] == '+')
                throw EConvertError("'" + digits + "' is not a valid integer value");
            counter = *v;
        }
    } else {
        // The newer counter is decimal, and its points are removed before converting: "1.234"
        // counts as 1234. An empty field leaves the counter at 0 and does not fail.
        std::string digits = StripChar(".", StripChar(" ", BetweenSeparators(tail, ",")));
        if (!digits.empty()) counter = DecimalStrToInt(digits);
    }
    rs.StoredDcEnergy = counter > 0 ? static_cast<double>(counter) / 1000.0 : 0.0;
    view.Set(F::E_STD_Hist18, FormatComputed(rs.StoredDcEnergy));
    const std::string& totalText = view.Text(F::E_TSE_IDE01036);
    // The percentage needs the total charged energy, which an earlier line must already have put
    // into the view. If that line comes later, the percentage is not formed. Stored 100.0 of a
    // total of 2000.0 gives 5 percent; a total of 0 empties the field.
    if (!totalText.empty()) {
        double total = StrToFloat(totalText, '.');
        view.Set(F::E_kwh_pct, total != 0 ? FormatComputed(rs.StoredDcEnergy / total * 100.0) : std::string());
    }
}

void ApplyPilotLine(const std::string& line, HVBatView& view) {
    const std::string asRead = Field3(line);
    bool closed = false;
    // The state arrives as words in the language of the map, so each supported language needs its
    // spelling here, with its capitals. A field with none of these words, even an empty one, is
    // shown as open.
    for (const char* word : {"closed", "lukket", "geschlossen", "not active", "Ikke aktiv", "nicht aktiv"})
        if (Pos(word, asRead) > 0) {
            closed = true;
            break;
        }
    view.Set(F::E_PilotLine_IDE06404, closed ? hv::Closed : hv::Open);
}

// The tests both generations share in one run (older 8 to 17, newer 19 to 28).
void ApplyVoltageAndChargeTests(const std::string& line, BatteryReadingState& rs, HVBatView& view) {
    // These are separate tests and not a chain, so one line may satisfy several. Where two
    // identifiers stand together, either fills the same field, and the later line in the map wins.
    if (Has(line, "IDE11799")) view.Set(F::E_IDE11799, MapValue(line));
    if (Has(line, "IDE11801")) view.Set(F::E_IDE11801, MapValue(line));
    if (HasAny(line, {"IDE08217-MAS01234", "ENG19140-MAS01234"})) view.Set(F::E_IDE08217MAS01234No, MapValue(line));
    // The "-MAS02985" line carries the voltage although its field is named after MAS01234; the
    // "-MAS01234" line fills the field ending in "No".
    if (HasAny(line, {"IDE08217-MAS02985", "ENG19140-MAS02985"})) ApplyHighestCell(line, rs, view);
    if (HasAny(line, {"IDE08218-MAS01234", "ENG19141-MAS01234"})) view.Set(F::E_IDE08218MAS01234No, MapValue(line));
    if (HasAny(line, {"IDE08218-MAS02985", "ENG19141-MAS02985"})) ApplyLowestCell(line, rs, view);
    if (HasAny(line, {"MAS04721-MAS01234", "ENG19139-MAS01234"})) view.Set(F::E_MAS04721MAS01234No, MapValue(line));
    if (HasAny(line, {"MAS04722-MAS01234", "ENG19138-MAS01234"})) view.Set(F::E_MAS04722MAS01234No, MapValue(line));
    // The ENG numbers do not run the same way in each pair: for the voltages the lower number is
    // the highest cell, and for the charge ENG19138 is the highest and ENG19139 the lowest.
    if (HasAny(line, {"MAS04721-MAS02985", "ENG19139-MAS02985"})) ApplyLowestCharge(line, rs, view);
    if (HasAny(line, {"MAS04722-MAS02985", "ENG19138-MAS02985"})) ApplyHighestCharge(line, rs, view);
}

void ApplyTemperatureTests(const std::string& line, BatteryReadingState& rs, HVBatView& view) {
    if (HasAny(line, {"MAS02199-MAS02985", "ENG19132-MAS02985"})) ApplyLowestTemperature(line, rs, view);
    if (HasAny(line, {"MAS02200-MAS02985", "ENG19131-MAS02985"})) ApplyHighestTemperature(line, rs, view);
}

}  // namespace

std::optional<BatteryCapacity> OlderBatteryCapacity(std::string_view partNumber) {
    return LookUpCapacity(kOlderParts, partNumber);
}

std::optional<BatteryCapacity> NewerBatteryCapacity(std::string_view partNumber) {
    return LookUpCapacity(kNewerParts, partNumber);
}

std::string PartNumberText(std::string_view value) {
    std::string s(value);
    // Inserts from the back so that an earlier blank does not shift the later positions:
    // "0Z1915910AH" becomes "0Z1 915 910 AH". The position is held to the length of the text, so a
    // short value gets its blanks at the end.
    for (size_t at : {10u, 7u, 4u}) s.insert(std::min(at - 1, s.size()), " ");
    return s;
}

MapDate SplitDateLine(std::string_view line) {
    // Drops the first character and the last six.
    std::string rest = Copy(line, 2, Length(line) - 7);
    int colon = Pos(":", rest);
    MapDate d;
    // The first colon is taken as the one between hours and minutes. With it at 20, the date is
    // characters 1 to 16, character 17 is dropped as the separator, and the time starts at 18 with
    // two digits for the hour.
    d.date = Copy(rest, 1, colon - 4);
    int commas = 0;
    // Only the first three commas become blanks; any further one stays in the date.
    for (char& ch : d.date)
        if (ch == ',' && commas < 3) {
            ch = ' ';
            ++commas;
        }
    d.time = CopyFrom(rest, colon - 2);
    return d;
}

bool IsAllDigits(std::string_view text) {
    // An empty text passes, as no character fails the test. A caller that needs at least one digit
    // must check for that itself.
    for (char ch : text)
        if (ch < '0' || ch > '9') return false;
    return true;
}

double MeanCellVoltage(const std::array<int32_t, 230>& cellVoltages) {
    int64_t sum = 0;
    int count = 0;
    for (int32_t v : cellVoltages) {
        // The first 0 marks the end of the cells, so values behind a gap do not count: 3900, 3910,
        // 0 gives 3905. This relies on ReadBatteryMaps zeroing the array before each read.
        if (v == 0) break;
        sum += v;
        ++count;
    }
    return count == 0 ? 0.0 : static_cast<double>(sum) / count;
}

// The point is fixed, whatever the user's locale, because texts of the view are read back with "."
// as their separator.
std::string FormatComputed(double value) { return FormatFloatFixed(value, 5, 2, '.'); }

std::string FixedTextWithPoint(double value, int precision, int decimals) {
    std::string t = FormatFloatFixed(value, precision, decimals, UserDecimalSeparator());
    // Only a comma is replaced, and only the first. Any other separator the locale supplies stays
    // in the text.
    int comma = Pos(",", t);
    if (comma > 0) t[comma - 1] = '.';
    return t;
}

std::string MeanCellVoltageText(const std::array<int32_t, 230>& cellVoltages, int precision) {
    return FixedTextWithPoint(MeanCellVoltage(cellVoltages), precision, 2);
}

void ApplyOlderModuleLine(const std::string& line, BatteryReadingState& rs, HVBatView& view) {
    if (IsDateLine(line)) ApplyDateLine(line, view);
    if (HasAny(line, {"IDE00010", "IDE06236"})) view.Set(F::E_BatSerial, MapRestValue(line));
    if (Has(line, "IDE05963")) {
        std::string part = PartNumberText(MapRestValue(line));
        view.Set(F::E_BatPart, part);
        // An unknown part number still shows its text; the capacity and its bar are then simply
        // not set.
        if (auto cap = OlderBatteryCapacity(part)) {
            view.Set(F::E_Batsize, cap->text);
            view.SetBar(HVBar::PB_BatSize, cap->bar);
        }
    }
    if (Has(line, "IDE05417")) view.Set(F::E_BatType, Field3(line));
    if (HasAny(line, {"IDE01839", "IDE00704-ENG20475"})) ApplyStateOfCharge(line, view);
    if (Has(line, "MAS06761")) view.Set(F::E_MAS06761, MapValue(line));
    if (HasAny(line, {"IDE06346", "IDE05925-ENG19432"})) view.Set(F::E_IDE06346, MapValue(line));
    ApplyVoltageAndChargeTests(line, rs, view);
    if (HasAny(line, {"MAS02199-MAS01966", "ENG19132-MAS01966"})) view.Set(F::E_MAS02199MAS01966No, MapValue(line));
    if (HasAny(line, {"MAS02200-MAS01966", "ENG19131-MAS01966"})) view.Set(F::E_MAS02200MAS01966No, MapValue(line));
    ApplyTemperatureTests(line, rs, view);
    if (Has(line, "IDE01028-MAS01422")) view.Set(F::E_IDE01028MAS01422, MapValue(line));
    if (Has(line, "IDE01028-MAS01423")) view.Set(F::E_IDE01028MAS01423, MapValue(line));
    if (HasAny(line, {"IDE01838", "ENG19130-MAS02985"})) view.Set(F::E_IDE01838, MapValue(line));
    if (HasAny(line, {"MAS07804", "ENG18974-ENG104093"})) view.Set(F::E_MAS07804, MapValue(line));
    // The same identifier also occurs on lines with a temperature unit, and those must not
    // overwrite this field.
    if (Has(line, "MAS07823") && !HasDegreesC(line)) view.Set(F::E_MAS07823, MapValue(line));
    if (Has(line, "IDE01021") && !HasDegreesC(line)) view.Set(F::E_IDE01021, MapValue(line));
    if (Has(line, "MAS07827")) view.Set(F::E_IDE06948, MapValue(line));
    if (Has(line, "IDE01036-MAS01375")) view.Set(F::E_IDE01036MAS01375, IntegerPart(MapValue(line)));
    if (Has(line, "IDE01036-MAS01376")) view.Set(F::E_IDE01036MAS01376, IntegerPart(MapValue(line)));
    if (Has(line, "IDE01036-MAS01377")) view.Set(F::E_TSE_IDE01036, MapValue(line));
    if (Has(line, "IDE01036-MAS01378")) {
        std::string v = MapValue(line);
        view.Set(F::E_IDE01036MAS01378, v);
        // Reads the charged total back from the view, so the MAS01377 line has to come before this
        // one in the map.
        FormLoss(view.Text(F::E_TSE_IDE01036), v, view);
    }
    if (Has(line, "IDE01804")) ApplyStoredDcEnergy(line, BatteryGeneration::Older, rs, view);
    if (Has(line, "IDE06404")) ApplyPilotLine(line, view);
}

// Takes the line by value and returns it because one test reads ahead. The caller must hand the
// returned line, not the one it read, to the cell table.
std::string ApplyNewerModuleLine(std::string line, AnsiTextReader& reader, BatteryReadingState& rs, HVBatView& view,
                                 std::array<std::string, 12>& moduleSerials) {
    if (IsDateLine(line)) ApplyDateLine(line, view);
    for (int module = 1; module <= 12; ++module) {
        char id[32];
        // Module 1 has identifier IDE17707 and module 12 has IDE17718, hence the offset of 6. The
        // serials land in the array at module - 1, and that of module 1 also serves as the
        // battery's serial number.
        std::snprintf(id, sizeof id, "IDE177%02d-ENG360759", module + 6);
        if (!Has(line, id)) continue;
        std::string v = MapValue(line);
        moduleSerials[module - 1] = v;
        if (module == 1) view.Set(F::E_BatSerial, hv::SerialPrefix + v);
    }
    // Differs from module 1's serial identifier only in the last digit after ENG; this one carries
    // the part number.
    if (Has(line, "IDE17707-ENG360758")) {
        std::string part = PartNumberText(MapRestValue(line));
        view.Set(F::E_BatPart, hv::PartPrefix + part);
        if (auto cap = NewerBatteryCapacity(part)) {
            view.Set(F::E_Batsize, cap->text);
            view.SetBar(HVBar::PB_BatSize, cap->bar);
        }
    }
    if (Has(line, "IDE05417")) view.Set(F::E_BatType, Field3(line));
    if (Has(line, "IDE06972")) ApplyStateOfCharge(line, view);
    if (Has(line, "ENG410367-ENG360964")) view.Set(F::E_MAS06761, MapValue(line));
    if (HasAny(line, {"IDE06346", "IDE05925-ENG19432"})) {
        std::string v = MapValue(line);
        // A text of more than six characters loses its last two: "397.125" becomes "397.1", while
        // "397.12" stays as it is.
        if (Length(v) > 6) v = Copy(v, 1, Length(v) - 2);
        view.Set(F::E_IDE06346, v);
    }
    ApplyVoltageAndChargeTests(line, rs, view);
    if (Has(line, "MAS02199-MAS01234")) view.Set(F::E_MAS02199MAS01966No, MapValue(line));
    if (Has(line, "MAS02200-MAS01234")) view.Set(F::E_MAS02200MAS01966No, MapValue(line));
    ApplyTemperatureTests(line, rs, view);
    if (Has(line, "MAS25302")) {
        view.Set(F::E_IDE01028MAS01422, MapValue(line));
        // The field is shared with the older generation, where it holds another reading, so the
        // label must change together with the value. The same goes for the labels and units set
        // further down.
        view.Set(F::L_IDE01028MAS01422, hv::CoolingFlow);
    }
    if (Has(line, "MAS25301-ENG361635")) {
        view.Set(F::E_IDE01028MAS01423, MapValue(line));
        view.Set(F::L_IDE01028MAS01423, hv::CoolingReturn);
    }
    if (HasAny(line, {"MAS00194", "ENG19130-MAS02985"})) {
        // The temperature stands six lines further down; the lines between
        // are not searched, and the line after it becomes the current line.
        std::string sixth;
        // With the identifier on line n, the temperature is on n + 6 and the current line becomes
        // n + 7. Tests above this point never see that new line; those below and the cell table
        // do. Moving a test across this block therefore changes which lines it can match.
        for (int i = 0; i < 6; ++i) sixth = reader.ReadLine();
        view.Set(F::E_IDE01838, MapValue(sixth));
        line = reader.ReadLine();
    }
    if (Has(line, "MAS07804")) view.Set(F::E_MAS07804, MapValue(line));
    if (Has(line, "MAS07823") && !HasDegreesC(line)) view.Set(F::E_MAS07823, MapValue(line));
    if (Has(line, "IDE01021") && !HasDegreesC(line)) view.Set(F::E_IDE01021, MapValue(line));
    if (Has(line, "IDE16317-ENG361641")) view.Set(F::E_IDE06948, MapValue(line));
    if (Has(line, "IDE16360")) {
        view.Set(F::E_IDE01036MAS01375, MapValue(line));
        view.Set(F::L_IDE01036MAS01375, hv::ChargingCurrentIntegral);
        view.Set(F::L_U_IDE01036MAS01375, hv::UnitAmpSecond);
    }
    if (Has(line, "IDE16372")) {
        view.Set(F::E_IDE01036MAS01376, MapValue(line));
        view.Set(F::L_U_IDE01036MAS01376, hv::UnitAmpSecond);
    }
    if (Has(line, "IDE01036-MAS01377")) view.Set(F::E_TSE_IDE01036, MapValue(line));
    if (Has(line, "IDE01036-MAS01378")) {
        std::string v = MapValue(line);
        view.Set(F::E_IDE01036MAS01378, v);
        // Both texts must be present before they are converted; otherwise the loss field is left
        // as it is.
        if (!view.Text(F::E_TSE_IDE01036).empty() && !v.empty()) FormLoss(view.Text(F::E_TSE_IDE01036), v, view);
    }
    if (Has(line, "IDE01804")) ApplyStoredDcEnergy(line, BatteryGeneration::Newer, rs, view);
    return line;
}

namespace {

enum class ModulePass {
    NoModuleMap,  // no battery-module map was named
    Read,         // read to its end
    NotOpened,    // it could not be opened (see the messages)
    Stopped,      // a value that does not convert ended it (see the messages)
};

ModulePass ReadModuleMap(BatteryGeneration generation, const std::string& path, BatteryReadingState& rs,
                         HVBatView& view, OstrevikState& state, std::vector<HVMessage>& messages) {
    // Set before opening, so the state names this map even if it cannot be opened. The gateway
    // pass replaces it when it goes on to its own map.
    state.ShortFileName = MapFileName(path);
    AnsiTextReader reader;
    if (!reader.Open(path)) {
        messages.push_back({txt::NoFullsweepFound, MsgKind::Error});
        return ModulePass::NotOpened;
    }
    // Set as soon as the map is open. A map that stops halfway therefore still appears in the
    // caption and does not count as absent.
    view.ModuleMap = path;
    try {
        // The end is tested after the first read, so the tests run at least once, even for a file
        // without lines.
        do {
            std::string line = reader.ReadLine();
            if (generation == BatteryGeneration::Older) {
                ApplyOlderModuleLine(line, rs, view);
                ApplyOldCellLine(line, view, state.CellVoltages);
            } else {
                line = ApplyNewerModuleLine(line, reader, rs, view, state.ModuleSerials);
                ApplyNewCellLine(line, rs.InvalidCellCount, view, state.CellVoltages);
            }
        } while (!reader.Eof());
    } catch (const EConvertError& e) {
        // Only conversion errors are caught here. The fields filled before the bad value remain,
        // and the note tells that the map was not read to its end.
        messages.push_back({Cp1252ToUtf8(e.what()), MsgKind::Error});
        view.AddNote(hv::NoteModuleStopped + MapDisplayName(path));
        return ModulePass::Stopped;
    }
    view.AddNote(hv::NoteModuleRead + MapDisplayName(path));
    return ModulePass::Read;
}

}  // namespace

std::string MapsCaption(const std::string& moduleMap, const std::string& gatewayMap) {
    if (moduleMap.empty() && gatewayMap.empty()) return txt::hv::DesignCaption;
    std::string caption = txt::ServiceHistory;
    // The module map comes first, and an empty name adds neither text nor separator. Each name is
    // cut to 36 so that two long ones still leave room for the closing words.
    for (const std::string* map : {&moduleMap, &gatewayMap})
        if (!map->empty()) caption += " | " + Utf8Prefix(MapDisplayName(*map), 36);
    return caption + " | " + txt::CancelEsc;
}

std::vector<HVMessage> ReadBatteryMaps(BatteryGeneration generation, const std::string& fil1, const std::string& fil2,
                                       HVBatView& view, OstrevikState& state) {
    std::vector<HVMessage> messages;
    // One drop is read once: a second reader called for it finds the flag
    // clear and leaves the window as the first one left it.
    if (!state.HVBatPending) return messages;
    // Cleared before any reading, so a read that fails still uses up the drop and is not repeated.
    state.HVBatPending = false;
    // Copies, so the names survive the clearing below even if the references point into the view
    // or the state.
    const std::string moduleName = fil1;
    const std::string gatewayName = fil2;
    // A saved record must describe one vehicle: nothing of an earlier read
    // stays, whichever way this one ends.
    view.ClearForNewRead();
    // These arrays live in the state and outlast a read. A shorter battery would otherwise keep
    // the cells of a longer one behind its own and distort the mean.
    state.CellVoltages.fill(0);
    state.ModuleSerials.fill(std::string());

    // Fresh for each read, so no difference can mix readings of two maps. The gateway pass does
    // not use it.
    BatteryReadingState rs;
    ModulePass module = ModulePass::NoModuleMap;
    // When the first name is itself the gateway map, this test fails and the module pass is
    // skipped; ReadGatewayLog then finds the map under that same name.
    if (!moduleName.empty() && (MapNameHas(moduleName, "blockmap-8c") || MapNameHas(moduleName, "adpmap-8c")))
        module = ReadModuleMap(generation, moduleName, rs, view, state, messages);
    // The gateway map came with its own car's battery map (the intake pairs
    // no other): it is read even when the battery map could not be read whole.
    const GatewayPass gateway = ReadGatewayLog(moduleName, gatewayName, generation, view, state, messages);
    // Say which half of the battery's data the window does not show.
    if (module == ModulePass::Read && view.GatewayMap.empty()) view.AddNote(hv::NoteNoGateway);
    // Asks whether a module map was opened, not whether it was read whole: a stopped map has
    // already left its own note.
    if (view.ModuleMap.empty() && gateway == GatewayPass::Read) view.AddNote(hv::NoteNoModule);
    // Comes last because the two passes record in the view which maps they really opened, and the
    // caption names only those.
    view.SetCaption(MapsCaption(view.ModuleMap, view.GatewayMap));
    return messages;
}

}  // namespace ostrevik
