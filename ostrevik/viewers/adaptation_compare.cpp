#include "viewers/adaptation_compare.h"

#include <algorithm>
#include <system_error>

#include "platform/pascal_text.h"
#include "resources/strings_viewers.h"

namespace ostrevik::cmp {

namespace fs = std::filesystem;
namespace tv = txt::view;

namespace {

bool Has(std::string_view needle, std::string_view text) { return Pos(needle, text) > 0; }

// The 9 characters that start 9 after the first occurrence of id.
std::string WindowAfter(std::string_view x, std::string_view id) { return Copy(x, Pos(id, x) + 9, 9); }

bool IsDataLine(std::string_view line) {
    return Has("IDE", line) || Has("ENG", line) || Has("MAS", line) || Has("SFT", line);
}

}  // namespace

int ClassifyChannelName(std::string_view x) {
    if (Has("IDE", x)) {
        const std::string w = WindowAfter(x, "IDE");
        if (Has("SFT", w)) return 7;
        if (Has("MAS", w)) return 6;
        if (Has("ENG", w)) return 5;
        if (Has("IDE", w)) return 4;
        return 1;
    }
    if (Has("MAS", x)) {
        const std::string w = WindowAfter(x, "MAS");
        if (Has("ENG", w)) return 9;
        if (Has("MAS", w)) return 8;
        return 2;
    }
    if (Has("ENG", x)) return Has("ENG", WindowAfter(x, "ENG")) ? 10 : 3;
    return 0;
}

std::string ChannelKey(std::string_view x, int kind) {
    const int dash = Pos("-", x);
    // One identifier (and the names with none of IDE, MAS, ENG, such as SFT
    // names): up to and including the first "-".
    if (kind <= 3) return dash > 0 ? Copy(x, 1, dash) : std::string();
    const std::string t = CopyFrom(x, dash <= 9 ? 10 : 11);
    return Copy(x, 1, Pos("-", t) + 9);
}

std::string PairingKey(std::string_view name) {
    std::string key = ChannelKey(name, ClassifyChannelName(name));
    // Names without a "-" pair only with the same name, never with each other.
    return key.empty() ? std::string(name) : key;
}

uintmax_t FindFileSize(const fs::path& path) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) return 0;
    const uintmax_t size = fs::file_size(path, ec);
    return ec ? 0 : size;
}

Sides ChooseSides(const fs::path& first, const fs::path& second) {
    if (FindFileSize(first) > FindFileSize(second)) return {first, second};
    return {second, first};
}

namespace {

ChannelLine DataLine(const std::string& line) {
    const int c1 = Pos(",", line);
    if (c1 == 0) return {false, line, ""};
    const int c2 = PosEx(",", line, c1 + 1);
    return {false, Copy(line, 1, c1 - 1), c2 > 0 ? Copy(line, c1 + 1, c2 - c1 - 1) : ""};
}

}  // namespace

std::optional<ChannelLine> ChannelFileParser::Feed(const std::string& line) {
    switch (state_) {
        case State::InBlock:
            // A heading block goes on while the lines hold a ";"; the first
            // line without one closes it and is dropped.
            if (Has(";", line)) return Has("SW", line) ? std::optional<ChannelLine>(ChannelLine{true, "", ""}) : std::nullopt;
            ++blocks_;
            state_ = State::AfterDropped;
            return std::nullopt;
        case State::AfterDropped:
            // The line after the dropped one is a data line whatever it
            // begins with: a ";" there opens no second block.
            state_ = State::Lines;
            return IsDataLine(line) ? std::optional<ChannelLine>(DataLine(line)) : std::nullopt;
        case State::Lines: break;
    }
    if (line.empty()) return std::nullopt;
    if (line[0] == ';') {
        state_ = State::InBlock;
        return Has("SW", line) ? std::optional<ChannelLine>(ChannelLine{true, "", ""}) : std::nullopt;
    }
    if (blocks_ == 0) headingMissing_ = true;
    return IsDataLine(line) ? std::optional<ChannelLine>(DataLine(line)) : std::nullopt;
}

ChannelFile ReadChannelFile(const std::vector<std::string>& raw) {
    ChannelFile file;
    ChannelFileParser parser;
    for (const std::string& line : raw)
        if (std::optional<ChannelLine> got = parser.Feed(line)) file.lines.push_back(std::move(*got));
    file.headingMissing = parser.HeadingMissing();
    return file;
}

CompareJob::Source::Source(const fs::path& path) : fromFile_(true) { opened_ = stream_.Open(path); }

CompareJob::Source::Got CompareJob::Source::Next(ChannelLine& line) {
    const std::string* raw = nullptr;
    if (fromFile_) {
        if (!opened_ || !stream_.ReadLine(raw_)) return Got::End;
        raw = &raw_;
    } else {
        if (next_ >= lines_.size()) return Got::End;
        raw = &lines_[next_++];
    }
    std::optional<ChannelLine> got = parser_.Feed(*raw);
    if (!got) return Got::Nothing;
    line = std::move(*got);
    return Got::Line;
}

