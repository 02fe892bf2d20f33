// Hashes of a side's lines worked out on a thread of their own, a chunk of lines at a time, ahead of the
// lookup that numbers the classes in line order.
#pragma once

#include <algorithm>
#include <atomic>
#include <climits>
#include <exception>
#include <thread>
#include <vector>

#include "foundation/threads/StartersLocale.h"
#include "model/LineTableItem.h"

// The lookup asks line by line, front to back, whether the thread has hashed a line. A chunk the thread has
// not taken yet the lookup takes for itself, so nothing waits on a thread a busy machine has not started;
// the lookup waits only for a chunk the thread is in the middle of.
class LineHashFeed {
public:
    static constexpr int kChunkLines = 1024;

    LineHashFeed() = default;
    LineHashFeed(const LineHashFeed&) = delete;
    LineHashFeed& operator=(const LineHashFeed&) = delete;
    ~LineHashFeed() { Stop(); }

    // Starts the thread on `lines` lines from `first`, following pNext: hash(item, line) for each line of the
    // chunks it takes, false where a line cannot be read, which ends the thread's walk. False when no thread
    // could be started: the lookup then hashes every line itself.
    template <class Hash>
    bool Start(LineTableItem* first, int lines, Hash hash)
    {
        Stop();
        m_claimed.store(0);
        m_done.store(0);
        m_readable.store(INT_MAX);
        m_stop.store(false);
        m_chunkEnd = 0;
        m_theirs = false;
        try {
            m_chunkFirst.assign(static_cast<std::size_t>(lines / kChunkLines + (lines % kChunkLines != 0)), nullptr);
            m_lines = lines;
            m_thread = std::thread(vd::InStartersLocale([this, first, lines, hash]() mutable { Walk(first, lines, hash); }));
        } catch (const std::exception&) {
            return false;
        }
        return true;
    }

    // Whether the thread has hashed line `line`; asked for every line from the first, in order. False: the
    // caller hashes the line itself.
    bool Hashed(int line)
    {
        if (line >= m_chunkEnd)
            Take(line / kChunkLines);
        return m_theirs && line < m_readableSeen;
    }

    // Ends the thread's walk after its current chunk and waits for it.
    void Stop()
    {
        m_stop.store(true, std::memory_order_relaxed);
        if (m_thread.joinable())
            m_thread.join();
    }

    // Once stopped, and where the lookup took no chunk: the lines the thread hashed, all from the first.
    int HashedFromFirst() const
    {
        const int chunks = std::min<int>(m_claimed.load(), static_cast<int>(m_chunkFirst.size()));
        return std::min(chunks * kChunkLines, std::min(m_lines, m_readable.load()));
    }
    // Once stopped: the item of the first line of chunk c where the thread came to it, else null.
    LineTableItem* ChunkFirst(int c) const
    {
        return static_cast<std::size_t>(c) < m_chunkFirst.size() ? m_chunkFirst[static_cast<std::size_t>(c)] : nullptr;
    }

private:
    template <class Hash>
    void Walk(LineTableItem* item, int lines, Hash& hash)
    {
        const int chunks = lines / kChunkLines + (lines % kChunkLines != 0);
        int pos = 0;
        for (int c; !m_stop.load(std::memory_order_relaxed) && (c = m_claimed.fetch_add(1)) < chunks;) {
            // The chunks the lookup took for itself are passed over.
            for (; item && pos < c * kChunkLines; ++pos) {
                if (pos % kChunkLines == 0)
                    m_chunkFirst[static_cast<std::size_t>(pos / kChunkLines)] = item;
                item = item->pNext;
            }
            m_chunkFirst[static_cast<std::size_t>(c)] = item;
            const int end = std::min(lines, (c + 1) * kChunkLines);
            for (; pos < end; ++pos, item = item->pNext) {
                if (!item || !hash(item, pos)) {
                    // No line from here on is hashed, and every chunk counts as finished.
                    m_readable.store(pos, std::memory_order_relaxed);
                    Publish(INT_MAX);
                    return;
                }
            }
            Publish(c + 1);
        }
    }

    static void Pause()
    {
#if defined(__x86_64__) || defined(__i386__)
        __builtin_ia32_pause();
#endif
    }

    void Publish(int done)
    {
        m_done.store(done, std::memory_order_release);
        m_done.notify_all();
    }

    // Settles who hashes chunk c: the lookup when the thread has not taken it, else the thread, finished.
    void Take(int c)
    {
        m_chunkEnd = (c + 1) * kChunkLines;
        int expected = c;
        if (m_claimed.compare_exchange_strong(expected, c + 1)) {
            m_theirs = false;
            return;
        }
        // A chunk takes the thread some tens of microseconds: a short spin before sleeping on it.
        constexpr int kSpins = 4096;
        int spins = 0;
        for (int done; (done = m_done.load(std::memory_order_acquire)) <= c;) {
            if (++spins < kSpins)
                Pause();
            else
                m_done.wait(done, std::memory_order_acquire);
        }
        m_theirs = true;
        m_readableSeen = m_readable.load(std::memory_order_relaxed);
    }

    std::thread m_thread;
    std::atomic<int> m_claimed{0};      // chunks handed out, to the thread or the lookup
    std::atomic<int> m_done{0};         // one past the thread's last finished chunk
    std::atomic<int> m_readable{INT_MAX}; // the first line the thread could not read
    std::atomic<bool> m_stop{false};
    int m_lines = 0;
    std::vector<LineTableItem*> m_chunkFirst; // written by the thread, read once it is stopped
    // The lookup's side: the chunk it is in, and whether the thread hashed it.
    int m_chunkEnd = 0;
    bool m_theirs = false;
    int m_readableSeen = INT_MAX;
};
