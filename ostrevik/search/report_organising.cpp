#include "search/report_organising.h"

#include <array>
#include <random>

#include "search/search.h"
#include "platform/cp1252.h"
#include "platform/pascal_text.h"

namespace ostrevik {

namespace fs = std::filesystem;

namespace {

struct MakeFolderRow {
    const char* prefix;
    const char* folder;
};

// World manufacturer identifiers and their make folder, in lookup order. The
// second "LSV" row is never reached (the first matches); "LFV" depends on
// the VIN's characters 7 and 8 (MakeFolderFor).
constexpr std::array<MakeFolderRow, 41> kMakeFolderTable = {{
    {"WVW", "VW"},    {"WVG", "VW"},    {"WV1", "VW"},    {"WAU", "Audi"},  {"WUA", "Audi"},  {"TRU", "Audi"},
    {"WP0", "Porsche"}, {"WP1", "Porsche"}, {"VSS", "Seat"}, {"ZHW", "Lamborghini"}, {"SCB", "Bentley"},
    {"TMB", "Skoda"}, {"WDB", "Diff"},  {"WV2", "VW"},    {"WV3", "VW"},    {"1VW", "VW"},    {"1V1", "VW"},
    {"3VW", "VW"},    {"8AW", "VW"},    {"8BW", "VW"},    {"9BW", "VW"},    {"AAV", "VW"},    {"VWV", "VW"},
    {"93V", "Audi"},  {"VF9", "Diff"},  {"LSV", "VW"},    {"XW8", "VW"},    {"PPV", "VW"},    {"3VV", "VW"},
    {"MEX", "VW"},    {"WV5", "VW"},    {"WA1", "Audi"},  {"SCA", "Bentley"}, {"WMA", "Diff"}, {"YS2", "Diff"},
    {"YS3", "Diff"},  {"XLE", "Diff"},  {"W09", "Diff"},  {"ZDM", "Diff"},  {"LSV", "VW"},    {"LFV", "VW"},
}};

// Copies src over dst in one step: a copy beside dst, then a rename.
bool ReplaceWithCopy(const fs::path& src, const fs::path& dst) {
    std::error_code ec;
    if (fs::exists(dst, ec) && fs::equivalent(src, dst, ec)) return false;  // the same file: nothing to copy
    std::random_device rd;
    const fs::path temp = dst.parent_path() / ("." + dst.filename().string() + ".copy" + std::to_string(rd()));
    if (!fs::copy_file(src, temp, fs::copy_options::overwrite_existing, ec)) {
        fs::remove(temp, ec);
        return false;
    }
    fs::rename(temp, dst, ec);
    if (ec) {
        std::error_code ignored;
        fs::remove(temp, ignored);
        return false;
    }
    return true;
}

}  // namespace

std::string VinFromFileName(std::string_view fileName) {
    std::string rest(fileName);
    // A name without the report prefixes: a long name is taken as the VIN itself.
    auto wholeNameVin = [](const std::string& text) -> std::string {
        if (Length(text) <= 20) return {};
        const int dot = Pos(".", text);
        return dot == 0 ? std::string() : Copy(text, 1, dot - 1);
    };
    if (!StartsWith(rest, "Log") && !StartsWith(rest, "Fullsweep")) return wholeNameVin(rest);
    rest = CopyFrom(rest, Pos("-", rest) + 1);
    // Up to two short fields (at most 14 characters each) before the VIN.
    for (int field = 0; field < 2; ++field) {
        const int dash = Pos("-", rest);
        if (dash >= 1 && dash <= 15) rest = CopyFrom(rest, dash + 1);
    }
    if (Pos("-", rest) == 18) return Copy(rest, 1, 17);
    return wholeNameVin(rest);
}

std::optional<std::string> MakeFolderFor(std::string_view vin) {
    const std::string prefix = Copy(vin, 1, 3);
    for (const MakeFolderRow& row : kMakeFolderTable) {
        if (!SameTextAscii(prefix, row.prefix)) continue;
        if (std::string_view(row.prefix) == "LFV") return Copy(vin, 7, 2) == "8R" ? "Audi" : "VW";
        return std::string(row.folder);
    }
    return std::nullopt;
}

std::optional<std::string> MakeFolderForReport(std::string_view fileName) {
    const std::string vin = VinFromFileName(fileName);
    if (vin.empty()) return std::string("Diff");
    return MakeFolderFor(vin);
}

OrganiseOutcome OrganiseReports(const fs::path& logsFolder) {
    OrganiseOutcome outcome;
    std::error_code ec;
    if (!fs::is_directory(logsFolder, ec)) return outcome;
    outcome.logsFound = true;
    for (const char* make : kMakeFolders) fs::create_directory(logsFolder / make, ec);
    for (const fs::path& report : ReportsIn(logsFolder)) {
        const std::optional<std::string> folder = MakeFolderForReport(Utf8ToCp1252(report.filename().string()));
        if (!folder) {
            outcome.notFiled.push_back(report);
            continue;
        }
        if (ReplaceWithCopy(report, logsFolder / *folder / report.filename())) ++outcome.copied;
        else outcome.copyFailed.push_back(report);
    }
    return outcome;
}

}  // namespace ostrevik
