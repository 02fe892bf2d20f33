// CTableMode: going to a row and column of the active side, showing a row on a side, and giving a side back
// the selection it had when the user left it.
#include "table/TableMode.h"

#include "table/TableIgnoreOptions.h"

bool CTableMode::SetPosLineCol(unsigned int nLine, int nCol, const std::wstring& sColumn, bool bEnableScrolling,
                               int iVirtualLine)
{
    const int file = ActiveFile() < 0 ? 0 : ActiveFile();
    const int rows = static_cast<int>(m_TableWrapper.GetRealRowCount(file));
    const int line = std::min(static_cast<int>(nLine), rows);
    int g = iVirtualLine;
    if (line != 0 || iVirtualLine <= 0) {
        // Real rows count from 1, so row 0 asked for is the first; real row 0 is what a placeholder (a row only
        // on the other side) carries, no row of this side.
        const int real = std::max(line, 1);
        g = -1;
        for (int v = 1; v <= m_TableWrapper.GetVirtualRowCount() && g < 0; ++v)
            if (m_TableWrapper.GetRealRowNum(file, v) == real)
                g = v - 1;
    }
    int c = nCol - 1;
    if (c < 0 && !sColumn.empty())
        c = korta_util::GetTableColumnNumByTypedName(sColumn);
    if (!bEnableScrolling) {
        if (g >= 0) {
            m_selection.activeLine = g;
            UpdateTableMergeButtons();
        }
        return true;
    }
    m_selection.DeselectAll();
    if (c < 0 && g >= 0)
        m_selection.rows[file] = {g};
    if (g >= 0)
        m_selection.activeLine = g;
    if (c >= 0 && g >= 0) {
        m_selection.activeCell[file] = CELLCOORD{c, g, false};
        m_selection.kindOfSide[file] = kTableSelectCell;
    }
    UpdateTableMergeButtons();
    return true;
}

int CTableMode::ShowActiveLine(unsigned char btFileNum, int nLineNum)
{
    const int file = btFileNum == 1 ? 1 : 0;
    m_nActiveView = file + 1;
    m_selection.DeselectAll();
    if (nLineNum >= 0) {
        m_selection.activeLine = nLineNum;
        m_selection.rows[file] = {nLineNum};
        UpdateTableMergeButtons();
    }
    return 1;
}

void CTableMode::SetRestoreSelection()
{
    const int file = m_selection.text.frame == 2 ? 1 : 0;
    m_restore[file] = m_selection.text;
    m_restoreCopied[file] = true;
}

void CTableMode::RestoreSelection(int iTo)
{
    if ((iTo != 1 && iTo != 2) || !m_restoreCopied[iTo - 1] || m_selection.text.frame == m_restore[iTo - 1].frame)
        return;
    const stTableSelection::Text stored = m_restore[iTo - 1];
    ShowActiveLine(static_cast<unsigned char>(iTo - 1), stored.line);
    m_selection.text = stored;
}
