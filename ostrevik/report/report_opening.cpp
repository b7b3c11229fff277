/*
 * Decides how a request to open or send a report is carried out, without needing a window. A mode
 * word or path becomes an OpenCarRequest, and its mode separates opening from uploading and picks
 * the dialog's start folder. For an upload, PrepareSendLoaded or PrepareChosenUpload first clears
 * the upload fields of OstrevikState, then builds a payload copy through MakePayload and
 * WriteUploadPayload, and sets UploadCount last, after the slots are filled. The rest are file
 * tests, name forms and fixed tables for portal links and flags.
 */
#include "report/report_opening.h"

#include <array>
#include <fstream>

#include "platform/ansi_text_file.h"
#include "platform/cp1252.h"
#include "platform/pascal_text.h"
#include "resources/strings_vehicle.h"

namespace ostrevik {

namespace fs = std::filesystem;

// The two mode words are matched whole and with their letter case. Other text that is not empty,
// "Sendscan" included, is taken for a path and is not checked here.
OpenCarRequest ParseOpenCarRequest(const std::string& fileOrMode) {
    if (fileOrMode == "sendscan") return {OpenCarMode::ChooseForUpload, {}};
    if (fileOrMode == "sendthisscan") return {OpenCarMode::SendLoaded, {}};
    if (fileOrMode.empty()) return {OpenCarMode::AskUser, {}};
    return {OpenCarMode::OpenPath, fileOrMode};
}

bool IsUploadMode(OpenCarMode mode) {
    return mode == OpenCarMode::ChooseForUpload || mode == OpenCarMode::SendLoaded;
}

std::string TreeFolderName(bool treeFolderChosen, const std::optional<std::string>& selectedNode) {
    if (!treeFolderChosen || !selectedNode) return "Logs";
    return *selectedNode;
}

// The upload test comes first, so an upload starts in "Scans" whatever the tree shows. A tree
// folder other than "Logs" and "Scans" counts as a subfolder of "Logs": "Golf" gives Logs/Golf.
fs::path DialogStartFolder(OpenCarMode mode, const std::string& treeFolder, const fs::path& programFolder) {
    if (IsUploadMode(mode)) return programFolder / "Scans";
    if (treeFolder == "Logs") return programFolder / "Logs";
    if (treeFolder == "Scans") return programFolder / "Scans";
    return programFolder / "Logs" / treeFolder;
}

std::string ReportFileFilter() {
    // A file dialog on Linux compares patterns with their letter case, so
    // every spelling of the extension is listed.
    std::string patterns;
    // Runs through the eight case patterns of three letters; bit b of i makes letter b a capital.
    // i = 0 gives "txt", i = 5 (bits 0 and 2) gives "TxT" and i = 7 gives "TXT".
    for (int i = 0; i < 8; ++i) {
        std::string ext = "txt";
        for (int b = 0; b < 3; ++b)
            if (i & (1 << b)) ext[static_cast<size_t>(b)] = static_cast<char>(ext[static_cast<size_t>(b)] - 'a' + 'A');
        patterns += (patterns.empty() ? "*." : ";*.") + ext;
    }
    return "*.txt|" + patterns;
}

FileDialogRequest ReportOpenDialog(const fs::path& startFolder) {
    FileDialogRequest r;
    r.title = txt::FindFullsweepFile;
    r.filter = ReportFileFilter();
    r.initialDir = startFolder.string();
    r.multiple = true;
    return r;
}

int64_t FileSizeOf(const fs::path& path) {
    // Opening the file is the test for read access; the size comes from the file system. Folders
    // need their own test, because a stream on Linux can open one without an error.
    std::ifstream in(path, std::ios::binary);
    std::error_code ec;
    if (!in || fs::is_directory(path, ec))
        throw EFOpenError("Cannot open file \"" + path.string() + "\". The file cannot be read.");
    auto size = fs::file_size(path, ec);
    return ec ? 0 : static_cast<int64_t>(size);
}

bool CanOpenForReading(const fs::path& path) {
    std::error_code ec;
    if (path.empty() || fs::is_directory(path, ec)) return false;
    std::ifstream in(path, std::ios::binary);
    return static_cast<bool>(in);
}

std::string ShortNameOf(const std::string& path) { return Utf8ToCp1252(fs::path(path).filename().string()); }

// Cuts four characters whatever they are: "scan.txt" gives "scan", but "scan.jpeg" would give
// "scan.".
std::string WithoutExtension(const std::string& shortName) {
    return Copy(shortName, 1, Length(shortName) - 4);
}

std::string RemoteUploadName(const std::string& localPath) {
    if (Length(localPath) <= 1) return {};
    return "oo/" + fs::path(localPath).filename().string();
}

namespace {

// Removes this run's payload folder when the program ends.
struct PayloadFolder {
    fs::path path;
    // Runs once, at the first call of UploadPayloadFolder. If the temp folder cannot be found,
    // path stays empty and MakePayload then refuses to write.
    PayloadFolder() {
        // Made afresh, never one that already stands in the shared temp folder.
        std::error_code ec;
        const fs::path temp = fs::temp_directory_path(ec);
        if (!ec) path = CreatePrivateFolder(temp, "ostrevik-upload-");
    }
    // Errors go into ec, because an exception leaving a destructor would end the program.
    ~PayloadFolder() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

// The note may come from a multi-line field with bare LF line ends.
std::string WithCrLf(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        // A CR is added only where the LF has none before it: "a\nb" becomes "a\r\nb", while
        // "a\r\nb" stays as it is.
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) out += '\r';
        out += text[i];
    }
    return out;
}

// A fresh payload of `report` in the folder; "" when it cannot be made.
std::string MakePayload(const std::string& report, const std::string& email, const std::string& note,
                        const fs::path& payloadFolder) {
    // With an empty folder the payload name would be relative, and the copy would land in the
    // current directory.
    if (payloadFolder.empty()) return {};
    std::error_code ec;
    fs::create_directories(payloadFolder, ec);
    // The copies hold the customer's report and address: for this user only,
    // as the system's temp folder is shared.
    fs::permissions(payloadFolder, fs::perms::owner_all, fs::perm_options::replace, ec);
    fs::path payload = payloadFolder / fs::path(report).filename();
    if (!WriteUploadPayload(report, email, note, payload)) return {};
    return payload.string();
}

}  // namespace

