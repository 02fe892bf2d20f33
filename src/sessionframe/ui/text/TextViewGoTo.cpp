// vdTextView: the go-to dialog and find of a text or Git session's active pane, and whether the pane commands
// can act.
#include "sessionframe/ui/text/TextView.h"
#include "sessionframe/ui/MDIChildFrame.h"

#include "foundation/compare/ViewMode.h"
#include "model/MainTextWrapper.h"
#include "text/TextModes.h"
#include "text/ui/GoToLineDlg.h"

bool vdTextView::ShowGoToDialog()
{
    CTextModes* tm = m_frame.GetTextModes();
    CMainTextWrapper* mtw = tm ? tm->GetMTW() : nullptr;
    const int pane = tm ? tm->m_nActiveView : 0;
    if (!mtw || !GetPaneState() || !GetPaneList(pane))
        return false;
    const unsigned char side = pane == 1 ? 0 : pane == 3 ? 3 : tm->m_nViewMode == VD_VIEW_PAIR23 ? 2 : 1;
    vdxGoToLineDlg dlg(&m_frame, tm->GetBookmarkRealLine(-1, pane), mtw->GetRealCount(side, false));
    if (dlg.ShowModal() == wxID_OK)
        m_frame.GoToLine(dlg.GetLine(), dlg.GetColumn());
    return true;
}

bool vdTextView::CanUsePaneCommands()
{
    return m_frame.GetTextModes() && GetPaneState() && !m_frame.m_bSessionClosed && !m_frame.IsInProgress();
}

bool vdTextView::FindNext(const std::wstring& text, bool matchCase, bool wholeWord, bool down)
{
    CTextModes* tm = m_frame.GetTextModes();
    return tm && tm->FindNext(text, matchCase, wholeWord, down) != 0;
}
