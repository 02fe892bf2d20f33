// The table grids of a compared session, painted and driven by events: rows and columns aligned with
// one-sided ones shown, changed cells and characters coloured, both sides sharing column widths (by content
// and by a dragged border), keys and the difference walk moving the active cell, sideways scrolling of both
// sides together, show filters leaving their rows and columns, the difference map with its page frame and its
// clicks, row
// selection by the row numbers, the bottom grids under the sides, and a pair of spreadsheets compared sheet
// against sheet, another sheet chosen only after the changes of the one shown were offered for saving.
#include "PaintedRows.h"
#include "SessionFrameFixture.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

#include <wx/aui/auibar.h>
#include <wx/dcmemory.h>
#include <wx/filedlg.h>
#include <wx/headerctrl.h>
#include <wx/image.h>
#include <wx/scrolbar.h>
#include <wx/uiaction.h>

#include "commands/CommandIds.h"
#include "config/Config.h"
#include "foundation/compare/CompareMode.h"
#include "foundation/services/UiScale.h"
#include "foundation/ui/ToolkitColours.h"
#include "support/DocumentFixtures.h"
#include "support/ModalAnswers.h"
#include "support/PumpUntil.h"
#include "support/RecordingPrompt.h"
#include "table/TableCharDiffs.h"
#include "table/TableMapBands.h"
#include "table/TableMode.h"
#include "table/TableWrapper.h"
#include "table/ui/TableCompareFrm.h"
#include "table/ui/TableCtrl.h"
#include "table/ui/TableHeaderCtrl.h"
#include "table/ui/TableMapCtrl.h"
#include "table/ui/TableRowPainter.h"
#include "textview/ui/RelPane.h"
#include "themes/CompareColours.h"
#include "themes/ControlColourSets.h"
#include "themes/ThemeLibrary.h"
#include "themes/ui/ThemableControl.h"
#include "themes/ui/ToolkitThemeValues.h"
#include "widgets/ui/AddressBarTools.h"
#include "widgets/ui/VdxComboBox.h"
#include "sessionframe/ui/GoButton.h"
#include "sessionframe/ui/table/TableView.h"

