// A joinable worker on one of the toolkit's own threads (which frees the toolkit's record of it as it ends) once
// those can be had.
#include "foundation/threads/ToolkitThread.h"

#include <atomic>
#include <system_error>
#include <utility>

#include <wx/thread.h>

namespace vd {

namespace {

// Runs one piece of work on a joinable thread: a plain std::thread while this flag is false, a
// Runner on the toolkit's thread class once it is true. The constructor alone reads the flag, so
// changing it leaves existing workers as they are. At most one of m_plain and m_thread holds a
// worker, and join waits for whichever does.
std::atomic<bool> g_toolkitThreads{false};

} // namespace

void SetToolkitThreadsReady(bool bReady) { g_toolkitThreads.store(bReady); }

class ToolkitThread::Runner : public wxThread {
public:
    explicit Runner(std::function<void()> work) : wxThread(wxTHREAD_JOINABLE), m_work(std::move(work)) {}

protected:
    ExitCode Entry() override
    {
        m_work();
        return nullptr;
    }

private:
    std::function<void()> m_work;
};

ToolkitThread::ToolkitThread(std::function<void()> work)
{
    if (!g_toolkitThreads.load()) {
        m_plain = std::thread(std::move(work));
        return;
    }
    auto* thread = new Runner(std::move(work));
    // A Runner that did not start is still owned here. The failure is thrown as std::system_error,
    // the type std::thread uses, so callers handle one error for both kinds.
    if (thread->Run() != wxTHREAD_NO_ERROR) {
        delete thread;
        throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again),
                                "no thread for the work");
    }
    m_thread = thread;
}

ToolkitThread::ToolkitThread(ToolkitThread&& other) noexcept
    : m_thread(std::exchange(other.m_thread, nullptr)), m_plain(std::move(other.m_plain))
{
}

ToolkitThread& ToolkitThread::operator=(ToolkitThread&& other) noexcept
{
    if (this != &other) {
        // Move-assigning over a joinable std::thread would end the process, and overwriting
        // m_thread would lose its Runner.
        join();
        m_thread = std::exchange(other.m_thread, nullptr);
        m_plain = std::move(other.m_plain);
    }
    return *this;
}

ToolkitThread::~ToolkitThread() { join(); }

void ToolkitThread::join()
{
    if (m_plain.joinable())
        m_plain.join();
    if (!m_thread)
        return;
    m_thread->Wait(wxTHREAD_WAIT_BLOCK);
    // A joinable wxThread does not delete itself. Clearing the pointer lets the destructor call
    // join again harmlessly.
    delete m_thread;
    m_thread = nullptr;
}

} // namespace vd
