#pragma once
// The heap the program's start builds its windows in. The main window, its
// styles and fonts take some 6 MB in many small blocks; on this kind of
// virtual machine every fresh 4 kB page of them is a page fault of about ten
// microseconds, and every miss of the address cache a walk through two page
// tables. ReserveStartHeap, called once before the toolkit starts, grows the
// heap in one step of kStartHeapBytes and asks the kernel to back it with
// 2 MB pages (transparent huge pages, "madvise" or "always" mode); where the
// kernel offers none, the heap is only grown early.
//
// The C library's thresholds are fixed where its own adjustment would take
// them after the first large report: a block of 32 MB or more has a mapping of
// its own, given back when it is freed, and the heap gives back its top once
// more than 64 MB of it are free.
#include <cstddef>

namespace ostrevik {

inline constexpr size_t kStartHeapBytes = size_t{8} << 20;

// True when the heap was grown (a second call, or a C library other than
// glibc, or an allocator that does not use the heap, leaves it as it was).
bool ReserveStartHeap();

}  // namespace ostrevik
