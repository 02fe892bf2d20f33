// vdChunkWriter: one chunk in the writer's hands at a time; the gatherer waits only when it is quicker than
// the disk.
#include "reports/ChunkWriter.h"

#include <cerrno>

#include "foundation/files/FdWrite.h"

vdChunkWriter::vdChunkWriter(int fd) : m_fd(fd), m_thread([this] { Run(); }) {}

vdChunkWriter::~vdChunkWriter()
{
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_stop = true;
    }
    m_wake.notify_one();
    m_thread.join();
}

bool vdChunkWriter::Hand(std::string& chunk)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_done.wait(lock, [this] { return !m_pending; });
    if (m_error)
        return false;
    m_chunk.swap(chunk);
    chunk.clear();
    m_pending = true;
    m_wake.notify_one();
    return true;
}

int vdChunkWriter::Drain()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_done.wait(lock, [this] { return !m_pending; });
    return m_error;
}

void vdChunkWriter::Run()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_pending || m_stop; });
        if (!m_pending)
            return;
        lock.unlock();
        // A write that takes nothing leaves errno as it was: only a full disk does that here.
        errno = 0;
        int error = 0;
        if (!korta_util::WriteAllToFd(m_fd, m_chunk.data(), m_chunk.size()))
            error = errno ? errno : ENOSPC;
        lock.lock();
        if (error && !m_error)
            m_error = error;
        m_pending = false;
        m_done.notify_all();
    }
}
