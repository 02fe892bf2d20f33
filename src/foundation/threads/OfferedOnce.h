// One object offered to the first taker that wants it, such as a compare begun at the program's start for the
// session that will ask for it. An offered object that is replaced, or that the taker does not want, is destroyed
// outside the lock, so that a worker it joins holds up no one asking meanwhile.
#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <utility>

namespace vd {

template <typename T>
class OfferedOnce {
public:
    // Offers `item` (null: offers nothing), destroying what was offered before.
    void Offer(std::unique_ptr<T> item)
    {
        std::unique_ptr<T> replaced;
        {
            std::lock_guard<std::mutex> lock(m_lock);
            replaced = std::exchange(m_item, std::move(item));
        }
    }
    // Takes what is offered when `wanted` says so of it; what it does not want is destroyed. Null when nothing
    // is taken; either way nothing is offered afterwards.
    template <typename Wanted>
    std::unique_ptr<T> Take(Wanted wanted)
    {
        std::unique_ptr<T> taken;
        {
            std::lock_guard<std::mutex> lock(m_lock);
            taken = std::move(m_item);
        }
        if (taken && !wanted(*taken))
            taken.reset();
        return taken;
    }
    // Takes what is offered when it was made from exactly `inputs` (its `Inputs()`); without inputs nothing is.
    template <typename Inputs>
    std::unique_ptr<T> TakeMadeFrom(const std::optional<Inputs>& inputs)
    {
        return Take([&inputs](const T& offered) { return inputs && offered.Inputs() == *inputs; });
    }
    bool IsOffered() const
    {
        std::lock_guard<std::mutex> lock(m_lock);
        return m_item != nullptr;
    }
    // Whether something is offered and `test` holds of it; asked under the lock, so no taker destroys it meanwhile.
    template <typename Test>
    bool IsOfferedAnd(Test test) const
    {
        std::lock_guard<std::mutex> lock(m_lock);
        return m_item != nullptr && test(*m_item);
    }

private:
    mutable std::mutex m_lock;
    std::unique_ptr<T> m_item;
};

} // namespace vd
