#include "map_search.h"

#include <wx/filename.h>

#include <locale.h>
#include <wctype.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <string_view>
#include <system_error>
#include <unordered_map>
#include <utility>

#include "collector.h"

namespace drumelt {

namespace fs = std::filesystem;

namespace {

struct MapKind {
    wxString kindWord;   // first field of current names
    wxString legacyExt;  // anywhere in older names
};

MapKind KindFor(bool measuringValues) {
    return measuringValues ? MapKind{"blockmap", ".PLB"} : MapKind{"adpmap", ".PLA"};
}

}  // namespace

namespace {

// Lower case by the Unicode tables, whatever locale the program runs in.
locale_t Utf8Locale() {
    static const locale_t locale = [] {
        for (const char* name : {"C.UTF-8", "C.utf8", "en_US.UTF-8"})
            if (const locale_t l = ::newlocale(LC_CTYPE_MASK, name, static_cast<locale_t>(nullptr))) return l;
        return static_cast<locale_t>(nullptr);
    }();
    return locale;
}

// Without a UTF-8 locale: the letters of Latin-1, Latin Extended-A, Greek and Cyrillic.
wchar_t LowerWithoutLocale(wchar_t c) {
    if (c < 0x80) return c >= 'A' && c <= 'Z' ? c + 0x20 : c;
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 0x20;
    if ((c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177)) return c | 1;
    if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) return c % 2 == 1 ? c + 1 : c;
    if (c == 0x178) return 0xFF;
    if (c >= 0x391 && c <= 0x3A9 && c != 0x3A2) return c + 0x20;
    if (c >= 0x410 && c <= 0x42F) return c + 0x20;
    if (c >= 0x400 && c <= 0x40F) return c + 0x50;
    return c;
}

}  // namespace

wxString FoldCase(const wxString& text) {
    std::wstring folded(text.wc_str(), text.length());
    const locale_t locale = Utf8Locale();
    for (wchar_t& c : folded) {
        if (c < 0x80)
            c = c >= 'A' && c <= 'Z' ? c + 0x20 : c;
        else
            c = locale ? static_cast<wchar_t>(::towlower_l(static_cast<wint_t>(c), locale)) : LowerWithoutLocale(c);
    }
    return wxString(folded);
}

wxString JoinPath(const wxString& folder, const wxString& name) {
    if (folder.empty()) return name;
    if (wxFileName::IsPathSeparator(folder.Last())) return folder + name;
    return folder + PathSeparator() + name;
}

wxString FileDrumelt::GetFileName(const wxString& path) {
    // The last field of the path split at its separators: the text after the
    // last separator, or the component before a final one.
    size_t end = path.length();
    while (end > 0 && path[end - 1] == wxFILE_SEP_PATH) --end;
    if (end == 0) return wxString();  // empty, or separators only
    const size_t start = path.rfind(wxFILE_SEP_PATH, end - 1);
    return start == wxString::npos ? path.substr(0, end) : path.substr(start + 1, end - start - 1);
}

namespace {

// The first and second fields of a name split at "-" (a field beyond the last reads empty).
std::pair<wxString, wxString> FirstTwoFields(const wxString& name) {
    const size_t first = name.find('-');
    if (first == wxString::npos) return {name, wxString()};
    const size_t second = name.find('-', first + 1);
    return {name.substr(0, first), name.substr(first + 1, second == wxString::npos ? wxString::npos : second - first - 1)};
}

wxString MapAddressOf(const wxString& name, const wxString& first, const wxString& second) {
    if (name.empty()) return "-1";
    if (first == "blockmap" || first == "adpmap") return second.StartsWith("OBD") ? wxString("OBD") : second;
    if (name.Contains(".PLA") || name.Contains(".PLB")) return first;
    return "-1";
}

}  // namespace

wxString FileDrumelt::GetMapAddress(const wxString& fileName) {
    const auto [first, second] = FirstTwoFields(fileName);
    return MapAddressOf(fileName, first, second);
}

