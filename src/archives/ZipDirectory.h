// Reading a zip archive's central directory in one go: the entries as it records them, without a read per entry.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "archives/ZipWriter.h"

namespace vd_archive {

// The archive's entries in directory order; false (with the reason) when the file holds no whole directory.
// archiveStart, when given, gets where the archive's own bytes begin (its first member, or its directory when it
// has none): what lies before is a program joined ahead of it.
bool ReadZipDirectory(const std::string& path, std::vector<ZipEntryRecord>& entries, std::string& error,
                      std::uint64_t* archiveStart = nullptr);
// Whether the file ends with a zip archive's end record, as every zip does, one with a program ahead of it (a
// self-extracting archive) too.
bool EndsAsZip(const std::string& path);

// Puts the 64-bit values of an entry's zip64 record (in its extra field) into those of its sizes and offset that
// stand at their 32-bit maximum; `offset` may be null. True when the field holds such a record.
bool ApplyZip64Extra(const unsigned char* extra, std::size_t size, std::uint64_t& uncompressed,
                     std::uint64_t& compressed, std::uint64_t* offset);

// The modification time an entry's extra field carries, in nanoseconds since 1970: its NTFS time when it has
// one, else its Unix time; nothing when it has neither.
std::optional<std::int64_t> ExtraFieldTime(const unsigned char* extra, std::size_t size);

} // namespace vd_archive
