#include "post_builder.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <memory>
#include <new>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <system_error>
#include <unordered_map>

#include "collector.h"
#include "map_search.h"

namespace drumelt {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kRedactedChannel1 = "IDE01712-MAS01779";
constexpr std::string_view kRedactedChannel2 = "IDE01712-MAS01780";

// Turns every "[" into "{" and every "]" into "}". (No byte of a multi-byte
// UTF-8 character is a bracket.)
void EscapeInPlace(char* text, size_t size) {
    // "{" and "}" stand 0x20 above "[" and "]".
    size_t i = 0;
#ifdef __SSE2__
    const __m128i open = _mm_set1_epi8('['), close = _mm_set1_epi8(']'), shift = _mm_set1_epi8(0x20);
    for (; i + 16 <= size; i += 16) {
        __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + i));
        const __m128i brackets = _mm_or_si128(_mm_cmpeq_epi8(v, open), _mm_cmpeq_epi8(v, close));
        if (_mm_movemask_epi8(brackets) == 0) continue;
        v = _mm_add_epi8(v, _mm_and_si128(brackets, shift));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(text + i), v);
    }
#endif
    for (; i < size; ++i) {
        const char c = text[i];
        text[i] = c == '[' ? '{' : c == ']' ? '}' : c;
    }
}

bool HoldsRedactedChannel(std::string_view field) {
    // Both channels begin alike and differ in their last two characters.
    constexpr std::string_view common = kRedactedChannel1.substr(0, 15);
    static_assert(kRedactedChannel2.substr(0, 15) == common);
    for (size_t at = 0; at + kRedactedChannel1.size() <= field.size(); ++at) {
        if (field[at] != 'I' || field.substr(at, common.size()) != common) continue;
        const std::string_view tail = field.substr(at + common.size(), 2);
        if (tail == kRedactedChannel1.substr(15) || tail == kRedactedChannel2.substr(15)) return true;
    }
    return false;
}

// How often, in bytes of post built or written, the progress callback hears of it.
constexpr uint64_t kProgressStep = 1 << 20;

// Thrown when the progress callback asks the build to stop.
struct BuildCancelled {};

// The most a map line can grow by: a comma and the redaction text.
constexpr size_t kLineGrowth = 1 + std::string_view(kRedactedText).size();

// Where the first four commas of a line stand (their offsets in the line).
struct Commas {
    int count = 0;
    size_t at[4] = {};
};

Commas FindCommas(std::string_view line) {
    Commas commas;
    for (size_t from = 0; commas.count < 4; ++commas.count) {
        const size_t at = FindEither(line.data(), from, line.size(), ',', ',');
        if (at == line.size()) break;
        commas.at[commas.count] = at;
        from = at + 1;
    }
    return commas;
}

// Calls `line(std::string_view, const Commas&)` for every line of a map's
// text, finding the line ends and the first commas in one pass.
template <class LineFn>
void ForEachMapLine(std::string_view text, LineFn&& line) {
#ifdef __SSE2__
    const char* const data = text.data();
    const size_t n = text.size();
    const __m128i cr = _mm_set1_epi8('\r'), lf = _mm_set1_epi8('\n'), comma = _mm_set1_epi8(',');
    size_t start = 0;
    Commas commas;
    size_t i = 0;
    auto endLine = [&](size_t end) {
        line(std::string_view(data + start, end - start), commas);
        start = end + (data[end] == '\r' && end + 1 < n && data[end + 1] == '\n' ? 2 : 1);
        commas.count = 0;
        i = start;
    };
    while (i + 16 <= n) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + i));
        unsigned ends = static_cast<unsigned>(_mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(v, lf), _mm_cmpeq_epi8(v, cr))));
        unsigned found = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, comma)));
        if (ends) found &= (1u << std::countr_zero(ends)) - 1;
        for (; found && commas.count < 4; found &= found - 1)
            commas.at[commas.count++] = i + static_cast<size_t>(std::countr_zero(found)) - start;
        if (ends)
            endLine(i + static_cast<size_t>(std::countr_zero(ends)));
        else
            i += 16;
    }
    while (i < n) {
        if (data[i] == '\n' || data[i] == '\r') {
            endLine(i);  // moves i to the next line's start
            continue;
        }
        if (data[i] == ',' && commas.count < 4) commas.at[commas.count++] = i - start;
        ++i;
    }
    if (start < n) line(std::string_view(data + start, n - start), commas);
#else
    ForEachLine(text, [&line](std::string_view l) { line(l, FindCommas(l)); });
#endif
}

