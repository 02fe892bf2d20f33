// The changed cells of a compare: every cell that differs between a pair of changed rows in a pair of changed
// columns, scanned in chunks of rows on several threads, alone or while the rows are still being laid out.
#include <algorithm>
#include <atomic>
#include <exception>
#include <new>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>
#include <vector>

#include "foundation/text/CaseFold.h"
#include "foundation/threads/StartersLocale.h"
#include "foundation/threads/UsableCores.h"
#include "table/ChangedRowFeed.h"
#include "table/TableWrapper.h"

namespace {

// Changed cells kept for the grid's highlighting; past this the highlighting is given up.
constexpr std::size_t kMaxChangedCells = std::size_t{1} << 22;
// The changed cells all chunks together keep aside while counting (4 MiB of them); a chunk with more than its
// share is scanned a second time to write its cells.
constexpr std::size_t kChangedCellsKeptAside = std::size_t{1} << 18;
// The cells are scanned on up to this many threads once a table has this many virtual rows.
constexpr unsigned kMaxHighlightThreads = 4;
constexpr int kRowsForHighlightThreads = 20000;
// The changed rows are handed on in chunks: at most this many, of at least kFewestChunkRows rows each.
constexpr std::size_t kMostChunks = 256;
constexpr std::size_t kFewestChunkRows = 16;

std::size_t ChunkRows(std::size_t capacity)
{
    return std::max((capacity + kMostChunks - 1) / kMostChunks, kFewestChunkRows);
}

unsigned Scanners() { return std::max(1u, std::min(kMaxHighlightThreads, vd::UsableCores())); }

} // namespace

bool CTableWrapper::CellsDiffer(std::string_view a, std::string_view b) const
{
    const bool ignoreCase = IgnoreCase();
    // Most compares ask only whether the bytes differ.
    if (!ignoreCase && m_ignoreCell.psData.empty())
        return a != b;
    std::string x = ignoreCase ? vd::FoldCaseUtf8(a) : std::string(a);
    std::string y = ignoreCase ? vd::FoldCaseUtf8(b) : std::string(b);
    if (!m_ignoreCell.psData.empty()) {
        const bool inX = x.find(m_ignoreCell.psData) != std::string::npos;
        const bool inY = y.find(m_ignoreCell.psData) != std::string::npos;
        if (inX && inY)
            return false;
        // A cell the option leaves out is compared as empty.
        if (inX)
            x.clear();
        if (inY)
            y.clear();
    }
    return x != y;
}

std::vector<std::pair<int, int>> CTableWrapper::ChangedColumnPairs() const
{
    // Only changed rows against changed columns can hold changed cells.
    const TableViewMap& a = m_tables[0].ColumnMap();
    const TableViewMap& b = m_tables[1].ColumnMap();
    std::vector<std::pair<int, int>> columns;
    for (int v = 0; v < a.VirtualCount(); ++v) {
        const int c0 = a.RealOf(v), c1 = b.RealOf(v);
        if (c0 >= 0 && c1 >= 0 && (a.TypeOf(v) == kVirtDiff || b.TypeOf(v) == kVirtDiff))
            columns.emplace_back(c0, c1);
    }
    return columns;
}

void CTableWrapper::InitHL(int iMode, CResult*, CResult*, bool& bAbortOnNoMemory)
{
    bAbortOnNoMemory = false;
    m_changedCells.clear();
    if (!m_bInited || iMode == 2)
        return;
    const TableViewMap& a = m_tables[0].RowMap();
    const TableViewMap& b = m_tables[1].RowMap();
    const int rows = a.VirtualCount();
    const std::size_t capacity = static_cast<std::size_t>(std::max(rows, 0));
    try {
        ChangedRowFeed feed(capacity, ChunkRows(capacity));
        for (int v = 1; v <= rows; ++v) {
            if (a.TypeOf(v) != kVirtDiff || b.TypeOf(v) != kVirtDiff)
                continue;
            const int r0 = a.RealOf(v), r1 = b.RealOf(v);
            if (r0 >= 1 && r1 >= 1)
                feed.Add(static_cast<std::uint32_t>(r0), static_cast<std::uint32_t>(r1), v - 1);
        }
        feed.Done(-1);
        bAbortOnNoMemory = !ScanChangedCells(feed, ChangedColumnPairs(), rows < kRowsForHighlightThreads ? 1u : Scanners(), {});
    } catch (const std::bad_alloc&) {
        bAbortOnNoMemory = true;
    }
    if (bAbortOnNoMemory)
        m_changedCells.clear();
}

int CTableWrapper::InitWithChangedCells(CResult* pRows, CResult* pColumns, bool& bAbortOnNoMemory)
{
    bAbortOnNoMemory = false;
    m_changedCells.clear();
    m_bInited = false;
    if (GetConvertToUTF8(0) || GetConvertToUTF8(1))
        return 0;
    bool scanned = false, overflowed = false;
    try {
        // The columns first: the scan needs their pairs before the first rows come.
        FillTable(false, pColumns);
        const int rows0 = m_tables[0].GetRowCount(), rows1 = m_tables[1].GetRowCount();
        // Each pair of changed rows takes a real row of each side.
        const std::size_t capacity = static_cast<std::size_t>(std::max(std::min(rows0, rows1), 0));
        ChangedRowFeed feed(capacity, ChunkRows(capacity));
        const unsigned scanners = rows0 + rows1 < m_sideThreadsFrom ? 1u : Scanners();
        scanned = ScanChangedCells(feed, ChangedColumnPairs(), scanners, [&] { FillTable(true, pRows, &feed); });
        overflowed = feed.Overflowed();
    } catch (const std::bad_alloc&) {
        m_changedCells.clear();
        return 0;
    }
    m_bInited = true;
    // Each pair takes a real row of each side, so the room cannot run out; were it to, the maps tell the cells.
    if (overflowed) {
        InitHL(0, pRows, pColumns, bAbortOnNoMemory);
        return 1;
    }
    if (!scanned) {
        bAbortOnNoMemory = true;
        m_changedCells.clear();
    }
    return 1;
}

