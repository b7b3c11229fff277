#include "post_builder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <exception>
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

namespace {

// Pieces of a megabyte: what the post file is written and read back in.
constexpr size_t kPiece = 1 << 20;

// Writes text with LF line ends to `f` with every LF turned into CR LF,
// through `buffer`; `written(n)` hears of the first n bytes of text written.
template <class Written>
bool WriteCrLf(std::FILE* f, std::string_view text, std::vector<char>& buffer, Written&& written) {
    if (buffer.size() < kPiece) buffer.resize(kPiece);
    char* const out = buffer.data();
    size_t filled = 0;
    size_t i = 0;
    auto flush = [&] {
        const bool ok = std::fwrite(out, 1, filled, f) == filled;
        filled = 0;
        if (ok) written(i);
        return ok;
    };
    const char* const data = text.data();
    const size_t n = text.size();
    // A line at a time: the library finds its end faster than a loop here would.
    while (i < n) {
        const void* lf = std::memchr(data + i, '\n', n - i);
        const size_t stop = lf ? static_cast<size_t>(static_cast<const char*>(lf) - data) : n;
        for (size_t from = i; from < stop;) {
            if (filled == kPiece && !flush()) return false;
            const size_t take = std::min(stop - from, kPiece - filled);
            std::memcpy(out + filled, data + from, take);
            filled += take;
            from += take;
        }
        i = stop;
        if (i == n) break;
        if (filled + 2 > kPiece && !flush()) return false;
        out[filled++] = '\r';
        out[filled++] = '\n';
        ++i;
    }
    return flush();
}

// The text with every LF turned into CR LF.
std::string WithCrLf(std::string_view text) {
    std::string out;
    out.reserve(text.size() + text.size() / 16);
    for (size_t i = 0; i < text.size();) {
        const void* lf = std::memchr(text.data() + i, '\n', text.size() - i);
        const size_t stop = lf ? static_cast<size_t>(static_cast<const char*>(lf) - text.data()) : text.size();
        out.append(text.data() + i, stop - i);
        if (stop == text.size()) break;
        out += "\r\n";
        i = stop + 1;
    }
    return out;
}

// Where the post has got to: its text so far (LF line ends), its lines, and
// the LFs in that text (a file name may hold one of its own), each of which
// gained a CR in the file.
struct PostPoint {
    uint64_t text = 0;
    int64_t lines = 0;
    uint64_t newlines = 0;
};

}  // namespace

void FileDrumelt::ForgetPost() {
    segments.clear();
    segmentLineCounts.clear();
    segmented = false;
    std::string().swap(firstSegment_);
    firstLength_ = 0;
}

void FileDrumelt::ReportProgress(uint64_t done) {
    nextProgress_ = done + kProgressStep;
    if (!progress_) return;
    if (!progress_(std::min(done, progressTotal_), progressTotal_)) throw BuildCancelled();
}

