#pragma once
// Two channel files of one control module lined up by channel: file A (the
// larger) fills the left columns, each line of file B is paired with the A row
// of its channel, B lines without an A row are listed at the bottom.
//
// CompareJob does the work in steps, reading the files too, so the window can
// keep its progress bar moving and stay responsive on large files: construct
// it with both files (or their lines), call Step until it returns true, then
// read Rows() and Messages().
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/ansi_text_file.h"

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

// Reads a channel file one raw line at a time: what each line gives, if
// anything, by the heading-block rules.
class ChannelFileParser {
public:
    std::optional<ChannelLine> Feed(const std::string& raw);
    bool HeadingMissing() const { return headingMissing_; }

private:
    enum class State { Lines, InBlock, AfterDropped };
    State state_ = State::Lines;
    int blocks_ = 0;
    bool headingMissing_ = false;
};
ChannelFile ReadChannelFile(const std::vector<std::string>& rawLines);

constexpr int kProgressMax = 2000;

class CompareJob {
public:
    // Lines already read.
    CompareJob(const std::vector<std::string>& linesA, const std::vector<std::string>& linesB);
    // Reads the files itself, a slice of lines in each Step; Opened() tells
    // whether both could be opened.
    CompareJob(const std::filesystem::path& fileA, const std::filesystem::path& fileB);
    bool Opened() const { return opened_; }

    // Handles up to `budget` lines of the files; true once the comparison is complete.
    bool Step(size_t budget);
    bool Done() const { return done_; }
    // 1 to 1000 while file A is read, 1000 to 2000 while B is read and paired.
    int Progress() const;

    // The grid: A rows with their partners, then the B lines without one.
    const std::vector<CompareRow>& Rows() const { return rows_; }
    // Messages for the user (Windows-1252), each at most once.
    const std::vector<std::string>& Messages() const { return messages_; }

private:
    // One file's lines, from memory or read from the file as they are needed.
    class Source {
    public:
        explicit Source(std::vector<std::string> lines) : lines_(std::move(lines)) {}
        explicit Source(const std::filesystem::path& path);
        bool Opened() const { return opened_; }
        enum class Got { Line, Nothing, End };
        // Takes one raw line of the file.
        Got Next(ChannelLine& line);
        double Fraction() const;
        bool HeadingMissing() const { return parser_.HeadingMissing(); }

    private:
        std::vector<std::string> lines_;
        size_t next_ = 0;
        bool fromFile_ = false;
        bool opened_ = true;
        AnsiLineStream stream_;
        std::string raw_;
        ChannelFileParser parser_;
    };

    enum class Role { Heading, Data };
    void LayOutA(const ChannelLine& line);
    void PairB(const ChannelLine& line);
    void PairHeading();
    bool Eligible(size_t row) const;
    void Pair(size_t row, const ChannelLine& line);
    void Finish();

    Source a_, b_;
    bool opened_ = true;
    bool aRead_ = false;
    bool bRead_ = false;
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
