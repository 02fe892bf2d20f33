// The chain of difference blocks: numbering, gap blocks, cursor moves, lookup by number, release.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "BlockRecord.h"
#include "support/SessionProgress.h"
#include "support/TestTextSession.h"
#include "foundation/compare/CompareMode.h"
#include "model/Result.h"
#include "model/RowKinds.h"

TEST(Result, NumbersBlocksAndKeepsGapsOutOfDifferences)
{
    CResult r(nullptr);
    // The blocks are numbered 1 to 4 in this order, gaps included. Passing true to GetList or
    // GetListEnd leaves gaps out, so the first real difference is block 2 while the plain list
    // starts at block 1.
    for (char c : {VD_KIND_GAP_LEFT, VD_KIND_CHANGED, VD_KIND_GAP_RIGHT, VD_KIND_ADDED}) {
        stChangeInfoTemp b = Block(c, 1, 1, 1, 1);
        ASSERT_TRUE(r.AddNodeToCurrent(b, nullptr));
    }
    EXPECT_EQ(r.GetCounter(), 4);
    EXPECT_EQ(r.GetList()->Chr(), VD_KIND_GAP_LEFT);
    EXPECT_EQ(r.GetList(true)->Chr(), VD_KIND_CHANGED);
    EXPECT_EQ(r.GetListEnd(true)->Chr(), VD_KIND_ADDED);
    EXPECT_EQ(r.GetListEnd()->ResultNumber(), 4);

    // Stepping over gaps reports which side was faked.
    ASSERT_TRUE(r.Reset());
    r.MoveToNext(); // on 'c'
    bool left = false, right = false;
    // The cursor goes from block 2 to block 4. The block it passes over is VD_KIND_GAP_RIGHT, and
    // that sets `left`, not `right`.
    ChangeInfoInterface* p = r.MoveToNext(true, &left, &right, false);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->Chr(), VD_KIND_ADDED);
    EXPECT_TRUE(left);
    EXPECT_FALSE(right);
    EXPECT_EQ(r.MoveToNext(), nullptr);

    int l = 0, rr = 0;
    // Numbers start at 1, so 0, negative numbers and numbers past the last block all give null.
    EXPECT_EQ(r.GetResultByNum(0), nullptr);
    EXPECT_EQ(r.GetResultByNum(-1), nullptr);
    EXPECT_EQ(r.GetResultByNum(9), nullptr);
    ASSERT_NE(r.GetResultByNum(3, &l, &rr), nullptr);
    // Lookup by number has to work both before this call, as just checked, and after it.
    r.UpdateAuxTable();
    EXPECT_EQ(r.GetResultByNum(2)->Chr(), VD_KIND_CHANGED);

    r.Clear(true, false);
    EXPECT_EQ(r.GetList(), nullptr);
    // With no blocks left there is nowhere to put the cursor, so Reset answers false.
    EXPECT_FALSE(r.Reset());
    EXPECT_EQ(r.GetCounter(), 4); // appended over the object's life
}

TEST(Result, CommonBeginningShiftsTextBlocksOnly)
{
    TestTextSession text(VD_MODE_TEXT);
    CResult r(&text);
    // The length is added to the line numbers of a text block: 5 to 7 becomes 15 to 17. The bound
    // 0 on side 1 stays 0 and does not become 10.
    r.m_i64CommonBeginLen = 10;
    stChangeInfoTemp b = Block(VD_KIND_DELETED, 5, 7, 0, 0);
    ASSERT_TRUE(r.AddNodeToCurrent(b, nullptr));
    EXPECT_EQ(r.GetList()->From0(), 15);
    EXPECT_EQ(r.GetList()->To0(), 17);
    EXPECT_EQ(r.GetList()->From1(), 0);

    TestTextSession folder(VD_MODE_FOLDER);
    CResult f(&folder);
    f.m_i64CommonBeginLen = 10;
    stChangeInfoTemp b2 = Block(VD_KIND_DELETED, 5, 7, 0, 0);
    ASSERT_TRUE(f.AddNodeToCurrent(b2, nullptr));
    EXPECT_EQ(f.GetList()->From0(), 5);
}

