// Decoding layouts of records 1 to 5 (no-load voltage, no-load current,
// shut-off stages, battery changes, energy-critical states), one table per
// layout in record order. Ops run top to bottom; a later row op replaces what
// an earlier one wrote, so a type's variant of a row follows the common form.
#include "battery12v/history_records.h"

#include "platform/pascal_text.h"
#include "resources/strings_battery12v.h"

namespace ostrevik::bat {

namespace {

namespace cap = txt::bat::cap;
namespace hint = txt::bat::hint;
using enum Transform;

// Levels 5 and 6 have no entry. A transport mode written "T" is no number, so the tables turn it
// into "4" before the lookup, and it finds the entry for 4.
constexpr NumberHint kShutOffLevelHints[] = {
    {0, hint::ShutOffLevel0}, {1, hint::ShutOffLevel1}, {2, hint::ShutOffLevel2},
    {3, hint::ShutOffLevel3}, {4, hint::ShutOffLevel4}, {7, hint::ShutOffLevel7},
};
// Used by data type 1 of record 4 alone. The numbers overlap with those of the level table but
// lead to other texts, so the two cannot be merged.
constexpr NumberHint kShutOffStageHints[] = {
    {1, hint::ShutOffStage1}, {2, hint::ShutOffStage2}, {3, hint::ShutOffStage3},
    {4, hint::ShutOffStage4}, {5, hint::ShutOffStage5}, {6, hint::ShutOffStage6},
};

// ---- hooks: the rules that are not rows -----------------------------------------

// Transport mode is written "T" by some modules and "4" by others.
void ShutOffLevelTAsFour(DecodeState& s) {
    // This changes the field itself, not a row, so the ops that follow in the table read "4". The
    // whole field has to match: a "T" with a blank beside it stays as it is.
    if (s.F(2) == "T") s.MutableField(2) = "4";
}
// The way back, for display only. It has to run after the row that looks up the hint by number,
// and a row op has to follow it, since changing the field does not change a row already written.
void ShutOffLevelFourAsT(DecodeState& s) {
    if (s.F(2) == "4") s.MutableField(2) = "T";
}
// The graph and print read this caption for the chosen line at once.
void StoreRow5CaptionNow(DecodeState& s) {
    s.tables.SetCaption(s.in.record, s.LineIndex() + 1, 5, s.RowAt(5).caption);
}
// A battery part number (more than 4 characters, no "-") rather than a capacity.
bool BatteryPartNumberForm(const DecodeState& s) { return Length(s.F(3)) > 4 && Pos("-", s.F(3)) == 0; }

// ---- data type 0, records 1 to 5 ---------------------------------------------------

constexpr Op kRecord1Type0[] = {
    Row(1, 1, AsIs, txt::bat::EventDate).FieldPlusLineIndex().CaptionAfterLineNumber(),
    Row(2, 5, AsIs, cap::R1Type0Row2).FieldPlusLineIndex(),
    Row(4, 9, AsIs, cap::R1Type0Row4),
    SaveData(),
};
// One record line holds several events side by side, and the line index moves the field: index 0
// reads fields 1 and 5, index 2 reads fields 3 and 7. The two groups lie four fields apart, so the
// index can go up to 3 before the dates would run into the second group. Field 9 does not move and
// is the same on each line. Row 3 is not written.
constexpr Op kRecord2Type0[] = {
    Row(1, 1, AsIs, txt::bat::EventDate).FieldPlusLineIndex().CaptionAfterLineNumber(),
    Row(2, 5, AsIs, cap::R2Type0Row2).FieldPlusLineIndex(),
    Row(4, 9, AsIs, cap::R2Type0Row4),
    SaveData(),
};
// The same fields as in the other type 0 tables of this file; only the captions of rows 2 and 4
// are the record's own.
constexpr Op kRecord3Type0[] = {
    Row(1, 1, AsIs, txt::bat::EventDate).FieldPlusLineIndex().CaptionAfterLineNumber(),
    Row(2, 5, AsIs, cap::R3Type0Row2).FieldPlusLineIndex(),
    Row(4, 9, AsIs, cap::R3Type0Row4),
    SaveData(),
};
// A change to how type 0 lines are split has to be made in all five of these tables, because each
// lists its ops itself.
constexpr Op kRecord4Type0[] = {
    Row(1, 1, AsIs, txt::bat::EventDate).FieldPlusLineIndex().CaptionAfterLineNumber(),
    Row(2, 5, AsIs, cap::R4Type0Row2).FieldPlusLineIndex(),
    Row(4, 9, AsIs, cap::R4Type0Row4),
    SaveData(),
};
// Row 4 is the one value here without FieldPlusLineIndex: giving it one would make it read past
// field 9 from the second line on.
constexpr Op kRecord5Type0[] = {
    Row(1, 1, AsIs, txt::bat::EventDate).FieldPlusLineIndex().CaptionAfterLineNumber(),
    Row(2, 5, AsIs, cap::R5Type0Row2).FieldPlusLineIndex(),
    Row(4, 9, AsIs, cap::R5Type0Row4),
    SaveData(),
};

// ---- record 1: No-load voltage under ranging ----------------------------------------

#define RECORD1_INFO_ROWS                                                                 \
    Caption(15, cap::R1Info1), Caption(16, cap::R1Info2), Caption(17, cap::R1Info3),      \
        Caption(18, cap::R1Info4)

// The line index picks the limit in row 2, in groups whose size depends on the type: four lines
// for type 1 (0 to 3, 4 to 7, from 8), three for type 8 (0 to 2, 3 to 5, from 6), and seven for
// the others (0 to 6, 7 to 13, from 14). Index 7 is thus DurationBelow115 for type 8 but
// DurationBelow122 for type 3. The star lines of row 4 keep the same steps: 4, 8, 12, then 1, 4,
// 7, then 1, 8, 15. ResetStarLine has to stay below the last op that tests the star line.
constexpr Op kRecord1Types1To8[] = {
    NoDataTest(1),
    Row(1, 1, AsIs, cap::DateTimeSec).Types(1),
    Row(1, 1, AsIs, cap::DateTimeMin).Types(2, 3, 4, 5, 7, 8),
    Row(1, 1, NoBlanksNoLeadZeros, cap::VehicleMileageKm).Types(4).When(Contains(1, "km")),
    Row(1, 1, NoBlanksNoLeadZeros, cap::MileageKm).Types(8).When(Contains(1, "km")),
    // row 2: the limit by line index
    Row(2, 2, NoLeadZeros, cap::DurationBelow125).Types(1).When(LineIndexTo(3)),
    Row(2, 2, NoLeadZeros, cap::DurationBelow122).Types(1).When(LineIndexFrom(4)).When(LineIndexTo(7)),
    Row(2, 2, NoLeadZeros, cap::DurationBelow115).Types(1).When(LineIndexFrom(8)),
    Row(2, 2, NoLeadZeros, cap::DurationBelow125).Types(2, 3, 4, 5, 7).When(LineIndexTo(6)),
    Row(2, 2, NoLeadZeros, cap::DurationBelow122).Types(2, 3, 4, 5, 7).When(LineIndexFrom(7)).When(LineIndexTo(13)),
    Row(2, 2, NoLeadZeros, cap::DurationBelow115).Types(2, 3, 4, 5, 7).When(LineIndexFrom(14)),
    Row(2, 2, NoLeadZeros, cap::DurationBelow125).Types(8).When(LineIndexTo(2)),
    Row(2, 2, NoLeadZeros, cap::DurationBelow122).Types(8).When(LineIndexFrom(3)).When(LineIndexTo(5)),
    Row(2, 2, NoLeadZeros, cap::DurationBelow115).Types(8).When(LineIndexFrom(6)),
    Style(2, 2).Grey().Types(7),
    Row(3, 3, NoLeadZeros, cap::BatterySequentialNumber),
    // row 4: only on the star lines of each type
    Row(4, 4, NoLeadZeros, cap::TotalBelow125).Grey().Types(1).When(NotEmpty(4)).When(StarLine(4)),
    Row(4, 4, NoLeadZeros, cap::TotalBelow122).Grey().Types(1).When(NotEmpty(4)).When(StarLine(8)),
    Row(4, 4, NoLeadZeros, cap::TotalBelow115).Grey().Types(1).When(NotEmpty(4)).When(StarLine(12)),
    Row(4, 4, NoLeadZeros, cap::TotalBelow125).Grey().Types(2, 5, 3, 7).When(NotEmpty(4)).When(StarLine(1)),
    Row(4, 4, NoLeadZeros, cap::TotalBelow122).Grey().Types(2, 5).When(NotEmpty(4)).When(StarLine(8)),
    Row(4, 4, NoLeadZeros, cap::TotalBelow115).Grey().Types(2, 5).When(NotEmpty(4)).When(StarLine(15)),
    Row(4, 4, NoLeadZeros, cap::TotalAllRegistrations).Grey().Types(4).When(NotEmpty(4)).When(StarLine(1)),
    Row(4, 4, NoLeadZeros, cap::TotalBelow122).Yellow().Hint(hint::WearHint122).Types(3, 7, 4)
        .When(NotEmpty(4)).When(StarLine(8)),
    Row(4, 4, NoLeadZeros, cap::TotalBelow115).Yellow().Hint(hint::WearHint115).Types(3, 7, 4)
        .When(NotEmpty(4)).When(StarLine(15)),
    Row(4, 4, NoLeadZeros, cap::TotalBelow125).Grey().Types(8).When(NotEmpty(4)).When(StarLine(1)),
    Row(4, 4, NoLeadZeros, cap::TotalBelow122).Grey().Types(8).When(NotEmpty(4)).When(StarLine(4)),
    Row(4, 4, NoLeadZeros, cap::TotalBelow115).Grey().Types(8).When(NotEmpty(4)).When(StarLine(7)),
    ResetStarLine().When(NotEmpty(4)),
    SaveData(),
    RECORD1_INFO_ROWS,
    Style(15, 15).Bold().Types(3),
    Style(15, 18).Bold().Types(7),
};

// There are only two limits here, and they change after line index 5: index 5 still reads
// TotalBelow122, index 6 reads TotalBelow116. Field 2 holds the date and field 1 the counter, so
// the no-data test looks at field 2. The info captions come after SaveData, as in the other tables
// of this record, and so are added once the decoded rows have been handed over.
constexpr Op kRecord1Types6And9[] = {
    NoDataTest(2),
    Row(1, 2, AsIs, cap::DateTimeMin),
    Row(2, 1, NoLeadZeros, cap::CycleCounter),
    Row(3, 3, NoLeadZeros, cap::TotalBelow122).When(LineIndexTo(5)),
    Row(3, 3, NoLeadZeros, cap::TotalBelow116).When(LineIndexFrom(6)),
    Row(4, 4, NoLeadZeros, cap::BatterySequentialNumber),
    Row(5, 5, NoLeadZeros, cap::NoLoadInstances).Grey().When(NotEmpty(5)),
    SaveData(),
    RECORD1_INFO_ROWS,
};

// The no-data test is given its own text, "2000-", in place of the default that the one-argument
// form uses. Field 1 has no row here, so from row 1 on each row shows the field one higher, and
// the split after line index 5 applies to row 2 instead of row 3.
constexpr Op kRecord1Type11[] = {
    NoDataTest(2, "2000-"),
    Row(1, 2, WithFileYear, cap::DateTimeMin),
    Row(2, 3, NoLeadZeros, cap::TotalBelow122).When(LineIndexTo(5)),
    Row(2, 3, NoLeadZeros, cap::TotalBelow116).When(LineIndexFrom(6)),
    Row(3, 4, NoLeadZeros, cap::BatterySequentialNumber),
    Row(4, 5, NoLeadZeros, cap::NoLoadInstances).Grey().When(NotEmpty(5)),
    SaveData(),
    RECORD1_INFO_ROWS,
};
#undef RECORD1_INFO_ROWS

// The error box is the only op: this type writes no rows and, having no SaveData, saves none.
constexpr Op kRecord1Type10[] = {
    ErrorBox(txt::bat::DataMissing),
};

// ---- record 2: No-load current over ranging ----------------------------------------

#define RECORD2_INFO_ROWS                                                                 \
    Caption(15, cap::R2Info1).Bold(), Caption(16, cap::R2Info2).Bold(),                   \
        Caption(17, cap::R2Info3).Bold(), Caption(18, cap::R2Info4).Bold()

// Row 5 and the hook after it carry the same test, and both are needed: without a field 5 there is
// no new caption to store. The hook stands between the row and SaveData, so the stored caption is
// the one just written.
constexpr Op kRecord2Type1[] = {
    NoDataTest(1),
    Row(1, 1, AsIs, cap::DateTimeSec),
    Row(2, 2, NoLeadZeros, cap::StandingTimeRegulation).Grey(),
    Row(3, 3, NoLeadZeros, cap::MeanDischarge),
    Row(4, 4, NoLeadZeros, cap::BatterySequentialNumber),
    Row(5, 5, NoLeadZeros, cap::QuiescentTooHigh).Grey().When(NotEmpty(5)),
    Call(StoreRow5CaptionNow).When(NotEmpty(5)),
    SaveData(),
    RECORD2_INFO_ROWS,
};

// The lines of this type have no field for the gear, so the battery number is field 6 and the last
// value field 7, each one lower than in the table for types 3 to 8. That is why the type has a
// table of its own.
constexpr Op kRecord2Type2[] = {
    NoDataTest(1),
    Row(1, 1, AsIs, cap::DateTimeMin),
    Row(2, 2, NoLeadZeros, cap::LatestIncreasedQuiescent).Grey(),
    Row(3, 3, NoLeadZeros, cap::ActualSocQe),
    Row(4, 4, NoLeadZeros, cap::AvgQuiescentLastStand).GreyColour(),
    Row(5, 5, AsIs, cap::ActivationOfLights).Yellow().Hint(hint::LightsHint6),
    Row(6, 6, NoLeadZeros, cap::BatterySequentialNumber),
    Row(7, 7, NoLeadZeros, cap::QuiescentTooHigh).Grey().When(NotEmpty(7)),
    SaveData(),
    RECORD2_INFO_ROWS,
};

// Types 4 and 8 both may carry a mileage in field 1, but treat it differently: type 4 writes the
// date row first and then replaces it with the mileage, while type 8 shows the date caption with
// the "no data" message. An empty record ends type 4 at once; type 8 jumps to SaveData and so
// still gets the info captions that follow it. The empty-record tests have to come first, before
// any row is written.
constexpr Op kRecord2Types3To8[] = {
    EmptyRecordTest(EmptyWhen::Either, AfterEmpty::EndBranch).Types(4),
    EmptyRecordTest(EmptyWhen::Both, AfterEmpty::SkipToSaveData).Types(8),
    NoDataTest(1),
    Row(1, 1, AsIs, cap::DateTimeMin).Types(3, 4, 5, 7),
    Row(1, 1, NoBlanksNoLeadZeros, cap::VehicleMileageKm).Types(4).When(Contains(1, "km")),
    Row(1, 1, AsIs, cap::DateTimeMin).Types(8).When(Lacks(1, "km")),
    Caption(1, cap::DateTimeMin).Types(8).When(Contains(1, "km")),
    NoDataMessage().Types(8).When(Contains(1, "km")),
    Row(2, 2, NoLeadZeros, cap::LatestIncreasedQuiescent).Grey().Types(3, 7, 8),
    Row(2, 2, NoLeadZeros, cap::StandingTimeRegulation).Grey().Types(4, 5),
    Row(3, 3, NoLeadZeros, cap::ActualSocQe),
    Row(4, 4, NoLeadZeros, cap::AvgQuiescentLastStand).GreyColour(),
    Row(5, 5, AsIs, cap::ActivationOfLights).Yellow().Hint(hint::LightsHint6).Types(3, 7, 8),
    Row(5, 5, AsIs, cap::ActivationOfLights).Yellow().Hint(hint::LightsHint7).Types(5),
    Row(5, 5, AsIs, cap::CarStatus).Yellow().Hint(hint::CarStatusHint7).Types(4),
    Row(6, 6, NoLeadZeros, cap::GearSelectorP).Types(3, 4),
    Row(6, 6, NoLeadZeros, cap::GearSelected).Types(5, 7, 8),
    Row(7, 7, NoLeadZeros, cap::BatterySequentialNumber),
    Row(8, 8, NoLeadZeros, cap::QuiescentTooHigh).Grey().Types(3, 5, 7, 8).When(NotEmpty(8)),
    Row(8, 8, NoLeadZeros, cap::TotalAllRegistrations).Grey().Types(4).When(NotEmpty(8)),
    SaveData(),
    RECORD2_INFO_ROWS,
};

// Fields 1 and 2 change places in the first two rows, and from row 3 on row and field agree. Only
// the last row depends on its field being filled, so a line without field 8 ends at the battery
// number.
constexpr Op kRecord2Types6And9[] = {
    NoDataTest(2),
    Row(1, 2, AsIs, cap::DateTimeMin),
    Row(2, 1, NoLeadZeros, cap::CycleCounter),
    Row(3, 3, NoLeadZeros, cap::LatestIncreasedQuiescent),
    Row(4, 4, NoLeadZeros, cap::ChargingAtIncreased),
    Row(5, 5, NoLeadZeros, cap::RegisteredQuiescentmA),
    Row(6, 6, NoLeadZeros, cap::CarStatus),
    Row(7, 7, NoLeadZeros, cap::BatterySequentialNumber),
    Row(8, 8, NoLeadZeros, cap::QuiescentTooHigh).When(NotEmpty(8)),
    SaveData(),
    RECORD2_INFO_ROWS,
};

// The counter in field 1 is not shown, which moves every value up one row against types 6 and 9:
// the car status, field 6 in both, stands in row 5 here and in row 6 there. Row 8 takes a further
// field 9 when the line has one.
constexpr Op kRecord2Type11[] = {
    NoDataTest(2),
    Row(1, 2, WithFileYear, cap::DateTimeMin),
    Row(2, 3, NoLeadZeros, cap::LatestIncreasedQuiescent),
    Row(3, 4, NoLeadZeros, cap::ChargingAtIncreased),
    Row(4, 5, NoLeadZeros, cap::RegisteredQuiescentmA),
    Row(5, 6, AsIs, cap::CarStatus),
    Row(6, 7, NoLeadZeros, cap::BatterySequentialNumber),
    Row(7, 8, NoLeadZeros, cap::QuiescentTooHigh).When(NotEmpty(8)),
    Row(8, 9, NoLeadZeros, cap::Unknown).When(NotEmpty(9)),
    SaveData(),
    RECORD2_INFO_ROWS,
};
#undef RECORD2_INFO_ROWS

// ---- record 3: Shut-off stage history ---------------------------------------------

constexpr Op kRecord3Type1[] = {
    NoDataTest(9),
    Row(1, 9, AsIs, cap::DateTimeSec),
    Row(2, 1, NoLeadZeros, cap::MeanDischarge),
    Row(3, 2, NoLeadZeros, cap::AverageTotalCurrent),
    Row(4, 3, NoLeadZeros, cap::ActualBatteryCurrent),
    Row(5, 4, NoLeadZeros, cap::SocPercent),
    Row(6, 5, NoLeadZeros, cap::BatteryResistance),
    Row(7, 6, NoLeadZeros, cap::EnergyThroughput),
    Row(8, 7, NoLeadZeros, cap::EnergyBalance),
    Row(9, 8, NoLeadZeros, cap::MileageKm),
    Row(10, 10, AsIs, cap::ActivationOfLights).Yellow().Hint(hint::LightsHint7),
    Row(11, 11, AsIs, cap::TimeIgnitionOn),
    Row(12, 12, AsIs, cap::TimeCanAlive),
    Row(13, 13, NoLeadZeros, cap::StandingTimeMax),
    Row(14, 14, NoLeadZeros, cap::CanOnOffCycles),
    Row(15, 15, NoLeadZeros, cap::Terminal15Cycles),
    Row(16, 16, NoLeadZeros, cap::BreakdownEntries),
    Row(17, 17, NoLeadZeros, cap::ChangedBatteries),
    SaveData(),
};

// For type 8 the order of the four level ops matters. A "T" becomes "4", the row op finds the hint
// for 4, the field goes back to "T", and the second row op writes the value again, now as "T". A
// field that came as "4" ends the same way. Without the first step "T" would reach the number
// lookup; without the last, the row would still show "4". The second row op passes no caption,
// since the first has already set it. The other types run only the first row op.
constexpr Op kRecord3Types2To8[] = {
    NoDataTest(1),
    Row(1, 1, AsIs, cap::DateTimeMin),
    Row(1, 1, NoBlanksNoLeadZeros, cap::VehicleMileageKm).Types(8).When(Contains(1, "km")),
    // the shut-off level row: type 8 shows transport mode as "T" whichever way it came
    Call(ShutOffLevelTAsFour).Types(8),
    Row(2, 2, NoLeadZeros, cap::ShutOffLevel).Yellow().HintByNumber(kShutOffLevelHints),
    Call(ShutOffLevelFourAsT).Types(8),
    Row(2, 2, NoLeadZeros, nullptr).Types(8),
    Row(3, 3, NoLeadZeros, cap::ShutOffAuxHeaterBem).Yellow(),
    Row(4, 4, NoLeadZeros, cap::SocPercent),
    Row(5, 5, NoLeadZeros, cap::ActualSocQe),
    Row(6, 6, NoLeadZeros, cap::ActualBatteryCurrent),
    Row(7, 7, AsIs, cap::ActivationOfLights).Yellow().Hint(hint::LightsHint6).Types(2, 3, 7, 8),
    Row(7, 7, AsIs, cap::ActivationOfLights).Yellow().Hint(hint::LightsHint7).Types(5),
    Row(8, 8, NoLeadZeros, cap::GearSelected).Types(5),
    Row(8, 8, NoLeadZeros, cap::AuxHeater).Types(2, 3, 7, 8),
    Row(9, 9, NoLeadZeros, cap::TimeIgnitionOn).Grey().Types(2),
    Row(9, 9, NoLeadZeros, cap::GearSelectorP).Types(3, 7, 8),
    Row(9, 9, NoLeadZeros, cap::AuxHeater).Types(5),
    Row(10, 10, NoLeadZeros, cap::TimeIgnitionOn).Grey().Types(3, 5, 7, 8),
    Row(11, 11, NoLeadZeros, cap::TimeCanAlive).Grey().Types(3, 5, 7, 8),
    SaveData(),
};

// Here "T" is turned into "4" for the hint and not turned back, so transport mode shows as 4
// whichever way it was written. Field 6 holds the car status where the other types have the
// battery current, so the rows from 6 on do not line up with theirs. The mileage row follows the
// date row because it has to replace it.
constexpr Op kRecord3Type4[] = {
    NoDataTest(1),
    Row(1, 1, AsIs, cap::DateTimeMin),
    Row(1, 1, NoBlanksNoLeadZeros, cap::VehicleMileageKm).When(Contains(1, "km")),
    Call(ShutOffLevelTAsFour),
    Row(2, 2, NoLeadZeros, cap::ShutOffLevel).Yellow().HintByNumber(kShutOffLevelHints),
    Row(3, 3, NoLeadZeros, cap::ShutOffAuxHeaterBem),
    Row(4, 4, NoLeadZeros, cap::SocPercent),
    Row(5, 5, NoLeadZeros, cap::ActualSocQe),
    Row(6, 6, AsIs, cap::CarStatus).Yellow().Hint(hint::CarStatusHint7),
    Row(7, 7, NoLeadZeros, cap::GearSelectorP),
    Row(8, 8, NoLeadZeros, cap::AuxHeater),
    Row(9, 9, NoLeadZeros, cap::TimeIgnitionOn),
    Row(10, 10, NoLeadZeros, cap::TimeCanAlive),
    SaveData(),
};

// The car status in row 8 is written out by Binary16, and its hint is the one made for that form;
// the two belong together and have to be changed together. The on-time rows 10 and 11 are plain
// here, without the grey they have in the table for types 2 to 8.
constexpr Op kRecord3Types6And9[] = {
    NoDataTest(2),
    Row(1, 2, AsIs, cap::DateTimeMin),
    Row(2, 1, NoLeadZeros, cap::CycleCounter),
    Row(3, 3, NoLeadZeros, cap::RmsStep),
    Row(4, 4, AsIs, cap::AuxHeaterProhibition),
    Row(5, 5, AsIs, cap::Kl15Recommendation),
    Row(6, 6, NoLeadZeros, cap::SocPercent),
    Row(7, 7, NoLeadZeros, cap::ChargingAtDisruption),
    Row(8, 8, Binary16, cap::CarStatus).Yellow().Hint(hint::CarStatusHint16),
    Row(9, 9, AsIs, cap::AuxHeater),
    Row(10, 10, NoLeadZeros, cap::TimeIgnitionOn),
    Row(11, 11, NoLeadZeros, cap::TimeCanAlive),
    SaveData(),
};

// Row n shows field n + 1, since the counter in field 1 is left out. The car status keeps the
// number from the file, without its zeros, and gets no hint, because it is not spread into binary
// digits as in types 6 and 9.
constexpr Op kRecord3Type11[] = {
    NoDataTest(2),
    Row(1, 2, WithFileYear, cap::DateTimeMin),
    Row(2, 3, NoLeadZeros, cap::RmsStep),
    Row(3, 4, AsIs, cap::AuxHeaterProhibition),
    Row(4, 5, AsIs, cap::Kl15Recommendation),
    Row(5, 6, NoLeadZeros, cap::SocPercent),
    Row(6, 7, AsIs, cap::ChargingAtDisruption),
    Row(7, 8, NoLeadZeros, cap::CarStatus),
    Row(8, 9, AsIs, cap::AuxHeater),
    Row(9, 10, NoLeadZeros, cap::TimeIgnitionOn),
    Row(10, 11, NoLeadZeros, cap::TimeCanAlive),
    SaveData(),
};

// ---- record 4: Battery change history ---------------------------------------------

constexpr Op kRecord4Type1[] = {
    NoDataTest(5),
    Row(1, 5, AsIs, cap::DateTimeSec),
    Row(2, 1, NoLeadZeros, cap::ShutOffLevel).Yellow().HintByNumber(kShutOffStageHints),
    Row(3, 2, NoLeadZeros, cap::ShutOffReasonBem).Yellow().Hint(hint::ShutOffReasonHint),
    Row(4, 3, NoLeadZeros, cap::MeanDischarge),
    Row(5, 4, AsIs, cap::SocPercent),
    Row(6, 6, AsIs, cap::ActivationOfLights).Yellow().Hint(hint::LightsHint7),
    Row(7, 7, NoLeadZeros, cap::TimeIgnitionOn),
    SaveData(),
};

// Row 3 is the difficult one. Type 2 always gives a part number and type 7 always a capacity;
// types 3, 4 and 8 decide by the form of the field, and as each pair tests If and IfNot of the
// same rule, exactly one op applies. For type 8, "000915105" has nine characters and no dash and
// shows as part number 915105, while "0092" is too short and shows as capacity 92. An empty field
// counts as a capacity. Type 3 keeps the zeros of a part number and drops the dash of a capacity.
constexpr Op kRecord4Types2To8[] = {
    EmptyRecordTest(EmptyWhen::Both, AfterEmpty::EndBranch).Types(4),
    NoDataTest(1),
    Row(1, 1, AsIs, cap::DateTimeMin),
    Row(1, 1, NoBlanksNoLeadZeros, cap::VehicleMileageKm).Types(4, 8).When(Contains(1, "km")),
    Row(2, 2, NoLeadZeros, cap::BatterySequentialNumber).Yellow().Hint(hint::BatteryCodeHint).Types(2, 3, 7, 8),
    Row(2, 2, NoLeadZeros, cap::BatterySequentialNumber).Types(4),
    // row 3: the battery, as a part number or as a capacity
    Row(3, 3, AsIs, cap::BatteryPartNumber).Yellow().Hint(hint::BatteryPartNumberHint).Types(2),
    Row(3, 3, NoLeadZeros, cap::BatteryCapacity).Yellow().Hint(hint::BatteryPartNumberHint).CapacityCaption()
        .Types(7),
    Row(3, 3, AsIs, cap::BatteryPartNumber).Yellow().Hint(hint::BatteryPartNumberHint).Types(3)
        .When(If(BatteryPartNumberForm)),
    Row(3, 3, NoDashNoLeadZeros, cap::BatteryCapacity).Yellow().Hint(hint::BatteryPartNumberHint).CapacityCaption()
        .Types(3).When(IfNot(BatteryPartNumberForm)),
    Row(3, 3, NoLeadZeros, cap::BatteryPartNumber).Yellow().Hint(hint::BatteryPartNumberHint).Types(8, 4)
        .When(If(BatteryPartNumberForm)),
    Row(3, 3, NoLeadZeros, cap::BatteryCapacity).Yellow().Hint(hint::BatteryPartNumberHint).CapacityCaption()
        .Types(8).When(IfNot(BatteryPartNumberForm)),
    Row(3, 3, NoLeadZeros, cap::BatteryCapacity).Yellow().Hint(hint::BatteryCodeHint).CapacityCaption()
        .Types(4).When(IfNot(BatteryPartNumberForm)),
    Row(4, 4, AsIs, cap::ManufacturerNumber).Yellow().Hint(hint::BatteryMakerHint),
    Row(5, 5, AsIs, cap::BatterySerialNumber),
    Row(6, 6, NoLeadZeros, cap::BalanceFromNew),
    Row(7, 7, NoLeadZeros, cap::EnergyThroughput).Yellow().Hint(hint::ThroughputWearHint),
    Row(8, 8, NoLeadZeros, cap::Temperature45to60),
    Row(9, 9, NoLeadZeros, cap::Temperature60to75).Yellow().Hint(hint::TemperatureHint60),
    Row(10, 10, NoLeadZeros, cap::Temperature75).Yellow().Hint(hint::TemperatureHint75),
    SaveData(),
};

// This type has no row for Temperature45to60: its field 8 is already Temperature60to75, so the
// temperatures sit one row higher than in the table above and row 10 is free for
// RecuperationOverrun. Field 3 is always read as a capacity, with no test for a part number.
constexpr Op kRecord4Type5[] = {
    NoDataTest(1),
    Row(1, 1, AsIs, cap::DateTimeSec),
    Row(2, 2, NoLeadZeros, cap::BatterySequentialNumber).Yellow().Hint(hint::BatteryCodeHint),
    Row(3, 3, NoDashNoLeadZeros, cap::BatteryCapacity).Yellow().Hint(hint::BatteryPartNumberHint).CapacityCaption(),
    Row(4, 4, AsIs, cap::ManufacturerNumber).Yellow().Hint(hint::BatteryMakerHint),
    Row(5, 5, AsIs, cap::BatterySerialNumber),
    Row(6, 6, NoLeadZeros, cap::BalanceFromNew),
    Row(7, 7, NoLeadZeros, cap::EnergyThroughput),
    Row(8, 8, AsIs, cap::Temperature60to75),
    Row(9, 9, AsIs, cap::Temperature75),
    Row(10, 10, AsIs, cap::RecuperationOverrun),
    SaveData(),
};

// Field 5 holds the battery technology, which the older layouts above do not have, so maker and
// serial number move down to rows 6 and 7. The temperatures are three numbered steps here, fields
// 10 to 12, and not the fixed ranges of types 2 to 8.
constexpr Op kRecord4Types6And9[] = {
    NoDataTest(2),
    Row(1, 2, AsIs, cap::DateTimeMin),
    Row(2, 1, NoLeadZeros, cap::CycleCounter),
    Row(3, 3, NoLeadZeros, cap::BatterySequentialNumber).Yellow().Hint(hint::BatteryCodeHint),
    Row(4, 4, NoLeadZeros, cap::BatteryCapacity).Yellow().Hint(hint::BatteryPartNumberHint).CapacityCaption(),
    Row(5, 5, NoLeadZeros, cap::BatteryTechnology).Yellow().Hint(hint::TechnologyHint),
    Row(6, 6, AsIs, cap::ManufacturerNumber).Yellow().Hint(hint::BatteryMakerHint),
    Row(7, 7, AsIs, cap::BatterySerialNumber),
    Row(8, 8, AsIs, cap::BalanceFromNew),
    Row(9, 9, NoLeadZeros, cap::EnergyThroughput),
    Row(10, 10, NoLeadZeros, cap::TemperatureStep1),
    Row(11, 11, NoLeadZeros, cap::TemperatureStep2),
    Row(12, 12, NoLeadZeros, cap::TemperatureStep3),
    SaveData(),
};

// The date comes from field 2 with the file's year, and field 1 is not shown, so each row takes
// the field one higher: row 2 shows field 3 and row 10 shows field 11, the last one read.
constexpr Op kRecord4Type11[] = {
    NoDataTest(2),
    Row(1, 2, WithFileYear, cap::DateTimeMin),
    Row(2, 3, NoLeadZeros, cap::BatterySequentialNumber).Yellow().Hint(hint::BatteryCodeHint),
    Row(3, 4, NoLeadZeros, cap::BatteryCapacity).Yellow().Hint(hint::BatteryPartNumberHint).CapacityCaption(),
    Row(4, 5, NoLeadZeros, cap::BatteryTechnology).Yellow().Hint(hint::TechnologyHint),
    Row(5, 6, AsIs, cap::ManufacturerNumber).Yellow().Hint(hint::BatteryMakerHint),
    Row(6, 7, AsIs, cap::EnergyThroughput),
    Row(7, 8, AsIs, cap::BalanceFromNew),
    Row(8, 9, NoLeadZeros, cap::EnergyThroughput),
    Row(9, 10, NoLeadZeros, cap::TemperatureStep1),
    Row(10, 11, NoLeadZeros, cap::TemperatureStep2),
    SaveData(),
};

// ---- record 5: Energy-critical vehicle states (shutdowns) ---------------------------

constexpr Op kRecord5Type1[] = {
    NoDataTest(3),
    Row(1, 3, AsIs, cap::DateTimeSec),
    Row(2, 1, NoLeadZeros, cap::BatterySequentialNumber),
    Row(3, 2, AsIs, cap::BatterySerialNumber),
    Row(4, 4, NoLeadZeros, cap::BalanceFromNew).When(Contains(4, "00000")),
    Row(4, 4, NoLeadZeros, cap::EnergyBalanceForBattery).When(Lacks(4, "00000")),
    Row(5, 5, NoLeadZeros, cap::EnergyThroughput),
    SaveData(),
};

// Row and field agree throughout, but the fields do not line up with the table for types 3 to 8,
// which has ActualVoltage and EnergyBalanceUntilNoStart in between: the mileage is field 9 here
// and field 11 there. The gear field adds one more, so TimeIgnitionOn is field 11 here and 14
// there. Captions therefore cannot be copied from one table to the other by row number.
constexpr Op kRecord5Type2[] = {
    NoDataTest(1),
    Row(1, 1, AsIs, cap::DateTimeMin),
    Row(2, 2, NoLeadZeros, cap::AvgQuiescentLastStand),
    Row(3, 3, NoLeadZeros, cap::AvgTotalCurrentLastStand),
    Row(4, 4, NoLeadZeros, cap::ActualBatteryCurrent),
    Row(5, 5, NoLeadZeros, cap::ActualSocQe),
    Row(6, 6, NoLeadZeros, cap::BatteryResistance),
    Row(7, 7, NoLeadZeros, cap::EnergyThroughput),
    Row(8, 8, NoLeadZeros, cap::BalanceFromNew),
    Row(9, 9, NoLeadZeros, cap::MileageKm),
    Row(10, 10, AsIs, cap::ActivationOfLights).Yellow().Hint(hint::LightsHint6),
    Row(11, 11, NoLeadZeros, cap::TimeIgnitionOn).Grey(),
    Row(12, 12, NoLeadZeros, cap::TimeCanAlive),
    Row(13, 13, NoLeadZeros, cap::StandingTimeMax),
    Row(14, 14, NoLeadZeros, cap::TransitionsCanOffOn),
    Row(15, 15, NoLeadZeros, cap::Terminal15Cycles).Grey(),
    Row(16, 16, NoLeadZeros, cap::TransitionsStartingAbility).Grey(),
    SaveData(),
};

// The .Types lists of each row divide types 3, 5, 7 and 8 without overlap, so every type gets one
// wording per row. When a type is moved to another wording, it has to leave the first list as
// well, or the lower op wins. Row 1 splits type 8 once more: a date is shown as it is, while a
// "km" field gets the date caption and the "no data" message. An empty record of type 8 ends
// before anything is written.
constexpr Op kRecord5Types3To8[] = {
    EmptyRecordTest(EmptyWhen::Both, AfterEmpty::EndBranch).Types(8),
    NoDataTest(1),
    Row(1, 1, AsIs, cap::DateTimeMin).Types(3, 5, 7),
    Row(1, 1, AsIs, cap::DateTimeMin).Types(8).When(Lacks(1, "km")),
    Caption(1, cap::DateTimeMin).Types(8).When(Contains(1, "km")),
    NoDataMessage().Types(8).When(Contains(1, "km")),
    Row(2, 2, NoLeadZeros, cap::QuiescentCalculated).Grey().Types(3, 7, 8),
    Row(2, 2, NoLeadZeros, cap::AvgQuiescentLastStand).Grey().Types(5),
    Row(3, 3, NoLeadZeros, cap::TotalCurrentCalculated).Grey().Types(3, 7, 8),
    Row(3, 3, NoLeadZeros, cap::AvgTotalCurrentLastStand).Grey().Types(5),
    Row(4, 4, NoLeadZeros, cap::ActualBatteryCurrent).Grey(),
    Row(5, 5, NoLeadZeros, cap::ActualVoltage).Types(3, 7, 8),
    Row(5, 5, AsIs, cap::ActualVoltage).Types(5),
    Row(6, 6, NoLeadZeros, cap::ActualSocQe).Types(3, 7, 8),
    Row(6, 6, AsIs, cap::ActualSocQe).Types(5),
    Row(7, 7, NoLeadZeros, cap::BatteryResistance),
    Row(8, 8, NoLeadZeros, cap::EnergyBalanceUntilNoStart).Grey(),
    Row(9, 9, NoLeadZeros, cap::EnergyThroughput),
    Row(10, 10, NoLeadZeros, cap::BalanceFromNew),
    Row(11, 11, NoLeadZeros, cap::MileageKm),
    Row(12, 12, AsIs, cap::ActivationOfLights).Yellow().Hint(hint::LightsHint6).Types(3, 7, 8),
    Row(12, 12, AsIs, cap::ActivationOfLights).Yellow().Hint(hint::LightsHint7).Types(5),
    Row(13, 13, AsIs, cap::GearSelectorP).Types(3),
    Row(13, 13, AsIs, cap::GearSelected).Types(5, 7, 8),
    Row(14, 14, NoLeadZeros, cap::TimeIgnitionOn).Grey().Types(3, 5, 7),
    Row(14, 14, NoLeadZeros, cap::TimeIgnitionOn).Types(8),
    Row(15, 15, NoLeadZeros, cap::TimeCanAlive).Grey().Types(3, 7),
    Row(15, 15, NoLeadZeros, cap::TimeCanAlive).Types(5, 8),
    Row(16, 16, NoLeadZeros, cap::StandingImmobilization).Types(3),
    Row(16, 16, NoLeadZeros, cap::StandingTimeMax).Types(5, 7, 8),
    Row(17, 17, NoLeadZeros, cap::TransitionsCanOffOn).Types(3, 7, 8),
    Row(17, 17, NoLeadZeros, cap::CanOnOffCycles).Types(5),
    Row(18, 18, NoLeadZeros, cap::TransitionsTerminal15).Grey().Types(3, 7, 8),
    Row(18, 18, NoLeadZeros, cap::Terminal15Cycles).Grey().Types(5),
    Row(19, 19, NoLeadZeros, cap::TransitionsStartAbility).Grey().Types(3, 7, 8),
    Row(19, 19, NoLeadZeros, cap::TransitionsStartingAbility).Grey().Types(5),
    SaveData(),
};

// A reason code in field 2 moves the current to row 3, and there is no row for the total or
// battery current, so this type cannot share the table above. A "km" field replaces the date in
// row 1 and is shown as a mileage, where type 8 would show the message. The mileage op has to stay
// below the date op, which writes row 1 for both kinds of line.
constexpr Op kRecord5Type4[] = {
    EmptyRecordTest(EmptyWhen::Both, AfterEmpty::EndBranch),
    NoDataTest(1),
    Row(1, 1, AsIs, cap::DateTimeMin),
    Row(1, 1, NoBlanksNoLeadZeros, cap::VehicleMileageKm).When(Contains(1, "km")),
    Row(2, 2, NoLeadZeros, cap::ReasonForRegistration).Yellow().Hint(hint::Unknown),
    Row(3, 3, AsIs, cap::QuiescentCalculated),
    Row(4, 4, NoLeadZeros, cap::ActualVoltage),
    Row(5, 5, NoLeadZeros, cap::ActualSocQe),
    Row(6, 6, NoLeadZeros, cap::BatteryResistance),
    Row(7, 7, NoLeadZeros, cap::EnergyBalanceUntilNoStart),
    Row(8, 8, NoLeadZeros, cap::EnergyThroughput),
    Row(9, 9, NoLeadZeros, cap::BalanceFromNew),
    Row(10, 10, NoLeadZeros, cap::MileageKm),
    Row(11, 11, AsIs, cap::CarStatus).Yellow().Hint(hint::CarStatusHint7),
    Row(12, 12, AsIs, cap::GearSelectorP),
    Row(13, 13, AsIs, cap::CanActive),
    Row(14, 14, NoLeadZeros, cap::IgnitionActive),
    Row(15, 15, NoLeadZeros, cap::DurationTerm15Active),
    Row(16, 16, NoLeadZeros, cap::DurationCanActive),
    Row(17, 17, NoLeadZeros, cap::StandingImmobilization),
    Row(18, 18, NoLeadZeros, cap::TransitionsCanOffOn),
    Row(19, 19, NoLeadZeros, cap::TransitionsTerminal15),
    Row(20, 20, NoLeadZeros, cap::TransitionsVoltageLimit),
    SaveData(),
};

// After the swap of date and counter in the first two rows, row and field agree up to 17. The car
// status in row 12 goes through Binary16 and takes the hint for that form, as in record 3.
// TimeIgnitionOn uses GreyHintOnly, not the Grey of the older layouts.
constexpr Op kRecord5Types6And9[] = {
    NoDataTest(2),
    Row(1, 2, AsIs, cap::DateTimeMin),
    Row(2, 1, NoLeadZeros, cap::CycleCounter),
    Row(3, 3, AsIs, cap::ReasonForRegistration),
    Row(4, 4, NoLeadZeros, cap::MileageKm),
    Row(5, 5, NoLeadZeros, cap::AvgQuiescentLastStandmA),
    Row(6, 6, NoLeadZeros, cap::ActualVoltage),
    Row(7, 7, NoLeadZeros, cap::RegisteredChargingQe),
    Row(8, 8, NoLeadZeros, cap::BatteryResistance),
    Row(9, 9, AsIs, cap::EnergyBalanceThisStanding),
    Row(10, 10, NoLeadZeros, cap::EnergyThroughput),
    Row(11, 11, AsIs, cap::BalanceFromNew),
    Row(12, 12, Binary16, cap::CarStatus).Yellow().Hint(hint::CarStatusHint16),
    Row(13, 13, AsIs, cap::VehicleBusStatus),
    Row(14, 14, NoLeadZeros, cap::CanWakeUps),
    Row(15, 15, NoLeadZeros, cap::TimeIgnitionOn).GreyHintOnly(),
    Row(16, 16, NoLeadZeros, cap::TimeCanAlive),
    Row(17, 17, NoLeadZeros, cap::StandingTimeHours),
    SaveData(),
};

// The shift of one field holds to the end: row 16 shows field 17, and the Rows op fills rows 17 to
// 20 from fields 18 to 21. The car status is shown as the file has it, so it takes CarStatusHint7
// and not the hint that goes with Binary16.
constexpr Op kRecord5Type11[] = {
    NoDataTest(2),
    Row(1, 2, WithFileYear, cap::DateTimeMin),
    Row(2, 3, AsIs, cap::ReasonForRegistration),
    Row(3, 4, NoLeadZeros, cap::MileageKm),
    Row(4, 5, NoLeadZeros, cap::AvgQuiescentLastStandmA),
    Row(5, 6, NoLeadZeros, cap::ActualVoltage),
    Row(6, 7, NoLeadZeros, cap::RegisteredChargingQe),
    Row(7, 8, NoLeadZeros, cap::BatteryResistance),
    Row(8, 9, NoLeadZeros, cap::EnergyBalanceThisStanding),
    Row(9, 10, NoLeadZeros, cap::EnergyThroughput),
    Row(10, 11, NoLeadZeros, cap::BalanceFromNew),
    Row(11, 12, AsIs, cap::CarStatus).Yellow().Hint(hint::CarStatusHint7),
    Row(12, 13, AsIs, cap::VehicleBusStatus),
    Row(13, 14, AsIs, cap::CanWakeUps),
    Row(14, 15, AsIs, cap::TimeIgnitionOn),
    Row(15, 16, AsIs, cap::TimeCanAlive).GreyHintOnly(),
    Row(16, 17, AsIs, cap::StandingTimeHours),
    Rows(17, 20, 18, NoLeadZeros, cap::StandingTimeHours),
    SaveData(),
};

// Record 1 covers data types 0 to 11; records 2 to 5 cover the same types except 10. No pair of
// record and type appears twice, so the order of the entries has no effect. The type ranges in the
// table names are loose: kRecord3Types2To8 serves neither 4 nor 6, which have entries of their
// own. The lists here are what counts when a type is added or moved.
constexpr Branch kBranches[] = {
    {1, DataTypes(0), kRecord1Type0},
    {1, DataTypes(1, 2, 3, 4, 5, 7, 8), kRecord1Types1To8},
    {1, DataTypes(6, 9), kRecord1Types6And9},
    {1, DataTypes(10), kRecord1Type10},
    {1, DataTypes(11), kRecord1Type11},
    {2, DataTypes(0), kRecord2Type0},
    {2, DataTypes(1), kRecord2Type1},
    {2, DataTypes(2), kRecord2Type2},
    {2, DataTypes(3, 4, 5, 7, 8), kRecord2Types3To8},
    {2, DataTypes(6, 9), kRecord2Types6And9},
    {2, DataTypes(11), kRecord2Type11},
    {3, DataTypes(0), kRecord3Type0},
    {3, DataTypes(1), kRecord3Type1},
    {3, DataTypes(2, 3, 5, 7, 8), kRecord3Types2To8},
    {3, DataTypes(4), kRecord3Type4},
    {3, DataTypes(6, 9), kRecord3Types6And9},
    {3, DataTypes(11), kRecord3Type11},
    {4, DataTypes(0), kRecord4Type0},
    {4, DataTypes(1), kRecord4Type1},
    {4, DataTypes(2, 3, 4, 7, 8), kRecord4Types2To8},
    {4, DataTypes(5), kRecord4Type5},
    {4, DataTypes(6, 9), kRecord4Types6And9},
    {4, DataTypes(11), kRecord4Type11},
    {5, DataTypes(0), kRecord5Type0},
    {5, DataTypes(1), kRecord5Type1},
    {5, DataTypes(2), kRecord5Type2},
    {5, DataTypes(3, 5, 7, 8), kRecord5Types3To8},
    {5, DataTypes(4), kRecord5Type4},
    {5, DataTypes(6, 9), kRecord5Types6And9},
    {5, DataTypes(11), kRecord5Type11},
};

}  // namespace

// The array has static storage, so the span and the op tables its entries refer to stay valid for
// the whole run. The file for records 12 to 18 has an array of the same name; the unnamed
// namespaces keep the two apart.
std::span<const Branch> Records1To5Branches() { return kBranches; }

}  // namespace ostrevik::bat
