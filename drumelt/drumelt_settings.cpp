#include "drumelt_settings.h"

#include <filesystem>
#include <system_error>

#include "drumelt_text.h"

namespace drumelt {

namespace fs = std::filesystem;

std::optional<wxString> ParseSettingsLine(const wxString& firstLine) {
    const wxString blanks = " \t\r\n";
    const size_t keyStart = firstLine.find_first_not_of(blanks);
    if (keyStart == wxString::npos) return std::nullopt;
    size_t keyEnd = firstLine.find_first_of(blanks, keyStart);
    if (keyEnd == wxString::npos) keyEnd = firstLine.length();
    if (firstLine.substr(keyStart, keyEnd - keyStart) != kSettingsKey) return std::nullopt;
    wxString value = firstLine.substr(keyEnd);
    const wxString trim = " \t";
    const size_t first = value.find_first_not_of(trim);
    if (first == wxString::npos) return wxString();
    const size_t last = value.find_last_not_of(trim);
    return value.substr(first, last + 1 - first);
}

wxString SettingsLine(const wxString& logDir) { return wxString(kSettingsKey) + " " + logDir; }

SettingsDecision DecideSettings(const wxString& settingsPath, const wxString& defaultLogDir) {
    std::error_code ec;
    if (!fs::exists(ToPath(settingsPath), ec)) return {SettingsAction::CreateWithDefault, defaultLogDir};
    const Lines lines = ReadTextLines(settingsPath);
    const wxString first = lines.empty() ? wxString() : lines.front();
    if (const auto stored = ParseSettingsLine(first)) return {SettingsAction::UseStored, *stored};
    if (IsAbsolutePath(defaultLogDir) && fs::is_directory(ToPath(defaultLogDir), ec))
        return {SettingsAction::RewriteWithDefault, defaultLogDir};
    return {SettingsAction::KeepDefaultSilently, defaultLogDir};
}

bool WriteSettings(const wxString& settingsPath, const wxString& logDir) {
    return WriteUtf8File(settingsPath, SettingsLine(logDir) + "\r\n");
}

}  // namespace drumelt

#include <wx/filename.h>
#include <wx/stdpaths.h>

namespace drumelt {

namespace {
wxString programFolderOverride;
}

wxString ProgramFolder() {
    if (!programFolderOverride.empty()) return programFolderOverride;
    return wxFileName(wxStandardPaths::Get().GetExecutablePath()).GetPath(wxPATH_GET_VOLUME);
}

void SetProgramFolder(const wxString& folder) { programFolderOverride = folder; }

}  // namespace drumelt
