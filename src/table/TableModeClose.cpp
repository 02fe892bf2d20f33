// CTableMode: closing one side or both of a table session, after asking whether their changes are to be saved.
#include "foundation/compare/PaneNumbers.h"
#include "table/TableMode.h"

#include "foundation/files/TextFile.h"
#include "table/TableMerge.h"

namespace {

constexpr int kCloseNothing = 0, kClosed = 1, kAnswerNo = 8, kAnswerCancel = 16;

} // namespace

int CTableMode::CloseTable(unsigned char bFileNum, bool bSave, bool bCompare, bool bDir, bool bExit,
                           bool /*bResetNames*/)
{
    if (IsCompareRunning())
        return kCloseNothing;
    int answer = -1;
    if (bSave) {
        SaveMerging(bFileNum, true, &answer, false, false);
        if (answer == kAnswerCancel)
            return kAnswerCancel;
        if (bFileNum == 1)
            m_nRL_Undo = 0;
        else if (bFileNum == 2)
            m_nLR_Undo = 0;
    }
    if (bFileNum != 1 && bFileNum != 2)
        return kCloseNothing;
    const bool first = bFileNum == 1;
    if (!bExit) {
        (first ? m_bFirstLoaded : m_bSecondLoaded) = 0;
        (first ? m_bFirst : m_bSecond) = false;
    }
    if (korta::TableData* table = m_TableWrapper.GetTableData(bFileNum - 1))
        table->Clear();
    (first ? m_sFileName1 : m_sFileName2).clear();
    std::unique_ptr<CTextFile>& file = first ? m_pF1 : m_pF2;
    (first ? m_mSheets1 : m_mSheets2).clear();
    (first ? m_vwsSheetNames1 : m_vwsSheetNames2).clear();
    (first ? m_sSelectedSheet1 : m_sSelectedSheet2).clear();
    // The side stays in the session as an empty file, so the other side still shows against it; a session
    // leaving for folders needs none.
    auto emptyFile = [&] { SetEmptySide(bFileNum); };
    if (bSave && answer == kAnswerNo && bExit) {
        if (file)
            emptyFile();
        return kAnswerNo;
    }
    if (file) {
        file.reset();
        if (!bDir)
            emptyFile();
        if (m_pMerge3Mode12) {
            m_pMerge3Mode12->resetRows();
            m_pMerge3Mode12->resetColumns();
        }
    }
    if (!bDir && bCompare && m_bCompareOnClose)
        Compare();
    // A fresh undo: the steps of the closed side cannot be taken back any more.
    InitUndoRedo();
    return kClosed;
}

bool CTableMode::CloseTables(bool bFullClear, bool bChangeModes, bool /*bHideControls*/, bool /*bResetNames*/,
                             bool /*bClearFlags*/)
{
    if (IsCompareRunning())
        return false;
    const std::wstring names[2] = {m_sFileName1, m_sFileName2};
    for (unsigned char side = 1; side <= 2; ++side)
        if ((side == 1 ? m_pF1 : m_pF2) && !names[vd::ZeroBasedOf(side)].empty() &&
            CloseTable(side, true, false, false, false, !bFullClear) == kAnswerCancel)
            return false;
    if (bFullClear) {
        m_pF1.reset();
        m_pF2.reset();
        m_hiddenRows.Clear();
        m_shown = vd::TableShownItems();
        ResetActiveCells();
    }
    // A session that stays a table session shows its emptied sides compared; one changing its mode compares
    // in the new one.
    if (!bChangeModes)
        Compare();
    return true;
}
