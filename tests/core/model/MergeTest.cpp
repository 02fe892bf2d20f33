// Merges between the tables of a pair, accept-all with its backup copy, and undo of each of them.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "BlockRecord.h"
#include "foundation/compare/CompareMode.h"
#include "support/TempDir.h"
#include "support/TestTextSession.h"
#include "model/Merge3Mode.h"
#include "model/MergedBlockMark.h"
#include "model/Result.h"
#include "model/UndoCopies.h"
#include "foundation/paths/NativePath.h"

namespace {

using Lines = std::vector<std::string>;

Lines Table(CText3ModeResultWrapper& w, unsigned char table)
{
    Lines lines;
    for (unsigned i = 1; i <= w.GetRealCount(table); ++i) {
        unsigned int length = 0;
        const char* text = w.GetLine(table, static_cast<int>(i), 1, length);
        lines.emplace_back(text ? std::string(text, length) : std::string("<none>"));
    }
    return lines;
}

// Loads both sides and fills their rows from the given blocks, as a finished compare would.
void Compared(TestTextSession& s, const std::string& left, const std::string& right,
              std::vector<stChangeInfoTemp> blocks, CResult& result)
{
    ASSERT_EQ(s.Load(0, left), 0);
    ASSERT_EQ(s.Load(1, right), 0);
    for (stChangeInfoTemp& b : blocks)
        ASSERT_TRUE(result.AddNodeToCurrent(b, nullptr));
    // Init reads the blocks added above, so it must come after them; with an empty result the rows
    // would lack the fillers.
    s.Wrapper().Init(&result, nullptr, nullptr, nullptr, nullptr, false, false);
    ASSERT_TRUE(s.Wrapper().GetInited());
}

// One entry of the merge list: b to e is the source range, f to t the destination range. An empty
// edit means that the source text itself is copied.
struct Item {
    int b, e, f, t;
    std::string edit = {};
};

// In type, 0 replaces, 1 inserts before, 2 inserts after and 3 deletes. The expected texts are
// checked by the round-trip test alone; RunMerge does not read them.
struct MergeCase {
    const char* name;
    unsigned char type;
    bool leftToRight;
    bool lineMode;
    std::vector<Item> items;
    std::string wantLeft, wantRight;
};

// Left "1 2 3 4", right "1 X 3 Y 4": a changed block on row 2 and a block only the right side has on row 4.
constexpr const char* kLeft = "1\n2\n3\n4\n";
constexpr const char* kRight = "1\nX\n3\nY\n4\n";

// Block merges need three calls in this order: sort the list, turn its rows into real lines, then
// merge. Line mode skips the first two and works on the list as it was filled.
void RunMerge(TestTextSession& s, CMerge3Mode& merge, const MergeCase& c)
{
    // The view mode is set before the direction because a direction does not carry over from one
    // view mode to another.
    merge.SetViewMode(1);
    merge.SetLeftToRight(c.leftToRight);
    for (const Item& i : c.items)
        merge.AddSourceLines(c.type, i.b, i.e, i.f, i.t, 1, 1, !i.edit.empty(), i.edit, 0, 0,
                             false, 0, 0, 0, false, 0);
    if (c.lineMode) {
        EXPECT_EQ(merge.MergeFiles_LineMode(), 1) << c.name;
    } else {
        merge.sort();
        ASSERT_EQ(merge.ConvertToReal(0), 1) << c.name;
        EXPECT_TRUE(merge.MergeFiles(c.type)) << c.name;
    }
    // The list is emptied so that a second run on the same object does not merge the first run's
    // items again.
    merge.reset();
    (void)s;
}

// Joins the lines to compare them with a file's bytes. It hides where one line ends and the next
// begins, so a test that needs the line division compares the Lines themselves.
std::string Joined(const Lines& lines)
{
    std::string s;
    for (const std::string& l : lines)
        s += l;
    return s;
}


} // namespace

