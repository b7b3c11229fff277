#include "links/links.h"

#include <array>
#include <utility>

#include "links/web_addresses.h"
#include "platform/ini_file.h"
#include "platform/pascal_text.h"
#include "resources/strings_upload.h"

namespace ostrevik {

namespace {

struct AddressSetting {
    const char* key;
    std::string address;
};

// Every address setting with its default, in the order a reader of the file
// would look for them.
const std::vector<AddressSetting>& AddressSettings() {
    static const std::vector<AddressSetting> settings = {
        // The diagnostic software maker's pages and this program's shop.
        {"Site-Kestrowe", "https://www.kestrowe.example/"},
        {"Site-KestroweStore", "https://store.kestrowe.example/"},
        {"Site-KestroweDE", "https://www.kestrowe.example/de/"},
        {"Site-KestroweCN", "https://www.kestrowe.example/cn/"},
        {"Site-KestroweWiki", std::string(factory::kWikiHost) + "/"},
        {"Shop-Ostrevik", "https://www.brondel.example/shop/"},
        // Distributors.
        {"Site-QDR", "https://www.qdr.example/"},
        {"Site-PCI", "https://www.pci.example/"},
        {"Shop-PCI", "https://shop.pci.example/"},
        {"Site-AIB", "https://www.aib.example/"},
        {"Shop-AIB", "https://shop.aib.example/"},
        {"Site-MFT", "https://www.mft.example/"},
        {"Site-RKS", "https://www.rks.example/"},
        {"Shop-RKS", "https://shop.rks.example/"},
        {"Site-AKP", "https://www.akp.example/"},
        {"Shop-AKP", "https://shop.akp.example/"},
        {"Site-AER", "https://www.aer.example/"},
        {"Shop-AER", "https://shop.aer.example/"},
        {"Site-SVO", "https://www.svo.example/"},
        {"Shop-SVO", "https://shop.svo.example/"},
        {"Site-PRI", "https://www.pri.example/"},
        {"Shop-PRI", "https://shop.pri.example/"},
        {"Site-ITT", "https://www.itt.example/"},
        {"Shop-ITT", "https://shop.itt.example/"},
        {"Site-HGJ", "https://www.hgj.example/"},
        {"Site-FRM", "https://www.frm.example/"},
        {"Shop-FRM", "https://shop.frm.example/"},
        {"Site-JOI", "https://www.joi.example/"},
        {"Site-EST", "https://www.est.example/"},
        {"Shop-EST", "https://shop.est.example/"},
        {"Shop-ZHS", "https://shop.zhs.example/"},
        {"Site-HZH", "https://www.hzh.example/"},
        // Repair-information portals of the makes.
        {"Portal-VW", "https://erwin.vw.example/"},
        {"Portal-VW-US", "https://erwin.vw-us.example/"},
        {"Portal-Audi", "https://erwin.audi.example/"},
        {"Portal-Audi-US", "https://erwin.audi-us.example/"},
        {"Portal-Seat", "https://erwin.seat.example/"},
        {"Portal-Skoda", "https://erwin.skoda.example/"},
        {"Portal-Bentley", "https://erwin.bentley.example/"},
        {"Portal-Bentley-US", "https://erwin.bentley-us.example/"},
        {"Portal-Porsche", "https://techinfo.porsche.example/"},
        {"Portal-Lamborghini", "https://erwin.lamborghini.example/"},
        {"Portal-Lamborghini-US", "https://service.lamborghini-us.example/"},
        {"Portal-Bugatti", "https://www.bugatti.example/"},
        // Single pages.
        {kVehicleRegisterKey,
         "https://www.motorregister.example/dmr-front/appmanager/skat/dmr?_nfpb=true&_nfpb=true&"
         "_pageLabel=vis_koeretoej_side&_nfls=true"},
        {kMapSearchKey, "https://maps.example/maps?q="},
        {kEngineListKey, "https://en.encyclopedia.example/wiki/List_of_Volkswagen_Group_petrol_engines"},
        {kVideoPageKey, "https://www.kestrowe.example/videos/"},
        {kForumPageKey, std::string(factory::kForumHost) + "/"},
    };
    return settings;
}

// DistributorIndex 1..20: the home page and the shop ("" for none).
constexpr std::array<std::pair<const char*, const char*>, 20> kDistributorRows = {{
    {"Site-Kestrowe", "Site-KestroweStore"},  // 1 " US"
    {"Site-QDR", "Shop-Ostrevik"},            // 2 QDR
    {"Site-KestroweDE", "Shop-PCI"},          // 3 DRV
    {"Site-PCI", "Shop-PCI"},                 // 4 PCI
    {"Site-AIB", "Shop-AIB"},                 // 5 AIB
    {"Site-MFT", ""},                         // 6 MFT
    {"Site-RKS", "Shop-RKS"},                 // 7 RKS
    {"Site-AKP", "Shop-AKP"},                 // 8 AKP
    {"Site-AER", "Shop-AER"},                 // 9 AER
    {"Site-SVO", "Shop-SVO"},                 // 10 SVO
    {"Site-PRI", ""},                         // 11 IHR
    {"Site-Kestrowe", "Shop-PRI"},            // 12 PRI
    {"Site-ITT", "Shop-ITT"},                 // 13 ITT
    {"Site-HGJ", ""},                         // 14 HGJ
    {"Site-FRM", "Shop-FRM"},                 // 15 FRM
    {"Site-JOI", ""},                         // 16 JOI
    {"Site-EST", "Shop-EST"},                 // 17 EST
    {"Site-KestroweCN", "Shop-ZHS"},          // 18 ZHS
    {"Site-KestroweCN", ""},                  // 19 PTT
    {"Site-HZH", "Site-HZH"},                 // 20 HZH
}};

// MakeCode 0..10: the portal and the North-American portal.
constexpr std::array<std::pair<const char*, const char*>, 11> kPortalRows = {{
    {"Site-Kestrowe", "Site-KestroweWiki"},              // 0 no make
    {"Portal-VW", "Portal-VW-US"},                       // 1 VW
    {"Portal-Audi", "Portal-Audi-US"},                   // 2 Audi
    {"Portal-Seat", "Portal-Seat"},                      // 3 Seat
    {"Portal-Skoda", "Portal-Skoda"},                    // 4 Skoda
    {"Portal-Bentley", "Portal-Bentley-US"},             // 5 Bentley
    {"Portal-VW", "Portal-VW"},                          // 6 VW commercial
    {"Portal-Audi", "Portal-Audi-US"},                   // 7 Audi Quattro GmbH
    {"Portal-Porsche", "Portal-Porsche"},                // 8 Porsche
    {"Portal-Lamborghini", "Portal-Lamborghini-US"},     // 9 Lamborghini
    {"Portal-Bugatti", "Portal-Bugatti"},                // 10 Bugatti
}};

bool IsTargetSeparator(char c) { return c == '\\' || c == '/' || c == ':'; }

size_t LastSeparator(const std::string& target) {
    for (size_t i = target.size(); i > 0; --i)
        if (IsTargetSeparator(target[i - 1])) return i;  // one past the separator
    return 0;
}

LinkAction OpenAddress(const std::string& address) {
    if (address.empty()) return {};
    return {LinkAction::Open, address, "", ""};
}

bool IsFile(const std::filesystem::path& p) {
    std::error_code ec;
    return !p.empty() && std::filesystem::is_regular_file(p, ec);
}

}  // namespace

LinkAddresses::LinkAddresses() {
    for (const AddressSetting& s : AddressSettings()) values_[s.key] = s.address;
}

LinkAddresses LinkAddresses::Read(const std::filesystem::path& iniPath) {
    IniFile ini(iniPath);
    LinkAddresses a;
    for (const AddressSetting& s : AddressSettings()) a.values_[s.key] = ini.ReadString("Software", s.key, s.address);
    return a;
}

const std::string& LinkAddresses::Get(const std::string& key) const {
    static const std::string none;
    auto it = values_.find(key);
    return it == values_.end() ? none : it->second;
}

std::string TargetFolderPart(const std::string& target) { return target.substr(0, LastSeparator(target)); }

std::string TargetFileName(const std::string& target) { return target.substr(LastSeparator(target)); }

std::string DefinitionHint(const LinkAddresses& addresses) {
    return std::string(txt::DefinitionHintStart) + addresses.Get(kVideoPageKey) + txt::DefinitionHintEnd;
}

LinkAction ProgramButton(int settingNumber, const std::string& target, const std::filesystem::path& programFolder,
                         const LinkAddresses& addresses) {
    // 1. Only the buttons of Link13..Link16 explain an empty setting.
    if (target.empty() && settingNumber >= 13 && settingNumber <= 16)
        return {LinkAction::Message, "", "", DefinitionHint(addresses)};
    // 2. A web address.
    if (Pos("http", target) > 0) return {LinkAction::Open, target, "", ""};
    // 3. An existing file, started in its own folder. Only a full path can
    // name one: a bare name is never looked up in the current folder.
    if (std::filesystem::path(target).is_absolute() && IsFile(target))
        return {LinkAction::Open, target, TargetFolderPart(target), ""};
    // 4. A file of that name in the program folder.
    const std::string name = TargetFileName(target);
    if (!name.empty() && IsFile(programFolder / name))
        return {LinkAction::Open, (programFolder / name).string(), programFolder.string(), ""};
    // 5.
    return {LinkAction::Message, "", "", txt::ProgramProblem + ("Link" + std::to_string(settingNumber))};
}

// A file or program named without a full path is the program folder's: the
// program never looks anything up in whatever folder it was started from.
std::string InProgramFolder(const std::string& target, const std::filesystem::path& programFolder) {
    const std::string lower = LowerCaseAscii(target);
    if (target.empty() || StartsWith(lower, "http://") || StartsWith(lower, "https://")) return target;
    if (std::filesystem::path(target).is_absolute()) return target;
    return (programFolder / target).string();
}

LinkAction LinkButton(const std::string& target, const std::filesystem::path& programFolder) {
    return OpenAddress(InProgramFolder(target, programFolder));
}

LinkAction HiddenProgramButton(const std::string& target, const std::filesystem::path& programFolder) {
    if (target.empty()) return {};
    const std::string full = InProgramFolder(target, programFolder);
    return {LinkAction::Open, full, TargetFolderPart(full), ""};
}

LinkAction DistributorHomeLink(const LinkAddresses& addresses, int distributorIndex) {
    if (distributorIndex < 1 || distributorIndex > static_cast<int>(kDistributorRows.size())) return {};
    return OpenAddress(addresses.Get(kDistributorRows[static_cast<size_t>(distributorIndex - 1)].first));
}

LinkAction DistributorShopLink(const LinkAddresses& addresses, int distributorIndex) {
    if (distributorIndex < 1 || distributorIndex > static_cast<int>(kDistributorRows.size())) return {};
    return OpenAddress(addresses.Get(kDistributorRows[static_cast<size_t>(distributorIndex - 1)].second));
}

LinkAction RepairPortalLink(const LinkAddresses& addresses, int makeCode, bool northAmerican) {
    if (makeCode < 0 || makeCode >= static_cast<int>(kPortalRows.size())) return {};
    const auto& row = kPortalRows[static_cast<size_t>(makeCode)];
    return OpenAddress(addresses.Get(northAmerican ? row.second : row.first));
}

LinkAction VehicleRegisterLink(const LinkAddresses& addresses, bool danishTextSet) {
    if (!danishTextSet) return {};
    return OpenAddress(addresses.Get(kVehicleRegisterKey));
}

LinkAction MapSearchLink(const LinkAddresses& addresses, const std::string& fieldText) {
    const std::string& search = addresses.Get(kMapSearchKey);
    if (search.empty()) return {};
    return OpenAddress(search + EscapeQuery(fieldText));
}

LinkAction EngineListLink(const LinkAddresses& addresses) { return OpenAddress(addresses.Get(kEngineListKey)); }

std::string EscapeQuery(const std::string& utf8) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : utf8) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
            c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

std::string HostOf(const std::string& address) {
    size_t start = address.find("://");
    start = start == std::string::npos ? 0 : start + 3;
    size_t end = address.find_first_of("/?#", start);
    return address.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

}  // namespace ostrevik
