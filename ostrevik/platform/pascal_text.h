#pragma once
// Text helpers in the terms the rules are written in: 1-based positions,
// Pos/Copy, the lenient integer conversion of the original run-time library,
// and the small shared text functions (StripChar, CountCharsIn, CaseIndexOf).
// All texts are 8-bit (Windows-1252) std::string: one byte is one character.
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace ostrevik {

// The run-time library's conversion error. It carries the text that failed;
// what() is the message the user sees.
class EConvertError : public std::runtime_error {
public:
    explicit EConvertError(const std::string& message) : std::runtime_error(message) {}
};

// 1-based index of the first occurrence of needle in text, 0 when absent.
// An empty needle is never found.
int Pos(std::string_view needle, std::string_view text);
// Pos starting the search at the 1-based offset.
int PosEx(std::string_view needle, std::string_view text, int offset);

// At most count characters from the 1-based start; a start below 1 counts as 1,
// a count of 0 or less gives an empty text.
std::string Copy(std::string_view text, int start, int count);
// Everything from the 1-based start to the end.
std::string CopyFrom(std::string_view text, int start);

int Length(std::string_view text);

// The lenient integer conversion: leading blanks, an optional sign, hexadecimal
// after "$", "x", "X", "0x" or "0X", decimal otherwise. nullopt on any error
// (empty text, trailing characters, overflow of 32 bits).
std::optional<int32_t> TryStrToInt(std::string_view text);
// Same, throwing EConvertError "'text' is not a valid integer value".
int32_t StrToInt(std::string_view text);
int32_t StrToIntDef(std::string_view text, int32_t fallback);
// Where the rules ask for a decimal integer: the whole text is decimal digits
// with an optional sign (no blanks, no hexadecimal prefix), within 32 bits.
std::optional<int32_t> TryDecimalStrToInt(std::string_view text);
// Same, throwing EConvertError "'text' is not a valid integer value".
int32_t DecimalStrToInt(std::string_view text);
// 64-bit flavour for sums and long counters.
std::optional<int64_t> TryStrToInt64(std::string_view text);
int64_t StrToInt64(std::string_view text);
// The value of the digits read before the first bad character (0 when none).
int32_t ValPrefix(std::string_view text);

// Floating conversion with the given decimal separator ('.' unless said);
// throws EConvertError "'text' is not a valid floating point value".
double StrToFloat(std::string_view text, char decimalSeparator = '.');
std::optional<double> TryStrToFloat(std::string_view text, char decimalSeparator = '.');
// The fixed format with the given number of decimals ("%.*f" with '.').
std::string FormatFixed(double value, int decimals, char decimalSeparator = '.');
// The platform's fixed format with a precision: the value is rounded once,
// halves away from zero, to `precision` significant digits and at most
// `decimals` decimals (3912.25 -> "3912.30" at precision 5), then written with
// exactly `decimals` decimals; a value with more whole digits than `precision`
// is written in exponent form ("1.2346E5"). Not-a-number gives an empty text.
std::string FormatFloatFixed(double value, int precision, int decimals, char decimalSeparator = '.');
std::string IntToStr(int64_t value);
// Upper-case hexadecimal with at least digits digits.
std::string IntToHex(int64_t value, int digits);

// Removes every occurrence of the one-character text ch.
std::string StripChar(std::string_view ch, std::string_view text);
// Characters of text equal to the one-character text ch, counted in 8 bits
// (wraps after 255); a ch of another length counts nothing.
uint8_t CountCharsIn(std::string_view ch, std::string_view text);
// 0-based position of the first element equal to key ignoring the case of
// a-z only; -1 when none matches.
int CaseIndexOf(std::string_view key, const std::vector<std::string>& list);
int CaseIndexOf(std::string_view key, std::initializer_list<std::string_view> list);
bool SameTextAscii(std::string_view a, std::string_view b);

// ASCII-only case mapping (a-z / A-Z), as the rules need it.
std::string UpperCaseAscii(std::string_view text);
std::string LowerCaseAscii(std::string_view text);
// Windows-1252 aware mapping: also the accented letters of the code page
// (AnsiUpperCase / AnsiLowerCase under a Western locale).
std::string AnsiUpperCase(std::string_view text);
std::string AnsiLowerCase(std::string_view text);

// Removes blanks and control characters at both ends / one end.
std::string Trim(std::string_view text);
std::string TrimLeft(std::string_view text);
std::string TrimRight(std::string_view text);

std::string StringReplaceAll(std::string_view text, std::string_view from, std::string_view to);
// Format with "%s" placeholders: each is replaced by the next value, in order.
std::string FormatText(std::string_view format, std::initializer_list<std::string> values);
bool StartsWith(std::string_view text, std::string_view prefix);
bool EndsWith(std::string_view text, std::string_view suffix);

}  // namespace ostrevik
