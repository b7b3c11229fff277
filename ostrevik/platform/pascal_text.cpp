/*
 * Searches, slices, converts, trims, recases and fills in byte strings through free functions that
 * share no state. The integer conversions meet in ParseLenient: the 32-bit and 64-bit Try
 * functions hand it their range, and the throwing and default-value forms are thin layers over
 * those. A failure travels as nullopt until a throwing form turns it into EConvertError with the
 * failing text in the message. Float parsing screens and rewrites its text before strtod sees it.
 * Text results are new strings, so they do not depend on the lifetime of the viewed input.
 */
#include "pascal_text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace ostrevik {

int Pos(std::string_view needle, std::string_view text) { return PosEx(needle, text, 1); }

// Works on the 0-based find and shifts its result by one, which keeps 0 free for "absent":
// PosEx("b", "abcb", 3) searches from index 2, finds index 3 and returns 4. An offset below 1 or
// past the end also gives 0.
int PosEx(std::string_view needle, std::string_view text, int offset) {
    if (needle.empty() || offset < 1 || static_cast<size_t>(offset) > text.size()) return 0;
    size_t at = text.find(needle, static_cast<size_t>(offset - 1));
    return at == std::string_view::npos ? 0 : static_cast<int>(at) + 1;
}

// A start below 1 moves to 1 without shortening count, so Copy("abcdef", -1, 3) gives "abc". The
// start must be checked against the size because substr throws for a position beyond the text,
// while it clips a count that runs past the end.
std::string Copy(std::string_view text, int start, int count) {
    if (count <= 0) return {};
    if (start < 1) start = 1;
    if (static_cast<size_t>(start) > text.size()) return {};
    return std::string(text.substr(static_cast<size_t>(start - 1), static_cast<size_t>(count)));
}

std::string CopyFrom(std::string_view text, int start) {
    return Copy(text, start, std::numeric_limits<int>::max());
}

int Length(std::string_view text) { return static_cast<int>(text.size()); }

namespace {

// Parses the lenient integer form into a 64-bit value with a range check.
std::optional<int64_t> ParseLenient(std::string_view text, int64_t min, int64_t max) {
    size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        negative = text[i] == '-';
        ++i;
    }
    // The sign has been taken before the prefix, so "-$10" is -16. A lone "0" stays decimal, as
    // the "0x" test needs a second character.
    int base = 10;
    if (i < text.size() && text[i] == '$') {
        base = 16;
        ++i;
    } else if (i < text.size() && (text[i] == 'x' || text[i] == 'X')) {
        base = 16;
        ++i;
    } else if (i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
        base = 16;
        i += 2;
    }
    // At least one digit must follow the blanks, sign and prefix: "", "-", "$" and "0x" all fail
    // here.
    if (i >= text.size()) return std::nullopt;
    // Hexadecimal texts may use the full unsigned range, as the original does.
    const uint64_t limit = base == 16 ? std::numeric_limits<uint64_t>::max() : static_cast<uint64_t>(max) + (negative ? 1 : 0);
    uint64_t value = 0;
    for (; i < text.size(); ++i) {
        char c = text[i];
        int digit;
        if (c >= '0' && c <= '9') digit = c - '0';
        else if (base == 16 && c >= 'a' && c <= 'f') digit = c - 'a' + 10;
        else if (base == 16 && c >= 'A' && c <= 'F') digit = c - 'A' + 10;
        else return std::nullopt;
        // Tests for overflow before multiplying, since the unsigned product would wrap unnoticed.
        // With the limit 2147483647, after 214748364 a digit 7 passes because (limit - 7) / 10 is
        // 214748364, but a digit 8 fails because the quotient drops to 214748363. A negative text
        // has a limit one higher, so "-2147483648" passes.
        if (value > (limit - static_cast<uint64_t>(digit)) / static_cast<uint64_t>(base)) return std::nullopt;
        value = value * static_cast<uint64_t>(base) + static_cast<uint64_t>(digit);
    }
    if (base == 16) {
        // "$FFFFFFFF" is -1 in 32 bits: reinterpret within the target width.
        if (max == std::numeric_limits<int32_t>::max()) {
            // The digit loop let hexadecimal use 64 bits, so the 32-bit width is enforced here;
            // leading zeros do not count against it.
            if (value > 0xFFFFFFFFull) return std::nullopt;
            int64_t v = static_cast<int32_t>(static_cast<uint32_t>(value));
            // The sign applies after the reinterpretation, so "-$FFFFFFFF" is 1.
            return negative ? -v : v;
        }
        // The 64-bit width wraps in the same way: "$FFFFFFFFFFFFFFFF" is -1.
        return static_cast<int64_t>(negative ? 0 - value : value);
    }
    // Negated without signed overflow: the type's minimum has no positive twin.
    int64_t v = static_cast<int64_t>(negative ? 0 - value : value);
    if (v < min || v > max) return std::nullopt;
    return v;
}

}  // namespace