bool FileDrumelt::WritePost(std::FILE* f, const std::string* report, const wxString& reportPath,
                            const std::vector<wxString>& chosenMaps, const std::vector<fs::path>& paths,
                            std::vector<PostSegments::Place>& places) {
    // The file may be asked for twice (see WriteFileSafely): each time from the start.
    segmentLineCounts.clear();
    segmented = false;
    places.clear();
    unreadFiles.clear();
    std::string().swap(firstSegment_);
    firstLength_ = 0;

    // The post's text not yet written, up to `used` (the rest is room made
    // ahead); what came before it is in the file. Segment 1 stays here whole
    // until it is known where it ends; after it the text goes out a piece at a
    // time. The room of the last build serves again: fresh memory costs more
    // than the work done in it.
    std::string pending = std::move(spare_);
    spare_ = std::string();
    size_t used = 0;
    uint64_t written = 0;
    PostPoint at;
    std::vector<char> buffer;
    {
        const uint64_t reportSize = report ? report->size() : 0;
        const uint64_t wanted = reportSize + reportSize / 8 + 2 * kPiece;
        if (wanted < pending.max_size() / 2 && pending.size() < wanted) pending.resize(static_cast<size_t>(wanted));
    }
    // Built and written count alike: the progress is one of each for every byte.
    auto done = [&](uint64_t writtenNow) { return progressRead_ + written + used + writtenNow; };
    auto room = [&](size_t n) {
        if (done(written) >= nextProgress_) ReportProgress(done(written));
        if (pending.size() - used < n) pending.resize(std::max(used + n, pending.size() + pending.size() / 2));
        return pending.data() + used;
    };
    auto addLine = [&](std::string_view line) {
        char* out = room(line.size() + 1);
        std::memcpy(out, line.data(), line.size());
        out[line.size()] = '\n';
        used += line.size() + 1;
        ++at.lines;
        ++at.newlines;
    };
    auto point = [&] {
        at.text = written + used;
        return at;
    };
    auto writeOut = [&](std::string_view text) {
        return WriteCrLf(f, text, buffer, [&](size_t n) {
            if (done(written + n) >= nextProgress_) ReportProgress(done(written + n));
        });
    };

    // The header and the report, which never count toward a segment's size.
    std::string header = "Fullsweep: " + Utf8(vin);
    ReplaceNul(header);
    addLine(header);
    addLine("[CODE]");
    if (!report) unreadFiles.push_back(GetFileName(reportPath));
    if (report) {
        const size_t begin = used;
        if (std::memchr(report->data(), '\0', report->size()) != nullptr) {
            std::string text = *report;
            ReplaceNul(text);
            ForEachLine(text, addLine);
        } else {
            ForEachLine(*report, addLine);
        }
        // Escaping the whole text at once gives what escaping each line would.
        EscapeInPlace(pending.data() + begin, used - begin);
    }
    addLine("");  // the end of the file
    addLine("[/CODE]");

    // A map chosen again (an address the report lists twice) gives the same
    // block again: a map chosen more than once keeps its block at hand.
    struct Block {
        std::string text;
        std::string fileText;  // the same with CR LF line ends, once it is written whole
        int64_t lines = 0;
        uint64_t newlines = 0;
        int64_t nameSize = 0;
        int64_t size = 0;  // the characters that count toward the segment size (its processed lines)
        bool unread = false;
    };
    std::unordered_map<std::string, int> uses;
    for (const fs::path& path : paths) ++uses[path.native()];
    std::unordered_map<std::string, Block> kept;

    // The split falls between two maps, when the maps' text since the last
    // split and the next map's text would exceed the limit.
    PostPoint segmentStart;
    PostPoint previousEnd;
    bool firstOpen = true;
    int64_t runningSize = 0;
    auto closeSegment = [&](const PostPoint& end) {
        PostSegments::Place place;
        place.offset = segmentStart.text + segmentStart.newlines;
        place.textBytes = end.text - segmentStart.text;
        place.fileBytes = place.textBytes + (end.newlines - segmentStart.newlines);
        places.push_back(place);
        segmentLineCounts.push_back(static_cast<int32_t>(end.lines - segmentStart.lines));
        segmentStart = end;
    };
    // Segment 1 ends here: it is kept for the clipboard and written; the
    // block after it stays to be written with what follows.
    auto closeFirst = [&](const PostPoint& end) {
        const size_t cut = static_cast<size_t>(end.text - written);
        firstSegment_.swap(pending);
        firstLength_ = cut;
        pending.assign(firstSegment_.data() + cut, used - cut);
        used -= cut;
        if (!writeOut(std::string_view(firstSegment_.data(), cut))) return false;
        written += cut;
        return true;
    };
    auto flush = [&] {
        if (!writeOut(std::string_view(pending.data(), used))) return false;
        written += used;
        used = 0;
        return true;
    };

    for (size_t i = 0; i < paths.size(); ++i) {
        const Block* block = nullptr;
        Block built;
        const auto again = kept.find(paths[i].native());
        if (again != kept.end() && !firstOpen) {
            // Past segment 1 the block goes to the file as it stands there.
            Block& same = again->second;
            block = &same;
            if (used > 0 && !flush()) return false;
            if (same.fileText.empty()) same.fileText = WithCrLf(same.text);
            if (std::fwrite(same.fileText.data(), 1, same.fileText.size(), f) != same.fileText.size()) return false;
            written += same.text.size();
            if (done(written) >= nextProgress_) ReportProgress(done(written));
            at.lines += block->lines;
            at.newlines += block->newlines;
            if (block->unread) unreadFiles.push_back(GetFileName(chosenMaps[i]));
        } else if (again != kept.end()) {
            block = &again->second;
            char* out = room(block->text.size());
            std::memcpy(out, block->text.data(), block->text.size());
            used += block->text.size();
            at.lines += block->lines;
            at.newlines += block->newlines;
            if (block->unread) unreadFiles.push_back(GetFileName(chosenMaps[i]));
        } else {
            const size_t begin = used;
            const PostPoint before = at;
            const std::string name = Utf8(GetFileName(chosenMaps[i]));
            addLine(name);
            at.newlines += static_cast<uint64_t>(std::count(name.begin(), name.end(), '\n'));
            addLine("[CODE]");
            const size_t bodyBegin = used;
            const int64_t bodyLinesBefore = at.lines;
            bool ascii = false;
            std::optional<std::string> text = ReadTextUtf8(paths[i], &ascii);
            built.unread = !text;
            if (!text) unreadFiles.push_back(GetFileName(chosenMaps[i]));
            if (text && ReplaceNul(*text)) ascii = false;
            if (text) {
                // The brackets do not touch what the reduction looks at (";", ","
                // and the channel names): escaping first, all at once, gives the same.
                EscapeInPlace(text->data(), text->size());
                ForEachMapLine(*text, [&](std::string_view line, const Commas& commas) {
                    char* out = WriteMapLine(room(line.size() + kLineGrowth + 1), line, commas);
                    *out++ = '\n';
                    used = static_cast<size_t>(out - pending.data());
                    ++at.lines;
                    ++at.newlines;
                });
            }
            // Every processed line counts, without its line end.
            const std::string_view body(pending.data() + bodyBegin, used - bodyBegin);
            built.size = static_cast<int64_t>(ascii ? body.size() : CharCount(body)) - (at.lines - bodyLinesBefore);
            text.reset();
            addLine("");
            addLine("[/CODE]");
            built.lines = at.lines - before.lines;
            built.newlines = at.newlines - before.newlines;
            built.nameSize = static_cast<int64_t>(CharCount(name));
            if (uses[paths[i].native()] > 1) {
                built.text.assign(pending.data() + begin, used - begin);
                block = &kept.emplace(paths[i].native(), std::move(built)).first->second;
            } else {
                block = &built;
            }
        }
        if (i > 0 && runningSize + block->size > segmentLimit) {
            if (firstOpen && !closeFirst(previousEnd)) return false;
            firstOpen = false;
            closeSegment(previousEnd);
            runningSize = 0;
            segmented = true;
        }
        runningSize += block->nameSize + block->size;
        previousEnd = point();
        if (!firstOpen && used >= kPiece && !flush()) return false;
    }

    const PostPoint end = point();
    if (firstOpen) {
        // One segment: the whole post.
        firstSegment_.swap(pending);
        firstLength_ = used;
        if (!writeOut(std::string_view(firstSegment_.data(), used))) return false;
        written += used;
        used = 0;
    } else if (!flush()) {
        return false;
    }
    closeSegment(end);
    // The last word: the whole post is written.
    ReportProgress(done(written));
    return true;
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
        // The work there is: reading the report unless ReadVin's text serves,
        // then building and writing about as much as the files hold.
        const bool onHand = ReportOnHand(reportPath);
        uint64_t toRead = 0;
        if (!onHand && IsAbsolutePath(reportPath)) {
            std::error_code ec;
            const uintmax_t size = fs::file_size(ToPath(reportPath), ec);
            if (!ec) toRead = size;
        }
        uint64_t estimate = 4096 + (onHand ? lastReportText_.size() : toRead);
        for (const fs::path& path : paths) {
            std::error_code ec;
            const uintmax_t size = fs::file_size(path, ec);
            if (!ec) estimate += size + 256;
        }
        progressTotal_ = toRead + 2 * estimate;
        progressRead_ = 0;
        ReportProgress(0);
        std::optional<std::string> readNow;
        if (!onHand && IsAbsolutePath(reportPath)) {
            readNow = ReadTextUtf8(ToPath(reportPath), nullptr, [this](uint64_t read) {
                if (read >= nextProgress_) ReportProgress(read);
            });
            progressRead_ = toRead;
        }
        const std::string* report = onHand ? &lastReportText_ : readNow ? &*readNow : nullptr;

        std::vector<PostSegments::Place> places;
        std::shared_ptr<PostFile> file;
        std::exception_ptr stopped;
        auto into = [&](std::FILE* f) {
            try {
                // A copy of the descriptor reads the post back after the file is closed.
                file.reset();
                const int fd = ::fcntl(::fileno(f), F_DUPFD_CLOEXEC, 0);
                if (fd >= 0 && (::fcntl(fd, F_GETFL) & O_ACCMODE) == O_RDWR)
                    file = std::make_shared<PostFile>(fd);
                else if (fd >= 0)
                    ::close(fd);
                return WritePost(f, report, reportPath, chosenMaps, paths, places);
            } catch (...) {
                // A stop or a lack of memory leaves the file unfinished, which keeps the old one.
                stopped = std::current_exception();
                return false;
            }
        };
        const wxString postPath = PostFilePath(mapFolder);
        postFileWritten = IsAbsolutePath(postPath) && WriteFileSafely(ToPath(postPath), into);
        if (stopped) std::rethrow_exception(stopped);
        if (!postFileWritten || !file) {
            // ChannelMapsPost.txt could not take the post (or cannot be read
            // back): a file of the system's own holds it for the clipboard and Save As.
            file.reset();
            std::FILE* spare = std::tmpfile();
            bool ok = spare != nullptr && into(spare);
            if (spare) ok = std::fclose(spare) == 0 && ok;
            if (stopped) std::rethrow_exception(stopped);
            if (!ok) file.reset();
        }
        const uint64_t fileBytes = places.empty() ? 0 : places.back().offset + places.back().fileBytes;
        if (!file || places.empty() || !file->Seal(fileBytes)) {
            // Nowhere to hold the post: nothing to copy or save.
            ForgetPost();
            return 0;
        }
        segments.Assign(std::move(file), std::move(places));
    } catch (const std::bad_alloc&) {
        outOfMemory = true;
        std::string().swap(spare_);
    } catch (const std::length_error&) {
        outOfMemory = true;
        std::string().swap(spare_);
    } catch (const BuildCancelled&) {
        cancelled = true;
        postFileWritten = false;
    }
    if (outOfMemory || cancelled) {
        ForgetPost();
        return 0;
    }
    // Segment 1 is at hand from the build; once on the clipboard it is let go.
    lastCopyOk = HandToClipboard(std::string_view(firstSegment_.data(), firstLength_));
    spare_ = std::move(firstSegment_);
    firstSegment_ = std::string();
    firstLength_ = 0;
    return segmentLineCounts.at(0);
}

