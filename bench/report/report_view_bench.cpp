// From drop to shown: a generated Fullsweep report of 5 MB and of 50 MB is
// dragged through the X server onto the main window's report view (a real
// drop, xdotool), the dispatcher's tick opens it and the window is painted;
// the baseline is the report reader alone on the same file in the same run.
// The time runs from the drop's arrival to the painted window, the report
// read beside the window and shown in slices of its idle time. After each
// drop the process's CPU time over the next second shows whether anything
// goes on working once the view is shown.
//
// The battery history window's open of a 50 MB history file (its raw text
// included) against reading and parsing the same file.
//
// Needs a display and xdotool (run it under xvfb-run); the ratios are what count.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <wx/app.h>
#include <wx/dnd.h>
#include <wx/evtloop.h>
#include <wx/frame.h>
#include <wx/init.h>
#include <wx/panel.h>

#include <algorithm>
#include <chrono>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <string>

#include "app/app_state.h"
#include "battery12v/battery_history_window.h"
#include "battery12v/history_session.h"
#include "main/main_window.h"
#include "main/program_windows.h"
#include "platform/ansi_text_file.h"
#include "platform/dialogs.h"
#include "platform/shell_open.h"
#include "report/report_reader.h"
#include "report_generator.h"
#include "../bench_gui.h"

namespace {

using namespace ostrevik;
using Clock = std::chrono::steady_clock;

std::map<int, std::filesystem::path> g_reports;  // by size in MB
std::filesystem::path g_history;
std::map<std::string, double> g_ms;  // mean per iteration, by name
std::map<std::string, double> g_busyMs;
std::map<std::string, double> g_cpuMs;  // process CPU per iteration, by name
// The longest the window went without answering while a report was read and
// shown: the tick that starts the read, or one turn of the event loop after.
std::map<std::string, double> g_longestTurnMs;

// Runs what the toolkit has queued (input, drops, paints) and the idle handlers.
void Pump() {
    for (int i = 0; i < 3; ++i) {
        wxTheApp->ProcessPendingEvents();
        if (wxEventLoopBase* loop = wxEventLoopBase::GetActive()) {
            while (loop->Pending()) loop->Dispatch();
        } else {
            wxEventLoop l;
            wxEventLoopActivator active(&l);
            while (l.Pending()) l.Dispatch();
            wxTheApp->ProcessIdle();
        }
    }
}

double CpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// CPU milliseconds the process spends in one second of its event loop.
double BusyMsOverOneSecond() {
    const double cpu = CpuSeconds();
    const auto end = Clock::now() + std::chrono::seconds(1);
    while (Clock::now() < end) {
        Pump();
        wxMilliSleep(5);
    }
    return (CpuSeconds() - cpu) * 1000.0;
}

// A window that starts a drag of one file when the left button goes down on it.
class DragSource {
public:
    DragSource() {
        frame_ = new wxFrame(nullptr, wxID_ANY, "source", wxPoint(1000, 100), wxSize(200, 200));
        pad_ = new wxPanel(frame_);
        pad_->Bind(wxEVT_LEFT_DOWN, [this](wxMouseEvent&) {
            wxFileDataObject data;
            data.AddFile(wxString::FromUTF8(file_));
            wxDropSource drag(data, pad_);
            drag.DoDragDrop(wxDrag_CopyOnly);
        });
        frame_->Show();
    }
    bool DragOnto(const std::string& file, wxWindow* onto) {
        file_ = file;
        wxPoint from = pad_->GetScreenRect().GetPosition() + wxPoint(50, 50);
        wxRect r = onto->GetScreenRect();
        wxPoint to = r.GetPosition() + wxPoint(r.width / 2, r.height / 2);
        std::string cmd =
            wxString::Format("(xdotool mousemove %d %d; sleep 0.3; xdotool mousedown 1; sleep 0.3; "
                             "for i in 1 2 3 4 5 6 7 8; do xdotool mousemove_relative -- %d %d; sleep 0.1; done; "
                             "xdotool mousemove %d %d; sleep 0.3; xdotool mousemove %d %d; sleep 0.3; "
                             "xdotool mouseup 1) >/dev/null 2>&1 &",
                             from.x, from.y, (to.x - from.x) / 8, (to.y - from.y) / 8, to.x, to.y, to.x + 2, to.y + 1)
                .utf8_string();
        return std::system(cmd.c_str()) == 0;
    }

private:
    wxFrame* frame_;
    wxPanel* pad_;
    std::string file_;
};

DragSource* g_source = nullptr;

void BM_ReadReport(benchmark::State& state) {
    const auto& path = g_reports.at(static_cast<int>(state.range(0)));
    double total = 0, cpu = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        const double cpuStart = CpuSeconds();
        OstrevikState st;
        ReportResult r = ReadReport(path, st);
        benchmark::DoNotOptimize(r.lines.data());
        double s = std::chrono::duration<double>(Clock::now() - start).count();
        cpu += CpuSeconds() - cpuStart;
        state.SetIterationTime(s);
        total += s;
    }
    g_cpuMs["read" + std::to_string(state.range(0))] = cpu * 1000.0 / static_cast<double>(state.iterations());
    g_ms["read" + std::to_string(state.range(0))] = total * 1000.0 / static_cast<double>(state.iterations());
}

