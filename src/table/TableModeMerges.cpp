// CTableMode: merges of rows, columns and cells between the two sides (the difference block around the active
// row or column, the selected rows or columns, the active cells), deletions, and merges that carry an edit.
#include "table/TableMode.h"

#include <wx/defs.h>
#include <wx/intl.h>

#include "foundation/services/Prompt.h"
#include "model/Merge3Mode.h"
#include "table/TableMerge.h"

namespace {

// A difference code of a row or column on one side: different, or a placeholder of a difference.
bool IsDifference(int code) { return code >= 1 && code <= 4; }
// A placeholder also counts as a difference. Code 1 alone is a real row or column that differs, so
// deletions and edits can still act on it.
bool IsPlaceholder(int code) { return code >= 2 && code <= 4; }

// The item type of a line-mode merge for a merge mode.
unsigned char LineTypeOf(int merge_mode)
{
    // Any mode other than replace and insert-before ends as insert-after, VD_MERGE_DELETE
    // included, so a line-mode list carries no deletions.
    return merge_mode == VD_MERGE_REPLACE ? VD_MERGE_REPLACE
                                          : merge_mode == VD_MERGE_INSERT_BEFORE ? VD_MERGE_INSERT_BEFORE
                                                                                : VD_MERGE_INSERT_AFTER;
}

// The run of differences around `a` on one side: [first, last], or a alone when a is no difference.
void BlockAround(int a, int lowest, int highest, const std::function<int(int)>& code, int& first, int& last)
{
    // With codes 0, 1, 3, 0 at 1 to 4, a = 2 gives the run 2 to 3, while a = 1 gives 1 to 1.
    first = last = a;
    if (!IsDifference(code(a)))
        return;
    // The bound is tested before the code is asked for, so code is not called past highest here or
    // below lowest in the next loop.
    while (last + 1 <= highest && IsDifference(code(last + 1)))
        ++last;
    while (first - 1 >= lowest && IsDifference(code(first - 1)))
        --first;
}

} // namespace

// Anything but Yes refuses the merge. The callers ask before RunMerge, so a refusal comes before
// RecordChange is reached and leaves tables and selection as they were.
bool CTableMode::ConfirmMerge()
{
    bool unused = false;
    const int answer = vd::GetPrompt().MessageBoxRemembered(
        wxGetTranslation("Are you sure you want to merge the differences ?").ToStdWstring(),
        wxGetTranslation("Veldane").ToStdWstring(), wxYES_NO | wxICON_QUESTION, {}, m_mergeState.promptOnMerge,
        std::wstring(), unused);
    return answer == wxID_YES;
}

// The frame shared by all merges here: the caller's change fills and runs the merge list inside
// RecordChange. The callers' lambdas capture their locals by reference, so change must not be kept
// beyond this call.
void CTableMode::RunMerge(bool bLeftToRight, bool /*bFromEdit*/, const std::function<bool(CTableMerge&)>& change)
{
    if (m_mergeState.editing || !m_TableWrapper.IsInited())
        return;
    // The side is counted from 1 here and is the one that receives the merge: 2 for left to right,
    // 1 for right to left. If RecordChange reports false, no new compare starts.
    if (!RecordChange(bLeftToRight ? 2 : 1, false, change))
        return;
    m_bConvertorEnabled = false;
    // The difference codes and virtual rows used to build the merge describe the tables before the
    // change, so they have to be worked out again.
    Compare();
}

