#pragma once
// The state that Ostrevik's windows share (the main window's unit state): the
// vehicle record, the report facts, the pending-file slots of the intake, the
// current-file state, the battery cell table. One object, AppState(), owned by
// the program; GUI-free so the logic can take it by reference and tests can
// reset it with AppState() = OstrevikState().
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ostrevik {

// A text of fixed capacity: a longer text is cut when stored, as the
// original's short strings are.
template <size_t N>
class ShortString {
public:
    ShortString() = default;
    ShortString(std::string_view s) { assign(s); }  // NOLINT: behaves like a string
    ShortString& operator=(std::string_view s) {
        assign(s);
        return *this;
    }
    ShortString& operator=(const std::string& s) { return *this = std::string_view(s); }
    ShortString& operator=(const char* s) { return *this = std::string_view(s); }
    const std::string& str() const { return s_; }
    operator const std::string&() const { return s_; }  // NOLINT
    bool empty() const { return s_.empty(); }
    size_t size() const { return s_.size(); }
    static constexpr size_t capacity() { return N; }
    bool operator==(std::string_view o) const { return s_ == o; }
    void clear() { s_.clear(); }

private:
    void assign(std::string_view s) { s_.assign(s.substr(0, N)); }
    std::string s_;
};

// The vehicle record of the loaded report (Windows-1252 texts).
struct TGroups {
    ShortString<19> VIN;
    ShortString<10> Plate;
    ShortString<30> Make;
    ShortString<30> Model;
    ShortString<30> Variant;
    ShortString<10> MYear;
    ShortString<14> MType;
    ShortString<20> Platform;
    ShortString<4> Engine;
    ShortString<20> Date;
    ShortString<20> Power;
    ShortString<4> Vol;
    ShortString<8> Cyl;
    ShortString<30> Produced;
    std::string Chassis;
    std::string Doors;
    std::string Emission;
    ShortString<14> years;
    ShortString<5> Softwarevers;
    bool VINUS = false;
};

// A recorded fault code and the report-view line it was recorded at.
struct TDTCarr {
    std::string code;
    int line = 0;
};

// A model-year code of VIN position 10 and its year.
struct TMYarr {
    std::string tic;
    std::string year;
};

// The 41 model-year rows "L 1990" .. "Y 2030" in table order.
const std::array<TMYarr, 41>& ModelYearCodes();

// Text of one module's software entry: at most 26 characters.
using ModuleVersionText = ShortString<26>;

struct OstrevikState {
    TGroups VehicleData;
    std::array<int32_t, 230> CellVoltages{};
    // Growing tables: a report with more codes or modules than the original's
    // fixed 501 / 80 x 30 never writes past them.
    std::vector<TDTCarr> DtcList;
    int DtcCount = 0;
    std::vector<std::vector<ModuleVersionText>> ModuleVersions;  // [module][column], both from 1
    int ModuleCount = 0;
    int SubModuleIndex = 0;
    int DistributorIndex = 0;
    int MakeCode = 0;
    std::string CountryName;
    std::string PartNoPrefix;

    // Report slot and pending-file slots of the intake.
    std::string ScanFileName;
    std::string ShownScanFileName;
    bool ScanDispatched = false;
    std::string BatHistFileName;
    std::string ServHistFileName;
    std::string HVBatFileName;
    std::string GatewayFileName;
    std::string CompareFileName1;
    std::string CompareFileName2;
    std::string LampHexFileName;
    bool BatHistPending = false;
    bool ServHistPending = false;
    bool HVBatPending = false;
    bool ComparePending = false;
    bool LampHexPending = false;
    bool CommandLinePending = true;

    // Current-file state.
    bool PathFromDialog = false;
    bool FileOpened = false;
    std::string ShortFileName;
    std::string CurrentFilePath;
    std::filesystem::path ProgramFolder;

    int SiteSelector = 2;
    bool PowerInHp = true;
    bool MileageInKm = true;
    bool TallMode = false;
    bool TreeFolderChosen = false;

    // Upload selection: (local payload path, remote name "oo/<file name>").
    int UploadCount = 0;
    std::array<std::pair<std::string, std::string>, 5> SendScanFiles{};
    std::string LoadedReportPath;
    std::array<std::string, 3> EmailHistory{};
    // The e-mail address and note last entered in the send-scan form (Windows-1252).
    std::string SendEmail;
    std::string SendInfo;
    // The user's report behind each upload slot (shown in the confirmation;
    // slot 1 sends a copy of it with the address and note appended).
    std::array<std::string, 5> SendScanReports{};
    // The send-scan form's two requests, and whether its last confirmation
    // found or stored the address in EmailHistory.
    bool ChooseAndUpload = false;
    bool SendLoadedScan = false;
    bool EmailRecorded = false;

    std::vector<std::string> SupportTipLines;
    std::string AlternatorData;
    std::array<std::string, 12> ModuleSerials{};
    // Set by the first report line holding "ASAM"; lasts for the program run.
    bool UdsSeen = false;
    // The report reader's memory across reports for the program run: the
    // address of the last module read (a report whose first address line has
    // one colon keeps it), and the Alternator keyword and second "Faults
    // found" form of the last report whose language was recognised.
    std::string CurrentAddress;
    std::string AlternatorKeyword;
    std::string SecondFaultsFoundKeyword;

    // What Clear resets before a report is read (the report facts; not the
    // pending slots, MakeCode, CountryName or PartNoPrefix).
    void ClearReport();
};

OstrevikState& AppState();

// Folders under the program folder.
inline std::filesystem::path LogsFolder() { return AppState().ProgramFolder / "Logs"; }

}  // namespace ostrevik
