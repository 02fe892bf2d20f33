// A table session of two CSV files at work, driven through the main frame's commands and events on the grids:
// rows, columns, cells and selections merged both ways and each undone, a whole side taken over, the row menu's
// copy and paste, and the save command writing both files byte for byte in their own encodings and line ends;
// a save that cannot write keeps the changes and leaves the file as it was; Save As writes one side elsewhere.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include <wx/combobox.h>
#include <wx/headerctrl.h>
#include <wx/textctrl.h>
#include <wx/textdlg.h>
#include <wx/uiaction.h>

#include "TableSessionFixture.h"
#include "app/ui/MainFrameStatusBar.h"
#include "app/ui/MainFrameEditCommands.h"
#include "app/ui/MainFrameNetManager.h"
#include "commands/CommandIds.h"
#include "config/Config.h"
#include "net/ui/NetFileDialog.h"
#include "net/ui/NetWindowsUi.h"
#include "session/RemoteInputs.h"
#include "session/SessionDetails.h"
#include "support/ModalAnswers.h"
#include "support/PopupKeys.h"
#include "support/PumpUntil.h"
#include "support/ReadOnlyFolder.h"
#include "support/RecordingPrompt.h"
#include "support/TypeIntoFileChooser.h"
#include "support/Screenshot.h"
#include "table/TableContextMenus.h"
#include "table/TableData.h"
#include "table/TableMode.h"
#include "table/TableWrapper.h"
#include "table/ui/TableCtrl.h"
#include "table/ui/TableCompareFrm.h"
#include "table/ui/TableHeaderCtrl.h"
#include "sessionframe/ui/FindDlg.h"
#include "support/ControlInput.h"
#include "themes/CompareColours.h"
#include "themes/ThemeLibrary.h"
#include "themes/ui/ToolkitThemeValues.h"
#include "sessionframe/ui/table/TableView.h"

