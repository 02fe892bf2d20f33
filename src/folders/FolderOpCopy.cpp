// The copies of one file or folder of a folder merge, staged so a failed or stopped copy leaves every target as
// it was, and the archive tests of merges and deletes.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include <wx/filename.h>
#include <wx/intl.h>

#include "folders/FolderOpExecutor.h"
#include "folders/FolderOpRights.h"
#include "folders/FolderOpStage.h"
#include "folders/FolderRowSides.h"
#include "folders/FolderSession.h"
#include "foundation/files/FileOps.h"
#include "foundation/files/OpenForReading.h"
#include "foundation/paths/ArchiveKind.h"
#include "foundation/text/SystemError.h"
#include "model/CompareModes.h"
#include "foundation/paths/NativePath.h"
#include "foundation/paths/RemotePath.h"
#include "foundation/services/Prompt.h"

namespace {


std::string Trimmed(const wxString& s)
{
    std::string native = korta_util::PathToNative(s);
    while (native.size() > 1 && native.back() == '/')
        native.pop_back();
    return native;
}

bool IsRemoteAddress(const wxString& s) { return korta_util::IsFTPFile(s.wc_str(), nullptr); }

// A remote address left after the remote side had its say: no local copy reaches it.
wxString RemoteOnly(const wxString& sFrom, const wxString& sTo)
{
    return wxString::Format(_("Cannot copy %s to %s: a remote folder is read and written only through the remote "
                              "service"),
                            sFrom, sTo);
}

// A copy into a remote pane that its server would never hear of.
wxString NotListed(const wxString& sFrom, const wxString& sTo)
{
    return wxString::Format(_("Cannot copy %s to %s: the copy cannot be listed for the remote server"), sFrom, sTo);
}

// A file fetched from a server straight to its place takes the compared time of its source, as a local copy
// does, so that the pair reads as one afterwards.
void StampFetchedTime(const wxString& sTo, const wxDateTime& dtFrom)
{
    const std::string native = Trimmed(sTo);
    struct stat st {};
    if (!dtFrom.IsValid() || IsRemoteAddress(sTo) || ::stat(native.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return;
    const timespec times[2] = {{vd::folderrow::Seconds(dtFrom), 0}, {vd::folderrow::Seconds(dtFrom), 0}};
    ::utimensat(AT_FDCWD, native.c_str(), times, 0);
}

bool IsFolderNative(const std::string& native)
{
    struct stat st {};
    return ::stat(native.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// A link in a folder's place: copying into it would write wherever it points.
bool IsLinkNative(const std::string& native)
{
    struct stat st {};
    return ::lstat(native.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

wxString LinkInFolderPlace(const wxString& sFrom, const wxString& sTo)
{
    return wxString::Format(_("Cannot copy %s to %s: a link is in the folder's place"), sFrom, sTo);
}

wxString FileInFolderPlace(const wxString& sFrom, const wxString& sTo)
{
    return wxString::Format(_("Cannot copy %s to %s: a file is in the folder's place"), sFrom, sTo);
}

wxString FolderInFilePlace(const wxString& sFrom, const wxString& sTo)
{
    return wxString::Format(_("Cannot copy %s to %s: a folder is in the file's place"), sFrom, sTo);
}

} // namespace

int CDirMergeD3M::merge_copy(wxString& sFrom, wxString& sTo, wxString sLocalFTPFrom, wxString sLocalFTPTo,
                             wxString& sNewUndoName, const wxString& sAccountFrom, int iFrameFrom,
                             FileItemList* pItem_list, int iFTPTo, const wxDateTime& dtFrom,
                             const wxString& sFTPSepCharFrom, const wxString& sFTPSepCharTo)
{
    if (MergeFTPItem(false, sFrom, sTo, sLocalFTPFrom, sLocalFTPTo, sAccountFrom, sNewUndoName, iFrameFrom,
                     pItem_list, iFTPTo, sFTPSepCharFrom, sFTPSepCharTo)) {
        if (RemoteCopyFailed())
            return m_bSyncMode ? 1 : 0;
        StampFetchedTime(sTo, dtFrom);
    } else {
        wxString why;
        bool copied = false;
        wxString reason; // what the run's errors record, shown under the message too
        if (IsRemoteAddress(sFrom) || IsRemoteAddress(sTo)) {
            reason = RemoteOnly(sFrom, sTo);
        } else if (iFTPTo >= 1 && !m_bUploadListed) {
            reason = NotListed(sFrom, sTo);
        } else if (PaneOfPath(sTo) == 0) {
            reason = wxString::Format(_("Cannot copy %s: %s lies outside the compared folders"), sFrom, sTo);
        } else {
            MakeFoldersAbove(sFrom, sTo);
            // The compared time goes on with the bytes, so the copy never shows a time of its own.
            const std::time_t mtime = vd::folderrow::Seconds(dtFrom);
            copied = vd::folderop::CopyOneFile(Trimmed(sFrom), Trimmed(sTo), mtime, &why);
            if (!copied)
                reason = wxString::Format(_("Cannot copy %s to %s: %s"), sFrom, sTo, why);
        }
        if (!copied) {
            AddError(reason);
            if (m_bSyncMode)
                return 1;
            vd::GetPrompt().MessageBox(
                (_("Unable to copy file; this file may already exist") + "\n" + reason).ToStdWstring(),
                _("Veldane").ToStdWstring(), wxOK | wxICON_INFORMATION);
            return 0;
        }
    }
    ++m_stMergeStatInfo.uiFilesCopied;
    return 1;
}

int CDirMergeD3M::merge_copy_dir(wxString& sFrom, wxString& sTo, wxString sLocalFTPFrom, wxString sLocalFTPTo,
                                 wxString& sNewUndoName, const wxString& sAccountFrom, int iFrameFrom,
                                 FileItemList* pItem_list, int iFTPTo, const wxString& sFTPSepCharFrom,
                                 const wxString& sFTPSepCharTo, bool& bSomeWasNotCopie)
{
    if (MergeFTPItem(true, sFrom, sTo, sLocalFTPFrom, sLocalFTPTo, sAccountFrom, sNewUndoName, iFrameFrom,
                     pItem_list, iFTPTo, sFTPSepCharFrom, sFTPSepCharTo)) {
        if (RemoteCopyFailed())
            return 0;
    } else {
        if (IsRemoteAddress(sFrom) || IsRemoteAddress(sNewUndoName)) {
            AddError(RemoteOnly(sFrom, sNewUndoName));
            return 0;
        }
        if (iFTPTo >= 1 && !m_bUploadListed) {
            AddError(NotListed(sFrom, sNewUndoName));
            return 0;
        }
        if (PaneOfPath(sNewUndoName) == 0) {
            AddError(wxString::Format(_("Cannot copy %s: %s lies outside the compared folders"), sFrom, sNewUndoName));
            return 0;
        }
        if (IsLinkNative(Trimmed(sNewUndoName))) {
            AddError(LinkInFolderPlace(sFrom, sNewUndoName));
            return 0;
        }
        if (!wxCopyDir(sFrom, sNewUndoName))
            bSomeWasNotCopie = true;
        if (!IsFolderNative(Trimmed(sNewUndoName))) {
            korta_util::AddIntermediateFoldersNew(Trimmed(wxString(sNewUndoName)));
            if (!IsFolderNative(Trimmed(sNewUndoName)))
                return 0;
        }
    }
    ++m_stMergeStatInfo.uiFoldersCopied;
    return 1;
}

bool CDirMergeD3M::wxCopyDir(wxString sFrom, wxString sTo)
{
    const std::string from = Trimmed(sFrom);
    const std::string to = Trimmed(sTo);
    struct stat source {};
    const int sourceError = ::stat(from.c_str(), &source) == 0 ? 0 : errno;
    if (sourceError || !S_ISDIR(source.st_mode)) {
        // Gone or replaced since the compare: nothing of it is copied, and the user is told so.
        AddError(wxString::Format(_("Cannot copy folder %s: %s"), sFrom,
                                  korta_util::SystemErrorText(sourceError ? sourceError : ENOTDIR)));
        return false;
    }
    if (PaneOfPath(sTo) == 0) {
        AddError(wxString::Format(_("Cannot copy %s: %s lies outside the compared folders"), sFrom, sTo));
        return false;
    }
    if (IsLinkNative(to)) {
        AddError(LinkInFolderPlace(sFrom, sTo));
        return false;
    }
    const bool made = !IsFolderNative(to);
    if (made)
        MakeFoldersAbove(sFrom, sTo);
    if (made && !wxFileName::Mkdir(korta_util::NativeToPath(to), 0777, wxPATH_MKDIR_FULL)) {
        const int err = errno;
        AddError(wxString::Format(_("Cannot make folder %s: %s"), sTo, korta_util::SystemErrorText(err)));
        return false;
    }
    vd::folderop::vdStagedCopies stage(vd::folderop::vdStagedCopies::kWorkers);
    const bool intoArchive = m_pParentSession && korta_util::IsArchive(m_pParentSession->ArchiveType(PaneOfPath(sTo)));
    std::vector<vd::folderop::vdMadeFolder> folders;
    bool all = CopyDirLevel(from, to, stage, intoArchive, made, folders);
    const bool flushed = stage.Flush();
    for (const vd::folderop::vdStagedCopies::Failure& failed : stage.Failed())
        AddError(vd::folderop::CopyFailedText(korta_util::NativeToPath(failed.source),
                                              korta_util::NativeToPath(failed.target), failed.error, failed.Text()));
    // The deepest first: a folder that takes away its owner's rights would bar the way to those below it.
    for (auto it = folders.rbegin(); it != folders.rend(); ++it) {
        wxString why;
        if (!vd::folderop::GiveMadeFolderRights(*it, why)) {
            AddError(wxString::Format(_("Cannot set the rights of folder %s: %s"),
                                      korta_util::NativeToPath(it->folder), why));
            all = false;
        }
    }
    return all && flushed;
}

void CDirMergeD3M::AddLinkIntoArchiveError(const wxString& sFile)
{
    AddError(wxString::Format(_("Cannot copy %s into an archive: it is a link"), sFile));
}

bool CDirMergeD3M::CopyDirLevel(const std::string& from, const std::string& to, vd::folderop::vdStagedCopies& stage,
                                bool bIntoArchive, bool bMade, std::vector<vd::folderop::vdMadeFolder>& made)
{
    DIR* dir = ::opendir(from.c_str());
    if (!dir) {
        // The folder made for it stays open to its owner: it holds nothing of the source yet.
        const int err = errno;
        AddError(wxString::Format(_("Cannot copy folder %s: %s"), korta_util::NativeToPath(from),
                                  korta_util::SystemErrorText(err)));
        return false;
    }
    struct stat source {};
    vd::folderop::vdMadeFolder noted;
    if (bMade && ::fstat(::dirfd(dir), &source) == 0 && vd::folderop::NoteMadeFolder(to, source.st_mode, noted))
        made.push_back(std::move(noted));
    std::vector<std::string> names;
    while (dirent* e = ::readdir(dir))
        if (std::strcmp(e->d_name, ".") && std::strcmp(e->d_name, ".."))
            names.emplace_back(e->d_name);
    ::closedir(dir);
    vdFolderSession* session = m_pParentSession ? m_pParentSession->FolderSession() : nullptr;
    bool all = true;
    for (const std::string& name : names) {
        if (session && session->IsStopped())
            return false;
        // Our own leftovers in the source are not the user's files.
        if (vd::folderop::IsStageName(name))
            continue;
        const std::string src = from + "/" + name;
        const std::string dst = to + "/" + name;
        struct stat st {}, dt {};
        if (::lstat(src.c_str(), &st) != 0) {
            // Gone since the listing: named and left out, as a pipe is; the entries beside it are still copied.
            AddError(vd::folderop::CopyFailedText(korta_util::NativeToPath(src), korta_util::NativeToPath(dst),
                                                  vd::folderop::StageError::SourceUnreadable,
                                                  korta_util::SystemErrorText(errno)));
            all = false;
            continue;
        }
        const bool exists = ::lstat(dst.c_str(), &dt) == 0;
        if (S_ISDIR(st.st_mode)) {
            if (exists && !S_ISDIR(dt.st_mode)) {
                // A file or link in the folder's place stays, and so does all the folder would have brought.
                const wxString sSrc = korta_util::NativeToPath(src), sDst = korta_util::NativeToPath(dst);
                AddError(S_ISLNK(dt.st_mode) ? LinkInFolderPlace(sSrc, sDst) : FileInFolderPlace(sSrc, sDst));
                all = false;
                continue;
            }
            if (!exists && ::mkdir(dst.c_str(), (st.st_mode & 07777) | S_IRWXU) != 0) {
                const int err = errno;
                AddError(wxString::Format(_("Cannot make folder %s: %s"), korta_util::NativeToPath(dst),
                                          korta_util::SystemErrorText(err)));
                all = false;
                continue;
            }
            all = CopyDirLevel(src, dst, stage, bIntoArchive, !exists, made) && all;
            continue;
        }
        if (exists) {
            // Files already at the destination stay untouched; a folder in a file's place keeps the file out.
            if (S_ISDIR(dt.st_mode)) {
                AddError(FolderInFilePlace(korta_util::NativeToPath(src), korta_util::NativeToPath(dst)));
                all = false;
            }
            continue;
        }
        if (S_ISLNK(st.st_mode) && bIntoArchive) {
            AddLinkIntoArchiveError(korta_util::NativeToPath(src));
            all = false;
            continue;
        }
        if (S_ISLNK(st.st_mode)) {
            // A link is copied as a link: following it could pull in another tree or loop.
            std::string target(static_cast<std::size_t>(st.st_size) + 1, '\0');
            const ssize_t n = ::readlink(src.c_str(), target.data(), target.size());
            if (n < 0 || ::symlink(target.substr(0, static_cast<std::size_t>(n)).c_str(), dst.c_str()) != 0) {
                const int err = errno;
                AddError(vd::folderop::CopyFailedText(
                    korta_util::NativeToPath(src), korta_util::NativeToPath(dst),
                    n < 0 ? vd::folderop::StageError::SourceUnreadable : vd::folderop::StageError::WriteFailed,
                    korta_util::SystemErrorText(err)));
                all = false; // named and left out; the entries beside it are still copied
            }
            continue;
        }
        if (!S_ISREG(st.st_mode)) {
            // Devices, pipes and sockets are not copied, and the user is told which; the files beside them are.
            AddError(vd::folderop::CopyFailedText(korta_util::NativeToPath(src), korta_util::NativeToPath(dst),
                                                  vd::folderop::StageError::SourceUnreadable,
                                                  korta_util::NotARegularFile()));
            all = false;
            continue;
        }
        // A copy that could not be staged is told with the stage's failures; the files beside it still go.
        if (!stage.Add(src, dst, 0, true))
            all = false;
    }
    return all;
}

unsigned char CDirMergeD3M::IsDirectMergeWithArchive(int bCurrentLR) const
{
    if (!m_pParentSession)
        return 0;
    const bool left = korta_util::IsArchive(m_pParentSession->ArchiveType(m_nLeft + 1));
    const bool right = korta_util::IsArchive(m_pParentSession->ArchiveType(m_nRight + 1));
    const bool source = bCurrentLR ? left : right;
    const bool dest = bCurrentLR ? right : left;
    if (source && dest)
        return 2;
    if (source)
        return 1;
    return dest ? 3 : 0;
}

bool CDirMergeD3M::IsModificationPossibleInArchive(const wxString& strArchName) const
{
    wxString name = strArchName;
    while (name.EndsWith("/"))
        name.RemoveLast();
    wxString ext;
    korta_util::GetArchiveExtension(name, ext);
    // The archive extensions are read in lower case and without the short bzip2 tar names: the name's own
    // last extension catches "a.TBZ" and "a.GZ" too.
    if (ext.empty() && name.AfterLast('/').Contains("."))
        ext = name.AfterLast('.');
    static const char* const kReadOnly[] = {"gz", "bz2", "tar.bz2", "tbz", "tb2"};
    for (const char* ro : kReadOnly) {
        if (ext.IsSameAs(ro, false)) {
            const wxString text = _("File can't be deleted, selected archive does not allow deletion.");
            vd::GetPrompt().MessageBox(text.ToStdWstring(), _("Veldane").ToStdWstring(), wxOK | wxICON_WARNING);
            return false;
        }
    }
    return true;
}
