#include "drumelt_text.h"

#include <wx/filename.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <memory>
#include <new>
#include <random>
#include <system_error>

namespace drumelt {

namespace fs = std::filesystem;

fs::path ToPath(const wxString& path) {
    const wxScopedCharBuffer utf8 = path.utf8_str();
    return fs::path(std::string(utf8.data(), utf8.length()));
}

wxString FromBytes(std::string_view bytes) {
    if (IsValidUtf8(bytes)) return wxString::FromUTF8(bytes.data(), bytes.size());
    return wxString(bytes.data(), wxConvISO8859_1, bytes.size());
}

wxString FromPath(const fs::path& path) { return FromBytes(path.native()); }

bool IsAbsolutePath(const wxString& path) { return !path.empty() && ToPath(path).is_absolute(); }

wxString PathSeparator() { return wxString(wxFileName::GetPathSeparator()); }

bool IsValidUtf8(std::string_view bytes) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const size_t n = bytes.size();
    size_t i = 0;
    while (i < n) {
        // Plain ASCII, sixteen bytes at a time.
        if (i + 16 <= n) {
            uint64_t block[2];
            std::memcpy(block, p + i, 16);
            if (((block[0] | block[1]) & 0x8080808080808080ull) == 0) {
                i += 16;
                continue;
            }
        }
        const unsigned char c = p[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        size_t len;
        unsigned char lo = 0x80, hi = 0xBF;  // the allowed range of the second byte
        if (c >= 0xC2 && c <= 0xDF) {
            len = 2;
        } else if (c >= 0xE0 && c <= 0xEF) {
            len = 3;
            if (c == 0xE0) lo = 0xA0;       // no overlong forms
            else if (c == 0xED) hi = 0x9F;  // no surrogates
        } else if (c >= 0xF0 && c <= 0xF4) {
            len = 4;
            if (c == 0xF0) lo = 0x90;
            else if (c == 0xF4) hi = 0x8F;  // nothing above U+10FFFF
        } else {
            return false;
        }
        if (i + len > n || p[i + 1] < lo || p[i + 1] > hi) return false;
        for (size_t k = 2; k < len; ++k)
            if ((p[i + k] & 0xC0) != 0x80) return false;
        i += len;
    }
    return true;
}

bool IsAscii(std::string_view bytes) {
    // Written without branches so that the compiler tests many bytes at a time.
    unsigned char any = 0;
    for (const char c : bytes) any |= static_cast<unsigned char>(c);
    return any < 0x80;
}

size_t CharCount(std::string_view utf8) {
    // Every byte but the continuation bytes (10xxxxxx) starts a character.
    // Eight bytes at a time: a continuation byte is one whose top bit is set
    // and whose next bit is clear, and shifting the word left by one puts each
    // byte's second bit under its top bit (what crosses into the next byte
    // lands below the mask).
    constexpr uint64_t kTop = 0x8080808080808080ull;
    size_t continuation = 0;
    size_t i = 0;
    for (; i + 8 <= utf8.size(); i += 8) {
        uint64_t v;
        std::memcpy(&v, utf8.data() + i, 8);
        continuation += static_cast<size_t>(std::popcount(v & ~(v << 1) & kTop));
    }
    for (; i < utf8.size(); ++i) continuation += (static_cast<unsigned char>(utf8[i]) & 0xC0) == 0x80;
    return utf8.size() - continuation;
}

namespace {

void AppendUtf8(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::string Latin1ToUtf8(std::string_view bytes) {
    // Every byte above 0x7F becomes two: the size is known before the first is written.
    size_t high = 0;
    for (const char c : bytes) high += static_cast<unsigned char>(c) >> 7;
    std::string out(bytes.size() + high, '\0');
    char* o = out.data();
    const char* p = bytes.data();
    const char* const end = p + bytes.size();
    while (p < end) {
        // Plain ASCII, eight bytes at a time.
        if (end - p >= 8) {
            uint64_t v;
            std::memcpy(&v, p, 8);
            if ((v & 0x8080808080808080ull) == 0) {
                std::memcpy(o, p, 8);
                p += 8;
                o += 8;
                continue;
            }
        }
        const unsigned char c = static_cast<unsigned char>(*p++);
        if (c < 0x80) {
            *o++ = static_cast<char>(c);
        } else {
            *o++ = static_cast<char>(0xC0 | (c >> 6));
            *o++ = static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

constexpr uint32_t kReplacement = 0xFFFD;

bool IsCharacter(uint32_t cp) { return cp <= 0x10FFFF && (cp < 0xD800 || cp > 0xDFFF); }

// UTF-32 by its mark: every value that is no character becomes U+FFFD.
std::optional<std::string> FromUtf32(std::string_view bytes, bool bigEndian) {
    if (bytes.size() % 4 != 0) return std::nullopt;
    std::string out;
    out.reserve(bytes.size() / 2);
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    for (size_t i = 0; i < bytes.size(); i += 4) {
        const uint32_t cp = bigEndian ? (uint32_t{p[i]} << 24 | uint32_t{p[i + 1]} << 16 | uint32_t{p[i + 2]} << 8 | p[i + 3])
                                      : (uint32_t{p[i + 3]} << 24 | uint32_t{p[i + 2]} << 16 | uint32_t{p[i + 1]} << 8 | p[i]);
        AppendUtf8(out, IsCharacter(cp) ? cp : kReplacement);
    }
    return out;
}

// UTF-16 by its mark; an odd length or a lone surrogate means the mark does not fit.
std::optional<std::string> FromUtf16(std::string_view bytes, bool bigEndian) {
    if (bytes.size() % 2 != 0) return std::nullopt;
    std::string out;
    out.reserve(bytes.size());
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    auto unit = [&](size_t i) -> uint32_t { return bigEndian ? (uint32_t{p[i]} << 8 | p[i + 1]) : (uint32_t{p[i + 1]} << 8 | p[i]); };
    for (size_t i = 0; i < bytes.size(); i += 2) {
        uint32_t cp = unit(i);
        if (cp >= 0xD800 && cp <= 0xDBFF) {
            if (i + 4 > bytes.size()) return std::nullopt;
            const uint32_t low = unit(i + 2);
            if (low < 0xDC00 || low > 0xDFFF) return std::nullopt;
            cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
            i += 2;
        } else if (cp >= 0xDC00 && cp <= 0xDFFF) {
            return std::nullopt;
        }
        AppendUtf8(out, cp);
    }
    return out;
}

bool StartsWith(std::string_view bytes, std::string_view mark) { return bytes.substr(0, mark.size()) == mark; }

}  // namespace

std::string DecodeText(std::string bytes) {
    using namespace std::string_view_literals;
    struct Mark {
        std::string_view bytes;
        std::optional<std::string> (*decode)(std::string_view, bool bigEndian);
        bool bigEndian;
    };
    static const auto utf8 = [](std::string_view rest, bool) -> std::optional<std::string> {
        if (!IsValidUtf8(rest)) return std::nullopt;
        return std::string(rest);
    };
    // In the order that tells them apart: FF FE 00 00 is UTF-32, not UTF-16.
    static const Mark marks[] = {
        {"\xFF\xFE\x00\x00"sv, FromUtf32, false}, {"\x00\x00\xFE\xFF"sv, FromUtf32, true},
        {"\xFF\xFE"sv, FromUtf16, false},         {"\xFE\xFF"sv, FromUtf16, true},
        {"\xEF\xBB\xBF"sv, utf8, false},
    };
    const std::string_view all = bytes;
    for (const Mark& mark : marks) {
        if (!StartsWith(all, mark.bytes)) continue;
        const std::string_view rest = all.substr(mark.bytes.size());
        if (std::optional<std::string> decoded = mark.decode(rest, mark.bigEndian)) return std::move(*decoded);
        // A mark followed by bytes that do not fit it: keep every byte after the mark.
        return Latin1ToUtf8(rest);
    }
    if (IsValidUtf8(all)) return bytes;
    return Latin1ToUtf8(all);
}

std::optional<std::string> ReadTextUtf8(const fs::path& path, bool* ascii, const std::function<void(uint64_t)>& read) {
    std::string text;
    if (!ReadTextUtf8Into(path, text, ascii, read)) return std::nullopt;
    return text;
}

bool ReadTextUtf8Into(const fs::path& path, std::string& text, bool* ascii, const std::function<void(uint64_t)>& read) {
    std::string bytes = std::move(text);
    text = std::string();
    if (!path.is_absolute()) return false;
    // Only a regular file is read: a FIFO would hold the program until someone writes to it.
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) return false;
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    // The size as the open file has it; a file that grows meanwhile is read to its end below.
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    in.seekg(0, std::ios::beg);
    if (size < 0 || !in) return false;
    // Room that is there already costs nothing to fill again.
    bytes.resize(static_cast<size_t>(size));
    // A megabyte at a time, so that whoever waits hears of it.
    constexpr size_t kPiece = 1 << 20;
    size_t got = 0;
    while (got < bytes.size()) {
        in.read(bytes.data() + got, static_cast<std::streamsize>(std::min(kPiece, bytes.size() - got)));
        const std::streamsize n = in.gcount();
        got += static_cast<size_t>(n);
        if (n > 0 && read) read(got);
        if (!in) break;
    }
    if (in.bad()) return false;
    bytes.resize(got);
    if (got == static_cast<size_t>(size)) {
        char more[65536];
        while (in.read(more, sizeof more) || in.gcount() > 0) bytes.append(more, static_cast<size_t>(in.gcount()));
        if (in.bad()) return false;
    }
    // Plain ASCII is UTF-8 without a mark: nothing to decode.
    const bool plain = IsAscii(bytes);
    if (ascii) *ascii = plain;
    text = plain ? std::move(bytes) : DecodeText(std::move(bytes));
    return true;
}

bool ReadTextInPieces(const fs::path& path, const std::function<void(std::string_view, bool)>& piece) {
    if (!path.is_absolute()) return false;
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) return false;
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    // A file with a byte-order mark is read whole: such files are rare, and
    // whether their bytes fit the mark is known only at the end.
    char head[4] = {};
    in.read(head, sizeof head);
    const std::string_view start(head, static_cast<size_t>(in.gcount()));
    using namespace std::string_view_literals;
    for (const std::string_view mark : {"\xFE\xFF"sv, "\xFF\xFE"sv, "\xEF\xBB\xBF"sv, "\x00\x00\xFE\xFF"sv}) {
        if (!StartsWith(start, mark)) continue;
        in.close();
        bool ascii = false;
        const std::optional<std::string> text = ReadTextUtf8(path, &ascii);
        if (!text) return false;
        piece(*text, ascii);
        return true;
    }
    constexpr size_t kPieceBytes = 64 << 10;
    std::string buffer(kPieceBytes + 4, '\0');
    // First the whole file is looked at: UTF-8 when every byte is, else ISO-8859-1.
    in.clear();
    in.seekg(0);
    bool utf8 = true, ascii = true;
    size_t carried = 0;  // the first bytes of a character the last piece cut
    for (;;) {
        in.read(buffer.data() + carried, static_cast<std::streamsize>(kPieceBytes));
        const size_t n = carried + static_cast<size_t>(in.gcount());
        if (n == carried) break;
        const std::string_view all(buffer.data(), n);
        if (!IsAscii(all)) {
            ascii = false;
            size_t whole = n;
            for (size_t back = 1; back <= 3 && back <= n; ++back) {
                const unsigned char c = static_cast<unsigned char>(buffer[n - back]);
                if ((c & 0xC0) == 0x80) continue;
                if (c >= 0xC0 && (c >= 0xF0 ? 4u : c >= 0xE0 ? 3u : 2u) > back) whole = n - back;
                break;
            }
            if (!IsValidUtf8(all.substr(0, whole))) {
                utf8 = false;
                break;
            }
            carried = n - whole;
            std::memmove(buffer.data(), buffer.data() + whole, carried);
        } else {
            carried = 0;
        }
        if (!in) break;
    }
    if (in.bad()) return false;
    if (carried > 0) utf8 = false;  // the file ends inside a character
    // Then it is read again and handed on, decoded, a piece at a time.
    in.clear();
    in.seekg(0);
    for (;;) {
        in.read(buffer.data(), static_cast<std::streamsize>(kPieceBytes));
        const size_t n = static_cast<size_t>(in.gcount());
        if (n == 0) break;
        if (utf8)
            piece(std::string_view(buffer.data(), n), ascii);
        else
            piece(Latin1ToUtf8(std::string_view(buffer.data(), n)), false);
        if (!in) break;
    }
    return !in.bad();
}

Lines DecodeLines(const char* data, size_t size) {
    const std::string text = DecodeText(std::string(data, size));
    Lines lines;
    ForEachLine(text, [&lines](std::string_view line) { lines.push_back(wxString::FromUTF8(line.data(), line.size())); });
    return lines;
}

Lines ReadTextLines(const wxString& path) {
    if (!IsAbsolutePath(path)) return {};
    try {
        const std::optional<std::string> text = ReadTextUtf8(ToPath(path));
        if (!text) return {};
        Lines lines;
        ForEachLine(*text, [&lines](std::string_view line) { lines.push_back(wxString::FromUTF8(line.data(), line.size())); });
        return lines;
    } catch (const std::bad_alloc&) {
        // A file too large for the memory there is cannot be read, like any other.
        return {};
    }
}

std::vector<wxString> WhiteSpaceSplit(const wxString& text) {
    std::vector<wxString> tokens;
    const size_t n = text.length();
    const wxStringCharType* p = text.wx_str();
    auto blank = [](wxStringCharType c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    size_t i = 0;
    while (i < n) {
        while (i < n && blank(p[i])) ++i;
        const size_t start = i;
        while (i < n && !blank(p[i])) ++i;
        if (i > start) tokens.emplace_back(p + start, i - start);
    }
    return tokens;
}

std::vector<wxString> DelimiterSplit(const wxString& text, wxUniChar delimiter) {
    std::vector<wxString> fields;
    if (text.empty()) return fields;
    const size_t last = text.find_last_not_of(delimiter);
    if (last == wxString::npos) {
        fields.emplace_back();
        return fields;
    }
    size_t start = 0;
    for (;;) {
        const size_t at = text.find(delimiter, start);
        if (at == wxString::npos || at > last) {
            fields.push_back(text.substr(start, last + 1 - start));
            return fields;
        }
        fields.push_back(text.substr(start, at - start));
        start = at + 1;
    }
}

wxString FieldAt(const std::vector<wxString>& fields, size_t n) {
    return n >= 1 && n <= fields.size() ? fields[n - 1] : wxString();
}

namespace {

// A link is followed to the file it names, so the link itself stays.
fs::path FollowLinks(fs::path path) {
    for (int hops = 0; hops < 40; ++hops) {
        std::error_code ec;
        if (!fs::is_symlink(path, ec)) return path;
        const fs::path target = fs::read_symlink(path, ec);
        if (ec) return path;
        path = target.is_absolute() ? target : path.parent_path() / target;
    }
    return path;
}

bool WriteAndClose(std::FILE* f, const std::function<bool(std::FILE*)>& content) {
    bool ok = content(f);
    ok = std::fflush(f) == 0 && ok;
    ok = std::ferror(f) == 0 && ok;
    ok = std::fclose(f) == 0 && ok;
    return ok;
}

}  // namespace

bool MayWrite(const fs::path& file) {
    std::error_code ec;
    const fs::file_status st = fs::status(file, ec);
    if (st.type() == fs::file_type::not_found) return true;  // a new file: the folder decides
    if (ec || fs::is_directory(st)) return false;
    // A file made read-only for everyone is meant to stay as it is, even for
    // the superuser, who may write whatever the mode says.
    constexpr fs::perms kAnyWrite = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    if ((st.permissions() & kAnyWrite) == fs::perms::none) return false;
    // Whether this user may: opening it to append changes neither its bytes nor its time.
    std::ofstream probe(file, std::ios::binary | std::ios::app);
    return probe.is_open();
}

namespace {

// A new file of this name, made by us alone: never one that is already there,
// nor through a link planted in its place (an exclusive creation refuses a
// name that is a link, even one that leads nowhere).
std::FILE* CreateExclusively(const fs::path& path) {
#ifdef _WIN32
    return ::_wfopen(path.c_str(), L"w+bx");
#else
    return std::fopen(path.c_str(), "w+bx");
#endif
}

}  // namespace

std::FILE* CreateTemporaryFile(fs::path& path) {
    std::error_code ec;
    const fs::path folder = fs::temp_directory_path(ec);
    if (ec) return nullptr;
    std::random_device random;
    for (int attempt = 0; attempt < 100; ++attempt) {
        char name[64];
        std::snprintf(name, sizeof name, "drumelt-post-%08x%08x.txt", random(), random());
        path = folder / name;
        if (std::FILE* f = CreateExclusively(path)) return f;
        if (errno != EEXIST) break;
    }
    path.clear();
    return nullptr;
}

bool WriteFileSafely(const fs::path& target, const std::function<bool(std::FILE*)>& content) {
    const fs::path resolved = FollowLinks(target);
    // Writing through a new file and a rename would pass over a file the user made read-only.
    if (!MayWrite(resolved)) return false;
    std::error_code ec;
    fs::path temp;
    std::FILE* f = nullptr;
    for (int attempt = 0; attempt < 100 && !f; ++attempt) {
        temp = resolved;
        temp += attempt == 0 ? std::string(".tmp") : ".tmp" + std::to_string(attempt);
        f = CreateExclusively(temp);
        if (!f && errno != EEXIST) break;
    }
    if (f) {
        if (!WriteAndClose(f, content)) {
            fs::remove(temp, ec);
            return false;
        }
        // The new file keeps the permissions of the one it replaces.
        const fs::file_status old = fs::status(resolved, ec);
        if (!ec && fs::is_regular_file(old)) fs::permissions(temp, old.permissions(), ec);
        fs::rename(temp, resolved, ec);
        if (!ec) return true;
        fs::remove(temp, ec);
    }
    // No temporary file beside it: an existing file is rewritten in place.
    if (!fs::is_regular_file(resolved, ec)) return false;
#ifdef _WIN32
    f = ::_wfopen(resolved.c_str(), L"w+b");
#else
    f = std::fopen(resolved.c_str(), "w+b");
#endif
    if (!f) return false;
    return WriteAndClose(f, content);
}

bool WriteUtf8File(const wxString& path, const wxString& text) {
    const wxScopedCharBuffer utf8 = text.utf8_str();
    // A text holding a value that is no character converts to nothing, or to bytes that are no UTF-8.
    if ((!text.empty() && utf8.length() == 0) || !IsValidUtf8(std::string_view(utf8.data(), utf8.length())))
        return false;
    if (!IsAbsolutePath(path)) return false;
    return WriteFileSafely(ToPath(path), [&utf8](std::FILE* f) {
        return utf8.length() == 0 || std::fwrite(utf8.data(), 1, utf8.length(), f) == utf8.length();
    });
}

}  // namespace drumelt
