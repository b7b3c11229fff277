#pragma once
// The link and program buttons of the main window, without the window: which
// target a click opens, with which working folder, or which message it shows.
// The window hands the result to ShellOpenFile or to the message box.
//
// The web addresses behind the distributor, repair-portal, register, map,
// engine-list, video and forum links are settings (ostrevik.ini, section
// "Software"); their defaults are placeholder addresses of our own. Rows that
// open the same page share one setting.
#include <filesystem>
#include <map>
#include <string>

namespace ostrevik {

// The address settings, by key, as read (every key present).
class LinkAddresses {
public:
    // The defaults.
    LinkAddresses();
    // Reads every address key of the file; a missing key keeps its default.
    static LinkAddresses Read(const std::filesystem::path& iniPath);
    // The address of a key; "" for a key that names none.
    const std::string& Get(const std::string& key) const;
    void Set(const std::string& key, const std::string& address) { values_[key] = address; }

private:
    std::map<std::string, std::string> values_;
};

// Keys of the single pages.
inline constexpr const char* kVehicleRegisterKey = "VehicleRegisterPage";
inline constexpr const char* kMapSearchKey = "MapSearchAddress";
inline constexpr const char* kEngineListKey = "EngineListPage";
inline constexpr const char* kVideoPageKey = "VideoPage";
inline constexpr const char* kForumPageKey = "ForumPage";

// What a click does.
struct LinkAction {
    enum Kind { Nothing, Open, Message } kind = Nothing;
    std::string target;         // Open: the target for ShellOpenFile
    std::string workingFolder;  // Open: "" for none
    std::string message;        // Message: the plain message's text (UTF-8)
};

// The folder part of a target: up to and including its last "\", "/" or ":"
// ("" when it has none).
std::string TargetFolderPart(const std::string& target);
// The file name of a target: what follows its last "\", "/" or ":".
std::string TargetFileName(const std::string& target);

// The program buttons Prog1..Prog5 and Prog7..Prog11, by the number of their
// setting (7..16) and its target. A file counts as existing only when it is a
// file (a folder of that name does not).
LinkAction ProgramButton(int settingNumber, const std::string& target, const std::filesystem::path& programFolder,
                         const LinkAddresses& addresses);
// The definition hint of an empty Link13..Link16.
std::string DefinitionHint(const LinkAddresses& addresses);
// A target that is neither a web address nor a full path, taken in the program folder.
std::string InProgramFolder(const std::string& target, const std::filesystem::path& programFolder);
// knap1..knap5: the target (InProgramFolder), no working folder.
LinkAction LinkButton(const std::string& target, const std::filesystem::path& programFolder);
// Prog13, Prog18: the target (InProgramFolder) with its folder part as the working folder.
LinkAction HiddenProgramButton(const std::string& target, const std::filesystem::path& programFolder);

// The distributor field (home page) and the shop button, by DistributorIndex.
LinkAction DistributorHomeLink(const LinkAddresses& addresses, int distributorIndex);
LinkAction DistributorShopLink(const LinkAddresses& addresses, int distributorIndex);
// The two repair-portal buttons, by MakeCode.
LinkAction RepairPortalLink(const LinkAddresses& addresses, int makeCode, bool northAmerican);
// The plate field: the vehicle register, with the Danish text set only.
LinkAction VehicleRegisterLink(const LinkAddresses& addresses, bool danishTextSet);
// The plant field: the map search for the field's text (display text, UTF-8),
// escaped for an address.
LinkAction MapSearchLink(const LinkAddresses& addresses, const std::string& fieldText);
// The engine field: the list of engines.
LinkAction EngineListLink(const LinkAddresses& addresses);

// Escapes a text for the query of an address (UTF-8 bytes; unreserved
// characters stay, everything else becomes %XX).
std::string EscapeQuery(const std::string& utf8);
// The host name of an address ("https://forum.x.example/a" -> "forum.x.example").
std::string HostOf(const std::string& address);

}  // namespace ostrevik