fs::path UploadPayloadFolder() {
    static PayloadFolder folder;
    return folder.path;
}

bool WriteUploadPayload(const fs::path& report, const std::string& email, const std::string& note,
                        const fs::path& payload) {
    std::error_code ec;
    if (fs::equivalent(report, payload, ec)) return false;  // never write over the user's report
    std::string bytes;
    if (!ReadFileBytes(report, bytes)) return false;
    // The report has been read whole before the writer opens, and the result is true only if
    // Commit succeeds.
    AtomicTextWriter out(payload);
    if (!out.Open()) return false;
    out.Write(bytes);
    // Without a final line break the address would continue the report's last line.
    if (!bytes.empty() && bytes.back() != '\n') out.Write("\r\n");
    // The address comes first, then the note, which may itself run over several lines.
    out.WriteLine(email);
    out.WriteLine(WithCrLf(note));
    return out.Commit();
}

// Called at the start of both preparations, and again when choosing files fails, so that no slot
// of a half-built upload stays.
void ForgetUpload(OstrevikState& st) {
    st.UploadCount = 0;
    for (auto& slot : st.SendScanFiles) slot = {};
    for (auto& report : st.SendScanReports) report.clear();
}

UploadPrepared PrepareSendLoaded(OstrevikState& st, const fs::path& payloadFolder) {
    ForgetUpload(st);
    const std::string report = st.LoadedReportPath;
    std::string payload = MakePayload(report, st.SendEmail, st.SendInfo, payloadFolder);
    if (payload.empty()) return UploadPrepared::Failed;
    st.SendScanFiles[0] = {payload, RemoteUploadName(report)};
    st.SendScanReports[0] = report;
    st.UploadCount = 1;
    return UploadPrepared::Ready;
}

UploadPrepared PrepareChosenUpload(OstrevikState& st, const std::vector<std::string>& chosen,
                                   const fs::path& payloadFolder) {
    ForgetUpload(st);
    int64_t total = 0;
    const size_t used = std::min(chosen.size(), kUploadSlots);
    try {
        for (size_t i = 0; i < used; ++i) {
            // Slot 0 holds the report's own path for now. The payload replaces it after the size
            // test, so the limit measures the reports without the added address and note.
            st.SendScanFiles[i] = {chosen[i], RemoteUploadName(chosen[i])};
            st.SendScanReports[i] = chosen[i];
            total += FileSizeOf(chosen[i]);
        }
    } catch (const EFOpenError&) {
        // A failure at the third file must not leave the first two in their slots, so they are
        // emptied before the error goes on to the caller.
        ForgetUpload(st);
        throw;
    }
    // Exactly 500,000 bytes still pass. Above that the remote names stay in the slots, while
    // UploadCount is still 0 from ForgetUpload.
    if (total > kMaxUploadBytes) {
        for (auto& slot : st.SendScanFiles) slot.first.clear();
        for (auto& report : st.SendScanReports) report.clear();
        return UploadPrepared::TooLarge;
    }
    // An empty choice skips the payload and ends as Ready with UploadCount 0.
    if (used > 0) {
        // Only the first report carries the address and the note; the others keep their own paths
        // in the slots.
        std::string payload = MakePayload(chosen[0], st.SendEmail, st.SendInfo, payloadFolder);
        if (payload.empty()) {
            ForgetUpload(st);
            return UploadPrepared::Failed;
        }
        st.SendScanFiles[0].first = payload;
    }
    st.UploadCount = static_cast<int>(chosen.size());
    return UploadPrepared::Ready;
}

