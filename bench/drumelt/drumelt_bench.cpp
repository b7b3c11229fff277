// The map search and the post builder, each beside a baseline in the same run:
// listing the folder once, and reading the same files into lines.
#include <benchmark/benchmark.h>
#include <wx/init.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "drumelt_text.h"
#include "file_drumelt.h"
#include "test_util.h"

namespace {

namespace fs = std::filesystem;
using drumelt::FileDrumelt;
using drumelt::FromPath;

const char* const kVin = "WVWZZZ1KZAW123456";

wxString Address(int i) { return wxString::Format("%02X", i + 1); }

// 20,000 files: for each of 60 modules ten adaptation and ten measuring maps
// of the report's VIN, the rest maps of other vehicles and a few readme files.
struct SearchFolder {
    testutil::TempDir dir;
    wxString report;
    SearchFolder() {
        std::string report_text = std::string("VIN: ") + kVin + "\n";
        int files = 0;
        for (int m = 0; m < 60; ++m) {
            report_text += "Address " + Address(m).utf8_string() + ": Module\n";
            for (int d = 0; d < 10; ++d) {
                for (const char* kind : {"adpmap", "blockmap"}) {
                    char name[128];
                    std::snprintf(name, sizeof name, "%s-%s-%s-2024-%02d-01.csv", kind, Address(m).utf8_str().data(),
                                  kVin, d + 1);
                    dir.Write(name, "x\n");
                    ++files;
                }
            }
        }
        for (int i = 0; files < 20000; ++i, ++files) {
            char name[128];
            std::snprintf(name, sizeof name, "adpmap-%02X-WVWZZZ1KZAW%06d-2024-01-01.csv", i % 60 + 1, i);
            dir.Write(i % 1000 == 0 ? "readme" + std::to_string(i) + ".txt" : std::string(name), "x\n");
        }
        report = FromPath(dir.Write("report.txt", report_text));
    }
};

SearchFolder& Search() {
    static SearchFolder folder;
    return folder;
}

void BM_ListFolderOnce(benchmark::State& state) {
    const fs::path folder = Search().dir.path();
    for (auto _ : state) {
        std::vector<wxString> names;
        for (const auto& entry : fs::directory_iterator(folder)) names.push_back(FromPath(entry.path().filename()));
        benchmark::DoNotOptimize(names.data());
    }
}
BENCHMARK(BM_ListFolderOnce)->Unit(benchmark::kMillisecond);

void BM_FindMaps(benchmark::State& state) {
    const wxString folder = FromPath(Search().dir.path()) + drumelt::PathSeparator();
    FileDrumelt collector;
    collector.ReadVin(Search().report);
    for (auto _ : state) benchmark::DoNotOptimize(collector.FindMaps(Search().report, folder, false, false));
    state.counters["maps"] = static_cast<double>(collector.mapFiles.size());
}
BENCHMARK(BM_FindMaps)->Unit(benchmark::kMillisecond);

class NoClipboard : public drumelt::ClipboardTarget {
public:
    bool SetText(const wxString& text) override {
        benchmark::DoNotOptimize(text.length());
        return true;
    }
};

// A report and six maps of about 56,000 characters each (336,000 in all).
struct PostFiles {
    testutil::TempDir dir;
    wxString report;
    std::vector<wxString> maps;
    PostFiles() {
        std::string report_text = std::string("VIN: ") + kVin + "\n";
        for (int i = 0; i < 400; ++i) report_text += "Address 09: Cent. Elect. [J519]   Labels: 1K0-937-08x-09.clb\n";
        report = FromPath(dir.Write("report.txt", report_text));
        for (int m = 0; m < 6; ++m) {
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
    }
};

PostFiles& Post() {
    static PostFiles files;
    return files;
}

void BM_ReadPostFiles(benchmark::State& state) {
    for (auto _ : state) {
        size_t lines = drumelt::ReadTextLines(Post().report).size();
        for (const wxString& map : Post().maps) lines += drumelt::ReadTextLines(map).size();
        benchmark::DoNotOptimize(lines);
    }
}
BENCHMARK(BM_ReadPostFiles)->Unit(benchmark::kMillisecond);

void BM_BuildPost(benchmark::State& state) {
    NoClipboard clipboard;
    FileDrumelt collector;
    collector.SetClipboard(&clipboard);
    collector.vin = kVin;
    const wxString folder = FromPath(Post().dir.path()) + drumelt::PathSeparator();
    for (auto _ : state) benchmark::DoNotOptimize(collector.BuildPost(Post().report, folder, Post().maps));
    state.counters["segments"] = static_cast<double>(collector.segments.size());
}
BENCHMARK(BM_BuildPost)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    wxInitializer wx;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
