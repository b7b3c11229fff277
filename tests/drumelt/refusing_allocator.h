#pragma once
// A test program linked with refusing_allocator.cpp has its allocator
// replaced: requests of large blocks fail while a test asks for it, as on a
// machine without the memory (operator new throws std::bad_alloc, the
// nothrow forms give nullptr).
#include <cstddef>

namespace drumelt_test {

// Requests of this many bytes or more fail while it is not zero.
extern std::size_t refuseFrom;

}  // namespace drumelt_test
