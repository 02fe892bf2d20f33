// The bench tools' application: the program as `vdx FILE...` starts it, with the session on top and an idle hook
// from which a tool takes its measure.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

#if __has_include(<valgrind/valgrind.h>)
#include <valgrind/valgrind.h>
#endif

#include <wx/app.h>
#include <wx/event.h>
#include <wx/window.h>

#include "app/ui/VeldaneXApp.h"
#include "app/ui/VeldaneXFrame.h"
#include "config/Config.h"
#include "foundation/system/HeapThresholds.h"
#include "sessionframe/ui/MDIChildFrame.h"
#include "sessionframe/ui/SessionPage.h"
#include "textview/ui/ListCtrlText3Ex.h"

namespace vdbench {

// Wall clock seconds since the epoch: a tool's first paint is compared with its starting script's own clock.
inline double EpochSeconds()
{
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// CPU seconds the calling thread has used; on the main thread, since the program was started, its loading included.
inline double ThreadCpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

// The median of timed samples in seconds, in milliseconds.
inline double MedianMs(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2] * 1000.0;
}

// Seconds between two points of the steady clock.
inline double Seconds(std::chrono::steady_clock::time_point from, std::chrono::steady_clock::time_point to)
{
    return std::chrono::duration<double>(to - from).count();
}

// Lets the window take in what is pending (layout, paints) before a measure starts.
inline void Settle()
{
    for (int i = 0; i < 3; ++i)
        wxTheApp->Yield(true);
}

// Ends a tool once its figures are printed. Tearing the windows down is not part of the measure, but the settings
// are stored as a closing program stores them: the next start finds a settled home, as a user's is, and does not
// write the definition files anew.
[[noreturn]] inline void ExitSettled()
{
    std::fflush(stdout);
    vdConfig::Instance()->Flush();
    std::_Exit(0);
}

class BenchApp : public VeldaneXApp {
public:
    bool OnInit() override
    {
        if (!VeldaneXApp::OnInit())
            return false;
#ifdef RUNNING_ON_VALGRIND
        // A profiler runs the program tens of times slower: the menu bar's items, which wait for the first paint
        // while a result is on its way, would reach the end of their wait before it and be counted with the
        // start, which made at its own speed paints first and makes them after.
        if (RUNNING_ON_VALGRIND)
            if (VeldaneXFrame* main = GetMainWindow())
                main->HoldMenuItemsBackAtMost(std::chrono::minutes(1));
#endif
        Bind(wxEVT_IDLE, &BenchApp::OnIdle, this);
        return true;
    }

protected:
    virtual void OnIdle(wxIdleEvent& event) = 0;
    // The text session on top, once its window is there.
    vdMDIChildFrame* Session() const
    {
        VeldaneXFrame* main = GetMainWindow();
        return main ? main->GetActiveSessionFrame() : nullptr;
    }
};

// A tool that measures once the session's first view has painted compared rows: the view is watched from the
// first event the program sees (idle time may come only after that paint, since the program handles its workers'
// messages before drawing), and the time is taken once the view's paint is through.
class FirstPaintBenchApp : public BenchApp {
protected:
    // The view to watch, once the session has it (null until then); the tool keeps what else it needs.
    virtual wxWindow* FindWatchedView() = 0;
    virtual bool ShowsComparedRows() const = 0;
    virtual void Measure() = 0;
    // The first paint is on the screen and nothing else has been handled since (a picture of it, say).
    virtual void FirstPainted() {}
    // The event with which the window takes the compare's result; from it to the first paint the main thread's
    // work is told apart from the start's (none: not told).
    virtual bool IsCompareEnd(const wxEvent&) const { return false; }

    double m_firstPaint = 0;

private:
    int FilterEvent(wxEvent& event) override
    {
        if (!m_watched && event.GetEventType() == wxEVT_PAINT)
            Watch();
        if (m_compareEndCpu < 0 && m_firstPaint == 0 && IsCompareEnd(event))
            m_compareEndCpu = ThreadCpuSeconds();
        return -1;
    }

