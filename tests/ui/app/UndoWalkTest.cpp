// Long undo runs in a text session: typed edits, block merges and a whole side taken over, taken back step by
// step to the files' first bytes, the command offered exactly while something is left to take back.
#include <gtest/gtest.h>

#include <wx/uiaction.h>

#include "EditCommandsFixture.h"
#include "TextRowClick.h"
#include "commands/CommandIds.h"
#include "foundation/compare/ViewMode.h"
#include "model/MainTextWrapper.h"

namespace vdtest {
namespace {

class UndoWalk : public MainFrameEditCommands {
protected:
    // The bytes a line table of the compare holds now (0 pane 1, 1 pane 2; in three-way sessions 2 the middle file
    // as the second pair sees it, 3 the third file), line ends included.
    static std::string PaneBytes(vdMDIChildFrame* f, unsigned char file)
    {
        CMainTextWrapper* w = f->GetTextModes()->GetMTW();
        std::string bytes;
        for (int line = 1; line <= w->GetRealCount(file, false); ++line) {
            unsigned length = 0;
            if (const char* p = w->GetLine(file, line, 1, &length))
                bytes.append(p, length);
        }
        return bytes;
    }
    // Types one character just after the first character of a shown row of a pane.
    void TypeInto(vdMDIChildFrame* f, int pane, int row, char ch)
    {
        wxUIActionSimulator input;
        ClickIntoRow(input, f->TextView().GetPaneList(pane), row);
        ASSERT_TRUE(PumpUntil([&] {
            const korta_util::CWordSelection& ws = f->TextState().m_stWordSelection;
            return ws.bStarted && ws.btCursorFrame == pane && ws.nCursorLine == row && ws.nCursorPos == 1;
        })) << "the caret stands in row " << row << " of pane " << pane;
        const std::string before = PaneBytes(f, static_cast<unsigned char>(pane - 1));
        input.Char(ch);
        ASSERT_TRUE(PumpUntil([&] {
            return PaneBytes(f, static_cast<unsigned char>(pane - 1)) != before && !f->IsCompareRunning();
        })) << "the typed character reached the pane";
    }
};

TEST_F(UndoWalk, EditsMergesAndAcceptAllAreTakenBackInTurnToTheFirstBytes)
{
    const std::string left = "a\nb1\nc\nd1\ne\nf1\ng\n", right = "a\nb2\nc\nd2\ne\nf2\ng\n";
    vdMDIChildFrame* f = Open({left, right});
    ASSERT_NE(f, nullptr);
    EXPECT_FALSE(Enabled(ID_MERGE_UNDO)) << "nothing to take back yet";
    std::vector<std::pair<std::string, std::string>> states{{PaneBytes(f, 0), PaneBytes(f, 1)}};
    ASSERT_EQ(states[0].first + states[0].second, left + right);
    const auto keep = [&] { states.emplace_back(PaneBytes(f, 0), PaneBytes(f, 1)); };

    TypeInto(f, 2, 0, 'x'); // "ax" in the right file
    keep();
    Command(ID_EDIT_NEXT_DIFFERENCE);
    ASSERT_TRUE(CommandAndRecompare(f, ID_MERGE_FIRST_TO_SECOND)); // b1 into the right file
    keep();
    ASSERT_NE(states[2].second, states[1].second) << "the block was merged";
    TypeInto(f, 2, 3, 'z'); // "dz2": a typed line that the next merge overwrites
    keep();
    Command(ID_EDIT_NEXT_DIFFERENCE);
    ASSERT_TRUE(CommandAndRecompare(f, ID_MERGE_FIRST_TO_SECOND));
    keep();
    ASSERT_EQ(Held(f, 2, 3), "d1") << "the typed line's block was merged";
    TypeInto(f, 1, 2, 'y'); // "cy" in the left file
    keep();
    ASSERT_TRUE(CommandAndRecompare(f, ID_MERGE_ACCEPT_ALL_FROM_RIGHT_FRAME));
    keep();
    ASSERT_EQ(states.back().first, states.back().second) << "the left file took the right one whole";

    for (std::size_t step = states.size() - 1; step > 0; --step) {
        ASSERT_TRUE(Enabled(ID_MERGE_UNDO)) << "undo " << step << " is not offered";
        ASSERT_TRUE(CommandAndRecompare(f, ID_MERGE_UNDO));
        EXPECT_EQ(PaneBytes(f, 0), states[step - 1].first) << "left file after undoing step " << step;
        EXPECT_EQ(PaneBytes(f, 1), states[step - 1].second) << "right file after undoing step " << step;
    }
    EXPECT_FALSE(Enabled(ID_MERGE_UNDO)) << "undo is offered with nothing left to take back";
}

// Accept-all into a pane that already took a block: undoing the accept-all gives back the pane with that block,
// not the file as read, and undoing the block after it gives back the file's own lines.
TEST_F(UndoWalk, AnAcceptAllIntoAMergedPaneIsUndoneToTheMergedLines)
{
    const std::string left = "a\nb\nc\nd1\n", right = "a\nX\nY\nc\nd2\n";
    vdMDIChildFrame* f = Open({left, right});
    ASSERT_NE(f, nullptr);
    Command(ID_EDIT_NEXT_DIFFERENCE);
    ASSERT_TRUE(CommandAndRecompare(f, ID_MERGE_SECOND_TO_FIRST));
    const std::string merged = PaneBytes(f, 0);
    ASSERT_EQ(merged, "a\nX\nY\nc\nd1\n") << "one line became two";
    ASSERT_TRUE(CommandAndRecompare(f, ID_MERGE_ACCEPT_ALL_FROM_RIGHT_FRAME));
    ASSERT_EQ(PaneBytes(f, 0), right);

    ASSERT_TRUE(CommandAndRecompare(f, ID_MERGE_UNDO));
    EXPECT_EQ(PaneBytes(f, 0), merged) << "the accept-all's undo dropped the block merged before it";
    ASSERT_TRUE(Enabled(ID_MERGE_UNDO));
    ASSERT_TRUE(CommandAndRecompare(f, ID_MERGE_UNDO));
    EXPECT_EQ(PaneBytes(f, 0), left) << "the block's undo took the wrong lines out";
    EXPECT_EQ(PaneBytes(f, 1), right);
    EXPECT_FALSE(Enabled(ID_MERGE_UNDO));
}

// The same in a three-way session: the middle file takes the third one's block, then the first file whole; the
// accept-all's undo gives both of the middle file's tables the block back, and the block's undo the file's lines.
TEST_F(UndoWalk, AnAcceptAllIntoAMergedMiddleFileIsUndoneToTheMergedLines)
{
    const std::string middle = "a\nM1\nc\nM2\ne\n";
    vdMDIChildFrame* f = Open({"a\nL1\nc\nL2\ne\n", middle, "a\nM1\nc\nR2\nR2b\ne\n"});
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(f->GetCompareMode(), 4);
    PressFirstRow(f->TextView().m_pList3);
    Command(ID_EDIT_NEXT_DIFFERENCE);
    ASSERT_EQ(f->GetTextModes()->m_nViewMode, VD_VIEW_PAIR23);
    ASSERT_TRUE(CommandAndRecompare(f, ID_MERGE_SECOND_TO_FIRST)); // the third file's block into the middle
    const std::string merged = PaneBytes(f, 1);
    ASSERT_EQ(merged, "a\nM1\nc\nR2\nR2b\ne\n");
    PressFirstRow(f->TextView().m_pList1);
    ASSERT_EQ(f->GetTextModes()->m_nViewMode, VD_VIEW_PAIR12);
    ASSERT_TRUE(CommandAndRecompare(f, ID_MERGE_ACCEPT_ALL_FROM_LEFT_FRAME));
    ASSERT_EQ(PaneBytes(f, 1), PaneBytes(f, 0));

    ASSERT_TRUE(CommandAndRecompare(f, ID_MERGE_UNDO));
    EXPECT_EQ(PaneBytes(f, 1), merged) << "the middle file as the first pair sees it";
    EXPECT_EQ(PaneBytes(f, 2), merged) << "the middle file as the second pair sees it";
    ASSERT_TRUE(CommandAndRecompare(f, ID_MERGE_UNDO));
    EXPECT_EQ(PaneBytes(f, 1), middle);
    EXPECT_EQ(PaneBytes(f, 2), middle);
}

} // namespace
} // namespace vdtest