std::optional<int32_t> TryStrToInt(std::string_view text) {
    auto v = ParseLenient(text, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
    if (!v) return std::nullopt;
    return static_cast<int32_t>(*v);
}

int32_t StrToInt(std::string_view text) {
    auto v = TryStrToInt(text);
    if (!v) throw EConvertError("'" + std::string(text) + "' is not a valid integer value");
    return *v;
}

// Every failure gives the fallback, overflow as well as malformed text, so a caller cannot tell a
// fallback from the same number in the text.
int32_t StrToIntDef(std::string_view text, int32_t fallback) {
    auto v = TryStrToInt(text);
    return v ? *v : fallback;
}

// Checks the form first and leaves the value and the 32-bit range to TryStrToInt. Once the text is
// a sign and digits, the blank and hexadecimal branches there cannot apply. A lone sign or an
// empty text has no digits and fails.
std::optional<int32_t> TryDecimalStrToInt(std::string_view text) {
    const size_t first = !text.empty() && (text[0] == '-' || text[0] == '+') ? 1 : 0;
    if (first == text.size()) return std::nullopt;
    for (size_t i = first; i < text.size(); ++i)
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
    return TryStrToInt(text);
}

int32_t DecimalStrToInt(std::string_view text) {
    auto v = TryDecimalStrToInt(text);
    if (!v) throw EConvertError("'" + std::string(text) + "' is not a valid integer value");
    return *v;
}

std::optional<int64_t> TryStrToInt64(std::string_view text) {
    return ParseLenient(text, std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max());
}

int64_t StrToInt64(std::string_view text) {
    auto v = TryStrToInt64(text);
    if (!v) throw EConvertError("'" + std::string(text) + "' is not a valid integer value");
    return *v;
}

// Reads as far as it can and does not fail: "12ab" gives 12, "ab" gives 0. Values too large are
// clamped to 2147483647 before the sign is applied, so a long negative text gives -2147483647.
int32_t ValPrefix(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        negative = text[i] == '-';
        ++i;
    }
    int64_t value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + (text[i] - '0');
        // Stopping at the first value above the 32-bit range keeps the 64-bit accumulator from
        // overflowing on a long row of digits.
        if (value > std::numeric_limits<int32_t>::max()) break;
    }
    if (value > std::numeric_limits<int32_t>::max()) value = std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(negative ? -value : value);
}

// Builds a cleaned copy holding just digits, signs, one point and one exponent mark, then lets
// strtod compute the value. The screening also refuses forms strtod itself would take, such as
// "inf", "nan" and hexadecimal floats.
std::optional<double> TryStrToFloat(std::string_view text, char decimalSeparator) {
    std::string t = Trim(text);
    if (t.empty()) return std::nullopt;
    std::string c;
    c.reserve(t.size());
    bool seenSep = false, seenDigit = false, seenExp = false;
    for (size_t i = 0; i < t.size(); ++i) {
        char ch = t[i];
        if (ch >= '0' && ch <= '9') {
            seenDigit = true;
            c += ch;
        } else if (ch == decimalSeparator && !seenSep && !seenExp) {
            // One separator is allowed, and not after the exponent mark. It becomes '.', which
            // strtod expects in the C locale; with ',' as the separator, "1,5" is read as 1.5 and
            // "1.5" is refused.
            seenSep = true;
            c += '.';
        } else if ((ch == '+' || ch == '-') && (i == 0 || t[i - 1] == 'e' || t[i - 1] == 'E')) {
            // A sign may stand at the very start or directly after the exponent mark, so "1e-3"
            // passes and "1-3" does not.
            c += ch;
        } else if ((ch == 'e' || ch == 'E') && seenDigit && !seenExp) {
            seenExp = true;
            c += 'e';
        } else {
            return std::nullopt;
        }
    }
    if (!seenDigit) return std::nullopt;
    char* end = nullptr;
    double v = std::strtod(c.c_str(), &end);
    // The loop accepts an unfinished exponent such as "1e"; strtod then stops at the 'e' and the
    // leftover text makes it fail. A value too large for a double, such as "1e999", comes back
    // infinite and fails as well.
    if (end == nullptr || *end != '\0' || !std::isfinite(v)) return std::nullopt;
    return v;
}

double StrToFloat(std::string_view text, char decimalSeparator) {
    auto v = TryStrToFloat(text, decimalSeparator);
    if (!v) throw EConvertError("'" + std::string(text) + "' is not a valid floating point value");
    return *v;
}

