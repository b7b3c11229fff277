#include "file_drumelt.h"

#include <wx/filename.h>

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace drumelt {

namespace fs = std::filesystem;

namespace {

const char* const kVinKeywords[] = {"VIN:", "Fahrzeug-Ident.-Nr.:", "Stelnummer:"};

// The address words of the report languages, compared as whole tokens.
const wxString& AddressWord(size_t i) {
    static const wxString words[] = {
        "Address", "Adresse", wxString::FromUTF8("Dirección"), "Adress",
        "Adres",   "Styreenhed", "Indirizzo", wxString::FromUTF8("Endereço"),
    };
    return words[i];
}
constexpr size_t kAddressWordCount = 8;

struct MapKind {
    wxString kindWord;   // first field of current names
    wxString legacyExt;  // anywhere in older names
};

MapKind KindFor(bool measuringValues) {
    return measuringValues ? MapKind{"blockmap", ".PLB"} : MapKind{"adpmap", ".PLA"};
}


}  // namespace

wxString JoinPath(const wxString& folder, const wxString& name) {
    if (folder.empty()) return name;
    if (wxFileName::IsPathSeparator(folder.Last())) return folder + name;
    return folder + PathSeparator() + name;
}

void FileDrumelt::ReadVin(const wxString& reportPath) {
    vin.clear();
    for (const wxString& line : ReadTextLines(reportPath)) {
        const std::vector<wxString> tokens = WhiteSpaceSplit(line);
        if (tokens.empty()) continue;
        for (const char* keyword : kVinKeywords) {
            if (tokens[0].Contains(keyword)) {
                vin = FieldAt(tokens, 2);
                return;
            }
        }
    }
}

bool FileDrumelt::IsVinValid() const { return vin.length() == 17; }

std::vector<wxString> FileDrumelt::ReadScanAddresses(const wxString& reportPath) const {
    std::vector<wxString> addresses;
    for (const wxString& line : ReadTextLines(reportPath)) {
        const std::vector<wxString> tokens = WhiteSpaceSplit(line);
        if (tokens.empty()) continue;
        for (size_t i = 0; i < kAddressWordCount; ++i) {
            if (tokens[0] == AddressWord(i)) {
                wxString address = FieldAt(tokens, 2);
                address.Replace(":", "");
                addresses.push_back(address);
                break;
            }
        }
    }
    return addresses;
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

wxString FileDrumelt::GetMapAddress(const wxString& fileName) {
    if (fileName.empty()) return "-1";
    const std::vector<wxString> fields = DelimiterSplit(fileName, '-');
    const wxString first = FieldAt(fields, 1);
    if (first == "blockmap" || first == "adpmap") {
        const wxString second = FieldAt(fields, 2);
        return second.StartsWith("OBD") ? wxString("OBD") : second;
    }
    if (fileName.Contains(".PLA") || fileName.Contains(".PLB")) return first;
    return "-1";
}

namespace {

// The names of the plain files directly inside the folder (no hidden ones) that contain `part`.
std::vector<wxString> ListNames(const wxString& mapFolder, const wxString& part) {
    std::vector<wxString> names;
    if (!IsAbsolutePath(mapFolder)) return names;
    std::error_code ec;
    fs::directory_iterator it(ToPath(mapFolder), ec), end;
    for (; !ec && it != end; it.increment(ec)) {
        std::error_code typeEc;
        if (!it->is_regular_file(typeEc)) continue;
        wxString name = FromPath(it->path().filename());
        if (name.empty() || name[0] == '.' || !name.Contains(part)) continue;
        names.push_back(std::move(name));
    }
    // The keep-newest rule needs the names in ascending order, whatever order
    // the file system lists them in.
    std::sort(names.begin(), names.end(), [](const wxString& a, const wxString& b) {
        const int c = a.CmpNoCase(b);
        return c != 0 ? c < 0 : a.Cmp(b) < 0;
    });
    return names;
}

}  // namespace

std::vector<wxString> FileDrumelt::ListMapFolder(const wxString& mapFolder) {
    std::vector<wxString> paths;
    for (const wxString& name : ListNames(mapFolder, wxString())) paths.push_back(JoinPath(mapFolder, name));
    return paths;
}

uint32_t FileDrumelt::FindMaps(const wxString& reportPath, const wxString& mapFolder, bool measuringValues,
                               bool showAll) {
    mapFiles.clear();
    moduleAddresses = ReadScanAddresses(reportPath);
    const MapKind kind = KindFor(measuringValues);

    // One listing serves every pass: the passes only differ in what they accept.
    struct Candidate {
        wxString path;
        wxString name;
        wxString first;
        wxString second;
    };
    std::vector<Candidate> candidates;
    for (wxString& name : ListNames(mapFolder, vin)) {
        const std::vector<wxString> fields = DelimiterSplit(name, '-');
        candidates.push_back({JoinPath(mapFolder, name), std::move(name), FieldAt(fields, 1), FieldAt(fields, 2)});
    }

    wxString previousName;
    auto place = [&](const Candidate& c, const wxString& address) {
        if (!showAll && GetMapAddress(previousName) == address && c.name.CmpNoCase(previousName) > 0 &&
            !mapFiles.empty())
            mapFiles.back() = c.path;
        else
            mapFiles.push_back(c.path);
        previousName = c.name;
    };

    for (const wxString& address : moduleAddresses) {
        for (const Candidate& c : candidates) {
            const bool current = c.first == kind.kindWord && c.second == address;
            const bool legacy = !current && c.name.Contains(kind.legacyExt) && c.first == address;
            if (current || legacy) place(c, address);
        }
    }
    const wxString obd = "OBD";
    for (const Candidate& c : candidates)
        if (c.first == kind.kindWord && c.second.StartsWith(obd)) place(c, obd);

    return static_cast<uint32_t>(mapFiles.size());
}

wxString FileDrumelt::EscapeBrackets(wxString line) {
    for (wxString::iterator c = line.begin(); c != line.end(); ++c) {
        if (*c == '[')
            *c = '{';
        else if (*c == ']')
            *c = '}';
    }
    return line;
}

wxString FileDrumelt::RedactLine(const wxString& line) {
    if (line.empty() || line[0] == ';') return line;
    // The first four fields of the comma split; a field beyond the last reads empty.
    wxString f[4];
    const size_t last = line.find_last_not_of(',');
    if (last != wxString::npos) {
        size_t start = 0;
        for (int i = 0; i < 4; ++i) {
            const size_t at = line.find(',', start);
            if (at == wxString::npos || at > last) {
                f[i] = line.substr(start, last + 1 - start);
                break;
            }
            f[i] = line.substr(start, at - start);
            start = at + 1;
        }
    }
    wxString result = f[0];
    auto append = [&result](const wxString& field) {
        if (!field.empty()) result << ',' << field;
    };
    static const wxString redactedChannel1 = "IDE01712-MAS01779", redactedChannel2 = "IDE01712-MAS01780";
    static const wxString redacted = kRedactedText;
    if (f[0].Contains(redactedChannel1) || f[0].Contains(redactedChannel2)) {
        append(f[1]);
        result << ',' << redacted;
        append(f[3]);
    } else {
        append(f[1]);
        append(f[2]);
        append(f[3]);
    }
    return result;
}

wxString FileDrumelt::PostFilePath(const wxString& mapFolder) { return JoinPath(mapFolder, kPostFileName); }

int32_t FileDrumelt::BuildPost(const wxString& reportPath, const wxString& mapFolder,
                               const std::vector<wxString>& chosenMaps) {
    segments.clear();
    segmentLineCounts.clear();
    segmented = false;

    // Every map is read once; its processed lines give both its block and its size.
    struct MapBlock {
        wxString fileName;
        Lines lines;
        int64_t size = 0;  // processed lines only
    };
    std::vector<MapBlock> blocks;
    blocks.reserve(chosenMaps.size());
    for (const wxString& path : chosenMaps) {
        MapBlock block;
        block.fileName = GetFileName(path);
        block.lines = ReadTextLines(path);
        for (wxString& line : block.lines) {
            line = RedactLine(EscapeBrackets(std::move(line)));
            block.size += static_cast<int64_t>(line.length());
        }
        block.lines.emplace_back();  // the end of the file
        blocks.push_back(std::move(block));
    }

    size_t estimate = 4096;
    for (const MapBlock& block : blocks)
        estimate += static_cast<size_t>(block.size) + 2 * block.lines.size() + block.fileName.length() + 32;
    wxString postFile;
    postFile.reserve(estimate);
    wxString current;
    current.reserve(estimate);
    int32_t currentLines = 0;
    auto add = [&](const wxString& line) {
        postFile.append(line).append(wxS("\r\n"));
        current.append(line).append(1, wxS('\n'));
        ++currentLines;
    };
    auto closeSegment = [&] {
        segments.push_back(current);
        segmentLineCounts.push_back(currentLines);
        current.clear();
        currentLines = 0;
    };

    add("Fullsweep: " + vin);
    add("[CODE]");
    for (wxString& line : ReadTextLines(reportPath)) add(EscapeBrackets(std::move(line)));
    add(wxString());
    add("[/CODE]");

    int64_t runningSize = 0;
    for (size_t i = 0; i < blocks.size(); ++i) {
        const MapBlock& block = blocks[i];
        add(block.fileName);
        add("[CODE]");
        for (const wxString& line : block.lines) add(line);
        add("[/CODE]");
        runningSize += static_cast<int64_t>(block.fileName.length()) + block.size;
        if (i + 1 < blocks.size() && runningSize + blocks[i + 1].size > kSegmentLimit) {
            closeSegment();
            runningSize = 0;
            segmented = true;
        }
    }
    closeSegment();

    postFileWritten = WriteUtf8File(PostFilePath(mapFolder), postFile);
    return CopySegmentToClipboard(0);
}

int32_t FileDrumelt::CopySegmentToClipboard(int32_t index) {
    lastCopyOk = false;
    if (index < 0 || static_cast<size_t>(index) >= segments.size()) return 0;
    lastCopyOk = clipboard_ != nullptr && clipboard_->SetText(segments[static_cast<size_t>(index)]);
    return segmentLineCounts[static_cast<size_t>(index)];
}

wxString FileDrumelt::SavedPostText() const {
    wxString text;
    for (const wxString& segment : segments) text << segment << "\r\n";
    return text;
}

}  // namespace drumelt
