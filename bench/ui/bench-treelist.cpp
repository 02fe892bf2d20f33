// bench-treelist [ROWS]: the program's tree list beside the toolkit's own tree list control on the same rows
// (five levels, six columns; 100,000 rows by default), under a display. Prints one line per step and control:
//   <control> <step> <ms>
// for fill (rows built and first shown), expand_all, collapse_all, page_scroll and page_repaint (medians),
// then the heap bytes per row of each control and of the row texts alone.
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/dataview.h>
#include <wx/dcmemory.h>
#include <wx/treelist.h>

#include "config/Config.h"
#include "themes/ThemeLibrary.h"
#include "widgets/ui/TreeListCtrl.h"

namespace {

// CellText answers a text for each column from 0 to 5. Column 0 goes in with AppendItem, the
// others through SetItemText.
constexpr int kColumns = 6;
// Both the length of the vector FanOut answers and the depth at which Build stops descending;
// Build indexes the vector by depth, so the two must agree.
constexpr int kLevels = 5;
constexpr int kSamples = 30;
// The folder panes' style: buttons, lines at root, multiple selection, row lines, hidden root, full row.
constexpr long kFolderPaneStyle = 0x202C29;

using Clock = std::chrono::steady_clock;

double Ms(Clock::time_point from)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - from).count();
}

// Bytes in blocks malloc has handed out and not got back. Only the difference of two readings is
// used, so what was allocated before the first one cancels out.
std::size_t HeapInUse()
{
    return mallinfo2().uordblks;
}

// Children per row at each level, chosen so the tree holds about `rows` rows in kLevels levels.
std::vector<int> FanOut(long rows)
{
    // The upper levels keep ten children per parent; only the last level's figure is fitted to the
    // row count.
    std::vector<int> fan(kLevels, 10);
    long total = 0, width = 1;
    for (int level = 0; level < kLevels - 1; ++level) {
        width *= fan[level];
        total += width;
    }
    // Rounded up, and at least 1. For 100000 rows the four upper levels hold 11110 rows, 10000 of
    // them on the fourth, so the last level gets (88890 + 9999) / 10000 = 9 children each and the
    // tree holds 101110 rows. The smallest tree is therefore 21110 rows, whatever smaller number
    // is asked for.
    fan[kLevels - 1] = int(std::max(1L, (rows - total + width - 1) / width));
    return fan;
}

// The text depends on row and column alone, so both controls and the measure of the bare texts get
// identical strings.
wxString CellText(long row, int column)
{
    switch (column) {
    case 0: return wxString::Format("entry %ld.txt", row);
    // Scatters the numbers instead of counting up: row 3000 gives 111000 % 100000 = 11000.
    case 1: return wxString::Format("%ld", row * 37 % 100000);
    case 2: return "2026-12-28 09:14";
    case 3: return "rw-r--r--";
    case 4: return "matching";
    default: return "text";
    }
}

// Builds the tree depth-first through `append(parent, row)`, which answers the new item.
template <class Id, class Append>
long Build(const std::vector<int>& fan, Id root, Append append)
{
    // Rows are numbered from 0 in the order they are appended, a parent before its children. The
    // root is not counted, so the final value is the number of rows built.
    long row = 0;
    std::function<void(Id, int)> level = [&](Id parent, int depth) {
        for (int i = 0; i < fan[depth]; ++i) {
            Id item = append(parent, row++);
            if (depth + 1 < kLevels)
                level(item, depth + 1);
        }
    };
    level(root, 0);
    return row;
}

// Brings a step to its end on the screen inside the timed span: waiting events are handled, one
// idle pass runs, then the window paints what is still invalid without waiting for the main loop.
void Pump(wxWindow* window)
{
    while (wxTheApp->Pending())
        wxTheApp->Dispatch();
    wxTheApp->ProcessIdle();
    window->Update();
}

