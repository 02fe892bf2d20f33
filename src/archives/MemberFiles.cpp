// Writing archive members as files inside an unpack folder.
#include "archives/MemberFiles.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include <wx/filename.h>
#include <wx/tokenzr.h>

#include "foundation/paths/NativePath.h"
#include "foundation/text/DatesAndLocales.h"
#include "foundation/text/SystemError.h"

namespace vd_archive {

namespace {

// Bytes copied from a member's stream at a time: members stream to disk whatever their size.
constexpr size_t kCopyBlock = 1024 * 1024;
// The name a member is written under until it is whole.
const char* const kPassingSuffix = ".vdpart~";

struct Fd {
    int fd = -1;
    explicit Fd(int f) : fd(f) {}
    ~Fd() { if (fd >= 0) ::close(fd); }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    Fd(Fd&& o) noexcept : fd(o.fd) { o.fd = -1; }
    Fd& operator=(Fd&& o) noexcept
    {
        if (this != &o) {
            if (fd >= 0)
                ::close(fd);
            fd = o.fd;
            o.fd = -1;
        }
        return *this;
    }
};

std::vector<wxString> Components(const wxString& sRelative)
{
    std::vector<wxString> parts;
    wxStringTokenizer tk(sRelative, "/", wxTOKEN_STRTOK);
    while (tk.HasMoreTokens())
        parts.push_back(tk.GetNextToken());
    return parts;
}

// Opens (making when missing) each folder of `parts` below `root`, never through a link; `made`, when given,
// receives the folders it made, by their path below `root`.
Fd OpenFolders(const wxString& sRoot, const std::vector<wxString>& parts, size_t count, wxString& sError,
               std::vector<wxString>* made = nullptr)
{
    // The unpack folder itself is the caller's: made when missing, with its parents.
    if (!wxFileName::DirExists(sRoot))
        wxFileName::Mkdir(sRoot, 0755, wxPATH_MKDIR_FULL);
    Fd dir(::open(sRoot.fn_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.fd < 0) {
        sError = sRoot + ": " + korta_util::SystemErrorText(errno);
        return dir;
    }
    wxString below;
    for (size_t i = 0; i < count; ++i) {
        below += (i ? "/" : "") + parts[i];
        const wxCharBuffer name = parts[i].mb_str(MemberNameBytes());
        if (::mkdirat(dir.fd, name, 0755) == 0) {
            if (made)
                made->push_back(below);
        } else if (errno != EEXIST) {
            sError = parts[i] + ": " + korta_util::SystemErrorText(errno);
            return Fd(-1);
        }
        Fd next(::openat(dir.fd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (next.fd < 0) {
            // ELOOP or ENOTDIR: a link or a file stands where a folder must be.
            sError = parts[i] + ": " + korta_util::SystemErrorText(errno);
            return Fd(-1);
        }
        dir = std::move(next);
    }
    return dir;
}

} // namespace

std::optional<wxString> SafeMemberPath(const wxString& sMemberName)
{
    if (sMemberName.empty() || sMemberName.StartsWith("/") || sMemberName.Find(wxUniChar(0)) != wxNOT_FOUND)
        return std::nullopt;
    wxString out;
    for (const wxString& part : Components(sMemberName)) {
        if (part == ".")
            continue;
        if (part == "..")
            return std::nullopt;
        if (!out.empty())
            out += "/";
        out += part;
    }
    if (out.empty())
        return std::nullopt;
    return out;
}

wxMBConv& MemberNameBytes()
{
    return korta_util::BytewiseNameConverter();
}

wxDateTime TimeFromNanoseconds(std::int64_t ns)
{
    const std::int64_t seconds = ns / 1000000000 - (ns % 1000000000 < 0 ? 1 : 0);
    return wxDateTime(static_cast<time_t>(seconds));
}

wxString WithoutTrailingSlash(wxString sName)
{
    if (sName.EndsWith("/"))
        sName.RemoveLast();
    return sName;
}

bool MakeMemberFolders(const wxString& sFolder, const wxString& sRelative, wxString& sError)
{
    const std::vector<wxString> parts = Components(sRelative);
    return OpenFolders(sFolder, parts, parts.size(), sError).fd >= 0;
}

MemberWrite WriteMember(const wxString& sFolder, const wxString& sRelative, wxInputStream& data,
                        std::uint64_t ullSize, const wxDateTime& when, std::uint64_t& budget, bool bToEnd,
                        const std::function<wxString()>& finish)
{
    MemberWrite result;
    const std::vector<wxString> parts = Components(sRelative);
    if (parts.empty()) {
        result.sError = "empty member name";
        return result;
    }
    if (!bToEnd && ullSize > budget) {
        result.sError = sRelative + ": larger than the archive can hold by its limits";
        return result;
    }
    Fd dir = OpenFolders(sFolder, parts, parts.size() - 1, result.sError, &result.madeFolders);
    if (dir.fd < 0)
        return result;
    const wxCharBuffer finalName = parts.back().mb_str(MemberNameBytes());
    const std::string passing = std::string(finalName.data()) + kPassingSuffix;
    ::unlinkat(dir.fd, passing.c_str(), 0);
    Fd file(::openat(dir.fd, passing.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
    if (file.fd < 0) {
        result.sError = sRelative + ": " + korta_util::SystemErrorText(errno);
        return result;
    }
    // One block per thread, kept between members: made and cleared for each, it cost more than small members'
    // own bytes.
    thread_local std::vector<char> buffer(kCopyBlock);
    std::uint64_t left = ullSize, written_total = 0;
    auto fail = [&](const wxString& why) {
        ::unlinkat(dir.fd, passing.c_str(), 0);
        result.sError = sRelative + ": " + why;
        return result;
    };
    const wxString tooLarge = "larger than the archive can hold by its limits";
    while (left > 0 || bToEnd) {
        if (bToEnd && left == 0) {
            // At the limit: one byte more means the stream would go on past it.
            char probe;
            data.Read(&probe, 1);
            if (data.LastRead() > 0)
                return fail(tooLarge);
            break;
        }
        const size_t want = left < buffer.size() ? static_cast<size_t>(left) : buffer.size();
        data.Read(buffer.data(), want);
        const size_t got = data.LastRead();
        if (got == 0 && bToEnd)
            break;
        if (got == 0)
            return fail("the archive ends inside this member");
        size_t written = 0;
        while (written < got) {
            const ssize_t n = ::write(file.fd, buffer.data() + written, got - written);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                return fail(korta_util::SystemErrorText(n < 0 ? errno : ENOSPC));
            written += static_cast<size_t>(n);
        }
        left -= got;
        written_total += got;
    }
    if (finish) {
        if (const wxString why = finish(); !why.empty())
            return fail(why);
    }
    if (when.IsValid()) {
        struct timespec times[2];
        times[0].tv_sec = 0;
        times[0].tv_nsec = UTIME_OMIT;
        times[1].tv_sec = static_cast<time_t>(korta_util::UnixSeconds(when));
        times[1].tv_nsec = 0;
        ::futimens(file.fd, times);
    }
    if (::close(file.fd) != 0) {
        file.fd = -1;
        return fail(korta_util::SystemErrorText(errno));
    }
    file.fd = -1;
    // A name already there (a copy opened before, a link the user put there) is not this extraction's to remove.
    // Claiming the name only where nothing stands tells that in the same step, so nothing that appears meanwhile
    // is mistaken for the write's own.
    bool bNew = ::renameat2(dir.fd, passing.c_str(), dir.fd, finalName, RENAME_NOREPLACE) == 0;
    if (!bNew) {
        if (errno == EINVAL || errno == ENOSYS) {
            // A file system that cannot refuse to replace: look first, then replace.
            struct stat existing {};
            bNew = ::fstatat(dir.fd, finalName, &existing, AT_SYMLINK_NOFOLLOW) != 0 && errno == ENOENT;
        } else if (errno != EEXIST) {
            return fail(korta_util::SystemErrorText(errno));
        }
        if (::renameat(dir.fd, passing.c_str(), dir.fd, finalName) != 0)
            return fail(korta_util::SystemErrorText(errno));
    }
    budget -= written_total;
    result.ok = true;
    result.bCreated = bNew;
    return result;
}

void WrittenMembers::Note(const wxString& sRelative, const MemberWrite& w)
{
    m_folders.insert(m_folders.end(), w.madeFolders.begin(), w.madeFolders.end());
    if (w.ok && w.bCreated)
        m_files.push_back(sRelative);
}

void WrittenMembers::Remove(const wxString& sFolder)
{
    // The names were made safe and their folders checked for links when written, as bytes the way WriteMember
    // converts them.
    const std::string root(sFolder.fn_str());
    for (const wxString& file : m_files)
        ::unlink((root + "/" + std::string(file.mb_str(MemberNameBytes()))).c_str());
    // A folder fails to go while it holds what this extraction did not write.
    for (auto folder = m_folders.rbegin(); folder != m_folders.rend(); ++folder)
        ::rmdir((root + "/" + std::string(folder->mb_str(MemberNameBytes()))).c_str());
    m_files.clear();
    m_folders.clear();
}

void FolderFiles(const std::string& root, const std::string& rel, std::vector<std::string>& out,
                 std::vector<std::string>* folders)
{
    DIR* dir = ::opendir((root + "/" + rel).c_str());
    if (!dir)
        return;
    std::vector<std::string> names;
    while (const dirent* d = ::readdir(dir))
        if (std::strcmp(d->d_name, ".") && std::strcmp(d->d_name, ".."))
            names.emplace_back(d->d_name);
    ::closedir(dir);
    std::sort(names.begin(), names.end());
    for (const std::string& n : names) {
        const std::string path = rel.empty() ? n : rel + "/" + n;
        struct stat st {};
        if (::lstat((root + "/" + path).c_str(), &st) != 0)
            continue;
        if (S_ISDIR(st.st_mode)) {
            if (folders)
                folders->push_back(path);
            FolderFiles(root, path, out, folders);
        } else if (S_ISREG(st.st_mode)) {
            out.push_back(path);
        }
    }
}

} // namespace vd_archive