bool FileDrumelt::HandToClipboard(std::string_view text) {
    try {
        return clipboard_ != nullptr && clipboard_->SetText(text);
    } catch (const std::bad_alloc&) {
        // The clipboard needs its own copy of a large segment.
        return false;
    }
}

int32_t FileDrumelt::CopySegmentToClipboard(int32_t index) {
    lastCopyOk = false;
    if (index < 0 || static_cast<size_t>(index) >= segments.size()) return 0;
    if (clipboard_ != nullptr) {
        try {
            std::string text;
            lastCopyOk = segments.Read(static_cast<size_t>(index), text) && HandToClipboard(text);
        } catch (const std::bad_alloc&) {
            lastCopyOk = false;
        }
    }
    return segmentLineCounts[static_cast<size_t>(index)];
}

bool FileDrumelt::SavePost(const wxString& path) const {
    if (!IsAbsolutePath(path)) return false;
    auto writeSegments = [this](std::FILE* f) {
        for (size_t i = 0; i < segments.size(); ++i) {
            const bool copied = segments.ForEachPiece(
                i, [f](std::string_view piece) { return std::fwrite(piece.data(), 1, piece.size(), f) == piece.size(); });
            if (!copied) return false;
            if (std::fwrite("\r\n", 1, 2, f) != 2) return false;
        }
        return true;
    };
    const fs::path target = ToPath(path);
    if (segments.file() == nullptr || !segments.file()->SameFileAs(target)) return WriteFileSafely(target, writeSegments);
    // Saved over the post's own file, which may be rewritten in place: the
    // saved post is made aside first, from the post as it was.
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> staged(std::tmpfile(), std::fclose);
    if (!staged || !writeSegments(staged.get()) || std::fflush(staged.get()) != 0) return false;
    return WriteFileSafely(target, [&staged](std::FILE* f) {
        std::rewind(staged.get());
        std::vector<char> piece(kPiece);
        for (size_t n; (n = std::fread(piece.data(), 1, piece.size(), staged.get())) > 0;)
            if (std::fwrite(piece.data(), 1, n, f) != n) return false;
        return std::ferror(staged.get()) == 0;
    });
}

