// The views beside the panes follow the user: every scroll of a pane (wheel, keys, thumb, page) moves the
// scrollable map so that it shows the page and moves its page frame there; the relation pane is repainted; a
// press on the map moves the panes; the map kind can be switched; scrolling alone leaves the other panes.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>

#include "PaintedRows.h"
#include "SessionFrameFixture.h"
#include "config/Config.h"
#include "foundation/compare/CompareMode.h"
#include "foundation/services/AppServices.h"
#include "support/NumberedLines.h"
#include "textview/ui/ListCtrlDiffMap.h"
#include "textview/ui/RelPane.h"
#include "textview/ui/ScaleDiffMap.h"

namespace {

// Drives real two-pane compares of numbered lines and checks, after each scroll, jump or map
// press, that the panes, the left map and its page frames agree. Session builds and compares the
// pair. Key and Bar hand input events straight to a list's handler, and the test pumps the event
// loop before it reads positions. ExpectMapFrames then compares the map's reported frames and
// painted pixels with the panes' top rows. Aligned sessions have one frame, taken from pane 1,
// while relation-lines sessions have one for each pane. The fixture's own services object is
// installed application-wide, so a test can change settings without touching another's.
class MapsFollowPanes : public SessionFrame {
protected:
    MapsFollowPanes() { vd::InstallAppServices(&services_); }
    // The pointer is taken back before services_ is destroyed, so nothing that runs later, the
    // base fixture's teardown included, finds a dead object.
    ~MapsFollowPanes() override { vd::InstallAppServices(nullptr); }

    // The two files have the same number of lines and differ by the " changed" suffix, so their
    // rows correspond by number. The tests rely on this when they expect equal tops in both panes.
    vdMDIChildFrame* Session(bool relationLines, int lines = 2000)
    {
        vdMDIChildFrame* f = Open(VD_MODE_TEXT, {File("left.txt", NumberedLines(lines, 97, "")),
                                                 File("right.txt", NumberedLines(lines, 97, " changed"))});
        book_->SetSelection(static_cast<size_t>(book_->FindPage(f)));
        // Set before the compare, so that the result is laid out in this mode.
        f->GetSessionDetails()->m_bRelationLinesMode = relationLines;
        f->Compare(0);
        EXPECT_TRUE(WaitForResult(*f));
        Pump(std::chrono::milliseconds(150));
        return f;
    }
    // The event goes to the list's handler directly, so the list needs no keyboard focus. The
    // handler has run by the time this returns.
    static void Key(CListCtrlWnd* list, int code, bool control = false)
    {
        wxKeyEvent key(wxEVT_KEY_DOWN);
        key.m_keyCode = code;
        key.SetControlDown(control);
        list->GetEventHandler()->ProcessEvent(key);
    }
    // pos carries the target row for the thumb events; the page and bottom steps leave it at 0.
    static void Bar(CListCtrlWnd* list, wxEventType type, int pos = 0)
    {
        wxScrollWinEvent event(type, pos, wxVERTICAL);
        list->GetEventHandler()->ProcessEvent(event);
    }
    // The map shows the pane's whole page, and its frame (drawn in red on the map) spans exactly that page.
    static void ExpectMapFrames(vdMDIChildFrame& f, const std::vector<int>& panes, const std::string& step)
    {
        CListCtrlDiffMap* map = f.TextView().m_pList_Left;
        ASSERT_TRUE(map && map->IsShown()) << step;
        tagRECTVDX frames[2];
        // The count tells the modes apart: one frame when aligned, two with relation lines. A
        // failed ASSERT leaves only this helper, and the calling test goes on.
        ASSERT_EQ(f.TextView().GetMapPageFrames(false, frames), static_cast<int>(panes.size())) << step;
        wxBitmap bitmap(map->GetClientSize());
        wxMemoryDC dc(bitmap);
        map->PaintMap(dc);
        // The bitmap must be released from the DC before its pixels are read.
        dc.SelectObject(wxNullBitmap);
        const wxImage image = bitmap.ConvertToImage();
        const int h = map->GetItemHeight(), mapTop = map->GetTopIndex();
        for (std::size_t i = 0; i < panes.size(); ++i) {
            CListCtrlText3Ex* pane = f.TextView().GetPaneList(panes[i]);
            const int top = pane->GetTopIndex();
            // The page's last row, cut off at the end of the text: top 100 with 20 rows a page
            // gives 119, but in a pane of 110 rows it gives 109.
            const int last = std::min<int>(top + pane->GetCountPerPage() - 1, static_cast<int>(pane->GetTotalCount()) - 1);
            EXPECT_LE(mapTop, top) << step << ": the map shows the page of pane " << panes[i];
            EXPECT_LT(last, mapTop + map->GetCountPerPage()) << step << ": pane " << panes[i];
            // Frames are in map pixels, counted from the map's first visible row. With rows 10
            // pixels high, a map top of 90 and a pane top of 100, the frame starts at 100.
            EXPECT_EQ(frames[i].top, (top - mapTop) * h) << step << ": frame of pane " << panes[i];
            // The bottom is one full page below the top, not cut off at the last row as "last" is:
            // with 20 rows a page the same frame ends at 300.
            EXPECT_EQ(frames[i].bottom, (top + pane->GetCountPerPage() - mapTop) * h) << step;
            // The middle of the frame's width keeps the sample off its vertical sides and, with
            // two frames, takes each at its own place.
            const int x = static_cast<int>(frames[i].left + frames[i].right) / 2;
            if (frames[i].top < 0 || frames[i].top >= image.GetHeight())
                continue;
            EXPECT_EQ(painted::Pixel(image, x, static_cast<int>(frames[i].top)), wxColour(255, 0, 0))
                << step << ": the frame's top edge is drawn, pane " << panes[i];
            // Two pixels up clears the edge line itself. A frame at the very top of the map has
            // nothing above it to sample.
            const int above = static_cast<int>(frames[i].top) - 2;
            if (above >= 0) {
                EXPECT_NE(painted::Pixel(image, x, above), wxColour(255, 0, 0)) << step << ": nothing red above";
            }
        }
    }