void BM_DropToShown(benchmark::State& state) {
    const auto& path = g_reports.at(static_cast<int>(state.range(0)));
    MainWindow* w = Windows().Main;
    double total = 0, busy = 0, cpu = 0;
    for (auto _ : state) {
        AppState().ScanFileName.clear();
        AppState().ShownScanFileName.clear();
        if (!g_source->DragOnto(path.string(), w->Richedit)) {
            state.SkipWithError("xdotool could not start the drag");
            return;
        }
        // The drop handler stores the report in its slot: the drop has arrived.
        const auto giveUp = Clock::now() + std::chrono::seconds(20);
        while (AppState().ScanFileName.empty() && Clock::now() < giveUp) {
            Pump();
            wxMilliSleep(1);
        }
        if (AppState().ScanFileName.empty()) {
            state.SkipWithError("the drop did not arrive");
            return;
        }
        auto start = Clock::now();
        const double cpuStart = CpuSeconds();
        w->Timer1Timer();  // the dispatcher's tick starts the read beside the window
        const double tick = std::chrono::duration<double>(Clock::now() - start).count();
        double longestTurn = tick;
        while (w->ReportReadRunning()) {
            const auto turn = Clock::now();
            Pump();
            longestTurn = std::max(longestTurn, std::chrono::duration<double>(Clock::now() - turn).count());
            wxMilliSleep(1);
        }
        g_longestTurnMs["shown" + std::to_string(state.range(0))] =
            std::max(g_longestTurnMs["shown" + std::to_string(state.range(0))], longestTurn * 1000.0);
        w->Update();
        Pump();
        double s = std::chrono::duration<double>(Clock::now() - start).count();
        cpu += CpuSeconds() - cpuStart;
        state.SetIterationTime(s);
        total += s;
        busy += BusyMsOverOneSecond();
        wxMilliSleep(700);  // the drag's last xdotool steps end
        Pump();
    }
    const std::string n = std::to_string(state.range(0));
    g_cpuMs["shown" + n] = cpu * 1000.0 / static_cast<double>(state.iterations());
    g_ms["shown" + n] = total * 1000.0 / static_cast<double>(state.iterations());
    g_busyMs["shown" + n] = busy / static_cast<double>(state.iterations());
}

// A 50 MB history: the header of a gateway's history, then five of its
// records over and over, three lines each (every line goes into the raw text).
void WriteHistory(const std::filesystem::path& path, size_t bytes) {
    std::ofstream out(path, std::ios::binary);
    std::string head =
        ";Tuesday,07,February,2023,10:25:45\r\n;Pelorn Version: 23.3.0.0\r\n;\r\n"
        ";VIN: WVWZZZ3CZKE000000   License Plate:\r\n;Mileage: 45210km-28092miles\r\n;\r\n"
        ";Address 19: Gateway (J533)       Labels:| 5Q0-907-530-V1.clb\r\n"
        ";   Part No SW: 5Q0 907 530 Q    HW: 5Q0 907 530 C\r\n"
        ";   Component and/or Version: GW MQB High   1230\r\n"
        ";   Control Module Part Number: 5Q0 907 530 Q\r\n;\r\n\r\n";
    const char* const records[][2] = {
        {"Record 01/18: No-load voltage underranging", "2023-01-15-08:30*0000012*001*0000450***"},
        {"Record 02/18: No-load current overranging",
         "2023-01-10-21:15*0000008*0056.2*0000.35*1-0-0-1-0-0*001*002*0000096"},
        {"Record 03/18: Shut-off stage history",
         "2023-01-20-17:45*T*1*078*0056.2*-000.5*1-0-0-1-0-0*0*1*0000.4*0012.3"},
        {"Record 04/18: Battery change history",
         "2021-06-10-09:00*002*070*VA0*1234567890*10250*0012345*00012*00003*00000"},
        {"Record 05/18: Energy-critical vehicle states",
         "2022-12-24-03:10*0000.045*0000.210*-002.5*12.18*0048.7*0008.1*-001.2*0012345*10100*0045210*1-0-0-0-0-0*1*"
         "0000.5*0001.2*0123.4*00012*00034*00056"},
    };
    out << head;
    size_t written = head.size();
    while (written < bytes) {
        for (const auto& record : records) {
            const std::string block =
                std::string(record[0]) + "\r\n" + record[1] + "\r\n" + record[1] + "\r\n" + record[1] + "\r\n\r\n";
            out << block;
            written += block.size();
        }
    }
}