TEST(Result, ReadingOutAndPlaceholderCounts)
{
    CResult r(nullptr);
    stChangeInfoTemp b = Block(VD_KIND_CHANGED, 1, 3, 1, 1);
    // The array has to come from new[] and hold as many entries as the count says. Nothing here
    // deletes it, because adding the block hands it over.
    b.piMissingLeftLine = new int[2]{2, 3};
    b.iMissingLeftLine = 2;
    ASSERT_TRUE(r.AddNodeToCurrent(b, nullptr));
    EXPECT_EQ(b.piMissingLeftLine, nullptr); // the block took the array
    stChangeInfoTemp b2 = Block(VD_KIND_ADDED, 5, 5, 4, 6);
    ASSERT_TRUE(r.AddNodeToCurrent(b2, nullptr));

    int l = 0, rr = 0;
    ASSERT_NE(r.GetResultByNum(2, &l, &rr), nullptr);
    // Block 1 brings two placeholders on the left and none on the right, and those are the totals
    // reported with block 2.
    EXPECT_EQ(l, 2);
    EXPECT_EQ(rr, 0);

    r.Reset();
    stChangeInfoTemp chi, next;
    // One call returns the block at the cursor, moves on, and also shows the following block in
    // `next` without using it up: the second call still returns that one.
    ASSERT_TRUE(r.GetNextResult(chi, &next));
    EXPECT_EQ(chi.chr, VD_KIND_CHANGED);
    EXPECT_EQ(chi.iMissingLeftLine, 2);
    ASSERT_NE(chi.pciMissingLeftLine, nullptr);
    EXPECT_EQ(chi.pciMissingLeftLine[1], 3);
    EXPECT_EQ(next.chr, VD_KIND_ADDED);
    ASSERT_TRUE(r.GetNextResult(chi, &next));
    // A kind of 0 means there is no further block. The failing call below clears `chi` in the same
    // way, so no old block is left in it.
    EXPECT_EQ(next.chr, 0);
    EXPECT_FALSE(r.GetNextResult(chi, nullptr));
    EXPECT_EQ(chi.chr, 0);
}

using ResultRelease = vdtest::SessionProgress;

// Releasing many blocks of a folder or binary result shows its progress; text results, short lists and
// releases asked to stay quiet never do. The blocks are gone in every case.
TEST_F(ResultRelease, ShowsItsCaptionOnlyForLongNonTextReleases)
{
    // The two sizes bracket the limit: 999 blocks stay quiet and 1500 show the caption.
    struct Row {
        const char* name;
        int mode;
        int blocks;
        bool show, forbid;
        bool shown;
    } rows[] = {
        {"folder result, many blocks", VD_MODE_FOLDER, 1500, true, false, true},
        {"binary result, many blocks", VD_MODE_BINARY_FAST, 1500, true, false, true},
        {"text result", VD_MODE_TEXT, 1500, true, false, false},
        {"short list", VD_MODE_FOLDER, 999, true, false, false},
        {"not asked to show", VD_MODE_FOLDER, 1500, false, false, false},
        {"forbidden", VD_MODE_FOLDER, 1500, true, true, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The fixture keeps captions from row to row; without clearing, one shown for an earlier
        // row would count for this one.
        captions.clear();
        TestTextSession s(row.mode);
        CResult r(&s);
        for (int i = 1; i <= row.blocks; ++i) {
            stChangeInfoTemp b = Block(VD_KIND_CHANGED, i, i, i, i);
            ASSERT_TRUE(r.AddNodeToCurrent(b, nullptr));
        }
        app.SetActiveSession(&s);
        r.Clear(row.show, row.forbid);
        // The session lives only for this row, so the application must let go of it before the end
        // of the loop body destroys it.
        app.SetActiveSession(nullptr);
        EXPECT_EQ(r.GetList(), nullptr);
        const bool shown = std::find(captions.begin(), captions.end(), L"Memory releasing") != captions.end();
        EXPECT_EQ(shown, row.shown);
    }
}
