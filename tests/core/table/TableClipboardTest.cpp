// Copying, cutting, deleting and pasting rows, columns and cells of the active side of a table session: the
// clipboard's bytes, the changed side as saved, and that each change is one undo.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "support/TempDir.h"
#include "table/TableMode.h"

namespace {

using vdtest::readBytes;

// Two tables compared in one session, with helpers that read back what an action left behind.
// Loading, saving and m_nActiveView count the sides from 1, while the selection's rows, columns
// and activeCell are indexed from 0, so the right side is view 2 and index 1.
struct Tables {
    // The checks are EXPECT because a fatal ASSERT cannot be used in a constructor; a failed load
    // is reported, but the test body still runs.
    Tables(const std::string& left, const std::string& right)
    {
        EXPECT_EQ(tm.LoadTable(1, dir.write("l.csv", left).wstring()), 0);
        EXPECT_EQ(tm.LoadTable(2, dir.write("r.csv", right).wstring()), 0);
        EXPECT_TRUE(tm.Compare());
    }
    std::string Clipboard()
    {
        std::string text;
        tm.ReadClipboard(text);
        return text;
    }
    // Writes to a file of its own, saved1 or saved2, so the loaded l.csv and r.csv stay as they
    // were. The bytes are returned unchanged, which lets callers compare line ends too.
    std::string Saved(int side)
    {
        const auto path = dir / ("saved" + std::to_string(side));
        EXPECT_TRUE(tm.SaveTable(side, path.wstring()));
        return readBytes(path);
    }
    // Declared before tm so that it is destroyed after it: the folder outlives the session that
    // loaded files from it.
    vdtest::TempDir dir;
    CTableMode tm{nullptr};
};

// A copied column becomes one clipboard line: columns 1 and 3 of a,b,c,d over e,f,g,h give "b,f,"
// and "d,h,", the last column's line ends replaced by delimiters. A last cell without a line end
// gets no delimiter, hence "b,d".
TEST(TableClipboard, CopiesGiveTheStoredBytes)
{
    struct Case {
        const char* name;
        std::string table;
        int kind;
        std::vector<int> items; // grid rows or columns
        CELLCOORD cell;
        int result;
        std::string clipboard;
    };
    const Case cases[] = {
        {"two adjacent rows keep their CR LF", "a,b\r\n1,2\r\n3,4\r\n", kTableSelectRow, {1, 2}, {}, 0,
         "1,2\r\n3,4\r\n"},
        {"columns 1 and 3: every cell with its delimiter", "a,b,c,d\ne,f,g,h\n", kTableSelectColumn, {1, 3}, {}, 0,
         "b,f,\nd,h,"},
        {"the last column where the last row has no line end", "a,b\nc,d", kTableSelectColumn, {1}, {}, 0, "b,d"},
        {"a cell without delimiter or line end", "a,b\r\nc,d\r\n", kTableSelectCell, {}, CELLCOORD{1, 1, false}, 0,
         "d"},
        {"a row outside the table", "a,b\n", kTableSelectRow, {5}, {}, -1, "kept"},
    };
    for (const Case& c : cases) {
        Tables t(c.table, c.table);
        // Known text beforehand shows whether a failed copy leaves the clipboard alone, as the row
        // outside the table expects.
        t.tm.PutOnClipboard("kept");
        t.tm.m_nActiveView = 2;
        t.tm.m_selection.kind = c.kind;
        if (c.kind == kTableSelectRow)
            t.tm.m_selection.rows[1] = c.items;
        else
            t.tm.m_selection.columns[1] = c.items;
        t.tm.m_selection.activeCell[1] = c.cell;
        EXPECT_EQ(t.tm.CopySelector(), c.result) << c.name;
        EXPECT_EQ(t.Clipboard(), c.clipboard) << c.name;
    }
}

TEST(TableClipboard, APlaceholderInTheSelectionCopiesAndCutsNothing)
{
    // The right lacks the left's middle column: it shows as a placeholder column on the right.
    Tables t("a,x,b\n1,y,2\n", "a,b\n1,2\n");
    // A negative real column number marks a placeholder. Without one at grid column 1 the refusals
    // below would prove nothing.
    ASSERT_LT(t.tm.m_TableWrapper.GetRealColumnNum(1, 1), 0) << "the layout is not the one this test expects";
    t.tm.m_nActiveView = 2;
    t.tm.m_selection.kind = kTableSelectColumn;
    // Columns 0 and 2 are real, yet the one placeholder between them makes the whole cut fail; the
    // real ones are not cut either.
    t.tm.m_selection.columns[1] = {0, 1, 2};
    t.tm.PutOnClipboard("kept");
    EXPECT_EQ(t.tm.CutSelector(), -1);
    EXPECT_EQ(t.Clipboard(), "kept");
    EXPECT_EQ(t.Saved(2), "a,b\n1,2\n");
    // Only placeholder rows: nothing to copy either.
    Tables r("h\n1\n2\n", "h\n");
    r.tm.m_nActiveView = 2;
    r.tm.m_selection.kind = kTableSelectRow;
    r.tm.m_selection.rows[1] = {1, 2};
    EXPECT_EQ(r.tm.CutRow(), -1);
    EXPECT_EQ(r.Saved(2), "h\n");
    r.tm.m_selection.kind = 3;
    EXPECT_EQ(r.tm.CutSelector(), -1) << "no such selection kind";
}

// A clipboard that refuses the text: nothing counts as copied, so a cut deletes nothing.
TEST(TableClipboard, ACutTheClipboardRefusesDeletesNothing)
{
    const std::string right = "id,v\n1,a\n2,b\n";
    Tables t(right, right);
    t.tm.m_putClipboardHook = [](const std::string&) { return false; };
    t.tm.m_nActiveView = 2;
    struct Case {
        const char* name;
        int kind;
    } cases[] = {{"rows", kTableSelectRow}, {"columns", kTableSelectColumn}, {"a cell", kTableSelectCell}};
    // Selections for all three kinds are set once, and kind alone picks the one in use. The cases
    // can share one session because each must leave the right side unchanged.
    t.tm.m_selection.activeLine = 1;
    t.tm.m_selection.rows[1] = {1};
    t.tm.m_selection.columns[1] = {1};
    t.tm.m_selection.activeCell[1] = CELLCOORD{1, 1, false};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        t.tm.m_selection.kind = c.kind;
        EXPECT_EQ(t.tm.CopySelector(), -1);
        EXPECT_EQ(t.tm.CutSelector(), -1);
        EXPECT_EQ(t.Saved(2), right);
    }
}

