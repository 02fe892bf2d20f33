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

namespace {

using vdbench::EpochSeconds;
using vdbench::MedianMs;

constexpr int kSamples = 50;

class SessionBenchApp : public vdbench::TextSessionBenchApp {
private:
    void Measure() override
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
