// Reading a compared file's bytes block by block.
#include "model/Utf8WorkingCopy.h"

#include <fcntl.h>
#include <unistd.h>

#include "foundation/files/FdWrite.h"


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
    const long long got = korta_util::ReadFullFromFd(m_fd, m_buffer.get(), kBlockSize);
    if (got < 0) {
        m_failed = true;
        return false;
    }
    if (got == 0)
        return false;
    data = m_buffer.get();
    length = static_cast<std::size_t>(got);
    return true;
}
