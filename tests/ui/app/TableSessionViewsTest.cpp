// A table session of two CSV files, driven by the main frame's commands and the grids' menus: bookmarks on
// the rows of a side's file, rows hidden by hand and shown again, the walk over the changed characters cell
// by cell, the Edit menu's copy, cut, paste and delete on the chosen rows and cells through the desktop
// clipboard, and closing the tables after the save question.
#include <gtest/gtest.h>

#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/dcmemory.h>
#include <wx/menu.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include "TableSessionFixture.h"
#include "ThemedScreenshots.h"
#include "table/TableContextMenus.h"
#include "table/ui/TableCompareFrm.h"
#include "themes/CompareColours.h"
#include "themes/ThemeLibrary.h"
#include "themes/ui/ToolkitThemeValues.h"
#include "widgets/ui/AddressToolBar.h"
#include "sessionframe/ui/table/TableView.h"

namespace vdtest {
namespace {

class TableSessionViews : public TableSessionFixture {
protected:
    static std::string Clipboard()
    {
        std::string text;
        if (wxTheClipboard->Open()) {
            wxTextDataObject data;
            if (wxTheClipboard->GetData(data))
                text = data.GetText().ToStdString(wxConvUTF8);
            wxTheClipboard->Close();
        }
        return text;
    }
    static void SetClipboard(const std::string& text)
    {
        ASSERT_TRUE(wxTheClipboard->Open());
        wxTheClipboard->SetData(new wxTextDataObject(wxString::FromUTF8(text)));
        wxTheClipboard->Close();
    }
    // A real right click on the grid: the items of the menu it pops up, the first of them picked by keys.
    static std::vector<int> RightClickAndPickFirst(CTableCtrl& grid, const wxPoint& at)
    {
        std::vector<int> offered;
        const auto listItems = [&offered](wxMenuEvent& e) {
            if (e.GetMenu())
                for (const wxMenuItem* item : e.GetMenu()->GetMenuItems())
                    offered.push_back(item->GetId());
            e.Skip();
        };
        grid.Bind(wxEVT_MENU_OPEN, listItems);
        wxTimer pick;
        pick.Bind(wxEVT_TIMER, [](wxTimerEvent&) {
            wxUIActionSimulator keys;
            keys.Char(WXK_DOWN);
            keys.Char(WXK_RETURN);
        });
        pick.StartOnce(400);
        wxMouseEvent up(wxEVT_RIGHT_UP);
        up.m_x = at.x;
        up.m_y = at.y;
        up.SetEventObject(&grid);
        grid.GetEventHandler()->ProcessEvent(up);
        Pump();
        grid.Unbind(wxEVT_MENU_OPEN, listItems);
        return offered;
    }
    // The grid rows of side 1 as the aligned rows they show.
    static std::vector<int> ShownRows(vdMDIChildFrame* f)
    {
        std::vector<int> rows;
        for (int item = 0; item < Grid(f, 1).RowCount(); ++item)
            rows.push_back(Mode(f).m_shown.AlignedRow(item));
        return rows;
    }
};

TEST_F(TableSessionViews, BookmarksMarkRowsOfTheActiveSidesFileAndTheWalkGoesFromOneToTheNext)
{
    // The right side has a row of its own: opposite it the left side shows a placeholder.
    vdMDIChildFrame* f = Tables(kLeft, "id,name,qty\n1,apple,3\n2,plum,5\n9,fig,1\n3,kiwi,9\n");
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(Grid(f, 1).RowCount(), 5);
    PickCell(f, 1, 2, 1);
    ASSERT_TRUE(Enabled(ID_EDIT_ADD_BOOKMARK));
    EXPECT_FALSE(Enabled(ID_EDIT_DELETE_BOOKMARK)) << "no bookmark on the row yet";
    Command(ID_EDIT_ADD_BOOKMARK);
    ASSERT_EQ(f->m_BookmarksList.count(), 1);
    const auto& mark = f->m_BookmarksList.items().front();
    EXPECT_EQ(mark.filename, wxString(leftPath_));
    EXPECT_EQ(mark.linenum, 3) << "the file's third row: the header counts";
    EXPECT_EQ(mark.begin_of_line, "2,pear,5");
    EXPECT_FALSE(Enabled(ID_EDIT_ADD_BOOKMARK)) << "the row has its bookmark";
    EXPECT_TRUE(Enabled(ID_EDIT_DELETE_BOOKMARK));

    // Its number shows on the bookmark label; the row below keeps the theme's.
    wxBitmap bitmap(Grid(f, 1).GetClientSize().GetWidth(), Grid(f, 1).GetClientSize().GetHeight());
    {
        wxMemoryDC dc(bitmap);
        Grid(f, 1).PaintGrid(dc);
    }
    const wxImage image = bitmap.ConvertToImage();
    const auto numberGround = [&](int item) {
        const wxRect row = Grid(f, 1).CellRect(item, 0);
        return wxColour(image.GetRed(1, row.y + 1), image.GetGreen(1, row.y + 1), image.GetBlue(1, row.y + 1));
    };
    EXPECT_EQ(numberGround(2), wxColour(255, 255, 188));
    EXPECT_NE(numberGround(1), wxColour(255, 255, 188));
    EXPECT_FALSE(f->View<vdTableView>().IsTableRowBookmarked(2, 3)) << "the other side's file has no bookmark";

    // Not on a placeholder, nor on the other side's row when only this side has one.
    PickCell(f, 1, 3, 1);
    EXPECT_FALSE(Enabled(ID_EDIT_ADD_BOOKMARK)) << "a placeholder row";
    Command(ID_EDIT_ADD_BOOKMARK);
    EXPECT_EQ(f->m_BookmarksList.count(), 1);
    PickCell(f, 1, 4, 1);
    Command(ID_EDIT_ADD_BOOKMARK);
    ASSERT_EQ(f->m_BookmarksList.count(), 2);

    // The walk goes from the top to each bookmark in turn and round.
    PickCell(f, 1, 0, 0);
    const int stops[] = {2, 4, 2};
    for (int stop : stops) {
        Command(ID_NEXT_BOOKMARK);
        EXPECT_EQ(Grid(f, 1).GetActiveRow(), stop);
    }
    Command(ID_PREV_BOOKMARK);
    EXPECT_EQ(Grid(f, 1).GetActiveRow(), 4);
    Command(ID_EDIT_DELETE_BOOKMARK);
    EXPECT_EQ(f->m_BookmarksList.count(), 1);
    EXPECT_TRUE(f->View<vdTableView>().IsTableRowBookmarked(1, 3));
    EXPECT_FALSE(f->View<vdTableView>().IsTableRowBookmarked(1, 4));

    // Under a show filter the grid rows are not the file's rows in order: no new bookmarks.
    f->View<vdTableView>().ShowTableItems(1);
    Pump();
    PickCell(f, 1, 0, 1);
    EXPECT_FALSE(Enabled(ID_EDIT_ADD_BOOKMARK));
}

TEST_F(TableSessionViews, RowsHiddenByHandLeaveBothSidesStayHiddenAcrossACompareAndComeBack)
{
    vdMDIChildFrame* f = Tables(kLeft, kRight);
    ASSERT_NE(f, nullptr);
    // Nothing picked: nothing hides.
    Grid(f, 1).deselect_and_unfocus_all_items();
    MenuItem(f, 1, kTableMenuHideRows);
    EXPECT_EQ(Grid(f, 1).RowCount(), 4);

    PickRow(f, 1, 1);
    PickRow(f, 1, 2, true);
    MenuItem(f, 1, kTableMenuHideRows);
    EXPECT_EQ(ShownRows(f), (std::vector<int>{0, 3}));
    EXPECT_EQ(Grid(f, 2).RowCount(), 2) << "the other side hides the same rows";
    bool unhide = false;
    for (const stTableMenuItem& item : Grid(f, 1).RowMenuItems())
        unhide = unhide || item.id == kTableMenuUnhideAllRows;
    EXPECT_TRUE(unhide) << "the row menu offers them back";

    // A merge compares again: the rows stay hidden, and the merge reached the file's row, not a grid row.
    PickRow(f, 1, 1);
    Command(ID_MERGE_FIRST_TO_SECOND);
    EXPECT_EQ(Cell(f, 2, 3, 2), "7");
    EXPECT_EQ(ShownRows(f), (std::vector<int>{0, 3}));

    MenuItem(f, 2, kTableMenuUnhideAllRows);
    EXPECT_EQ(ShownRows(f), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(Grid(f, 2).RowCount(), 4);
    // Hidden rows are a view: the saved file has every row.
    EXPECT_EQ(Save(), 1);
    EXPECT_EQ(Bytes(rightPath_), "id,name,qty\n1,apple,3\n2,plum,5\n3,kiwi,7\n");
}

TEST_F(TableSessionViews, AMarkerStandsWhereRowsAreHiddenAndItsMenuShowsThatRunAlone)
{
    const char* const rows = "id,name\n1,apple\n2,pear\n3,kiwi\n4,fig\n5,lime\n";
    vdMDIChildFrame* f = Tables(rows, "id,name\n1,apple\n2,plum\n3,kiwi\n4,fig\n5,lime\n");
    ASSERT_NE(f, nullptr);
    // Two runs: the file's rows 3 and 4 (aligned 2 and 3), and its last row (aligned 5).
    PickRow(f, 1, 2);
    PickRow(f, 1, 3, true);
    MenuItem(f, 1, kTableMenuHideRows);
    PickRow(f, 1, 3);
    MenuItem(f, 1, kTableMenuHideRows);
    ASSERT_EQ(ShownRows(f), (std::vector<int>{0, 1, 4}));
    ThemedScreenshots(frame_, "table-hidden-rows");

    CTableCtrl& grid = Grid(f, 1);
    wxBitmap bitmap(grid.GetClientSize().GetWidth(), grid.GetClientSize().GetHeight());
    {
        wxMemoryDC dc(bitmap);
        grid.PaintGrid(dc);
    }
    const wxImage image = bitmap.ConvertToImage();
    const auto pixel = [&](int x, int y) { return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y)); };
    const wxRect above = grid.CellRect(1, 1), below = grid.CellRect(2, 1), first = grid.CellRect(0, 1);
    ASSERT_FALSE(above.IsEmpty());
    ASSERT_FALSE(below.IsEmpty());
    const int x = below.x + 4;
    // The border between the rows around the run is doubled on each side of it; elsewhere a single line.
    EXPECT_EQ(pixel(x, below.y + 1), pixel(x, below.y)) << "a second line under the border";
    EXPECT_EQ(pixel(x, above.GetBottom()), pixel(x, below.y)) << "and one above it";
    EXPECT_NE(pixel(x, first.y + 1), pixel(x, first.y)) << "no marker between rows nothing lies between";
    // The marker's pixels name the hidden row next to them (an entry is that aligned row plus one).
    EXPECT_EQ(grid.m_HiddenRowsPixels.GetHiddenPixelCell(below.y), 4);
    EXPECT_EQ(grid.m_HiddenRowsPixels.GetHiddenPixelCell(below.y + 1), 4);
    EXPECT_EQ(grid.m_HiddenRowsPixels.GetHiddenPixelCell(above.GetBottom()), 3);
    EXPECT_EQ(grid.m_HiddenRowsPixels.GetHiddenPixelCell(first.y + 1), 0);
    EXPECT_GT(grid.m_HiddenRowsPixels.GetHiddenPixelCell(below.GetBottom() + 1), 0) << "the last row's run below";

