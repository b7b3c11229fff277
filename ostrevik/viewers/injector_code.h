#pragma once
// Injector calibration codes: 20 characters of a 32-symbol alphabet, each
// written as its value in two hexadecimal digits for the engine module's
// adaptation channel. GUI-free; texts are Windows-1252.
#include <string>
#include <string_view>
#include <vector>

namespace ostrevik::inj {

// A symbol's value is its position; I, O, Q and V are not symbols.
inline constexpr std::string_view InjectorCodeAlphabet = "0123456789ABCDEFGHJKLMNPRSTUWXYZ";
constexpr size_t kCodeLength = 20;

// The value 0 to 31 of a symbol, -1 for any other character.
int SymbolValue(char c);
// "00" to "1F".
std::string InjectorCodeHex(int value);

enum class ClipboardAction { Leave, Empty, SetResult };

struct Conversion {
    std::vector<std::string> memo;  // the lines to show
    std::string result;             // the hexadecimal pairs, one blank between them
    ClipboardAction clipboard = ClipboardAction::Leave;
};

// Converts a code as typed (letters in either case), Windows-1252 in and out.
Conversion ConvertInjectorCode(std::string_view code);
// The same for the code field's text as the user typed it (UTF-8), which may
// hold characters Windows-1252 has not; the memo lines are display text.
// Every refused character is named so the user can see it: a blank or a tab
// by a word, any other character that shows nothing by its code point.
Conversion ConvertTypedInjectorCode(std::string_view typedUtf8);

}  // namespace ostrevik::inj
