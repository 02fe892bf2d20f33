// Conflict files made by a real git merge: the two versions, the blocks, and the merged file after
// taking sides, against what git gives for the same choices.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engines/GitConflictCompare.h"
#include "engines/GitResultFile.h"
#include "model/Merge3Mode.h"
#include "model/Result.h"
#include "support/GitRepo.h"
#include "support/TempDir.h"
#include "support/TestTextSession.h"
#include "foundation/paths/NativePath.h"

namespace {

using Conflicted = vdtest::GitConflict;
using vdtest::MakeGitConflict;

// Joins a table's real lines, numbered from 1, with their terminators, so the result can be
// compared with a whole file byte for byte. A line without text adds nothing.
std::string TableText(CText3ModeResultWrapper& w, unsigned char table)
{
    std::string s;
    for (unsigned i = 1; i <= w.GetRealCount(table); ++i) {
        unsigned int n = 0;
        if (const char* t = w.GetLine(table, static_cast<int>(i), 1, n))
            s.append(t, n);
    }
    return s;
}

std::string Blocks(CResult& r)
{
    std::string s;
    stChangeInfoTemp b;
    r.Reset();
    while (r.GetNextResult(b, nullptr)) {
        s += b.chr + std::to_string(b.From0) + "-" + std::to_string(b.To0) + "/" + std::to_string(b.From1) + "-" +
             std::to_string(b.To1) + "@" + std::to_string(b.gitChange.uiRealLineOffset_) + " ";
    }
    return s;
}

// Takes one side of every block into the merged table through the merge engine, one merge step per
// block from the last block up, so the offsets of the blocks above stay true; ours[i] true: ours.
void TakeSides(TestTextSession& s, CResult& r, const std::vector<bool>& ours)
{
    // The blocks are copied out first because GetNextResult walks forwards, while the merge has to
    // start at the last one.
    std::vector<stChangeInfoTemp> blocks;
    stChangeInfoTemp b;
    r.Reset();
    while (r.GetNextResult(b, nullptr))
        blocks.push_back(b);
    CMerge3Mode merge(&s);
    merge.SetViewMode(1);
    // The test comes before the decrement, so the body sees size - 1 down to 0 and is not entered
    // for an empty list.
    for (std::size_t i = blocks.size(); i-- > 0;) {
        const stChangeInfoTemp& k = blocks[i];
        const bool emptyHead = k.chr == 'a', emptyRemote = k.chr == 'd';
        merge.SetLeftToRight(ours[i]);
        merge.AddSourceLines(0, emptyRemote ? 0 : static_cast<int>(k.From1), emptyRemote ? 0 : static_cast<int>(k.To1),
                             emptyHead ? 0 : static_cast<int>(k.From0), emptyHead ? 0 : static_cast<int>(k.To0), 1, 1,
                             false, "", 0, 0, true, k.gitChange.uiRealLineOffset_, 0, k.nResultNumber, false,
                             k.gitChange.ullTimeId_);
        ASSERT_TRUE(merge.MergeFiles(0));
        // The engine is reset between blocks, so that each is a merge and an undo step of its own;
        // MixedSidesAndUndo counts on that.
        merge.reset();
    }
}

struct GitCase {
    const char* name;
    std::string base, ours, theirs;
    std::string blocks;
};

} // namespace

