// A three-way session walked with the next-difference key moves from the second and third panes' pair into
// the first and second panes' one: the Merge menu's pair items must name the pair they act on at every step,
// and the merge picked by its label must change the pane the label names and no other.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include <wx/menu.h>
#include <wx/uiaction.h>

#include "EditCommandsFixture.h"
#include "app/ui/MainFrameMenus.h"
#include "commands/CommandIds.h"
#include "foundation/compare/ViewMode.h"
#include "sessionframe/ui/MDIChildFrame.h"
#include "textview/ui/ListCtrlText3Ex.h"

namespace vdtest {
namespace {

// A source of some hundreds of lines, long enough that the walk scrolls, in three versions: the first differs
// from the base in five places, the third in six others.
std::vector<std::string> Base()
{
    std::vector<std::string> lines;
    for (int i = 0; i < 560; ++i)
        lines.push_back("    const std::size_t value" + std::to_string(i) + " = ReadMemberField(header, offset + " +
                        std::to_string(i * 8) + ", \"field " + std::to_string(i) + "\");");
    return lines;
}

std::string Joined(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

std::string Edited(std::vector<std::string> lines, const std::vector<int>& rows, const std::string& mark)
{
    for (int row : rows)
        lines[static_cast<std::size_t>(row)] += " // " + mark;
    return Joined(lines);
}

} // namespace

class ThreeWayWalkMerge : public MainFrameEditCommands {
protected:
    std::string Label(int id)
    {
        wxMenuItem* item = frame_->Menus().MenuBarWithItems()->FindItem(id);
        return item ? item->GetItemLabelText().ToStdString() : "none";
    }
    // Every row of a pane, as the session holds it now.
    static std::vector<std::string> PaneRows(vdMDIChildFrame* s, int pane)
    {
        std::vector<std::string> rows;
        vdTextView& view = s->TextView();
        CListCtrlText3Ex* list = pane == 1 ? view.m_pList1 : pane == 2 ? view.m_pList2 : view.m_pList3;
        for (int row = 0; row < list->GetItemCount(false); ++row)
            rows.push_back(Held(s, pane, row));
        return rows;
    }
};

TEST_F(ThreeWayWalkMerge, TheMergeItemsNameThePairTheWalkReachedAndMergeIntoIt)
{
    const std::vector<std::string> base = Base();
    vdMDIChildFrame* s = Open({Edited(base, {40, 130, 250, 380, 500}, "first"), Joined(base),
                               Edited(base, {20, 90, 200, 310, 420, 530}, "third")});
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->GetCompareMode(), 4);
    CTextModes& tm = *s->GetTextModes();

    // The user works in the second and third panes: the first block of that pair merges into the base.
    PressFirstRow(s->TextView().m_pList3);
    ASSERT_EQ(tm.m_nViewMode, VD_VIEW_PAIR23);
    Command(ID_EDIT_NEXT_DIFFERENCE);
    ASSERT_EQ(Label(ID_MERGE_SECOND_TO_FIRST), "Merge Third To Second");
    const std::vector<std::string> first = PaneRows(s, 1), base2 = PaneRows(s, 2);
    ASSERT_TRUE(CommandAndRecompare(s, ID_MERGE_SECOND_TO_FIRST));
    EXPECT_EQ(PaneRows(s, 1), first) << "a merge into the base leaves the first pane";
    EXPECT_NE(PaneRows(s, 2), base2) << "the base took the third pane's block";

    // The walk goes on by key from the first pane's list, where the keyboard focus is: the session moves into
    // the first pair, and at every step the items name the pair they act on.
    s->TextView().m_pList1->SetFocus();
    Pump();
    wxUIActionSimulator keys;
    bool crossed = false;
    for (int step = 0; step < 4 && !crossed; ++step) {
        const auto place = [&tm] { return std::make_tuple(tm.m_nViewMode, tm.m_nActiveLine12, tm.m_nActiveLine23); };
        const auto before = place();
        keys.Char(WXK_F3);
        ASSERT_TRUE(PumpUntil([&] { return place() != before; })) << "F3 moved the walk";
        Pump();
        crossed = tm.m_nViewMode == VD_VIEW_PAIR12;
        SCOPED_TRACE(testing::Message() << "step " << step << ", pair " << tm.m_nViewMode);
        EXPECT_EQ(Label(ID_MERGE_SECOND_TO_FIRST), crossed ? "Merge Second To First" : "Merge Third To Second");
        EXPECT_EQ(Label(ID_MERGE_FIRST_TO_SECOND), crossed ? "Merge First To Second" : "Merge Second To Third");
    }
    ASSERT_TRUE(crossed) << "the walk reached the first pair";

    // The item now reads "Merge Second To First": the first pane takes the base's block, the base stays.
    const std::vector<std::string> middle = PaneRows(s, 2), third = PaneRows(s, 3), before = PaneRows(s, 1);
    ASSERT_TRUE(CommandAndRecompare(s, ID_MERGE_SECOND_TO_FIRST));
    EXPECT_EQ(PaneRows(s, 2), middle) << "the base is not the target of Merge Second To First";
    EXPECT_EQ(PaneRows(s, 3), third);
    EXPECT_NE(PaneRows(s, 1), before) << "the first pane took the block";

    // Undoing both merges goes through the pair of each: afterwards the items name the pair the session is in.
    ASSERT_TRUE(CommandAndRecompare(s, ID_MERGE_UNDO));
    EXPECT_EQ(PaneRows(s, 1), before);
    ASSERT_TRUE(CommandAndRecompare(s, ID_MERGE_UNDO));
    EXPECT_EQ(PaneRows(s, 2), base2);
    EXPECT_EQ(Label(ID_MERGE_SECOND_TO_FIRST),
              tm.m_nViewMode == VD_VIEW_PAIR12 ? "Merge Second To First" : "Merge Third To Second");
}

} // namespace vdtest
