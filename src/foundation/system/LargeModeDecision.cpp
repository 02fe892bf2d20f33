// The large-file decision: line counts and sizes against the memory the compare tables would need.
#include "foundation/system/LargeModeDecision.h"

#include <wx/intl.h>

#include <algorithm>

#include "foundation/files/TextFile.h"
#include "foundation/services/SessionContext.h"
#include "foundation/system/MemoryStatus.h"
#include "foundation/threads/ProgressData.h"

namespace vd {
namespace {

// Bytes per line of the in-memory line tables.
constexpr std::uint64_t kTableBytesPerLine = 72;
// Bytes per line of a compared pair: the in-memory engine's tables, the large-file engine's tables.
constexpr std::uint64_t kNormalPairBytesPerLine = 25;
constexpr std::uint64_t kLargePairBytesPerLine = 53;
// The compare's diagonal and change vectors: per line of the longer side and per line of the pair.
constexpr std::uint64_t kDiagonalBytesPerMaxLine = 40;
constexpr std::uint64_t kDiagonalBytesPerPairLine = 22;
// Second stage: per compared pair line, what the rows and highlights add in memory and in large-file mode.
constexpr std::uint64_t kNormalRowBytesPerLine = 80;
constexpr std::uint64_t kLargeRowBytesPerLine = 34;
// Bytes per bucket of the engine's hash table.
constexpr std::uint64_t kBucketBytes = 4;
// A tenth of the available memory stays free.
constexpr std::uint64_t kReserveDivisor = 10;

constexpr std::uint32_t kSmallBuckets = 509;
// Must stay in ascending order, because NeedOfPair takes the first entry that is large enough.
constexpr std::uint32_t kBucketPrimes[] = {1021, 2039, 4093, 8191, 16381, 32749, 65521, 131071, 262139, 524287,
                                           1048573, 2097143, 4194301, 8388593, 16777213, 33554393, 67108859,
                                           134217689, 268435399, 536870909, 1073741789, 2147483647};

// Peak bytes one pair of sides takes in each mode; both stay zero for a pair that is not compared.
struct PairNeed {
    std::uint64_t normal = 0;
    std::uint64_t large = 0;
};

// Estimates a pair from its line sum and its longer side. With 1000 lines on each side, a third of
// 2000 is 666, so 1021 buckets take 4084 bytes. The vectors take 40000 + 44000 = 84000, more than
// the in-memory 4084 + 50000, so normal is 84000; large is 4084 + 106000 = 110084.
PairNeed NeedOfPair(std::uint64_t sum, std::uint64_t max)
{
    // The bucket count is taken from a third of the lines as a 32-bit signed number, as the engine sizes it.
    const auto third = static_cast<std::int32_t>(static_cast<std::uint32_t>(sum / 3));
    std::uint64_t buckets = kSmallBuckets;
    // The comparison is signed: a third beyond the 32-bit signed range turns negative and keeps
    // the small bucket count.
    if (third > static_cast<std::int32_t>(kSmallBuckets)) {
        buckets = kBucketPrimes[std::size(kBucketPrimes) - 1];
        for (std::uint32_t p : kBucketPrimes)
            if (p >= static_cast<std::uint32_t>(third)) {
                buckets = p;
                break;
            }
    }
    const std::uint64_t a = kBucketBytes * buckets;
    const std::uint64_t d = kDiagonalBytesPerMaxLine * max + kDiagonalBytesPerPairLine * sum;
    // Tables and vectors are not added up; the larger of the two sets the need.
    return {std::max(a + kNormalPairBytesPerLine * sum, d), std::max(a + kLargePairBytesPerLine * sum, d)};
}

} // namespace

// Works in two stages: the compare's own tables first, then the rows and highlights on top. Two
// sides of 1000 lines with 400000 bytes available need 216000 + 84000 + 40000 = 340000 in memory,
// which passes the first stage. Rows raise that to 500000, while large mode needs only 218084, so
// the second stage picks large mode.
stLargeModeChoice DecideLargeMode(const stLargeModeCounts& c, std::uint64_t availableMemory)
{
    const std::uint64_t l1 = c.set1 ? c.lines1 : 0;
    const std::uint64_t l2 = c.set2 ? c.lines2 : 0;
    std::uint64_t sum12 = l1, max12 = l1, total = l1;
    if (c.set2) {
        sum12 = l1 + l2;
        max12 = std::max(l1, l2);
        // Side 2 counts twice here, with or without a third side: 100 and 200 lines give 500.
        total = l1 + 2 * l2;
    }
    std::uint64_t sum23 = l2, max23 = l2;
    if (c.set3) {
        total += c.lines3;
        sum23 = l2 + c.lines3;
        max23 = std::max(l2, c.lines3);
    }
    const std::uint64_t base = total * kTableBytesPerLine + (c.fmsSmart ? c.bytes : 0);
    const PairNeed p12 = c.set1 && c.set2 ? NeedOfPair(sum12, max12) : PairNeed{};
    const PairNeed p23 = c.set2 && c.set3 ? NeedOfPair(sum23, max23) : PairNeed{};

    const std::uint64_t m = availableMemory;
    // Lines already held are included in base, so their table bytes are credited to the available
    // side. The reserve is still a tenth of the uncredited memory.
    const std::uint64_t available = m + kTableBytesPerLine * c.alreadyConverted;
    // Of two pairs only the more demanding one counts, not their sum.
    const std::uint64_t normalNeed = base + std::max(p12.normal, p23.normal) + m / kReserveDivisor;
    const std::uint64_t largeNeed = std::max(p12.large, p23.large) + m / kReserveDivisor;

    stLargeModeChoice choice;
    if (normalNeed > available && largeNeed < available) {
        choice.large = true;
    } else if (largeNeed > available) {
        choice.large = true;
        choice.noMemoryForLarge = true;
        return choice;
    }
    // Inside a folder compare the first stage is final; row and highlight memory is not
    // considered.
    if (c.fmsSmart)
        return choice;

    // In a three-way compare the lines of side 2 enter through both pairs.
    const std::uint64_t w = (c.set1 && c.set2 ? sum12 : 0) + (c.set2 && c.set3 ? sum23 : 0);
    const std::uint64_t normalNeed2 = normalNeed + kNormalRowBytesPerLine * w;
    const std::uint64_t largeNeed2 = largeNeed + kLargeRowBytesPerLine * w;
    if (available < normalNeed2 && available > largeNeed2) {
        choice.large = true;
        choice.noMemoryForLarge = false;
    } else if (available < largeNeed2) {
        choice.large = true;
        choice.noMemoryForLarge = true;
    } else {
        // Only the memory flag is written here; large keeps what the first stage decided.
        choice.noMemoryForLarge = false;
    }
    return choice;
}

// Counts the lines of each side taking part under one progress, then hands the counts to
// DecideLargeMode. The unnamed parameter has no influence: a third side counts only through bSet3
// and pF3.
int UseLargeMode(int bFMSSmart, int bSet1, int bSet2, int bSet3, int, CTextFile* pF1, CTextFile* pF2, CTextFile* pF3,
                 int& bNoMemoryForLarge, int& bAborted, SessionContext* pSession, std::uint64_t ui64AlreadyConverted,
                 std::uint64_t availableMemory)
{
    bAborted = 0;
    progressData progress(ProgressIdOf(pSession), AbortStateOf(pSession));
    std::uint64_t rawTotal = 0;
    // A negative size adds nothing, as it would otherwise wrap to a huge unsigned total.
    for (CTextFile* f : {bSet1 ? pF1 : nullptr, bSet2 ? pF2 : nullptr, bSet3 ? pF3 : nullptr})
        if (f)
            rawTotal += static_cast<std::uint64_t>(std::max<std::int64_t>(f->GetUndetectedFileSize(), 0));
    const int show = EngineProgressShown(pSession) ? 1 : 0;
    progress.SetInitData(rawTotal, _("Detecting number of lines, please wait..."), show,
                         ProgressForbidden(pSession));

    stLargeModeCounts counts;
    counts.fmsSmart = bFMSSmart != 0;
    counts.alreadyConverted = ui64AlreadyConverted;
    // One counter is passed to the counting of every file, matching a progress total that spans
    // them all.
    std::int64_t done = 0;
    auto count = [&](CTextFile* f, std::uint64_t& lines) {
        lines = f->GetReadLinesCount(&progress, &bAborted, &done);
        counts.bytes += f->GetFileSize();
    };
    counts.set1 = bSet1 && pF1;
    counts.set2 = bSet2 && pF2;
    counts.set3 = bSet3 && pF3;
    if (counts.set1)
        count(pF1, counts.lines1);
    // Once a count is stopped, the remaining files are not read.
    if (!bAborted && counts.set2) {
        count(pF2, counts.lines2);
        if (counts.fmsSmart)
            counts.bytes += pF2->GetFileSize();
    }
    if (!bAborted && counts.set3)
        count(pF3, counts.lines3);
    // Leaves before the decision, since partial counts would make the estimate too low.
    if (bAborted) {
        progress.SetAborted(5);
        return 0;
    }
    progress.SetComplete(2);

    const stLargeModeChoice choice = DecideLargeMode(counts, availableMemory);
    // The caller's flag stays untouched when a folder compare's files fit in memory, so the caller
    // must have set it beforehand.
    if (choice.noMemoryForLarge || !counts.fmsSmart || choice.large)
        bNoMemoryForLarge = choice.noMemoryForLarge ? 1 : 0;
    return choice.large ? 1 : 0;
}

int UseLargeMode(int bFMSSmart, int bSet1, int bSet2, int bSet3, int b3Mode, CTextFile* pF1, CTextFile* pF2,
                 CTextFile* pF3, int& bNoMemoryForLarge, int& bAborted, SessionContext* pSession,
                 std::uint64_t ui64AlreadyConverted)
{
    // The memory figure is taken before the counting begins, so whatever the counting itself
    // allocates is not reflected in it.
    return UseLargeMode(bFMSSmart, bSet1, bSet2, bSet3, b3Mode, pF1, pF2, pF3, bNoMemoryForLarge, bAborted, pSession,
                        ui64AlreadyConverted, GetAvailablePhysicalMemory());
}

} // namespace vd
