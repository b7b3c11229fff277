#pragma once
// Text files and splitting as Drumelt sees them.
//
// Every text file is read whole and decoded once: a byte-order mark names the
// encoding, else the bytes are UTF-8 when all of them are valid UTF-8, else
// ISO-8859-1. Bytes after a mark that do not fit it are read as ISO-8859-1,
// byte for byte; a UTF-32 value that is no character becomes U+FFFD. Lines end
// at CR LF, LF or a lone CR; a line end at the very end adds no empty line. A
// file that cannot be opened reads as no lines, silently.
//
// Decoded text is held as UTF-8 bytes (std::string) where it is large (the
// post), and as wxString where the window shows it. Written files are UTF-8
// without a byte-order mark.
#include <wx/string.h>

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace drumelt {

using Lines = std::vector<wxString>;

// Paths travel as wxString in the program; std::filesystem meets them here, as UTF-8.
std::filesystem::path ToPath(const wxString& path);
// A name whose bytes are not UTF-8 (copied from an old share) reads as ISO-8859-1.
wxString FromPath(const std::filesystem::path& path);
// The same rule for bytes of a name or a line.
wxString FromBytes(std::string_view bytes);

// True for a path that names a place on its own; a relative path would
// depend on where the program was started, so Drumelt neither reads nor lists one.
bool IsAbsolutePath(const wxString& path);

// The platform's path separator as text ("/" here, "\" on Windows).
wxString PathSeparator();

bool IsValidUtf8(std::string_view bytes);
bool IsAscii(std::string_view bytes);
// The number of characters in UTF-8 text (what the segment limit counts).
size_t CharCount(std::string_view utf8);
// Decodes a file's bytes with the detection above into UTF-8.
std::string DecodeText(std::string bytes);

// Eight bytes at a time in a plain 64-bit word: the post builder spends most
// of its time finding line ends, commas and brackets, and a word of bytes
// works alike on every machine.
//
// The eight bytes at p as a word whose lowest byte is the first.
inline uint64_t LoadWord(const char* p) {
    uint64_t v = 0;
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(&v, p, 8);
    } else {
        for (int k = 7; k >= 0; --k) v = v << 8 | static_cast<unsigned char>(p[k]);
    }
    return v;
}
// Stores a word made by LoadWord back where it came from.
inline void StoreWord(char* p, uint64_t v) {
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(p, &v, 8);
    } else {
        for (int k = 0; k < 8; ++k) p[k] = static_cast<char>(v >> (8 * k));
    }
}
// The word with every byte of v equal to c marked by 0x80 (the byte's top
// bit) and every other byte zero, exactly: no carry crosses a byte.
inline uint64_t ByteMatches(uint64_t v, char c) {
    constexpr uint64_t kOnes = 0x0101010101010101ull, kLow7 = 0x7F7F7F7F7F7F7F7Full;
    const uint64_t x = v ^ (kOnes * static_cast<unsigned char>(c));
    return ~(((x & kLow7) + kLow7) | x | kLow7);
}
// The index of the byte that the lowest mark of a non-zero ByteMatches word stands for.
inline size_t FirstMarked(uint64_t marks) { return static_cast<size_t>(std::countr_zero(marks)) / 8; }

// The position of the first byte equal to `a` or `b` in [from, n), or n.
inline size_t FindEither(const char* data, size_t from, size_t n, char a, char b) {
    size_t i = from;
    for (; i + 8 <= n; i += 8) {
        const uint64_t v = LoadWord(data + i);
        const uint64_t hits = ByteMatches(v, a) | ByteMatches(v, b);
        if (hits) return i + FirstMarked(hits);
    }
    for (; i < n; ++i)
        if (data[i] == a || data[i] == b) return i;
    return n;
}

// Calls `line(std::string_view)` for every line of decoded text.
template <class LineFn>
void ForEachLine(std::string_view text, LineFn&& line) {
    const char* const data = text.data();
    const size_t n = text.size();
    size_t start = 0;
    while (start < n) {
        size_t end = FindEither(data, start, n, '\n', '\r');
        if (end == n) {
            line(std::string_view(data + start, n - start));
            return;
        }
        line(std::string_view(data + start, end - start));
        start = end + (data[end] == '\r' && end + 1 < n && data[end + 1] == '\n' ? 2 : 1);
    }
}

// A whole file decoded as UTF-8; nothing when it cannot be read (missing, a
// folder, no permission, a relative path).
// `ascii`, when given, tells whether the text is plain ASCII (so its length in
// characters is its length in bytes). `read`, when given, hears of the bytes
// read so far after every megabyte; what it throws ends the read.
std::optional<std::string> ReadTextUtf8(const std::filesystem::path& path, bool* ascii = nullptr,
                                        const std::function<void(uint64_t)>& read = {});
// The same into `text`, whose room is used again (a report read again takes
// no fresh memory); false, and `text` empty, when the file cannot be read.
bool ReadTextUtf8Into(const std::filesystem::path& path, std::string& text, bool* ascii = nullptr,
                      const std::function<void(uint64_t)>& read = {});

// The same handed on a piece at a time, so that a file of any size takes
// little memory: `piece(text, ascii)` gets the decoded text in order (a piece
// may end inside a line or a character); `ascii` tells that the piece is
// plain ASCII. A file with a byte-order mark comes as one piece. False when
// the file cannot be read.
bool ReadTextInPieces(const std::filesystem::path& path, const std::function<void(std::string_view, bool)>& piece);

// Decodes bytes with the detection above and splits them into lines.
Lines DecodeLines(const char* data, size_t size);
// Reads a whole file; a missing or unreadable file gives no lines.
Lines ReadTextLines(const wxString& path);

// Runs of characters other than blank, tab, CR and LF.
std::vector<wxString> WhiteSpaceSplit(const wxString& text);
// Each delimiter ends a field; nothing follows the last non-delimiter character.
// "a--b-" gives a, "", b; "---" gives one empty field; "" gives none.
std::vector<wxString> DelimiterSplit(const wxString& text, wxUniChar delimiter);
// Field n (from 1) of a split; empty beyond the last one.
wxString FieldAt(const std::vector<wxString>& fields, size_t n);

// Writes a file so that a failed write never leaves a half file where a whole
// one stood: `content` writes into a temporary file beside the target, which
// then takes the target's place. A symbolic link is followed and its target
// replaced, never the link. Where no temporary file can be made (a folder that
// is not writable) but the target is a writable file, it is rewritten in place.
// A file whose mode denies the user writing is left alone (false), whoever
// runs the program. The temporary file is created exclusively and never
// through a link. False when any step failed, including `content` returning false.
// The FILE is open for reading too, so a copy of its descriptor lets the
// caller read back what it wrote; `content` may run a second time, on the
// target itself, when the temporary file cannot take the target's place.
bool WriteFileSafely(const std::filesystem::path& target, const std::function<bool(std::FILE*)>& content);

// A new file in the system's temporary folder, made by us alone, open for
// reading and writing; its path in `path`. Null when none could be made.
std::FILE* CreateTemporaryFile(std::filesystem::path& path);

// False when the file exists and its mode denies this user writing it (for
// the superuser: no write permission for anyone), or when it is a folder.
bool MayWrite(const std::filesystem::path& file);

// Writes `text` as UTF-8 (no byte-order mark); a text that does not convert is a failed write.
bool WriteUtf8File(const wxString& path, const wxString& text);

}  // namespace drumelt
