// The folder operation executor: one object per merge, sync or delete request, with its copy and delete queues,
// pane pair, statistics, the copies of one item and the runs over the queues.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include <wx/arrstr.h>
#include <wx/datetime.h>
#include <wx/string.h>

#include "folders/FolderOpHost.h"
#include "folders/FolderRecords.h"
#include "net/FileItem.h"

namespace vd::folderop {
class vdStagedCopies;
struct vdMadeFolder;
}

// Statistics of the runs of one executor.
struct MergeSyncInfo {
    std::uint32_t uiFilesCopied = 0;
    std::uint32_t uiFoldersCopied = 0;
    std::uint32_t uiFilesDeleted = 0;
    std::uint32_t uiFoldersDeleted = 0;
};

// One queued copy.
struct MergeData {
    wxString sLeftPath_;
    wxString sRightPath_;
    wxString sLeftName_;
    wxString sRightName_;
    std::uint64_t dwType_ = 0;
    unsigned char btSyncMode_ = 0;
    unsigned char btActionLeft_ = 0;
    unsigned char btActionRight_ = 0;
    directory_result_file_data* pItem_ = nullptr; // not owned
    MergeData* pNext_ = nullptr;
    int iUpdateResult_ = 0; // 1 refresh the row, 2 its parent, else nothing
};

// One queued delete.
struct DeleteData {
    wxString sFirstPath, sSecondPath, sThirdPath;
    wxString sFileName1, sFileName2, sFileName3;
    int iFTP1 = -1, iFTP2 = -1, iFTP3 = -1;
    std::uint64_t dwType = 0;
    directory_result_file_data* pParent = nullptr; // not owned
    unsigned char btSyncMode = 0;
    unsigned char btActionLeft = 0, btActionRight = 0;
    DeleteData* pNext = nullptr;
};

class CDirMergeD3M {
public:
    // nPair 1 panes 1 and 2, 2 panes 2 and 3, 3 panes 1 and 3; iSendToPFX and iMGXOpenMode -1 when unused.
    CDirMergeD3M(vdFolderOpHost* pParentSession, int nPair, int bSyncMode, int iSendToPFX, int iMGXOpenMode);
    virtual ~CDirMergeD3M();
    CDirMergeD3M(const CDirMergeD3M&) = delete;
    CDirMergeD3M& operator=(const CDirMergeD3M&) = delete;

    void SetLeftRight(int nPair);
    int GetSyncMode() const { return m_bSyncMode; }
    void ResetMergeData();
    void ResetDeleteData();
    void ResetStatInfo();

    // Queuing.
    void AddDataToMergeList(const wxString& sLeftPath, const wxString& sRightPath, wxString sLeftName,
                            wxString sRightName, directory_result_file_data* pItem, int bLeftToRight,
                            const int& iUpdateResult, MergeData** ppLastAddedItem, unsigned char btSyncMode);
    void AddDataToDeleteList(const wxString& sFirstPath, const wxString& sSecondPath, const wxChar* ptcszThirdPath,
                             int iFTP1, int iFTP2, int iFTP3, directory_result_file_data* pItem,
                             DeleteData** ppLastAddedItem, unsigned char btSyncMode);

    // The runs. *pbAborted is set when the user stopped the run; what was done before stays done.
    int merge(unsigned long long ullTotalSize, int& bUpdated, int* pbAborted);
    int delete_files_or_folders(int& bUpdated, int bSecureDelete, int& iUpdateResult, unsigned long long ullTotalSize,
                                int* pbAborted);

    // The copies of one item.
    int merge_copy(wxString& sFrom, wxString& sTo, wxString sLocalFTPFrom, wxString sLocalFTPTo,
                   wxString& sNewUndoName, const wxString& sAccountFrom, int iFrameFrom, FileItemList* pItem_list,
                   int iFTPTo, const wxDateTime& dtFrom, const wxString& sFTPSepCharFrom,
                   const wxString& sFTPSepCharTo);
    int merge_copy_dir(wxString& sFrom, wxString& sTo, wxString sLocalFTPFrom, wxString sLocalFTPTo,
                       wxString& sNewUndoName, const wxString& sAccountFrom, int iFrameFrom, FileItemList* pItem_list,
                       int iFTPTo, const wxString& sFTPSepCharFrom, const wxString& sFTPSepCharTo,
                       bool& bSomeWasNotCopie);
    bool wxCopyDir(wxString sFrom, wxString sTo);
    unsigned char IsDirectMergeWithArchive(int bCurrentLR) const;
    // For a copy from or into an archive pane: the member taken out to copy from, and the path in the pane's
    // merge folder to copy to (sFileTo the folder that holds a folder, sNewName the item itself). False (the
    // reason added to the run's errors) when either cannot be had.
    bool TakeArchiveSides(int paneFrom, int paneTo, const wxString& fromFolder, const wxString& fromName,
                          const wxString& toFolder, const wxString& toName, bool bFolder, wxString& sFileFrom,
                          wxString& sFileTo, wxString& sNewName);
    bool IsModificationPossibleInArchive(const wxString& strArchName) const;

