// The merged-block list: which lines a merge marks, how later merges move the blocks before them, and how
// undo takes blocks back.
#include <gtest/gtest.h>

#include <iterator>

#include "model/MergedBlocks.h"

namespace {

stMergedBlockMark Mark(unsigned char pair, int from0, int from1, int to0, int to1, bool leftToRight)
{
    stMergedBlockMark m;
    m.btPair = pair;
    m.nFrom0 = from0;
    m.nFrom1 = from1;
    m.nTo0 = to0;
    m.nTo1 = to1;
    m.bDirection = leftToRight;
    return m;
}

} // namespace

TEST(MergedBlocks, ABlockMarksTheLinesBetweenItsBoundsOnBothSides)
{
    CMergedBlocks list;
    list.SetMergedBlock(Mark(1, 9, 9, 13, 13, true));
    struct Case {
        unsigned char pair, frame;
        int line;
        bool marked;
    } cases[] = {
        {1, 1, 9, false}, {1, 1, 10, true}, {1, 1, 12, true}, {1, 1, 13, false}, // pane 1, side 0
        {1, 2, 10, true}, {1, 2, 13, false},                                     // pane 2, side 1
        {2, 2, 10, false}, {2, 3, 11, false},                                    // the other pair has none
    };
    for (const Case& c : cases)
        EXPECT_EQ(list.GetMergedBlock(true, c.pair, c.frame, c.line, 0), c.marked)
            << "pair " << int(c.pair) << ", pane " << int(c.frame) << ", line " << c.line;
    EXPECT_FALSE(list.GetMergedBlock(false, 1, 1, 11, 0)) << "nothing is marked while marking is off";
}

TEST(MergedBlocks, AMergeThatChangesTheDestinationsLengthMovesTheBlocksAfterIt)
{
    CMergedBlocks list;
    list.SetMergedBlock(Mark(1, 20, 20, 22, 22, true)); // line 21 of pair 1-2
    list.SetMergedBlock(Mark(2, 30, 30, 32, 32, false)); // line 31 of pair 2-3
    // Five lines of file 1 (bounds 4 and 10) copied over two lines of file 2 (bounds 4 and 7): file 2 gains 3.
    list.SetMergedBlock(Mark(1, 4, 4, 10, 7, true));
    const stMergedBlock& newest = list.Blocks().back();
    EXPECT_EQ(newest.nTo1, 10) << "the destination now spans the five lines";
    EXPECT_EQ(newest.nUCorrection, 3);
    EXPECT_EQ(newest.nUWhithLine, 4);
    // The block of pair 1-2 after it moved in file 2 only; the block of pair 2-3 moved in file 2 (its side 0).
    const stMergedBlock& first = list.Blocks().front();
    EXPECT_EQ(first.nFrom0, 20);
    EXPECT_EQ(first.nTo0, 22);
    EXPECT_EQ(first.nFrom1, 23);
    EXPECT_EQ(first.nTo1, 25);
    const stMergedBlock& second = *std::next(list.Blocks().begin());
    EXPECT_EQ(second.nFrom0, 33);
    EXPECT_EQ(second.nTo0, 35);
    EXPECT_EQ(second.nFrom1, 30);
    EXPECT_EQ(second.nTo1, 32);
    EXPECT_TRUE(list.GetMergedBlock(true, 1, 2, 24, 0)) << "line 21 of file 2 is now line 24";
    EXPECT_FALSE(list.GetMergedBlock(true, 1, 2, 21, 0));
    EXPECT_TRUE(list.GetMergedBlock(true, 2, 2, 34, 0));
}

TEST(MergedBlocks, UndoDropsTheNewestBlockAtTheNextQueryWithMarkingOn)
{
    CMergedBlocks list;
    list.SetMergedBlock(Mark(1, 1, 1, 3, 3, true));
    list.SetMergedBlock(Mark(1, 5, 5, 7, 7, true));
    list.SetUndoOperation(true);
    EXPECT_FALSE(list.GetMergedBlock(false, 1, 1, 6, 0));
    EXPECT_TRUE(list.IsUndoOperation()) << "marking off leaves the undo waiting";
    EXPECT_FALSE(list.GetMergedBlock(true, 1, 1, 2, 0)) << "the query that takes the block back answers false";
    EXPECT_FALSE(list.IsUndoOperation());
    EXPECT_FALSE(list.GetMergedBlock(true, 1, 1, 6, 0)) << "the newest block is gone";
    EXPECT_TRUE(list.GetMergedBlock(true, 1, 1, 2, 0)) << "the older one stays";
    list.ResetMergedBlocks();
    EXPECT_FALSE(list.GetMergedBlock(true, 1, 1, 2, 0));
}

TEST(MergedBlocks, ChoppingTakesBackTheNewestTableRunAndItsRenumbering)
{
    CMergedBlocks list;
    list.SetMergedBlock(Mark(1, 20, 20, 22, 22, true));             // a text merge stays
    list.SetMergedBlock(Mark(1, 4, 4, 10, 7, true), 1);             // an accept-all that added 3 rows
    EXPECT_EQ(list.Blocks().front().nFrom1, 23);
    list.ChopMergedBlock(1);
    ASSERT_EQ(list.Blocks().size(), 1u);
    EXPECT_EQ(list.Blocks().front().nFrom1, 20) << "the renumbering is taken back";
    EXPECT_EQ(list.Blocks().front().nTo1, 22);
    list.ChopMergedBlock(1);
    EXPECT_EQ(list.Blocks().size(), 1u) << "text merges go by the undo flag, not here";
}

TEST(MergedBlocks, AGitMergeMarksTheMatchesOfTheMergedFile)
{
    CMergedBlocks list;
    stMergedBlockMark git = Mark(2, 4, 4, 7, 7, true);
    git.bGitMergeMode = true;
    git.ullTimeId = 7;
    list.SetMergedBlock(git);
    EXPECT_TRUE(list.GetMergedBlock(true, 2, 3, 5, 3));
    EXPECT_TRUE(list.GetMergedBlock(true, 1, 3, 5, 3)) << "a Git match needs no pair";
    EXPECT_FALSE(list.GetMergedBlock(true, 2, 3, 5, 0)) << "only the merged file's lines";
    // Merged again with the same id: the earlier block is replaced.
    list.SetMergedBlock(git);
    EXPECT_EQ(list.Blocks().size(), 1u);
}

TEST(MergedBlocks, ResettingOnePanesBlocksKeepsThoseMergedIntoTheOthers)
{
    // One block into each pane of a three-way session, far apart so that none moves another.
    struct Into {
        int pane;
        unsigned char pair;
        bool leftToRight;
        int from;
    } blocks[] = {{1, 1, false, 10}, {2, 1, true, 20}, {2, 2, false, 30}, {3, 2, true, 40}};
    for (const Into& reset : blocks) {
        CMergedBlocks list;
        for (const Into& b : blocks)
            list.SetMergedBlock(Mark(b.pair, b.from, b.from, b.from + 2, b.from + 2, b.leftToRight));
        list.ResetMergedBlocksInto(reset.pane);
        for (const Into& b : blocks) {
            const bool kept = b.pane != reset.pane;
            EXPECT_EQ(list.GetMergedBlock(true, b.pair, static_cast<unsigned char>(b.pane), b.from + 1, 0), kept)
                << "pane " << reset.pane << " reset: the block into pane " << b.pane << " (pair " << int(b.pair)
                << ")";
        }
    }
}
