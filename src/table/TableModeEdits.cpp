// CTableMode: changes made in the tables themselves (a cell edited in place, cells pasted or merged), each one
// step of the merge undo, and which side still holds edits that are neither saved nor undone.
#include "foundation/compare/PaneNumbers.h"
#include "table/TableMode.h"

#include "model/UndoRedo.h"
#include "table/TableMerge.h"

bool CTableMode::RecordChange(int side, bool bEdit, const std::function<bool(CTableMerge&)>& change,
                              bool* pRecorded)
{
    if (pRecorded)
        *pRecorded = false;
    if ((side != 1 && side != 2) || !(side == 1 ? m_bFirstLoaded : m_bSecondLoaded))
        return false;
    CTableMerge& merge = GetMerge();
    const std::vector<stUndoRedoData>& records = GetUndoRedo().Records();
    const std::size_t before = records.size();
    merge.SetLeftToRight(side == 2);
    const bool ok = change(merge);
    // In-place edits are told apart by their blocks; only merges and pastes count as merges of a side.
    for (std::size_t i = before; i < records.size(); ++i) {
        if (bEdit)
            m_editBlocks[vd::ZeroBasedOf(side)].insert(records[i].uiBlockID);
        else if (records[i].st_btFrame == 0)
            ++m_nRL_Undo;
        else if (records[i].st_btFrame == 1)
            ++m_nLR_Undo;
    }
    if (records.size() == before)
        return ok;
    if (pRecorded)
        *pRecorded = true;
    m_bEditUndo = true;
    merge.SetUndoDone(false);
    merge.SetToOrigin(true);
    return ok;
}

bool CTableMode::ChangeCells(int side, bool bEdit, const std::vector<CELLCOORD>& cells,
                             const std::vector<std::string>* texts)
{
    if (cells.empty())
        return false;
    bool recorded = false;
    const bool ok = RecordChange(
        side, bEdit,
        [&](CTableMerge& merge) {
            merge.resetCells();
            for (std::size_t i = 0; i < cells.size(); ++i)
                merge.AddMergeCells(cells[i], cells[i], texts != nullptr, texts ? (*texts)[i] : std::string());
            const bool merged = merge.MergeCells();
            merge.resetCells();
            return merged;
        },
        &recorded);
    return ok && recorded;
}

bool CTableMode::EditCell(int side, int realRow, int realColumn, const std::string& text)
{
    const std::vector<std::string> texts{text};
    return realRow >= 1 && realColumn >= 0 &&
           ChangeCells(side, true, {CELLCOORD{realColumn, realRow, true}}, &texts);
}

bool CTableMode::PasteCells(int side, int realRow, int realColumn, const std::vector<std::string>& cells)
{
    if (realRow < 1 || realColumn < 0)
        return false;
    std::vector<CELLCOORD> places;
    for (std::size_t i = 0; i < cells.size(); ++i)
        places.push_back(CELLCOORD{realColumn + static_cast<int>(i), realRow, true});
    return ChangeCells(side, false, places, &cells);
}

bool CTableMode::MergeCellsInto(int side, const std::vector<CELLCOORD>& cells)
{
    return ChangeCells(side, false, cells, nullptr);
}

unsigned char CTableMode::GetUndoFrames() const
{
    if (!m_pUndoRedo)
        return 0;
    unsigned char frames = 0;
    // An edit taken back by the undo command is no longer there to be saved.
    for (const stUndoRedoData& record : m_pUndoRedo->Records())
        for (int side = 0; side < 2; ++side)
            if (record.st_btFrame == side && m_editBlocks[side].count(record.uiBlockID))
                frames |= static_cast<unsigned char>(1 << side);
    return frames;
}

void CTableMode::RemoveFileFromUndo(int wrapperSide)
{
    if (wrapperSide == 0 || wrapperSide == 1)
        m_editBlocks[wrapperSide].clear();
}
