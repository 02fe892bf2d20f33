// The queue's one budget for showing progress: an update at most every half second, the first at once, and a
// dropped update does not push the next one back.
#include <gtest/gtest.h>

#include "net/TransferProgressText.h"

namespace vdtest {
namespace {

TEST(ProgressThrottle, OnePassAHalfSecondAndDroppedOnesDoNotMoveTheBudget)
{
    korta::ProgressThrottle throttle(500);
    struct Step {
        long long at;
        bool shown;
    };
    const Step steps[] = {{1000, true}, {1000, false}, {1500, false}, {1501, true}, {1900, false},
                          {2001, false}, {2002, true}, {9000, true}};
    for (const Step& s : steps)
        EXPECT_EQ(throttle.Pass(s.at), s.shown) << s.at;
}

TEST(TransferByteText, BytesUpTo1023AndTheToolkitsSizesAbove)
{
    EXPECT_EQ(korta::TransferByteText(0), "0 bytes");
    EXPECT_EQ(korta::TransferByteText(1023), "1023 bytes");
    EXPECT_EQ(korta::TransferByteText(1024), "1.0 KB");
    EXPECT_EQ(korta::TransferByteText(wxULongLong(5) << 30), "5.0 GB");
    EXPECT_EQ(korta::TransferPercent(1, 3), 33);
    EXPECT_EQ(korta::TransferPercent(2047, 2048), 99);
}

} // namespace
} // namespace vdtest
