// Reading and writing a file descriptor at an offset, past short transfers and interruptions.
#pragma once

#include <cstddef>
#include <cstdint>

namespace korta_util {

// True when every byte was written at the offset.
bool WriteAllAt(int fd, const void* data, std::size_t n, std::uint64_t offset);
// Reads up to n bytes at the offset; the count read, less than n at the end of the file or on an error.
std::size_t ReadUpToAt(int fd, void* data, std::size_t n, std::uint64_t offset);

} // namespace korta_util
