#pragma once
// ostrevik.ini, section "Software": read once at start, written once at close.
// The link values are split into target and caption at start; the factory
// values of some keys are written back at close (so an edit of those holds for
// one run only). The web endpoints behind the defaults are settings.
#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "links/web_addresses.h"

namespace ostrevik {

// The factory link values (the web addresses behind them: links/web_addresses.h).
namespace factory {
std::string Link1();   // wiki address, blank, "Wiki"
std::string Link2();   // forum address, blank, "Kestrowe Forum"
std::string Link3();   // parts catalogue, blank, "Partslink24"
std::string Link6();   // shop page, blank, "Shop"
std::string Link7();   // "C:\Kestrowe\Pelorn\pelorn.exe Pelorn"
std::string Link12();  // manual address, blank, "Ostrevik man."
}  // namespace factory

struct MainSettings {
    int ScreenX = 20;
    int ScreenY = 30;
    int HintDelay = 10000;
    std::string DtcWiki = "Kestrowe";
    // Link values as read (index 1..19; 0 unused).
    std::array<std::string, 20> Links{};
    std::array<std::string, 3> EmailHistory{};
    std::string StartInfoLink = "PelornToolinfo.rtf";
    // The web search job's address, the search text appended (not written at close).
    std::string SiteSearch = factory::kSiteSearch;
};

// Reads the file (missing or malformed: every default).
MainSettings ReadMainSettings(const std::filesystem::path& iniPath);

// Splits a link value at its first blank: target before it, caption after it.
// Returns false (and leaves the caption untouched) when the value has no blank.
bool SplitLink(const std::string& value, std::string& target, std::string& caption);

// Writes the keys the close writes, in their order; false when writing failed.
bool WriteMainSettingsAtClose(const std::filesystem::path& iniPath, int screenX, int screenY,
                              const std::array<std::string, 3>& emailHistory);

}  // namespace ostrevik
