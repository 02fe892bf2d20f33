// Creating folders, copying and moving files, removing files and folder trees.
#include "foundation/files/FileOps.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <vector>
#include <unistd.h>
#include <wx/filename.h>

#include "foundation/files/AtomicFile.h"
#include "foundation/files/FileTests.h"
#include "foundation/paths/NativePath.h"
#include "foundation/files/FdWrite.h"

namespace korta_util {

namespace {

// Pieces of a copy: large enough for few system calls, small enough to stay off the heap's big blocks.
constexpr std::size_t kCopyChunk = 64 * 1024;

bool IsRealFolder(const std::string& native)
{
    struct stat st {};
    return ::lstat(native.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool FollowedFolder(const std::string& native)
{
    struct stat st {};
    return ::stat(native.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool IsListedToKeep(const std::string& native, const CStringListW* plstKeep)
{
    if (!plstKeep || plstKeep->empty())
        return false;
    const wxString path = NativeToPath(native);
    for (const std::wstring& keep : *plstKeep)
        if (path.IsSameAs(wxString(keep), false))
            return true;
    return false;
}

// Notes the first entry that could not be removed: the folders above it then fail only because it stayed.
void NoteFailure(RemoveFailure* pFailure, const std::string& path, int error)
{
    if (pFailure && pFailure->error == 0) {
        pFailure->path = path;
        pFailure->error = error;
    }
}

// Where a folder lies: its device, and its mount where the system tells it (a bind mount keeps the device).
struct Place {
    dev_t dev = 0;
    std::uint64_t mount = 0;
    bool hasMount = false;
};

bool PlaceOf(int fd, Place& place)
{
    struct statx stx {};
    if (::statx(fd, "", AT_EMPTY_PATH | AT_SYMLINK_NOFOLLOW, STATX_TYPE | STATX_MNT_ID, &stx) != 0 ||
        !S_ISDIR(stx.stx_mode))
        return false;
    place.dev = makedev(stx.stx_dev_major, stx.stx_dev_minor);
    place.hasMount = (stx.stx_mask & STATX_MNT_ID) != 0;
    place.mount = stx.stx_mnt_id;
    return true;
}

bool SamePlace(const Place& a, const Place& b)
{
    return a.dev == b.dev && (!a.hasMount || !b.hasMount || a.mount == b.mount);
}

// Removes what lies below the open folder dirFd (named folder, for the names told), never following links and
// never going into another filesystem mounted below it: the walk goes by descriptor, so a folder swapped for a
// link on the way cannot lead it elsewhere. Failures do not stop the rest, and the first is noted in pFailure
// when given. Returns true when something listed to keep was kept.
// Deeper than this the walk leaves a folder whole and says so: each level holds its path and a descriptor, so a
// tree of any depth would take the process's memory, stack and descriptors.
constexpr int kMostRemovedDepth = 512;

bool RemoveBelow(int dirFd, const std::string& folder, const Place& root, const CStringListW* plstKeep,
                 RemoveFailure* pFailure, int depth = 0)
{
    if (depth >= kMostRemovedDepth) {
        NoteFailure(pFailure, folder, ENAMETOOLONG);
        return false;
    }
    const int listFd = ::dup(dirFd);
    DIR* dir = listFd >= 0 ? ::fdopendir(listFd) : nullptr;
    if (!dir) {
        NoteFailure(pFailure, folder, errno);
        if (listFd >= 0)
            ::close(listFd);
        return false;
    }
    std::vector<std::string> names;
    while (dirent* e = ::readdir(dir)) {
        if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0)
            names.emplace_back(e->d_name);
    }
    ::closedir(dir);
    bool kept = false;
    for (const std::string& name : names) {
        const std::string child = folder + "/" + name;
        struct stat st {};
        if (::fstatat(dirFd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(st.st_mode)) {
            const int childFd = ::openat(dirFd, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            if (childFd < 0) {
                // An unreadable folder that is empty goes all the same; one that stays is named with the reason
                // it could not be read.
                const int openError = errno;
                if (::unlinkat(dirFd, name.c_str(), AT_REMOVEDIR) != 0)
                    NoteFailure(pFailure, child, openError);
                continue;
            }
            Place place;
            if (!PlaceOf(childFd, place) || !SamePlace(place, root)) {
                // Another filesystem is mounted there: what it holds is not this tree's to empty.
                ::close(childFd);
                NoteFailure(pFailure, child, EBUSY);
                continue;
            }
            const bool childKept = RemoveBelow(childFd, child, root, plstKeep, pFailure, depth + 1);
            ::close(childFd);
            if (!childKept && ::unlinkat(dirFd, name.c_str(), AT_REMOVEDIR) != 0)
                NoteFailure(pFailure, child, errno);
            kept = kept || childKept;
            continue;
        }
        if (IsListedToKeep(child, plstKeep)) {
            kept = true;
            continue;
        }
        if (::unlinkat(dirFd, name.c_str(), 0) != 0) // a link goes itself; what it points to stays
            NoteFailure(pFailure, child, errno);
    }
    return kept;
}

// The one home of removing a tree: a link in the folder's place goes itself, trailing slashes do not make the
// path follow it. True when the folder is gone, or stays only for what was listed to keep (*pbKept then set).
bool RemoveTree(std::string native, const CStringListW* plstKeep, RemoveFailure* pFailure, bool* pbKept)
{
    while (native.size() > 1 && native.back() == '/')
        native.pop_back();
    const int fd = ::open(native.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    Place root;
    if (fd < 0 || !PlaceOf(fd, root)) {
        const int openError = errno;
        if (fd >= 0)
            ::close(fd);
        struct stat st {};
        if (::lstat(native.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
            if (::unlink(native.c_str()) == 0) // a link to a folder goes, the folder stays
                return true;
            NoteFailure(pFailure, native, errno);
            return false;
        }
        // A folder that cannot be opened may still be empty.
        if (::rmdir(native.c_str()) == 0)
            return true;
        NoteFailure(pFailure, native, openError);
        return false;
    }
    // A folder that is itself a mount point holds another filesystem: it is not this tree's to empty.
    if (native != "/") {
        const int parentFd = ::openat(fd, "..", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        Place parent;
        const bool mounted = parentFd >= 0 && PlaceOf(parentFd, parent) && !SamePlace(parent, root);
        if (parentFd >= 0)
            ::close(parentFd);
        if (mounted) {
            ::close(fd);
            NoteFailure(pFailure, native, EBUSY);
            return false;
        }
    }
    const bool kept = RemoveBelow(fd, native, root, plstKeep, pFailure);
    ::close(fd);
    if (pbKept)
        *pbKept = kept;
    if (kept)
        return true;
    if (::rmdir(native.c_str()) == 0)
        return true;
    NoteFailure(pFailure, native, errno);
    return false;
}

std::string JoinNative(const wxString& a, const wxString& b) { return PathToNative(a + b); }

} // namespace

bool VD_CreateDirectory(const wchar_t* pwcsPath)
{
    if (pwcsPath && *pwcsPath)
        ::mkdir(PathToNative(pwcsPath).c_str(), 0777);
    return false;
}

void AddIntermediateFoldersNew(wxString sPath)
{
    const int slash = sPath.Find('/', true);
    if (sPath.empty() || slash <= 0)
        return;
    wxFileName::Mkdir(sPath.Left(static_cast<std::size_t>(slash)), 0755, wxPATH_MKDIR_FULL);
}

bool AddIntermediateFolders(std::wstring wsStartFolder, std::wstring wsRelativePath)
{
    const wxString relative(wsRelativePath);
    if (wsStartFolder.empty() || !IsSafeRelativeName(relative))
        return false;
    const wxString base(wsStartFolder);
    wxString folder = base.EndsWith("/") ? base : base + "/";
    wxString piece;
    const wxString walk = relative + "/";
    for (wxUniChar c : walk) {
        if (c != '/') {
            piece += c;
            continue;
        }
        if (piece.empty())
            break; // a doubled separator ends the walk
        folder += piece;
        piece.clear();
        // An existing link on the way must not lead the next folder out of the start folder.
        if (!IsPathUnder(base, folder))
            return false;
        const std::string native = PathToNative(folder);
        if (!FollowedFolder(native) && ::mkdir(native.c_str(), 0777) != 0 && !FollowedFolder(native))
            return false;
        folder += "/";
    }
    return true;
}

int CopyFileTo(const wchar_t* pwcsSource, const wchar_t* pwcsTarget, bool bFailIfExists)
{
    if (!pwcsSource || !*pwcsSource || !pwcsTarget || !*pwcsTarget)
        return 0;
    const std::string target = PathToNative(pwcsTarget);
    struct stat st {};
    if (bFailIfExists && ::lstat(target.c_str(), &st) == 0)
        return 0;
    const int in = ::open(PathToNative(pwcsSource).c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0)
        return 0;
    if (::fstat(in, &st) != 0 || S_ISDIR(st.st_mode)) {
        ::close(in);
        return 0;
    }
    AtomicFile out(pwcsTarget, false);
    bool ok = out.Open();
    std::vector<char> buffer(kCopyChunk);
    while (ok) {
        const long long n = ReadFullFromFd(in, buffer.data(), buffer.size());
        if (n <= 0) {
            ok = (n == 0);
            break;
        }
        ok = out.Write(buffer.data(), static_cast<std::size_t>(n));
    }
    ::close(in);
    // A copy is as private as its source.
    return ok && out.Commit(static_cast<int>(st.st_mode & 07777), bFailIfExists) ? 1 : 0;
}

int vdw_copy_file(const wxChar* pwcsSource, const wxChar* pwcsTarget, int /*bFailIfExists*/, PVD_EXCOPY_DATA)
{
    return CopyFileTo(pwcsSource ? pwcsSource : L"", pwcsTarget ? pwcsTarget : L"", false);
}

int VD_CopyFile(const wxChar* pwcsSource, const wxChar* pwcsTarget, bool bFailIfExists, PVD_EXCOPY_DATA pData)
{
    return vdw_copy_file(pwcsSource, pwcsTarget, bFailIfExists, pData);
}

void VD_MoveDir(const wxString& sOldRoot, const wxString& sNewRoot, const wxString* psRelative)
{
    if (sOldRoot.empty() || sNewRoot.empty())
        return;
    const wxString relative = psRelative ? *psRelative : wxString();
    wxString handle;
    wxDir dir;
    _WIN32_FIND_DATA_VDX data;
    if (!VD_FindFirstFile((sOldRoot + relative + "*").wc_str(), handle, dir, &data))
        return;
    bool more = true;
    for (; more; more = VD_FindNextFile(handle, dir, &data)) {
        const wxString name = handle;
        if (name.IsSameAs(".", false) || name.IsSameAs("..", false))
            continue;
        const std::string from = JoinNative(sOldRoot + relative, name);
        const std::string to = JoinNative(sNewRoot + relative, name);
        if (IsRealFolder(from)) {
            const wxString childRelative = relative + name + "/";
            make_redir((sNewRoot + childRelative).wc_str());
            VD_MoveDir(sOldRoot, sNewRoot, &childRelative);
            VD_RemoveDirectory(sOldRoot + childRelative, true, nullptr, nullptr);
            continue;
        }
        // A file or a link moves as itself, replacing what is there.
        if (::rename(from.c_str(), to.c_str()) != 0 && errno == EXDEV) {
            if (CopyFileTo(NativeToPath(from).wc_str(), NativeToPath(to).wc_str(), false))
                ::unlink(from.c_str());
        }
    }
    dir.Close();
}

bool VD_RemoveFile(const wxChar* pwcsPath)
{
    if (!pwcsPath || !*pwcsPath || !IsFileExistW(pwcsPath, true))
        return false;
    return ::unlink(PathToNative(pwcsPath).c_str()) == 0;
}

bool VD_RemoveDirectory(const wxString& sFolder, bool bRecursive, CStringListW* plstKeep, bool* pbKeepParent)
{
    if (!bRecursive) {
        std::string native = PathToNative(sFolder);
        while (native.size() > 1 && native.back() == '/')
            native.pop_back();
        return ::rmdir(native.c_str()) == 0;
    }
    bool kept = false;
    const bool removed = RemoveTree(PathToNative(sFolder), plstKeep, nullptr, &kept);
    if (pbKeepParent)
        *pbKeepParent = *pbKeepParent || kept;
    return removed;
}

bool RemoveFolderTree(const std::string& sNative, RemoveFailure& failure)
{
    failure = RemoveFailure();
    return RemoveTree(sNative, nullptr, &failure, nullptr);
}

int vdw_delete_dir(const wxChar* pwcsPath)
{
    if (!pwcsPath || !*pwcsPath)
        return -1;
    const std::string native = PathToNative(pwcsPath);
    if (IsRealFolder(native))
        RemoveTree(native, nullptr, nullptr, nullptr);
    else
        ::unlink(native.c_str());
    return 0;
}

} // namespace korta_util