TEST(GitConflict, VersionsBlocksAndSidesAgainstGit)
{
    const GitCase cases[] = {
        // Git joins conflicts that are only a few lines apart, so these stand five lines apart.
        {"conflicts at the first line, in the middle and at the last line",
         "1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n12\n13\n",
         "a1\n2\n3\n4\n5\n6\na7\n8\n9\n10\n11\n12\na13\n",
         "b1\n2\n3\n4\n5\n6\nb7\nb7'\n8\n9\n10\n11\n12\nb13\n",
         "c1-1/1-1@1 c7-7/7-8@6 c13-13/14-14@11 "},
        {"an empty first part", "1\n2\n3\n", "1\n3\n", "1\nB\n3\n", "a1-1/2-2@2 "},
        {"an empty second part", "1\n2\n3\n", "1\nA\n3\n", "1\n3\n", "d2-2/1-1@2 "},
        {"CR LF lines", "1\r\n2\r\n3\r\n", "1\r\nA\r\n3\r\n", "1\r\nB\r\n3\r\n", "c2-2/2-2@2 "},
        // Git ends every line inside a conflict with a terminator, so the line without one is a common line.
        {"a last line without terminator", "1\n2\n3", "A\n2\n3", "B\n2\n3", "c1-1/1-1@1 "},
    };
    for (const GitCase& c : cases) {
        vdtest::TempDir repo, work;
        const Conflicted f = MakeGitConflict(repo, c.base, c.ours, c.theirs);
        // The fixture has to end in a conflict: a clean merge would leave no markers, and the
        // checks below would say nothing about splitting.
        ASSERT_NE(f.file.find("<<<<<<< "), std::string::npos) << c.name;
        const std::string paths[3] = {(work / "head").string(), (work / "remote").string(), (work / "result").string()};
        // Each direction needs a fresh session, since the compare and the merge both change table
        // 3.
        for (bool takeOurs : {true, false}) {
            TestTextSession s(9);
            // The file goes into table 3 with its markers. CompareGit takes it from there, fills
            // tables 0 and 1 with the two versions and leaves only the common lines in table 3.
            ASSERT_EQ(s.Load(3, f.file), 0);
            CResult result(&s);
            stGitConflictSplit split;
            ASSERT_EQ(CompareGit(&s, vd::TextCompareRequestOf(&s), &result, paths[0], paths[1], paths[2], &split), 0)
                << c.name;
            // The same two versions must come out in three places: the split, the written files
            // and tables 0 and 1.
            EXPECT_EQ(split.head, f.ours) << c.name;
            EXPECT_EQ(split.remote, f.theirs) << c.name;
            EXPECT_EQ(vdtest::readBytes(paths[0]), f.ours) << c.name;
            EXPECT_EQ(vdtest::readBytes(paths[1]), f.theirs) << c.name;
            EXPECT_EQ(TableText(s.Wrapper(), 0), f.ours) << c.name;
            EXPECT_EQ(TableText(s.Wrapper(), 1), f.theirs) << c.name;
            EXPECT_EQ(Blocks(result), c.blocks) << c.name;
            // rfind with position 0 can match only at the start, so this tests a prefix and leaves
            // the rest of the marker line open.
            EXPECT_EQ(split.markers[VD_GIT_MARKER_LOCAL].rfind("<<<<<<< HEAD", 0), 0u) << c.name;
            EXPECT_EQ(split.markers[VD_GIT_MARKER_REMOTE].rfind(">>>>>>> theirs", 0), 0u) << c.name;

            // The rows are built from an empty list here, so no block shapes them; TakeSides reads
            // its line numbers from the list in result.
            CResult none(&s);
            s.Wrapper().Init(&none, nullptr, nullptr, nullptr, nullptr, false, false);
            // TakeSides reads one choice per block by index, so the vector must be at least as
            // long as the block list; the longest case has three blocks.
            TakeSides(s, result, std::vector<bool>(16, takeOurs));
            EXPECT_EQ(TableText(s.Wrapper(), 3), takeOurs ? f.ours : f.theirs) << c.name << (takeOurs ? " ours" : " theirs");
            ::unlink(korta_util::PathToNative(s.undo.UndoFilePath()).c_str());
        }
    }
}

