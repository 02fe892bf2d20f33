// Writing a zip archive entry by entry.
#include "archives/ZipWriter.h"

#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <memory>

#include <wx/string.h>

#include "archives/ZipCrypto.h"
#include "archives/ZipFormat.h"
#include "foundation/files/FdWrite.h"

namespace vd_archive {

namespace {

using namespace zipformat;

// A reader must support at least this version to extract the entry: 2.0 for deflate and folders,
// 4.5 once 64-bit sizes or offsets appear.
constexpr std::uint16_t kVersionDeflate = 20;
constexpr std::uint16_t kVersionZip64 = 45;
// Made on Unix (upper byte 3) by version 3.0 of the format: the external attributes carry the file's mode.
constexpr std::uint16_t kMadeByUnix = (3 << 8) | 30;
constexpr std::uint16_t kFlagEncrypted = 1;
constexpr std::uint16_t kFlagSizesAfterData = 8;
constexpr std::uint16_t kFlagUtf8Name = 0x800;
constexpr std::uint16_t kMethodStored = 0;
constexpr std::uint16_t kMethodDeflated = 8;
constexpr std::uint32_t kDosFolderAttrib = 0x10;
// Deflate can make incompressible data a little longer: a file this large gets 64-bit sizes before it is known
// whether it needs them.
constexpr std::uint64_t kZip64FileSize = 0xf0000000ull;
constexpr std::size_t kOutBlock = 1024 * 1024;
constexpr std::size_t kInBlock = 256 * 1024;
constexpr int kDeflateMemLevel = 8;
// Negative window bits make zlib emit a bare deflate stream without its own header and checksum
// trailer, which is the form a zip member holds.
constexpr int kRawDeflateBits = -15;

// Builds a record in memory with the low byte first, whatever the machine's byte order. The wider
// calls split down to u16, so u32(0x04034b50) appends 50 4b 03 04, the "PK" mark that starts a
// local header.
class Bytes {
public:
    Bytes& u16(std::uint16_t v)
    {
        b.push_back(static_cast<unsigned char>(v));
        b.push_back(static_cast<unsigned char>(v >> 8));
        return *this;
    }
    Bytes& u32(std::uint32_t v) { return u16(static_cast<std::uint16_t>(v)).u16(static_cast<std::uint16_t>(v >> 16)); }
    Bytes& u64(std::uint64_t v) { return u32(static_cast<std::uint32_t>(v)).u32(static_cast<std::uint32_t>(v >> 32)); }
    Bytes& raw(const std::string& s)
    {
        b.insert(b.end(), s.begin(), s.end());
        return *this;
    }
    std::vector<unsigned char> b;
};

// The entry's own time in the two extended time fields other tools read: NTFS times to 100 ns, so that a file
// copied in keeps the time it is compared by, and Unix seconds. Written in the local and the central header.
Bytes TimeExtra(const ZipEntryRecord& e)
{
    Bytes x;
    // A missing time or one before 1970 yields no extra field at all, so such an entry keeps just
    // its DOS time.
    if (!e.mtimeNs || *e.mtimeNs < 0)
        return x;
    // One second after 1970 becomes 10000000 + 116444736000000000 ticks; ExtraFieldTime reverses
    // the same sum. Whatever is finer than 100 ns is dropped by the division.
    const auto ticks = static_cast<std::uint64_t>(*e.mtimeNs / 100 + kNtfsEpoch);
    // The length 32 is 4 reserved bytes, 2 for the tag, 2 for its size and 24 for three times. The
    // modification time fills all three slots.
    x.u16(kNtfsTimeExtraId).u16(32).u32(0).u16(1).u16(24).u64(ticks).u64(ticks).u64(ticks);
    const std::int64_t seconds = *e.mtimeNs / 1000000000;
    // The Unix field is a signed 32-bit count, so times past January 2038 are carried by the NTFS
    // field alone.
    if (seconds <= 0x7fffffffll) {
        x.u16(kUnixTimeExtraId).u16(5);
        x.b.push_back(1); // the modification time only
        x.u32(static_cast<std::uint32_t>(seconds));
    }
    return x;
}

std::int64_t Nanoseconds(const struct timespec& t)
{
    return static_cast<std::int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec;
}

std::uint32_t Clamp32(std::uint64_t v) { return v >= kMax32 ? kMax32 : static_cast<std::uint32_t>(v); }

// The date goes in the upper half and the local time in the lower, as ReadZipDirectory puts them
// together. 2024-03-05 14:30:10 gives date 0x5865 and time 0x73c5, so 0x586573c5. Seconds are
// halved to fit five bits, hence the two-second steps.
std::uint32_t DosDateTime(time_t when)
{
    struct tm t {};
    ::localtime_r(&when, &t);
    // Earlier years become 1 January 1980 at midnight, since month and day count from 1 and a
    // plain zero would be no valid date.
    if (t.tm_year < 80) // the format counts from 1980
        return (1u << 5 | 1u) << 16;
    const std::uint32_t date = static_cast<std::uint32_t>(((t.tm_year - 80) << 9) | ((t.tm_mon + 1) << 5) | t.tm_mday);
    const std::uint32_t time = static_cast<std::uint32_t>((t.tm_hour << 11) | (t.tm_min << 5) | (t.tm_sec / 2));
    return date << 16 | time;
}

// Names that are not plain ASCII are marked as UTF-8 when they are.
std::uint16_t NameFlags(const std::string& name)
{
    bool ascii = true;
    for (unsigned char c : name)
        ascii = ascii && c < 0x80;
    if (ascii)
        return 0;
    // FromUTF8 gives an empty string for bytes that are not valid UTF-8. Such a name is written
    // unchanged, with the flag left clear.
    const wxString asUtf8 = wxString::FromUTF8(name.data(), name.size());
    return asUtf8.empty() ? 0 : kFlagUtf8Name;
}

struct FileFd {
    int fd;
    explicit FileFd(int f) : fd(f) {}
    ~FileFd()
    {
        if (fd >= 0)
            ::close(fd);
    }
    FileFd(const FileFd&) = delete;
    FileFd& operator=(const FileFd&) = delete;
};

} // namespace

ZipWriter::ZipWriter(int fd) : m_fd(fd) { m_buffer.reserve(kOutBlock); }

// Keeps the first reason only, so a later failure that follows from it does not hide the cause.
// Returning false lets callers fail and return in one statement.
bool ZipWriter::Fail(const std::string& why)
{
    if (m_error.empty())
        m_error = why;
    return false;
}

bool ZipWriter::Flush()
{
    // A write that takes nothing leaves errno as it was: only a full disk does that here.
    errno = 0;
    if (!korta_util::WriteAllToFd(m_fd, m_buffer.data(), m_buffer.size()))
        return Fail(std::string("the new archive cannot be written: ") + std::strerror(errno ? errno : ENOSPC));
    m_buffer.clear();
    return true;
}

// Once an error is set nothing more is accepted, which is why callers may ignore the result and
// test m_error at the end. m_offset advances when bytes are buffered, not when they reach the
// file, so entry offsets taken from it count unflushed data too. With an empty buffer, 1500000
// bytes flush one block of 1048576 and leave 451424 waiting.
bool ZipWriter::Put(const void* data, std::size_t size)
{
    if (!m_error.empty())
        return false;
    const auto* p = static_cast<const unsigned char*>(data);
    m_offset += size;
    while (size) {
        const std::size_t room = kOutBlock - m_buffer.size();
        const std::size_t n = size < room ? size : room;
        m_buffer.insert(m_buffer.end(), p, p + n);
        p += n;
        size -= n;
        if (m_buffer.size() == kOutBlock && !Flush())
            return false;
    }
    return true;
}

// The zip64 choice must match the one given to DataDescriptor for the same entry. With it, both
// 32-bit sizes hold the maximum and the extra field holds the real ones, uncompressed first, the
// reverse of the fixed header's order.
void ZipWriter::LocalHeader(const ZipEntryRecord& e, bool zip64)
{
    // With the sizes after the data the header carries none of them.
    const bool after = e.flags & kFlagSizesAfterData;
    Bytes h;
    h.u32(kLocalHeaderSig).u16(e.versionNeeded).u16(e.flags).u16(e.method);
    h.u16(static_cast<std::uint16_t>(e.dosDateTime)).u16(static_cast<std::uint16_t>(e.dosDateTime >> 16));
    h.u32(after ? 0 : e.crc);
    if (zip64)
        h.u32(kMax32).u32(kMax32);
    else
        h.u32(after ? 0 : Clamp32(e.compressedSize)).u32(after ? 0 : Clamp32(e.uncompressedSize));
    const Bytes times = TimeExtra(e);
    // The 20 bytes are the zip64 field's id and length (4) and its two 64-bit sizes (16).
    h.u16(static_cast<std::uint16_t>(e.name.size())).u16(static_cast<std::uint16_t>((zip64 ? 20 : 0) + times.b.size()));
    h.raw(e.name);
    if (zip64)
        h.u16(kZip64ExtraId).u16(16).u64(after ? 0 : e.uncompressedSize).u64(after ? 0 : e.compressedSize);
    h.b.insert(h.b.end(), times.b.begin(), times.b.end());
    Put(h.b.data(), h.b.size());
}

// Nothing in the descriptor tells how wide its sizes are; a reader infers that from the zip64
// field in the local header.
void ZipWriter::DataDescriptor(const ZipEntryRecord& e, bool zip64)
{
    Bytes d;
    d.u32(kDescriptorSig).u32(e.crc);
    if (zip64)
        d.u64(e.compressedSize).u64(e.uncompressedSize);
    else
        d.u32(static_cast<std::uint32_t>(e.compressedSize)).u32(static_cast<std::uint32_t>(e.uncompressedSize));
    Put(d.b.data(), d.b.size());
}

// Has to run before any entry is written: the bytes pass through Put and move m_offset, so all
// later offsets count from the start of the file, leading program included. A read of 0 bytes is a
// failure here, because exactly `size` bytes are expected.
bool ZipWriter::CopyLeading(std::uint64_t size, const RawReader& read)
{
    std::vector<unsigned char>& buffer = m_inBlock;
    buffer.resize(kInBlock);
    while (size) {
        const long n = read(reinterpret_cast<char*>(buffer.data()),
                            static_cast<std::size_t>(std::min<std::uint64_t>(size, buffer.size())));
        if (n <= 0)
            return Fail("the bytes ahead of the archive cannot be read");
        size -= static_cast<std::uint64_t>(n);
        if (!Put(buffer.data(), static_cast<std::size_t>(n)))
            return false;
    }
    return m_error.empty();
}

// Moves the member's stored bytes as they are, neither inflated nor decrypted, so its checksum,
// method and encryption stay valid. The headers are made anew from the record, with the offset
// replaced by the member's new place.
bool ZipWriter::CopyStored(const ZipEntryRecord& entry, const RawReader& read)
{
    if (entry.name.empty() || entry.name.size() > kMax16)
        return Fail("a member has no name the format can hold");
    ZipEntryRecord e = entry;
    e.offset = m_offset;
    // Decided afresh from the sizes, so a small member that had a zip64 record loses it. Finish
    // reads the choice back from e.zip64.
    const bool zip64 = e.compressedSize >= kMax32 || e.uncompressedSize >= kMax32;
    e.zip64 = zip64;
    if (zip64 && e.versionNeeded < kVersionZip64)
        e.versionNeeded = kVersionZip64;
    LocalHeader(e, zip64);
    // One block for every member: zeroing a fresh one per member cost more than the copying.
    std::vector<unsigned char>& buffer = m_inBlock;
    buffer.resize(kInBlock);
    std::uint64_t copied = 0;
    for (;;) {
        const long n = read(reinterpret_cast<char*>(buffer.data()), buffer.size());
        if (n < 0)
            return Fail("the member \"" + e.name + "\" cannot be read from the archive");
        if (n == 0)
            break;
        copied += static_cast<std::uint64_t>(n);
        if (!Put(buffer.data(), static_cast<std::size_t>(n)))
            return false;
    }
    // The header with the expected size has already gone out, so a different count would leave it
    // describing the wrong data.
    if (copied != e.compressedSize)
        return Fail("the member \"" + e.name + "\" is cut short in the archive");
    if (e.flags & kFlagSizesAfterData)
        DataDescriptor(e, zip64);
    // An entry joins the list only after its data was accepted, so Finish never lists a member
    // that failed halfway.
    m_entries.push_back(e);
    return m_error.empty();
}

bool ZipWriter::AddFolder(const std::string& name, const std::string& path)
{
    struct stat st {};
    // If the folder cannot be examined, the entry takes the current time, and its permission bits
    // stay 0 from the cleared struct.
    if (::stat(path.c_str(), &st) != 0)
        ::clock_gettime(CLOCK_REALTIME, &st.st_mtim);
    ZipEntryRecord e;
    e.name = name;
    e.versionMadeBy = kMadeByUnix;
    e.versionNeeded = kVersionDeflate;
    e.flags = NameFlags(name);
    e.method = kMethodStored;
    e.dosDateTime = DosDateTime(st.st_mtime);
    e.mtimeNs = Nanoseconds(st.st_mtim);
    // The Unix mode fills the upper half and the DOS folder bit the lower: mode 0755 gives
    // 0x41ed0010.
    e.externalAttrib = static_cast<std::uint32_t>((S_IFDIR | (st.st_mode & 07777)) << 16) | kDosFolderAttrib;
    e.offset = m_offset;
    LocalHeader(e, false);
    m_entries.push_back(e);
    return m_error.empty();
}

bool ZipWriter::AddFile(const std::string& name, const std::string& path, const std::string& password)
{
    // O_NOFOLLOW makes a symbolic link fail to open instead of adding its target. The type and
    // size are then taken from the open descriptor, so they belong to the very file that is read.
    FileFd in(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW));
    struct stat st {};
    if (in.fd < 0 || ::fstat(in.fd, &st) != 0 || !S_ISREG(st.st_mode))
        return Fail("\"" + path + "\" cannot be read");
    ZipEntryRecord e;
    e.name = name;
    e.versionMadeBy = kMadeByUnix;
    const bool zip64 = static_cast<std::uint64_t>(st.st_size) >= kZip64FileSize;
    e.zip64 = zip64;
    e.versionNeeded = zip64 ? kVersionZip64 : kVersionDeflate;
    // The sizes and checksum follow the data: they are known only once it is written.
    e.flags = static_cast<std::uint16_t>(kFlagSizesAfterData | NameFlags(name) | (password.empty() ? 0 : kFlagEncrypted));
    e.method = kMethodDeflated;
    e.dosDateTime = DosDateTime(st.st_mtime);
    e.mtimeNs = Nanoseconds(st.st_mtim);
    e.externalAttrib = static_cast<std::uint32_t>((S_IFREG | (st.st_mode & 07777)) << 16);
    e.offset = m_offset;
    LocalHeader(e, zip64);

