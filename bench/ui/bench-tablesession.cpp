// bench-tablesession FILE1 FILE2: starts the program on two tables, as `vdx -tb FILE1 FILE2` does, and prints
//   first_paint_epoch_s repaint_median_ms scroll_median_ms sideways_median_ms peak_rss_kb rows
// first_paint_epoch_s is the wall clock when the first grid had painted the compared rows; the script that
// started the tool subtracts its own start time. Then one page of both grids is repainted, both are scrolled by
// a page and sideways by a few columns, SAMPLES times each (median), and the program ends.
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <wx/app.h>

// Under callgrind (--instr-atstart=no) only the sideways steps are counted; elsewhere the requests do nothing.
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_START_INSTRUMENTATION
#define CALLGRIND_STOP_INSTRUMENTATION
#endif

#include "BenchApp.h"

#include "foundation/system/HeapThresholds.h"
#include "table/ui/TableCtrl.h"

namespace {

using vdbench::EpochSeconds;
using vdbench::MedianMs;

constexpr int kSamples = 50;
constexpr int kSidewaysStep = 300;

class TableBenchApp : public vdbench::FirstPaintBenchApp {
private:
    wxWindow* FindWatchedView() override
    {
        vdMDIChildFrame* session = Session();
        if (!session || !session->m_pTable1 || !session->m_pTable2)
            return nullptr;
        m_grid = session->m_pTable1;
        m_other = session->m_pTable2;
        return m_grid;
    }

    bool ShowsComparedRows() const override { return m_grid->RowCount() > 0 && m_grid->Wrapper(); }

    // Both grids on the screen at once, as a user sees them after each step.
    void UpdateBoth()
    {
        m_grid->Update();
        m_other->Update();
    }

    template <typename Step>
    std::vector<double> Time(Step step)
    {
        std::vector<double> out;
        for (int i = 0; i < kSamples; ++i) {
            const auto start = std::chrono::steady_clock::now();
            step(i);
            UpdateBoth();
            out.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        }
        return out;
    }

    void Measure() override
    {
        const int page = std::max(1, m_grid->GetCountPerPage());
        const auto repaint = Time([this](int) {
            m_grid->Refresh(false);
            m_other->Refresh(false);
        });
        const auto scroll = Time([this, page](int i) { m_grid->ScrollRowsTo(m_grid->GetTopIndex() + (i % 2 ? -page : page)); });
        CALLGRIND_START_INSTRUMENTATION;
        const auto sideways = Time([this](int i) {
            m_grid->ScrollColumnsTo(m_grid->GetScrolledColumnOffsetInPixels() + (i % 2 ? -kSidewaysStep : kSidewaysStep));
        });
        CALLGRIND_STOP_INSTRUMENTATION;
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        std::printf("%.3f %.3f %.3f %.3f %ld %d\n", m_firstPaint, MedianMs(repaint), MedianMs(scroll),
                    MedianMs(sideways), usage.ru_maxrss, m_grid->RowCount());
        vdbench::ExitSettled();
    }

    CTableCtrl* m_grid = nullptr;
    CTableCtrl* m_other = nullptr;
};

} // namespace

VeldaneXApp& wxGetApp()
{
    return *static_cast<VeldaneXApp*>(wxApp::GetInstance());
}

int main(int argc, char** argv)
{
    vd::FixHeapThresholds();
    wxApp::SetInstance(new TableBenchApp());
    return wxEntry(argc, argv);
}
