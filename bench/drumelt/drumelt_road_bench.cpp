// The wait a Drumelt user has, in the real window, beside a baseline in the
// same run. The window is the program's own DrumeltFrame, shown on the screen;
// its message boxes are answered at once (a box ends the wait it closes).
// - Choosing the report: the picker's change arrives as the user's choice
//   does; the wait ends at the first box ("Select your maps!"), and the list
//   is filled when the box is closed.
// - Copy!: a real click through the X server (XTest on the program's own
//   display connection); the wait runs from the button's release to "Copy
//   Successful". It builds the post, writes ChannelMapsPost.txt and hands
//   segment 1 to the real clipboard, read back as the program checks it.
//   click_ms is the part from letting the button go until the window's
//   handler starts: the click's way through the X server. (wxUIActionSimulator
//   is not used here: it sleeps 20 ms after a release before the event loop
//   turns, which no user's click does.)
// - Copy! again, nothing changed: segment 1 to the clipboard once more; what
//   the clipboard alone costs.
// The baseline reads the same report and maps and writes the post's bytes.
// Reports of 1, 10 and 50 MB in UTF-8 with sixty modules and an ISO-8859-1
// adaptation map of about 20 kB for each. Needs a display (run it under
// xvfb-run); the ratio is what counts.
#include <benchmark/benchmark.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/checklst.h>
#include <wx/evtloop.h>
#include <wx/filepicker.h>
#include <wx/init.h>
#include <wx/utils.h>

#include <X11/extensions/XTest.h>
#include <gdk/gdkx.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "collector.h"
#include "drumelt_dialogs.h"
#include "drumelt_frame.h"
#include "drumelt_settings.h"
#include "drumelt_text.h"
#include "test_util.h"
#include "../bench_gui.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using drumelt::DrumeltFrame;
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

// Every box is closed as soon as it shows; the time it showed is noted.
class AnsweringDialogs : public drumelt::DrumeltDialogs {
public:
    void ShowMessage(const wxString&, const wxString& caption) override {
        shown.push_back({caption, Clock::now()});
    }
    wxString AskSavePath(wxWindow*, const wxString&, const wxString&) override { return wxString(); }
    struct Box {
        wxString caption;
        Clock::time_point at;
    };
    std::vector<Box> shown;
    const Box* Find(const wxString& caption) const {
        for (const Box& box : shown)
            if (box.caption == caption) return &box;
        return nullptr;
    }
};

// The event loop, turned until cond holds (or a minute has passed).
bool RunUntil(const std::function<bool()>& cond) {
    wxEventLoop loop;
    wxEventLoopActivator active(&loop);
    const auto end = Clock::now() + std::chrono::minutes(1);
    while (!cond()) {
        if (Clock::now() > end) return false;
        if (loop.Pending())
            loop.Dispatch();
        else
            wxMilliSleep(1);
        wxTheApp->ProcessPendingEvents();
    }
    return true;
}

void Settle() {
    wxEventLoop loop;
    wxEventLoopActivator active(&loop);
    for (int round = 0; round < 3; ++round) {
        while (loop.Pending()) loop.Dispatch();
        wxTheApp->ProcessPendingEvents();
        wxTheApp->ProcessIdle();
    }
}

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// The program's window in a program folder of its own, searching the road's folder.
class RoadWindow {
public:
    explicit RoadWindow(const RoadFiles& files) {
        program_.Write("drumelt.txt", "LogDirectory: " + files.folder.utf8_string() + "\r\n");
        drumelt::SetProgramFolder(FromPath(program_.path()));
        drumelt::SetDialogs(&dialogs_);
        frame_ = new DrumeltFrame(nullptr, wxID_ANY);
        // Bound on the button itself, so it runs before the window's handler.
        frame_->copyButton->Bind(wxEVT_BUTTON, [this](wxCommandEvent& event) {
            clicked_ = Clock::now();
            event.Skip();
        });
        frame_->Show();
        frame_->Raise();
        RunUntil([this] { return frame_->IsShownOnScreen(); });
        wxMilliSleep(100);
        Settle();
    }
    ~RoadWindow() {
        frame_->Destroy();
        Settle();
        drumelt::SetDialogs(nullptr);
        drumelt::SetProgramFolder(wxString());
    }

