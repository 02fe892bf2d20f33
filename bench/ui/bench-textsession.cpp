// bench-textsession FILE1 FILE2: starts the program on two files, as `vdx FILE1 FILE2` does, and prints
//   first_paint_epoch_s repaint_median_ms scroll_median_ms peak_rss_kb rows
// first_paint_epoch_s is the wall clock (seconds since the epoch) when the first pane had painted the compared
// rows; the script that started the tool subtracts its own start time. Then one page of the first pane is
// repainted, and the pane scrolled by a page, SAMPLES times each (median), and the program ends.
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <wx/app.h>

#include "BenchApp.h"

#include "textview/VScrollStep.h"
#include "textview/ui/ListCtrlText3Ex.h"

namespace {

using vdbench::EpochSeconds;
using vdbench::MedianMs;

constexpr int kSamples = 50;

class SessionBenchApp : public vdbench::BenchApp {
private:
    // The first pane list is watched from the first event it sees: idle time may come only after its first
    // paint of compared rows, since the program handles its workers' messages before drawing.
    int FilterEvent(wxEvent& event) override
    {
        if (!m_list && event.GetEventType() == wxEVT_PAINT)
            WatchPaneList();
        return -1;
    }

    void OnIdle(wxIdleEvent& event) override
    {
        // Asked again until the list is there; after that the program idles as it would for a user, instead of
        // spinning beside the compare it measures.
        if (!m_list && !WatchPaneList())
            event.RequestMore();
    }

    // Binds the wait for the first paint of compared rows once the first pane list exists.
    bool WatchPaneList()
    {
        vdMDIChildFrame* session = Session();
        CListCtrlText3Ex* list = session ? session->GetPaneList(1) : nullptr;
        if (!list)
            return false;
        m_list = list;
        m_list->Bind(wxEVT_PAINT, [this, session](wxPaintEvent& paint) {
            paint.Skip();
            if (m_firstPaint > 0 || m_list->GetItemCount(false) == 0 || !session->GetPaneState())
                return;
            // The list paints after this handler; the time is taken once its paint is through.
            CallAfter([this] {
                if (m_firstPaint == 0) {
                    m_firstPaint = EpochSeconds();
                    CallAfter([this] { Measure(); });
                }
            });
        });
        return true;
    }

    void Measure()
    {
        std::vector<double> repaint, scroll;
        for (int i = 0; i < kSamples; ++i) {
            const auto start = std::chrono::steady_clock::now();
            m_list->Refresh(false);
            m_list->Update();
            repaint.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        }
        for (int i = 0; i < kSamples; ++i) {
            const auto start = std::chrono::steady_clock::now();
            m_list->OnVScrollAux(i % 2 ? vd::VSCROLL_PAGE_UP : vd::VSCROLL_PAGE_DOWN, 0, nullptr, 0);
            m_list->Update();
            scroll.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        }
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        std::printf("%.3f %.3f %.3f %ld %d\n", m_firstPaint, MedianMs(repaint), MedianMs(scroll), usage.ru_maxrss,
                    m_list->GetItemCount(false));
        std::fflush(stdout);
        // The figures are out: tearing the windows down is not part of the measure.
        std::_Exit(0);
    }

    CListCtrlText3Ex* m_list = nullptr;
    double m_firstPaint = 0;
};

} // namespace

// The program's libraries reach the application object through wxGetApp, which the bench's app stands in for.
VeldaneXApp& wxGetApp()
{
    return *static_cast<VeldaneXApp*>(wxApp::GetInstance());
}

int main(int argc, char** argv)
{
    wxApp::SetInstance(new SessionBenchApp());
    return wxEntry(argc, argv);
}
