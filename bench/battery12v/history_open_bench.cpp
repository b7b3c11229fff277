// Opening a battery history file whose records hold one line of 1 MB and one
// of 10 MB (fields of a few characters each, as a module writes them), up to
// showing the first line of each of the two records, against a baseline that
// only reads the same file and splits it into lines. The file is written to
// a temporary folder at start and removed at the end; the ratio of the two
// times is what counts.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "battery12v/history_session.h"
#include "platform/ansi_text_file.h"

namespace {

using namespace ostrevik;

std::filesystem::path g_history;

// A record line of about `bytes` characters: a date, then fields of four
// digits, each ended by a "*".
std::string LongLine(size_t bytes) {
    std::string line = "2023-01-05-10:00*";
    line.reserve(bytes + 8);
    for (int k = 0; line.size() < bytes; k = (k + 1) % 10000) {
        const std::string digits = std::to_string(k);
        line += std::string(4 - digits.size(), '0') + digits + "*";
    }
    return line + "0001";
}

void WriteHistory(const std::filesystem::path& path) {
    std::ofstream out(path, std::ios::binary);
    out << ";Tuesday,07,February,2023,10:25:45\r\n"
           ";Address 19: Gateway\r\n"
           ";   Component and/or Version: J533  Gateway   H05 1230\r\n"
           ";   Control Module Part Number: 5Q0 907 530 Q\r\n"
           ";\r\n"
           "\r\n";
    out << "Record 12/18: Start-Stop\r\n" << LongLine(1'000'000) << "\r\n";
    for (int k = 1; k <= 5; ++k) out << "2023-01-0" << k << "-07:10*0-0-0-0-1-0-0-0*0012\r\n";
    out << "\r\nRecord 15/18: Unknown values\r\n" << LongLine(10'000'000) << "\r\n";
    for (int k = 1; k <= 5; ++k) out << "2023-02-0" << k << "-10:00*12.4*55*1*2*3*4*5*006\r\n";
    out << "\r\n";
}

void BM_ReadLines(benchmark::State& state) {
    for (auto _ : state) {
        std::vector<std::string> lines;
        ReadAnsiLines(g_history, lines);
        benchmark::DoNotOptimize(lines.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(std::filesystem::file_size(g_history)));
}

// What the window does: read the file, open it (the first record and its
// first line are shown), then choose the second record (its first line).
void BM_OpenAndShowLongLines(benchmark::State& state) {
    size_t shown = 0;
    for (auto _ : state) {
        std::vector<std::string> lines;
        ReadAnsiLines(g_history, lines);
        bat::HistorySession session;
        const bat::BatteryHistory& file = session.Open(g_history.filename().string(), lines);
        for (size_t record = 0; record < file.RecordOrder.size(); ++record) {
            session.RecordChange(static_cast<int>(record));
            const auto choice = session.ChooseLine(0, bat::CivilDate{2023, 3, 1});
            shown += choice.result.fields[2].size();
        }
        benchmark::DoNotOptimize(shown);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(std::filesystem::file_size(g_history)));
}

BENCHMARK(BM_ReadLines)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_OpenAndShowLongLines)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) {
    std::random_device rd;
    auto dir = std::filesystem::temp_directory_path() / ("ostrevik-history-bench-" + std::to_string(rd()));
    std::filesystem::create_directories(dir);
    g_history = dir / "Hist-19-5Q0-907-530-Q-2023-02-07.txt";
    WriteHistory(g_history);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    return 0;
}
