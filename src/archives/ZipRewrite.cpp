// CUnzipZip: writing a zip or jar archive anew after deletions and merges.
#include <fcntl.h>
#include <unistd.h>


#include <algorithm>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <wx/log.h>

#include "archives/MemberFiles.h"
#include "archives/MergeOperations.h"
#include "archives/ReplacementFile.h"
#include "archives/UnzipZip.h"
#include "archives/ZipDirectory.h"
#include "archives/ZipWriter.h"

namespace {

// Bytes of a local header before its name and extra field; where their lengths stand in it.
constexpr std::uint64_t kLocalHeaderSize = 30;
constexpr std::size_t kLocalNameLength = 26;

std::string NameBytes(const wxString& name) { return std::string(name.mb_str(vd_archive::MemberNameBytes())); }

// An ASCII name already in the form SafeMemberPath gives (no leading "/", no empty, "." or ".." part; a folder's
// one trailing "/" aside) is its own path: most names are, and converting each one to text and back took much of
// a rewrite's time.
bool IsPlainName(const std::string& name)
{
    if (name.empty() || name.front() == '/')
        return false;
    std::size_t part = 0;
    for (std::size_t i = 0; i <= name.size(); ++i) {
        if (i < name.size()) {
            const auto c = static_cast<unsigned char>(name[i]);
            if (c == 0 || c >= 0x80)
                return false;
            if (c != '/')
                continue;
        }
        const std::size_t length = i - part;
        if ((length == 0 && i < name.size()) || (length == 1 && name[part] == '.') ||
            (length == 2 && name[part] == '.' && name[part + 1] == '.'))
            return false;
        part = i + 1;
    }
    return true;
}

// The member's path as bytes: what SafeMemberPath gives, or the name itself when it gives nothing.
std::string BarePathBytes(const std::string& name)
{
    if (IsPlainName(name))
        return name.back() == '/' ? name.substr(0, name.size() - 1) : name;
    const wxString member(name.c_str(), vd_archive::MemberNameBytes(), name.size());
    return NameBytes(vd_archive::SafeMemberPath(member).value_or(member));
}

struct ReadFd {
    int fd;
    explicit ReadFd(const wxString& path) : fd(::open(static_cast<const char*>(path.fn_str()), O_RDONLY | O_CLOEXEC)) {}
    ~ReadFd()
    {
        if (fd >= 0)
            ::close(fd);
    }
    ReadFd(const ReadFd&) = delete;
    ReadFd& operator=(const ReadFd&) = delete;
};

// Reads the archive through one window of it: kept members lie one after the other, and reading each header and
// each member's bytes on their own cost two calls per member, most of a rewrite's time.
class SourceWindow {
public:
    explicit SourceWindow(int fd) : m_fd(fd), m_window(kWindow) {}
    // Up to n bytes at offset at: the count, 0 at the end of the file, -1 on an error.
    long Read(unsigned char* out, std::size_t n, std::uint64_t at)
    {
        if (at < m_start || at >= m_start + m_length) {
            // A request larger than the window goes straight to the file.
            if (n >= m_window.size())
                return static_cast<long>(::pread(m_fd, out, n, static_cast<off_t>(at)));
            const ssize_t got = ::pread(m_fd, m_window.data(), m_window.size(), static_cast<off_t>(at));
            if (got <= 0)
                return got == 0 ? 0 : -1;
            m_start = at;
            m_length = static_cast<std::size_t>(got);
        }
        const std::size_t k = std::min<std::size_t>(n, m_start + m_length - at);
        std::copy_n(m_window.data() + (at - m_start), k, out);
        return static_cast<long>(k);
    }
    // Exactly n bytes at offset at.
    bool ReadAll(unsigned char* out, std::size_t n, std::uint64_t at)
    {
        while (n) {
            const long got = Read(out, n, at);
            if (got <= 0)
                return false;
            out += got;
            at += static_cast<std::uint64_t>(got);
            n -= static_cast<std::size_t>(got);
        }
        return true;
    }

private:
    static constexpr std::size_t kWindow = 1 << 20;
    int m_fd;
    std::vector<unsigned char> m_window;
    std::uint64_t m_start = 0;
    std::size_t m_length = 0;
};

} // namespace

