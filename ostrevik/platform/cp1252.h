#pragma once
// Windows-1252 <-> Unicode, our own table. Every byte round-trips: the five
// bytes the code page leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to
// U+0081 etc. as Windows does, so a text can be repaired byte for byte.
#include <string>
#include <string_view>

namespace ostrevik {

char32_t Cp1252ToUnicode(unsigned char byte);
// The byte for a code point; returns false when the code page cannot hold it.
bool UnicodeToCp1252(char32_t cp, unsigned char& byte);

// Windows-1252 text -> UTF-8 display text.
std::string Cp1252ToUtf8(std::string_view ansi);
// The same appended to `out`, for a text built from many lines.
void AppendCp1252AsUtf8(std::string& out, std::string_view ansi);
// UTF-8 -> Windows-1252; a character the code page cannot hold becomes
// `replacement`. Invalid UTF-8 bytes count as one such character each.
std::string Utf8ToCp1252(std::string_view utf8, char replacement = '?');
// As above but reports whether every character could be represented.
bool TryUtf8ToCp1252(std::string_view utf8, std::string& out);

// A literal written in UTF-8 in the source, in its Windows-1252 form. A text
// the code page cannot represent gives a text that never occurs in a line
// (it holds a NUL byte), never a string of question marks.
std::string Ansi(std::string_view utf8Literal);

// Appends the UTF-8 form of a code point.
void AppendUtf8(std::string& out, char32_t cp);
// Decodes UTF-8 bytes; an invalid sequence becomes U+FFFD (one per bad byte).
std::u32string DecodeUtf8Lenient(std::string_view bytes);
// The bytes decoded as UTF-8, as UTF-8 again: each invalid sequence (a byte
// that cannot start one, or a lead byte with the continuation bytes that
// could still have completed it) becomes one U+FFFD.
std::string RepairUtf8(std::string_view bytes);
bool IsValidUtf8(std::string_view bytes);
// The first `characters` characters of a UTF-8 text (a character never cut).
std::string Utf8Prefix(std::string_view utf8, size_t characters);

}  // namespace ostrevik
