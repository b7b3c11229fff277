// After a large post is built the program's resident memory comes back to
// about where it was before the build: what the build took is handed back to
// the system, not kept for the rest of the session. Built without the
// sanitizers, so that the memory watched is the system allocator's.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "collector.h"
#include "drumelt_test_util.h"

using namespace drumelt;
using namespace drumelt_test;

namespace {

namespace fs = std::filesystem;

const char* const kVin = "WVWZZZ1KZAW123456";

// The process's resident size in bytes; -1 where the system does not tell.
long ResidentBytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    if (!(statm >> pages >> resident)) return -1;
    return resident * 4096;
}

// Writes a map of about `bytes` a line at a time, so that making it takes no
// memory of its size here.
void WriteMap(const fs::path& path, size_t bytes) {
    std::ofstream out(path, std::ios::binary);
    out << ";Pelorn adaptation map [09]\r\n";
    char line[128];
    for (size_t written = 0, i = 0; written < bytes; ++i) {
        const int n = std::snprintf(line, sizeof line, "IDE%05zu-MAS%05zu,Channel [%zu] value,%zu,,unit,extra\r\n",
                                    i % 100000, i % 100000 + 1, i % 997, i * 7);
        out.write(line, n);
        written += static_cast<size_t>(n);
    }
}

// Takes the text as a clipboard would, checking its size, and keeps none of it
// (a real clipboard's copy is the clipboard's, not the build's).
class CountingClipboard : public ClipboardTarget {
public:
    bool SetText(std::string_view text) override {
        bytes = text.size();
        return true;
    }
    size_t bytes = 0;
};

TEST(DrumeltMemoryReturn, ALargeBuildHandsItsMemoryBack) {
    if (ResidentBytes() < 0) GTEST_SKIP() << "the resident size cannot be read here";
    struct Case {
        const char* what;
        size_t mapBytes;
        int addressLines;     // how often the report lists the map's address
        size_t reportFiller;  // bytes of other report lines
    } cases[] = {
        {"one map of 160 MB: segment 1 of some 130 MB", 160u << 20, 1, 0},
        {"a report listing one address 1,500 times: a post of 230 MB in 1,500 segments", 200000, 1500, 0},
        {"a report of 40 MB: segment 1 that large", 50000, 1, 40u << 20},
    };
    constexpr long kAllowed = 50l << 20;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testutil::TempDir dir;
        WriteMap(dir / (std::string("adpmap-09-") + kVin + "-1.csv"), c.mapBytes);
        {
            std::ofstream report(dir / "scan.txt", std::ios::binary);
            report << "VIN: " << kVin << "\r\n";
            for (int i = 0; i < c.addressLines; ++i) report << "Address 09: Cent. Elect. [J519]\r\n";
            const std::string filler = "   Labels: 1K0-937-08x-09.clb   a line of the report [x]\r\n";
            for (size_t n = 0; n < c.reportFiller; n += filler.size()) report << filler;
        }
        const wxString report = P(dir / "scan.txt");
        CountingClipboard clipboard;
        FileDrumelt collector;
        collector.SetClipboard(&clipboard);
        collector.ReadVin(report);
        const uint32_t found = collector.FindMaps(report, FolderText(dir.path()), false, false);
        ASSERT_EQ(found, static_cast<uint32_t>(c.addressLines));
        std::vector<size_t> rows(found);
        for (size_t i = 0; i < rows.size(); ++i) rows[i] = i;

        const long before = ResidentBytes();
        ASSERT_GT(collector.BuildPostOfRows(report, FolderText(dir.path()), rows), 0);
        ASSERT_TRUE(collector.postFileWritten);
        ASSERT_TRUE(collector.lastCopyOk);
        EXPECT_GT(clipboard.bytes, 0u);
        // A few seconds at most for the memory to come back.
        long after = ResidentBytes();
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(3);
        while (after - before > kAllowed && std::chrono::steady_clock::now() < until) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            after = ResidentBytes();
        }
        EXPECT_LE(after - before, kAllowed) << "resident before the build " << (before >> 20) << " MB, after "
                                            << (after >> 20) << " MB";
        std::printf("%s: resident %ld MB before the build, %ld MB after\n", c.what, before >> 20, after >> 20);
    }
}

}  // namespace
