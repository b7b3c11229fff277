/*
 * Holds read-only display text as compile-time pointers, grouped into row captions, event messages
 * and hints. Nothing is computed, and because the variables are inline, the header can be included
 * in many sources without duplicate definitions. Units and date layouts are written into the
 * captions, so code that formats a value must agree with the caption it is shown under. Namespaces
 * named cap and hint also exist in the table for records 12 to 18; using directives for both outer
 * namespaces make a bare cap:: ambiguous.
 */
#pragma once
// The string table of the battery history window, continued: the captions and
// hints that only records 6 to 11 (trips, standing phases, battery
// manipulation, aging, energy management, recuperation) show. UTF-8 literals,
// as in strings_battery12v.h, whose shared captions these records use too.
//
// A caption written with " ?" at its end is the table text followed by the
// fixed " ?" the window appends where the meaning of a value is uncertain.

namespace ostrevik::txt::bat::rec6to11 {

namespace cap {
// Trips and standing phases.
inline constexpr const char* EnergyBalanceLastTrip = "Energy balance last trip [Ah]";
inline constexpr const char* LastTripTime = "Last trip time [h]";
// A separate literal, not built from LastTripTime, so a change of wording has to be made in both.
inline constexpr const char* LastTripTimeQ = "Last trip time [h] ?";
inline constexpr const char* StartOfTrip = "Start of Trip - Date Time 24h [YYYY-MM-DD,HH:MM:SS]";
inline constexpr const char* BatteryAcidTemperature = "Battery acid temperature [°C]";
inline constexpr const char* DurationLastDrive = "Duration of last drive [h]";
inline constexpr const char* StopPhasesDuration = "Duration for stop phases for last trip [h]";
inline constexpr const char* StopCount = "Number of stop for last trip";
inline constexpr const char* RegisteredChargingLastTrip = "Registered charging (Qe) - For last trip [Ah]";
inline constexpr const char* TemperatureAtTripStart = "Battery temperature at start of trip [°C]";
inline constexpr const char* TemperatureAtTripStartQ = "Battery temperature at start of trip [°C] ?";
inline constexpr const char* StartStopDuration = "Duration for Stop process (Start-Stop) for last trip [s]";
inline constexpr const char* StartStopCount = "Number of Stop process (Start-Stop) for last trip";
// The part after the point is minutes, not a decimal fraction: a drive of one and a half hours
// reads 01.30 here, but 1.5 under DurationLastDrive, which is in plain hours.
inline constexpr const char* DriveDuration = "Duration of the drive in hour.minutes [hh.mm]";
inline constexpr const char* StartOfParking = "Start of parking - Date Time 24h [YYYY-MM-DD,HH:MM:SS]";
inline constexpr const char* LastStandingDuration = "Duration for last standing time [h]";

// Battery manipulation.
inline constexpr const char* NextBatterySequentialNumber = "Next used Battery sequential number [#]";
inline constexpr const char* ShutOffMode = "1 / 4 / 7 (shut-off mode) ?";
// The mode chooses the counter caption: 1 and 2 go with ChargerCounter12, 4 goes with
// ChargerCounter4, and 7 has no counter caption of its own.
inline constexpr const char* ChargeModes = "1=Charge / 2=Charge / 4=Transport mode / 7 (shut-off mode) ?";
inline constexpr const char* Mode015 = "0 / 1 / 5 ?";
inline constexpr const char* ChargerCounter12 = "Charger connected counter (Max 99), if line 2 is: 1 or 2 ?";
inline constexpr const char* ChargerCounter4 = "Charger connected counter (Max 99), if line 2 is: 4 ?";
// The question mark stands at the front here, so a test for a trailing " ?" does not recognise
// this caption as uncertain.
inline constexpr const char* ChargerConnected =
    "? Battery charger connected - Date Time 24h [YYYY-MM-DD,HH:MM:SS]";
// A different layout from StartOfTrip: a hyphen instead of a comma between day and hour, and no
// seconds. One shared date format would not fit both captions.
inline constexpr const char* DateTimeMinQ = "Date Time 24h [YYYY-MM-DD-HH:MM] ?";
inline constexpr const char* BatterySequentialNumberQ = "Battery sequential number [#] ?";
// Equals late::cap::ActualBatteryVoltage with " ?" added; the two are independent literals and
// have to be reworded together.
inline constexpr const char* BatteryVoltageQ = "Actual Battery voltage at time for this registration [V] ?";
inline constexpr const char* UnknownChargeCount = "UnknownCharge count";
inline constexpr const char* ChargerDateNote = "Date and Time change when connected charger charge";

// Battery aging and the monthly check.
inline constexpr const char* AgeCharging = "Age in relation to charging [%]";
inline constexpr const char* AgePerformance = "Age in relation to performance [%]";
inline constexpr const char* MaxCapacity = "Max battery capacity [Ah] ?";
inline constexpr const char* MinCapacity = "Min battery capacity [Ah] ?";
inline constexpr const char* Lifetime = "Battery lifetime [h]";
inline constexpr const char* QuiescentVoltage = "Actual quiescent voltage [V] ?";
inline constexpr const char* MaxTemperature = "Max battery temperature [°C]";
inline constexpr const char* MinQuiescentVoltage = "Min quiescent voltage [V]";
inline constexpr const char* MaxQuiescentVoltage = "Max quiescent voltage [V]?";

// Dynamic energy management.
inline constexpr const char* IdleCounter1 = "Idle increase LLA (LeerLaufAnhebung) counter stage 1 [#]";
// Idle-increase times are in hours, but TripTimeFromStart and HeatingStage1Time are in minutes: 90
// minutes is 1.5 under this caption and 90 under those.
inline constexpr const char* IdleTime1 = "Idle increase (LLA) (LeerLaufAnhebung) stage 1 time [h]";
inline constexpr const char* IdleCounter2 = "Idle increase LLA (LeerLaufAnhebung) counter stage 2 [#]";
inline constexpr const char* IdleTime2 = "Idle increase (LLA) (LeerLaufAnhebung) stage 2 time [h]";
inline constexpr const char* TripTimeFromStart = "Time for last trip from start of engine [min.]";
inline constexpr const char* Blower1 = "Blower reducing stage 1 counter [#]";
inline constexpr const char* Blower2 = "Blower reducing stage 2 counter [#]";
inline constexpr const char* Blower3 = "Blower reducing stage 3 counter [#]";
inline constexpr const char* HeatingStage = "HLK (HeizLeistungsKontingentierung ?) stage [#]";
inline constexpr const char* HeatingStage1Time = "HLK (HeizLeistungsKontingentierung) stage 1 time [min.]";
inline constexpr const char* ExcessiveResistance =
    "Number >Excessive resistance of alternator and wiring to battery [#]";
inline constexpr const char* AlternatorVoltage = "Specified alternator voltage [V]";
inline constexpr const char* BatteryVoltage = "Battery voltage [V]";
inline constexpr const char* AlternatorCurrent = "Alternator current [A]";

// Recuperation.
inline constexpr const char* ShutOffStage1 = "Shut-off stage 1 active [counts]";
inline constexpr const char* ShutOffStage2 = "Shut-off stage 2 active [counts]";
inline constexpr const char* ShutOffStage3 = "Shut-off stage 3 active [counts]";
inline constexpr const char* ShutOffStage5 = "Shut-off stage 5 active [counts]";
inline constexpr const char* ShutOffStage6 = "Shut-off stage 6 active [counts]";
// Same text as info::BlowerReduction, trailing blank included; the two are separate literals, so a
// change to one leaves the other as it was.
inline constexpr const char* BlowerNote = "[Record: Reduction of cabin blower stage] ";
// The digits in the name are the voltage times ten, so 120 stands for 12.0V. There are steps for
// 12.0, 12.5 and 13.5, but none for 13.0.
inline constexpr const char* Pull120 = "Recuperation pull time 12.0V for last trip [min.]";
inline constexpr const char* Pull125 = "Recuperation pull time 12.5V for last trip [min.]";
inline constexpr const char* Pull135 = "Recuperation pull time 13.5V for last trip [min.]";
inline constexpr const char* CurrentRegulation = "Duration of current regulation for last trip [?]";
inline constexpr const char* EnergyCapacityRecuperation = "Energy capacity in recuperation phases [Ah]";
inline constexpr const char* EnergyConsumptionRecuperation = "Energy consumption in recuperation phases [Ah]";
inline constexpr const char* SocAtStart = "State Of Charge (SOC) at registration start [%]";
// Qe is a percentage here and in QeAtStop, whereas RegisteredChargingLastTrip uses the same symbol
// for an amount in Ah; the values are not interchangeable.
inline constexpr const char* QeAtStart = "Actual State Of Charge (Qe) at registration start [%]";
inline constexpr const char* SocAtStop = "State Of Charge (SOC) at registration stop [%]";
inline constexpr const char* QeAtStop = "Actual State Of Charge (Qe) at registration stop [%]";
inline constexpr const char* RecuperationCycles = "Number of recuperation cycles for last trip [#]";
inline constexpr const char* TotalRecuperationTime = "Total time for recuperation active [h]";
inline constexpr const char* TotalDrivingTime = "Total time for driving [h]";
// Differs from EnergyCapacityRecuperation only by the word "Total", as the consumption pair does,
// so mixing up the constants gives a plausible but wrong row title.
inline constexpr const char* TotalEnergyCapacityRecuperation = "Total energy capacity in recuperation phases [Ah]";
inline constexpr const char* TotalEnergyConsumptionRecuperation =
    "Total energy consumption in recuperation phases [Ah]";
}  // namespace cap

// Messages of the energy-management events.
namespace info {
// The blank at the end separates the message from text appended to it; AlternatorDrop has none, so
// anything put after that one must bring its own.
inline constexpr const char* IdleIncrease = "[Record: Increase of idle rpm] ";
inline constexpr const char* BlowerReduction = "[Record: Reduction of cabin blower stage] ";
inline constexpr const char* HeatingContingency = "[Record: Heating power contingency stage] ";
inline constexpr const char* AlternatorDrop = "[Alternator to battery voltage drop]";
}  // namespace info

namespace hint {
// Explains the sign of the energy balance: -2.5 Ah means the battery was discharged, +2.5 Ah that
// it was charged. Zero is not covered by the text.
inline constexpr const char* EnergyBalanceHint =
    "Negative energy balance means that battery is discharged\r\n"
    "Positive energy balance means that battery is charged";
// The install-date hint: the first line of the record, then the later ones.
inline constexpr const char* InstallDate = "Date when the battery was installed";
// The number of months is fixed in the text, so showing a different number of monthly rows
// requires changing this literal too.
inline constexpr const char* MonthlyCheckup = "Monthly checkup for last 11 months";
}  // namespace hint

}  // namespace ostrevik::txt::bat::rec6to11
