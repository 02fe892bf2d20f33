// Two text pane lists of a real compare: they paint the session's rows, and scrolling one by keys, wheel and
// thumb moves the other with it; a released thumb stays where it was dragged.
#include <gtest/gtest.h>

#include <string>

#include <wx/app.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>

#include "config/Config.h"
#include "support/ComparedTextPair.h"
#include "textview/ui/ListCtrlText3Ex.h"
#include "textview/ui/TextPaneSession.h"
#include "textview/VScrollStep.h"
#include "themes/ThemeLibrary.h"
#include "ThemedFrameTest.h"

using kortaThemes::ThemeLibrary;

namespace {

std::string Lines(int count, int changedEvery, const char* tag)
{
    std::string text;
    for (int i = 1; i <= count; ++i)
        text += "line " + std::to_string(i) + (i % changedEvery == 0 ? tag : "") + "\n";
    return text;
}

// A two-way session as the panes see it.
class TwoPaneSession : public TextPaneSession {
public:
    explicit TwoPaneSession(ComparedTextPair& pair)
    {
        state.mtw = &pair.session.front;
        state.file1 = state.file2 = true;
    }
    const vd::stTextPaneState* GetPaneState() override { return &state; }
    int GetScrollColumns(int) override { return 0; }
    const stSelDrawParams* GetRowSelection(int, int) override { return nullptr; }
    CListCtrlText3Ex* GetPaneList(int pane) override { return pane == 1 ? left : pane == 2 ? right : nullptr; }
    bool SyncVerticalScroll() override { return sync; }
    void SetActivePane(int pane) override { active = pane; }

    vd::stTextPaneState state;
    CListCtrlText3Ex* left = nullptr;
    CListCtrlText3Ex* right = nullptr;
    bool sync = true;
    int active = 0;
};

class TextPanes : public vdtest::ThemedFrameTest {
protected:
    TextPanes() : ThemedFrameTest("panes", wxSize(900, 500)) {}
    void MakePanes(TwoPaneSession& session, int rows)
    {
        session.left = new CListCtrlText3Ex(&session, frame_, kPaneList1Id, wxPoint(0, 0), wxSize(440, 460));
        session.right = new CListCtrlText3Ex(&session, frame_, kPaneList2Id, wxPoint(450, 0), wxSize(440, 460));
        unsigned char id = 0;
        for (CListCtrlText3Ex* list : {session.left, session.right}) {
            list->SetFrameID(id++);
            list->SetFontNew(wxFont(wxFontInfo(10).Family(wxFONTFAMILY_TELETYPE)), 0);
            list->SetDisplayColumnRuler(false);
            list->SetColumnWidth(0, 50);
            list->SetColumnWidth(1, 20);
            list->SetColumnWidth(2, 360);
            list->UpdateCountPerPage();
            list->SetItemCount(rows, false);
        }
        frame_->Show();
        wxTheApp->ProcessIdle();
    }
};

} // namespace

TEST_F(TextPanes, ScrollingOnePaneMovesTheOther)
{
    ComparedTextPair pair(Lines(300, 7, ""), Lines(300, 7, " changed"));
    ASSERT_TRUE(pair.compared);
    TwoPaneSession session(pair);
    MakePanes(session, 301);
    CListCtrlText3Ex* left = session.left;
    CListCtrlText3Ex* right = session.right;
    const int page = left->GetCountPerPage();
    ASSERT_GT(page, 5);

    struct Step {
        const char* name;
        CListCtrlText3Ex* scrolled;
        int code;
        int pos;
        unsigned char special;
        int top;
    } steps[] = {
        {"line down on the left", left, vd::VSCROLL_LINE_DOWN, 0, 0, 1},
        {"wheel three lines on the right", right, vd::VSCROLL_STEP_DOWN, 3, 1, 4},
        {"page down on the left", left, vd::VSCROLL_PAGE_DOWN, 0, 0, 4 + page},
        {"thumb dragged on the right", right, vd::VSCROLL_THUMB_TRACK, 120, 0, 120},
        {"thumb released", right, vd::VSCROLL_THUMB_RELEASE, 0, 0, 120},
        {"line up on the right", right, vd::VSCROLL_LINE_UP, 0, 0, 119},
        {"top", left, vd::VSCROLL_TOP, 0, 0, 0},
    };
    for (const Step& s : steps) {
        s.scrolled->OnVScrollAux(static_cast<unsigned>(s.code), static_cast<unsigned>(s.pos), nullptr, s.special);
        EXPECT_EQ(left->GetTopIndex(), s.top) << s.name;
        EXPECT_EQ(right->GetTopIndex(), s.top) << s.name;
        const bool released = s.code == vd::VSCROLL_THUMB_RELEASE; // the top did not change: no pane activated
        EXPECT_EQ(session.active, released ? 0 : s.scrolled == left ? 1 : 2) << s.name;
        session.active = 0;
    }

    // The toolkit's own scroll events take the same road.
    wxScrollWinEvent event(wxEVT_SCROLLWIN_LINEDOWN, 0, wxVERTICAL);
    left->ProcessWindowEvent(event);
    EXPECT_EQ(right->GetTopIndex(), 1);

    session.sync = false;
    left->OnVScrollAux(vd::VSCROLL_PAGE_DOWN, 0, nullptr, 0);
    EXPECT_EQ(left->GetTopIndex(), 1 + page);
    EXPECT_EQ(right->GetTopIndex(), 1) << "without synchronised scrolling the other pane stays";
}

TEST_F(TextPanes, PaintsTheSessionRowsAndSelectsLines)
{
    ComparedTextPair pair(Lines(40, 5, ""), Lines(40, 5, " changed"));
    ASSERT_TRUE(pair.compared);
    TwoPaneSession session(pair);
    MakePanes(session, 41);
    for (CListCtrlText3Ex* list : {session.left, session.right}) {
        wxBitmap bitmap(list->GetClientSize());
        wxMemoryDC dc(bitmap);
        const int drawn = list->PaintRows(dc);
        EXPECT_GE(drawn, list->GetCountPerPage()) << "the page";
        EXPECT_LE(drawn, list->GetCountPerPage() + 1) << "and at most the partly shown row";
    }
    session.left->SelectSingleLine(4, 0, false, false);
    EXPECT_EQ(session.left->GetItemState(4, 3), 3u);
    session.left->SelectSingleLine(6, 0, false, false);
    EXPECT_EQ(session.left->GetItemState(4, 3), 0u);
    EXPECT_EQ(session.left->GetLastSelectedItem(), 6);
}