std::string FormatFixed(double value, int decimals, char decimalSeparator) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, value);
    std::string s = buf;
    if (decimalSeparator != '.') {
        for (char& ch : s)
            if (ch == '.') ch = decimalSeparator;
    }
    return s;
}

// Works on a string of decimal digits plus the position of the point, so that rounding happens
// once, in decimal. For 3912.25 at precision 5 with 2 decimals, the digits start "391225" with 4
// before the point; 5 are kept, the next digit 5 rounds "39122" up to "39123", and the result is
// "3912.30".
std::string FormatFloatFixed(double value, int precision, int decimals, char decimalSeparator) {
    if (!std::isfinite(value)) return {};
    // The value's first 18 significant digits, as the platform takes them
    // before it rounds; `wholeDigits` is the number of digits before the point.
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.17e", std::fabs(value));
    std::string digits;
    const char* p = buf;
    for (; *p && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9') digits += *p;
    // The exponent is one less than the number of whole digits: 3.9e+03 has 4. For values below
    // 0.1 the count is negative, as with 0.05, where it is -1.
    int wholeDigits = (*p == 'e' ? std::atoi(p + 1) : 0) + 1;
    if (value == 0) {
        digits = "0";
        wholeDigits = 1;
    }
    // One rounding, halves away from zero, at the first digit not kept.
    const int keep = std::min(precision, wholeDigits + decimals);
    // The first significant digit lies more than one place beyond the last decimal kept, so the
    // value rounds to zero: 0.05 with no decimals. When keep is exactly 0 the first digit still
    // decides, and 0.5 becomes "1".
    if (keep < 0) {
        digits.clear();
    } else if (static_cast<size_t>(keep) < digits.size()) {
        const bool up = digits[static_cast<size_t>(keep)] >= '5';
        digits.resize(static_cast<size_t>(keep));
        if (up) {
            // Carries through trailing nines. When all kept digits were nines, or none was kept, a
            // new leading 1 is added and the point moves right: 9.99 at precision 2 goes from "99"
            // to "100" with two whole digits.
            int i = keep - 1;
            while (i >= 0 && digits[static_cast<size_t>(i)] == '9') digits[static_cast<size_t>(i--)] = '0';
            if (i >= 0) {
                ++digits[static_cast<size_t>(i)];
            } else {
                digits.insert(digits.begin(), '1');
                ++wholeDigits;
            }
        }
    }
    // Taken after rounding, so a small negative value that rounds away is written "0.00" without a
    // minus sign.
    const bool zero = digits.find_first_not_of('0') == std::string::npos;
    const std::string sign = value < 0 && !zero ? "-" : "";
    if (!zero && wholeDigits > precision) {
        // Too many whole digits for the precision: "1.2346E5".
        digits.erase(digits.find_last_not_of('0') + 1);
        std::string mantissa = digits.substr(0, 1);
        if (digits.size() > 1) mantissa += decimalSeparator + digits.substr(1);
        return sign + mantissa + "E" + std::to_string(wholeDigits - 1);
    }
    // Digit i stands for 10^(wholeDigits - 1 - i); missing digits are 0.
    auto digitAt = [&](int i) {
        return !zero && i >= 0 && static_cast<size_t>(i) < digits.size() ? digits[static_cast<size_t>(i)] : '0';
    };
    std::string s = sign;
    if (wholeDigits <= 0) s += '0';
    for (int i = 0; i < wholeDigits; ++i) s += digitAt(i);
    if (decimals > 0) {
        s += decimalSeparator;
        for (int i = 0; i < decimals; ++i) s += digitAt(wholeDigits + i);
    }
    return s;
}

std::string IntToStr(int64_t value) { return std::to_string(value); }

// A negative value is printed as its 64-bit two's complement whatever digits says: -1 gives
// sixteen F. For a smaller number digits pads with zeros, so 255 with 4 gives "00FF".
std::string IntToHex(int64_t value, int digits) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%0*llX", digits, static_cast<unsigned long long>(value));
    return buf;
}

std::string StripChar(std::string_view ch, std::string_view text) {
    // A ch that is not exactly one character removes nothing and the text comes back unchanged.
    if (ch.size() != 1) return std::string(text);
    std::string out;
    out.reserve(text.size());
    for (char c : text)
        if (c != ch[0]) out += c;
    return out;
}

uint8_t CountCharsIn(std::string_view ch, std::string_view text) {
    uint8_t count = 0;
    if (ch.size() != 1) return 0;
    for (char c : text)
        if (c == ch[0]) ++count;  // wraps after 255 as the 8-bit counter does
    return count;
}

