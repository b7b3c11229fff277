#include "main/main_handlers.h"

#include <cmath>

#include "main/settings.h"
#include "platform/cp1252.h"
#include "platform/pascal_text.h"
#include "resources/strings.h"
#include "resources/strings_intake.h"

namespace ostrevik {

std::string PercentEncode(std::string_view utf8) {
    static const char* kHex = "0123456789ABCDEF";
    std::string out;
    for (char ch : utf8) {
        auto c = static_cast<unsigned char>(ch);
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
            c == '_' || c == '~') {
            out += ch;
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

std::string DtcWikiAddress(const std::string& dtcWikiSetting, const std::string& code) {
    // The code comes from the report: its text never reaches the address unescaped.
    const std::string encoded = PercentEncode(Cp1252ToUtf8(code));
    if (dtcWikiSetting == "PCI") return std::string(factory::kGermanDtcWikiHost) + "/w/" + encoded;
    return std::string(factory::kWikiHost) + "/wiki/index.php/" + encoded;
}

DtcChoice FaultCodeChoice(const std::string& dtcWikiSetting, const std::optional<std::string>& chosenRow,
                          const std::string& editText, const std::vector<TDTCarr>& dtcList, int dtcCount) {
    DtcChoice choice;
    if (dtcWikiSetting == "PCI") {
        if (chosenRow) choice.address = DtcWikiAddress(dtcWikiSetting, *chosenRow);
        return choice;
    }
    // The list's own start-up text is no code: it opens no wiki page.
    if (!editText.empty() && editText != txt::SearchDtc) {
        choice.address = DtcWikiAddress(dtcWikiSetting, editText);
        // Each matching row scrolls the view to its line; the last one stays.
        int used = std::min<int>(dtcCount, static_cast<int>(dtcList.size()));
        for (int r = 0; r < used; ++r)
            if (dtcList[static_cast<size_t>(r)].code == editText) choice.jumpLine = dtcList[static_cast<size_t>(r)].line;
        return choice;
    }
    if (chosenRow) choice.address = DtcWikiAddress(dtcWikiSetting, *chosenRow);
    return choice;
}

std::string ModelYearLine(int row) {
    const auto& codes = ModelYearCodes();
    if (row < 0 || row >= static_cast<int>(codes.size())) return {};
    return std::string(txt::ModelYearLine) + codes[static_cast<size_t>(row)].year;
}

FieldCopy CopyFieldText(const std::string& fieldText, bool dropLeadingBlank, bool isVin) {
    FieldCopy copy;
    copy.text = dropLeadingBlank ? CopyFrom(fieldText, 2) : fieldText;
    copy.askPartsCatalogue = isVin && !copy.text.empty();
    return copy;
}

namespace {

// Whole-number rounding, halves away from zero.
std::string Rounded(double value) { return IntToStr(std::llround(value)); }

UnitToggle Convert(const std::string& number, double factor, const char* unit, bool newFlag) {
    UnitToggle t;
    try {
        t.text = Rounded(StrToInt(number) * factor) + unit;
        t.flag = newFlag;
        t.changed = true;
    } catch (const EConvertError& e) {
        t.error = e.what();
    }
    return t;
}

}  // namespace

UnitToggle TogglePower(const std::string& text, bool inHp) {
    UnitToggle none;
    none.flag = inHp;
    if (text.empty()) return none;
    const std::string lower = LowerCaseAscii(text);
    if (Pos("kw", lower) > 0) {
        UnitToggle t = Convert(Copy(text, 1, Length(text) - 2), 1.36, "hp", true);
        if (!t.changed) t.flag = inHp;
        return t;
    }
    std::string number = Pos("hp", lower) > 0 ? Copy(text, 1, Length(text) - 2) : text;
    UnitToggle t = Convert(number, 0.7353, "kw", false);
    if (!t.changed) t.flag = inHp;
    return t;
}

UnitToggle ToggleMileage(const std::string& text, bool inKm) {
    UnitToggle none;
    none.flag = inKm;
    if (text.empty()) return none;
    const std::string lower = LowerCaseAscii(text);
    if (Pos("mi", lower) > 0) {
        UnitToggle t = Convert(Copy(text, 1, Length(text) - 3), 1.609344, " km", true);
        if (!t.changed) t.flag = inKm;
        return t;
    }
    std::string number = Pos("km", lower) > 0 ? Copy(text, 1, Length(text) - 3) : text;
    UnitToggle t = Convert(number, 0.621371192, " mi", false);
    if (!t.changed) t.flag = inKm;
    return t;
}

std::string EngineCodeFromField(const std::string& fieldText) { return Copy(fieldText, 1, 4); }

std::vector<std::string> PrintScanLines(const std::vector<std::string>& viewLines) {
    std::vector<std::string> out(3);
    out.reserve(viewLines.size() + 3);
    for (const std::string& line : viewLines) out.push_back(std::string(16, ' ') + line);
    return out;
}

namespace {
template <size_t N>
std::string JoinLines(const std::array<const char*, N>& lines) {
    std::string text;
    for (size_t i = 0; i < N; ++i) {
        if (i > 0) text += "\n";
        text += lines[i];
    }
    return text;
}
}  // namespace

std::string FaultStatusText() { return JoinLines(txt::FaultStatusHelp); }
std::string FaultPriorityText() { return JoinLines(txt::FaultPriorityHelp); }

}  // namespace ostrevik