// Both sides start out equal, so any difference in a saved side comes from the action. Each case
// gets a new session, which keeps its single undo apart from the other cases' edits.
TEST(TableClipboard, CutsAndPastesAreMergesIntoTheActiveSideAndUndoable)
{
    struct Case {
        const char* name;
        std::function<void(CTableMode&)> act;
        std::string rightAfter;
    };
    const std::string right = "id,v\n1,a\n2,b\n";
    const Case cases[] = {
        {"cut a row",
         [](CTableMode& tm) {
             tm.m_selection.kind = kTableSelectRow;
             tm.m_selection.activeLine = 1;
             tm.m_selection.rows[1] = {1};
             EXPECT_EQ(tm.CutRow(), 0);
             std::string clip;
             tm.ReadClipboard(clip);
             EXPECT_EQ(clip, "1,a\n");
         },
         "id,v\n2,b\n"},
        {"paste rows with blank lines after the selected row",
         [](CTableMode& tm) {
             // The lines holding only LF or CR LF give no rows; the other two go in below grid row
             // 1, which is "1,a".
             tm.PutOnClipboard("7,x\n\n\r\n8,y\n");
             tm.m_selection.kind = kTableSelectRow;
             tm.m_selection.rows[1] = {1};
             EXPECT_EQ(tm.PasteSelector(2), -1);
         },
         "id,v\n1,a\n7,x\n8,y\n2,b\n"},
        {"paste a row whose quoted cell holds a separator and a line break",
         [](CTableMode& tm) {
             // The line break inside the quotes does not end the row, so one row is inserted and
             // its quotes are kept.
             tm.PutOnClipboard("7,\"x,\ny\"\n");
             tm.m_selection.kind = kTableSelectRow;
             tm.m_selection.rows[1] = {1};
             EXPECT_EQ(tm.PasteSelector(2), -1);
         },
         "id,v\n1,a\n7,\"x,\ny\"\n2,b\n"},
        {"paste over a cell",
         [](CTableMode& tm) {
             tm.PutOnClipboard("new");
             tm.m_selection.kind = kTableSelectCell;
             // The column comes first, then the grid row: column 1 of row 2 is the "b" that
             // becomes "new".
             tm.m_selection.activeCell[1] = CELLCOORD{1, 2, false};
             tm.PasteCell();
         },
         "id,v\n1,a\n2,new\n"},
        {"delete a cell", [](CTableMode& tm) {
             tm.m_selection.kind = kTableSelectCell;
             // Deleting a cell empties it but keeps its delimiter: "1,a" becomes "1,".
             tm.m_selection.activeCell[1] = CELLCOORD{1, 1, false};
             EXPECT_EQ(tm.DeleteSelector(), 0);
         },
         "id,v\n1,\n2,b\n"},
    };
    for (const Case& c : cases) {
        Tables t(right, right);
        t.tm.m_nActiveView = 2;
        c.act(t.tm);
        EXPECT_EQ(t.Saved(2), c.rightAfter) << c.name;
        EXPECT_EQ(t.Saved(1), right) << c.name << ": the other side changed";
        // One undo has to restore everything, also where the paste added two rows.
        ASSERT_TRUE(t.tm.EditMergeUndoRedo()) << c.name;
        EXPECT_EQ(t.Saved(2), right) << c.name << ": undo gave back other bytes";
    }
}

