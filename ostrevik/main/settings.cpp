#include "settings.h"

#include "platform/ini_file.h"

namespace ostrevik {

namespace factory {
std::string Link1() { return std::string(kWikiHost) + "/wiki/index.php/Main_Page Wiki"; }
std::string Link2() { return std::string(kForumHost) + "/ Kestrowe Forum"; }
std::string Link3() { return std::string(kPartsCatalogue) + "/ Partslink24"; }
std::string Link6() { return std::string(kShopHost) + "/shop/cat/Pelorn/ Shop"; }
std::string Link7() { return "C:\\Kestrowe\\Pelorn\\pelorn.exe Pelorn"; }
std::string Link12() { return std::string(kManualAddress) + " Ostrevik man."; }
}  // namespace factory

namespace {
constexpr const char* kSection = "Software";
}

MainSettings ReadMainSettings(const std::filesystem::path& iniPath) {
    IniFile ini(iniPath);
    MainSettings s;
    s.ScreenX = ini.ReadInteger(kSection, "Screen-x", 20);
    s.ScreenY = ini.ReadInteger(kSection, "Screen-y", 30);
    s.HintDelay = ini.ReadInteger(kSection, "HintDelay", 10000);
    s.DtcWiki = ini.ReadString(kSection, "DTC-Wiki", "Kestrowe");
    for (int i = 1; i <= 19; ++i) {
        std::string def;
        if (i == 1) def = factory::Link1();
        if (i == 7) def = factory::Link7();
        if (i == 12) def = factory::Link12();
        s.Links[static_cast<size_t>(i)] = ini.ReadString(kSection, "Link" + std::to_string(i), def);
    }
    for (int i = 0; i < 3; ++i)
        s.EmailHistory[static_cast<size_t>(i)] = ini.ReadString(kSection, "Email-hist" + std::to_string(i + 1), "");
    s.StartInfoLink = ini.ReadString(kSection, "StartInfoLink", "PelornToolinfo.rtf");
    s.SiteSearch = ini.ReadString(kSection, "SiteSearch", factory::kSiteSearch);
    return s;
}

bool SplitLink(const std::string& value, std::string& target, std::string& caption) {
    size_t blank = value.find(' ');
    if (blank == std::string::npos) {
        target = value;
        return false;
    }
    target = value.substr(0, blank);
    caption = value.substr(blank + 1);
    return true;
}

bool WriteMainSettingsAtClose(const std::filesystem::path& iniPath, int screenX, int screenY,
                              const std::array<std::string, 3>& emailHistory) {
    IniFile ini(iniPath);
    ini.WriteInteger(kSection, "Screen-x", screenX);
    ini.WriteInteger(kSection, "Screen-y", screenY);
    for (int i = 0; i < 3; ++i)
        ini.WriteString(kSection, "Email-hist" + std::to_string(i + 1), emailHistory[static_cast<size_t>(i)]);
    ini.WriteInteger(kSection, "HintDelay", 10000);
    ini.WriteString(kSection, "DTC-Wiki", "Kestrowe");
    ini.WriteString(kSection, "Link1", factory::Link1());
    ini.WriteString(kSection, "Link2", factory::Link2());
    ini.WriteString(kSection, "Link3", factory::Link3());
    ini.WriteString(kSection, "Link6", factory::Link6());
    ini.WriteString(kSection, "Link7", factory::Link7());
    ini.WriteString(kSection, "Link12", factory::Link12());
    ini.WriteString(kSection, "StartInfoLink", "PelornToolinfo.rtf");
    return ini.UpdateFile();
}

}  // namespace ostrevik