    std::unique_ptr<ZipCipher> cipher;
    std::vector<unsigned char>& out = m_outBlock;
    out.resize(kInBlock);
    if (!password.empty()) {
        cipher = std::make_unique<ZipCipher>(password);
        unsigned char header[kZipCryptHeader];
        if (::getrandom(header, sizeof header - 1, 0) != static_cast<ssize_t>(sizeof header - 1))
            return Fail("no random bytes for the encryption header");
        // With the sizes after the data the last byte checks the password against the time.
        header[sizeof header - 1] = static_cast<unsigned char>(e.dosDateTime >> 8);
        // The cipher's keys change with each byte, so the header must be encrypted first and the
        // data must go on with the same cipher object.
        for (unsigned char& c : header)
            c = cipher->Encrypt(c);
        Put(header, sizeof header);
        // The format counts the header as part of the compressed size: an empty file with a
        // password takes 12 + 2 bytes.
        e.compressedSize += sizeof header;
    }
    z_stream z{};
    if (deflateInit2(&z, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kRawDeflateBits, kDeflateMemLevel,
                     Z_DEFAULT_STRATEGY) != Z_OK)
        return Fail("the compressor cannot start");
    std::vector<unsigned char>& buffer = m_inBlock;
    buffer.resize(kInBlock);
    // The checksum covers the plain bytes, before compression and encryption.
    std::uint32_t crc = crc32(0, nullptr, 0);
    bool ok = true;
    // The read that returns 0 still makes a pass, with no input and Z_FINISH, to drain the
    // compressor. An empty file thus gets a complete deflate stream as well.
    for (bool end = false; ok && !end;) {
        const ssize_t n = ::read(in.fd, buffer.data(), buffer.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            ok = Fail("\"" + path + "\" cannot be read");
            break;
        }
        end = n == 0;
        crc = crc32(crc, buffer.data(), static_cast<uInt>(n));
        e.uncompressedSize += static_cast<std::uint64_t>(n);
        z.next_in = buffer.data();
        z.avail_in = static_cast<uInt>(n);
        // A completely filled output block means deflate may hold more, so it is called again
        // until it leaves room. A Z_BUF_ERROR from a call that finds nothing left to do is
        // harmless and passes the check.
        do {
            z.next_out = out.data();
            z.avail_out = static_cast<uInt>(out.size());
            if (deflate(&z, end ? Z_FINISH : Z_NO_FLUSH) == Z_STREAM_ERROR) {
                ok = Fail("the compressor failed");
                break;
            }
            const std::size_t made = out.size() - z.avail_out;
            if (cipher)
                for (std::size_t i = 0; i < made; ++i)
                    out[i] = cipher->Encrypt(out[i]);
            e.compressedSize += made;
            ok = Put(out.data(), made);
        } while (ok && z.avail_out == 0);
    }
    // Errors in the loop set `ok` instead of returning, so that the compressor's memory is
    // released on that path too.
    deflateEnd(&z);
    if (!ok)
        return false;
    // The header has already fixed 32-bit sizes from the file's size at opening, and the
    // descriptor could not hold larger ones.
    if (!zip64 && (e.uncompressedSize >= kMax32 || e.compressedSize >= kMax32))
        return Fail("\"" + path + "\" grew while it was added");
    e.crc = crc;
    DataDescriptor(e, zip64);
    m_entries.push_back(e);
    return m_error.empty();
}

