// Large tables on huge pages (Linux: madvise MADV_HUGEPAGE; elsewhere plain aligned memory).
#include "platform/os/largetable.h"

#include <sys/mman.h>

#include <cstdlib>

namespace qv::os {

void* AllocateLargeTable(std::size_t bytes) {
    const std::size_t rond = (bytes + kLargeTableBytes - 1) / kLargeTableBytes * kLargeTableBytes;
    void* p = std::aligned_alloc(kLargeTableBytes, rond);
    if (p == nullptr) throw std::bad_alloc();
#ifdef MADV_HUGEPAGE
    // Only a hint: without huge pages the table works the same.
    madvise(p, rond, MADV_HUGEPAGE);
#endif
    return p;
}

void FreeLargeTable(void* p, std::size_t) noexcept { std::free(p); }

} // namespace qv::os