PostFile::PostFile(int fd) : fd_(fd) {}

PostFile::~PostFile() {
    if (fd_ >= 0) ::close(fd_);
}

bool PostFile::Seal(uint64_t bytes) {
    struct stat st;
    if (::fstat(fd_, &st) != 0 || static_cast<uint64_t>(st.st_size) != bytes) return false;
    size_ = static_cast<int64_t>(st.st_size);
    seconds_ = static_cast<int64_t>(st.st_mtim.tv_sec);
    nanoseconds_ = static_cast<int64_t>(st.st_mtim.tv_nsec);
    return true;
}

bool PostFile::Unchanged() const {
    struct stat st;
    return size_ >= 0 && ::fstat(fd_, &st) == 0 && static_cast<int64_t>(st.st_size) == size_ &&
           static_cast<int64_t>(st.st_mtim.tv_sec) == seconds_ && static_cast<int64_t>(st.st_mtim.tv_nsec) == nanoseconds_;
}

bool PostFile::ReadAt(uint64_t offset, char* out, size_t size) const {
    while (size > 0) {
        const ssize_t n = ::pread(fd_, out, size, static_cast<off_t>(offset));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        out += n;
        size -= static_cast<size_t>(n);
        offset += static_cast<uint64_t>(n);
    }
    return true;
}

