// Difference-block nodes: taking records over, narrowing, deep copies, missing-line lists and merge offsets.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "BlockRecord.h"
#include "model/ChangeInfo.h"
#include "model/RowKinds.h"

namespace {

int* Array(std::initializer_list<int> values)
{
    int* a = new int[values.size()];
    std::copy(values.begin(), values.end(), a);
    return a;
}

} // namespace

TEST(ChangeInfo, TextNodeTakesTheRecordOverAndNarrows)
{
    stChangeInfoTemp chi = Block(VD_KIND_CHANGED, 3000000000LL, 3000000005LL, 7, 9);
    chi.nResultNumber = 42; // numbering belongs to the result, not the record
    chi.piMissingLeftLine = Array({8, 9});
    chi.iMissingLeftLine = 2;
    chi.piMissingRightLine = Array({4});
    chi.iMissingRightLine = 1;
    chi.gitChange.bInited_ = true;
    chi.gitChange.uiRealLineOffsetA_ = 5;

    ChangeInfoTxt node;
    node.GetDataFromChi(chi);
    EXPECT_EQ(node.From0(), 2147483647);
    EXPECT_EQ(node.To0(), 2147483647);
    EXPECT_EQ(node.From1(), 7);
    EXPECT_EQ(node.ResultNumber(), 0);
    ASSERT_NE(node.GitChange(), nullptr);
    EXPECT_EQ(node.GitChange()->uiRealLineOffsetA_, 5u);
    // The record is cleared: the arrays now belong to the node alone (a double release would show under ASan).
    EXPECT_EQ(chi.piMissingLeftLine, nullptr);
    EXPECT_EQ(chi.piMissingRightLine, nullptr);
    EXPECT_EQ(chi.chr, 0);
    EXPECT_EQ(chi.From0, 0);
    EXPECT_FALSE(chi.gitChange.bInited_);

    EXPECT_EQ(node.ArrMissingLeftLine(1), 9);
    EXPECT_EQ(node.ArrMissingLeftLine(2), 0); // one past the end
    EXPECT_EQ(node.ArrMissingLeftLine(-1), 0);
    node.SetArrMissingLeftLine(2, 77);
    node.SetArrMissingLeftLine(0, 11);
    EXPECT_EQ(node.ArrMissingLeftLine(0), 11);
    EXPECT_EQ(node.MissingLeftLine(), 2);

    // Read back: a view of the node's arrays, never an owning pointer.
    stChangeInfoTemp back;
    node.SetDataToChi(back);
    EXPECT_EQ(back.piMissingLeftLine, nullptr);
    EXPECT_EQ(back.pciMissingLeftLine, node.GetArrMissingLeftLine());
    EXPECT_EQ(back.iMissingRightLine, 1);
    EXPECT_EQ(back.From0, 2147483647);
    EXPECT_TRUE(back.gitChange.bInited_);

    // A deep copy owns its own arrays.
    ChangeInfoTxt copy(node);
    EXPECT_NE(copy.GetArrMissingLeftLine(), node.GetArrMissingLeftLine());
    copy.SetArrMissingLeftLine(0, 1);
    EXPECT_EQ(node.ArrMissingLeftLine(0), 11);
    ASSERT_NE(copy.GitChange(), nullptr);
    EXPECT_NE(copy.GitChange(), node.GitChange());
}

TEST(ChangeInfo, BinaryNodeKeepsWideOffsetsAndHasNoLists)
{
    stChangeInfoTemp chi = Block(VD_KIND_CHANGED, 3000000000LL, 3000000005LL, 1, 2);
    ChangeInfoBin node;
    node.GetDataFromChi(chi);
    EXPECT_EQ(node.From0(), 3000000000LL);
    EXPECT_EQ(chi.From0, 3000000000LL); // the record is left as it was
    node.IncTo0(10);
    EXPECT_EQ(node.To0(), 3000000015LL);
    node.SetMissingLeftLine(3);
    EXPECT_EQ(node.MissingLeftLine(), 0);
    EXPECT_FALSE(node.IsLeftArrayValid());
    node.SetDefaultGitOffsets(9);
    EXPECT_EQ(node.From0(true), 3000000000LL);
}

