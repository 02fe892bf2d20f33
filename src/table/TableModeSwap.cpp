// CTableMode: exchanging the two sides of a table session: asked about unsaved changes first, then both sides
// loaded again on their new sides and compared anew.
#include "foundation/compare/PaneNumbers.h"
#include "table/TableMode.h"

#include <utility>

int CTableMode::FlipFrames(int nLeftFrame, int nRightFrame)
{
    if (IsCompareRunning() || !((nLeftFrame == 1 && nRightFrame == 2) || (nLeftFrame == 2 && nRightFrame == 1)))
        return 0;
    // Changes not on disk would be read back from the files and lost: the user decides first.
    if (!TryToSaveTables(false))
        return 0;
    std::swap(m_sFileName1, m_sFileName2);
    std::swap(m_loadDelimiter[0], m_loadDelimiter[1]);
    std::swap(m_loadFirstRowMode[0], m_loadFirstRowMode[1]);
    std::swap(m_mSheets1, m_mSheets2);
    std::swap(m_vwsSheetNames1, m_vwsSheetNames2);
    std::swap(m_sSelectedSheet1, m_sSelectedSheet2);
    for (int side = 1; side <= 2; ++side) {
        const std::wstring name = GetFileName(side);
        ShowSideName(side, name);
        if (!name.empty())
            LoadTable(side, name, m_loadDelimiter[vd::ZeroBasedOf(side)], m_loadFirstRowMode[vd::ZeroBasedOf(side)]);
        else
            SetInputFile(side, name);
    }
    InitUndoRedo();
    m_nLR_Undo = m_nRL_Undo = 0;
    Compare();
    return 1;
}
