#pragma once
// The acronym dictionary of the search box and its description codec.
//
// The table is generated (acronym_table_data.cpp, by scripts/gen_acronym_table.py
// from data/acronyms.tsv): each row an acronym and its description, stored
// encoded. A description is decoded only when its row matches a search:
// DecodeGroups turns the text back into bytes (groups of up to four
// characters of a 64-symbol alphabet, six bits each, least significant first),
// then KeyStreamXor undoes the key stream that started at the description key.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ostrevik {

struct AcronymRow {
    const char* acronym;
    const char* encoded;
};

// Every row in table order.
std::span<const AcronymRow> AcronymTable();

// The start value of the key stream, the same for every row.
constexpr uint16_t kDescriptionKey = 0x5A17;
// The key update: k := ((k + c) * kKeyMultiplier + kKeyIncrement) mod 65536.
constexpr uint16_t kKeyMultiplier = 0x9E37;
constexpr uint16_t kKeyIncrement = 0x3C6F;

// The 64 symbols in digit order (digit 0 first).
extern const char kDescriptionAlphabet[65];
// The digit each 8-bit character stands for (characters outside the alphabet: 0).
uint8_t DecodeAlphabet(unsigned char c);

// 2 to 4 characters -> 1 to 3 bytes (a single character gives none).
std::string DecodeGroup(std::string_view group);
std::string DecodeGroups(std::string_view encoded);
std::string KeyStreamXor(std::string_view bytes, uint16_t key);
// DecodeGroups, then KeyStreamXor: the description's 8-bit bytes.
std::string DecodeDescription(std::string_view encoded, uint16_t key);

// The decoded bytes as display text (UTF-8): taken as Windows-1252 unless they
// carry one of the tell-tale pairs of UTF-8 read as Windows-1252, in which case
// they are decoded as UTF-8; then the first "‰" becomes "ä" and the first "¸"
// becomes "ü".
std::string DescriptionDisplayText(std::string_view decodedBytes);

// The acronym job: the heading (shown bold), an empty line, then one line
// "ACRONYM = description" per row whose acronym holds the search text (a-z
// case ignored), in table order. Lines are UTF-8.
struct AcronymListing {
    std::string heading;
    std::vector<std::string> lines;  // the empty line first, then the rows
};
AcronymListing ListAcronyms(std::string_view searchText);

}  // namespace ostrevik
