// Byte compares of file pairs: two open files, or a pair by its paths with the changes since the scan.
#include "folders/FilePairBytes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <new>
#include <optional>
#include <string>

#include "folders/FolderRecords.h"
#include "folders/FolderRowSides.h"
#include "foundation/files/OpenForReading.h"

namespace vd {

namespace {

// The byte compare reads both files in blocks of this size at most, into one buffer of two blocks.
constexpr std::uint64_t kIdentityBlock = 65536;

bool ChangedSince(const struct stat& st, const stPairSide& side)
{
    return static_cast<std::uint64_t>(st.st_size) != side.size ||
           (side.mtimeMillis != 0 && folderrow::Millis(st.st_mtim) != side.mtimeMillis);
}

// Whether the file changed since the scan: a file read in one block is judged by its status at the open, a
// longer one, whose read takes a while, by its status after the read.
bool ChangedAfterRead(int fd, const struct stat& atOpen, const stPairSide& side)
{
    if (side.size <= kIdentityBlock)
        return ChangedSince(atOpen, side);
    struct stat st {};
    return ::fstat(fd, &st) != 0 || ChangedSince(st, side);
}

// The target text of a link; none for anything else.
std::optional<std::string> LinkText(const std::string& sNative)
{
    struct stat st {};
    if (::lstat(sNative.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
        return std::nullopt;
    std::string text(static_cast<std::size_t>(st.st_size) + 1, '\0');
    const ssize_t n = ::readlink(sNative.c_str(), text.data(), text.size());
    if (n < 0 || static_cast<std::size_t>(n) >= text.size())
        return std::nullopt;
    text.resize(static_cast<std::size_t>(n));
    return text;
}

} // namespace

int CompareOpenFiles(wxFile& hFile0, wxFile& hFile1, std::uint64_t ui64FileSize0, std::uint64_t ui64FileSize1,
                     std::vector<unsigned char>& buffer, const std::atomic<bool>* pStop, int* pSpecial)
{
    auto special = [&](int v) {
        if (pSpecial)
            *pSpecial = v;
    };
    if (!hFile0.IsOpened() || !hFile1.IsOpened()) {
        special(0);
        return 5;
    }
    if (ui64FileSize0 != ui64FileSize1) {
        special(ui64FileSize0 < ui64FileSize1 ? -1 : 1);
        return 6;
    }
    if (ui64FileSize0 == 0) {
        special(0);
        return 6;
    }
    const std::size_t block = static_cast<std::size_t>(std::min(ui64FileSize0, kIdentityBlock));
    // The buffer lives as long as its owner: a fresh one per pair would cost a map and its page faults. It
    // grows to the largest pair met, so the workers of a tree of small files hold small buffers.
    if (buffer.size() < 2 * block) {
        try {
            buffer.resize(2 * block);
        } catch (const std::bad_alloc&) {
            special(1);
            return 8;
        }
    }
    unsigned char* const first = buffer.data();
    unsigned char* const second = first + block;
    std::uint64_t remaining = ui64FileSize0;
    while (remaining > 0) {
        // A large pair would otherwise hold a stop for as long as it takes to read.
        if (pStop && pStop->load(std::memory_order_relaxed))
            return 11;
        const std::size_t want = static_cast<std::size_t>(std::min<std::uint64_t>(remaining, block));
        if (hFile0.Read(first, want) != static_cast<ssize_t>(want)) {
            special(1);
            return 3;
        }
        if (hFile1.Read(second, want) != static_cast<ssize_t>(want)) {
            special(1);
            return 4;
        }
        const int cmp = std::memcmp(first, second, want);
        if (cmp != 0) {
            special(cmp < 0 ? -1 : 1);
            return 10;
        }
        remaining -= want;
    }
    return 0;
}

stPairVerdict CompareFilePair(const stPairSide& side1, const stPairSide& side2, std::vector<unsigned char>& buffer,
                              const std::atomic<bool>* pStop)
{
    namespace fs = vd::folderstatus;
    stPairVerdict v;
    // A link the scan listed as its own entry is compared as the link it is: by its target text, never by what it
    // points at, and never the same as a file. One that is no longer a link has changed since the scan.
    if (side1.bLink || side2.bLink) {
        const std::optional<std::string> link1 = side1.bLink ? LinkText(side1.sNative) : std::nullopt;
        const std::optional<std::string> link2 = side2.bLink ? LinkText(side2.sNative) : std::nullopt;
        if (side1.bLink && !link1)
            v.btError1 = fs::kScanChanged;
        else if (side2.bLink && !link2)
            v.btError2 = fs::kScanChanged;
        else
            v.answer = link1 && link2 && *link1 == *link2 ? 0 : 10;
        return v;
    }
    wxFile f1, f2;
    // A file deleted since the scan is told as gone, not as one that cannot be read; a pipe put in a file's place
    // is not waited on.
    struct stat st1 {}, st2 {};
    const int fd1 = korta_util::OpenListedRegularFile(side1.sNative, st1);
    const int fd2 = fd1 >= 0 ? korta_util::OpenListedRegularFile(side2.sNative, st2) : -1;
    const int openError = errno;
    if (fd1 >= 0)
        f1.Attach(fd1);
    if (fd2 >= 0)
        f2.Attach(fd2);
    if (fd1 < 0 || fd2 < 0) {
        (fd1 >= 0 ? v.btError2 : v.btError1) = openError == ENOENT ? fs::kScanVanished : fs::kScanUnreadable;
        return v;
    }
    v.answer = CompareOpenFiles(f1, f2, side1.size, side2.size, buffer, pStop, nullptr);
    // A file that grew, shrank or was rewritten after the scan or while it was read has no verdict.
    if (v.answer == 3 || ChangedAfterRead(fd1, st1, side1))
        v.btError1 = fs::kScanChanged;
    else if (v.answer == 4 || ChangedAfterRead(fd2, st2, side2))
        v.btError2 = fs::kScanChanged;
    return v;
}

} // namespace vd
