// One piece of work run on a few threads at once, the calling thread among them.
#include "foundation/threads/RunOnThreads.h"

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

} // namespace vd
