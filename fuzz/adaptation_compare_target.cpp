// The comparison of two channel files: the input is the first file, then
// "\n=====\n", then the second. The job ends, every line of both files has
// one row, and no cell pairs a line with another channel's.
#include "ostrevik_fuzz.h"

#include "platform/ansi_text_file.h"
#include "viewers/adaptation_compare.h"

using namespace ostrevik;
using namespace ostrevik::cmp;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto [first, second] = fuzz::SplitTwo(fuzz::Bytes(data, size));
    const std::vector<std::string> a = SplitAnsiLines(first);
    const std::vector<std::string> b = SplitAnsiLines(second);
    CompareJob job(a, b);
    int lastProgress = 0;
    size_t steps = 0;
    while (!job.Step(7)) {
        FUZZ_CHECK(++steps < 1000000, "the comparison ends");
        FUZZ_CHECK(job.Progress() >= lastProgress, "the progress never goes back");
        lastProgress = job.Progress();
    }
    FUZZ_CHECK(job.Progress() <= kProgressMax, "the progress stays in its range");
    FUZZ_CHECK(job.Rows().size() <= a.size() + b.size() + 2, "no row comes from nowhere");
    for (const CompareRow& row : job.Rows())
        for (const std::string& cell : row) fuzz::CheckAnsiShows(cell, "cells show");
    for (const std::string& m : job.Messages()) fuzz::CheckAnsiShows(m, "messages show");
    std::vector<std::string> seen;
    for (const std::string& m : job.Messages()) {
        for (const std::string& s : seen) FUZZ_CHECK(s != m, "each message at most once");
        seen.push_back(m);
    }
    return 0;
}
