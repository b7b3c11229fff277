// The map search and the post builder, each beside a baseline in the same run
// and on the same files, at two sizes ten times apart:
// - FindMaps against listing the folder and keeping the names that hold the VIN;
// - BuildPost against reading the same report and maps and writing as many
//   bytes as the post file holds;
// - a report that lists one address thousands of times (a post of that many
//   copies of its 200 kB map, far larger than the memory it is built in)
//   against reading the files and writing as many bytes a megabyte at a time,
//   with the build's peak memory beside the post's size.
#include <benchmark/benchmark.h>
#include <wx/init.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "collector.h"
#include "drumelt_text.h"
#include "test_util.h"

namespace {

namespace fs = std::filesystem;
using drumelt::FileDrumelt;
using drumelt::FromPath;

const char* const kVin = "WVWZZZ1KZAW123456";

std::string Address(int i) {
    char text[16];
    std::snprintf(text, sizeof text, "%02X", i + 1);
    return text;
}

// For each module ten adaptation and ten measuring maps of the report's VIN;
// the rest of the folder maps of other vehicles and a few readme files.
// Scale 1: 60 modules, 20,000 files; scale 10: 600 modules, 200,000 files.
struct SearchFolder {
    testutil::TempDir dir;
    wxString report;
    explicit SearchFolder(int scale) {
        const int modules = 60 * scale, files = 20000 * scale;
        std::string reportText = std::string("VIN: ") + kVin + "\n";
        int made = 0;
        auto touch = [this, &made](const std::string& name) {
            std::ofstream(dir / name, std::ios::binary);
            ++made;
        };
        for (int m = 0; m < modules; ++m) {
            reportText += "Address " + Address(m) + ": Module\n";
            for (int d = 0; d < 10; ++d)
                for (const char* kind : {"adpmap", "blockmap"})
                    touch(std::string(kind) + "-" + Address(m) + "-" + kVin + "-2024-" + std::to_string(10 + d) + ".csv");
        }
        for (int i = 0; made < files; ++i) {
            char name[128];
            std::snprintf(name, sizeof name, "adpmap-%02X-WVWZZZ1KZAW%06d-2024-01-01.csv", i % 60 + 1, i);
            touch(i % 1000 == 0 ? "readme" + std::to_string(i) + ".txt" : std::string(name));
        }
        report = FromPath(dir.Write("report.txt", reportText));
    }
};

// Each set of files is made once per scale, at its first use.
template <class Files>
Files& Made(int scale) {
    static std::map<int, std::unique_ptr<Files>> made;
    auto& files = made[scale];
    if (!files) files = std::make_unique<Files>(scale);
    return *files;
}

SearchFolder& Search(int scale) { return Made<SearchFolder>(scale); }

// What any search must do: list the folder and keep the plain files that hold the VIN.
void BM_ListAndKeepVinNames(benchmark::State& state) {
    const fs::path folder = Search(static_cast<int>(state.range(0))).dir.path();
    const std::string vin = kVin;
    for (auto _ : state) {
        std::vector<fs::path> kept;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
            const std::string name = entry.path().filename().native();
            if (name.find(vin) != std::string::npos && entry.is_regular_file()) kept.push_back(entry.path());
        }
        benchmark::DoNotOptimize(kept.data());
    }
}
BENCHMARK(BM_ListAndKeepVinNames)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

void BM_FindMaps(benchmark::State& state) {
    SearchFolder& search = Search(static_cast<int>(state.range(0)));
    const wxString folder = FromPath(search.dir.path()) + drumelt::PathSeparator();
    FileDrumelt collector;
    collector.ReadVin(search.report);
    for (auto _ : state) benchmark::DoNotOptimize(collector.FindMaps(search.report, folder, false, false));
    state.counters["maps"] = static_cast<double>(collector.mapFiles.size());
}
BENCHMARK(BM_FindMaps)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

class NoClipboard : public drumelt::ClipboardTarget {
public:
    bool SetText(std::string_view text) override {
        benchmark::DoNotOptimize(text.data());
        return true;
    }
};

// A report of 400 module lines and maps of about 56,000 characters each, with
// brackets, dropped columns and a redacted channel: scale 1 is six maps
// (336,000 characters, two segments), scale 10 sixty.
struct PostFiles {
    testutil::TempDir dir;
    wxString folder;
    wxString report;
    std::vector<wxString> maps;
    uintmax_t postBytes = 0;
    explicit PostFiles(int scale) {
        folder = FromPath(dir.path()) + drumelt::PathSeparator();
        std::string reportText = std::string("VIN: ") + kVin + "\n";
        for (int i = 0; i < 400; ++i) reportText += "Address 09: Cent. Elect. [J519]   Labels: 1K0-937-08x-09.clb\n";
        report = FromPath(dir.Write("report.txt", reportText));
        for (int m = 0; m < 6 * scale; ++m) {
            std::string text = ";Pelorn adaptation map [" + std::to_string(m) + "]\n";
            for (int i = 0; text.size() < 56000; ++i) {
                char line[128];
                std::snprintf(line, sizeof line, "IDE%05d-MAS%05d,Channel [%d] value,%d,,unit,extra\n", i, i + 1, i,
                              i * 7);
                text += line;
            }
            text += "IDE01712-MAS01779,Key serial,A1B2C3D4,\n";
            maps.push_back(FromPath(dir.Write("adpmap-" + std::to_string(m + 10) + "-" + kVin + "-1.csv", text)));
        }
        NoClipboard clipboard;
        FileDrumelt collector;
        collector.SetClipboard(&clipboard);
        collector.vin = kVin;
        collector.BuildPost(report, folder, maps);
        postBytes = fs::file_size(dir / drumelt::kPostFileName);
    }
};

