// Row, column and cell merges through the controller as the grids ask for them: the block around the active
// row or column, the selected rows, the active cells, deletions and pastes, in both directions, each undone;
// and when the merge commands are offered.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "model/Merge3Mode.h"
#include "support/RecordingPrompt.h"
#include "support/TempDir.h"
#include "table/Delimiters.h"
#include "table/TableMerge.h"
#include "table/TableMode.h"
#include "TableModeSession.h"

namespace {

using vdtest::readBytes;

using Session = vdtest::TableModeSession;

TEST(TableModeMerge, EachKindOfMergeBothWaysIsSavedAndUndone)
{
    using Action = std::function<void(Session&, bool leftToRight)>;
    const Action blockRow = [](Session& s, bool l2r) {
        s.SelectRow(s.GridRow(1, 1));
        l2r ? s.tm.MergeRowLeftToRight(VD_MERGE_REPLACE) : s.tm.MergeRowRightToLeft(VD_MERGE_REPLACE);
    };
    const Action selectedRow = [](Session& s, bool l2r) {
        s.SelectRow(s.GridRow(1, 1));
        l2r ? s.tm.MergeLeftToRight_LineModeSelector(VD_MERGE_REPLACE, true)
            : s.tm.MergeRightToLeft_LineModeSelector(VD_MERGE_REPLACE, true);
    };
    const Action blockColumn = [](Session& s, bool l2r) {
        s.SelectColumn(1);
        s.tm.m_selection.activeLine = 0;
        l2r ? s.tm.MergeColumnLeftToRight(VD_MERGE_REPLACE) : s.tm.MergeColumnRightToLeft(VD_MERGE_REPLACE);
    };
    const Action cell = [](Session& s, bool l2r) {
        s.SelectCell(s.GridRow(1, 1), 1);
        l2r ? s.tm.MergeCellLeftToRight() : s.tm.MergeCellRightToLeft();
    };
    struct Case {
        const char* name;
        std::string left, right;
        Action action;
        std::string leftAfter, rightAfter; // side 1 after a right-to-left merge, side 2 after a left-to-right one
    };
    const Case cases[] = {
        {"the changed row around the active row", "id,v\r\n1,a\r\n2,b\r\n", "id,v\r\n1,a\r\n2,x\r\n", blockRow,
         "id,v\r\n1,a\r\n2,x\r\n", "id,v\r\n1,a\r\n2,b\r\n"},
        {"the selected row", "id,v\n1,a\n2,b\n3,c\n", "id,v\n1,a\n2,x\n3,c\n", selectedRow, "id,v\n1,a\n2,x\n3,c\n",
         "id,v\n1,a\n2,b\n3,c\n"},
        {"the changed column", "id\tv\n1\ta\n2\tb\n", "id\tv\n1\tq\n2\tr\n", blockColumn, "id\tv\n1\tq\n2\tr\n",
         "id\tv\n1\ta\n2\tb\n"},
        {"the active cells", "k;v\r\n1;\xE4\r\n", "k;v\r\n1;\xF6\r\n", cell, "k;v\r\n1;\xF6\r\n", "k;v\r\n1;\xE4\r\n"},
        // Quoted cells holding the separator, line breaks and doubled quotes: the untouched rows keep their bytes.
        {"a changed row under a quoted row over two lines", "id,v\r\n1,\"a,\r\nb\"\r\n2,\"q \"\"x\"\"\"\r\n",
         "id,v\r\n1,\"a,\r\nb\"\r\n2,\"q \"\"y\"\"\"\r\n", blockRow, "id,v\r\n1,\"a,\r\nb\"\r\n2,\"q \"\"y\"\"\"\r\n",
         "id,v\r\n1,\"a,\r\nb\"\r\n2,\"q \"\"x\"\"\"\r\n"},
        {"a changed column of quoted cells", "k,v\n1,\"a,\nb\"\n2,\"c\"\"d\"\n", "k,v\n1,\"a;\nb\"\n2,\"c\"\"e\"\n", blockColumn,
         "k,v\n1,\"a;\nb\"\n2,\"c\"\"e\"\n", "k,v\n1,\"a,\nb\"\n2,\"c\"\"d\"\n"},
        // A file without a line end after its last row still has none when that row is replaced.
        {"the last row of files without a final line end", "id,v\n1,a\n2,b", "id,v\n1,a\n2,x", selectedRow,
         "id,v\n1,a\n2,x", "id,v\n1,a\n2,b"},
        {"a changed row over two lines", "k,v\r\n1,\"two\r\nlines\"\r\n2,z\r\n", "k,v\r\n1,\"two\r\nrows\"\r\n2,z\r\n",
         blockRow, "k,v\r\n1,\"two\r\nrows\"\r\n2,z\r\n", "k,v\r\n1,\"two\r\nlines\"\r\n2,z\r\n"},
        {"a quoted cell over two lines", "k,v\n1,\"two\nlines\"\n2,\"z,y\"\n", "k,v\n1,\"two\nrows\"\n2,\"z,y\"\n", cell,
         "k,v\n1,\"two\nrows\"\n2,\"z,y\"\n", "k,v\n1,\"two\nlines\"\n2,\"z,y\"\n"},
    };
    for (const Case& c : cases)
        for (const bool l2r : {true, false}) {
            const std::string name = std::string(c.name) + (l2r ? ", left to right" : ", right to left");
            Session s(c.left, c.right);
            c.action(s, l2r);
            const int destination = l2r ? 2 : 1;
            EXPECT_EQ(s.Saved(destination), l2r ? c.rightAfter : c.leftAfter) << name;
            EXPECT_EQ(s.Saved(3 - destination), l2r ? c.left : c.right) << name << ": the source changed";
            EXPECT_GT(l2r ? s.tm.m_nLR_Undo : s.tm.m_nRL_Undo, 0) << name << ": the merge is not counted";
            EXPECT_TRUE(s.tm.m_bSame) << name << ": the merge is not compared again";
            ASSERT_TRUE(s.tm.UndoMerge()) << name;
            ASSERT_TRUE(s.tm.Compare()) << name;
            EXPECT_EQ(s.Saved(destination), l2r ? c.right : c.left) << name << ": undo gave back other bytes";
            EXPECT_EQ(s.tm.m_nLR_Undo + s.tm.m_nRL_Undo, 0) << name;
        }
}

TEST(TableModeMerge, AMergedRowGoesUnderTheColumnsItsCellsArePairedWith)
{
    // The left lost "qty", the right gained "note": a row's cells stand under other numbers on each side.
    const std::string left = "id,name,city,qty,price\n"
                             "1,name1,Oslo,10,1.11\n2,name2,Rome,20,2.22\n3,name3,Nice,30,3.33\n"
                             "4,name4,Bonn,40,4.44\n5,name5,Kyiv,69,36.66\n6,name6,Riga,60,6.66\n";
    const std::string right = "id,name,note,city,price\n"
                              "1,name1,n1,Oslo,1.11\n2,name2,n2,Rome,2.22\n3,name3,n3,Nice,3.33\n"
                              "4,name4,n4,Bonn,4.44\n5,name5,n5,Lviv,99.90\n6,name6,n6,Riga,6.66\n";
    // Each side keeps its own separator; a cell that would be cut at the other's is quoted there.
    const std::string semis = "k;v;w\n1;a,b;x\n2;\"q;r\";y\n";
    const std::string commas = "k,v,w\n1,ab,x\n2,qr,y\n";
    struct Case {
        const char* name;
        std::string left, right;
        bool selected; // the selected row, else the changed block around the active row
        int row;       // the changed pair to merge, counted from the first
        std::string leftAfter, rightAfter;
    };
    const auto replace = [](std::string text, const std::string& from, const std::string& to) {
        return text.replace(text.find(from), from.size(), to);
    };
    const Case cases[] = {
        {"a block", left, right, false, 0, replace(left, "5,name5,Kyiv,69,36.66", "5,name5,Lviv,,99.90"),
         replace(right, "5,name5,n5,Lviv,99.90", "5,name5,,Kyiv,36.66")},
        {"a selected row", left, right, true, 0, replace(left, "5,name5,Kyiv,69,36.66", "5,name5,Lviv,,99.90"),
         replace(right, "5,name5,n5,Lviv,99.90", "5,name5,,Kyiv,36.66")},
        {"separators of their own", semis, commas, true, 0, replace(semis, "1;a,b;x", "1;ab;x"),
         replace(commas, "1,ab,x", "1,\"a,b\",x")},
        {"a quoted cell to another separator", semis, commas, true, 1, replace(semis, "2;\"q;r\";y", "2;qr;y"),
         replace(commas, "2,qr,y", "2,\"q;r\",y")},
        {"a quoted part and text after it to another separator", "k;v\n1;\"a;x\"b\n", "k,v\n1,ab\n", true, 0,
         "k;v\n1;ab\n", "k,v\n1,\"a;x\"b\n"},
        // A row shorter than its table gains no empty cells where the other side's columns go on.
        {"a short row of a ragged table", "k,v\n1,a\n2,b,c\n", "k;v\n1;x\n2;b;c\n", true, 0,
         "k,v\n1,x\n2,b,c\n", "k;v\n1;a\n2;b;c\n"},
        {"a short row where the last column is the destination's own", "k,v,w\n1,a\n", "k,v,w,extra\n1,b\n", true, 0,
         "k,v,w\n1,b\n", "k,v,w,extra\n1,a\n"},
        // A full row keeps the destination's own last column, empty: the table stays as wide as it was.
        {"a full row where the last column is the destination's own", "k,v\n1,a\n2,b\n3,c\n",
         "k,v,extra\n1,x,e1\n2,b,e2\n3,c,e3\n", true, 0, "k,v\n1,x\n2,b\n3,c\n",
         "k,v,extra\n1,a,\n2,b,e2\n3,c,e3\n"},
    };
    for (const Case& c : cases)
        for (const bool l2r : {true, false}) {
            const std::string name = std::string(c.name) + (l2r ? ", left to right" : ", right to left");
            Session s(c.left, c.right);
            int changed = -1;
            for (int v = 1, seen = 0; v <= s.tm.m_TableWrapper.GetVirtualRowCount() && changed < 0; ++v)
                if (s.tm.m_TableWrapper.GetDiff(0, v) == 1 && seen++ == c.row)
                    changed = v - 1;
            ASSERT_GE(changed, 0) << name << ": the rows do not pair as this test expects";
            s.SelectRow(changed);
            if (c.selected)
                l2r ? s.tm.MergeLeftToRight_LineModeSelector(VD_MERGE_REPLACE, true)
                    : s.tm.MergeRightToLeft_LineModeSelector(VD_MERGE_REPLACE, true);
            else
                l2r ? s.tm.MergeRowLeftToRight(VD_MERGE_REPLACE) : s.tm.MergeRowRightToLeft(VD_MERGE_REPLACE);
            // Written over the side's own file and read back from the disk.
            const int side = l2r ? 2 : 1;
            const std::filesystem::path file = s.dir / (l2r ? "right.csv" : "left.csv");
            std::wstring why;
            ASSERT_TRUE(s.tm.SaveTable(side, file.wstring(), &why)) << name << ": " << wxString(why);
            EXPECT_EQ(readBytes(file), l2r ? c.rightAfter : c.leftAfter) << name;
        }
}

TEST(TableModeMerge, ACellPutIntoATableIsQuotedWhereItsSeparatorWouldCutIt)
{
    using Change = std::function<bool(Session&)>;
    const Change mergeCell = [](Session& s) { return s.tm.MergeCellsInto(2, {CELLCOORD{1, 2, true}}); };
    const auto edit = [](std::string text) {
        return Change([text](Session& s) { return s.tm.EditCell(2, 2, 1, text); });
    };
    struct Case {
        const char* name;
        std::string left, right;
        Change change;
        std::string rightAfter;
        bool same = false; // the two sides compare the same after the change
    };
    const Case cases[] = {
        {"a merged cell holding the other side's separator", "k;v\n1;a,b\n", "k,v\n1,x\n", mergeCell,
         "k,v\n1,\"a,b\"\n"},
        {"a merged cell quoted for its own separator", "k;v\n1;\"a;b\"\n", "k,v\n1,x\n", mergeCell,
         "k,v\n1,\"a;b\"\n"},
        {"a typed separator", "k,v\n1,x\n", "k,v\n1,x\n", edit("a,b"), "k,v\n1,\"a,b\"\n"},
        {"a typed line break and quote", "k,v\n1,x\n", "k,v\n1,x\n", edit("5\"\nlong"), "k,v\n1,\"5\"\"\nlong\"\n"},
        {"a typed cell already quoted", "k,v\n1,x\n", "k,v\n1,x\n", edit("\"a,b\""), "k,v\n1,\"a,b\"\n"},
        {"a typed cell that only starts with a quote", "k,v\n1,x\n", "k,v\n1,x\n", edit("\"a\",b"),
         "k,v\n1,\"\"\"a\"\",b\"\n"},
        {"a merged column holding the other side's separator", "k;v\n1;a|b\n", "k|v\n1|x\n",
         [](Session& s) {
             s.SelectColumn(1);
             s.tm.m_selection.activeLine = 0;
             s.tm.MergeColumnLeftToRight(VD_MERGE_REPLACE);
             return s.tm.m_nLR_Undo > 0;
         },
         "k|v\n1|\"a|b\"\n"},
        {"pasted cells", "k,v,w\n1,x,y\n", "k,v,w\n1,x,y\n",
         [](Session& s) { return s.tm.PasteCells(2, 2, 1, {"p,q", "r"}); }, "k,v,w\n1,\"p,q\",r\n"},
        // A quote past a cell's first byte is a character of a plain cell (an inch mark): nothing to quote.
        {"a merged cell with a quote inside", "k,v\n1,5\" long\n", "k,v\n1,5 long\n", mergeCell,
         "k,v\n1,5\" long\n", true},
        {"a merged cell with a quote inside to another separator", "k;v\n1;5\" long\n", "k,v\n1,x\n", mergeCell,
         "k,v\n1,5\" long\n"},
        {"a typed quote inside", "k,v\n1,5\" long\n", "k,v\n1,x\n", edit("5\" long"), "k,v\n1,5\" long\n", true},
        // The loader gave a quote never closed the rest of its row: copied into a middle cell as it stands it
        // would take the cells and rows after it.
        {"a merged cell with text after its closed quote", "k,v\n1,\"a\"b\n", "k,v\n1,x\n", mergeCell,
         "k,v\n1,\"a\"b\n", true},
        // Read back at the other separator as the same cell, it is copied as it stands there too.
        {"a merged cell with the source's separator inside its closed quote and text after",
         "k,v\n1,\"a,x\"b\n", "k;v\n1;y\n", mergeCell, "k;v\n1;\"a,x\"b\n", true},
        // Copied from there and pasted, it is the same cell too.
        {"a copied cell with the source's separator inside its closed quote and text after, pasted",
         "k,v\n1,\"a,x\"b\n", "k;v\n1;y\n",
         [](Session& s) {
             s.SelectCell(1, 1);
             s.tm.m_nActiveView = 1;
             if (s.tm.CopyCell() != 0)
                 return false;
             s.tm.m_nActiveView = 2;
             s.tm.PasteCell();
             return s.tm.m_nLR_Undo > 0;
         },
         "k;v\n1;\"a,x\"b\n", true},
        {"a typed cell with a quoted part and text after it", "k,v\n1,x\n", "k,v\n1,x\n", edit("\"a\"b"),
         "k,v\n1,\"a\"b\n"},
        {"a merged cell with text after its closed quote holding the destination's separator",
         "k;v\n1;\"a\"b,c\n", "k,v\n1,y\n", mergeCell, "k,v\n1,\"\"\"a\"\"b,c\"\n"},
        {"a merged cell whose quote never closes", "k,v,w\n1,\"x\n", "k,v,w\n1,p,q\n2,a,\"b\"\n", mergeCell,
         "k,v,w\n1,\"\"\"x\",q\n2,a,\"b\"\n"},
        // Quoted under the source's own quote, the cell's value is what the destination must hold.
        {"a merged cell quoted under another quote", "k;v\n1;'a''b,c'\n", "k,v\n1,x\n",
         [](Session& s) {
             stDelimComment quote;
             korta_util::SetQuote(quote, L'\'');
             s.tm.m_TableWrapper.GetTableData(0)->SetDelimiterData(quote, 2);
             return s.tm.MergeCellsInto(2, {CELLCOORD{1, 2, true}});
         },
         "k,v\n1,\"a'b,c\"\n"},
    };
    for (const Case& c : cases) {
        Session s(c.left, c.right);
        ASSERT_TRUE(c.change(s)) << c.name;
        EXPECT_EQ(s.Saved(2), c.rightAfter) << c.name;
        if (c.same) {
            ASSERT_TRUE(s.tm.Compare()) << c.name;
            EXPECT_TRUE(s.tm.m_bSame) << c.name << ": the sides still differ";
        }
    }
}

TEST(TableModeMerge, ACellPastTheEndOfAShortRowIsMergedAndUndone)
{
    // Row 2 of the right side stops after its second cell; the grid shows an empty third one.
    const std::string left = "k,v,w\n1,a,b\n", right = "k,v,w\n1,a\n";
    struct Case {
        const char* name;
        int side; // the side changed
        std::function<bool(Session&)> change;
        std::string after;
    };
    const Case cases[] = {
        {"merged into the short row", 2, [](Session& s) { return s.tm.MergeCellsInto(2, {CELLCOORD{2, 2, true}}); },
         "k,v,w\n1,a,b\n"},
        {"merged from the short row", 1, [](Session& s) { return s.tm.MergeCellsInto(1, {CELLCOORD{2, 2, true}}); },
         "k,v,w\n1,a,\n"},
        {"typed into the short row", 2, [](Session& s) { return s.tm.EditCell(2, 2, 2, "t"); }, "k,v,w\n1,a,t\n"},
    };
    for (const Case& c : cases) {
        Session s(left, right);
        ASSERT_TRUE(c.change(s)) << c.name;
        EXPECT_EQ(s.Saved(c.side), c.after) << c.name;
        ASSERT_TRUE(s.tm.EditMergeUndoRedo()) << c.name;
        EXPECT_EQ(s.Saved(c.side), c.side == 1 ? left : right) << c.name << ": undo gave back other bytes";
    }
}

// Selected rows (columns) deleted from one side in one go: placeholders among them are skipped, and each row is
// taken from the table the earlier deletions shrank, also where a placeholder stands between two of them.
TEST(TableModeMerge, DeletingSelectedRowsSkipsPlaceholdersAndTakesEachFromTheShrunkTable)
{
    struct Case {
        const char* name;
        std::string left, right;
        int side; // the side deleted from
        std::vector<int> picks; // grid rows, or columns
        std::string after;
        bool columns = false;
    };
    // Grid rows: 0 "id,v", 1 "1,a", 2 "9,z" only on the left (a placeholder on the right), 3 "2,b", 4 "3,c" only
    // on the right (a placeholder on the left).
    const std::string left = "id,v\n1,a\n9,z\n2,b\n", right = "id,v\n1,a\n2,b\n3,c\n";
    const Case cases[] = {
        {"a placeholder picked among the rows", left, right, 2, {1, 2, 4}, "id,v\n2,b\n"},
        {"rows on either side of a placeholder", left, right, 2, {1, 3}, "id,v\n3,c\n"},
        {"rows on either side of a placeholder, from the left", left, right, 1, {1, 3}, "id,v\n9,z\n"},
        {"columns on either side of a placeholder", "a,b,c\n1,2,3\n", "a,x,b,c\n1,9,2,3\n", 1, {0, 2},
         "c\n3\n", true},
        {"columns on either side of a placeholder, from the right", "a,b,c\n1,2,3\n", "a,x,b,c\n1,9,2,3\n", 2,
         {0, 2}, "x,c\n9,3\n", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Session s(c.left, c.right);
        s.tm.m_nActiveView = c.side;
        (c.columns ? s.tm.m_selection.columns : s.tm.m_selection.rows)[c.side - 1] = c.picks;
        if (c.columns)
            c.side == 2 ? s.tm.MergeColumnLeftToRight(VD_MERGE_DELETE) : s.tm.MergeColumnRightToLeft(VD_MERGE_DELETE);
        else
            c.side == 2 ? s.tm.MergeRowLeftToRight(VD_MERGE_DELETE) : s.tm.MergeRowRightToLeft(VD_MERGE_DELETE);
        const std::string& before = c.side == 1 ? s.leftText : s.rightText;
        EXPECT_EQ(s.Saved(c.side), c.after);
        EXPECT_EQ(s.Saved(3 - c.side), c.side == 1 ? s.rightText : s.leftText) << "the other side changed";
        ASSERT_TRUE(s.tm.UndoMerge());
        EXPECT_EQ(s.Saved(c.side), before) << "one undo takes back the whole deletion";
    }
}

TEST(TableModeMerge, AnsweringNoOrARefusedMergeChangesNothing)
{
    Session s("id,v\n1,a\n2,b\n", "id,v\n1,a\n2,x\n");
    s.tm.m_mergeState.promptOnMerge = 1;
    vdtest::RecordingPrompt no(wxID_NO);
    s.SelectRow(s.GridRow(1, 1));
    s.tm.MergeRowLeftToRight(VD_MERGE_REPLACE);
    EXPECT_EQ(no.asked, 1);
    EXPECT_EQ(no.message, L"Are you sure you want to merge the differences ?");
    s.tm.m_mergeState.editing = true;
    s.tm.MergeCellLeftToRight(true, "typed");
    s.tm.m_mergeState.editing = false;
    s.tm.m_mergeState.readOnlyMerge = 2;
    s.tm.MergeRowLeftToRight(VD_MERGE_REPLACE);
    EXPECT_EQ(no.asked, 1) << "a barred merge does not even ask";
    EXPECT_EQ(s.Saved(2), s.rightText);
    EXPECT_EQ(s.tm.m_nLR_Undo, 0);
    EXPECT_FALSE(s.tm.UndoMerge());
}

TEST(TableModeMerge, APasteOntoAPlaceholderRowGoesNextToTheNearestRealRow)
{
    struct Case {
        const char* name;
        std::string left, right;
        std::string rightAfter;
    };
    const Case cases[] = {
        // The left has a row the right lacks: its placeholder on the right stands after "1,a".
        {"after the row above", "id,v\n1,a\n2,b\n", "id,v\n1,a\n", "id,v\n1,a\np,q\n"},
        // The placeholder stands before every real row of the right: the paste goes before the first.
        {"before the first row below", "0,z\nid,v\n", "id,v\n", "p,q\nid,v\n"},
    };
    for (const Case& c : cases) {
        Session s(c.left, c.right);
        const int placeholder = s.GridRow(1, 2) >= 0 ? s.GridRow(1, 2) : s.GridRow(1, 3);
        ASSERT_GE(placeholder, 0) << c.name;
        s.tm.m_selection.rows[1] = {placeholder};
        s.tm.MergeRowLeftToRight_LineMode(VD_MERGE_REPLACE, true, {"p,q\n"}, false);
        EXPECT_EQ(s.Saved(2), c.rightAfter) << c.name;
        EXPECT_TRUE(s.tm.m_selection.rows[1].empty()) << c.name << ": the selection is cleared";
    }
}

TEST(TableModeMerge, SelectionListsPairRowsAndQueueTheRestAsRuns)
{
    Session s("id,v\n1,a\n2,b\n3,c\n", "id,v\n1,x\n2,y\n3,z\n");
    CTableMerge& merge = s.tm.GetMerge();
    EXPECT_EQ(s.tm.FillRowMergeList(true, &merge, VD_MERGE_REPLACE, false, true), -1) << "nothing selected";
    EXPECT_EQ(s.tm.FillRowMergeList(true, nullptr, VD_MERGE_REPLACE, false, true), -3) << "no engine";
    // Three source rows against one destination row: one pair, then one run of the two others, both aimed at
    // that row.
    s.tm.m_selection.rows[0] = {1, 2, 3};
    s.tm.m_selection.rows[1] = {1};
    ASSERT_EQ(s.tm.FillRowMergeList(true, &merge, VD_MERGE_REPLACE, false, true), 0);
    for (int real : {2, 3, 4})
        EXPECT_TRUE(merge.is_thereRow(real, true)) << "source row " << real << " left out";
    EXPECT_TRUE(merge.is_thereRow(2, false));
    EXPECT_FALSE(merge.is_thereRow(3, false)) << "only the selected destination row is aimed at";
    EXPECT_TRUE(s.tm.m_selection.rows[0].empty()) << "a queued list clears the selections";
    merge.resetRows();
    // Rows only the destination has, selected on the source side, give nothing to merge.
    Session t("id,v\n", "id,v\n1,a\n");
    CTableMerge& other = t.tm.GetMerge();
    t.tm.m_selection.rows[0] = {t.GridRow(2, 1) >= 0 ? t.GridRow(2, 1) : t.GridRow(3, 1)};
    t.tm.m_selection.rows[1] = {0};
    EXPECT_EQ(t.tm.FillRowMergeList(true, &other, VD_MERGE_REPLACE, false, true), -4);
}

TEST(TableModeMerge, SeveralSelectedRowsOntoOneReplaceItAndKeepEveryMergedRow)
{
    // Three source rows against one destination row: the pair replaces it, the run after it follows it; none
    // of the merged rows may be lost, and one undo gives the file back.
    struct Case {
        const char* name;
        std::string left, right;
        std::vector<int> source, destination; // grid rows of the selections, in the source's and the other's
        bool rows;
        std::string rightAfter;
    };
    const Case cases[] = {
        {"rows", "id,v\n1,a\n2,b\n3,c\n", "id,v\n1,x\n2,y\n3,z\n", {1, 2, 3}, {1}, true,
         "id,v\n1,a\n2,b\n3,c\n2,y\n3,z\n"},
        {"a pair and a lone row", "id,v\n1,a\n2,b\n3,c\n", "id,v\n1,x\n2,y\n3,z\n", {1, 3}, {2}, true,
         "id,v\n1,x\n1,a\n3,c\n3,z\n"},
        {"columns", "a,b,c\n1,2,3\n", "a,x\n1,9\n", {0, 1, 2}, {1}, false, "a,a,b,c\n1,1,2,3\n"},
    };
    for (const Case& c : cases) {
        Session s(c.left, c.right);
        if (c.rows) {
            s.tm.m_selection.rows[0] = c.source;
            s.tm.m_selection.rows[1] = c.destination;
        } else {
            s.tm.m_selection.columns[0] = c.source;
            s.tm.m_selection.columns[1] = c.destination;
        }
        s.tm.m_selection.kind = c.rows ? kTableSelectRow : kTableSelectColumn;
        s.tm.MergeLeftToRight_LineModeSelector(VD_MERGE_REPLACE, true);
        EXPECT_EQ(s.Saved(2), c.rightAfter) << c.name;
        ASSERT_TRUE(s.tm.UndoMerge()) << c.name;
        EXPECT_EQ(s.Saved(2), c.right) << c.name << ": undo gave back other bytes";
    }
}

TEST(TableModeMerge, MergeCommandsAreOfferedOnlyForTheirKindAndDirection)
{
    Session s("id,v\n1,a\n2,b\n", "id,v\n1,a\n2,x\n3,n\n");
    const int changed = s.GridRow(1, 1), onlyRight = s.GridRow(2, 1) >= 0 ? s.GridRow(2, 1) : s.GridRow(3, 1);
    ASSERT_GE(changed, 0);
    ASSERT_GE(onlyRight, 0);
    s.SelectRow(changed);
    s.tm.UpdateTableMergeButtons();
    EXPECT_TRUE(s.tm.IsMergeEnabled(kTableSelectRow, true, CTableMode::kMergePlain));
    EXPECT_TRUE(s.tm.IsMergeEnabled(kTableSelectRow, false, CTableMode::kMergeAfter));
    EXPECT_FALSE(s.tm.UpdateMerge(kTableSelectColumn, true, CTableMode::kMergePlain)) << "not a column selection";

    // A source selection with a placeholder of the source side.
    s.tm.m_selection.rows[0] = {changed, onlyRight};
    EXPECT_FALSE(s.tm.GetUpdateMergeRowEnabled(true));
    EXPECT_TRUE(s.tm.GetUpdateMergeRowEnabled(false)) << "side 2 has both rows";
    s.tm.m_selection.rows[0] = {changed};

    struct Case {
        const char* name;
        std::function<void(stTableMergeState&)> set;
        bool leftToRight, rightToLeft;
    };
    const Case cases[] = {
        {"side 2 takes no merges", [](stTableMergeState& m) { m.readOnlyMerge = 2; }, false, true},
        {"side 1 takes no merges", [](stTableMergeState& m) { m.readOnlyMerge = 1; }, true, false},
        {"a show filter", [](stTableMergeState& m) { m.showFilter = 1; }, false, false},
        {"an open editor", [](stTableMergeState& m) { m.editing = true; }, false, false},
    };
    for (const Case& c : cases) {
        const stTableMergeState saved = s.tm.m_mergeState;
        c.set(s.tm.m_mergeState);
        EXPECT_EQ(s.tm.GetUpdateMergeRowEnabled(true), c.leftToRight) << c.name;
        EXPECT_EQ(s.tm.GetUpdateMergeRowEnabled(false), c.rightToLeft) << c.name;
        s.tm.m_mergeState = saved;
    }

    // Cells: both sides need an active cell chosen as a cell.
    s.SelectCell(changed, 1);
    s.tm.m_selection.kindOfSide[1] = kTableSelectRow;
    EXPECT_FALSE(s.tm.GetUpdateMergeCellEnabled(true));
    s.tm.m_selection.kindOfSide[1] = kTableSelectCell;
    EXPECT_TRUE(s.tm.GetUpdateMergeCellEnabled(true));
    EXPECT_FALSE(s.tm.UpdateMergeSelector(true, CTableMode::kMergeBefore, -1)) << "cells have no before merge";
    // With another kind selected the row answers stay as they were.
    EXPECT_TRUE(s.tm.IsMergeEnabled(kTableSelectRow, true, CTableMode::kMergePlain));
}

} // namespace

namespace {

TEST(TableModeUndo, EachUndoTakesBackOneActionAndUndoAllReadsTheFilesAgain)
{
    Session s("id,v,w\n1,a,b\n2,c,d\n", "id,v,w\n1,a,b\n2,x,d\n");
    EXPECT_EQ(s.tm.GetUndoRedoFrame(), 7) << "no record yet";
    EXPECT_FALSE(s.tm.EditMergeUndoRedo());
    ASSERT_TRUE(s.tm.MergeCellsInto(2, {CELLCOORD{1, 3, true}}));
    ASSERT_TRUE(s.tm.PasteCells(1, 2, 0, {"p", "q", "r"}));
    ASSERT_TRUE(s.tm.EditCell(2, 2, 2, "e"));
    EXPECT_EQ(s.tm.GetUndoRedoFrame(), 1);
    EXPECT_EQ(s.Saved(2), "id,v,w\n1,a,e\n2,c,d\n");
    EXPECT_EQ(s.Saved(1), "id,v,w\np,q,r\n2,c,d\n");

    ASSERT_TRUE(s.tm.EditMergeUndoRedo()) << "the edit";
    EXPECT_EQ(s.Saved(2), "id,v,w\n1,a,b\n2,c,d\n");
    EXPECT_EQ(s.tm.GetUndoRedoFrame(), 0);
    ASSERT_TRUE(s.tm.EditMergeUndoRedo()) << "the paste, all three cells";
    EXPECT_EQ(s.Saved(1), s.leftText);
    EXPECT_EQ(s.tm.m_nRL_Undo, 0);
    EXPECT_EQ(s.tm.m_nLR_Undo, 1) << "the merge into side 2 is still there";
    EXPECT_TRUE(s.tm.TestUndoEnable());

    {
        vdtest::RecordingPrompt no(wxID_NO);
        EXPECT_FALSE(s.tm.ToOriginal());
        EXPECT_EQ(no.message, L"Do you really want to undo all merges?");
        EXPECT_EQ(no.caption, L"Confirm");
    }
    EXPECT_EQ(s.Saved(2), "id,v,w\n1,a,b\n2,c,d\n") << "No keeps the merge";
    vdtest::RecordingPrompt yes(wxID_YES);
    ASSERT_TRUE(s.tm.ToOriginal());
    EXPECT_EQ(s.Saved(2), s.rightText);
    EXPECT_EQ(s.tm.m_nLR_Undo + s.tm.m_nRL_Undo, 0);
    EXPECT_FALSE(s.tm.TestUndoEnable());
    EXPECT_EQ(s.tm.GetUndoRedoFrame(), 7);
    EXPECT_FALSE(s.tm.m_bSame) << "the sides are compared again as their files are";
}

} // namespace

// Rows or columns the other side lacks, picked together, go in as their own beside their neighbours: the real
// row or column that stands in for the placeholders is kept, not replaced by each picked one in turn.
TEST(TableModeMerge, SeveralPickedRowsOntoPlaceholdersAreInsertedAndKeepTheRowsAround)
{
    struct Case {
        const char* name;
        std::string left, right;
        std::vector<int> rows; // grid rows (or columns) picked on both sides
        std::string rightAfter;
        bool columns = false;
    };
    const Case cases[] = {
        {"after the last row", "id,v\n1,a\n2,b\n3,c\n", "id,v\n1,a\n", {2, 3}, "id,v\n1,a\n2,b\n3,c\n"},
        {"a last row without its line end", "id,v\n1,a\n2,b\n3,\"c, d\"", "id,v\n1,a", {2, 3},
         "id,v\n1,a\n2,b\n3,\"c, d\""},
        {"between two rows", "id,v\n1,a\n2,b\n3,c\n4,d\n", "id,v\n1,a\n4,d\n", {2, 3},
         "id,v\n1,a\n2,b\n3,c\n4,d\n"},
        {"before the first row", "0,x\n1,y\nid,v\n", "id,v\n", {0, 1}, "0,x\n1,y\nid,v\n"},
        {"columns after the last", "a,b,c\n1,2,3\n", "a\n1\n", {1, 2}, "a,b,c\n1,2,3\n", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Session s(c.left, c.right);
        for (const int item : c.rows)
            ASSERT_EQ(c.columns ? s.tm.m_TableWrapper.GetRealColumnNum(1, item) + 1
                                : s.tm.m_TableWrapper.GetRealRowNum(1, item + 1),
                      0)
                << item << " is not a placeholder";
        if (c.columns) {
            s.tm.m_selection.activeColumn[0] = s.tm.m_selection.activeColumn[1] = c.rows.front();
            s.tm.m_selection.columns[0] = s.tm.m_selection.columns[1] = c.rows;
        } else {
            s.tm.m_selection.activeLine = c.rows.front();
            s.tm.m_selection.rows[0] = s.tm.m_selection.rows[1] = c.rows;
        }
        s.tm.m_selection.kind = c.columns ? kTableSelectColumn : kTableSelectRow;
        s.tm.MergeLeftToRight_LineModeSelector(VD_MERGE_REPLACE, true);
        EXPECT_EQ(s.Saved(2), c.rightAfter);
        ASSERT_TRUE(s.tm.UndoMerge());
        EXPECT_EQ(s.Saved(2), c.right) << "undo gave back other bytes";
    }
}

// Real rows and placeholders picked together, or placeholders apart from each other: every item names the
// destination as it was before the merge, so each must land past what the items before it put in or took out.
// Each case runs both ways (the sides swapped); the destination must end as given and one undo restore it.
TEST(TableModeMerge, MixedPicksLandWhereTheyStandAndUndoRestoresTheFile)
{
    struct Case {
        const char* name;
        std::string source, destination;
        std::vector<int> sourcePicks, destinationPicks; // grid rows (or columns); none: the source's picks
        std::string after;
        bool columns = false;
    };
    const std::string abcd = "id,v\n1,a\n2,b\n3,c\n4,d\n", abcde = "id,v\n1,a\n2,b\n3,c\n4,d\n5,e\n";
    const Case cases[] = {
        {"real rows around two placeholders", abcd, "id,v\n1,A\n4,D\n", {1, 2, 3, 4}, {}, abcd},
        {"placeholders between equal rows", abcde, "id,v\n1,a\n3,c\n5,e\n", {1, 2, 3, 4, 5}, {}, abcde},
        {"placeholders between changed rows", abcde, "id,v\n1,A\n3,C\n5,E\n", {1, 2, 3, 4, 5}, {}, abcde},
        {"a placeholder, then a real row", "id,v\n1,a\n2,b\n3,c\n", "id,v\n1,a\n3,C\n", {2, 3}, {},
         "id,v\n1,a\n2,b\n3,c\n"},
        {"a real row, then placeholders at the end", "id,v\n1,a\n2,b\n3,c\n", "id,v\n1,A\n", {1, 2, 3}, {},
         "id,v\n1,a\n2,b\n3,c\n"},
        {"placeholders before the first row", "0,x\n1,y\n2,z\nid,v\n", "id,v\n", {0, 1, 2}, {},
         "0,x\n1,y\n2,z\nid,v\n"},
        {"a placeholder before the first row, then real rows", "0,x\nid,v\n1,a\n", "id,v\n1,A\n", {0, 1, 2}, {},
         "0,x\nid,v\n1,a\n"},
        {"placeholders apart", abcde, "id,v\n1,a\n3,c\n5,e\n", {2, 4}, {}, abcde},
        {"more source rows than destination rows", "id,v\n1,a\n2,b\n3,c\n", "id,v\n1,a\n", {2, 3}, {2},
         "id,v\n1,a\n2,b\n3,c\n"},
        // The destination rows past the source's are each given its last row, whether the pair before them
        // replaced a row or went in beside a placeholder.
        {"more destination rows than source rows, after a real row", "id,v\n1,a\n2,b\n3,c\n",
         "id,v\n1,a\n2,B\n3,C\n", {2}, {2, 3}, "id,v\n1,a\n2,b\n2,b\n"},
        {"more destination rows than source rows, after a placeholder", "id,v\n1,a\n2,b\n3,c\n",
         "id,v\n1,a\n3,C\n", {2}, {2, 3}, "id,v\n1,a\n2,b\n2,b\n"},
        {"columns around two placeholders", "a,b,c,d\n1,2,3,4\n", "a,d\n1,9\n", {0, 1, 2, 3}, {},
         "a,b,c,d\n1,2,3,4\n", true},
        {"placeholder columns in the middle", "a,b,c,d\n1,2,3,4\n", "a,d\n1,4\n", {1, 2}, {},
         "a,b,c,d\n1,2,3,4\n", true},
        {"placeholder columns before the first", "x,y,a\n8,9,1\n", "a\n1\n", {0, 1}, {}, "x,y,a\n8,9,1\n",
         true},
    };
    for (const Case& c : cases)
        for (const bool leftToRight : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (leftToRight ? ", left to right" : ", right to left"));
            Session s(leftToRight ? c.source : c.destination, leftToRight ? c.destination : c.source);
            const int from = leftToRight ? 0 : 1, into = 1 - from;
            auto& picks = c.columns ? s.tm.m_selection.columns : s.tm.m_selection.rows;
            picks[from] = c.sourcePicks;
            picks[into] = c.destinationPicks.empty() ? c.sourcePicks : c.destinationPicks;
            if (c.columns)
                s.tm.m_selection.activeColumn[0] = s.tm.m_selection.activeColumn[1] = c.sourcePicks.front();
            else
                s.tm.m_selection.activeLine = c.sourcePicks.front();
            s.tm.m_selection.kind = c.columns ? kTableSelectColumn : kTableSelectRow;
            if (leftToRight)
                s.tm.MergeLeftToRight_LineModeSelector(VD_MERGE_REPLACE, true);
            else
                s.tm.MergeRightToLeft_LineModeSelector(VD_MERGE_REPLACE, true);
            const int saved = into + 1;
            EXPECT_EQ(s.Saved(saved), c.after);
            EXPECT_EQ(s.Saved(3 - saved), c.source) << "the source changed";
            ASSERT_TRUE(s.tm.UndoMerge());
            EXPECT_EQ(s.Saved(saved), c.destination) << "undo gave back other bytes";
        }
}
