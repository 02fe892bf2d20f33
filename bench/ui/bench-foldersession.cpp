// bench-foldersession [OPTIONS] DIR1 DIR2: starts the program on two folders, as `vdx [OPTIONS] DIR1 DIR2` does,
// and prints
//   first_paint_epoch_s expand_all_ms repaint_median_ms scroll_median_ms peak_rss_kb rows shown_rows
// first_paint_epoch_s is the wall clock when the first pane had painted the compared result; the script that
// started the tool subtracts its own start time. Then every folder row is opened in both panes and painted (once),
// both panes' page is repainted and both are scrolled by a page, SAMPLES times each (median), and the program ends.
// rows counts the result rows the panes hold, shown_rows those a scroll can reach once every folder is open.
// VD_BENCH_SHOTS=FOLDER takes the pictures (the first paint as it came; then, with every folder open: the first
// page with a row selected and focused, after page scrolls down and up, the last page, and sideways; then every
// tool bar shown, and the first menu open).
// VD_BENCH_COUNT=repaint|scroll (scroll unless set).
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <wx/app.h>
#include <wx/uiaction.h>

#include "BenchApp.h"
#include "BenchSteps.h"

#include "app/CommandLineRun.h"
#include "app/ui/ToolbarManager.h"
#include "commands/CommandIds.h"
#include "folders/EarlyFolderCompare.h"

#include "folders/ui/VDTreeCtrlEx.h"
#include "sessionframe/ui/MDIChildFrame.h"
#include "sessionframe/ui/folder/FolderView.h"
#include "foundation/system/HeapThresholds.h"
#include "widgets/ui/TreeListMainWindow.h"

namespace {

using vdbench::EpochSeconds;
using vdbench::MedianMs;
using Clock = std::chrono::steady_clock;

constexpr int kSamples = 50;

double Seconds(Clock::time_point from)
{
    return std::chrono::duration<double>(Clock::now() - from).count();
}

class FolderBenchApp : public vdbench::FirstPaintBenchApp {
private:
    wxWindow* FindWatchedView() override
    {
        m_session = Session();
        m_left = m_session ? m_session->View<vdFolderView>().FolderTree(1) : nullptr;
        m_right = m_session ? m_session->View<vdFolderView>().FolderTree(2) : nullptr;
        return m_left && m_right ? m_left->GetMainWindow() : nullptr;
    }

    // The compare has ended and its rows are in the pane: a paint before that shows an empty or partial tree.
    bool ShowsComparedRows() const override
    {
        return m_session->m_bComparisonCompleted && !m_session->View<vdFolderView>().m_lTreeListIndex.empty() && m_left->GetCount() > 0;
    }

    // Both panes on the screen at once, as a user sees them after each step.
    void UpdateBoth()
    {
        m_left->Update();
        m_right->Update();
    }

    template <typename Step>
    std::vector<double> Time(const char* loop, Step step)
    {
        return vdbench::TimeSteps(kSamples, vdbench::Counted(loop, "scroll"), step, [this] { UpdateBoth(); });
    }

    void Shot(const std::string& folder, const std::string& what)
    {
        vdbench::ScreenShot(folder, what, [this] { UpdateBoth(); });
    }

    // The panes as the session leaves them after a page key in the first pane.
    void PageKey(int key)
    {
        m_left->KeyScroll(key);
        m_session->View<vdFolderView>().FolderPaneScrolled(1, m_left->GetScrollPos(wxVERTICAL));
    }

    void Shots(const std::string& folder)
    {
        // A selected row beside the focused one, so both looks are on the pictures.
        wxTreeItemId item = m_left->GetFirstExpandedItem();
        for (int i = 0; i < 3 && item.IsOk(); ++i)
            item = m_left->GetNextExpanded(item);
        if (item.IsOk()) {
            m_left->SelectItem(item);
            m_left->SetFocus();
        }
        Shot(folder, "first");
        PageKey(WXK_PAGEDOWN);
        Shot(folder, "page-down");
        for (int i = 0; i < 3; ++i)
            PageKey(WXK_PAGEDOWN);
        Shot(folder, "pages-down");
        PageKey(WXK_PAGEUP);
        Shot(folder, "page-up");
        kortaTreeListMainWindow* rows = m_left->GetMainWindow();
        rows->Scroll(-1, rows->GetScrollRange(wxVERTICAL) - rows->GetScrollThumb(wxVERTICAL));
        m_session->View<vdFolderView>().FolderPaneScrolled(1, m_left->GetScrollPos(wxVERTICAL));
        Shot(folder, "end");
        rows->Scroll(-1, 0);
        m_session->View<vdFolderView>().FolderPaneScrolled(1, 0);
        for (CVDTreeCtrlEx* tree : {m_left, m_right})
            tree->GetMainWindow()->Scroll(3, -1);
        Shot(folder, "sideways");
        MenusAndBars(folder);
    }

