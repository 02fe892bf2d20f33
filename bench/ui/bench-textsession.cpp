// bench-textsession FILE1 FILE2: starts the program on two files, as `vdx FILE1 FILE2` does, and prints
//   first_paint_epoch_s repaint_median_ms scroll_median_ms peak_rss_kb rows
// first_paint_epoch_s is the wall clock (seconds since the epoch) when the first pane had painted the compared
// rows; the script that started the tool subtracts its own start time. Then one page of the first pane is
// repainted, and the pane scrolled by a page, SAMPLES times each (median), and the program ends.
// VD_BENCH_COUNT=repaint|scroll (scroll unless set).
#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <wx/app.h>

#include "BenchApp.h"
#include "BenchSteps.h"

#include "textview/VScrollStep.h"

namespace {

using vdbench::EpochSeconds;
using vdbench::MedianMs;

constexpr int kSamples = 50;

class SessionBenchApp : public vdbench::TextSessionBenchApp {
private:
    void Measure() override
    {
        const auto shown = [this] { m_list->Update(); };
        const auto repaint = vdbench::TimeSteps(kSamples, vdbench::Counted("repaint", "scroll"),
                                                [this](int) { m_list->Refresh(false); }, shown);
        const auto scroll = vdbench::TimeSteps(kSamples, vdbench::Counted("scroll", "scroll"), [this](int i) {
            m_list->OnVScrollAux(i % 2 ? vd::VSCROLL_PAGE_UP : vd::VSCROLL_PAGE_DOWN, 0, nullptr, 0);
        }, shown);
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        std::printf("%.3f %.3f %.3f %ld %d\n", m_firstPaint, MedianMs(repaint), MedianMs(scroll), usage.ru_maxrss,
                    m_list->GetItemCount(false));
        vdbench::ExitSettled();
    }
};

} // namespace

// The program's libraries reach the application object through wxGetApp, which the bench's app stands in for.
VeldaneXApp& wxGetApp()
{
    return *static_cast<VeldaneXApp*>(wxApp::GetInstance());
}

int main(int argc, char** argv) { return vdbench::RunBenchApp<SessionBenchApp>(argc, argv); }
