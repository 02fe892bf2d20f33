// The checksum of a local file: CRC-32, MD5, SHA-256 or SHA-1, read in blocks.
#include "folders/FileHash.h"

#include <fcntl.h>
#include <unistd.h>

#include <memory>

#include <openssl/evp.h>
#include <zlib.h>

#include "foundation/files/OpenForReading.h"
#include "foundation/paths/NativePath.h"

namespace {

// Large enough that a big file is read in few calls.
constexpr std::size_t kHashBlock = 1 << 20;

struct Closer {
    void operator()(const int* fd) const
    {
        ::close(*fd);
        delete fd;
    }
};

struct DigestFree {
    void operator()(EVP_MD_CTX* c) const { EVP_MD_CTX_free(c); }
};

wxString Hex(const unsigned char* bytes, std::size_t n)
{
    static const char digits[] = "0123456789ABCDEF";
    wxString out;
    for (std::size_t i = 0; i < n; ++i) {
        out += digits[bytes[i] >> 4];
        out += digits[bytes[i] & 0xF];
    }
    return out;
}

const EVP_MD* DigestOf(int iIntegrity)
{
    switch (iIntegrity) {
    case kHashMD5: return EVP_md5();
    case kHashSHA256: return EVP_sha256();
    case kHashSHA1: return EVP_sha1();
    default: return nullptr;
    }
}

// Hands the file's bytes to take, block by block; false when the file cannot be opened or read to its end, or is
// no regular file.
template <typename Take>
bool ReadBlocks(const wxString& sFile, Take take)
{
    const int fd = korta_util::OpenRegularFile(korta_util::PathToNative(sFile));
    if (fd < 0)
        return false;
    std::unique_ptr<int, Closer> closer(new int(fd));
    // One block a thread, kept while it lives and never cleared (read() fills what is used): a listing
    // worker checksumming thousands of files neither zeroes nor asks the heap for 1 MiB per file.
    thread_local const std::unique_ptr<unsigned char[]> block(new unsigned char[kHashBlock]);
    for (;;) {
        const ssize_t got = ::read(fd, block.get(), kHashBlock);
        if (got < 0)
            return false;
        if (got == 0)
            return true;
        if (!take(block.get(), static_cast<std::size_t>(got)))
            return false;
    }
}

} // namespace

wxString CVD_CRC::GetFileHash() const
{
    if (m_sFile.empty())
        return {};
    if (m_iIntegrity == kHashCRC32) {
        uLong crc = crc32(0L, Z_NULL, 0);
        const bool read = ReadBlocks(m_sFile, [&](const unsigned char* p, std::size_t n) {
            crc = crc32(crc, p, static_cast<uInt>(n));
            return true;
        });
        return read ? wxString::Format("%08lX", static_cast<unsigned long>(crc)) : wxString();
    }
    const EVP_MD* md = DigestOf(m_iIntegrity);
    if (!md)
        return {};
    std::unique_ptr<EVP_MD_CTX, DigestFree> ctx(EVP_MD_CTX_new());
    if (!ctx || EVP_DigestInit_ex(ctx.get(), md, nullptr) != 1)
        return {};
    const bool read = ReadBlocks(m_sFile, [&](const unsigned char* p, std::size_t n) {
        return EVP_DigestUpdate(ctx.get(), p, n) == 1;
    });
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (!read || EVP_DigestFinal_ex(ctx.get(), digest, &length) != 1)
        return {};
    return Hex(digest, length);
}
