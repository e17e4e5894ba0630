// Counts the allocations of the test program that includes it, so that a test can tell that a path allocates
// nothing. It replaces the global operator new and delete: include it in one source file of a test program only.
// (GCC takes the free of a replaced operator delete for a mismatch with new.)
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif

inline std::atomic<long> allocaties{0};

void* operator new(std::size_t n) {
    ++allocaties;
    if (void* p = std::malloc(n != 0 ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
