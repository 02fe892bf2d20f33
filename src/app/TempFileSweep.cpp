// The start-up sweep guarded by the running-instance mark, folder deletion and archive backup names.
#include "app/TempFileSweep.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <string_view>
#include <vector>

#include <wx/filename.h>

#include "foundation/files/FileOps.h"
#include "foundation/paths/PathHelpers.h"
#include "foundation/services/AppServices.h"

// Clears away files the program leaves behind and moves archives aside before they are rewritten.
// A shared lock marks a running instance, and having found no other holder is the condition
// ClearTempFiles takes as bAlone. The mark has to outlive the work it protects, since closing its
// descriptor gives the lock up. Paths queued by sessions go through VDDeleteAllFilesToDelete,
// which passes folders on to VDDeleteFolder. For archives, CreateZipBackUp gets a name from
// ArchiveBackupName, frees it, and lets MoveArchive copy and then remove the original.
RunningInstanceMark::RunningInstanceMark(const wxString& sLockFile)
{
    // O_CLOEXEC keeps programs started from here from inheriting the descriptor, which would hold
    // the lock after this instance has ended. O_NOFOLLOW makes the open fail when the lock path is
    // a symbolic link.
    m_fd = ::open(sLockFile.fn_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    // On failure m_bAlone stays false, so an instance that cannot take the mark counts as not
    // alone.
    if (m_fd < 0)
        return;
    // Nobody else holds the mark exactly when an exclusive lock is free; it is then shared at once.
    m_bAlone = ::flock(m_fd, LOCK_EX | LOCK_NB) == 0;
    ::flock(m_fd, LOCK_SH);
}

// Closing the descriptor releases the lock; the lock file itself stays on disk for the next
// instance.
RunningInstanceMark::~RunningInstanceMark()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

bool ClearTempFiles(const wxString& sTempFolder, bool bAlone, bool& bAppInit)
{
    if (!bAlone || sTempFolder.empty())
        return false;
    const std::string folder(sTempFolder.fn_str());
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        return false;
    // The temporary folder can hold thousands of entries: only the program's own names are looked at further.
    constexpr std::string_view kPrefix = "VDX-";
    // Names are gathered first and the files removed after closedir, so the folder does not change
    // while it is being read.
    std::vector<std::string> names;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name = entry->d_name;
        if (name.substr(0, kPrefix.size()) == kPrefix && entry->d_type != DT_DIR)
            names.emplace_back(name);
    }
    ::closedir(dir);
    bool result = false;
    bool found = false;
    for (const std::string& n : names) {
        const std::string path = folder + "/" + n;
        struct stat st {};
        // Some file systems report no entry type in readdir, so a folder can pass the first check
        // and is caught here. lstat looks at the entry itself, not at what a link points to.
        if (::lstat(path.c_str(), &st) != 0 || S_ISDIR(st.st_mode))
            continue;
        // Set before the checks below, so an HTML file that is kept still counts as found.
        found = true;
        const wxString ext = wxFileName(wxString(n.c_str(), wxConvFile)).GetExt().Lower();
        // Links, sockets and other special entries stay. With bAppInit true "VDX-a.html" is
        // removed; on a later sweep it is kept while "VDX-a.tmp" still goes.
        if (!S_ISREG(st.st_mode) || (!bAppInit && (ext == "htm" || ext == "html")))
            continue;
        result = ::unlink(path.c_str()) == 0;
    }
    // Cleared only after the loop: doing it at the first find would spare the HTML files that come
    // later in the same sweep.
    if (found)
        bAppInit = false;
    return result;
}

// The return value says nothing about the outcome; VDDeleteAllFilesToDelete looks at the disk
// afterwards to learn whether the path is gone.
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
        // lstat also finds a link whose target is missing, so such a leftover is queued again too.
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
    // Some file systems report an error only at close, so its result decides the answer.
    return ::close(fd) == 0;
}

wxString ArchiveBackupName(const wxString& sArchivePath, const wxString& sBackupFolder)
{
    wxString folder, name, ext;
    wxFileName::SplitPath(sArchivePath, &folder, &name, &ext);
    // The split takes only the last extension: "x.tar.gz" gives the name "x.tar" and the extension
    // "gz". The whole file name is needed to recognise the double one.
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
    // The compressed forms are tested before plain ".tar", because "x.tar.gz" contains both. It
    // becomes "x.Bak.tar.gz", "x.gz" becomes "x.Bak.gz", and "x.zip" matches no branch and becomes
    // "x.Bak.zip".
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
    // The copy in MoveArchive refuses an existing target, so an older backup of the same name has
    // to go first.
    if (wxFileName::FileExists(sZipBackUp))
        korta_util::VD_RemoveFile(sZipBackUp.wc_str());
    bIsArchiveBkUpCreated = MoveArchive(false, sZipPath, sZipBackUp);
    if (!bIsArchiveBkUpCreated)
        sZipBackUp.clear();
    return bIsArchiveBkUpCreated;
}
