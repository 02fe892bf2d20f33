// CTextEditing: small editing commands of a text session: manual alignment of lines and its reset, the
// intra-line highlighting mode, the cursor kept over a relation-lines switch, whether a line may be copied,
// the deletion of the selected line (a delete merge) and the enabling of delete and paste.
#include "foundation/compare/ViewMode.h"
#include "text/TextModes.h"

#include <string>

#include "model/MainTextWrapper.h"
#include "model/Merge3Mode.h"
#include "session/SessionDetails.h"

namespace {

bool IsDifferenceState(int state) { return state >= 1 && state <= 4; }

} // namespace

void CTextEditing::AlignManually()
{
    if (!m_tm.Details() || m_tm.m_pParentSession->IsInProgress() || m_tm.m_pParentSession->TextState().m_bEditing)
        return;
    if (m_tm.m_nActiveView < 1 || m_tm.m_nActiveView > 3 || !m_tm.m_pMTW || !m_tm.m_pMTW->GetInited())
        return;
    vd::stTextFrameState& state = m_tm.m_pParentSession->TextState();
    const korta_util::CWordSelection& cursor = state.m_stWordSelection;
    // The text cursor's line; without one, the active row of the active pane.
    unsigned char file = cursor.btFileNum;
    int line = cursor.nVirtLineNum;
    if (line <= 0) {
        file = EditFileOfPane(m_tm.m_nActiveView);
        line = (m_tm.m_nViewMode == VD_VIEW_PAIR23 ? m_tm.m_nActiveLine23 : m_tm.m_nActiveLine12) + 1;
    }
    if (line <= 0 || file > 3)
        return;
    // A filler row has no line of its own: the nearest real line above it stands for it.
    while (line > 0 && m_tm.m_pMTW->GetDiff(file, line, 0, 0) > 1)
        --line;
    int left = state.m_nTextAlignedLeft, central = state.m_nTextAlignedCentral, right = state.m_nTextAlignedRight;
    int& point = m_tm.m_nActiveView == 1 ? left : m_tm.m_nActiveView == 2 ? central : right;
    point = line > 0 ? m_tm.m_pMTW->GetRealLineNum(file, line, false, true) : 1;
    m_tm.m_pParentSession->SetAlignmentPoints(left, central, right);
    if (central < 0 || (left < 0 && right < 0))
        return; // waits for the other side's point
    m_tm.m_btFileToRestore = file;
    state.m_bFirstAlignedCompareCall = 1;
    m_tm.CompareAll();
}

void CTextEditing::ResetAlignment()
{
    if (!m_tm.Details() || m_tm.m_pParentSession->IsInProgress() || m_tm.m_pParentSession->TextState().m_bEditing)
        return;
    const vd::stTextFrameState& state = m_tm.m_pParentSession->TextState();
    if (state.m_nTextAlignedLeft < 0 && state.m_nTextAlignedCentral < 0 && state.m_nTextAlignedRight < 0)
        return;
    m_tm.m_pParentSession->SetAlignmentPoints(-1, -1, -1);
    m_tm.CompareAll();
}

void CTextEditing::ChangeHLM(int iNewHighlightingMode)
{
    vdSessionDetails* d = m_tm.Details();
    if (!d || d->m_iHighlightingMode == iNewHighlightingMode)
        return;
    d->m_iHighlightingMode = iNewHighlightingMode;
    if (m_tm.m_pMTW) {
        // The previous intra-line results were made for the old mode.
        m_tm.m_pMTW->SetIgnorePreviousHL(1, 1);
        m_tm.m_pMTW->SetForceToRefill(true);
    }
    m_tm.Compare(1, 0, 0, kCompareFull, -1, -1, 255, 0, false, false, true);
}

void CTextEditing::SetRelModeChangeData()
{
    if (!m_tm.Details())
        return;
    const korta_util::CWordSelection& cursor = m_tm.m_pParentSession->TextState().m_stWordSelection;
    m_tm.m_btFileToRestoreOnRelModeChange = cursor.btCursorFile;
    m_tm.m_nRestoreOnRelModeChange = cursor.nRealLineNum - 1;
}

int CTextEditing::IsLineValidToCopy(unsigned char btFileNum, int nLineNum)
{
    if (!m_tm.Details() || !m_tm.m_pMTW || !m_tm.m_pMTW->GetInited() || nLineNum <= 0)
        return 1;
    const bool differs = IsDifferenceState(m_tm.m_pMTW->GetDiff(btFileNum, nLineNum, 1, 0));
    switch (m_tm.ShowFilter()) {
    case 1: return differs ? 1 : 0;
    case 2: return differs ? 0 : 1;
    default: return 1;
    }
}

void CTextEditing::EditDeleteSelectedLine()
{
    vdSessionDetails* d = m_tm.Details();
    if (!d)
        return;
    const bool lineMode = d->m_bMergeLineMode;
    d->m_bMergeLineMode = false;
    if ((m_tm.m_nViewMode == VD_VIEW_PAIR12 && m_tm.m_nActiveView == 1) ||
        (m_tm.m_nViewMode == VD_VIEW_PAIR23 && m_tm.m_nActiveView == 2))
        m_tm.MergeRightToLeft(VD_MERGE_DELETE, 0, std::string(), 0, 0, 0);
    else if ((m_tm.m_nViewMode == VD_VIEW_PAIR12 && m_tm.m_nActiveView == 2) ||
             (m_tm.m_nViewMode == VD_VIEW_PAIR23 && m_tm.m_nActiveView == 3))
        m_tm.MergeLeftToRight(VD_MERGE_DELETE, 0, std::string(), 0, 0, 0);
    d->m_bMergeLineMode = lineMode;
}

int CTextEditing::CanDeleteLine()
{
    if (!m_tm.Details())
        return 0;
    if (m_tm.m_nActiveView == 1 || (m_tm.m_nActiveView == 2 && m_tm.m_nViewMode == VD_VIEW_PAIR12))
        return m_tm.FileSet(m_tm.m_nActiveView) && m_tm.m_nActiveLine12 >= 0 ? 1 : 0;
    return ((m_tm.m_nActiveView == 3 && m_tm.FileSet(3)) || (m_tm.m_nActiveView == 2 && m_tm.FileSet(2))) &&
                   m_tm.m_nActiveLine23 >= 0
               ? 1
               : 0;
}

int CTextEditing::GetPasteEnabled(int bContextMenu)
{
    if (!m_tm.Details())
        return 0;
    if (!bContextMenu)
        return 1;
    if (m_tm.m_nActiveView < 1 || m_tm.m_nActiveView > 3)
        return 0;
    if (!m_tm.FileSet(m_tm.m_nActiveView))
        return 1; // an empty pane takes the paste as a new file
    const bool three = m_tm.m_bIs3ModeOnCreate && m_tm.m_nViewMode == VD_VIEW_PAIR23;
    switch (m_tm.m_nActiveView) {
    case 1: return m_tm.m_nViewMode == VD_VIEW_PAIR12 && m_tm.m_nActiveLine12 >= 0;
    case 2:
        return (m_tm.m_nViewMode == VD_VIEW_PAIR12 && m_tm.m_nActiveLine12 >= 0) ||
               (three && m_tm.m_nActiveLine23 >= 0);
    default: return three && m_tm.m_nActiveLine23 >= 0;
    }
}