PostFiles& Post(int scale) { return Made<PostFiles>(scale); }

// What any build must do: read the report and the maps, and write the post's bytes.
void BM_ReadFilesWritePostBytes(benchmark::State& state) {
    PostFiles& files = Post(static_cast<int>(state.range(0)));
    std::vector<fs::path> inputs{drumelt::ToPath(files.report)};
    for (const wxString& map : files.maps) inputs.push_back(drumelt::ToPath(map));
    const fs::path out = files.dir / "baseline.txt";
    for (auto _ : state) {
        std::string bytes;
        bytes.reserve(static_cast<size_t>(files.postBytes) + 4096);
        for (const fs::path& input : inputs) {
            std::FILE* f = std::fopen(input.c_str(), "rb");
            char buffer[65536];
            for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;) bytes.append(buffer, n);
            std::fclose(f);
        }
        bytes.resize(files.postBytes, 'x');
        std::FILE* f = std::fopen(out.c_str(), "wb");
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
        benchmark::DoNotOptimize(bytes.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * files.postBytes));
}
BENCHMARK(BM_ReadFilesWritePostBytes)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

void BM_BuildPost(benchmark::State& state) {
    PostFiles& files = Post(static_cast<int>(state.range(0)));
    NoClipboard clipboard;
    FileDrumelt collector;
    collector.SetClipboard(&clipboard);
    collector.vin = kVin;
    for (auto _ : state) benchmark::DoNotOptimize(collector.BuildPost(files.report, files.folder, files.maps));
    state.counters["segments"] = static_cast<double>(collector.segments.size());
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * files.postBytes));
}
BENCHMARK(BM_BuildPost)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

// The largest resident size since the last reset, in bytes (Linux).
long PeakResident() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6)) * 1024;
    return 0;
}
void ResetPeakResident() { std::ofstream("/proc/self/clear_refs") << "5"; }

// A report that lists address 09 `repeats` times, and its one 200 kB map.
struct LongPostFiles {
    testutil::TempDir dir;
    wxString folder;
    wxString report;
    std::vector<fs::path> inputs;
    explicit LongPostFiles(int repeats) {
        folder = FromPath(dir.path()) + drumelt::PathSeparator();
        std::string reportText = std::string("VIN: ") + kVin + "\n";
        for (int i = 0; i < repeats; ++i) reportText += "Address 09: Cent. Elect. [J519]\n";
        report = FromPath(dir.Write("report.txt", reportText));
        std::string map = ";Pelorn adaptation map [09]\n";
        for (int i = 0; map.size() < 200000; ++i) {
            char line[128];
            std::snprintf(line, sizeof line, "IDE%05d-MAS%05d,Channel [%d] value,%d,,unit,extra\n", i, i + 1, i, i * 7);
            map += line;
        }
        inputs = {drumelt::ToPath(report), dir.Write(std::string("adpmap-09-") + kVin + "-1.csv", map)};
    }
};

LongPostFiles& LongPost(int repeats) { return Made<LongPostFiles>(repeats); }
// The size of the post each long build wrote, for its baseline.
std::map<int, uintmax_t> longPostBytes;

void BM_LongPost(benchmark::State& state) {
    LongPostFiles& files = LongPost(static_cast<int>(state.range(0)));
    NoClipboard clipboard;
    FileDrumelt collector;
    collector.SetClipboard(&clipboard);
    long growth = 0;
    for (auto _ : state) {
        collector.ReadVin(files.report);
        const uint32_t found = collector.FindMaps(files.report, files.folder, false, false);
        std::vector<size_t> rows(found);
        for (size_t i = 0; i < rows.size(); ++i) rows[i] = i;
        ResetPeakResident();
        const long before = PeakResident();
        benchmark::DoNotOptimize(collector.BuildPostOfRows(files.report, files.folder, rows));
        growth = std::max(growth, PeakResident() - before);
        if (!collector.postFileWritten) state.SkipWithError("the post was not written");
    }
    const uintmax_t postBytes = fs::file_size(files.dir / drumelt::kPostFileName);
    longPostBytes[static_cast<int>(state.range(0))] = postBytes;
    state.counters["post_MB"] = static_cast<double>(postBytes) / (1 << 20);
    state.counters["peak_growth_MB"] = static_cast<double>(growth) / (1 << 20);
    state.counters["segments"] = static_cast<double>(collector.segments.size());
}
BENCHMARK(BM_LongPost)->Arg(2000)->Arg(5000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_LongPostBaseline(benchmark::State& state) {
    LongPostFiles& files = LongPost(static_cast<int>(state.range(0)));
    const fs::path out = files.dir / "baseline.txt";
    if (longPostBytes[static_cast<int>(state.range(0))] == 0) state.SkipWithError("run BM_LongPost first");
    for (auto _ : state) {
        std::string bytes;
        for (const fs::path& input : files.inputs) {
            std::FILE* f = std::fopen(input.c_str(), "rb");
            char buffer[65536];
            for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;) bytes.append(buffer, n);
            std::fclose(f);
        }
        bytes.resize(1 << 20, 'x');
        std::FILE* f = std::fopen(out.c_str(), "wb");
        for (uintmax_t left = longPostBytes[static_cast<int>(state.range(0))]; left > 0;) {
            const size_t n = static_cast<size_t>(std::min<uintmax_t>(left, bytes.size()));
            std::fwrite(bytes.data(), 1, n, f);
            left -= n;
        }
        std::fclose(f);
    }
    fs::remove(out);
}
BENCHMARK(BM_LongPostBaseline)->Arg(2000)->Arg(5000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    wxInitializer wx;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