TEST(TableClipboard, TheWholeActiveSideIsCopiedAsItsFileHoldsIt)
{
    Tables t("h;v\r\nleft;1\r\nboth;2", "h;v\nboth;2\n");
    // Here rows count from 1 and columns from 0, so this turns "both;2" into "both;9". The copied
    // text must show this edit, which has not been saved.
    ASSERT_TRUE(t.tm.EditCell(1, 3, 1, "9"));
    std::string text;
    t.tm.m_nActiveView = 1;
    ASSERT_TRUE(t.tm.GetActiveSideText(text));
    EXPECT_EQ(text, "h;v\r\nleft;1\r\nboth;9");
    t.tm.m_nActiveView = 2;
    ASSERT_TRUE(t.tm.GetActiveSideText(text));
    EXPECT_EQ(text, "h;v\nboth;2\n") << "placeholder rows add nothing";
}

TEST(TableClipboard, PasteAndDeleteAreOfferedWhereTheyCanAct)
{
    Tables t("a\n1\n", "a\n1\n");
    t.tm.m_nActiveView = 1;
    EXPECT_TRUE(t.tm.GetPasteEnabled(false));
    EXPECT_FALSE(t.tm.GetPasteEnabled(true)) << "no active row";
    EXPECT_FALSE(t.tm.CanDeleteLine());
    // Row 0 is a real row, so a check for "no active row" must not treat zero as none.
    t.tm.m_selection.activeLine = 0;
    EXPECT_TRUE(t.tm.GetPasteEnabled(true));
    EXPECT_TRUE(t.tm.CanDeleteLine());
    // With view 0 neither side is active, and deleting is refused although activeLine still names
    // a row.
    t.tm.m_nActiveView = 0;
    EXPECT_FALSE(t.tm.CanDeleteLine());
}

} // namespace
