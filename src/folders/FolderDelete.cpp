// The delete run of the folder operation executor: which pane of each queued row goes, the prompt, and the
// removal of one file or folder, only inside the compared folders and never through a link.
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <wx/intl.h>

#include "folders/FolderOpExecutor.h"
#include "folders/FolderSession.h"
#include "foundation/files/FileOps.h"
#include "foundation/paths/ArchiveKind.h"
#include "model/CompareModes.h"
#include "foundation/paths/NativePath.h"
#include "foundation/paths/RemotePath.h"
#include "foundation/services/Prompt.h"
#include "foundation/text/SystemError.h"
#include "foundation/compare/CompareMode.h"

namespace {

// Delete answers of the prompt.
constexpr int kAnswerYes = 1;
constexpr int kAnswerYesToAll = 2;
constexpr int kAnswerAbort = 3;
constexpr int kAnswerCancel = 4;
// The delete action of a sync rule.
constexpr unsigned char kActionDelete = 3;

wxString WithSlash(const wxString& s) { return s.empty() || s.EndsWith("/") ? s : s + "/"; }

wxString FullPath(const wxString& folder, const wxString& name)
{
    wxString p = WithSlash(folder) + name;
    while (p.length() > 1 && p.EndsWith("/"))
        p.RemoveLast();
    return p;
}

} // namespace

