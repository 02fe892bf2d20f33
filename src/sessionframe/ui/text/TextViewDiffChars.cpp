// vdTextView: the next and previous changed characters of a text or Git session, when they are offered, and the
// line editor that opens over a marked run.
#include "sessionframe/ui/text/TextView.h"
#include "sessionframe/ui/MDIChildFrame.h"

#include "foundation/compare/CompareMode.h"
#include "foundation/services/AppServices.h"
#include "session/SessionDetails.h"
#include "text/TextModes.h"
#include "textview/ui/ListCtrlText3Ex.h"

namespace {

// Highlighting mode without marks inside lines.
constexpr int kLineHighlighting = 2;

} // namespace

bool vdTextView::MarkDiffChars(bool bNext)
{
    CTextModes* tm = m_frame.GetTextModes();
    if (!Record() || !tm || !korta_util::IsTextOrGitMode(m_frame.GetCompareMode()) ||
        Record()->m_iHighlightingMode == kLineHighlighting)
        return false;
    const bool marked = bNext ? tm->SetNextMarkDifferenceChars() : tm->SetPrevMarkDifferenceChars();
    if (!marked)
        return false;
    ShowMarkInEditor();
    return true;
}

void vdTextView::ShowMarkInEditor()
{
    const korta_util::CWordSelection& ws = m_frame.TextState().m_stWordSelection;
    const bool open = m_pInPlaceEdit && m_pInPlaceEdit->IsShown() && m_frame.TextState().m_bEditing;
    const bool sameLine = m_stEditLine.nActiveLine == ws.nControlLine &&
                          (m_stEditLine.pParent == GetPaneList(ws.btFrameNum) ||
                           m_stEditLine.pParent == ActiveLineRowOfPane(ws.btFrameNum));
    if (open && sameLine) {
        m_pInPlaceEdit->SetSel(ws.nStartPos, ws.nEndPos);
        m_pInPlaceEdit->Refresh(false);
        return;
    }
    // An editor left on another line ends there (keeping what was typed) before the marked line opens.
    if (open)
        m_pInPlaceEdit->EndEdit();
    if (vd::TextViewSettings().m_bShowAdditionalFrame && m_frame.GetShowMode() == 0 && EditMarkedLine(ws.btFrameNum))
        m_bEditorOpenedByMark = true;
}

// Text and Git sessions offer a direction while every line is shown, the compare found something, the
// line has changed characters left in that direction and the highlighting marks characters at all.
bool vdTextView::CanMarkDiffChars(bool bNext)
{
    CTextModes* tm = m_frame.GetTextModes();
    if (!Record() || !tm || !korta_util::IsTextOrGitMode(m_frame.GetCompareMode()) || m_frame.m_bSessionClosed ||
        m_frame.GetShowMode() != 0)
        return false;
    if (!tm->GetNextPrevEnabledDIFF(bNext ? 1 : 0) || Record()->m_bCompareNothing)
        return false;
    const bool highlightingOff = tm->GetMTW() && Record()->m_iHighlightingMode == kLineHighlighting;
    return m_frame.TextState().m_bEnToolbarOnComp && !highlightingOff;
}
