// The grounds a real session paints its rows on: a selected row as the active line or as the current
// difference of the active pair, the other marks a row's ground carries, and the maps' marks of differing lines.
#include <gtest/gtest.h>

#include <string>

#include "PaintedRows.h"
#include "SessionFrameFixture.h"
#include "foundation/compare/CompareMode.h"
#include "foundation/services/AppServices.h"
#include "foundation/ui/ToolkitColours.h"
#include "model/Merge3Mode.h"
#include "support/RecordingPrompt.h"
#include "textview/ScaleMap.h"
#include "textview/ui/ListCtrlDiffMap.h"
#include "textview/ui/ScaleDiffMap.h"
#include "text/TextModes.h"
#include "textview/ListRecords.h"
#include "textview/ui/ListCtrlText3Ex.h"

namespace {

using painted::Colours;
using painted::Paint;
using painted::Pixel;

class RowBackgrounds : public SessionFrame {
protected:
    RowBackgrounds() { vd::InstallAppServices(&services_); }
    ~RowBackgrounds() override { vd::InstallAppServices(nullptr); }
    // Moves to the next difference of the active pair and merges it from left to right.
    void MergeNext(vdMDIChildFrame& f)
    {
        CTextModes& tm = *f.GetTextModes();
        tm.SwitchPanes(1);
        tm.OnGoNext(false, false, false);
        tm.MergeLeftToRight(VD_MERGE_REPLACE, 0, {}, 0, 0, 0);
        tm.CompareAll();
        ASSERT_TRUE(WaitForResult(f));
        Pump(std::chrono::milliseconds(50));
    }
    // The ground of a row's number column.
    static wxColour NumberGround(CListCtrlText3Ex* list, int row)
    {
        const wxImage image = Paint(list);
        return Pixel(image, list->GetColumnWidth(0) - 3, row * list->GetItemHeight() + list->GetRulerHeight() + 1);
    }
    static int RowShowing(vdMDIChildFrame& f, int pane, const std::string& text)
    {
        for (int row = 0; row < f.TextView().GetPaneList(pane)->GetItemCount(false); ++row)
            if (RowText(f, pane, row) == text)
                return row;
        return -1;
    }
    static int ScaleMapClass(vdMDIChildFrame& f, int row)
    {
        int left = -1, right = -1;
        f.TextView().m_pScaleMap_Left->GetDiffInfo(row, row + 1, 1, left, right);
        return left;
    }

    vd::AppServices services_;
    vdtest::RecordingPrompt yes_{wxID_YES}; // merges are confirmed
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
        f->TextView().SwitchPanes(c.activePane, c.pair);
        tm.OnGoNext(false, false, false);
        Pump(std::chrono::milliseconds(20));
        CListCtrlText3Ex* middle = f->TextView().GetPaneList(2);
        for (int row : {1, 2}) {
            SelectOnly(middle, row);
            EXPECT_EQ(Ground(middle, row), row == 1 ? c.current : active) << "pair " << c.pair << ", row " << row;
        }
    }
}

TEST_F(RowBackgrounds, MergedLinesKeepTheMergedColourUntilTheirMergeIsTakenBack)
{
    vdMDIChildFrame* f = Compared(VD_MODE_TEXT, {"a\nx1\nb\nx2\nc\n", "a\ny1\nb\ny2\nc\n"});
    const auto& t = Colours().textCompare;
    const wxColour merged = kortaThemes::wxCol(t.mergedBlockBackground), match = kortaThemes::wxCol(t.matchText.bg_),
                   diff = kortaThemes::wxCol(t.differenceText.bg_);
    ASSERT_NE(merged, match);
    MergeNext(*f);
    MergeNext(*f);
    ASSERT_EQ(RowText(*f, 2, 1), "x1");
    ASSERT_EQ(RowText(*f, 2, 3), "x2");
    struct Step {
        const char* name;
        bool undo;
        wxColour row1, row3; // rows 1 and 3 held the two blocks; row 2 always matched
    } steps[] = {{"both merged", false, merged, merged}, {"the second merge taken back", true, merged, diff}};
    for (const Step& step : steps) {
        if (step.undo) {
            f->EditMergeUndo();
            f->GetTextModes()->CompareAll();
            ASSERT_TRUE(WaitForResult(*f));
            Pump(std::chrono::milliseconds(50));
            Paint(f->TextView().GetPaneList(1)); // the first repaint drops the block of the merge taken back
        }
        EXPECT_EQ(f->TextView().m_MergedList.Blocks().size(), step.undo ? 1u : 2u) << step.name;
        for (int pane = 1; pane <= 2; ++pane) {
            CListCtrlText3Ex* list = f->TextView().GetPaneList(pane);
            list->deselect_and_unfocus_all_items();
            EXPECT_EQ(Ground(list, 1), step.row1) << step.name << ", pane " << pane;
            EXPECT_EQ(Ground(list, 2), match) << step.name << ", pane " << pane;
            EXPECT_EQ(Ground(list, 3), step.row3) << step.name << ", pane " << pane;
        }
        EXPECT_EQ(ScaleMapClass(*f, 1), vd::kMapMerged) << step.name;
        EXPECT_EQ(ScaleMapClass(*f, 2), vd::kMapMatch) << step.name;
        // The scrollable map marks the merged line on the side of pane 1.
        CListCtrlDiffMap* map = f->TextView().m_pList_Left;
        const wxImage image = Paint(map);
        EXPECT_EQ(Pixel(image, 1, map->GetItemHeight() + 1), merged) << step.name;
        EXPECT_EQ(Pixel(image, 1, 2 * map->GetItemHeight() + 1), match) << step.name;
    }
    Screenshot("rows-merged-blocks");

    // Marking follows the option; saving forgets the blocks.
    services_.m_bMarkMergedBlocks = false;
    EXPECT_EQ(Ground(f->TextView().GetPaneList(1), 1), match) << "marking off";
    services_.m_bMarkMergedBlocks = true;
    f->ResetMergedBlocks();
    EXPECT_EQ(Ground(f->TextView().GetPaneList(1), 1), match) << "after the list was emptied";
}

