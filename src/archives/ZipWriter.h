// Writing a zip archive entry by entry into an open file: members of another archive copied as their stored
// bytes, files deflated (encrypted when a password is given), folder entries, then the central directory, with
// the 64-bit records wherever sizes, offsets or the entry count need them.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace vd_archive {

// One entry as the central directory records it.
struct ZipEntryRecord {
    std::string name; // the stored name bytes
    std::uint16_t versionMadeBy = 0;
    std::uint16_t versionNeeded = 20;
    std::uint16_t flags = 0;
    std::uint16_t method = 0;
    std::uint32_t dosDateTime = 0; // date in the upper 16 bits
    std::uint32_t crc = 0;
    std::uint64_t compressedSize = 0;
    std::uint64_t uncompressedSize = 0;
    std::uint16_t internalAttrib = 0;
    std::uint32_t externalAttrib = 0;
    std::uint64_t offset = 0; // of the local header, set by the writer
    bool zip64 = false;       // carries 64-bit sizes, set by the writer
    // The modification time to the nanosecond since 1970 (UTC), from an extended time field; the two-second
    // MS-DOS time alone would make a copied file's time differ from its source's.
    std::optional<std::int64_t> mtimeNs;
};

class ZipWriter {
public:
    // Writes at the file's start; the descriptor stays the caller's.
    explicit ZipWriter(int fd);

    // Reads up to `size` bytes into the buffer: the count, 0 at the end, negative on an error.
    using RawReader = std::function<long(char* buffer, std::size_t size)>;
    // Copies the `size` bytes `read` gives ahead of every entry (a program before a self-extracting archive);
    // the entries' offsets then count from the file's start, past those bytes.
    bool CopyLeading(std::uint64_t size, const RawReader& read);
    // Copies a member as it is stored (compressed, and encrypted when it is): `entry` carries its own record,
    // `read` its stored bytes, which must come to the record's compressed size.
    bool CopyStored(const ZipEntryRecord& entry, const RawReader& read);
    // Adds the file at `path` as the member `name` (stored bytes), deflated, with the file's time and mode;
    // encrypted with `password` when it is not empty.
    bool AddFile(const std::string& name, const std::string& path, const std::string& password);
    // Adds a folder entry; `name` ends with "/".
    bool AddFolder(const std::string& name, const std::string& path);
    // Writes the central directory and pushes every byte to the file.
    bool Finish();

    // Why the last step failed.
    const std::string& Error() const { return m_error; }

private:
    bool Put(const void* data, std::size_t size);
    bool Flush();
    bool Fail(const std::string& why);
    void LocalHeader(const ZipEntryRecord& e, bool zip64);
    void DataDescriptor(const ZipEntryRecord& e, bool zip64);

    int m_fd;
    std::vector<unsigned char> m_buffer;
    // Bytes read from a member or a file, and deflated ones, reused from entry to entry.
    std::vector<unsigned char> m_inBlock, m_outBlock;
    std::uint64_t m_offset = 0; // bytes written so far, buffered ones included
    std::vector<ZipEntryRecord> m_entries;
    std::string m_error;
};

} // namespace vd_archive