TEST(GitConflict, MixedSidesAndUndo)
{
    vdtest::TempDir repo, work;
    const Conflicted f = MakeGitConflict(repo, "1\n2\n3\n4\n5\n6\n7\n", "A\n2\n3\n4\n5\n6\nG\n",
                                      "a\n2\n3\n4\n5\n6\ng\n");
    TestTextSession s(9);
    ASSERT_EQ(s.Load(3, f.file), 0);
    CResult result(&s);
    ASSERT_EQ(CompareGit(&s, vd::TextCompareRequestOf(&s), &result, (work / "h").string(), (work / "r").string(),
                         (work / "m").string()),
              0);
    EXPECT_EQ(TableText(s.Wrapper(), 3), "2\n3\n4\n5\n6\n");
    CResult none(&s);
    s.Wrapper().Init(&none, nullptr, nullptr, nullptr, nullptr, false, false);
    // The second block is merged first: g goes in at offset 6, then A at offset 1. The other way
    // round, A would already have pushed the place for g down to 7.
    TakeSides(s, result, {true, false});
    EXPECT_EQ(TableText(s.Wrapper(), 3), "A\n2\n3\n4\n5\n6\ng\n");
    // The engine object that merged was destroyed at the end of TakeSides. A new one can still
    // undo, so the steps must be kept outside the engine.
    CMerge3Mode merge(&s);
    EXPECT_TRUE(merge.UndoLastMergeStep()); // the first block, taken last
    EXPECT_EQ(TableText(s.Wrapper(), 3), "2\n3\n4\n5\n6\ng\n");
    EXPECT_TRUE(merge.UndoLastMergeStep());
    EXPECT_EQ(TableText(s.Wrapper(), 3), "2\n3\n4\n5\n6\n");
}

TEST(GitConflict, MarkerEdgeCases)
{
    struct Case {
        const char* name;
        std::string file, head, remote, common, blocks;
    };
    // A marker counts only where it is due. In the head part "<<<<<<< z" is a line like any other,
    // and in the remote part so are a second "=======" and "<<<<<<< q": one head line against two
    // remote lines, c1-1/1-2@1. A conflict without its end marker still gives its lines to the two
    // versions, but no block.
    const Case cases[] = {
        {"no markers", "x\ny\n", "x\ny\n", "x\ny\n", "x\ny\n", ""},
        {"both parts empty", "a\n<<<<<<< H\n=======\n>>>>>>> T\nb\n", "a\nb\n", "a\nb\n", "a\nb\n", ""},
        {"unclosed conflict at the end", "a\n<<<<<<< H\nx\n=======\ny\n", "a\nx\n", "a\ny\n", "a\n", ""},
        {"seven < without blank is content", "<<<<<<<x\n", "<<<<<<<x\n", "<<<<<<<x\n", "<<<<<<<x\n", ""},
        {"markers inside a part are content",
         "<<<<<<< H\n<<<<<<< z\n=======\n=======\n<<<<<<< q\n>>>>>>> T\n",
         "<<<<<<< z\n", "=======\n<<<<<<< q\n", "", "c1-1/1-2@1 "},
        {"start marker right after an end", "<<<<<<< H\nx\n=======\ny\n>>>>>>> T\n<<<<<<< H\nu\n=======\nv\n>>>>>>> T\nz",
         "x\nu\nz", "y\nv\nz", "z", "c1-1/1-1@1 c2-2/2-2@1 "},
    };
    for (const Case& c : cases) {
        vdtest::TempDir work;
        TestTextSession s(9);
        ASSERT_EQ(s.Load(3, c.file), 0);
        CResult result(&s);
        stGitConflictSplit split;
        ASSERT_EQ(CompareGit(&s, vd::TextCompareRequestOf(&s), &result, (work / "h").string(), (work / "r").string(),
                             (work / "m").string(), &split),
                  0)
            << c.name;
        EXPECT_EQ(split.head, c.head) << c.name;
        EXPECT_EQ(split.remote, c.remote) << c.name;
        EXPECT_EQ(split.common, c.common) << c.name;
        // Two conflicts in direct succession share offset 1, because no common line lies between
        // them; only their line ranges tell them apart.
        EXPECT_EQ(Blocks(result), c.blocks) << c.name;
    }
}

TEST(GitConflict, FailedWriteLeavesTheTables)
{
    vdtest::TempDir work;
    TestTextSession s(9);
    ASSERT_EQ(s.Load(0, "old head\n"), 0);
    ASSERT_EQ(s.Load(3, "<<<<<<< H\nx\n=======\ny\n>>>>>>> T\n"), 0);
    const unsigned before = s.Wrapper().GetRealCount(0);
    CResult result(&s);
    // The head path can be written but the remote path cannot, as its folder does not exist.
    EXPECT_EQ(CompareGit(&s, vd::TextCompareRequestOf(&s), &result, (work / "h").string(),
                         (work / "no/such/folder/r").string(), (work / "m").string()),
              -1);
    // After a -1 the tables must be as they were, markers included, and the result must have no
    // blocks.
    EXPECT_EQ(TableText(s.Wrapper(), 0), "old head\n");
    EXPECT_EQ(s.Wrapper().GetRealCount(0), before);
    EXPECT_EQ(TableText(s.Wrapper(), 3), "<<<<<<< H\nx\n=======\ny\n>>>>>>> T\n");
    EXPECT_EQ(result.GetList(), nullptr);
}