namespace {

struct ListedMap {
    fs::path path;   // the file as the file system names it
    wxString name;   // its name as shown
    wxString folded; // its name in lower case, for the keep-newest rule
};

// The plain files directly inside the folder (no hidden ones) whose names
// contain `part`, sorted by name: the keep-newest rule needs ascending
// names, whatever order the file system lists them in.
std::vector<ListedMap> ListNames(const wxString& mapFolder, const wxString& part) {
    std::vector<ListedMap> names;
    if (!IsAbsolutePath(mapFolder)) return names;
    const wxScopedCharBuffer partUtf8 = part.utf8_str();
    const std::string_view wanted(partUtf8.data(), partUtf8.length());
    const bool asciiPart = IsValidUtf8(wanted) && CharCount(wanted) == wanted.size();
    std::error_code ec;
    fs::directory_iterator it(ToPath(mapFolder), ec), end;
    for (; !ec && it != end; it.increment(ec)) {
        const std::string& native = it->path().native();
        const size_t slash = native.rfind('/');
        const std::string_view bytes = slash == std::string::npos ? std::string_view(native)
                                                                  : std::string_view(native).substr(slash + 1);
        if (bytes.empty() || bytes[0] == '.') continue;
        // An ASCII VIN reads the same in a UTF-8 and an ISO-8859-1 name: test the bytes first.
        if (asciiPart && bytes.find(wanted) == std::string_view::npos) continue;
        std::error_code typeEc;
        if (!it->is_regular_file(typeEc)) continue;
        wxString name = FromBytes(bytes);
        if (!asciiPart && !name.Contains(part)) continue;
        names.push_back({it->path(), std::move(name), wxString()});
    }
    // The keep-newest rule compares names ignoring case: fold each name once, not at every comparison.
    for (ListedMap& listed : names) listed.folded = FoldCase(listed.name);
    std::vector<size_t> order(names.size());
    for (size_t i = 0; i < names.size(); ++i) order[i] = i;
    std::sort(order.begin(), order.end(), [&names](size_t a, size_t b) {
        const int c = names[a].folded.compare(names[b].folded);
        return c != 0 ? c < 0 : names[a].name.Cmp(names[b].name) < 0;
    });
    std::vector<ListedMap> sorted;
    sorted.reserve(names.size());
    for (const size_t i : order) sorted.push_back(std::move(names[i]));
    return sorted;
}

}  // namespace

uint32_t FileDrumelt::FindMaps(const wxString& reportPath, const wxString& mapFolder, bool measuringValues,
                               bool showAll) {
    mapFiles.clear();
    mapFilePaths_.clear();
    moduleAddresses = ReadScanAddresses(reportPath);
    const MapKind kind = KindFor(measuringValues);

    // One listing serves every pass: the passes only differ in what they accept.
    struct Candidate {
        ListedMap file;
        wxString first;
        wxString second;
        wxString address;  // GetMapAddress of the name
        bool legacy;
    };
    std::vector<Candidate> candidates;
    for (ListedMap& listed : ListNames(mapFolder, vin)) {
        auto [first, second] = FirstTwoFields(listed.name);
        Candidate c{std::move(listed), std::move(first), std::move(second), wxString(), false};
        c.address = MapAddressOf(c.file.name, c.first, c.second);
        c.legacy = c.file.name.Contains(kind.legacyExt);
        candidates.push_back(std::move(c));
    }

    // The previously accepted name and its address; none before the first.
    std::vector<size_t> accepted;  // the candidate behind each entry of mapFiles
    const wxString* previousFolded = nullptr;
    const wxString* previousAddress = nullptr;
    auto place = [&](size_t i, const wxString& address) {
        const Candidate& c = candidates[i];
        const bool replace = !showAll && previousFolded && *previousAddress == address &&
                             c.file.folded.compare(*previousFolded) > 0;
        if (replace)
            accepted.back() = i;
        else
            accepted.push_back(i);
        previousFolded = &c.file.folded;
        previousAddress = &c.address;
    };

    // The candidates each address accepts, in listing order: current names by
    // their second field, older names by their first. Built once, so a long
    // report and a large folder cost their sum, not their product.
    std::unordered_map<std::wstring_view, std::vector<size_t>> current, legacy;
    auto key = [](const wxString& text) { return std::wstring_view(text.wc_str(), text.length()); };
    for (size_t i = 0; i < candidates.size(); ++i) {
        const Candidate& c = candidates[i];
        if (c.first == kind.kindWord) current[key(c.second)].push_back(i);
        if (c.legacy) legacy[key(c.first)].push_back(i);
    }
    std::unordered_map<std::wstring_view, std::vector<size_t>> acceptedFor;
    for (const wxString& address : moduleAddresses) {
        auto [entry, added] = acceptedFor.try_emplace(key(address));
        if (added) {
            static const std::vector<size_t> none;
            const auto c = current.find(key(address));
            const auto l = legacy.find(key(address));
            const std::vector<size_t>& a = c != current.end() ? c->second : none;
            const std::vector<size_t>& b = l != legacy.end() ? l->second : none;
            std::set_union(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(entry->second));
        }
        for (size_t i : entry->second) place(i, address);
    }
    const wxString obd = "OBD";
    for (size_t i = 0; i < candidates.size(); ++i)
        if (candidates[i].first == kind.kindWord && candidates[i].second.StartsWith(obd)) place(i, obd);

    mapFiles.reserve(accepted.size());
    for (size_t i : accepted) {
        mapFiles.push_back(JoinPath(mapFolder, candidates[i].file.name));
        mapFilePaths_.push_back(candidates[i].file.path);
    }
    return static_cast<uint32_t>(mapFiles.size());
}

fs::path FileDrumelt::MapPath(const wxString& mapFile) const {
    for (size_t i = 0; i < mapFiles.size() && i < mapFilePaths_.size(); ++i)
        if (mapFiles[i] == mapFile) return mapFilePaths_[i];
    return ToPath(mapFile);
}

}  // namespace drumelt
