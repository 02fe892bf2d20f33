// The grounds a real session paints its rows on: a selected row as the active line or as the current
// difference of the active pair, and the other marks a row's ground carries.
#include <gtest/gtest.h>

#include <string>

#include "PaintedRows.h"
#include "SessionFrameFixture.h"
#include "foundation/compare/CompareMode.h"
#include "text/TextModes.h"
#include "textview/ListRecords.h"
#include "textview/ui/ListCtrlText3Ex.h"

namespace {

using painted::Colours;
using painted::Paint;
using painted::Pixel;

class RowBackgrounds : public SessionFrame {
protected:
    // The ground of a row, right of any text it could show.
    static wxColour Ground(CListCtrlText3Ex* list, int row)
    {
        const wxImage image = Paint(list);
        return Pixel(image, list->GetClientSize().GetWidth() - 4, row * list->GetItemHeight() + list->GetRulerHeight() + 1);
    }
    static void SelectOnly(CListCtrlText3Ex* list, int row)
    {
        list->deselect_and_unfocus_all_items();
        list->SetItemState(row, LVIS_SELECTED, LVIS_SELECTED, 0);
    }
};

TEST_F(RowBackgrounds, TheMiddlePanesSelectedRowShowsTheActivePairsCurrentDifference)
{
    // Row 1 differs in both pairs; row 2 matches everywhere.
    vdMDIChildFrame* f = Compared(VD_MODE_TEXT_3WAY, {"a\none\nc\nd\n", "a\ntwo\nc\nd\n", "a\nthree\nc\nd\n"});
    CTextModes& tm = *f->GetTextModes();
    const auto& t = Colours().textCompare;
    const wxColour nav12 = kortaThemes::wxCol(t.mergeBlockHeader12.bg_), nav23 = kortaThemes::wxCol(t.mergeBlockHeader23.bg_);
    const wxColour active = kortaThemes::wxCol(t.activeLine.bg_);
    ASSERT_NE(nav12, active);
    ASSERT_NE(nav23, active);
    struct Case {
        int activePane, pair;
        wxColour current; // the ground of the difference's row; the row after it is only the active line
    } cases[] = {{1, 1, nav12}, {3, 2, nav23}};
    for (const Case& c : cases) {
        f->SwitchPanes(c.activePane, c.pair);
        tm.OnGoNext(false, false, false);
        Pump(std::chrono::milliseconds(20));
        CListCtrlText3Ex* middle = f->GetPaneList(2);
        for (int row : {1, 2}) {
            SelectOnly(middle, row);
            EXPECT_EQ(Ground(middle, row), row == 1 ? c.current : active) << "pair " << c.pair << ", row " << row;
        }
    }
}

} // namespace