    // Deleting one item; 1 when deleted.
    int del_file(const wxString* p_sPath, int bSecureDelete, FileItemList* pItem_list, int iFTP,
                 wxArrayString* plstPathsToDelete);
    int del_dir(const wxString* p_sPath, int bSecureDelete, FileItemList* pItem_list, int iFTP,
                wxArrayString* plstPathsToDelete);

    // The remote side (FolderOpRemote.cpp). A remote pane is mirrored in a local folder (download mode), or its
    // paths are remote addresses (no-download mode): whether the session works from remote listings alone.
    bool GetNoDownloadMode() const;
    // The folder that bounds writes and deletes on a pane: its compared folder, or for a pane shown by remote
    // address its local mirror folder.
    wxString LocalRootOf(int pane) const;
    // The remote name of a path of remote pane iFTP, for showing; emptied first, empty when it cannot be named.
    void GetFTPRemoteDirName(int iFTP, const wxString& sFullLocalPath, wxString& sFullRemotePath) const;
    // The local mirror path of the remote item (into sLocalFTPPath) and, for source pane 0, the item fetched there
    // (or to sDirectDownloadTo); the fetched item's local path, empty when nothing was fetched.
    wxString GetFTPMergeName(const wchar_t* ptcszPath, wxString& sLocalFTPPath, const wxString& sAccountId, bool bDir,
                             int iFrameFrom, wxString sPathFrom, wxString sDirectDownloadTo, bool bFromFTP,
                             const wxString& sFTPSepChar);
    // Lists one item once (same remotePath and name), in the order first listed; sets its type.
    void AddFTPItemToList(FileItemList* pItem_list, korta::FileItem& FtpItem);
    // Lists the remote counterpart of a path of remote pane iFTPTo for deletion and records the path as deleted;
    // true when it was a remote address named below the pane's remote folder.
    bool DeleteFTPItem(bool bFolder, const wxString& sDeleteTo, FileItemList* pItem_list, int iFTPTo);
    // The remote part of a copy; true when it dealt with the item and no local copy is to be made (then
    // RemoteCopyFailed says whether the item could not be fetched). sFrom, sTo and sNewUndoName may be rewritten
    // to the paths to copy between; a copy into a remote pane's mirror is listed for upload.
    bool MergeFTPItem(bool bFolder, wxString& sFrom, wxString& sTo, wxString sLocalFTPFrom, wxString sLocalFTPTo,
                      const wxString& sAccountFrom, wxString& sNewUndoName, int iFrameFrom, FileItemList* pItem_list,
                      int iFTPTo, const wxString& sFTPSepCharFrom, const wxString& sFTPSepCharTo);
    bool RemoteCopyFailed() const { return m_bRemoteCopyFailed; }
    // Sends pane iFTPTo's list as one batch request, an upload (bMerge) or a deletion; true when nothing had to be
    // sent or the request was carried out. What a failed request leaves unwritten is told in the errors.
    bool UploadListToFTP(FileItemList* pItem_list, int iFTPTo, bool bMerge);

    int ask_to_replace_newer(unsigned int& uiShowMergeOverNewerAgain);
    int ask_to_replace(wxString, wxString) { return 0; }
    void AddDMSUndoRedoItem(wxString sFrom, wxString sTo, bool bCurrentLR);

    // The compared folder of each pane (ending with "/"): copies and deletes stay inside them.
    void SetRoots(const wxString& s1, const wxString& s2, const wxString& s3);

