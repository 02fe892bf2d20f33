// CTableWrapper: the row compare of a table session whose user aligned a row of each side by hand. The rows
// before the two anchor rows are compared with each other, the anchor rows with each other and the rows after
// them with each other, so the anchor rows always face each other and no pairing crosses them.
#include <algorithm>
#include <array>
#include <memory>
#include <new>

#include "engines/Diff.h"
#include "foundation/services/SessionContext.h"
#include "model/Result.h"
#include "table/TableWrapper.h"

namespace {

// A run of rows of each side, seen by the engine as rows 1 to count.
struct RowRun {
    std::array<int, 2> first{1, 1}; // the real row the run starts at
    std::array<int, 2> count{0, 0};
};

// The rows of one run, as the row pass reads them; columns are the tables' own.
class RunItems : public DiffTableItems {
public:
    RunItems(const DiffTableItems& tables, const RowRun& run) : m_tables(tables), m_run(run) {}

    bool GetRowData(unsigned char side, int row, std::string& text) const override
    {
        return Inside(side, row) && m_tables.GetRowData(side, Real(side, row), text);
    }
    bool GetRowView(unsigned char side, int row, std::string_view& text) const override
    {
        return Inside(side, row) && m_tables.GetRowView(side, Real(side, row), text);
    }
    bool GetColumnTextA(unsigned char side, int column, int iStartRow, int iEndRow, std::string& text) const override
    {
        return m_tables.GetColumnTextA(side, column, iStartRow, iEndRow, text);
    }
    bool GetFirstRowMode(unsigned char side) const override { return m_tables.GetFirstRowMode(side); }
    bool IgnoreCase() const override { return m_tables.IgnoreCase(); }
    int GetItemCount(unsigned char side, bool bColumns) const override
    {
        return bColumns ? m_tables.GetItemCount(side, true) : side <= 1 ? m_run.count[side] : 0;
    }
    bool GetItemText(unsigned char side, bool bColumns, int item, std::string& text) const override
    {
        if (bColumns)
            return m_tables.GetItemText(side, true, item, text);
        return Inside(side, item) && m_tables.GetItemText(side, false, Real(side, item), text);
    }
    bool IsItemIgnored(unsigned char side, bool bColumns, int item) const override
    {
        if (bColumns)
            return m_tables.IsItemIgnored(side, true, item);
        return Inside(side, item) && m_tables.IsItemIgnored(side, false, Real(side, item));
    }

private:
    bool Inside(unsigned char side, int row) const { return side <= 1 && row >= 1 && row <= m_run.count[side]; }
    int Real(unsigned char side, int row) const { return m_run.first[side] + row - 1; }

    const DiffTableItems& m_tables;
    RowRun m_run;
};

// A copy of a block's unpaired-row list with every row moved by `by`; null for none.
int* MovedRows(const int* rows, int count, int by)
{
    if (!rows || count <= 0)
        return nullptr;
    int* moved = new int[static_cast<std::size_t>(count)];
    for (int i = 0; i < count; ++i)
        moved[i] = rows[i] + by;
    return moved;
}

// Appends the blocks of a run's result to `out`, their rows moved to the run's place in the tables.
bool AppendMoved(CResult& part, CResult& out, const RowRun& run)
{
    const int by0 = run.first[0] - 1, by1 = run.first[1] - 1;
    part.Reset();
    stChangeInfoTemp block;
    while (part.GetNextResult(block, nullptr)) {
        stChangeInfoTemp moved = stChangeInfoTemp::Block(block.chr, block.From0 + by0, block.To0 + by0,
                                                         block.From1 + by1, block.To1 + by1);
        // The lists name rows of side 0 (no partner on the right) and of side 1 (no partner on the left).
        moved.piMissingRightLine = MovedRows(block.pciMissingRightLine, block.iMissingRightLine, by0);
        moved.iMissingRightLine = moved.piMissingRightLine ? block.iMissingRightLine : 0;
        moved.piMissingLeftLine = MovedRows(block.pciMissingLeftLine, block.iMissingLeftLine, by1);
        moved.iMissingLeftLine = moved.piMissingLeftLine ? block.iMissingLeftLine : 0;
        if (!out.AddNodeToCurrent(moved, nullptr)) {
            delete[] moved.piMissingRightLine;
            delete[] moved.piMissingLeftLine;
            return false;
        }
    }
    return true;
}

} // namespace

bool CTableWrapper::RowAnchors(int& row0, int& row1) const
{
    row0 = row1 = -1;
    if (!m_pSession)
        return false;
    // The anchors are real rows of side 0 (the left mark) and side 1 (the central mark).
    const int a0 = m_pSession->GetTextAligned(0), a1 = m_pSession->GetTextAligned(1);
    if (a0 < 1 || a1 < 1 || a0 > static_cast<int>(GetRealRowCount(0)) || a1 > static_cast<int>(GetRealRowCount(1)))
        return false;
    row0 = a0;
    row1 = a1;
    return true;
}

int CTableWrapper::CompareRowsAroundAnchors(unsigned char left, unsigned char right, CResult* pRows, int row0,
                                            int row1)
{
    const int count0 = GetItemCount(left, false), count1 = GetItemCount(right, false);
    RowRun runs[3];
    runs[0].count = {row0 - 1, row1 - 1};
    runs[1].first = {row0, row1};
    runs[1].count = {1, 1};
    runs[2].first = {row0 + 1, row1 + 1};
    runs[2].count = {std::max(count0 - row0, 0), std::max(count1 - row1, 0)};
    for (const RowRun& run : runs) {
        if (run.count[0] == 0 && run.count[1] == 0)
            continue;
        CResult part(m_pSession);
        RunItems items(*this, run);
        CDiff engine(m_pSession, LineCompareRequest());
        engine.SetTableItems(&items);
        engine.m_pLineTable0 = engine.m_pLineTable1 = nullptr;
        engine.m_pResultRow = &part;
        const int result = engine.TestTables(left, right);
        if (result != 0)
            return result;
        if (!AppendMoved(part, *pRows, run))
            return kErrorOutOfMemory;
    }
    return 0;
}
