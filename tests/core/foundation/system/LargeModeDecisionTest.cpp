// The large-file decision: memory figures read from memory reports against the line counts of a compare.
#include <gtest/gtest.h>

#include <string>

#include "foundation/compare/CompareMode.h"
#include "foundation/files/TextFile.h"
#include "foundation/system/LargeModeDecision.h"
#include "foundation/system/MemoryStatus.h"
#include "support/StubSession.h"
#include "support/TempDir.h"

namespace {

// The three outcomes folded into one value, so that a table row can name what it expects.
enum Choice { kInMemory, kLarge, kFileBacked };

// `noMemoryForLarge` is looked at only when `large` is set: a choice with `large` false reads as
// kInMemory whatever the other flag holds.
Choice Of(const vd::stLargeModeChoice& c) { return !c.large ? kInMemory : c.noMemoryForLarge ? kFileBacked : kLarge; }

std::string Report(unsigned long long freeKiB)
{
    // Buffers and cache are zero, so the free figure alone is the available memory: 499132 kB
    // gives 499132 * 1024 = 511,111,168 bytes, just over the in-memory limit, and 499131 kB gives
    // 511,110,144, just under it.
    return "MemTotal: 64000000 kB\nMemFree: " + std::to_string(freeKiB) + " kB\nBuffers: 0 kB\nCached: 0 kB\n";
}

// The older table form: figures in bytes.
std::string TableReport(unsigned long long freeBytes)
{
    // Free is the third figure after "Mem:"; the zeros behind it are shared, buffers and cached,
    // so again nothing is added to it.
    return "        total:    used:    free:  shared: buffers:  cached:\nMem: 64000000000 0 " +
           std::to_string(freeBytes) + " 0 0 0\nSwap: 0 0 0\n";
}

vd::stLargeModeCounts TwoWay(std::uint64_t lines)
{
    vd::stLargeModeCounts c;
    c.set1 = c.set2 = true;
    c.lines1 = c.lines2 = lines;
    return c;
}

} // namespace

TEST(LargeModeDecision, ChoiceByAvailableMemory)
{
    vdtest::TempDir dir;
    // Each variant changes one thing in the plain two-way counts, so a different result under a
    // similar report comes from that change. With 499132 kB two sides stay in memory, but the
    // third side tips the choice to large.
    vd::stLargeModeCounts threeWay = TwoWay(1000000);
    threeWay.set3 = true;
    threeWay.lines3 = 1000000;
    vd::stLargeModeCounts folderText = TwoWay(1000000);
    // With this flag 390000 kB (399,360,000 bytes) is enough for memory, though it lies below the
    // 511,111,112 bytes that the plain counts need.
    folderText.fmsSmart = true;
    vd::stLargeModeCounts converted = TwoWay(1000000);
    // Under the 193353 kB report the plain counts end file-backed; with these lines credited the
    // same report keeps the compare in memory.
    converted.alreadyConverted = 10000000;

    struct Case {
        const char* name;
        vd::stLargeModeCounts counts;
        std::string report; // empty: no readable report
        Choice expected;
    };
    // One million lines a side: in memory from 511,111,112 bytes, large-file mode down to 197,993,658.
    const Case cases[] = {
        {"plenty", TwoWay(1000000), Report(4000000), kInMemory},
        {"just enough for memory", TwoWay(1000000), Report(499132), kInMemory},
        {"one KiB less flips to large", TwoWay(1000000), Report(499131), kLarge},
        {"lowest for large", TwoWay(1000000), Report(193354), kLarge},
        {"one KiB less flips to file-backed", TwoWay(1000000), Report(193353), kFileBacked},
        {"older table form, just enough for memory", TwoWay(1000000), TableReport(499132 * 1024ULL), kInMemory},
        {"older table form, one KiB less flips to large", TwoWay(1000000), TableReport(499131 * 1024ULL), kLarge},
        {"older table form, 100 lines", TwoWay(100), TableReport(50000000), kInMemory},
        {"unreadable report, big files", TwoWay(1000000), "", kFileBacked},
        {"unreadable report, 100 lines", TwoWay(100), "", kInMemory},
        {"three-way needs more", threeWay, Report(499132), kLarge},
        {"folder compare stops after the first stage", folderText, Report(390000), kInMemory},
        {"folder compare that fits nowhere", folderText, Report(100000), kFileBacked},
        {"lines held elsewhere count as memory", converted, Report(193353), kInMemory},
    };
    for (const Case& c : cases) {
        // The name "missing" is never written in the folder, so an empty report stands for a file
        // that cannot be opened. The outcome then depends on size: a million lines go file-backed,
        // 100 stay in memory.
        const std::string path = c.report.empty() ? (dir / "missing").string() : dir.write("meminfo", c.report).string();
        EXPECT_EQ(Of(vd::DecideLargeMode(c.counts, vd::GetAvailablePhysicalMemory(path))), c.expected) << c.name;
    }
}

TEST(LargeModeDecision, UseLargeModeCountsTheFilesLines)
{
    vdtest::TempDir dir;
    std::string text;
    // A million lines a side, as in the table above, so the same limits apply to the memory
    // figures below.
    for (int i = 0; i < 1000000; ++i)
        text += "l\n";
    const auto a = dir.write("a", text), b = dir.write("b", text);
    StubSession session(VD_MODE_TEXT);
    CTextFile fa(&session, 0, 1, a.wstring().c_str(), 1), fb(&session, 1, 2, b.wstring().c_str(), 1);
    ASSERT_EQ(fa.Open(nullptr, false), 0);
    ASSERT_EQ(fb.Open(nullptr, false), 0);
    struct Case {
        std::uint64_t memory;
        int large, noMemory;
    };
    // The three figures fall on either side of the limits: 600,000,000 is above 511,111,112,
    // 300,000,000 lies between the two, and 100,000,000 is below 197,993,658.
    for (const Case& c : {Case{600000000, 0, 0}, Case{300000000, 1, 0}, Case{100000000, 1, 1}}) {
        // Neither 7 is an expected answer, so a call that leaves an output unwritten fails the
        // checks.
        int noMemory = 7, aborted = 7;
        EXPECT_EQ(vd::UseLargeMode(0, 1, 1, 0, 0, &fa, &fb, nullptr, noMemory, aborted, &session, 0, c.memory), c.large)
            << c.memory;
        EXPECT_EQ(noMemory, c.noMemory) << c.memory;
        EXPECT_EQ(aborted, 0);
    }
    // A side that does not take part is not counted.
    int noMemory = 0, aborted = 0;
    // Only the third argument differs from the loop's call. With both files counted, 100,000,000
    // bytes gave large-file mode without enough memory; with the second left out the answer is in
    // memory.
    EXPECT_EQ(vd::UseLargeMode(0, 1, 0, 0, 0, &fa, &fb, nullptr, noMemory, aborted, &session, 0, 100000000), 0);
}
