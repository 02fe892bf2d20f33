// The views around the panes of a real text session: the scrollable map beside the panes and the line-detail
// pane under them exist once the session is built, so the controller has every window it works with, and they
// show or hide as the application's setting and the session's map kind say.
#include <gtest/gtest.h>

#include <cstdlib>

#include "PaintedRows.h"
#include "SessionFrameFixture.h"
#include "foundation/compare/CompareMode.h"
#include "foundation/services/AppServices.h"
#include "text/TextModes.h"
#include "textview/ui/ListCtrlDiffMap.h"
#include "textview/ui/ListCtrlText3Ex.h"
#include "textview/ui/VDScrollBar.h"

namespace {

class LineDetailPane : public SessionFrame {
protected:
    LineDetailPane() { vd::InstallAppServices(&services_); }
    ~LineDetailPane() override { vd::InstallAppServices(nullptr); }

    vdMDIChildFrame* Compared(int mode, int files)
    {
        const char* texts[] = {"a\nb\nc\n", "a\nB\nc\nd\n", "a\nb\nC\n"};
        return Compared(mode, std::vector<std::string>(texts, texts + files));
    }
    vdMDIChildFrame* Compared(int mode, const std::vector<std::string>& texts)
    {
        std::vector<std::wstring> paths;
        const int files = static_cast<int>(texts.size());
        for (int i = 0; i < files; ++i)
            paths.push_back(File(("in" + std::to_string(i + 1) + ".txt").c_str(), texts[static_cast<size_t>(i)]));
        vdMDIChildFrame* f = Open(mode, paths);
        book_->SetSelection(static_cast<size_t>(book_->FindPage(f)));
        f->GetSessionDetails()->m_bRelationLinesMode = false;
        f->GetSessionDetails()->m_bShowScaledMap = false;
        f->Compare(0);
        EXPECT_TRUE(WaitForResult(*f));
        Pump(std::chrono::milliseconds(100));
        return f;
    }

