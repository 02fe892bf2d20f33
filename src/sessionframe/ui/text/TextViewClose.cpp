// vdTextView: closing the file of the focused pane, or every file of a text or Git session; the session itself
// stays open with empty panes.
#include "sessionframe/ui/text/TextView.h"

#include "foundation/compare/CompareMode.h"
#include "session/SessionDetails.h"
#include "sessionframe/ui/MDIChildFrame.h"
#include "sessionframe/ui/TextCompareFrm.h"
#include "text/TextModes.h"

// Closes session files through the Saving() object of the text modes, either directly or by way of
// a pane's own frame. CanCloseFiles guards CloseActiveFile and CloseAllFiles, while ClosePane and
// CloseAll make their own checks. ClosePane and CloseAllFiles then lay the frame out again and
// refresh the pane lists.
bool vdTextView::CanCloseFiles()
{
    const int mode = m_frame.GetCompareMode();
    return m_frame.GetTextModes() && (korta_util::IsTSModes(mode, 0) || korta_util::IsGitMode(mode)) &&
           m_frame.HasInputsToClose();
}

void vdTextView::CloseActiveFile()
{
    CTextModes* tm = m_frame.GetTextModes();
    // CanCloseFiles also accepts Git sessions, so the second test rules them out; the first one
    // guarantees that tm is not null below.
    if (!CanCloseFiles() || !korta_util::IsTSModes(m_frame.GetCompareMode(), 0))
        return;
    ClosePane(tm->m_nActiveView);
}

int vdTextView::ActivePane()
{
    const CTextModes* tm = m_frame.GetTextModes();
    // Panes count from 1, so 0 stands for no pane, and ClosePane ignores it.
    return tm && korta_util::IsTSModes(m_frame.GetCompareMode(), 0) ? tm->m_nActiveView : 0;
}

void vdTextView::ClosePane(int pane)
{
    CTextModes* tm = m_frame.GetTextModes();
    if (!tm || pane < 1 || pane > 3)
        return;
    // The pane empties its box and turns its Close tool off with the file.
    if (vdxTextCompareFrm* frame = TextPane(pane))
        frame->CloseFile();
    else
        tm->Saving().CloseFile(static_cast<unsigned char>(pane), 1, 1, 0, 0, 1);
    m_frame.Layout();
    RefreshPaneLists(true);
}

bool vdTextView::CloseAllFiles()
{
    CTextModes* tm = m_frame.GetTextModes();
    if (!CanCloseFiles())
        return false;
    // On failure the method returns before the panes' load status and the tab caption are touched.
    if (!tm->Saving().CloseFiles(0, 0, 0, 1, false))
        return false;
    for (int pane = 1; pane <= 3; ++pane)
        if (vdxTextCompareFrm* frame = TextPane(pane))
            frame->SetLoadFileStatus(false);
    m_frame.UpdateTabCaption(false);
    m_frame.Layout();
    RefreshPaneLists(true);
    return true;
}

void vdTextView::CloseAll(bool bAllowGitClosing)
{
    vdSessionDetails* d = Record();
    const int mode = m_frame.GetCompareMode();
    // A Git session passes only with bAllowGitClosing set; a text session passes either way.
    if (!d || !(korta_util::IsTSModes(mode, 0) || (bAllowGitClosing && korta_util::IsGitMode(mode))))
        return;
    CTextModes* tm = m_frame.GetTextModes();
    if (!tm)
        return;
    for (unsigned char pane = 1; pane <= 3; ++pane)
        if (!d->GetFileName(pane).empty())
            tm->Saving().CloseFile(pane, 1, 0, 0, 0, 1);
    m_pWebViews->ViewInVDBrowser(1, -1, 0, 0);
}