namespace {

// A window's own paint, into a picture of its client size.
template <class Window, class Paint>
wxImage PaintedBy(Window& window, Paint paint)
{
    const wxSize size = window.GetClientSize();
    wxBitmap bitmap(size.GetWidth(), size.GetHeight());
    {
        wxMemoryDC dc(bitmap);
        paint(dc);
    }
    return bitmap.ConvertToImage();
}

wxImage Painted(CTableCtrl& grid, bool keptLayouts = true)
{
    return PaintedBy(grid, [&](wxDC& dc) { grid.PaintGrid(dc, keptLayouts); });
}

// The first pixel two pictures of one size differ at (within `within` when given), or none.
std::optional<wxPoint> FirstDifference(const wxImage& a, const wxImage& b, const wxRect& within = wxRect())
{
    EXPECT_EQ(a.GetSize(), b.GetSize());
    const wxRect both = wxRect(a.GetSize()).Intersect(wxRect(b.GetSize()));
    const wxRect box = within.IsEmpty() ? both : within.Intersect(both);
    for (int y = box.GetTop(); y <= box.GetBottom(); ++y)
        for (int x = box.GetLeft(); x <= box.GetRight(); ++x)
            if (a.GetRed(x, y) != b.GetRed(x, y) || a.GetGreen(x, y) != b.GetGreen(x, y) || a.GetBlue(x, y) != b.GetBlue(x, y))
                return wxPoint(x, y);
    return std::nullopt;
}

wxColour At(const wxImage& image, int x, int y)
{
    return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
}

// A pixel of a cell's ground: near its right edge, away from its text and borders.
wxColour CellGround(CTableCtrl& grid, const wxImage& image, int item, int column)
{
    const wxRect r = grid.CellRect(item, column);
    EXPECT_FALSE(r.IsEmpty()) << item << "," << column;
    if (r.IsEmpty())
        return wxColour();
    return At(image, std::min(r.GetRight() - 3, image.GetWidth() - 2), r.GetBottom() - 2);
}

const kortaThemes::Compare& Colours()
{
    return kortaThemes::GetCompare(kortaThemes::ThemeLibrary::Get().GetCurrent(false));
}

// How the map marks a differing row: the grids' difference colour a shade apart.
wxColour MapMark()
{
    return korta_util::GetContrastingShade(kortaThemes::wxCol(Colours().tableCompare.differenceText.bg_));
}

class TableGrid : public SessionFrame {
protected:
    vdMDIChildFrame* ComparedTables(const std::string& left, const std::string& right)
    {
        vdMDIChildFrame* f = Open(VD_MODE_TABLE, {File("left.csv", left), File("right.csv", right)});
        book_->SetSelection(static_cast<size_t>(book_->FindPage(f)));
        f->Compare(0);
        EXPECT_TRUE(WaitForResult(*f));
        Pump(std::chrono::milliseconds(30));
        return f;
    }
    // A pair of `rows` numbered rows, equal but for row `changed` (from 1); `tail` ends every row.
    vdMDIChildFrame* ComparedWithOneChangedRow(int rows, int changed, const std::string& tail)
    {
        std::string left, right;
        for (int i = 1; i <= rows; ++i) {
            left += std::to_string(i) + ",same" + tail + "\n";
            right += std::to_string(i) + (i == changed ? ",other" : ",same") + tail + "\n";
        }
        return ComparedTables(left, right);
    }
    // The session shows the scaled map, which spreads every row over its height, in place of the map grid.
    static CTableMapCtrl* UseScaledMap(vdMDIChildFrame* f)
    {
        f->GetSessionDetails()->m_bShowScaledMap = true;
        f->View<vdTableView>().ShowHideMaps();
        Pump(std::chrono::milliseconds(30));
        return f->View<vdTableView>().m_pScaleMap_Left;
    }
    // Ten notches of the wheel down over a grid, three rows each.
    static void WheelDownThirtyRows(CTableCtrl& grid)
    {
        wxMouseEvent wheel(wxEVT_MOUSEWHEEL);
        wheel.m_wheelRotation = -1200;
        wheel.m_wheelDelta = 120;
        wheel.m_linesPerAction = 3;
        wheel.SetEventObject(&grid);
        grid.GetEventHandler()->ProcessEvent(wheel);
    }
    static void Key(CTableCtrl& grid, int code, bool control = false)
    {
        wxKeyEvent key(wxEVT_KEY_DOWN);
        key.m_keyCode = code;
        key.m_controlDown = control;
        key.SetEventObject(&grid);
        grid.GetEventHandler()->ProcessEvent(key);
    }
    static void Click(CTableCtrl& grid, const wxPoint& at, bool control = false, bool shift = false)
    {
        wxMouseEvent press(wxEVT_LEFT_DOWN);
        press.m_x = at.x;
        press.m_y = at.y;
        press.m_leftDown = true;
        press.m_controlDown = control;
        press.m_shiftDown = shift;
        press.SetEventObject(&grid);
        grid.GetEventHandler()->ProcessEvent(press);
    }
};

// Row 2 changes one cell ("pear" to "plum"), row 3 is only on the left, the "fig" row only on the right, and
// the right side has a column more.
const char* kLeft = "1,apple,red\n2,pear,green\n3,kiwi,brown\n5,lime,green\n";
const char* kRight = "1,apple,red,x\n2,plum,green,y\n5,lime,green,z\n6,fig,purple,w\n";

TEST_F(TableGrid, RowsAndColumnsAlignWithOneSidedOnesAndChangedCellsColoured)
{
    for (const char* theme : {kortaThemes::ThemeLibrary::MIDNIGHT, kortaThemes::ThemeLibrary::MODERN_LIGHT}) {
        SCOPED_TRACE(theme);
        kortaThemes::ThemeLibrary::Get().LoadDefaultThemes(theme);
        vdMDIChildFrame* f = ComparedTables(kLeft, kRight);
        CTableCtrl& left = *f->View<vdTableView>().m_pTable1;
        CTableCtrl& right = *f->View<vdTableView>().m_pTable2;
        ASSERT_EQ(left.RowCount(), 5) << "both sides show every aligned row";
        ASSERT_EQ(right.RowCount(), 5);
        ASSERT_EQ(left.GetHeaderT()->GetColumnCount(), 4u) << "the left side holds the right side's column open";
        ASSERT_EQ(right.GetHeaderT()->GetColumnCount(), 4u);
        Screenshot(std::string("table-grid-") + (std::string(theme) == kortaThemes::ThemeLibrary::MIDNIGHT ? "dark" : "light"));

        const kortaThemes::Compare& c = Colours();
        const wxColour match = kortaThemes::wxCol(c.tableCompare.matchText.bg_);
        const wxColour diff = kortaThemes::wxCol(c.tableCompare.differenceText.bg_);
        ASSERT_NE(match, diff);
        const wxImage l = Painted(left), r = Painted(right);
        EXPECT_EQ(CellGround(left, l, 0, 1), match) << "an equal row";
        EXPECT_EQ(CellGround(left, l, 1, 1), diff) << "the changed cell";
        EXPECT_EQ(CellGround(right, r, 1, 1), diff);
        const wxColour sameInChanged = CellGround(left, l, 1, 2);
        EXPECT_NE(sameInChanged, match) << "an equal cell of a changed row is marked apart";
        EXPECT_NE(sameInChanged, diff);
        EXPECT_EQ(CellGround(left, l, 2, 0), diff) << "the row only on the left";
        EXPECT_EQ(CellGround(right, r, 4, 0), diff) << "the row only on the right";
        EXPECT_EQ(CellGround(right, r, 0, 3), diff) << "the column only on the right";

        // The changed characters of "plum" against "pear" lie on a ground of their own, its "p" does not: the
        // top pixel row of the cell, above the letters, shows the mark alone.
        const wxRect cell = right.CellRect(1, 1);
        const int y = cell.y + 1;
        const int textStart = cell.x + 2;
        const int pWidth = right.GetTextExtent("p").GetWidth();
        int marked = 0;
        for (int x = textStart; x < cell.GetRight() - 3; ++x)
            if (At(r, x, y) != diff)
                ++marked;
        EXPECT_GE(marked, right.GetTextExtent("lum").GetWidth() - 1) << "the changed characters are marked";
        for (int x = textStart; x < textStart + pWidth - 1; ++x)
            EXPECT_EQ(At(r, x, y), diff) << "the common first letter is not, at x " << x;
    }
}

// The row numbers carry a tip naming what each side has in the row; a cell has none. Reports read the column
// titles the headers show.
TEST_F(TableGrid, RowNumbersTellWhatEachSideHasAndTheHeadersGiveTheColumnTitles)
{
    vdMDIChildFrame* f = ComparedTables(kLeft, kRight);
    CTableCtrl& right = *f->View<vdTableView>().m_pTable2;
    auto tipAt = [&](CTableCtrl& grid, int item, bool numberColumn) {
        const vd::stTableGridGeometry g = grid.GridGeometry();
        wxMouseEvent move(wxEVT_MOTION);
        move.m_x = numberColumn ? g.numberWidth / 2 : grid.CellRect(item, 1).x + 3;
        move.m_y = vd::RowTop(g, item) + g.rowHeight / 2;
        move.SetEventObject(&grid);
        grid.GetEventHandler()->ProcessEvent(move);
        return grid.GetToolTipText();
    };
    EXPECT_EQ(tipAt(right, 1, true), "First - Different, Second - Different") << "the changed row";
    EXPECT_EQ(tipAt(right, 2, true), "First - Present, Second - Absent") << "the row only on the left";
    EXPECT_EQ(tipAt(right, 4, true), "First - Absent, Second - Present") << "the row only on the right";
    EXPECT_EQ(tipAt(*f->View<vdTableView>().m_pTable1, 4, true), "First - Absent, Second - Present")
        << "both sides tell the same";
    EXPECT_EQ(tipAt(right, 1, false), "") << "a cell has no tip";
    EXPECT_EQ(tipAt(right, 2, true), "First - Present, Second - Absent") << "back on a number it comes again";

    CTableMode* tm = f->GetSessionDetails()->GetTableMode();
    ASSERT_NE(tm, nullptr);
    std::vector<std::wstring> titles{L"kept"};
    tm->GetColumnHeaders(titles, 2);
    const std::vector<std::wstring> rightTitles = right.GetHeaderT()->Titles();
    ASSERT_EQ(rightTitles.size(), 4u);
    std::vector<std::wstring> expected{L"kept"};
    expected.insert(expected.end(), rightTitles.begin(), rightTitles.end());
    EXPECT_EQ(titles, expected) << "appended after what the list held, in column order";
    EXPECT_EQ(rightTitles[1].substr(0, 1), L"B") << "a side without a header row has lettered columns";
    std::vector<std::wstring> left;
    tm->GetColumnHeaders(left, 1);
    EXPECT_EQ(left, f->View<vdTableView>().m_pTable1->GetHeaderT()->Titles());
}

// A session reads quoted cells whole: a separator and a line break inside quotes stay in their cell, and the
// grids show one row for each record.
TEST_F(TableGrid, QuotedCellsKeepTheirSeparatorsAndLineBreaksInOneRow)
{
    for (const char* theme : {kortaThemes::ThemeLibrary::MIDNIGHT, kortaThemes::ThemeLibrary::MODERN_LIGHT}) {
        SCOPED_TRACE(theme);
        kortaThemes::ThemeLibrary::Get().LoadDefaultThemes(theme);
        vdMDIChildFrame* f = ComparedTables("id,name,note\r\n1,\"Smith, John\",\"two\r\nlines\"\r\n2,\"say \"\"hi\"\"\",x\r\n",
                                            "id,name,note\r\n1,\"Smith, John\",\"two\r\nrows\"\r\n2,\"say \"\"hi\"\"\",x\r\n");
        CTableCtrl& left = *f->View<vdTableView>().m_pTable1;
        ASSERT_EQ(left.RowCount(), 3) << "a line break inside quotes does not start a row";
        ASSERT_EQ(left.GetHeaderT()->GetColumnCount(), 3u) << "a separator inside quotes does not cut";
        const CTableWrapper& w = f->GetSessionDetails()->GetTableMode()->m_TableWrapper;
        std::string cell;
        ASSERT_TRUE(w.GetTableData(0)->GetCellTextA(2, 2, cell));
        EXPECT_EQ(cell, "\"two\r\nlines\"");
        // The cell shows on one line with a mark for its break, and its column is wide enough for that line.
        const wxString shown = TableCellShownText(cell);
        EXPECT_EQ(shown, wxString::FromUTF8("\"two\u200B\u21B5lines\""));
        EXPECT_GE(left.GetHeaderT()->GetColumnWidth(2), left.GetTextExtent(shown).GetWidth());
        EXPECT_EQ(w.GetDiff(0, 2), 1) << "the record whose second line changed";
        EXPECT_EQ(w.GetDiff(0, 3), 0) << "doubled quotes read alike on both sides";
        Screenshot(std::string("table-grid-quoted-") +
                   (std::string(theme) == kortaThemes::ThemeLibrary::MIDNIGHT ? "dark" : "light"));
    }
}

// What a grid shows of a cell's bytes: printable ASCII as it is, other UTF-8 decoded, bytes that are not UTF-8
// one character each, line breaks as marks, and no more than 1,024 characters.
TEST(TableCellShownText, DecodesMarksBreaksAndCutsLongCells)
{
    const std::string ascii1024(1024, 'a'), ascii1025(1025, 'a');
    std::string accented1025;
    for (int i = 0; i < 1025; ++i)
        accented1025 += "\xC3\xA9";
    const struct {
        const char* name;
        std::string bytes;
        wxString shown;
    } cases[] = {
        {"empty", "", wxString()},
        {"printable ASCII", "v42 say \"hi\", ~ok", "v42 say \"hi\", ~ok"},
        {"a tab and a delete", "a\tb\x7F", wxString("a\tb") + wxUniChar(0x7F)},
        {"UTF-8", "\xC3\xA9t\xC3\xA9", wxString::FromUTF8("\xC3\xA9t\xC3\xA9")},
        {"not UTF-8", "\xE9t\xE9", wxString(wxUniChar(0xE9)) + "t" + wxUniChar(0xE9)},
        {"line breaks", "a\nb\r\nc\rd", wxString("a") + wxUniChar(0x21B5) + "b" + wxUniChar(0x200B) + wxUniChar(0x21B5) +
                                             "c" + wxUniChar(0x21B5) + "d"},
        {"1,024 characters", ascii1024, wxString(ascii1024)},
        {"1,025 characters", ascii1025, wxString(ascii1024)},
        {"1,025 two-byte characters", accented1025, wxString(1024, wxUniChar(0xE9))},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TableCellShownText(c.bytes), c.shown) << c.name;
}

TEST_F(TableGrid, BothSidesShareColumnWidthsByContentAndByADraggedBorder)
{
    const std::string longText(60, 'w');
    vdMDIChildFrame* f = ComparedTables("a," + longText + ",c\n1,2,3\n", "a,b,c\n1,2,3\n");
    CTableCtrl& left = *f->View<vdTableView>().m_pTable1;
    CTableCtrl& right = *f->View<vdTableView>().m_pTable2;
    const std::vector<int> widths = left.GetHeaderT()->Widths();
    ASSERT_EQ(widths.size(), 3u);
    EXPECT_EQ(right.GetHeaderT()->Widths(), widths) << "column k is as wide on both sides";
    EXPECT_GT(widths[1], 3 * widths[0]) << "the long text widens its column on both sides";
    Screenshot("table-grid-wide-column");

    // A border dragged in the right header: the left column follows.
    wxHeaderCtrlEvent drag(wxEVT_HEADER_RESIZING, right.GetHeaderT()->GetId());
    drag.SetEventObject(right.GetHeaderT());
    drag.SetColumn(1);
    drag.SetWidth(40);
    right.GetHeaderT()->GetEventHandler()->ProcessEvent(drag);
    EXPECT_EQ(right.GetHeaderT()->GetColumnWidth(1), 40);
    EXPECT_EQ(left.GetHeaderT()->GetColumnWidth(1), 40);
    EXPECT_EQ(left.CellRect(0, 2).x, right.CellRect(0, 2).x) << "the next column starts at the same place";
    Screenshot("table-grid-narrow-column");

    // A double click on the border fits it to the content again.
    wxHeaderCtrlEvent fit(wxEVT_HEADER_SEPARATOR_DCLICK, left.GetHeaderT()->GetId());
    fit.SetEventObject(left.GetHeaderT());
    fit.SetColumn(1);
    left.GetHeaderT()->GetEventHandler()->ProcessEvent(fit);
    EXPECT_EQ(left.GetHeaderT()->GetColumnWidth(1), widths[1]);
    EXPECT_EQ(right.GetHeaderT()->GetColumnWidth(1), widths[1]);
}

TEST_F(TableGrid, KeysMoveASidesOwnCellAndTheDifferenceWalkMovesBoth)
{
    vdMDIChildFrame* f = ComparedWithOneChangedRow(200, 150, ",row");
    CTableCtrl& grid1 = *f->View<vdTableView>().m_pTable1;
    CTableCtrl& grid2 = *f->View<vdTableView>().m_pTable2;
    ASSERT_EQ(grid1.RowCount(), 200);
    EXPECT_EQ(grid1.GetActiveRow(), -1);

    // A click on a cell makes it active on its side only.
    const wxRect cell = grid1.CellRect(2, 1);
    Click(grid1, cell.GetPosition() + wxPoint(4, 4));
    EXPECT_EQ(grid1.GetActiveRow(), 2);
    EXPECT_EQ(grid1.GetActiveColumn(), 1);
    EXPECT_EQ(grid2.GetActiveRow(), -1) << "the other side chose no cell";

    Key(grid1, WXK_DOWN);
    Key(grid1, WXK_RIGHT);
    EXPECT_EQ(grid1.GetActiveRow(), 3);
    EXPECT_EQ(grid1.GetActiveColumn(), 2);
    Key(grid1, WXK_RIGHT);
    EXPECT_EQ(grid1.GetActiveColumn(), 2) << "the last column stops the move";

    // Next difference: the only one, far below the page; both sides scroll to it.
    ASSERT_TRUE(grid1.GoToDifference(true));
    EXPECT_EQ(grid1.GetActiveRow(), 149);
    EXPECT_LE(grid1.GetTopIndex(), 149);
    EXPECT_GT(grid1.GetTopIndex() + grid1.GetCountPerPage(), 149) << "the difference is on the page";
    EXPECT_EQ(grid2.GetTopIndex(), grid1.GetTopIndex()) << "the other side scrolls with it";
    EXPECT_EQ(grid2.GetActiveRow(), 149) << "the walk puts both sides on the difference";
    EXPECT_EQ(grid2.GetActiveColumn(), 0) << "in the other side's own column";
    EXPECT_FALSE(grid1.GoToDifference(true)) << "no difference after the last";
    Key(grid1, WXK_END, true);
    EXPECT_EQ(grid1.GetActiveRow(), 199);
    EXPECT_GT(grid1.GetTopIndex() + grid1.GetCountPerPage(), 199) << "the last row is on the page, not under the bar";
    EXPECT_EQ(grid2.GetActiveRow(), 149) << "keys move their own side's cell";
    EXPECT_FALSE(grid2.GoToDifference(false)) << "side 2 walks from its own cell, on the only difference";
    ASSERT_TRUE(grid1.GoToDifference(false));
    EXPECT_EQ(grid1.GetActiveRow(), 149);
    Key(grid1, WXK_HOME, true);
    EXPECT_EQ(grid1.GetActiveRow(), 0);
    EXPECT_EQ(grid1.GetTopIndex(), 0);
    EXPECT_EQ(grid2.GetTopIndex(), 0);
    Screenshot("table-grid-active-cell");

    // The wheel scrolls both sides.
    Wheel(&grid2, -2);
    EXPECT_EQ(grid2.GetTopIndex(), 6);
    EXPECT_EQ(grid1.GetTopIndex(), 6);
}

TEST_F(TableGrid, ShowFiltersLeaveTheirRowsAndColumnsInTheGridsAndKeepTheActiveCell)
{
    // Rows 2 and 4 change, both in the second column; the first and third columns stay equal.
    vdMDIChildFrame* f = ComparedTables("1,a,p\n2,b,q\n3,c,r\n4,d,s\n", "1,a,p\n2,B,q\n3,c,r\n4,D,s\n");
    CTableCtrl& left = *f->View<vdTableView>().m_pTable1;
    CTableCtrl& right = *f->View<vdTableView>().m_pTable2;
    ASSERT_EQ(left.RowCount(), 4);
    left.SetActiveCell(3, 1);

    const wxColour diff = kortaThemes::wxCol(Colours().tableCompare.differenceText.bg_);
    const wxColour match = kortaThemes::wxCol(Colours().tableCompare.matchText.bg_);
    struct Case {
        const char* name;
        int filter;
        int rows;
        unsigned columns;
        int activeRow, activeColumn; // grid row and column of the kept cell
        bool changedCellFirst;       // whether cell (0, 0) is the changed cell
    } cases[] = {
        {"different rows and columns", 3, 2, 1, 1, 0, true},
        {"different rows", 1, 2, 3, 1, 1, false},
        {"matching rows and columns", 12, 2, 2, 1, 1, false},
        {"all again", 0, 4, 3, 2, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        f->View<vdTableView>().ShowTableItems(c.filter);
        EXPECT_EQ(f->GetSessionDetails()->GetTableShowMode(-1), c.filter) << "the session keeps the filter";
        EXPECT_EQ(left.RowCount(), c.rows);
        EXPECT_EQ(right.RowCount(), c.rows) << "both sides show the same rows";
        EXPECT_EQ(left.GetHeaderT()->GetColumnCount(), c.columns);
        EXPECT_EQ(right.GetHeaderT()->GetColumnCount(), c.columns);
        EXPECT_EQ(left.GetActiveRow(), c.activeRow);
        EXPECT_EQ(left.GetActiveColumn(), c.activeColumn);
        Pump(std::chrono::milliseconds(20));
        const wxImage l = Painted(left);
        EXPECT_EQ(CellGround(left, l, 0, 0) == diff, c.changedCellFirst);
        if (c.filter == 12) {
            EXPECT_EQ(CellGround(left, l, 0, 1), match) << "only equal cells are left";
        }
    }
    f->View<vdTableView>().ShowTableItems(3);
    Screenshot("table-grid-show-different");

    // A filter chosen before a compare is what the compare shows.
    vdMDIChildFrame* g = Open(VD_MODE_TABLE, {File("l2.csv", "1,a\n2,b\n3,c\n"), File("r2.csv", "1,a\n2,X\n3,c\n")});
    book_->SetSelection(static_cast<size_t>(book_->FindPage(g)));
    g->View<vdTableView>().ShowTableItems(4);
    g->Compare(0);
    ASSERT_TRUE(WaitForResult(*g));
    EXPECT_EQ(g->View<vdTableView>().m_pTable1->RowCount(), 2) << "the two equal rows";
    EXPECT_EQ(g->View<vdTableView>().m_pTable2->RowCount(), 2);
}

TEST_F(TableGrid, TheMapShowsWhereTheRowsDifferAndAClickTakesTheGridsThere)
{
    vdMDIChildFrame* f = ComparedWithOneChangedRow(100, 60, "");
    CTableMapCtrl* map = UseScaledMap(f);
    ASSERT_NE(map, nullptr);
    ASSERT_TRUE(map->IsShownOnScreen());
    const wxSize size = map->GetClientSize();
    ASSERT_GT(size.GetHeight(), 100) << "room for a pixel a row";
    const auto painted = [map] { return PaintedBy(*map, [map](wxDC& dc) { map->PaintMap(dc); }); };
    const wxColour diff = MapMark();
    const wxColour match = kortaThemes::wxCol(Colours().tableCompare.matchText.bg_);
    const int changedY = 59 * size.GetHeight() / 100 + 1;
    wxImage image = painted();
    EXPECT_EQ(At(image, 1, changedY), diff) << "the changed row, left half";
    EXPECT_EQ(At(image, size.GetWidth() - 2, changedY), diff) << "and right half";
    EXPECT_EQ(At(image, 1, 10 * size.GetHeight() / 100), match) << "an equal row";

    // A click on the changed row's band makes it the active row of both grids and brings it on the page.
    wxMouseEvent click(wxEVT_LEFT_DOWN);
    click.m_x = 3;
    click.m_y = changedY;
    click.SetEventObject(map);
    map->GetEventHandler()->ProcessEvent(click);
    EXPECT_EQ(f->View<vdTableView>().m_pTable1->GetActiveRow(), 59);
    EXPECT_LE(f->View<vdTableView>().m_pTable1->GetTopIndex(), 59);
    EXPECT_GT(f->View<vdTableView>().m_pTable1->GetTopIndex() + f->View<vdTableView>().m_pTable1->GetCountPerPage(),
              59);
    EXPECT_EQ(f->View<vdTableView>().m_pTable2->GetTopIndex(), f->View<vdTableView>().m_pTable1->GetTopIndex());
    Screenshot("table-grid-map");

    // Under a filter the grid rows are no longer the map's: it goes, and the sides take its place; it comes
    // back with every row shown.
    const int gridLeft = f->View<vdTableView>().GetTableFrm1()->GetScreenPosition().x;
    f->View<vdTableView>().ShowTableItems(1);
    Pump(std::chrono::milliseconds(30));
    EXPECT_FALSE(map->IsShownOnScreen());
    EXPECT_EQ(f->View<vdTableView>().GetTableFrm1()->GetScreenPosition().x, gridLeft - size.GetWidth());
    EXPECT_EQ(f->View<vdTableView>().m_pTable1->GetActiveRow(), 0) << "the changed row, the only one shown";
    f->View<vdTableView>().ShowTableItems(0);
    Pump(std::chrono::milliseconds(30));
    EXPECT_TRUE(map->IsShownOnScreen());
    EXPECT_EQ(f->View<vdTableView>().GetTableFrm1()->GetScreenPosition().x, gridLeft);
}

// The map frames the rows the grids show, and what it shows follows a scroll of either grid.
TEST_F(TableGrid, TheMapFramesThePageTheGridsShowAndFollowsTheirScroll)
{
    vdMDIChildFrame* f = ComparedWithOneChangedRow(200, 150, "");
    CTableMapCtrl& map = *UseScaledMap(f);
    CTableCtrl& grid1 = *f->View<vdTableView>().m_pTable1;
    CTableCtrl& grid2 = *f->View<vdTableView>().m_pTable2;
    const int perPage = grid1.GetCountPerPage();
    ASSERT_GT(perPage, 3);
    ASSERT_LT(perPage, 100) << "the page is a part of the table";
    // The frame's red, as the lines' edges leave it.
    const auto red = [](const wxColour& c) { return c.Red() > 200 && c.Green() < 80 && c.Blue() < 80; };
    std::string why;
    // Whether the map shows the frame around `rows` rows from aligned row `first` and none of it outside.
    const auto framed = [&](int first, int rows) {
        const wxSize size = map.GetClientSize();
        const int w = size.GetWidth(), h = size.GetHeight();
        const vd::stTableMapPage page = vd::TableMapPage(200, h, first, first + rows - 1);
        if (map.ShownPicture().GetSize() != size)
            return false;
        const wxImage shown = map.ShownPicture().ConvertToImage();
        const auto fail = [&](const char* what, int x, int y) {
            why = std::string(what) + " at " + std::to_string(x) + "," + std::to_string(y);
            return false;
        };
        for (int y = page.top; y < page.bottom; ++y) {
            if (!red(At(shown, 0, y)))
                return fail("no left edge", 0, y);
            if (y < page.bottom - 1 && !red(At(shown, w - 1, y)))
                return fail("no right edge", w - 1, y);
        }
        for (int x = 0; x < w - 1; ++x)
            if (!red(At(shown, x, page.top)) || !red(At(shown, x, page.bottom - 1)))
                return fail("no top or bottom line", x, page.top);
        if (page.bottom - page.top > 2 && red(At(shown, w / 2, (page.top + page.bottom) / 2)))
            return fail("a filled frame", w / 2, (page.top + page.bottom) / 2);
        for (int y : {page.top - 1, page.bottom})
            if (y >= 0 && y < h && red(At(shown, 0, y)))
                return fail("frame outside the page", 0, y);
        return true;
    };
    EXPECT_TRUE(vdtest::PumpUntil([&] { return framed(0, perPage); }, std::chrono::seconds(10))) << why;

    // The wheel over side 1 scrolls both grids thirty rows; the frame moves with them.
    WheelDownThirtyRows(grid1);
    ASSERT_EQ(grid1.GetTopIndex(), 30);
    EXPECT_TRUE(vdtest::PumpUntil([&] { return framed(30, perPage); }, std::chrono::seconds(10))) << why;

    // Side 2 made active and scrolled to the end on its own keys: the frame follows the side now active.
    Click(grid2, grid2.CellRect(35, 1).GetPosition() + wxPoint(4, 4));
    Key(grid2, WXK_END, true);
    ASSERT_EQ(grid2.GetActiveRow(), 199);
    ASSERT_GT(grid2.GetTopIndex(), 150);
    EXPECT_TRUE(vdtest::PumpUntil([&] { return framed(grid2.GetTopIndex(), grid2.GetCountPerPage()); },
                                  std::chrono::seconds(10)))
        << why;
    Screenshot("table-grid-map-page");
}

// The map's marks of differing rows stand a shade apart from the grids' difference ground: darker on a light
// theme, brighter on a dark one, where a darker shade would sit next to the black ground unseen.
TEST_F(TableGrid, TheMapsMarkDifferingRowsVisiblyInDarkAndLightThemes)
{
    for (const char* theme : {kortaThemes::ThemeLibrary::MIDNIGHT, kortaThemes::ThemeLibrary::MODERN_LIGHT}) {
        SCOPED_TRACE(theme);
        const bool dark = std::string(theme) == kortaThemes::ThemeLibrary::MIDNIGHT;
        kortaThemes::ThemeLibrary::Get().LoadDefaultThemes(theme);
        vdMDIChildFrame* f = ComparedWithOneChangedRow(20, 3, "");
        const wxColour ground = kortaThemes::wxCol(Colours().tableCompare.matchText.bg_);
        const wxColour diff = kortaThemes::wxCol(Colours().tableCompare.differenceText.bg_);
        ASSERT_EQ(korta_util::IsLightColor(ground), !dark);
        const int h = CTableMapCtrl::GridRowHeight();
        CTableMapCtrl& grid = *f->View<vdTableView>().m_pTableMapL;
        const wxImage gridImage = PaintedBy(grid, [&](wxDC& dc) { grid.PaintMap(dc); });
        CTableMapCtrl& scaled = *UseScaledMap(f);
        const wxImage scaledImage = PaintedBy(scaled, [&](wxDC& dc) { scaled.PaintMap(dc); });
        const int rowPixels = scaled.GetClientSize().GetHeight() / 20;
        ASSERT_GT(rowPixels, 2);
        struct Map {
            const char* name;
            wxColour mark, plain;
        } maps[] = {{"map grid", At(gridImage, 2, 2 * h + h / 2), At(gridImage, 2, 8 * h + h / 2)},
                    {"scaled map", At(scaledImage, 2, 2 * rowPixels + rowPixels / 2),
                     At(scaledImage, 2, 12 * rowPixels + rowPixels / 2)}};
        for (const Map& m : maps)
            painted::ExpectMapMark(m.name, m.mark, m.plain, ground, diff);
        Screenshot(std::string("table-map-marks-") + (dark ? "dark" : "light"));
        book_->DeletePage(static_cast<size_t>(book_->FindPage(f)));
        Pump();
    }
}

// The map grid, the settings' default: each row a few pixels of its own, scrolled to keep the page in view,
// its frame around the page and a click taking the grids to the row under it; the scaled map's host in place of
// the map grid's on the command, and back.
TEST_F(TableGrid, TheMapGridGivesEachRowItsPixelsAndKeepsThePageInView)
{
    vdMDIChildFrame* f = ComparedWithOneChangedRow(300, 250, "");
    vdTableView& view = f->View<vdTableView>();
    CTableMapCtrl& map = *view.m_pTableMapL;
    CTableCtrl& grid1 = *view.m_pTable1;
    ASSERT_FALSE(view.IsTableMapScaled());
    const int h = CTableMapCtrl::GridRowHeight();
    const int mapRows = map.GetClientSize().GetHeight() / h;
    ASSERT_GT(mapRows, grid1.GetCountPerPage());
    ASSERT_LT(mapRows, 250) << "the changed row lies below the map grid's first rows";
    const wxColour diff = MapMark();
    const wxColour match = kortaThemes::wxCol(Colours().tableCompare.matchText.bg_);
    const auto painted = [&](CTableMapCtrl& shown) {
        return PaintedBy(shown, [&](wxDC& dc) { shown.PaintMap(dc); });
    };
    EXPECT_EQ(map.GridTop(), 0);
    EXPECT_EQ(map.Page().top, 0);
    EXPECT_EQ(map.Page().bottom, grid1.GetCountPerPage() * h) << "the frame spans the page's rows";

    // The walk to the changed row scrolls the grids; the map grid follows to keep their page in view.
    ASSERT_TRUE(grid1.GoToDifference(true));
    Pump(std::chrono::milliseconds(30));
    const int top = grid1.GetTopIndex();
    ASSERT_GT(top, 0);
    EXPECT_GT(map.GridTop(), 0);
    EXPECT_LE(map.GridTop(), top);
    EXPECT_GE(map.GridTop() + mapRows, top + grid1.GetCountPerPage());
    EXPECT_EQ(map.Page().top, (top - map.GridTop()) * h);
    wxImage image = painted(map);
    const int changedY = (249 - map.GridTop()) * h + h / 2;
    EXPECT_EQ(At(image, 2, changedY), diff) << "the changed row, left half";
    EXPECT_EQ(At(image, static_cast<int>(vd::VDScale(CTableMapCtrl::kWidth)) - 3, changedY), diff) << "and right half";
    EXPECT_EQ(At(image, 2, changedY - 2 * h), match) << "an equal row above it";
    Screenshot("table-grid-map-grid");

    // A click on the map grid's row above the page takes the grids there.
    const int clicked = map.GridTop() + 1;
    wxMouseEvent click(wxEVT_LEFT_DOWN);
    click.m_x = 3;
    click.m_y = 1 * h + h / 2;
    click.SetEventObject(&map);
    map.GetEventHandler()->ProcessEvent(click);
    EXPECT_EQ(grid1.GetActiveRow(), clicked);
    EXPECT_LE(grid1.GetTopIndex(), clicked);

    // The command puts the scaled map in its place, kept for new sessions, and brings the map grid back.
    view.ToggleTableMap();
    Pump(std::chrono::milliseconds(30));
    EXPECT_TRUE(view.IsTableMapScaled());
    EXPECT_FALSE(vdConfig::Instance()->ScrollMap());
    EXPECT_FALSE(view.m_pLeftScrollMapTable->IsShown());
    ASSERT_TRUE(view.m_pScaleMap_Left->IsShownOnScreen());
    CTableMapCtrl& scaled = *view.m_pScaleMap_Left;
    image = painted(scaled);
    EXPECT_EQ(At(image, 2, 249 * scaled.GetClientSize().GetHeight() / 300 + 1), diff) << "the row in the scaled map";
    view.ToggleTableMap();
    Pump(std::chrono::milliseconds(30));
    EXPECT_FALSE(view.IsTableMapScaled());
    EXPECT_TRUE(vdConfig::Instance()->ScrollMap());
    EXPECT_TRUE(map.IsShownOnScreen());
    EXPECT_FALSE(view.m_pLeftScaleMapTable->IsShown());
}

// The map is 28 pixels of its own; the map grid with more rows than it shows adds a scroll bar, which moves the
// map grid alone, so a difference far from the page can be found on it; the grids' next move brings it back.
TEST_F(TableGrid, TheMapGridsScrollBarMovesTheMapAloneBesideItsOwnWidth)
{
    vdMDIChildFrame* f = ComparedWithOneChangedRow(300, 250, "");
    vdTableView& view = f->View<vdTableView>();
    CTableMapCtrl& map = *view.m_pTableMapL;
    CTableCtrl& grid1 = *view.m_pTable1;
    Pump(std::chrono::milliseconds(50));
    ASSERT_FALSE(view.IsTableMapScaled());
    const int own = static_cast<int>(vd::VDScale(CTableMapCtrl::kWidth));
    const int h = CTableMapCtrl::GridRowHeight();
    const int mapRows = map.GetClientSize().GetHeight() / h;
    ASSERT_LT(mapRows, 300);
    EXPECT_GE(map.GetClientSize().GetWidth(), own) << "the map's own width beside or under its bar";
    EXPECT_EQ(map.GetScrollRange(wxVERTICAL), 300);
    EXPECT_EQ(map.GetScrollThumb(wxVERTICAL), mapRows);
    EXPECT_GT(map.GetSize().GetWidth(), own) << "the bar widens the map";
    EXPECT_EQ(view.m_pLeftScrollMapTable->GetSize().GetWidth(), map.GetSize().GetWidth()) << "and its host";

    wxScrollWinEvent track(wxEVT_SCROLLWIN_THUMBTRACK, 300 - mapRows, wxVERTICAL);
    track.SetEventObject(&map);
    map.GetEventHandler()->ProcessEvent(track);
    Pump(std::chrono::milliseconds(50));
    EXPECT_EQ(map.GridTop(), 300 - mapRows);
    EXPECT_EQ(map.GetScrollPos(wxVERTICAL), 300 - mapRows);
    EXPECT_EQ(grid1.GetTopIndex(), 0) << "the grids stay";
    const wxColour diff = MapMark();
    const wxImage image = PaintedBy(map, [&](wxDC& dc) { map.PaintMap(dc); });
    EXPECT_EQ(At(image, 2, (249 - map.GridTop()) * h + h / 2), diff) << "the far difference is on the map";
    Screenshot("table-map-grid-scrolled");

    wxScrollWinEvent up(wxEVT_SCROLLWIN_LINEUP, 0, wxVERTICAL);
    up.SetEventObject(&map);
    map.GetEventHandler()->ProcessEvent(up);
    EXPECT_EQ(map.GridTop(), 300 - mapRows - 1);

    // The grids' page moves: the map grid shows it again.
    ASSERT_TRUE(grid1.GoToDifference(true));
    Pump(std::chrono::milliseconds(50));
    EXPECT_LE(map.GridTop(), grid1.GetTopIndex());
    EXPECT_GE(map.GridTop() + mapRows, grid1.GetTopIndex() + grid1.GetCountPerPage());

    // The scaled map has every row in its height: no bar, its own width.
    CTableMapCtrl& scaled = *UseScaledMap(f);
    Pump(std::chrono::milliseconds(50));
    EXPECT_FALSE(scaled.HasScrollbar(wxVERTICAL)) << "no bar";
    EXPECT_EQ(scaled.GetSize().GetWidth(), own);
    EXPECT_EQ(view.m_pLeftScaleMapTable->GetSize().GetWidth(), own);
}

// Each form of map has a host of its own left of the sides; the session's setting picks the one shown, a filter
// hides both, and the shown map's frame of the page follows a scroll of the grids.
TEST_F(TableGrid, TheHostOfTheMapTheSettingNamesShowsAndItsFrameFollowsTheGrids)
{
    struct Case {
        const char* name;
        bool scaled;
        int hostId;
    };
    const bool stored = vdConfig::Instance()->ScrollMap();
    for (const Case c : {Case{"map grid", false, 11111}, Case{"scaled map", true, 11121}}) {
        SCOPED_TRACE(c.name);
        vdConfig::Instance()->SetScrollMap(!c.scaled);
        vdMDIChildFrame* f = ComparedWithOneChangedRow(200, 150, "");
        vdTableView& view = f->View<vdTableView>();
        ASSERT_EQ(view.IsTableMapScaled(), c.scaled);
        vdxTableCompareFrm* shown = c.scaled ? view.m_pLeftScaleMapTable : view.m_pLeftScrollMapTable;
        vdxTableCompareFrm* other = c.scaled ? view.m_pLeftScrollMapTable : view.m_pLeftScaleMapTable;
        CTableMapCtrl& map = *shown->GetMap();
        ASSERT_EQ(&map, view.TableMap());
        EXPECT_EQ(shown->GetId(), c.hostId);
        EXPECT_TRUE(map.IsShownOnScreen());
        EXPECT_FALSE(other->IsShown());
        EXPECT_LT(shown->GetScreenPosition().x, view.GetTableFrm1()->GetScreenPosition().x) << "left of the sides";

        // The frame around the page, drawn on the map's left column from its top to its bottom line.
        const auto red = [](const wxColour& col) { return col.Red() > 200 && col.Green() < 80 && col.Blue() < 80; };
        const auto framedAt = [&](int top) {
            if (map.ShownPicture().GetSize() != map.GetClientSize())
                return false;
            const wxImage picture = map.ShownPicture().ConvertToImage();
            return map.Page().top == top && red(At(picture, 0, top)) &&
                   (top == 0 || !red(At(picture, 0, top - 1)));
        };
        CTableCtrl& grid1 = *view.m_pTable1;
        const int perPage = grid1.GetCountPerPage();
        const int h = map.GetClientSize().GetHeight();
        const auto expectedTop = [&](int first) {
            return c.scaled ? vd::TableMapPage(200, h, first, first + perPage - 1).top
                            : vd::TableMapGridPage(CTableMapCtrl::GridRowHeight(), map.GridTop(), first,
                                                   first + perPage - 1)
                                  .top;
        };
        EXPECT_TRUE(vdtest::PumpUntil([&] { return framedAt(expectedTop(0)); }, std::chrono::seconds(10)));
        WheelDownThirtyRows(grid1);
        ASSERT_EQ(grid1.GetTopIndex(), 30);
        ASSERT_GT(expectedTop(30), expectedTop(0));
        EXPECT_TRUE(vdtest::PumpUntil([&] { return framedAt(expectedTop(30)); }, std::chrono::seconds(10)))
            << "the frame at " << map.Page().top << ", not " << expectedTop(30);

        // A filter hides both hosts; every row shown again brings the same one back.
        view.ShowTableItems(1);
        Pump(std::chrono::milliseconds(30));
        EXPECT_FALSE(shown->IsShown());
        EXPECT_FALSE(other->IsShown());
        view.ShowTableItems(0);
        Pump(std::chrono::milliseconds(30));
        EXPECT_TRUE(map.IsShownOnScreen());
        EXPECT_FALSE(other->IsShown());
    }
    vdConfig::Instance()->SetScrollMap(stored);
}

TEST_F(TableGrid, TheMapsJoinedBoxesPaintAsItsBandsDo)
{
    // Runs of changed rows beside single ones and rows only one side has, with more rows than pixels (bands of
    // several rows) and fewer (bands of several pixels): touching bands join, bands apart stay apart.
    struct Case {
        const char* name;
        int rows;
    };
    for (const Case c : {Case{"more rows than pixels", 3000}, Case{"fewer rows than pixels", 40}}) {
        SCOPED_TRACE(c.name);
        std::string left, right;
        for (int i = 1; i <= c.rows; ++i) {
            const bool changed = i % 7 == 0 || (i >= c.rows * 2 / 10 && i <= c.rows * 4 / 10) || i == c.rows / 2 + 1;
            left += std::to_string(i) + ",same\n";
            right += std::to_string(i) + (changed ? ",other" : ",same") + "\n";
            if (i == c.rows * 3 / 4)
                right += "extra,row\n";
        }
        const std::string names[2] = {"map-l" + std::to_string(c.rows) + ".csv", "map-r" + std::to_string(c.rows) + ".csv"};
        vdMDIChildFrame* f = Open(VD_MODE_TABLE, {File(names[0].c_str(), left), File(names[1].c_str(), right)});
        book_->SetSelection(static_cast<size_t>(book_->FindPage(f)));
        f->Compare(0);
        ASSERT_TRUE(WaitForResult(*f));
        CTableMapCtrl* map = UseScaledMap(f);
        ASSERT_NE(map, nullptr);
        ASSERT_GT(map->GetClientSize().GetHeight(), 100);
        const wxImage joined = PaintedBy(*map, [map](wxDC& dc) { map->PaintMap(dc); });
        const wxImage bands = PaintedBy(*map, [map](wxDC& dc) { map->PaintMap(dc, true); });
        const std::optional<wxPoint> at = FirstDifference(joined, bands);
        EXPECT_FALSE(at) << "first at " << at->x << "," << at->y;
        const wxColour diff = MapMark();
        // Off the page frame's top and bottom lines.
        int y = map->GetClientSize().GetHeight() * 3 / 10;
        if (y == map->Page().top || y == map->Page().bottom - 1)
            ++y;
        EXPECT_EQ(At(joined, 1, y), diff) << "inside the run of changed rows";
    }
}

TEST_F(TableGrid, RowNumberClicksSelectRowsOnBothSidesWithControlAndShift)
{
    vdMDIChildFrame* f = ComparedWithOneChangedRow(10, 5, "");
    CTableCtrl& left = *f->View<vdTableView>().m_pTable1;
    CTableCtrl& right = *f->View<vdTableView>().m_pTable2;
    const auto numberAt = [&](int item) {
        const wxRect first = left.CellRect(item, 0);
        return wxPoint(2, first.y + first.height / 2);
    };
    const auto selected = [](CTableCtrl& grid) {
        std::vector<unsigned> rows;
        grid.GetSelectedRows(rows);
        return rows;
    };
    struct Step {
        const char* name;
        int item;
        bool control, shift;
        std::vector<unsigned> want;
    } steps[] = {
        {"a click selects its row alone", 2, false, false, {2}},
        {"another click moves the selection", 3, false, false, {3}},
        {"shift reaches from the first row", 6, false, true, {3, 4, 5, 6}},
        {"control on a selected row keeps it", 4, true, false, {3, 4, 5, 6}},
        {"control adds one", 8, true, false, {3, 4, 5, 6, 8}},
        {"a plain click starts afresh", 1, false, false, {1}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        Click(left, numberAt(s.item), s.control, s.shift);
        EXPECT_EQ(selected(left), s.want);
        EXPECT_EQ(selected(right), s.want) << "the rows opposite";
        EXPECT_EQ(left.GetActiveRow(), s.item);
    }
    const wxImage image = Painted(left);
    const wxColour selection = kortaThemes::wxCol(Colours().tableCompare.selectedItemBackground);
    EXPECT_EQ(CellGround(left, image, 1, 1), selection) << "a selected row";
    EXPECT_NE(CellGround(left, image, 2, 1), selection);
    // A click on a cell leaves the row selection as it is; a new compare clears it.
    Click(left, left.CellRect(3, 1).GetPosition() + wxPoint(4, 4));
    EXPECT_EQ(selected(left), (std::vector<unsigned>{1}));
    f->Compare(0);
    ASSERT_TRUE(WaitForResult(*f));
    EXPECT_TRUE(selected(left).empty());
    EXPECT_TRUE(selected(right).empty());
}

// Cell texts drawn from kept layouts, most of them unclipped, and the page's grounds and grid lines drawn row
// upon row, paint every pixel the toolkit's own drawing, clipped and outlined cell by cell, paints: changed
// characters, texts running past narrow and capped columns, trailing blanks, placeholders, a picked row and the
// active cell, columns scrolled under the row numbers, rows and a column hidden by hand beside rows drawn row
// upon row, in a dark and a light theme, painted afresh and from the kept layouts.
TEST_F(TableGrid, KeptTextLayoutsPaintWhatTheToolkitPaints)
{
    std::string left = "id,name,note,long,tail\n", right = "id,name,note,long,tail\n";
    const std::string longText(140, 'W');
    for (int i = 1; i <= 30; ++i) {
        const std::string n = std::to_string(i);
        left += n + ",name " + n + ",gjpq" + n + "   ," + longText + "," + (i % 3 ? "same" : "x") + "\n";
        if (i % 7 == 0)
            continue; // rows only on the left
        right += n + ",name " + (i % 4 ? n : "changed in the middle " + n) + ",gjpq" + n + "   ," + longText + "," +
                 (i % 3 ? "same" : "yy") + ",extra\n";
    }
    for (const char* theme : {kortaThemes::ThemeLibrary::MIDNIGHT, kortaThemes::ThemeLibrary::MODERN_LIGHT}) {
        SCOPED_TRACE(theme);
        kortaThemes::ThemeLibrary::Get().LoadDefaultThemes(theme);
        vdMDIChildFrame* f = ComparedTables(left, right);
        CTableCtrl& l = *f->View<vdTableView>().m_pTable1;
        CTableCtrl& r = *f->View<vdTableView>().m_pTable2;
        ASSERT_GE(l.GetHeaderT()->GetColumnCount(), 6u);
        // The note column narrower than its texts.
        l.GetHeaderT()->SetColumnWidth(2, 14, false, true, false);
        l.OnHeaderColumnResized(l.GetHeaderT(), 2, 14);
        Click(l, wxPoint(2, l.CellRect(3, 0).y + 2));
        l.SetActiveCell(5, 1);
        const auto paintsAsTheToolkit = [&](const char* what) {
            SCOPED_TRACE(what);
            for (const int offset : {0, 37}) {
                SCOPED_TRACE(offset);
                l.ScrollColumnsTo(offset);
                for (CTableCtrl* grid : {&l, &r}) {
                    const wxImage reference = Painted(*grid, false);
                    for (const char* pass : {"laid out", "kept"}) {
                        const std::optional<wxPoint> at = FirstDifference(Painted(*grid), reference);
                        EXPECT_FALSE(at) << "side " << grid->Side() + 1 << ", " << pass << ": first at "
                                         << (at ? at->x : -1) << "," << (at ? at->y : -1);
                    }
                }
            }
        };
        paintsAsTheToolkit("every row and column shown");
        // Rows 9 and 10 hidden: the rows beside them, with double lines, stand between rows drawn together.
        const int rows = l.RowCount();
        Click(l, wxPoint(2, l.CellRect(9, 0).y + 2));
        Click(l, wxPoint(2, l.CellRect(10, 0).y + 2), false, true);
        l.RunMenuItem(kTableMenuHideRows);
        ASSERT_EQ(l.RowCount(), rows - 2);
        paintsAsTheToolkit("two rows hidden");
        l.OnHeaderColumnClick(3, false, false);
        l.RunMenuItem(kTableMenuHideColumns);
        ASSERT_TRUE(l.IsColumnHidden(3));
        paintsAsTheToolkit("and a column");
    }
}

// A sideways scroll moves the page's picture and paints only the columns it brings into view (and rows holding
// hatched placeholder cells, whose hatch lies where the picture's origin puts it); the column headers and the
// bottom grids under the sides do the same: every pixel is what a whole paint of the new place paints, both
// sides, both themes, steps short and long, left and right, to the end.
TEST_F(TableGrid, ASidewaysScrollPaintsWhatAWholePaintPaints)
{
    std::string left, right;
    for (int i = 0; i <= 40; ++i) {
        std::string cells;
        for (int c = 0; c < 24; ++c)
            cells += (c ? "," : "") + std::string(c % 5 == 2 ? "a longer cell text " : "v") + std::to_string(i * c);
        left += cells + "\n";
        if (i % 9 == 4)
            continue; // rows only on the left: placeholders on the right
        // Changed characters in some cells; a column only on the right: placeholders on the left.
        std::string changed = cells;
        if (i % 4 == 1)
            changed.replace(changed.find('v'), 1, "w");
        right += changed + ",extra " + std::to_string(i) + "\n";
    }
    for (const char* theme : {kortaThemes::ThemeLibrary::MIDNIGHT, kortaThemes::ThemeLibrary::MODERN_LIGHT}) {
        SCOPED_TRACE(theme);
        kortaThemes::ThemeLibrary::Get().LoadDefaultThemes(theme);
        vdMDIChildFrame* f = ComparedTables(left, right);
        CTableCtrl& l = *f->View<vdTableView>().m_pTable1;
        CTableCtrl& r = *f->View<vdTableView>().m_pTable2;
        // A row only on the left: the bottom grid of side 2 shows it hatched through.
        l.SetActiveCell(4, 3);
        l.Update();
        r.Update();
        Pump(std::chrono::milliseconds(60));
        const int end = l.GetColumnsWidthBeforeCell(l.GetHeaderT()->GetColumnCount()) - l.TableAreaWidth();
        ASSERT_GT(end, 600) << "the columns must reach well past the page";
        int parts = 0, headerParts = 0, bottomParts = 0;
        CTableCtrl* const bottoms[2] = {f->View<vdTableView>().m_pTableBT, f->View<vdTableView>().m_pTableBB};
        ASSERT_TRUE(bottoms[0] && bottoms[1] && bottoms[0]->IsShownOnScreen());
        const auto onScreen = [&] {
            l.Update();
            r.Update();
            Pump(std::chrono::milliseconds(60));
        };
        for (const int offset : {37, 337, 300, 0, 1, 251, end, end - 45, 120}) {
            SCOPED_TRACE(offset);
            l.ScrollColumnsTo(offset);
            onScreen();
            const wxImage moved[2] = {l.PagePicture().ConvertToImage(), r.PagePicture().ConvertToImage()};
            const wxImage headers[2] = {l.GetHeaderT()->ShownPicture().ConvertToImage(),
                                        r.GetHeaderT()->ShownPicture().ConvertToImage()};
            const wxImage below[2] = {bottoms[0]->PagePicture().ConvertToImage(), bottoms[1]->PagePicture().ConvertToImage()};
            parts += (l.LastPaintWasPart() ? 1 : 0) + (r.LastPaintWasPart() ? 1 : 0);
            headerParts += (l.GetHeaderT()->LastPaintWasPart() ? 1 : 0) + (r.GetHeaderT()->LastPaintWasPart() ? 1 : 0);
            bottomParts += (bottoms[0]->LastPaintWasPart() ? 1 : 0) + (bottoms[1]->LastPaintWasPart() ? 1 : 0);
            // The same place painted whole, as before sideways moves were painted in part.
            for (wxWindow* w : std::initializer_list<wxWindow*>{&l, &r, l.GetHeaderT(), r.GetHeaderT(), bottoms[0], bottoms[1]})
                w->Refresh(false);
            onScreen();
            for (CTableCtrl* grid : {&l, &r}) {
                const int k = grid->Side();
                ASSERT_FALSE(grid->LastPaintWasPart());
                ASSERT_FALSE(grid->GetHeaderT()->LastPaintWasPart());
                ASSERT_FALSE(bottoms[k]->LastPaintWasPart());
                const std::optional<wxPoint> at = FirstDifference(moved[k], grid->PagePicture().ConvertToImage());
                EXPECT_FALSE(at) << "side " << k + 1 << ": first at " << (at ? at->x : -1) << "," << (at ? at->y : -1);
                const std::optional<wxPoint> head = FirstDifference(headers[k], grid->GetHeaderT()->ShownPicture().ConvertToImage());
                EXPECT_FALSE(head) << "header of side " << k + 1 << ": first at " << (head ? head->x : -1) << ","
                                   << (head ? head->y : -1);
                const std::optional<wxPoint> under = FirstDifference(below[k], bottoms[k]->PagePicture().ConvertToImage());
                EXPECT_FALSE(under) << "bottom grid of side " << k + 1 << ": first at " << (under ? under->x : -1) << ","
                                    << (under ? under->y : -1);
            }
        }
        EXPECT_GE(parts, 8) << "the moves were painted whole";
        EXPECT_GE(headerParts, 8) << "the headers were painted whole";
        EXPECT_GE(bottomParts, 6) << "the bottom grids were painted whole";
        Screenshot(std::string("table-grid-sideways-part-") + theme);
    }
}

// The changed-characters walk goes from changed cell to changed cell of the side it is on, by that side's own
// rows (a row only on the left shifts the right side's row numbers), and after another compare by its cells.
TEST_F(TableGrid, TheChangedCharactersWalkFollowsTheSideAndTheCompareShown)
{
    vdMDIChildFrame* f = ComparedTables("1,a,b\n2,x,c\n3,d,e\n4,f,g\n", "1,a,b\n2,y,c\n4,f,h\n");
    CTableMode* tm = f->View<vdTableView>().GetTableGridMode();
    ASSERT_TRUE(tm);
    struct Step {
        int view;
        bool forward;
        bool found;
        int row, column; // aligned, from 0
    };
    const auto walk = [&](const char* what, std::initializer_list<Step> steps) {
        SCOPED_TRACE(what);
        tm->ResetActiveCells();
        for (const Step& step : steps) {
            tm->m_nActiveView = step.view;
            vdSessionDiffChars& chars = f->DiffChars();
            EXPECT_EQ(step.forward ? chars.GetGoNextCharEnabled() : chars.GetGoPrevCharEnabled(), step.found);
            vd::stTableCharMark mark;
            ASSERT_EQ(f->View<vdTableView>().TableCharDifference(step.forward, mark), step.found)
                << "side " << step.view;
            if (!step.found)
                continue;
            EXPECT_EQ(mark.row, step.row) << "side " << step.view;
            EXPECT_EQ(mark.column, step.column) << "side " << step.view;
            tm->ActiveCell(step.view) =
                CELLCOORD{tm->m_shown.ItemOfColumn(mark.column), tm->m_shown.ItemOfRow(mark.row), false};
        }
    };
    // Each side walks from its own cell: side 2 starts before its first row while side 1 stands at its last
    // change, and side 1 goes back from where it stood.
    walk("first compare", {{1, true, true, 1, 1}, {1, true, true, 3, 2}, {1, true, false, 0, 0},
                           {2, false, false, 0, 0}, {2, true, true, 1, 1}, {2, false, false, 0, 0},
                           {1, false, true, 1, 1}});
    walk("the right side's own rows", {{2, true, true, 1, 1}, {2, true, true, 3, 2}, {2, true, false, 0, 0}});

    File("right.csv", "1,z,b\n2,x,c\n4,f,g\n");
    f->Compare(0);
    ASSERT_TRUE(WaitForResult(*f));
    Pump(std::chrono::milliseconds(30));
    walk("another compare", {{2, true, true, 0, 1}, {2, true, false, 0, 0}, {1, false, false, 0, 0}});
}

// A whole paint of a column header wider than its grid paints the columns in view and leaves the rest of its
// picture for when the window is idle. That rest then holds what a paint with it in view paints, and a sideways
// move that brings some of it into view before then paints it there: no pixel of an older paint shows. Each step
// paints with other column widths than the last, so a part left unpainted shows the old columns.
TEST_F(TableGrid, AHeadersUnseenColumnsArePaintedWhenIdleOrWhenMovedIntoView)
{
    std::string rows;
    for (int i = 0; i < 20; ++i) {
        for (int c = 0; c < 24; ++c)
            rows += (c ? ",a longer cell text " : "a longer cell text ") + std::to_string(i * c);
        rows += "\n";
    }
    vdMDIChildFrame* f = ComparedTables(rows, rows);
    CTableCtrl& grid = *f->View<vdTableView>().m_pTable1;
    CTableHeaderCtrl& header = *grid.GetHeaderT();
    const auto widen = [&](int column, int width) {
        header.SetColumnWidth(column, width, false, true, false);
        grid.OnHeaderColumnResized(&header, column, width);
        header.Refresh(false);
    };
    const int area = grid.TableAreaWidth();
    // The header's pixels in view at `offset`, less the starting place's own column (its left border).
    const auto inView = [&](int offset) { return wxRect(offset + 1, 0, area - 2, header.GetClientSize().GetHeight()); };
    const auto painted = [&] { grid.Update(); };
    const auto idle = [&] {
        grid.Update();
        Pump(std::chrono::milliseconds(60));
    };
    const auto picture = [&] { return header.ShownPicture().ConvertToImage(); };
    const auto far = [&] { return grid.GetColumnsWidthBeforeCell(header.GetColumnCount()) - area; };
    idle();

    widen(2, 14);
    painted();
    idle();
    const wxImage restWhenIdle = picture();
    const int end = far();
    ASSERT_GT(end, 2 * area) << "the columns must reach two pages past the first";
    grid.ScrollColumnsTo(end);
    header.Refresh(false);
    idle();
    std::optional<wxPoint> at = FirstDifference(restWhenIdle, picture(), inView(end));
    EXPECT_FALSE(at) << "the rest painted when idle, first at " << (at ? at->x : -1) << "," << (at ? at->y : -1);

    widen(2, 260);
    painted();
    const int back = area / 2;
    grid.ScrollColumnsTo(back);
    painted();
    const wxImage moved = picture();
    header.Refresh(false);
    idle();
    at = FirstDifference(moved, picture(), inView(back));
    EXPECT_FALSE(at) << "moved into view before it was painted, first at " << (at ? at->x : -1) << ","
                     << (at ? at->y : -1);
}

// The toolkit repeats size events of an unchanged size, which the grid lets pass; a real change of its client
// size, taller, shorter, or narrower by the vertical bar alone, lays the page out and paints it anew.
TEST_F(TableGrid, ANewClientSizeLaysThePageOutAndPaintsItAnew)
{
    const int noBar = ComparedWithOneChangedRow(3, 2, ",x")->View<vdTableView>().m_pTable1->GetClientSize().GetWidth();
    // Rows enough for the vertical bar, which comes with the compare: the grid keeps its size, and its client
    // narrows where the bar takes room.
    vdMDIChildFrame* f = ComparedWithOneChangedRow(300, 150, ",x");
    CTableCtrl& grid = *f->View<vdTableView>().m_pTable1;
    const auto onScreen = [&] {
        grid.Update();
        Pump(std::chrono::milliseconds(60));
    };
    const auto pageIsWhole = [&](const char* when) {
        SCOPED_TRACE(when);
        onScreen();
        const int rowsFitting = (grid.GetClientSize().GetHeight() - grid.GetItemHeight()) / grid.GetItemHeight();
        EXPECT_EQ(grid.GetCountPerPage(), rowsFitting);
        // A loaded display can still be delivering the new size's paints: the page is taken once it stands.
        wxImage kept = grid.PagePicture().ConvertToImage();
        for (int tries = 0; tries < 20; ++tries) {
            onScreen();
            const wxImage now = grid.PagePicture().ConvertToImage();
            const bool standing = now.GetSize() == kept.GetSize() && !FirstDifference(kept, now);
            kept = now;
            if (standing)
                break;
        }
        ASSERT_EQ(kept.GetSize(), grid.GetClientSize());
        // What a whole paint at this size shows.
        grid.Refresh(false);
        onScreen();
        const std::optional<wxPoint> at = FirstDifference(kept, grid.PagePicture().ConvertToImage());
        EXPECT_FALSE(at) << "first at " << (at ? at->x : -1) << "," << (at ? at->y : -1);
    };
    onScreen();
    pageIsWhole(grid.GetClientSize().GetWidth() < noBar ? "with the bar" : "with a bar over the rows");

    const wxSize was = top_->GetSize();
    for (const int height : {was.GetHeight() - 200, was.GetHeight() + 100}) {
        const int before = grid.GetCountPerPage();
        top_->SetSize(wxSize(was.GetWidth(), height));
        onScreen();
        EXPECT_NE(grid.GetCountPerPage(), before) << height;
        pageIsWhole(height < was.GetHeight() ? "shorter" : "taller");
    }
    // A size event of the size the grid has: the page stays as laid out.
    const int rows = grid.GetCountPerPage();
    wxSizeEvent same(grid.GetSize(), grid.GetId());
    same.SetEventObject(&grid);
    grid.GetEventHandler()->ProcessEvent(same);
    pageIsWhole("the same size again");
    EXPECT_EQ(grid.GetCountPerPage(), rows);
    top_->SetSize(was);
}

// The session laid out anew at the size it has (as the frame does after its burst of size events) leaves the
// grids' pages as painted: a sideways step right after it still moves the kept picture. Rows counted anew, as a
// new compare counts them, still paint the page whole.
TEST_F(TableGrid, ALayoutAtTheSameSizeLeavesThePagesAsPainted)
{
    std::string rows;
    for (int i = 0; i < 40; ++i) {
        for (int c = 0; c < 30; ++c)
            rows += (c ? "," : "") + std::string("column") + std::to_string(i * c);
        rows += "\n";
    }
    vdMDIChildFrame* f = ComparedTables(rows, rows);
    CTableCtrl& left = *f->View<vdTableView>().m_pTable1;
    CTableCtrl& right = *f->View<vdTableView>().m_pTable2;
    const auto onScreen = [&] {
        left.Update();
        right.Update();
        Pump(std::chrono::milliseconds(60));
    };
    onScreen();
    const wxSize client = left.GetClientSize();
    const int page = left.GetCountPerPage();
    f->View<vdTableView>().ChangeTableViewMode(true, f->GetVerticalMode(), false, false, 1, 1, -1);
    ASSERT_EQ(left.GetClientSize(), client) << "the layout changed the grid's size";
    EXPECT_EQ(left.GetCountPerPage(), page);
    left.ScrollColumnsTo(120);
    onScreen();
    EXPECT_TRUE(left.LastPaintWasPart()) << "side 1 painted whole";
    EXPECT_TRUE(right.LastPaintWasPart()) << "side 2 painted whole";

    left.SetItemCountEx(0, left.RowCount(), false, 1, 0);
    left.UpdateCountPerPage();
    left.ScrollColumnsTo(240);
    onScreen();
    EXPECT_FALSE(left.LastPaintWasPart()) << "rows counted anew kept the old picture";
}

// The compare's worker counts as running a little after the window took its result: a grid painted in that
// while has no tables to read and keeps a blank page, which the compare's end must have painted again.
TEST_F(TableGrid, APagePaintedBeforeTheCompareEndedIsPaintedAgainAtItsEnd)
{
    vdMDIChildFrame* f = ComparedTables(kLeft, kRight);
    CTableCtrl* grids[2] = {f->View<vdTableView>().m_pTable1, f->View<vdTableView>().m_pTable2};
    const auto onScreen = [&] {
        for (CTableCtrl* g : grids)
            g->Update();
        Pump(std::chrono::milliseconds(60));
    };
    onScreen();
    const wxImage shown[2] = {grids[0]->PagePicture().ConvertToImage(), grids[1]->PagePicture().ConvertToImage()};
    const int goState = f->m_iGoButtonState;

    // As the worker stands after the result was taken: the side 1 grid paints (a size, an expose), side 2 not.
    f->SetInProgress(true, false, false);
    ASSERT_TRUE(vdtest::PumpUntil([&] { return f->m_iGoButtonState != goState; }));
    grids[0]->Refresh(false);
    onScreen();
    ASSERT_TRUE(FirstDifference(shown[0], grids[0]->PagePicture().ConvertToImage()))
        << "side 1 read the tables while the compare ran";

    // The worker's end, and only that: no size, scroll or other refresh follows in the window.
    f->SetInProgress(false, false, false);
    ASSERT_TRUE(vdtest::PumpUntil([&] { return f->m_iGoButtonState == goState; })) << "the end was not told";
    onScreen();
    for (int side = 0; side < 2; ++side) {
        const std::optional<wxPoint> at = FirstDifference(shown[side], grids[side]->PagePicture().ConvertToImage());
        EXPECT_FALSE(at) << "side " << side + 1 << " first at " << (at ? at->x : -1) << "," << (at ? at->y : -1);
    }
}

TEST_F(TableGrid, ASidewaysScrollMovesBothSidesAndTheirHeaders)
{
    std::string row;
    for (int c = 0; c < 30; ++c)
        row += (c ? "," : "") + std::string("column") + std::to_string(c);
    vdMDIChildFrame* f = ComparedTables(row + "\n", row + "\n");
    CTableCtrl& left = *f->View<vdTableView>().m_pTable1;
    CTableCtrl& right = *f->View<vdTableView>().m_pTable2;
    const int total = left.GetColumnsWidthBeforeCell(30);
    ASSERT_GT(total, left.TableAreaWidth()) << "thirty columns do not fit";
    wxScrollBar* bar = f->View<vdTableView>().GetTableFrm1()->GetSideScroll();
    EXPECT_EQ(bar->GetRange(), total);

    const int before = left.GetHeaderT()->GetPosition().x;
    left.ScrollColumnsTo(120);
    EXPECT_EQ(left.GetScrolledColumnOffsetInPixels(), 120);
    EXPECT_EQ(right.GetScrolledColumnOffsetInPixels(), 120);
    EXPECT_EQ(left.GetHeaderT()->GetPosition().x, before - 120) << "the header moves with the columns";
    EXPECT_EQ(f->View<vdTableView>().GetTableFrm2()->GetSideScroll()->GetThumbPosition(), 120)
        << "the other side's bar follows";
    left.ScrollColumnsTo(100000);
    EXPECT_EQ(left.GetScrolledColumnOffsetInPixels(), total - left.TableAreaWidth()) << "no further than the last column";

    // The last column made active comes into view; the first brings the scroll back.
    left.SetActiveCell(0, 0);
    EXPECT_EQ(left.GetScrolledColumnOffsetInPixels(), 0);
    EXPECT_EQ(right.GetScrolledColumnOffsetInPixels(), 0);
    Screenshot("table-grid-sideways");
}

// Under the sides the bottom grids show the active row of each side in the columns of the grid above: its
// changed cell coloured as above, a row only one side has as a placeholder on the other; they follow the
// grids sideways, and their own bar moves them alone.
TEST_F(TableGrid, TheBottomGridsShowTheActiveRowOfEachSide)
{
    vdMDIChildFrame* f = ComparedTables(kLeft, kRight);
    CTableCtrl& left = *f->View<vdTableView>().m_pTable1;
    ASSERT_NE(f->View<vdTableView>().m_pTableBT, nullptr);
    ASSERT_NE(f->View<vdTableView>().m_pTableBB, nullptr);
    CTableCtrl& bottom1 = *f->View<vdTableView>().m_pTableBT;
    CTableCtrl& bottom2 = *f->View<vdTableView>().m_pTableBB;
    ASSERT_TRUE(bottom1.IsShownOnScreen()) << "shown while the settings ask for the active line's window";
    EXPECT_GE(bottom1.GetScreenPosition().y, left.GetScreenPosition().y + left.GetSize().GetHeight())
        << "under the grids";
    EXPECT_LT(bottom1.GetScreenPosition().y, bottom2.GetScreenPosition().y) << "side 1's above side 2's";
    EXPECT_EQ(bottom1.GetScreenPosition().x, left.GetScreenPosition().x) << "their columns start under the grid's";
    EXPECT_LE(bottom1.GetClientSize().GetHeight(), 2 * left.GetCharHeight() + 8) << "one row high";

    const kortaThemes::Compare& c = Colours();
    const wxColour match = kortaThemes::wxCol(c.tableCompare.matchText.bg_);
    const wxColour diff = kortaThemes::wxCol(c.tableCompare.differenceText.bg_);
    struct Case {
        int row;
        const char* what;
        wxColour name1, name2; // the ground of the name cell on side 1 and side 2
    };
    const Case cases[] = {
        {0, "an equal row", match, match},
        {1, "the row with pear against plum", diff, diff},
        {2, "the row only on the left", diff, wxColour()},
    };
    CTableCtrl& right = *f->View<vdTableView>().m_pTable2;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        right.SetActiveCell(k.row, 0);
        left.SetActiveCell(k.row, 0);
        Pump(std::chrono::milliseconds(10));
        for (CTableCtrl* b : {&bottom1, &bottom2}) {
            const wxRect above = (b == &bottom1 ? left : *f->View<vdTableView>().m_pTable2).CellRect(k.row, 1);
            const wxRect cell = b->CellRect(k.row, 1);
            ASSERT_FALSE(cell.IsEmpty());
            EXPECT_EQ(cell.y, 0) << "the row stands at the top";
            EXPECT_EQ(cell.x, above.x) << "the columns of the grid above";
            EXPECT_EQ(cell.width, above.width);
        }
        const wxImage b1 = Painted(bottom1), b2 = Painted(bottom2);
        EXPECT_EQ(CellGround(bottom1, b1, k.row, 1), k.name1);
        if (k.name2.IsOk())
            EXPECT_EQ(CellGround(bottom2, b2, k.row, 1), k.name2);
        else
            EXPECT_EQ(CellGround(bottom2, b2, k.row, 1),
                      CellGround(*f->View<vdTableView>().m_pTable2, Painted(*f->View<vdTableView>().m_pTable2), k.row,
                                 1))
                << "the placeholder painted as in the grid above";
    }
    // Each follows its own side's cell: side 2 on the equal row while side 1 stays on its own row.
    right.SetActiveCell(0, 0);
    Pump(std::chrono::milliseconds(10));
    EXPECT_EQ(CellGround(bottom1, Painted(bottom1), 2, 1), diff) << "side 1's row stays under side 1";
    EXPECT_EQ(CellGround(bottom2, Painted(bottom2), 0, 1), match);

    // Sideways with the grids, and alone by their own bar.
    left.GetHeaderT()->SetColumnWidth(1, 3000, false, true, false);
    left.OnHeaderColumnResized(left.GetHeaderT(), 1, 3000);
    left.ScrollColumnsTo(150);
    EXPECT_EQ(bottom1.GetScrolledColumnOffsetInPixels(), 150);
    EXPECT_EQ(bottom2.GetScrolledColumnOffsetInPixels(), 150);
    wxScrollBar* bar = f->View<vdTableView>().m_pTableALFrm->GetSideScroll();
    wxScrollEvent moved(wxEVT_SCROLL_THUMBTRACK, bar->GetId(), 40, wxHORIZONTAL);
    moved.SetEventObject(bar);
    bar->GetEventHandler()->ProcessEvent(moved);
    EXPECT_EQ(bottom1.GetScrolledColumnOffsetInPixels(), 40);
    EXPECT_EQ(bottom2.GetScrolledColumnOffsetInPixels(), 40);
    EXPECT_EQ(left.GetScrolledColumnOffsetInPixels(), 150) << "the grids stay where they were";
    left.SetActiveCell(1, 1);
    Screenshot("table-grid-bottoms");
}

// The sideways bars under the grids are painted in the theme's colours, not the toolkit's: their trough is
// the side's ground in each theme, and the hook that paints them sees the pointer over the bar.
TEST_F(TableGrid, TheSidewaysBarsTakeTheThemesColours)
{
    vdMDIChildFrame* f = ComparedTables(kLeft, kRight);
    for (const char* theme : {kortaThemes::ThemeLibrary::MODERN_LIGHT, kortaThemes::ThemeLibrary::MIDNIGHT}) {
        SCOPED_TRACE(theme);
        kortaThemes::ThemeLibrary::Get().LoadDefaultThemes(theme);
        kortaThemes::ThemableControl::ApplyThemes();
        const vdTableView& tables = f->View<vdTableView>();
        for (vdxTableCompareFrm* panel : {tables.GetTableFrm1(), tables.GetTableFrm2(), tables.m_pTableALFrm}) {
            const kortaThemes::ThemedScrollbars& bars = panel->GetSideScrollTheme();
            ASSERT_TRUE(bars.IsEnabled());
            EXPECT_EQ(bars.trough, panel->GetPanelTheme().color.background);
            EXPECT_EQ(bars.thumb, panel->GetPanelTheme().scrollBar.color.knob.normal);
        }
    }
    wxScrollBar* bar = f->View<vdTableView>().GetTableFrm1()->GetSideScroll();
    ASSERT_TRUE(vdtest::PumpUntil([&] { return bar->IsShownOnScreen(); }));
    wxUIActionSimulator mouse;
    mouse.MouseMove(bar->ClientToScreen(wxPoint(bar->GetClientSize().x / 2, bar->GetClientSize().y / 2)));
    EXPECT_TRUE(vdtest::PumpUntil(
        [&] { return f->View<vdTableView>().GetTableFrm1()->GetSideScrollTheme().hoverHorizontal; }));
    Screenshot("table-grid-bars");
}

// The session's next and previous difference commands walk the table; the layout puts the sides one above
// the other and back, the grids keeping their rows.
TEST_F(TableGrid, SessionCommandsWalkTheDifferencesAndTheLayoutTurns)
{
    vdMDIChildFrame* f = ComparedTables("1,a\n2,b\n3,c\n4,d\n", "1,a\n2,B\n3,c\n4,D\n");
    CTableCtrl& grid1 = *f->View<vdTableView>().m_pTable1;
    EXPECT_TRUE(f->GetGoNextEnabled());
    EXPECT_FALSE(f->GetGoPrevEnabled()) << "nothing before the first difference";
    wxCommandEvent next(wxEVT_MENU, ID_EDIT_NEXT_DIFFERENCE), prev(wxEVT_MENU, ID_EDIT_PREVIOUS_DIFFERENCE);
    f->OnPGGoNext(next);
    EXPECT_EQ(grid1.GetActiveRow(), 1);
    f->OnPGGoNext(next);
    EXPECT_EQ(grid1.GetActiveRow(), 3);
    EXPECT_FALSE(f->GetGoNextEnabled()) << "the last difference reached";
    EXPECT_TRUE(f->GetGoPrevEnabled());
    f->OnPGGoPrev(prev);
    EXPECT_EQ(grid1.GetActiveRow(), 1);

    // A strip of its own thickness stands between the sides, across the way they are laid out, in the ground
    // of the theme's controls.
    const int strip = static_cast<int>(vd::VDScale(13));
    const auto stripGround = [&] {
        CRelPane& pane = *f->View<vdTableView>().m_pRelPaneTable;
        const wxImage image = PaintedBy(pane, [&](wxDC& dc) { pane.PaintPane(dc); });
        return At(image, image.GetWidth() / 2, image.GetHeight() / 2);
    };
    const wxColour ground = kortaThemes::wxCol(
        kortaThemes::ThemePropertyControl(kortaThemes::ThemePropertyControl::DEFAULT).color.background);
    const wxRect side1 = f->View<vdTableView>().GetTableFrm1()->GetRect(),
                 side2 = f->View<vdTableView>().GetTableFrm2()->GetRect();
    ASSERT_LT(side1.GetRight(), side2.GetLeft()) << "side by side at first";
    EXPECT_EQ(side2.GetLeft() - side1.GetRight() - 1, strip) << "the strip between the sides";
    EXPECT_EQ(f->View<vdTableView>().m_pRelPaneTable->GetRect(),
              wxRect(side1.GetRight() + 1, side1.GetTop(), strip, side1.GetHeight()));
    EXPECT_EQ(stripGround(), ground);
    // The address row above the sides: side 1's bar, the go tool, side 2's bar, all of one height.
    vdTableView& view = f->View<vdTableView>();
    wxWindow* bar1 = view.GetTableFrm1()->GetAddressBar();
    wxWindow* bar2 = view.GetTableFrm2()->GetAddressBar();
    wxWindow* go = view.m_toolbarGoButtonTable->GetParent();
    ASSERT_TRUE(go->IsShown());
    EXPECT_EQ(bar1->GetRect().GetBottom() + 1, side1.GetTop()) << "side 1's bar stands over its grid";
    EXPECT_EQ(go->GetRect().GetLeft(), bar1->GetRect().GetRight() + 1) << "the go tool follows side 1's bar";
    EXPECT_EQ(bar2->GetRect().GetLeft(), go->GetRect().GetRight() + 1) << "and side 2's bar the go tool";
    EXPECT_EQ(bar2->GetRect().GetTop(), bar1->GetRect().GetTop());
    EXPECT_EQ(go->GetRect().GetTop(), bar1->GetRect().GetTop());
    EXPECT_EQ(bar2->GetRect().GetRight(), side2.GetRight());
    for (wxAuiToolBar* tools : view.m_pTablePaneTools)
        EXPECT_FALSE(tools->IsShown()) << "the go tool between the bars serves both sides";
    f->ChangeViewMode(true);
    Pump(std::chrono::milliseconds(30));
    const wxRect top = f->View<vdTableView>().GetTableFrm1()->GetRect(),
                 bottom = f->View<vdTableView>().GetTableFrm2()->GetRect();
    EXPECT_LT(top.GetBottom(), bottom.GetTop()) << "one above the other";
    EXPECT_EQ(f->View<vdTableView>().m_pRelPaneTable->GetRect(),
              wxRect(top.GetLeft(), top.GetBottom() + 1, top.GetWidth(), strip)) << "the strip under side 1";
    EXPECT_EQ(bar2->GetRect().GetTop(), top.GetBottom() + 1 + strip) << "side 2's bar under the strip";
    EXPECT_EQ(bar2->GetRect().GetBottom() + 1, bottom.GetTop()) << "over its own grid";
    EXPECT_EQ(bar1->GetRect().GetBottom() + 1, top.GetTop());
    EXPECT_EQ(bar1->GetRect().GetWidth(), top.GetWidth()) << "side 1's bar alone in the address row";
    EXPECT_FALSE(go->IsShown()) << "each bar carries its own tools instead";
    for (wxAuiToolBar* tools : view.m_pTablePaneTools) {
        EXPECT_TRUE(tools->IsShown());
        EXPECT_NE(tools->FindTool(kToolGoNextDiff), nullptr);
        EXPECT_NE(tools->FindTool(kToolGoPrevDiff), nullptr);
        EXPECT_NE(tools->FindTool(kGoToolId), nullptr);
    }
    EXPECT_EQ(stripGround(), ground);
    EXPECT_GT(top.GetWidth(), side1.GetWidth()) << "each side has the whole width";
    EXPECT_FALSE(f->GetVerticalMode());
    EXPECT_EQ(grid1.RowCount(), 4);
    EXPECT_GT(grid1.GetCountPerPage(), 0);
    Screenshot("table-grid-one-above-the-other");
    f->ChangeViewMode(false);
    Pump(std::chrono::milliseconds(30));
    EXPECT_EQ(f->View<vdTableView>().GetTableFrm2()->GetRect().GetLeft() -
                  f->View<vdTableView>().GetTableFrm1()->GetRect().GetRight() - 1,
              strip);
    EXPECT_TRUE(go->IsShown());
    EXPECT_EQ(bar2->GetRect().GetTop(), bar1->GetRect().GetTop()) << "both bars back in the address row";
    for (wxAuiToolBar* tools : view.m_pTablePaneTools)
        EXPECT_FALSE(tools->IsShown());
}

// Two workbooks compared sheet against sheet, as openpyxl writes them.
TEST_F(TableGrid, TwoSpreadsheetsCompareTheirSheetsInTheGrid)
{
    const std::filesystem::path a = dir_.path() / "a.xlsx", b = dir_.path() / "b.xlsx";
    ASSERT_TRUE(vdtest::MakeXlsx(a, {{"Fruit", {{"'id'", "'name'"}, {"1", "'apple'"}, {"2", "'pear'"}}}}));
    ASSERT_TRUE(vdtest::MakeXlsx(b, {{"Fruit", {{"'id'", "'name'"}, {"1", "'apple'"}, {"2", "'plum'"}}}}));
    vdMDIChildFrame* f = Open(VD_MODE_TABLE, {a.wstring(), b.wstring()});
    f->Compare(0);
    ASSERT_TRUE(WaitForResult(*f));
    Pump(std::chrono::milliseconds(30));
    EXPECT_TRUE(f->GetErrorNotice().empty()) << f->GetErrorNotice();
    CTableCtrl& left = *f->View<vdTableView>().m_pTable1;
    ASSERT_EQ(left.RowCount(), 3);
    const wxImage l = Painted(left);
    const wxColour diff = kortaThemes::wxCol(Colours().tableCompare.differenceText.bg_);
    EXPECT_EQ(CellGround(left, l, 2, 1), diff) << "pear against plum";
    EXPECT_NE(CellGround(left, l, 1, 1), diff);
    Screenshot("table-grid-xlsx");
}

TEST_F(TableGrid, ASheetChosenBesideThePathBoxIsComparedInItsPlace)
{
    const std::filesystem::path a = dir_.path() / "a.xlsx", b = dir_.path() / "b.xlsx";
    ASSERT_TRUE(vdtest::MakeXlsx(a, {{"Fruit", {{"'id'", "'name'"}, {"1", "'apple'"}}},
                                     {"Veg", {{"'id'", "'name'"}, {"1", "'leek'"}, {"2", "'kale'"}}}}));
    ASSERT_TRUE(vdtest::MakeXlsx(b, {{"Fruit", {{"'id'", "'name'"}, {"1", "'apple'"}}},
                                     {"Veg", {{"'id'", "'name'"}, {"1", "'leek'"}, {"2", "'corn'"}}}}));
    vdMDIChildFrame* f = Open(VD_MODE_TABLE, {a.wstring(), b.wstring()});
    f->Compare(0);
    ASSERT_TRUE(WaitForResult(*f));
    Pump(std::chrono::milliseconds(30));
    vdxComboBox* sheets = f->View<vdTableView>().GetTableFrm1()->GetSheetChoice();
    ASSERT_TRUE(sheets->IsShown()) << "a spreadsheet side offers its sheets";
    ASSERT_EQ(sheets->GetCount(), 2u);
    EXPECT_EQ(sheets->GetStringSelection(), "Fruit");
    EXPECT_EQ(f->View<vdTableView>().m_pTable1->RowCount(), 2);
    // The second sheet chosen on side 1: that side shows it, the other keeps its own.
    sheets->SetSelection(1);
    wxCommandEvent chosen(wxEVT_COMBOBOX, sheets->GetId());
    chosen.SetInt(1);
    chosen.SetEventObject(sheets);
    f->m_bComparisonCompleted = false;
    sheets->GetEventHandler()->ProcessEvent(chosen);
    ASSERT_TRUE(WaitForResult(*f));
    Pump(std::chrono::milliseconds(30));
    CTableMode& tm = *f->GetSessionDetails()->GetTableMode();
    EXPECT_EQ(tm.GetSelectedSheet(1), L"Veg");
    EXPECT_EQ(tm.GetSelectedSheet(2), L"Fruit");
    EXPECT_EQ(f->View<vdTableView>().GetTableFrm1()->GetSheetChoice()->GetStringSelection(), "Veg");
    EXPECT_EQ(f->View<vdTableView>().m_pTable1->RowCount(), 3) << "the Veg sheet against the Fruit sheet";
    // Choosing the same sheet on side 2 makes the sides equal but for one cell.
    vdxComboBox* other = f->View<vdTableView>().GetTableFrm2()->GetSheetChoice();
    other->SetSelection(1);
    wxCommandEvent second(wxEVT_COMBOBOX, other->GetId());
    second.SetInt(1);
    second.SetEventObject(other);
    f->m_bComparisonCompleted = false;
    other->GetEventHandler()->ProcessEvent(second);
    ASSERT_TRUE(WaitForResult(*f));
    std::string cell;
    ASSERT_TRUE(tm.m_TableWrapper.GetTableData(1)->GetCellTextA(3, 1, cell));
    EXPECT_EQ(cell, "corn");
    // A text side has no sheets to offer: its sheets box is not even made.
    vdMDIChildFrame* text = ComparedTables("1,a\n", "1,b\n");
    EXPECT_EQ(text->View<vdTableView>().GetTableFrm1()->GetSheetChoice(), nullptr);
}


// A changed sheet is offered for saving before another is chosen: Cancel stays on it with its changes; Yes
// asks for a name, since a sheet is not written back into its workbook, and with none chosen stays; No drops
// the changes and shows the other.
TEST_F(TableGrid, ChoosingAnotherSheetOffersToSaveTheChangesOfTheOneShown)
{
    const std::filesystem::path a = dir_.path() / "a.xlsx", b = dir_.path() / "b.xlsx";
    ASSERT_TRUE(vdtest::MakeXlsx(a, {{"Fruit", {{"'id'", "'name'"}, {"1", "'apple'"}}},
                                     {"Veg", {{"'id'", "'name'"}, {"1", "'leek'"}, {"2", "'kale'"}}}}));
    ASSERT_TRUE(vdtest::MakeXlsx(b, {{"Fruit", {{"'id'", "'name'"}, {"1", "'apple'"}}}}));
    const std::string workbook = [&] {
        std::ifstream in(a, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }();
    vdMDIChildFrame* f = Open(VD_MODE_TABLE, {a.wstring(), b.wstring()});
    f->Compare(0);
    ASSERT_TRUE(WaitForResult(*f));
    Pump(std::chrono::milliseconds(30));
    CTableMode& tm = *f->GetSessionDetails()->GetTableMode();
    ASSERT_TRUE(tm.EditCell(1, 2, 1, "pear"));
    vdxComboBox* sheets = f->View<vdTableView>().GetTableFrm1()->GetSheetChoice();
    const auto choose = [&] {
        sheets->SetSelection(1);
        wxCommandEvent chosen(wxEVT_COMBOBOX, sheets->GetId());
        chosen.SetInt(1);
        chosen.SetEventObject(sheets);
        f->m_bComparisonCompleted = false;
        sheets->GetEventHandler()->ProcessEvent(chosen);
    };
    struct Case {
        const char* name;
        int answer;
        int dialogs; // save dialogs shown
    } staying[] = {{"Cancel", wxID_CANCEL, 0}, {"Yes, no name chosen", wxID_YES, 1}};
    for (const Case& c : staying) {
        SCOPED_TRACE(c.name);
        vdtest::RecordingPrompt prompt(c.answer);
        int saveDialogs = 0;
        vdtest::ModalAnswers cancel(wxID_CANCEL,
                                    [&](wxDialog* d) { saveDialogs += dynamic_cast<wxFileDialog*>(d) != nullptr; });
        choose();
        Pump(std::chrono::milliseconds(30));
        EXPECT_EQ(prompt.asked, 1) << "the question alone";
        EXPECT_EQ(saveDialogs, c.dialogs);
        EXPECT_EQ(tm.GetSelectedSheet(1), L"Fruit");
        EXPECT_EQ(sheets->GetStringSelection(), "Fruit") << "the choice goes back to the sheet shown";
        std::string cell;
        ASSERT_TRUE(tm.m_TableWrapper.GetTableData(0)->GetCellTextA(2, 1, cell));
        EXPECT_EQ(cell, "pear") << "the change stays";
        std::ifstream in(a, std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), workbook) << "the workbook is untouched";
    }
    vdtest::RecordingPrompt no(wxID_NO);
    choose();
    ASSERT_TRUE(WaitForResult(*f));
    EXPECT_EQ(no.asked, 1);
    EXPECT_EQ(tm.GetSelectedSheet(1), L"Veg");
    EXPECT_EQ(f->View<vdTableView>().m_pTable1->RowCount(), 3);
}

} // namespace
