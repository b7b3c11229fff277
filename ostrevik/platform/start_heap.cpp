#include "start_heap.h"

#include <cstdint>
#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace ostrevik {

bool ReserveStartHeap() {
#if defined(__GLIBC__)
    static bool reserved = false;
    if (reserved) return false;
    reserved = true;
    constexpr uintptr_t kHugePage = uintptr_t{2} << 20;
    // Any of these settings ends the library's own adjustment of the two
    // thresholds, which otherwise rise as large blocks are freed, up to 32 MB
    // for a mapping of its own and twice that for giving the heap's top back.
    // They are set where that adjustment ends on 64-bit systems: left at
    // 128 kB, every megabyte-sized part of a large report's text would be a
    // fresh mapping, fault by fault (a 50 MB report's drop took four times as
    // long).
    if (::mallopt(M_MMAP_THRESHOLD, 32 << 20) != 1 || ::mallopt(M_TRIM_THRESHOLD, 64 << 20) != 1) return false;
    // The heap grows by a block's size plus this pad whenever it grows, and a
    // free keeps at least this much at its top instead of giving it back, so
    // the reserved pages stay the heap's for the whole session.
    if (::mallopt(M_TOP_PAD, static_cast<int>(kStartHeapBytes)) != 1) return false;
    const auto brk = [] { return reinterpret_cast<uintptr_t>(::sbrk(0)); };
    const uintptr_t before = brk();
    // Blocks below the mapping threshold come from the heap's free top until
    // it is used up; the next one grows the heap, by the pad at once. Their
    // headers are written in pages the heap had before or just past its old
    // end, so the new pages are still untouched when they are marked.
    void* blocks[32] = {};
    for (void*& block : blocks) {
        if (brk() != before) break;
        block = std::malloc(size_t{100} << 10);
    }
    const uintptr_t after = brk();
    const uintptr_t from = (before + kHugePage - 1) & ~(kHugePage - 1);
    if (after > from) ::madvise(reinterpret_cast<void*>(from), after - from, MADV_HUGEPAGE);
    for (void* block : blocks) std::free(block);
    return after >= before + kStartHeapBytes;
#else
    return false;
#endif
}

}  // namespace ostrevik
