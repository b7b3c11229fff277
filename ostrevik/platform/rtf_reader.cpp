/*
 * Reads RTF bytes into a flat list of UTF-8 text runs, each with its bold flag and colour.
 * ParseRtf checks the signature and starts a Parser, whose Run walks the input once from front to
 * back. Braces save and restore the formatting state, control words change it, and text goes
 * through Emit, which resolves the colour and joins runs that look alike. Colours are looked up
 * when text is emitted, so the colour table has to come before the text that uses it.
 */
#include "rtf_reader.h"

#include <cctype>
#include <cstdlib>

#include "cp1252.h"

namespace ostrevik {

std::string RtfDocument::PlainText() const {
    std::string s;
    for (const auto& r : runs) s += r.text;
    return s;
}

namespace {

// The formatting that belongs to a group: copied when a brace opens and brought back when it
// closes. As nested groups inherit the copy, skip holds for everything inside a skipped group.
struct State {
    bool bold = false;
    // Index into the colour table; 0 stands for the default colour.
    int colour = 0;
    bool skip = false;
    int ucSkip = 1;
};

// Good for one Run: the read position and the pending surrogate live in the object and are not
// reset.
class Parser {
public:
    Parser(std::string_view in, RtfDocument& doc) : in_(in), doc_(doc) {}

