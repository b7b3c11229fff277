// The report reader on a generated 50 MB Fullsweep report (many modules and
// faults), against a baseline that only reads the same file and splits it into
// one std::string per line (at LF, a CR before it dropped). The report is written to a temporary folder at start and removed at
// the end; the ratio of the two times is what counts.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

#include "report/report_reader.h"
#include "platform/pascal_text.h"
#include "report_generator.h"

namespace {

using namespace ostrevik;

std::filesystem::path g_report;

void BM_SplitLines(benchmark::State& state) {
    for (auto _ : state) {
        std::ifstream in(g_report, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::vector<std::string> lines;
        size_t at = 0;
        while (at < bytes.size()) {
            size_t end = bytes.find('\n', at);
            if (end == std::string::npos) end = bytes.size();
            size_t stop = end > at && bytes[end - 1] == '\r' ? end - 1 : end;
            lines.emplace_back(bytes, at, stop - at);
            at = end + 1;
        }
        benchmark::DoNotOptimize(lines.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(std::filesystem::file_size(g_report)));
}

void BM_ReadReport(benchmark::State& state) {
    size_t codes = 0;
    for (auto _ : state) {
        OstrevikState st;
        ReportResult r = ReadReport(g_report, st);
        codes = r.faultCodes.size();
        benchmark::DoNotOptimize(r.lines.data());
    }
    state.counters["fault_codes"] = static_cast<double>(codes);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(std::filesystem::file_size(g_report)));
}

BENCHMARK(BM_SplitLines)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_ReadReport)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) {
    std::random_device rd;
    auto dir = std::filesystem::temp_directory_path() / ("ostrevik-report-bench-" + std::to_string(rd()));
    std::filesystem::create_directories(dir);
    g_report = dir / "Fullsweep-WVWZZZ1KZAW123456.txt";
    benchbase::WriteReport(g_report, 50u * 1000u * 1000u);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    double load[3] = {0, 0, 0};
    if (getloadavg(load, 3) == 3) std::printf("load average: %.2f %.2f %.2f\n", load[0], load[1], load[2]);
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    return 0;
}
