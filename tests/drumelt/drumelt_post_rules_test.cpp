// The post builder against the rules written plainly: each file read with the
// toolkit's text file and automatic encoding detection, each map line split with
// its tokenizer, the segment sizes counted in characters. Many generated reports
// and maps, in several encodings and line ends, must give the same segments,
// line counts, ChannelMapsPost.txt and saved file, byte for byte.
#include <gtest/gtest.h>
#include <wx/convauto.h>
#include <wx/log.h>
#include <wx/textfile.h>
#include <wx/tokenzr.h>

#include <algorithm>
#include <random>

#include "collector.h"
#include "drumelt_test_util.h"

using namespace drumelt;
using namespace drumelt_test;

namespace {

// ---- the rules, written plainly ----

std::vector<wxString> PlainLines(const std::filesystem::path& path) {
    // A file that cannot be opened gives no lines at all, so BuildPlainPost treats it like an
    // empty file: its walk adds the one empty line that both end up with.
    std::vector<wxString> lines;
    wxTextFile file;
    // Silences the toolkit's error log until the function returns; a file that cannot be opened is
    // an ordinary case here.
    wxLogNull quiet;
    // wxConvAuto goes by a byte order mark if there is one, then tries UTF-8 and falls back to
    // ISO-8859-1. The lines come without their ends, whichever kind each had.
    if (!file.Open(P(path), wxConvAuto())) return lines;
    for (size_t i = 0; i < file.GetLineCount(); ++i) lines.push_back(file.GetLine(i));
    return lines;
}

wxString PlainEscape(wxString line) {
    line.Replace("[", "{");
    line.Replace("]", "}");
    return line;
}

// Reduces a map line to its first four fields; an empty one among the last three goes together
// with its comma, so "a,,c,d" gives "a,c,d".
wxString PlainRedact(const wxString& line) {
    if (line.empty() || line.StartsWith(";")) return line;
    // Between two commas the tokenizer gives an empty token, but commas at the end of the line
    // give none. So ",b" gives "" and "b", while ",,," has no tokens and leaves the four fields
    // empty.
    wxStringTokenizer tokens(line, ",");
    wxString f[4];
    for (wxString& field : f)
        if (tokens.HasMoreTokens()) field = tokens.GetNextToken();
    wxString out = f[0];
    auto append = [&out](const wxString& field) {
        if (!field.empty()) out << "," << field;
    };
    // The redaction text takes the place of the third field even where that field is empty or
    // absent: a line of just "IDE01712-MAS01779" still gains it.
    if (f[0].Contains("IDE01712-MAS01779") || f[0].Contains("IDE01712-MAS01780")) {
        append(f[1]);
        out << "," << kRedactedText;
        append(f[3]);
    } else {
        append(f[1]);
        append(f[2]);
        append(f[3]);
    }
    return out;
}

// Each segment is a list of lines without their ends, so the test can join them with LF for the
// clipboard and with CR LF for the file.
struct PlainPost {
    std::vector<std::vector<wxString>> segments;
};

// Builds the expected segments. The report opens segment 1; each map adds its name and its lines
// between the two marks, and a look ahead at the next map decides whether the segment closes
// there. A map is never split, so one larger than the limit still stays in one segment.
PlainPost BuildPlainPost(const wxString& vin, const std::filesystem::path& report,
                         const std::vector<std::filesystem::path>& maps) {
    auto walk = [](const std::filesystem::path& p) {
        std::vector<wxString> lines = PlainLines(p);
        // This empty line after the last one is part of the post, and for an unreadable file it is
        // the whole content.
        lines.emplace_back();
        return lines;
    };
    // The post and the size both use these reduced lines, so the limit is measured on what is
    // posted, not on the file.
    auto processed = [&walk](const std::filesystem::path& p) {
        std::vector<wxString> lines;
        for (const wxString& l : walk(p)) lines.push_back(PlainRedact(PlainEscape(l)));
        return lines;
    };
    auto size = [](const std::vector<wxString>& lines) {
        int64_t n = 0;
        for (const wxString& l : lines) n += static_cast<int64_t>(l.length());
        return n;
    };
    PlainPost post;
    std::vector<wxString> current = {"Fullsweep: " + vin, "[CODE]"};
    for (const wxString& l : walk(report)) current.push_back(PlainEscape(l));
    current.push_back("[/CODE]");
    // Counts the maps of the current segment. The report is left out, so a long report cannot
    // bring on a split.
    int64_t running = 0;
    for (size_t i = 0; i < maps.size(); ++i) {
        const wxString name = FromPath(maps[i].filename());
        const std::vector<wxString> lines = processed(maps[i]);
        current.push_back(name);
        current.push_back("[CODE]");
        current.insert(current.end(), lines.begin(), lines.end());
        current.push_back("[/CODE]");
        running += static_cast<int64_t>(name.length()) + size(lines);
        // The sum takes in the next map's lines but not its name. The comparison is strict: a sum
        // equal to kSegmentLimit stays in one segment.
        if (i + 1 < maps.size() && running + size(processed(maps[i + 1])) > kSegmentLimit) {
            // A vector that was moved from holds an unspecified value, so clear() is what makes
            // `current` empty for the next segment, which opens with a map's name and has no
            // header of its own.
            post.segments.push_back(std::move(current));
            current.clear();
            running = 0;
        }
    }
    // With no maps this is the report's block alone, so a post has at least one segment.
    post.segments.push_back(std::move(current));
    return post;
}

// ---- generated files ----

// Text pieces a report or map line is made of: the characters the rules look
// at, letters of several languages, and the two redacted channels.
const char* const kPieces[] = {
    "[", "]", ",", ",", ",", ";", " ", "\t", "a", "Z", "0", "IDE00344-MAS01001", "IDE01712-MAS01779",
    "IDE01712-MAS01780", "IDE01712-MAS0178", "VIN:", "Address", "\xc3\xa9", "\xc3\xb8", "\xc3\x9f",
    "\xc3\xb1", "\xc3\xa7", "\xc2\xb0", "\xe2\x82\xac", "\xd0\x96", "\xe6\xb8\xa9", "\xf0\x9f\x94\x8b",
};
// The ends are mixed within one text. A line ended by CR and followed by an empty one ended by LF
// runs together into a single CR LF, which must count as one line end.
const char* const kLineEnds[] = {"\r\n", "\n", "\r"};

std::string GeneratedText(std::mt19937& rng, bool latin1Only, size_t lines) {
    std::string text;
    for (size_t i = 0; i < lines; ++i) {
        const size_t pieces = rng() % 12;
        for (size_t k = 0; k < pieces; ++k) {
            // In UTF-8 the lead bytes C2 and C3 cover U+0080 to U+00FF, so a piece starting with
            // C4 or above is outside Latin-1: the one starting with D0 becomes "x", the ones
            // starting with C3 stay.
            const char* piece = kPieces[rng() % std::size(kPieces)];
            // Latin-1 text holds no character above U+00FF.
            if (latin1Only && static_cast<unsigned char>(piece[0]) >= 0xC4) piece = "x";
            text += piece;
        }
        if (i + 1 < lines || rng() % 2) text += kLineEnds[rng() % std::size(kLineEnds)];
    }
    return text;
}

enum class Encoding { Utf8, Utf8Bom, Latin1, Utf16LeBom, Utf16BeBom };

// For Latin1 the text must hold no character above U+00FF; the test sees to that by passing
// latin1Only to GeneratedText along with this encoding.
std::string Encode(const std::string& utf8, Encoding encoding) {
    const wxString text = wxString::FromUTF8(utf8);
    switch (encoding) {
        case Encoding::Utf8:
            return utf8;
        case Encoding::Utf8Bom:
            return "\xEF\xBB\xBF" + utf8;
        case Encoding::Latin1: {
            const wxScopedCharBuffer b = text.mb_str(wxConvISO8859_1);
            return std::string(b.data(), b.length());
        }
        case Encoding::Utf16LeBom:
        case Encoding::Utf16BeBom: {
            const bool le = encoding == Encoding::Utf16LeBom;
            std::string out = le ? "\xFF\xFE" : "\xFE\xFF";
            // Appends one 16-bit unit in the byte order of the mark. `u` must be below 0x10000, so
            // larger code points are split in two before they come here.
            auto unit = [&out, le](uint32_t u) {
                const char lo = static_cast<char>(u & 0xFF), hi = static_cast<char>(u >> 8);
                out += le ? lo : hi;
                out += le ? hi : lo;
            };
            for (wxUniChar c : text) {
                const uint32_t cp = c.GetValue();
                // A surrogate pair. U+1F50B less 0x10000 is 0xF50B; its upper bits 0x3D give D83D
                // and its lower ten bits 0x10B give DD0B.
                if (cp >= 0x10000) {
                    unit(0xD800 + ((cp - 0x10000) >> 10));
                    unit(0xDC00 + ((cp - 0x10000) & 0x3FF));
                } else {
                    unit(cp);
                }
            }
            return out;
        }
    }
    return utf8;
}

TEST(DrumeltPostRules, GeneratedFilesInSeveralEncodingsMatchThePlainRules) {
    std::mt19937 rng(20240317);
    const Encoding encodings[] = {Encoding::Utf8, Encoding::Utf8Bom, Encoding::Latin1, Encoding::Utf16LeBom,
                                  Encoding::Utf16BeBom};
    int segmentedRounds = 0;
    for (int round = 0; round < 44; ++round) {
        testutil::TempDir dir;
        const wxString vin = "WVWZZZ1KZAW123456";
        // The encoding is drawn first, since it decides which pieces the text may hold.
        auto write = [&](const std::string& name, size_t lines) {
            const Encoding e = encodings[rng() % std::size(encodings)];
            return dir.Write(name, Encode(GeneratedText(rng, e == Encoding::Latin1, lines), e));
        };
        const auto report = write("scan.txt", rng() % 8);
        std::vector<std::filesystem::path> maps;
        // The last rounds hold maps large enough to be split into segments.
        const bool large = round >= 40;
        const size_t mapCount = 1 + rng() % (large ? 6 : 4);
        // The names hold brackets because a name goes into the post as it is, while brackets in
        // the content become braces. About a third of the small maps have no lines, though they
        // may still hold a byte order mark.
        for (size_t m = 0; m < mapCount; ++m)
            maps.push_back(write("adpmap-" + std::to_string(10 + m) + "-WVWZZZ1KZAW123456-[" + std::to_string(m) +
                                     "].csv",
                                 large ? 3000 + rng() % 6000 : rng() % 3 == 0 ? 0 : rng() % 40));
        if (rng() % 4 == 0) maps.push_back(maps.front());  // a map chosen twice

        KeepingClipboard clipboard;
        FileDrumelt collector;
        collector.SetClipboard(&clipboard);
        collector.vin = vin;
        std::vector<wxString> chosen;
        for (const auto& m : maps) chosen.push_back(P(m));
        const int32_t lines = collector.BuildPost(P(report), FolderText(dir.path()), chosen);

        const PlainPost plain = BuildPlainPost(vin, report, maps);
        // An ASSERT, because the loop below indexes the collector's segments by the plain count.
        ASSERT_EQ(collector.segments.size(), plain.segments.size()) << "round " << round;
        segmentedRounds += collector.segmented;
        // The same lines in two forms: the post file ends each with CR LF and puts nothing between
        // segments; the saved file ends them with LF and adds a CR LF after each segment.
        std::string file, saved;
        for (size_t s = 0; s < plain.segments.size(); ++s) {
            std::string text;
            for (const wxString& l : plain.segments[s]) {
                text += S(l) + "\n";
                file += S(l) + "\r\n";
            }
            saved += text + "\r\n";
            EXPECT_EQ(S(collector.segments[s]), text) << "round " << round << ", segment " << s + 1;
            EXPECT_EQ(collector.segmentLineCounts[s], static_cast<int32_t>(plain.segments[s].size()));
        }
        // The return value counts the lines of segment 1, not of the whole post.
        EXPECT_EQ(lines, static_cast<int32_t>(plain.segments[0].size()));
        EXPECT_EQ(clipboard.content, S(collector.segments[0]));
        EXPECT_EQ(testutil::ReadBytes(dir / kPostFileName), file) << "round " << round;
        ASSERT_TRUE(collector.SavePost(P(dir / "saved.txt")));
        EXPECT_EQ(testutil::ReadBytes(dir / "saved.txt"), saved);
        if (HasFailure()) break;
    }
    // Without this the test could pass while no generated post was ever split.
    EXPECT_GE(segmentedRounds, 2) << "the large rounds split their posts";
}

}  // namespace