TEST(Merge, RoundTripsOfEveryMergeKind)
{
    const MergeCase cases[] = {
        {"replace changed block, left to right", 0, true, false, {{2, 2, 2, 2}}, kLeft, "1\n2\n3\nY\n4\n"},
        {"replace changed block, right to left", 0, false, false, {{2, 2, 2, 2}}, "1\nX\n3\n4\n", kRight},
        {"replace by an empty source removes", 0, true, false, {{4, 4, 4, 4}}, kLeft, "1\nX\n3\n4\n"},
        {"replace into a placeholder inserts", 0, false, false, {{4, 4, 4, 4}}, "1\n2\n3\nY\n4\n", kRight},
        {"insert before, left to right", 1, true, false, {{2, 2, 2, 2}}, kLeft, "1\n2\nX\n3\nY\n4\n"},
        {"insert after, left to right", 2, true, false, {{2, 2, 2, 2}}, kLeft, "1\nX\n2\n3\nY\n4\n"},
        {"insert before, right to left", 1, false, false, {{2, 2, 2, 2}}, "1\nX\n2\n3\n4\n", kRight},
        {"insert after, right to left", 2, false, false, {{2, 2, 2, 2}}, "1\n2\nX\n3\n4\n", kRight},
        {"delete, left to right", 3, true, false, {{2, 2, 2, 2}}, kLeft, "1\n3\nY\n4\n"},
        {"delete, right to left", 3, false, false, {{2, 2, 2, 2}}, "1\n3\n4\n", kRight},
        {"two blocks in one step", 0, true, false, {{4, 4, 4, 4}, {2, 2, 2, 2}}, kLeft, kLeft},
        {"edited text replaces the block", 0, false, false, {{2, 2, 2, 2, "E\n"}}, "1\nE\n3\n4\n", kRight},
        {"line mode, two sources into one line", 0, false, true, {{2, 2, 2, 2}, {4, 4, 2, 2}},
         "1\nX\nY\n3\n4\n", kRight},
        {"line mode, insert after a line", 2, true, true, {{1, 1, 3, 3}}, kLeft, "1\nX\n3\n1\nY\n4\n"},
    };
    // A new session for every case starts the undo list empty, which the count of 0 after the undo
    // relies on.
    for (const MergeCase& c : cases) {
        TestTextSession s;
        CResult result(&s);
        Compared(s, kLeft, kRight, {Block('c', 2, 2, 2, 2), Block('a', 3, 3, 4, 4)}, result);
        // Kept line by line, so the undo has to restore the division into lines and not just the
        // joined text.
        const Lines left0 = Table(s.Wrapper(), 0), right0 = Table(s.Wrapper(), 1);
        CMerge3Mode merge(&s);
        RunMerge(s, merge, c);
        const Lines left1 = Table(s.Wrapper(), 0), right1 = Table(s.Wrapper(), 1);
        EXPECT_EQ(Joined(left1), c.wantLeft) << c.name;
        EXPECT_EQ(Joined(right1), c.wantRight) << c.name;
        // Without a recorded step the undo below would have nothing to take back, so the case
        // stops here.
        ASSERT_GT(s.undo.GetLastBlockIDCount(), 0) << c.name;

        EXPECT_TRUE(merge.UndoLastMergeStep()) << c.name;
        EXPECT_EQ(Table(s.Wrapper(), 0), left0) << c.name;
        EXPECT_EQ(Table(s.Wrapper(), 1), right0) << c.name;
        EXPECT_EQ(s.undo.GetLastBlockIDCount(), 0) << c.name;

        // The same step again, on the restored tables and rows, gives the merged tables again.
        s.Wrapper().Init(&result, nullptr, nullptr, nullptr, nullptr, false, false);
        RunMerge(s, merge, c);
        EXPECT_EQ(Table(s.Wrapper(), 0), left1) << c.name;
        EXPECT_EQ(Table(s.Wrapper(), 1), right1) << c.name;
        ::unlink(korta_util::PathToNative(s.undo.UndoFilePath()).c_str());
    }
}