TEST(ChangeInfo, CopyOnlyBetweenNodesOfOneKind)
{
    stChangeInfoTemp t = Block(VD_KIND_ADDED, 4, 4, 5, 6);
    ChangeInfoTxt txt;
    txt.GetDataFromChi(t);
    stChangeInfoTemp b = Block(VD_KIND_DELETED, 100, 200, 50, 50);
    ChangeInfoBin bin;
    bin.GetDataFromChi(b);

    txt.Copy(bin);
    EXPECT_EQ(txt.Chr(), VD_KIND_ADDED);
    EXPECT_EQ(txt.From1(), 5);
    bin.Copy(txt);
    EXPECT_EQ(bin.Chr(), VD_KIND_DELETED);
    EXPECT_EQ(bin.To0(), 200);
    // A binary node is no neighbour of a text node.
    txt.SetNext(&bin);
    EXPECT_EQ(txt.Next(), nullptr);
    EXPECT_EQ(GetChiiChar(nullptr), 0);
    EXPECT_EQ(GetChiiChar(&txt), VD_KIND_ADDED);
    EXPECT_FALSE(IsPointerValidAndChr(nullptr));
    ChangeInfoTxt blank;
    EXPECT_FALSE(IsPointerValidAndChr(&blank));
}

TEST(ChangeInfo, EmptinessIsToldByTheLetter)
{
    struct Case {
        char chr;
        wxInt64 f0, t0, f1, t1;
        bool empty0, empty1;
    } cases[] = {
        {VD_KIND_CHANGED, 3, 3, 4, 4, false, false}, // one line against one line
        {VD_KIND_DELETED, 3, 5, 2, 2, false, true},
        {VD_KIND_ADDED, 0, 0, 1, 3, true, false},
        {VD_KIND_GAP_LEFT, 2, 2, 1, 1, false, false}, // markers hold no lines but are not empty blocks
    };
    for (const Case& c : cases) {
        stChangeInfoTemp chi = Block(c.chr, c.f0, c.t0, c.f1, c.t1);
        ChangeInfoTxt node;
        node.GetDataFromChi(chi);
        EXPECT_EQ(node.IsBlockEmpty(0), c.empty0) << c.chr;
        EXPECT_EQ(node.IsBlockEmpty(1), c.empty1) << c.chr;
    }
}

TEST(ChangeInfo, MergeOffsets)
{
    stChangeInfoTemp chi = Block(VD_KIND_CHANGED, 3, 4, 3, 5);
    ChangeInfoTxt node;
    node.GetDataFromChi(chi);
    EXPECT_EQ(node.From0(true), 3); // no merge record: the plain ranges
    node.UpdateGitOffsets(3, 0, true, 1); // no record: nothing happens
    EXPECT_EQ(node.GitChange(), nullptr);

    node.SetDefaultGitOffsets(10);
    const stGitChange& g = *node.GitChange();
    auto state = [&] {
        return std::vector<unsigned>{g.uiRealLineOffsetA_, g.uiRealLineOffsetB_, g.uiAddedCountA_, g.uiAddedCountB_,
                                     g.uiFlags_};
    };
    EXPECT_EQ(state(), (std::vector<unsigned>{10, 10, 0, 0, 0}));

    node.UpdateGitOffsets(3, 0, true, 1); // side A taken: B moves below A's lines
    EXPECT_EQ(state(), (std::vector<unsigned>{10, 13, 3, 0, 1}));
    EXPECT_EQ(node.From0(true), 10);
    EXPECT_EQ(node.To1(true), 13);
    node.UpdateGitOffsets(2, 0, true, 2); // side B taken after A: A stays
    EXPECT_EQ(state(), (std::vector<unsigned>{10, 13, 3, 2, 3}));
    EXPECT_EQ(node.To0(true), 15);
    node.UpdateGitOffsets(5, 0, false, 1); // A withdrawn with more lines than it had: count 0, never wraps
    EXPECT_EQ(state(), (std::vector<unsigned>{12, 8, 0, 2, 2}));
    node.UpdateGitOffsets(4, 3, true, 2 | 4); // lines added above side B elsewhere: B moves down
    EXPECT_EQ(state(), (std::vector<unsigned>{12, 12, 0, 2, 2}));
    node.UpdateGitOffsets(20, 1, false, 4 | 1); // removed above A, more than its offset: back to the start
    EXPECT_EQ(state(), (std::vector<unsigned>{10, 12, 0, 2, 2}));
    node.UpdateGitOffsets(30, 0, false, 0); // neither side: both shrink, floored at the start
    EXPECT_EQ(state(), (std::vector<unsigned>{10, 10, 0, 2, 2}));

    node.ResetGitOffsets();
    EXPECT_EQ(state(), (std::vector<unsigned>{10, 10, 0, 0, 0}));
    node.UpdateGitAcceptAll(4, 2, true, 2); // bit value 2 means side A
    EXPECT_EQ(state(), (std::vector<unsigned>{12, 12, 4, 0, 1}));
    node.UpdateGitAcceptAll(6, 1, true, 1); // otherwise side B
    EXPECT_EQ(state(), (std::vector<unsigned>{13, 13, 4, 6, 3}));
    node.UpdateGitAcceptAll(9, 20, false, 2);
    EXPECT_EQ(state(), (std::vector<unsigned>{10, 10, 0, 6, 2}));
}
