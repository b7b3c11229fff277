#include "post_builder.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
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
// UTF-8 character is a bracket.) "{" and "}" stand 0x20 above "[" and "]":
// eight bytes at a time, each bracket's mark (0x80) moved down to 0x20 is
// what it gains, and no byte carries into the next.
void EscapeInPlace(char* text, size_t size) {
    size_t i = 0;
    for (; i + 8 <= size; i += 8) {
        const uint64_t v = LoadWord(text + i);
        const uint64_t brackets = ByteMatches(v, '[') | ByteMatches(v, ']');
        if (brackets == 0) continue;
        StoreWord(text + i, v + (brackets >> 2));
    }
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
    const char* const data = line.data();
    for (size_t from = 0; commas.count < 4 && from < line.size();) {
        const void* comma = std::memchr(data + from, ',', line.size() - from);
        if (comma == nullptr) break;
        const size_t at = static_cast<size_t>(static_cast<const char*>(comma) - data);
        commas.at[commas.count++] = at;
        from = at + 1;
    }
    return commas;
}

// Calls `line(std::string_view, const Commas&)` for every line of a map's
// text, turning its brackets into braces (see EscapeInPlace) and finding the
// line ends and the first commas in the same pass, eight bytes at a time. The
// brackets do not touch what the reduction looks at (";", "," and the channel
// names): escaping first gives what escaping the reduced line would.
template <class LineFn>
void ForEachMapLine(char* const data, const size_t n, LineFn&& line) {
    size_t start = 0;
    Commas commas;
    size_t i = 0;
    auto endLine = [&](size_t end) {
        line(std::string_view(data + start, end - start), commas);
        start = end + (data[end] == '\r' && end + 1 < n && data[end + 1] == '\n' ? 2 : 1);
        commas.count = 0;
        i = start;
    };
    while (i + 8 <= n) {
        const uint64_t v = LoadWord(data + i);
        const uint64_t brackets = ByteMatches(v, '[') | ByteMatches(v, ']');
        if (brackets) StoreWord(data + i, v + (brackets >> 2));
        const uint64_t ends = ByteMatches(v, '\n') | ByteMatches(v, '\r');
        uint64_t found = ByteMatches(v, ',');
        if (ends) found &= (ends & (~ends + 1)) - 1;  // the commas before the first line end
        for (; found && commas.count < 4; found &= found - 1) commas.at[commas.count++] = i + FirstMarked(found) - start;
        if (ends)
            endLine(i + FirstMarked(ends));
        else
            i += 8;
    }
    while (i < n) {
        const char c = data[i];
        if (c == '[' || c == ']') data[i] = c == '[' ? '{' : '}';
        if (c == '\n' || c == '\r') {
            endLine(i);  // moves i to the next line's start
            continue;
        }
        if (c == ',' && commas.count < 4) commas.at[commas.count++] = i - start;
        ++i;
    }
    if (start < n) line(std::string_view(data + start, n - start), commas);
}

// Where the complete lines of a text read so far end: after its last line
// end, unless that is a CR at the very end, which may be the first half of a
// CR LF still to come.
size_t CompleteLines(std::string_view text) {
    size_t end = text.size();
    bool skippedCr = false;
    while (end > 0) {
        const char c = text[end - 1];
        if (c == '\n' || c == '\r') {
            if (c == '\r' && end == text.size() && !skippedCr) {
                skippedCr = true;
                --end;
                continue;
            }
            return end;
        }
        --end;
    }
    return 0;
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

// Pieces of 64 kB: what the post file is written and read back in. Small
// enough that the C library serves them from memory the last build freed,
// which costs nothing to take again, and hands it back with the rest.
constexpr size_t kPiece = 64 << 10;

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

// Thrown when the post's file does not take a piece.
struct PostNotWritten {};

// A map chosen more than once keeps its block (twice: as built and as
// written) unless it is this large; a larger one is built again each time.
constexpr uintmax_t kKeepBlockLimit = 64u << 20;

bool MayKeepBlockOf(const fs::path& map) {
    std::error_code ec;
    const uintmax_t size = fs::file_size(map, ec);
    return !ec && size <= kKeepBlockLimit;
}

}  // namespace

