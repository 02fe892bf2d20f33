// Reading a zip archive's central directory in one go: the entries as it records them, without a read per entry.
#pragma once

#include <string>
#include <vector>

#include "archives/ZipWriter.h"

namespace vd_archive {

// The archive's entries in directory order; false (with the reason) when the file holds no whole directory.
bool ReadZipDirectory(const std::string& path, std::vector<ZipEntryRecord>& entries, std::string& error);

} // namespace vd_archive
