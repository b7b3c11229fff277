/*
 * Converts text between Windows-1252 and UTF-8 and checks, decodes or repairs UTF-8. Code points
 * are the meeting point: one side goes through kHigh, the other through NextUtf8 for reading and
 * AppendUtf8 for writing. The callers of NextUtf8 differ in how they answer a bad sequence: stop,
 * substitute per byte, or substitute per broken character. Nothing here throws on bad input or
 * keeps state between calls.
 */
#include "cp1252.h"

namespace ostrevik {

namespace {
// 0x80..0x9F; the undefined slots map to the C1 control of the same value.
constexpr char32_t kHigh[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};
}  // namespace

char32_t Cp1252ToUnicode(unsigned char byte) {
    // Outside 0x80..0x9F the byte value is the code point, so 0xE9 gives U+00E9, while 0x80 gives
    // kHigh[0], U+20AC.
    if (byte >= 0x80 && byte <= 0x9F) return kHigh[byte - 0x80];
    return byte;
}

// Leaves `byte` untouched when it returns false. U+0080 fails because no slot of kHigh holds it,
// but U+0081 is found at index 1 and gives 0x81.
bool UnicodeToCp1252(char32_t cp, unsigned char& byte) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) {
        byte = static_cast<unsigned char>(cp);
        return true;
    }
    for (int i = 0; i < 32; ++i) {
        if (kHigh[i] == cp) {
            byte = static_cast<unsigned char>(0x80 + i);
            return true;
        }
    }
    return false;
}

// Writes one to four bytes by the size of the value: U+20AC takes the three-byte branch and
// becomes E2 82 AC. The value is not checked here; NextUtf8 is what rejects surrogates and values
// above U+10FFFF.
void AppendUtf8(std::string& out, char32_t cp) {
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

void AppendCp1252AsUtf8(std::string& out, std::string_view ansi) {
    // The ASCII runs, most of a text, are the same bytes in both.
    size_t at = 0;
    while (at < ansi.size()) {
        size_t end = at;
        while (end < ansi.size() && static_cast<unsigned char>(ansi[end]) < 0x80) ++end;
        out.append(ansi.data() + at, end - at);
        // The text ended inside an ASCII run, so there is no byte at `end` to convert.
        if (end == ansi.size()) break;
        AppendUtf8(out, Cp1252ToUnicode(static_cast<unsigned char>(ansi[end])));
        at = end + 1;
    }
}

std::string Cp1252ToUtf8(std::string_view ansi) {
    std::string out;
    // Only a guess to save reallocations: a byte from 0x80 up grows to two or three bytes, and the
    // string still grows when needed.
    out.reserve(ansi.size() + ansi.size() / 8);
    AppendCp1252AsUtf8(out, ansi);
    return out;
}

namespace {
// Decodes one UTF-8 sequence at i; returns false (and advances by one) when invalid.
bool NextUtf8(std::string_view s, size_t& i, char32_t& cp) {
    // The caller guarantees i < s.size().
    auto b = static_cast<unsigned char>(s[i]);
    int len;
    char32_t min;
    if (b < 0x80) {
        cp = b;
        ++i;
        return true;
    } else if ((b & 0xE0) == 0xC0) {
        // `min` is the smallest value that needs this length. It catches overlong forms: C0 80
        // decodes to 0, below 0x80, and is refused.
        len = 2, cp = b & 0x1F, min = 0x80;
    } else if ((b & 0xF0) == 0xE0) {
        len = 3, cp = b & 0x0F, min = 0x800;
    } else if ((b & 0xF8) == 0xF0) {
        len = 4, cp = b & 0x07, min = 0x10000;
    } else {
        ++i;
        return false;
    }
    // Checked before the loop, which reads up to s[i + len - 1].
    if (i + static_cast<size_t>(len) > s.size()) {
        ++i;
        return false;
    }
    for (int k = 1; k < len; ++k) {
        auto c = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
        if ((c & 0xC0) != 0x80) {
            ++i;
            return false;
        }
        cp = (cp << 6) | (c & 0x3F);
    }
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        // Only the lead byte is skipped, so the bytes after it are tried again as starts of their
        // own.
        ++i;
        return false;
    }
    i += static_cast<size_t>(len);
    return true;
}
}  // namespace

