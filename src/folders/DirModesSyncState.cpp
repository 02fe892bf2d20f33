// CDirModes: whether the present result may be synchronised, the enable flags of the sync row's buttons that
// follow from it, the start and stop of a synchronisation and how a progress step shows.
#include "folders/DirModes.h"

#include <wx/intl.h>

#include "folders/FolderOpExecutor.h"
#include "foundation/compare/CompareMode.h"

namespace {

// Only a two-way folder session has a sync row.
bool HasSyncRow(int iMode) { return iMode == VD_MODE_FOLDER_SYNC || iMode == VD_MODE_FOLDER; }

} // namespace

void CDirModes::ChangeSyncState(int bReset, bool /*bSetState*/)
{
    if (!HasSyncRow(GetCompareMode()) || !m_pStartBtnEnable || !m_pCancelBtnEnable)
        return;
    const bool ready = m_btSyncState.load() == 0 && !bReset;
    m_btSyncState.store(ready ? 1 : 0);
    *m_pStartBtnEnable = ready;
    *m_pCancelBtnEnable = ready;
}

void CDirModes::EnableCancelBtn(int bEnable, bool bSetState)
{
    if (!HasSyncRow(GetCompareMode()) || !m_pStartBtnEnable || !m_pCancelBtnEnable)
        return;
    const bool on = bSetState || m_btSyncState.load() == 1;
    *m_pStartBtnEnable = !bEnable && on;
    *m_pCancelBtnEnable = bEnable && on;
}

std::unique_ptr<CDirMergeD3M> CDirModes::OnSFStartBtn(vdFolderOpHost* pHost)
{
    if (m_btSyncState.load() != 1)
        return nullptr;
    return PrepareSynchronization(pHost);
}

bool CDirModes::OnSFCancelBtn(bool bClosing, bool bRunActive)
{
    if (GetCompareMode() != VD_MODE_FOLDER_SYNC || bClosing)
        return false;
    if (!bRunActive && !IsInProgress() && m_session.m_nFMSThreadsCounter.load() <= 0)
        return false;
    // The run and the compare poll the session's flag; the run's end comes back to the window as usual.
    m_session.RequestStop();
    return true;
}

CDirModes::SyncProgressStep CDirModes::OnDMSSFProgressUpdate(const wchar_t* pwcsText, bool bCompleted, int nPaneNum,
                                                             bool bForceToHide, std::uint32_t pos_) const
{
    SyncProgressStep step;
    step.sText = pwcsText ? wxString(pwcsText) : wxString();
    if (bCompleted && m_btSyncState.load() == 1) {
        step.sText = _("Progress");
        step.bGoReady = true;
    }
    // Only steps for no particular pane show; an empty text hides as a forced hide does.
    step.bShow = nPaneNum < 0 && !bForceToHide && !step.sText.empty();
    step.pos = pos_;
    return step;
}
