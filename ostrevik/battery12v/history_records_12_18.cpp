// Decoding layouts of records 12 to 18 (start-stop, sporadic alternator
// faults, vehicle energy balance, two counter records, the wake-up watchdog
// and the instrument clock resets), one table per layout in record order.
// Ops run top to bottom; a later row op replaces what an earlier one wrote,
// so the layouts that test which fields a line has list the shortest form
// first and the fullest last.
#include <array>

#include "battery12v/history_records.h"
#include "platform/cp1252.h"
#include "platform/pascal_text.h"
#include "resources/strings_battery12v.h"
#include "resources/strings_battery12v_12_18.h"

namespace ostrevik::bat {

namespace {

namespace cap = txt::bat::cap;
namespace lcap = txt::bat::late::cap;
namespace fixed = txt::bat::late::fixed;
namespace hint = txt::bat::late::hint;
using enum Transform;

// The line number is a template argument, so LineIndexIs<3> is a plain function without captured
// values, which If can take in a constexpr table just as it takes Type11CountsLine. Record 16 uses
// it to give one line's counter a name of its own where the other lines read "Unknown".
template <int N>
bool LineIndexIs(const DecodeState& s) {
    return s.LineIndex() == N;
}

// The "no data" message, written only that step's caption: a mileage ("km")
// in field 1 is no date.
constexpr Op KmCaption(int row, const char* caption) { return Caption(row, caption).When(Contains(1, "km")); }
// In most tables this follows a date row guarded by Lacks(1, "km"), so a dated line takes the row
// and a mileage line takes the message. It carries no .Types of its own; a table that serves
// several data types has to add them at the place of use.
constexpr Op KmMessage() { return NoDataMessage().When(Contains(1, "km")); }

// Writes value, source field and caption of one row and leaves its hint and style alone. The hooks
// use it where a value is pieced together and no Transform fits.
void SetRow(DecodeState& s, int row, int field, std::string value, const char* caption) {
    DisplayRow& r = s.RowAt(row);
    r.value = std::move(value);
    // The printout places a caption beside the field its row showed, so a hook has to pass the
    // field the value was taken from, not the row number. DateWithFileYearAlways passes row 1 with
    // field 2 for this reason.
    r.sourceField = field;
    // Rows hold Windows-1252 text, the encoding the print layout passes on, hence the conversion
    // of the caption.
    r.caption = Ansi(caption);
}

// ---- hooks: the rules that are not plain rows ---------------------------------------

// The fault code in field 3 chooses the hint; a code that is no whole number
// stops the decode with the conversion error.
void AlternatorCodeHint(DecodeState& s) {
    // An empty code is no whole number either. Without this return, a line that lacks field 3
    // would stop here with the conversion error and lose its rows from 3 on.
    if (s.F(3).empty()) return;
    // The table calls this hook before it writes row 3, so a code that does not convert leaves
    // rows 1 and 2 in place and row 3 without its value.
    switch (StrToInt(s.F(3))) {
        case 1: s.RowAt(3).hint = Ansi(hint::AlternatorCode1); break;
        case 2: s.RowAt(3).hint = Ansi(hint::AlternatorCode2); break;
        case 3:
        // Codes 3 and 4 share one hint; a code 4 falls through from the empty case above into
        // nothing of its own.
        case 4: s.RowAt(3).hint = Ansi(hint::AlternatorCode3); break;
        // Other numbers, 0 or 7 for instance, are valid here: the decode goes on and this hook
        // sets no hint for them.
        default: break;
    }
}

// The year of field 2 is the file's, also when field 2 is empty.
void DateWithFileYearAlways(DecodeState& s) {
    // Cutting from the 5th character drops the four year digits. With a file year of 2014,
    // "2000-05-17 10:30" becomes "2014-05-17 10:30", and an empty field gives just "2014". The
    // file pointer is used unchecked, so the decode input has to carry a file.
    SetRow(s, 1, 2, s.in.file->FileYear + CopyFrom(s.F(2), 5), cap::DateTimeMin);
}

// Field 1 without leading zeros, then with the file's year.
void Field1WithFileYear(DecodeState& s) {
    // The zeros go before the year is cut, so the four characters dropped below are counted from
    // the first one that is left, not from the start of the field.
    const std::string v = StripLeadZeros(s.F(1));
    // An empty result stays empty; without the test, row 1 would show a bare file year for a field
    // that holds nothing.
    SetRow(s, 1, 1, v.empty() ? v : s.in.file->FileYear + CopyFrom(v, 5), cap::Unknown);
}

// "*", characters 1 and 2, "* " and five characters from the 4th: the module
// address and the hours it kept the bus awake.
void BusKeeperRows(DecodeState& s) {
    // Row 1 belongs to the date, which the table writes before it calls this hook. From row 2 on,
    // row and field numbers are the same.
    for (int r = 2; r <= 5; ++r) {
        const std::string& f = s.F(r);
        // Character 3 is the separator and is left out: "7E 00123" becomes "*7E* 00123". There is
        // no test for an empty field, so the stars are written for each of the four rows whatever
        // the line holds.
        SetRow(s, r, r, "*" + Copy(f, 1, 2) + "* " + Copy(f, 4, 5), lcap::BusKeeper);
    }
}

// Field 4 longer than 1 character and field 11 at most 1: a line of counts.
bool Type11CountsLine(const DecodeState& s) { return Length(s.F(4)) > 1 && Length(s.F(11)) <= 1; }

// ---- shared layouts ------------------------------------------------------------------

// Data types 6 and 9 of records 12, 14, 15 and 16: the date, the cycle
// counter and unknown values up to the last row.
constexpr std::array<Op, 5> CycleCounterLayout(int lastRow) {
    // These lines carry the counter in field 1 and the date in field 2, so the first two rows swap
    // them and the no-data test looks at field 2. From row 3 on, row and field agree, which makes
    // lastRow also the last field shown. The array size has to match the number of ops listed.
    return {NoDataTest(2), Row(1, 2, AsIs, cap::DateTimeMin), Row(2, 1, NoLeadZeros, cap::CycleCounter),
            Rows(3, lastRow, 3, NoLeadZeros, cap::Unknown), SaveData()};
}

// Data type 1 of records 15 and 16: five unknown values.
constexpr Op kFiveUnknowns[] = {
    Rows(1, 3, 1, AsIs, cap::Unknown),
    Caption(4, cap::Unknown),
    Row(4, 4, AsIs, cap::Unknown).When(NotEmpty(4)),
    Caption(5, cap::Unknown),
    Row(5, 5, AsIs, cap::Unknown).When(NotEmpty(5)),
    SaveData(),
};

// ---- record 12: Start-Stop -------------------------------------------------------------

constexpr Op kRecord12Type2[] = {
    NoDataTest(1),
    Row(1, 1, AsIs, cap::DateTimeMin),
    Row(2, 2, AsIs, lcap::WildGuess).Yellow().Hint(hint::StartStopReason),
    Rows(3, 4, 3, AsIs, cap::Unknown),
    SaveData(),
};

// The counters of why the engine was not stopped (line index up to 6) or
// had to be restarted (from 7 on).
#define RECORD12_COUNT_ROW(row, restartCaption, stopCaption)                                         \
    Row(row, row, AsIs, restartCaption).When(LongerThan(4, 4)).When(LineIndexFrom(7)),                \
        Row(row, row, AsIs, stopCaption).When(LongerThan(4, 4)).When(LineIndexTo(6))

// One table serves several kinds of line, told apart by their fields: a field 2 longer than 14
// characters is a reason, a field 4 longer than 4 is a line of counts, and a filled field 9 is an
// engine start. The reason changes its meaning after line index 4, but the counts only after 6. A
// field 4 of "00012" thus reads as StandingTimeShortCounts at line index 6 and as VoltageLowCounts
// at 7. The count rows start at row 1, so they have to stand after the date row they replace.
constexpr Op kRecord12StartStop[] = {
    EmptyRecordTest(EmptyWhen::Both, AfterEmpty::SkipToSaveData).Types(4, 8),
    NoDataTest(1),
    Row(1, 1, AsIs, cap::DateTimeMin).Types(3, 5, 7),
    Row(1, 1, AsIs, cap::DateTimeMin).Types(4, 8).When(Lacks(1, "km")),
    KmCaption(1, cap::DateTimeMin).Types(4, 8),
    KmMessage().Types(4, 8),
    // the reason line
    Row(2, 2, AsIs, lcap::RestartReason).Yellow().Hint(hint::RestartReason)
        .When(LongerThan(2, 14)).When(LineIndexFrom(5)),
    Row(2, 2, AsIs, lcap::StopNotAllowed).Yellow().Hint(hint::StopNotAllowed)
        .When(LongerThan(2, 14)).When(LineIndexTo(4)),
    // a line of counts
    RECORD12_COUNT_ROW(1, lcap::UnknownCounts, lcap::TemperatureHighCounts),
    RECORD12_COUNT_ROW(2, lcap::UnknownCounts, lcap::UnknownCounts),
    RECORD12_COUNT_ROW(3, lcap::UnknownCounts, lcap::IdlingSpeedCounts),
    RECORD12_COUNT_ROW(4, lcap::VoltageLowCounts, lcap::StandingTimeShortCounts),
    RECORD12_COUNT_ROW(5, lcap::UnknownCounts, lcap::ConsumerCurrentCounts),
    RECORD12_COUNT_ROW(6, lcap::SocLowCounts, lcap::ConditionBadCounts),
    RECORD12_COUNT_ROW(7, lcap::ConditionBadCounts, lcap::UnknownCounts),
    RECORD12_COUNT_ROW(8, lcap::ConsumerCurrentCounts, lcap::SocLowCounts),
    Rows(1, 3, 1, AsIs, cap::Unknown).When(AtMost(4, 4)).When(LongerThan(3, 4)),
    // an engine start
    Row(2, 2, AsIs, cap::BatterySequentialNumber).When(NotEmpty(9)),
    Rows(3, 4, 3, AsIs, cap::Unknown).When(NotEmpty(9)),
    Row(5, 5, AsIs, lcap::MaxBatteryTemperature).When(NotEmpty(9)),
    Rows(6, 7, 6, AsIs, cap::Unknown).When(NotEmpty(9)),
    Row(8, 8, AsIs, cap::ActualBatteryCurrent).When(NotEmpty(9)),
    Row(9, 9, AsIs, lcap::ActualBatteryVoltage).Types(3, 4, 5, 8).When(NotEmpty(9)),
    Row(9, 9, AsIs, cap::Unknown).Types(7).When(NotEmpty(9)),
    Row(10, 10, AsIs, cap::Unknown).When(NotEmpty(9)),
    Caption(12, lcap::EngineStartInformation).When(NotEmpty(9)),
    SaveData(),
};
#undef RECORD12_COUNT_ROW

// With 11 as the last row, nine unknown values follow the counter, from fields 3 to 11.
constexpr auto kRecord12Types6And9 = CycleCounterLayout(11);

// A full line shows fields 3 to 11 in rows 2 to 10, one row up, because field 1 is skipped and the
// date from field 2 takes row 1. A line of counts has no date, so it fills row 1 from field 1 and
// skips the no-data test. The reason row is written only where field 4 is empty, since otherwise
// row 2 already holds a value of the full line.
constexpr Op kRecord12Type11[] = {
    Rows(2, 10, 3, NoLeadZeros, cap::Unknown).When(NotEmpty(11)),
    Rows(1, 8, 1, NoLeadZeros, cap::Unknown).When(If(Type11CountsLine)),
    NoDataTest(2).When(IfNot(Type11CountsLine)),
    Row(1, 2, WithFileYear, cap::DateTimeMin).When(IfNot(Type11CountsLine)),
    Row(2, 3, AsIs, lcap::RestartReason).Yellow().Hint(hint::RestartReason)
        .When(IfNot(Type11CountsLine)).When(IsEmpty(4)),
    SaveData(),
};

// ---- record 13: Sporadic alternator faults ---------------------------------------------

constexpr Op kRecord13Alternator[] = {
    EmptyRecordTest(EmptyWhen::Both, AfterEmpty::SkipToSaveData).Types(4, 8),
    NoDataTest(1),
    Row(1, 1, AsIs, cap::DateTimeMin).Types(2, 3, 5, 7),
    Row(1, 1, AsIs, cap::DateTimeMin).Types(4, 8).When(Lacks(1, "km")),
    KmCaption(1, cap::DateTimeMin).Types(4, 8),
    KmMessage().Types(4, 8),
    Row(2, 2, AsIs, lcap::SporadicAlternatorFaults).Yellow().Hint(hint::AlternatorFault),
    Row(3, 3, AsIs, lcap::LastTripTime).Types(2, 4, 5),
    Row(3, 3, NoLeadZeros, lcap::LastTripTime).Types(3, 7, 8),
    // without field 4 row 4 keeps an empty caption
    Row(4, 4, AsIs, lcap::TotalRegistrations).Types(2, 5).When(NotEmpty(4)),
    Row(4, 4, NoLeadZeros, lcap::TotalRegistrations).Types(3, 4, 7, 8).When(NotEmpty(4)),
    SaveData(),
};

// The hook comes before row 3 is written and sets only the hint, so the plain row op after it
// supplies value and caption. Adding a hint to that row op would replace the one chosen by the
// code.
constexpr Op kRecord13Types6And9[] = {
    NoDataTest(2),
    Row(1, 2, AsIs, cap::DateTimeMin),
    Row(2, 1, NoLeadZeros, cap::CycleCounter),
    Style(3, 3).Yellow(),
    Call(AlternatorCodeHint),
    Row(3, 3, AsIs, lcap::SporadicAlternatorFaults),
    Row(4, 4, AsIs, lcap::DurationLastDrive),
    Row(5, 5, NoLeadZeros, lcap::ElectricalSporadic),
    Row(6, 6, NoLeadZeros, lcap::MechanicalSporadic),
    Row(7, 7, NoLeadZeros, lcap::ThermalSporadic),
    Row(8, 8, NoLeadZeros, lcap::FailureDtc),
    Row(9, 9, NoLeadZeros, lcap::MechanicalDtc),
    Row(10, 10, NoLeadZeros, lcap::SignalUnrealistic),
    Row(11, 11, NoLeadZeros, lcap::RegulatingVoltageUnrealistic),
    SaveData(),
};

// Field 1 is not shown, so each row takes the field one higher: row 4 shows field 5. Only that
// last row depends on its field being filled.
constexpr Op kRecord13Type11[] = {
    NoDataTest(2),
    Row(1, 2, WithFileYear, cap::DateTimeMin),
    Row(2, 3, AsIs, lcap::SporadicAlternatorFaults).Yellow().Hint(hint::AlternatorFault),
    Row(3, 4, AsIs, lcap::DurationLastDrive),
    Row(4, 5, NoLeadZeros, lcap::ElectricalSporadic).When(NotEmpty(5)),
    SaveData(),
};

// ---- record 14: Vehicle energy balance -------------------------------------------------

constexpr Op kRecord14Type2[] = {
    Rows(1, 10, 1, AsIs, cap::Unknown).When(NotEmpty(10)),
    Caption(1, cap::Unknown),
    Row(1, 1, AsIs, cap::Unknown).When(NotEmpty(1)).When(IsEmpty(2)),
    Rows(1, 3, 1, AsIs, cap::Unknown).When(NotEmpty(3)),
    Row(1, 1, NoLeadZeros, cap::VehicleMileageKm).When(NotEmpty(4)).When(LineIndexTo(0)),
    Row(1, 1, AsIs, cap::Unknown).When(NotEmpty(4)).When(LineIndexFrom(1)),
    Rows(2, 4, 2, AsIs, cap::Unknown).When(NotEmpty(4)),
    Rows(1, 5, 1, AsIs, cap::Unknown).When(NotEmpty(5)),
    SaveData(),
};

// Rows grow in steps with the last filled field, and a length between two steps shows only the
// lower one: a line that ends at field 5 gets rows 1 to 3, since the next test is on field 7. The
// steps overlap but write the same field, transform and caption into a shared row.
constexpr Op kRecord14Type3[] = {
    NoDataTest(1),
    Row(1, 1, AsIs, cap::DateTimeMin),
    Row(2, 2, AsIs, cap::Unknown).When(NotEmpty(2)),
    Rows(2, 3, 2, AsIs, cap::Unknown).When(NotEmpty(3)),
    Rows(2, 7, 2, AsIs, cap::Unknown).When(NotEmpty(7)),
    Rows(2, 8, 2, AsIs, cap::Unknown).When(NotEmpty(8)),
    SaveData(),
};

// Here the longest form stands first, which does no harm because the shorter ones write the same
// values into the rows they share. A filled field 4 is enough to bring in all rows up to 7.
constexpr Op kRecord14Type7[] = {
    NoDataTest(1),
    Row(1, 1, AsIs, cap::DateTimeMin),
    Rows(2, 7, 2, AsIs, cap::Unknown).When(NotEmpty(4)),
    Rows(2, 3, 2, AsIs, cap::Unknown).When(NotEmpty(3)),
    Row(2, 2, AsIs, cap::Unknown).When(NotEmpty(2)),
    SaveData(),
};

// The same shape as in record 12, kept as its own constant so that either record's last row can
// change alone.
constexpr auto kRecord14Types6And9 = CycleCounterLayout(11);

// With a default date in field 2, every block maps row n to field n + 1: field 9 filled gives rows
// 2 to 8, field 6 rows 2 to 5, field 5 rows 2 to 4. A longer line also passes the shorter tests,
// and they only repeat what it already shows. A shorter block given another offset would overwrite
// rows of the longer form. Without the default date, the five-field form maps row n to field n
// instead and builds row 1 from field 1.
constexpr Op kRecord14Type11[] = {
    // a default date in field 2: the file year and the values after it
    NoDataMessage().When(NotEmpty(9)).When(Contains(2, kDefaultDate)),
    Row(1, 2, WithFileYear, cap::DateTimeMin).When(NotEmpty(9)).When(Contains(2, kDefaultDate)),
    Rows(2, 8, 3, NoLeadZeros, cap::Unknown).When(NotEmpty(9)).When(Contains(2, kDefaultDate)),
    NoDataTest(2).When(NotEmpty(12)),
    Call(DateWithFileYearAlways).When(NotEmpty(12)),
    Rows(2, 11, 3, NoLeadZeros, cap::Unknown).When(NotEmpty(12)),
    Call(Field1WithFileYear).When(NotEmpty(5)).When(Lacks(2, kDefaultDate)),
    Rows(2, 5, 2, NoLeadZeros, cap::Unknown).When(NotEmpty(5)).When(Lacks(2, kDefaultDate)),
    NoDataMessage().When(NotEmpty(5)).When(Contains(2, kDefaultDate)),
    Row(1, 2, WithFileYear, cap::DateTimeMin).When(NotEmpty(5)).When(Contains(2, kDefaultDate)),
    Rows(2, 4, 3, NoLeadZeros, cap::Unknown).When(NotEmpty(5)).When(Contains(2, kDefaultDate)),
    NoDataMessage().When(NotEmpty(6)).When(Contains(2, kDefaultDate)),
    Row(1, 2, WithFileYear, cap::DateTimeMin).When(NotEmpty(6)).When(Contains(2, kDefaultDate)),
    Rows(2, 5, 3, NoLeadZeros, cap::Unknown).When(NotEmpty(6)).When(Contains(2, kDefaultDate)),
    SaveData(),
};

// ---- record 15 ---------------------------------------------------------------------------

constexpr Op kRecord15Type2[] = {
    Rows(1, 2, 1, AsIs, cap::Unknown),
    SaveData(),
};

// Rows 2 to 9 are written without a test of which fields are filled, and the four data types share
// them unchanged. A mileage in field 1 has no special case here, unlike in the tables with
// KmMessage.
constexpr Op kRecord15Dated[] = {
    NoDataTest(1),
    Row(1, 1, AsIs, cap::DateTimeMin),
    Rows(2, 9, 2, AsIs, cap::Unknown),
    SaveData(),
};

// Ends at row 8, so six unknown values follow the counter.
constexpr auto kRecord15Types6And9 = CycleCounterLayout(8);

// Fields 9 and 10 are not shown; the date keeps its own year.
constexpr Op kRecord15Type11[] = {
    NoDataTest(2).When(NotEmpty(10)),
    Row(1, 2, AsIs, cap::DateTimeMin).When(NotEmpty(10)),
    Rows(2, 7, 3, NoLeadZeros, cap::Unknown).When(NotEmpty(10)),
    SaveData(),
};

// ---- record 16 ---------------------------------------------------------------------------

constexpr Op kRecord16Type3[] = {
    Rows(1, 10, 1, AsIs, cap::Unknown).When(NotEmpty(10)),
    Caption(1, cap::VehicleMileageKm),
    Row(1, 1, NoLeadZeros, cap::VehicleMileageKm).When(NotEmpty(1)),
    Rows(1, 3, 1, AsIs, cap::Unknown).When(NotEmpty(3)),
    Row(1, 1, AsIs, cap::Unknown).When(NotEmpty(4)),
    Caption(1, fixed::IgnitionOnCounter).When(NotEmpty(4)).When(If(LineIndexIs<3>)),
    Rows(2, 4, 2, AsIs, cap::Unknown).When(NotEmpty(4)),
    Row(1, 1, AsIs, cap::Unknown).When(NotEmpty(5)),
    Row(2, 2, AsIs, cap::Unknown).When(NotEmpty(5)),
    Caption(2, fixed::EngineStartCounter).When(NotEmpty(5)).When(If(LineIndexIs<1>)),
    Rows(3, 5, 3, AsIs, cap::Unknown).When(NotEmpty(5)),
    SaveData(),
};

// Type 8 has "Unknown" where type 4 names a counter.
constexpr Op kRecord16Types4And8[] = {
    Caption(1, cap::Unknown).When(NotEmpty(10)),
    Row(1, 1, AsIs, cap::Unknown).When(NotEmpty(10)).When(Lacks(1, "km")),
    KmMessage().When(NotEmpty(10)),
    Rows(2, 10, 2, AsIs, cap::Unknown).When(NotEmpty(10)),
    // the mileage is written whatever field 1 holds; "km" still gets the message
    Row(1, 1, NoBlanksNoLeadZeros, cap::VehicleMileageKm).When(NotEmpty(1)),
    KmMessage().When(NotEmpty(1)),
    Rows(1, 3, 1, AsIs, cap::Unknown).When(NotEmpty(3)),
    Row(1, 1, AsIs, cap::Unknown).When(NotEmpty(4)),
    Caption(1, fixed::EngineStartCounter).Types(4).When(NotEmpty(4)).When(If(LineIndexIs<2>)),
    Rows(2, 4, 2, AsIs, cap::Unknown).When(NotEmpty(4)),
    Caption(1, cap::Unknown).When(NotEmpty(5)),
    Row(1, 1, AsIs, cap::Unknown).When(NotEmpty(5)).When(Lacks(1, "km")),
    KmMessage().When(NotEmpty(5)),
    Row(2, 2, AsIs, cap::Unknown).When(NotEmpty(5)),
    Caption(2, fixed::IgnitionOnCounter).Types(4).When(NotEmpty(5)).When(If(LineIndexIs<1>)),
    Rows(3, 5, 3, AsIs, cap::Unknown).When(NotEmpty(5)),
    SaveData(),
};

// The mileage reading of field 1 lasts only on a line whose fields 3, 4 and 5 are empty. There
// "012345" shows as 12345 under the mileage caption; once field 3 is filled, the later ops write
// row 1 again as "012345" under "Unknown". The mileage ops therefore have to stay above the blocks
// for three, four and five fields.
constexpr Op kRecord16Types5And7[] = {
    Rows(1, 10, 1, AsIs, cap::Unknown).When(NotEmpty(10)),
    Caption(1, cap::VehicleMileageKm),
    Row(1, 1, NoLeadZeros, cap::VehicleMileageKm).When(NotEmpty(1)),
    Rows(1, 3, 1, AsIs, cap::Unknown).When(NotEmpty(3)),
    Rows(1, 4, 1, AsIs, cap::Unknown).When(NotEmpty(4)),
    Rows(1, 5, 1, AsIs, cap::Unknown).When(NotEmpty(5)),
    SaveData(),
};

// Ends at row 9, so seven unknown values follow the counter.
constexpr auto kRecord16Types6And9 = CycleCounterLayout(9);

// A line passes every test up to its own length, so each longer form must clear the names a
// shorter one gave. At line index 3 with five fields, rows 1 and 2 first become CanOffOnCounter
// and CanWakeUp, then "Unknown" again, and row 3 becomes IgnitionOffCounter. The separate Caption
// ops on row 1 are needed because the row op after them is skipped for a "km" field, which would
// otherwise keep the earlier caption.
constexpr Op kRecord16Type11[] = {
    Row(1, 1, NoBlanksNoLeadZeros, cap::VehicleMileageKm),
    // three fields: a trip or driving counter
    Row(1, 1, NoLeadZeros, cap::Unknown).When(NotEmpty(3)),
    Caption(1, fixed::TripCounter).When(NotEmpty(3)).When(If(LineIndexIs<5>)),
    Caption(1, fixed::DrivingCounter).When(NotEmpty(3)).When(If(LineIndexIs<7>)),
    Rows(2, 3, 2, NoLeadZeros, cap::Unknown).When(NotEmpty(3)),
    // four fields: the bus counters
    Row(1, 1, NoLeadZeros, cap::Unknown).When(NotEmpty(4)),
    Caption(1, fixed::CanOffOnCounter).When(NotEmpty(4)).When(If(LineIndexIs<3>)),
    Row(2, 2, NoLeadZeros, cap::Unknown).When(NotEmpty(4)),
    Caption(2, fixed::CanWakeUp).When(NotEmpty(4)).When(If(LineIndexIs<3>)),
    Rows(3, 4, 3, NoLeadZeros, cap::Unknown).When(NotEmpty(4)),
    // five fields
    Caption(1, cap::Unknown).When(NotEmpty(5)),
    Row(1, 1, NoLeadZeros, cap::Unknown).When(NotEmpty(5)).When(Lacks(1, "km")),
    KmMessage().When(NotEmpty(5)),
    Row(2, 2, NoLeadZeros, cap::Unknown).When(NotEmpty(5)),
    Row(3, 3, NoLeadZeros, fixed::IgnitionOffCounter).When(NotEmpty(5)),
    Rows(4, 5, 4, NoLeadZeros, cap::Unknown).When(NotEmpty(5)),
    // ten fields
    Caption(1, cap::Unknown).When(NotEmpty(10)),
    Row(1, 1, NoLeadZeros, cap::Unknown).When(NotEmpty(10)).When(Lacks(1, "km")),
    KmMessage().When(NotEmpty(10)),
    Rows(2, 10, 2, NoLeadZeros, cap::Unknown).When(NotEmpty(10)),
    SaveData(),
};

// ---- record 17: Watchdog - Wake-Up Monitor (WUM) ---------------------------------------

constexpr Op kRecord17Type3[] = {
    NoDataTest(1),
    Row(1, 1, AsIs, cap::DateTimeMin),
    Call(BusKeeperRows),
    SaveData(),
};

// ---- record 18: resets of the instrument clock -----------------------------------------

constexpr Op kRecord18Type1[] = {
    Row(1, 1, AsIs, lcap::ClockResets).When(IsEmpty(2)),
    Row(1, 1, AsIs, lcap::TimeBeforeReset).When(NotEmpty(2)),
    Row(2, 2, AsIs, lcap::TimeAfterReset).Yellow().Hint(hint::ClockReset).When(NotEmpty(2)),
    SaveData(),
};

// Each pair of record and data type stands in at most one entry, so the order of the entries
// decides nothing. A .Types list inside a table narrows the types given here and cannot add one: a
// new type has to be entered here as well. Pairs without an entry, such as record 15 with type 5,
// have no layout in this list.
constexpr Branch kBranches[] = {
    {12, DataTypes(1), kFourUnknowns},
    {12, DataTypes(2), kRecord12Type2},
    {12, DataTypes(3, 4, 5, 7, 8), kRecord12StartStop},
    {12, DataTypes(6, 9), kRecord12Types6And9},
    {12, DataTypes(11), kRecord12Type11},
    {13, DataTypes(1), kTwoUnknowns},
    {13, DataTypes(2, 3, 4, 5, 7, 8), kRecord13Alternator},
    {13, DataTypes(6, 9), kRecord13Types6And9},
    {13, DataTypes(11), kRecord13Type11},
    {14, DataTypes(1), kTwoUnknowns},
    {14, DataTypes(2), kRecord14Type2},
    {14, DataTypes(3), kRecord14Type3},
    {14, DataTypes(7), kRecord14Type7},
    {14, DataTypes(6, 9), kRecord14Types6And9},
    {14, DataTypes(11), kRecord14Type11},
    {15, DataTypes(1), kFiveUnknowns},
    {15, DataTypes(2), kRecord15Type2},
    {15, DataTypes(3, 4, 7, 8), kRecord15Dated},
    {15, DataTypes(6, 9), kRecord15Types6And9},
    {15, DataTypes(11), kRecord15Type11},
    {16, DataTypes(1), kFiveUnknowns},
    {16, DataTypes(3), kRecord16Type3},
    {16, DataTypes(4, 8), kRecord16Types4And8},
    {16, DataTypes(5, 7), kRecord16Types5And7},
    {16, DataTypes(6, 9), kRecord16Types6And9},
    {16, DataTypes(11), kRecord16Type11},
    {17, DataTypes(3), kRecord17Type3},
    {18, DataTypes(1), kRecord18Type1},
};

}  // namespace

// The span points into a constant array that lives as long as the program, so a caller may keep
// it.
std::span<const Branch> Records12To18Branches() { return kBranches; }

}  // namespace ostrevik::bat