    void Run() {
        std::vector<State> stack;
        State st;
        bool colourTable = false;
        // The stack size when \colortbl was met, so that the closing brace of that very group ends
        // the table and an inner one does not.
        int colourTableDepth = -1;
        RtfColour pending;
        bool pendingSet = false;
        size_t skipChars = 0;
        while (i_ < in_.size()) {
            char c = in_[i_];
            if (c == '{') {
                // Saved before skip may be set below, so the closing brace brings back the outer,
                // unskipped state.
                stack.push_back(st);
                ++i_;
                // "{\*" starts a destination we do not know: skip it.
                if (i_ + 1 < in_.size() && in_[i_] == '\\' && in_[i_ + 1] == '*') st.skip = true;
                continue;
            }
            if (c == '}') {
                if (colourTable && static_cast<int>(stack.size()) == colourTableDepth) colourTable = false;
                // A closing brace too many leaves the state as it is.
                if (!stack.empty()) {
                    st = stack.back();
                    stack.pop_back();
                }
                ++i_;
                continue;
            }
            // Raw line breaks only lay out the source; breaks in the text come from \par and
            // \line.
            if (c == '\r' || c == '\n') {
                ++i_;
                continue;
            }
            if (c == '\\') {
                ++i_;
                if (i_ >= in_.size()) break;
                char d = in_[i_];
                if (d == '\'') {
                    if (i_ + 2 < in_.size()) {
                        std::string hex(in_.substr(i_ + 1, 2));
                        i_ += 3;
                        // The escape is consumed before this test because all four characters of
                        // \'xx count as one fallback character.
                        if (skipChars > 0) {
                            --skipChars;
                            continue;
                        }
                        char* end = nullptr;
                        long v = std::strtol(hex.c_str(), &end, 16);
                        if (!st.skip && !colourTable) Emit(st, Cp1252ToUtf8(std::string(1, static_cast<char>(v))));
                    } else {
                        ++i_;
                    }
                    continue;
                }
                // A backslash before a non-letter is a one-character symbol. Those not handled
                // here, such as the \* of a skipped group, are passed over without output.
                if (!std::isalpha(static_cast<unsigned char>(d))) {
                    ++i_;
                    if (d == '~' && !st.skip) Emit(st, "\xC2\xA0");
                    else if ((d == '\\' || d == '{' || d == '}') && !st.skip && !colourTable) Emit(st, std::string(1, d));
                    continue;
                }
                // A control word is letters, an optional signed number and one optional space that
                // ends it. In "\b0 text" the word is "b", the parameter 0, and the space is not
                // part of the text.
                std::string word;
                while (i_ < in_.size() && std::isalpha(static_cast<unsigned char>(in_[i_]))) word += in_[i_++];
                bool hasParam = false;
                long param = 0;
                size_t startNum = i_;
                if (i_ < in_.size() && (in_[i_] == '-' || std::isdigit(static_cast<unsigned char>(in_[i_])))) {
                    ++i_;
                    while (i_ < in_.size() && std::isdigit(static_cast<unsigned char>(in_[i_]))) ++i_;
                    param = std::strtol(std::string(in_.substr(startNum, i_ - startNum)).c_str(), nullptr, 10);
                    hasParam = true;
                }
                if (i_ < in_.size() && in_[i_] == ' ') ++i_;
                if (word == "fonttbl" || word == "stylesheet" || word == "info" || word == "pict" ||
                    word == "header" || word == "footer" || word == "listtable" || word == "generator") {
                    // Nothing in the group turns this off; the text resumes when the closing brace
                    // restores the saved state.
                    st.skip = true;
                } else if (word == "colortbl") {
                    colourTable = true;
                    colourTableDepth = static_cast<int>(stack.size());
                    colours_.clear();
                } else if (colourTable) {
                    if (word == "red") pending.r = static_cast<uint8_t>(param), pendingSet = true;
                    else if (word == "green") pending.g = static_cast<uint8_t>(param), pendingSet = true;
                    else if (word == "blue") pending.b = static_cast<uint8_t>(param), pendingSet = true;
                } else if (st.skip) {
                } else if (word == "par" || word == "line") {
                    Emit(st, "\n");
                } else if (word == "tab") {
                    Emit(st, "\t");
                } else if (word == "b") {
                    // "\b" alone turns bold on and "\b0" turns it off, so a missing parameter must
                    // not be read as 0.
                    st.bold = !hasParam || param != 0;
                } else if (word == "plain") {
                    st.bold = false;
                    st.colour = 0;
                } else if (word == "cf") {
                    // Stored unchecked; Emit falls back to the default colour when the index is
                    // outside the table.
                    st.colour = static_cast<int>(param);
                } else if (word == "uc") {
                    // The count of fallback characters after each \u. Writers use
                    // 0 to 2; a negative or absurd count would swallow the rest
                    // of the document, so it is ignored and the count stays.
                    if (hasParam && param >= 0 && param <= kMaxFallback) st.ucSkip = static_cast<int>(param);
                } else if (word == "u") {
                    // A signed 16-bit unit: a surrogate pair is one character;
                    // anything that is no character becomes U+FFFD, as invalid
                    // UTF-8 would make the view drop the whole run.
                    long cp = param < 0 ? param + 65536 : param;
                    skipChars = static_cast<size_t>(st.ucSkip);
                    if (cp >= 0xD800 && cp <= 0xDBFF) {
                        if (high_) Emit(st, "");  // a lone high half before this one
                        high_ = static_cast<char32_t>(cp);
                        continue;
                    }
                    char32_t ch = kReplacement;
                    if (cp >= 0xDC00 && cp <= 0xDFFF) {
                        if (high_) ch = 0x10000 + ((high_ - 0xD800) << 10) + (static_cast<char32_t>(cp) - 0xDC00);
                        // Cleared before Emit, which would otherwise take the high half for an
                        // unpaired one and put U+FFFD in front.
                        high_ = 0;
                    } else if (cp >= 0 && cp <= 0xFFFF) {
                        ch = static_cast<char32_t>(cp);
                    }
                    std::string s;
                    AppendUtf8(s, ch);
                    Emit(st, s);
                }
                continue;
            }
            // Plain text.
            ++i_;
            if (colourTable) {
                // A semicolon ends an entry, and one without any colour value counts as automatic.
                // "{\colortbl;\red255;}" therefore has an automatic entry 0 and red as entry 1,
                // the one \cf1 selects.
                if (c == ';') {
                    RtfColour col = pending;
                    col.automatic = !pendingSet;
                    colours_.push_back(col);
                    pending = RtfColour();
                    pendingSet = false;
                }
                continue;
            }
            if (st.skip) continue;
            if (skipChars > 0) {
                --skipChars;
                continue;
            }
            Emit(st, Cp1252ToUtf8(std::string(1, c)));
        }
        // An empty Emit writes the replacement for a high half left over at the end of the input.
        if (high_) Emit(st, "");
    }

private:
    // All output passes through here, so an unpaired high half becomes U+FFFD ahead of whatever
    // text follows it. It takes the formatting of that following text.
    void Emit(const State& st, std::string text) {
        if (high_) {  // a high surrogate half without its low half
            high_ = 0;
            std::string replacement;
            AppendUtf8(replacement, kReplacement);
            text = replacement + text;
        }
        if (text.empty()) return;
        RtfColour col;
        // Index 0, a negative index and one past the end of the table all leave the default
        // colour.
        if (st.colour > 0 && static_cast<size_t>(st.colour) < colours_.size()) col = colours_[static_cast<size_t>(st.colour)];
        // Text with the same look extends the last run, so the character-by-character calls from
        // Run do not make a run each.
        if (!doc_.runs.empty() && doc_.runs.back().bold == st.bold && doc_.runs.back().colour == col) {
            doc_.runs.back().text += text;
        } else {
            doc_.runs.push_back({text, st.bold, col});
        }
    }

    std::string_view in_;
    RtfDocument& doc_;
    size_t i_ = 0;
    std::vector<RtfColour> colours_;
    char32_t high_ = 0;  // a high surrogate half waiting for its low half
    static constexpr char32_t kReplacement = 0xFFFD;
    static constexpr long kMaxFallback = 8;
};

}  // namespace

// The runs are cleared before the signature test, so a false result leaves the document without
// old text. Input shorter than the signature fails the comparison. Past the signature, malformed
// input is read as far as it makes sense and still gives true.
bool ParseRtf(std::string_view bytes, RtfDocument& doc) {
    doc.runs.clear();
    if (bytes.substr(0, 5) != "{\\rtf") return false;
    Parser(bytes, doc).Run();
    return true;
}

}  // namespace ostrevik
