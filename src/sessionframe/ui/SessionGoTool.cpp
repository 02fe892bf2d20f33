// vdSessionGoTool: the go tool and the refresh of a session: the compare starts again with the names in the
// path boxes and the files as they are on disk.
#include "sessionframe/ui/SessionGoTool.h"

#include <array>

#include <wx/aui/auibar.h>
#include <wx/aui/framemanager.h>

#include "folders/DirModes.h"
#include "foundation/compare/CompareMode.h"
#include "foundation/ui/VdxAuiToolBar.h"
#include "model/LineHelpers.h"
#include "session/SessionDetails.h"
#include "session/SessionHost.h"
#include "sessionframe/ui/GoButton.h"
#include "sessionframe/ui/MDIChildFrame.h"
#include "sessionframe/ui/folder/FolderView.h"
#include "sessionframe/ui/table/TableView.h"
#include "table/TableMode.h"
#include "text/TextModes.h"

void vdSessionGoTool::PlayToolBar(bool)
{
    if (m_frame.m_iGoButtonState & (VD_GO_READY | VD_GO_REFRESH))
        GoClicked();
    else if (m_frame.m_iGoButtonState & VD_GO_ABORT)
        StopClicked();
}

// The tool stops the compare of the session it belongs to, which is the one the user looks at.
void vdSessionGoTool::StopClicked()
{
    m_frame.StopCompare();
    // A folder compare polls its own stop request; its end comes back as its completion event.
    vdSessionDetails* d = m_frame.GetSessionDetails();
    if (CDirModes* dm = d && korta_util::IsDSModes(m_frame.GetCompareMode()) ? d->GetDirModes() : nullptr)
        dm->Session().RequestStop();
}

void vdSessionGoTool::RemoveFocusGoButton()
{
    if (!m_frame.GetSessionDetails())
        return;
    const int mode = m_frame.GetCompareMode();
    wxAuiToolBar* bar = mode == VD_MODE_TEXT        ? m_frame.TextView().m_toolbarGoButtonTMS1
                        : mode == VD_MODE_TEXT_3WAY ? m_frame.TextView().m_toolbarGoButtonTMS2
                                                    : nullptr;
    wxAuiToolBarItem* tool = bar ? bar->FindTool(kGoToolId) : nullptr;
    if (!tool)
        return;
    tool->SetState(wxAUI_BUTTON_STATE_DISABLED);
    bar->Refresh(false);
}

void vdSessionGoTool::GoClicked()
{
    if (!m_frame.GetSessionDetails() || m_frame.IsInProgress() || m_frame.m_bSessionClosed)
        return;
    m_frame.Inputs().m_bCallOnGoClick = true;
    if (!m_frame.Inputs().GetFilePahts())
        return;
    if (korta_util::IsTextOrGitMode(m_frame.GetCompareMode())) {
        OnTextRefresh(-1, nullptr, nullptr, nullptr);
        return;
    }
    // A table compare reads both files again whole: changes not yet saved are offered for saving first, and a
    // Cancel keeps them and the tables as they are.
    if (m_frame.SettleTableChanges())
        m_frame.Compare(0);
}

void vdSessionGoTool::OnTextRefresh(int, const wchar_t* psFTPAcc1, const wchar_t* psFTPAcc2, const wchar_t* psFTPAcc3)
{
    CTextModes* tm = m_frame.GetTextModes();
    vdSessionDetails* d = m_frame.GetSessionDetails();
    if (!tm || !d)
        return;
    const wchar_t* accounts[3] = {psFTPAcc1, psFTPAcc2, psFTPAcc3};
    for (int n = 0; n < 3; ++n)
        if (accounts[n])
            d->m_stFTPData[n]._sAccountIDFTP = accounts[n];
    m_frame.m_nFrameToLoad = -1;
    m_frame.PrepareNewCompare();
    m_frame.ShowNotice(wxString());
    tm->Saving().OnRefreshTMS();
    m_frame.UpdateTabCaption(false);
}

void vdSessionGoTool::OnRefresh()
{
    if (!m_frame.GetSessionDetails() || m_frame.IsInProgress() || m_frame.m_nFMSThreadsCounter > 0 ||
        !m_frame.Inputs().GetFilePahts()) {
        if (vdSessionHost* host = GetSessionHost())
            host->ResetLoaingSession();
        return;
    }
    vd::stTextFrameState& state = m_frame.TextState();
    if (!state.m_stWordSelection.btForbidden)
        korta_util::ResetWordSelection(state.m_stWordSelection, 1);
    m_frame.SetInProgress(false, false, false);
    if (m_frame.IsInProgress())
        return;
    const int mode = m_frame.GetCompareMode();
    if (korta_util::IsTextOrGitMode(mode))
        OnTextRefresh(-1, nullptr, nullptr, nullptr);
    else if (korta_util::IsTableMode(mode) || korta_util::IsDSModes(mode) || korta_util::IsBSModes(mode)) {
        // Tables, folders and binary files have no text controller to reload them: a refresh compares the named
        // inputs afresh, after the table changes not yet saved were asked about.
        if (m_frame.SettleTableChanges())
            m_frame.Compare(0);
    }
}

bool vdSessionGoTool::CanRefresh() const
{
    // Whenever the tool would act on a click: a session waiting for Go (a saved one just opened, names typed)
    // is started by F5 as by the tool.
    return m_frame.GetSessionDetails() && !m_frame.m_bSessionClosed &&
           (m_frame.m_iGoButtonState & (VD_GO_READY | VD_GO_REFRESH)) != 0;
}

void vdSessionGoTool::FocusGoTool()
{
    const int mode = m_frame.GetCompareMode();
    const vdTextView& text = m_frame.TextView();
    std::array<wxAuiToolBar*, 2> bars{text.m_toolbarGoButtonTMS1, text.m_toolbarGoButtonTMS2};
    if (korta_util::IsDSModes(mode)) {
        const vdFolderView& folders = m_frame.View<vdFolderView>();
        bars = {folders.m_toolbarGoButtonFMS1, folders.m_toolbarGoButtonFMS2};
    } else if (korta_util::IsTableMode(mode)) {
        bars = {m_frame.View<vdTableView>().m_toolbarGoButtonTable, nullptr};
    }
    for (wxAuiToolBar* bar : bars)
        if (bar && bar->IsShownOnScreen()) {
            bar->SetFocus();
            // Drawn as under the pointer, the tool shows that Enter presses it.
            if (auto* tools = dynamic_cast<vdxAuiToolBar*>(bar))
                tools->SetHoverItemFocus(kGoToolId);
            return;
        }
}
