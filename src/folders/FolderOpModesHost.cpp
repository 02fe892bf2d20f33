// The executor's host over a folder controller without a window: the controller's session, panes and undo
// list; questions go to the installed prompt, the delete prompt answers as set.
#include "folders/FolderOpModesHost.h"

#include "folders/DirModes.h"

// Answers the folder operation executor by asking the controller anew on each call, so no setting
// is cached here. Changes travel the other way: copies, merges and deletions all end in the
// controller's UpdateResult, which is handed the same m_sShortest and m_pShortestItem each time,
// so these carry over from one row to the next.
vdFolderSession* vdDirModesOpHost::FolderSession() { return &m_modes.Session(); }

unsigned long vdDirModesOpHost::ArchiveType(int pane) const { return m_modes.GetArchiveType(pane); }

wxString vdDirModesOpHost::InputFileName(int pane) const { return m_modes.GetSidePath(pane); }

bool vdDirModesOpHost::IsRemotePane(int pane) const { return m_modes.IsRemoteSide(pane); }

bool vdDirModesOpHost::UsesConfirmedChecksums() const
{
    const stFolderSettings& s = m_modes.Session().Settings();
    // Checksums in use but not confirmed count as no. A yes alone puts the executor into its
    // no-download mode.
    return s.m_bUseCRC && s.m_bCRCConfirmed;
}

bool vdDirModesOpHost::NoDownloadMode() const { return m_modes.Session().NoDownloadMode(); }

wxString vdDirModesOpHost::IgnoreFilter() const { return m_modes.Session().Settings().m_sDirCompIgnoreFilter; }

wxString vdDirModesOpHost::MatchFilter() const { return m_modes.Session().Settings().m_sDirCompMatchFilter; }

int vdDirModesOpHost::RowChanged(int bDelete, directory_result_file_data* pItem, int iFrom, int iTo,
                                 const wxString& sDeletedItem)
{
    // A deletion ignores iFrom and iTo: both sides go on as -1.
    if (bDelete)
        return m_modes.UpdateResult(1, pItem, 1, 0, m_sShortest[0], m_sShortest[1], m_sShortest[2], m_pShortestItem,
                                    -1, -1, &sDeletedItem);
    return Copied(pItem, iFrom, iTo, true);
}

int vdDirModesOpHost::FolderMerged(directory_result_file_data* pFolder, int iFrom, int iTo)
{
    // Unlike a copied row, a merged folder takes its sub-folders along only when the view is
    // recursive.
    return Copied(pFolder, iFrom, iTo, m_modes.Session().View().GetRecursy() != 0);
}

int vdDirModesOpHost::Copied(directory_result_file_data* pItem, int iFrom, int iTo, bool bSubFolders)
{
    // The pair of the two sides: 1 for sides 1 and 2, 2 for 2 and 3, 3 for 1 and 3.
    const int low = iFrom < iTo ? iFrom : iTo, high = iFrom < iTo ? iTo : iFrom;
    // Direction drops out here: 3 to 1 gives low 1, high 3 and pair 3, as 1 to 3 does. Equal sides
    // give 0.
    const int pair = low == 1 && high == 2 ? 1 : low == 2 && high == 3 ? 2 : low == 1 && high == 3 ? 3 : 0;
    // iFrom and iTo go along because the pair no longer tells which side was the source.
    return m_modes.UpdateResult(0, pItem, pair, iFrom, m_sShortest[0], m_sShortest[1], m_sShortest[2],
                                m_pShortestItem, iFrom, iTo, nullptr, bSubFolders);
}

void vdDirModesOpHost::ParentChanged(directory_result_file_data* pParent) { m_modes.UpdateParentalResult(pParent); }

void vdDirModesOpHost::AddUndoRecord(const stDMSUndoRedo& record) { m_modes.AddItemIntoDMSUndoRedo(record); }