// Bytes from 0x80 up pass through unchanged, so accented letters differ by case in every
// comparison built on this.
static char UpAscii(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c; }
static char LowAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; }

bool SameTextAscii(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (UpAscii(a[i]) != UpAscii(b[i])) return false;
    return true;
}

int CaseIndexOf(std::string_view key, const std::vector<std::string>& list) {
    for (size_t i = 0; i < list.size(); ++i)
        if (SameTextAscii(key, list[i])) return static_cast<int>(i);
    return -1;
}

int CaseIndexOf(std::string_view key, std::initializer_list<std::string_view> list) {
    int i = 0;
    for (auto item : list) {
        if (SameTextAscii(key, item)) return i;
        ++i;
    }
    return -1;
}

std::string UpperCaseAscii(std::string_view text) {
    std::string s(text);
    for (char& c : s) c = UpAscii(c);
    return s;
}

std::string LowerCaseAscii(std::string_view text) {
    std::string s(text);
    for (char& c : s) c = LowAscii(c);
    return s;
}

std::string AnsiUpperCase(std::string_view text) {
    std::string s(text);
    for (char& ch : s) {
        // The unsigned view is needed because char may be signed, and the upper half of the code
        // page would then fail the range tests.
        auto c = static_cast<unsigned char>(ch);
        // Accented letters sit 32 apart, as 0xE9 and 0xC9 do, except 0xF7, the division sign,
        // which has no case. The few letters in 0x80 to 0x9F sit 16 apart, and 0xFF pairs with
        // 0x9F.
        if (c >= 'a' && c <= 'z') c = static_cast<unsigned char>(c - 32);
        else if ((c >= 0xE0 && c <= 0xFE && c != 0xF7)) c = static_cast<unsigned char>(c - 32);
        else if (c == 0x9A || c == 0x9C || c == 0x9E) c = static_cast<unsigned char>(c - 16);
        else if (c == 0xFF) c = 0x9F;
        ch = static_cast<char>(c);
    }
    return s;
}

std::string AnsiLowerCase(std::string_view text) {
    std::string s(text);
    for (char& ch : s) {
        auto c = static_cast<unsigned char>(ch);
        // The mirror of AnsiUpperCase; here 0xD7, the multiplication sign, is the one left alone.
        if (c >= 'A' && c <= 'Z') c = static_cast<unsigned char>(c + 32);
        else if ((c >= 0xC0 && c <= 0xDE && c != 0xD7)) c = static_cast<unsigned char>(c + 32);
        else if (c == 0x8A || c == 0x8C || c == 0x8E) c = static_cast<unsigned char>(c + 16);
        else if (c == 0x9F) c = 0xFF;
        ch = static_cast<char>(c);
    }
    return s;
}

// Without the unsigned cast a signed char would make every byte from 0x80 up negative, and
// accented letters at the ends would be trimmed away.
static bool IsTrimmed(char c) { return static_cast<unsigned char>(c) <= ' '; }

std::string Trim(std::string_view text) { return TrimRight(TrimLeft(text)); }

std::string TrimLeft(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && IsTrimmed(text[i])) ++i;
    return std::string(text.substr(i));
}

std::string TrimRight(std::string_view text) {
    size_t n = text.size();
    while (n > 0 && IsTrimmed(text[n - 1])) --n;
    return std::string(text.substr(0, n));
}

std::string StringReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    // An empty from matches everywhere without moving pos forward, so the loop below would not
    // end.
    if (from.empty()) return std::string(text);
    std::string out;
    size_t pos = 0;
    while (true) {
        size_t at = text.find(from, pos);
        if (at == std::string_view::npos) break;
        out.append(text.substr(pos, at - pos));
        out.append(to);
        // Continues behind the match in the source, so inserted text is not searched again and
        // matches do not overlap: "aaa" with "aa" to "b" gives "ba".
        pos = at + from.size();
    }
    out.append(text.substr(pos));
    return out;
}

bool StartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }
bool EndsWith(std::string_view text, std::string_view suffix) {
    // The size test comes first because the subtraction would wrap for a suffix longer than the
    // text.
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

std::string FormatText(std::string_view format, std::initializer_list<std::string> values) {
    std::string out(format);
    size_t at = 0;
    for (const std::string& v : values) {
        at = out.find("%s", at);
        // Surplus values are ignored here; surplus placeholders stay in the result as "%s".
        if (at == std::string::npos) break;
        out.replace(at, 2, v);
        // Steps over the inserted value, so a "%s" inside it is not taken for the next
        // placeholder.
        at += v.size();
    }
    return out;
}

}  // namespace ostrevik
