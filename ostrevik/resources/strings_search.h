#pragma once
// Texts of the search box and of "Organize fullsweep files". UTF-8 literals.

namespace ostrevik::txt {

inline constexpr const char* AcronymsFound = "Acronym(s) / Abbreviation(s) found:";
inline constexpr const char* CannotFindLogs = "Cannot find directory: \\Logs";
inline constexpr const char* FullsweepFileFound = " Fullsweep file found";
inline constexpr const char* FullsweepFilesFound = " Fullsweep files found";
// A report that could not be read was skipped; the search went on.
inline constexpr const char* ReportsNotRead = "These Fullsweep files could not be read and were skipped:";

inline constexpr const char* OrganizeCaption = "Organizing Fullsweep files";
inline constexpr const char* OrganizeQuestion =
    "Do you agree to have car model directories made under \\Logs and copy your fullsweep files sorted, then press [Yes]\n"
    "If not, then press [No] or [Cancel]";

}  // namespace ostrevik::txt
