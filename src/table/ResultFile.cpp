// The bounded, buffered text file of the document and sheet readers.
#include "table/ResultFile.h"

#include <fcntl.h>
#include <unistd.h>

#include "foundation/files/FdWrite.h"

namespace vd::doc {

namespace {
constexpr std::size_t kBufferBytes = 64 * 1024;
}

// Closes the descriptor only; text still in the buffer is dropped, so a complete file needs
// Close() first.
ResultFile::~ResultFile()
{
    if (fd_ >= 0)
        ::close(fd_);
}

bool ResultFile::Open(const wxString& path, bool append)
{
    const int flags = O_WRONLY | O_CREAT | O_CLOEXEC | (append ? O_APPEND : O_TRUNC);
    fd_ = ::open(std::string(path.fn_str()).c_str(), flags, 0666);
    return fd_ >= 0;
}

bool ResultFile::Write(const char* bytes, std::size_t size)
{
    if (fd_ < 0 || failed_)
        return false;
    // Counted before buffering, so a write that would pass the limit is refused whole. Text
    // already in a file opened for appending is not counted.
    written_ += size;
    if (written_ > kMaxResultBytes) {
        failed_ = true;
        return false;
    }
    buffer_.append(bytes, size);
    return buffer_.size() < kBufferBytes || Flush();
}

bool ResultFile::Repeat(char c, std::size_t count)
{
    while (count > 0) {
        // Built in pieces, so a huge count meets the size limit before it takes the memory: 150000
        // goes out as 65536, 65536 and 18928.
        const std::size_t n = count < kBufferBytes ? count : kBufferBytes;
        const std::string run(n, c);
        if (!Write(run))
            return false;
        count -= n;
    }
    return true;
}

bool ResultFile::Flush()
{
    if (!korta_util::WriteAllToFd(fd_, buffer_.data(), buffer_.size())) {
        failed_ = true;
        return false;
    }
    buffer_.clear();
    return true;
}

bool ResultFile::Close()
{
    if (fd_ < 0)
        return false;
    const bool flushed = !failed_ && Flush();
    // Runs even after a failed write, to release the descriptor; an error from close itself also
    // makes the result false.
    const bool closed = ::close(fd_) == 0;
    fd_ = -1;
    return flushed && closed;
}

} // namespace vd::doc
