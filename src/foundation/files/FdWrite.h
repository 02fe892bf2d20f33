// Reading and writing whole buffers through a file descriptor, past short transfers and interruptions.
#pragma once

#include <cstddef>
#include <cstdint>

namespace korta_util {

// True when every byte was written.
bool WriteAllToFd(int fd, const void* data, std::size_t n);
// The same at a file offset, leaving the descriptor's position alone.
bool PWriteAllToFd(int fd, const void* data, std::size_t n, std::uint64_t offset);
// Reads until n bytes are in or the file ends: the count read, or -1 on an error.
long long ReadFullFromFd(int fd, void* data, std::size_t n);
// The same from a file offset, leaving the descriptor's position alone.
long long PReadFullFromFd(int fd, void* data, std::size_t n, std::uint64_t offset);

} // namespace korta_util