// Serves three cases: a deletion of the selected rows, an edit of the active row, or a merge of
// the difference block around it. With bFromEdit the edit wins whatever merge_mode says, and the
// row is replaced by sFromEdit.
void CTableMode::MergeBlockRows(bool bLeftToRight, int merge_mode, bool bFromEdit, const std::string& sFromEdit)
{
    const bool deletion = merge_mode == VD_MERGE_DELETE && !bFromEdit;
    // RunMerge tests the same again, but testing here keeps the user from being asked about a
    // merge that could not run.
    if (m_mergeState.editing || !m_TableWrapper.IsInited())
        return;
    // An edit must pass this test too and only skips the question below. A deletion skips both.
    if (!deletion && !GetUpdateMergeRowEnabled(bLeftToRight))
        return;
    if (!deletion && !bFromEdit && !ConfirmMerge())
        return;
    const int dst = bLeftToRight ? 1 : 0;
    RunMerge(bLeftToRight, bFromEdit, [&](CTableMerge& merge) {
        merge.resetRows();
        merge.SetLeftToRight(bLeftToRight);
        const int r0 = m_selection.activeRow[0], r1 = m_selection.activeRow[1];
        if (deletion) {
            // Each item names its row as the compare shows it; the merge moves it past the earlier removals.
            for (int n : m_selection.rows[m_nActiveView == 2 ? 1 : 0])
                if (!IsPlaceholder(m_TableWrapper.GetDiff(dst, n + 1)))
                    merge.AddMergeRows(VD_MERGE_DELETE, n + 1, n + 1, n + 1, n + 1, r0, r1);
        } else if (bFromEdit) {
            const int r = m_selection.activeLine < 0 ? 1 : m_selection.activeLine + 1;
            // An edit on a placeholder row has nothing to change.
            if (!IsPlaceholder(m_TableWrapper.GetDiff(dst, r))) {
                const int real = m_TableWrapper.GetRealRowNum(dst, r);
                // Real rows count from 1, so the source range 0 to 0 names none: the new text
                // comes from sFromEdit. The destination is already a real row, which is why this
                // branch returns without the conversion below.
                merge.AddMergeRows(VD_MERGE_REPLACE, 0, 0, real, real, r0, r1);
                const bool ok = merge.MergeRows_LineMode(true, {sFromEdit});
                merge.resetRows();
                return ok;
            }
            return true;
        } else {
            const int a = m_selection.activeLine + 1;
            const int sideA = m_nActiveView == 2 ? 1 : 0, sideB = 1 - sideA;
            const int last = m_TableWrapper.GetVirtualRowCount();
            int fromA, toA, fromB, toB;
            // Each side is searched by its own codes, so the two runs can differ in length: from
            // row 5 one side may give 5 to 7 and the other 5 to 6.
            BlockAround(a, 1, last, [&](int v) { return m_TableWrapper.GetDiff(sideA, v); }, fromA, toA);
            BlockAround(a, 1, last, [&](int v) { return m_TableWrapper.GetDiff(sideB, v); }, fromB, toB);
            // Whichever view is active, from and to end up as the run of side 0, and begin and end
            // as that of side 1. In view 2 sideA is 1, so the run of side 0 is fromB to toB.
            const int from = sideA == 0 ? fromA : fromB, to = sideA == 0 ? toA : toB;
            const int begin = sideA == 0 ? fromB : fromA, end = sideA == 0 ? toB : toA;
            merge.AddMergeRows(static_cast<unsigned char>(merge_mode), begin, end, from, to, r0, r1);
        }
        // Up to here the items of a deletion or block hold rows as the compare numbers them. They
        // must be turned into real rows before the sort and the merge, and a failure empties the
        // list so that nothing stays queued.
        if (!merge.ConvertToRealRow(merge_mode)) {
            merge.resetRows();
            return false;
        }
        merge.sortRows();
        const bool ok = merge.MergeRows(static_cast<unsigned char>(merge_mode));
        merge.resetRows();
        return ok;
    });
}

// The column counterpart of MergeBlockRows, without the edit case. Grid and compare both count
// columns from 0, so no index is shifted by one.
void CTableMode::MergeBlockColumns(bool bLeftToRight, int merge_mode)
{
    const bool deletion = merge_mode == VD_MERGE_DELETE;
    if (m_mergeState.editing || !m_TableWrapper.IsInited())
        return;
    if (!deletion && (!GetUpdateMergeColumnEnabled(bLeftToRight) || !ConfirmMerge()))
        return;
    const int dst = bLeftToRight ? 1 : 0;
    RunMerge(bLeftToRight, false, [&](CTableMerge& merge) {
        merge.resetColumns();
        merge.SetLeftToRight(bLeftToRight);
        const int c0 = m_selection.activeColumn[0], c1 = m_selection.activeColumn[1];
        if (deletion) {
            for (int n : m_selection.columns[m_nActiveView == 2 ? 1 : 0])
                if (n >= 0 && !IsPlaceholder(m_TableWrapper.GetColumnDiff(dst, n)))
                    merge.AddMergeColumns(VD_MERGE_DELETE, n, n, n, n, c0, c1);
            // Cleared once the loop has read it, and before the conversion, so the selection is
            // gone even when the conversion fails.
            m_selection.columns[m_nActiveView == 2 ? 1 : 0].clear();
        } else {
            const int sideA = m_nActiveView == 2 ? 1 : 0, sideB = 1 - sideA;
            const int a = m_selection.activeColumn[sideA];
            // The highest column index, not a count: 6 columns give 5.
            const int last = m_TableWrapper.GetVirtualColumnCount() - 1;
            int fromA, toA, fromB, toB;
            BlockAround(a, 0, last, [&](int c) { return m_TableWrapper.GetColumnDiff(sideA, c); }, fromA, toA);
            BlockAround(a, 0, last, [&](int c) { return m_TableWrapper.GetColumnDiff(sideB, c); }, fromB, toB);
            const int from = sideA == 0 ? fromA : fromB, to = sideA == 0 ? toA : toB;
            const int begin = sideA == 0 ? fromB : fromA, end = sideA == 0 ? toB : toA;
            merge.AddMergeColumns(static_cast<unsigned char>(merge_mode), begin, end, from, to, c0, c1);
        }
        if (!merge.ConvertToRealColumn(merge_mode)) {
            merge.resetColumns();
            return false;
        }
        merge.sortColumns();
        const bool ok = merge.MergeColumns(static_cast<unsigned char>(merge_mode));
        merge.resetColumns();
        return ok;
    });
}

