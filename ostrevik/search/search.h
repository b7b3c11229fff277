#pragma once
// The report-file search of the search box: the reports of the program
// folder's Logs folder and of its make folders whose file name or content
// holds the search text.
//
// Everything works with absolute paths under the Logs folder given; nothing
// here depends on or changes the process's current folder. The search can run
// on a worker thread: it reports each found report through a callback as it
// goes and stops early when the cancel flag is set.
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace ostrevik {

// The reports of one folder: regular files (not folders, links or devices)
// whose name ends in ".txt" in any letter case, ordered by name ignoring case
// as the original file system lists them.
std::vector<std::filesystem::path> ReportsIn(const std::filesystem::path& folder);

// The outcome of FindInFile.
struct FoundAt {
    int64_t offset = -1;    // 0-based offset of the match; -1 when not found
    bool readable = true;   // false: the file could not be opened or read
};
// Searches the file front to back in blocks of 1024 bytes for the pattern,
// upper-cased (a-z only); the file's characters are compared as they are, so
// only upper-case occurrences of letters match. A mismatching character is
// not tried again as the start of a new match ("AB" is not found in "AAB").
// `cancel` (optional) is checked after each block; a cancelled search is not found.
FoundAt FindInFile(std::string_view pattern, const std::filesystem::path& file,
                   const std::atomic<bool>* cancel = nullptr);

// The make folders the report-file search looks into, in this order.
inline constexpr const char* kSearchedMakeFolders[] = {"Audi", "VW", "Diff", "Seat", "Skoda", "Porsche", "Bentley"};

struct FoundReport {
    std::string entry;            // what the list shows: "name.txt" or "Audi\name.txt" (UTF-8)
    std::filesystem::path path;   // the report's absolute path
};

struct ReportSearchOutcome {
    bool logsMissing = false;      // the Logs folder does not exist: nothing was searched
    bool cancelled = false;
    int found = 0;
    std::vector<std::filesystem::path> unreadable;  // reports skipped because they could not be read
};

// How a report's content is searched (FindInFile; tests put in a reader that fails).
using ContentSearch =
    std::function<FoundAt(std::string_view pattern, const std::filesystem::path& file, const std::atomic<bool>* cancel)>;

// searchText: Windows-1252, not empty. Calls onFound for each report found, in
// list order: the Logs folder first, then the make folders in their order.
ReportSearchOutcome SearchReportFiles(const std::filesystem::path& logsFolder, std::string_view searchText,
                                      const std::function<void(const FoundReport&)>& onFound,
                                      const std::atomic<bool>* cancel = nullptr,
                                      const ContentSearch& contentSearch = FindInFile);

// The status panel's text after a search that found `count` reports; "" when
// the panel keeps its text (none found).
std::string FoundReportsStatus(int count);

}  // namespace ostrevik