namespace {

// The map search written plainly: every address a pass over the folder listed
// in name order (ignoring case), then the OBD pass, with the keep-newest rule.
std::vector<wxString> PlainFindMaps(const std::vector<wxString>& addresses, std::vector<wxString> names,
                                    const wxString& vin, bool measuring, bool showAll) {
    // Names equal but for case are put in order by a case-sensitive comparison, so the result does
    // not depend on the order in which the files were made.
    std::sort(names.begin(), names.end(), [](const wxString& a, const wxString& b) {
        const int c = a.CmpNoCase(b);
        return c != 0 ? c < 0 : a.Cmp(b) < 0;
    });
    const wxString kind = measuring ? "blockmap" : "adpmap";
    const wxString legacy = measuring ? ".PLB" : ".PLA";
    std::vector<wxString> found;
    wxString previous;
    // Adds a name, or lets it replace the last one found when both have the same address and the
    // new name sorts later. `previous` is the last name placed, so an address listed twice gives
    // its map twice: the second pass starts with a name that is not later than `previous`.
    auto place = [&](const wxString& name, const wxString& address) {
        if (!showAll && !found.empty() && FileDrumelt::GetMapAddress(previous) == address &&
            name.CmpNoCase(previous) > 0)
            found.back() = name;
        else
            found.push_back(name);
        previous = name;
    };
    // Empty fields count: "adpmap--WVWZZZ1KZAW123456-2010a.csv" gives "adpmap" and an empty
    // address.
    auto fields = [](const wxString& name) {
        wxStringTokenizer t(name, "-");
        std::pair<wxString, wxString> f;
        if (t.HasMoreTokens()) f.first = t.GetNextToken();
        if (t.HasMoreTokens()) f.second = t.GetNextToken();
        return f;
    };
    // The addresses are the outer loop, so the maps come in the order of the report and, within an
    // address, in name order.
    for (const wxString& a : addresses)
        for (const wxString& name : names) {
            if (!name.Contains(vin)) continue;
            const auto [first, second] = fields(name);
            if ((first == kind && second == a) || (name.Contains(legacy) && first == a)) place(name, a);
        }
    // StartsWith takes in "OBDII" as well as "OBD". Names of the older form, with the address
    // first, have no part in this pass.
    for (const wxString& name : names) {
        const auto [first, second] = fields(name);
        if (name.Contains(vin) && first == kind && second.StartsWith("OBD")) place(name, "OBD");
    }
    return found;
}

TEST(DrumeltPostRules, GeneratedFoldersMatchThePlainMapSearch) {
    std::mt19937 rng(77);
    const char* const kinds[] = {"blockmap", "adpmap", "Blockmap", "ADPMAP"};
    const char* const addresses[] = {"01", "09", "5F", "5f", "OBD", "OBDII", "17", ""};
    const char* const vins[] = {"WVWZZZ1KZAW123456", "WVWZZZ1KZAW999999"};
    for (int round = 0; round < 40; ++round) {
        // The report has a folder of its own, so the map folder holds nothing but the generated
        // names.
        testutil::TempDir maps, reports;
        std::vector<wxString> names;
        const size_t files = rng() % 30;
        for (size_t i = 0; i < files; ++i) {
            const std::string vin = vins[rng() % 2], address = addresses[rng() % std::size(addresses)];
            const std::string date = "20" + std::to_string(10 + rng() % 3) + (rng() % 2 ? "a" : "B");
            std::string name;
            switch (rng() % 4) {
                case 0:
                    name = address + "-" + vin + "-" + date + (rng() % 2 ? ".PLA" : ".PLB");
                    break;
                default:
                    name = std::string(kinds[rng() % std::size(kinds)]) + "-" + address + "-" + vin + "-" + date +
                           ".csv";
            }
            // `names` must hold each file once. On a file system that ignores case this also skips
            // a name that differs from an earlier one just in case.
            if (std::filesystem::exists(maps / name)) continue;
            maps.Write(name, "x\n");
            names.push_back(wxString::FromUTF8(name));
        }
        std::string report = "VIN: WVWZZZ1KZAW123456\n";
        std::vector<wxString> listed;
        // Up to five addresses, which may repeat or be empty, to exercise the repeated passes.
        for (size_t i = rng() % 6; i > 0; --i) {
            const std::string a = addresses[rng() % std::size(addresses)];
            report += "Address " + a + ":\n";
            listed.push_back(wxString::FromUTF8(a));
        }
        const wxString reportPath = P(reports.Write("report.txt", report));
        for (const bool measuring : {false, true})
            for (const bool showAll : {false, true}) {
                // A fresh collector for each of the four settings, so no result carries over from
                // the one before.
                FileDrumelt collector;
                collector.ReadVin(reportPath);
                collector.FindMaps(reportPath, FolderText(maps.path()), measuring, showAll);
                std::vector<wxString> got;
                for (const wxString& p : collector.GetMapFiles()) got.push_back(FileDrumelt::GetFileName(p));
                EXPECT_EQ(Strings(got),
                          Strings(PlainFindMaps(listed, names, collector.vin, measuring, showAll)))
                    << "round " << round << " measuring " << measuring << " show all " << showAll;
            }
        if (HasFailure()) break;
    }
}

}  // namespace
