// vdBatchHandOff: batches made on one thread and used, in the order they were made, on a thread of its own.
#pragma once

#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <utility>

// The maker is never more than one batch ahead of the user (one batch waits while one is used), so memory stays
// at a few batches whatever the whole; a used batch comes back to the maker with its room kept. Batch needs
// clear() and to be swappable.
template <typename Batch>
class vdBatchHandOff {
public:
    // `use` takes each batch in turn; false from it, or anything it throws, ends the hand-off.
    explicit vdBatchHandOff(std::function<bool(const Batch&)> use) : m_use(std::move(use)), m_thread([this] { Run(); })
    {
    }
    ~vdBatchHandOff() { Stop(); }
    vdBatchHandOff(const vdBatchHandOff&) = delete;
    vdBatchHandOff& operator=(const vdBatchHandOff&) = delete;

    // Hands `batch` over and leaves an empty one in its place; false once the user has ended the hand-off.
    bool Hand(Batch& batch)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_taken.wait(lock, [this] { return !m_waiting || m_ended; });
        if (m_ended)
            return false;
        using std::swap;
        swap(m_next, batch);
        swap(batch, m_spare);
        batch.clear();
        m_waiting = true;
        m_ready.notify_one();
        return true;
    }
    // Waits until every batch handed over is used; throws what the user threw.
    void Finish()
    {
        Stop();
        if (m_thrown)
            std::rethrow_exception(std::exchange(m_thrown, nullptr));
    }

private:
    void Stop()
    {
        if (!m_thread.joinable())
            return;
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            m_closing = true;
            m_ready.notify_one();
        }
        m_thread.join();
    }
    void Run()
    {
        Batch using_;
        std::unique_lock<std::mutex> lock(m_mutex);
        for (;;) {
            m_ready.wait(lock, [this] { return m_waiting || m_closing; });
            if (!m_waiting)
                return;
            using std::swap;
            swap(using_, m_next);
            lock.unlock();
            // A batch handed over while the one before ended the hand-off is dropped.
            bool more = false;
            try {
                more = !m_ended && m_use(using_);
            } catch (...) {
                m_thrown = std::current_exception();
            }
            using_.clear();
            lock.lock();
            swap(using_, m_spare);
            m_waiting = false;
            m_ended = m_ended || !more;
            m_taken.notify_one();
        }
    }

    std::function<bool(const Batch&)> m_use;
    std::mutex m_mutex;
    std::condition_variable m_ready, m_taken;
    Batch m_next, m_spare;
    bool m_waiting = false; // m_next holds a batch not yet taken
    bool m_ended = false;   // the user said no more
    bool m_closing = false;
    std::exception_ptr m_thrown;
    std::thread m_thread; // last: it starts once everything it reads is made
};
