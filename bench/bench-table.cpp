// bench-table A B [--header] [--delimiter C]: a headless table compare of two delimited texts through the table
// controller. Standard output lists the inserted and deleted rows and columns and the changed cells (numbers from
// 1), then "rows +N -N, columns +N -N, cells N" (inserted, deleted, changed; a moved row or column counts as
// one deleted and one inserted). Time and peak memory go to standard error.
#include <sys/resource.h>

#include <array>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <wx/init.h>
#include <wx/string.h>

#include "foundation/system/HeapThresholds.h"
#include "table/TableMode.h"
#include "table/TableViewMap.h"

namespace {

int Usage()
{
    std::fprintf(stderr, "usage: bench-table A B [--header] [--delimiter C]\n");
    return 2;
}

// The aligned view of rows or columns: a real item facing a placeholder was inserted or deleted.
void ListItems(const CTableWrapper& w, bool rows)
{
    const int first = rows ? 1 : 0;
    const int last = rows ? w.GetVirtualRowCount() : w.GetVirtualColumnCount() - 1;
    const char* what = rows ? "row" : "column";
    const int base = rows ? 0 : 1;
    for (int v = first; v <= last; ++v) {
        const int k0 = rows ? w.GetDiff(0, v) : w.GetColumnDiff(0, v);
        const int k1 = rows ? w.GetDiff(1, v) : w.GetColumnDiff(1, v);
        const int r0 = rows ? w.GetRealRowNum(0, v) : w.GetRealColumnNum(0, v);
        const int r1 = rows ? w.GetRealRowNum(1, v) : w.GetRealColumnNum(1, v);
        if (k0 == static_cast<int>(kVirtDiff) && k1 != static_cast<int>(kVirtDiff))
            std::printf("%s -%d\n", what, r0 + base);
        else if (k1 == static_cast<int>(kVirtDiff) && k0 != static_cast<int>(kVirtDiff))
            std::printf("%s +%d\n", what, r1 + base);
    }
}

} // namespace

int main(int argc, char** argv)
{
    vd::FixHeapThresholds();
    const char* files[2] = {nullptr, nullptr};
    int nfiles = 0;
    int firstRowMode = 0;
    wchar_t delimiter = 0;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--header"))
            firstRowMode = 1;
        else if (!std::strcmp(argv[i], "--delimiter") && i + 1 < argc)
            delimiter = static_cast<wchar_t>(static_cast<unsigned char>(argv[++i][0]));
        else if (argv[i][0] == '-' && argv[i][1] != 0)
            return Usage();
        else if (nfiles < 2)
            files[nfiles++] = argv[i];
        else
            return Usage();
    }
    if (nfiles != 2)
        return Usage();
    wxInitializer init;
    const auto start = std::chrono::steady_clock::now();
    CTableMode tm(nullptr);
    const std::array<int, 2> loaded =
        tm.LoadTables({wxString(files[0]).ToStdWstring(), wxString(files[1]).ToStdWstring()}, {delimiter, delimiter},
                      {firstRowMode, firstRowMode});
    for (int side = 1; side <= 2; ++side)
        if (loaded[side - 1] != 0) {
            std::fprintf(stderr, "bench-table: %s: %s\n", files[side - 1],
                         korta::TableData::LoadErrorText(loaded[side - 1]));
            return 2;
        }
    int error = 0;
    if (!tm.Compare(nullptr, &error)) {
        std::fprintf(stderr, "bench-table: the compare failed (%d)\n", error);
        return 2;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const CTableWrapper& w = tm.m_TableWrapper;
    ListItems(w, true);
    ListItems(w, false);
    // Tens of thousands of lines: formatted into one block, not a formatted print each.
    std::string cells;
    char number[16];
    const auto put = [&](std::uint32_t n, char after) {
        cells.append(number, std::to_chars(number, number + sizeof number, n).ptr);
        cells += after;
    };
    for (const stTableCellDiff& c : w.GetChangedCells()) {
        cells += "cell ";
        put(c.row0, ',');
        put(c.column, ' ');
        put(c.row1, ',');
        put(c.column1, '\n');
    }
    std::fwrite(cells.data(), 1, cells.size(), stdout);
    const stTableDiffCounts n = w.CountDifferences();
    std::printf("rows +%d -%d, columns +%d -%d, cells %zu\n", n.rowsInserted, n.rowsDeleted, n.columnsInserted,
                n.columnsDeleted, n.cells);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::fprintf(stderr, "compare %.3f s, peak %ld KiB\n", seconds, usage.ru_maxrss);
    // The tables are not taken apart piece by piece at the end: the exit hands all their memory back at once.
    std::fflush(stdout);
    std::_Exit(tm.m_bSame ? 0 : 1);
}
