// Allocator for the model's large record tables: a table of several megabytes is placed on 2 MB boundaries and marked
// for transparent huge pages, so that filling it touches a handful of pages instead of thousands.
#pragma once

#include <cstddef>
#include <new>

namespace qv::os {

// Allocates bytes for a large table (at least kLargeTableBytes); 2 MB aligned and marked for huge pages.
void* AllocateLargeTable(std::size_t bytes);
void FreeLargeTable(void* p, std::size_t bytes) noexcept;

inline constexpr std::size_t kLargeTableBytes = std::size_t{2} << 20;

template <typename T> struct LargeTableAllocator {
    using value_type = T;
    LargeTableAllocator() noexcept = default;
    template <typename U> LargeTableAllocator(const LargeTableAllocator<U>&) noexcept {}

    T* allocate(std::size_t n) {
        if (n > std::size_t(-1) / sizeof(T)) throw std::bad_array_new_length();
        const std::size_t bytes = n * sizeof(T);
        if (bytes < kLargeTableBytes) return static_cast<T*>(::operator new(bytes, std::align_val_t{alignof(T)}));
        return static_cast<T*>(AllocateLargeTable(bytes));
    }
    void deallocate(T* p, std::size_t n) noexcept {
        const std::size_t bytes = n * sizeof(T);
        if (bytes < kLargeTableBytes)
            ::operator delete(p, std::align_val_t{alignof(T)});
        else
            FreeLargeTable(p, bytes);
    }
    template <typename U> bool operator==(const LargeTableAllocator<U>&) const noexcept { return true; }
};

} // namespace qv::os
