#pragma once
// The factory web addresses behind the link and address settings: the
// defaults a fresh ostrevik.ini starts from. They are settings, never
// endpoints compiled in for good.

namespace ostrevik::factory {

inline constexpr const char* kWikiHost = "https://wiki.kestrowe.example";
inline constexpr const char* kForumHost = "https://forum.kestrowe.example";
inline constexpr const char* kShopHost = "https://www.kestrowe.example";
inline constexpr const char* kPartsCatalogue = "https://www.partslink24.example";
inline constexpr const char* kManualAddress = "https://www.kestrowe.example/manuals/Ostrevik.pdf";
inline constexpr const char* kGermanDtcWikiHost = "https://www.dtc-wiki.example";
// The maker's site search; the search text follows "?q=".
inline constexpr const char* kSiteSearch = "https://www.kestrowe.example/Search-Results.html?q=";

}  // namespace ostrevik::factory
