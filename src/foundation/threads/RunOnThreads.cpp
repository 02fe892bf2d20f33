// One piece of work run on a few threads at once, the calling thread among them.
#include "foundation/threads/RunOnThreads.h"

#include <algorithm>
#include <atomic>
#include <system_error>
#include <thread>
#include <vector>

namespace vd {

void RunOnThreads(unsigned others, const std::function<void()>& work)
{
    std::vector<std::thread> helpers;
    helpers.reserve(others);
    for (unsigned i = 0; i < others; ++i) {
        try {
            helpers.emplace_back(work);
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

void RunPiecesOnThreads(std::size_t pieces, unsigned workers, const std::function<void(std::size_t)>& piece)
{
    std::atomic<std::size_t> next{0};
    const std::size_t threads = std::min<std::size_t>(workers, pieces);
    RunOnThreads(threads > 0 ? static_cast<unsigned>(threads - 1) : 0, [&] {
        for (std::size_t i; (i = next.fetch_add(1)) < pieces;)
            piece(i);
    });
}

} // namespace vd
