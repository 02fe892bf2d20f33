#include "git/GitControlledPool.h"
#include "foundation/threads/ThreadFailure.h"

#include <chrono>

CGitControlledPool::CGitControlledPool(Test test, unsigned threads)
    : test_(std::move(test)), threadsWanted_(threads == 0 ? 1 : threads)
{
}

CGitControlledPool::~CGitControlledPool()
{
    {
        const std::lock_guard<std::mutex> lock(lock_);
        // Set under the lock, so a worker that has just found nothing to do cannot miss the
        // wake-up that follows.
        stopping_ = true;
        todo_.clear();
    }
    queued_.notify_all();
    for (std::thread& t : threads_)
        t.join();
}

void CGitControlledPool::Add(const std::wstring& folder)
{
    auto entry = std::make_shared<Entry>();
    entry->answer.folder = folder;
    {
        const std::lock_guard<std::mutex> lock(lock_);
        order_.push_back(entry);
        todo_.push_back(entry);
        // Threads start as tests come: a search that finds nothing starts none.
        if (threads_.size() < threadsWanted_)
            threads_.emplace_back([this] { Run(); });
    }
    queued_.notify_one();
}

void CGitControlledPool::AddAnswered(const std::wstring& folder, bool controlled, const tagStatusCode& sc)
{
    auto entry = std::make_shared<Entry>();
    entry->answer = {folder, controlled, sc};
    // No wake-up is needed: a waiting Take waits for the front entry, which was there before this
    // one.
    entry->done = true;
    const std::lock_guard<std::mutex> lock(lock_);
    order_.push_back(entry);
}

bool CGitControlledPool::Take(Answer& out, bool wait, const std::atomic<bool>* stop)
{
    std::unique_lock<std::mutex> lock(lock_);
    while (!order_.empty() && !order_.front()->done) {
        if (!wait || (stop && stop->load()))
            return false;
        // The stop flag is not tied to this lock: look at it again now and then.
        answered_.wait_for(lock, std::chrono::milliseconds(20));
    }
    if (order_.empty())
        return false;
    out = std::move(order_.front()->answer);
    order_.pop_front();
    return true;
}

bool CGitControlledPool::Empty() const
{
    const std::lock_guard<std::mutex> lock(lock_);
    return order_.empty();
}

void CGitControlledPool::Run()
{
    for (;;) {
        std::shared_ptr<Entry> entry;
        {
            std::unique_lock<std::mutex> lock(lock_);
            queued_.wait(lock, [this] { return stopping_ || !todo_.empty(); });
            if (stopping_)
                return;
            entry = todo_.front();
            todo_.pop_front();
        }
        tagStatusCode sc;
        bool controlled = false;
        // A test that throws answers "not controlled", so the search that takes the answers in order goes on.
        if (vd::FailureOf("git controlled test", [&] { controlled = test_(entry->answer.folder, sc); })) {
            controlled = false;
            sc = tagStatusCode{};
        }
        {
            const std::lock_guard<std::mutex> lock(lock_);
            entry->answer.controlled = controlled;
            entry->answer.sc = sc;
            // From here on Take may move the answer out, so the worker must not touch the entry
            // after releasing the lock.
            entry->done = true;
        }
        answered_.notify_all();
    }
}
