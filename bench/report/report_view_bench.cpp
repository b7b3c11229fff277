// From drop to shown: a generated Fullsweep report of 5 MB and of 50 MB is
// dropped on the main window, the dispatcher's tick opens it and the window is
// painted; the baseline is the report reader alone on the same file in the
// same run. Needs a display (run it under xvfb-run); the ratio is what counts.
#include <benchmark/benchmark.h>
#include <wx/app.h>
#include <wx/init.h>

#include <chrono>
#include <clocale>
#include <cstdio>
#include <filesystem>
#include <map>
#include <random>
#include <string>

#include "app/app_state.h"
#include "main/main_window.h"
#include "main/program_windows.h"
#include "report/report_reader.h"
#include "platform/dialogs.h"
#include "platform/shell_open.h"
#include "report_generator.h"

namespace {

using namespace ostrevik;

std::map<int, std::filesystem::path> g_reports;  // by size in MB
std::map<std::string, double> g_ms;               // mean per iteration, by name

void Pump() {
    for (int i = 0; i < 3; ++i) {
        wxTheApp->ProcessPendingEvents();
        while (wxTheApp->Pending()) wxTheApp->Dispatch();
    }
}

void Record(benchmark::State& state, const std::string& name, double totalSeconds) {
    g_ms[name] = totalSeconds * 1000.0 / static_cast<double>(state.iterations());
}

void BM_ReadReport(benchmark::State& state) {
    const auto& path = g_reports.at(static_cast<int>(state.range(0)));
    double total = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        OstrevikState st;
        ReportResult r = ReadReport(path, st);
        benchmark::DoNotOptimize(r.lines.data());
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    Record(state, "read" + std::to_string(state.range(0)), total);
}

void BM_DropToShown(benchmark::State& state) {
    const auto& path = g_reports.at(static_cast<int>(state.range(0)));
    MainWindow* w = Windows().Main;
    double total = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        w->WMDropFiles({path.string()});
        w->Timer1Timer();
        w->Update();
        Pump();
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.PauseTiming();
        AppState().ShownScanFileName.clear();
        state.ResumeTiming();
    }
    Record(state, "shown" + std::to_string(state.range(0)), total);
}

BENCHMARK(BM_ReadReport)->Arg(5)->Arg(50)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_DropToShown)->Arg(5)->Arg(50)->Unit(benchmark::kMillisecond)->MinTime(2.0);

class BenchApp : public wxApp {
public:
    bool OnInit() override { return true; }
};

}  // namespace

int main(int argc, char** argv) {
    std::random_device rd;
    auto dir = std::filesystem::temp_directory_path() / ("ostrevik-view-bench-" + std::to_string(rd()));
    std::filesystem::create_directories(dir / "Logs");
    for (int mb : {5, 50}) {
        g_reports[mb] = dir / "Logs" / ("Fullsweep-WVWZZZ1KZAW12345" + std::to_string(mb % 10) + ".txt");
        benchbase::WriteReport(g_reports[mb], static_cast<size_t>(mb) * 1000u * 1000u);
    }
    benchmark::Initialize(&argc, argv);

    wxApp::SetInstance(new BenchApp());
    int wxArgc = 1;
    char* wxArgv[] = {argv[0], nullptr};
    if (!wxEntryStart(wxArgc, wxArgv)) {
        std::fprintf(stderr, "no display: run under xvfb-run\n");
        return 1;
    }
    wxTheApp->CallOnInit();
    std::setlocale(LC_NUMERIC, "C");
    ScopedScriptedDialogs dialogs;
    ScopedRecordingShell shell;
    AppState().ProgramFolder = dir;
    CreateProgramWindows({});
    Windows().Main->Timer1.Stop();
    Windows().Main->Show();
    Pump();

    benchmark::RunSpecifiedBenchmarks();
    for (int mb : {5, 50}) {
        std::string r = "read" + std::to_string(mb), s = "shown" + std::to_string(mb);
        if (g_ms.count(r) && g_ms.count(s))
            std::printf("%d MB report: drop to shown %.0f ms, reader %.0f ms, ratio %.2f\n", mb, g_ms[s], g_ms[r],
                        g_ms[s] / g_ms[r]);
    }

    Windows().Main->Destroy();
    Pump();
    wxEntryCleanup();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    benchmark::Shutdown();
    return 0;
}
