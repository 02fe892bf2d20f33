// Table merges of cells, rows, columns and accept all in both directions through the controller, each undone,
// with the saved file compared byte for byte in UTF-8, CP1252 and TSV; merges whose undo cannot be stored.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "model/Merge3Mode.h"
#include "table/HeadlessTableSession.h"
#include "table/TableMerge.h"
#include "table/TableMode.h"

namespace {

// Gives a test its own directory and carries tables through real files: Write puts exact bytes on
// disk for the controller to load, and Saved has the controller save a side and reads the bytes
// back. Expectations therefore cover encoding, byte-order mark and line ends, not just cell
// values.
class TableMergeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The test's name is part of the path, so that tests of this fixture running at the same
        // time do not remove each other's files.
        dir_ = std::filesystem::temp_directory_path() /
               ("vd-table-merge-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Files left by a run that was cut short are cleared first, since TearDown may not have
        // run then.
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    // GoogleTest calls this after a failed assertion in the test body too, so the directory goes
    // away either way.
    void TearDown() override { std::filesystem::remove_all(dir_); }

    // Returns the path in the wide form that LoadTable takes. A name used again overwrites the
    // earlier file, which the loops over cases rely on.
    std::wstring Write(const std::string& name, const std::string& bytes)
    {
        const std::filesystem::path p = dir_ / name;
        // Binary mode keeps CR LF and LF as given on every platform. The stream is a temporary, so
        // the file is closed and complete before its path is returned.
        std::ofstream(p, std::ios::binary) << bytes;
        return p.wstring();
    }
    // The side counts from 1, as in LoadTable. A failed save is reported with its reason but does
    // not end the test, because this method returns a value and a fatal assertion may not be used
    // in it.
    std::string Saved(CTableMode& tm, int side)
    {
        const std::filesystem::path p = dir_ / ("saved-" + std::to_string(side));
        std::wstring why;
        EXPECT_TRUE(tm.SaveTable(side, p.wstring(), &why)) << wxString(why);
        // Read in binary as well, or a platform that translates line ends could hide a wrong one.
        std::ifstream in(p, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }

    std::filesystem::path dir_;
};

// The first virtual row or column whose kinds on the two sides are the given ones.
int FindVirtual(const CTableWrapper& w, bool rows, int kind0, int kind1)
{
    // Virtual rows count from 1 up to and including the count, virtual columns from 0 to one less.
    // The kinds the cases look for are 1 and 1 for changed, 1 and 3 for only on the left, 2 and 1
    // for only on the right; -1 means no such place.
    const int first = rows ? 1 : 0;
    const int last = rows ? w.GetVirtualRowCount() : w.GetVirtualColumnCount() - 1;
    for (int v = first; v <= last; ++v)
        if ((rows ? w.GetDiff(0, v) : w.GetColumnDiff(0, v)) == kind0 &&
            (rows ? w.GetDiff(1, v) : w.GetColumnDiff(1, v)) == kind1)
            return v;
    return -1;
}

// One cycle per case: load, compare, merge, compare, save, undo, compare, save. A second undo must
// then find nothing.
TEST_F(TableMergeTest, MergesBothWaysUndoAndSaveByteForByte)
{
    using Action = std::function<bool(CTableMode&, CTableMerge&)>;
    // Makes an action for one cell. The row counts from 1 with the header line included and the
    // column from 0, so cell(3, 2) is the qty of the "2,pear" line. CELLCOORD takes the column
    // first. The numbers are captured by value because the action runs after this call has
    // returned.
    auto cell = [](int row, int column) {
        return [row, column](CTableMode&, CTableMerge& m) {
            m.AddMergeCells(CELLCOORD{column, row, true}, CELLCOORD{column, row, true});
            const bool ok = m.MergeCells();
            // The collected cells are dropped after the merge, with its result already kept; left
            // in place, they would still be there for the next merge.
            m.resetCells();
            return ok;
        };
    };
    // Makes an action for one row or column, found by its kinds when the action runs, since the
    // virtual position is known only after the compare.
    auto block = [](bool rows, int kind0, int kind1, unsigned char type = VD_MERGE_REPLACE) {
        return [=](CTableMode& tm, CTableMerge& m) {
            const int v = FindVirtual(tm.m_TableWrapper, rows, kind0, kind1);
            // A non-fatal check, because a fatal one cannot be used in a lambda that returns bool.
            EXPECT_GE(v, 0) << "no such block in the compare";
            bool ok;
            if (rows) {
                // The same virtual position is given for both sides; the conversion turns it into
                // each table's own row. It has to come before MergeRows, which works on real rows,
                // and a failed conversion skips the merge.
                m.AddMergeRows(type, v, v, v, v);
                ok = m.ConvertToRealRow(type) && m.MergeRows(type);
                m.resetRows();
            } else {
                m.AddMergeColumns(type, v, v, v, v);
                ok = m.ConvertToRealColumn(type) && m.MergeColumns(type);
                m.resetColumns();
            }
            return ok;
        };
    };
    struct Case {
        const char* name;
        std::string left, right;
        bool leftToRight;
        Action action;
        std::string expected; // the destination as saved after the merge
    };
    // The mark is expected to stay with its table: a merged cell or row neither brings it to the
    // other side nor removes it, while accept all takes it over together with the line ends.
    const std::string bom = "\xEF\xBB\xBF";
    // A replace covers putting in and taking out as well. For a block only on the source the row
    // is added, and for kinds 2 and 1 merged to the right the source has nothing there, so the
    // right's row is deleted. In the case without a last terminator, "k\n1" gets a line end after
    // "1", and the new last row "2" stays without one.
    const Case cases[] = {
        // UTF-8 with a byte-order mark on the left, CR LF rows.
        {"UTF-8: a cell to the right", bom + "id,name,qty\r\n1,\xC3\xA4pfel,3\r\n2,pear,5\r\n",
         "id,name,qty\r\n1,\xC3\xA4pfel,3\r\n2,pear,6\r\n", true, cell(3, 2),
         "id,name,qty\r\n1,\xC3\xA4pfel,3\r\n2,pear,5\r\n"},
        {"UTF-8: a cell to the left", bom + "id,name,qty\r\n1,\xC3\xA4pfel,3\r\n2,pear,5\r\n",
         "id,name,qty\r\n1,\xC3\xA4pfel,3\r\n2,pear,6\r\n", false, cell(3, 2),
         bom + "id,name,qty\r\n1,\xC3\xA4pfel,3\r\n2,pear,6\r\n"},
        {"UTF-8: a changed row to the right", bom + "id,v\r\n1,a\r\n2,b\r\n", "id,v\r\n1,a\r\n2,x\r\n", true,
         block(true, 1, 1), "id,v\r\n1,a\r\n2,b\r\n"},
        {"UTF-8: a row only on the left goes to the right's end", "id,v\n1,a\n2,b\n", "id,v\n1,a\n", true,
         block(true, 1, 3), "id,v\n1,a\n2,b\n"},
        {"UTF-8: a row only on the right goes to the left, before the rest", "id,v\n2,b\n", "id,v\n1,a\n2,b\n",
         false, block(true, 2, 1), "id,v\n1,a\n2,b\n"},
        {"UTF-8: deleting a row only on the right", "id,v\n2,b\n", "id,v\n1,a\n2,b\n", true, block(true, 2, 1),
         "id,v\n2,b\n"},
        {"UTF-8: a column only on the left goes to the right", "id,name,qty\n1,a,3\n2,b,5\n", "id,name\n1,a\n2,b\n",
         true, block(false, 1, 3), "id,name,qty\n1,a,3\n2,b,5\n"},
        {"UTF-8: a column only on the right goes to the left", "id,qty\n1,3\n2,5\n", "id,name,qty\n1,a,3\n2,b,5\n",
         false, block(false, 2, 1), "id,name,qty\n1,a,3\n2,b,5\n"},
        {"UTF-8: a last row without terminator gets one before the row put after it", "k\n1\n2", "k\n1", true,
         block(true, 1, 3), "k\n1\n2"},
        {"UTF-8: accept all to the right", bom + "a,b\r\n1,2\r\n", "a,b\n3,4\n5,6\n", true,
         [](CTableMode&, CTableMerge& m) { return m.MergeAcceptAll(0, 1); }, bom + "a,b\r\n1,2\r\n"},
        // CP1252: the bytes are not UTF-8, so the code page is found and written back.
        {"CP1252: a cell to the right", "k;v\r\n1;\xE4\r\n", "k;v\r\n1;\xF6\r\n", true, cell(2, 1),
         "k;v\r\n1;\xE4\r\n"},
        {"CP1252: a row to the left", "k;v\r\n1;\xE4\r\n", "k;v\r\n1;\xE4\r\n2;\xFC\r\n", false, block(true, 2, 1),
         "k;v\r\n1;\xE4\r\n2;\xFC\r\n"},
        {"CP1252: a column to the left", "k;v\r\n1;\xE4\r\n", "k;v;w\r\n1;\xE4;\xDF\r\n", false,
         block(false, 2, 1), "k;v;w\r\n1;\xE4;\xDF\r\n"},
        // TSV.
        {"TSV: a cell onto an empty one", "a\tb\n1\t\n", "a\tb\n1\tx\n", false, cell(2, 1), "a\tb\n1\tx\n"},
        {"TSV: a row to the right", "a\tb\n1\t2\n3\t4\n", "a\tb\n1\t2\n", true, block(true, 1, 3),
         "a\tb\n1\t2\n3\t4\n"},
        {"TSV: a column to the right", "a\tb\tc\n1\t2\t3\n", "a\tc\n1\t3\n", true, block(false, 1, 3),
         "a\tb\tc\n1\t2\t3\n"},
    };
    // A fresh controller for each case keeps undo steps of earlier ones out of the last check.
    for (const Case& c : cases) {
        CTableMode tm(nullptr);
        ASSERT_EQ(tm.LoadTable(1, Write("left", c.left)), 0) << c.name;
        ASSERT_EQ(tm.LoadTable(2, Write("right", c.right)), 0) << c.name;
        ASSERT_TRUE(tm.Compare()) << c.name;
        const int destination = c.leftToRight ? 2 : 1;
        // The untouched input text is what the undo has to give back, byte for byte.
        const std::string before = destination == 2 ? c.right : c.left;
        CTableMerge& merge = tm.GetMerge();
        // The direction is set before the action, so that the action collects and converts its
        // items for the right source and destination.
        merge.SetLeftToRight(c.leftToRight);
        ASSERT_TRUE(c.action(tm, merge)) << c.name;
        // The tables have changed since the last compare, so its alignment no longer describes
        // them. The same holds after the undo.
        ASSERT_TRUE(tm.Compare()) << c.name;
        EXPECT_EQ(Saved(tm, destination), c.expected) << c.name;
        ASSERT_TRUE(tm.UndoMerge()) << c.name;
        ASSERT_TRUE(tm.Compare()) << c.name;
        EXPECT_EQ(Saved(tm, destination), before) << c.name << ": undo gave back other bytes";
        EXPECT_FALSE(tm.UndoMerge()) << c.name << ": one merge, one undo";
    }
}

TEST_F(TableMergeTest, UndoTakesBackTheNewestStepFirst)
{
    CTableMode tm(nullptr);
    ASSERT_EQ(tm.LoadTable(1, Write("left", "k,v\n1,a\n2,b\n")), 0);
    ASSERT_EQ(tm.LoadTable(2, Write("right", "k,v\n1,x\n2,y\n")), 0);
    ASSERT_TRUE(tm.Compare());
    CTableMerge& m = tm.GetMerge();
    m.SetLeftToRight(true);
    // Two separate merges make two undo steps. The reset between them keeps the second from taking
    // the first cell along.
    for (int row : {2, 3}) {
        m.AddMergeCells(CELLCOORD{1, row, true}, CELLCOORD{1, row, true});
        ASSERT_TRUE(m.MergeCells());
        m.resetCells();
    }
    ASSERT_TRUE(tm.Compare());
    EXPECT_TRUE(tm.m_bSame);
    ASSERT_TRUE(tm.UndoMerge());
    ASSERT_TRUE(tm.Compare());
    // Row 3 was merged last, so it alone goes back to "y" while row 2 keeps the merged "a".
    EXPECT_EQ(Saved(tm, 2), "k,v\n1,a\n2,y\n");
    ASSERT_TRUE(tm.UndoMerge());
    ASSERT_TRUE(tm.Compare());
    EXPECT_EQ(Saved(tm, 2), "k,v\n1,x\n2,y\n");
    // With both steps undone the sides differ again, so the flag must follow the new compare and
    // not keep its earlier value.
    EXPECT_FALSE(tm.m_bSame);
}

TEST_F(TableMergeTest, TheControllerCountsBlocksAndRefusesMissingSides)
{
    CTableMode tm(nullptr);
    // A compare needs both sides; without them it returns false and sets a flag of its own, which
    // the later successful compare clears.
    EXPECT_FALSE(tm.Compare()) << "nothing loaded";
    EXPECT_TRUE(tm.m_bCompareNothing);
    // LoadTable gives 0 for success, so a missing file must give something else. The same
    // controller is then loaded normally, which shows that a failed load does not block the side.
    EXPECT_NE(tm.LoadTable(1, (dir_ / "missing.csv").wstring()), 0);
    EXPECT_TRUE(tm.m_bCannotOpen);
    ASSERT_EQ(tm.LoadTable(1, Write("left", "k,a,b\n1,2,3\n2,5,6\n3,8,9\n4,0,0\n")), 0);
    ASSERT_EQ(tm.LoadTable(2, Write("right", "k,a,b\n1,2,3\n2,5,7\n3,8,9\n")), 0);
    ASSERT_TRUE(tm.Compare());
    // Row 3 is changed and row 5 is only on the left, with an equal row between them: two blocks,
    // holding two rows of the left but one of the right.
    const stTableBlockCounts& n = tm.GetBlockCounts();
    EXPECT_EQ(n.rowBlocks, 2);
    EXPECT_EQ(n.rows1, 2);
    EXPECT_EQ(n.rows2, 1);
    EXPECT_FALSE(tm.m_bSame);
    EXPECT_FALSE(tm.m_bCompareNothing);
    EXPECT_NE(tm.m_sStatusStatistics.Find("2 Row block(s) diff"), wxNOT_FOUND) << tm.m_sStatusStatistics;

    // Loading side 2 again replaces its table, and the counts must start afresh instead of adding
    // up.
    ASSERT_EQ(tm.LoadTable(2, Write("same", "k,a,b\n1,2,3\n2,5,6\n3,8,9\n4,0,0\n")), 0);
    ASSERT_TRUE(tm.Compare());
    EXPECT_TRUE(tm.m_bSame);
    EXPECT_EQ(tm.GetBlockCounts().rowBlocks, 0);
}

// Every differing block of the compare merged in one go: each item names the destination as it was before the
// merge, so each must land past what the blocks before it put in or took out. Rows (columns) changed, only on
// the source and only on the destination are mixed; the destination must end as the source, both ways, and one
// undo must give it back.
TEST_F(TableMergeTest, SeveralBlocksMergedAtOnceLandWhereEachStood)
{
    // No expected text is needed: with all blocks merged, the destination has to equal the source.
    struct Case {
        const char* name;
        bool rows;
        std::string left, right;
    };
    // In the first case to the right, the blocks are virtual rows 3 to 4 and row 6. The second
    // belongs after "4,d", which is row 3 of the destination before the merge but row 5 once the
    // first block has put two rows in.
    const Case cases[] = {
        {"rows: two inserted blocks", true, "k,v\n1,a\n2,b\n3,c\n4,d\n5,e\n6,f\n", "k,v\n1,a\n4,d\n6,f\n"},
        {"rows: an inserted, a changed and a deleted block", true, "k,v\n1,a\n2,b\n3,c\n4,d\n5,e\n",
         "k,v\n1,a\n3,C\n4,d\n9,z\n8,y\n5,e\n"},
        {"rows: blocks at both ends", true, "k,v\n0,s\n1,a\n2,b\n3,c\n", "k,v\n1,a\n2,b\n3,c\n7,q\n7,r\n"},
        {"columns: an inserted and a deleted block", false, "a,b,c,d\n1,2,3,4\n", "a,x,y,c\n1,8,9,3\n"},
        {"columns: two inserted blocks", false, "a,b,c,d,e\n1,2,3,4,5\n", "a,c,e\n1,3,5\n"},
    };
    for (const Case& c : cases)
        for (const bool leftToRight : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (leftToRight ? ", left to right" : ", right to left"));
            CTableMode tm(nullptr);
            ASSERT_EQ(tm.LoadTable(1, Write("left", c.left)), 0);
            ASSERT_EQ(tm.LoadTable(2, Write("right", c.right)), 0);
            ASSERT_TRUE(tm.Compare());
            const CTableWrapper& w = tm.m_TableWrapper;
            const int first = c.rows ? 1 : 0;
            const int last = c.rows ? w.GetVirtualRowCount() : w.GetVirtualColumnCount() - 1;
            // Both sides are asked, so that a place counts as differing whichever side's kind is
            // not 0.
            const auto differs = [&](int v) {
                return (c.rows ? w.GetDiff(0, v) != 0 || w.GetDiff(1, v) != 0
                               : w.GetColumnDiff(0, v) != 0 || w.GetColumnDiff(1, v) != 0);
            };
            CTableMerge& merge = tm.GetMerge();
            merge.SetLeftToRight(leftToRight);
            int blocks = 0;
            for (int v = first; v <= last; ++v) {
                if (!differs(v))
                    continue;
                int end = v;
                // Neighbouring differing places are joined into one block. The test against last
                // comes first so that no place past the end is asked for, and the outer loop goes
                // on after the block.
                while (end < last && differs(end + 1))
                    ++end;
                if (c.rows)
                    merge.AddMergeRows(VD_MERGE_REPLACE, v, end, v, end);
                else
                    merge.AddMergeColumns(VD_MERGE_REPLACE, v, end, v, end);
                ++blocks;
                v = end;
            }
            // With a single block nothing would be shifted, and the case would pass without
            // testing what it is for.
            ASSERT_GE(blocks, 2) << "the compare does not give the blocks this case is about";
            bool ok;
            if (c.rows) {
                // The order matters: items are converted from virtual to real rows, then sorted,
                // then merged, and dropped last. After a failed conversion the merge is skipped,
                // but the items are still dropped.
                ok = merge.ConvertToRealRow(VD_MERGE_REPLACE);
                merge.sortRows();
                ok = ok && merge.MergeRows(VD_MERGE_REPLACE);
                merge.resetRows();
            } else {
                ok = merge.ConvertToRealColumn(VD_MERGE_REPLACE);
                merge.sortColumns();
                ok = ok && merge.MergeColumns(VD_MERGE_REPLACE);
                merge.resetColumns();
            }
            ASSERT_TRUE(ok);
            ASSERT_TRUE(tm.Compare());
            const int destination = leftToRight ? 2 : 1;
            EXPECT_EQ(Saved(tm, destination), leftToRight ? c.left : c.right);
            // The sides are 1 and 2, so 3 - destination is the source.
            EXPECT_EQ(Saved(tm, 3 - destination), leftToRight ? c.left : c.right) << "the source changed";
            // All blocks went in with one merge call, so a single undo has to take them all back.
            ASSERT_TRUE(tm.UndoMerge());
            ASSERT_TRUE(tm.Compare());
            EXPECT_EQ(Saved(tm, destination), leftToRight ? c.right : c.left) << "undo gave back other bytes";
        }
}

// A session whose temporary files cannot be made, so the undo store gets no file.
class NoUndoFileSession : public HeadlessTableSession {
public:
    // Reports failure and leaves the name untouched, so there is no file to which undo bytes could
    // go.
    bool CreateEmptyTempFile(std::wstring&, int) override { return false; }
};

// A merge whose undo record cannot be stored is taken back whole: the destination keeps its bytes and there is
// nothing to undo. A change that needs no bytes kept (rows only put in) still merges, where the items before it
// left the table.
TEST_F(TableMergeTest, AMergeWhoseUndoCannotBeStoredLeavesTheTableAsItWas)
{
    using Action = std::function<bool(CTableMerge&)>;
    // The replacing actions need the old bytes kept and must leave the right side unchanged. The
    // last case mixes such an item with one that only puts a row in.
    const struct {
        const char* name;
        std::string left, right;
        Action action;
        std::string expected; // the right side as saved after the merge
        bool undoable;        // something was merged, which one undo takes back
    } cases[] = {
        {"a cell", "k,v\n1,a\n", "k,v\n1,x\n",
         [](CTableMerge& m) {
             // Column 1 of row 2 holds "x" on the right; a merge that was not taken back would
             // leave "a" there.
             m.AddMergeCells(CELLCOORD{1, 2, true}, CELLCOORD{1, 2, true});
             return m.MergeCells();
         },
         "k,v\n1,x\n", false},
        {"a changed row block", "k,v\n1,a\n2,b\n", "k,v\n1,a\n2,x\n",
         [](CTableMerge& m) {
             m.AddMergeRows(VD_MERGE_REPLACE, 3, 3, 3, 3);
             return m.ConvertToRealRow(VD_MERGE_REPLACE) && m.MergeRows(VD_MERGE_REPLACE);
         },
         "k,v\n1,a\n2,x\n", false},
        {"a changed column block", "k,v,w\n1,a,3\n", "k,x,w\n1,b,3\n",
         [](CTableMerge& m) {
             m.AddMergeColumns(VD_MERGE_REPLACE, 1, 1, 1, 1);
             return m.ConvertToRealColumn(VD_MERGE_REPLACE) && m.MergeColumns(VD_MERGE_REPLACE);
         },
         "k,x,w\n1,b,3\n", false},
        {"a column in line mode", "k,v\n1,a\n", "k,x\n1,b\n",
         [](CTableMerge& m) {
             // Line mode is called without a conversion, so these are already the tables' own
             // columns, counted from 0.
             m.AddMergeColumns(VD_MERGE_REPLACE, 1, 1, 1, 1);
             return m.MergeColumns_LineMode(false, {});
         },
         "k,x\n1,b\n", false},
        {"accept all", "a;b\r\n1;2\r\n", "a,b\n3,4\n", [](CTableMerge& m) { return m.MergeAcceptAll(0, 1); },
         "a,b\n3,4\n", false},
        // Two rows replaced by one, whose record fails, then a row put in after the third: it lands after the
        // third of the rows as they are again.
        {"rows in line mode, the first taken back", "a\nb\n", "1\n2\n3\n4\n",
         [](CTableMerge& m) {
             // Rows "1" and "2" would become "a", leaving "3" as the second row. As that item is
             // taken back, "3" is the third row again, and "b" must go after it without the shift
             // of the undone item: 1, 2, 3, b, 4.
             m.AddMergeRows(VD_MERGE_REPLACE, 1, 1, 1, 2);
             m.AddMergeRows(VD_MERGE_INSERT_AFTER, 2, 2, 3, 3);
             return m.MergeRows_LineMode(false, {});
         },
         "1\n2\n3\nb\n4\n", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Declared before the controller that holds its address, so it is destroyed after it.
        NoUndoFileSession session;
        CTableMode tm(&session);
        ASSERT_EQ(tm.LoadTable(1, Write("left", c.left)), 0);
        ASSERT_EQ(tm.LoadTable(2, Write("right", c.right)), 0);
        ASSERT_TRUE(tm.Compare());
        CTableMerge& merge = tm.GetMerge();
        merge.SetLeftToRight(true);
        // The last case is told as failed too, although one of its items went in: a false result
        // does not mean that nothing changed.
        EXPECT_FALSE(c.action(merge)) << "a merge without its undo is told as failed";
        ASSERT_TRUE(tm.Compare());
        EXPECT_EQ(Saved(tm, 2), c.expected);
        // The row put in needs no stored bytes to be removed again, so its undo works even without
        // a file; in the other cases there must be no step at all.
        EXPECT_EQ(tm.UndoMerge(), c.undoable);
        ASSERT_TRUE(tm.Compare());
        // Whether the undo took a row out or had nothing to do, the right side must end as it was
        // loaded.
        EXPECT_EQ(Saved(tm, 2), c.right) << "undo gave back other bytes";
    }
}

} // namespace
