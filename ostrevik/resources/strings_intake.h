#pragma once
// Texts of the main window's intake (drops, paste, system commands) and of its
// field, list and print handlers. UTF-8 literals.
#include <array>

namespace ostrevik::txt {

// Intake.
inline constexpr const char* NotSupportedFile = "Hey.. this is not an supported file!";
inline constexpr const char* OnlyOneAdaptationFile = "Only 1 Adaptation file is inserted!";
// A battery log whose name names no known battery generation: said once, then dropped.
inline constexpr const char* UnknownBatteryGeneration =
    "Hey.. this is not an supported file!\n"
    "The name of the high-voltage battery log names no known battery generation:";

// System command 100.
inline constexpr const char* AboutText =
    "Pelorn® Fullsweep / Ostrevik\n"
    "Scan analysis for Pelorn Fullsweep files\n"
    "Version 26.03.0\n"
    "\n"
    "Press [Yes] for download control, else [No].";

// Field copy.
inline constexpr const char* VinCopiedQuestion = "VIN is copied, do you want to start Partslink24 homepage ?";
inline constexpr const char* ConfirmCaption = "Confirm";

// Model-year click.
inline constexpr const char* ModelYearLine = "Modelyear: ";

// Printing.
inline constexpr const char* PrintScanTitle = "Fullsweep";
inline constexpr const char* PrintScreenTitle = "Ostrevik window";
inline constexpr const char* PrintFailed = "Printing failed: no printer could be used.";

inline constexpr std::array<const char*, 16> FaultStatusHelp = {
    "Fault Status for older controller:",
    "1xxxxxxx = Warning indicator is ON",
    "x1xxxxxx = Fault is active (0 = Fault is Intermittent)",
    "xx1xxxxx = Fault is saved",
    "xxx0xxxx = System test is performed",
    "xxxx???? = Fault type (No documentation - It is showed in faultcode text)",
    "",
    "Fault Status for UDS controller:",
    "1xxxxxxx = Warning indicator ON (0 = Warning indicator OFF)",
    "x1xxxxxx = Test completed for this monitoring period",
    "xx1xxxxx = Test failed since last clear",
    "xxx1xxxx = Test not completed since the last clear",
    "xxxx1xxx = DTC confirmed",
    "xxxxx1xx = DTC pending",
    "xxxxxx1x = Test failed for this operation period",
    "xxxxxxx1 = Active fault priority",
};

inline constexpr std::array<const char*, 14> FaultPriorityHelp = {
    "Fault Priority explanation:",
    "0 = Undefined by manufacturer",
    "1 = The fault has strong influence on drivability,",
    "       Immediate stop is required",
    "2 = The fault require an immediate service appointment",
    "3 = The fault does not require an immediate service",
    "4 = The fault recommends an action to be taken, otherwise",
    "       drivability might be affected",
    "5 = The fault has no influence on drivability",
    "6 = The fault has a long term influence on drivability",
    "7 = The fault has an influence on the comfort functions only",
    "8 = General note",
    "9 = Reference for development purposes",
    "10..15 = Unknown",
};

}  // namespace ostrevik::txt