// Make number n is row n - 1. 5 gives "Bentley" and "Bentley US", the second hint being the first
// plus " US"; 3 gives "Seat" twice with the same hint.
std::optional<MakeLinks> MakeLinkTable(int makeCode) {
    struct Row {
        const char* caption;
        const char* hint;
        const char* captionUS;
        bool usHint;  // the second link's hint is the first's followed by " US"
    };
    static const std::array<Row, 10> rows = {{
        {"Volkswagen", txt::HintErwinVW, "Volkswagen US", true},                 // 1
        {"Audi", txt::HintErwinAudi, "Audi US", true},                           // 2
        {"Seat", txt::HintErwinSeat, "Seat", false},                             // 3
        {"Skoda", txt::HintErwinSkoda, "Skoda", false},                          // 4
        {"Bentley", txt::HintErwinBentley, "Bentley US", true},                  // 5
        {"VW commercial", txt::HintErwinVW, "VW commercial", false},             // 6
        {"Audi", txt::HintErwinAudi, "Audi US", true},                           // 7
        {"Porsche", txt::HintServicePorsche, "Porsche", false},                  // 8
        {"Lamborghini", txt::HintServiceLamborghini, "Lamborghini US", true},    // 9
        {"Bugatti", txt::HintBugatti, "Bugatti US", true},                       // 10
    }};
    if (makeCode < 1 || makeCode > 10) return std::nullopt;
    const Row& r = rows[static_cast<size_t>(makeCode - 1)];
    return MakeLinks{r.caption, r.hint, r.captionUS, std::string(r.hint) + (r.usHint ? " US" : "")};
}

namespace {
// A row's place in kFlags is its picture number, so moving or inserting a row shifts the flags
// after it. A country is matched by name; hint may differ from it, as for CzechRep.
struct FlagRow {
    const char* name;
    const char* hint;
    const char* file;
};
// In picture order.
const std::array<FlagRow, kFlagCount> kFlags = {{
    {txt::Germany, txt::Germany, "de.png"},          // 0
    {txt::Spain, txt::Spain, "es.png"},              // 1
    {txt::Italy, txt::Italy, "it.png"},              // 2
    {txt::England, txt::England, "england.png"},     // 3
    {txt::USA, txt::USA, "us.png"},                  // 4
    {txt::Belgium, txt::Belgium, "be.png"},          // 5
    {txt::India, txt::India, "in.png"},              // 6
    {txt::Slovakia, txt::Slovakia, "sk.png"},        // 7
    {txt::Hungary, txt::Hungary, "hu.png"},          // 8
    {txt::CzechRep, txt::HintCzechRepublic, "cz.png"},  // 9
    {txt::Mexico, txt::Mexico, "mx.png"},            // 10
    {txt::China, txt::China, "cn.png"},              // 11
    {txt::Portugal, txt::Portugal, "pt.png"},        // 12
    {txt::Ukraine, txt::Ukraine, "ua.png"},          // 13
    {txt::Polen, txt::Polen, "pl.png"},              // 14
    {txt::Brazil, txt::Brazil, "br.png"},            // 15
    {txt::Russia, txt::Russia, "ru.png"},            // 16
    {txt::Holland, txt::Holland, "nl.png"},          // 17
    {txt::Sweden, txt::Sweden, "se.png"},            // 18
    {txt::SouthAfrica, txt::SouthAfrica, "za.png"},  // 19
    {txt::Bosnia, txt::HintBosnia, "ba.png"},        // 20
    {txt::Argentina, txt::Argentina, "ar.png"},      // 21
    {txt::France, txt::France, "fr.png"},            // 22
    {txt::Denmark, txt::Denmark, "dk.png"},          // 23
    {txt::Austria, txt::Austria, "at.png"},          // 24
    {txt::Malaysia, txt::Malaysia, "my.png"},        // 25
}};
}  // namespace

// Names are compared in the form Ansi gives them, so countryName must come in that form too; the
// hint goes out as the table holds it. A name without an exact match gets picture 26.
CountryFlag CountryFlagTable(const std::string& countryName) {
    for (int i = 0; i < kFlagCount; ++i)
        if (countryName == Ansi(kFlags[static_cast<size_t>(i)].name)) return {i, kFlags[static_cast<size_t>(i)].hint};
    return {kOutsideCountryFlag, txt::HintPelornUSA};
}

std::string FlagFileName(int image) {
    if (image < 0 || image >= kFlagCount) return {};
    return kFlags[static_cast<size_t>(image)].file;
}

}  // namespace ostrevik
