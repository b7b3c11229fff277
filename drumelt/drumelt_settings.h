#pragma once
// drumelt.txt: one line, "LogDirectory: " and the map folder, beside the
// program. The window asks DecideSettings what to do at start (and shows the
// message it names); every write goes through WriteSettings.
#include <wx/string.h>

#include <optional>

namespace drumelt {

inline constexpr const char* kSettingsFileName = "drumelt.txt";
inline constexpr const char* kSettingsKey = "LogDirectory:";

// The folder value of a first line, or nothing when the line does not start
// with the key (case-sensitive, blanks and tabs before it allowed). The value
// is the rest of the line without the blanks and tabs around it.
std::optional<wxString> ParseSettingsLine(const wxString& firstLine);

// "LogDirectory: " followed by the folder.
wxString SettingsLine(const wxString& logDir);

enum class SettingsAction {
    UseStored,             // the file names a folder: take it, leave the file alone
    CreateWithDefault,     // nothing there: create the file with the default
    RewriteWithDefault,    // unreadable first line, default folder exists: tell and rewrite
    KeepDefaultSilently,   // unreadable first line, default folder missing: say nothing
};

struct SettingsDecision {
    SettingsAction action;
    wxString logDir;  // the folder to use
};

SettingsDecision DecideSettings(const wxString& settingsPath, const wxString& defaultLogDir);

// Replaces the whole file with the one settings line and CR LF.
bool WriteSettings(const wxString& settingsPath, const wxString& logDir);

}  // namespace drumelt

namespace drumelt {

// The folder of the running executable; a test may put another in its place.
wxString ProgramFolder();
void SetProgramFolder(const wxString& folder);

}  // namespace drumelt
