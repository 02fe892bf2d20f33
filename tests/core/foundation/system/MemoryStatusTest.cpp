// Memory figures from kernel memory reports in both formats, and from a report that cannot be read.
#include <gtest/gtest.h>

#include "foundation/system/MemoryStatus.h"
#include "support/TempDir.h"

namespace {

// The current format; SwapCached must not count as cache.
const char* const kKeyValueReport = "MemTotal:       16000000 kB\n"
                                    "MemFree:         1000000 kB\n"
                                    "MemAvailable:    9000000 kB\n"
                                    "Buffers:          200000 kB\n"
                                    "Cached:          3000000 kB\n"
                                    "SwapCached:       777777 kB\n"
                                    "SwapTotal:       2000000 kB\n"
                                    "SwapFree:        1500000 kB\n";
// The older table form, figures in bytes.
const char* const kTableReport = "        total:    used:    free:  shared: buffers:  cached:\n"
                                 "Mem:  1000000   600000   100000        0    50000   250000\n"
                                 "Swap:  400000   100000   300000\n";

// The 64-bit type matters: 16000000 * 1024 is 16,384,000,000, which would overflow a 32-bit
// product.
constexpr std::uint64_t kKiB = 1024;

} // namespace

TEST(MemoryStatus, AvailableMemoryAndTotalsFromBothFormats)
{
    vdtest::TempDir dir;
    const std::string keyValue = dir.write("kv", kKeyValueReport).string();
    // Free, buffers and cached are added: 1000000 + 200000 + 3000000 = 4200000 kB. The report's
    // MemAvailable of 9000000 is not used, and counting SwapCached too would give 4977777.
    EXPECT_EQ(vd::GetAvailablePhysicalMemory(keyValue), 4200000 * kKiB);
    // Started at 1, which no report here yields, so an output that is not written shows up.
    std::uint64_t total = 1, avail = 1, swap = 1, swapFree = 1;
    ASSERT_TRUE(vd::GetTotalAndAvailablePhysicalMemory(total, avail, swap, swapFree, keyValue));
    EXPECT_EQ(total, 16000000 * kKiB);
    EXPECT_EQ(avail, 4200000 * kKiB);
    EXPECT_EQ(swap, 2000000 * kKiB);
    EXPECT_EQ(swapFree, 1500000 * kKiB);
    const std::string table = dir.write("table", kTableReport).string();
    EXPECT_EQ(vd::GetAvailablePhysicalMemory(table), 400000u) << "free, buffers and cached, in bytes";
    // The outputs still hold the key-value figures, so one left over from the earlier call would
    // fail here. The table's figures are taken as bytes, without the factor of 1024.
    ASSERT_TRUE(vd::GetTotalAndAvailablePhysicalMemory(total, avail, swap, swapFree, table));
    EXPECT_EQ(total, 1000000u);
    EXPECT_EQ(avail, 400000u);
    EXPECT_EQ(swap, 400000u);
    EXPECT_EQ(swapFree, 300000u);
    // A report with both forms is read by its key-value lines alone.
    const std::string both = dir.write("both", std::string(kTableReport).append(kKeyValueReport)).string();
    // Reading the table instead would give 400000, and adding both forms would give 400000 bytes
    // too many.
    EXPECT_EQ(vd::GetAvailablePhysicalMemory(both), 4200000 * kKiB);

    struct Case {
        const char* name;
        const char* report;
        // The page figures are physical plus swap: for the key-value report 16000000 + 2000000 =
        // 18000000 kB in total and 4200000 + 1500000 = 5700000 kB available.
        std::int64_t totalPhys, availPhys, totalPage, availPage;
        // The share of physical memory in use, in whole percent and cut off, not rounded:
        // (16000000 - 4200000) / 16000000 is 73.75 %, expected as 73.
        std::uint64_t load;
    };
    const Case cases[] = {
        {"key-value", kKeyValueReport, 16000000 * 1024LL, 4200000 * 1024LL, 18000000 * 1024LL, 5700000 * 1024LL, 73},
        {"table", kTableReport, 1000000, 400000, 1400000, 700000, 60},
        // Without swap the physical figures are lowered by one byte.
        {"no swap", "MemTotal: 1000 kB\nMemFree: 250 kB\nSwapTotal: 0 kB\nSwapFree: 0 kB\n", 1024000 - 1, 256000 - 1,
         1024000, 256000, 75},
    };
    for (const Case& c : cases) {
        // A fresh record for each case, so no figure carries over from the one before.
        vd::MEMSTATUS status;
        // The length has to be set before the call: the next test shows a record with 32 here
        // being refused.
        status.dwLength = 64;
        ASSERT_TRUE(vd::GlobalMemStatus(&status, dir.write(c.name, c.report).string())) << c.name;
        EXPECT_EQ(status.dwTotalPhys, c.totalPhys) << c.name;
        EXPECT_EQ(status.dwAvailPhys, c.availPhys) << c.name;
        EXPECT_EQ(status.dwTotalPageFile, c.totalPage) << c.name;
        EXPECT_EQ(status.dwAvailPageFile, c.availPage) << c.name;
        EXPECT_EQ(status.dwMemoryLoad, c.load) << c.name;
    }
}

TEST(MemoryStatus, UnreadableReportAndWrongRecord)
{
    vdtest::TempDir dir;
    const std::string missing = (dir / "none").string();
    // An unreadable report has a value of its own, which callers can tell from a real figure.
    EXPECT_EQ(vd::GetAvailablePhysicalMemory(missing), vd::kUnknownMemory);
    std::uint64_t total = 5, avail = 6, swap = 7, swapFree = 8;
    EXPECT_FALSE(vd::GetTotalAndAvailablePhysicalMemory(total, avail, swap, swapFree, missing));
    // 5 + 6 + 7 + 8 = 26, the starting values.
    EXPECT_EQ(total + avail + swap + swapFree, 26u) << "outputs left unchanged";

    vd::MEMSTATUS status;
    status.dwLength = 64;
    // Unlike the call above, this one succeeds without a report and fills in stand-by figures:
    // 16777216 bytes (16 MiB) of physical memory and twice that, 33554432, of available page file.
    ASSERT_TRUE(vd::GlobalMemStatus(&status, missing));
    EXPECT_EQ(status.dwTotalPhys, 16777216);
    EXPECT_EQ(status.dwAvailPageFile, 2 * 16777216);
    vd::MEMSTATUS wrong;
    wrong.dwLength = 32;
    // The report is readable this time, so the refusal comes from the length alone, and the total
    // still at 0 shows that it was not filled in.
    EXPECT_FALSE(vd::GlobalMemStatus(&wrong, dir.write("kv", kKeyValueReport).string()));
    EXPECT_EQ(wrong.dwTotalPhys, 0);
}
