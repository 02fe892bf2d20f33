// The start-up sweep guarded by the running-instance mark, folder deletion and archive backup names.
#include "app/TempFileSweep.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <wx/dir.h>
#include <wx/filename.h>

#include "foundation/files/FileOps.h"
#include "foundation/paths/PathHelpers.h"
#include "foundation/services/AppServices.h"

RunningInstanceMark::RunningInstanceMark(const wxString& sLockFile)
{
    m_fd = ::open(sLockFile.fn_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (m_fd < 0)
        return;
    // Nobody else holds the mark exactly when an exclusive lock is free; it is then shared at once.
    m_bAlone = ::flock(m_fd, LOCK_EX | LOCK_NB) == 0;
    ::flock(m_fd, LOCK_SH);
}

RunningInstanceMark::~RunningInstanceMark()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

bool ClearTempFiles(const wxString& sTempFolder, bool bAlone, bool& bAppInit)
{
    if (!bAlone || sTempFolder.empty() || !wxDir::Exists(sTempFolder))
        return false;
    wxArrayString names;
    wxDir dir(sTempFolder);
    wxString name;
    for (bool more = dir.GetFirst(&name, "VDX-*", wxDIR_FILES); more; more = dir.GetNext(&name))
        names.push_back(name);
    bool result = false;
    for (const wxString& n : names) {
        const wxString path = sTempFolder + "/" + n;
        const wxString ext = wxFileName(n).GetExt().Lower();
        if (!n.StartsWith("VDX-") || (!bAppInit && (ext == "htm" || ext == "html")))
            continue;
        struct stat st {};
        if (::lstat(path.fn_str(), &st) != 0 || !S_ISREG(st.st_mode))
            continue;
        result = ::unlink(path.fn_str()) == 0;
    }
    if (!names.empty())
        bAppInit = false;
    return result;
}

bool VDDeleteFolder(const wxString& sFolder)
{
    const wxString path = korta_util::AddRemoveSlashes(sFolder, 0, 0);
    korta_util::vdw_delete_dir(path.wc_str());
    return true;
}

void VDDeleteAllFilesToDelete(vd::AppServices& app, int iSessionId)
{
    for (const std::wstring& path : app.TakeFilesToDelete(iSessionId)) {
        const wxString name(path);
        if (wxDirExists(name))
            VDDeleteFolder(name);
        else
            ::unlink(name.fn_str());
        // What one session could not delete stays its own, for a later try; the final sweep lets go of all.
        struct stat st {};
        if (iSessionId >= 0 && ::lstat(name.fn_str(), &st) == 0)
            app.SendFileNameToDelete(path.c_str(), iSessionId);
    }
}

bool CreateEmptyFile(const wxString& sName)
{
    if (sName.empty())
        return false;
    const int fd = ::open(sName.fn_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0)
        return false;
    return ::close(fd) == 0;
}

wxString ArchiveBackupName(const wxString& sArchivePath, const wxString& sBackupFolder)
{
    wxString folder, name, ext;
    wxFileName::SplitPath(sArchivePath, &folder, &name, &ext);
    const wxString file = sArchivePath.AfterLast('/');
    wxString base = name;
    wxString extension = ext;
    const auto compressed = [&](const wxString& single, const wxString& withTar) {
        if (file.Contains("." + withTar)) {
            base = file;
            base.Replace("." + withTar, "");
            extension = withTar;
        } else {
            extension = ext == single ? single : wxString();
        }
    };
    if (file.Contains(".gz")) {
        compressed("gz", "tar.gz");
    } else if (file.Contains(".bz2")) {
        compressed("bz2", "tar.bz2");
    } else if (file.Contains(".tar")) {
        base = file;
        base.Replace(".tar", "");
    }
    wxString backup = base + ".Bak";
    if (!extension.empty())
        backup += "." + extension;
    const wxString target = sBackupFolder.empty() ? folder : sBackupFolder;
    return target + "/" + backup;
}

bool MoveArchive(bool bDelete, const wxString& sArchivePath, const wxString& sBackUpPath)
{
    if (sArchivePath.empty())
        return true;
    if (bDelete)
        return korta_util::VD_RemoveFile(sArchivePath.wc_str());
    // The copy takes the archive's permissions and never replaces a file already at the backup path.
    if (sBackUpPath.empty() || !korta_util::CopyFileTo(sArchivePath.wc_str(), sBackUpPath.wc_str(), true))
        return false;
    korta_util::VD_RemoveFile(sArchivePath.wc_str());
    return true;
}

bool CreateZipBackUp(const wxString& sZipPath, const wxString& sBackupFolder, wxString& sZipBackUp,
                     bool& bIsArchiveBkUpCreated)
{
    sZipBackUp = ArchiveBackupName(sZipPath, sBackupFolder);
    if (wxFileName::FileExists(sZipBackUp))
        korta_util::VD_RemoveFile(sZipBackUp.wc_str());
    bIsArchiveBkUpCreated = MoveArchive(false, sZipPath, sZipBackUp);
    if (!bIsArchiveBkUpCreated)
        sZipBackUp.clear();
    return bIsArchiveBkUpCreated;
}
