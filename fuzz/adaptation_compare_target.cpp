// The comparison window's road: two channel files dropped as a pair, the
// larger one on the left, both read as the window reads them, compared step
// by step. The input is the first file, then "\n=====\n", then the second;
// each begins with its file name line.
//
// The grid must hold every line of file A in its own row, in order; every
// line of file B once (beside an A row or listed at the bottom); and no row
// may pair a line with another channel's. The channel of a name is decided
// here by its own reading of the kinds and keys, not by the code under test.
#include "ostrevik_fuzz.h"

#include <algorithm>

#include "platform/ansi_text_file.h"
#include "viewers/adaptation_compare.h"

using namespace ostrevik;
using namespace ostrevik::cmp;

namespace {

bool Holds(std::string_view text, std::string_view what) { return text.find(what) != std::string_view::npos; }

// The 9 characters that start 9 after the first `id` of x.
std::string_view After(std::string_view x, std::string_view id) {
    const size_t at = x.find(id) + 9;
    return at < x.size() ? x.substr(at, 9) : std::string_view();
}

int Kind(std::string_view x) {
    if (Holds(x, "IDE")) {
        const std::string_view w = After(x, "IDE");
        if (Holds(w, "SFT")) return 7;
        if (Holds(w, "MAS")) return 6;
        if (Holds(w, "ENG")) return 5;
        if (Holds(w, "IDE")) return 4;
        return 1;
    }
    if (Holds(x, "MAS")) {
        const std::string_view w = After(x, "MAS");
        if (Holds(w, "ENG")) return 9;
        if (Holds(w, "MAS")) return 8;
        return 2;
    }
    if (Holds(x, "ENG")) return Holds(After(x, "ENG"), "ENG") ? 10 : 3;
    return 0;
}

// The channel a name stands for: its key for its own kind (a name with none
// of IDE, MAS and ENG, such as an SFT name, keyed like one identifier); a
// name without a key is a channel of its own.
std::string Channel(std::string_view x) {
    const int kind = Kind(x);
    std::string key;
    if (kind <= 3) {
        const size_t dash = x.find('-');
        if (dash != std::string_view::npos) key = std::string(x.substr(0, dash + 1));
    } else if (kind >= 4) {
        const size_t dash = x.find('-');  // 0-based; the rule's position is one more
        const size_t from = (dash == std::string_view::npos || dash + 1 <= 9) ? 9 : 10;
        const std::string_view t = from < x.size() ? x.substr(from) : std::string_view();
        const size_t inT = t.find('-');
        key = std::string(x.substr(0, std::min(x.size(), (inT == std::string_view::npos ? 0 : inT + 1) + 9)));
    }
    return key.empty() ? std::string(x) : key;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::ClearWorkFolder();
    const auto [firstPart, secondPart] = fuzz::SplitTwo(fuzz::Bytes(data, size));
    const fuzz::NamedFile first = fuzz::SplitName(firstPart, "adpmap-5f-WVWZZZAUZKW000017-1.csv");
    fuzz::NamedFile second = fuzz::SplitName(secondPart, "adpmap-5f-WVWZZZAUZKW000017-2.csv");
    if (second.name == first.name) second.name += "-2";
    const auto firstPath = fuzz::WriteInput(first.name, first.content);
    const auto secondPath = fuzz::WriteInput(second.name, second.content);

    const Sides sides = ChooseSides(firstPath, secondPath);
    FUZZ_CHECK(sides.a != sides.b, "two files, two sides");
    std::vector<std::string> a, b;
    FUZZ_CHECK(ReadAnsiLines(sides.a, a) && ReadAnsiLines(sides.b, b), "both files read");
    CompareJob job(a, b);
    int lastProgress = 0;
    size_t steps = 0;
    while (!job.Step(7)) {
        FUZZ_CHECK(++steps < 1000000, "the comparison ends");
        FUZZ_CHECK(job.Progress() >= lastProgress, "the progress never goes back");
        lastProgress = job.Progress();
    }

    const std::vector<CompareRow>& rows = job.Rows();
    const ChannelFile fileA = ReadChannelFile(a), fileB = ReadChannelFile(b);
    // The grid ends with its last row that shows text.
    size_t shownA = fileA.lines.size();
    while (shownA > 0 && !fileA.lines[shownA - 1].heading && fileA.lines[shownA - 1].name.empty() &&
           fileA.lines[shownA - 1].value.empty())
        --shownA;
    FUZZ_CHECK(rows.size() >= shownA, "every line of A has its row");
    for (size_t r = 0; r < fileA.lines.size() && r < rows.size(); ++r) {
        const ChannelLine& line = fileA.lines[r];
        if (line.heading) continue;
        FUZZ_CHECK(rows[r][0] == line.name && rows[r][1] == line.value, "A's lines stand in order, one per row");
    }
    // B's lines: beside their channel's A row, or at the bottom.
    std::vector<std::pair<std::string, std::string>> placed, expected;
    for (size_t r = 0; r < rows.size(); ++r) {
        const CompareRow& row = rows[r];
        const bool aRow = r < fileA.lines.size();
        if (aRow && fileA.lines[r].heading) continue;
        if (!aRow) FUZZ_CHECK(row[0].empty() && row[1].empty(), "rows below A hold B's lines only");
        if (row[2] == "-----" && row[3] == "-----") continue;
        if (row[2].empty() && row[3].empty()) continue;  // no partner, or one that shows nothing
        // Lines no A row took stand below the last row that shows text, so
        // they can fill A rows that show nothing: no pairing there.
        if (aRow && !(row[0].empty() && row[1].empty()))
            FUZZ_CHECK(Channel(row[0]) == Channel(row[3]), "no row pairs a line with another channel's");
        placed.emplace_back(row[3], row[2]);
    }
    for (const ChannelLine& line : fileB.lines)
        if (!line.heading && !(line.name.empty() && line.value.empty())) expected.emplace_back(line.name, line.value);
    std::sort(placed.begin(), placed.end());
    std::sort(expected.begin(), expected.end());
    FUZZ_CHECK(std::includes(expected.begin(), expected.end(), placed.begin(), placed.end()),
               "every shown B line is a line of B, shown once");
    if (rows.size() - fileA.lines.size() < 50)
        FUZZ_CHECK(placed == expected, "every line of B is shown");
    return 0;
}