// Turns a grid cell into a real one, with the column counted from 0 and the row from 1; grid row 3
// is looked up as compare row 4. A cell that is real already is only checked. ccCellOut is written
// even when the result is false.
bool CTableMode::GetCellMergeCell(unsigned char btFileNum, const CELLCOORD& ccCellIn, CELLCOORD& ccCellOut) const
{
    ccCellOut = ccCellIn;
    if (!ccCellIn.bReal) {
        ccCellOut.nCol = m_TableWrapper.GetRealColumnNum(btFileNum, ccCellIn.nCol);
        ccCellOut.nRow = m_TableWrapper.GetRealRowNum(btFileNum, ccCellIn.nRow + 1);
        ccCellOut.bReal = true;
    }
    // The lower bounds turn away placeholders, which have no real row of 1 or more or no real
    // column of 0 or more.
    return ccCellOut.nCol >= 0 && ccCellOut.nCol < m_TableWrapper.GetVirtualColumnCount() && ccCellOut.nRow >= 1 &&
           ccCellOut.nRow <= m_TableWrapper.GetVirtualRowCount();
}

int CTableMode::FillCellMergeList(bool bLeftToRight, CTableMerge* pMerge3Mode, bool bFromEdit,
                                  const std::string& sFromEdit)
{
    if (!pMerge3Mode || !m_TableWrapper.IsInited())
        return -3;
    const unsigned char src = bLeftToRight ? 0 : 1, dst = bLeftToRight ? 1 : 0;
    CELLCOORD from, into;
    const bool sourceValid = GetCellMergeCell(src, m_selection.activeCell[src], from);
    // An edit brings its own text, so it can do without a valid source cell. The destination cell
    // must be real in both cases.
    if ((!sourceValid && !bFromEdit) || !GetCellMergeCell(dst, m_selection.activeCell[dst], into))
        return -3;
    pMerge3Mode->AddMergeCells(from, into, bFromEdit, sFromEdit);
    // Deselecting comes last because both active cells are read from the selection above. On
    // failure the selection is kept.
    m_selection.DeselectAll();
    return 0;
}

void CTableMode::MergeCell(bool bLeftToRight, bool bFromEdit, const std::string& sFromEdit)
{
    if (m_mergeState.editing || !m_TableWrapper.IsInited())
        return;
    // Unlike a row edit, a cell edit skips the enabling test as well as the question.
    if (!bFromEdit && (!GetUpdateMergeCellEnabled(bLeftToRight) || !ConfirmMerge()))
        return;
    RunMerge(bLeftToRight, bFromEdit, [&](CTableMerge& merge) {
        merge.resetCells();
        merge.SetLeftToRight(bLeftToRight);
        if (FillCellMergeList(bLeftToRight, &merge, bFromEdit, sFromEdit) != 0) {
            merge.resetCells();
            return false;
        }
        const bool ok = merge.MergeCells();
        merge.resetCells();
        return ok;
    });
}

// Merges the selected rows or columns item by item instead of the difference block.
// FillLineMergeList already queues real numbers, so no conversion step is needed. With bGetPair
// and nothing selected on the destination, source rows 2 and 3 are paired with the same grid rows
// there.
void CTableMode::MergeLines(bool bLeftToRight, bool bRows, int merge_mode, bool bFromEdit,
                            const std::vector<std::string>& lstFromEdit, bool bGetPair)
{
    if (m_mergeState.editing || !m_TableWrapper.IsInited())
        return;
    if (!bFromEdit) {
        const bool enabled = bRows ? GetUpdateMergeRowEnabled(bLeftToRight) : GetUpdateMergeColumnEnabled(bLeftToRight);
        if (!enabled || !ConfirmMerge())
            return;
    }
    RunMerge(bLeftToRight, bFromEdit, [&](CTableMerge& merge) {
        // Both lists are emptied whatever bRows says, so no items left from the other kind remain
        // beside this merge.
        merge.resetRows();
        merge.resetColumns();
        merge.SetLeftToRight(bLeftToRight);
        // Nonzero means nothing was queued: not ready, nothing selected, or no item with a real
        // place. On success the selection has been cleared by the call.
        if (FillLineMergeList(bLeftToRight, bRows, &merge, LineTypeOf(merge_mode), bFromEdit, bGetPair) != 0) {
            merge.resetRows();
            merge.resetColumns();
            return false;
        }
        const bool ok = bRows ? merge.MergeRows_LineMode(bFromEdit, lstFromEdit)
                              : merge.MergeColumns_LineMode(bFromEdit, lstFromEdit);
        merge.resetRows();
        merge.resetColumns();
        return ok;
    });
}

