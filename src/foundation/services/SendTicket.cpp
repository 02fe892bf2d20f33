// The states of one sent message's handshake, from queued to handled, dropped or called off.
#include "foundation/services/SendTicket.h"

namespace vd {

bool SendTicket::Begin()
{
    std::lock_guard<std::mutex> lock(lock_);
    if (state_ != State::Queued)
        return false;
    state_ = State::Running;
    return true;
}

void SendTicket::Finish()
{
    std::lock_guard<std::mutex> lock(lock_);
    if (state_ == State::Running)
        state_ = State::Done;
    else if (state_ == State::Queued)
        state_ = State::Dropped;
    else
        return;
    changed_.notify_all();
}

void SendTicket::Cancel()
{
    std::lock_guard<std::mutex> lock(lock_);
    if (state_ != State::Queued)
        return;
    state_ = State::Cancelled;
    changed_.notify_all();
}

void SendTicket::Wait()
{
    std::unique_lock<std::mutex> lock(lock_);
    changed_.wait(lock, [this] { return Settled(); });
}

bool SendTicket::WaitFor(std::chrono::milliseconds limit)
{
    std::unique_lock<std::mutex> lock(lock_);
    return changed_.wait_for(lock, limit, [this] { return Settled(); });
}

bool SendTicket::Handled()
{
    std::lock_guard<std::mutex> lock(lock_);
    return state_ == State::Done;
}

} // namespace vd
