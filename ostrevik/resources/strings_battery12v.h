#pragma once
// The string table of the 12 V battery history window (English text set).
// UTF-8 literals; the logic converts them with Ansi() where it compares or
// stores 8-bit text. The decoding captions and hints of the records live in
// strings_battery12v_decode.h.

namespace ostrevik::txt::bat {

// Window, buttons and hints.
inline constexpr const char* WindowCaption = "Battery history";
inline constexpr const char* CaptionPrefix = "Battery history:";
inline constexpr const char* Help = "Help";
inline constexpr const char* OpenHistFile = "Open Hist.file";
inline constexpr const char* OpenHistFileHint = "Open Battery History file in \\Logs";
inline constexpr const char* RecordHint = "Choose Battery History Record / LifeCycleData\nYou can also use Arrow Down/Up";
inline constexpr const char* LineHint = "Choose Battery History Line\nYou can also use Arrow Down/Up";
inline constexpr const char* DaysDiffHint = "Difference between shown date and today";
inline constexpr const char* Graph = "Graph";
inline constexpr const char* GraphHint = "Click to see Graph and click again to close!";
inline constexpr const char* PrintData = "Print data";
// Stored mis-decoded in the original window definition; shown as it stands.
inline constexpr const char* GraphChoiceHint = "VÃ¦lg maks. 2 vÃ¦rdier for grafik";
inline constexpr const char* DaysSuffix = " days~";
inline constexpr const char* YearAgo = " year ago";

// The open dialog.
inline constexpr const char* OpenDialogTitle = "Find your Battery History file";
inline constexpr const char* OpenDialogFilter = "Battery historie files (*.txt)|*.txt";
inline constexpr const char* OpenDialogPattern = "Hist*.txt";
inline constexpr const char* TestOpenFailed = "Lort";

// Reading the file.
inline constexpr const char* ComponentVersion = "Component and/or Version";
inline constexpr const char* PartNumberKey = "Control Module Part Number";
inline constexpr const char* RecordWord = "Record";
inline constexpr const char* NotEnglishVersion = "Looks like History file is not made with English version!";
inline constexpr const char* NotEnglishLanguage = "Looks like History file is not english or your language";
inline constexpr const char* FallbackVehicleEnergy = "Vehicle energy balance";
inline constexpr const char* FallbackRecuperation = "Recuperation";
inline constexpr const char* FallbackAging = "Battery aging / Monthly check";
inline constexpr const char* FallbackManipulation = "Battery manipulation (e.g. charging)";
inline constexpr const char* FallbackUnknown = "Unkown";
inline constexpr const char* NoneItem = "None";

// Notes the reader writes into the memo for records it cannot keep.
inline constexpr const char* NoteRecordOutOfRange = "skipped: record numbers must be 1 to 30";
inline constexpr const char* NoteTooManyRecords = "skipped: at most 30 records are kept";
inline constexpr const char* NoteDuplicateRecord = "read again: the later record replaces the earlier";

// Decoding frame.
inline constexpr const char* NotValidStructure = "Data structure in this file is not valid, please send History file to: ";
inline constexpr const char* NoDataFor3 = "No data for 3) :";
inline constexpr const char* NoDataForRecord = "No data for this Record";
inline constexpr const char* GreyHint = "The grey fields could be interesting";
inline constexpr const char* EventDate = "´ event Date";

// Quick help: the lines in their order; an empty entry is a line with one blank.
inline constexpr const char* HelpLines[] = {
    "Quick help",
    " ",
    "» Fields with yellow background has extra information if you hover mouse over it.",
    " ",
    "» Fields with grey background means that these has data that are important for validation.",
    " ",
    "» Easy way to navigate after file is opened: <TAB> to 2). Then: <Arrow Down/Up> to choose",
    "   a LifeCycleData (Record). Then: <TAB> to 3). Then: <Arrow Down/Up> to choose line.",
    " ",
    "» If there are fields with valid data values, you can mark 1 or 2 on the right side and",
    "   Then: press [Graph]. Then: Press [Graph] again, to close the Graph display.",
    " ",
    "» Before using [Print] you have to browse through the LifeCycleData (Records) you want to print.",
    " ",
    "» Some of the important LifeCycleData (Records): 1 / 2 / 3 / 5 / 6 / 7",
    " ", " ", " ", " ", " ", " ", " ", " ", " ", " ", " ", " ", " ",
    "» There is also information about Battery history in SSP #287, #326 and #364 !",
    " ",
    "» Press [ESC] once to close this help and Press [ESC] once more to close Battery history window.",
};

// The support address that ends two decoding messages is a setting
// ("SupportEmail" in the "Software" section of ostrevik.ini); this is its default.
inline constexpr const char* SupportEmailKey = "SupportEmail";
inline constexpr const char* SupportEmailDefault = "support@kestrowe.example";

// Record names as the files write them, and the name the window shows.
struct RecordDisplayName {
    const char* inFile;
    const char* shown;
};
inline constexpr RecordDisplayName RecordDisplayNames[13] = {
    {"No-load voltage underranging", "No-load voltage under ranging"},
    {"No-load current overranging", "No-load current over ranging"},
    {"Shut-off stage history", "Shut-off stage history"},
    {"Battery change history", "Battery change history"},
    {"Energy-critical vehicle states", "Energy-critical vehicle states (shutdowns)"},
    {"Energy balances (last 10 trips)", "Energy balances (last 5/20 trips)"},
    {"Energy balances (last 10 standing times)", "Energy balances (last 5/20 standing times)"},
    {"Dynamic energy management", "Dynamic energy management"},
    {"Start-Stop", "Start-Stop"},
    {"Sporadic alternator faults", "Sporadic alternator faults"},
    {"Small battery for hybrid vehicle", "Small battery for hybrid vehicle"},
    {"Vehicle energy balance", "Vehicle energy balance"},
    {"Watchdog - Wake-Up Monitor (WUM)", "Watchdog - Wake-Up Monitor (WUM)"},
};
// Data type 2 shows the hybrid record under this name.
inline constexpr const char* HybridRecordType2 = "Vehicle energy balance";

}  // namespace ostrevik::txt::bat
