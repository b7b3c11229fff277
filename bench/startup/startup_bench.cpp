// Start to first window: Ostrevik against a bare wxWidgets frame with a text
// control (bare_frame), both started the same way in the same run, one after
// the other, each timed from the start of its process to the X server's map
// of its first top-level window, then ended. Besides the ratio of the two
// medians it prints the median of the ratios of each pair of starts (the two
// started one after the other share the machine's state of the moment) and
// the ratio of the processor time the two used up to their maps (user and
// system, from the kernel's accounting), which a busy machine disturbs far
// less than elapsed time. A third program started in the same turns, a frame
// of as many fields and buttons as Ostrevik's first window and nothing else
// (fields_frame), shows how much of the difference is the number of
// controls alone. Runs once with the desktop's
// accessibility bridge off (NO_AT_BRIDGE=1) and once on (on a session bus of
// its own with the accessibility bus launcher). Needs a display (xvfb-run).
//
//   startup_bench [runs]
#include <X11/Xlib.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Start {
    double elapsedMs = -1;
    double cpuMs = 0;  // user and system time of the process up to its end
};

double Ms(const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; }

// From the start of `program` to the map of its first window.
Start StartToMap(Display* x, const std::string& program) {
    XSync(x, True);
    auto start = Clock::now();
    pid_t child = fork();
    if (child == 0) {
        execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    double ms = -1;
    const auto giveUp = start + std::chrono::seconds(20);
    while (Clock::now() < giveUp && ms < 0) {
        while (XPending(x)) {
            XEvent e;
            XNextEvent(x, &e);
            if (e.type == MapNotify && !e.xmap.override_redirect && ms < 0)
                ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        }
        if (ms < 0) usleep(200);
    }
    kill(child, SIGKILL);
    rusage usage{};
    wait4(child, nullptr, 0, &usage);
    return Start{ms, Ms(usage.ru_utime) + Ms(usage.ru_stime)};
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    // Elapsed times on a shared machine swing by a third: 31 starts each by default.
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 31;
    const bool bridge = argc > 2 && std::strcmp(argv[2], "--bridge") == 0;
    std::string self = argv[0];
    std::string folder = self.substr(0, self.find_last_of('/') + 1);
    if (!bridge) {
        setenv("NO_AT_BRIDGE", "1", 1);
    } else {
        unsetenv("NO_AT_BRIDGE");
    }
    Display* x = XOpenDisplay(nullptr);
    if (!x) {
        std::fprintf(stderr, "no display: run under xvfb-run\n");
        return 1;
    }
    XSelectInput(x, DefaultRootWindow(x), SubstructureNotifyMask);
    enum { kBare, kOstrevik, kFields, kPrograms };
    const std::string programs[kPrograms] = {folder + "bare_frame", folder + "ostrevik", folder + "fields_frame"};
    std::vector<double> times[kPrograms], cpu[kPrograms], pairRatios, fieldsPairRatios;
    // The first start of each warms the disk cache (and the accessibility bus).
    for (const std::string& p : programs) StartToMap(x, p);
    for (int i = 0; i < runs; ++i) {
        Start s[kPrograms];
        for (int k = 0; k < kPrograms; ++k) {
            s[k] = StartToMap(x, programs[k]);
            times[k].push_back(s[k].elapsedMs);
            cpu[k].push_back(s[k].cpuMs);
        }
        pairRatios.push_back(s[kOstrevik].elapsedMs / s[kBare].elapsedMs);
        fieldsPairRatios.push_back(s[kFields].elapsedMs / s[kBare].elapsedMs);
    }
    XCloseDisplay(x);
    const double bare = Median(times[kBare]), ostrevik = Median(times[kOstrevik]), fields = Median(times[kFields]);
    const double bareCpu = Median(cpu[kBare]);
    std::printf("accessibility bridge %s: Ostrevik %.0f ms, bare frame %.0f ms, ratio %.2f (medians of %d); "
                "median of paired ratios %.2f; processor time %.0f ms against %.0f ms, ratio %.2f\n",
                bridge ? "on " : "off", ostrevik, bare, ostrevik / bare, runs, Median(pairRatios),
                Median(cpu[kOstrevik]), bareCpu, Median(cpu[kOstrevik]) / bareCpu);
    std::printf("  fields frame (its controls alone) %.0f ms, ratio to the bare frame %.2f (paired %.2f), "
                "processor time ratio %.2f; Ostrevik against it %.2f\n",
                fields, fields / bare, Median(fieldsPairRatios), Median(cpu[kFields]) / bareCpu, ostrevik / fields);
    if (!bridge) {
        double load[3] = {0, 0, 0};
        if (getloadavg(load, 3) == 3) std::printf("load average: %.2f %.2f %.2f\n", load[0], load[1], load[2]);
        std::fflush(stdout);
        // The same on a session bus of its own, where the toolkit finds the accessibility bus.
        std::string cmd = "dbus-run-session -- '" + self + "' " + std::to_string(runs) + " --bridge";
        return std::system(cmd.c_str()) == 0 ? 0 : 1;
    }
    return 0;
}
