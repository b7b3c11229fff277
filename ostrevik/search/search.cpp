#include "search/search.h"

#include <algorithm>
#include <fstream>

#include "platform/cp1252.h"
#include "platform/pascal_text.h"
#include "resources/strings_search.h"

namespace ostrevik {

namespace fs = std::filesystem;

namespace {

// A name's Windows-1252 form, as the rules compare it.
std::string AnsiName(const fs::path& p) { return Utf8ToCp1252(p.filename().string()); }

bool IsReportName(const fs::path& p) {
    const std::string name = AnsiName(p);
    return Length(name) >= 4 && SameTextAscii(CopyFrom(name, Length(name) - 3), ".txt");
}

}  // namespace

std::vector<fs::path> ReportsIn(const fs::path& folder) {
    std::vector<fs::path> reports;
    std::error_code ec;
    fs::directory_iterator it(folder, ec), end;
    for (; !ec && it != end; it.increment(ec)) {
        // A link, a folder or a device named "*.txt" is no report.
        std::error_code sec;
        if (!it->is_regular_file(sec) || it->is_symlink(sec)) continue;
        if (IsReportName(it->path())) reports.push_back(it->path());
    }
    std::sort(reports.begin(), reports.end(), [](const fs::path& a, const fs::path& b) {
        const std::string ua = UpperCaseAscii(a.filename().string()), ub = UpperCaseAscii(b.filename().string());
        return ua != ub ? ua < ub : a.filename().string() < b.filename().string();
    });
    return reports;
}

FoundAt FindInFile(std::string_view pattern, const fs::path& file, const std::atomic<bool>* cancel) {
    FoundAt result;
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) {
        result.readable = false;
        return result;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        result.readable = false;
        return result;
    }
    const std::string wanted = UpperCaseAscii(pattern);
    if (wanted.empty()) {
        result.offset = 0;
        return result;
    }
    size_t i = 0;    // characters of the pattern matched so far
    int64_t s = 0;   // where the current attempt started
    char block[1024];
    while (in) {
        in.read(block, sizeof block);
        const std::streamsize got = in.gcount();
        if (in.bad()) {
            result.readable = false;
            return result;
        }
        for (std::streamsize b = 0; b < got; ++b) {
            if (block[b] == wanted[i]) {
                if (++i == wanted.size()) {
                    result.offset = s;
                    return result;
                }
            } else {
                s += static_cast<int64_t>(i) + 1;
                i = 0;
            }
        }
        if (cancel && cancel->load()) return result;
    }
    return result;
}

ReportSearchOutcome SearchReportFiles(const fs::path& logsFolder, std::string_view searchText,
                                      const std::function<void(const FoundReport&)>& onFound,
                                      const std::atomic<bool>* cancel, const ContentSearch& contentSearch) {
    ReportSearchOutcome outcome;
    std::error_code ec;
    if (!fs::is_directory(logsFolder, ec)) {
        outcome.logsMissing = true;
        return outcome;
    }
    const std::string wanted = UpperCaseAscii(searchText);
    auto searchFolder = [&](const fs::path& folder, const std::string& prefix) {
        for (const fs::path& report : ReportsIn(folder)) {
            if (cancel && cancel->load()) {
                outcome.cancelled = true;
                return;
            }
            bool hit = Pos(wanted, UpperCaseAscii(AnsiName(report))) > 0;
            if (!hit) {
                FoundAt at = contentSearch(wanted, report, cancel);
                // A report that cannot be read is skipped; the search goes on.
                if (!at.readable) outcome.unreadable.push_back(report);
                hit = at.offset != -1;
            }
            if (cancel && cancel->load()) {
                outcome.cancelled = true;
                return;
            }
            if (!hit) continue;
            ++outcome.found;
            if (onFound) onFound({prefix + report.filename().string(), report});
        }
    };
    searchFolder(logsFolder, "");
    for (const char* make : kSearchedMakeFolders) {
        if (outcome.cancelled) break;
        const fs::path folder = logsFolder / make;
        if (fs::is_directory(folder, ec)) searchFolder(folder, std::string(make) + "\\");
    }
    return outcome;
}

std::string FoundReportsStatus(int count) {
    if (count == 1) return txt::FullsweepFileFound;
    if (count > 1) return txt::FullsweepFilesFound;
    return {};
}

}  // namespace ostrevik
