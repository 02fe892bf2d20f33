// The busy-cursor guard: what it posts to the main frame as it is made and destroyed.
#include <gtest/gtest.h>

#include <vector>

#include "foundation/services/MessageParams.h"
#include "foundation/services/MessageSink.h"
#include "foundation/services/ProgramEvents.h"
#include "model/WaitCursor.h"

namespace {

// Captures the messages that busy-cursor guards post, through a receiver that the fixture installs
// for each test, and checks their number and order as nested guards enter and leave scope.
struct Post {
    wxEvtHandler* target;
    wxEventType type;
    std::uint64_t wParam, lParam;
};

class WaitCursorTest : public testing::Test {
protected:
    void SetUp() override
    {
        vd::SetHeadlessReceiver([this](vd::PostedMessage&& m) {
            auto* params = static_cast<stPostMessageParams*>(m.record.GetData());
            // A failed assertion returns from this lambda only: the test runs on with one entry
            // fewer in posts.
            ASSERT_NE(params, nullptr);
            posts.push_back({m.target, m.type, params->wParam, params->lParam});
        });
    }
    // The receiver holds this fixture's pointer, so it must be gone before the fixture is
    // destroyed.
    void TearDown() override { vd::SetHeadlessReceiver(nullptr); }
    std::vector<Post> posts;
};

TEST_F(WaitCursorTest, NestedGuardsPostBeginAndEndToTheMainFrameInScopeOrder)
{
    {
        korta_util::CWaitCursor outer;
        ASSERT_EQ(posts.size(), 1u);
        {
            korta_util::CWaitCursor inner;
            EXPECT_EQ(posts.size(), 2u);
        }
        EXPECT_EQ(posts.size(), 3u);
    }
    // wParam is 1 from a constructor and 0 from a destructor; inner posts the third entry, outer
    // the fourth.
    const std::uint64_t expected[] = {1, 1, 0, 0};
    // Stops here on a wrong count, which keeps expected[i] within its four elements.
    ASSERT_EQ(posts.size(), 4u);
    for (std::size_t i = 0; i < posts.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(posts[i].target, nullptr); // the main frame
        EXPECT_EQ(posts[i].type, vdxWM_SET_BUSY_CURSOR);
        EXPECT_EQ(posts[i].wParam, expected[i]);
        EXPECT_EQ(posts[i].lParam, 0u);
    }
}

} // namespace