TEST_F(RowBackgrounds, LinesAboveTheAlignmentPointsShowTheAlignedGutter)
{
    vdMDIChildFrame* f = Compared(VD_MODE_TEXT, {"p\nq\nr\ns\n", "1\n2\n3\n4\n5\n6\n"});
    CTextModes& tm = *f->GetTextModes();
    const auto& t = Colours().textCompare;
    const wxColour aligned = kortaThemes::wxCol(t.alignedBlockBackground), numbers = kortaThemes::wxCol(t.lineNumberPair.bg_);
    ASSERT_NE(aligned, numbers);
    CListCtrlText3Ex* left = f->TextView().GetPaneList(1);
    CListCtrlText3Ex* right = f->TextView().GetPaneList(2);

    // The first point waits for its partner: it alone is marked.
    f->TextView().SwitchPanes(1, 1);
    ASSERT_TRUE(f->GoToLine(2, 1));
    tm.Editing().AlignManually();
    Pump(std::chrono::milliseconds(20));
    left->deselect_and_unfocus_all_items();
    EXPECT_EQ(NumberGround(left, RowShowing(*f, 1, "q")), aligned) << "the waiting point";
    EXPECT_EQ(NumberGround(left, RowShowing(*f, 1, "p")), numbers);

    // With both points set the files are compared standing level there; every row above them is marked.
    f->TextView().SwitchPanes(2, 1);
    ASSERT_TRUE(f->GoToLine(5, 1));
    tm.Editing().AlignManually();
    ASSERT_TRUE(WaitForResult(*f));
    Pump(std::chrono::milliseconds(50));
    const int level = RowShowing(*f, 1, "q");
    ASSERT_EQ(RowShowing(*f, 2, "5"), level) << "the points stand level";
    ASSERT_GT(level, 1);
    Screenshot("rows-aligned");
    for (CListCtrlText3Ex* list : {left, right}) {
        list->deselect_and_unfocus_all_items();
        for (int row = 0; row < list->GetItemCount(false); ++row) {
            if (RowText(*f, list->Pane(), row) == "<filler>")
                continue; // filler rows stand for no line of the file
            EXPECT_EQ(NumberGround(list, row), row < level ? aligned : numbers) << "pane " << list->Pane() << ", row " << row;
        }
    }
}

// A dark theme's difference ground made darker again sits next to black: the maps' marks of differing lines
// could not be seen. They stand a shade apart in the direction that shows, and light themes keep theirs.
TEST_F(RowBackgrounds, TheMapsMarkDifferingLinesVisiblyInDarkAndLightThemes)
{
    for (const char* theme : {kortaThemes::ThemeLibrary::MIDNIGHT, kortaThemes::ThemeLibrary::MODERN_LIGHT}) {
        SCOPED_TRACE(theme);
        const bool dark = std::string(theme) == kortaThemes::ThemeLibrary::MIDNIGHT;
        kortaThemes::ThemeLibrary::Get().LoadDefaultThemes(theme);
        vdMDIChildFrame* f = Compared(VD_MODE_TEXT, {"a\nb\nc\nd\n", "a\nX\nc\nd\n"});
        const auto& t = Colours().textCompare;
        const wxColour ground = kortaThemes::wxCol(t.matchText.bg_), diff = kortaThemes::wxCol(t.differenceText.bg_);
        ASSERT_EQ(korta_util::IsLightColor(ground), !dark);

        // The scrollable map: row 1 differs, row 2 matches.
        CListCtrlDiffMap* list = f->TextView().m_pList_Left;
        const wxImage listImage = Paint(list);
        const int h = list->GetItemHeight();
        // The scaled map gives each of the few lines a pixel row of its own.
        CScaleDiffMap* scaled = f->TextView().m_pScaleMap_Left;
        ASSERT_TRUE(scaled);
        scaled->SetClientSize(16, 80);
        wxBitmap bitmap(16, 80);
        {
            wxMemoryDC dc(bitmap);
            scaled->PaintMap(dc);
        }
        const wxImage scaledImage = bitmap.ConvertToImage();
        struct Map {
            const char* name;
            wxColour mark, plain;
        } maps[] = {{"scrollable map", Pixel(listImage, 1, h + h / 2), Pixel(listImage, 1, 2 * h + h / 2)},
                    {"scaled map", Pixel(scaledImage, 4, 1), Pixel(scaledImage, 4, 2)}};
        for (const Map& m : maps)
            painted::ExpectMapMark(m.name, m.mark, m.plain, ground, diff);
        Screenshot(std::string("maps-marks-") + (dark ? "dark" : "light"));
        book_->DeletePage(static_cast<size_t>(book_->FindPage(f)));
        Pump();
    }
}

} // namespace
