/*
 * Checks the conversion of a 20-character injector code into 20 two-digit hex numbers, each being
 * the index of a character in a 32-symbol alphabet. One test fixes the alphabet, its lookup and
 * the hex form; the other two run tables of input through a Windows-1252 entry point and a UTF-8
 * one. A conversion returns memo lines, a clipboard action and a result string, and these are
 * compared together because they must agree: a wrong length or a refused character gives an
 * explanatory memo and an empty result.
 */
#include <gtest/gtest.h>

#include "platform/cp1252.h"
#include "viewers/injector_code.h"

using namespace ostrevik;
using namespace ostrevik::inj;
using Lines = std::vector<std::string>;

TEST(InjectorAlphabet, EverySymbolAndTheExcludedLetters) {
    // I, O, Q and V are left out, so the values close up over the gaps: H is 17 and J is 18, N is
    // 22 and P is 23. Adding or reordering a symbol shifts the hex output of those after it.
    const std::string symbols = "0123456789ABCDEFGHJKLMNPRSTUWXYZ";
    ASSERT_EQ(InjectorCodeAlphabet, symbols);
    for (size_t i = 0; i < symbols.size(); ++i) {
        EXPECT_EQ(SymbolValue(symbols[i]), static_cast<int>(i)) << symbols[i];
        // Two digits and the terminator: the largest index, 31, prints as "1F".
        char hex[3];
        std::snprintf(hex, sizeof hex, "%02X", static_cast<unsigned>(i));
        EXPECT_EQ(InjectorCodeHex(static_cast<int>(i)), hex);
    }
    // The lookup itself refuses lower case, so the conversion has to upper-case a code before it
    // asks for values.
    for (char c : std::string("IOQVaz-! "))
        EXPECT_EQ(SymbolValue(c), -1) << c;
}

TEST(InjectorConversion, Codes) {
    struct Case {
        std::string code;  // Windows-1252 as typed
        Lines memo;
        ClipboardAction clipboard;
        std::string result;
        const char* why;
    };
    // Read against KP320A932632FP8422WW: K is index 19, hence 13; P is 23, hence 17; the digits
    // stand for themselves; W is 28, hence 1C.
    const std::string example = "13 17 03 02 00 0A 09 03 02 06 03 02 0F 17 08 04 02 02 1C 1C";
    const Lines copied = {"This value is now copied to Windows Clipboard",
                          "and can be inserted with Pelorn to Adaptation Channel for injector valve:", example};
    const Lines wrongLength = {"Injector valve data is not 20 character!"};
    // One of these letters brings up the whole fixed list, whichever was typed. Other refused
    // characters are named individually instead.
    const Lines reminder = {Ansi("The following character are NOT valid: Ø O Q V I")};
    const Case cases[] = {
        {"KP320A932632FP8422WW", copied, ClipboardAction::SetResult, example, "the example"},
        {"kp320a932632fp8422ww", copied, ClipboardAction::SetResult, example, "lower case"},
        {"KP320A932632FP8422W", wrongLength, ClipboardAction::Empty, "", "19 characters"},
        {"KP320A932632FP8422WWW", wrongLength, ClipboardAction::Empty, "", "21 characters"},
        {"", wrongLength, ClipboardAction::Empty, "", "empty"},
        {"KP320A932632FP8422WO", reminder, ClipboardAction::Leave, "", "the letter O"},
        {"KP320A932632FP8422Wi", reminder, ClipboardAction::Leave, "", "i upper-cased to I"},
        {"KP320Q932632FP8422WV", reminder, ClipboardAction::Leave, "", "Q and V"},
        {Ansi("KP320A932632FP8422WØ"), reminder, ClipboardAction::Leave, "", "Ø"},
        {"KP320A93-632FP8422WW", {"The following character are NOT valid: -"}, ClipboardAction::Leave, "",
         "a hyphen is named, not skipped"},
        {Ansi("KP320A93ø632FP842æ-W"), {Ansi("The following character are NOT valid: ø æ -")},
         ClipboardAction::Leave, "", "national letters named once each, in order"},
        {"KP320A93 632FP8422WW", {"The following character are NOT valid: (blank)"}, ClipboardAction::Leave, "",
         "a blank is named by a word"},
        {"KP320A93\t632FP8422W ", {"The following character are NOT valid: (tab) (blank)"}, ClipboardAction::Leave,
         "", "a tab too"},
        {Ansi("KP320A93\u00A0632FP8422W") + "\x81", {"The following character are NOT valid: (U+00A0) (U+0081)"},
         ClipboardAction::Leave, "", "a no-break blank and a byte without a character by their code points"},
    };
    for (const Case& c : cases) {
        Conversion got = ConvertInjectorCode(c.code);
        EXPECT_EQ(got.memo, c.memo) << c.why;
        EXPECT_EQ(got.clipboard, c.clipboard) << c.why;
        EXPECT_EQ(got.result, c.result) << c.why;
    }
    // Z has index 31, so the text must end in the F of "1F"; a trailing separator would show up
    // here.
    EXPECT_EQ(ConvertInjectorCode("ZZZZZZZZZZZZZZZZZZZZ").result.back(), 'F') << "no blank after the last value";
}

TEST(InjectorConversion, TypedCodesNameEveryRefusedCharacterVisibly) {
    struct Case {
        const char* typed;  // UTF-8, as the code field holds it
        Lines memo;
        ClipboardAction clipboard;
        const char* why;
    };
    const Case cases[] = {
        {"KP320A93Ř632FP8422WW", {"The following character are NOT valid: Ř"}, ClipboardAction::Leave,
         "a letter Windows-1252 has not is shown as typed, not as ?"},
        {"KP320A93Ř632FP8€22Wж", {"The following character are NOT valid: Ř € ж"}, ClipboardAction::Leave,
         "each in order, inside and outside Windows-1252"},
        {"KP320A93\t632FP8422W\u2009", {"The following character are NOT valid: (tab) (U+2009)"},
         ClipboardAction::Leave, "a thin blank shows nothing: its code point"},
        {"KP320A932632FP8422WØ", {"The following character are NOT valid: Ø O Q V I"}, ClipboardAction::Leave,
         "the reminder"},
        {"KP320A932632FP8422Wř", {"The following character are NOT valid: ř"}, ClipboardAction::Leave,
         "20 characters in 21 bytes: counted as characters"},
        {"KP320A932632FP8422WWř", {"Injector valve data is not 20 character!"}, ClipboardAction::Empty,
         "21 characters"},
    };
    for (const Case& c : cases) {
        const Conversion got = ConvertTypedInjectorCode(c.typed);
        EXPECT_EQ(got.memo, c.memo) << c.why;
        EXPECT_EQ(got.clipboard, c.clipboard) << c.why;
        // No row of this table is accepted, so the result must be empty throughout; the accepted
        // code is checked after the loop.
        EXPECT_TRUE(got.result.empty()) << c.why;
    }
    const Conversion ok = ConvertTypedInjectorCode("kp320a932632fp8422ww");
    EXPECT_EQ(ok.clipboard, ClipboardAction::SetResult);
    EXPECT_EQ(ok.result, "13 17 03 02 00 0A 09 03 02 06 03 02 0F 17 08 04 02 02 1C 1C");
}