    // The report chosen in the picker: seconds until the first box.
    double Choose(const wxString& report) {
        dialogs_.shown.clear();
        const Clock::time_point start = Clock::now();
        frame_->scanPicker->SetPath(report);
        wxFileDirPickerEvent event(wxEVT_FILEPICKER_CHANGED, frame_->scanPicker, frame_->scanPicker->GetId(), report);
        frame_->scanPicker->GetEventHandler()->ProcessEvent(event);
        if (dialogs_.shown.empty()) return -1;
        return Seconds(dialogs_.shown.front().at - start);
    }
    // A real click on Copy!: seconds until "Copy Successful".
    double Copy() {
        dialogs_.shown.clear();
        const wxRect button = frame_->copyButton->GetScreenRect();
        Display* x = gdk_x11_display_get_xdisplay(gdk_display_get_default());
        XTestFakeMotionEvent(x, -1, button.x + button.width / 2, button.y + button.height / 2, CurrentTime);
        XTestFakeButtonEvent(x, 1, True, CurrentTime);
        XFlush(x);
        wxMilliSleep(20);
        Settle();
        // The button acts when it is let go: the user's wait starts there.
        const Clock::time_point start = Clock::now();
        XTestFakeButtonEvent(x, 1, False, CurrentTime);
        XFlush(x);
        if (!RunUntil([this] { return dialogs_.Find("Copy Successful") != nullptr; })) return -1;
        clickSeconds = Seconds(clicked_ - start);
        return Seconds(dialogs_.Find("Copy Successful")->at - start);
    }
    // Of the last Copy(): from the click until the window's handler started.
    double clickSeconds = 0;
    DrumeltFrame& frame() { return *frame_; }

private:
    testutil::TempDir program_;
    AnsweringDialogs dialogs_;
    DrumeltFrame* frame_ = nullptr;
    Clock::time_point clicked_;
};

// Choosing the report and pressing Copy!, in the window; the time is the sum of the two waits.
void BM_ChooseReportAndCopyInWindow(benchmark::State& state) {
    RoadFiles& files = Files(static_cast<int>(state.range(0)));
    RoadWindow window(files);
    double choose = 0, copy = 0, again = 0, click = 0;
    for (auto _ : state) {
        const double c = window.Choose(files.report);
        if (c < 0 || window.frame().mapList->GetCount() != kModules) {
            state.SkipWithError("the report listed no maps");
            break;
        }
        const double p = window.Copy();
        if (p < 0 || !window.frame().collector.lastCopyOk || !window.frame().collector.postFileWritten) {
            state.SkipWithError("the copy did not go through");
            break;
        }
        state.SetIterationTime(c + p);
        choose += c;
        copy += p;
        click += window.clickSeconds;
        state.PauseTiming();
        again += window.Copy();  // nothing changed: segment 1 once more
        state.ResumeTiming();
    }
    files.postBytes = fs::file_size(files.dir / drumelt::kPostFileName);
    const double n = static_cast<double>(state.iterations());
    state.counters["choose_ms"] = choose * 1000 / n;
    state.counters["copy_ms"] = copy * 1000 / n;
    state.counters["copy_again_ms"] = again * 1000 / n;
    state.counters["click_ms"] = click * 1000 / n;
    state.counters["segments"] = static_cast<double>(window.frame().collector.segments.size());
    state.counters["post_MB"] = static_cast<double>(files.postBytes) / (1 << 20);
}

// The same work without the window and the system's clipboard: the search and
// the build as the collector does them, segment 1 taken at once. What the
// window's wait holds beyond this is the clipboard's handover and read-back.
class TakingClipboard : public drumelt::ClipboardTarget {
public:
    bool SetText(std::string_view utf8) override {
        benchmark::DoNotOptimize(utf8.data());
        return true;
    }
};

void BM_SearchAndBuildWithoutClipboard(benchmark::State& state) {
    RoadFiles& files = Files(static_cast<int>(state.range(0)));
    TakingClipboard clipboard;
    drumelt::FileDrumelt collector;
    collector.SetClipboard(&clipboard);
    for (auto _ : state) {
        collector.ReadVin(files.report);
        const uint32_t found = collector.FindMaps(files.report, files.folder, false, false);
        std::vector<size_t> rows(found);
        for (size_t i = 0; i < rows.size(); ++i) rows[i] = i;
        benchmark::DoNotOptimize(collector.BuildPostOfRows(files.report, files.folder, rows));
        if (found != kModules || !collector.postFileWritten) state.SkipWithError("the build did not go through");
    }
}

// What any such wait holds: reading the report and the maps, and writing the post's bytes.
void BM_ReadFilesWritePostBytes(benchmark::State& state) {
    RoadFiles& files = Files(static_cast<int>(state.range(0)));
    if (files.postBytes == 0) state.SkipWithError("run BM_ChooseReportAndCopyInWindow first");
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

// Two seconds each, so that even the 50 MB road runs several times.
BENCHMARK(BM_ChooseReportAndCopyInWindow)
    ->Arg(1)->Arg(10)->Arg(50)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(2);
BENCHMARK(BM_SearchAndBuildWithoutClipboard)
    ->Arg(1)->Arg(10)->Arg(50)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);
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