int CUnzipZip::UpdateZip(const wxString& szUnzipFolder, const wxString& szZipPath, const wxString& sPassword,
                         const std::vector<stMergeOperations>& listMergeOperations)
{
    m_sLastError.clear();
    m_listToRemove.Clear();
    m_sPassword = sPassword;
    wxLogNull quiet;
    for (const stMergeOperations& op : listMergeOperations)
        if (op.btMode == kMergeOpDelete && op.sPathFrom == szZipPath)
            if (const std::optional<wxString> path = vd_archive::SafeMemberPath(op.sFileName))
                m_listToRemove.Add(*path);
    const std::string folder = std::string(szUnzipFolder.fn_str());
    std::vector<std::string> added, addedFolders;
    if (!folder.empty())
        vd_archive::FolderFiles(folder, std::string(), added, &addedFolders);
    if (m_listToRemove.IsEmpty() && added.empty())
        return 1;
    const bool jar = szZipPath.AfterLast('/').Lower().EndsWith(".jar");

    // Kept members are copied from where the directory says their bytes are, as they are stored.
    std::vector<vd_archive::ZipEntryRecord> entries;
    std::string directoryError;
    std::uint64_t archiveStart = 0;
    if (!vd_archive::ReadZipDirectory(std::string(szZipPath.fn_str()), entries, directoryError, &archiveStart))
        return Fail(szZipPath + ": " + wxString::FromUTF8(directoryError));
    ReadFd source(szZipPath);
    if (source.fd < 0)
        return Fail(szZipPath + ": the archive cannot be opened");
    vd_archive::ReplacementFile replacement(std::string(szZipPath.fn_str()));
    if (!replacement.IsOk())
        return Fail(szZipPath + ": no file can be made beside the archive");
    vd_archive::ZipWriter writer(replacement.Fd());
    const auto failed = [&](const std::string& why) {
        return Fail(szZipPath + ": " + wxString(why.c_str(), wxConvUTF8) + "; the archive is as it was");
    };

    SourceWindow window(source.fd);
    // A program joined ahead of the archive stays ahead of the new one, whether its offsets counted from the
    // file's start or from the archive's.
    std::uint64_t leadAt = 0;
    if (!writer.CopyLeading(archiveStart, [&](char* buffer, std::size_t size) -> long {
            const long n = window.Read(reinterpret_cast<unsigned char*>(buffer), size, leadAt);
            leadAt += n > 0 ? static_cast<std::uint64_t>(n) : 0;
            return n;
        }))
        return failed(writer.Error());

    // Members are matched by the path extraction gives them, which is the path the folder result shows.
    std::vector<std::string> removals;
    for (const wxString& r : m_listToRemove)
        if (std::string bytes = NameBytes(r); !bytes.empty())
            removals.push_back(std::move(bytes));
    const auto removed = [&removals](const std::string& bare) {
        for (const std::string& r : removals)
            if (bare.compare(0, r.size(), r) == 0 && (bare.size() == r.size() || bare[r.size()] == '/'))
                return true;
        return false;
    };
    const std::set<std::string> addedSet(added.begin(), added.end());
    std::set<std::string> keptFolders;
    for (const vd_archive::ZipEntryRecord& e : entries) {
        const bool isFolder = !e.name.empty() && e.name.back() == '/';
        const std::string bareBytes = BarePathBytes(e.name);
        if (removed(bareBytes) || (!isFolder && addedSet.count(bareBytes)))
            continue;
        if (isFolder)
            keptFolders.insert(bareBytes);
        unsigned char local[kLocalHeaderSize];
        if (!window.ReadAll(local, sizeof local, e.offset) || local[0] != 'P' || local[1] != 'K' ||
            local[2] != 3 || local[3] != 4)
            return failed("the member \"" + e.name + "\" is damaged");
        const auto u16 = [&](std::size_t at) { return static_cast<std::uint64_t>(local[at] | local[at + 1] << 8); };
        std::uint64_t at = e.offset + kLocalHeaderSize + u16(kLocalNameLength) + u16(kLocalNameLength + 2);
        std::uint64_t left = e.compressedSize;
        const bool copied = writer.CopyStored(e, [&](char* buffer, std::size_t size) -> long {
            if (left == 0)
                return 0;
            const long n = window.Read(reinterpret_cast<unsigned char*>(buffer),
                                       static_cast<std::size_t>(std::min<std::uint64_t>(size, left)), at);
            if (n <= 0)
                return -1;
            at += static_cast<std::uint64_t>(n);
            left -= static_cast<std::uint64_t>(n);
            return static_cast<long>(n);
        });
        if (!copied)
            return failed(writer.Error());
    }
    // A new folder gets an entry of its own before what it holds; a jar's folders come only from its files.
    if (!jar)
        for (const std::string& f : addedFolders)
            if (!keptFolders.count(f) && !writer.AddFolder(f + "/", folder + "/" + f))
                return failed(writer.Error());
    const std::string password(m_sPassword.utf8_str());
    for (const std::string& rel : added)
        if (!writer.AddFile(rel, folder + "/" + rel, password))
            return failed(writer.Error());
    if (!writer.Finish())
        return failed(writer.Error());
    if (!replacement.Commit())
        return Fail(szZipPath + ": the new archive could not take the archive's place; the archive is as it was");
    // What is in the archive now leaves the folder, deepest folders first.
    for (const std::string& rel : added)
        ::unlink((folder + "/" + rel).c_str());
    for (auto f = addedFolders.rbegin(); f != addedFolders.rend(); ++f)
        ::rmdir((folder + "/" + *f).c_str());
    return 1;
}
