// Manual alignment in a real table session: a row picked on each side and "Align Manually" from the session's
// commands compares the tables again with the two rows opposite each other; "Reset Alignment" takes it back.
#include <gtest/gtest.h>

#include <wx/menu.h>

#include "TableSessionFixture.h"
#include "app/ui/MainFrameMenus.h"
#include "commands/SessionContextMenu.h"
#include "support/Screenshot.h"
#include "table/TableMode.h"
#include "table/ui/TableCompareFrm.h"
#include "widgets/ui/VdxComboBox.h"
#include "sessionframe/ui/table/TableView.h"

namespace vdtest {
namespace {

using TableAlignment = TableSessionFixture;

// The aligned rows: "1=1" a pair, "2-" only on the left, "+2" only on the right.
std::string AlignedRows(vdMDIChildFrame* f)
{
    const CTableWrapper& w = f->GetSessionDetails()->GetTableMode()->m_TableWrapper;
    std::string out;
    for (int v = 1; v <= w.GetVirtualRowCount(); ++v) {
        const int r0 = w.GetDiff(0, v) <= 1 ? w.GetRealRowNum(0, v) : 0;
        const int r1 = w.GetDiff(1, v) <= 1 ? w.GetRealRowNum(1, v) : 0;
        out += (out.empty() ? "" : " ") + (r0 > 0 && r1 > 0   ? std::to_string(r0) + "=" + std::to_string(r1)
                                           : r0 > 0          ? std::to_string(r0) + "-"
                                                             : "+" + std::to_string(r1));
    }
    return out;
}

std::string ItemState(const std::unique_ptr<wxMenu>& menu, int id)
{
    const wxMenuItem* item = menu ? menu->FindItem(id) : nullptr;
    return !item ? "" : item->IsEnabled() ? "on" : "off";
}

TEST_F(TableAlignment, ARowPickedOnEachSideIsComparedOppositeTheOtherUntilTheReset)
{
    // The first data row moved to the end on the right: unaligned it reads as deleted and inserted.
    vdMDIChildFrame* f = Tables("k\nr1\nr2\nr3\n", "k\nr2\nr3\nr1\n");
    ASSERT_NE(f, nullptr);
    const std::string plain = "1=1 2- 3=2 4=3 +4";
    ASSERT_EQ(AlignedRows(f), plain);

    PickCell(f, 1, 1, 1); // the left's r1
    std::unique_ptr<wxMenu> menu = frame_->Menus().MakeTableCellMenu(&Grid(f, 1));
    EXPECT_EQ(ItemState(menu, vd::kMenuAlignManually), "on");
    EXPECT_EQ(ItemState(menu, vd::kMenuResetAlignment), "off");
    Command(vd::kMenuAlignManually);
    EXPECT_EQ(f->GetTextAligned(0), 2) << "the left's anchor is its row 2";
    Pump();
    EXPECT_FALSE(f->IsCompareRunning()) << "one anchor alone compares nothing";
    EXPECT_EQ(AlignedRows(f), plain);

    PickCell(f, 2, 4, 1); // the right's r1
    Command(vd::kMenuAlignManually);
    EXPECT_EQ(f->GetTextAligned(1), 4);
    const std::string aligned = "1=1 +2 +3 2=4 3- 4-";
    ASSERT_TRUE(PumpUntil([&] { return !f->IsCompareRunning() && AlignedRows(f) == aligned; })) << AlignedRows(f);
    // The grids show the anchor of the side aligned last as the active row.
    EXPECT_EQ(Mode(f).m_nActiveView, 2);
    EXPECT_EQ(Mode(f).ActiveCell(2).nRow, 3) << "grid row 3 holds the pair 2=4";
    TakeScreenshot("table-aligned-by-hand");
    menu = frame_->Menus().MakeTableCellMenu(&Grid(f, 2));
    EXPECT_EQ(ItemState(menu, vd::kMenuResetAlignment), "on");

    // A refresh keeps the alignment: the files are the same.
    f->m_bComparisonCompleted = false;
    Command(ID_VIEW_REFRESH);
    ASSERT_TRUE(PumpUntil([&] { return !f->IsCompareRunning() && f->m_bComparisonCompleted; }));
    Pump();
    EXPECT_EQ(AlignedRows(f), aligned);

    Command(vd::kMenuResetAlignment);
    ASSERT_TRUE(PumpUntil([&] { return !f->IsCompareRunning() && AlignedRows(f) == plain; })) << AlignedRows(f);
    EXPECT_EQ(f->GetTextAligned(0), -1);
    EXPECT_EQ(f->GetTextAligned(1), -1);
    menu = frame_->Menus().MakeTableCellMenu(&Grid(f, 1));
    EXPECT_EQ(ItemState(menu, vd::kMenuResetAlignment), "off");
}

TEST_F(TableAlignment, ASideNamingAnotherFileDropsTheAlignment)
{
    vdMDIChildFrame* f = Tables("k\nr1\nr2\nr3\n", "k\nr2\nr3\nr1\n");
    ASSERT_NE(f, nullptr);
    PickCell(f, 1, 1, 1);
    Command(vd::kMenuAlignManually);
    PickCell(f, 2, 4, 1);
    Command(vd::kMenuAlignManually);
    ASSERT_TRUE(PumpUntil([&] { return !f->IsCompareRunning() && AlignedRows(f) == "1=1 +2 +3 2=4 3- 4-"; }));

    // The same rows in another file: row 4 of it was never picked, so the plain compare comes back.
    const std::string other = Write("other.csv", "k\nr2\nr3\nr1\n");
    f->View<vdTableView>().GetTableFrm2()->GetFileCombo()->SetValue(wxString::FromUTF8(other));
    f->m_bComparisonCompleted = false;
    Command(ID_VIEW_REFRESH);
    ASSERT_TRUE(PumpUntil([&] { return !f->IsCompareRunning() && f->m_bComparisonCompleted; }));
    Pump();
    EXPECT_EQ(f->GetSessionDetails()->GetFileName(2), wxString::FromUTF8(other).ToStdWstring());
    EXPECT_EQ(AlignedRows(f), "1=1 2- 3=2 4=3 +4");
    EXPECT_EQ(f->GetTextAligned(0), -1);
    EXPECT_EQ(f->GetTextAligned(1), -1);
}

} // namespace
} // namespace vdtest
