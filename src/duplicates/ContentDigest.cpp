// The content fingerprint of a found file.
#include "duplicates/ContentDigest.h"

#include <fcntl.h>
#include <unistd.h>

#include <memory>
#include <vector>

#include <openssl/evp.h>

#include "duplicates/TarMembers.h"
#include "foundation/files/OpenForReading.h"

namespace {
// Block a file is read in.
constexpr size_t kReadBlock = 1024 * 1024;

struct FdCloser {
    int fd;
    ~FdCloser() { if (fd >= 0) ::close(fd); }
};
struct MdFree {
    void operator()(EVP_MD_CTX* c) const { EVP_MD_CTX_free(c); }
};
} // namespace

bool ContentDigest::Read(const wxString& sPath, std::uint64_t ullBytes, Digest& out)
{
    // A member of a tar archive is read where it lies, inside its archive.
    wxString tar, inside;
    if (sPath.Contains(".tar/") && SplitTarMemberPath(sPath, tar, inside)) {
        std::unique_ptr<EVP_MD_CTX, MdFree> md(EVP_MD_CTX_new());
        if (!md || EVP_DigestInit_ex(md.get(), EVP_sha256(), nullptr) != 1)
            return false;
        if (!ReadTarMember(tar, inside, ullBytes,
                           [&](const void* data, std::size_t n) { EVP_DigestUpdate(md.get(), data, n); }))
            return false;
        unsigned int len = 0;
        return EVP_DigestFinal_ex(md.get(), out.data(), &len) == 1 && len == out.size();
    }
    int error = 0;
    FdCloser file{korta_util::OpenForReading(sPath, error)};
    if (file.fd < 0)
        return false;
    ::posix_fadvise(file.fd, 0, 0, POSIX_FADV_SEQUENTIAL);
    std::unique_ptr<EVP_MD_CTX, MdFree> md(EVP_MD_CTX_new());
    if (!md || EVP_DigestInit_ex(md.get(), EVP_sha256(), nullptr) != 1)
        return false;
    static thread_local std::vector<unsigned char> buffer(kReadBlock);
    std::uint64_t left = ullBytes;
    while (left > 0) {
        const size_t want = left < kReadBlock ? static_cast<size_t>(left) : kReadBlock;
        const ssize_t got = ::read(file.fd, buffer.data(), want);
        if (got < 0 && errno == EINTR)
            continue;
        // A file that ends early has changed since it was listed: it is no longer the file of that size.
        if (got <= 0)
            return false;
        EVP_DigestUpdate(md.get(), buffer.data(), static_cast<size_t>(got));
        left -= static_cast<std::uint64_t>(got);
    }
    unsigned int len = 0;
    return EVP_DigestFinal_ex(md.get(), out.data(), &len) == 1 && len == out.size();
}

bool ContentDigest::EnsureHead(const wxString& sPath, std::uint64_t ullSize)
{
    if (m_state == State::Unreadable)
        return false;
    if (m_state != State::Empty)
        return true;
    // A file no larger than the head block is read whole at once; its head digest is its full digest.
    const bool whole = ullSize <= kHeadBytes;
    if (!Read(sPath, whole ? ullSize : kHeadBytes, m_head)) {
        m_state = State::Unreadable;
        return false;
    }
    if (whole)
        m_full = m_head;
    m_state = whole ? State::Full : State::Head;
    return true;
}

bool ContentDigest::EnsureFull(const wxString& sPath, std::uint64_t ullSize)
{
    if (!EnsureHead(sPath, ullSize))
        return false;
    if (m_state == State::Full)
        return true;
    if (!Read(sPath, ullSize, m_full)) {
        m_state = State::Unreadable;
        return false;
    }
    m_state = State::Full;
    return true;
}

bool ContentDigest::Identical(ContentDigest& a, const wxString& sPathA, ContentDigest& b, const wxString& sPathB,
                              std::uint64_t ullSize)
{
    // Both must be readable even when empty, as an unreadable file is never anyone's duplicate.
    if (!a.EnsureHead(sPathA, ullSize) || !b.EnsureHead(sPathB, ullSize))
        return false;
    if (a.m_head != b.m_head)
        return false;
    if (!a.EnsureFull(sPathA, ullSize) || !b.EnsureFull(sPathB, ullSize))
        return false;
    return a.m_full == b.m_full;
}
