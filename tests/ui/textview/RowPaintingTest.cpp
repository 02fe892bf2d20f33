// Painting rows of a real compare with the built-in theme: the changed characters of a changed line carry the
// theme's difference colour at their measured positions and nowhere else; matching lines, the gutter and a
// selection get their own colours.
#include <gtest/gtest.h>

#include <string>

#include <wx/app.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/settings.h>

#include "config/Config.h"
#include "support/ComparedTextPair.h"
#include "textview/ui/ListCtrlWnd.h"
#include "textview/ui/UniDraw.h"
#include "themes/CompareColours.h"
#include "themes/ThemeLibrary.h"
#include "themes/ui/ToolkitThemeValues.h"
#include "ThemedFrameTest.h"

using kortaThemes::ThemeLibrary;

// Colours print as text in failure messages.
void PrintTo(const wxColour& colour, std::ostream* os) { *os << colour.GetAsString(wxC2S_HTML_SYNTAX); }

namespace {

// A pane list that paints its rows with the text row painter.
class PaneList : public CListCtrlWnd {
public:
    // Keeps a pointer to the state, not a copy, so the state must be alive at each paint, and a
    // change to it shows in the next one.
    PaneList(wxWindow* parent, const vd::stTextPaneState* state) : CListCtrlWnd(2, parent, 11023 + 0), state_(state) {}
    // Each row gets a new painter, while the buffers stay with the list and are handed from row to
    // row. The selection is passed only for selectionRow; its start value of -1 matches no row, so
    // nothing is selected until a test sets it.
    int DrawItemNew(vdxtagDRAWITEMSTRUCT* dis) override
    {
        CVDUniDraw painter(state_, buffers_);
        return painter.drawitem_Frame(0, dis, this, static_cast<int>(dis->itemID) == selectionRow ? &selection : nullptr, 0) ? 1 : 0;
    }
    void InvalidateItem(int) override { Refresh(); }
    int selectionRow = -1;
    stSelDrawParams selection;

private:
    const vd::stTextPaneState* state_;
    stRowPaintBuffers buffers_;
};

// Widths of the number and mark columns. The text column starts at 40 + 20 = 60, and its
// characters 5 pixels further in, at 65.
constexpr int kNumbers = 40, kMarks = 20;

class RowPainting : public vdtest::ThemedFrameTest {
protected:
    RowPainting() : ThemedFrameTest("rows", wxSize(700, 400), true) {}
    PaneList* MakePane(const vd::stTextPaneState& state, unsigned char frameId)
    {
        auto* list = new PaneList(frame_, &state);
        list->SetFrameID(frameId);
        list->SetFontNew(wxFont(wxFontInfo(11).Family(wxFONTFAMILY_TELETYPE)), 0);
        list->SetDisplayColumnRuler(false);
        // The height depends on the font set above. Ten rows are room enough for the five items,
        // so one paint covers them all.
        list->SetClientSize(660, 10 * list->GetItemHeight());
        list->SetColumnWidth(0, kNumbers);
        list->SetColumnWidth(1, kMarks);
        list->SetColumnWidth(2, 600);
        list->UpdateCountPerPage();
        list->SetItemCount(5, false);
        return list;
    }
    // Paints the list's page into a bitmap, as its paint handler would.
    wxImage Paint(PaneList* list)
    {
        wxBitmap bitmap(list->GetClientSize());
        wxMemoryDC dc(bitmap);
        dc.SetBackground(wxBrush(wxColour(255, 0, 255))); // no theme colour: unpainted areas show
        dc.Clear();
        // The count covers the whole list, so a row that was skipped fails here before any pixel
        // is looked at.
        EXPECT_EQ(list->PaintRows(dc), 5);
        // The bitmap has to be released from the drawing context before its pixels are read.
        dc.SelectObject(wxNullBitmap);
        return bitmap.ConvertToImage();
    }
    // The left edges of a line's source characters in the text cell, from the glyph widths of the list.
    std::vector<double> Positions(PaneList* list, const std::string& text)
    {
        vd::CDisplayLine line;
        line.Format(text.data(), static_cast<int>(text.size()), {});
        vd::CCharPositions positions;
        // The widths come from the list's own font, so the positions follow whichever typeface the
        // machine provides and no pixel numbers are fixed in the tests.
        positions.Measure(line, [list](wchar_t c) { return list->GetGlyphWidth(c, 4); });
        std::vector<double> x;
        // Runs one past the last character, so the result holds one edge more than there are
        // characters: "first line" gives 11 for 10. The callers rely on this when they read x[i +
        // 1] for the last character.
        for (int s = 0; s <= line.SourceCount(); ++s)
            x.push_back(kNumbers + kMarks + 5 + positions.PixelOfSource(line, s));
        return x;
    }
    static wxColour Pixel(const wxImage& image, int x, int y)
    {
        return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
    }

};

// The state points into the pair's session, so the pair must outlive it and any list that paints
// from it.
vd::stTextPaneState TwoWay(ComparedTextPair& pair)
{
    vd::stTextPaneState s;
    s.mtw = &pair.session.front;
    s.file1 = s.file2 = true;
    return s;
}

TEST_F(RowPainting, ChangedCharactersCarryTheDifferenceColour)
{
    const std::string left = "total = price * count;";
    const std::string right = "total = price * xyz;";
    ComparedTextPair pair("first line\n" + left + "\nlast line\n", "first line\n" + right + "\nlast line\n");
    ASSERT_TRUE(pair.compared);
    vd::stTextPaneState state = TwoWay(pair);
    const kortaThemes::Compare& c = Colours();
    const wxColour diff = kortaThemes::wxCol(c.textCompare.differenceText.bg_);
    const wxColour match = kortaThemes::wxCol(c.textCompare.matchText.bg_);
    ASSERT_NE(diff, match) << "the theme tells the two apart";

    // The changed range is half open. Both lines agree up to character 16; "count" fills 16 to 20
    // and "xyz" 16 to 18, and the semicolon after each matches again.
    struct Side {
        unsigned char frame;
        std::string text;
        std::size_t changedFrom, changedTo; // the differing word
    } sides[] = {{0, left, 16, 21}, {1, right, 16, 19}};
    for (const Side& side : sides) {
        PaneList* list = MakePane(state, side.frame);
        wxImage image = Paint(list);
        const int h = list->GetItemHeight();
        std::vector<double> x = Positions(list, side.text);
        const int y = h + 1; // row 1, above the glyphs
        for (std::size_t i = 0; i < side.text.size(); ++i) {
            // The middle of a character is sampled because the edges are fractions of a pixel, and
            // rounding at an edge could land on the neighbour's colour.
            int mid = static_cast<int>((x[i] + x[i + 1]) / 2);
            bool changed = i >= side.changedFrom && i < side.changedTo;
            EXPECT_EQ(Pixel(image, mid, y), changed ? diff : match)
                << "pane " << int(side.frame) + 1 << " character " << i << " '" << side.text[i] << "'";
        }
        // A matching row has no difference colour anywhere in its text.
        std::vector<double> first = Positions(list, "first line");
        for (std::size_t i = 0; i < 10; ++i)
            EXPECT_EQ(Pixel(image, static_cast<int>((first[i] + first[i + 1]) / 2), 1), match) << "row 0, " << i;
        // The number column.
        EXPECT_EQ(Pixel(image, kNumbers - 3, y), kortaThemes::wxCol(c.textCompare.lineNumberPair.bg_));
    }
}

TEST_F(RowPainting, AddedLineAndFillerRows)
{
    // The right side has a third line that the left lacks, which makes row 2 the one that differs.
    ComparedTextPair pair("a\nb\n", "a\nb\nnew line\n");
    ASSERT_TRUE(pair.compared);
    vd::stTextPaneState state = TwoWay(pair);
    const kortaThemes::Compare& c = Colours();
    const wxColour diff = kortaThemes::wxCol(c.textCompare.differenceText.bg_);
    const wxColour match = kortaThemes::wxCol(c.textCompare.matchText.bg_);
    // Row 2 is the added line on the right and its filler on the left: both differ, neither has marks. The
    // filler is hatched while empty lines are shown.
    struct Case {
        unsigned char frame;
        bool emptyLines;
        bool hatched;
    } cases[] = {{0, true, true}, {0, false, false}, {1, true, false}};
    for (const Case& k : cases) {
        // The list reads the state through its pointer while painting, so the switch has to be set
        // before Paint.
        state.emptyLines = k.emptyLines;
        PaneList* list = MakePane(state, k.frame);
        wxImage image = Paint(list);
        const int y = 2 * list->GetItemHeight() + 1;
        int diffPixels = 0, matchPixels = 0;
        // The stretch from 300 to 599 lies right of the short text, so glyph pixels don't disturb
        // the count of background colours.
        for (int x = 300; x < 600; ++x) {
            wxColour p = Pixel(image, x, y);
            diffPixels += p == diff;
            matchPixels += p == match;
        }
        // The two counts must add up to all 300 pixels; one pixel in another colour, such as the
        // bitmap's magenta, would make the sum fall short.
        EXPECT_EQ(diffPixels + matchPixels, 300) << int(k.frame) << ": painted in the row colours only";
        EXPECT_GT(diffPixels, 0) << int(k.frame);
        // Hatching mixes the match colour into the difference colour, so a plain row has no match
        // pixels at all.
        EXPECT_EQ(matchPixels > 0, k.hatched) << int(k.frame) << " empty lines " << k.emptyLines;
    }
}

TEST_F(RowPainting, SelectionUsesTheHighlightColours)
{
    const std::string text = "select some words";
    // Both sides are the same, so apart from the selection each character should have the match
    // colour.
    ComparedTextPair pair(text + "\n", text + "\n");
    ASSERT_TRUE(pair.compared);
    vd::stTextPaneState state = TwoWay(pair);
    PaneList* list = MakePane(state, 0);
    list->selectionRow = 0;
    // The end position is not included: 7 to 11 covers the characters 7, 8, 9 and 10, the word
    // "some", and the spaces on both sides keep the match colour.
    list->selection.nStartPos = 7;
    list->selection.nEndPos = 11;
    wxImage image = Paint(list);
    std::vector<double> x = Positions(list, text);
    // The selection takes its colour from the desktop's settings, not from the theme.
    const wxColour highlight = wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT);
    const wxColour match = kortaThemes::wxCol(Colours().textCompare.matchText.bg_);
    for (std::size_t i = 0; i < text.size(); ++i) {
        int mid = static_cast<int>((x[i] + x[i + 1]) / 2);
        EXPECT_EQ(Pixel(image, mid, 1), i >= 7 && i < 11 ? highlight : match) << i;
    }
}