TEST(Merge, AcceptAllKeepsAPrivateBackupAndUndoes)
{
    struct Case {
        const char* name;
        int mode;       // 3 two-way, 4 three-way
        unsigned fileMode;
        unsigned char src, dst;
    };
    // In a three-way compare the middle file fills two tables: 1 faces the left file in table 0,
    // and 2 faces the right file in table 3. Accepting into one of them must change both.
    const Case cases[] = {
        {"two-way into the right, private file", 3, 0600, 0, 1},
        {"two-way into the left, shared file", 3, 0644, 1, 0},
        {"three-way into the middle from the left", 4, 0640, 0, 1},
        {"three-way into the middle from the right", 4, 0600, 3, 2},
    };
    // Different terminators and a last line without one show whether line ends survive the copying
    // and the undo.
    const std::string left = "a\nb\nc\n", middle = "a\nX\r\n", right = "q\nr";
    for (const Case& c : cases) {
        vdtest::TempDir dir;
        TestTextSession s(c.mode);
        const std::string texts[3] = {left, middle, right};
        for (int f = 0; f < 3; ++f) {
            const auto path = dir.write("f" + std::to_string(f + 1) + ".txt", texts[f]);
            std::filesystem::permissions(path, static_cast<std::filesystem::perms>(c.fileMode));
            s.fileNames[f] = path.wstring();
        }
        ASSERT_EQ(s.Load(0, left), 0);
        ASSERT_EQ(s.Load(1, middle), 0);
        if (c.mode == VD_MODE_TEXT_3WAY) {
            std::vector<std::string> none;
            // Table 2 is cloned from table 1, so the middle text must be loaded first; the right
            // file then goes into table 3.
            s.Wrapper().CloneData(1, 2, 0, none);
            ASSERT_EQ(s.Load(3, right), 0);
        }
        // Both results stay empty although the texts differ: accept-all copies the whole table and
        // needs no blocks.
        CResult r12(&s), r23(&s);
        s.Wrapper().Init(&r12, c.mode == VD_MODE_TEXT_3WAY ? &r23 : nullptr, nullptr, nullptr, nullptr, false, false);
        // The second entry is the other middle table and is used in three-way mode only. With
        // destination 2 the pair is 2 and 1.
        const unsigned char dstTables[2] = {c.dst, static_cast<unsigned char>(c.dst == 1 ? 2 : 1)};
        const int dstCount = c.mode == VD_MODE_TEXT_3WAY ? 2 : 1;
        std::vector<Lines> before;
        for (int i = 0; i < dstCount; ++i)
            before.push_back(Table(s.Wrapper(), dstTables[i]));
        const Lines source = Table(s.Wrapper(), c.src);

        CMerge3Mode merge(&s);
        ASSERT_EQ(merge.MergeAcceptAll(c.src, c.dst, "", ""), 1) << c.name;
        for (int i = 0; i < dstCount; ++i)
            EXPECT_EQ(Table(s.Wrapper(), dstTables[i]), source) << c.name;
        // Turns the table number into the file number: table 0 is file 1, table 3 is file 3, and
        // tables 1 and 2 are both file 2. So destination 2 puts its backup at f2.txt.u1m.
        const int fileOfDst = c.dst == 0 ? 1 : c.dst == 3 ? 3 : 2;
        const auto backup = dir / ("f" + std::to_string(fileOfDst) + ".txt.u1m");
        EXPECT_EQ(vdtest::readBytes(backup), texts[fileOfDst - 1]) << c.name;
        // The backup must carry the permissions of the file it copies; otherwise the text of a
        // 0600 file could be read by others through its copy.
        EXPECT_EQ(vdtest::ModeOf(backup), c.fileMode) << c.name;
        // The copy is recorded as the session's own, so a later load of the file may remove it.
        EXPECT_TRUE(vd::RemoveRecordedUndoCopy(s.GetSessionId(), s.fileNames[fileOfDst - 1])) << c.name;
        EXPECT_FALSE(std::filesystem::exists(backup)) << c.name;
        // One record covers the step even when two tables were overwritten.
        ASSERT_EQ(s.undo.Records().size(), 1u) << c.name;
        EXPECT_EQ(s.undo.Records()[0].st_btOperation, VD_UNDO_ACCEPT_ALL) << c.name;

        // The backup file was removed just above, so the undo has to bring the tables back without
        // it.
        EXPECT_TRUE(merge.UndoLastMergeStep()) << c.name;
        for (int i = 0; i < dstCount; ++i)
            EXPECT_EQ(Table(s.Wrapper(), dstTables[i]), before[i]) << c.name;
        ASSERT_EQ(merge.MergeAcceptAll(c.src, c.dst, "", ""), 1) << c.name;
        for (int i = 0; i < dstCount; ++i)
            EXPECT_EQ(Table(s.Wrapper(), dstTables[i]), source) << c.name;
        ::unlink(korta_util::PathToNative(s.undo.UndoFilePath()).c_str());
    }
}

