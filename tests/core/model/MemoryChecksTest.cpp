// The memory check answers from the kernel's memory report: physical memory alone or with swap, the reserve
// asked by a negative size, and a small assumed figure when there is no report.
#include <gtest/gtest.h>

#include "model/MemoryChecks.h"
#include "support/TempDir.h"

using korta_util::IsEnoughMemory;

TEST(MemoryCheck, AnswersFromTheMemoryReport)
{
    vdtest::TempDir dir;
    // 1,024,000 bytes of physical memory available (free, buffers and cache) and 512,000 of swap.
    const std::string report = dir.write("meminfo", "MemTotal:  8000 kB\nMemFree:  600 kB\nBuffers:  100 kB\n"
                                                    "Cached:  300 kB\nSwapTotal:  2000 kB\nSwapFree:  500 kB\n")
                                   .string();
    struct Case {
        const char* name;
        int physicalOnly;
        long long size;
        int enough;
        long long available;
    } cases[] = {
        {"fits in physical memory", 1, 900 * 1024, 1, 1024000},
        {"exactly what is available", 1, 1024000, 1, 1024000},
        {"too big for physical memory", 1, 1200 * 1024, 0, 1024000},
        {"fits with swap", 0, 1200 * 1024, 1, 1536000},
        {"too big even with swap", 0, 2000 * 1024, 0, 1536000},
        {"a negative size asks for the 4 MiB reserve", 0, -1, 0, 1536000},
    };
    for (const Case& c : cases) {
        long long available = -5;
        EXPECT_EQ(IsEnoughMemory(c.physicalOnly, c.size, &available, report), c.enough) << c.name;
        EXPECT_EQ(available, c.available) << c.name;
    }
    EXPECT_EQ(IsEnoughMemory(1, 1024, nullptr, report), 1) << "without a figure to return";

    // Without a readable report a small figure is assumed.
    long long available = 0;
    EXPECT_EQ(IsEnoughMemory(1, 1 << 20, &available, (dir / "missing").string()), 1);
    EXPECT_EQ(IsEnoughMemory(1, 100LL << 20, &available, (dir / "missing").string()), 0);
    EXPECT_EQ(available, 16777216);
}

TEST(MemoryCheck, ThisMachineCannotGiveAPetabyte)
{
    long long available = 0;
    EXPECT_EQ(IsEnoughMemory(1, 1, 1LL << 50, &available, false), 0);
    EXPECT_GT(available, 0);
    EXPECT_EQ(IsEnoughMemory(1, 1, 1024, &available, false), 1);
}
