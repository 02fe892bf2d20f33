// Pane geometry of a text session: one pane maximised and every pane restored, the split moved by dragging the
// relation pane between two panes, and fixed sizes after the frame is resized.
#include <gtest/gtest.h>

#include <wx/uiaction.h>

#include "SessionFrameFixture.h"
#include "foundation/compare/CompareMode.h"
#include "sessionframe/ui/TextCompareFrm.h"

namespace {

class PaneGeometry : public SessionFrame {
protected:
    static int Width(wxWindow* w) { return w->GetSize().x; }
    static int Height(wxWindow* w) { return w->GetSize().y; }
};

TEST_F(PaneGeometry, AMaximisedPaneTakesSevenTenthsAndRestoreSharesEqually)
{
    vdMDIChildFrame* f = Compared(VD_MODE_TEXT, {"a\nb\n", "a\nB\n"});
    vdxTextCompareFrm* one = f->TextView().m_pTxtCompareFrm1;
    vdxTextCompareFrm* two = f->TextView().m_pTxtCompareFrm2;
    const int free = f->GetClientSize().x - 17;

    f->TextView().m_bPane2 = 1;
    f->TextView().PaneSizes().MaximizeFrame(2, false);
    Pump(std::chrono::milliseconds(100));
    EXPECT_EQ(Width(two), static_cast<int>(0.7 * free));
    EXPECT_EQ(Width(one), static_cast<int>(0.3 * free));
    Screenshot("pane-2-maximised");

    // The frame grows: the maximised pane keeps its share of the new width.
    top_->SetSize(wxSize(1200, 700));
    Pump(std::chrono::milliseconds(200));
    const int wider = f->GetClientSize().x - 17;
    EXPECT_EQ(Width(two), static_cast<int>(0.7 * wider));

    f->TextView().m_bPane2 = 0;
    f->TextView().PaneSizes().MaximizeFrame(2, true);
    Pump(std::chrono::milliseconds(100));
    EXPECT_EQ(Width(one), Width(two));
    EXPECT_EQ(Width(one), static_cast<int>(0.5 * wider));
    Screenshot("panes-restored");
}

TEST_F(PaneGeometry, AThreeWayPaneTakesSevenTenths)
{
    vdMDIChildFrame* f = Compared(VD_MODE_TEXT_3WAY, {"a\n", "b\n", "c\n"});
    const int free = f->GetClientSize().x - 34;
    f->TextView().PaneSizes().MaximizeFrame(3, false);
    Pump(std::chrono::milliseconds(100));
    EXPECT_EQ(Width(f->TextView().m_pTxtCompareFrm3), static_cast<int>(0.7 * free));
    EXPECT_EQ(Width(f->TextView().m_pTxtCompareFrm1), static_cast<int>(0.15 * free));
    EXPECT_EQ(Width(f->TextView().m_pTxtCompareFrm2), static_cast<int>(0.15 * free));
    Screenshot("pane-3-maximised");
}

TEST_F(PaneGeometry, APaneMaximisedWithPanesOneAboveTheOther)
{
    vdMDIChildFrame* g = Compared(VD_MODE_TEXT, {"a\n", "b\n"});
    g->ChangeViewMode(true);
    Pump(std::chrono::milliseconds(100));
    const int before1 = Height(g->TextView().m_pTxtCompareFrm1);
    g->TextView().PaneSizes().MaximizeFrame(1, false);
    Pump(std::chrono::milliseconds(100));
    EXPECT_GT(Height(g->TextView().m_pTxtCompareFrm1), before1);
    EXPECT_GT(Height(g->TextView().m_pTxtCompareFrm1), 2 * Height(g->TextView().m_pTxtCompareFrm2));
    // The lower pane ends above the line-detail pane: its own bottom (the scroll bar) stays in sight.
    EXPECT_LE(g->TextView().m_pTxtCompareFrm2->GetRect().GetBottom(), g->TextView().m_pTxtALFrm->GetPosition().y);
    Screenshot("pane-1-maximised-one-above-the-other");
}

TEST_F(PaneGeometry, DraggingTheRelationPaneMovesTheSplitToTheMouse)
{
    vdMDIChildFrame* f = Compared(VD_MODE_TEXT, {"a\nb\nc\n", "a\nB\nc\n"});
    vdxTextCompareFrm* one = f->TextView().m_pTxtCompareFrm1;
    vdxTextCompareFrm* two = f->TextView().m_pTxtCompareFrm2;
    const int w1 = Width(one), w2 = Width(two);
    const wxRect rel = f->TextView().m_pRelPane12->GetScreenRect();
    const wxPoint centre(rel.x + rel.width / 2, rel.y + rel.height / 2);

    // A real drag: press on the relation pane, move 120 pixels to the right, release.
    wxUIActionSimulator mouse;
    mouse.MouseMove(centre);
    Pump(std::chrono::milliseconds(50));
    mouse.MouseDown();
    Pump(std::chrono::milliseconds(50));
    mouse.MouseMove(centre + wxPoint(120, 0));
    Pump(std::chrono::milliseconds(50));
    mouse.MouseUp();
    Pump(std::chrono::milliseconds(200));
    EXPECT_EQ(Width(one), w1 + 120);
    EXPECT_EQ(Width(two), w2 - 120);
    Screenshot("split-dragged");

    // Far past the edge the shrinking pane keeps a sliver of the frame.
    const wxRect moved = f->TextView().m_pRelPane12->GetScreenRect();
    mouse.MouseMove(wxPoint(moved.x - 2000 < 0 ? 0 : moved.x - 2000, moved.y + moved.height / 2));
    Pump(std::chrono::milliseconds(50));
    f->TextView().MoveRelPane(f->TextView().m_pRelPane12, false);
    Pump(std::chrono::milliseconds(200));
    // The toolkit keeps a pane at least as wide as its own controls need, so the sliver is not exact.
    EXPECT_GT(Width(one), 0);
    EXPECT_LT(Width(one), w1 / 4);
    EXPECT_GT(Width(two), w1 + w2 - w1 / 4);

    // A resize lets the dragged sizes go: the panes share the frame again.
    top_->SetSize(wxSize(1100, 700));
    Pump(std::chrono::milliseconds(200));
    EXPECT_NEAR(Width(one), Width(two), 2);
}

} // namespace