int CDirMergeD3M::delete_files_or_folders(int& bUpdated, int bSecureDelete, int& iUpdateResult,
                                          unsigned long long ullTotalSize, int* pbAborted)
{
    vdFolderSession* session = m_pParentSession ? m_pParentSession->FolderSession() : nullptr;
    if (!session || !m_pDeleteList)
        return 0;
    bUpdated = 1;
    const wxString caption = _("Folder synchronization deleting files ");
    std::uint64_t entries = 0, handled = 0;
    for (const DeleteData* d = m_pDeleteList; d; d = d->pNext)
        ++entries;
    (void)ullTotalSize; // progress of a delete counts entries: the queue carries no sizes
    if (m_bSyncMode)
        m_pParentSession->Progress(caption, 0, entries);

    int iDelType = 0, iButtonType = 0, iDelTypeForAll = 0;
    bool bYesToAll = false;
    unsigned char btFrames = 0;
    bool bZipped = false, bTar = false;
    bool bDeleted = false;
    int result = 0;
    wxString sDeletedItem;
    // Each remote pane's deletions wait in its list and go to its server as one batch at the end of the run.
    FileItemList lists[3];
    bool used[3] = {false, false, false};
    // Remote items counted as deleted when listed, per pane: a batch that fails takes them back.
    MergeSyncInfo listed[3];
    // A run that ends early sends nothing: what was listed is not deleted.
    auto dropLists = [&]() {
        for (const MergeSyncInfo& l : listed) {
            m_stMergeStatInfo.uiFilesDeleted -= l.uiFilesDeleted;
            m_stMergeStatInfo.uiFoldersDeleted -= l.uiFoldersDeleted;
        }
    };

    for (DeleteData* e = m_pDeleteList; e; e = e->pNext) {
        int b[3] = {(e->dwType & 1) ? 1 : 0, (e->dwType & 2) ? 1 : 0, (e->dwType & 4) ? 1 : 0};
        const bool bFolder = (e->dwType & vd::folderstatus::kFolder) != 0;
        int state = 0;
        const bool syncEntry = m_bSyncMode && e->btSyncMode == 1;
        if (syncEntry) {
            b[2] = 0;
            b[0] = b[0] && e->btActionLeft == kActionDelete;
            b[1] = b[1] && e->btActionRight == kActionDelete;
            state = b[0] && b[1] ? 4 : b[0] ? 1 : b[1] ? 2 : 0;
        } else {
            const int n = b[0] + b[1] + b[2];
            state = n == 1 ? (b[0] ? 1 : b[1] ? 2 : 3) : 0;
        }
        const wxString folders[3] = {e->sFirstPath, e->sSecondPath, e->sThirdPath};
        const wxString names[3] = {e->sFileName1, e->sFileName2, e->sFileName3};
        const bool offer[3] = {true, state == 0 || state == 2 || state == 4, state == 0 || state == 3};
        wxString paths[3];
        for (int p = 0; p < 3; ++p)
            if (offer[p] && !folders[p].empty() && !names[p].empty())
                paths[p] = FullPath(folders[p], names[p]);

        if (state >= 1 && state <= 3)
            iDelType = state - 1;
        else if (state == 4)
            iDelType = 3;
        else if (iDelType != 3) {
            if (m_bSyncMode || bYesToAll) {
                iDelType = iDelTypeForAll;
            } else {
                const int focus = m_pParentSession->FocusedPane();
                if (focus == 1 || focus == 2)
                    iDelType = focus - 1;
                else if (focus == 3 && session->GetCompareMode() == VD_MODE_FOLDER_3WAY)
                    iDelType = 2;
            }
        }

        const int ftp[3] = {e->iFTP1, e->iFTP2, e->iFTP3};
        bool skip = false;
        if (!m_bSyncMode && !bYesToAll) {
            // A remote pane's item is shown by its remote name.
            wxString shown[3] = {paths[0], paths[1], paths[2]};
            for (int p = 0; p < 3; ++p)
                if (ftp[p] > 0 && !paths[p].empty())
                    GetFTPRemoteDirName(ftp[p], paths[p], shown[p]);
            iButtonType = m_pParentSession->AskToDelete(shown, b, iDelType, bSecureDelete != 0);
            if (iButtonType == kAnswerAbort) {
                dropLists();
                return result;
            }
            if (iButtonType == kAnswerYesToAll) {
                bYesToAll = true;
                iDelTypeForAll = iDelType;
            }
            skip = iButtonType != kAnswerYes && iButtonType != kAnswerYesToAll;
        }

        if (!skip) {
            bool outcome = true;
            auto deleteOne = [&](int p, bool bAll) -> bool {
                if (!b[p]) {
                    outcome = false;
                    return false;
                }
                btFrames = static_cast<unsigned char>(btFrames | (1 << p));
                const unsigned long arc = m_pParentSession->ArchiveType(p + 1);
                if (korta_util::IsArchive(arc)) {
                    if (arc == korta_util::VD_ARCHIVE_RAR) {
                        sDeletedItem = paths[p]; // RAR archives are read-only
                    } else if ((arc == korta_util::VD_ARCHIVE_ZIP || arc == korta_util::VD_ARCHIVE_JAR ||
                                IsModificationPossibleInArchive(m_pParentSession->InputFileName(p + 1))) &&
                               m_pParentSession->QueueArchiveDelete(p + 1, WithSlash(folders[p]), names[p])) {
                        const bool zip = arc == korta_util::VD_ARCHIVE_ZIP || arc == korta_util::VD_ARCHIVE_JAR;
                        (zip ? bZipped : bTar) = true;
                    } else {
                        AddError(wxString::Format(_("Cannot delete %s: the archive cannot be changed"), paths[p]));
                    }
                    if (!bAll)
                        bDeleted = false;
                    return false;
                }
                const int iFTP = ftp[p];
                FileItemList* list = nullptr;
                if (iFTP >= 1 && iFTP <= 3) {
                    list = &lists[iFTP - 1];
                    used[iFTP - 1] = true;
                }
                const MergeSyncInfo before = m_stMergeStatInfo;
                const int ok = bFolder ? del_dir(&paths[p], bSecureDelete, list, iFTP, nullptr)
                                       : del_file(&paths[p], bSecureDelete, list, iFTP, nullptr);
                if (ok && list && korta_util::IsFTPFile(paths[p].wc_str(), nullptr)) {
                    listed[iFTP - 1].uiFilesDeleted += m_stMergeStatInfo.uiFilesDeleted - before.uiFilesDeleted;
                    listed[iFTP - 1].uiFoldersDeleted += m_stMergeStatInfo.uiFoldersDeleted - before.uiFoldersDeleted;
                }
                sDeletedItem = paths[p];
                bDeleted = ok != 0;
                return true;
            };
            bDeleted = false;
            if (iDelType >= 0 && iDelType <= 2) {
                deleteOne(iDelType, false);
            } else if (iDelType == 3 && (state == 0 || state == 4)) {
                deleteOne(0, true);
                if (paths[1] != paths[0])
                    deleteOne(1, true);
                if (paths[2] != paths[0] && paths[2] != paths[1])
                    deleteOne(2, true);
                outcome = true;
            } else {
                outcome = false;
            }
            result = outcome ? 1 : 0;
            if (bDeleted && !(bZipped && bTar) &&
                !m_pParentSession->RowChanged(1, e->pParent, btFrames, 0, sDeletedItem))
                bUpdated = 0;
        }

        ++handled;
        if (m_bSyncMode) {
            m_pParentSession->Progress(caption, handled, entries);
            if (session->IsStopped()) {
                dropLists();
                if (pbAborted)
                    *pbAborted = 1;
                return 0;
            }
        }
    }

    bool sent = true;
    for (int p = 0; p < 3; ++p) {
        if (UploadListToFTP(&lists[p], used[p] ? p + 1 : -1, false))
            continue;
        sent = false;
        m_stMergeStatInfo.uiFilesDeleted -= listed[p].uiFilesDeleted;
        m_stMergeStatInfo.uiFoldersDeleted -= listed[p].uiFoldersDeleted;
    }
    if (bDeleted && !(bZipped && bTar) && !m_bSyncMode) {
        // A server left as it was shows again only in a fresh compare.
        iUpdateResult = sent ? 1 : 0;
        m_pParentSession->RequestRefresh(!sent);
    } else if (!sent) {
        m_pParentSession->RequestRefresh(true);
    }
    return result;
}

