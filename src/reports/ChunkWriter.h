// A file's bytes written by a thread of its own, one chunk while the next is gathered.
#pragma once

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

// Writes each chunk handed over to the descriptor, so that a report's text is made while the system copies the
// chunk before it. The first write error is kept; nothing is written after it.
class vdChunkWriter {
public:
    explicit vdChunkWriter(int fd);
    ~vdChunkWriter(); // waits for the chunk being written
    vdChunkWriter(const vdChunkWriter&) = delete;
    vdChunkWriter& operator=(const vdChunkWriter&) = delete;

    // Takes the chunk's bytes, leaving `chunk` empty (with room kept) for the next; waits while the one before
    // is still being written. False, taking nothing, once a write failed.
    bool Hand(std::string& chunk);
    // Waits until every chunk handed over is written: the first write's errno, 0 when all went.
    int Drain();

private:
    void Run();

    int m_fd;
    std::mutex m_mutex;
    std::condition_variable m_wake, m_done;
    std::string m_chunk;
    bool m_pending = false, m_stop = false;
    int m_error = 0;
    std::thread m_thread;
};
