// Byte-for-byte comparisons with plain reads, so that a failed read is told from a difference.
#include "app/QuickCompare.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <new>
#include <vector>


#include "foundation/files/FdWrite.h"
#include "foundation/files/OpenForReading.h"
#include "foundation/paths/NativePath.h"

namespace {

// Large enough that the per-call cost vanishes against the copy, small enough to stay in cache.
constexpr std::size_t kQuickBlock = 1024 * 1024;
// Duplicate finding compares files that are likely equal, so it reads bigger blocks.
constexpr std::size_t kDuplicateBlock = 16 * 1024 * 1024;

struct Fd {
    int fd = -1;
    ~Fd()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

wxString Problem(const wxString& sFile, int err)
{
    return wxString::Format("%s: %s", sFile, wxString(std::strerror(err)));
}

bool OpenForCompare(const wxString& sFile, Fd& f, struct stat& st, wxString& sProblem)
{
    // The sizes decide how much is read: a pipe or a device has none, and /dev/zero would be read for ever. Such a
    // name is refused without being opened (a device can act on its opening).
    f.fd = korta_util::OpenRegularFile(korta_util::PathToNative(sFile));
    if (f.fd < 0 && errno == EINVAL) {
        sProblem = wxString::Format("%s: %s", sFile, korta_util::NotARegularFile());
        return false;
    }
    if (f.fd < 0 || ::fstat(f.fd, &st) != 0) {
        sProblem = Problem(sFile, errno);
        return false;
    }
    ::posix_fadvise(f.fd, 0, 0, POSIX_FADV_SEQUENTIAL);
    return true;
}

} // namespace

QuickCheckOutcome QuickCompareFiles(const wxString& sFile1, const wxString& sFile2)
{
    QuickCheckOutcome out;
    Fd f1, f2;
    struct stat st1 {}, st2 {};
    // Both files are opened before the sizes count, so an unreadable file is an error even when sizes differ.
    if (!OpenForCompare(sFile1, f1, st1, out.sProblem) || !OpenForCompare(sFile2, f2, st2, out.sProblem))
        return out;
    if (st1.st_size != st2.st_size) {
        out.verdict = QuickCheckVerdict::Different;
        return out;
    }
    std::unique_ptr<char[]> b1(new (std::nothrow) char[kQuickBlock]);
    std::unique_ptr<char[]> b2(new (std::nothrow) char[kQuickBlock]);
    if (!b1 || !b2) {
        out.sProblem = Problem(sFile1, ENOMEM);
        return out;
    }
    for (;;) {
        const ssize_t n1 = korta_util::ReadFullFromFd(f1.fd, b1.get(), kQuickBlock);
        if (n1 < 0) {
            out.sProblem = Problem(sFile1, errno);
            return out;
        }
        const ssize_t n2 = korta_util::ReadFullFromFd(f2.fd, b2.get(), kQuickBlock);
        if (n2 < 0) {
            out.sProblem = Problem(sFile2, errno);
            return out;
        }
        // Equal sizes were checked; unequal reads mean a file changed while it was read.
        if (n1 != n2 || std::memcmp(b1.get(), b2.get(), static_cast<std::size_t>(n1)) != 0) {
            out.verdict = QuickCheckVerdict::Different;
            return out;
        }
        if (n1 == 0) {
            out.verdict = QuickCheckVerdict::Same;
            return out;
        }
    }
}

bool QuickCompare(const wchar_t* pwsFileName1, const wchar_t* pwsFileName2)
{
    if (!pwsFileName1 || !pwsFileName2)
        return false;
    return QuickCompareFiles(pwsFileName1, pwsFileName2).verdict == QuickCheckVerdict::Same;
}

bool IsFilesContentIdentical(wxFile& fileNew, wxFile& fileOld, std::uint64_t ui64FileSize0,
                             std::uint64_t ui64FileSize1)
{
    if (!fileNew.IsOpened() || !fileOld.IsOpened() || ui64FileSize0 != ui64FileSize1)
        return false;
    if (ui64FileSize0 == 0)
        return true;
    std::unique_ptr<char[]> b1(new (std::nothrow) char[kDuplicateBlock]);
    std::unique_ptr<char[]> b2(new (std::nothrow) char[kDuplicateBlock]);
    if (!b1 || !b2)
        return false;
    std::uint64_t remaining = ui64FileSize0;
    while (remaining > 0) {
        const std::size_t want = static_cast<std::size_t>(std::min<std::uint64_t>(remaining, kDuplicateBlock));
        if (korta_util::ReadFullFromFd(fileNew.fd(), b1.get(), want) != static_cast<ssize_t>(want) ||
            korta_util::ReadFullFromFd(fileOld.fd(), b2.get(), want) != static_cast<ssize_t>(want) ||
            std::memcmp(b1.get(), b2.get(), want) != 0)
            return false;
        remaining -= want;
    }
    return true;
}
