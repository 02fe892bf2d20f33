// The headless message sink: posts reach the test's receiver with their record, or the record is freed.
#include <gtest/gtest.h>

#include <vector>

#include "foundation/services/MessageSink.h"
#include "foundation/services/ProgramEvents.h"

namespace {

int g_freed = 0;

struct CountedRecord {
    int value = 0;
    ~CountedRecord() { ++g_freed; }
};

struct CountedObject : wxClientData {
    ~CountedObject() override { ++g_freed; }
};

class MessageSinkTest : public testing::Test {
protected:
    void SetUp() override { g_freed = 0; }
    void TearDown() override { vd::SetHeadlessReceiver(nullptr); }
};

TEST_F(MessageSinkTest, ReceiverGetsTargetTypeIdAndRecord)
{
    std::vector<vd::PostedMessage> got;
    vd::SetHeadlessReceiver([&](vd::PostedMessage&& m) { got.push_back(std::move(m)); });
    wxEvtHandler handler;
    EXPECT_TRUE(vd::PostToHandler(&handler, vdxEVT_CURSOR_STATE, 7, vd::PostedRecord::Data(new CountedRecord{5})));
    EXPECT_TRUE(vd::PostToMainFrame(vdxEVT_WM_STATUS_BAR_WRITE, vd::PostedRecord::Object(new CountedObject)));
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].target, &handler);
    EXPECT_EQ(got[0].type, vdxEVT_CURSOR_STATE);
    EXPECT_EQ(got[0].id, 7);
    EXPECT_EQ(static_cast<CountedRecord*>(got[0].record.GetData())->value, 5);
    EXPECT_EQ(got[1].target, nullptr); // the main frame
    EXPECT_NE(got[1].record.GetObject(), nullptr);
    EXPECT_EQ(g_freed, 0);
    got.clear(); // the receiver owned them; dropping the messages frees both records once
    EXPECT_EQ(g_freed, 2);
}

TEST_F(MessageSinkTest, RecordsNobodyTakesAreFreedOnce)
{
    wxEvtHandler handler;
    EXPECT_TRUE(vd::PostToHandler(&handler, vdxEVT_CURSOR_STATE, -1, vd::PostedRecord::Data(new CountedRecord)));
    EXPECT_EQ(g_freed, 1); // no receiver
    EXPECT_FALSE(vd::PostToHandler(nullptr, vdxEVT_CURSOR_STATE, -1, vd::PostedRecord::Object(new CountedObject)));
    EXPECT_EQ(g_freed, 2); // no target
}

TEST_F(MessageSinkTest, RecordOwnershipMovesAndReleases)
{
    {
        vd::PostedRecord a = vd::PostedRecord::Data(new CountedRecord);
        vd::PostedRecord b = std::move(a);
        EXPECT_TRUE(a.Empty());
        vd::PostedRecord c;
        c = std::move(b);
        EXPECT_EQ(g_freed, 0);
    }
    EXPECT_EQ(g_freed, 1);

    auto* kept = new CountedRecord;
    {
        vd::PostedRecord r = vd::PostedRecord::Data(kept);
        r.Release(); // whoever took the pointer frees it
    }
    EXPECT_EQ(g_freed, 1);
    delete kept;
}

} // namespace
