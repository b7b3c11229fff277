#include "report_scan.h"

#include <filesystem>
#include <new>
#include <optional>
#include <string>
#include <system_error>

#include "collector.h"

namespace drumelt {

namespace {

constexpr std::string_view kVinKeywords[] = {"VIN:", "Fahrzeug-Ident.-Nr.:", "Stelnummer:"};
// The address words of the report languages (UTF-8), compared as whole tokens.
constexpr std::string_view kAddressWords[] = {
    "Address", "Adresse", "Direcci\xc3\xb3n", "Adress", "Adres", "Styreenhed", "Indirizzo", "Endere\xc3\xa7o",
};

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// The next white-space token of `line` from `at` on (empty at the end); `at` moves past it.
std::string_view NextToken(std::string_view line, size_t& at) {
    while (at < line.size() && IsBlank(line[at])) ++at;
    const size_t start = at;
    while (at < line.size() && !IsBlank(line[at])) ++at;
    return line.substr(start, at - start);
}

wxString Text(std::string_view utf8) { return wxString::FromUTF8(utf8.data(), utf8.size()); }

}  // namespace

ReportFacts ScanReport(std::string_view text) {
    ReportFacts facts;
    ForEachLine(text, [&facts](std::string_view line) {
        size_t at = 0;
        const std::string_view first = NextToken(line, at);
        if (first.empty()) return;
        if (!facts.vinFound) {
            for (const std::string_view keyword : kVinKeywords) {
                if (first.find(keyword) == std::string_view::npos) continue;
                facts.vin = Text(NextToken(line, at));
                facts.vinFound = true;
                return;
            }
        }
        for (const std::string_view word : kAddressWords) {
            if (first != word) continue;
            std::string address(NextToken(line, at));
            std::erase(address, ':');
            facts.addresses.push_back(Text(address));
            return;
        }
    });
    return facts;
}

ReportFacts ReadReport(const wxString& reportPath) {
    if (!IsAbsolutePath(reportPath)) return {};
    try {
        const std::optional<std::string> text = ReadTextUtf8(ToPath(reportPath));
        return text ? ScanReport(*text) : ReportFacts{};
    } catch (const std::bad_alloc&) {
        // A report too large for the memory there is reads like one that cannot be read.
        return {};
    }
}

FileStamp StampOf(const wxString& path) {
    FileStamp stamp;
    if (!IsAbsolutePath(path)) return stamp;
    const std::filesystem::path file = ToPath(path);
    std::error_code ec;
    stamp.size = std::filesystem::file_size(file, ec);
    if (ec) return {};
    stamp.modified = std::filesystem::last_write_time(file, ec);
    if (ec) return {};
    stamp.exists = true;
    return stamp;
}

void FileDrumelt::ReadVin(const wxString& reportPath) {
    // One read serves the VIN and, unless the file changes, the map search
    // and the post after it.
    lastReportStamp_.reset();
    const FileStamp before = StampOf(reportPath);
    ReportFacts facts;
    // The last report's room takes this one.
    std::string text = std::move(lastReportText_);
    lastReportText_ = std::string();
    bool read = false;
    if (IsAbsolutePath(reportPath)) {
        try {
            read = ReadTextUtf8Into(ToPath(reportPath), text);
            if (read) facts = ScanReport(text);
        } catch (const std::bad_alloc&) {
            // A report too large for the memory there is reads like one that cannot be read.
            read = false;
            facts = {};
        }
    }
    vin = facts.vin;
    lastReport_ = reportPath;
    lastReportAddresses_ = std::move(facts.addresses);
    // A file that changed while it was read is read again by the search and the build.
    if (read && before.exists && StampOf(reportPath) == before) {
        lastReportStamp_ = before;
        lastReportText_ = std::move(text);
    }
}

bool FileDrumelt::ReportOnHand(const wxString& reportPath) const {
    return lastReportStamp_ && reportPath == lastReport_ && StampOf(reportPath) == *lastReportStamp_;
}

bool FileDrumelt::IsVinValid() const { return vin.length() == 17; }

std::vector<wxString> FileDrumelt::ReadScanAddresses(const wxString& reportPath) const {
    if (ReportOnHand(reportPath)) return lastReportAddresses_;
    return ReadReport(reportPath).addresses;
}

}  // namespace drumelt
