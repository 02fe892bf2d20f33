// Reading a zip archive's central directory in one go.
#include "archives/ZipDirectory.h"
#include "archives/ZipFormat.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace vd_archive {

namespace {

using namespace zipformat;

// The end record sits within its size and the longest comment from the file's end.
constexpr std::size_t kEndSearch = kEndSize + kMax16;
// A directory larger than this is not read into memory: no real archive comes near it.
constexpr std::uint64_t kMaxDirectory = 1ull << 31;

std::uint16_t U16(const unsigned char* p) { return static_cast<std::uint16_t>(p[0] | p[1] << 8); }
std::uint32_t U32(const unsigned char* p) { return U16(p) | static_cast<std::uint32_t>(U16(p + 2)) << 16; }
std::uint64_t U64(const unsigned char* p) { return U32(p) | static_cast<std::uint64_t>(U32(p + 4)) << 32; }

struct File {
    int fd;
    explicit File(const std::string& path) : fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC)) {}
    ~File()
    {
        if (fd >= 0)
            ::close(fd);
    }
    File(const File&) = delete;
    File& operator=(const File&) = delete;
    bool Read(std::uint64_t at, std::size_t size, std::vector<unsigned char>& out) const
    {
        out.resize(size);
        std::size_t done = 0;
        while (done < size) {
            const ssize_t n = ::pread(fd, out.data() + done, size - done, static_cast<off_t>(at + done));
            if (n <= 0)
                return false;
            done += static_cast<std::size_t>(n);
        }
        return true;
    }
};

// The file's last bytes, as far back as its end record can stand, and where that record starts in them.
struct ZipTail {
    std::uint64_t size = 0, start = 0;
    std::vector<unsigned char> bytes;
    std::size_t end = 0;
};

// False, with the reason, when the file cannot be read or does not end with an end record.
bool ReadZipTail(const File& file, ZipTail& tail, std::string& error)
{
    struct stat st {};
    if (file.fd < 0 || ::fstat(file.fd, &st) != 0) {
        error = "the archive cannot be opened";
        return false;
    }
    tail.size = static_cast<std::uint64_t>(st.st_size);
    if (tail.size < kEndSize) {
        error = "not a zip archive";
        return false;
    }
    tail.start = tail.size > kEndSearch ? tail.size - kEndSearch : 0;
    if (!file.Read(tail.start, static_cast<std::size_t>(tail.size - tail.start), tail.bytes)) {
        error = "the archive cannot be read";
        return false;
    }
    // The last end record whose comment reaches the file's end exactly.
    for (std::size_t i = tail.bytes.size() - kEndSize + 1; i-- > 0;)
        if (U32(&tail.bytes[i]) == kEndSig && i + kEndSize + U16(&tail.bytes[i + 20]) == tail.bytes.size()) {
            tail.end = i;
            return true;
        }
    error = "not a zip archive, or cut short";
    return false;
}

} // namespace

bool EndsAsZip(const std::string& path)
{
    ZipTail tail;
    std::string error;
    return ReadZipTail(File(path), tail, error);
}

