// Decoding layouts of records 6 to 11 (trips, standing phases, battery
// manipulation, aging and monthly checks, dynamic energy management,
// recuperation), one table per layout in record order. Ops run top to bottom;
// a later row op replaces what an earlier one wrote. No row of these records
// reads a field as a number: every value is the field's text, at most without
// leading zeros or blanks, or with the file's year put in.
#include "battery12v/history_records.h"

#include "platform/pascal_text.h"
#include "resources/strings_battery12v.h"
#include "resources/strings_battery12v_records_6_11.h"

namespace ostrevik::bat {

namespace {

namespace cap = txt::bat::cap;
namespace cap6 = txt::bat::rec6to11::cap;
namespace hint6 = txt::bat::rec6to11::hint;
namespace info6 = txt::bat::rec6to11::info;
using enum Transform;

// Takes back the colour and hint an earlier op gave the rows.
constexpr Op Plain(Op o) {
    // The op comes in by value, so only the copy changes and further Types and When calls can
    // follow on the result. setColour goes with the colour: the Window colour is then an explicit
    // setting that replaces an earlier yellow, not a row that merely has no colour of its own.
    o.setColour = true, o.colour = RowColour::Window, o.hint = "";
    return o;
}

// ---- hooks: the rules that are not rows -----------------------------------------

// Rows 7 to 9 of record 8, data type 3: later software, or this part, writes
// the second layout.
bool ManipulationLayoutB(const DecodeState& s) {
    // Pos counts from 1 and gives 0 when the text is not found, so a match at the very start of
    // the part number also counts. Version 74 with another part number gives layout A, version 75
    // gives layout B whatever the part number. The answer depends on the file alone, so every line
    // of one file is read in the same layout.
    return s.in.file->SwVersion >= 75 || Pos("4F0-907-468", s.in.file->PartNumber) > 0;
}
// An idle-speed increase fills one field more than the other events; data
// type 7 carries two more fields again.
bool IdleIncreaseEvent(const DecodeState& s) { return !s.F(s.DataType() == 7 ? 8 : 6).empty(); }

// ---- record 6: Energy balances (last 5/20 trips) ----------------------------------

constexpr Op kRecord6Type1[] = {
    Row(1, 1, NoLeadZeros, cap6::EnergyBalanceLastTrip).Yellow().Hint(hint6::EnergyBalanceHint),
    Row(2, 2, NoLeadZeros, cap6::LastTripTime),
    SaveData(),
};

// The date and the charge state come first, so the balance and the trip time sit two fields later
// than in data type 1: fields 3 and 4 in place of 1 and 2. NoDataTest takes the number of the
// field with the date; data type 1 has no date and so no test.
constexpr Op kRecord6Type2[] = {
    NoDataTest(1),
    Row(1, 1, AsIs, cap6::StartOfTrip),
    Row(2, 2, NoLeadZeros, cap::ActualSocQe),
    Row(3, 3, NoLeadZeros, cap6::EnergyBalanceLastTrip),
    Row(4, 4, NoLeadZeros, cap6::LastTripTimeQ),
    SaveData(),
};

// Row 3 is written by one of its two ops, as their type lists do not overlap. They differ only in
// the transform: a temperature of "025" stays "025" in data type 3 and becomes "25" in the others.
// A data type added to this table must also join one of the two lists, or row 3 stays unwritten.
constexpr Op kRecord6Types3578[] = {
    NoDataTest(1),
    Row(1, 1, AsIs, cap6::StartOfTrip),
    Row(2, 2, NoLeadZeros, cap::ActualSocQe),
    Row(3, 3, NoLeadZeros, cap6::BatteryAcidTemperature).Types(5, 7, 8),
    Row(3, 3, AsIs, cap6::BatteryAcidTemperature).Types(3),
    Row(4, 4, NoLeadZeros, cap6::EnergyBalanceLastTrip).Yellow().Hint(hint6::EnergyBalanceHint),
    Row(5, 5, NoLeadZeros, cap6::LastTripTime),
    SaveData(),
};

// Field 6 decides for both stop-phase rows. If it is empty, row 7 is left out too, even when field
// 7 holds a count.
constexpr Op kRecord6Type4[] = {
    NoDataTest(1),
    Row(1, 1, AsIs, cap6::StartOfTrip),
    Row(2, 2, NoLeadZeros, cap::SocPercent),
    Row(3, 3, NoLeadZeros, cap6::BatteryAcidTemperature),
    Row(4, 4, NoLeadZeros, cap6::EnergyBalanceLastTrip),
    Row(5, 5, NoLeadZeros, cap6::DurationLastDrive),
    Row(6, 6, AsIs, cap6::StopPhasesDuration).When(NotEmpty(6)),
    Row(7, 7, NoLeadZeros, cap6::StopCount).When(NotEmpty(6)),
    SaveData(),
};

// Fields 1 and 2 change places so that the date stands in row 1, as in the other dated layouts;
// from field 3 on, row and field numbers agree. The argument of NoDataTest is a field number,
// hence 2 although the date is shown in row 1.
constexpr Op kRecord6Types6And9[] = {
    NoDataTest(2),
    Row(1, 2, AsIs, cap6::StartOfTrip),
    Row(2, 1, NoLeadZeros, cap::CycleCounter),
    Row(3, 3, NoLeadZeros, cap6::RegisteredChargingLastTrip),
    Row(4, 4, AsIs, cap6::TemperatureAtTripStart),
    Row(5, 5, NoLeadZeros, cap6::EnergyBalanceLastTrip).Yellow().Hint(hint6::EnergyBalanceHint),
    Row(6, 6, NoLeadZeros, cap6::StartStopDuration),
    Row(7, 7, NoLeadZeros, cap6::StartStopCount),
    Row(8, 8, AsIs, cap6::DriveDuration),
    SaveData(),
};

// Field 1 is not shown, so after it row n reads field n + 1: the balance in field 5 goes to row 4.
// When a row is added or moved, both numbers have to keep this distance.
constexpr Op kRecord6Type11[] = {
    NoDataTest(2),
    Row(1, 2, WithFileYear, cap6::StartOfTrip),
    Row(2, 3, NoLeadZeros, cap6::RegisteredChargingLastTrip),
    Row(3, 4, AsIs, cap6::TemperatureAtTripStart),
    Row(4, 5, NoLeadZeros, cap6::EnergyBalanceLastTrip).Yellow().Hint(hint6::EnergyBalanceHint),
    Row(5, 6, NoLeadZeros, cap6::StartStopDuration),
    Row(6, 7, AsIs, cap6::StartStopCount),
    Row(7, 8, AsIs, cap6::DriveDuration),
    SaveData(),
};

// ---- record 7: Energy balances (last 5/20 standing times) ---------------------------

constexpr Op kRecord7Type1[] = {
    Row(1, 1, NoLeadZeros, cap::EnergyBalanceThisStanding),
    Row(2, 2, NoLeadZeros, cap::StandingImmobilization),
    SaveData(),
};

// The empty-record test stands first so that an empty line of data type 8 goes straight to
// SaveData without running the date test or the rows; the other data types here skip this op. Row
// 1 always has the text of field 1, and the data type chooses just its caption: StartOfParking for
// 3, DateTimeMin for 2, 5, 7 and 8.
constexpr Op kRecord7Types23578[] = {
    EmptyRecordTest(EmptyWhen::Both, AfterEmpty::SkipToSaveData).Types(8),
    NoDataTest(1),
    Row(1, 1, AsIs, cap::DateTimeMin).Types(2, 5, 7, 8),
    Row(1, 1, AsIs, cap6::StartOfParking).Types(3),
    Row(2, 2, NoLeadZeros, cap::ActualSocQe),
    Row(3, 3, NoLeadZeros, cap::EnergyBalanceThisStanding).Yellow().Hint(hint6::EnergyBalanceHint),
    Row(4, 4, NoLeadZeros, cap::StandingImmobilization).Grey(),
    Row(5, 5, NoLeadZeros, cap::TimeCanAlive).Grey(),
    Row(6, 6, NoLeadZeros, cap::TimeIgnitionOn).Grey(),
    SaveData(),
};

// The empty-record test needs no type list, as the table serves one data type. The order of the
// last three fields is standing time, CAN, terminal 15, the same as in the table above.
constexpr Op kRecord7Type4[] = {
    EmptyRecordTest(EmptyWhen::Both, AfterEmpty::SkipToSaveData),
    NoDataTest(1),
    Row(1, 1, AsIs, cap::DateTimeMin),
    Row(2, 2, NoLeadZeros, cap::SocPercent),
    Row(3, 3, NoLeadZeros, cap::EnergyBalanceThisStanding),
    Row(4, 4, NoLeadZeros, cap6::LastStandingDuration),
    Row(5, 5, NoLeadZeros, cap::DurationCanActive),
    Row(6, 6, NoLeadZeros, cap::DurationTerm15Active),
    SaveData(),
};

// The last three fields run the other way round from data type 4: terminal 15 in field 5, CAN in
// field 6, standing time in field 7. Captions copied from one table to the other would therefore
// label the wrong values. The cycle counter in field 1 moves to row 2 to leave row 1 to the date.
constexpr Op kRecord7Types6And9[] = {
    NoDataTest(2),
    Row(1, 2, AsIs, cap::DateTimeMin),
    Row(2, 1, NoLeadZeros, cap::CycleCounter),
    Row(3, 3, NoLeadZeros, cap6::RegisteredChargingLastTrip),
    Row(4, 4, NoLeadZeros, cap::EnergyBalanceThisStanding),
    Row(5, 5, NoLeadZeros, cap::DurationTerm15Active),
    Row(6, 6, NoLeadZeros, cap::DurationCanActive),
    Row(7, 7, NoLeadZeros, cap6::LastStandingDuration),
    SaveData(),
};

// This is the layout of data types 6 and 9 without the cycle counter row. The fields keep their
// places, so each row after the first moves up by one: DurationTerm15Active is still field 5 but
// is now row 4.
constexpr Op kRecord7Type11[] = {
    NoDataTest(2),
    Row(1, 2, WithFileYear, cap::DateTimeMin),
    Row(2, 3, NoLeadZeros, cap6::RegisteredChargingLastTrip),
    Row(3, 4, NoLeadZeros, cap::EnergyBalanceThisStanding),
    Row(4, 5, NoLeadZeros, cap::DurationTerm15Active),
    Row(5, 6, NoLeadZeros, cap::DurationCanActive),
    Row(6, 7, NoLeadZeros, cap6::LastStandingDuration),
    SaveData(),
};

// ---- record 8: Battery manipulation (e.g. charging) ---------------------------------

constexpr Op kRecord8Type1[] = {
    Row(1, 1, NoLeadZeros, cap::Unknown),
    Row(2, 2, NoLeadZeros, cap6::NextBatterySequentialNumber),
    SaveData(),
};

// Conditions on one op must all hold, so each op for rows 4 to 7 repeats the test on field 4; when
// that field is empty the line ends at row 3. Contains and Lacks on field 5 are opposites, so one
// op of each pair writes rows 5 and 6. With field 4 filled and no default date in field 5, row 5
// is captioned Unknown, row 6 becomes the date, and field 6 gets a date test of its own.
constexpr Op kRecord8Type2[] = {
    NoDataTest(1),
    Row(1, 1, AsIs, cap::DateTimeMin),
    Row(2, 2, AsIs, cap6::ShutOffMode),
    Row(3, 3, AsIs, cap::Unknown),
    // rows 4 to 7: the date is in field 5 or in field 6
    Row(4, 4, AsIs, cap6::ChargerCounter12).When(NotEmpty(4)),
    NoDataTest(5).When(NotEmpty(4)),
    Row(5, 5, AsIs, cap::DateTimeMin).When(NotEmpty(4)).When(Contains(5, kDefaultDate)),
    Row(6, 6, AsIs, cap::Unknown).When(NotEmpty(4)).When(Contains(5, kDefaultDate)),
    NoDataTest(6).When(NotEmpty(4)).When(Lacks(5, kDefaultDate)),
    Row(5, 5, AsIs, cap::Unknown).When(NotEmpty(4)).When(Lacks(5, kDefaultDate)),
    Row(6, 6, AsIs, cap::DateTimeMin).When(NotEmpty(4)).When(Lacks(5, kDefaultDate)),
    Row(7, 7, NoLeadZeros, cap::BatterySequentialNumber).When(NotEmpty(4)),
    SaveData(),
};

// Both layouts ask the same hook, one through If and one through IfNot, so their rows never mix.
// Layout B has no unknown field before the second date: the date moves from field 8 to 7 and the
// sequential number from 9 to 8. Row 9 is then not written at all.
constexpr Op kRecord8Type3[] = {
    NoDataTest(1),
    Row(1, 1, AsIs, cap6::ChargerConnected),
    Row(2, 2, AsIs, cap6::ChargeModes),
    Row(3, 3, AsIs, cap6::ChargerCounter12),
    Rows(4, 6, 4, AsIs, cap::Unknown),
    // layout A
    Row(7, 7, AsIs, cap::Unknown).When(IfNot(ManipulationLayoutB)),
    Row(8, 8, AsIs, cap::DateTimeMin).When(IfNot(ManipulationLayoutB)),
    Row(9, 9, NoLeadZeros, cap::BatterySequentialNumber).When(IfNot(ManipulationLayoutB)),
    // layout B
    Row(7, 7, AsIs, cap::DateTimeMin).When(If(ManipulationLayoutB)),
    Row(8, 8, NoLeadZeros, cap::BatterySequentialNumber).When(If(ManipulationLayoutB)),
    SaveData(),
};

// Field 1 holds either a date with a time or a mileage, and the colon of the time tells them
// apart. "012345" has no colon, so it is captioned as a mileage and shown as "12345"; text with
// "12:30" in it stays as it is under the date caption.
constexpr Op kRecord8Type4[] = {
    EmptyRecordTest(EmptyWhen::Both, AfterEmpty::SkipToSaveData),
    NoDataTest(1),
    Row(1, 1, AsIs, cap::DateTimeMin).When(Contains(1, ":")),
    Row(1, 1, NoLeadZeros, cap::MileageKm).When(Lacks(1, ":")),
    Row(2, 2, AsIs, cap6::ShutOffMode),
    Row(3, 3, AsIs, cap::Unknown),
    Row(4, 4, AsIs, cap::Unknown),
    Row(5, 5, NoLeadZeros, cap::Unknown),
    Row(6, 6, NoLeadZeros, cap6::ChargerCounter4),
    Row(7, 7, AsIs, cap6::DateTimeMinQ),
    Row(8, 8, NoLeadZeros, cap6::BatterySequentialNumberQ),
    SaveData(),
};

// Rows takes the first row, the last row and the first field, so fields 4 to 6 go to rows 4 to 6
// here. The second date and the sequential number are in fields 7 and 8, as in layout B of data
// type 3, but no software version is asked for.
constexpr Op kRecord8Type5[] = {
    NoDataTest(1),
    Row(1, 1, AsIs, cap::DateTimeMin),
    Row(2, 2, AsIs, cap6::ShutOffMode),
    Row(3, 3, AsIs, cap6::ChargerCounter12),
    Rows(4, 6, 4, AsIs, cap::Unknown),
    Row(7, 7, AsIs, cap6::DateTimeMinQ),
    Row(8, 8, NoLeadZeros, cap6::BatterySequentialNumberQ),
    SaveData(),
};

// Field 8 stands for the whole group of rows 8 to 12. If it is filled, all five rows are written,
// whether or not fields 9 to 12 hold text; if it is empty, none of them is.
constexpr Op kRecord8Type6[] = {
    NoDataTest(2),
    Row(1, 2, AsIs, cap::DateTimeMin),
    Row(2, 1, NoLeadZeros, cap::CycleCounter),
    Row(3, 3, AsIs, cap6::BatterySequentialNumberQ),
    Row(4, 4, NoLeadZeros, cap::Unknown),
    Row(5, 5, AsIs, cap6::BatteryVoltageQ),
    Row(6, 6, NoLeadZeros, cap::Unknown),
    Row(7, 7, AsIs, cap6::TemperatureAtTripStartQ),
    Rows(8, 12, 8, AsIs, cap::Unknown).When(NotEmpty(8)),
    SaveData(),
};

// Rows 7 to 11 by field 7 and field 10: (a) a date in field 7, (b) a date in
// field 10, (c) a date in field 8.
constexpr Op kRecord8Type7[] = {
    NoDataTest(1),
    Row(1, 1, AsIs, cap::DateTimeMin),
    Row(2, 2, AsIs, cap6::ShutOffMode),
    Row(3, 3, AsIs, cap6::ChargerCounter12),
    Rows(4, 5, 4, AsIs, cap::Unknown),
    Row(6, 6, AsIs, cap6::Mode015),
    // (a)
    Row(7, 7, AsIs, cap::DateTimeMin).When(Contains(7, "-")),
    Row(8, 8, NoLeadZeros, cap6::BatterySequentialNumberQ).When(Contains(7, "-")),
    // (b)
    Rows(7, 8, 7, AsIs, cap::Unknown).When(Lacks(7, "-")).When(NotEmpty(10)),
    Row(9, 9, NoLeadZeros, cap::Unknown).When(Lacks(7, "-")).When(NotEmpty(10)),
    Row(10, 10, AsIs, cap::DateTimeMin).When(Lacks(7, "-")).When(NotEmpty(10)),
    Row(11, 11, NoLeadZeros, cap6::BatterySequentialNumberQ).When(Lacks(7, "-")).When(NotEmpty(10)),
    // (c)
    Row(7, 7, AsIs, cap::Unknown).When(Lacks(7, "-")).When(IsEmpty(10)),
    Row(8, 8, AsIs, cap::DateTimeMin).When(Lacks(7, "-")).When(IsEmpty(10)),
    Row(9, 9, NoLeadZeros, cap6::BatterySequentialNumberQ).When(Lacks(7, "-")).When(IsEmpty(10)),
    SaveData(),
    SkipDaysDisplay().When(Contains(7, "-")),
};

// The line has two dates, in fields 1 and 7, but only field 1 takes part in the date test. The
// charger counter is in field 6, not in field 3 as in data types 3, 5 and 7.
constexpr Op kRecord8Type8[] = {
    EmptyRecordTest(EmptyWhen::Both, AfterEmpty::SkipToSaveData),
    NoDataTest(1),
    Row(1, 1, AsIs, cap::DateTimeMin),
    Row(2, 2, AsIs, cap6::ShutOffMode),
    Rows(3, 5, 3, AsIs, cap::Unknown),
    Row(6, 6, AsIs, cap6::ChargerCounter4),
    Row(7, 7, AsIs, cap::DateTimeMin),
    Row(8, 8, NoLeadZeros, cap6::BatterySequentialNumberQ),
    SaveData(),
};

// The field order starts as in data type 6, but fields 4 to 7 are all captioned Unknown, including
// 5 and 7, which data type 6 shows as a voltage and a temperature. Rows 8 to 12 again depend on
// field 8 alone, here with leading zeros removed.
constexpr Op kRecord8Type9[] = {
    NoDataTest(2),
    Row(1, 2, AsIs, cap::DateTimeMin),
    Row(2, 1, NoLeadZeros, cap::CycleCounter),
    Row(3, 3, AsIs, cap6::BatterySequentialNumberQ),
    Rows(4, 7, 4, NoLeadZeros, cap::Unknown),
    Rows(8, 12, 8, NoLeadZeros, cap::Unknown).When(NotEmpty(8)),
    SaveData(),
};

// Field 1 is not shown and row n reads field n + 1, so the last value is field 9 in row 8. The
// note in row 15 stands well below the values and reads no field.
constexpr Op kRecord8Type11[] = {
    NoDataTest(2),
    Row(1, 2, WithFileYear, cap::DateTimeMin),
    Row(2, 3, AsIs, cap6::BatterySequentialNumberQ),
    Row(3, 4, NoLeadZeros, cap6::UnknownChargeCount),
    Row(4, 5, AsIs, cap6::BatteryVoltageQ),
    Row(5, 6, NoLeadZeros, cap::Unknown),
    Row(6, 7, AsIs, cap6::TemperatureAtTripStartQ),
    Row(7, 8, AsIs, cap::Unknown),
    Row(8, 9, AsIs, cap::Unknown),
    SaveData(),
    // a note, not a value: the caption tables do not keep it
    Caption(15, cap6::ChargerDateNote).Bold(),
};

// ---- record 9: Battery aging / Monthly check ----------------------------------------
// InstallDateHint: the record's first line is the installation, the later
// lines are the monthly checks.

constexpr Op kRecord9Type2[] = {
    NoDataTest(1),
    Row(1, 1, AsIs, cap::DateTimeMin),
    Row(2, 2, NoLeadZeros, cap6::AgeCharging),
    Row(3, 3, NoLeadZeros, cap6::AgePerformance),
    Row(4, 4, NoLeadZeros, cap::BatterySequentialNumber),
    SaveData(),
};

constexpr Op kRecord9Types3578[] = {
    NoDataTest(1).Types(3, 5, 8),
    Row(1, 1, AsIs, cap::DateTimeMin),
    Style(1, 1).Yellow().Hint(hint6::InstallDate).Types(3, 7, 8).When(LineIndexTo(0)),
    Style(1, 1).Yellow().Hint(hint6::MonthlyCheckup).Types(3, 7, 8).When(LineIndexFrom(1)),
    // km test (data type 8): a mileage in place of the date
    NoDataMessage().Types(8).When(Contains(1, "km")),
    Plain(Row(1, 1, NoBlanks, cap::VehicleMileageKm)).Types(8).When(Contains(1, "km")),
    Row(2, 2, NoLeadZeros, cap6::AgeCharging),
    Row(3, 3, NoLeadZeros, cap6::AgePerformance),
    Row(4, 4, NoLeadZeros, cap6::MaxCapacity),
    Row(5, 5, NoLeadZeros, cap6::MinCapacity),
    Row(6, 6, NoLeadZeros, cap6::Lifetime),
    Row(7, 7, AsIs, cap6::QuiescentVoltage).Types(3, 7, 8),
    Row(7, 7, NoLeadZeros, cap6::QuiescentVoltage).Types(5),
    Row(8, 8, AsIs, cap6::MaxTemperature).Types(3, 8),
    Row(8, 8, NoLeadZeros, cap6::MaxTemperature).Types(5, 7),
    Row(9, 9, NoLeadZeros, cap::BatterySequentialNumber),
    Row(10, 10, AsIs, cap6::MinQuiescentVoltage).Types(3).When(NotEmpty(10)),
    Rows(11, 12, 11, NoLeadZeros, cap::Unknown).Types(3).When(NotEmpty(10)),
    Row(10, 10, AsIs, cap6::MinQuiescentVoltage).Types(8),
    Row(10, 10, NoLeadZeros, cap::Unknown).Types(7),
    Rows(11, 12, 11, NoLeadZeros, cap::Unknown).Types(7, 8),
    SaveData(),
};

// An empty record ends the branch here, so unlike in the other tables with this test, SaveData is
// not reached. The date ops and the mileage op for row 1 exclude each other through Lacks and
// Contains, so a mileage never gets the yellow hint and needs no Plain. Field 9 is an unknown
// value, which puts the sequential number in field 10 and the minimum quiescent voltage in field
// 11.
constexpr Op kRecord9Type4[] = {
    EmptyRecordTest(EmptyWhen::Both, AfterEmpty::EndBranch),
    NoDataTest(1),
    Row(1, 1, AsIs, cap::DateTimeMin).When(Lacks(1, "km")),
    Style(1, 1).Yellow().Hint(hint6::InstallDate).When(Lacks(1, "km")).When(LineIndexTo(0)),
    Style(1, 1).Yellow().Hint(hint6::MonthlyCheckup).When(Lacks(1, "km")).When(LineIndexFrom(1)),
    Row(1, 1, NoBlanks, cap::MileageKm).When(Contains(1, "km")),
    Row(2, 2, NoLeadZeros, cap6::AgeCharging),
    Row(3, 3, NoLeadZeros, cap6::AgePerformance),
    Row(4, 4, NoLeadZeros, cap6::MaxCapacity),
    Row(5, 5, NoLeadZeros, cap6::MinCapacity),
    Row(6, 6, NoLeadZeros, cap6::Lifetime),
    Row(7, 7, NoLeadZeros, cap6::QuiescentVoltage),
    Row(8, 8, NoLeadZeros, cap6::MaxTemperature),
    Row(9, 9, NoLeadZeros, cap::Unknown),
    Row(10, 10, NoLeadZeros, cap::BatterySequentialNumber),
    Row(11, 11, NoLeadZeros, cap6::MinQuiescentVoltage),
    Rows(12, 13, 12, NoLeadZeros, cap::Unknown),
    SaveData(),
};

// The cycle counter takes row 2, so the aging values start one field later than in the tables
// above: AgeCharging is field 3 in place of 2, Lifetime field 7 in place of 6. The km test touches
// only row 1 and the message; rows 2 to 13 are written for a mileage line as well.
constexpr Op kRecord9Types6And9[] = {
    NoDataTest(2),
    // km test: a mileage in field 2 leaves row 1 wholly empty
    NoDataMessage().When(Contains(2, "km")),
    Row(1, 2, AsIs, cap::DateTimeMin).When(Lacks(2, "km")),
    Style(1, 1).Yellow().Hint(hint6::InstallDate).When(Lacks(2, "km")).When(LineIndexTo(0)),
    Style(1, 1).Yellow().Hint(hint6::MonthlyCheckup).When(Lacks(2, "km")).When(LineIndexFrom(1)),
    Row(2, 1, NoLeadZeros, cap::CycleCounter),
    Row(3, 3, NoLeadZeros, cap6::AgeCharging),
    Row(4, 4, NoLeadZeros, cap6::AgePerformance),
    Row(5, 5, NoLeadZeros, cap6::MaxCapacity),
    Row(6, 6, NoLeadZeros, cap6::MinCapacity),
    Row(7, 7, NoLeadZeros, cap6::Lifetime),
    Row(8, 8, NoLeadZeros, cap::Unknown),
    Row(9, 9, AsIs, cap6::MaxTemperature),
    Row(10, 10, NoLeadZeros, cap::Unknown),
    Row(11, 11, NoLeadZeros, cap6::MinQuiescentVoltage),
    Rows(12, 13, 12, NoLeadZeros, cap::Unknown),
    SaveData(),
};

// Each row reads the field one higher, and the ranges follow the same rule: Rows(9, 10, 10) takes
// fields 10 and 11, Rows(12, 13, 13) fields 13 and 14. Row 1 gets no install or monthly hint in
// this data type, and it stays unwritten when field 2 holds a mileage.
constexpr Op kRecord9Type11[] = {
    NoDataTest(2),
    NoDataMessage().When(Contains(2, "km")),
    Row(1, 2, WithFileYear, cap::DateTimeMin).When(Lacks(2, "km")),
    Row(2, 3, NoLeadZeros, cap6::AgeCharging),
    Row(3, 4, NoLeadZeros, cap6::AgePerformance),
    Row(4, 5, NoLeadZeros, cap6::MaxCapacity),
    Row(5, 6, NoLeadZeros, cap6::MinCapacity),
    Row(6, 7, NoLeadZeros, cap6::Lifetime),
    Row(7, 8, NoLeadZeros, cap6::QuiescentVoltage),
    Row(8, 9, AsIs, cap6::MaxTemperature),
    Rows(9, 10, 10, NoLeadZeros, cap::Unknown),
    Row(11, 12, NoLeadZeros, cap6::MaxQuiescentVoltage),
    Rows(12, 13, 13, NoLeadZeros, cap::Unknown),
    SaveData(),
};

// ---- record 10: Dynamic energy management -------------------------------------------

// The kind of event is told by which fields the line holds; every event that
// fits replaces the rows and the message of the one before.
constexpr Op kRecord10Events[] = {
    EmptyRecordTest(EmptyWhen::Both, AfterEmpty::SkipToSaveData).Types(4, 8),
    NoDataTest(1),
    Row(1, 1, AsIs, cap::DateTimeMin).Types(2, 3, 5, 7),
    // km test (data types 4 and 8): the date caption without a value
    Row(1, 1, AsIs, cap::DateTimeMin).Types(4, 8).When(Lacks(1, "km")),
    Caption(1, cap::DateTimeMin).Types(4, 8).When(Contains(1, "km")),
    NoDataMessage().Types(4, 8).When(Contains(1, "km")),
    // block 1: idle-speed increase
    Row(2, 2, NoLeadZeros, cap6::IdleCounter1).When(If(IdleIncreaseEvent)),
    Row(3, 3, NoLeadZeros, cap6::IdleTime1).When(If(IdleIncreaseEvent)),
    Row(4, 4, NoLeadZeros, cap6::IdleCounter2).When(If(IdleIncreaseEvent)),
    Row(5, 5, NoLeadZeros, cap6::IdleTime2).When(If(IdleIncreaseEvent)),
    Row(6, 6, NoLeadZeros, cap6::TripTimeFromStart).When(If(IdleIncreaseEvent)),
    Rows(7, 8, 7, NoLeadZeros, cap::Unknown).Types(7).When(If(IdleIncreaseEvent)),
    Info(info6::IdleIncrease).When(If(IdleIncreaseEvent)),
    // block 2: cabin blower reduction
    Row(2, 2, NoLeadZeros, cap6::Blower1).When(NotEmpty(5)).When(IsEmpty(6)),
    Row(3, 3, NoLeadZeros, cap6::Blower2).When(NotEmpty(5)).When(IsEmpty(6)),
    Row(4, 4, NoLeadZeros, cap6::Blower3).When(NotEmpty(5)).When(IsEmpty(6)),
    Row(5, 5, NoLeadZeros, cap6::LastTripTime).When(NotEmpty(5)).When(IsEmpty(6)),
    Info(info6::BlowerReduction).When(NotEmpty(5)).When(IsEmpty(6)),
    // block 3: heating power contingency
    Row(2, 2, NoLeadZeros, cap6::HeatingStage).When(NotEmpty(4)).When(IsEmpty(5)),
    Row(3, 3, NoLeadZeros, cap6::IdleTime1).When(NotEmpty(4)).When(IsEmpty(5)),
    Row(4, 4, NoLeadZeros, cap6::HeatingStage1Time).When(NotEmpty(4)).When(IsEmpty(5)),
    Info(info6::HeatingContingency).When(NotEmpty(4)).When(IsEmpty(5)),
    // block 4: alternator-to-battery voltage drop (not in data type 2)
    Row(2, 2, NoLeadZeros, cap6::ExcessiveResistance).Types(3, 4, 5, 7, 8)
        .When(LongerThan(3, 2)).When(NotEmpty(5)).When(IsEmpty(6)),
    Row(3, 3, NoLeadZeros, cap6::AlternatorVoltage).Types(3, 4, 5, 7, 8)
        .When(LongerThan(3, 2)).When(NotEmpty(5)).When(IsEmpty(6)),
    Row(4, 4, NoLeadZeros, cap6::BatteryVoltage).Types(3, 4, 5, 7, 8)
        .When(LongerThan(3, 2)).When(NotEmpty(5)).When(IsEmpty(6)),
    Row(5, 5, NoLeadZeros, cap6::AlternatorCurrent).Types(3, 4, 5, 7, 8)
        .When(LongerThan(3, 2)).When(NotEmpty(5)).When(IsEmpty(6)),
    Info(info6::AlternatorDrop).Types(3, 4, 5, 7, 8).When(LongerThan(3, 2)).When(NotEmpty(5)).When(IsEmpty(6)),
    SaveData(),
};

// Rows 4 to 11 appear when field 11 has more than four characters or exactly one. Conditions on
// one op are joined by "and", so this "or" takes two ops, and they cannot both apply. With an
// empty field 11, or one of two to four characters, the line ends at row 3. Rows 12 to 14 need the
// one-character case and at least two characters in field 14: "0" in field 11 and "12" in field 14
// give rows up to 14.
constexpr Op kRecord10Types6And9[] = {
    NoDataTest(2),
    Row(1, 2, AsIs, cap::DateTimeMin),
    Row(2, 1, NoLeadZeros, cap::CycleCounter),
    Row(3, 3, AsIs, cap::Unknown),
    Rows(4, 11, 4, NoLeadZeros, cap::Unknown).When(LongerThan(11, 4)),
    Rows(4, 11, 4, NoLeadZeros, cap::Unknown).When(LengthIs(11, 1)),
    Rows(12, 14, 12, NoLeadZeros, cap::Unknown).When(LengthIs(11, 1)).When(LongerThan(14, 1)),
    SaveData(),
};

// Rows 3 to 5 take fields 4 to 6 and rows 6 to 9 take fields 7 to 10. The second group depends on
// field 9, the source of row 8, so text in field 7 or 8 alone does not bring it up.
constexpr Op kRecord10Type11[] = {
    NoDataTest(2),
    Row(1, 2, WithFileYear, cap::DateTimeMin),
    Row(2, 3, AsIs, cap::Unknown),
    Rows(3, 5, 4, NoLeadZeros, cap::Unknown),
    Rows(6, 9, 7, NoLeadZeros, cap::Unknown).When(NotEmpty(9)),
    SaveData(),
};

// ---- record 11: Recuperation --------------------------------------------------------

// The counts of the shut-off stages; there is no stage 4.
constexpr Op kRecord11Type0[] = {
    Row(1, 5, AsIs, cap6::ShutOffStage1),
    Row(2, 6, AsIs, cap6::ShutOffStage2),
    Row(3, 7, AsIs, cap6::ShutOffStage3),
    Row(4, 8, AsIs, cap6::ShutOffStage5),
    Row(5, 9, AsIs, cap6::ShutOffStage6),
    SaveData(),
};

// The rows are those of the blower block in record 10, but here they need no test on the fields.
// The note comes before SaveData, unlike the one in record 8, data type 11, so it is among the
// captions already set when SaveData runs. Row 6 stays free between the values and the note.
constexpr Op kRecord11Type2[] = {
    NoDataTest(1),
    Row(1, 1, AsIs, cap::DateTimeMin),
    Row(2, 2, NoLeadZeros, cap6::Blower1),
    Row(3, 3, NoLeadZeros, cap6::Blower2),
    Row(4, 4, NoLeadZeros, cap6::Blower3),
    Row(5, 5, NoLeadZeros, cap6::LastTripTime),
    Caption(7, cap6::BlowerNote),
    SaveData(),
};

// Field 15 decides whether the line has totals at all; rows 15 to 17 then follow for every data
// type here. Rows 18 and 19 depend on the type: 4, 7 and 8 write both, 5 writes only row 18, and 3
// writes both only if field 18 is filled too. A line of data type 3 with field 15 filled and field
// 18 empty thus ends at row 17.
constexpr Op kRecord11Types34578[] = {
    EmptyRecordTest(EmptyWhen::Both, AfterEmpty::SkipToSaveData).Types(4, 8),
    NoDataTest(1),
    Row(1, 1, AsIs, cap::DateTimeMin),
    Row(2, 2, NoLeadZeros, cap6::Pull120),
    Row(3, 3, NoLeadZeros, cap6::Pull125),
    Row(4, 4, NoLeadZeros, cap6::Pull135),
    Row(5, 5, NoLeadZeros, cap6::CurrentRegulation),
    Row(6, 6, NoLeadZeros, cap::RecuperationOverrun),
    Row(7, 7, NoLeadZeros, cap6::TripTimeFromStart),
    Row(8, 8, NoLeadZeros, cap6::EnergyCapacityRecuperation),
    Row(9, 9, NoLeadZeros, cap6::EnergyConsumptionRecuperation),
    Row(10, 10, NoLeadZeros, cap6::SocAtStart),
    Row(11, 11, NoLeadZeros, cap6::QeAtStart),
    Row(12, 12, NoLeadZeros, cap6::SocAtStop),
    Row(13, 13, NoLeadZeros, cap6::QeAtStop),
    Row(14, 14, NoLeadZeros, cap6::RecuperationCycles),
    // rows 15 and up: the totals
    Row(15, 15, NoLeadZeros, cap6::TotalRecuperationTime).When(NotEmpty(15)),
    Row(16, 16, NoLeadZeros, cap6::TotalDrivingTime).When(NotEmpty(15)),
    Row(17, 17, NoLeadZeros, cap6::TotalEnergyCapacityRecuperation).When(NotEmpty(15)),
    Row(18, 18, NoLeadZeros, cap6::TotalEnergyConsumptionRecuperation).Types(4, 5, 7, 8).When(NotEmpty(15)),
    Row(19, 19, NoLeadZeros, cap::Unknown).Types(4, 7, 8).When(NotEmpty(15)),
    Row(18, 18, NoLeadZeros, cap6::TotalEnergyConsumptionRecuperation).Types(3).When(NotEmpty(15)).When(NotEmpty(18)),
    Row(19, 19, NoLeadZeros, cap::Unknown).Types(3).When(NotEmpty(15)).When(NotEmpty(18)),
    SaveData(),
};

// Rows 4 to 15 are written without a condition. The last field decides for rows 16 to 19 together:
// field 19 must have at least five characters, so "0123" leaves all four rows out.
constexpr Op kRecord11Types6And9[] = {
    NoDataTest(2),
    Row(1, 2, AsIs, cap::DateTimeMin),
    Row(2, 1, NoLeadZeros, cap::CycleCounter),
    Row(3, 3, AsIs, cap::Unknown),
    Rows(4, 15, 4, NoLeadZeros, cap::Unknown),
    Rows(16, 19, 16, NoLeadZeros, cap::Unknown).When(LongerThan(19, 4)),
    SaveData(),
};

// Rows 3 to 15 take fields 4 to 16, rows 16 to 20 take fields 17 to 21. The condition counts in
// fields, not rows: field 19, which it measures, is the one shown in row 18.
constexpr Op kRecord11Type11[] = {
    NoDataTest(2),
    Row(1, 2, WithFileYear, cap::DateTimeMin),
    Row(2, 3, AsIs, cap::Unknown),
    Rows(3, 15, 4, NoLeadZeros, cap::Unknown),
    Rows(16, 20, 17, NoLeadZeros, cap::Unknown).When(LongerThan(19, 4)),
    SaveData(),
};

// Each entry ties a record number and a set of data types to one op table. No pair of record and
// data type occurs twice, so the order of the entries does not decide which table fits. The Types
// lists inside a table can only narrow the set given here: a data type added to the ops alone has
// no effect until its entry lists it. Data type 0 is listed for record 11 only, and data type 10
// for none of these records.
constexpr Branch kBranches[] = {
    {6, DataTypes(1), kRecord6Type1},
    {6, DataTypes(2), kRecord6Type2},
    {6, DataTypes(3, 5, 7, 8), kRecord6Types3578},
    {6, DataTypes(4), kRecord6Type4},
    {6, DataTypes(6, 9), kRecord6Types6And9},
    {6, DataTypes(11), kRecord6Type11},
    {7, DataTypes(1), kRecord7Type1},
    {7, DataTypes(2, 3, 5, 7, 8), kRecord7Types23578},
    {7, DataTypes(4), kRecord7Type4},
    {7, DataTypes(6, 9), kRecord7Types6And9},
    {7, DataTypes(11), kRecord7Type11},
    {8, DataTypes(1), kRecord8Type1},
    {8, DataTypes(2), kRecord8Type2},
    {8, DataTypes(3), kRecord8Type3},
    {8, DataTypes(4), kRecord8Type4},
    {8, DataTypes(5), kRecord8Type5},
    {8, DataTypes(6), kRecord8Type6},
    {8, DataTypes(7), kRecord8Type7},
    {8, DataTypes(8), kRecord8Type8},
    {8, DataTypes(9), kRecord8Type9},
    {8, DataTypes(11), kRecord8Type11},
    {9, DataTypes(1), kTwoUnknowns},
    {9, DataTypes(2), kRecord9Type2},
    {9, DataTypes(3, 5, 7, 8), kRecord9Types3578},
    {9, DataTypes(4), kRecord9Type4},
    {9, DataTypes(6, 9), kRecord9Types6And9},
    {9, DataTypes(11), kRecord9Type11},
    {10, DataTypes(1), kTwoUnknowns},
    {10, DataTypes(2, 3, 4, 5, 7, 8), kRecord10Events},
    {10, DataTypes(6, 9), kRecord10Types6And9},
    {10, DataTypes(11), kRecord10Type11},
    {11, DataTypes(0), kRecord11Type0},
    {11, DataTypes(1), kFourUnknowns},
    {11, DataTypes(2), kRecord11Type2},
    {11, DataTypes(3, 4, 5, 7, 8), kRecord11Types34578},
    {11, DataTypes(6, 9), kRecord11Types6And9},
    {11, DataTypes(11), kRecord11Type11},
};

}  // namespace

// The span is a view of the constant array, not a copy. The array lives as long as the program, so
// a caller may keep the span, and its entries stay in ascending record order.
std::span<const Branch> Records6To11Branches() { return kBranches; }

}  // namespace ostrevik::bat