TEST(Merge, AcceptAllRefusals)
{
    vdtest::TempDir dir;
    TestTextSession s;
    ASSERT_EQ(s.Load(0, "a\n"), 0);
    ASSERT_EQ(s.Load(1, "b\n"), 0);
    CMerge3Mode merge(&s);
    // Line tables not filled yet: nothing is done and nothing reported as done.
    s.fileNames[1] = (dir / "right.txt").wstring();
    // The texts are loaded but Init has not run, and accept-all refuses with 0.
    EXPECT_EQ(merge.MergeAcceptAll(0, 1, "", ""), 0);
    CResult result(&s);
    s.Wrapper().Init(&result, nullptr, nullptr, nullptr, nullptr, false, false);
    // The destination file is missing, so there is no backup: the table stays as it was.
    EXPECT_EQ(merge.MergeAcceptAll(0, 1, "", ""), 0);
    EXPECT_EQ(Table(s.Wrapper(), 1), (Lines{"b\n", ""}));
    EXPECT_TRUE(s.undo.Records().empty());
    // Table 4 does not exist, so it is refused as a destination.
    EXPECT_EQ(merge.MergeAcceptAll(0, 4, "", ""), 0);

    // Two empty tables: the copy is made, but there is nothing to undo.
    TestTextSession e;
    ASSERT_EQ(e.Load(0, ""), 0);
    ASSERT_EQ(e.Load(1, ""), 0);
    // The destination file has to exist even when it is empty, because without a backup the merge
    // is refused.
    e.fileNames[1] = dir.write("empty.txt", "").wstring();
    CResult none(&e);
    e.Wrapper().Init(&none, nullptr, nullptr, nullptr, nullptr, false, false);
    CMerge3Mode emptyMerge(&e);
    // The return value 1 means that the step went through, not that there is something to undo.
    EXPECT_EQ(emptyMerge.MergeAcceptAll(0, 1, "", ""), 1);
    EXPECT_TRUE(e.undo.Records().empty());
}

TEST(Merge, UnreadableUndoRecordStaysForAnotherTry)
{
    TestTextSession s;
    CResult result(&s);
    Compared(s, kLeft, kRight, {Block('c', 2, 2, 2, 2), Block('a', 3, 3, 4, 4)}, result);
    const Lines right0 = Table(s.Wrapper(), 1);
    CMerge3Mode merge(&s);
    // The two expected texts are left empty because RunMerge does not compare them.
    RunMerge(s, merge, {"replace", 0, true, false, {{2, 2, 2, 2}}, "", ""});
    const std::string path = korta_util::PathToNative(s.undo.UndoFilePath());
    const std::string saved = vdtest::readBytes(path);
    // The undo file holds the text that the merge removed, here the right side's "X".
    ASSERT_EQ(saved, "X\n");
    // Emptying the file leaves the record in place but takes away the text it refers to.
    ASSERT_EQ(::truncate(path.c_str(), 0), 0);

    int left = 0, right = 0;
    unsigned char frame = 0, op = 0;
    // A failed undo must change nothing: the record is still listed and the table still shows the
    // merged "2", so the step can be tried again.
    EXPECT_FALSE(merge.ExtractUndoRedoAndWrite(left, right, frame, op));
    EXPECT_EQ(s.undo.Records().size(), 1u);
    EXPECT_EQ(Table(s.Wrapper(), 1), (Lines{"1\n", "2\n", "3\n", "Y\n", "4\n", ""}));

    vdtest::TempDir dir;
    // Putting the saved bytes back under the same path is enough for the same record to work on
    // the second try.
    std::filesystem::copy_file(dir.write("again", saved), path, std::filesystem::copy_options::overwrite_existing);
    EXPECT_TRUE(merge.ExtractUndoRedoAndWrite(left, right, frame, op));
    EXPECT_EQ(op, VD_UNDO_BLOCK_MERGE);
    EXPECT_EQ(frame, 1);
    EXPECT_EQ(Table(s.Wrapper(), 1), right0);
    EXPECT_TRUE(s.undo.Records().empty());
}

