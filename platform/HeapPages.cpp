#include "platform/HeapPages.h"

#if defined(__linux__) && defined(__GLIBC__)
#include <cstdint>
#include <cstdlib>
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace platform {

#if defined(__linux__) && defined(__GLIBC__)

namespace {

constexpr std::size_t LargePage = std::size_t(2) << 20;
// Blocks below this come from the heap; the C library's default sends
// everything from 128 KiB upwards to a mapping of its own, whose pages
// fault anew each time such a block is made.
constexpr int HeapBlockLimit = 32 << 20;
// What the heap reserves beyond each growth, and what it keeps when freed.
constexpr int HeapGrowth = 16 << 20;
constexpr int HeapKept = 64 << 20;

// Keeps the compiler from dropping a malloc whose block is freed at once
// unused: the growth of the heap is what that pair is for.
void* volatile grown = nullptr;
// The stretch of the heap before the large pages, held for good.
void* volatile skipped = nullptr;

} // namespace

std::size_t useLargeHeapPages()
{
    if (mallopt(M_MMAP_THRESHOLD, HeapBlockLimit) != 1 || mallopt(M_TRIM_THRESHOLD, HeapKept) != 1 ||
        mallopt(M_TOP_PAD, HeapGrowth) != 1)
        return 0;
    // One block of a large page's size makes the heap grow now, by the
    // block and the reserve; freed, it leaves all of that untouched at the
    // heap's end.
    grown = std::malloc(LargePage);
    std::free(grown);
    grown = nullptr;
    const auto end = reinterpret_cast<std::uintptr_t>(sbrk(0));
    const std::size_t untouched = mallinfo2().keepcost;
    if (end == std::uintptr_t(-1) || untouched < 3 * LargePage || untouched > end)
        return 0;
    // Large pages begin at the second 2 MiB boundary of the free end. The
    // stretch before the first one shares its 2 MiB with memory in use, and
    // the 2 MiB after it often still hold the page table of memory that the
    // heap gave back before the program started: both would fault page by
    // page. A block that is never used takes that stretch (only its first
    // page is ever touched), and the heap's next blocks come from behind it.
    const std::uintptr_t pageSize = std::uintptr_t(sysconf(_SC_PAGESIZE));
    const std::uintptr_t freeStart = end - untouched;
    const std::uintptr_t from =
        ((freeStart + pageSize + LargePage - 1) & ~(std::uintptr_t(LargePage) - 1)) + LargePage;
    if (from >= end)
        return 0;
    skipped = std::malloc(from - freeStart - 4 * sizeof(std::size_t));
    const std::size_t length = std::size_t(end - from);
    if (madvise(reinterpret_cast<void*>(from), length, MADV_HUGEPAGE) != 0)
        return 0;
    return length;
}

#else

std::size_t useLargeHeapPages() { return 0; }

#endif

} // namespace platform
