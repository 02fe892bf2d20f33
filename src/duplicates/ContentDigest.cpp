// The content fingerprint of a found file.
#include "duplicates/ContentDigest.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <memory>
#include <vector>

#include <openssl/evp.h>

#include "duplicates/TarMembers.h"
#include "foundation/files/OpenForReading.h"

namespace {
// Block a file is read in: large enough for the disk, small enough to keep per reading thread.
constexpr size_t kReadBlock = 256 * 1024;

struct FdCloser {
    int fd;
    ~FdCloser() { if (fd >= 0) ::close(fd); }
};
struct MdFree {
    void operator()(EVP_MD_CTX* c) const { EVP_MD_CTX_free(c); }
};

// One digest context a thread, started afresh for every file: fetching the method each time costs more than
// hashing a small file.
EVP_MD_CTX* StartedDigest()
{
    static const EVP_MD* const kMethod = EVP_MD_fetch(nullptr, "SHA256", nullptr);
    static thread_local std::unique_ptr<EVP_MD_CTX, MdFree> context(EVP_MD_CTX_new());
    if (!context || EVP_DigestInit_ex(context.get(), kMethod, nullptr) != 1)
        return nullptr;
    return context.get();
}

// A thread's read buffers: two, for reading a pair side by side.
std::vector<unsigned char>& ReadBuffer(int which)
{
    static thread_local std::vector<unsigned char> buffers[2];
    if (buffers[which].empty())
        buffers[which].resize(kReadBlock);
    return buffers[which];
}

// Reads exactly want bytes unless the file ends or fails first.
bool ReadExactly(int fd, unsigned char* data, size_t want)
{
    while (want > 0) {
        const ssize_t got = ::read(fd, data, want);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return false;
        data += got;
        want -= static_cast<size_t>(got);
    }
    return true;
}

bool Finish(EVP_MD_CTX* md, ContentDigest::Digest& out)
{
    unsigned int len = 0;
    return EVP_DigestFinal_ex(md, out.data(), &len) == 1 && len == out.size();
}
} // namespace

bool ContentDigest::Read(const wxString& sPath, std::uint64_t ullBytes, Digest& out)
{
    // A member of a tar archive is read where it lies, inside its archive.
    wxString tar, inside;
    if (SplitTarMemberPath(sPath, tar, inside)) {
        EVP_MD_CTX* md = StartedDigest();
        return md &&
               ReadTarMember(tar, inside, ullBytes,
                             [&](const void* data, std::size_t n) { EVP_DigestUpdate(md, data, n); }) &&
               Finish(md, out);
    }
    const wxScopedCharBuffer native = sPath.fn_str();
    return native.data() && ReadNative(std::string(native.data(), native.length()), ullBytes, out);
}

bool ContentDigest::ReadNative(const std::string& sNativePath, std::uint64_t ullBytes, Digest& out)
{
    FdCloser file{korta_util::OpenRegularFile(sNativePath)};
    if (file.fd < 0)
        return false;
    if (ullBytes > kReadBlock)
        ::posix_fadvise(file.fd, 0, 0, POSIX_FADV_SEQUENTIAL);
    EVP_MD_CTX* md = StartedDigest();
    if (!md)
        return false;
    std::vector<unsigned char>& buffer = ReadBuffer(0);
    std::uint64_t left = ullBytes;
    while (left > 0) {
        const size_t want = left < kReadBlock ? static_cast<size_t>(left) : kReadBlock;
        const ssize_t got = ::read(file.fd, buffer.data(), want);
        if (got < 0 && errno == EINTR)
            continue;
        // A file that ends early has changed since it was listed: it is no longer the file of that size.
        if (got <= 0)
            return false;
        EVP_DigestUpdate(md, buffer.data(), static_cast<size_t>(got));
        left -= static_cast<std::uint64_t>(got);
    }
    return Finish(md, out);
}

ContentDigest::State ContentDigest::Claim(State from, State reading)
{
    State now = m_state.load(std::memory_order_acquire);
    for (;;) {
        if (now == from && m_state.compare_exchange_weak(now, reading, std::memory_order_acquire))
            return reading;
        if (now == from)
            continue; // a spurious failure of the exchange
        if (now != State::ReadingHead && now != State::ReadingFull)
            return now;
        m_state.wait(now, std::memory_order_acquire);
        now = m_state.load(std::memory_order_acquire);
    }
}

