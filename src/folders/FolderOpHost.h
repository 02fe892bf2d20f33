// What the folder operation executor needs of its session: the stop request, progress, the panes' archives and
// remote sides, the focused pane, the delete prompt and the controller's row updates and undo list.
#pragma once

#include <cstdint>

#include <wx/intl.h>
#include <wx/string.h>

class CDirModes;
class vdFolderSession;
struct stDMSUndoRedo;
struct directory_result_file_data;

// What the delete prompt is asked: the item's full path on each side (empty where it is not), which sides may
// be offered, and the choice to preselect (0, 1, 2 a side, 3 all sides).
struct ConfirmDialogStruct {
    wxString p_sFirst, p_sSecond, p_sThird;
    int p_b1 = 0, p_b2 = 0, p_b3 = 0;
    int p_iDelType = 0;
};

// The remote side of one pane as the session record keeps it.
struct vdRemotePaneData {
    wxString sAccountID;  // the pane's remote account
    wxString sLocalDir;   // the local mirror folder of the remote folder
    wxString sRemoteDir;  // the remote folder
    wxString sRemoteFile; // the remote file of the pane, taken as its folder by batch requests when sRemoteDir is empty
};

// The session frame implements it; tests and headless tools make their own.
class vdFolderOpHost {
public:
    virtual ~vdFolderOpHost() = default;

    // The session the runs serve (its stop request ends a run); null when the session is gone.
    virtual vdFolderSession* FolderSession() = 0;
    // The session's folder controller; null when it has none (then no rows are updated).
    virtual CDirModes* DirModes() { return nullptr; }
    // Progress of a run in bytes; the caption names the run.
    virtual void Progress(const wxString& /*sCaption*/, std::uint64_t /*done*/, std::uint64_t /*total*/) {}
    // The input on pane 1..3 is an archive (its type code), 0 for a folder.
    virtual unsigned long ArchiveType(int /*pane*/) const { return 0; }
    virtual wxString InputFileName(int /*pane*/) const { return wxString(); }
    // The pane 1..3 shows a remote folder.
    virtual bool IsRemotePane(int /*pane*/) const { return false; }
    // The session record's remote data of pane 1..3; false without a session record (or another pane number).
    virtual bool RemotePaneData(int /*pane*/, vdRemotePaneData& /*data*/) const { return false; }
    // The session compares by checksums its remote servers compute, confirmed for the last compare.
    virtual bool UsesConfirmedChecksums() const { return false; }
    // Remote sides are worked from their listings, without downloads (the session's no-download mode).
    virtual bool NoDownloadMode() const { return false; }
    // The folder mode's exclude and include filters, which go with a remote folder fetched for a copy.
    virtual wxString IgnoreFilter() const { return wxString(); }
    virtual wxString MatchFilter() const { return wxString(); }
    // A path of remote pane 1..3 was listed for deletion on its server.
    virtual void AddFTPFileDeleted(int /*pane*/, const wxString& /*sPath*/) {}
    // The pane that has the focus (1..3).
    virtual int FocusedPane() const { return 1; }
    // The delete prompt: the three full paths and presence flags, the default delete type in and the chosen one
    // out; 1 Yes, 2 Yes to All, 3 Abort, 4 Cancel. Without a window nothing is deleted.
    virtual int AskToDelete(const wxString /*paths*/[3], const int /*present*/[3], int& /*iDelType*/,
                            bool /*bSecureDelete*/)
    {
        return 4;
    }
    // Queues the deletion of a member of the archive on a pane, written when the session next saves its
    // archives; false when the session cannot change archives.
    virtual bool QueueArchiveDelete(int /*pane*/, const wxString& /*sFolder*/, const wxString& /*sName*/)
    {
        return false;
    }
    // Brings the item sName of the folder sFolder (as the folder result shows it) of the archive on a pane onto
    // disk: bForMerge false extracts it and sPath is where it lies; true gives in sPath where a merge writes it,
    // to be packed into the archive when the session next writes its archives. False, with the reason in sError,
    // when the session cannot.
    virtual bool PrepareArchiveItem(int /*pane*/, const wxString& /*sFolder*/, const wxString& /*sName*/,
                                    bool /*bForMerge*/, wxString& /*sPath*/, wxString& sError)
    {
        sError = _("archives cannot be changed by a merge");
        return false;
    }
    // Where merges into the archive on a pane write (see PrepareArchiveItem); empty before the first.
    virtual wxString ArchiveMergeFolder(int /*pane*/) const { return wxString(); }
    // After a merge run: the folder row and its ancestors are evaluated again.
    virtual void ParentChanged(directory_result_file_data* /*pParent*/) {}
    // After a delete run changed the panes: refresh the compare (bRecompare: compare afresh).
    virtual void RequestRefresh(bool /*bRecompare*/) {}
    // A remote record of what a merge wrote to a remote pane.
    virtual void AddUndoRecord(const stDMSUndoRedo& /*record*/) {}
    // A row was changed by a copy (bDelete 0) or a delete (1); the controller refreshes it. 0 when it could not.
    virtual int RowChanged(int /*bDelete*/, directory_result_file_data* /*pItem*/, int /*iFrom*/, int /*iTo*/,
                           const wxString& /*sDeletedItem*/)
    {
        return 1;
    }
    // A merge of a folder copied what it holds: the folder row is refreshed with its files, and its sub-folders
    // only where the session descends into them (elsewhere they were not copied). 0 when it could not.
    virtual int FolderMerged(directory_result_file_data* pFolder, int iFrom, int iTo)
    {
        return RowChanged(0, pFolder, iFrom, iTo, wxString());
    }
};