    vd::AppServices services_;
};

TEST_F(LineDetailPane, ControllerHasAllItsWindowsAndTheDetailLinesFollowTheSetting)
{
    for (bool shown : {true, false}) {
        SCOPED_TRACE(shown ? "line-detail pane shown" : "line-detail pane hidden");
        services_.m_textView.m_bShowAdditionalFrame = shown;
        vdMDIChildFrame* f = Compared(VD_MODE_TEXT, 2);
        CTextModes* tm = f->GetTextModes();
        ASSERT_NE(tm, nullptr);
        // Without these windows every navigation, merge and status request of the controller does nothing.
        EXPECT_EQ(tm->AllIsHere(1), 1);
        ASSERT_NE(f->TextView().m_pList_BT, nullptr);
        ASSERT_NE(f->TextView().m_pList_BB, nullptr);
        EXPECT_EQ(f->TextView().m_pList_BT->IsShown(), shown);
        EXPECT_EQ(f->TextView().m_pList_BB->IsShown(), shown);
        EXPECT_EQ(f->TextView().m_pList_BT->GetItemCount(false), shown ? 1 : 0);
        EXPECT_EQ(f->TextView().m_pList_BB->GetItemCount(false), shown ? 1 : 0);
        // A shown line of the pane is one row high and the pane makes room for it below the panes.
        if (shown) {
            EXPECT_GE(f->TextView().m_pList_BT->GetSize().GetHeight(), f->TextView().m_pList_BT->GetItemHeight());
            EXPECT_GT(f->TextView().m_pList_BB->GetPosition().y, f->TextView().m_pList_BT->GetPosition().y);
            EXPECT_GT(f->TextView().m_pTxtALFrm->GetPosition().y,
                      f->TextView().m_pList1->GetScreenPosition().y - f->GetScreenPosition().y);
        }
        // A two-way session has the left map only, one row per aligned row.
        ASSERT_NE(f->TextView().m_pList_Left, nullptr);
        EXPECT_EQ(f->TextView().m_pList_Right, nullptr);
        EXPECT_TRUE(f->TextView().m_pList_Left->IsShown());
        EXPECT_EQ(f->TextView().m_pList_Left->GetItemCount(false), f->TextView().m_pList1->GetItemCount(false));
        EXPECT_GT(f->TextView().m_pList_Left->GetSize().GetWidth(), 0);
        book_->DeletePage(static_cast<size_t>(book_->FindPage(f)));
        Pump(std::chrono::milliseconds(50));
    }
}

TEST_F(LineDetailPane, ThreeWaySessionHasTheRightMapAndTheScaledChoiceHidesBothLists)
{
    vdMDIChildFrame* f = Compared(VD_MODE_TEXT_3WAY, 3);
    CTextModes* tm = f->GetTextModes();
    ASSERT_NE(tm, nullptr);
    EXPECT_EQ(tm->AllIsHere(1), 1);
    ASSERT_NE(f->TextView().m_pList_Right, nullptr);
    EXPECT_TRUE(f->TextView().m_pList_Left->IsShown());
    EXPECT_TRUE(f->TextView().m_pList_Right->IsShown());
    // The map list stands right of the third pane.
    EXPECT_GT(f->TextView().m_pList_Right->GetScreenPosition().x, f->TextView().m_pList3->GetScreenRect().GetRight());

    f->GetSessionDetails()->m_bShowScaledMap = true;
    tm->UpdateControls(tm->m_bShowList_Left, tm->m_bShowList_Right, 0, 0, false);
    Pump(std::chrono::milliseconds(100));
    EXPECT_FALSE(f->TextView().m_pList_Left->IsShown());
    EXPECT_FALSE(f->TextView().m_pList_Right->IsShown());
}

TEST_F(LineDetailPane, TextColumnFollowsThePaneWidth)
{
    vdMDIChildFrame* f = Compared(VD_MODE_TEXT, 2);
    CListCtrlText3Ex* list = f->TextView().m_pList1;
    ASSERT_NE(list, nullptr);
    // Text is drawn only inside the text column: a column left at an earlier, narrower width cuts lines short.
    auto textColumnFills = [&] {
        const int columns = list->GetColumnWidth(0) + list->GetColumnWidth(1) + list->GetColumnWidth(2);
        return std::abs(columns - list->GetClientSize().GetWidth()) <= 1;
    };
    for (wxSize size : {wxSize(1200, 800), wxSize(700, 500)}) {
        top_->SetSize(size);
        top_->Layout();
        Pump(std::chrono::milliseconds(150));
        EXPECT_TRUE(textColumnFills()) << "frame " << size.x << " wide: text column " << list->GetColumnWidth(2)
                                       << " of a " << list->GetClientSize().GetWidth() << "-pixel list, gutter " << list->GetColumnWidth(0) << "+" << list->GetColumnWidth(1);
    }
}

TEST_F(LineDetailPane, ShowsTheCurrentLineOfEachFileWithItsChangedCharactersMarked)
{
    services_.m_textView.m_bShowAdditionalFrame = true;
    const std::string left = "total = price * count;", right = "total = price * xyz;";
    vdMDIChildFrame* f = Compared(VD_MODE_TEXT, {"alpha\n" + left + "\nend\n", "alpha\n" + right + "\nend\n"});
    CTextModes* tm = f->GetTextModes();
    ASSERT_NE(tm, nullptr);
    // Moving to the difference makes its line the current one of both files.
    tm->OnGoNext(false, false, false);
    Pump(std::chrono::milliseconds(50));
    Screenshot("line-detail");

    const kortaThemes::Compare& c = painted::Colours();
    const wxColour diff = kortaThemes::wxCol(c.textCompare.differenceText.bg_);
    const wxColour match = kortaThemes::wxCol(c.textCompare.matchText.bg_);
    ASSERT_NE(diff, match);
    struct Row {
        CListCtrlText3Ex* list;
        std::string text;
        std::size_t changedFrom, changedTo;
    } rows[] = {{f->TextView().m_pList_BT, left, 16, 21}, {f->TextView().m_pList_BB, right, 16, 19}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        const wxImage image = painted::Paint(row.list);
        const int left = row.list->GetColumnWidth(0) + 3;
        const std::vector<int> x = painted::Middles(row.list, row.text, left);
        const int y = 1; // above the glyphs
        for (std::size_t i = 0; i < x.size(); ++i) {
            const bool changed = i >= row.changedFrom && i < row.changedTo;
            EXPECT_EQ(painted::Pixel(image, x[i], y), changed ? diff : match) << "character " << i << " '" << row.text[i] << "'";
        }
        // The number column shows the line's number: ink on the number band.
        const wxColour band = kortaThemes::wxCol(c.textCompare.lineNumberPair.bg_);
        EXPECT_GT(painted::Ink(image, wxRect(0, 0, row.list->GetColumnWidth(0), row.list->GetItemHeight()), band), 0);
    }

    // A click on a row of either pane makes that row the current line of both files.
    for (CListCtrlText3Ex* list : {f->TextView().m_pList2, f->TextView().m_pList1}) {
        const int row = list == f->TextView().m_pList2 ? 0 : 2;
        wxMouseEvent click(wxEVT_LEFT_DOWN);
        click.SetPosition(wxPoint(40, list->GetRulerHeight() + row * list->GetItemHeight() + 2));
        list->GetEventHandler()->ProcessEvent(click);
        for (bool top : {true, false}) {
            vd::stLineDetail detail;
            ASSERT_TRUE(f->TextView().GetLineDetail(top, detail));
            EXPECT_EQ(detail.line, row + 1) << (top ? "upper" : "lower") << " line after a click on pane " << list->Pane();
        }
    }

    // The pane's own bar scrolls both rows: on a long line, the first character shown is the one scrolled to.
    ASSERT_NE(f->TextView().m_pScrollB, nullptr);
    const std::string prefix(200, 'p');
    vdMDIChildFrame* g = Compared(VD_MODE_TEXT, {prefix + " count\n", prefix + " xyz\n"});
    g->GetTextModes()->OnGoNext(false, false, false);
    Pump(std::chrono::milliseconds(50));
    ASSERT_GT(g->TextView().m_pScrollB->GetRange(), 200);
    // Scrolled 150 columns on, the changed word stands 51 columns from the left edge; unscrolled, a 'p' does.
    const std::string line = prefix + " count";
    for (int column : {0, 150}) {
        g->TextView().m_pScrollB->SetThumbPosition(column);
        ASSERT_EQ(g->TextView().m_pScrollB->GetThumbPosition(), column);
        for (CListCtrlText3Ex* list : {g->TextView().m_pList_BT, g->TextView().m_pList_BB}) {
            const wxImage image = painted::Paint(list);
            const std::vector<int> x = painted::Middles(list, line.substr(static_cast<size_t>(column), 60),
                                                        list->GetColumnWidth(0) + 3);
            EXPECT_EQ(painted::Pixel(image, x[51], 1), column == 0 ? match : diff) << "scrolled to column " << column;
            EXPECT_EQ(painted::Pixel(image, x[10], 1), match) << "scrolled to column " << column;
        }
    }

    // With the setting off the rows paint nothing of the line.
    services_.m_textView.m_bShowAdditionalFrame = false;
    f->TextView().m_pScrollB->SetThumbPosition(0);
    const wxImage off = painted::Paint(f->TextView().m_pList_BT);
    EXPECT_EQ(painted::Pixel(
                  off,
                  painted::Middles(f->TextView().m_pList_BT, left, f->TextView().m_pList_BT->GetColumnWidth(0) + 3)[16],
                  f->TextView().m_pList_BT->GetItemHeight() / 2),
              wxColour(255, 0, 255));
}

TEST_F(LineDetailPane, ALineShownWithoutItsNumberStillShowsItsBookmark)
{
    services_.m_textView.m_bShowAdditionalFrame = true;
    vdMDIChildFrame* f = Compared(VD_MODE_TEXT, {"a\nb\nc\n", "a\nb\nnew\nc\n"});
    const wxColour band = kortaThemes::wxCol(painted::Colours().textCompare.lineNumberPair.bg_);
    const wxColour label(255, 255, 188);
    // The number column of the upper line: its ground and whether a number stands on it.
    auto numberColumn = [&](bool& inked) {
        CListCtrlText3Ex* list = f->TextView().m_pList_BT;
        const wxImage image = painted::Paint(list);
        const wxColour ground = painted::Pixel(image, list->GetColumnWidth(0) - 2, 1);
        inked = painted::Ink(image, wxRect(0, 0, list->GetColumnWidth(0) - 4, list->GetItemHeight()), ground) > 0;
        return ground;
    };
    auto clickRow = [&](int pane, int row) {
        CListCtrlText3Ex* list = f->TextView().GetPaneList(pane);
        wxMouseEvent click(wxEVT_LEFT_DOWN);
        click.SetPosition(wxPoint(40, list->GetRulerHeight() + row * list->GetItemHeight() + 2));
        list->GetEventHandler()->ProcessEvent(click);
        Pump(std::chrono::milliseconds(20));
    };
    clickRow(1, 1);
    f->TextView().GetPaneList(1)->OnAddBookmark(); // line 2 of file 1
    ASSERT_EQ(f->m_BookmarksList.count(), 1);

    struct Case {
        const char* name;
        int pane, row;
        int line; // the upper line's current line
        wxColour ground;
        bool number;
    } cases[] = {
        {"the bookmarked line", 1, 1, 2, label, true},
        {"the row opposite the new line: line 2 stands for it, unnumbered", 2, 2, 2, label, false},
        {"a line without a bookmark", 1, 0, 1, band, true},
    };
    for (const Case& c : cases) {
        clickRow(c.pane, c.row);
        vd::stLineDetail detail;
        ASSERT_TRUE(f->TextView().GetLineDetail(true, detail)) << c.name;
        ASSERT_EQ(detail.line, c.line) << c.name;
        bool inked = false;
        EXPECT_EQ(numberColumn(inked), c.ground) << c.name;
        EXPECT_EQ(inked, c.number) << c.name;
    }
}

} // namespace
