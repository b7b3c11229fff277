#pragma once
// What Drumelt reads from a Fullsweep report: its VIN and the addresses of the
// control modules it lists. Keywords and address words are compared exactly
// and case-sensitively; the lines are those of drumelt_text's reader.
#include <wx/string.h>

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

#include "drumelt_text.h"

namespace drumelt {

struct ReportFacts {
    // The second token of the first line whose first token contains "VIN:",
    // else "Fahrzeug-Ident.-Nr.:", else "Stelnummer:"; empty when no line does
    // (or that line has no second token).
    wxString vin;
    bool vinFound = false;
    // For every line whose first token is an address word of a report
    // language, its second token without ":" (empty when there is none); in
    // file order, duplicates kept.
    std::vector<wxString> addresses;
};

// Both from one pass over a report's decoded text (UTF-8).
ReportFacts ScanReport(std::string_view text);
// The same for a report file; a report that cannot be read gives nothing.
ReportFacts ReadReport(const wxString& reportPath);

// What tells whether a file changed since it was read.
struct FileStamp {
    bool exists = false;
    uintmax_t size = 0;
    std::filesystem::file_time_type modified{};
    bool operator==(const FileStamp&) const = default;
};
FileStamp StampOf(const wxString& path);

}  // namespace drumelt
