// The Git-controlled tests of the folders a repository search finds, run a few at a time beside the walk: each
// test runs git, and one after another they would take longer than the walk itself. Answers are taken in the
// order the folders were added, so the rows keep the walk's order.
#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "git/GitStatusCode.h"

class CGitControlledPool {
public:
    // The test: whether Git controls the folder, and its status code.
    using Test = std::function<bool(const std::wstring& folder, tagStatusCode& sc)>;
    struct Answer {
        std::wstring folder;
        bool controlled = false;
        tagStatusCode sc;
    };

    CGitControlledPool(Test test, unsigned threads);
    // Stops taking tests and waits for the ones running.
    ~CGitControlledPool();
    CGitControlledPool(const CGitControlledPool&) = delete;
    CGitControlledPool& operator=(const CGitControlledPool&) = delete;

    // Queues the folder's test.
    void Add(const std::wstring& folder);
    // Queues an answer already known; it still waits for the folders before it.
    void AddAnswered(const std::wstring& folder, bool controlled, const tagStatusCode& sc);
    // The oldest answer not yet taken, when its test has run (with `wait`, once it has); false when there is
    // none, when it is still running and `wait` is false, or when `stop` turns true while waiting.
    bool Take(Answer& out, bool wait, const std::atomic<bool>* stop);
    bool Empty() const;

private:
    struct Entry {
        Answer answer;
        bool done = false;
    };
    void Run();

    Test test_;
    unsigned threadsWanted_;
    mutable std::mutex lock_;
    std::condition_variable queued_;
    std::condition_variable answered_;
    std::deque<std::shared_ptr<Entry>> order_; // every entry not yet taken, oldest first
    std::deque<std::shared_ptr<Entry>> todo_;  // the tests not yet started
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};
