// The heap reserved before the program's start: grown once and kept, its
// pages offered to the kernel for 2 MB pages, and large blocks still mapped
// on their own. Built without the sanitizers, whose allocator has no heap.
#include <gtest/gtest.h>
#include <malloc.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/start_heap.h"

namespace {

using ostrevik::kStartHeapBytes;
using ostrevik::ReserveStartHeap;

uintptr_t HeapEnd() { return reinterpret_cast<uintptr_t>(sbrk(0)); }

// The flags of the mapping that holds `address` (/proc/self/smaps), or "".
std::string VmFlagsAt(uintptr_t address) {
    std::ifstream smaps("/proc/self/smaps");
    std::string line;
    bool inside = false;
    while (std::getline(smaps, line)) {
        uintptr_t from = 0, to = 0;
        char dash = 0;
        std::istringstream head(line);
        if (head >> std::hex >> from >> dash >> to && dash == '-') {
            inside = from <= address && address < to;
        } else if (inside && line.rfind("VmFlags:", 0) == 0) {
            return line;
        }
    }
    return "";
}

bool KernelOffersHugePages() {
    std::ifstream mode("/sys/kernel/mm/transparent_hugepage/enabled");
    std::string text;
    std::getline(mode, text);
    return text.find("[always]") != std::string::npos || text.find("[madvise]") != std::string::npos;
}

TEST(StartHeap, GrowsTheHeapOnceAndKeepsItForTheSession) {
    const uintptr_t before = HeapEnd();
    ASSERT_TRUE(ReserveStartHeap());
    const uintptr_t grown = HeapEnd();
    EXPECT_GE(grown, before + kStartHeapBytes);
    EXPECT_FALSE(ReserveStartHeap()) << "a second call grows nothing";
    EXPECT_EQ(HeapEnd(), grown);

    // A session's small blocks come and go; the heap's top is not given back.
    std::vector<void*> blocks;
    for (int i = 0; i < 2000; ++i) blocks.push_back(std::malloc(static_cast<size_t>(64 + i % 4000)));
    for (void* block : blocks) std::free(block);
    EXPECT_GE(HeapEnd(), before + kStartHeapBytes - (size_t{1} << 20));
}

TEST(StartHeap, TheReservedPagesAskForTwoMegabytePages) {
    if (!KernelOffersHugePages()) GTEST_SKIP() << "the kernel offers no transparent huge pages";
    const uintptr_t before = HeapEnd();
    ASSERT_TRUE(ReserveStartHeap());
    // The middle of the reserve lies in a whole 2 MB page of it.
    const std::string flags = VmFlagsAt(before + kStartHeapBytes / 2);
    EXPECT_NE(flags.find(" hg"), std::string::npos) << flags;
}

TEST(StartHeap, LargeBlocksKeepMappingsOfTheirOwnAndMegabytesComeFromTheHeap) {
    ASSERT_TRUE(ReserveStartHeap());
    const size_t mappedBefore = mallinfo2().hblkhd;
    const uintptr_t end = HeapEnd();

    // A report's text of tens of megabytes: its own mapping, given back when freed.
    const size_t large = size_t{48} << 20;
    char* text = static_cast<char*>(std::malloc(large));
    ASSERT_NE(text, nullptr);
    std::memset(text, 'x', 4096);
    EXPECT_GE(mallinfo2().hblkhd, mappedBefore + large);
    EXPECT_EQ(HeapEnd(), end) << "not on the heap";
    std::free(text);
    EXPECT_EQ(mallinfo2().hblkhd, mappedBefore) << "given back to the system";

    // Its parts of a megabyte, more than the reserve holds: from the heap,
    // whose pages are used again, not each a fresh mapping.
    std::vector<void*> parts;
    for (int i = 0; i < 12; ++i) parts.push_back(std::malloc(size_t{1} << 20));
    EXPECT_EQ(mallinfo2().hblkhd, mappedBefore);
    for (void* part : parts) std::free(part);
}

}  // namespace
