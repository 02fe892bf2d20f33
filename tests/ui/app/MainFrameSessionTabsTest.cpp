// The main frame as it is built (its tabs' place, its icon, what it knows of the installed sibling programs and
// the language of its start page) and the session tabs' double click, which closes a session.
#include <gtest/gtest.h>

#include <wx/aui/auibook.h>
#include <wx/statusbr.h>
#include <wx/uiaction.h>

#include "app/ui/MainFrameToolCommands.h"
#include "app/ui/MainFrameStartPage.h"
#include "MainFrameFixture.h"
#include "support/FakeProgram.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"

namespace vdtest {
namespace {

class MainFrameSessionTabs : public MainFrameTest {
protected:
    // The notebook's tab control that shows the page.
    wxAuiTabCtrl* TabsOf(wxWindow* page) const
    {
        for (wxWindow* child : frame_->GetNotebook()->GetChildren())
            if (auto* tabs = dynamic_cast<wxAuiTabCtrl*>(child); tabs && tabs->IsShown())
                for (size_t i = 0; i < tabs->GetPageCount(); ++i)
                    if (tabs->GetPage(i).window == page)
                        return tabs;
        return nullptr;
    }
    // Where the page's tab is drawn, in screen coordinates.
    wxRect TabOnScreen(wxWindow* page) const
    {
        wxAuiTabCtrl* tabs = TabsOf(page);
        if (!tabs)
            return {};
        for (size_t i = 0; i < tabs->GetPageCount(); ++i)
            if (tabs->GetPage(i).window == page)
                return wxRect(tabs->ClientToScreen(tabs->GetPage(i).rect.GetTopLeft()), tabs->GetPage(i).rect.GetSize());
        return {};
    }
    // A double click of the mouse, through the display, at the point on screen. A press soon after a double
    // click (within twice the display's double-click time) would make it a triple click: that time passes first.
    static void DoubleClickAt(const wxPoint& where)
    {
        wxMilliSleep(1000);
        wxUIActionSimulator sim;
        sim.MouseMove(where);
        Pump();
        sim.MouseDblClick();
        Pump();
    }
};

TEST_F(MainFrameSessionTabs, ADoubleClickOnATabClosesItsSessionAfterItsSaveQuestion)
{
    StartFrame();
    TestSessionFrame* text = Open(3);
    TestSessionFrame* table = Open(8);
    ASSERT_TRUE(text && table);
    frame_->Raise();
    Pump();
    ASSERT_EQ(frame_->GetActiveSession(), table);
    // The tab bar places its tabs when it first draws them, which a busy machine may not have done yet.
    ASSERT_TRUE(PumpUntil([&] { return !TabOnScreen(table).IsEmpty(); }));
    const wxRect tableTab = TabOnScreen(table);

    // Beside the tabs nothing is closed and nothing asked.
    DoubleClickAt(wxPoint(tableTab.GetRight() + 60, tableTab.GetTop() + tableTab.height / 2));
    EXPECT_EQ(frame_->GetSessionsCount(), 2);
    EXPECT_EQ(table->m_savePrompts + text->m_savePrompts, 0);

    // A table asks about its unsaved changes; cancelled, it stays.
    table->m_saveAnswer = false;
    DoubleClickAt(tableTab.GetPosition() + wxPoint(tableTab.width / 2, tableTab.height / 2));
    ASSERT_TRUE(PumpUntil([&] { return table->m_savePrompts > 0; }));
    EXPECT_EQ(table->m_savePrompts, 1);
    EXPECT_EQ(frame_->GetSessionsCount(), 2);
    EXPECT_EQ(table->m_historyWrites, 0);

    // Answered, it goes and the other session is on top.
    table->m_saveAnswer = true;
    DoubleClickAt(tableTab.GetPosition() + wxPoint(tableTab.width / 2, tableTab.height / 2));
    ASSERT_TRUE(PumpUntil([&] { return frame_->GetSessionsCount() == 1; }));
    EXPECT_EQ(frame_->GetActiveSession(), text);
    EXPECT_FALSE(frame_->StartPage().IsNewSessionOptionShown());

    // The last session's tab: its files are asked about, and the start page takes the notebook's place.
    const wxRect textTab = TabOnScreen(text);
    ASSERT_FALSE(textTab.IsEmpty());
    DoubleClickAt(textTab.GetPosition() + wxPoint(textTab.width / 2, textTab.height / 2));
    ASSERT_TRUE(PumpUntil([&] { return frame_->GetSessionsCount() == 0; }));
    EXPECT_TRUE(frame_->StartPage().IsNewSessionOptionShown());
    EXPECT_EQ(frame_->GetStatusBar()->GetStatusText(4), "Nothing to compare");
}

TEST_F(MainFrameSessionTabs, ATabDoubleClickedWhileTheSessionRefusesToCloseKeepsIt)
{
    StartFrame();
    TestSessionFrame* session = Open(3);
    ASSERT_NE(session, nullptr);
    // The files could not be closed: the session keeps its tab.
    session->m_closeAnswer = false;
    wxAuiTabCtrl* tabs = TabsOf(session);
    ASSERT_NE(tabs, nullptr);
    // The tab has its place only once the notebook has laid its tabs out; a busy machine gets there later.
    ASSERT_TRUE(PumpUntil([&] { return tabs->GetPageCount() > 0 && !tabs->GetPage(0).rect.IsEmpty(); }));
    wxMouseEvent twice(wxEVT_LEFT_DCLICK);
    twice.SetPosition(tabs->GetPage(0).rect.GetPosition() + wxPoint(5, 5));
    twice.SetEventObject(tabs);
    tabs->GetEventHandler()->ProcessEvent(twice);
    Pump();
    EXPECT_EQ(session->m_savePrompts, 1);
    EXPECT_EQ(session->m_historyWrites, 1);
    EXPECT_EQ(frame_->GetSessionsCount(), 1);
    EXPECT_FALSE(session->m_dataDeleted);
}

TEST_F(MainFrameSessionTabs, SessionTabsStandAtTheBottomWhenTheSettingsSaySo)
{
    for (const bool onTop : {true, false}) {
        SCOPED_TRACE(onTop ? "tabs on top" : "tabs at the bottom");
        vdConfig::Instance()->SetShowSessionstabOnTheTop(onTop);
        StartFrame();
        TestSessionFrame* session = Open(3);
        ASSERT_NE(session, nullptr);
        const long style = frame_->GetNotebook()->GetWindowStyleFlag();
        EXPECT_EQ((style & wxAUI_NB_BOTTOM) != 0, !onTop);
        EXPECT_EQ((style & wxAUI_NB_TOP) != 0, onTop);
        wxAuiTabCtrl* tabs = TabsOf(session);
        ASSERT_NE(tabs, nullptr);
        const int tabsY = tabs->GetScreenRect().GetTop();
        const int pageY = session->GetScreenRect().GetTop();
        EXPECT_EQ(tabsY > pageY, !onTop) << "tabs at " << tabsY << ", page at " << pageY;
        DestroyFrame();
    }
}

TEST_F(MainFrameSessionTabs, TheFrameCarriesTheProgramsIconAndKnowsWhichSiblingsAreInstalled)
{
    TempDir programs;
    for (const bool editor : {false, true}) {
        SCOPED_TRACE(editor ? "editor installed" : "no editor");
        if (editor)
            WriteFakeProgram(programs.path(), "hvx");
        ScopedEnv path("PATH", programs.path().string() + ":/usr/bin:/bin");
        StartFrame();
        EXPECT_EQ(frame_->ToolCommands().m_bHVAvailable_, editor);
        EXPECT_FALSE(frame_->ToolCommands().m_bMGAvailable_);
        EXPECT_FALSE(frame_->ToolCommands().m_bCVAvailable_);
        ASSERT_TRUE(frame_->GetIcon().IsOk());
        EXPECT_EQ(frame_->GetIcon().GetWidth(), 32) << "at 100 % the icon is drawn from the 32-pixel picture";
        DestroyFrame();
    }
}

TEST_F(MainFrameSessionTabs, TheStartPageIsAskedForInTheUserInterfaceLanguage)
{
    struct Case {
        const char* locale;
        const char* query;
        int id;
    };
    // German is a language the machine has; the plain C locale reads as English.
    for (const Case& c : {Case{"de_DE.UTF-8", "?ln=de", 1031}, Case{"C", "?ln=en", 1033}}) {
        SCOPED_TRACE(c.locale);
        ScopedEnv all("LC_ALL", std::string(c.locale));
        ScopedEnv language("LANGUAGE", std::nullopt);
        StartFrame();
        EXPECT_TRUE(frame_->StartPage().GetStartPageAddress().EndsWith("welcome/vd_welcome.html" + wxString(c.query)))
            << frame_->StartPage().GetStartPageAddress();
        EXPECT_EQ(frame_->StartPage().GetVDLangId(), c.id);
        DestroyFrame();
    }
}

} // namespace
} // namespace vdtest