namespace vdtest {
namespace {

using TableSessionWork = TableSessionFixture;

TEST_F(TableSessionWork, EachMergeBothWaysChangesItsSideAndIsUndone)
{
    vdMDIChildFrame* f = Tables(kLeft, kRight);
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(Grid(f, 1).RowCount(), 4);
    struct Case {
        const char* name;
        std::function<void()> choose;
        int command;
        int side, row, column; // the cell that changes
        std::string before, after;
    };
    const Case cases[] = {
        {"a row to the second", [&] { PickRow(f, 1, 2); }, ID_MERGE_FIRST_TO_SECOND, 2, 2, 1, "plum", "pear"},
        {"a row to the first", [&] { PickRow(f, 2, 2); }, ID_MERGE_SECOND_TO_FIRST, 1, 2, 1, "pear", "plum"},
        {"a column to the second", [&] { PickColumn(f, 1, 2); }, ID_COLUMN_MERGE_LEFT_TO_RIGHT, 2, 3, 2, "9", "7"},
        {"a column to the first", [&] { PickColumn(f, 2, 2); }, ID_COLUMN_MERGE_RIGHT_TO_LEFT, 1, 3, 2, "7", "9"},
        {"a cell to the second", [&] { PickCellOnBoth(f, 1, 3, 2); }, ID_CELL_MERGE_LEFT_TO_RIGHT, 2, 3, 2, "9", "7"},
        {"a cell to the first", [&] { PickCellOnBoth(f, 2, 2, 1); }, ID_CELL_MERGE_RIGHT_TO_LEFT, 1, 2, 1, "pear", "plum"},
        {"two rows picked to the second", [&] { PickRow(f, 1, 2); PickRow(f, 1, 3, true); },
         ID_MERGE_FIRST_TO_SECOND, 2, 3, 2, "9", "7"},
        {"the whole first side", [] {}, ID_MERGE_ACCEPT_ALL_FROM_LEFT_FRAME, 2, 2, 1, "plum", "pear"},
        {"the whole second side", [] {}, ID_MERGE_ACCEPT_ALL_FROM_RIGHT_FRAME, 1, 3, 2, "7", "9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.choose();
        const std::size_t asked = yes_.messages.size();
        Command(c.command);
        EXPECT_GT(yes_.messages.size(), asked) << "the merge question was not asked";
        EXPECT_EQ(Cell(f, c.side, c.row, c.column), c.after);
        EXPECT_EQ(Grid(f, 1).RowCount(), 4) << "the grids show the new compare";
        EXPECT_TRUE(Offered(ID_MERGE_UNDO)) << "undo is not offered after the merge";
        Command(ID_MERGE_UNDO);
        EXPECT_EQ(Cell(f, c.side, c.row, c.column), c.before) << "undo";
        EXPECT_FALSE(Offered(ID_MERGE_UNDO)) << "undo is offered with nothing to take back";
        EXPECT_EQ(Bytes(leftPath_), kLeft) << "nothing is written before a save";
        EXPECT_EQ(Bytes(rightPath_), kRight);
    }
    // Two merges taken back at once, after the question.
    PickRow(f, 1, 2);
    Command(ID_MERGE_FIRST_TO_SECOND);
    PickCellOnBoth(f, 2, 3, 2);
    Command(ID_CELL_MERGE_RIGHT_TO_LEFT);
    ASSERT_EQ(Cell(f, 2, 2, 1), "pear");
    ASSERT_EQ(Cell(f, 1, 3, 2), "9");
    Command(ID_MERGE_UNDO_ALL_CHANGES);
    EXPECT_EQ(Cell(f, 2, 2, 1), "plum");
    EXPECT_EQ(Cell(f, 1, 3, 2), "7");
}

// The menu's merge keys typed with a grid in focus merge its picked row, as the menu item does; the grid
// leaves them to the menu rather than moving its cell.
TEST_F(TableSessionWork, TheMergeKeysTypedInAGridMergeItsPickedRow)
{
    vdMDIChildFrame* f = Tables(kLeft, kRight);
    ASSERT_NE(f, nullptr);
    frame_->Raise();
    struct Case {
        const char* name;
        int from, key;
        int side, row, column; // the cell that changes
        const char* after;
    };
    const Case cases[] = {
        {"Alt+Right", 1, WXK_RIGHT, 2, 2, 1, "pear"},
        {"Alt+Left", 2, WXK_LEFT, 1, 2, 1, "plum"},
    };
    wxUIActionSimulator input;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PickRow(f, c.from, 2);
        CTableCtrl& grid = Grid(f, c.from);
        grid.SetFocus();
        ASSERT_TRUE(PumpUntil([&] { return wxWindow::FindFocus() == &grid; }));
        const int column = grid.GetActiveColumn();
        const std::size_t asked = yes_.messages.size();
        input.Char(c.key, wxMOD_ALT);
        ASSERT_TRUE(PumpUntil([&] { return Cell(f, c.side, c.row, c.column) == c.after; }))
            << "the key merged nothing";
        EXPECT_EQ(yes_.messages.size(), asked + 1) << "the merge question is asked once";
        EXPECT_EQ(grid.GetActiveRow(), 2);
        EXPECT_EQ(grid.GetActiveColumn(), column) << "the key also moved the cell";
        Command(ID_MERGE_UNDO);
    }
}

// Each side keeps the cell chosen on it: a cell merge takes the source side's cell into the destination side's
// own cell, wherever each stands, and is offered only once both sides have chosen a cell.
TEST_F(TableSessionWork, ACellMergeTakesOneSidesCellIntoTheOtherSidesOwnCell)
{
    vdMDIChildFrame* f = Tables(kLeft, kRight);
    ASSERT_NE(f, nullptr);
    PickCell(f, 1, 2, 1); // "pear"
    EXPECT_EQ(Grid(f, 2).GetActiveRow(), -1) << "a click chooses a cell on its own side only";
    EXPECT_FALSE(Offered(ID_CELL_MERGE_LEFT_TO_RIGHT)) << "side 2 has no cell to take it";
    PickCell(f, 2, 3, 2); // "9"
    EXPECT_EQ(Grid(f, 1).GetActiveRow(), 2) << "side 1 keeps its cell";
    EXPECT_EQ(Grid(f, 1).GetActiveColumn(), 1);
    ASSERT_TRUE(Offered(ID_CELL_MERGE_LEFT_TO_RIGHT));
    Command(ID_CELL_MERGE_LEFT_TO_RIGHT);
    EXPECT_EQ(Cell(f, 2, 3, 2), "pear") << "side 2's own cell takes side 1's";
    EXPECT_EQ(Cell(f, 2, 2, 1), "plum") << "the cell opposite side 1's is left alone";
    EXPECT_EQ(Cell(f, 1, 3, 2), "7");
    // Both cells stay where they were through the compare that follows the merge.
    EXPECT_EQ(Grid(f, 1).GetActiveRow(), 2);
    EXPECT_EQ(Grid(f, 2).GetActiveRow(), 3);
    EXPECT_EQ(Grid(f, 2).GetActiveColumn(), 2);
    Command(ID_MERGE_UNDO);
    ASSERT_EQ(Cell(f, 2, 3, 2), "9");
    Command(ID_CELL_MERGE_RIGHT_TO_LEFT);
    EXPECT_EQ(Cell(f, 1, 2, 1), "9") << "the other way: side 1's own cell takes side 2's";
    EXPECT_EQ(Cell(f, 2, 3, 2), "9");

    // A row chosen by its number on a side is no cell to merge.
    PickRow(f, 1, 1);
    EXPECT_FALSE(Offered(ID_CELL_MERGE_LEFT_TO_RIGHT));
}

TEST_F(TableSessionWork, TheStatusBarCountsWhatDiffersAfterEachCompare)
{
    vdMDIChildFrame* f = Tables(kLeft, kRight);
    ASSERT_NE(f, nullptr);
    const auto shown = [&] {
        frame_->StatusBar().UpdateStatusBar(0, false);
        return frame_->GetStatusBar()->GetStatusText(3);
    };
    EXPECT_EQ(shown(), "Pair [ 1 - 2 ] - 1 Row block(s) diff   1 Column block(s) diff   2 : 2 Row(s) diff 2 : 2 "
                       "Columns(s) diff");
    PickRow(f, 1, 2);
    Command(ID_MERGE_FIRST_TO_SECOND);
    EXPECT_EQ(shown(), "Pair [ 1 - 2 ] - 1 Row block(s) diff   1 Column block(s) diff   1 : 1 Row(s) diff 1 : 1 "
                       "Columns(s) diff")
        << "the counts of the compare before the merge";
}

TEST_F(TableSessionWork, TheToolbarsRowMergeButtonOffersThePlacesAndOnlyAPickMerges)
{
    vdMDIChildFrame* f = Tables(kLeft, kRight);
    ASSERT_NE(f, nullptr);
    PickRow(f, 1, 2);
    {
        PopupKeys close({WXK_ESCAPE});
        Command(ID_TB_ROW_MERGE_LEFT_TO_RIGHT);
    }
    Pump();
    EXPECT_EQ(Cell(f, 2, 2, 1), "plum") << "the button itself merges nothing";
    {
        PopupKeys pick({WXK_DOWN, WXK_RETURN}); // "Row to second"
        Command(ID_TB_ROW_MERGE_LEFT_TO_RIGHT);
    }
    ASSERT_TRUE(PumpUntil([&] { return Cell(f, 2, 2, 1) == "pear"; }));
}

TEST_F(TableSessionWork, ThreeRowsPickedOntoOneReplaceItAndKeepEachRow)
{
    vdMDIChildFrame* f = Tables(kLeft, kRight);
    ASSERT_NE(f, nullptr);
    // Rows 1 to 3 on the left against row 1 on the right: that row is replaced by all three.
    PickRow(f, 1, 1);
    PickRow(f, 1, 3, true);
    // The right side's own pick is its first row alone.
    f->View<vdTableView>().m_pTable2->deselect_and_unfocus_all_items();
    f->View<vdTableView>().m_pTable2->ApplyClick(1, false, false, true);
    Command(ID_MERGE_FIRST_TO_SECOND);
    EXPECT_EQ(Save(), 1);
    EXPECT_EQ(Bytes(rightPath_), "id,name,qty\n1,apple,3\n2,pear,5\n3,kiwi,7\n2,plum,5\n3,kiwi,9\n");
    EXPECT_EQ(Bytes(leftPath_), kLeft);
}

TEST_F(TableSessionWork, TheRowMenuCopiesAndPastesRowsIntoTheOtherSide)
{
    vdMDIChildFrame* f = Tables(kLeft, kRight);
    ASSERT_NE(f, nullptr);
    PickRow(f, 1, 3);
    const std::vector<stTableMenuItem> items = Grid(f, 1).RowMenuItems();
    ASSERT_FALSE(items.empty());
    EXPECT_EQ(items.front().id, kTableMenuCutRows);
    MenuItem(f, 1, kTableMenuCopyRows);
    PickRow(f, 2, 1);
    MenuItem(f, 2, kTableMenuPasteRowsAfter);
    EXPECT_EQ(Rows(f, 2), 5) << "the copied row went in after the first";
    EXPECT_EQ(Cell(f, 2, 2, 2), "7");
    Command(ID_MERGE_UNDO);
    EXPECT_EQ(Rows(f, 2), 4);
    // Delete through the menu, on the side it was opened on.
    PickRow(f, 2, 2);
    MenuItem(f, 2, kTableMenuDeleteRows);
    EXPECT_EQ(Rows(f, 2), 3);
    EXPECT_EQ(Cell(f, 2, 2, 1), "kiwi");
    EXPECT_EQ(Rows(f, 1), 4) << "the other side keeps its rows";
    // Hidden columns leave both sides and come back.
    PickColumn(f, 1, 1);
    MenuItem(f, 1, kTableMenuHideColumns);
    EXPECT_TRUE(Grid(f, 1).IsColumnHidden(1));
    EXPECT_TRUE(Grid(f, 2).IsColumnHidden(1));
    EXPECT_EQ(Grid(f, 2).GetHeaderT()->GetColumnWidth(1), 0);
    MenuItem(f, 2, kTableMenuUnhideAllColumns);
    EXPECT_FALSE(Grid(f, 1).IsColumnHidden(1));
    EXPECT_GT(Grid(f, 1).GetHeaderT()->GetColumnWidth(1), 0);
}

TEST_F(TableSessionWork, ADoubleClickEditsACellInPlaceAndUndoTakesTheEditBack)
{
    vdMDIChildFrame* f = Tables(kLeft, kRight);
    ASSERT_NE(f, nullptr);
    CTableCtrl& right = Grid(f, 2);
    const auto doubleClick = [&](int item, int column) {
        wxMouseEvent click(wxEVT_LEFT_DCLICK);
        const wxPoint at = right.CellRect(item, column).GetPosition() + wxPoint(4, 4);
        click.m_x = at.x;
        click.m_y = at.y;
        click.SetEventObject(&right);
        right.GetEventHandler()->ProcessEvent(click);
        Pump();
    };
    doubleClick(2, 1);
    wxTextCtrl* editor = right.GetEditor();
    ASSERT_NE(editor, nullptr) << "no editor opened";
    EXPECT_EQ(editor->GetValue(), "plum");
    EXPECT_EQ(editor->GetRect(), right.CellRect(2, 1)) << "the editor covers its cell";
    Command(ID_MERGE_FIRST_TO_SECOND);
    EXPECT_EQ(Cell(f, 2, 2, 1), "plum") << "no merge while a cell is being edited";
    editor->SetValue("melon");
    wxCommandEvent enter(wxEVT_TEXT_ENTER, editor->GetId());
    enter.SetEventObject(editor);
    editor->GetEventHandler()->ProcessEvent(enter);
    Pump();
    EXPECT_EQ(right.GetEditor(), nullptr);
    EXPECT_EQ(Cell(f, 2, 2, 1), "melon");
    EXPECT_NE(Mode(f).GetUndoFrames() & 2, 0) << "counted as an edit of side 2";
    Command(ID_MERGE_UNDO);
    EXPECT_EQ(Cell(f, 2, 2, 1), "plum");
    // Escape leaves the cell as it was.
    doubleClick(3, 2);
    ASSERT_NE(right.GetEditor(), nullptr);
    right.GetEditor()->SetValue("0");
    right.EndEdit(false);
    Pump();
    EXPECT_EQ(Cell(f, 2, 3, 2), "9");
    EXPECT_EQ(Bytes(rightPath_), kRight);
}

TEST_F(TableSessionWork, TheSaveCommandWritesBothSidesInTheirOwnEncodingsAndLineEnds)
{
    struct Case {
        const char* name;
        const char* ext;
        std::string left, right;
        std::string leftSaved, rightSaved;
    };
    const Case cases[] = {
        {"UTF-8 with a byte-order mark, CR LF", "csv", "\xEF\xBB\xBFk,v\r\n1,\xC3\xA4\r\n2,b\r\n",
         "\xEF\xBB\xBFk,v\r\n1,\xC3\xB6\r\n2,c\r\n", "\xEF\xBB\xBFk,v\r\n1,\xC3\xA4\r\n2,c\r\n",
         "\xEF\xBB\xBFk,v\r\n1,\xC3\xA4\r\n2,c\r\n"},
        {"UTF-8 without a mark", "csv", "k,v\n1,\xC3\xA4\n2,b\n", "k,v\n1,\xC3\xB6\n2,c\n", "k,v\n1,\xC3\xA4\n2,c\n",
         "k,v\n1,\xC3\xA4\n2,c\n"},
        {"code page 1252, tabs", "tsv", "k\tv\n1\t\xE4\n2\tb\n", "k\tv\n1\t\xF6\n2\tc\n", "k\tv\n1\t\xE4\n2\tc\n",
         "k\tv\n1\t\xE4\n2\tc\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        vdMDIChildFrame* f = Tables(c.left, c.right, c.ext, std::to_string(&c - cases));
        ASSERT_NE(f, nullptr);
        PickCellOnBoth(f, 1, 1, 1);
        Command(ID_CELL_MERGE_LEFT_TO_RIGHT);
        PickCellOnBoth(f, 2, 2, 1);
        Command(ID_CELL_MERGE_RIGHT_TO_LEFT);
        EXPECT_EQ(Save(), 1);
        EXPECT_EQ(Bytes(leftPath_), c.leftSaved);
        EXPECT_EQ(Bytes(rightPath_), c.rightSaved);
        EXPECT_EQ(Mode(f).OnUpdateMSave(), 0) << "nothing is left to save";
    }
}

// A file keeps the line ends it was read with: a row or column taken from a side with other line ends is
// written with this side's, whether it goes in between, at the end or over a row of its own.
TEST_F(TableSessionWork, MergedRowsAreSavedWithTheLineEndsOfTheFileTheyGoInto)
{
    struct Case {
        const char* name;
        std::string left, right;
        bool row; // a row merge, else a column merge
        int item;
        std::string rightSaved;
    };
    const Case cases[] = {
        {"CR LF row between LF rows", "id,v\r\n1,a\r\n2,b\r\n3,c\r\n", "id,v\n1,a\n3,c\n", true, 2,
         "id,v\n1,a\n2,b\n3,c\n"},
        {"LF row between CR LF rows", "id,v\n1,a\n2,b\n3,c\n", "id,v\r\n1,a\r\n3,c\r\n", true, 2,
         "id,v\r\n1,a\r\n2,b\r\n3,c\r\n"},
        {"CR LF row after the last LF row", "id,v\r\n1,a\r\n2,b\r\n", "id,v\n1,a\n", true, 2, "id,v\n1,a\n2,b\n"},
        {"CR row between LF rows", "id,v\r1,a\r2,b\r3,c\r", "id,v\n1,a\n3,c\n", true, 2, "id,v\n1,a\n2,b\n3,c\n"},
        {"LF row over a CR LF row", "id,v\n1,a\n2,b\n", "id,v\r\n1,a\r\n2,x\r\n", true, 2,
         "id,v\r\n1,a\r\n2,b\r\n"},
        {"a row after a last row without a line end", "id,v\n1,a\n2,b\n", "id,v\n1,a", true, 2, "id,v\n1,a\n2,b"},
        {"the other side's last row, without a line end, over the last row", "id,v\n1,a\n2,b", "id,v\n1,a\n3,c\n",
         true, 2, "id,v\n1,a\n2,b\n"},
        {"CR LF column into LF rows", "id,v,w\r\n1,a,x\r\n2,b,y\r\n", "id,v\n1,a\n2,b\n", false, 2,
         "id,v,w\n1,a,x\n2,b,y\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        vdMDIChildFrame* f = Tables(c.left, c.right, "csv", "ends" + std::to_string(&c - cases));
        ASSERT_NE(f, nullptr);
        if (c.row)
            PickRow(f, 1, c.item);
        else
            PickColumn(f, 1, c.item);
        Command(ID_MERGE_FIRST_TO_SECOND);
        EXPECT_EQ(Save(), 1);
        EXPECT_EQ(Bytes(rightPath_), c.rightSaved);
        EXPECT_EQ(Bytes(leftPath_), c.left);
    }
}

// Rows pasted from the row menu end as the file's own rows do, the last one too: the file keeps its last line end.
TEST_F(TableSessionWork, PastedRowsAreSavedWithTheLineEndsOfTheFileTheyGoInto)
{
    const struct {
        const char* name;
        int item;
        std::string right, rightSaved;
    } cases[] = {
        {"after the last row", kTableMenuPasteRowsAfter, "id,v\n1,x\n", "id,v\n1,x\n2,b\n"},
        {"before the last row", kTableMenuPasteRowsBefore, "id,v\n1,x\n", "id,v\n2,b\n1,x\n"},
        {"over the last row", kTableMenuPasteRowsOver, "id,v\n1,x\n", "id,v\n2,b\n"},
        {"after a last row without a line end", kTableMenuPasteRowsAfter, "id,v\n1,x", "id,v\n1,x\n2,b"},
        {"before a last row without a line end", kTableMenuPasteRowsBefore, "id,v\n1,x", "id,v\n2,b\n1,x"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        vdMDIChildFrame* f = Tables("id,v\r\n1,a\r\n2,b\r\n", c.right, "csv", "paste" + std::to_string(&c - cases));
        ASSERT_NE(f, nullptr);
        PickRow(f, 1, 2);
        MenuItem(f, 1, kTableMenuCopyRows);
        PickRow(f, 2, 1);
        MenuItem(f, 2, c.item);
        EXPECT_EQ(Save(), 1);
        EXPECT_EQ(Bytes(rightPath_), c.rightSaved);
    }
}

TEST_F(TableSessionWork, ASaveThatCannotWriteShowsWhyKeepsTheMergeAndTheFile)
{
    vdMDIChildFrame* f = Tables(kLeft, kRight);
    ASSERT_NE(f, nullptr);
    PickRow(f, 1, 2);
    Command(ID_MERGE_FIRST_TO_SECOND);
    ASSERT_EQ(Cell(f, 2, 2, 1), "pear");
    const std::filesystem::path folder = std::filesystem::path(rightPath_).parent_path();
    ASSERT_TRUE(ReadOnly(folder, true));
    const std::size_t before = yes_.messages.size();
    Save();
    ReadOnly(folder, false);
    ASSERT_GT(yes_.messages.size(), before) << "the failed write said nothing";
    EXPECT_EQ(Bytes(rightPath_), kRight) << "the file on disk changed";
    EXPECT_EQ(Cell(f, 2, 2, 1), "pear") << "the merge was lost";
    EXPECT_NE(Mode(f).OnUpdateMSave(), 0) << "the side no longer counts as changed";
    EXPECT_TRUE(Offered(ID_MERGE_UNDO)) << "the merge that was not written can no longer be taken back";
    // Once the folder takes files again the same save goes through.
    EXPECT_EQ(Save(), 1);
    EXPECT_EQ(Bytes(rightPath_), "id,name,qty\n1,apple,3\n2,pear,5\n3,kiwi,9\n");
    // The failed save kept the merge's undo; the one that went through has put the merge in the file.
    EXPECT_FALSE(Offered(ID_MERGE_UNDO)) << "the merge saved can still be taken back";
}

// With the backup option on, the file a save replaces is kept beside it first, as text sessions keep theirs.
TEST_F(TableSessionWork, ASaveKeepsTheReplacedFileAsItsBackupWhenTheOptionIsOn)
{
    services_.m_bBackupCopy = 1;
    vdMDIChildFrame* f = Tables(kLeft, kRight);
    ASSERT_NE(f, nullptr);
    PickRow(f, 1, 2);
    Command(ID_MERGE_FIRST_TO_SECOND);
    ASSERT_EQ(Cell(f, 2, 2, 1), "pear");
    EXPECT_EQ(Save(), 1);
    EXPECT_EQ(Bytes(rightPath_), "id,name,qty\n1,apple,3\n2,pear,5\n3,kiwi,9\n");
    ASSERT_TRUE(std::filesystem::exists(rightPath_ + ".bak")) << "no backup of the replaced file";
    EXPECT_EQ(Bytes(rightPath_ + ".bak"), kRight);
    EXPECT_FALSE(std::filesystem::exists(leftPath_ + ".bak")) << "a side not saved has nothing replaced";
}

// A backup that cannot be made stops the save before the file is replaced, and the user is told once, by the
// backup: the save adds no second message of its own.
TEST_F(TableSessionWork, ABackupThatCannotBeMadeStopsTheSaveWithOneMessage)
{
    services_.m_bBackupCopy = 1;
    const std::filesystem::path backups = dir_.path() / "backups";
    std::filesystem::create_directory(backups);
    services_.m_sBackupPath = backups.wstring();
    vdMDIChildFrame* f = Tables(kLeft, kRight);
    ASSERT_NE(f, nullptr);
    PickRow(f, 1, 2);
    Command(ID_MERGE_FIRST_TO_SECOND);
    ASSERT_EQ(Cell(f, 2, 2, 1), "pear");
    const std::size_t before = yes_.messages.size();
    {
        ReadOnlyFolders locked({backups});
        ASSERT_TRUE(locked.Made());
        Save();
    }
    ASSERT_EQ(yes_.messages.size(), before + 1) << "the save said: " << yes_.messages.back();
    EXPECT_NE(yes_.messages.back().find(L"Cannot create Backup file."), std::wstring::npos) << yes_.messages.back();
    EXPECT_EQ(Bytes(rightPath_), kRight) << "replaced without its backup";
    EXPECT_NE(Mode(f).OnUpdateMSave(), 0) << "the side no longer counts as changed";
    EXPECT_TRUE(std::filesystem::is_empty(backups));
}

// Whatever a save has written is the file now: taking it back would leave the grid unlike the file with nothing
// left to save. Only the saved side loses its undo; the other side keeps its changes and can still take them back.
TEST_F(TableSessionWork, ASavedSideHasNothingToUndoAndTheOtherSideKeepsItsUndo)
{
    const auto shown = [](vdMDIChildFrame* f, int side) {
        std::string text;
        const int columns = Mode(f).m_TableWrapper.GetRealColumnCount(side - 1);
        for (int row = 0; row < Rows(f, side); ++row) {
            for (int column = 0; column < columns; ++column)
                text += (column ? "," : "") + Cell(f, side, row, column);
            text += "\n";
        }
        return text;
    };
    const std::string withoutQty = "id,name\n1,apple\n2,plum\n3,kiwi\n";
    {
        SCOPED_TRACE("save");
        vdMDIChildFrame* f = Tables(kLeft, kRight);
        ASSERT_NE(f, nullptr);
        PickColumn(f, 2, 2);
        MenuItem(f, 2, kTableMenuDeleteColumns);
        ASSERT_EQ(shown(f, 2), withoutQty);
        ASSERT_TRUE(Offered(ID_MERGE_UNDO));
        EXPECT_EQ(Save(), 1);
        EXPECT_EQ(Bytes(rightPath_), withoutQty);
        EXPECT_FALSE(Offered(ID_MERGE_UNDO)) << "undo is offered for a change already in the file";
        Command(ID_MERGE_UNDO);
        EXPECT_EQ(shown(f, 2), withoutQty) << "the grid no longer shows the file";
        EXPECT_EQ(Mode(f).OnUpdateMSave(), 0) << "a save is offered with nothing to save";
        EXPECT_EQ(Bytes(leftPath_), kLeft);
    }
    {
        SCOPED_TRACE("save as of the other side");
        vdMDIChildFrame* f = Tables(kLeft, kRight, "csv", "keep");
        ASSERT_NE(f, nullptr);
        PickRow(f, 2, 2);
        Command(ID_MERGE_SECOND_TO_FIRST);
        ASSERT_EQ(Cell(f, 1, 2, 1), "plum");
        PickColumn(f, 2, 2);
        MenuItem(f, 2, kTableMenuDeleteColumns);
        PickRow(f, 2, 3);
        const std::string stem = (std::filesystem::path(rightPath_).parent_path() / "keptsaved").string();
        {
            TypeIntoFileChooser chooser(wxString::FromUTF8(stem));
            Command(ID_FILE_SAVE_AS);
            ASSERT_EQ(chooser.shown, 1);
        }
        Pump();
        ASSERT_EQ(Bytes(stem + ".csv"), withoutQty);
        EXPECT_NE(Mode(f).OnUpdateMSave(), 0) << "side 1's merge is no longer offered for saving";
        ASSERT_TRUE(Offered(ID_MERGE_UNDO)) << "side 1's merge can no longer be taken back";
        Command(ID_MERGE_UNDO);
        EXPECT_EQ(Cell(f, 1, 2, 1), "pear") << "the undo did not take side 1's merge back";
        EXPECT_EQ(shown(f, 2), withoutQty) << "the undo reached the saved side";
        EXPECT_FALSE(Offered(ID_MERGE_UNDO));
    }
}

// Save As writes the active side, merges included, under the name chosen; the side then shows that file and the
// file it was read from stays as it was.
TEST_F(TableSessionWork, SaveAsWritesTheActiveSideUnderTheChosenName)
{
    vdMDIChildFrame* f = Tables(kLeft, kRight);
    ASSERT_NE(f, nullptr);
    PickRow(f, 1, 2);
    Command(ID_MERGE_FIRST_TO_SECOND);
    ASSERT_EQ(Cell(f, 2, 2, 1), "pear");
    PickRow(f, 2, 3);
    ASSERT_TRUE(Offered(ID_FILE_SAVE_AS));
    const std::string stem = (std::filesystem::path(rightPath_).parent_path() / "saved").string();
    const std::string target = stem + ".csv";
    {
        // The chooser offers the side's name with its extension left out of the selection: a name typed over
        // it keeps ".csv".
        TypeIntoFileChooser chooser(wxString::FromUTF8(stem));
        Command(ID_FILE_SAVE_AS);
        EXPECT_EQ(chooser.shown, 1) << "no name was asked for";
    }
    Pump();
    EXPECT_EQ(Bytes(target), "id,name,qty\n1,apple,3\n2,pear,5\n3,kiwi,9\n");
    EXPECT_EQ(Bytes(rightPath_), kRight) << "the side's old file was written";
    EXPECT_EQ(Bytes(leftPath_), kLeft);
    EXPECT_EQ(f->GetSessionDetails()->GetFileName(2), wxString::FromUTF8(target).ToStdWstring());
    EXPECT_EQ(Cell(f, 2, 2, 1), "pear");
}

// A name chosen that holds another file is written over only after the user agrees; the other side's own file
// is refused outright, since the session shows it.
TEST_F(TableSessionWork, SaveAsAsksBeforeReplacingAFileAndRefusesTheOtherSidesFile)
{
    // Each case names a file outside the folder the chooser lists (the one the case before chose in), whose
    // completion would take the typed keys.
    const std::string right = Write("right.csv", kRight);
    for (const char* folder : {"declined", "other", "agreed"})
        std::filesystem::create_directory(std::filesystem::path(right).parent_path() / folder);
    vdMDIChildFrame* f = TablesAt(Write("other/left.csv", kLeft), right);
    ASSERT_NE(f, nullptr);
    PickRow(f, 2, 1);
    const std::string declined = Write("declined/kept.csv", "a,b\n"), agreed = Write("agreed/kept.csv", "a,b\n");
    const auto stemOf = [](const std::string& file) { return std::filesystem::path(file).replace_extension().string(); };
    const std::wstring second = wxString::FromUTF8(rightPath_).ToStdWstring();
    struct Case {
        const char* name;
        std::string stem;
        int answer;
        const wchar_t* asked; // the end of the one message shown
        std::string expected; // the bytes of the file named afterwards
        bool taken;           // the side goes on under the chosen name
    };
    const Case cases[] = {
        {"declined", stemOf(declined), wxID_NO, L" already exists.\nDo you want to replace it?", "a,b\n", false},
        {"the other side's file", stemOf(leftPath_), wxID_YES, L"Save under another name.", kLeft, false},
        {"agreed", stemOf(agreed), wxID_YES, L" already exists.\nDo you want to replace it?", kRight, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string target = c.stem + ".csv";
        ASSERT_NO_FATAL_FAILURE(SaveAsAnswering(wxString::FromUTF8(c.stem), c.answer, c.asked));
        EXPECT_EQ(Bytes(target), c.expected);
        EXPECT_EQ(f->GetSessionDetails()->GetFileName(2),
                  c.taken ? wxString::FromUTF8(target).ToStdWstring() : second);
    }
    EXPECT_EQ(f->GetSessionDetails()->GetFileName(1), wxString::FromUTF8(leftPath_).ToStdWstring());
}

// A side that names a server's file is saved as another of a server's: Save As asks no local name but opens
// the remote Save As dialog with the file's name, and the side stays the server's until a save arrives.
TEST_F(TableSessionWork, SaveAsOfAServersSideOpensTheRemoteSaveAsDialog)
{
    vdMDIChildFrame* f = Tables(kLeft, kRight);
    ASSERT_NE(f, nullptr);
    vdSessionDetails* d = f->GetSessionDetails();
    vd::SetRemoteFile(*d, 2, L"ftp://127.0.0.1/far/right.csv");
    d->m_stFTPData[1]._sLocalFTPDir = wxString::FromUTF8(rightPath_).ToStdWstring();
    PickRow(f, 2, 1);
    EXPECT_TRUE(Offered(ID_FILE_SAVE_AS)) << "not offered for the server's side";
    {
        ModalAnswers chooser(wxID_CANCEL);
        Command(ID_FILE_SAVE_AS);
        EXPECT_EQ(chooser.shown, 0) << "a local name was asked for the server's side";
    }
    NetFileDialog* dlg = frame_->NetManagerHost().Windows().FileDialog();
    ASSERT_NE(dlg, nullptr) << "no remote Save As dialog";
    EXPECT_TRUE(dlg->IsShown() && dlg->IsSaveAs());
    EXPECT_EQ(dlg->textFile_->GetValue(), "right.csv");
    EXPECT_EQ(d->GetFileName(2), L"ftp://127.0.0.1/far/right.csv");
    EXPECT_TRUE(d->m_bFTPFile[1]) << "the side stopped being the server's";
    PickRow(f, 1, 1);
    EXPECT_TRUE(Offered(ID_FILE_SAVE_AS)) << "not offered for the local side";
}

TEST_F(TableSessionWork, FindWalksTheActiveSideAndGoToRowTakesTheGridsThere)
{
    vdMDIChildFrame* f = Tables(kLeft, kRight);
    ASSERT_NE(f, nullptr);
    PickCell(f, 2, 0, 0);
    Command(ID_EDIT_FIND);
    vdxFindDlg* find = frame_->EditCommands().m_pFindDlg;
    ASSERT_NE(find, nullptr) << "the find dialog did not open";
    find->m_textFind->SetValue("i");
    find->m_radioDown->SetValue(true);
    // "id" in the header, then both letters of "kiwi", then nothing more below.
    const std::pair<int, int> stops[] = {{0, 0}, {3, 1}, {3, 1}};
    int previousStart = -1;
    for (const auto& [row, column] : stops) {
        const std::size_t told = yes_.messages.size();
        ClickButton(find, wxID_OK);
        ASSERT_EQ(yes_.messages.size(), told) << "nothing found at row " << row;
        EXPECT_EQ(Grid(f, 2).GetActiveRow(), row);
        EXPECT_EQ(Grid(f, 2).GetActiveColumn(), column);
        const stTableSelection::Text& found = Mode(f).m_selection.text;
        EXPECT_EQ(found.endPos - found.startPos, 1);
        EXPECT_NE(found.startPos + 100 * found.line, previousStart) << "the same occurrence twice";
        previousStart = found.startPos + 100 * found.line;
    }
    const std::size_t told = yes_.messages.size();
    ClickButton(find, wxID_OK);
    ASSERT_EQ(yes_.messages.size(), told + 1);
    EXPECT_EQ(yes_.messages.back(), L"Cannot find string 'i'");
    find->Hide();

    // The go-to entry: a row of the file and a column by number or by its letters; rows past the end stop at the
    // last one, and an entry without a row moves nothing.
    struct GoTo {
        const char* entry;
        int row, column;
    } goTos[] = {{"3 2", 2, 1}, {"c2", 1, 2}, {"4:1", 3, 0}, {"2 B", 1, 1}, {"9 3", 3, 2}, {"qty", 3, 2}, {"", 3, 2}};
    for (const GoTo& g : goTos) {
        SCOPED_TRACE(g.entry);
        ModalAnswers ok(wxID_OK, [&g](wxDialog* d) {
            auto* go = dynamic_cast<wxTextEntryDialog*>(d);
            ASSERT_NE(go, nullptr);
            go->SetValue(g.entry);
        });
        Command(ID_EDIT_GO_TO_LINE_COLUMN);
        EXPECT_EQ(ok.shown, 1);
        EXPECT_EQ(Grid(f, 2).GetActiveRow(), g.row);
        EXPECT_EQ(Grid(f, 2).GetActiveColumn(), g.column);
    }
}

TEST_F(TableSessionWork, TheSessionsBarAndSidesTakeTheThemeColoursWhenTheThemeChanges)
{
    vdMDIChildFrame* f = Tables(kLeft, kRight);
    ASSERT_NE(f, nullptr);
    for (const char* theme : {kortaThemes::ThemeLibrary::MODERN_LIGHT, kortaThemes::ThemeLibrary::MIDNIGHT}) {
        SCOPED_TRACE(theme);
        SwitchTheme(theme);
        const kortaThemes::Theme* current = kortaThemes::ThemeLibrary::Get().GetCurrent(false);
        const wxColour ground = kortaThemes::wxCol(kortaThemes::GetCompare(current).textCompare.matchText.bg_);
        wxWindow* strip = f->View<vdTableView>().m_toolbarGoButtonTable->GetParent();
        ASSERT_NE(strip, f) << "the go tool stands on the session's own ground";
        EXPECT_EQ(strip->GetBackgroundColour(), ground) << "the bar of the go tool";
        EXPECT_EQ(f->View<vdTableView>().GetTableFrm1()->GetBackgroundColour(), ground) << "side 1 around its path box";
        EXPECT_EQ(f->View<vdTableView>().GetTableFrm2()->GetBackgroundColour(), ground);
        PickRow(f, 1, 2);
        TakeScreenshot(std::string("table-work-") + (std::string(theme) == kortaThemes::ThemeLibrary::MIDNIGHT ? "dark" : "light"));
    }
}

} // namespace
} // namespace vdtest
