// A flag one thread raises and another waits for: the waiter wakes as soon as it is raised, not at its next look.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>

namespace vd {

class RaisedFlag {
public:
    RaisedFlag& operator=(bool raised)
    {
        {
            std::lock_guard<std::mutex> lock(lock_);
            value_ = raised;
        }
        if (raised)
            raisedCv_.notify_all();
        return *this;
    }
    bool load() const { return value_.load(); }
    operator bool() const { return value_.load(); }

    // True once raised; false when `limit` passed first, so that the waiter can look at its other reasons to stop.
    template <class Rep, class Period>
    bool WaitFor(std::chrono::duration<Rep, Period> limit)
    {
        std::unique_lock<std::mutex> lock(lock_);
        return raisedCv_.wait_for(lock, limit, [this] { return value_.load(); });
    }

private:
    std::atomic<bool> value_{false};
    std::mutex lock_;
    std::condition_variable raisedCv_;
};

} // namespace vd