bool ReadZipDirectory(const std::string& path, std::vector<ZipEntryRecord>& entries, std::string& error,
                      std::uint64_t* archiveStart)
{
    entries.clear();
    File file(path);
    ZipTail found;
    if (!ReadZipTail(file, found, error))
        return false;
    const std::uint64_t size = found.size;
    const std::vector<unsigned char>& tail = found.bytes;
    const std::size_t end = found.end;
    const std::uint64_t tailStart = found.start;
    std::uint64_t count = U16(&tail[end + 10]);
    std::uint64_t dirSize = U32(&tail[end + 12]);
    std::uint64_t dirStart = U32(&tail[end + 16]);
    const std::uint64_t endAt = tailStart + end;
    // Where the directory ends: at the end record, or at the 64-bit one ahead of it.
    std::uint64_t dirEnd = endAt;
    if (count == kMax16 || dirSize == kMax32 || dirStart == kMax32) {
        std::vector<unsigned char> locator, end64;
        if (endAt < kLocatorSize + kEnd64Size || !file.Read(endAt - kLocatorSize, kLocatorSize, locator) ||
            U32(locator.data()) != kEnd64LocatorSig) {
            error = "the archive's directory cannot be found";
            return false;
        }
        // The 64-bit end record stands right before its locator when a program ahead of the archive shifted it
        // from where the locator says.
        dirEnd = U64(&locator[8]);
        if (!file.Read(dirEnd, kEnd64Size, end64) || U32(end64.data()) != kEnd64Sig) {
            dirEnd = endAt - kLocatorSize - kEnd64Size;
            if (!file.Read(dirEnd, kEnd64Size, end64) || U32(end64.data()) != kEnd64Sig) {
                error = "the archive's directory cannot be found";
                return false;
            }
        }
        count = U64(&end64[32]);
        dirSize = U64(&end64[40]);
        dirStart = U64(&end64[48]);
    }
    if (dirStart > size || dirSize > size - dirStart || dirSize > kMaxDirectory ||
        count > dirSize / kCentralHeaderSize) {
        error = "the archive's directory is damaged";
        return false;
    }
    std::vector<unsigned char> dir;
    if (!file.Read(dirStart, static_cast<std::size_t>(dirSize), dir)) {
        error = "the archive cannot be read";
        return false;
    }
    // A program put ahead of the archive without its offsets moved (its bytes and the archive's joined, no more)
    // leaves every offset short by the program's size: the directory is not where the end record says but ends
    // where that record starts, and that gap is the shift for every offset, as unzip takes it.
    std::uint64_t shift = 0;
    if (count > 0 && (dir.size() < 4 || U32(dir.data()) != kCentralHeaderSig) && dirEnd >= dirSize &&
        dirEnd - dirSize > dirStart) {
        shift = dirEnd - dirSize - dirStart;
        if (!file.Read(dirStart + shift, static_cast<std::size_t>(dirSize), dir)) {
            error = "the archive cannot be read";
            return false;
        }
    }
    entries.reserve(static_cast<std::size_t>(count));
    std::size_t at = 0;
    for (std::uint64_t n = 0; n < count; ++n) {
        if (at + kCentralHeaderSize > dir.size() || U32(&dir[at]) != kCentralHeaderSig) {
            error = "the archive's directory is damaged";
            return false;
        }
        const unsigned char* h = &dir[at];
        const std::size_t nameLen = U16(h + 28), extraLen = U16(h + 30), commentLen = U16(h + 32);
        if (at + kCentralHeaderSize + nameLen + extraLen + commentLen > dir.size()) {
            error = "the archive's directory is damaged";
            return false;
        }
        ZipEntryRecord e;
        e.versionMadeBy = U16(h + 4);
        e.versionNeeded = U16(h + 6);
        e.flags = U16(h + 8);
        e.method = U16(h + 10);
        e.dosDateTime = U16(h + 12) | static_cast<std::uint32_t>(U16(h + 14)) << 16;
        e.crc = U32(h + 16);
        e.compressedSize = U32(h + 20);
        e.uncompressedSize = U32(h + 24);
        e.internalAttrib = U16(h + 36);
        e.externalAttrib = U32(h + 38);
        e.offset = U32(h + 42);
        e.name.assign(reinterpret_cast<const char*>(h + kCentralHeaderSize), nameLen);
        const unsigned char* extra = h + kCentralHeaderSize + nameLen;
        e.zip64 = ApplyZip64Extra(extra, extraLen, e.uncompressedSize, e.compressedSize, &e.offset);
        e.offset += shift;
        e.mtimeNs = ExtraFieldTime(extra, extraLen);
        entries.push_back(std::move(e));
        at += kCentralHeaderSize + nameLen + extraLen + commentLen;
    }
    if (archiveStart) {
        // Where the directory really starts: an archive without entries has no other mark of its start.
        *archiveStart = dirEnd >= dirSize ? dirEnd - dirSize : 0;
        for (const ZipEntryRecord& e : entries)
            *archiveStart = std::min(*archiveStart, e.offset);
    }
    return true;
}

bool ApplyZip64Extra(const unsigned char* extra, std::size_t size, std::uint64_t& uncompressed,
                     std::uint64_t& compressed, std::uint64_t* offset)
{
    bool found = false;
    for (std::size_t x = 0; extra && x + 4 <= size;) {
        const std::uint16_t id = U16(extra + x), len = U16(extra + x + 2);
        if (x + 4 + len > size)
            break;
        if (id == kZip64ExtraId) {
            // 64-bit values stand here, in this order, for each field that is at its maximum.
            const unsigned char* v = extra + x + 4;
            std::size_t left = len;
            for (std::uint64_t* field : {&uncompressed, &compressed, offset})
                if (field && *field == kMax32 && left >= 8) {
                    *field = U64(v);
                    v += 8;
                    left -= 8;
                }
            found = true;
        }
        x += 4 + len;
    }
    return found;
}

std::optional<std::int64_t> ExtraFieldTime(const unsigned char* extra, std::size_t size)
{
    std::optional<std::int64_t> unixTime;
    for (std::size_t x = 0; extra && x + 4 <= size;) {
        const std::uint16_t id = U16(extra + x), len = U16(extra + x + 2);
        if (x + 4 + len > size)
            break;
        const unsigned char* v = extra + x + 4;
        if (id == kNtfsTimeExtraId && len >= 4) {
            // Tagged attributes after 4 reserved bytes; tag 1 holds the modification, access and creation times.
            for (std::size_t t = 4; t + 4 <= len;) {
                const std::uint16_t tag = U16(v + t), tagLen = U16(v + t + 2);
                if (t + 4 + tagLen > len)
                    break;
                if (tag == 1 && tagLen >= 8) {
                    const auto ticks = static_cast<std::int64_t>(U64(v + t + 4));
                    if (ticks >= kNtfsEpoch)
                        return (ticks - kNtfsEpoch) * 100;
                }
                t += 4 + tagLen;
            }
        } else if (id == kUnixTimeExtraId && len >= 5 && (v[0] & 1)) {
            unixTime = static_cast<std::int64_t>(static_cast<std::int32_t>(U32(v + 1))) * 1000000000;
        }
        x += 4 + len;
    }
    return unixTime;
}

} // namespace vd_archive
