/*
 * Supplies fixed display text as named pointers to string literals, with no functions and no
 * changing state. Row captions, untranslated counter captions and multi-line hints sit in nested
 * namespaces, while the graph and printout texts sit directly in the outer one. The literals live
 * for the whole run, so a caller may keep a pointer but must not free it or write through it.
 * StopNotAllowed and RestartReason exist both as caption and as hint, so the nested namespace
 * decides which text is shown.
 */
#pragma once
// The string table of the battery history window, continued: the captions and
// hints of records 12 to 18 (start-stop, alternator faults, energy balance,
// counters, bus wake-ups, clock resets) and the texts of the graph and the
// printout. UTF-8 literals, converted with Ansi() where 8-bit text is needed.

namespace ostrevik::txt::bat::late {

// Captions of the decoded rows.
namespace cap {
inline constexpr const char* WildGuess = "Wild guess, has to be corrected/confirmed!";
inline constexpr const char* RestartReason = "Reason why requiring restart of engine";
inline constexpr const char* StopNotAllowed = "Reason why Stop of engine is not allowed";
// Carries no position number, although hint::StopNotAllowed has two Unknown positions; the text
// alone cannot tell which one was counted.
inline constexpr const char* UnknownCounts = "Unknown [counts]";
inline constexpr const char* TemperatureHighCounts = "Battery temperature too high [counts]";
inline constexpr const char* IdlingSpeedCounts = "Idling speed increase active [counts]";
inline constexpr const char* VoltageLowCounts = "Battery voltage low [counts]";
inline constexpr const char* StandingTimeShortCounts =
    "Calculated standing time until automatic restart too short [counts]";
inline constexpr const char* ConsumerCurrentCounts = "Consumer current too high [counts]";
inline constexpr const char* SocLowCounts = "Battery state of charge (SOC) too low [counts]";
inline constexpr const char* ConditionBadCounts = "Battery condition bad [counts]";
// The » takes two bytes in UTF-8, as does the degree sign below, so strlen() counts bytes, not
// characters: "[°C]" is four characters but five bytes. The literals have no u8 prefix, so the
// build must keep UTF-8 as its execution character set.
inline constexpr const char* EngineStartInformation = "» Engine start information";
inline constexpr const char* MaxBatteryTemperature = "Max battery temperature [°C]";
inline constexpr const char* ActualBatteryVoltage = "Actual Battery voltage at time for this registration [V]";
inline constexpr const char* SporadicAlternatorFaults = "Sporadic alternator faults";
// The same text stands in rec6to11::cap::LastTripTime, and DurationLastDrive is repeated there
// too; reword both tables together or the same quantity gets two names.
inline constexpr const char* LastTripTime = "Last trip time [h]";
inline constexpr const char* TotalRegistrations = "Total number of registrations [#]";
inline constexpr const char* DurationLastDrive = "Duration of last drive [h]";
inline constexpr const char* ElectricalSporadic = "Electrical alternator failure - sporadic";
inline constexpr const char* MechanicalSporadic = "Mechanical alternator failure - sporadic";
inline constexpr const char* ThermalSporadic = "Thermal alternator failure - sporadic";
inline constexpr const char* FailureDtc = "Alternator failure - DTC present";
inline constexpr const char* MechanicalDtc = "Mechanical alternator failure - DTC present";
inline constexpr const char* SignalUnrealistic = "Alternator signal - unrealistic";
inline constexpr const char* RegulatingVoltageUnrealistic = "Alternator regulating voltage - unrealistic";
// *Address* and x.xx are literal characters, not format specifiers; a printf-style call would
// insert no value here.
inline constexpr const char* BusKeeper = "Control module with *Address* that kept the bus awake for x.xx hours";
inline constexpr const char* ClockResets = "Number of date/time resets in the Instrument [#]";
inline constexpr const char* TimeBeforeReset =
    "This time stamp indicates the time in the dash panel insert prior to a reset";
inline constexpr const char* TimeAfterReset = "This time stamp indicates the set time after a reset";
}  // namespace cap

// Counter captions that are no string-table texts: they stay untranslated.
namespace fixed {
// The " ?" belongs to each literal in this group, so code that appends the mark itself would show
// it twice.
inline constexpr const char* IgnitionOnCounter = "Ignition ON counter ?";
inline constexpr const char* EngineStartCounter = "Engine start counter ?";
inline constexpr const char* TripCounter = "Trip counter ?";
inline constexpr const char* DrivingCounter = "Driving counter ?";
inline constexpr const char* CanOffOnCounter = "CAN-bus OFF>ON counter ?";
inline constexpr const char* CanWakeUp = "CAN-bus CAN wake up ?";
inline constexpr const char* IgnitionOffCounter = "Ignition OFF counter ?";
}  // namespace fixed

// Hints: lines joined by CR LF.
namespace hint {
// One flag per position, read from the left, and several can be set together: 1-0-0-0-0-0-0-1
// means SOC too low and battery temperature too high. The last line has no CR LF, so a line added
// after it needs the separator first.
inline constexpr const char* StopNotAllowed =
    "1-x-x-x-x-x-x-x = Battery state of charge (SOC) too low" "\r\n"
    "x-1-x-x-x-x-x-x = Unknown" "\r\n"
    "x-x-1-x-x-x-x-x = Battery condition bad" "\r\n"
    "x-x-x-1-x-x-x-x = Consumer current too high" "\r\n"
    "x-x-x-x-1-x-x-x = Calculated standing time until automatic restart too short" "\r\n"
    "x-x-x-x-x-1-x-x = Idling speed increase active" "\r\n"
    "x-x-x-x-x-x-1-x = Unknown" "\r\n"
    "x-x-x-x-x-x-x-1 = Battery temperature too high";
// Same layout as StopNotAllowed but other meanings, so the two cannot be swapped: position 4 is
// low voltage here and consumer current there, and low SOC is position 6 here but position 1
// there.
inline constexpr const char* RestartReason =
    "1-x-x-x-x-x-x-x = Unknown" "\r\n"
    "x-1-x-x-x-x-x-x = Unknown" "\r\n"
    "x-x-1-x-x-x-x-x = Unknown" "\r\n"
    "x-x-x-1-x-x-x-x = Low voltage" "\r\n"
    "x-x-x-x-1-x-x-x = Unknown" "\r\n"
    "x-x-x-x-x-1-x-x = Battery state of charge (SOC) too low" "\r\n"
    "x-x-x-x-x-x-1-x = Battery condition bad" "\r\n"
    "x-x-x-x-x-x-x-1 = High current consumption";
// Numbers the StopNotAllowed reasons from the right: code n is position 9 - n from the left, so 3
// is position 6, idling speed increase. Reordering one list alone breaks this match.
inline constexpr const char* StartStopReason =
    "1 = Battery temperature too high" "\r\n"
    "2 = Unknown" "\r\n"
    "3 = Idling speed increase active" "\r\n"
    "4 = Calculated standing time until automatic restart too short" "\r\n"
    "5 = Consumer current too high" "\r\n"
    "6 = Battery condition bad" "\r\n"
    "7 = Unknown" "\r\n"
    "8 = Battery state of charge (SOC) too low";
// Five positions instead of eight, again combinable: 0-1-0-0-1 is a mechanical failure together
// with too high a voltage.
inline constexpr const char* AlternatorFault =
    "1-x-x-x-x = Electrical failure" "\r\n"
    "x-1-x-x-x = Mechanical failure" "\r\n"
    "x-x-1-x-x = Thermic failure" "\r\n"
    "x-x-x-1-x = Permanent negative energy balance (battery discharged)" "\r\n"
    "x-x-x-x-1 = Voltage too high";
inline constexpr const char* ClockReset =
    "This date/time info comes from the databus!" "\r\n"
    "INFO: Cause of a reset can be: Battery disconnected" "\r\n"
    "INFO: Cause of a reset can be: Battery voltage very low";
inline constexpr const char* AlternatorCode1 = "1: Unknown";
inline constexpr const char* AlternatorCode2 = "2: Unknown";
inline constexpr const char* AlternatorCode3 = "3: Unknown";
}  // namespace hint

// The graph and the printout.
inline constexpr const char* NotValidForGraphics = " Not valid for Graphics";
// Spacing is part of the printout labels. PrintRecord, PrintLine and PrintPage end in a blank, but
// this one and PrintPartNumber end at the colon, so the value's own text decides the gap there.
inline constexpr const char* PrintEcuAddress = "ECU Address:";
inline constexpr const char* PrintPartNumber = "  Partnumber:";
inline constexpr const char* PrintRecord = "LifeCycleData / Record: ";
inline constexpr const char* PrintLine = "Line: ";
inline constexpr const char* PrintPage = "Page: ";
inline constexpr const char* PrintTitle = "Battery history";

}  // namespace ostrevik::txt::bat::late