void CTableMode::MergeRowLeftToRight(int merge_mode, bool bFromEdit, const std::string& sFromEdit)
{
    MergeBlockRows(true, merge_mode, bFromEdit, sFromEdit);
}

void CTableMode::MergeRowRightToLeft(int merge_mode, bool bFromEdit, const std::string& sFromEdit)
{
    MergeBlockRows(false, merge_mode, bFromEdit, sFromEdit);
}

void CTableMode::MergeColumnLeftToRight(int merge_mode) { MergeBlockColumns(true, merge_mode); }

void CTableMode::MergeColumnRightToLeft(int merge_mode) { MergeBlockColumns(false, merge_mode); }

void CTableMode::MergeCellLeftToRight(bool bFromEdit, const std::string& sFromEdit)
{
    MergeCell(true, bFromEdit, sFromEdit);
}

void CTableMode::MergeCellRightToLeft(bool bFromEdit, const std::string& sFromEdit)
{
    MergeCell(false, bFromEdit, sFromEdit);
}

void CTableMode::MergeRowLeftToRight_LineMode(int merge_mode, bool bFromEdit,
                                              const std::vector<std::string>& lstFromEdit, bool bGetPair)
{
    MergeLines(true, true, merge_mode, bFromEdit, lstFromEdit, bGetPair);
}

void CTableMode::MergeRowRightToLeft_LineMode(int merge_mode, bool bFromEdit,
                                              const std::vector<std::string>& lstFromEdit, bool bGetPair)
{
    MergeLines(false, true, merge_mode, bFromEdit, lstFromEdit, bGetPair);
}

void CTableMode::MergeColumnLeftToRight_LineMode(int merge_mode, bool bFromEdit,
                                                 const std::vector<std::string>& lstFromEdit, bool bGetPair)
{
    MergeLines(true, false, merge_mode, bFromEdit, lstFromEdit, bGetPair);
}

void CTableMode::MergeColumnRightToLeft_LineMode(int merge_mode, bool bFromEdit,
                                                 const std::vector<std::string>& lstFromEdit, bool bGetPair)
{
    MergeLines(false, false, merge_mode, bFromEdit, lstFromEdit, bGetPair);
}

// Acts by the selection kind, and does nothing for a kind not named here. Column merges carry no
// edit, so bFromEdit and sFromEdit are dropped for them.
void CTableMode::MergeLeftToRightSelector(int merge_mode, bool bFromEdit, const std::string& sFromEdit)
{
    switch (m_selection.kind) {
    case kTableSelectColumn: MergeBlockColumns(true, merge_mode); break;
    case kTableSelectCell: MergeCell(true, bFromEdit, sFromEdit); break;
    case kTableSelectRow: MergeBlockRows(true, merge_mode, bFromEdit, sFromEdit); break;
    default: break;
    }
}

void CTableMode::MergeRightToLeftSelector(int merge_mode, bool bFromEdit, const std::string& sFromEdit)
{
    switch (m_selection.kind) {
    case kTableSelectColumn: MergeBlockColumns(false, merge_mode); break;
    case kTableSelectCell: MergeCell(false, bFromEdit, sFromEdit); break;
    case kTableSelectRow: MergeBlockRows(false, merge_mode, bFromEdit, sFromEdit); break;
    default: break;
    }
}

void CTableMode::MergeLeftToRight_LineModeSelector(int merge_mode, bool bGetPair)
{
    // Every other kind goes to MergeCell, where GetUpdateMergeCellEnabled refuses unless both
    // sides have a cell selected. A cell merge uses neither merge_mode nor bGetPair.
    if (m_selection.kind == kTableSelectRow || m_selection.kind == kTableSelectColumn)
        MergeLines(true, m_selection.kind == kTableSelectRow, merge_mode, false, {}, bGetPair);
    else
        MergeCell(true, false, std::string());
}

void CTableMode::MergeRightToLeft_LineModeSelector(int merge_mode, bool bGetPair)
{
    // The edit flag is false on both paths, so the enabling test and the question apply to every
    // merge started here.
    if (m_selection.kind == kTableSelectRow || m_selection.kind == kTableSelectColumn)
        MergeLines(false, m_selection.kind == kTableSelectRow, merge_mode, false, {}, bGetPair);
    else
        MergeCell(false, false, std::string());
}
