#include "refusing_allocator.h"

#include <cstdlib>
#include <new>

// GCC pairs the replaced operator delete with the library's operator new when
// optimising and warns of a mismatch that is not there: both sides are ours.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif

std::size_t drumelt_test::refuseFrom = 0;

using drumelt_test::refuseFrom;

void* operator new(std::size_t size) {
    if (refuseFrom != 0 && size >= refuseFrom) throw std::bad_alloc();
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    if (refuseFrom != 0 && size >= refuseFrom) return nullptr;
    return std::malloc(size == 0 ? 1 : size);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
