// The scaled difference map of a real compare: pixel rows in the theme's colours where the lines differ, the
// red frame following the left pane's page, a click that jumps the panes, and nothing at all while busy.
#include <gtest/gtest.h>

#include <string>

#include <wx/app.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>

#include "TestTextSession.h"
#include "config/Config.h"
#include "foundation/ui/ToolkitColours.h"
#include "textview/ui/ScaleDiffMap.h"
#include "themes/CompareColours.h"
#include "themes/ThemeLibrary.h"
#include "themes/ui/ToolkitThemeValues.h"
#include "ThemedFrameTest.h"

using kortaThemes::ThemeLibrary;

// Builds two numbered texts that differ in chosen lines, compares them and checks single pixels of
// the map painted from the result. The fixture puts two pane lists and one map in a frame and
// hands the lists to the session double, through which the map finds the panes. Paint renders into
// a bitmap that the caller keeps, so a later partial repaint can be checked on top of an earlier
// full one. Expected colours are read from the theme, not written as numbers, except for the frame
// red and the past-the-end grey.
void PrintTo(const wxColour& colour, std::ostream* os);

namespace {

// `count` numbered lines; the right side changes the listed 0-based lines.
std::string Doc(int count, std::initializer_list<int> changed = {})
{
    std::string text;
    for (int i = 0; i < count; ++i) {
        bool change = false;
        for (int c : changed)
            change = change || c == i;
        // The text ends in a newline, which gives the view one more, empty row: Doc(199) makes 200
        // rows and Doc(999) makes 1000. The tests pass that larger number to MakeViews.
        text += "line " + std::to_string(i) + (change ? " changed" : "") + "\n";
    }
    return text;
}

constexpr int kMapHeight = 101; // 100 pixel rows drawn, the last stays background
constexpr int kMapWidth = 16;

class ScaleMap : public vdtest::ThemedFrameTest {
protected:
    ScaleMap() : ThemedFrameTest("map", wxSize(900, 500)) {}
    // Panes 1 and 2 of `rows` rows, 10 rows a page, and the left map beside pane 1.
    CScaleDiffMap* MakeViews(TestTextViewSession& session, int rows)
    {
        for (int pane = 1; pane <= 2; ++pane) {
            // The lists are children of the frame, which deletes them; the session only borrows
            // the pointers. Pane 1 starts at x 20 and pane 2 at 460, leaving the 16 pixels at the
            // left free for the map.
            auto* list = new CListCtrlText3Ex(&session, frame_, kPaneList1Id + pane - 1,
                                              wxPoint(20 + (pane - 1) * 440, 0), wxSize(420, 200));
            list->SetFrameID(static_cast<unsigned char>(pane - 1));
            // The font comes before the height, because the client height is computed as ten times
            // the item height; the count per page is then refreshed from that new size.
            list->SetFontNew(wxFont(wxFontInfo(10).Family(wxFONTFAMILY_TELETYPE)), 0);
            list->SetDisplayColumnRuler(false);
            list->SetClientSize(420, 10 * list->GetItemHeight());
            list->UpdateCountPerPage();
            list->SetItemCount(rows, false);
            session.lists[pane - 1] = list;
        }
        auto* map = new CScaleDiffMap(&session, frame_, kLeftScaleMapId, wxPoint(0, 0), wxSize(kMapWidth, kMapHeight));
        map->SetIsLeftMap(true);
        // Sets the client area itself, so that it has exactly the size of the bitmap from Canvas.
        map->SetClientSize(kMapWidth, kMapHeight);
        frame_->Show();
        wxTheApp->ProcessIdle();
        return map;
    }
    static wxImage Paint(CScaleDiffMap* map, wxBitmap& bitmap)
    {
        wxMemoryDC dc(bitmap);
        // Painting goes straight to a memory DC, so the result does not depend on a paint event or
        // on what is on screen.
        map->PaintMap(dc);
        // The bitmap has to be released from the DC before it is converted.
        dc.SelectObject(wxNullBitmap);
        return bitmap.ConvertToImage();
    }
    static wxBitmap Canvas()
    {
        wxBitmap bitmap(kMapWidth, kMapHeight);
        wxMemoryDC dc(bitmap);
        dc.SetBackground(wxBrush(wxColour(255, 0, 255))); // no theme colour: unpainted pixels show
        dc.Clear();
        return bitmap;
    }
    static wxColour Pixel(const wxImage& image, int x, int y)
    {
        return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
    }
    wxColour Match() { return kortaThemes::wxCol(Colours().textCompare.matchText.bg_); }
    // The map draws differences in a contrasting shade of the theme's difference background, so
    // the plain background colour would not match.
    wxColour Difference() { return korta_util::GetContrastingShade(kortaThemes::wxCol(Colours().textCompare.differenceText.bg_)); }

};

TEST_F(ScaleMap, PixelRowsShowTheLastLineTheyCover)
{
    // 200 lines on 100 pixel rows: row y covers lines 2y and 2y + 1 and shows line 2y + 1.
    ComparedTextPair pair(Doc(199), Doc(199, {51, 52, 53, 54, 55, 56, 57, 58, 59, 150, 171}));
    ASSERT_TRUE(pair.compared);
    TestTextViewSession session(pair);
    session.mergedLines = {100}; // real line 100 is row 99, the last line of pixel row 49
    CScaleDiffMap* map = MakeViews(session, 200);
    ASSERT_EQ(map->GetVirtCount(1), 200);
    wxBitmap bitmap = Canvas();
    wxImage image = Paint(map, bitmap);
    // If the theme gave both classes one colour, the checks below could not tell them apart.
    ASSERT_NE(Match(), Difference());

    struct Row {
        int y;
        wxColour colour;
        const char* why;
    } rows[] = {
        {24, Match(), "lines 48 and 49 match"},
        {25, Difference(), "line 51 differs"},
        {29, Difference(), "line 59 differs"},
        {30, Match(), "lines 60 and 61 match"},
        {75, Match(), "line 150 is hidden by line 151"},
        {85, Difference(), "line 171 is the last of its row"},
        {49, kortaThemes::wxCol(Colours().textCompare.mergedBlockBackground), "a merged line"},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(Pixel(image, 3, r.y), r.colour) << "left half of row " << r.y << ": " << r.why;
        EXPECT_EQ(Pixel(image, kMapWidth - 4, r.y), r.colour) << "right half of row " << r.y << ": " << r.why;
    }
    EXPECT_EQ(Pixel(image, 3, 100), Match()) << "the last pixel row stays background";
}

TEST_F(ScaleMap, FrameFollowsTheLeftPanesPage)
{
    ComparedTextPair pair(Doc(49), Doc(49, {30}));
    ASSERT_TRUE(pair.compared);
    TestTextViewSession session(pair);
    CScaleDiffMap* map = MakeViews(session, 50);
    const wxColour red(255, 0, 0);
    wxBitmap bitmap = Canvas();
    wxImage image = Paint(map, bitmap);
    // 50 lines on 100 rows: one row per line. The page of rows 0 to 9 is framed by rows 0 and 10.
    EXPECT_EQ(Pixel(image, 5, 0), red);
    EXPECT_EQ(Pixel(image, 5, 10), red);
    EXPECT_EQ(Pixel(image, 1, 5), red) << "left edge";
    EXPECT_EQ(Pixel(image, kMapWidth - 2, 5), red) << "right edge";
    EXPECT_EQ(Pixel(image, 5, 5), Match()) << "inside the frame";
    EXPECT_EQ(Pixel(image, 5, 60), Match()) << "past the end in a full paint";

    // The pane scrolls to row 25; the old frame's rows get their classes back, the new frame is drawn.
    session.lists[0]->EnsureVisible(25, 0, 0);
    // The top row is read back instead of assumed, since the list decides where row 25 lands. It
    // must be beyond 10, or the new frame could cover rows 0 and 10, which are checked for
    // restoration.
    const int top = session.lists[0]->GetTopIndex();
    ASSERT_GT(top, 10);
    {
        // Draws onto the bitmap that already holds the full paint, because this call updates the
        // frame and not the whole map. The block ends the DC before the bitmap is converted.
        wxMemoryDC dc(bitmap);
        map->setViewRgnText(&dc);
    }
    image = bitmap.ConvertToImage();
    EXPECT_EQ(Pixel(image, 5, 0), Match()) << "old frame top restored";
    EXPECT_EQ(Pixel(image, 5, 10), Match()) << "old frame bottom restored";
    EXPECT_EQ(Pixel(image, 5, top), red);
    EXPECT_EQ(Pixel(image, 5, top + 10), red);
    EXPECT_EQ(Pixel(image, 5, 30), Difference()) << "line 30 differs inside the new frame";

    // Scrolled to the end, the frame reaches past the document; moving away leaves grey rows there.
    session.lists[0]->EnsureVisible(49, 0, 0);
    {
        wxMemoryDC dc(bitmap);
        map->setViewRgnText(&dc);
        // Both updates share one DC and bitmap: the first leaves a frame reaching below row 49,
        // the second has to take it away again.
        session.lists[0]->EnsureVisible(0, 0, 0);
        map->setViewRgnText(&dc);
    }
    image = bitmap.ConvertToImage();
    // Differs on purpose from the full paint above, where a row past the end has the match colour.
    EXPECT_EQ(Pixel(image, 5, 50), wxColour(127, 127, 127)) << "row 50 is past the end";
    EXPECT_EQ(Pixel(image, 5, 45), Match());
}

TEST_F(ScaleMap, ClickJumpsThePanes)
{
    ComparedTextPair pair(Doc(999), Doc(999, {500}));
    ASSERT_TRUE(pair.compared);
    TestTextViewSession session(pair);
    CScaleDiffMap* map = MakeViews(session, 1000);

    // With 1000 lines on 100 pixel rows, a row stands for 10 lines: y 50 gives 500 and y 20 gives
    // 200. y 100 would give 1000, one past the last index, so 999 is expected. The order of the
    // cases matters, as the active pane carries over: the third click switches only because the
    // second left pane 2 active.
    struct Case {
        const char* name;
        int x, y;
        int clicked, partner, row;
        bool switched;
    } cases[] = {
        {"left half: pane 1", 2, 50, 1, 2, 500, false},
        {"right half: pane 2 becomes active", kMapWidth - 2, 20, 2, 1, 200, true},
        {"the last pixel row stays on the last line", 2, 100, 1, 2, 999, true},
    };
    for (const Case& c : cases) {
        // Only the records are cleared; the active view must survive from case to case.
        session.switches.clear();
        session.bottomLines.clear();
        wxMouseEvent click(wxEVT_LEFT_DOWN);
        click.SetPosition(wxPoint(c.x, c.y));
        click.SetEventObject(map);
        map->GetEventHandler()->ProcessEvent(click);
        EXPECT_EQ(session.activeView, c.clicked) << c.name;
        EXPECT_EQ(!session.switches.empty(), c.switched) << c.name;
        // The clicked pane is moved first and its partner second, both to the same row.
        EXPECT_EQ(session.bottomLines, (std::vector<std::pair<int, int>>{{c.clicked, c.row}, {c.partner, c.row}}))
            << c.name;
        for (int pane = 1; pane <= 2; ++pane) {
            CListCtrlText3Ex* list = session.lists[pane - 1];
            EXPECT_EQ(list->GetLastSelectedItem(), c.row) << c.name << ", pane " << pane;
            const int top = list->GetTopIndex();
            EXPECT_TRUE(c.row >= top && c.row < top + list->GetCountPerPage()) << c.name << ", pane " << pane;
        }
    }
    // This counter is not cleared between cases, so 3 means one update per click.
    EXPECT_EQ(session.relPaneUpdates, 3);
}

TEST_F(ScaleMap, PaintsNothingWhileBusyOrFiltered)
{
    ComparedTextPair pair(Doc(20), Doc(20, {3}));
    ASSERT_TRUE(pair.compared);
    TestTextViewSession session(pair);
    CScaleDiffMap* map = MakeViews(session, 21);
    const wxColour untouched(255, 0, 255);
    struct Case {
        const char* name;
        bool busy;
        int showFilter;
    } cases[] = {{"busy", true, 0}, {"differences only", false, 1}, {"matches only", false, 2}};
    for (const Case& c : cases) {
        session.busy = c.busy;
        session.state.showFilter = c.showFilter;
        wxBitmap bitmap = Canvas();
        wxImage image = Paint(map, bitmap);
        // Row 3 is a differing line and row 50 lies past the 21 lines, so neither content nor
        // background may be painted.
        EXPECT_EQ(Pixel(image, 5, 3), untouched) << c.name;
        EXPECT_EQ(Pixel(image, 5, 50), untouched) << c.name;
    }
    // Busy and filter are reset first, as the filter left by the last case would keep the map
    // unpainted. Row 3 then shows the match colour although its line differs.
    session.busy = false;
    session.state.showFilter = 0;
    session.state.file1 = false;
    wxBitmap bitmap = Canvas();
    wxImage image = Paint(map, bitmap);
    EXPECT_EQ(Pixel(image, 5, 3), Match()) << "without file 1 the map is plain";
}

} // namespace