// Writes a map line reduced and redacted (room for the line and kLineGrowth
// must be there).
char* WriteMapLine(char* out, std::string_view line, const Commas& commas) {
    if (line.empty() || line[0] == ';') {
        std::memcpy(out, line.data(), line.size());
        return out + line.size();
    }
    // The first four fields of the comma split. (Trailing commas, which the
    // split drops, only ever make empty fields, and empty fields vanish.)
    std::string_view f[4];
    size_t start = 0;
    for (int k = 0; k < 4; ++k) {
        const size_t end = k < commas.count ? commas.at[k] : line.size();
        f[k] = line.substr(start, end - start);
        if (k >= commas.count) break;
        start = end + 1;
    }
    auto copy = [&out](std::string_view text) {
        std::memcpy(out, text.data(), text.size());
        out += text.size();
    };
    const bool redacted = HoldsRedactedChannel(f[0]);
    // Most lines lose only what follows their fourth field: copy them in one piece.
    if (!redacted && !f[1].empty() && !f[2].empty()) {
        const std::string_view& last = f[3].empty() ? f[2] : f[3];
        copy(line.substr(0, static_cast<size_t>(last.data() + last.size() - line.data())));
        return out;
    }
    auto append = [&out, &copy](std::string_view field) {
        if (field.empty()) return;
        *out++ = ',';
        copy(field);
    };
    copy(f[0]);
    if (redacted) {
        append(f[1]);
        append(kRedactedText);
        append(f[3]);
    } else {
        append(f[1]);
        append(f[2]);
        append(f[3]);
    }
    return out;
}

std::string Utf8(const wxString& text) {
    const wxScopedCharBuffer utf8 = text.utf8_str();
    return std::string(utf8.data(), utf8.length());
}

// A U+0000 ends the text for whatever reads the clipboard (a map saved as
// UTF-16 without a mark reads with one in every second place): it becomes
// U+FFFD, in the post file and on the clipboard alike. True when one was there.
bool ReplaceNul(std::string& text) {
    if (std::memchr(text.data(), '\0', text.size()) == nullptr) return false;
    std::string out;
    out.reserve(text.size() + text.size() / 2);
    for (const char c : text) {
        if (c == '\0')
            out += "\xEF\xBF\xBD";
        else
            out += c;
    }
    text.swap(out);
    return true;
}

}  // namespace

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
    const std::string in = Utf8(line);
    std::string out(in.size() + kLineGrowth, '\0');
    out.resize(static_cast<size_t>(WriteMapLine(out.data(), in, FindCommas(in)) - out.data()));
    return wxString::FromUTF8(out.data(), out.size());
}

wxString FileDrumelt::PostFilePath(const wxString& mapFolder) { return JoinPath(mapFolder, kPostFileName); }

void FileDrumelt::ForgetPost() {
    segments.clear();
    segmentLineCounts.clear();
    segmented = false;
    std::string().swap(post_);
}

void FileDrumelt::ReportProgress(uint64_t done) {
    nextProgress_ = done + kProgressStep;
    if (!progress_) return;
    if (!progress_(std::min(done, progressTotal_), progressTotal_)) throw BuildCancelled();
}

