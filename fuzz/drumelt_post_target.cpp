// Drumelt's road from a report to the clipboard: the report's VIN and module
// addresses, the map search in the map folder in both modes (measuring values
// and adaptations, newest map per address and "Show All Maps"), the post built
// from the maps found, ChannelMapsPost.txt, the clipboard, every segment
// copied again and the post saved. The input is the report, then
// "\n=====\n", then one map; each begins with its file name line. Both files
// lie in the map folder.
//
// The checks hold the results against the rules, worked out here on their
// own: the VIN and the addresses, the maps each search must list, and the
// post line by line (header, "[CODE]" blocks, brackets to braces, map lines
// reduced and redacted, one empty line per file end), its segments, the
// post file, the clipboard and the saved file.
#include "drumelt_fuzz.h"

#include <algorithm>

#include "collector.h"
#include "drumelt_text.h"

using namespace drumelt;

namespace {

class RecordingClipboard : public ClipboardTarget {
public:
    bool SetText(std::string_view utf8) override {
        text.assign(utf8);
        return true;
    }
    std::string text;
};

std::string Utf8(const wxString& s) {
    const wxScopedCharBuffer b = s.utf8_str();
    return std::string(b.data(), b.length());
}

// A NUL character may be shown as U+FFFD; both forms compare equal.
std::string Shown(std::string s) {
    std::string out;
    out.reserve(s.size());
    for (char c : s) out += c == '\0' ? std::string("\xEF\xBF\xBD") : std::string(1, c);
    return out;
}

// A name's bytes as text: UTF-8 when they are, else ISO-8859-1.
std::string NameText(const std::string& bytes) {
    if (fuzz::IsUtf8(bytes)) return bytes;
    std::string out;
    for (unsigned char c : bytes) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

// The same for a name the file system must take: at most 255 bytes, cut
// between characters.
std::string FileNameText(const std::string& bytes) {
    std::string name = NameText(bytes);
    if (name.size() <= 255) return name;
    size_t end = 255;
    while (end > 0 && (static_cast<unsigned char>(name[end]) & 0xC0) == 0x80) --end;
    return name.substr(0, end);
}

// Lines end at CR LF, LF or a lone CR; an end at the very end adds no line.
std::vector<std::string> TextLines(const std::string& text) {
    std::vector<std::string> lines;
    std::string line;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            lines.push_back(std::move(line));
            line.clear();
        } else {
            line += text[i];
        }
    }
    if (!line.empty()) lines.push_back(std::move(line));
    return lines;
}

std::vector<std::string> Tokens(const std::string& line) {
    std::vector<std::string> tokens;
    std::string t;
    for (char c : line + " ") {
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            if (!t.empty()) tokens.push_back(std::move(t));
            t.clear();
        } else {
            t += c;
        }
    }
    return tokens;
}

std::vector<std::string> Fields(const std::string& text, char delimiter) {
    std::vector<std::string> fields(1);
    for (char c : text) {
        if (c == delimiter) fields.emplace_back();
        else fields.back() += c;
    }
    return fields;
}

std::string FieldAt(const std::vector<std::string>& f, size_t n) { return n <= f.size() ? f[n - 1] : std::string(); }

bool Has(const std::string& text, const std::string& what) { return text.find(what) != std::string::npos; }

std::string Vin(const std::vector<std::string>& report) {
    for (const std::string& line : report) {
        const std::vector<std::string> t = Tokens(line);
        if (t.empty()) continue;
        if (Has(t[0], "VIN:") || Has(t[0], "Fahrzeug-Ident.-Nr.:") || Has(t[0], "Stelnummer:"))
            return t.size() > 1 ? t[1] : std::string();
    }
    return {};
}

std::vector<std::string> Addresses(const std::vector<std::string>& report) {
    static const std::vector<std::string> kWords = {"Address", "Adresse",    "Dirección", "Adress",
                                                    "Adres",   "Styreenhed", "Indirizzo", "Endereço"};
    std::vector<std::string> out;
    for (const std::string& line : report) {
        const std::vector<std::string> t = Tokens(line);
        if (t.empty() || std::find(kWords.begin(), kWords.end(), t[0]) == kWords.end()) continue;
        std::string a = t.size() > 1 ? t[1] : std::string();
        a.erase(std::remove(a.begin(), a.end(), ':'), a.end());
        out.push_back(a);
    }
    return out;
}