    vd::AppServices services_;
};

TEST_F(MapsFollowPanes, TheMapShowsAndFramesThePageAfterEveryWayOfScrolling)
{
    vdMDIChildFrame* f = Session(false);
    CListCtrlText3Ex* left = f->TextView().GetPaneList(1);
    CListCtrlText3Ex* right = f->TextView().GetPaneList(2);
    ASSERT_GT(left->GetCountPerPage(), 5);
    // If all rows fitted, the map would never need to move and the checks below could not show
    // that it follows.
    ASSERT_GT(f->TextView().m_pList_Left->GetTotalCount(), f->TextView().m_pList_Left->GetCountPerPage())
        << "the map has to scroll";
    ExpectMapFrames(*f, {1}, "after the compare");

    // The steps run in this order and each starts where the one before stopped, so each must have
    // room to move: page up comes after the far thumb drag, and Home before the jump to the
    // bottom.
    struct Step {
        const char* name;
        std::function<void()> run;
    } steps[] = {
        {"wheel down on the left", [&] { Wheel(left, -3); }},
        {"thumb dragged far down on the right and released",
         [&] {
             Bar(right, wxEVT_SCROLLWIN_THUMBTRACK, 1500);
             Bar(right, wxEVT_SCROLLWIN_THUMBRELEASE, 1500);
         }},
        {"page up on the bar", [&] { Bar(left, wxEVT_SCROLLWIN_PAGEUP); }},
        {"page down key", [&] { for (int i = 0; i < 4; ++i) Key(left, WXK_PAGEDOWN); }},
        {"control and Home", [&] { Key(right, WXK_HOME, true); }},
        {"bottom of the bar", [&] { Bar(left, wxEVT_SCROLLWIN_BOTTOM); }},
    };
    int lastTop = left->GetTopIndex();
    for (const Step& step : steps) {
        step.run();
        Pump(std::chrono::milliseconds(20));
        EXPECT_NE(left->GetTopIndex(), lastTop) << step.name << " moved the panes";
        lastTop = left->GetTopIndex();
        EXPECT_EQ(right->GetTopIndex(), left->GetTopIndex()) << step.name;
        ExpectMapFrames(*f, {1}, step.name);
    }
    Screenshot("maps-follow-aligned");
}

TEST_F(MapsFollowPanes, RelationLinesFrameEachPaneAndRepaintTheLinks)
{
    vdMDIChildFrame* f = Session(true);
    CListCtrlText3Ex* left = f->TextView().GetPaneList(1);
    ASSERT_TRUE(f->TextView().m_pRelPane12);
    bool linksPainted = false;
    // The handler only watches: Skip passes the event on, so the relation pane still paints
    // itself.
    f->TextView().m_pRelPane12->Bind(wxEVT_PAINT, [&](wxPaintEvent& event) {
        linksPainted = true;
        event.Skip();
    });
    Pump(std::chrono::milliseconds(50));
    // Paints left over from opening the session have been drained by now, so from here the flag
    // can only be set by the scroll under test.
    linksPainted = false;

    Wheel(left, -20);
    Pump(std::chrono::milliseconds(50));
    EXPECT_GT(left->GetTopIndex(), 0);
    EXPECT_TRUE(linksPainted) << "the relation pane links the blocks now in view";
    ExpectMapFrames(*f, {1, 2}, "wheel in relation-lines mode");

    linksPainted = false;
    Bar(f->TextView().GetPaneList(2), wxEVT_SCROLLWIN_THUMBTRACK, 900);
    Pump(std::chrono::milliseconds(50));
    EXPECT_TRUE(linksPainted) << "after the thumb";
    ExpectMapFrames(*f, {1, 2}, "thumb in relation-lines mode");
    Screenshot("maps-follow-relation-lines");
}

TEST_F(MapsFollowPanes, WithoutSynchronisedScrollingAPaneScrollsAloneAndStillMovesTheFrame)
{
    services_.m_textView.m_bUseVSyncScroll = false;
    for (bool relationLines : {false, true}) {
        vdMDIChildFrame* f = Session(relationLines);
        const std::string mode = relationLines ? "relation lines" : "aligned";
        CListCtrlText3Ex* left = f->TextView().GetPaneList(1);
        CListCtrlText3Ex* right = f->TextView().GetPaneList(2);
        Wheel(left, -10);
        Bar(left, wxEVT_SCROLLWIN_PAGEDOWN);
        Pump(std::chrono::milliseconds(20));
        // Ten notches of three rows make 30, so a top beyond 30 shows that the page down counted
        // as well.
        EXPECT_GT(left->GetTopIndex(), 30) << mode;
        EXPECT_EQ(right->GetTopIndex(), 0) << mode << ": pane 2 stays where it was";
        ExpectMapFrames(*f, relationLines ? std::vector<int>{1, 2} : std::vector<int>{1}, mode);
        book_->DeletePage(static_cast<size_t>(book_->FindPage(f)));
        Pump();
    }
}

TEST_F(MapsFollowPanes, APressOnTheMapMovesThePanesToItsRow)
{
    for (bool relationLines : {false, true}) {
        vdMDIChildFrame* f = Session(relationLines);
        const std::string mode = relationLines ? "relation lines" : "aligned";
        CListCtrlDiffMap* map = f->TextView().m_pList_Left;
        ASSERT_TRUE(map && map->IsShown());
        // The press position is counted from the map's first visible row. It serves as a row
        // number too because the map has not been scrolled yet.
        const int row = map->GetCountPerPage() - 3; // far below the panes' first page
        wxMouseEvent press(wxEVT_LEFT_DOWN);
        press.m_x = map->GetClientSize().GetWidth() - 2; // the right half: pane 2 in relation-lines mode
        press.m_y = row * map->GetItemHeight() + 1;
        map->GetEventHandler()->ProcessEvent(press);
        Pump(std::chrono::milliseconds(20));
        for (int pane : {1, 2}) {
            CListCtrlText3Ex* list = f->TextView().GetPaneList(pane);
            EXPECT_GE(row, list->GetTopIndex()) << mode << ", pane " << pane;
            EXPECT_LT(row, list->GetTopIndex() + list->GetCountPerPage()) << mode << ", pane " << pane;
            EXPECT_EQ(list->GetLastSelectedItem(), row) << mode << ", pane " << pane;
        }
        // When aligned, the map stands for both panes and pane 1 stays active; with relation lines
        // its right half belongs to pane 2.
        EXPECT_EQ(f->TextView().GetActiveView(), relationLines ? 2 : 1) << mode;
        ExpectMapFrames(*f, relationLines ? std::vector<int>{1, 2} : std::vector<int>{1}, mode + " after the press");
        book_->DeletePage(static_cast<size_t>(book_->FindPage(f)));
        Pump();
    }
}

TEST_F(MapsFollowPanes, AWheelAfterAJumpMovesBothPanesFromWhereTheJumpLeftThem)
{
    // A jump (a press on a map, Find, a move to a difference) sets the tops from outside; the next wheel step
    // must measure its move from there. Aligned: the step lands on the top held from before the jump, so looks
    // like no move; relation lines: the step looks like a long move up, which the partner never follows down
    // (with the second block in view, as the first one keeps the tops equal anyway).
    struct Case {
        bool relationLines;
        // At three rows a notch, the aligned case goes to 30, jumps to 27 and steps back onto 30.
        // The relation case goes to 300, jumps to 180 and steps to 183, which against a stale 300
        // would be a move up of 117.
        int notches, jumpTo;
    } cases[] = {{false, -10, 27}, {true, -100, 180}};
    for (const Case& c : cases) {
        const std::string mode = c.relationLines ? "relation lines" : "aligned";
        vdMDIChildFrame* f = Session(c.relationLines, 600);
        CListCtrlText3Ex* lists[] = {f->TextView().GetPaneList(1), f->TextView().GetPaneList(2)};
        Wheel(lists[0], c.notches);
        Pump(std::chrono::milliseconds(20));
        ASSERT_EQ(lists[0]->GetTopIndex(), -3 * c.notches) << mode;
        ASSERT_EQ(lists[1]->GetTopIndex(), -3 * c.notches) << mode;
        // Both targets lie above the current page, so making the row visible brings it to the top;
        // a row below the page would not end up there. The asserts that follow hold this.
        for (CListCtrlText3Ex* list : lists)
            list->EnsureVisible(c.jumpTo, 0, 0);
        ASSERT_EQ(lists[0]->GetTopIndex(), c.jumpTo) << mode;
        ASSERT_EQ(lists[1]->GetTopIndex(), c.jumpTo) << mode;

        Wheel(lists[0], -1);
        Pump(std::chrono::milliseconds(20));
        EXPECT_EQ(lists[0]->GetTopIndex(), c.jumpTo + 3) << mode;
        EXPECT_EQ(lists[1]->GetTopIndex(), c.jumpTo + 3) << mode << ": pane 2 follows the step";
        book_->DeletePage(static_cast<size_t>(book_->FindPage(f)));
        Pump();
    }
}

// The session's flag and the configuration's are opposites: m_bShowScaledMap is true when
// ScrollMap() is false. The configuration is a shared instance, and the second toggle leaves it on
// the scrollable map.
TEST_F(MapsFollowPanes, TheMapKindSwitchesAndTheChoiceIsKept)
{
    vdMDIChildFrame* f = Session(false);
    ASSERT_FALSE(f->GetSessionDetails()->m_bShowScaledMap);
    f->TextView().ToggleScaledMap();
    Pump(std::chrono::milliseconds(100));
    EXPECT_TRUE(f->GetSessionDetails()->m_bShowScaledMap);
    EXPECT_FALSE(vdConfig::Instance()->ScrollMap());
    EXPECT_TRUE(f->TextView().m_pScaleMap_Left->IsShownOnScreen());
    EXPECT_FALSE(f->TextView().m_pList_Left->IsShownOnScreen());
    Screenshot("maps-scaled");

    f->TextView().ToggleScaledMap();
    Pump(std::chrono::milliseconds(100));
    EXPECT_FALSE(f->GetSessionDetails()->m_bShowScaledMap);
    EXPECT_TRUE(vdConfig::Instance()->ScrollMap());
    EXPECT_FALSE(f->TextView().m_pScaleMap_Left->IsShownOnScreen());
    EXPECT_TRUE(f->TextView().m_pList_Left->IsShownOnScreen());
    ExpectMapFrames(*f, {1}, "back on the scrollable map");
}

TEST_F(MapsFollowPanes, AShortPairLeavesNoUnpaintedMapBelowItsRows)
{
    vdMDIChildFrame* f = Session(false, 6);
    CListCtrlDiffMap* map = f->TextView().m_pList_Left;
    ASSERT_TRUE(map && map->IsShown());
    const wxSize size = map->GetClientSize();
    // Ensures that there is empty map below the six rows, since otherwise the test would have
    // nothing to look at.
    ASSERT_GT(size.GetHeight(), 6 * map->GetItemHeight() + 10);
    wxBitmap bitmap(size);
    wxMemoryDC dc(bitmap);
    // Magenta marks what PaintMap does not touch: any pixel it skips keeps this colour and fails
    // the comparison with the colour of matching text.
    dc.SetBackground(wxBrush(wxColour(255, 0, 255)));
    dc.Clear();
    map->PaintMap(dc);
    dc.SelectObject(wxNullBitmap);
    const wxImage image = bitmap.ConvertToImage();
    const wxColour match = kortaThemes::wxCol(painted::Colours().textCompare.matchText.bg_);
    // Samples both side edges, halfway down and on the last pixel row, so a fill that stops short
    // of the right or the bottom is noticed.
    for (int y : {size.GetHeight() / 2, size.GetHeight() - 1})
        for (int x : {0, size.GetWidth() - 1})
            EXPECT_EQ(painted::Pixel(image, x, y), match) << "x " << x << ", y " << y;
}

} // namespace