int CDirMergeD3M::del_file(const wxString* p_sPath, int /*bSecureDelete*/, FileItemList* pItem_list, int iFTP,
                           wxArrayString*)
{
    return DeleteItem(p_sPath, false, pItem_list, iFTP);
}

int CDirMergeD3M::del_dir(const wxString* p_sPath, int /*bSecureDelete*/, FileItemList* pItem_list, int iFTP,
                          wxArrayString*)
{
    return DeleteItem(p_sPath, true, pItem_list, iFTP);
}

int CDirMergeD3M::DeleteItem(const wxString* p_sPath, bool bFolder, FileItemList* pItem_list, int iFTP)
{
    if (!p_sPath || p_sPath->empty())
        return 0;
    bool named = false;
    const bool listed = ListForDeletion(bFolder, *p_sPath, pItem_list, iFTP, named);
    const bool address = korta_util::IsFTPFile(p_sPath->wc_str(), nullptr);
    // A remote pane's item goes with its pane's batch, or not at all: a mirror copy deleted alone would leave the
    // server's item behind unseen.
    const bool remotePane =
        iFTP >= 1 || (m_pParentSession && m_pParentSession->IsRemotePane(PaneOfPath(*p_sPath)));
    if ((address && !named) || (remotePane && !listed)) {
        AddError(wxString::Format(_("Cannot delete %s: it cannot be listed for its server"), *p_sPath));
        return 0;
    }
    if (address) {
        ++(bFolder ? m_stMergeStatInfo.uiFoldersDeleted : m_stMergeStatInfo.uiFilesDeleted);
        return 1; // nothing of it is on this disk
    }
    if (PaneOfPath(*p_sPath) == 0) {
        AddError(wxString::Format(_("Cannot delete %s: it lies outside the compared folders"), *p_sPath));
        return 0;
    }
    const std::string native = korta_util::PathToNative(*p_sPath);
    // The system's reason for the last failed attempt on a file, told with its path.
    int error = 0;
    // The entry inside a folder that kept it, when not the folder itself.
    wxString inner;
    const auto reason = [&]() {
        const wxString text = korta_util::SystemErrorText(error);
        return inner.empty() ? text : wxString::Format(_("cannot remove %s: %s"), inner, text);
    };
    for (;;) {
        struct stat st {};
        bool ok = false;
        inner.clear();
        if (::lstat(native.c_str(), &st) != 0) {
            error = errno;
        } else if (S_ISLNK(st.st_mode) || (!bFolder && !S_ISDIR(st.st_mode))) {
            ok = ::unlink(native.c_str()) == 0; // a link goes itself, never the tree it leads to
            error = ok ? 0 : errno;
        } else if (bFolder && S_ISDIR(st.st_mode)) {
            // The folder's own rmdir only says it is not empty: what kept it is the entry that could not go.
            korta_util::RemoveFailure failure;
            ok = korta_util::RemoveFolderTree(native, failure) || ::lstat(native.c_str(), &st) != 0;
            error = failure.error;
            inner = failure.path.empty() || failure.path == native ? wxString()
                                                                   : korta_util::NativeToPath(failure.path);
        } else {
            error = EISDIR; // a folder where the row has a file: nothing of it is removed
        }
        if (ok) {
            ++(bFolder ? m_stMergeStatInfo.uiFoldersDeleted : m_stMergeStatInfo.uiFilesDeleted);
            return 1;
        }
        if (m_bSyncMode)
            break;
        const wxString question =
            wxString::Format(bFolder ? _("Cannot delete folder. Try again ?\n%s: %s") : _("Cannot delete file\n%s: %s"),
                             *p_sPath, reason());
        if (vd::GetPrompt().MessageBox(question.ToStdWstring(), _("Veldane Warning").ToStdWstring(),
                                       wxYES_NO | wxICON_WARNING) != wxID_YES)
            break;
    }
    AddError(wxString::Format(bFolder ? _("Cannot delete folder %s: %s") : _("Cannot delete file %s: %s"), *p_sPath,
                              reason()));
    return 0;
}
