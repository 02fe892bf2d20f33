// vdMDIChildFrame: closing the file of the focused pane, or every input of a session; the session itself stays
// open with empty panes.
#include "sessionframe/ui/MDIChildFrame.h"

#include "foundation/compare/CompareMode.h"
#include "session/SessionDetails.h"
#include "sessionframe/ui/TextCompareFrm.h"
#include "sessionframe/ui/folder/FolderView.h"
#include "table/TableMode.h"
#include "text/TextModes.h"

namespace {

bool HasAnyFile(const vdSessionDetails& d)
{
    return d.IsFileNameSet(1) || d.IsFileNameSet(2) || d.IsFileNameSet(3);
}

} // namespace

bool vdMDIChildFrame::CanCloseFiles()
{
    const int mode = GetCompareMode();
    return GetTextModes() && m_pSessionDetails && !m_bSessionClosed && !IsInProgress() &&
           (korta_util::IsTSModes(mode, 0) || korta_util::IsGitMode(mode)) && HasAnyFile(*m_pSessionDetails);
}

void vdMDIChildFrame::CloseActiveFile()
{
    CTextModes* tm = GetTextModes();
    if (!CanCloseFiles() || !korta_util::IsTSModes(GetCompareMode(), 0))
        return;
    const int pane = tm->m_nActiveView;
    if (pane < 1 || pane > 3)
        return;
    // The pane empties its box and turns its Close tool off with the file.
    if (vdxTextCompareFrm* frame = TextPane(pane))
        frame->CloseFile();
    else
        tm->CloseFile(static_cast<unsigned char>(pane), 1, 1, 0, 0, 1);
    Layout();
    TextView().RefreshPaneLists(true);
}

bool vdMDIChildFrame::CloseAllFiles()
{
    CTextModes* tm = GetTextModes();
    if (!CanCloseFiles())
        return false;
    if (!tm->CloseFiles(0, 0, 0, 1, false))
        return false;
    for (int pane = 1; pane <= 3; ++pane)
        if (vdxTextCompareFrm* frame = TextPane(pane))
            frame->SetLoadFileStatus(false);
    UpdateTabCaption(false);
    Layout();
    TextView().RefreshPaneLists(true);
    return true;
}

void vdMDIChildFrame::CloseAll(bool bAllowGitClosing)
{
    if (!m_pSessionDetails)
        return;
    vdSessionDetails& d = *m_pSessionDetails;
    const int mode = GetCompareMode();
    if (korta_util::IsTSModes(mode, 0) || (bAllowGitClosing && korta_util::IsGitMode(mode))) {
        CTextModes* tm = GetTextModes();
        if (!tm)
            return;
        for (unsigned char pane = 1; pane <= 3; ++pane)
            if (!d.GetFileName(pane).empty())
                tm->CloseFile(pane, 1, 0, 0, 0, 1);
        TextView().ViewInVDBrowser(1, -1, 0, 0);
    } else if (korta_util::IsTableMode(mode)) {
        CTableMode* table = d.GetTableMode();
        if (!table)
            return;
        for (unsigned char side = 1; side <= 2; ++side)
            if (!d.GetFileName(side).empty())
                table->CloseTable(side, true, false, false, false, true);
        TextView().ViewInVDBrowser(1, -1, 0, 0);
    } else if (korta_util::IsDSModes(mode)) {
        if (!d.GetDSModes(mode))
            return;
        const int panes = mode == VD_MODE_FOLDER_3WAY ? 3 : 2;
        for (int pane = 1; pane <= panes; ++pane)
            View<vdFolderView>().CloseFolderPane(pane);
    }
}
