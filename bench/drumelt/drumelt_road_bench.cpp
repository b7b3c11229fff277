// The wait a Drumelt user has, beside a baseline in the same run: choosing a
// report (reading it for the VIN and the module addresses, searching the map
// folder) and Copy! (building the post, writing ChannelMapsPost.txt and
// handing segment 1 to the real clipboard, read back as the program checks
// it), against reading the same report and maps and writing the post's bytes.
// Reports of 1, 10 and 50 MB in UTF-8 with sixty modules and an ISO-8859-1
// adaptation map of about 20 kB for each. Needs a display (run it under
// xvfb-run); the ratio is what counts.
#include <benchmark/benchmark.h>
#include <wx/app.h>
#include <wx/init.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "collector.h"
#include "drumelt_text.h"
#include "test_util.h"
#include "wx_clipboard_target.h"
#include "../bench_gui.h"

namespace {

namespace fs = std::filesystem;
using drumelt::FileDrumelt;
using drumelt::FromPath;

const char* const kVin = "WVWZZZ1KZAW123456";
constexpr int kModules = 60;

std::string Address(int i) {
    char text[16];
    std::snprintf(text, sizeof text, "%02X", i + 1);
    return text;
}

struct RoadFiles {
    testutil::TempDir dir;
    wxString folder;
    wxString report;
    std::vector<fs::path> inputs;  // the report and the maps
    uintmax_t postBytes = 0;
    explicit RoadFiles(int megabytes) {
        folder = FromPath(dir.path()) + drumelt::PathSeparator();
        std::string text = std::string("Pelorn Fullsweep\r\nVIN: ") + kVin + "   Mileage: 123456 km\r\n";
        for (int m = 0; m < kModules; ++m)
            text += "Address " + Address(m) + ": Cent. Elect. [J519]   Labels: 1K0-937-08x-" + Address(m) + ".clb\r\n";
        const size_t size = static_cast<size_t>(megabytes) << 20;
        for (int i = 0; text.size() < size; ++i) {
            char line[160];
            std::snprintf(line, sizeof line,
                          "   %05d - Temperature sensor [G%d] \xc2\xb0" "C implausible signal   Freeze frame: %d\r\n",
                          i % 99999, i % 700, i);
            text += line;
        }
        report = FromPath(dir.Write("Fullsweep-" + std::string(kVin) + ".txt", text));
        inputs.push_back(drumelt::ToPath(report));
        for (int m = 0; m < kModules; ++m) {
            std::string map = ";Pelorn adaptation map [" + Address(m) + "]\r\n";
            for (int i = 0; map.size() < 20000; ++i) {
                char line[128];
                std::snprintf(line, sizeof line, "IDE%05d-MAS%05d,Channel [%d] temp\xb0,%d,,\xb0" "C,extra\r\n", i,
                              i + 1, i, i * 7);
                map += line;
            }
            map += "IDE01712-MAS01779,Key serial,A1B2C3D4,\r\n";
            inputs.push_back(dir.Write("adpmap-" + Address(m) + "-" + kVin + "-2024-01-01.csv", map));
        }
    }
};

RoadFiles& Files(int megabytes) {
    static std::map<int, std::unique_ptr<RoadFiles>> made;
    auto& files = made[megabytes];
    if (!files) files = std::make_unique<RoadFiles>(megabytes);
    return *files;
}

// Choosing the report and pressing Copy!, as the window does.
void BM_ChooseReportAndCopy(benchmark::State& state) {
    RoadFiles& files = Files(static_cast<int>(state.range(0)));
    drumelt::WxClipboardTarget clipboard;
    FileDrumelt collector;
    collector.SetClipboard(&clipboard);
    for (auto _ : state) {
        collector.ReadVin(files.report);
        if (!collector.IsVinValid()) state.SkipWithError("no VIN");
        const uint32_t found = collector.FindMaps(files.report, files.folder, false, false);
        std::vector<size_t> rows(found);
        for (size_t i = 0; i < rows.size(); ++i) rows[i] = i;
        benchmark::DoNotOptimize(collector.BuildPostOfRows(files.report, files.folder, rows));
        if (found != kModules || !collector.lastCopyOk || !collector.postFileWritten)
            state.SkipWithError("the road did not go through");
    }
    files.postBytes = fs::file_size(files.dir / drumelt::kPostFileName);
    state.counters["segments"] = static_cast<double>(collector.segments.size());
    state.counters["clipboard_MB"] = static_cast<double>(collector.segments.at(0).size()) / (1 << 20);
}

// What any such wait holds: reading the report and the maps, and writing the post's bytes.
void BM_ReadFilesWritePostBytes(benchmark::State& state) {
    RoadFiles& files = Files(static_cast<int>(state.range(0)));
    if (files.postBytes == 0) state.SkipWithError("run BM_ChooseReportAndCopy first");
    const fs::path out = files.dir / "baseline.txt";
    for (auto _ : state) {
        std::string bytes;
        bytes.reserve(static_cast<size_t>(files.postBytes) + 4096);
        for (const fs::path& input : files.inputs) {
            std::FILE* f = std::fopen(input.c_str(), "rb");
            char buffer[65536];
            for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;) bytes.append(buffer, n);
            std::fclose(f);
        }
        bytes.resize(static_cast<size_t>(files.postBytes), 'x');
        std::FILE* f = std::fopen(out.c_str(), "wb");
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
        benchmark::DoNotOptimize(bytes.data());
    }
}

// Two seconds each, so that the 50 MB road runs many times and the first,
// which finds no memory to use again, weighs little.
BENCHMARK(BM_ChooseReportAndCopy)->Arg(1)->Arg(10)->Arg(50)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);
BENCHMARK(BM_ReadFilesWritePostBytes)->Arg(1)->Arg(10)->Arg(50)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (!benchgui::StartWx(argv[0])) return 1;
    benchmark::RunSpecifiedBenchmarks();
    wxEntryCleanup();
    benchmark::Shutdown();
    return 0;
}
