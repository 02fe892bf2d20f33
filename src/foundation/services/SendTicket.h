// The handshake of one sent message: its sender waits until that message, and no other, has been handled.
#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace vd {

// Shared between a sender that waits and the delivery of its message. The wait ends when the handler has run,
// when the delivery is dropped (its handler destroyed first, or nobody to take it) or when the sender calls it off;
// a called-off delivery no longer reaches its handler.
class SendTicket {
public:
    // Called before the handler runs; false when the sender gave up.
    bool Begin();
    // The handler has run (after Begin), or the delivery was dropped (without it).
    void Finish();
    // Releases a sender whose message has not started; one being handled is let finish.
    void Cancel();
    // Blocks until Finish or Cancel.
    void Wait();
    // The same for at most `limit`: false when the message is still waiting or being handled.
    bool WaitFor(std::chrono::milliseconds limit);
    // Whether the handler ran to its end.
    bool Handled();

private:
    enum class State { Queued, Running, Done, Dropped, Cancelled };
    bool Settled() const { return state_ == State::Done || state_ == State::Dropped || state_ == State::Cancelled; }
    std::mutex lock_;
    std::condition_variable changed_;
    State state_ = State::Queued;
};

} // namespace vd
