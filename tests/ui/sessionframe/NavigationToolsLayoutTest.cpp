// The navigation tools of a text session's bars in each layout: one above the other every pane's address bar
// carries them and the go buttons hide; side by side the address bars lose them and the go buttons show. A real
// click on a pane bar's tools steps through the differences.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <wx/aui/auibar.h>
#include <wx/uiaction.h>

#include "SessionFrameFixture.h"
#include "foundation/compare/CompareMode.h"
#include "sessionframe/ui/TextCompareFrm.h"
#include "text/TextModes.h"
#include "widgets/ui/AddressBarTools.h"

namespace {

class NavigationToolsLayout : public SessionFrame {
protected:
    static std::vector<int> Ids(const wxAuiToolBar* bar)
    {
        std::vector<int> ids;
        for (size_t i = 0; i < bar->GetToolCount(); ++i)
            ids.push_back(bar->FindToolByIndex(static_cast<int>(i))->GetId());
        return ids;
    }
    static wxAuiToolBar* PaneTools(vdMDIChildFrame& f, int pane)
    {
        vdxTextCompareFrm* frame = pane == 1   ? f.TextView().m_pTxtCompareFrm1
                                   : pane == 2 ? f.TextView().m_pTxtCompareFrm2
                                               : f.TextView().m_pTxtCompareFrm3;
        return frame->GetPaneTools();
    }
    // Presses and releases the mouse over the middle of a tool, as a user does.
    static void Click(wxAuiToolBar* bar, int toolId)
    {
        const wxRect r = bar->GetToolRect(toolId);
        ASSERT_FALSE(r.IsEmpty()) << "tool " << toolId << " is not laid out";
        wxUIActionSimulator mouse;
        mouse.MouseMove(bar->ClientToScreen(wxPoint(r.x + r.width / 2, r.y + r.height / 2)));
        Pump(std::chrono::milliseconds(50));
        mouse.MouseClick();
        Pump(std::chrono::milliseconds(150));
    }
};

// Forty numbered lines; the second text changes lines 5 and 30.
std::string Lines(bool changed)
{
    std::string text;
    for (int i = 1; i <= 40; ++i)
        text += (changed && (i == 5 || i == 30) ? "changed " : "line ") + std::to_string(i) + "\n";
    return text;
}

TEST_F(NavigationToolsLayout, EachLayoutsBarsHoldTheirToolsAndSwitchingMovesThem)
{
    const std::vector<int> navigation{kToolGoNextDiff, kToolGoPrevDiff, kGoToolId};
    struct Case {
        int mode;
        int panes;
    } cases[] = {{VD_MODE_TEXT, 2}, {VD_MODE_TEXT_3WAY, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.panes);
        std::vector<std::string> texts{Lines(false), Lines(true)};
        if (c.panes == 3)
            texts.push_back(Lines(false));
        vdMDIChildFrame* f = Compared(c.mode, texts);
        for (bool vertical : {false, true, false}) {
            SCOPED_TRACE(vertical ? "side by side" : "one above the other");
            if (vertical)
                f->ViewVertical(false, 0, false);
            else
                f->ViewHorizontal(false, 0, false);
            Pump(std::chrono::milliseconds(50));
            ASSERT_EQ(f->GetVerticalMode(), vertical);
            // A two-way session makes no bar for its third pane.
            for (int pane = 1; pane <= c.panes; ++pane) {
                wxAuiToolBar* tools = PaneTools(*f, pane);
                EXPECT_EQ(Ids(tools), vertical ? std::vector<int>{} : navigation) << "pane " << pane;
                EXPECT_EQ(tools->IsShown(), !vertical) << "pane " << pane;
            }
            EXPECT_EQ(f->TextView().m_toolbarGoButtonTMS1->IsShown(), vertical);
            EXPECT_EQ(f->TextView().m_toolbarGoButtonTMS2->IsShown(), vertical && c.panes == 3);
            EXPECT_EQ(Ids(f->TextView().m_toolbarGoButtonTMS1), std::vector<int>{kGoToolId});
            Screenshot(std::string("navigation-tools-") + std::to_string(c.panes) + (vertical ? "-vertical" : "-horizontal"));
        }
    }
}

TEST_F(NavigationToolsLayout, ClickingAPaneBarsToolsStepsThroughTheDifferences)
{
    vdMDIChildFrame* f = Compared(VD_MODE_TEXT, {Lines(false), Lines(true)});
    f->ViewHorizontal(false, 0, false);
    Pump(std::chrono::milliseconds(100));
    CTextModes& tm = *f->GetTextModes();
    // Both bars send the same commands; the second pane's bar is used for the way back.
    Click(PaneTools(*f, 1), kToolGoNextDiff);
    EXPECT_EQ(tm.m_nActiveLine12, 4);
    Click(PaneTools(*f, 1), kToolGoNextDiff);
    EXPECT_EQ(tm.m_nActiveLine12, 29);
    Click(PaneTools(*f, 2), kToolGoPrevDiff);
    EXPECT_EQ(tm.m_nActiveLine12, 4);
}

} // namespace