void BM_ReadHistory(benchmark::State& state) {
    double total = 0, cpu = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        const double cpuStart = CpuSeconds();
        AnsiTextReader in;
        in.Open(g_history);
        std::vector<std::string> lines = in.ReadAllLines();
        bat::HistorySession session;
        const bat::BatteryHistory& h = session.Open(g_history.filename().string(), lines);
        benchmark::DoNotOptimize(&h);
        double s = std::chrono::duration<double>(Clock::now() - start).count();
        cpu += CpuSeconds() - cpuStart;
        state.SetIterationTime(s);
        total += s;
    }
    g_cpuMs["readhistory"] = cpu * 1000.0 / static_cast<double>(state.iterations());
    g_ms["readhistory"] = total * 1000.0 / static_cast<double>(state.iterations());
}

void BM_OpenHistory(benchmark::State& state) {
    BatteryHistoryWindow* f = Windows().BatteryHistory;
    f->Show();
    Pump();
    double total = 0, busy = 0, cpu = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        const double cpuStart = CpuSeconds();
        f->OpenBatFile(g_history.string());
        f->Update();
        Pump();
        double s = std::chrono::duration<double>(Clock::now() - start).count();
        cpu += CpuSeconds() - cpuStart;
        state.SetIterationTime(s);
        total += s;
        busy += BusyMsOverOneSecond();
    }
    std::printf("battery history raw text: %d lines\n", f->Memo1->GetNumberOfLines());
    g_cpuMs["openhistory"] = cpu * 1000.0 / static_cast<double>(state.iterations());
    g_ms["openhistory"] = total * 1000.0 / static_cast<double>(state.iterations());
    g_busyMs["openhistory"] = busy / static_cast<double>(state.iterations());
}

BENCHMARK(BM_ReadReport)->Arg(5)->Arg(50)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);
BENCHMARK(BM_DropToShown)->Arg(5)->Arg(50)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);
BENCHMARK(BM_ReadHistory)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);
BENCHMARK(BM_OpenHistory)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    std::random_device rd;
    auto dir = std::filesystem::temp_directory_path() / ("ostrevik-view-bench-" + std::to_string(rd()));
    std::filesystem::create_directories(dir / "Logs");
    for (int mb : {5, 50}) {
        g_reports[mb] = dir / "Logs" / ("Fullsweep-WVWZZZ1KZAW12345" + std::to_string(mb % 10) + ".txt");
        benchbase::WriteReport(g_reports[mb], static_cast<size_t>(mb) * 1000u * 1000u);
    }
    g_history = dir / "Logs" / "Hist-19-5Q0-907-530-Q-2023-02-07.txt";
    WriteHistory(g_history, 50u * 1000u * 1000u);
    benchmark::Initialize(&argc, argv);

    if (!benchgui::StartWx(argv[0])) return 1;
    std::setlocale(LC_NUMERIC, "C");
    ScopedScriptedDialogs dialogs;
    ScopedRecordingShell shell;
    AppState().ProgramFolder = dir;
    CreateProgramWindows({});
    Windows().Main->Timer1.Stop();
    Windows().Main->Move(20, 30);
    Windows().Main->Show();
    g_source = new DragSource();
    for (int i = 0; i < 50; ++i) {
        Pump();
        wxMilliSleep(10);
    }

    g_busyMs["idle"] = BusyMsOverOneSecond();
    benchmark::RunSpecifiedBenchmarks();
    std::printf("CPU of one second of the event loop before any file: %.0f ms\n", g_busyMs["idle"]);
    for (int mb : {5, 50}) {
        std::string r = "read" + std::to_string(mb), s = "shown" + std::to_string(mb);
        if (g_ms.count(r) && g_ms.count(s))
            std::printf("%d MB report: drop to shown %.0f ms, reader %.0f ms, ratio %.2f; in CPU time %.0f ms vs %.0f ms, "
                        "ratio %.2f; CPU in the second after: %.0f ms\n",
                        mb, g_ms[s], g_ms[r], g_ms[s] / g_ms[r], g_cpuMs[s], g_cpuMs[r], g_cpuMs[s] / g_cpuMs[r],
                        g_busyMs[s]);
        if (g_longestTurnMs.count(s))
            std::printf("%d MB report: the window's longest time without answering during the read: %.0f ms\n", mb,
                        g_longestTurnMs[s]);
    }
    if (g_ms.count("readhistory") && g_ms.count("openhistory"))
        std::printf("50 MB battery history: window open %.0f ms, reading %.0f ms, ratio %.2f; in CPU time %.0f ms vs "
                    "%.0f ms, ratio %.2f; CPU in the second after: %.0f ms\n",
                    g_ms["openhistory"], g_ms["readhistory"], g_ms["openhistory"] / g_ms["readhistory"],
                    g_cpuMs["openhistory"], g_cpuMs["readhistory"], g_cpuMs["openhistory"] / g_cpuMs["readhistory"],
                    g_busyMs["openhistory"]);
    double load[3] = {0, 0, 0};
    if (getloadavg(load, 3) == 3) std::printf("load average: %.2f %.2f %.2f\n", load[0], load[1], load[2]);

    Windows().Main->Destroy();
    Pump();
    wxEntryCleanup();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    benchmark::Shutdown();
    return 0;
}