std::u32string DecodeUtf8Lenient(std::string_view bytes) {
    std::u32string out;
    out.reserve(bytes.size());
    size_t i = 0;
    while (i < bytes.size()) {
        char32_t cp;
        // A cut-off E2 82 at the end gives two U+FFFD here, one for each byte, where RepairUtf8
        // gives one.
        if (NextUtf8(bytes, i, cp)) out += cp;
        else out += U'\uFFFD';
    }
    return out;
}

namespace {
// The end of an invalid sequence starting at i: its lead byte and the
// continuation bytes that could still have completed it (the maximal
// subpart), so a truncated character becomes one replacement, not one per byte.
size_t EndOfInvalidSequence(std::string_view s, size_t i) {
    // The narrowed first range shuts out overlong forms, surrogates and values above U+10FFFF. For
    // ED A0 80, A0 is above 0x9F, so the sequence ends after ED. A byte that cannot lead keeps len
    // 0 and ends after itself.
    auto b = static_cast<unsigned char>(s[i]);
    int len = 0;
    unsigned char lo = 0x80, hi = 0xBF;  // the range of the first continuation byte
    if (b >= 0xC2 && b <= 0xDF) len = 2;
    else if (b >= 0xE0 && b <= 0xEF) len = 3, lo = b == 0xE0 ? 0xA0 : 0x80, hi = b == 0xED ? 0x9F : 0xBF;
    else if (b >= 0xF0 && b <= 0xF4) len = 4, lo = b == 0xF0 ? 0x90 : 0x80, hi = b == 0xF4 ? 0x8F : 0xBF;
    size_t end = i + 1;
    for (int k = 1; k < len && end < s.size(); ++k, ++end) {
        auto c = static_cast<unsigned char>(s[end]);
        if (k == 1 ? (c < lo || c > hi) : (c & 0xC0) != 0x80) break;
    }
    return end;
}
}  // namespace

std::string RepairUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    size_t i = 0;
    while (i < bytes.size()) {
        char32_t cp;
        size_t start = i;
        if (NextUtf8(bytes, i, cp)) {
            AppendUtf8(out, cp);
        } else {
            AppendUtf8(out, 0xFFFD);
            // NextUtf8 has moved i by one already; the end is measured again from `start`. It is
            // at least start + 1, so the loop advances.
            i = EndOfInvalidSequence(bytes, start);
        }
    }
    return out;
}

bool IsValidUtf8(std::string_view bytes) {
    size_t i = 0;
    while (i < bytes.size()) {
        char32_t cp;
        if (!NextUtf8(bytes, i, cp)) return false;
    }
    return true;
}

namespace {
// Converts; a character the code page cannot hold (or an invalid byte)
// becomes `replacement`. True when every character could be held.
bool ConvertUtf8ToCp1252(std::string_view utf8, char replacement, std::string& out) {
    out.clear();
    out.reserve(utf8.size());
    bool all = true;
    size_t i = 0;
    while (i < utf8.size()) {
        char32_t cp;
        unsigned char b;
        // The order matters: cp is set for certain only when NextUtf8 succeeds, and b only when
        // UnicodeToCp1252 does.
        if (NextUtf8(utf8, i, cp) && UnicodeToCp1252(cp, b)) {
            out += static_cast<char>(b);
        } else {
            out += replacement;
            all = false;
        }
    }
    return all;
}
}  // namespace

bool TryUtf8ToCp1252(std::string_view utf8, std::string& out) { return ConvertUtf8ToCp1252(utf8, '?', out); }

std::string Utf8ToCp1252(std::string_view utf8, char replacement) {
    std::string out;
    ConvertUtf8ToCp1252(utf8, replacement, out);
    return out;
}

std::string Ansi(std::string_view utf8Literal) {
    std::string out;
    if (TryUtf8ToCp1252(utf8Literal, out)) return out;
    // The length is given because the text begins with a NUL, at which a plain literal would end:
    // 1 + 17 bytes.
    return std::string("\0<unrepresentable>", 18);
}

// Counts a byte plus the continuation bytes behind it as one character, without validating. One
// character of C3 A9 31 is C3 A9; a count beyond the text returns all of it.
std::string Utf8Prefix(std::string_view utf8, size_t characters) {
    size_t end = 0;
    for (size_t n = 0; end < utf8.size() && n < characters; ++n) {
        ++end;
        while (end < utf8.size() && (static_cast<unsigned char>(utf8[end]) & 0xC0) == 0x80) ++end;
    }
    return std::string(utf8.substr(0, end));
}

}  // namespace ostrevik