    // The marker item without a marker under the last right click shows nothing.
    grid.m_iHiddenRowsClicked = 0;
    MenuItem(f, 1, kTableMenuUnhideRows);
    EXPECT_EQ(ShownRows(f), (std::vector<int>{0, 1, 4}));

    // A real right click on the marker pops up its one item; picked by keys, it shows the run of two alone.
    EXPECT_EQ(RightClickAndPickFirst(grid, wxPoint(x, below.y)), (std::vector<int>{kTableMenuUnhideRows}));
    EXPECT_EQ(grid.m_iHiddenRowsClicked, 4);
    EXPECT_EQ(ShownRows(f), (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(Grid(f, 2).RowCount(), 5) << "the other side shows them too";

    // The last run's marker sits under the last row shown.
    const wxRect last = grid.CellRect(4, 1);
    {
        wxMemoryDC dc(bitmap);
        grid.PaintGrid(dc);
    }
    ASSERT_GT(grid.m_HiddenRowsPixels.GetHiddenPixelCell(last.GetBottom()), 0);
    MenuItem(f, 1, kTableMenuUnhideRows);
    EXPECT_EQ(ShownRows(f), (std::vector<int>{0, 1, 2, 3, 4})) << "the entry of the last click was the other run's";
    EXPECT_EQ(grid.OnTableShowHideItem(kTableMenuUnhideRows, grid.m_HiddenRowsPixels.GetHiddenPixelCell(last.GetBottom())), 1);
    EXPECT_EQ(ShownRows(f), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(Bytes(leftPath_), rows) << "hiding is a view: the file is untouched";
}

TEST_F(TableSessionViews, AColumnMarkerStandsBesideHiddenColumnsAndItsMenuShowsThemAgain)
{
    vdMDIChildFrame* f = Tables("a,b,c,d\n1,2,3,4\n", "a,b,c,d\n1,2,3,5\n");
    ASSERT_NE(f, nullptr);
    CTableCtrl& grid = Grid(f, 1);
    int widths[2][2];
    for (int side = 1; side <= 2; ++side)
        for (int c = 1; c <= 2; ++c)
            widths[side - 1][c - 1] = Grid(f, side).GetHeaderT()->GetColumnWidth(c);
    PickColumn(f, 1, 1);
    grid.OnHeaderColumnClick(2, true, false); // Control adds it
    MenuItem(f, 1, kTableMenuHideColumns);
    ASSERT_TRUE(grid.IsColumnHidden(1));
    ASSERT_TRUE(grid.IsColumnHidden(2));
    ASSERT_FALSE(grid.IsColumnHidden(3));
    ThemedScreenshots(frame_, "table-hidden-columns");

    wxBitmap bitmap(grid.GetClientSize().GetWidth(), grid.GetClientSize().GetHeight());
    {
        wxMemoryDC dc(bitmap);
        grid.PaintGrid(dc);
    }
    const wxImage image = bitmap.ConvertToImage();
    const auto pixel = [&](int x, int y) { return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y)); };
    const wxRect before = grid.CellRect(1, 0), after = grid.CellRect(1, 3);
    ASSERT_FALSE(before.IsEmpty());
    ASSERT_FALSE(after.IsEmpty());
    const int y = after.y + after.height / 2;
    // Column 0's right border and column 3's left border are doubled.
    // (A cell's rectangle ends one pixel short of its right border.)
    EXPECT_EQ(pixel(before.GetRight(), y), pixel(before.GetRight() + 1, y)) << "a second line inside column 0";
    EXPECT_EQ(pixel(after.x + 1, y), pixel(after.x, y)) << "and inside column 3";
    EXPECT_NE(pixel(before.x + 1, y), pixel(before.x, y)) << "no marker where nothing is hidden";
    // The columns between have no width, so the two markers touch: each pixel names a column of the run.
    for (const int x : {before.GetRight(), after.x, after.x + 1}) {
        const int entry = grid.m_HiddenColumnsPixels.GetHiddenPixelCell(x);
        EXPECT_TRUE(entry == 2 || entry == 3) << "x " << x << ": " << entry;
    }
    EXPECT_EQ(grid.m_HiddenColumnsPixels.GetHiddenPixelCell(before.x + 1), 0);
    EXPECT_EQ(grid.m_HiddenRowsPixels.GetHiddenPixelCell(y), 0) << "no row marker";

    // A right click on the marker offers its column item alone; picked, the run of two shows on both sides.
    EXPECT_EQ(RightClickAndPickFirst(grid, wxPoint(after.x + 1, y)), (std::vector<int>{kTableMenuUnhideColumns}));
    for (int side = 1; side <= 2; ++side)
        for (int c = 1; c <= 2; ++c) {
            EXPECT_FALSE(Grid(f, side).IsColumnHidden(c)) << side << ":" << c;
            EXPECT_EQ(Grid(f, side).GetHeaderT()->GetColumnWidth(c), widths[side - 1][c - 1])
                << side << ":" << c << ", the width it had";
        }
    EXPECT_EQ(grid.OnTableShowHideItem(kTableMenuUnhideColumns, 0), 0) << "no marker, nothing done";
}

TEST_F(TableSessionViews, TheChangedCharactersWalkGoesCellByCellAndSaysWhenThereIsNoMore)
{
    // Row 2: "pear" against "plum"; row 3: "7" against "9" and "kiwi" against "kiwis".
    vdMDIChildFrame* f = Tables(kLeft, "id,name,qty\n1,apple,3\n2,plum,5\n3,kiwis,9\n");
    ASSERT_NE(f, nullptr);
    PickCell(f, 1, 0, 0);
    ASSERT_TRUE(Enabled(ID_EDIT_NEXT_DIFFERENCE_CHARACTERS));
    struct Stop {
        int row, column, start, end;
    };
    // Seen from side 1, "kiwi" only lost a letter: the whole cell is its run.
    const Stop forward[] = {{2, 1, 1, 4}, {3, 1, 0, 4}, {3, 2, 0, 1}};
    for (const Stop& s : forward) {
        SCOPED_TRACE(s.row * 10 + s.column);
        Command(ID_EDIT_NEXT_DIFFERENCE_CHARACTERS);
        EXPECT_EQ(Grid(f, 1).GetActiveRow(), s.row);
        EXPECT_EQ(Grid(f, 1).GetActiveColumn(), s.column);
        const stTableSelection::Text& run = Mode(f).m_selection.text;
        EXPECT_EQ(run.line, s.row);
        EXPECT_EQ(run.startPos, s.start);
        EXPECT_EQ(run.endPos, s.end);
    }
    EXPECT_FALSE(Enabled(ID_EDIT_NEXT_DIFFERENCE_CHARACTERS));
    const std::size_t told = yes_.messages.size();
    Command(ID_EDIT_NEXT_DIFFERENCE_CHARACTERS);
    ASSERT_EQ(yes_.messages.size(), told + 1);
    EXPECT_EQ(yes_.messages.back(), L"No next difference");
    EXPECT_EQ(Grid(f, 1).GetActiveColumn(), 2) << "the cell stays";
    Command(ID_EDIT_PREVIOUS_DIFFERENCE_CHARACTERS);
    EXPECT_EQ(Grid(f, 1).GetActiveColumn(), 1);
    EXPECT_EQ(Grid(f, 1).GetActiveRow(), 3);

    // Side 2's runs are its own characters: "lum" of "plum", the "s" of "kiwis".
    PickCell(f, 2, 2, 0);
    Command(ID_EDIT_NEXT_DIFFERENCE_CHARACTERS);
    EXPECT_EQ(Mode(f).m_selection.text.startPos, 1);
    EXPECT_EQ(Mode(f).m_selection.text.endPos, 4);
    Command(ID_EDIT_NEXT_DIFFERENCE_CHARACTERS);
    EXPECT_EQ(Mode(f).m_selection.text.startPos, 4);
    EXPECT_EQ(Mode(f).m_selection.text.endPos, 5);

    f->View<vdTableView>().ShowTableItems(1);
    Pump();
    EXPECT_FALSE(Enabled(ID_EDIT_NEXT_DIFFERENCE_CHARACTERS)) << "not under a show filter";
    EXPECT_FALSE(Enabled(ID_EDIT_PREVIOUS_DIFFERENCE_CHARACTERS));
}

TEST_F(TableSessionViews, TheEditMenuCopiesCutsPastesAndDeletesThroughTheDesktopClipboard)
{
    vdMDIChildFrame* f = Tables(kLeft, kRight);
    ASSERT_NE(f, nullptr);
    // A cell copied on one side and pasted over a cell of the other.
    PickCell(f, 1, 2, 1);
    ASSERT_TRUE(Enabled(ID_EDIT_COPY));
    Command(ID_EDIT_COPY);
    EXPECT_EQ(Clipboard(), "pear");
    PickCell(f, 2, 3, 1);
    ASSERT_TRUE(Enabled(ID_EDIT_PASTE));
    Command(ID_EDIT_PASTE);
    EXPECT_EQ(Cell(f, 2, 3, 1), "pear");
    Command(ID_MERGE_UNDO);
    EXPECT_EQ(Cell(f, 2, 3, 1), "kiwi");

    // A row cut from side 2 goes to the clipboard with its line end; deleting a row needs no clipboard.
    PickRow(f, 2, 3);
    ASSERT_TRUE(Enabled(ID_EDIT_CUT));
    Command(ID_EDIT_CUT);
    EXPECT_EQ(Clipboard(), "3,kiwi,9\n");
    EXPECT_EQ(Rows(f, 2), 3);
    PickRow(f, 1, 2);
    // A read-only merge protects its side from deletion while that side is active.
    f->GetSessionDetails()->m_btReadOnlyMerge = 1;
    EXPECT_FALSE(Enabled(ID_EDIT_DELETE_LINE_SELECTED));
    f->GetSessionDetails()->m_btReadOnlyMerge = 2;
    ASSERT_TRUE(Enabled(ID_EDIT_DELETE_LINE_SELECTED));
    f->GetSessionDetails()->m_btReadOnlyMerge = 0;
    Command(ID_EDIT_DELETE_LINE_SELECTED);
    EXPECT_EQ(Rows(f, 1), 3);
    EXPECT_EQ(Bytes(leftPath_), kLeft) << "nothing written before a save";

    // Three cells as a spreadsheet puts them, from the active cell on (the first rows still stand opposite).
    SetClipboard("7\tcherry\t8\n");
    PickCell(f, 2, 1, 0);
    Command(ID_EDIT_PASTE);
    EXPECT_EQ(Cell(f, 2, 1, 0), "7");
    EXPECT_EQ(Cell(f, 2, 1, 1), "cherry");
    EXPECT_EQ(Cell(f, 2, 1, 2), "8");

    EXPECT_EQ(Save(), 1);
    EXPECT_EQ(Bytes(leftPath_), "id,name,qty\n1,apple,3\n3,kiwi,7\n");
    EXPECT_EQ(Bytes(rightPath_), "id,name,qty\n7,cherry,8\n2,plum,5\n");
}

TEST_F(TableSessionViews, TheActiveLineWindowCommandShowsAndHidesTheBottomGrids)
{
    vdMDIChildFrame* f = Tables(kLeft, kRight);
    ASSERT_NE(f, nullptr);
    ASSERT_NE(f->View<vdTableView>().m_pTableALFrm, nullptr);
    for (const bool shown : {false, true, false}) {
        SCOPED_TRACE(shown);
        Command(ID_VIEW_ACTIVE_LINE_WINDOW, shown ? 1 : 0);
        EXPECT_EQ(f->View<vdTableView>().m_pTableALFrm->IsShown(), shown);
        EXPECT_EQ(vdConfig::Instance()->ShowActiveLineWindow(), shown) << "the setting is kept";
    }
}

// Switch panes makes the other side the active one and brings the row it works from onto the page; Center On
// Difference puts that row in the middle of both grids. Side 1 without a file is not switched to.
TEST_F(TableSessionViews, SwitchPanesAndCenterOnDifferenceMoveTheActiveSideAndThePage)
{
    std::string left = "id,name\n", right = "id,name\n";
    for (int i = 1; i <= 200; ++i) {
        left += std::to_string(i) + ",same\n";
        right += std::to_string(i) + (i == 150 ? ",other\n" : ",same\n");
    }
    vdMDIChildFrame* f = Tables(left, right);
    ASSERT_NE(f, nullptr);
    CTableCtrl& grid1 = Grid(f, 1);
    CTableCtrl& grid2 = Grid(f, 2);
    const int page = grid1.GetCountPerPage();
    ASSERT_GT(page, 4);
    ASSERT_LT(page, 100);
    EXPECT_TRUE(Enabled(ID_VIEW_CENTER_ON_DIFFERENCES)) << "two differing tables can be centred";

    Command(ID_EDIT_NEXT_DIFFERENCE);
    const int row = grid1.GetActiveRow();
    ASSERT_GT(row, page) << "the difference lies below the first page";
    ASSERT_EQ(Mode(f).m_nActiveView, 1);

    // Away from the difference, the command centres it in both grids.
    grid1.ScrollRowsTo(0);
    ASSERT_EQ(grid2.GetTopIndex(), 0);
    Command(ID_VIEW_CENTER_ON_DIFFERENCES);
    EXPECT_EQ(grid1.GetTopIndex(), row - page / 2);
    EXPECT_EQ(grid2.GetTopIndex(), row - page / 2);

    // The other side takes over; the row picked is brought onto the page, not into its middle.
    grid1.ScrollRowsTo(0);
    Command(KORTA_SWITCH_PANES);
    EXPECT_EQ(Mode(f).m_nActiveView, 2);
    EXPECT_EQ(grid2.GetTopIndex(), row - page + 1) << "the row stands on the last line of the page";
    EXPECT_EQ(grid1.GetTopIndex(), grid2.GetTopIndex());
    Command(KORTA_SWITCH_PANES);
    EXPECT_EQ(Mode(f).m_nActiveView, 1);

    // Side 1's file closed while it is the active side: it has no rows of its own to walk, switching away goes
    // to side 2, and neither the switch nor a click makes side 1 active again; nothing is left to centre.
    f->m_bComparisonCompleted = false;
    f->View<vdTableView>().OnTableSideTool(1, vd::addressbar::kCloseTool);
    ASSERT_TRUE(PumpUntil([f] { return f->m_bComparisonCompleted && !f->IsCompareRunning(); }));
    Pump();
    ASSERT_FALSE(f->GetSessionDetails()->IsFileNameSet(1));
    ASSERT_EQ(Mode(f).m_nActiveView, 1);
    EXPECT_FALSE(Enabled(ID_EDIT_NEXT_DIFFERENCE));
    EXPECT_FALSE(Enabled(ID_EDIT_PREVIOUS_DIFFERENCE));
    Command(KORTA_SWITCH_PANES);
    ASSERT_EQ(Mode(f).m_nActiveView, 2);
    Command(KORTA_SWITCH_PANES);
    EXPECT_EQ(Mode(f).m_nActiveView, 2);
    grid1.ScrollRowsTo(0);
    PickCell(f, 1, 1, 0);
    EXPECT_EQ(Mode(f).m_nActiveView, 2) << "a click on the side without a file";
    EXPECT_FALSE(Enabled(ID_VIEW_CENTER_ON_DIFFERENCES));
}

TEST_F(TableSessionViews, ClosingTheTablesAsksAboutUnsavedMergesAndCancelKeepsThem)
{
    vdMDIChildFrame* f = Tables(kLeft, kRight);
    ASSERT_NE(f, nullptr);
    PickRow(f, 1, 2);
    Command(ID_MERGE_FIRST_TO_SECOND);
    ASSERT_EQ(Cell(f, 2, 2, 1), "pear");
    wxString names[2];
    yes_.answer = wxID_CANCEL;
    std::size_t asked = yes_.messages.size();
    EXPECT_FALSE(f->View<vdTableView>().CloseTableSession(&names[0], &names[1]));
    EXPECT_GT(yes_.messages.size(), asked) << "the save question was not asked";
    EXPECT_EQ(Cell(f, 2, 2, 1), "pear") << "Cancel keeps the merge";
    EXPECT_TRUE(names[0].empty()) << "nothing handed back";

    yes_.answer = wxID_NO;
    asked = yes_.messages.size();
    EXPECT_TRUE(f->View<vdTableView>().CloseTableSession(&names[0], &names[1]));
    EXPECT_EQ(yes_.messages.size(), asked + 1) << "asked once, for the changed side";
    EXPECT_EQ(names[0], wxString(leftPath_));
    EXPECT_EQ(names[1], wxString(rightPath_));
    EXPECT_EQ(Bytes(rightPath_), kRight) << "No writes nothing";
    EXPECT_EQ(Mode(f).m_pF1, nullptr);
    EXPECT_EQ(Mode(f).m_pF2, nullptr);
    EXPECT_EQ(Grid(f, 1).RowCount(), 0) << "the grids are empty";
    EXPECT_EQ(Mode(f).OnUpdateMSave(), 0) << "nothing is left to save";
}

} // namespace
} // namespace vdtest
