#pragma once
// Texts of the Fullsweep report reader (English text set, UTF-8).
namespace ostrevik::txt {

inline constexpr const char* NotAnsiReport =
    "This file is not saved as ANSI text! (Maybe Pelorn Mobile scan)\nSave the Fullsweep in ANSI format (not UTF)";
inline constexpr const char* NoHeaderLines = "No Fullsweep header lines available!";
inline constexpr const char* BatteryVoltageLow = " Battery voltage is low: ";
inline constexpr const char* AverageDtc = " Average DTC for 1 ECU: ";
inline constexpr const char* SoftwareVersionsHeading = "Controller Software Versions:";
inline constexpr const char* AlternatorDataLabel = "Alternator data:";
inline constexpr const char* NoLabelControllers = "Controllers with no Label file: ";
inline constexpr const char* RedirControllers = "Controllers with Redir error  : ";

}  // namespace ostrevik::txt
