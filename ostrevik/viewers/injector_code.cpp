#include "viewers/injector_code.h"

#include <cstdio>

#include "platform/cp1252.h"
#include "platform/pascal_text.h"
#include "resources/strings_viewers.h"

namespace ostrevik::inj {

namespace tv = txt::view;

int SymbolValue(char c) {
    const size_t at = InjectorCodeAlphabet.find(c);
    return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

std::string InjectorCodeHex(int value) { return IntToHex(value, 2); }

namespace {

// What the memo shows for a character outside the alphabet.
std::string VisibleName(char32_t ch) {
    if (ch == U' ') return tv::InjectorBlank;
    if (ch == U'\t') return tv::InjectorTab;
    const bool showsNothing = ch < 0x20 || (ch >= 0x7F && ch <= 0xA0) || ch == 0xAD ||
                              (ch >= 0x2000 && ch <= 0x200F) || (ch >= 0x2028 && ch <= 0x202F) ||
                              (ch >= 0x205F && ch <= 0x206F) || ch == 0x3000 || ch == 0xFEFF;
    std::string out;
    if (showsNothing) {
        char code[16];
        std::snprintf(code, sizeof code, "(U+%04X)", static_cast<unsigned>(ch));
        out = code;
    } else {
        AppendUtf8(out, ch);
    }
    return out;
}

// The conversion of a code as characters; memo lines in UTF-8.
Conversion Convert(std::u32string code) {
    Conversion c;
    if (code.size() != kCodeLength) {
        // The clipboard is emptied, so no earlier code is pasted by mistake.
        c.memo = {tv::InjectorWrongLength};
        c.clipboard = ClipboardAction::Empty;
        return c;
    }
    for (char32_t& ch : code)
        if (ch >= U'a' && ch <= U'z') ch = ch - U'a' + U'A';
    // The letters people mistake for symbols get the fixed reminder.
    for (char32_t look : {U'Ø', U'I', U'O', U'Q', U'V'}) {
        if (code.find(look) != std::u32string::npos) {
            c.memo = {tv::InjectorNotValid};
            return c;
        }
    }
    // Any other character outside the alphabet is named: a code with fewer
    // than 20 values must never reach the engine module.
    std::u32string outside;
    for (char32_t ch : code) {
        const bool symbol = ch < 0x80 && SymbolValue(static_cast<char>(ch)) >= 0;
        if (!symbol && outside.find(ch) == std::u32string::npos) outside += ch;
    }
    if (!outside.empty()) {
        std::string line = tv::InjectorNotValidPrefix;
        for (char32_t ch : outside) line += " " + VisibleName(ch);
        c.memo = {line};
        return c;
    }
    for (size_t i = 0; i < code.size(); ++i) {
        if (i > 0) c.result += ' ';
        c.result += InjectorCodeHex(SymbolValue(static_cast<char>(code[i])));
    }
    c.memo = {tv::InjectorCopied, tv::InjectorPasteHint, c.result};
    c.clipboard = ClipboardAction::SetResult;
    return c;
}

}  // namespace

Conversion ConvertInjectorCode(std::string_view code) {
    std::u32string characters;
    for (unsigned char byte : code) characters += Cp1252ToUnicode(byte);
    Conversion c = Convert(std::move(characters));
    // Every character named came from the code or is plain ASCII.
    for (std::string& line : c.memo) line = Utf8ToCp1252(line);
    return c;
}

Conversion ConvertTypedInjectorCode(std::string_view typedUtf8) { return Convert(DecodeUtf8Lenient(typedUtf8)); }

}  // namespace ostrevik::inj