// Must come last: it writes the directory from m_entries, then the end records, and flushes the
// partly filled buffer. Failed Put calls show in m_error, and then the flush is skipped.
bool ZipWriter::Finish()
{
    const std::uint64_t start = m_offset;
    for (const ZipEntryRecord& e : m_entries) {
        // Sizes go 64-bit as a pair, the offset on its own. ApplyZip64Extra takes a value for each
        // field at its maximum, in order, so the extra field must hold exactly those: small sizes
        // with an offset of 5000000000 give just one 8-byte value.
        const bool bigSizes = e.zip64;
        const bool bigOffset = e.offset >= kMax32;
        Bytes extra;
        if (bigSizes)
            extra.u64(e.uncompressedSize).u64(e.compressedSize);
        if (bigOffset)
            extra.u64(e.offset);
        Bytes h;
        h.u32(kCentralHeaderSig).u16(e.versionMadeBy).u16(e.versionNeeded).u16(e.flags).u16(e.method);
        h.u16(static_cast<std::uint16_t>(e.dosDateTime)).u16(static_cast<std::uint16_t>(e.dosDateTime >> 16));
        h.u32(e.crc);
        h.u32(bigSizes ? kMax32 : static_cast<std::uint32_t>(e.compressedSize));
        h.u32(bigSizes ? kMax32 : static_cast<std::uint32_t>(e.uncompressedSize));
        const Bytes times = TimeExtra(e);
        h.u16(static_cast<std::uint16_t>(e.name.size()));
        h.u16(static_cast<std::uint16_t>((extra.b.empty() ? 0 : extra.b.size() + 4) + times.b.size()));
        h.u16(0).u16(0).u16(e.internalAttrib).u32(e.externalAttrib);
        h.u32(bigOffset ? kMax32 : static_cast<std::uint32_t>(e.offset)).raw(e.name);
        if (!extra.b.empty())
            h.u16(kZip64ExtraId).u16(static_cast<std::uint16_t>(extra.b.size()));
        h.b.insert(h.b.end(), extra.b.begin(), extra.b.end());
        h.b.insert(h.b.end(), times.b.begin(), times.b.end());
        Put(h.b.data(), h.b.size());
    }
    const std::uint64_t size = m_offset - start;
    const std::uint64_t count = m_entries.size();
    // The maximum itself is the marker for a 64-bit record, so exactly 65535 entries already need
    // one.
    const bool zip64 = count >= kMax16 || size >= kMax32 || start >= kMax32;
    Bytes end;
    if (zip64) {
        const std::uint64_t end64 = m_offset;
        // The record's size field leaves out the signature and itself: 56 - 12 = 44.
        end.u32(kEnd64Sig).u64(44).u16(kMadeByUnix).u16(kVersionZip64).u32(0).u32(0);
        end.u64(count).u64(count).u64(size).u64(start);
        end.u32(kEnd64LocatorSig).u32(0).u64(end64).u32(1);
    }
    end.u32(kEndSig).u16(0).u16(0);
    end.u16(zip64 ? kMax16 : static_cast<std::uint16_t>(count)).u16(zip64 ? kMax16 : static_cast<std::uint16_t>(count));
    end.u32(zip64 ? kMax32 : static_cast<std::uint32_t>(size)).u32(zip64 ? kMax32 : static_cast<std::uint32_t>(start));
    // With no comment the end record is the file's last 22 bytes, the first place ReadZipTail
    // tries.
    end.u16(0);
    Put(end.b.data(), end.b.size());
    return m_error.empty() && Flush();
}

} // namespace vd_archive