// The names the search must list with "Show All Maps", in any order.
std::vector<std::string> Expected(const std::vector<std::string>& names, const std::string& vin,
                                  const std::vector<std::string>& addresses, bool measuring) {
    const std::string word = measuring ? "blockmap" : "adpmap", legacy = measuring ? ".PLB" : ".PLA";
    std::vector<std::string> out;
    for (const std::string& a : addresses)
        for (const std::string& n : names) {
            const std::vector<std::string> f = Fields(n, '-');
            if (Has(n, vin) && ((FieldAt(f, 1) == word && FieldAt(f, 2) == a) || (Has(n, legacy) && FieldAt(f, 1) == a)))
                out.push_back(n);
        }
    for (const std::string& n : names) {
        const std::vector<std::string> f = Fields(n, '-');
        if (Has(n, vin) && FieldAt(f, 1) == word && FieldAt(f, 2).compare(0, 3, "OBD") == 0) out.push_back(n);
    }
    std::sort(out.begin(), out.end());
    return out;
}

std::string Escaped(std::string line) {
    for (char& c : line) c = c == '[' ? '{' : c == ']' ? '}' : c;
    return line;
}

std::string Redacted(const std::string& line) {
    if (line.empty() || line[0] == ';') return line;
    const std::vector<std::string> f = Fields(line, ',');
    std::string out = FieldAt(f, 1);
    auto add = [&](const std::string& field) {
        if (!field.empty()) out += "," + field;
    };
    if (Has(FieldAt(f, 1), "IDE01712-MAS01779") || Has(FieldAt(f, 1), "IDE01712-MAS01780")) {
        add(FieldAt(f, 2));
        out += std::string(",") + kRedactedText;
        add(FieldAt(f, 4));
    } else {
        add(FieldAt(f, 2));
        add(FieldAt(f, 3));
        add(FieldAt(f, 4));
    }
    return out;
}