TEST(GitConflict, TheLinesOfALongConflictArePairedInOneBlock)
{
    vdtest::TempDir work;
    TestTextSession s(9);
    ASSERT_EQ(s.Load(3, "x\n<<<<<<< H\nkeep one\nonly head\nkeep two\n=======\nkeep one!\nkeep two!\n>>>>>>> T\ny\n"), 0);
    CResult result(&s);
    ASSERT_EQ(CompareGit(&s, vd::TextCompareRequestOf(&s), &result, (work / "h").string(), (work / "r").string(),
                         (work / "m").string()),
              0);
    // Three lines against two stay one block. Which lines face each other is told by the block's
    // lists of missing lines, not by further blocks.
    EXPECT_EQ(Blocks(result), "c2-4/2-3@2 ");
    stChangeInfoTemp b;
    result.Reset();
    ASSERT_TRUE(result.GetNextResult(b, nullptr));
    // The head's middle line has nothing opposite; the others stand opposite their edited twins.
    ASSERT_EQ(b.iMissingRightLine, 1);
    // The number counts from the start of the head version, not of the block: "x" is 1, "keep one"
    // 2, "only head" 3.
    EXPECT_EQ(b.pciMissingRightLine[0], 3);
    EXPECT_EQ(b.iMissingLeftLine, 0);
}

namespace {

stChangeInfoTemp GitBlock(char chr, wxInt64 from0, wxInt64 to0, wxInt64 from1, wxInt64 to1, unsigned flags)
{
    stChangeInfoTemp b;
    b.chr = chr;
    b.From0 = from0;
    b.To0 = to0;
    b.From1 = from1;
    b.To1 = to1;
    // This is what gives a block's rows their conflict mark;
    // RowsCarryTheBlockBordersAndConflictMarks clears it to get an ordinary block.
    b.gitChange.bInited_ = true;
    b.gitChange.uiFlags_ = flags;
    return b;
}

} // namespace

TEST(GitResultFile, TwoWayWritesOnlyTheLinesOutsideTheBlocks)
{
    struct Case {
        const char* name;
        std::string t0, t1;
        std::vector<stChangeInfoTemp> blocks;
        std::string merged;
    };
    const Case cases[] = {
        {"a changed block; the tail stops at the longer table's last line", "1\n2\n3\n4\n5\n6\n",
         "1\n2\nA\nB\nC\n5\n6\n", {GitBlock('c', 3, 4, 3, 5, 64)}, "1\n2\n5\n6\n"},
        {"a first insertion takes the lines before it from table 1", "1\n2\n3\n9\n", "1\n2\n3\nx\ny\n9\n",
         {GitBlock('a', 3, 3, 4, 5, 64)}, "1\n2\n3\n9\n"},
        {"no block: table 0 whole", "1\n2\n", "1\n2\n", {}, "1\n2\n"},
    };
    for (const Case& c : cases) {
        vdtest::TempDir work;
        TestTextSession s(9);
        ASSERT_EQ(s.Load(0, c.t0), 0);
        ASSERT_EQ(s.Load(1, c.t1), 0);
        CResult result(&s);
        for (stChangeInfoTemp b : c.blocks)
            result.AddNodeToCurrent(b, nullptr);
        ASSERT_EQ(CreateGitResultFile(&s, vd::TextCompareRequestOf(&s), &result, (work / "m").string()), 0) << c.name;
        EXPECT_EQ(vdtest::readBytes(work / "m"), c.merged) << c.name;
        EXPECT_EQ(TableText(s.Wrapper(), 3), c.merged) << c.name;
    }

    // Straight after the conflict compare, nothing is taken yet: the merged file is the common lines.
    vdtest::TempDir repo, work;
    const Conflicted f = MakeGitConflict(repo, "1\n2\n3\n4\n5\n6\n7\n8\n", "A\n2\n3\n4\n5\n6\n7\nH\n",
                                      "B\nB'\n2\n3\n4\n5\n6\n7\n");
    TestTextSession s(9);
    ASSERT_EQ(s.Load(3, f.file), 0);
    CResult result(&s);
    stGitConflictSplit split;
    ASSERT_EQ(CompareGit(&s, vd::TextCompareRequestOf(&s), &result, (work / "h").string(), (work / "r").string(),
                         (work / "c").string(), &split),
              0);
    ASSERT_EQ(CreateGitResultFile(&s, vd::TextCompareRequestOf(&s), &result, (work / "m").string()), 0);
    EXPECT_EQ(vdtest::readBytes(work / "m"), split.common);
}

