#pragma once
// The rules of opening a report that need no window: the mode words of
// MainWindow::OpenCar, where its open dialog starts, the size of a file, the
// upload preparation, and the make-link and country-flag tables. The window
// asks the user and shows the messages; these functions decide.
//
// Upload preparation never changes the user's report: the e-mail address and
// the note go into a temporary copy (the payload) that the transfer sends
// under the report's own remote name, "oo/" followed by its file name.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "platform/dialogs.h"

namespace ostrevik {

enum class OpenCarMode {
    OpenPath,         // a report path was given
    AskUser,          // empty name: the open dialog
    ChooseForUpload,  // "sendscan"
    SendLoaded,       // "sendthisscan"
};

struct OpenCarRequest {
    OpenCarMode mode = OpenCarMode::AskUser;
    std::string path;  // OpenPath only
};
OpenCarRequest ParseOpenCarRequest(const std::string& fileOrMode);
bool IsUploadMode(OpenCarMode mode);

// The folder tree's folder: the selected node's text when the user picked a
// folder in the tree (no node selected counts as "Logs"), else "Logs".
std::string TreeFolderName(bool treeFolderChosen, const std::optional<std::string>& selectedNode);
// Where the open dialog starts.
std::filesystem::path DialogStartFolder(OpenCarMode mode, const std::string& treeFolder,
                                        const std::filesystem::path& programFolder);
// The open dialog: several files may be chosen; ".txt" in any letter case.
FileDialogRequest ReportOpenDialog(const std::filesystem::path& startFolder);
std::string ReportFileFilter();

// The platform's file-open error: a file that cannot be opened for its size.
class EFOpenError : public std::runtime_error {
public:
    explicit EFOpenError(const std::string& message) : std::runtime_error(message) {}
};
// Size in bytes; 0 when the size cannot be read. Throws EFOpenError when the
// file cannot be opened for reading.
int64_t FileSizeOf(const std::filesystem::path& path);
// The test open after the dialog: a regular file that can be opened for reading.
bool CanOpenForReading(const std::filesystem::path& path);

// The file name part of a path as Windows-1252 text (ShortFileName).
std::string ShortNameOf(const std::string& path);
// The name less its last four characters (the extension with its dot).
std::string WithoutExtension(const std::string& shortName);

constexpr int64_t kMaxUploadBytes = 500000;
constexpr size_t kUploadSlots = 5;
// "oo/" and the file name of a local path; "" for a path of one character or none.
std::string RemoteUploadName(const std::string& localPath);

// This run's folder for upload payloads (under the system's temp folder,
// removed when the program ends).
std::filesystem::path UploadPayloadFolder();
// Writes report + e-mail line + note line to `payload` (CR LF line ends; a
// report without a final line break gets one first). The report is only read.
bool WriteUploadPayload(const std::filesystem::path& report, const std::string& email, const std::string& note,
                        const std::filesystem::path& payload);

enum class UploadPrepared { Ready, TooLarge, Failed };
// "sendthisscan" with a loaded report: slot 1 gets the payload of
// LoadedReportPath and its remote name, UploadCount 1. Failed: nothing to send.
UploadPrepared PrepareSendLoaded(OstrevikState& st, const std::filesystem::path& payloadFolder);
// "sendscan": the first five chosen reports fill the slots, slot 1 as its
// payload; UploadCount is the number chosen. TooLarge above 500,000 bytes in
// total (local paths emptied, UploadCount 0). Throws EFOpenError from FileSizeOf
// (UploadCount then 0).
UploadPrepared PrepareChosenUpload(OstrevikState& st, const std::vector<std::string>& chosen,
                                   const std::filesystem::path& payloadFolder);
// Nothing to send: UploadCount 0 and the slots emptied.
void ForgetUpload(OstrevikState& st);

// The repair-portal links of a make number (1 to 10); nullopt: keep both links.
struct MakeLinks {
    std::string caption, hint, captionUS, hintUS;  // UTF-8
};
std::optional<MakeLinks> MakeLinkTable(int makeCode);

// The flag of a country of manufacture: the picture number and its hint.
constexpr int kFlagCount = 26;            // pictures 0..25 are countries
constexpr int kOutsideCountryFlag = 26;   // the flag of a country outside the table
struct CountryFlag {
    int image;
    std::string hint;  // UTF-8
};
CountryFlag CountryFlagTable(const std::string& countryName);
// The picture file of a flag under the program folder's "flags" folder;
// "" for picture 26, which the window draws.
std::string FlagFileName(int image);

}  // namespace ostrevik