bool PostFile::SameFileAs(const std::filesystem::path& path) const {
    struct stat mine, theirs;
    return ::fstat(fd_, &mine) == 0 && ::stat(path.c_str(), &theirs) == 0 && mine.st_dev == theirs.st_dev &&
           mine.st_ino == theirs.st_ino;
}

std::string PostSegments::operator[](size_t i) const {
    std::string text;
    if (!Read(i, text)) text.clear();
    return text;
}

std::string PostSegments::at(size_t i) const {
    if (i >= places_.size()) throw std::out_of_range("no such segment");
    return (*this)[i];
}

bool PostSegments::Read(size_t i, std::string& text) const {
    text.clear();
    if (i >= places_.size()) return false;
    text.reserve(static_cast<size_t>(places_[i].textBytes));
    return ForEachPiece(i, [&text](std::string_view piece) {
        text.append(piece);
        return true;
    });
}

bool PostSegments::ForEachPiece(size_t i, const std::function<bool(std::string_view)>& piece) const {
    if (!file_ || i >= places_.size() || !file_->Unchanged()) return false;
    const Place& place = places_[i];
    std::string buffer(static_cast<size_t>(std::min<uint64_t>(kPiece, place.fileBytes)), '\0');
    uint64_t at = 0;
    uint64_t text = 0;
    while (at < place.fileBytes) {
        size_t n = static_cast<size_t>(std::min<uint64_t>(kPiece, place.fileBytes - at));
        if (!file_->ReadAt(place.offset + at, buffer.data(), n)) return false;
        // A CR at the end of a piece may be the first half of a CR LF.
        if (at + n < place.fileBytes && n > 1 && buffer[n - 1] == '\r') --n;
        at += n;
        // Every LF of the text gained a CR in the file: each CR LF is an LF again.
        char* const data = buffer.data();
        size_t kept = 0;
        for (size_t r = 0; r < n;) {
            const void* cr = std::memchr(data + r, '\r', n - r);
            const size_t stop = cr ? static_cast<size_t>(static_cast<const char*>(cr) - data) : n;
            std::memmove(data + kept, data + r, stop - r);
            kept += stop - r;
            r = stop;
            if (r < n) {
                if (r + 1 < n && data[r + 1] == '\n') {
                    ++r;
                } else {
                    data[kept++] = data[r++];
                }
            }
        }
        text += kept;
        if (!piece(std::string_view(data, kept))) return false;
    }
    // A file changed while it was read does not hold this post any more.
    return text == place.textBytes && file_->Unchanged();
}

void PostSegments::Assign(std::shared_ptr<PostFile> file, std::vector<Place> places) {
    file_ = std::move(file);
    places_ = std::move(places);
}

void PostSegments::clear() {
    file_.reset();
    places_.clear();
}

}  // namespace drumelt