    void OnIdle(wxIdleEvent& event) override
    {
        // Asked again until the view is there; after that the program idles as it would for a user, instead of
        // spinning beside the compare it measures.
        if (!m_watched && !Watch())
            event.RequestMore();
    }

    bool Watch()
    {
        m_watched = FindWatchedView();
        if (!m_watched)
            return false;
        m_watched->Bind(wxEVT_PAINT, [this](wxPaintEvent& paint) {
            paint.Skip();
            if (m_firstPaint > 0)
                return;
            if (!ShowsComparedRows()) {
                EndOnErrorNotice();
                return;
            }
            // The view paints after this handler.
            CallAfter([this] {
                if (m_firstPaint == 0) {
                    m_firstPaint = EpochSeconds();
                    // Beside the figures the scripts read: what the program's own start costs the main thread.
                    std::fprintf(stderr, "main_thread_cpu_to_paint_ms %.1f\n", ThreadCpuSeconds() * 1000.0);
                    if (m_compareEndCpu >= 0)
                        std::fprintf(stderr, "main_thread_cpu_compare_end_to_paint_ms %.1f\n",
                                     (ThreadCpuSeconds() - m_compareEndCpu) * 1000.0);
                    FirstPainted();
                    // A count of the start alone (instructions, profiles) ends here, before the tool's own
                    // repaints and scrolls.
                    if (std::getenv("VD_BENCH_STOP_AT_PAINT"))
                        ExitSettled();
                    CallAfter([this] { Measure(); });
                }
            });
        });
        return true;
    }

    // A compare that ended in an error paints no compared rows: the tool says why and fails instead of waiting
    // for ever for a paint that cannot come.
    void EndOnErrorNotice()
    {
        vdMDIChildFrame* session = Session();
        const wxString notice = session ? session->GetErrorNotice() : wxString();
        if (notice.empty())
            return;
        std::fprintf(stderr, "no compared rows to measure: %s\n", notice.utf8_str().data());
        std::fflush(stderr);
        std::_Exit(1);
    }

    wxWindow* m_watched = nullptr;
    double m_compareEndCpu = -1;
};

// A first-paint tool of a text session: it watches the first pane's list.
class TextSessionBenchApp : public FirstPaintBenchApp {
protected:
    wxWindow* FindWatchedView() override
    {
        m_session = Session();
        m_list = m_session ? m_session->TextView().GetPaneList(1) : nullptr;
        return m_list;
    }

    bool ShowsComparedRows() const override
    {
        return m_list->GetItemCount(false) > 0 && m_session->TextView().GetPaneState();
    }

    vdMDIChildFrame* m_session = nullptr;
    CListCtrlText3Ex* m_list = nullptr;
};

// A tool that works in a text session once its compare is shown: Measure runs once, after the first pane lists
// compared rows.
class ComparedTextBenchApp : public BenchApp {
protected:
    virtual void Measure(vdMDIChildFrame* session, CListCtrlText3Ex* firstPane) = 0;

private:
    void OnIdle(wxIdleEvent& event) override
    {
        vdMDIChildFrame* f = Session();
        CListCtrlText3Ex* list = f ? f->TextView().GetPaneList(1) : nullptr;
        if (m_measuring || !list || !f->m_bComparisonCompleted || f->IsCompareRunning() ||
            list->GetItemCount(false) == 0) {
            event.RequestMore();
            return;
        }
        m_measuring = true;
        CallAfter([this, f, list] { Measure(f, list); });
    }

    bool m_measuring = false;
};

// A tool's main: its application runs as the program's own does.
template <class App>
int RunBenchApp(int argc, char** argv)
{
    vd::FixHeapThresholds();
    wxApp::SetInstance(new App());
    return wxEntry(argc, argv);
}

} // namespace vdbench