void FileDrumelt::BuildPostText(const wxString& reportPath, const std::vector<wxString>& chosenMaps,
                                const std::vector<fs::path>& paths) {
    uintmax_t estimate = 4096;
    if (IsAbsolutePath(reportPath)) {
        // The report is most of a large post: room for it too, so the post is never moved as it grows.
        std::error_code ec;
        const uintmax_t size = fs::file_size(ToPath(reportPath), ec);
        if (!ec) estimate += size + size / 8;
    }
    for (const fs::path& path : paths) {
        std::error_code ec;
        const uintmax_t size = fs::file_size(path, ec);
        if (!ec) estimate += size + 256;
    }
    // The post is written through a cursor into room made ahead; its length
    // is set once it is done.
    size_t used = 0;
    if (estimate < post_.max_size()) post_.resize(static_cast<size_t>(estimate));
    // Building, then writing ChannelMapsPost.txt, each about the estimate.
    progressTotal_ = 2 * estimate;
    ReportProgress(0);
    auto room = [this, &used](size_t n) {
        if (used >= nextProgress_) ReportProgress(used);
        if (post_.size() - used < n) post_.resize(std::max(used + n, post_.size() + post_.size() / 2));
        return post_.data() + used;
    };
    int64_t lines = 0;
    auto addLine = [&](std::string_view line) {
        char* out = room(line.size() + 1);
        std::memcpy(out, line.data(), line.size());
        out[line.size()] = '\n';
        used += line.size() + 1;
        ++lines;
    };

    // The header and the report, which never count toward a segment's size.
    std::string header = "Fullsweep: " + Utf8(vin);
    ReplaceNul(header);
    addLine(header);
    addLine("[CODE]");
    std::optional<std::string> report = IsAbsolutePath(reportPath) ? ReadTextUtf8(ToPath(reportPath)) : std::nullopt;
    if (!report) unreadFiles.push_back(GetFileName(reportPath));
    if (report) {
        ReplaceNul(*report);
        // Escaping the whole text at once gives what escaping each line would.
        EscapeInPlace(report->data(), report->size());
        ForEachLine(*report, addLine);
    }
    addLine("");  // the end of the file
    addLine("[/CODE]");
    const int64_t headerLines = lines;

    // Each map's block: where it starts in the post, its lines, and the
    // characters that count toward the segment size (its processed lines).
    struct Block {
        size_t begin = 0;
        size_t end = 0;
        int64_t lines = 0;
        int64_t nameSize = 0;
        int64_t size = 0;
        bool unread = false;
    };
    std::vector<Block> blocks;
    blocks.reserve(paths.size());
    // A map chosen again (an address the report lists twice) gives the same block again.
    std::unordered_map<std::string, size_t> built;
    for (size_t i = 0; i < paths.size(); ++i) {
        Block block;
        block.begin = used;
        const auto again = built.find(paths[i].native());
        if (again != built.end()) {
            const Block& first = blocks[again->second];
            const size_t length = first.end - first.begin;
            char* out = room(length);
            std::memcpy(out, post_.data() + first.begin, length);
            used += length;
            block.end = used;
            block.lines = first.lines;
            block.nameSize = first.nameSize;
            block.size = first.size;
            block.unread = first.unread;
            if (first.unread) unreadFiles.push_back(GetFileName(chosenMaps[i]));
            blocks.push_back(block);
            continue;
        }
        const std::string name = Utf8(GetFileName(chosenMaps[i]));
        lines = 0;
        addLine(name);
        addLine("[CODE]");
        const size_t bodyBegin = used;
        bool ascii = false;
        std::optional<std::string> text = ReadTextUtf8(paths[i], &ascii);
        block.unread = !text;
        if (!text) unreadFiles.push_back(GetFileName(chosenMaps[i]));
        if (text && ReplaceNul(*text)) ascii = false;
        if (text) {
            // The brackets do not touch what the reduction looks at (";", ","
            // and the channel names): escaping first, all at once, gives the same.
            EscapeInPlace(text->data(), text->size());
            ForEachMapLine(*text, [&](std::string_view line, const Commas& commas) {
                char* out = WriteMapLine(room(line.size() + kLineGrowth + 1), line, commas);
                *out++ = '\n';
                used = static_cast<size_t>(out - post_.data());
                ++lines;
            });
        }
        // Every processed line counts, without its line end.
        const std::string_view body(post_.data() + bodyBegin, used - bodyBegin);
        block.size = static_cast<int64_t>(ascii ? body.size() : CharCount(body)) - (lines - 2);
        addLine("");
        addLine("[/CODE]");
        block.end = used;
        block.lines = lines;
        block.nameSize = static_cast<int64_t>(CharCount(name));
        built.emplace(paths[i].native(), blocks.size());
        blocks.push_back(block);
    }
    post_.resize(used);

    // The split falls between two maps, when the maps' text since the last
    // split and the next map's text would exceed the limit.
    size_t segmentBegin = 0;
    int64_t segmentLines = headerLines;
    int64_t runningSize = 0;
    auto closeSegment = [&](size_t end) {
        segments.emplace_back(post_.data() + segmentBegin, end - segmentBegin);
        segmentLineCounts.push_back(static_cast<int32_t>(segmentLines));
        segmentBegin = end;
        segmentLines = 0;
    };
    for (size_t i = 0; i < blocks.size(); ++i) {
        segmentLines += blocks[i].lines;
        runningSize += blocks[i].nameSize + blocks[i].size;
        if (i + 1 < blocks.size() && runningSize + blocks[i + 1].size > kSegmentLimit) {
            closeSegment(blocks[i].end);
            runningSize = 0;
            segmented = true;
        }
    }
    closeSegment(post_.size());
}

