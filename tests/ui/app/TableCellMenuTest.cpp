// A right click on a table grid's cell opens the session's context menu, whose bookmark item follows the cell's
// row; a right click on a row number still opens the grid's own row menu.
#include <gtest/gtest.h>

#include <wx/menu.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include "TableSessionFixture.h"
#include "app/ui/MainFrameMenus.h"
#include "commands/CommandIds.h"
#include "table/TableMode.h"
#include "sessionframe/ui/table/TableView.h"

namespace vdtest {
namespace {

using TableCellMenu = TableSessionFixture;

// The state of an item of the menu: "" missing, "on" or "off".
std::string ItemState(const wxMenu* menu, int id)
{
    const wxMenuItem* item = menu ? menu->FindItem(id) : nullptr;
    return !item ? "" : item->IsEnabled() ? "on" : "off";
}

void RightUp(CTableCtrl& grid, const wxPoint& at)
{
    wxMouseEvent up(wxEVT_RIGHT_UP);
    up.m_x = at.x;
    up.m_y = at.y;
    up.SetEventObject(&grid);
    grid.GetEventHandler()->ProcessEvent(up);
}

TEST_F(TableCellMenu, ACellsRightClickOpensTheSessionMenuWithTheRowsBookmarkItem)
{
    // Row 3 exists on the right only: its left side is a placeholder and takes no bookmark.
    vdMDIChildFrame* f = Tables("id,name\n1,apple\n", "id,name\n1,apple\n2,plum\n");
    ASSERT_NE(f, nullptr);
    struct Case {
        int side, item;
        bool bookmarked;
        const char* add;    // the add item's state
        const char* remove; // the delete item's state
    };
    const Case cases[] = {
        {1, 1, false, "on", ""},
        {2, 2, false, "on", ""},
        {1, 2, false, "off", ""}, // a placeholder row
        {1, 1, true, "", "on"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.side) + ":" + std::to_string(c.item));
        if (c.bookmarked) {
            PickCell(f, c.side, c.item, 1);
            Command(ID_EDIT_ADD_BOOKMARK);
            ASSERT_TRUE(f->View<vdTableView>().IsTableRowBookmarked(c.side, 2)) << "the row of the file's second line";
        }
        CTableCtrl& grid = Grid(f, c.side);
        const wxRect cell = grid.CellRect(c.item, 1);
        ASSERT_FALSE(cell.IsEmpty());
        // The menu pops up over the frame; Escape closes it once it is up.
        int opened = 0;
        const auto count = [&opened](wxMenuEvent& e) {
            ++opened;
            e.Skip();
        };
        frame_->Bind(wxEVT_MENU_OPEN, count);
        wxTimer escape;
        escape.Bind(wxEVT_TIMER, [](wxTimerEvent&) { wxUIActionSimulator().Char(WXK_ESCAPE); });
        escape.StartOnce(400);
        RightUp(grid, cell.GetPosition() + wxPoint(4, 4));
        Pump();
        frame_->Unbind(wxEVT_MENU_OPEN, count);
        EXPECT_GE(opened, 1) << "the session's menu opened";
        EXPECT_EQ(Mode(f).ActiveCell(c.side).nRow, c.item) << "the clicked cell became the active one";
        EXPECT_EQ(Mode(f).m_nActiveView, c.side);
        const std::unique_ptr<wxMenu> menu = frame_->Menus().MakeTableCellMenu(&grid);
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(ItemState(menu.get(), ID_EDIT_ADD_BOOKMARK), c.add);
        EXPECT_EQ(ItemState(menu.get(), ID_EDIT_DELETE_BOOKMARK), c.remove);
    }
    EXPECT_EQ(frame_->Menus().MakeTableCellMenu(frame_), nullptr) << "only a grid's cell asks for it";
}

} // namespace
} // namespace vdtest
