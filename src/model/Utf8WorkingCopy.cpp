// Reading a compared file's bytes block by block.
#include "model/Utf8WorkingCopy.h"

#include <fcntl.h>
#include <unistd.h>

#include "foundation/files/FdWrite.h"
#include "foundation/files/OpenForReading.h"


FileByteSource::FileByteSource(const std::string& path)
{
    // A pipe, socket or device is no compared file: a pipe would hold the read until a writer came.
    m_fd = korta_util::OpenRegularFile(path);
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
