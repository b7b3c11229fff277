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

ChannelFile ReadChannelFile(const std::vector<std::string>& raw) {
    ChannelFile file;
    int blocks = 0;
    size_t i = 0;
    auto data = [&](const std::string& line) {
        if (!IsDataLine(line)) return;
        const int c1 = Pos(",", line);
        if (c1 == 0) {
            file.lines.push_back({false, line, ""});
            return;
        }
        const int c2 = PosEx(",", line, c1 + 1);
        file.lines.push_back({false, Copy(line, 1, c1 - 1), c2 > 0 ? Copy(line, c1 + 1, c2 - c1 - 1) : ""});
    };
    while (i < raw.size()) {
        const std::string& line = raw[i++];
        if (line.empty()) continue;
        if (line[0] != ';') {
            if (blocks == 0) file.headingMissing = true;
            data(line);
            continue;
        }
        // A heading block: it goes on while the lines hold a ";"; the first
        // line without one closes it and is dropped.
        std::string_view cur = line;
        for (;;) {
            if (Has("SW", cur)) file.lines.push_back({true, "", ""});
            if (i >= raw.size()) break;
            cur = raw[i++];
            if (!Has(";", cur)) break;
        }
        ++blocks;
    }
    return file;
}

CompareJob::CompareJob(const std::vector<std::string>& linesA, const std::vector<std::string>& linesB)
    : a_(ReadChannelFile(linesA)), b_(ReadChannelFile(linesB)) {
    if (a_.headingMissing || b_.headingMissing) messages_.push_back(tv::WrongAdaptationFormat);
}

int CompareJob::Progress() const {
    if (done_) return kProgressMax;
    if (nextA_ < a_.lines.size()) return 1 + static_cast<int>(999 * nextA_ / a_.lines.size());
    if (b_.lines.empty()) return 1000;
    return 1000 + static_cast<int>(1000 * nextB_ / b_.lines.size());
}

bool CompareJob::Step(size_t budget) {
    for (; budget > 0 && nextA_ < a_.lines.size(); --budget) LayOutA(a_.lines[nextA_++]);
    for (; budget > 0 && nextB_ < b_.lines.size(); --budget) PairB(b_.lines[nextB_++]);
    if (!done_ && nextA_ == a_.lines.size() && nextB_ == b_.lines.size()) Finish();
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
    done_ = true;
}

}  // namespace ostrevik::cmp
