// Reading a compared file's bytes block by block.
#include "model/Utf8WorkingCopy.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

FileByteSource::FileByteSource(const std::string& path)
{
    m_fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (m_fd < 0)
        m_failed = true;
}

FileByteSource::~FileByteSource()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

bool FileByteSource::Next(const unsigned char*& data, std::size_t& length)
{
    if (m_fd < 0)
        return false;
    if (!m_buffer)
        m_buffer.reset(new unsigned char[kBlockSize]);
    std::size_t got = 0;
    while (got < kBlockSize) {
        const ssize_t n = ::read(m_fd, m_buffer.get() + got, kBlockSize - got);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            m_failed = true;
            return false;
        }
        if (n == 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    if (got == 0)
        return false;
    data = m_buffer.get();
    length = got;
    return true;
}
