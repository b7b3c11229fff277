#pragma once
// "Organize fullsweep files": copies every report of the Logs folder into the
// make folder that the VIN in its file name points to. The reports in Logs are
// only read: never moved, changed or deleted. A copy replaces an earlier copy
// of the same name in one step (written beside it, then renamed), so an
// interrupted copy never leaves a half-written report in a make folder.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ostrevik {

// The make folders created under Logs, in this order.
inline constexpr const char* kMakeFolders[] = {"Audi", "Diff", "Seat", "Skoda", "Bentley", "Porsche", "Lamborghini", "VW"};

// The VIN in a report's file name (Windows-1252, with its extension); "" when
// the name holds none.
std::string VinFromFileName(std::string_view fileName);

// The make folder of a VIN by its first three characters (case ignored, the
// first matching row wins); nullopt when no row matches.
std::optional<std::string> MakeFolderFor(std::string_view vin);

// The make folder a report of this file name is filed under: "Diff" when the
// name yields no VIN; nullopt when the VIN's maker is not in the table.
std::optional<std::string> MakeFolderForReport(std::string_view fileName);

struct OrganiseOutcome {
    bool logsFound = false;
    int copied = 0;
    std::vector<std::filesystem::path> notFiled;    // VIN of a maker outside the table
    std::vector<std::filesystem::path> copyFailed;  // skipped silently, as the command shows nothing
};

// Creates the missing make folders under logsFolder and copies each report
// into its make folder, replacing a copy already there. Without a Logs folder
// nothing is created or copied.
OrganiseOutcome OrganiseReports(const std::filesystem::path& logsFolder);

}  // namespace ostrevik
