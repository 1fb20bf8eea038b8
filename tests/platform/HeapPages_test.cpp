/*
 * Checks that after platform::useLargeHeapPages a large malloc block lies in memory the kernel
 * marks eligible for transparent huge pages. The mapping holding an address is found in
 * /proc/self/smaps and its THPeligible line is read. The test skips when huge pages are switched
 * off, when glibc's main heap serves nothing, or on any platform other than Linux with glibc.
 */
#include "platform/HeapPages.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QString>
#include <cstdint>
#include <cstdlib>
#include <memory>

#if defined(__linux__) && defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

// The line "THPeligible: N" of the mapping that holds the address, or -1.
int largePageEligibility(const void* address)
{
    QFile maps(QStringLiteral("/proc/self/smaps"));
    if (!maps.open(QIODevice::ReadOnly | QIODevice::Text))
        return -1;
    const auto at = reinterpret_cast<std::uintptr_t>(address);
    bool inside = false;
    // smaps gives one header line "start-end perms ..." per mapping, followed by key lines. Each
    // parsed header decides whether the following key lines belong to the wanted mapping, and the
    // first THPeligible line inside it is returned.
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const int dash = line.indexOf('-');
        const int space = line.indexOf(' ');
        bool fromOk = false, toOk = false;
        if (dash > 0 && space > dash) {
            const std::uintptr_t from = line.left(dash).toULongLong(&fromOk, 16);
            const std::uintptr_t to = line.mid(dash + 1, space - dash - 1).toULongLong(&toOk, 16);
            if (fromOk && toOk) {
                inside = from <= at && at < to;
                continue;
            }
        }
        if (inside && line.startsWith("THPeligible:"))
            return line.mid(12).trimmed().toInt();
    }
    return -1;
}

bool largePagesSwitchedOff()
{
    QFile mode(QStringLiteral("/sys/kernel/mm/transparent_hugepage/enabled"));
    return !mode.open(QIODevice::ReadOnly) || mode.readAll().contains("[never]");
}

TEST(HeapPagesTest, LargeBlocksMadeAfterwardsLieInHeapOfferedLargePages)
{
#if defined(__linux__) && defined(__GLIBC__)
    if (largePagesSwitchedOff())
        GTEST_SKIP() << "transparent huge pages are switched off here";
    // An arena of 0 bytes means the main heap is not in use, so advising it would prove nothing.
    if (mallinfo2().arena == 0)
        GTEST_SKIP() << "malloc is not served by the C library's heap here";
    const std::size_t offered = platform::useLargeHeapPages();
    // The size offered must be at least 2 MiB (2 << 20 bytes).
    EXPECT_GE(offered, std::size_t(2) << 20);
    // A picture-sized block: no mapping of its own, but the advised heap.
    std::unique_ptr<char, decltype(&std::free)> block(static_cast<char*>(std::malloc(4 << 20)), &std::free);
    ASSERT_TRUE(block);
    // Writing one byte makes the block touched memory before the mapping is inspected.
    block.get()[0] = 1;
    // The probe lies 3 MiB into the 4 MiB block, well inside it.
    EXPECT_EQ(largePageEligibility(block.get() + (3 << 20)), 1);
#else
    GTEST_SKIP() << "only the C library's heap on Linux is prepared";
#endif
}

} // namespace
