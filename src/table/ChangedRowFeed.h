// ChangedRowFeed: the pairs of changed rows a row lay-out finds, in virtual order, handed to the threads that scan
// their cells while the lay-out goes on. The lay-out of side 0 adds the pairs; a pair is ready once both sides have
// laid its step out (until then the other side's lay-out still writes the rows' records).
#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>

class ChangedRowFeed {
public:
    struct Pair {
        std::uint32_t row0 = 0, row1 = 0; // real rows, from 1
        std::int32_t step = 0;            // the lay-out's step (virtual row less one)
    };
    // Room for `capacity` pairs, handed on in chunks of `chunk` (at least 1).
    ChangedRowFeed(std::size_t capacity, std::size_t chunk);

    // The lay-out's side: a pair found at a step (in rising steps, no more than the capacity), and how far each
    // side has laid out. Done(-1) ends both sides; Fail ends the feed without its pairs.
    void Add(std::uint32_t row0, std::uint32_t row1, int step)
    {
        if (m_added == m_capacity) {
            m_overflowed = true;
            return;
        }
        m_pairs[m_added++] = Pair{row0, row1, step};
        if (m_added % m_chunk == 0)
            Publish();
    }
    void Laid(int steps);
    void Done(int side);
    void Fail();

    // The scanners' side: waits until chunk k (pairs k * chunk on) is ready and gives its pairs [first, last);
    // false when the feed ends before it, or failed.
    bool Wait(std::size_t k, std::size_t& first, std::size_t& last);
    const Pair& operator[](std::size_t i) const { return m_pairs[i]; }
    // After the lay-out is done: every pair it found.
    std::size_t Size() const { return m_added; }
    // More pairs came than the room made for them (the first ones are kept).
    bool Overflowed() const { return m_overflowed; }

private:
    void Publish();

    const std::size_t m_capacity;
    std::unique_ptr<Pair[]> m_pairs;
    const std::size_t m_chunk;
    std::size_t m_added = 0; // the adding thread's own count, as the overflow mark
    bool m_overflowed = false;
    std::mutex m_lock;
    std::condition_variable m_changed;
    // Under m_lock: the pairs handed on, the steps side 1 has laid out, which sides are done.
    std::size_t m_ready = 0;
    long long m_laid1 = 0;
    bool m_done0 = false, m_done1 = false, m_failed = false;
};