// Local and remote change a base apart; the combined list names each change by the side it comes from.
// What the writer makes from it must be what git merges from the same three files.
TEST(GitResultFile, WithBaseGivesWhatGitMerges)
{
    const std::string base = "1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n12\n";
    // Local: lines added after 2, 6 deleted, 11 changed. Remote: 4 deleted, a line added after 8, 11 changed.
    const std::string local = "1\n2\nL1\nL2\n3\n4\n5\n7\n8\n9\n10\nL11\n12\n";
    const std::string remote = "1\n2\n3\n5\n6\n7\n8\nR\n9\n10\nR11\n12\n";
    vdtest::TempDir dir;
    // With ours the merged lines are 1 2 L1 L2 3 5 7 8 R 9 10 L11 12; with theirs only L11 becomes
    // R11. The additions carry a taken flag and get in, while the two deletions carry none and
    // their lines stay out.
    for (bool ours : {true, false}) {
        // Side A numbers local lines, side B remote lines.
        const std::vector<stChangeInfoTemp> blocks = {
            GitBlock('d', 3, 4, 2, 2, VD_GIT_TAKEN_A), // local addition
            GitBlock('d', 6, 6, 3, 3, 32),             // remote deletion of 4
            GitBlock('a', 7, 7, 5, 5, 16),             // local deletion of 6
            GitBlock('a', 9, 9, 8, 8, VD_GIT_TAKEN_B), // remote addition
            GitBlock('c', 12, 12, 11, 11, 64u | (ours ? VD_GIT_TAKEN_A : VD_GIT_TAKEN_B)), // the conflict
        };
        vdtest::TempDir work;
        TestTextSession s(9);
        ASSERT_EQ(s.Load(0, local), 0);
        ASSERT_EQ(s.Load(1, remote), 0);
        CResult result(&s);
        for (stChangeInfoTemp b : blocks)
            result.AddNodeToCurrent(b, nullptr);
        ASSERT_EQ(CreateGitBaseResultFile(&s, vd::TextCompareRequestOf(&s), &result, (work / "m").string()), 0);

        const std::string merged = vdtest::GitMergeFile(dir, local, base, remote, ours ? "--ours" : "--theirs");
        EXPECT_EQ(vdtest::readBytes(work / "m"), merged) << (ours ? "ours" : "theirs");
        EXPECT_EQ(TableText(s.Wrapper(), 3), merged);
    }
}

TEST(GitResultFile, AFailedWriteLeavesTheTableAndMissingArgumentsAreRefused)
{
    vdtest::TempDir work;
    TestTextSession s(9);
    ASSERT_EQ(s.Load(0, "a\nb\n"), 0);
    ASSERT_EQ(s.Load(1, "a\nc\n"), 0);
    ASSERT_EQ(s.Load(3, "before\n"), 0);
    CResult result(&s);
    stChangeInfoTemp b = GitBlock('c', 2, 2, 2, 2, VD_GIT_TAKEN_B);
    result.AddNodeToCurrent(b, nullptr);
    EXPECT_EQ(CreateGitResultFile(&s, vd::TextCompareRequestOf(&s), &result, (work / "no/such/folder/m").string()), -1);
    EXPECT_EQ(CreateGitBaseResultFile(&s, vd::TextCompareRequestOf(&s), &result, (work / "no/such/folder/m").string()),
              -1);
    EXPECT_EQ(TableText(s.Wrapper(), 3), "before\n");
    // This path can be written, so the -1 comes from the missing session or result, not from the
    // file.
    EXPECT_EQ(CreateGitResultFile(nullptr, {}, &result, (work / "m").string()), -1);
    EXPECT_EQ(CreateGitResultFile(&s, vd::TextCompareRequestOf(&s), nullptr, (work / "m").string()), -1);
}

