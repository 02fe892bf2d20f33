// vdMDIChildFrame: the go tool and the refresh of a session: the compare starts again with the names in the
// path boxes and the files as they are on disk.
#include "sessionframe/ui/MDIChildFrame.h"

#include <array>

#include <wx/aui/auibar.h>
#include <wx/aui/framemanager.h>

#include "folders/DirModes.h"
#include "foundation/compare/CompareMode.h"
#include "model/LineHelpers.h"
#include "session/SessionDetails.h"
#include "session/SessionHost.h"
#include "sessionframe/ui/GoButton.h"
#include "sessionframe/ui/folder/FolderView.h"
#include "sessionframe/ui/table/TableView.h"
#include "text/TextModes.h"
#include "foundation/ui/VdxAuiToolBar.h"
#include "widgets/ui/VdxComboBox.h"

void vdMDIChildFrame::PlayToolBar(bool)
{
    if (m_iGoButtonState & (VD_GO_READY | VD_GO_REFRESH))
        GoClicked();
    else if (m_iGoButtonState & VD_GO_ABORT)
        StopClicked();
}

// The tool stops the compare of the session it belongs to, which is the one the user looks at.
void vdMDIChildFrame::StopClicked()
{
    StopCompare();
    // A folder compare polls its own stop request; its end comes back as its completion event.
    if (CDirModes* dm = m_pSessionDetails && korta_util::IsDSModes(GetCompareMode()) ? m_pSessionDetails->GetDirModes()
                                                                                     : nullptr)
        dm->Session().RequestStop();
}

void vdMDIChildFrame::RemoveFocusGoButton()
{
    if (!m_pSessionDetails)
        return;
    const int mode = GetCompareMode();
    wxAuiToolBar* bar = mode == VD_MODE_TEXT        ? TextView().m_toolbarGoButtonTMS1
                        : mode == VD_MODE_TEXT_3WAY ? TextView().m_toolbarGoButtonTMS2
                                                    : nullptr;
    wxAuiToolBarItem* tool = bar ? bar->FindTool(kGoToolId) : nullptr;
    if (!tool)
        return;
    tool->SetState(wxAUI_BUTTON_STATE_DISABLED);
    bar->Refresh(false);
}

void vdMDIChildFrame::GoClicked()
{
    if (!m_pSessionDetails || IsInProgress() || m_bSessionClosed)
        return;
    m_bCallOnGoClick = true;
    if (!GetFilePahts())
        return;
    const int mode = GetCompareMode();
    if (korta_util::IsTSModes(mode, 0) || mode == VD_MODE_GIT) {
        OnTextRefresh(-1, nullptr, nullptr, nullptr);
        return;
    }
    Compare(0);
}

void vdMDIChildFrame::OnTextRefresh(int, const wchar_t* psFTPAcc1, const wchar_t* psFTPAcc2, const wchar_t* psFTPAcc3)
{
    CTextModes* tm = GetTextModes();
    if (!tm || !m_pSessionDetails)
        return;
    const wchar_t* accounts[3] = {psFTPAcc1, psFTPAcc2, psFTPAcc3};
    for (int n = 0; n < 3; ++n)
        if (accounts[n])
            m_pSessionDetails->m_stFTPData[n]._sAccountIDFTP = accounts[n];
    m_nFrameToLoad = -1;
    PrepareNewCompare();
    ShowNotice(wxString());
    tm->OnRefreshTMS();
    UpdateTabCaption(false);
}

void vdMDIChildFrame::OnRefresh()
{
    if (!m_pSessionDetails || IsInProgress() || m_nFMSThreadsCounter > 0 || !GetFilePahts()) {
        if (vdSessionHost* host = GetSessionHost())
            host->ResetLoaingSession();
        return;
    }
    vd::stTextFrameState& state = TextState();
    if (!state.m_stWordSelection.btForbidden)
        korta_util::ResetWordSelection(state.m_stWordSelection, 1);
    SetInProgress(false, false, false);
    if (IsInProgress())
        return;
    const int mode = GetCompareMode();
    if (korta_util::IsTSModes(mode, 0) || mode == VD_MODE_GIT)
        OnTextRefresh(-1, nullptr, nullptr, nullptr);
    else if (korta_util::IsTableMode(mode) || korta_util::IsDSModes(mode))
        // Tables and folders have no text controller to reload them: a refresh compares the named inputs afresh.
        Compare(0);
}

bool vdMDIChildFrame::CanRefresh() const
{
    return m_pSessionDetails && !m_bSessionClosed && (m_iGoButtonState & VD_GO_REFRESH) != 0;
}

void vdMDIChildFrame::RunEditedSession()
{
    if (!m_pSessionDetails)
        return;
    const int mode = GetCompareMode();
    if (korta_util::IsTSModes(mode, 0) || mode == VD_MODE_GIT) {
        const auto shown = [this](int pane) {
            std::wstring name;
            if (CTextModes* tm = GetTextModes(); tm && TextPane(pane))
                tm->GetWindowTextC(static_cast<unsigned char>(pane), name);
            return wxString(name);
        };
        SetFileNames(shown(1), shown(2), mode == VD_MODE_TEXT ? wxString() : shown(3));
        ResetResultOutput();
    }
    OnRefresh();
    // A compare still running writes its summary when it ends; the summary of the last result would be stale.
    vdSessionHost* host = GetSessionHost();
    if (host && !IsCompareRunning())
        if (const wxString summary = UpdateOutputWindow(0); !summary.empty())
            host->WriteToOutput(summary.ToStdWstring());
}

void vdMDIChildFrame::FocusGoTool()
{
    const int mode = GetCompareMode();
    std::array<wxAuiToolBar*, 2> bars{TextView().m_toolbarGoButtonTMS1, TextView().m_toolbarGoButtonTMS2};
    if (korta_util::IsDSModes(mode))
        bars = {View<vdFolderView>().m_toolbarGoButtonFMS1, View<vdFolderView>().m_toolbarGoButtonFMS2};
    else if (korta_util::IsTableMode(mode))
        bars = {View<vdTableView>().m_toolbarGoButtonTable, nullptr};
    for (wxAuiToolBar* bar : bars)
        if (bar && bar->IsShownOnScreen()) {
            bar->SetFocus();
            // Drawn as under the pointer, the tool shows that Enter presses it.
            if (auto* tools = dynamic_cast<vdxAuiToolBar*>(bar))
                tools->SetHoverItemFocus(kGoToolId);
            return;
        }
}
