// The views around the panes of a real text session: the scrollable map beside the panes and the line-detail
// pane under them exist once the session is built, so the controller has every window it works with, and they
// show or hide as the application's setting and the session's map kind say.
#include <gtest/gtest.h>

#include <cstdlib>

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
        std::vector<std::wstring> paths;
        const char* texts[] = {"a\nb\nc\n", "a\nB\nc\nd\n", "a\nb\nC\n"};
        for (int i = 0; i < files; ++i)
            paths.push_back(File(("in" + std::to_string(i + 1) + ".txt").c_str(), texts[i]));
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
        ASSERT_NE(f->m_pList_BT, nullptr);
        ASSERT_NE(f->m_pList_BB, nullptr);
        EXPECT_EQ(f->m_pList_BT->IsShown(), shown);
        EXPECT_EQ(f->m_pList_BB->IsShown(), shown);
        EXPECT_EQ(f->m_pList_BT->GetItemCount(false), shown ? 1 : 0);
        EXPECT_EQ(f->m_pList_BB->GetItemCount(false), shown ? 1 : 0);
        // A shown line of the pane is one row high and the pane makes room for it below the panes.
        if (shown) {
            EXPECT_GE(f->m_pList_BT->GetSize().GetHeight(), f->m_pList_BT->GetItemHeight());
            EXPECT_GT(f->m_pList_BB->GetPosition().y, f->m_pList_BT->GetPosition().y);
            EXPECT_GT(f->m_pTxtALFrm->GetPosition().y, f->m_pList1->GetScreenPosition().y - f->GetScreenPosition().y);
        }
        // A two-way session has the left map only, one row per aligned row.
        ASSERT_NE(f->m_pList_Left, nullptr);
        EXPECT_EQ(f->m_pList_Right, nullptr);
        EXPECT_TRUE(f->m_pList_Left->IsShown());
        EXPECT_EQ(f->m_pList_Left->GetItemCount(false), f->m_pList1->GetItemCount(false));
        EXPECT_GT(f->m_pList_Left->GetSize().GetWidth(), 0);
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
    ASSERT_NE(f->m_pList_Right, nullptr);
    EXPECT_TRUE(f->m_pList_Left->IsShown());
    EXPECT_TRUE(f->m_pList_Right->IsShown());
    // The map list stands right of the third pane.
    EXPECT_GT(f->m_pList_Right->GetPosition().x, f->m_pList3->GetScreenPosition().x - f->GetScreenPosition().x);

    f->GetSessionDetails()->m_bShowScaledMap = true;
    tm->UpdateControls(tm->m_bShowList_Left, tm->m_bShowList_Right, 0, 0, false);
    Pump(std::chrono::milliseconds(100));
    EXPECT_FALSE(f->m_pList_Left->IsShown());
    EXPECT_FALSE(f->m_pList_Right->IsShown());
}

TEST_F(LineDetailPane, TextColumnFollowsThePaneWidth)
{
    vdMDIChildFrame* f = Compared(VD_MODE_TEXT, 2);
    CListCtrlText3Ex* list = f->m_pList1;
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

} // namespace
