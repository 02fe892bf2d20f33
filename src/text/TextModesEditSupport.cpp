// CTextModes: small editing commands of a text session: manual alignment of lines and its reset, the
// intra-line highlighting mode, the cursor kept over a relation-lines switch, and whether a line may be copied.
#include "foundation/compare/ViewMode.h"
#include "text/TextModes.h"

#include "model/MainTextWrapper.h"
#include "session/SessionDetails.h"

namespace {

bool IsDifferenceState(int state) { return state >= 1 && state <= 4; }

} // namespace

void CTextModes::AlignManually()
{
    if (!Details() || m_pParentSession->IsInProgress() || m_pParentSession->TextState().m_bEditing)
        return;
    if (m_nActiveView < 1 || m_nActiveView > 3 || !m_pMTW || !m_pMTW->GetInited())
        return;
    vd::stTextFrameState& state = m_pParentSession->TextState();
    const korta_util::CWordSelection& cursor = state.m_stWordSelection;
    // The text cursor's line; without one, the active row of the active pane.
    unsigned char file = cursor.btFileNum;
    int line = cursor.nVirtLineNum;
    if (line <= 0) {
        file = EditFileOfPane(m_nActiveView);
        line = (m_nViewMode == VD_VIEW_PAIR23 ? m_nActiveLine23 : m_nActiveLine12) + 1;
    }
    if (line <= 0 || file > 3)
        return;
    // A filler row has no line of its own: the nearest real line above it stands for it.
    while (line > 0 && m_pMTW->GetDiff(file, line, 0, 0) > 1)
        --line;
    int left = state.m_nTextAlignedLeft, central = state.m_nTextAlignedCentral, right = state.m_nTextAlignedRight;
    int& point = m_nActiveView == 1 ? left : m_nActiveView == 2 ? central : right;
    point = line > 0 ? m_pMTW->GetRealLineNum(file, line, false, true) : 1;
    m_pParentSession->SetAlignmentPoints(left, central, right);
    if (central < 0 || (left < 0 && right < 0))
        return; // waits for the other side's point
    m_btFileToRestore = file;
    state.m_bFirstAlignedCompareCall = 1;
    CompareAll();
}

void CTextModes::ResetAlignment()
{
    if (!Details() || m_pParentSession->IsInProgress() || m_pParentSession->TextState().m_bEditing)
        return;
    const vd::stTextFrameState& state = m_pParentSession->TextState();
    if (state.m_nTextAlignedLeft < 0 && state.m_nTextAlignedCentral < 0 && state.m_nTextAlignedRight < 0)
        return;
    m_pParentSession->SetAlignmentPoints(-1, -1, -1);
    CompareAll();
}

void CTextModes::ChangeHLM(int iNewHighlightingMode)
{
    vdSessionDetails* d = Details();
    if (!d || d->m_iHighlightingMode == iNewHighlightingMode)
        return;
    d->m_iHighlightingMode = iNewHighlightingMode;
    if (m_pMTW) {
        // The previous intra-line results were made for the old mode.
        m_pMTW->SetIgnorePreviousHL(1, 1);
        m_pMTW->SetForceToRefill(true);
    }
    Compare(1, 0, 0, kCompareFull, -1, -1, 255, 0, false, false, true);
}

void CTextModes::SetRelModeChangeData()
{
    if (!Details())
        return;
    const korta_util::CWordSelection& cursor = m_pParentSession->TextState().m_stWordSelection;
    m_btFileToRestoreOnRelModeChange = cursor.btCursorFile;
    m_nRestoreOnRelModeChange = cursor.nRealLineNum - 1;
}

int CTextModes::IsLineValidToCopy(unsigned char btFileNum, int nLineNum)
{
    if (!Details() || !m_pMTW || !m_pMTW->GetInited() || nLineNum <= 0)
        return 1;
    const bool differs = IsDifferenceState(m_pMTW->GetDiff(btFileNum, nLineNum, 1, 0));
    switch (ShowFilter()) {
    case 1: return differs ? 1 : 0;
    case 2: return differs ? 0 : 1;
    default: return 1;
    }
}
