// bench-tablesession FILE1 FILE2: starts the program on two tables, as `vdx -tb FILE1 FILE2` does, and prints
//   first_paint_epoch_s repaint_median_ms scroll_median_ms sideways_median_ms peak_rss_kb rows
// first_paint_epoch_s is the wall clock when the first grid had painted the compared rows; the script that
// started the tool subtracts its own start time. Then one page of both grids is repainted, both are scrolled by
// a page and sideways by a few columns, SAMPLES times each (median), and the program ends.
#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <wx/app.h>

// VD_BENCH_SHOTS=FOLDER takes the pictures: the first page, after page and sideways scrolls, with narrow and wide
// columns, and one grid above the other. VD_BENCH_COUNT=repaint|scroll|sideways (sideways unless set).
#include "BenchApp.h"
#include "BenchSteps.h"

#include "app/CommandLineRun.h"
#include "foundation/services/ProgramEvents.h"
#include "foundation/system/HeapThresholds.h"
#include "session/EarlyTableCompare.h"
#include "sessionframe/ui/MDIChildFrame.h"
#include "sessionframe/ui/table/TableView.h"
#include "table/ui/TableCtrl.h"
#include "table/ui/TableHeaderCtrl.h"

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
        if (!session || !session->View<vdTableView>().m_pTable1 || !session->View<vdTableView>().m_pTable2)
            return nullptr;
        m_grid = session->View<vdTableView>().m_pTable1;
        m_other = session->View<vdTableView>().m_pTable2;
        return m_grid;
    }

    bool ShowsComparedRows() const override { return m_grid->RowCount() > 0 && m_grid->Wrapper(); }

    // The worker waits on this event while the window takes its result.
    bool IsCompareEnd(const wxEvent& event) const override { return event.GetEventType() == vdxEVT_INIT_ALL; }

    // Both grids on the screen at once, as a user sees them after each step.
    void UpdateBoth()
    {
        m_grid->Update();
        m_other->Update();
    }

    template <typename Step>
    std::vector<double> Time(const char* loop, Step step)
    {
        return vdbench::TimeSteps(kSamples, vdbench::Counted(loop, "sideways"), step, [this] { UpdateBoth(); });
    }

    void Shot(const std::string& folder, const std::string& what)
    {
        vdbench::ScreenShot(folder, what, [this] { UpdateBoth(); });
    }

    void Shots(const std::string& folder)
    {
        const int page = std::max(1, m_grid->GetCountPerPage());
        const auto sideways = [this](int offset) { m_grid->ScrollColumnsTo(offset); };
        const auto walk = [&](const char* layout) {
            const std::string l(layout);
            Shot(folder, l + "-first");
            m_grid->ScrollRowsTo(m_grid->GetTopIndex() + page);
            Shot(folder, l + "-page-down");
            m_grid->ScrollRowsTo(m_grid->GetTopIndex() + 3 * page + 5);
            Shot(folder, l + "-pages-down");
            m_grid->ScrollRowsTo(m_grid->GetTopIndex() - page);
            Shot(folder, l + "-page-up");
            for (const int offset : {kSidewaysStep, 37, 2 * kSidewaysStep + 11, 900, 0})
                sideways(offset), Shot(folder, l + "-sideways-" + std::to_string(offset));
            // A narrow column cuts its texts, a wide one leaves room after them.
            CTableHeaderCtrl* header = m_grid->GetHeaderT();
            if (header && header->GetColumnCount() > 4) {
                header->SetColumnWidth(2, 14, false, true, false);
                m_grid->OnHeaderColumnResized(header, 2, 14);
                header->SetColumnWidth(3, 260, false, true, false);
                m_grid->OnHeaderColumnResized(header, 3, 260);
                Shot(folder, l + "-narrow-wide");
                sideways(kSidewaysStep / 2);
                Shot(folder, l + "-narrow-wide-sideways");
                sideways(0);
            }
            m_grid->ScrollRowsTo(m_grid->GetTopIndex() + 2 * page);
            Shot(folder, l + "-narrow-wide-down");
        };
        walk("side-by-side");
        m_grid->ScrollRowsTo(0);
        Session()->ChangeViewMode(true);
        walk("one-above-the-other");
    }

    void Measure() override
    {
        if (const char* folder = std::getenv("VD_BENCH_SHOTS")) {
            Shots(folder);
            vdbench::ExitSettled();
        }
        const int page = std::max(1, m_grid->GetCountPerPage());
        const auto repaint = Time("repaint", [this](int) {
            m_grid->Refresh(false);
            m_other->Refresh(false);
        });
        const auto scroll = Time("scroll", [this, page](int i) { m_grid->ScrollRowsTo(m_grid->GetTopIndex() + (i % 2 ? -page : page)); });
        const auto sideways = Time("sideways", [this](int i) {
            m_grid->ScrollColumnsTo(m_grid->GetScrolledColumnOffsetInPixels() + (i % 2 ? -kSidewaysStep : kSidewaysStep));
        });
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
    // As the program's main starts: the settings read and the tables' compare begun before the toolkit.
    VeldaneXApp::BeginBeforeToolkit(ProgramArguments(argc, argv));
    wxApp::SetInstance(new TableBenchApp());
    const int status = wxEntry(argc, argv);
    vd::DiscardEarlyTableCompare();
    return status;
}
