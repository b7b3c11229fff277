/*
 * Checks the acronym table, the codec its descriptions are stored in, the repair of decoded text
 * for display, and the listing a search returns. The plain list is read at run time and serves as
 * the reference: the decoded table must match it row by row, and a listing must match a simple
 * scan of it. Encode runs the codec the other way, so a chosen text can be sent through it. Table
 * rows are compared as Windows-1252 bytes, listing lines and display texts as UTF-8.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "search/acronyms.h"
#include "platform/cp1252.h"
#include "platform/pascal_text.h"

using namespace ostrevik;

namespace {

struct ListRow {
    std::string acronym;  // Windows-1252
    std::string meaning;  // Windows-1252
};

// The plain list the table is generated from.
std::vector<ListRow> PlainList() {
    std::vector<ListRow> rows;
    // A list that cannot be opened raises no error here and gives no rows; the two size checks in
    // the row-by-row test then catch it.
    std::ifstream in(ACRONYM_LIST);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        // The fields are the acronym, a tab, the meaning, and an optional second tab whose
        // remainder is ignored. Without that second tab b is npos, the length becomes huge, and
        // substr takes the meaning up to the end of the line.
        const size_t a = line.find('\t'), b = line.find('\t', a + 1);
        rows.push_back({Utf8ToCp1252(line.substr(0, a)), Utf8ToCp1252(line.substr(a + 1, b - a - 1))});
    }
    return rows;
}

// The inverse of the codec, written from its description: the key stream,
// then three bytes to four alphabet characters, least significant first.
std::string Encode(std::string_view plain, uint16_t key) {
    std::string mixed;
    uint32_t k = key;
    for (unsigned char p : plain) {
        // The key stays within 16 bits, so its high byte is the whole mask for one character.
        const auto c = static_cast<unsigned char>(p ^ (k >> 8));
        mixed += static_cast<char>(c);
        // The key advances with the masked byte c, not the plain one. A decoder sees c as its
        // input and can therefore follow the same key sequence; feeding p in here would break
        // every byte after the first.
        k = ((k + c) * kKeyMultiplier + kKeyIncrement) & 0xFFFF;
    }
    std::string text;
    for (size_t at = 0; at < mixed.size(); at += 3) {
        const size_t n = std::min<size_t>(3, mixed.size() - at);
        uint32_t value = 0;
        for (size_t i = 0; i < n; ++i) value |= static_cast<uint32_t>(static_cast<unsigned char>(mixed[at + i])) << (8 * i);
        // n bytes become n + 1 characters, so a short last group has two or three. The single byte
        // 0x45 is 69 = 5 + 1 * 64 and gives the alphabet characters 5 and 1, the same pair the
        // group test below decodes.
        for (size_t i = 0; i <= n; ++i) text += kDescriptionAlphabet[(value >> (6 * i)) & 63];
    }
    return text;
}

}  // namespace

TEST(AcronymCodec, EveryRowDecodesToItsListedMeaningInListOrder) {
    const std::vector<ListRow> list = PlainList();
    const auto table = AcronymTable();
    // Both checks must stop the test: the loop uses one index for both containers, and two empty
    // ones would otherwise pass.
    ASSERT_EQ(table.size(), list.size());
    ASSERT_GT(table.size(), 500u);
    for (size_t i = 0; i < table.size(); ++i) {
        EXPECT_EQ(table[i].acronym, list[i].acronym) << "row " << i;
        EXPECT_EQ(DecodeDescription(table[i].encoded, kDescriptionKey), list[i].meaning) << "row " << i;
        // The stored text has the codec's shape: alphabet characters, no lone last character.
        const std::string enc = table[i].encoded;
        // Four characters carry three bytes, and a rest of two or three carries one or two. A rest
        // of one holds only six bits, which is less than a byte.
        EXPECT_NE(enc.size() % 4, 1u) << "row " << i;
        for (char c : enc) EXPECT_NE(std::string_view(kDescriptionAlphabet).find(c), std::string_view::npos);
    }
}

TEST(AcronymCodec, GroupsAndKeyStream) {
    // Digit values follow the alphabet; other characters count as 0.
    for (int d = 0; d < 64; ++d) EXPECT_EQ(DecodeAlphabet(static_cast<unsigned char>(kDescriptionAlphabet[d])), d);
    EXPECT_EQ(DecodeAlphabet('!'), 0);
    const char* a = kDescriptionAlphabet;
    struct Case {
        std::string group;
        // The expected bytes are built with an explicit length because they contain zeros, at
        // which a plain literal would end. A last digit of 1 is 1 << 18 = 0x040000, hence 00 00 04
        // with the lowest byte first.
        std::string bytes;
        const char* why;
    } cases[] = {
        {{a[1], a[0], a[0], a[0]}, std::string("\x01\x00\x00", 3), "d0 is the lowest six bits"},
        {{a[0], a[1], a[0], a[0]}, std::string("\x40\x00\x00", 3), "d1 counts 64"},
        {{a[0], a[0], a[0], a[1]}, std::string("\x00\x00\x04", 3), "d3 counts 262144"},
        {{a[63], a[63], a[63], a[63]}, std::string("\xFF\xFF\xFF", 3), "all bits"},
        {{a[63], a[63], a[63]}, std::string("\xFF\xFF", 2), "three characters give two bytes"},
        {{a[5], a[1]}, std::string("\x45", 1), "two characters give one byte"},
        {{a[9]}, "", "a single character gives nothing"},
    };
    for (const auto& c : cases) EXPECT_EQ(DecodeGroup(c.group), c.bytes) << c.why;
    // A full group followed by a rest of two characters: three bytes, then one, joined without
    // padding.
    EXPECT_EQ(DecodeGroups(std::string{a[1], a[0], a[0], a[0], a[5], a[1]}), std::string("\x01\x00\x00\x45", 4));

    // The key stream: the first byte is masked by the key's high byte; the
    // next mask follows from the key and the input byte.
    const std::string in("\x10\x20", 2);
    const std::string out = KeyStreamXor(in, 0x1234);
    EXPECT_EQ(static_cast<unsigned char>(out[0]), 0x10 ^ 0x12);
    // The step takes the input byte 0x10, not the output 0x02, which mirrors how Encode advances
    // on the byte it has just written.
    const uint32_t k1 = ((0x1234u + 0x10u) * kKeyMultiplier + kKeyIncrement) & 0xFFFF;
    EXPECT_EQ(static_cast<unsigned char>(out[1]), static_cast<unsigned char>(0x20 ^ (k1 >> 8)));
    EXPECT_EQ(KeyStreamXor("", 7), "");
}

TEST(AcronymCodec, DisplayTextRepairsMisreadUtf8AndFirstMarks) {
    struct Case {
        std::string bytes;     // decoded description bytes
        std::string display;   // UTF-8
        const char* why;
    } cases[] = {
        {"Tire pressure", "Tire pressure", "plain text stays"},
        {Ansi("Überwachung"), "Überwachung", "a Windows-1252 letter is shown as that letter"},
        {"Br\xC3\xB8nd", "Brønd", "UTF-8 bytes read as \"Ã¸\" are decoded as UTF-8"},
        {"K\xC3\xA4lte \xC3\xB6l", "Kälte öl", "\"Ã¤\" and the rest of the text decoded together"},
        {"1\x89 2\x89", "1ä 2‰", "only the first \"‰\" becomes \"ä\""},
        {"a\xB8 b\xB8", "aü b¸", "only the first \"¸\" becomes \"ü\""},
        {"\xC3\xA4 \xE2\x80\xB0", "ä ä", "a UTF-8 \"‰\" after the repair is the first one"},
    };
    // The last row fixes the order of the steps. Its bytes E2 80 B0 become "‰" only once the text
    // is decoded as UTF-8, so the replacement of the first mark has to run afterwards to give the
    // second "ä".
    for (const auto& c : cases) EXPECT_EQ(DescriptionDisplayText(c.bytes), c.display) << c.why;
    // Through the codec: an encoded UTF-8 description comes out repaired.
    EXPECT_EQ(DescriptionDisplayText(DecodeDescription(Encode("Gr\xC3\xB8n lampe", kDescriptionKey), kDescriptionKey)),
              "Grøn lampe");
}

TEST(AcronymListing, LetterAListsEveryRowHoldingAnAInTableOrder) {
    const AcronymListing listing = ListAcronyms("a");
    EXPECT_EQ(listing.heading, "Acronym(s) / Abbreviation(s) found:");
    ASSERT_FALSE(listing.lines.empty());
    EXPECT_EQ(listing.lines[0], "");
    // Built by a plain scan of the list, so the comparison covers the selection, the order, the
    // repeated acronyms and the " = " layout at once.
    std::vector<std::string> expected;
    for (const ListRow& row : PlainList())
        if (UpperCaseAscii(row.acronym).find('A') != std::string::npos)
            expected.push_back(Cp1252ToUtf8(row.acronym) + " = " + Cp1252ToUtf8(row.meaning));
    // Skips the empty line that precedes the rows; the assertion above that lines is not empty
    // keeps begin() + 1 valid.
    const std::vector<std::string> rows(listing.lines.begin() + 1, listing.lines.end());
    EXPECT_EQ(rows, expected);
    EXPECT_GT(rows.size(), 100u);
    // A repeated acronym lists each of its meanings; lower-case acronyms match too.
    int absRows = 0;
    // rfind with position 0 can match only at the start of the row, so this counts the rows whose
    // acronym is exactly ABS.
    for (const auto& r : rows) absRows += r.rfind("ABS = ", 0) == 0;
    EXPECT_GE(absRows, 2);
    EXPECT_NE(std::find(rows.begin(), rows.end(), "mA = Milliampere"), rows.end());
}

TEST(AcronymListing, MatchesInsideTheAcronymAndNothingElse) {
    struct Case {
        const char* text;
        std::vector<std::string> mustHave;
        const char* why;
    } cases[] = {
        {"EPB", {"EPB = Electronic Parking Brake"}, "a whole acronym"},
        {"hvac", {"HVAC = Heating, Ventilation and Air Conditioning"}, "case ignored"},
        {"ELV", {"ELV = Electric steering column lock (German: Elektronische Lenksäulenverriegelung)"},
         "a meaning beyond ASCII"},
        {"TÜV", {"TÜV = Technical Inspection Association (German: Technischer Überwachungsverein)"},
         "a letter beyond ASCII in the acronym"},
    };
    for (const auto& c : cases) {
        const AcronymListing l = ListAcronyms(Ansi(c.text));
        // Only the presence of the line is required, since the same letters may also occur inside
        // longer acronyms that are listed with it.
        for (const auto& line : c.mustHave)
            EXPECT_NE(std::find(l.lines.begin(), l.lines.end(), line), l.lines.end()) << c.why;
    }
    // Only a-z are case-folded: "ü" does not find "Ü".
    for (const auto& line : ListAcronyms(Ansi("tüv")).lines) EXPECT_EQ(line.find("TÜV"), std::string::npos);
    // No match leaves the heading and the empty line only.
    const AcronymListing none = ListAcronyms("QQQQ");
    EXPECT_EQ(none.lines, std::vector<std::string>{""});
}

TEST(AcronymListing, NoMeaningThatTheTradeDoesNotUse) {
    // Meanings that no standard, maker's documentation or workshop usage
    // gives for these letters: a technician must never be told them.
    const struct {
        const char* text;
        const char* wrongLine;
    } cases[] = {
        {"AHL", "AHL = Adaptive Headlights"},
        {"ARA", "ARA = Area View (surround-view camera system)"},
        {"BTP", "BTP = Belt Tensioner Pretensioner"},
        {"CCM", "CCM = Central Comfort Module"},
        {"ESBS", "ESBS = Electronic Stability Brake System"},
        {"HVS", "HVS = High Voltage Switch"},
        {"LTC", "LTC = Low Temperature Cooler"},
        {"NA", "NA = Network Address"},
        {"RTA", "RTA = Repair Time Allocation"},
        {"SH", "SH = Seat Heating"},
        {"SOM", "SOM = Start Of Message"},
        {"SVM", "SVM = Target installation list check (German: Soll-Verbau-Management)"},
        {"SWS", "SWS = Steering Wheel Sensor"},
    };
    for (const auto& c : cases) {
        const AcronymListing l = ListAcronyms(c.text);
        // The whole line is compared, so the check catches this exact wording only; a reworded
        // wrong meaning needs a row of its own. It would also hold for an empty listing, which is
        // why CCM is looked up again below.
        EXPECT_EQ(std::find(l.lines.begin(), l.lines.end(), c.wrongLine), l.lines.end()) << c.text;
    }
    // The meaning these letters do have stays.
    const AcronymListing ccm = ListAcronyms("CCM");
    EXPECT_NE(std::find(ccm.lines.begin(), ccm.lines.end(), "CCM = Comprehensive Component Monitor"), ccm.lines.end());
}
