// vdMDIChildFrame: the session's files handed to the sibling text editor, from the open-in-editor command and
// from a double click on a pane that opens rather than selects.
#include "foundation/compare/ViewMode.h"
#include "sessionframe/ui/MDIChildFrame.h"

#include "foundation/compare/CompareMode.h"
#include "session/SessionDetails.h"
#include "session/SessionHost.h"
#include "sessionframe/ui/folder/FolderView.h"
#include "text/TextModes.h"

void vdMDIChildFrame::OpenFileInHV()
{
    vdSessionHost* host = GetSessionHost();
    if (!m_pSessionDetails || !host)
        return;
    // A folder session hands over the files of its selected rows, when there are any.
    const int mode = GetCompareMode();
    if (korta_util::IsDSModes(mode)) {
        const vdFolderView* folders = GetView<vdFolderView>();
        const std::vector<std::wstring> paths = folders ? folders->OpenSelectedFileInHV() : std::vector<std::wstring>();
        if (!paths.empty())
            host->CallHVWithFiles(paths);
        return;
    }
    std::vector<std::wstring> paths;
    const int slots = mode == VD_MODE_TEXT_3WAY ? 3 : 2;
    for (int slot = 1; slot <= slots; ++slot)
        if (const std::wstring& name = m_pSessionDetails->GetFileName(slot); !name.empty())
            paths.push_back(name);
    host->CallHVWithFiles(paths);
}

void vdMDIChildFrame::OnDoubleClickOpen(int pane, bool bOnRow)
{
    CTextModes* tm = GetTextModes();
    if (!tm || !m_pSessionDetails)
        return;
    const bool threeWay = GetCompareMode() == VD_MODE_TEXT_3WAY || IsGitMode(0);
    // A pane makes its pair the one worked in; a view outside the panes leaves the controller's pair alone.
    if (pane == 1) {
        tm->m_nViewMode = VD_VIEW_PAIR12;
        tm->m_nActiveView = 1;
    } else if (pane == 2) {
        tm->m_nActiveView = 2;
    } else if (pane == 3 && threeWay) {
        tm->m_nViewMode = VD_VIEW_PAIR23;
        tm->m_nActiveView = 3;
    } else {
        pane = 1;
    }
    // A pane still without its file asks for one instead.
    if (!m_pSessionDetails->IsFileNameSet(pane)) {
        tm->OnButtonOpen(static_cast<unsigned char>(pane));
        return;
    }
    tm->SwitchPanes(pane, 0, 0, 0, 1, false, 0);
    const bool pairHasFile = tm->m_nViewMode == VD_VIEW_PAIR23
                                 ? m_pSessionDetails->IsFileNameSet(2) || m_pSessionDetails->IsFileNameSet(3)
                                 : m_pSessionDetails->IsFileNameSet(1) || m_pSessionDetails->IsFileNameSet(2);
    if (bOnRow && pairHasFile)
        OpenFileInHV();
}