double CompareJob::Source::Fraction() const {
    if (fromFile_) return stream_.Size() == 0 ? 1.0 : static_cast<double>(stream_.Position()) / stream_.Size();
    return lines_.empty() ? 1.0 : static_cast<double>(next_) / lines_.size();
}

CompareJob::CompareJob(const std::vector<std::string>& linesA, const std::vector<std::string>& linesB)
    : a_(linesA), b_(linesB) {}

CompareJob::CompareJob(const fs::path& fileA, const fs::path& fileB)
    : a_(fileA), b_(fileB), opened_(a_.Opened() && b_.Opened()) {}

int CompareJob::Progress() const {
    if (done_) return kProgressMax;
    if (!aRead_) return 1 + static_cast<int>(999 * std::min(a_.Fraction(), 1.0));
    return 1000 + static_cast<int>(999 * std::min(b_.Fraction(), 1.0));
}

bool CompareJob::Step(size_t budget) {
    ChannelLine line;
    for (; budget > 0 && !done_; --budget) {
        if (!aRead_) {
            switch (a_.Next(line)) {
                case Source::Got::Line: LayOutA(line); break;
                case Source::Got::Nothing: break;
                case Source::Got::End: aRead_ = true; break;
            }
        } else if (!bRead_) {
            switch (b_.Next(line)) {
                case Source::Got::Line: PairB(line); break;
                case Source::Got::Nothing: break;
                case Source::Got::End: bRead_ = true; break;
            }
        } else {
            Finish();
        }
    }
    return done_;
}

void CompareJob::LayOutA(const ChannelLine& line) {
    if (line.heading) {
        rows_.push_back({tv::MeasurementText1, tv::Value1, "", ""});
        roles_.push_back(Role::Heading);
    } else {
        rows_.push_back({line.name, line.value, "", ""});
        roles_.push_back(Role::Data);
        rowsByKey_[PairingKey(line.name)].push_back(rows_.size() - 1);
    }
    partnered_.push_back(false);
}

bool CompareJob::Eligible(size_t row) const { return roles_[row] == Role::Data && !partnered_[row]; }

void CompareJob::Pair(size_t row, const ChannelLine& line) {
    rows_[row][2] = line.value;
    rows_[row][3] = line.name;
    partnered_[row] = true;
}

void CompareJob::PairHeading() {
    // B's headings go beside A's heading rows, in order; a B heading beyond
    // them has no row to stand in and takes no data row's place.
    const size_t nA = roles_.size();
    for (size_t r = 0; r < nA; ++r) {
        if (roles_[r] != Role::Heading || partnered_[r]) continue;
        rows_[r][3] = tv::MeasurementText2;
        rows_[r][2] = tv::Value2;
        partnered_[r] = true;
        if (r == current_) ++current_;
        return;
    }
}

void CompareJob::PairB(const ChannelLine& line) {
    if (line.heading) {
        PairHeading();
        return;
    }
    const size_t nA = roles_.size();
    if (current_ >= nA) current_ = resume_;
    const std::string key = PairingKey(line.name);
    if (current_ < nA && Eligible(current_) && PairingKey(rows_[current_][0]) == key) {
        Pair(current_++, line);
        return;
    }
    if (current_ < nA) resume_ = current_;
    auto found = rowsByKey_.find(key);
    if (found == rowsByKey_.end()) {
        unmatched_.push_back(line);
        return;
    }
    // The first free A row of this channel below the current row; the free
    // rows passed over on the way are marked. A row that already has its
    // partner is never paired twice.
    const std::vector<size_t>& candidates = found->second;
    for (auto it = std::upper_bound(candidates.begin(), candidates.end(), current_); it != candidates.end(); ++it) {
        if (!Eligible(*it)) continue;
        for (size_t r = current_; r < *it; ++r)
            if (Eligible(r)) rows_[r][2] = rows_[r][3] = tv::NoPartner;
        Pair(*it, line);
        current_ = *it + 1;
        return;
    }
    // None below: a free row of this channel above it (the files list their
    // channels in another order) takes the line; the walk stays where it is.
    for (size_t row : candidates) {
        if (row > current_) break;
        if (!Eligible(row)) continue;
        Pair(row, line);
        return;
    }
    unmatched_.push_back(line);
}

void CompareJob::Finish() {
    // The B lines without a partner go below the last row holding text.
    while (!rows_.empty() && std::all_of(rows_.back().begin(), rows_.back().end(),
                                         [](const std::string& s) { return s.empty(); }))
        rows_.pop_back();
    for (const ChannelLine& line : unmatched_) rows_.push_back({"", "", line.value, line.name});
    if (a_.HeadingMissing() || b_.HeadingMissing()) messages_.push_back(tv::WrongAdaptationFormat);
    done_ = true;
}

}  // namespace ostrevik::cmp
