// A long table pair's sides laid out each on a thread of its own, and its changed cells scanned on other threads
// while the rows are laid out: every map, row and column record, the changed cells and the block lists' cursors
// come out as the one-thread lay-out and scan leave them.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "TablePairFixture.h"
#include "model/Result.h"
#include "table/TableWrapper.h"

namespace {

using vdtest::LoadTableSide;

// Everything the lay-out of one kind writes on one side, spelled out.
std::string MapOf(const CTableWrapper& w, int side, bool rows)
{
    const korta::TableData& t = *w.GetTableData(side);
    const TableViewMap& map = rows ? t.RowMap() : t.ColumnMap();
    std::string out;
    for (const int counter : {TableViewMap::kDiff, TableViewMap::kDiffFaked, TableViewMap::kMatch,
                              TableViewMap::kMatchFaked, TableViewMap::kVirtual, TableViewMap::kVisible})
        out += std::to_string(map.Counter(counter)) + " ";
    out += "|";
    for (int v = -1; v <= map.VirtualCount() + 2; ++v)
        out += " " + std::to_string(map.RealOf(v)) + ":" + std::to_string(map.TypeOf(v)) + ":" +
               std::to_string(map.DiffViewItem(v)) + ":" + std::to_string(map.MatchViewItem(v)) + ":" +
               std::to_string(map.DiffViewNumber(v)) + ":" + std::to_string(map.MatchViewNumber(v)) + ":" +
               std::to_string(map.VisibleFromVirtual(v));
    out += " |";
    if (rows) {
        for (int r = 0; r <= t.GetRowCount(); ++r)
            if (const korta::TableRow* row = t.GetRow(r))
                out += " " + std::to_string(row->ucDiff) + std::string(1, row->cSymb ? row->cSymb : '.') +
                       std::to_string(row->ucReserved) + "@" +
                       std::to_string(t.GetVirtualRowNumber(CELLCOORD{0, r, true}));
    } else {
        for (int c = 0; c < t.GetColumnCount(); ++c)
            if (const korta::TableColumn* col = t.GetColumn(c))
                out += " " + std::to_string(col->ucDiff) + std::string(1, col->cSymb ? col->cSymb : '.') +
                       std::to_string(col->ucReserved) + "#" + std::to_string(col->ulResultNumber) + "@" +
                       std::to_string(col->ulVirtualNum) + "=" + std::to_string(col->iColRealNum);
    }
    return out;
}

// How many blocks the list's cursor has still to pass.
int BlocksAfterCursor(CResult& list)
{
    int n = 0;
    while (list.GetNextResult())
        ++n;
    return n;
}

struct LaidOut {
    std::string maps, cells;
    int rowsLeft = 0, columnsLeft = 0;
};

// Compares the pair and lays it out, on side threads from `sideThreadsFrom` items on; `cursorPastEnd` leaves the
// block lists' cursors past their ends before the lay-out, as a list read to its end has it. `scanAlong` scans
// the cells while the rows are laid out (InitWithChangedCells) instead of after them (Init, then InitHL).
LaidOut LayOut(const std::string& left, const std::string& right, int sideThreadsFrom, bool cursorPastEnd,
               bool scanAlong = false)
{
    CTableWrapper w;
    w.SetSideThreadsFrom(sideThreadsFrom);
    LoadTableSide(w, 0, left);
    LoadTableSide(w, 1, right);
    CResult rows(nullptr), columns(nullptr);
    int error = 0;
    EXPECT_NE(w.Compare(0, 1, &rows, &columns, &error, false), 0);
    rows.Reset();
    columns.Reset();
    if (cursorPastEnd) {
        BlocksAfterCursor(rows);
        BlocksAfterCursor(columns);
    }
    EXPECT_TRUE(vdtest::BuildGridTables(w, rows, columns, scanAlong));
    LaidOut out;
    for (int side = 0; side < 2; ++side)
        out.maps += MapOf(w, side, true) + "\n" + MapOf(w, side, false) + "\n";
    out.cells = vdtest::ChangedCells(w);
    out.rowsLeft = BlocksAfterCursor(rows);
    out.columnsLeft = BlocksAfterCursor(columns);
    return out;
}

std::string Cell(std::mt19937& rng) { return vdtest::RandomCell(rng, 2, 5); }

// A pair of `rows` x `columns` tables; the right one has every `changeEvery`-th cell changed, rows deleted and
// inserted, and its columns as `order` names them (a left column missing from it is deleted, -1 a new one).
std::pair<std::string, std::string> Pair(unsigned seed, int rows, int columns, int changeEvery,
                                         const std::vector<int>& deletedRows, const std::vector<int>& insertedRows,
                                         const std::vector<int>& order)
{
    std::mt19937 rng(seed);
    std::vector<std::vector<std::string>> table(static_cast<std::size_t>(rows));
    for (auto& row : table)
        for (int c = 0; c < columns; ++c)
            row.push_back(Cell(rng));
    const auto line = [](const std::vector<std::string>& cells) {
        std::string s;
        for (std::size_t i = 0; i < cells.size(); ++i)
            s += (i ? "," : "") + cells[i];
        return s + "\n";
    };
    std::string left, right;
    int cell = 0;
    for (int r = 0; r < rows; ++r) {
        const std::vector<std::string>& row = table[static_cast<std::size_t>(r)];
        left += line(row);
        for (const int at : insertedRows)
            if (at == r) {
                std::vector<std::string> fresh;
                for (std::size_t c = 0; c < order.size(); ++c)
                    fresh.push_back("n" + Cell(rng));
                right += line(fresh);
            }
        std::vector<std::string> other;
        for (const int c : order) {
            const bool change = changeEvery > 0 && ++cell % changeEvery == 0;
            other.push_back(c < 0 ? "new" + std::to_string(r % 3) : change ? "x" + Cell(rng) : row[static_cast<std::size_t>(c)]);
        }
        if (std::find(deletedRows.begin(), deletedRows.end(), r) == deletedRows.end())
            right += line(other);
    }
    return {left, right};
}

TEST(TableSideThreads, SidesLaidOutApartGiveTheOneThreadLayOut)
{
    struct Case {
        const char* name;
        std::pair<std::string, std::string> pair;
    };
    const Case cases[] = {
        {"changed cells only", Pair(1, 400, 5, 17, {}, {}, {0, 1, 2, 3, 4})},
        {"rows deleted and inserted, runs at both ends", Pair(2, 400, 4, 23, {0, 1, 2, 150, 151, 399},
                                                               {0, 0, 77, 200, 200, 200}, {0, 1, 2, 3})},
        {"columns moved, deleted and inserted", Pair(3, 300, 6, 31, {40}, {90}, {5, 0, 1, -1, 3, 2})},
        {"every row changed", Pair(4, 250, 3, 1, {}, {}, {0, 1, 2})},
        {"the right side empty", {Pair(5, 120, 3, 0, {}, {}, {0, 1, 2}).first, ""}},
        {"the left side empty", {"", Pair(6, 120, 3, 0, {}, {}, {0, 1, 2}).first}},
        // Long enough that side 1 tells the scan how far it has laid out before it is done.
        {"a long pair", Pair(7, 3000, 4, 9, {500, 501}, {1200}, {0, 1, 2, 3})},
    };
    for (const Case& c : cases)
        for (const bool cursorPastEnd : {false, true}) {
            const LaidOut one = LayOut(c.pair.first, c.pair.second, 1 << 30, cursorPastEnd);
            // Apart, and the cells scanned along the lay-out on one thread and on several.
            for (const auto& [sideThreadsFrom, scanAlong] : {std::pair{0, false}, {1 << 30, true}, {0, true}}) {
                const LaidOut other = LayOut(c.pair.first, c.pair.second, sideThreadsFrom, cursorPastEnd, scanAlong);
                const std::string how = std::string(c.name) + (sideThreadsFrom ? "" : ", on side threads") +
                                        (scanAlong ? ", scanned along" : "") +
                                        (cursorPastEnd ? ", cursor past the end" : "");
                EXPECT_EQ(other.maps, one.maps) << how;
                EXPECT_EQ(other.cells, one.cells) << how;
                EXPECT_EQ(other.rowsLeft, one.rowsLeft) << how;
                EXPECT_EQ(other.columnsLeft, one.columnsLeft) << how;
            }
        }
    // The cases lay something out: a fault that empties both lay-outs alike must not pass.
    const LaidOut some = LayOut(cases[1].pair.first, cases[1].pair.second, 0, false);
    EXPECT_NE(some.maps.find("1c"), std::string::npos);
    EXPECT_FALSE(some.cells.empty());
}

} // namespace
