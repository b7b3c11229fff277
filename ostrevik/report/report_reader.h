#pragma once
// The Fullsweep report reader: reads one report line by line with the keyword
// set of the report's language and returns everything the main window shows of
// it. It never touches a control and never shows a message itself:
//
//   ReportResult r = ReadReport(path, AppState());
//   // r.lines         -> the report view (one entry per view line, UTF-8),
//   //                    red bold where style == FaultLine
//   // r.faultCodes    -> the fault-code list (ComboBox1), in order
//   // r.sfdText, r.milText, r.mileage, r.distributor, ... -> the fields
//   // r.messages      -> to show in order after the controls are filled
//   // r.completed     -> false when a number that did not convert ended the
//   //                    reading (its message is the last of r.messages)
//
// The shared state gets the report facts: DtcList (code, line = the 0-based
// view line index), DtcCount, ModuleCount, SubModuleIndex, ModuleVersions,
// DistributorIndex, VehicleData.Engine / Softwarevers, PartNoPrefix,
// AlternatorData, UdsSeen, CurrentAddress and the remembered keywords.
//
// The rules test Windows-1252 bytes; the view lines are display text, so a
// line repaired from mis-decoded UTF-8 may hold characters (U+FFFD among them)
// that the code page cannot.
#include <array>
#include <atomic>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/app_state.h"
#include "platform/dialogs.h"

namespace ostrevik {

enum class ReportLineStyle { Regular, FaultLine };

struct ReportViewLine {
    std::string text;  // UTF-8 display text, no line end
    ReportLineStyle style = ReportLineStyle::Regular;
};

struct ReportMessage {
    std::string text;  // UTF-8
    MsgKind kind = MsgKind::Plain;
    MsgButtons buttons = MsgButtons::Ok;
};

struct ReportResult {
    std::vector<ReportViewLine> lines;
    std::vector<std::string> faultCodes;  // items of the fault-code list, UTF-8
    // The window's caption: the program title unless a low supply voltage
    // replaced it (then this holds the replacing text, UTF-8).
    std::optional<std::string> lowVoltageCaption;
    // The field texts (UTF-8). Fields left unset keep what they showed.
    std::string distributor;                // _ddistrb
    std::optional<std::string> mileage;     // _dmileage, set by the first mileage line
    std::string sfdLabel = "SFD";           // _sfd
    bool sfdLabelBold = false;
    std::optional<std::string> sfdModules;  // _E_sfd (end of the report only)
    std::optional<std::string> milModules;  // _E_MIL (end of the report only)
    std::optional<std::string> dtcCountText;  // _ddtc
    std::string dtcCountHint;                 // _ddtc's hint
    std::vector<ReportMessage> messages;
    bool opened = false;     // the file could be opened
    bool completed = false;  // the reading ran to the end of the report
    // A number that did not convert ended the reading (its message is the
    // last of messages); the report opening stops there.
    bool conversionFailed = false;
    // The reading was stopped from outside (ReadReport's `cancel`): the
    // result holds only what was read before, and nothing of it is shown.
    bool cancelled = false;
    // The lists and texts as the rules build them (Windows-1252).
    std::string SfdModules, MilModules, NoLabelModules, RedirModules;
    std::string VoltageText;
    int SfdCount = 0;
    // The language row that was detected (0 when none).
    int languageRow = 0;
};

// Takes the view lines as the reader makes them, in order, instead of
// ReportResult::lines (which then stays empty): a report read beside the
// window is shown while it is read.
class ReportLineSink {
public:
    virtual ~ReportLineSink() = default;
    virtual void Line(std::string text, ReportLineStyle style) = 0;
};

// `cancel`, when given, is looked at before every step: once it is set the
// reading stops (cancelled set), so a read beside the window ends soon after
// it is no longer wanted.
ReportResult ReadReport(const std::filesystem::path& path, OstrevikState& state,
                        const std::atomic<bool>* cancel = nullptr, ReportLineSink* sink = nullptr);
// The same on bytes already in memory (tests, benchmark).
ReportResult ReadReportText(std::string bytes, OstrevikState& state, const std::atomic<bool>* cancel = nullptr,
                            ReportLineSink* sink = nullptr);

// --- The keyword sets -------------------------------------------------------

// The ten texts that select report lines (Windows-1252; a text the code page
// cannot hold never occurs in a line).
struct ReportKeywords {
    std::string Address, PartNumber, FaultFound, FaultsFound, FaultsFound2, FaultStatus, Component, Labels,
        Alternator, Mileage;
};

struct LanguageRow {
    int index;                        // DistributorIndex, 1..21
    std::string shown;                // what _ddistrb shows
    std::vector<std::string> detect;  // a line holding one of these selects the row
    const char* language;
    ReportKeywords keywords;  // FaultsFound2 empty unless the row sets it
    bool setsFaultsFound2;
};

// The 21 rows in index order.
const std::vector<LanguageRow>& LanguageRows();
// The keywords set at the start of every report (Alternator and FaultsFound2
// come from the state's memory).
ReportKeywords DefaultKeywords(const OstrevikState& state);

// "00" .. "1F": the rating text of an alternator type code, "" when unknown.
std::string AlternatorRating(std::string_view typeCode);
// " Bosch ", " Valeo ", " Unknown " or "".
std::string AlternatorMaker(std::string_view makerCode);

// --- Repairs of mis-decoded UTF-8 ---------------------------------------------
// All take and return UTF-8 display text.

// The text encoded in Windows-1252 and decoded as UTF-8 (invalid -> U+FFFD).
std::string Redecode(std::string_view utf8);
bool HoldsMojibakeMarker(std::string_view utf8);
std::string RepairRecordedLine(std::string_view utf8);
std::string RepairShownLine(std::string_view utf8);
std::string RepairModuleName(std::string_view utf8);
// The characters of a module-table entry.
constexpr size_t kModuleVersionLength = 26;
// The module-table entry (name, a blank, the software version) as the view
// shows it when a repaired name holds characters Windows-1252 has not (the
// table keeps "?" for them); "" when the table's entry shows it as it is.
std::string ModuleVersionShown(std::string_view nameUtf8, std::string_view version);

// The ratio text of the fault-count hint: fixed, 2 decimals, at most 4
// significant digits, with the given decimal separator.
std::string FormatAverage(double value, char decimalSeparator);

}  // namespace ostrevik