bool FileDrumelt::WritePostFile(const wxString& mapFolder) {
    const wxString path = PostFilePath(mapFolder);
    if (!IsAbsolutePath(path)) return false;
    // The progress goes on from the build's half.
    const uint64_t built = progressTotal_ / 2;
    bool stopped = false;
    // The post with CR LF line ends, converted a piece at a time.
    const bool written = WriteFileSafely(ToPath(path), [this, built, &stopped](std::FILE* f) {
        constexpr size_t kBuffer = 1 << 20;
        static_assert(kBuffer >= kProgressStep);
        const std::unique_ptr<char[]> buffer(new char[kBuffer]);
        size_t filled = 0;
        size_t i = 0;
        auto flush = [&] {
            const bool ok = std::fwrite(buffer.get(), 1, filled, f) == filled;
            filled = 0;
            if (!ok) return false;
            // A stop leaves the file unfinished, which removes it and keeps the old one.
            try {
                ReportProgress(built + i);
            } catch (const BuildCancelled&) {
                stopped = true;
                return false;
            }
            return true;
        };
        const char* const data = post_.data();
        const size_t n = post_.size();
#ifdef __SSE2__
        // Sixteen bytes at a time up to the next line end, which gains its CR.
        const __m128i lf = _mm_set1_epi8('\n');
        while (i + 16 <= n) {
            if (filled + 18 > kBuffer && !flush()) return false;
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + i));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(buffer.get() + filled), v);
            const unsigned ends = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, lf)));
            if (!ends) {
                filled += 16;
                i += 16;
                continue;
            }
            const size_t e = static_cast<size_t>(std::countr_zero(ends));
            filled += e;
            buffer[filled++] = '\r';
            buffer[filled++] = '\n';
            i += e + 1;
        }
#endif
        for (; i < n; ++i) {
            if (filled + 2 > kBuffer && !flush()) return false;
            if (data[i] == '\n') buffer[filled++] = '\r';
            buffer[filled++] = data[i];
        }
        return flush();
    });
    if (stopped) throw BuildCancelled();
    return written;
}

int32_t FileDrumelt::BuildPost(const wxString& reportPath, const wxString& mapFolder,
                               const std::vector<wxString>& chosenMaps) {
    std::vector<fs::path> paths;
    paths.reserve(chosenMaps.size());
    for (const wxString& map : chosenMaps) paths.push_back(MapPath(map));
    return BuildPost(reportPath, mapFolder, chosenMaps, paths);
}

int32_t FileDrumelt::BuildPostOfRows(const wxString& reportPath, const wxString& mapFolder,
                                     const std::vector<size_t>& rows) {
    std::vector<wxString> names;
    std::vector<fs::path> paths;
    for (const size_t row : rows) {
        if (row >= mapFiles.size()) continue;
        names.push_back(mapFiles[row]);
        paths.push_back(row < mapFilePaths_.size() ? mapFilePaths_[row] : ToPath(mapFiles[row]));
    }
    return BuildPost(reportPath, mapFolder, names, paths);
}

int32_t FileDrumelt::BuildPost(const wxString& reportPath, const wxString& mapFolder,
                               const std::vector<wxString>& chosenMaps, const std::vector<fs::path>& paths) {
    ForgetPost();
    unreadFiles.clear();
    postFileWritten = false;
    lastCopyOk = false;
    outOfMemory = false;
    cancelled = false;
    try {
        BuildPostText(reportPath, chosenMaps, paths);
        postFileWritten = WritePostFile(mapFolder);
    } catch (const std::bad_alloc&) {
        outOfMemory = true;
    } catch (const std::length_error&) {
        outOfMemory = true;
    } catch (const BuildCancelled&) {
        cancelled = true;
        postFileWritten = false;
    }
    if (outOfMemory || cancelled) {
        ForgetPost();
        return 0;
    }
    return CopySegmentToClipboard(0);
}

int32_t FileDrumelt::CopySegmentToClipboard(int32_t index) {
    lastCopyOk = false;
    if (index < 0 || static_cast<size_t>(index) >= segments.size()) return 0;
    try {
        lastCopyOk = clipboard_ != nullptr && clipboard_->SetText(segments[static_cast<size_t>(index)]);
    } catch (const std::bad_alloc&) {
        // The clipboard needs its own copy of a large segment.
        lastCopyOk = false;
    }
    return segmentLineCounts[static_cast<size_t>(index)];
}

bool FileDrumelt::SavePost(const wxString& path) const {
    if (!IsAbsolutePath(path)) return false;
    return WriteFileSafely(ToPath(path), [this](std::FILE* f) {
        for (const std::string_view segment : segments) {
            if (std::fwrite(segment.data(), 1, segment.size(), f) != segment.size()) return false;
            if (std::fwrite("\r\n", 1, 2, f) != 2) return false;
        }
        return true;
    });
}

}  // namespace drumelt
