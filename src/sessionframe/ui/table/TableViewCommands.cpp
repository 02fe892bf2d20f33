// vdTableView: the states of the commands every mode is asked (save, cut, paste, show filters, the pane
// commands) in a table session, and closing both sides with the session kept.
#include "sessionframe/ui/table/TableView.h"

#include "session/SessionDetails.h"
#include "sessionframe/ui/MDIChildFrame.h"
#include "table/TableMode.h"

// Answers whether save, cut, paste, the show filters and the pane commands are available, from the
// session record, the table controller and the frame's closed and busy states. The queries change
// no session state; CloseAll does, closing the sides through the controller.
bool vdTableView::CanSaveChanges()
{
    CTableMode* tm = GetTableGridMode();
    return tm && !m_frame.m_bSessionClosed && !m_frame.IsInProgress() && tm->OnUpdateMSave() != 0;
}

bool vdTableView::IsShowFilterEnabled(int iFilterId, bool& bChecked)
{
    const vdSessionDetails* d = m_frame.GetSessionDetails();
    // This return leaves bChecked as the caller passed it.
    if (!d || m_frame.m_bSessionClosed)
        return false;
    // Slot 1 or slot 3 can stand for the first file, but slot 2 must be named.
    const bool enabled =
        (d->IsFileNameSet(1) || d->IsFileNameSet(3)) && d->IsFileNameSet(2) && m_frame.IsToolbarEnabledOnCompare();
    // A disabled filter is never shown as checked, even when it is the current one.
    bChecked = enabled && iFilterId == d->GetTableShowMode(-1);
    return enabled;
}

bool vdTableView::IsEditCutEnabled()
{
    const vdSessionDetails* d = m_frame.GetSessionDetails();
    if (m_frame.m_bSessionClosed || !d || !m_frame.IsToolbarEnabledOnCompare())
        return false;
    const CTableMode* table = d->GetTableMode();
    // m_btReadOnlyMerge is compared as a side number: with 2 there, cutting is refused while side
    // 2 is active and allowed on side 1.
    return table && static_cast<unsigned char>(table->m_nActiveView) != d->m_btReadOnlyMerge &&
           (d->IsFileNameSet(1) || d->IsFileNameSet(2));
}

bool vdTableView::IsEditPasteEnabled()
{
    return !m_frame.m_bSessionClosed && m_frame.GetSessionDetails() && !m_frame.IsInProgress() &&
           m_frame.IsToolbarEnabledOnCompare();
}

bool vdTableView::CanUsePaneCommands()
{
    const CTableMode* table = GetTableGridMode();
    return table && table->m_TableWrapper.IsInited() && !m_frame.m_bSessionClosed && !m_frame.IsInProgress();
}

void vdTableView::CloseAll(bool /*bAllowGitClosing*/)
{
    vdSessionDetails* d = m_frame.GetSessionDetails();
    CTableMode* table = d ? d->GetTableMode() : nullptr;
    if (!table)
        return;
    // A side without a name is skipped, so a session with one file closes just that one.
    for (unsigned char side = 1; side <= 2; ++side)
        if (!d->GetFileName(side).empty())
            table->CloseTable(side, true, false, false, false, true);
    m_frame.TextView().WebViews().ViewInVDBrowser(1, -1, 0, 0);
}
