// One piece of work run on a few threads at once, the calling thread among them.
#include "foundation/threads/RunOnThreads.h"

#include <locale.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "foundation/threads/StartersLocale.h"

namespace vd {

namespace {

// The first exception a thread's share of the work ended with, kept to be thrown again on the caller once every
// thread is done: one leaving a thread's own function would end the process.
class FirstFailure {
public:
    // Runs `share`, keeping what it throws; answers whether it ended normally.
    template <class Share>
    bool Run(const Share& share) noexcept
    {
        try {
            share();
            return true;
        } catch (...) {
            std::lock_guard<std::mutex> lock(m_lock);
            if (!m_failure)
                m_failure = std::current_exception();
            return false;
        }
    }
    void ThrowIfAny()
    {
        std::lock_guard<std::mutex> lock(m_lock);
        if (m_failure)
            std::rethrow_exception(m_failure);
    }

private:
    std::mutex m_lock;
    std::exception_ptr m_failure;
};

} // namespace

void RunOnThreads(unsigned others, const std::function<void()>& work)
{
    FirstFailure failure;
    {
        std::vector<std::thread> helpers;
        helpers.reserve(others);
        for (unsigned i = 0; i < others; ++i) {
            try {
                helpers.emplace_back(InStartersLocale([&failure, &work] { failure.Run(work); }));
            } catch (const std::system_error&) {
                break; // no more threads to be had
            }
        }
        // Joined however the caller's own run ends: a thread left joinable would end the process.
        struct JoinAll {
            std::vector<std::thread>& threads;
            ~JoinAll()
            {
                for (std::thread& t : threads)
                    t.join();
            }
        } joinAll{helpers};
        work();
    }
    failure.ThrowIfAny();
}

namespace {

// One run of pieces handed to parked threads: how many of them still run it.
struct PiecesRun {
    const std::function<void()>* work = nullptr;
    // The caller's: a run of a compare that keeps a locale of its own folds names as the rest of it does.
    locale_t locale = uselocale(static_cast<locale_t>(nullptr));
    std::mutex lock;
    std::condition_variable ended;
    unsigned running = 0;
};

// Threads kept parked between runs of pieces. The walks spread over them are short (a large result's rows take
// 0.1-0.3 ms a thread), and starting and joining a handful of threads for each cost as much again: 0.15-0.3 ms a
// run, several runs between a compare's end and its first paint. Never destroyed: parked threads hold nothing,
// and the program's end takes them with it. A child forked without exec has none of them and must run no pieces.
class ParkedThreads {
public:
    static ParkedThreads& Instance()
    {
        static ParkedThreads* parked = new ParkedThreads;
        return *parked;
    }

    // Hands the run to up to `count` threads, parked ones first, new ones for the rest as far as the system
    // gives them; returns how many took it. A new thread starts on the run at once, as the others are started.
    unsigned Hand(PiecesRun& run, unsigned count)
    {
        unsigned handed = 0;
        {
            std::lock_guard<std::mutex> lock(m_lock);
            for (; handed < count && !m_idle.empty(); ++handed) {
                Parked* thread = m_idle.back();
                m_idle.pop_back();
                Count(run, +1);
                thread->run = &run;
                thread->wake.notify_one();
            }
        }
        for (; handed < count; ++handed) {
            std::unique_ptr<Parked> thread;
            try {
                thread = std::make_unique<Parked>();
                thread->run = &run;
                Count(run, +1);
                std::thread([this, parked = thread.get()] { Serve(*parked); }).detach();
                thread.release(); // the thread's own from here
            } catch (...) {
                // No more threads or memory to be had: the run goes on with those it has.
                if (thread)
                    Count(run, -1);
                break;
            }
        }
        return handed;
    }

private:
    struct Parked {
        std::condition_variable wake;
        PiecesRun* run = nullptr;
    };

    static void Count(PiecesRun& run, int change)
    {
        std::lock_guard<std::mutex> counting(run.lock);
        run.running = static_cast<unsigned>(static_cast<int>(run.running) + change);
    }

    void Serve(Parked& thread)
    {
        for (;;) {
            PiecesRun* run = nullptr;
            {
                std::unique_lock<std::mutex> lock(m_lock);
                thread.wake.wait(lock, [&thread] { return thread.run != nullptr; });
                run = std::exchange(thread.run, nullptr);
            }
            uselocale(run->locale);
            (*run->work)();
            uselocale(LC_GLOBAL_LOCALE);
            // Parked again before the run is told it has ended, so that the caller's next run finds it.
            {
                std::lock_guard<std::mutex> lock(m_lock);
                m_idle.push_back(&thread);
            }
            // The run is the caller's, gone once told: nothing of it is touched after.
            std::lock_guard<std::mutex> counting(run->lock);
            if (--run->running == 0)
                run->ended.notify_all();
        }
    }

    std::mutex m_lock;
    std::vector<Parked*> m_idle;
};

} // namespace

void RunPiecesOnThreads(std::size_t pieces, unsigned workers, const std::function<void(std::size_t)>& piece)
{
    std::atomic<std::size_t> next{0};
    const auto share = [&] {
        for (std::size_t i; (i = next.fetch_add(1)) < pieces;)
            piece(i);
    };
    const std::size_t threads = std::min<std::size_t>(workers, pieces);
    if (threads <= 1) {
        share();
        return;
    }
    FirstFailure failure;
    // A failed piece leaves the pieces not yet taken to no one.
    const std::function<void()> work = [&] {
        if (!failure.Run(share))
            next.store(pieces);
    };
    {
        PiecesRun run;
        run.work = &work;
        // Waited for however the handing out ends: the threads read the run and the caller's pieces.
        struct WaitAll {
            PiecesRun& run;
            ~WaitAll()
            {
                std::unique_lock<std::mutex> lock(run.lock);
                run.ended.wait(lock, [this] { return run.running == 0; });
            }
        } waitAll{run};
        ParkedThreads::Instance().Hand(run, static_cast<unsigned>(threads - 1));
        work();
    }
    failure.ThrowIfAny();
}

} // namespace vd
