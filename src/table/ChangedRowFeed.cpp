// The changed rows handed from a row lay-out to the threads that scan their cells as it goes.
#include "table/ChangedRowFeed.h"

#include <algorithm>

ChangedRowFeed::ChangedRowFeed(std::size_t capacity, std::size_t chunk)
    // Left unwritten: only the pairs added are read, and most tables change far fewer rows than they hold.
    : m_capacity(capacity), m_pairs(std::make_unique_for_overwrite<Pair[]>(std::max<std::size_t>(capacity, 1))),
      m_chunk(std::max<std::size_t>(chunk, 1))
{
}

void ChangedRowFeed::Publish()
{
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_ready = m_added;
    }
    m_changed.notify_all();
}

void ChangedRowFeed::Laid(int steps)
{
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_laid1 = steps;
    }
    m_changed.notify_all();
}

void ChangedRowFeed::Done(int side)
{
    {
        std::lock_guard<std::mutex> lock(m_lock);
        if (side <= 0) {
            m_ready = m_added;
            m_done0 = true;
        }
        if (side != 0)
            m_done1 = true;
    }
    m_changed.notify_all();
}

void ChangedRowFeed::Fail()
{
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_failed = m_done0 = m_done1 = true;
    }
    m_changed.notify_all();
}

bool ChangedRowFeed::Wait(std::size_t k, std::size_t& first, std::size_t& last)
{
    first = k * m_chunk;
    std::unique_lock<std::mutex> lock(m_lock);
    for (;;) {
        if (m_failed || (m_done0 && first >= m_ready))
            return false;
        if (m_ready >= first + m_chunk || m_done0) {
            last = std::min(first + m_chunk, m_ready);
            if (m_done1 || m_pairs[last - 1].step < m_laid1)
                return true;
        }
        m_changed.wait(lock);
    }
}
