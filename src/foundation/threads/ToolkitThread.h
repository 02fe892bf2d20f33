// A joinable worker for work that may reach the toolkit's log, run on one of the toolkit's own threads.
#pragma once

#include <functional>
#include <thread>

namespace vd {

// Whether work starts on the toolkit's threads: once the toolkit's thread support is set up (the application
// object, or a test program's start, says so) and until it goes. Before that (a command line run without
// windows, a compare begun beside the toolkit's start) the work runs on a std::thread.
void SetToolkitThreadsReady(bool bReady);

// The toolkit keeps a record for every thread that asks its log anything (a wxLogNull, a stream's own error
// message) and frees it only when one of its own threads ends: work that does so on a std::thread started per
// job would leave one record behind for each job for the rest of the run. This thread is used as a std::thread
// would be.
class ToolkitThread {
public:
    ToolkitThread() = default;
    // Starts `work` at once; throws std::system_error, as std::thread does, when the system gives no thread.
    explicit ToolkitThread(std::function<void()> work);
    ToolkitThread(ToolkitThread&& other) noexcept;
    // Waits for the thread held before.
    ToolkitThread& operator=(ToolkitThread&& other) noexcept;
    // Waits for the thread: none is left running unwatched.
    ~ToolkitThread();
    ToolkitThread(const ToolkitThread&) = delete;
    ToolkitThread& operator=(const ToolkitThread&) = delete;

    bool joinable() const { return m_thread != nullptr || m_plain.joinable(); }
    // Waits until the work has ended; does nothing when no thread is held.
    void join();

private:
    class Runner;
    Runner* m_thread = nullptr;
    std::thread m_plain;
};

} // namespace vd
