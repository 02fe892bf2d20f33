// The frame's window events: activation, the session on top laid out again after a resize, and the toggles
// between a text pane's text and its file shown as a web page.
#include "SessionPageFixture.h"
#include "commands/CommandIds.h"
#include "foundation/paths/FileUrl.h"
#include "sessionframe/ui/TextCompareFrm.h"
#include "sessionframe/ui/WebView.h"
#include "folders/ui/VDTreeCtrlEx.h"
#include "sessionframe/ui/folder/FolderView.h"

#include <gtk/gtk.h>

#include <functional>
#include <map>

namespace vdtest {
namespace {

class MainFrameWindowEvents : public SessionPageTest {
protected:
    static vdxTextCompareFrm* Pane(vdMDIChildFrame* f, int n)
    {
        return n == 1   ? f->TextView().m_pTxtCompareFrm1
               : n == 2 ? f->TextView().m_pTxtCompareFrm2
                        : f->TextView().m_pTxtCompareFrm3;
    }
    // The toggle command's state as the menu would show it.
    std::pair<bool, bool> ToggleState(int pane)
    {
        bool checked = true;
        const bool enabled = frame_->UpdateBrowserView(checked, pane);
        return {enabled, checked};
    }
    void Toggle(int pane) { Command(ID_VIEW_TOGGLE_BROWSER_VIEW1 + pane - 1); }
    void Resize(const wxSize& size)
    {
        frame_->SetSize(size);
        // The frame takes the size it is given at once, its windows only when the X server's answer is in: under
        // load that comes after a pump or two, and the windows would still be where the last size put them.
        GtkWidget* window = frame_->GetHandle();
        EXPECT_TRUE(PumpUntil([&] {
            return frame_->GetSize() == size && gtk_widget_get_allocated_width(window) == size.x &&
                   gtk_widget_get_allocated_height(window) == size.y;
        })) << "the frame's windows took its size";
        Pump();
    }
    // A compared two-way session on top, in a frame of 1200 x 800.
    vdMDIChildFrame* OpenSplitSession()
    {
        const std::string a = Write("a.txt", "one\ntwo\nthree\n");
        const std::string b = Write("b.txt", "one\nTWO\nthree\n");
        vdSessionPage* page = nullptr;
        if (!OpenCompared({a, b}, page))
            return nullptr;
        Resize(wxSize(1200, 800));
        return page->GetSessionFrame();
    }
};

TEST_F(MainFrameWindowEvents, ActivationIsKeptUnlessAMessageBoxHoldsIt)
{
    StartFrame();
    struct Row {
        int hold;
        bool active;
        bool before;
        bool after;
    };
    const Row rows[] = {{0, true, false, true}, {0, false, true, false}, {1, true, false, false}};
    for (const Row& row : rows) {
        // The last activation the frame took stands for before.
        services_.m_iDisableOnActivate = 0;
        wxActivateEvent previous(wxEVT_ACTIVATE, row.before);
        frame_->GetEventHandler()->ProcessEvent(previous);
        ASSERT_EQ(frame_->IsActiveForCommands(), row.before);
        services_.m_iDisableOnActivate = row.hold;
        wxActivateEvent event(wxEVT_ACTIVATE, row.active);
        frame_->GetEventHandler()->ProcessEvent(event);
        EXPECT_EQ(frame_->IsActiveForCommands(), row.after) << "hold " << row.hold << " active " << row.active;
    }
    services_.m_iDisableOnActivate = 0;
}

TEST_F(MainFrameWindowEvents, AResizedSessionAreaKeepsAMaximisedPaneMaximised)
{
    vdMDIChildFrame* session = OpenSplitSession();
    ASSERT_NE(session, nullptr);
    const int even = Pane(session, 2)->GetSize().x - Pane(session, 1)->GetSize().x;
    EXPECT_LE(std::abs(even), 4) << "the panes share the width";
    // Marked maximised, as a stored layout leaves it; the new size is what lays it out.
    session->TextView().m_bPane2 = 1;
    Resize(wxSize(1100, 760));
    EXPECT_GT(Pane(session, 2)->GetSize().x, 2 * Pane(session, 1)->GetSize().x);
    EXPECT_EQ(session->TextView().m_bPane2, 1);
    // Without the mark the split layout comes back at the next size.
    session->TextView().m_bPane2 = 0;
    Resize(wxSize(1200, 800));
    EXPECT_LE(std::abs(Pane(session, 2)->GetSize().x - Pane(session, 1)->GetSize().x), 4);
}

// The compare-state icon keeps to the bar's right end whichever way the frame is resized: left where the old
// size put it, it would cover the statistics or float in the middle of the bar.
TEST_F(MainFrameWindowEvents, TheStatusIconFollowsTheBarsRightEndOnResize)
{
    vdMDIChildFrame* session = OpenSplitSession();
    ASSERT_NE(session, nullptr);
    wxStatusBar* bar = frame_->GetStatusBar();
    ASSERT_NE(bar, nullptr);
    wxWindow* icon = wxWindow::FindWindowById(29989, bar);
    ASSERT_NE(icon, nullptr);
    for (const wxSize& size : {wxSize(1400, 850), wxSize(1100, 760), wxSize(1200, 800)}) {
        Resize(size);
        EXPECT_TRUE(PumpUntil([&] { return icon->GetRect().GetRight() + 1 == bar->GetSize().x; }))
            << size.x << " wide: icon ends at " << icon->GetRect().GetRight() + 1 << " in a bar of "
            << bar->GetSize().x;
    }
}

TEST_F(MainFrameWindowEvents, ASizeEventThatChangesNothingLaysNothingOutAgain)
{
    vdMDIChildFrame* session = OpenSplitSession();
    ASSERT_NE(session, nullptr);
    // The window system confirms the session area's size once more, as it does after the first map.
    auto confirmSize = [this] {
        wxWindow* area = frame_->GetClientWindow();
        wxSizeEvent same(area->GetSize(), area->GetId());
        same.SetEventObject(area);
        area->GetEventHandler()->ProcessEvent(same);
        Pump();
    };
    const wxSize laidOut = Pane(session, 1)->GetSize();
    Pane(session, 1)->SetSize(wxSize(laidOut.x / 2, laidOut.y));
    confirmSize();
    EXPECT_EQ(Pane(session, 1)->GetSize().x, laidOut.x / 2) << "nothing to lay out again";
    // A maximised pane marked since is laid out at the same size.
    session->TextView().m_bPane2 = 1;
    confirmSize();
    EXPECT_GT(Pane(session, 2)->GetSize().x, 2 * Pane(session, 1)->GetSize().x);
    session->TextView().m_bPane2 = 0;
    confirmSize();
    EXPECT_LE(std::abs(Pane(session, 2)->GetSize().x - Pane(session, 1)->GetSize().x), 4);
}

TEST_F(MainFrameWindowEvents, ANewFolderSessionIsWhereALayoutAtItsSizePutsIt)
{
    StartFrame();
    Resize(wxSize(1200, 800));
    // Its first re-layout, queued by the size events of its making, lays nothing out again.
    vdMDIChildFrame* session = NewSession(ID_SESSION_NEW_SESSION_FOLDER);
    ASSERT_TRUE(session && session->GetSessionDetails());
    auto placement = [session] {
        std::map<wxWindow*, wxRect> placed;
        std::function<void(wxWindow*)> collect = [&](wxWindow* w) {
            placed[w] = w->GetRect();
            for (wxWindow* child : w->GetChildren())
                collect(child);
        };
        collect(session);
        return placed;
    };
    const std::map<wxWindow*, wxRect> first = placement();
    wxWindow* tree = session->View<vdFolderView>().FolderTree(1);
    ASSERT_GT(tree->GetSize().x, 100);
    // A real resize lays the session out...
    Resize(wxSize(1100, 760));
    EXPECT_LT(tree->GetSize().x, first.at(tree).width);
    // ...and back at the first size, laid out in full, every child is where the skipped layout left it.
    Resize(wxSize(1200, 800));
    const std::map<wxWindow*, wxRect> again = placement();
    ASSERT_EQ(again.size(), first.size());
    for (const auto& [w, rect] : first)
        EXPECT_EQ(again.at(w), rect) << wxString(w->GetClassInfo()->GetClassName());
}

TEST_F(MainFrameWindowEvents, ATextPaneTogglesBetweenItsTextAndItsFileAsAPage)
{
    const std::string a = Write("a.html", "<html><body><p>first</p></body></html>\n");
    const std::string b = Write("b.html", "<html><body><p>second</p></body></html>\n");
    vdSessionPage* page = nullptr;
    ASSERT_NE(OpenCompared({a, b}, page), nullptr);
    vdMDIChildFrame* session = page->GetSessionFrame();
    // A two-way session has no third file to show.
    EXPECT_EQ(ToggleState(3), std::make_pair(false, false));
    EXPECT_EQ(ToggleState(1), std::make_pair(true, false));

    Toggle(1);
    vdxTextCompareFrm* pane = Pane(session, 1);
    ASSERT_TRUE(pane->IsBrowserViewShown()) << "no browser engine for the view";
    EXPECT_EQ(pane->GetBrowserView()->GetId(), 1415);
    // The view knows the pane's file as the one page it shows.
    EXPECT_EQ(pane->GetBrowserView()->GetPageAddress(), korta_util::FileUrlFromPath(wxString::FromUTF8(a)));
    EXPECT_EQ(session->TextView().WebViews().m_btViewInBrowser, 1);
    EXPECT_EQ(ToggleState(1), std::make_pair(true, true));
    EXPECT_EQ(ToggleState(2), std::make_pair(true, false));
    EXPECT_EQ(session->TextView().WebViews().GetVDBrowserPath(1, nullptr), "file:/" + wxString::FromUTF8(a).Mid(1));

    Toggle(1);
    EXPECT_FALSE(pane->IsBrowserViewShown());
    EXPECT_EQ(session->TextView().WebViews().m_btViewInBrowser, 0);

    // A new file in a pane that shows a page brings its text back.
    Toggle(2);
    ASSERT_TRUE(Pane(session, 2)->IsBrowserViewShown());
    const std::string c = Write("c.txt", "one\n");
    std::wstring path = wxString::FromUTF8(c).ToStdWstring();
    session->GetTextModes()->LoadFileText(2, &path, true, false, false, true, false, false, false, false);
    Pump();
    EXPECT_FALSE(Pane(session, 2)->IsBrowserViewShown());
    EXPECT_EQ(session->TextView().WebViews().m_btViewInBrowser, 0);
}

TEST_F(MainFrameWindowEvents, NoToggleWithoutATextSession)
{
    StartFrame();
    bool checked = true;
    EXPECT_FALSE(frame_->UpdateBrowserView(checked, 1));
    EXPECT_FALSE(checked);
    EXPECT_FALSE(frame_->ToggleBrowserView(1));
}

} // namespace
} // namespace vdtest