namespace {

// Each line of a table with its border bits and its conflict mark: "text:flags[c]".
std::string BorderMarks(CText3ModeResultWrapper& w, unsigned char table)
{
    std::string s;
    // The first item is passed over and the rows start at its successor. Without a table the
    // string stays empty.
    const LineTableItem* item = w.GetLineTableNew(table, 0);
    for (item = item ? item->pNext : nullptr; item; item = item->pNext) {
        // Placeholder rows have no text and are left out, so a frame that closes on one shows only
        // its opening bit here.
        if (!item->psLine || item->dwLineLength == 0)
            continue;
        char flags[8];
        std::snprintf(flags, sizeof flags, "%02x", item->ucGitFlags);
        std::string text(item->psLine, item->dwLineLength);
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
            text.pop_back();
        s += text + ":" + flags + (item->GetConflict() ? "c" : "") + " ";
    }
    return s;
}

} // namespace

TEST(GitConflict, RowsCarryTheBlockBordersAndConflictMarks)
{
    struct Case {
        const char* name;
        std::string file, head, remote;
    };
    // Table 0 has 01 on a block's first row and 02 on its last, table 1 has 04 and 08. A block of
    // one line carries both bits: 03 for A, 0c for B. Where A stands against B and B2 it has 01
    // only, and its 02 falls on the placeholder row.
    const Case cases[] = {
        // Two conflicts one right after the other stay two framed blocks, not one.
        {"blocks at the first lines", "<<<<<<< H\nA\n=======\nB\n>>>>>>> T\n<<<<<<< H\nC\n=======\nD\n>>>>>>> T\nz\n",
         "A:03c C:03c z:00 ", "B:0cc D:0cc z:00 "},
        // The shorter side's frame closes on its placeholder row, which holds no line.
        {"blocks between common lines", "x\n<<<<<<< H\nA\n=======\nB\nB2\n>>>>>>> T\ny\n<<<<<<< H\nC\n=======\nD\n>>>>>>> T\n",
         "x:00 A:01c y:00 C:03c ", "x:00 B:04c B2:08c y:00 D:0cc "},
    };
    for (const Case& c : cases) {
        vdtest::TempDir work;
        TestTextSession s(9);
        ASSERT_EQ(s.Load(3, c.file), 0);
        CResult result(&s);
        ASSERT_EQ(CompareGit(&s, vd::TextCompareRequestOf(&s), &result, (work / "h").string(), (work / "r").string(),
                             (work / "m").string()),
                  0);
        // Borders and marks come from the block list given to Init, so this test passes the
        // compare's own result and not an empty one.
        s.Wrapper().Init(&result, nullptr, nullptr, nullptr, nullptr, false, false);
        EXPECT_EQ(BorderMarks(s.Wrapper(), 0), c.head) << c.name;
        EXPECT_EQ(BorderMarks(s.Wrapper(), 1), c.remote) << c.name;
    }

    // Blocks of an ordinary compare are framed but carry no conflict mark.
    TestTextSession s(9);
    ASSERT_EQ(s.Load(0, "A\nz\n"), 0);
    ASSERT_EQ(s.Load(1, "B\nz\n"), 0);
    CResult result(&s);
    stChangeInfoTemp b = GitBlock('c', 1, 1, 1, 1, 64);
    b.gitChange.bInited_ = false;
    result.AddNodeToCurrent(b, nullptr);
    s.Wrapper().Init(&result, nullptr, nullptr, nullptr, nullptr, false, false);
    EXPECT_EQ(BorderMarks(s.Wrapper(), 0), "A:03 z:00 ");
}