    bool m_bArchive = false;
    wxString m_sLocalFTP1, m_sLocalFTP2;
    wxString m_sFTPAccount1, m_sFTPAccount2;
    wxString m_sFTPSepChar1, m_sFTPSepChar2;
    bool m_bIsMergeDirFTP = false;
    int m_iFrameFrom1 = 0, m_iFrameFrom2 = 0;
    int m_iFTP1 = -1, m_iFTP2 = -1;
    MergeData* m_pMergeList = nullptr;
    DeleteData* m_pDeleteList = nullptr;
    int count = 0, left_to_right = 0;
    int m_nPair = 1;
    int prompt = 1;
    int prompt_newer = 1;
    // The merge is of one file the user picked alone, whose bytes the compare did not read: copied even when
    // called identical, as the user was asked to overwrite it.
    bool m_bCopyPickedIdentical = false;
    unsigned long long m_ullTotalSize = 0;
    unsigned long long m_ullTotalDeleteLeft = 0, m_ullTotalDeleteRight = 0;
    unsigned long long m_ullTotalCopyToRight = 0, m_ullTotalCopyToLeft = 0;
    MergeSyncInfo m_stMergeStatInfo;
    wxString m_sMergeStatErrors;
    // What the user is told after the run beside its errors, none of them a failed item (copies that keep no
    // journal): one line each.
    wxString m_sNotices;
    std::uint32_t m_uiErrors = 0; // the items that could not be copied or deleted: one per error recorded
    vdFolderOpHost* m_pParentSession = nullptr; // not owned
    int m_iSecureDelete = 0;
    int m_bDir3 = 0, m_bDir2 = 0, m_bDir1 = 0;
    int m_nRight = 1, m_nLeft = 0;
    int m_bLeftToRight = 1;
    int m_bSyncMode = 0;
    int m_iSendToPFX = -1, m_iMGXOpenMode = -1;
    // Records an item that could not be copied or deleted, and why, for the run's errors.
    void AddError(const wxString& sText);
    // Adds to the run's notices that its copies kept no journal, when that is still to be told; no item failed,
    // so it is no error.
    void TellJournalTrouble();

private:
    // An item path may be written or removed only inside its pane's compared folder, reached without a link.
    bool IsInsideRoot(int pane, const wxString& sPath) const;
    int PaneOfPath(const wxString& sPath) const;
    // A copy from or to a remote pane (or between remote addresses), which goes through the remote side.
    bool IsRemoteCopy(int iFrameFrom, int iFTPTo, const wxString& sFrom, const wxString& sTo) const;
    // The pane's remote account, folder and mirror folder, each with "/" unless empty (the remote file standing in
    // for an empty folder when bFileAsFolder); false without a session record.
    bool RemoteContextOf(int pane, wxString& sAccount, wxString& sRemoteDir, wxString& sLocalDir,
                         bool bFileAsFolder) const;
    // Fills the pair's mirror folders and accounts from the session record where not given.
    void TakeRemoteContext();
    // Lists a copy into a remote pane's mirror for upload, with the folders on its way to create.
    bool ListForUpload(bool bFolder, const wxString& sMirrorPath, FileItemList* pItem_list, int iFTPTo);
    // Lists a path of remote pane iFTPTo for deletion on its server; false when it could not be listed. bNamed: a
    // remote address named below the pane's remote folder.
    bool ListForDeletion(bool bFolder, const wxString& sDeleteTo, FileItemList* pItem_list, int iFTPTo,
                         bool& bNamed);
    // Removes one file or folder of a compared folder, asking to try again outside a synchronisation.
    int DeleteItem(const wxString* p_sPath, bool bFolder, FileItemList* pItem_list, int iFTP);
    // A merge run's file copy put in the run's staging set; false when it could not be staged. bOverLink: the
    // target side is a link of its own, replaced by the copy.
    bool StageFileCopy(vd::folderop::vdStagedCopies& stage, const wxString& sFrom, const wxString& sTo,
                       const wxDateTime& dtFrom, std::size_t tag, bool bOverLink = false);
    // Makes the folders missing above the file `sTo`: with the rights of those above `sFrom` for a file of the
    // compared folders; plain ones for a member taken out of an archive, which lies in a private folder of the
    // session whose rights are no one's choice.
    void MakeFoldersAbove(const wxString& sFrom, const wxString& sTo);
    // One folder level of a recursive copy; false when a file of it (or below it) stayed behind. bIntoArchive:
    // the destination is an archive's merge folder, which takes no links. bMade: the copy made `to`, which is
    // then noted in `made` once the source folder could be read, for its rights at the end.
    bool CopyDirLevel(const std::string& from, const std::string& to, vd::folderop::vdStagedCopies& stage,
                      bool bIntoArchive, bool bMade, std::vector<vd::folderop::vdMadeFolder>& made);
    // The error of a link kept out of an archive: the archive is written from regular files only, so a link
    // would be dropped without a word.
    void AddLinkIntoArchiveError(const wxString& sFile);

    wxString m_sRoots[3];
    // Resolved once per executor: the compared folders' real paths, and the folder last resolved with its answer,
    // since a tree's files come folder by folder.
    mutable std::string m_sRootReal[3];
    mutable std::string m_sLastFolder, m_sLastFolderReal;
    // The folder last made sure of before a copy into it.
    std::string m_sLastMadeFolder;
    // The items of each list the run fills, by remote path and name, and the list's size when last seen.
    struct ListIndex {
        std::unordered_set<std::wstring> keys;
        std::size_t size = 0;
    };
    std::unordered_map<const FileItemList*, ListIndex> m_listIndex;
    bool m_bRemoteCopyFailed = false;
    // Why the last fetch GetFTPMergeName asked for failed; empty when it asked for none or it arrived.
    wxString m_sFetchFailure;
    bool m_bUploadListed = false; // the last copy into a remote pane waits in its upload list
};
