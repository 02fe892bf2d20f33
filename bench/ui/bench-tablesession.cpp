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
#include <cstring>
#include <string>
#include <vector>

#include <wx/app.h>

// VD_BENCH_SHOTS=FOLDER takes pictures of the screen instead of the figures: the first page, after page and
// sideways scrolls, with narrow and wide columns, and one grid above the other, as FOLDER/NN-what.png (through
// `import`), for painting changes to be held to the pixels of before.
// Under callgrind (--instr-atstart=no) only one loop's steps are counted, the sideways ones unless
// VD_BENCH_COUNT names another (repaint, scroll); elsewhere the requests do nothing.
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_START_INSTRUMENTATION
#define CALLGRIND_STOP_INSTRUMENTATION
#endif

#include "BenchApp.h"

#include "foundation/system/HeapThresholds.h"
#include "sessionframe/ui/MDIChildFrame.h"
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

    // Whether callgrind counts the loop of that name.
    static bool Counted(const char* loop)
    {
        const char* chosen = std::getenv("VD_BENCH_COUNT");
        return std::strcmp(chosen && *chosen ? chosen : "sideways", loop) == 0;
    }

    template <typename Step>
    std::vector<double> Time(const char* loop, Step step)
    {
        std::vector<double> out;
        const bool counted = Counted(loop);
        if (counted)
            CALLGRIND_START_INSTRUMENTATION;
        for (int i = 0; i < kSamples; ++i) {
            const auto start = std::chrono::steady_clock::now();
            step(i);
            UpdateBoth();
            out.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        }
        if (counted)
            CALLGRIND_STOP_INSTRUMENTATION;
        return out;
    }

    // Both grids on the screen, then the whole screen into the folder.
    void Shot(const std::string& folder, const char* what)
    {
        for (int i = 0; i < 5; ++i) {
            UpdateBoth();
            wxTheApp->Yield(true);
        }
        static int n = 0;
        char name[16];
        std::snprintf(name, sizeof name, "%02d-", n++);
        const std::string command = "import -window root '" + folder + "/" + name + what + ".png'";
        if (std::system(command.c_str()) != 0)
            std::fprintf(stderr, "no picture: %s\n", command.c_str());
    }

    void Shots(const std::string& folder)
    {
        const int page = std::max(1, m_grid->GetCountPerPage());
        const auto sideways = [this](int offset) { m_grid->ScrollColumnsTo(offset); };
        const auto walk = [&](const char* layout) {
            const std::string l(layout);
            Shot(folder, (l + "-first").c_str());
            m_grid->ScrollRowsTo(m_grid->GetTopIndex() + page);
            Shot(folder, (l + "-page-down").c_str());
            m_grid->ScrollRowsTo(m_grid->GetTopIndex() + 3 * page + 5);
            Shot(folder, (l + "-pages-down").c_str());
            m_grid->ScrollRowsTo(m_grid->GetTopIndex() - page);
            Shot(folder, (l + "-page-up").c_str());
            for (const int offset : {kSidewaysStep, 37, 2 * kSidewaysStep + 11, 900, 0})
                sideways(offset), Shot(folder, (l + "-sideways-" + std::to_string(offset)).c_str());
            // A narrow column cuts its texts, a wide one leaves room after them.
            CTableHeaderCtrl* header = m_grid->GetHeaderT();
            if (header && header->GetColumnCount() > 4) {
                header->SetColumnWidth(2, 14, false, true, false);
                m_grid->OnHeaderColumnResized(header, 2, 14);
                header->SetColumnWidth(3, 260, false, true, false);
                m_grid->OnHeaderColumnResized(header, 3, 260);
                Shot(folder, (l + "-narrow-wide").c_str());
                sideways(kSidewaysStep / 2);
                Shot(folder, (l + "-narrow-wide-sideways").c_str());
                sideways(0);
            }
            m_grid->ScrollRowsTo(m_grid->GetTopIndex() + 2 * page);
            Shot(folder, (l + "-narrow-wide-down").c_str());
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
    wxApp::SetInstance(new TableBenchApp());
    return wxEntry(argc, argv);
}