TEST_F(RowPainting, ALineLongerThanItsCellStopsAtTheCellsEdge)
{
    // Two hundred wide letters are far more than a cell of 150 pixels can hold, so the text has to
    // be cut.
    const std::string text(200, 'W');
    ComparedTextPair pair(text + "\n", text + "\n");
    ASSERT_TRUE(pair.compared);
    vd::stTextPaneState state = TwoWay(pair);
    constexpr int kCellWidth = 150;
    // The text starts at 65 and the cell is taken to end at 215; the rest of the 660 pixel client
    // area is there to catch anything that runs over.
    const int cellLeft = kNumbers + kMarks + 5, cellEnd = cellLeft + kCellWidth;
    const wxColour match = kortaThemes::wxCol(Colours().textCompare.matchText.bg_);
    struct Case {
        const char* name;
        bool selected;
    };
    for (const Case c : {Case{"plain text", false}, Case{"selected to its end", true}}) {
        PaneList* list = MakePane(state, 0);
        list->SetColumnWidth(2, kCellWidth);
        if (c.selected) {
            list->selectionRow = 0;
            list->selection.nStartPos = 0;
            list->selection.nEndPos = static_cast<int>(text.size());
        }
        wxImage image = Paint(list);
        // The first count shows that the line was drawn at all; without it an empty row would pass
        // the check on the second.
        int inkInside = 0, outside = 0;
        for (int y = 0; y < list->GetItemHeight(); ++y) {
            // Every pixel that isn't the match background counts, whether it belongs to a letter
            // or to the selection's highlight.
            for (int x = cellLeft; x < cellEnd; ++x)
                inkInside += Pixel(image, x, y) != match;
            // The cell's right edge pixel is its own; past it the row keeps its background.
            for (int x = cellEnd + 2; x < list->GetClientSize().GetWidth(); ++x)
                outside += Pixel(image, x, y) != match;
        }
        EXPECT_GT(inkInside, 0) << c.name;
        EXPECT_EQ(outside, 0) << c.name;
        // Destroy deletes a child window at once, so the list must not be used after this, and the
        // next case starts without the old pane in the frame.
        list->Destroy();
    }
}

} // namespace