void FileDrumelt::ForgetPost() {
    segments.clear();
    segmentLineCounts.clear();
    segmented = false;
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

    // The post's text not yet written (LF line ends), up to `used`: a piece of
    // about a megabyte that goes to the file whenever the next line would not
    // fit. Where the segments end changes only their places, never the file's
    // bytes, so nothing of the post is held longer than that.
    std::string pending;
    size_t used = 0;
    uint64_t written = 0;
    PostPoint at;
    std::vector<char> buffer;
    // Built and written count alike: the progress is one of each for every byte.
    auto done = [&](uint64_t writtenNow) { return progressRead_ + written + used + writtenNow; };
    auto writeOut = [&](std::string_view text) {
        return WriteCrLf(f, text, buffer, [&](size_t n) {
            if (done(written + n) >= nextProgress_) ReportProgress(done(written + n));
        });
    };
    auto flush = [&] {
        if (used == 0) return true;
        if (!writeOut(std::string_view(pending.data(), used))) return false;
        written += used;
        used = 0;
        return true;
    };
    // Room for n bytes at `used`.
    auto room = [&](size_t n) {
        if (done(written) >= nextProgress_) ReportProgress(done(written));
        if (pending.size() - used < n) {
            if (!flush()) throw PostNotWritten();
            // A line longer than a piece gets room of its own size.
            if (pending.size() < std::max(n, kPiece)) pending.resize(std::max(n, kPiece));
        }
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
    auto addEscapedLine = [&](std::string_view line) {
        char* out = room(line.size() + 1);
        std::memcpy(out, line.data(), line.size());
        EscapeInPlace(out, line.size());
        out[line.size()] = '\n';
        used += line.size() + 1;
        ++at.lines;
        ++at.newlines;
    };
    auto point = [&] {
        at.text = written + used;
        return at;
    };

    // The header and the report, which never count toward a segment's size.
    std::string header = "Fullsweep: " + Utf8(vin);
    ReplaceNul(header);
    addLine(header);
    addLine("[CODE]");
    if (!report) unreadFiles.push_back(GetFileName(reportPath));
    if (report) {
        if (std::memchr(report->data(), '\0', report->size()) != nullptr) {
            std::string text = *report;
            ReplaceNul(text);
            ForEachLine(text, addEscapedLine);
        } else {
            ForEachLine(*report, addEscapedLine);
        }
    }
    addLine("");  // the end of the file
    addLine("[/CODE]");

    // What a map's block adds to the post.
    struct Block {
        int64_t lines = 0;
        uint64_t newlines = 0;
        int64_t nameSize = 0;
        int64_t size = 0;  // the characters that count toward the segment size (its processed lines)
        bool unread = false;
    };
    // Map i's block, line by line, into whatever `room(n)` gives; `commit(end)`
    // takes the bytes up to `end`.
    auto buildBlock = [&](size_t i, Block& block, auto&& blockRoom, auto&& commit) {
        auto line = [&](std::string_view text) {
            char* out = blockRoom(text.size() + 1);
            std::memcpy(out, text.data(), text.size());
            out[text.size()] = '\n';
            commit(out + text.size() + 1);
            ++block.lines;
            ++block.newlines;
        };
        const std::string name = Utf8(GetFileName(chosenMaps[i]));
        line(name);
        block.newlines += static_cast<uint64_t>(std::count(name.begin(), name.end(), '\n'));
        block.nameSize = static_cast<int64_t>(CharCount(name));
        line("[CODE]");
        // The map is read a piece at a time; its lines are taken as they are
        // complete, the rest of a piece waits for the next.
        std::string window;
        bool nulSeen = false;
        auto mapLines = [&](size_t end, bool ascii) {
            ForEachMapLine(window.data(), end, [&](std::string_view mapLine, const Commas& commas) {
                char* const start = blockRoom(mapLine.size() + kLineGrowth + 1);
                char* out = WriteMapLine(start, mapLine, commas);
                // Every processed line counts, without its line end.
                const std::string_view kept(start, static_cast<size_t>(out - start));
                block.size += static_cast<int64_t>(ascii ? kept.size() : CharCount(kept));
                *out++ = '\n';
                commit(out);
                ++block.lines;
                ++block.newlines;
            });
        };
        bool allAscii = true;
        block.unread = !ReadTextInPieces(paths[i], [&](std::string_view piece, bool ascii) {
            window.append(piece);
            // A U+0000 becomes U+FFFD (see ReplaceNul).
            if (ReplaceNul(window)) nulSeen = true;
            allAscii = allAscii && ascii && !nulSeen;
            const size_t end = CompleteLines(window);
            mapLines(end, allAscii);
            window.erase(0, end);
        });
        if (!block.unread && !window.empty()) mapLines(window.size(), allAscii);
        std::string().swap(window);
        line("");
        line("[/CODE]");
    };

    // A map chosen again (an address the report lists twice) gives the same
    // block again: a map chosen more than once, unless it is large, keeps its
    // block at hand as the file holds it.
    struct KeptBlock {
        Block block;
        std::string fileText;  // CR LF line ends
        uint64_t textBytes = 0;
    };
    std::unordered_map<fs::path::string_type, int> uses;
    for (const fs::path& path : paths) ++uses[path.native()];
    std::unordered_map<fs::path::string_type, KeptBlock> kept;

    // The split falls between two maps, when the maps' text since the last
    // split and the next map's text would exceed the limit.
    PostPoint segmentStart;
    PostPoint previousEnd;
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
    // Writes a kept block as it stands.
    auto writeKept = [&](const KeptBlock& same) {
        if (!flush()) return false;
        if (std::fwrite(same.fileText.data(), 1, same.fileText.size(), f) != same.fileText.size()) return false;
        written += same.textBytes;
        if (done(written) >= nextProgress_) ReportProgress(done(written));
        return true;
    };

    for (size_t i = 0; i < paths.size(); ++i) {
        Block block;
        const auto again = kept.find(paths[i].native());
        if (again != kept.end()) {
            if (!writeKept(again->second)) return false;
            block = again->second.block;
        } else if (uses[paths[i].native()] > 1 && MayKeepBlockOf(paths[i])) {
            std::string text;
            buildBlock(
                i, block,
                [&text](size_t n) {
                    const size_t start = text.size();
                    text.resize(start + n);
                    return text.data() + start;
                },
                [&text](char* end) { text.resize(static_cast<size_t>(end - text.data())); });
            KeptBlock& same = kept[paths[i].native()];
            same.block = block;
            same.textBytes = text.size();
            same.fileText = WithCrLf(text);
            std::string().swap(text);
            if (!writeKept(same)) return false;
        } else {
            buildBlock(i, block, room, [&](char* end) { used = static_cast<size_t>(end - pending.data()); });
        }
        at.lines += block.lines;
        at.newlines += block.newlines;
        if (block.unread) unreadFiles.push_back(GetFileName(chosenMaps[i]));
        if (i > 0 && runningSize + block.size > segmentLimit) {
            closeSegment(previousEnd);
            runningSize = 0;
            segmented = true;
        }
        runningSize += block.nameSize + block.size;
        previousEnd = point();
    }

    if (!flush()) return false;
    closeSegment(point());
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
        std::exception_ptr stopped;
        auto into = [&](std::FILE* f) {
            try {
                return WritePost(f, report, reportPath, chosenMaps, paths, places);
            } catch (const PostNotWritten&) {
                return false;
            } catch (...) {
                // A stop or a lack of memory leaves the file unfinished, which keeps the old one.
                stopped = std::current_exception();
                return false;
            }
        };
        auto fileBytes = [&places] { return places.empty() ? 0 : places.back().offset + places.back().fileBytes; };
        std::shared_ptr<PostFile> file;
        const wxString postPath = PostFilePath(mapFolder);
        postFileWritten = IsAbsolutePath(postPath) && WriteFileSafely(ToPath(postPath), into);
        if (stopped) std::rethrow_exception(stopped);
        if (postFileWritten) {
            // Held open from now on, to read the segments back.
            file = std::make_shared<PostFile>(ToPath(postPath), false);
            if (!file->Seal(fileBytes())) file.reset();
        }
        if (!file) {
            // ChannelMapsPost.txt could not take the post (or cannot be read
            // back): a file of the system's own holds it for the clipboard and Save As.
            fs::path sparePath;
            std::FILE* spare = CreateTemporaryFile(sparePath);
            bool ok = spare != nullptr && into(spare);
            if (spare) ok = std::fclose(spare) == 0 && ok;
            if (stopped) {
                std::error_code ec;
                fs::remove(sparePath, ec);
                std::rethrow_exception(stopped);
            }
            if (spare) {
                file = std::make_shared<PostFile>(sparePath, true);
                if (!ok || !file->Seal(fileBytes())) file.reset();
            }
        }
        readNow.reset();
        if (!file || places.empty()) {
            // Nowhere to hold the post: nothing to copy or save.
            ForgetPost();
            return 0;
        }
        segments.Assign(std::move(file), std::move(places));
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
    // Segment 1 goes to the clipboard as the file holds it: the build kept
    // none of the post in memory. A segment too large for the memory there is
    // fails to copy, and the post stays there to save.
    return CopySegmentToClipboard(0);
}

bool FileDrumelt::HandToClipboard(std::string&& text) {
    try {
        return clipboard_ != nullptr && clipboard_->TakeText(std::move(text));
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
            lastCopyOk = segments.Read(static_cast<size_t>(index), text) && HandToClipboard(std::move(text));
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

PostFile::PostFile(std::filesystem::path path, bool temporary)
    : path_(std::move(path)), temporary_(temporary), in_(path_, std::ios::binary) {
    // A file of our own is let go of as soon as it is open where the system
    // allows that (elsewhere when it is closed).
    if (temporary_) {
        std::error_code ec;
        fs::remove(path_, ec);
    }
}

PostFile::~PostFile() {
    in_.close();
    if (temporary_) {
        std::error_code ec;
        fs::remove(path_, ec);
    }
}

uint64_t PostFile::OpenSize() const {
    in_.clear();
    in_.seekg(0, std::ios::end);
    const std::streamoff size = in_.tellg();
    return in_ && size >= 0 ? static_cast<uint64_t>(size) : UINT64_MAX;
}

bool PostFile::Seal(uint64_t bytes) {
    if (!in_.is_open() || OpenSize() != bytes) return false;
    size_ = bytes;
    std::error_code ec;
    modified_ = fs::last_write_time(path_, ec);
    if (ec && !temporary_) return false;
    sealed_ = true;
    return true;
}

bool PostFile::Unchanged() const {
    if (!sealed_ || OpenSize() != size_) return false;
    // The name: while it leads to a file of the post's size, that file must
    // show the time the post was written with. A name that leads nowhere, or
    // to a file of another size, was deleted or given to another file, which
    // leaves the open one as it was. (A file rewritten in place to another
    // size shows it in the open file's size above.)
    std::error_code ec;
    const uintmax_t named = fs::file_size(path_, ec);
    if (ec || named != size_) return true;
    const fs::file_time_type modified = fs::last_write_time(path_, ec);
    return !ec && modified == modified_;
}

bool PostFile::ReadAt(uint64_t offset, char* out, size_t size) const {
    in_.clear();
    in_.seekg(static_cast<std::streamoff>(offset), std::ios::beg);
    in_.read(out, static_cast<std::streamsize>(size));
    return in_ && static_cast<size_t>(in_.gcount()) == size;
}

bool PostFile::SameFileAs(const std::filesystem::path& path) const {
    std::error_code ec;
    return !temporary_ && fs::equivalent(path_, path, ec);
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