bool CTableWrapper::ScanChangedCells(ChangedRowFeed& feed, const std::vector<std::pair<int, int>>& columns,
                                     unsigned scanners, const std::function<void()>& first)
{
    const korta::TableData& a = m_tables[0];
    const korta::TableData& b = m_tables[1];
    // Each changed cell of pairs from..to-1 in order, to `take` until it answers false.
    const auto scan = [&](std::size_t from, std::size_t to, auto&& take) {
        std::string_view x, y;
        for (std::size_t i = from; i < to; ++i) {
            const ChangedRowFeed::Pair& p = feed[i];
            for (const auto& [c0, c1] : columns) {
                // A row that does not reach the column has an empty cell there.
                x = y = {};
                a.GetCellView(static_cast<int>(p.row0), c0, x);
                b.GetCellView(static_cast<int>(p.row1), c1, y);
                if (CellsDiffer(x, y) && !take(stTableCellDiff{p.row0, p.row1, static_cast<std::uint32_t>(c0) + 1,
                                                               static_cast<std::uint32_t>(c1) + 1}))
                    return;
            }
        }
    };
    // What counting found of each chunk: its cells, kept aside while they are few, else scanned again to write
    // them in their place of a list made once at its full size.
    struct Chunk {
        std::size_t first = 0, last = 0, count = 0;
        bool scanAgain = false;
        std::vector<stTableCellDiff> kept;
    };
    std::vector<Chunk> chunks(kMostChunks + 1);
    const std::size_t keepAside = kChangedCellsKeptAside / kMostChunks;
    std::atomic<std::size_t> nextChunk{0}, total{0};
    std::atomic<bool> failed{false};
    const auto count = [&] {
        try {
            std::size_t k;
            while (!failed && total <= kMaxChangedCells && (k = nextChunk++) < chunks.size()) {
                Chunk& c = chunks[k];
                if (!feed.Wait(k, c.first, c.last))
                    break;
                bool keeping = true;
                scan(c.first, c.last, [&](const stTableCellDiff& cell) {
                    if (keeping && c.kept.size() < keepAside) {
                        try {
                            c.kept.push_back(cell);
                        } catch (const std::bad_alloc&) {
                            keeping = false; // written by a second scan, as any chunk of many cells
                        }
                    } else {
                        keeping = false;
                    }
                    return ++c.count <= kMaxChangedCells;
                });
                total += c.count;
                if (!keeping) {
                    c.scanAgain = true;
                    std::vector<stTableCellDiff>().swap(c.kept);
                }
            }
        } catch (const std::bad_alloc&) {
            failed = true;
        }
    };
    // Runs `work` on up to scanners - 1 threads of their own and then on this one, after `before`. Only one of
    // them works beside `before`: the lay-out is the longer road, and more would take its cores.
    const auto onThreads = [&](auto&& work, const std::function<void()>& before) {
        std::vector<std::thread> helpers;
        const auto add = [&](unsigned n) {
            for (unsigned t = 0; t < n; ++t) {
                try {
                    helpers.emplace_back(vd::InStartersLocale(work));
                } catch (const std::system_error&) {
                    return; // fewer threads: the chunks are shared out among those there are
                }
            }
        };
        const unsigned others = scanners > 0 ? scanners - 1 : 0;
        const unsigned alongside = before ? std::min(others, 1u) : others;
        add(alongside);
        try {
            if (before)
                before();
        } catch (...) {
            feed.Fail();
            for (std::thread& h : helpers)
                h.join();
            throw;
        }
        add(others - alongside);
        work();
        for (std::thread& h : helpers)
            h.join();
    };
    onThreads(count, first);
    if (failed || total > kMaxChangedCells)
        return false;
    // The chunks end at the feed's end: the rest were never filled.
    std::size_t at = 0;
    std::vector<std::size_t> starts(chunks.size());
    bool scanAgain = false;
    for (std::size_t k = 0; k < chunks.size(); ++k) {
        starts[k] = at;
        at += chunks[k].count;
        scanAgain = scanAgain || chunks[k].scanAgain;
    }
    try {
        m_changedCells.resize(at);
    } catch (const std::bad_alloc&) {
        return false;
    }
    std::atomic<std::size_t> nextWrite{0};
    const auto write = [&] {
        for (std::size_t k; (k = nextWrite++) < chunks.size();) {
            const Chunk& c = chunks[k];
            std::size_t to = starts[k];
            if (!c.scanAgain) {
                std::copy(c.kept.begin(), c.kept.end(), m_changedCells.begin() + static_cast<std::ptrdiff_t>(to));
                continue;
            }
            const std::size_t end = to + c.count;
            scan(c.first, c.last, [&](const stTableCellDiff& cell) {
                m_changedCells[to++] = cell;
                return to < end;
            });
        }
    };
    if (scanAgain)
        onThreads(write, {});
    else
        write();
    return true;
}