    // What the session makes once it idles, on the pictures: every tool bar shown, then the first menu opened by
    // a click on its title, as a user opens it.
    void MenusAndBars(const std::string& folder)
    {
        VeldaneXFrame* main = GetMainWindow();
        // The waiting bars are made by a timer after the first idle time: the loop turns until they are.
        while (!main->MenuItemsMade() || main->GetToolbarManager()->HasWaitingToolbars()) {
            wxTheApp->Yield(true);
            wxMilliSleep(5);
        }
        wxCommandEvent showAll(wxEVT_MENU, ID_CFGMENU_SHOWALL);
        main->GetEventHandler()->ProcessEvent(showAll);
        Shot(folder, "tool-bars");
        const wxRect titles = main->GetMenuBar()->GetScreenRect();
        wxUIActionSimulator mouse;
        mouse.MouseMove(titles.GetLeft() + 12, titles.GetTop() + titles.GetHeight() / 2);
        mouse.MouseClick();
        Shot(folder, "menu-open");
        mouse.Char(WXK_ESCAPE);
    }

    // The screen as the first paint left it, before the program handles anything else: the drawing was sent to
    // the server on the way here, and the wait lets it draw; no event is handled meanwhile.
    void FirstPainted() override
    {
        if (const char* folder = std::getenv("VD_BENCH_SHOTS")) {
            wxMilliSleep(300);
            const std::string command = std::string("import -window root '") + folder + "/first-paint.png'";
            if (std::system(command.c_str()) != 0)
                std::fprintf(stderr, "no picture: %s\n", command.c_str());
        }
    }

    void Measure() override
    {
        // The result is compared to its depth already (the session is recursive): opening every row is the
        // panes' own work, which the session's expand-all step does after its fill.
        const auto expandStart = Clock::now();
        m_session->View<vdFolderView>().SetRecursiveCollapse(true);
        // The panes lay their rows out and size their scroll bars when the program idles next.
        for (CVDTreeCtrlEx* tree : {m_left, m_right}) {
            wxIdleEvent idle;
            tree->GetMainWindow()->ProcessWindowEvent(idle);
        }
        UpdateBoth();
        const double expandMs = Seconds(expandStart) * 1000.0;
        if (const char* folder = std::getenv("VD_BENCH_SHOTS")) {
            Shots(folder);
            vdbench::ExitSettled();
        }

        const auto repaint = Time("repaint", [this](int) {
            m_left->Refresh(false);
            m_right->Refresh(false);
        });
        // A page down and up in turn, from the first page; the other pane follows as the session makes it.
        const int top = m_left->GetScrollPos(wxVERTICAL);
        bool moved = false;
        const auto scroll = Time("scroll", [this, top, &moved](int i) {
            PageKey(i % 2 ? WXK_PAGEUP : WXK_PAGEDOWN);
            moved = moved || m_left->GetScrollPos(wxVERTICAL) != top;
        });
        if (!moved)
            std::fprintf(stderr, "bench-foldersession: the page scroll did not move the panes\n");
        std::size_t shown = 0;
        for (wxTreeItemId item = m_left->GetFirstExpandedItem(); item.IsOk(); item = m_left->GetNextExpanded(item))
            ++shown;
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        std::printf("%.3f %.3f %.3f %.3f %ld %zu %zu\n", m_firstPaint, expandMs, MedianMs(repaint), MedianMs(scroll),
                    usage.ru_maxrss, m_session->View<vdFolderView>().m_lTreeListIndex.size(), shown);
        vdbench::ExitSettled();
    }

    vdMDIChildFrame* m_session = nullptr;
    CVDTreeCtrlEx* m_left = nullptr;
    CVDTreeCtrlEx* m_right = nullptr;
};

} // namespace

VeldaneXApp& wxGetApp()
{
    return *static_cast<VeldaneXApp*>(wxApp::GetInstance());
}

int main(int argc, char** argv)
{
    vd::FixHeapThresholds();
    // As the program's main starts: the settings read and the folders' compare begun before the toolkit.
    VeldaneXApp::BeginBeforeToolkit(ProgramArguments(argc, argv));
    wxApp::SetInstance(new FolderBenchApp());
    const int status = wxEntry(argc, argv);
    vd::DiscardEarlyFolderCompare();
    return status;
}
