// The report-file search of the main window with 1,600 and 5,000 found
// reports: from the search button to every report listed in the job list,
// and the list's drop-down opened on the screen just after it was filled,
// each against the search itself (the worker's reading of the same Logs
// folder) in the same run. Needs a display (run it under xvfb-run); the ratio
// is what counts.
#include <benchmark/benchmark.h>
#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/utils.h>
#include <wx/init.h>

#include <chrono>
#include <clocale>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <string>

#include "app/app_state.h"
#include "main/main_window.h"
#include "main/program_windows.h"
#include "platform/dialogs.h"
#include "platform/shell_open.h"
#include "platform/wx_text.h"
#include "search/search.h"
#include "../bench_gui.h"

namespace {

using namespace ostrevik;
namespace fs = std::filesystem;

std::map<int, fs::path> g_folders;  // program folders by the number of reports
std::map<std::string, double> g_ms;

// The search's poll runs on a timer: an event loop is active while pumping.
void Pump() {
    wxEventLoop loop;
    wxEventLoopActivator active(&loop);
    for (int i = 0; i < 3; ++i) {
        wxTheApp->ProcessPendingEvents();
        while (loop.Pending()) loop.Dispatch();
    }
    wxMilliSleep(1);
}

void Record(benchmark::State& state, const std::string& name, double totalSeconds) {
    g_ms[name] = totalSeconds * 1000.0 / static_cast<double>(state.iterations());
}

// Reports whose names hold the search text, a few lines each.
void WriteReports(const fs::path& logs, int count) {
    fs::create_directories(logs);
    for (int i = 0; i < count; ++i) {
        std::ofstream out(logs / ("Log-GOLF-WVWZZZ1KZAW" + std::to_string(100000 + i) + ".txt"), std::ios::binary);
        out << "Fullsweep report " << i << "\r\nVIN: WVWZZZ1KZAW" << 100000 + i << "\r\n";
    }
}

void BM_Search(benchmark::State& state) {
    const fs::path logs = g_folders.at(static_cast<int>(state.range(0))) / "Logs";
    double total = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        int found = 0;
        SearchReportFiles(logs, "GOLF", [&](const FoundReport&) { ++found; });
        benchmark::DoNotOptimize(found);
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    Record(state, "search" + std::to_string(state.range(0)), total);
}

void BM_SearchToListed(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    AppState().ProgramFolder = g_folders.at(count);
    MainWindow* w = Windows().Main;
    double total = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        w->SearchJob = 2;
        w->_dsearch->ChangeValue("golf");
        w->SearchClick();
        while (w->ReportSearchRunning() || w->ComboBox2->GetCount() < static_cast<unsigned>(count)) Pump();
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    Record(state, "listed" + std::to_string(count), total);
}

// From the call that drops the list down to its pop-up shown on the screen.
// The list is filled afresh before each opening (not timed), as after a search;
// a list of three rows shows what an opening costs whatever the rows.
void BM_OpenFoundList(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    ListDropDown* list = Windows().Main->ComboBox2;
    wxArrayString entries;
    SearchReportFiles(g_folders.at(5000) / "Logs", "GOLF", [&](const FoundReport& found) {
        if (static_cast<int>(entries.size()) < count) entries.Add(FromUtf8(found.entry));
    });
    double total = 0;
    for (auto _ : state) {
        list->Clear();
        list->Append(entries);
        Pump();
        auto start = std::chrono::steady_clock::now();
        list->Popup();
        while (!list->IsPopupShown() || !list->GetPopupWindow()->IsShownOnScreen()) Pump();
        list->GetPopupWindow()->Update();
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        list->Dismiss();
        while (list->IsPopupShown()) Pump();
    }
    Record(state, "open" + std::to_string(count), total);
}

BENCHMARK(BM_Search)->Arg(1600)->Arg(5000)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_SearchToListed)->Arg(1600)->Arg(5000)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_OpenFoundList)->Arg(3)->Arg(1600)->Arg(5000)->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace

int main(int argc, char** argv) {
    std::random_device rd;
    const fs::path dir = fs::temp_directory_path() / ("ostrevik-search-bench-" + std::to_string(rd()));
    for (int count : {1600, 5000}) {
        g_folders[count] = dir / std::to_string(count);
        WriteReports(g_folders[count] / "Logs", count);
    }
    benchmark::Initialize(&argc, argv);

    if (!benchgui::StartWx(argv[0])) return 1;
    std::setlocale(LC_NUMERIC, "C");
    ScopedScriptedDialogs dialogs;
    ScopedRecordingShell shell;
    AppState().ProgramFolder = g_folders.at(1600);
    CreateProgramWindows({});
    Windows().Main->Timer1.Stop();
    Windows().Main->Show();
    Pump();

    benchmark::RunSpecifiedBenchmarks();
    for (int count : {1600, 5000}) {
        const std::string s = "search" + std::to_string(count), l = "listed" + std::to_string(count),
                          o = "open" + std::to_string(count);
        if (g_ms.count(s) && g_ms.count(l))
            std::printf("%d found reports: search to listed %.0f ms, search alone %.0f ms, ratio %.2f\n", count,
                        g_ms[l], g_ms[s], g_ms[l] / g_ms[s]);
        if (g_ms.count(s) && g_ms.count(o))
            std::printf("%d found reports: drop-down opened %.1f ms (%.1f ms with three rows), search alone %.0f ms, "
                        "ratio %.2f\n",
                        count, g_ms[o], g_ms.count("open3") ? g_ms["open3"] : 0.0, g_ms[s], g_ms[o] / g_ms[s]);
    }

    Windows().Main->Destroy();
    Pump();
    wxEntryCleanup();
    std::error_code ec;
    fs::remove_all(dir, ec);
    benchmark::Shutdown();
    return 0;
}
