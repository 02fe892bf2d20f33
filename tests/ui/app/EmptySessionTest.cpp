// A session opened without files, from the menus or the start page, fills its page at once: its panes, their
// path boxes and the drop-here panels are on screen at full size, with their invitations whole.
#include <gtest/gtest.h>

#include <wx/stattext.h>

#include "app/ui/MainFrameStartPage.h"
#include "SessionPageFixture.h"
#include "commands/CommandIds.h"
#include "foundation/compare/CompareMode.h"
#include "sessionframe/ui/TextCompareFrm.h"
#include "support/Screenshot.h"
#include "widgets/ui/VdxComboBox.h"

namespace vdtest {
namespace {

class EmptySession : public SessionPageTest {
protected:
    vdSessionPage* Current() const { return dynamic_cast<vdSessionPage*>(frame_->GetNotebook()->GetCurrentPage()); }
    static vdxTextCompareFrm* Pane(vdMDIChildFrame* f, int n)
    {
        return n == 1   ? f->TextView().m_pTxtCompareFrm1
               : n == 2 ? f->TextView().m_pTxtCompareFrm2
                        : f->TextView().m_pTxtCompareFrm3;
    }
    static wxWindow* DropHerePanel(vdxTextCompareFrm* pane)
    {
        for (wxWindow* child : pane->GetChildren())
            if (child->GetName() == "DropHere")
                return child;
        return nullptr;
    }
    // Each text of the panel is shown and needs no more room than it has: nothing of it is cut off.
    static void ExpectTextsWhole(wxWindow* panel, int pane)
    {
        int texts = 0;
        for (wxWindow* child : panel->GetChildren())
            if (auto* text = dynamic_cast<wxStaticText*>(child)) {
                ++texts;
                EXPECT_TRUE(text->IsShownOnScreen()) << "pane " << pane;
                EXPECT_LE(text->GetBestSize().x, text->GetSize().x) << "pane " << pane << ": " << text->GetLabel();
                EXPECT_LE(text->GetRect().GetRight(), panel->GetClientSize().x) << "pane " << pane;
            }
        EXPECT_EQ(texts, 2) << "pane " << pane << ": a heading and a hint";
    }
};

TEST_F(EmptySession, OpensAtFullSizeWithItsDropHerePanels)
{
    StartFrame();
    struct Case {
        const char* name;
        std::function<void()> open;
        int panes;
    };
    const Case cases[] = {
        {"two-way from the menu", [this] { Command(ID_SESSION_NEW_SESSION_TEXT_MODE); }, 2},
        {"three-way from the menu", [this] { Command(ID_SESSION_NEW_SESSION_TEXT_MODE_THREE_WAY); }, 3},
        {"two-way from the start page",
         [this] {
             frame_->StartPage().ShowNewSessionOption(true, false);
             frame_->StartPage().OnStartPageNavigation(frame_->StartPage().GetStartPageAddress() + "#1");
             Pump();
         },
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const size_t before = frame_->GetNotebook()->GetPageCount();
        c.open();
        ASSERT_EQ(frame_->GetNotebook()->GetPageCount(), before + 1);
        vdSessionPage* page = Current();
        ASSERT_NE(page, nullptr);
        vdMDIChildFrame* f = page->GetSessionFrame();
        Pump();

        // The session is the whole of its page, not a hidden corner of it.
        ASSERT_TRUE(f->IsShownOnScreen());
        EXPECT_EQ(f->GetSize(), page->GetClientSize());
        EXPECT_GT(page->GetClientSize().x, 400);
        EXPECT_GT(page->GetClientSize().y, 300);

        int widest = 0, narrowest = f->GetSize().x;
        for (int n = 1; n <= c.panes; ++n) {
            vdxTextCompareFrm* pane = Pane(f, n);
            wxWindow* panel = DropHerePanel(pane);
            ASSERT_NE(panel, nullptr) << "pane " << n;
            EXPECT_TRUE(panel->IsShownOnScreen()) << "pane " << n;
            EXPECT_TRUE(pane->GetFileCombo()->IsShownOnScreen()) << "pane " << n;
            // The panel fills its pane, which takes its share of the session's height.
            EXPECT_EQ(panel->GetSize(), pane->GetClientSize()) << "pane " << n;
            EXPECT_GT(pane->GetSize().y, f->GetSize().y * 3 / 4) << "pane " << n;
            widest = std::max(widest, pane->GetSize().x);
            narrowest = std::min(narrowest, pane->GetSize().x);
            ExpectTextsWhole(panel, n);
        }
        EXPECT_GT(narrowest * c.panes, f->GetSize().x * 3 / 4) << "the panes share the session's width";
        EXPECT_LE(widest - narrowest, 4);
        if (c.panes == 3)
            TakeScreenshot("empty-three-way-session");

        // Typing can start at once: pane 1's path box has the focus.
        vdxComboBox* focused = nullptr;
        EXPECT_TRUE(PumpUntil([&] { return f->PathBoxes().IsComboFocused(&focused); }));
        EXPECT_EQ(focused, Pane(f, 1)->GetFileCombo());
        // Every path box of the mode is empty; a pane the mode does not have has none to ask.
        for (int n = 1; n <= 3; ++n)
            EXPECT_EQ(f->PathBoxes().IsComboEmpty(n), n <= c.panes) << "pane " << n;
        EXPECT_FALSE(f->PathBoxes().IsComboEmpty(0));
        EXPECT_FALSE(page->HasInputPaths());
        // A path typed and not yet confirmed is the session's input when the program ends.
        Pane(f, c.panes)->GetFileCombo()->ChangeValue("/a/typed/path.txt");
        EXPECT_FALSE(f->PathBoxes().IsComboEmpty(c.panes));
        EXPECT_TRUE(page->HasInputPaths());
    }
}

// A mode switch on the command line with no files opens that mode's session as the menus do: empty, waiting for
// its files, with nothing said to have failed to load.
TEST_F(EmptySession, AModeSwitchWithoutFilesOpensItsSessionEmptyAndQuiet)
{
    struct Case {
        const char* option;
        int mode;
        int textPanes; // 0: the mode has no text panes
    };
    const Case cases[] = {
        {"-t", VD_MODE_TEXT, 2},   {"-3", VD_MODE_TEXT_3WAY, 3}, {"-tb", VD_MODE_TABLE, 0},
        {"-p", VD_MODE_BINARY_FAST, 0}, {"-d", VD_MODE_FOLDER, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.option);
        vdMDIChildFrame* f = OpenedFromCommandLine({c.option});
        ASSERT_NE(f, nullptr);
        frame_->Show();
        ASSERT_TRUE(Settle());
        EXPECT_EQ(f->GetCompareMode(), c.mode);
        EXPECT_TRUE(f->GetErrorNotice().empty()) << f->GetErrorNotice();
        if (f->m_pErrorNotice) {
            EXPECT_FALSE(f->m_pErrorNotice->IsShown()) << f->m_pErrorNotice->GetLabel();
        }
        for (int n = 1; n <= c.textPanes; ++n) {
            wxWindow* panel = DropHerePanel(Pane(f, n));
            ASSERT_NE(panel, nullptr) << "pane " << n;
            EXPECT_TRUE(panel->IsShownOnScreen()) << "pane " << n;
            EXPECT_TRUE(f->PathBoxes().IsComboEmpty(n)) << "pane " << n;
        }
        DestroyFrame();
    }
}

} // namespace
} // namespace vdtest