TEST(Merge, NulBytesInAReplacedLineComeBackWhole)
{
    TestTextSession s;
    CResult result(&s);
    // The length is given because a string built from a plain literal would end at the first zero
    // byte.
    const std::string right("1\nX\0tail\n3\n", 12);
    Compared(s, "1\n2\n3\n", right, {Block('c', 2, 2, 2, 2)}, result);
    const Lines right0 = Table(s.Wrapper(), 1);
    // Checks that loading kept the line whole before the undo is judged: "X", the zero byte,
    // "tail" and the terminator make 7 bytes.
    ASSERT_EQ(right0[1].size(), 7u);
    CMerge3Mode merge(&s);
    RunMerge(s, merge, {"replace", 0, true, false, {{2, 2, 2, 2}}, "", ""});
    EXPECT_EQ(Table(s.Wrapper(), 1)[1], "2\n");
    EXPECT_TRUE(merge.UndoLastMergeStep());
    EXPECT_EQ(Table(s.Wrapper(), 1), right0);
}

// A merge that puts lines after a last line without a terminator gives that line one; undo takes it away
// again, so the table holds the bytes it held before the merge.
TEST(Merge, UndoAfterAnInsertionAtTheEndGivesBackTheBytes)
{
    // In the first case the right text "1\n2" ends without a terminator. Adding "X" after it makes
    // that line "2\n", and the undo must remove both the new line and the added terminator.
    const struct {
        const char* name;
        std::string left, right;
        stChangeInfoTemp block;
        MergeCase merge;
    } cases[] = {
        {"block copied after the right's last line", "1\n2\nX", "1\n2", Block('d', 3, 3, 2, 2),
         {"", 0, true, false, {{3, 3, 3, 3}}, "", ""}},
        {"block copied after the left's last line", "1\n2", "1\n2\nX", Block('a', 2, 2, 3, 3),
         {"", 0, false, false, {{3, 3, 3, 3}}, "", ""}},
        {"line put after the right's last line", "1\n2\nX", "1\n2", Block('d', 3, 3, 2, 2),
         {"", 2, true, true, {{3, 3, 2, 2}}, "", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestTextSession s;
        CResult result(&s);
        Compared(s, c.left, c.right, {c.block}, result);
        CMerge3Mode merge(&s);
        RunMerge(s, merge, c.merge);
        const unsigned char into = c.merge.leftToRight ? 1 : 0;
        const std::string before = into == 1 ? c.right : c.left;
        // If the merge had done nothing, the comparison after the undo would pass without proving
        // anything, so the table must have grown first.
        ASSERT_GT(Joined(Table(s.Wrapper(), into)).size(), before.size()) << "the merge inserted";
        EXPECT_TRUE(merge.UndoLastMergeStep());
        EXPECT_EQ(Joined(Table(s.Wrapper(), into)), before);
        // The source side must come through the merge and the undo unchanged.
        EXPECT_EQ(Joined(Table(s.Wrapper(), 1 - into)), into == 1 ? c.left : c.right);
        ::unlink(korta_util::PathToNative(s.undo.UndoFilePath()).c_str());
    }
}

// A line-mode pass takes its items from the top: it ends with the item that reaches the destination's last line,
// and an item without source lines ends it as failed, the items above kept merged with their undo records.
TEST(Merge, LineModeStopsAtTheDestinationsEndAndAtAnItemWithoutSource)
{
    const struct {
        const char* name;
        std::vector<Item> items; // b, e: source lines; f, t: destination lines
        int result;
        std::string right;
        std::size_t records;
    } cases[] = {
        {"the item on the last line ends the pass", {{1, 1, 2, 2}, {2, 2, 3, 3}}, 1, "1\na\n", 1},
        {"items above the end all merge", {{1, 1, 1, 1}, {2, 2, 2, 2}}, 1, "a\nb\n", 2},
        {"an item without source fails the pass", {{1, 1, 1, 1}, {-1, -1, 2, 2}, {2, 2, 3, 3}}, 0, "a\n2\n", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestTextSession s;
        CResult result(&s);
        Compared(s, "a\nb\n", "1\n2\n", {Block('c', 1, 2, 1, 2)}, result);
        CMerge3Mode merge(&s);
        merge.SetViewMode(1);
        merge.SetLeftToRight(true);
        // The list is not sorted here, so the items are taken in the order they are added.
        for (const Item& i : c.items)
            merge.AddSourceLines(VD_MERGE_REPLACE, i.b, i.e, i.f, i.t, 1, 1, false, "", 0, 0, false, 0, 0, 0, false, 0);
        EXPECT_EQ(merge.MergeFiles_LineMode(), c.result);
        EXPECT_EQ(Joined(Table(s.Wrapper(), 1)), c.right);
        // Every merged item leaves its own record, two in the second case, while the general undo
        // counts the pass as one step.
        EXPECT_EQ(s.undo.Records().size(), c.records) << "one step";
        EXPECT_EQ(s.undo.GetCurNum(), 1) << "listed once in the general undo";
        // A single undo takes back all records of the pass, including those of a pass that ended
        // as failed.
        EXPECT_TRUE(merge.UndoLastMergeStep());
        EXPECT_EQ(Joined(Table(s.Wrapper(), 1)), "1\n2\n");
        ::unlink(korta_util::PathToNative(s.undo.UndoFilePath()).c_str());
    }
}

TEST(Merge, WithoutFilledTablesNothingIsReportedDone)
{
    TestTextSession s;
    ASSERT_EQ(s.Load(0, kLeft), 0);
    ASSERT_EQ(s.Load(1, kRight), 0);
    CMerge3Mode merge(&s);
    merge.SetLeftToRight(true);
    merge.AddSourceLines(0, 2, 2, 2, 2, 1, 1, false, "", 0, 0, false, 0, 0, 0, false, 0);
    // The merge calls are made even though the conversion failed, since each of them has to refuse
    // by itself when the rows are not filled.
    EXPECT_EQ(merge.ConvertToReal(0), 0);
    EXPECT_FALSE(merge.MergeFiles(0));
    EXPECT_EQ(merge.MergeFiles_LineMode(), 0);
    EXPECT_EQ(Joined(Table(s.Wrapper(), 1)), kRight);
    EXPECT_TRUE(s.undo.Records().empty());
}

TEST(Merge, PendingListQueries)
{
    TestTextSession s;
    CMerge3Mode merge(&s);
    // The sort goes by the begin of the source range: the two items that begin at 3 come before
    // the one that begins at 5.
    merge.AddSourceLines(0, 5, 7, 1, 2, 0, 0, false, "", 0, 0, false, 0, 0, 0, false, 0);
    merge.AddSourceLines(0, 3, 3, 9, 9, 0, 0, false, "", 0, 0, false, 0, 0, 0, false, 0);
    merge.AddSourceLines(0, 3, 4, 8, 8, 0, 0, false, "", 0, 0, false, 0, 0, 0, false, 0);
    merge.sort();
    ASSERT_EQ(merge.Items().size(), 3u);
    EXPECT_EQ(merge.Items()[0].from, 9); // equal begins keep their order
    EXPECT_EQ(merge.Items()[1].from, 8);
    EXPECT_EQ(merge.Items()[2].begin, 5);
    // The last argument picks the side: 1 searches the source ranges with both ends included, so 5
    // and 7 lie in 5 to 7, and 0 searches the destination ranges, where 8 occurs.
    EXPECT_TRUE(merge.is_there(5, 1));
    EXPECT_TRUE(merge.is_there(7, 1));
    EXPECT_FALSE(merge.is_there(8, 1));
    EXPECT_TRUE(merge.is_there(8, 0));
    EXPECT_TRUE(merge.is_there(3, 4, 1));
    EXPECT_FALSE(merge.is_there(3, 5, 1));
    long from = -1, to = -1;
    unsigned char file = 9;
    // Before any merge the answer is an object rather than null, and the start line reads -1.
    ASSERT_NE(merge.GetMergedLinesToUpdate(from, to, file), nullptr);
    EXPECT_EQ(from, -1);
    // View mode 5 takes no direction: the value set here is not kept and reads back as false.
    merge.SetViewMode(5);
    merge.SetLeftToRight(true);
    EXPECT_FALSE(merge.GetLeftToRight());
    merge.SetViewMode(2);
    EXPECT_TRUE(merge.GetUndoDone());
    merge.SetLeftToRight(true);
    EXPECT_TRUE(merge.GetLeftToRight());
    // The direction set for view mode 2 is not seen in view mode 1, so it has to be set again
    // after every change of view.
    merge.SetViewMode(1);
    EXPECT_FALSE(merge.GetLeftToRight());
    merge.reset();
    EXPECT_TRUE(merge.Items().empty());
}

// The ranges an accept-all hands to the views come from the pair the view shows, on the side the merge
// overwrote: left to right the left side of changed and deleted blocks, else the right side of added and
// changed ones.
TEST(Merge, AcceptAllRangesFollowTheDirection)
{
    using Ranges = std::vector<std::pair<int, int>>;
    TestTextSession s(VD_MODE_TEXT_3WAY);
    CResult r12(&s), r23(&s);
    ASSERT_EQ(s.Load(0, "a\n"), 0);
    ASSERT_EQ(s.Load(1, "b\n"), 0);
    // Init runs while the result is still empty, so the blocks added later reach the result but
    // not the rows.
    s.Wrapper().Init(&r12, nullptr, nullptr, nullptr, nullptr, false, false);
    ASSERT_TRUE(s.Wrapper().GetInited());
    // The blocks the views read; the rows of the tables play no part.
    for (stChangeInfoTemp b : {Block('c', 1, 3, 1, 2), Block('a', 5, 5, 4, 7), Block('d', 8, 10, 9, 9)})
        ASSERT_TRUE(r12.AddNodeToCurrent(b, nullptr));
    stChangeInfoTemp only = Block('a', 2, 2, 2, 6);
    ASSERT_TRUE(r23.AddNodeToCurrent(only, nullptr));
    // View mode 1 reads the first entry and view mode 2 the second.
    s.pairResults[0] = &r12;
    s.pairResults[1] = &r23;
    struct Case {
        int viewMode;
        bool leftToRight;
        Ranges want;
    };
    const Case cases[] = {
        {1, true, {{1, 3}, {8, 10}}},
        {1, false, {{1, 2}, {4, 7}}},
        {2, true, {}},
        {2, false, {{2, 6}}},
    };
    for (const Case& c : cases) {
        CMerge3Mode merge(&s);
        merge.SetViewMode(c.viewMode);
        stMergedBlockMark mark;
        // The direction is read from the mark; the merge object is never told one here.
        mark.bDirection = c.leftToRight;
        ASSERT_EQ(merge.GetMSaveOnAcceptAll(0, mark), 1) << c.viewMode << c.leftToRight;
        Ranges got;
        for (const stMergedAcceptAllData& r : mark.mergeAcceptAllData)
            got.emplace_back(r.iRealDstFrom_, r.iRealDstTo_);
        EXPECT_EQ(got, c.want) << c.viewMode << c.leftToRight;
    }

    // View mode 3 has no pair, and below the pair of view 2 has no result. Both refuse with 0 and
    // leave the shared mark without ranges.
    CMerge3Mode noPair(&s);
    noPair.SetViewMode(3);
    stMergedBlockMark mark;
    EXPECT_EQ(noPair.GetMSaveOnAcceptAll(0, mark), 0);
    s.pairResults[1] = nullptr;
    CMerge3Mode noResult(&s);
    noResult.SetViewMode(2);
    EXPECT_EQ(noResult.GetMSaveOnAcceptAll(0, mark), 0);
    EXPECT_TRUE(mark.mergeAcceptAllData.empty());
}
