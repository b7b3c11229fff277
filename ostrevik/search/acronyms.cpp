#include "search/acronyms.h"

#include "platform/cp1252.h"
#include "platform/pascal_text.h"
#include "resources/strings_search.h"

namespace ostrevik {

// A shuffled alphabet of letters, digits, '-' and '_': no character needs
// escaping in a C++ literal or in the data file.
const char kDescriptionAlphabet[65] = "q7Xe2LmRzT_a9VbKc0NwYf4Hd-PjU1gSt8ArEi6DoFsG3hBvJl5CxMkZnIQuOpWy";

namespace {

struct DigitTable {
    uint8_t digit[256] = {};
    DigitTable() {
        for (int d = 0; d < 64; ++d) digit[static_cast<unsigned char>(kDescriptionAlphabet[d])] = static_cast<uint8_t>(d);
    }
};

const DigitTable& Digits() {
    static const DigitTable table;
    return table;
}

}  // namespace

uint8_t DecodeAlphabet(unsigned char c) { return Digits().digit[c]; }

std::string DecodeGroup(std::string_view group) {
    uint32_t value = 0;
    for (size_t i = 0; i < group.size() && i < 4; ++i)
        value |= static_cast<uint32_t>(DecodeAlphabet(static_cast<unsigned char>(group[i]))) << (6 * i);
    std::string out;
    const size_t bytes = group.size() >= 4 ? 3 : (group.size() >= 2 ? group.size() - 1 : 0);
    for (size_t i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
    return out;
}

std::string DecodeGroups(std::string_view encoded) {
    std::string out;
    out.reserve(encoded.size() * 3 / 4 + 1);
    for (size_t at = 0; at < encoded.size(); at += 4) out += DecodeGroup(encoded.substr(at, 4));
    return out;
}

std::string KeyStreamXor(std::string_view bytes, uint16_t key) {
    std::string out(bytes.size(), '\0');
    uint32_t k = key;
    for (size_t i = 0; i < bytes.size(); ++i) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        out[i] = static_cast<char>(c ^ (k >> 8));
        k = ((k + c) * kKeyMultiplier + kKeyIncrement) & 0xFFFF;
    }
    return out;
}

std::string DecodeDescription(std::string_view encoded, uint16_t key) { return KeyStreamXor(DecodeGroups(encoded), key); }

std::string DescriptionDisplayText(std::string_view decodedBytes) {
    std::string text = Cp1252ToUtf8(decodedBytes);
    // UTF-8 letters that were taken for Windows-1252 pairs ("ä" read as "Ã¤", ...).
    static const char* const kMisread[] = {"Ã¤", "Ã¸", "Ã¥", "â€°", "Ã¼", "Ã¶"};
    for (const char* pair : kMisread) {
        if (text.find(pair) != std::string::npos) {
            text = RepairUtf8(decodedBytes);
            break;
        }
    }
    for (const auto& [from, to] : {std::pair{"‰", "ä"}, std::pair{"¸", "ü"}}) {
        const size_t at = text.find(from);
        if (at != std::string::npos) text.replace(at, std::string_view(from).size(), to);
    }
    return text;
}

AcronymListing ListAcronyms(std::string_view searchText) {
    AcronymListing out;
    out.heading = txt::AcronymsFound;
    out.lines.emplace_back();
    const std::string wanted = UpperCaseAscii(searchText);
    for (const AcronymRow& row : AcronymTable()) {
        if (Pos(wanted, UpperCaseAscii(row.acronym)) == 0) continue;
        const std::string description = DescriptionDisplayText(DecodeDescription(row.encoded, kDescriptionKey));
        out.lines.push_back(Cp1252ToUtf8(row.acronym) + " = " + description);
    }
    return out;
}

}  // namespace ostrevik