double Median(std::vector<double> v)
{
    // The vector is taken by value, so sorting leaves the caller's samples in order. With 30
    // samples the result is v[15], the upper of the two middle ones.
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

void Print(const char* control, const char* step, double ms)
{
    std::printf("%s %s %.2f\n", control, step, ms);
    // Each figure is out as soon as its step ends, even when the output goes into a pipe.
    std::fflush(stdout);
}

class BenchApp : public wxApp {
public:
    bool OnInit() override
    {
        // An argument that is no number reads as 0, which FanOut turns into its smallest tree.
        rows_ = argc > 1 ? std::atol(argv[1]) : 100000;
        vdConfig::SetupPaths("", "");
        kortaThemes::ThemeLibrary::Init(kortaThemes::Theme::MODE_VDX);
        kortaThemes::ThemeLibrary::Get().LoadDefaultThemes(kortaThemes::ThemeLibrary::MIDNIGHT);
        frame_ = new wxFrame(nullptr, wxID_ANY, "bench-treelist", wxPoint(0, 0), wxSize(1000, 800));
        frame_->Show();
        // The runs wait until the main loop is going, which ExitMainLoop needs to end. They follow
        // one another, and each destroys its control before the next takes its heap baseline.
        CallAfter([this] {
            RunOwn();
            RunPeer();
            frame_->Destroy();
            ExitMainLoop();
        });
        return true;
    }

private:
    void RunOwn()
    {
        const std::vector<int> fan = FanOut(rows_);
        const std::size_t heap0 = HeapInUse();
        const auto start = Clock::now();
        auto* tree = new kortaTreeListCtrl(4, frame_, wxID_ANY, wxPoint(0, 0), frame_->GetClientSize(),
                                           kFolderPaneStyle);
        for (int c = 0; c < kColumns; ++c)
            tree->AddColumn(wxString::Format("Column %d", c), 150);
        const wxTreeItemId root = tree->AddRoot("root");
        const long rows = Build(fan, root, [tree](const wxTreeItemId& parent, long row) {
            const wxTreeItemId item = tree->AppendItem(parent, CellText(row, 0), 1);
            for (int c = 1; c < kColumns; ++c)
                tree->SetItemText(item, c, CellText(row, c));
            return item;
        });
        Pump(tree);
        Print("treelist", "fill", Ms(start));
        // Read after the first showing, so the figure also holds the control itself, its columns
        // and what the painting left allocated, spread over the rows.
        const std::size_t heapRows = HeapInUse() - heap0;

        auto t = Clock::now();
        tree->ExpandAll(root);
        Pump(tree);
        Print("treelist", "expand_all", Ms(t));

        kortaTreeListMainWindow* main = tree->GetMainWindow();
        std::vector<double> scroll, repaint;
        for (int i = 0; i < kSamples; ++i) {
            t = Clock::now();
            tree->KeyScroll(WXK_PAGEDOWN);
            // Update paints within the timed span; otherwise the drawing would wait for the event
            // loop and go unmeasured.
            main->Update();
            scroll.push_back(Ms(t));
        }
        for (int i = 0; i < kSamples; ++i) {
            t = Clock::now();
            main->Refresh();
            main->Update();
            repaint.push_back(Ms(t));
        }
        // The paint pass alone, into memory: the repaint above adds the trip to the display.
        std::vector<double> paint;
        const wxSize client = main->GetClientSize();
        wxBitmap bitmap(client);
        for (int i = 0; i < kSamples; ++i) {
            wxMemoryDC dc(bitmap);
            t = Clock::now();
            main->PaintTo(dc, wxRect(client));
            paint.push_back(Ms(t));
        }
        Print("treelist", "page_scroll", Median(scroll));
        Print("treelist", "page_repaint", Median(repaint));
        Print("treelist", "page_paint_only", Median(paint));

        t = Clock::now();
        // The walk starts after the root, so the root itself is not collapsed. The time includes
        // walking the rows.
        for (wxTreeItemId id = tree->GetNext(root); id.IsOk(); id = tree->GetNext(id))
            tree->Collapse(id);
        Pump(tree);
        Print("treelist", "collapse_all", Ms(t));
        std::printf("treelist rows %ld bytes_per_row %.1f\n", rows, double(heapRows) / rows);
        std::printf("texts bytes_per_row %.1f\n", TextBytesPerRow(fan));
        tree->Destroy();
        // The tree is gone by now, so the frame is pumped in its place.
        Pump(frame_);
    }

    // The heap the row texts take alone, as arrays of strings like the rows hold them.
    static double TextBytesPerRow(const std::vector<int>& fan)
    {
        const std::size_t heap0 = HeapInUse();
        std::vector<std::vector<wxString>> texts;
        // No items exist here, so the parent is ignored and 0 stands for every id; Build still
        // numbers the same rows as for the controls.
        long rows = Build(fan, 0L, [&texts](long, long row) {
            std::vector<wxString> cells;
            for (int c = 0; c < kColumns; ++c)
                cells.push_back(CellText(row, c));
            texts.push_back(std::move(cells));
            return 0L;
        });
        // The outer array is bookkeeping of this measure, not of the texts.
        const std::size_t outer = texts.capacity() * sizeof(std::vector<wxString>);
        return double(HeapInUse() - heap0 - outer) / rows;
    }

    void RunPeer()
    {
        const std::vector<int> fan = FanOut(rows_);
        const std::size_t heap0 = HeapInUse();
        const auto start = Clock::now();
        auto* tree = new wxTreeListCtrl(frame_, wxID_ANY, wxPoint(0, 0), frame_->GetClientSize(), wxTL_MULTIPLE);
        for (int c = 0; c < kColumns; ++c)
            tree->AppendColumn(wxString::Format("Column %d", c), 150);
        const long rows = Build(fan, tree->GetRootItem(), [tree](wxTreeListItem parent, long row) {
            const wxTreeListItem item = tree->AppendItem(parent, CellText(row, 0));
            for (int c = 1; c < kColumns; ++c)
                tree->SetItemText(item, c, CellText(row, c));
            return item;
        });
        Pump(tree);
        Print("wxTreeListCtrl", "fill", Ms(start));
        const std::size_t heapRows = HeapInUse() - heap0;

        auto t = Clock::now();
        // GetNextItem goes depth-first through all items, shown or not, so parents are reached
        // before their children; leaves are skipped.
        for (wxTreeListItem id = tree->GetFirstItem(); id.IsOk(); id = tree->GetNextItem(id))
            if (tree->GetFirstChild(id).IsOk())
                tree->Expand(id);
        Pump(tree);
        Print("wxTreeListCtrl", "expand_all", Ms(t));

        // The toolkit's control scrolls by making a row a page further on visible.
        std::vector<wxTreeListItem> order;
        for (wxTreeListItem id = tree->GetFirstItem(); id.IsOk(); id = tree->GetNextItem(id))
            order.push_back(id);
        wxDataViewCtrl* view = tree->GetDataView();
        // An estimate, text height plus 6 pixels: a character height of 16 and a client height of
        // 748 give 748 / 22 = 34 rows a page.
        const int rowHeight = std::max(1, view->GetCharHeight() + 6);
        const std::size_t page = std::size_t(std::max(1, view->GetClientSize().y / rowHeight));
        std::vector<double> scroll, repaint;
        for (int i = 0; i < kSamples; ++i) {
            t = Clock::now();
            // Starts two pages down, as a row on the first page would need no scrolling: with 34
            // rows a page the targets are 68, 102, 136 and so on, held to the last row. FanOut's
            // minimum keeps the list from being empty.
            const std::size_t target = std::min(order.size() - 1, page * (i + 2));
            tree->EnsureVisible(order[target]);
            Pump(view);
            scroll.push_back(Ms(t));
        }
        for (int i = 0; i < kSamples; ++i) {
            t = Clock::now();
            view->Refresh();
            view->Update();
            repaint.push_back(Ms(t));
        }
        Print("wxTreeListCtrl", "page_scroll", Median(scroll));
        Print("wxTreeListCtrl", "page_repaint", Median(repaint));

        t = Clock::now();
        for (wxTreeListItem id = tree->GetFirstItem(); id.IsOk(); id = tree->GetNextItem(id))
            if (tree->IsExpanded(id))
                tree->Collapse(id);
        Pump(tree);
        Print("wxTreeListCtrl", "collapse_all", Ms(t));
        std::printf("wxTreeListCtrl rows %ld bytes_per_row %.1f\n", rows, double(heapRows) / rows);
        tree->Destroy();
        Pump(frame_);
    }

    // The number asked for; the figures per row divide by the count Build returns.
    long rows_ = 0;
    wxFrame* frame_ = nullptr;
};

} // namespace

// Defines the application's creation but no main, which follows below and hands over to wxEntry.
wxIMPLEMENT_APP_NO_MAIN(BenchApp);

int main(int argc, char** argv)
{
    return wxEntry(argc, argv);
}
