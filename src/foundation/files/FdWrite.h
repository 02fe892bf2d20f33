// Writing a whole buffer to a file descriptor, past short writes and interruptions.
#pragma once

#include <cstddef>

namespace korta_util {

// True when every byte was written.
bool WriteAllToFd(int fd, const void* data, std::size_t n);

} // namespace korta_util
