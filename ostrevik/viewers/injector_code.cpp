#include "viewers/injector_code.h"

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

Conversion ConvertInjectorCode(std::string_view code) {
    Conversion c;
    if (code.size() != kCodeLength) {
        // The clipboard is emptied, so no earlier code is pasted by mistake.
        c.memo = {tv::InjectorWrongLength};
        c.clipboard = ClipboardAction::Empty;
        return c;
    }
    const std::string u = UpperCaseAscii(code);
    // The letters people mistake for symbols get the fixed reminder.
    for (const std::string& look : {Ansi("Ø"), std::string("I"), std::string("O"), std::string("Q"), std::string("V")}) {
        if (Pos(look, u) > 0) {
            c.memo = {Ansi(tv::InjectorNotValid)};
            return c;
        }
    }
    // Any other character outside the alphabet is named: a code with fewer
    // than 20 values must never reach the engine module.
    std::string outside;
    for (char ch : u) {
        if (SymbolValue(ch) >= 0) continue;
        const std::string one(1, ch);
        if (outside.find(one) == std::string::npos) outside += one;
    }
    if (!outside.empty()) {
        std::string line = tv::InjectorNotValidPrefix;
        for (char ch : outside) line += std::string(" ") + ch;
        c.memo = {line};
        return c;
    }
    for (size_t i = 0; i < u.size(); ++i) {
        if (i > 0) c.result += ' ';
        c.result += InjectorCodeHex(SymbolValue(u[i]));
    }
    c.memo = {tv::InjectorCopied, tv::InjectorPasteHint, c.result};
    c.clipboard = ClipboardAction::SetResult;
    return c;
}

}  // namespace ostrevik::inj
