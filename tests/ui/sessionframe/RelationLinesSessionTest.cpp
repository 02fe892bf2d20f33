// A real text session in relation-lines mode: each pane lists its own lines once, the relation pane between
// them links the blocks in view, scrolling one pane moves the other by what keeps the block linked, and a merge
// leaves both panes listing their lines once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <wx/dcmemory.h>

#include "PaintedRows.h"
#include "SessionFrameFixture.h"
#include "foundation/compare/CompareMode.h"
#include "foundation/services/AppServices.h"
#include "model/Merge3Mode.h"
#include "support/RecordingPrompt.h"
#include "text/TextModes.h"
#include "textview/VScrollStep.h"
#include "textview/ui/RelPane.h"

namespace {

std::string Lines(const char* prefix, int from, int to)
{
    std::string text;
    for (int i = from; i <= to; ++i)
        text += prefix + std::to_string(i) + "\n";
    return text;
}

class RelationLinesSession : public SessionFrame {
protected:
    RelationLinesSession() { vd::InstallAppServices(&services_); }
    ~RelationLinesSession() override { vd::InstallAppServices(nullptr); }

    vdMDIChildFrame* RelationCompared(const std::string& left, const std::string& right)
    {
        vdMDIChildFrame* f = Open(VD_MODE_TEXT, {File("left.txt", left), File("right.txt", right)});
        book_->SetSelection(static_cast<size_t>(book_->FindPage(f)));
        f->GetSessionDetails()->m_bRelationLinesMode = true;
        f->Compare(0);
        EXPECT_TRUE(WaitForResult(*f));
        Pump(std::chrono::milliseconds(100));
        return f;
    }
    std::vector<std::string> PaneRows(vdMDIChildFrame& f, int pane)
    {
        std::vector<std::string> rows;
        for (int row = 0; row < f.TextView().GetPaneList(pane)->GetItemCount(false); ++row)
            rows.push_back(RowText(f, pane, row));
        return rows;
    }
    vd::AppServices services_;
    vdtest::RecordingPrompt yes_{wxID_YES}; // merges are confirmed
};

using Rows = std::vector<std::string>;

TEST_F(RelationLinesSession, PanesListTheirOwnLinesAndThePaneLinksTheBlocks)
{
    vdMDIChildFrame* f = RelationCompared("one\ntwo\nthree\nfour\n", "one\nnew a\nnew b\nnew c\ntwo\nthree\nFOUR\n");
    Screenshot("relation-lines");
    EXPECT_EQ(PaneRows(*f, 1), (Rows{"one", "two", "three", "four", ""}));
    EXPECT_EQ(PaneRows(*f, 2), (Rows{"one", "new a", "new b", "new c", "two", "three", "FOUR", ""}));

    // The relation pane draws a linking figure for each block in view in the theme's relational-lines colour.
    CRelPane* rel = f->TextView().m_pRelPane12;
    ASSERT_NE(rel, nullptr);
    ASSERT_TRUE(rel->IsShown());
    wxBitmap bitmap(rel->GetClientSize());
    wxMemoryDC dc(bitmap);
    rel->PaintPane(dc);
    dc.SelectObject(wxNullBitmap);
    const wxImage image = bitmap.ConvertToImage();
    const wxColour line = kortaThemes::wxCol(painted::Colours().textCompare.relationalLines);
    const int drawn = image.GetWidth() * image.GetHeight() -
                      painted::Ink(image, wxRect(0, 0, image.GetWidth(), image.GetHeight()), line);
    EXPECT_GT(drawn, 2 * image.GetWidth()) << "two figures, each with a connector across the pane";
}

TEST_F(RelationLinesSession, ScrollingAPaneMovesTheOtherToKeepTheBlockLinked)
{
    // The left has 30 lines where the right has 2; around them the files are equal.
    vdMDIChildFrame* f = RelationCompared(Lines("c", 1, 40) + Lines("left ", 1, 30) + Lines("d", 1, 80),
                                          Lines("c", 1, 40) + Lines("right ", 1, 2) + Lines("d", 1, 80));
    CListCtrlText3Ex* left = f->TextView().GetPaneList(1);
    CListCtrlText3Ex* right = f->TextView().GetPaneList(2);
    ASSERT_EQ(left->GetItemCount(false), right->GetItemCount(false) + 28);

    // Above the block both panes move together.
    left->OnVScrollAux(vd::VSCROLL_LINE_DOWN, 0, nullptr, 0);
    EXPECT_EQ(left->GetTopIndex(), 1);
    EXPECT_EQ(right->GetTopIndex(), 1);

    // Walking pane 1 down line by line through the block: pane 2 never moves up, waits while pane 1's long
    // block passes, and once past it the rows after the block stand level.
    int waited = 0;
    for (int step = 0; step < 90; ++step) {
        const int before = right->GetTopIndex();
        left->OnVScrollAux(vd::VSCROLL_LINE_DOWN, 0, nullptr, 0);
        ASSERT_GE(right->GetTopIndex(), before) << "step " << step;
        waited += right->GetTopIndex() == before ? 1 : 0;
    }
    EXPECT_GE(waited, 25) << "pane 2 waits while the 30 lines of pane 1's block pass";
    EXPECT_EQ(left->GetTopIndex(), 91);
    EXPECT_EQ(left->GetTopIndex() - right->GetTopIndex(), 28) << "the rows after the block stand level";

    // Scrolling pane 2 back up brings pane 1 along without moving it down.
    const int leftBefore = left->GetTopIndex();
    right->OnVScrollAux(vd::VSCROLL_LINE_UP, 0, nullptr, 0);
    EXPECT_LE(left->GetTopIndex(), leftBefore);
}

TEST_F(RelationLinesSession, MergingABlockLeavesEachLineOnce)
{
    struct Case {
        const char* name;
        std::string left, right;
        bool leftToRight;
        Rows rows;
    } cases[] = {
        {"added lines copied to the left", "one\ntwo\n", "one\nnew a\nnew b\ntwo\n", false,
         {"one", "new a", "new b", "two", ""}},
        {"deleted lines copied to the right", "one\nold a\nold b\ntwo\n", "one\ntwo\n", true,
         {"one", "old a", "old b", "two", ""}},
        {"a changed block replaced", "one\nl1\nl2\nl3\ntwo\n", "one\nr1\ntwo\n", true, {"one", "l1", "l2", "l3", "two", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        vdMDIChildFrame* f = RelationCompared(c.left, c.right);
        CTextModes& tm = *f->GetTextModes();
        tm.SwitchPanes(c.leftToRight ? 1 : 2);
        tm.OnGoNext(false, false, false);
        if (c.leftToRight)
            tm.MergeLeftToRight(VD_MERGE_REPLACE, 0, {}, 0, 0, 0);
        else
            tm.MergeRightToLeft(VD_MERGE_REPLACE, 0, {}, 0, 0, 0);
        ASSERT_TRUE(WaitForResult(*f));
        Pump(std::chrono::milliseconds(50));
        EXPECT_EQ(PaneRows(*f, 1), c.rows);
        EXPECT_EQ(PaneRows(*f, 2), c.rows);
        book_->DeletePage(static_cast<size_t>(book_->FindPage(f)));
        Pump(std::chrono::milliseconds(50));
    }
}

// The same partner rule holds for what a user does: the wheel, the thumb dragged and let go, and the keys.
TEST_F(RelationLinesSession, WheelThumbAndKeysMoveThePartnerByTheSameRule)
{
    vdMDIChildFrame* f = RelationCompared(Lines("c", 1, 40) + Lines("left ", 1, 30) + Lines("d", 1, 80),
                                          Lines("c", 1, 40) + Lines("right ", 1, 2) + Lines("d", 1, 80));
    CListCtrlText3Ex* left = f->TextView().GetPaneList(1);
    CListCtrlText3Ex* right = f->TextView().GetPaneList(2);
    const int page = left->GetCountPerPage();
    ASSERT_GT(page, 5);
    ASSERT_LT(page, 40) << "the window is small enough for the block to start below the first page";

    Wheel(left, -2);
    Pump(std::chrono::milliseconds(50));
    EXPECT_EQ(left->GetTopIndex(), 6) << "above the block the wheel moves both panes alike";
    EXPECT_EQ(right->GetTopIndex(), 6);

    // Dragged into the long block, pane 2 stays within its short block's reach; let go past it, the rows
    // after the block stand level.
    wxScrollWinEvent into(wxEVT_SCROLLWIN_THUMBTRACK, 55, wxVERTICAL);
    left->GetEventHandler()->ProcessEvent(into);
    Pump(std::chrono::milliseconds(50));
    EXPECT_EQ(left->GetTopIndex(), 55);
    EXPECT_LE(right->GetTopIndex(), 55);
    EXPECT_GE(right->GetTopIndex(), 55 - 28);
    for (const wxEventType type : {wxEVT_SCROLLWIN_THUMBTRACK, wxEVT_SCROLLWIN_THUMBRELEASE}) {
        wxScrollWinEvent past(type, 100, wxVERTICAL);
        left->GetEventHandler()->ProcessEvent(past);
        Pump(std::chrono::milliseconds(50));
        EXPECT_EQ(left->GetTopIndex(), 100);
        EXPECT_EQ(right->GetTopIndex(), 72) << "the line after the block in both panes is 28 rows apart";
    }

    // Control and Home on pane 2 brings pane 1 back to the start as well.
    wxKeyEvent home(wxEVT_KEY_DOWN);
    home.m_keyCode = WXK_HOME;
    home.SetControlDown(true);
    right->GetEventHandler()->ProcessEvent(home);
    Pump(std::chrono::milliseconds(50));
    EXPECT_EQ(right->GetTopIndex(), 0);
    EXPECT_EQ(left->GetTopIndex(), 0);

    // Page Down on pane 2 moves its row down a page; pane 1, above the block, follows it row for row.
    wxKeyEvent pageDown(wxEVT_KEY_DOWN);
    pageDown.m_keyCode = WXK_PAGEDOWN;
    right->GetEventHandler()->ProcessEvent(pageDown);
    Pump(std::chrono::milliseconds(50));
    EXPECT_EQ(right->GetLastSelectedItem(), page);
    EXPECT_EQ(left->GetTopIndex(), right->GetTopIndex());
}

TEST_F(RelationLinesSession, WheelingAPaneBackToTheStartBringsThePartnerToTheStartToo)
{
    // Equal but for a changed line near the top, lines only on the left and on the right, and another change.
    std::string left, right;
    for (int i = 1; i <= 200; ++i) {
        const std::string line = "line " + std::to_string(i) + "\n";
        left += line;
        if (i == 11 || i == 151)
            right += "changed " + line;
        else if (i < 51 || i > 53)
            right += line;
        if (i == 100)
            right += "only right\n";
    }
    vdMDIChildFrame* f = RelationCompared(left, right);
    CListCtrlText3Ex* lists[] = {f->TextView().GetPaneList(1), f->TextView().GetPaneList(2)};
    for (int pane : {2, 1}) {
        SCOPED_TRACE(pane);
        CListCtrlText3Ex* wheeled = lists[pane - 1];
        for (int notch = 0; notch < 30; ++notch)
            Wheel(wheeled, -1);
        Pump(std::chrono::milliseconds(50));
        ASSERT_GT(wheeled->GetTopIndex(), 60);
        for (int notch = 0; notch < 40; ++notch)
            Wheel(wheeled, 1);
        Pump(std::chrono::milliseconds(50));
        EXPECT_EQ(lists[0]->GetTopIndex(), 0);
        EXPECT_EQ(lists[1]->GetTopIndex(), 0);
    }
}

} // namespace