size_t Characters(const std::string& utf8) {
    size_t n = 0;
    for (unsigned char c : utf8) n += (c & 0xC0) != 0x80;
    return n;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::ClearWorkFolder();
    const auto [reportPart, mapPart] = fuzz::SplitTwo(fuzz::Bytes(data, size));
    fuzz::NamedFile report = fuzz::SplitName(reportPart, "Fullsweep-WVWZZZ1KZAW123456.txt");
    // The window takes the report's path from its file picker as text, so the
    // report's name arrives as UTF-8; map names are listed from the folder as
    // they are.
    report.name = FileNameText(report.name);
    fuzz::NamedFile map = fuzz::SplitName(mapPart, "adpmap-09-WVWZZZ1KZAW123456-20240101.csv");
    if (map.name == report.name || map.name == kPostFileName) map.name = "2-" + map.name;
    if (report.name == kPostFileName) return 0;  // Drumelt's own output, no report
    const auto reportPath = fuzz::WriteInput(report.name, report.content);
    const auto mapPath = fuzz::WriteInput(map.name, map.content);
    const wxString folder = fuzz::Native(fuzz::WorkFolder()) + PathSeparator();
    const wxString reportText = FromPath(reportPath);

    FileDrumelt d;
    RecordingClipboard clipboard;
    d.SetClipboard(&clipboard);
    d.ReadVin(reportText);
    const std::vector<std::string> reportLines = TextLines(DecodeText(report.content));
    const std::string vin = Vin(reportLines);
    FUZZ_CHECK(Utf8(d.vin) == vin, "the VIN is the one after the first VIN keyword");
    const std::vector<std::string> addresses = Addresses(reportLines);

    const std::vector<std::string> names = {NameText(report.name), NameText(map.name)};
    const bool measuring = map.name.compare(0, 9, "blockmap-") == 0;
    // The user's own mode last: its list is the one ticked.
    for (const auto& [measure, showAll] :
         {std::pair{!measuring, true}, {!measuring, false}, {measuring, true}, {measuring, false}}) {
        d.FindMaps(reportText, folder, measure, showAll);
        std::vector<std::string> listedAddresses;
        for (const wxString& a : d.moduleAddresses) listedAddresses.push_back(Utf8(a));
        FUZZ_CHECK(listedAddresses == addresses, "every address line of the report is read, in order");
        std::vector<std::string> listed;
        for (const wxString& f : d.mapFiles) listed.push_back(Utf8(FileDrumelt::GetFileName(f)));
        std::sort(listed.begin(), listed.end());
        const std::vector<std::string> expected = Expected(names, vin, addresses, measure);
        if (showAll) {
            FUZZ_CHECK(listed == expected, "Show All Maps lists every map of the VIN and its addresses");
        } else {
            FUZZ_CHECK(std::includes(expected.begin(), expected.end(), listed.begin(), listed.end()),
                       "the newest maps are maps of the VIN and its addresses");
            FUZZ_CHECK(listed.empty() == expected.empty(), "an address with maps keeps one");
        }
    }

    std::vector<wxString> chosen = d.mapFiles;
    if (chosen.empty()) chosen.push_back(FromPath(mapPath));
    const int32_t firstCount = d.BuildPost(reportText, folder, chosen);
    FUZZ_CHECK(fuzz::ReadBack(reportPath) == report.content, "the report is never changed");
    FUZZ_CHECK(fuzz::ReadBack(mapPath) == map.content, "the map is never changed");
    if (d.outOfMemory) return 0;

    // The post by the rules.
    std::vector<std::string> post = {"Fullsweep: " + vin, "[CODE]"};
    for (const std::string& line : reportLines) post.push_back(Escaped(line));
    post.insert(post.end(), {"", "[/CODE]"});
    std::vector<size_t> segmentStarts = {0};
    int64_t running = 0;
    std::vector<std::vector<std::string>> blocks;
    for (const wxString& entry : chosen) {
        const std::filesystem::path file = d.MapPath(entry);
        std::vector<std::string> block;
        for (const std::string& line : TextLines(DecodeText(fuzz::ReadBack(file)))) block.push_back(Redacted(Escaped(line)));
        block.emplace_back();
        blocks.push_back(std::move(block));
    }
    for (size_t i = 0; i < chosen.size(); ++i) {
        const std::string name = NameText(d.MapPath(chosen[i]).filename().string());
        post.insert(post.end(), {name, "[CODE]"});
        post.insert(post.end(), blocks[i].begin(), blocks[i].end());
        post.emplace_back("[/CODE]");
        running += static_cast<int64_t>(Characters(name));
        for (const std::string& line : blocks[i]) running += static_cast<int64_t>(Characters(line));
        if (i + 1 < chosen.size()) {
            int64_t next = 0;
            for (const std::string& line : blocks[i + 1]) next += static_cast<int64_t>(Characters(line));
            if (running + next > kSegmentLimit) {
                segmentStarts.push_back(post.size());
                running = 0;
            }
        }
    }
    segmentStarts.push_back(post.size());

    std::string file, saved;
    FUZZ_CHECK(d.segments.size() == segmentStarts.size() - 1, "the post splits where the rules split it");
    FUZZ_CHECK(d.segmentLineCounts.size() == d.segments.size(), "one line count per segment");
    FUZZ_CHECK(d.segmented == (d.segments.size() > 1), "a split post says so");
    for (size_t s = 0; s + 1 < segmentStarts.size(); ++s) {
        std::string text;
        for (size_t i = segmentStarts[s]; i < segmentStarts[s + 1]; ++i) {
            text += post[i] + "\n";
            file += post[i] + "\r\n";
        }
        FUZZ_CHECK(Shown(std::string(d.segments[s])) == Shown(text), "each segment holds its lines of the post");
        FUZZ_CHECK(d.segmentLineCounts[s] == static_cast<int32_t>(segmentStarts[s + 1] - segmentStarts[s]),
                   "each segment counts its lines");
        saved += text + "\r\n";
    }
    FUZZ_CHECK(firstCount == static_cast<int32_t>(segmentStarts[1]), "the build reports the first segment's lines");
    FUZZ_CHECK(clipboard.text == d.segments[0], "the clipboard holds the first segment");
    FUZZ_CHECK(d.postFileWritten, "the post file is written in a folder that takes it");
    FUZZ_CHECK(Shown(fuzz::ReadBack(fuzz::WorkFolder() / kPostFileName)) == Shown(file),
               "ChannelMapsPost.txt holds the whole post");
    for (size_t s = d.segments.size(); s-- > 0;) {
        FUZZ_CHECK(d.CopySegmentToClipboard(static_cast<int32_t>(s)) ==
                       static_cast<int32_t>(segmentStarts[s + 1] - segmentStarts[s]),
                   "a copy reports its segment's lines");
        FUZZ_CHECK(clipboard.text == d.segments[s], "a copy puts its segment on the clipboard");
    }
    const auto savePath = fuzz::WorkFolder() / "saved-post.txt";
    FUZZ_CHECK(d.SavePost(FromPath(savePath)), "the post saves");
    FUZZ_CHECK(Shown(fuzz::ReadBack(savePath)) == Shown(saved), "the saved post holds every segment");
    return 0;
}
