#pragma once
// File intake and dispatch, without a window.
//
// A drop only classifies the dropped files by their names into the pending
// slots of AppState() (ClassifyDrop); nothing is opened while the drop is
// handled. The main window's 500 ms timer then calls DispatchTick, which hands
// what is pending to the report opener, the upload and the tool windows
// through IntakeTools, in a fixed order. The window implements IntakeTools by
// showing the tool window and calling its open operation; tests use a fake.
//
// Messages come back in the results (UTF-8 display text); the caller shows
// each one in an error box (MessageKind says which box).
#include <optional>
#include <string>
#include <vector>

#include "app/app_state.h"

namespace ostrevik {

// Endpoint settings: the maker's download pages (Danish, English).
namespace factory {
inline constexpr const char* kDownloadPageDanish = "https://www.kestrowe.example/dk/download/";
inline constexpr const char* kDownloadPageEnglish = "https://www.kestrowe.example/en/download/";
}  // namespace factory

// What the dispatcher hands files to. Each open operation clears its own
// pending flag when it takes the file; none returns a result.
class IntakeTools {
public:
    virtual ~IntakeTools() = default;
    // The report opener (empties ScanFileName on its way).
    virtual void OpenCar(const std::string& report) = 0;
    // The send-scan form's request flags and its upload.
    virtual bool UploadRequested() = 0;
    virtual void Startupload() = 0;
    // The battery history window (an empty path: it asks for a file itself).
    virtual void OpenBatFile(const std::string& path) = 0;
    virtual void OpenCompareFile(const std::string& file1, const std::string& file2) = 0;
    virtual void OpenSHFile(const std::string& path) = 0;
    // The high-voltage battery window, older and newer battery generation.
    virtual void OpenBCFile(const std::string& moduleLog, const std::string& gatewayLog) = 0;
    virtual void OpenNewBCFile(const std::string& moduleLog, const std::string& gatewayLog) = 0;
    virtual void OpenLampHexFile(const std::string& path) = 0;
};

struct IntakeMessage {
    std::string text;
    bool error = true;  // error box with OK; false: plain message
};
using IntakeMessages = std::vector<IntakeMessage>;

// The file-name part of a path (after the last '/' or '\').
std::string FileNameOf(const std::string& path);
// The lower-case extension of a path's file name, with its dot ("" when none).
std::string LowerExtension(const std::string& path);

// Classifies the dropped paths (in the platform's order) into the pending
// slots. The rules look at file names only, never at folder names.
IntakeMessages ClassifyDrop(OstrevikState& st, const std::vector<std::string>& paths);

// Paths or file URIs held by a clipboard text, one per line; lines that are
// neither are skipped. Percent-escapes of file URIs are decoded.
std::vector<std::string> PathsFromClipboardText(const std::string& text);

// "Insert (Paste) 2 UDS adaptation files": `files` is the clipboard's file
// list, or nullopt when the clipboard holds none.
IntakeMessages PasteComparePair(OstrevikState& st, const std::optional<std::vector<std::string>>& files);

// The command-line argument as a battery history path: the text after "/B:"
// (any letter case); an absolute path stays as it is, a relative name is
// taken under the program folder's Logs folder. "" when the argument does
// not begin with "/B:" or names nothing.
std::string CommandLineBatHistPath(const std::string& argument, const std::filesystem::path& programFolder);

// One timer tick: the seven dispatch steps in their order.
IntakeMessages DispatchTick(OstrevikState& st, IntakeTools& tools);

// The tool starters as the dispatcher runs them.
void StartBatHist(OstrevikState& st, IntakeTools& tools);
void StartCompare(OstrevikState& st, IntakeTools& tools);
void StartServHist(OstrevikState& st, IntakeTools& tools);
void StartLampHex(OstrevikState& st, IntakeTools& tools);
// Chooses the battery generation(s) by the markers in the file names.
IntakeMessages StartBatCalc(OstrevikState& st, IntakeTools& tools);

// Battery generations named by the files' names.
struct BatteryGenerations {
    bool older = false;
    bool newer = false;
};
BatteryGenerations BatteryGenerationsOf(const std::string& moduleLog, const std::string& gatewayLog);

// System command 100: the maker's download page for the site selector ("" for none).
std::string DownloadPage(int siteSelector);

}  // namespace ostrevik
