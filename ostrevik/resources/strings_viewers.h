#pragma once
// Texts of the four viewers (service history, comparison, log analyser,
// injector codes), English text set, UTF-8. They also use the shared texts of
// strings.h ("No Fullsweep file is found!", "Cancel [ESC]", "Service History",
// "Unit", "Unknown").

namespace ostrevik::txt::view {

// Service history window.
inline constexpr const char* HistoryNumber = "History number";
inline constexpr const char* BlockNumber = "Block number";
inline constexpr const char* Value = "Value";
inline constexpr const char* TypeOfService = "Type of service";
inline constexpr const char* HowJobPerformed = "How is Job performed";
inline constexpr const char* JobPerformed = "Job performed";
inline constexpr const char* Mileage = "Mileage";
inline constexpr const char* Meter = "meter";
inline constexpr const char* Millimetre = "mm";
inline constexpr const char* Km = "km";
inline constexpr const char* CarAge = "Car age";
inline constexpr const char* Days = "Days";

// Cells of the service-event table.
inline constexpr const char* UnitKm = "Km";
inline constexpr const char* UnitDays = "Days";
inline constexpr const char* NoValue = "------";
inline constexpr const char* NoUnit = "---";
inline constexpr const char* OilByDistance = "Oil service by distance";
inline constexpr const char* OilByTime = "Oil service by time";
inline constexpr const char* InspectionByDistance = "Inspection by distance";
inline constexpr const char* InspectionByTime = "Inspection by time";
inline constexpr const char* ResetByDiagnostics = "Reset by diagnostics";
inline constexpr const char* ResetThroughCarMenu = "Reset through CAR menu";
inline constexpr const char* ServiceWarningReset = "Service warning reset";
inline constexpr const char* ServiceIsActive = "Service is active";
inline constexpr const char* ServiceActive = "Service active";

// Comparison window.
inline constexpr const char* CompareCaption = "Compare UDS adaptation files";
inline constexpr const char* MeasurementText1 = " Measurement text 1";
inline constexpr const char* MeasurementText2 = " Measurement text 2";
inline constexpr const char* Value1 = " Value 1";
inline constexpr const char* Value2 = " Value 2";
inline constexpr const char* NoPartner = "-----";
inline constexpr const char* WrongAdaptationFormat = "Wrong Adaptation file format!";

// Log analyser.
inline constexpr const char* AnalyserCaption = "Logfile analyzer - [ESC] to close";
inline constexpr const char* OpenLogFile = "Open log file";
inline constexpr const char* Controller = "Controller";
inline constexpr const char* PartNumber = "Part number";
inline constexpr const char* DateAndTime = "Date and time";
inline constexpr const char* Function = "Function:";
inline constexpr const char* ChangedFrom = "Changed from:";
inline constexpr const char* ChangedTo = "Changed to:";
inline constexpr const char* CopyOriginalCoding = "Copy original Coding";
inline constexpr const char* CopyChangedCoding = "Copy changed Coding";
inline constexpr const char* FindLogTitle = "Find Coding or Adaptation log file in \\Debug";
// All files too: logs of the older layout are named *.TXT.
inline constexpr const char* LogFilter = "Coding and Adaptation Log files (*.csv)|*.csv|All files (*)|*";
inline constexpr const char* LogOpenFailed = "Ups";
inline constexpr const char* WrongFilename = "Wrong filename ?";
inline constexpr const char* LogLayoutUnknown =
    "The records of this log are not in the layout the analyser reads (controller, part number, function, "
    "value before, value after, date and time, separated by commas). Nothing is listed.";

// Injector-code converter. The engine-control-unit maker's name is ours.
inline constexpr const char* InjectorCaption = "Calc. of the inj.valve adaptation value for Harvald DCM";
inline constexpr const char* InjectorExample = "Example: KP320A932632FP8422WW";
inline constexpr const char* InjectorPrompt =
    "Read the 20 character calibration data on the injector valve (CFWA engine) and write it here:";
inline constexpr const char* Calculate = "Calculate";
inline constexpr const char* Quit = "Quit";
inline constexpr const char* InjectorCopied = "This value is now copied to Windows Clipboard";
inline constexpr const char* InjectorPasteHint =
    "and can be inserted with Pelorn to Adaptation Channel for injector valve:";
inline constexpr const char* InjectorWrongLength = "Injector valve data is not 20 character!";
inline constexpr const char* InjectorNotValid = "The following character are NOT valid: Ø O Q V I";
// Followed by the characters outside the alphabet, each after one blank.
inline constexpr const char* InjectorNotValidPrefix = "The following character are NOT valid:";
// How the refusal names characters that show nothing.
inline constexpr const char* InjectorBlank = "(blank)";
inline constexpr const char* InjectorTab = "(tab)";

}  // namespace ostrevik::txt::view