void ContentDigest::Settle(State to)
{
    m_state.store(to, std::memory_order_release);
    m_state.notify_all();
}

bool ContentDigest::EnsureHead(const wxString& sPath, std::uint64_t ullSize)
{
    return EnsureHead([&](std::uint64_t bytes, Digest& out) { return Read(sPath, bytes, out); }, ullSize);
}

bool ContentDigest::EnsureFull(const wxString& sPath, std::uint64_t ullSize)
{
    return EnsureFull([&](std::uint64_t bytes, Digest& out) { return Read(sPath, bytes, out); }, ullSize);
}

bool ContentDigest::HeadOfNative(const std::string& sNativePath, std::uint64_t ullSize)
{
    return EnsureHead([&](std::uint64_t bytes, Digest& out) { return ReadNative(sNativePath, bytes, out); },
                      ullSize);
}

bool ContentDigest::FullOfNative(const std::string& sNativePath, std::uint64_t ullSize)
{
    return EnsureFull([&](std::uint64_t bytes, Digest& out) { return ReadNative(sNativePath, bytes, out); },
                      ullSize);
}

bool ContentDigest::EnsureHead(const Reader& read, std::uint64_t ullSize)
{
    const State state = Claim(State::Empty, State::ReadingHead);
    if (state != State::ReadingHead)
        return state != State::Unreadable;
    // A file no larger than the head block is read whole at once; its head digest is its full digest.
    const bool whole = ullSize <= kHeadBytes;
    if (!read(whole ? ullSize : kHeadBytes, m_head)) {
        Settle(State::Unreadable);
        return false;
    }
    if (whole)
        m_full = m_head;
    Settle(whole ? State::Full : State::Head);
    return true;
}

bool ContentDigest::EnsureFull(const Reader& read, std::uint64_t ullSize)
{
    if (!EnsureHead(read, ullSize))
        return false;
    const State state = Claim(State::Head, State::ReadingFull);
    if (state != State::ReadingFull)
        return state == State::Full;
    const bool whole = read(ullSize, m_full);
    Settle(whole ? State::Full : State::Unreadable);
    return whole;
}

void ContentDigest::SettlePair(ContentDigest& a, const std::string& sPathA, ContentDigest& b,
                               const std::string& sPathB, std::uint64_t ullSize)
{
    if (a.Claim(State::Head, State::ReadingFull) != State::ReadingFull) {
        b.FullOfNative(sPathB, ullSize);
        return;
    }
    if (b.Claim(State::Head, State::ReadingFull) != State::ReadingFull) {
        const bool read = ReadNative(sPathA, ullSize, a.m_full);
        a.Settle(read ? State::Full : State::Unreadable);
        return;
    }
    FdCloser fileA{korta_util::OpenRegularFile(sPathA)};
    FdCloser fileB{korta_util::OpenRegularFile(sPathB)};
    bool readA = fileA.fd >= 0, readB = fileB.fd >= 0, same = true;
    if (ullSize > kReadBlock) {
        for (const int fd : {fileA.fd, fileB.fd})
            if (fd >= 0)
                ::posix_fadvise(fd, 0, 0, POSIX_FADV_SEQUENTIAL);
    }
    unsigned char* bufferA = ReadBuffer(0).data();
    unsigned char* bufferB = ReadBuffer(1).data();
    // Both are read to their end even once they differ, so that either is unreadable exactly when hashing it
    // would have failed.
    for (std::uint64_t left = ullSize; left > 0 && (readA || readB);) {
        const size_t want = left < kReadBlock ? static_cast<size_t>(left) : kReadBlock;
        readA = readA && ReadExactly(fileA.fd, bufferA, want);
        readB = readB && ReadExactly(fileB.fd, bufferB, want);
        same = same && readA && readB && std::memcmp(bufferA, bufferB, want) == 0;
        left -= want;
    }
    // Fingerprints that are equal exactly when the files are: the pair shares its first block.
    a.m_full = a.m_head;
    b.m_full = a.m_head;
    if (!same)
        b.m_full[0] ^= 1;
    a.Settle(readA ? State::Full : State::Unreadable);
    b.Settle(readB ? State::Full : State::Unreadable);
}
