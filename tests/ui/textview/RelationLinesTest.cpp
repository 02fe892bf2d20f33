// Relation-lines mode on a real compare: the relation pane links a changed block from one pane to the other,
// the panes draw the block's border lines on its first and last rows, the active pair's pane shows its band,
// and a press on the pane activates its pair.
#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>

#include "TestTextSession.h"
#include "config/Config.h"
#include "textview/ui/RelPane.h"
#include "themes/CompareColours.h"
#include "themes/ControlColourSets.h"
#include "themes/ThemeLibrary.h"
#include "themes/ui/ToolkitThemeValues.h"
#include "ThemedFrameTest.h"

using kortaThemes::ThemeLibrary;

void PrintTo(const wxColour& colour, std::ostream* os);

namespace {

constexpr int kPaneWidth = 40;

class RelationLines : public vdtest::ThemedFrameTest {
protected:
    RelationLines() : ThemedFrameTest("relation lines", wxSize(900, 400)) {}
    void MakeViews(TestTextViewSession& session, int rows)
    {
        for (int pane = 1; pane <= 2; ++pane) {
            auto* list = new CListCtrlText3Ex(&session, frame_, kPaneList1Id + pane - 1,
                                              wxPoint((pane - 1) * (400 + kPaneWidth), 0), wxSize(400, 300));
            list->SetFrameID(static_cast<unsigned char>(pane - 1));
            list->SetFontNew(wxFont(wxFontInfo(10).Family(wxFONTFAMILY_TELETYPE)), 0);
            list->SetDisplayColumnRuler(false);
            list->SetColumnWidth(0, 40);
            list->SetColumnWidth(1, 20);
            list->SetColumnWidth(2, 330);
            list->UpdateCountPerPage();
            list->SetItemCount(rows, false);
            session.lists[pane - 1] = list;
        }
        pane_ = new CRelPane(&session, frame_, kRelPane12Id, wxPoint(400, 0), wxSize(kPaneWidth, 300));
        frame_->Show();
        wxTheApp->ProcessIdle();
    }
    template <class Window, class PaintFn>
    static wxImage Paint(Window* window, PaintFn paint)
    {
        wxBitmap bitmap(window->GetClientSize());
        wxMemoryDC dc(bitmap);
        dc.SetBackground(wxBrush(wxColour(255, 0, 255)));
        dc.Clear();
        paint(dc);
        dc.SelectObject(wxNullBitmap);
        return bitmap.ConvertToImage();
    }
    static wxColour Pixel(const wxImage& image, int x, int y)
    {
        return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
    }
    wxColour LineColour() { return kortaThemes::wxCol(Colours().textCompare.relationalLines); }
    // The strip's own colour: the theme's plain control background.
    static wxColour Strip()
    {
        return kortaThemes::wxCol(
            kortaThemes::ThemePropertyControl(kortaThemes::ThemePropertyControl::DEFAULT).color.background);
    }

    CRelPane* pane_ = nullptr;
};

TEST_F(RelationLines, PaneLinksTheBlockAndPanesFrameIt)
{
    ComparedTextPair pair("a\nb\nc\nd\n", "a\nX\nY\nd\n"); // rows 1 and 2 changed
    ASSERT_TRUE(pair.compared);
    TestTextViewSession session(pair);
    session.state.relationLines = true;
    MakeViews(session, 5);
    const int h = session.lists[0]->GetItemHeight();
    const wxColour line = LineColour();
    ASSERT_NE(line, Strip());

    wxImage image = Paint(pane_, [&](wxDC& dc) { pane_->PaintPane(dc); });
    // The block covers rows 1 and 2 on both sides: brackets from y = h to y = 3h - 1, 7 pixels deep, and a
    // connector at half their height.
    const int d = (kPaneWidth - 1) / 5, mid = h + (2 * h - 1) / 2;
    EXPECT_EQ(Pixel(image, d / 2, h), line) << "left bracket's top tick";
    EXPECT_EQ(Pixel(image, d, h + 3), line) << "left bracket's side";
    EXPECT_EQ(Pixel(image, kPaneWidth - 1 - d, 3 * h - 4), line) << "right bracket's side";
    EXPECT_EQ(Pixel(image, kPaneWidth / 2, mid), line) << "connector";
    EXPECT_EQ(Pixel(image, kPaneWidth / 2, h / 2), Strip()) << "nothing above the block";

    // The band of the active pair.
    pane_->SetSwitchOn(1);
    image = Paint(pane_, [&](wxDC& dc) { pane_->PaintPane(dc); });
    EXPECT_EQ(Pixel(image, kPaneWidth / 2, h / 2), kortaThemes::wxCol(Colours().textCompare.activeSplitter3Way));

    // Outside relation-lines mode the pane shows no figure.
    session.state.relationLines = false;
    pane_->SetSwitchOn(0);
    image = Paint(pane_, [&](wxDC& dc) { pane_->PaintPane(dc); });
    EXPECT_EQ(Pixel(image, kPaneWidth / 2, mid), Strip());

    // The left pane draws the block's top border on row 1 and its bottom border on row 2.
    session.state.relationLines = true;
    CListCtrlText3Ex* list = session.lists[0];
    image = Paint(list, [&](wxDC& dc) { list->PaintRows(dc); });
    EXPECT_EQ(Pixel(image, 250, h), line) << "top border";
    EXPECT_EQ(Pixel(image, 250, 3 * h - 1), line) << "bottom border";
    EXPECT_NE(Pixel(image, 250, 2 * h - 1), line) << "no border between the block's rows";
    EXPECT_NE(Pixel(image, 250, 0), line) << "no border on a matching row";
}

TEST_F(RelationLines, PressActivatesThePairAndReleaseMovesTheSplit)
{
    ComparedTextPair pair("a\nb\n", "a\nc\n");
    ASSERT_TRUE(pair.compared);
    TestTextViewSession session(pair);
    MakeViews(session, 3);
    wxMouseEvent down(wxEVT_LEFT_DOWN);
    down.SetEventObject(pane_);
    pane_->SetDisableCaptureMouse(true);
    pane_->GetEventHandler()->ProcessEvent(down);
    EXPECT_EQ(session.switches, (std::vector<std::pair<int, int>>{{1, 1}}));
    wxMouseEvent up(wxEVT_LEFT_UP);
    up.SetEventObject(pane_);
    pane_->GetEventHandler()->ProcessEvent(up);
    EXPECT_EQ(session.relPaneMoves, 0) << "without a capture the release moves nothing";

    pane_->SetDisableCaptureMouse(false);
    pane_->GetEventHandler()->ProcessEvent(down);
    pane_->GetEventHandler()->ProcessEvent(up);
    EXPECT_EQ(session.relPaneMoves, 1);
    EXPECT_FALSE(pane_->HasCapture());
}

} // namespace
