#pragma once
// Two channel files of one control module lined up by channel: file A (the
// larger) fills the left columns, each line of file B is paired with the A row
// of its channel, B lines without an A row are listed at the bottom.
//
// CompareJob does the work in steps, so the window can keep its progress bar
// moving and stay responsive on large files: construct it with both files'
// lines, call Step until it returns true, then read Rows() and Messages().
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace ostrevik::cmp {

// The kind 0 to 10 of a channel name by the identifiers it holds ("IDE",
// "MAS", "ENG", "SFT"): 1 to 3 for one identifier, 4 to 10 for compound names.
int ClassifyChannelName(std::string_view x);
// The pairing key of a name for a kind; empty when the rule finds no "-".
std::string ChannelKey(std::string_view x, int kind);
// The key the comparison pairs by: the name's key for its own kind, or the
// whole name when that key is empty.
std::string PairingKey(std::string_view name);

// The size of an ordinary file in bytes; 0 when there is none at the path.
uintmax_t FindFileSize(const std::filesystem::path& path);

struct Sides {
    std::filesystem::path a;  // the left side: the larger file
    std::filesystem::path b;
};
// File A is the first only when it is strictly larger than the second.
Sides ChooseSides(const std::filesystem::path& first, const std::filesystem::path& second);

constexpr int kColumns = 4;
using CompareRow = std::array<std::string, kColumns>;

// One file as the comparison sees it: heading lines holding "SW" and data
// lines (field 1, field 2), in file order.
struct ChannelLine {
    bool heading = false;
    std::string name;   // field 1: identifiers and channel text
    std::string value;  // field 2
};
struct ChannelFile {
    std::vector<ChannelLine> lines;
    bool headingMissing = false;  // a line came before the first ";" heading block
};
ChannelFile ReadChannelFile(const std::vector<std::string>& rawLines);

constexpr int kProgressMax = 2000;

class CompareJob {
public:
    CompareJob(const std::vector<std::string>& linesA, const std::vector<std::string>& linesB);

    // Handles up to `budget` lines; true once the comparison is complete.
    bool Step(size_t budget);
    bool Done() const { return done_; }
    // 1 to 1000 while file A is laid out, 1000 to 2000 while B is paired.
    int Progress() const;

    // The grid: A rows with their partners, then the B lines without one.
    const std::vector<CompareRow>& Rows() const { return rows_; }
    // Messages for the user (Windows-1252), each at most once.
    const std::vector<std::string>& Messages() const { return messages_; }

private:
    enum class Role { Heading, Data };
    void LayOutA(const ChannelLine& line);
    void PairB(const ChannelLine& line);
    void PairHeading();
    bool Eligible(size_t row) const;
    void Pair(size_t row, const ChannelLine& line);
    void Finish();

    ChannelFile a_, b_;
    size_t nextA_ = 0, nextB_ = 0;
    bool done_ = false;

    std::vector<CompareRow> rows_;
    std::vector<Role> roles_;             // per A row
    std::vector<bool> partnered_;         // per A row: holds its B line (or B's headings)
    std::unordered_map<std::string, std::vector<size_t>> rowsByKey_;  // A data rows, ascending
    size_t current_ = 0;
    size_t resume_ = 0;
    std::vector<ChannelLine> unmatched_;
    std::vector<std::string> messages_;
};

}  // namespace ostrevik::cmp
