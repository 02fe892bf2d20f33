// The abort flag and worker count of a search's receiving window.
#include "git/GitScanTarget.h"

#include <system_error>
#include <thread>
#include <utility>

int CGitScanTarget::UseThreadCounter(int iMode)
{
    std::lock_guard<std::mutex> lock(m_countLock);
    if (iMode == 0 && m_iThreadCount++ == 0)
        m_bFailureTold = false;
    else if (iMode == 1 && m_iThreadCount > 0)
        --m_iThreadCount;
    // Told before the waiters wake: once the count they wait for shows, the target may go.
    if (iMode == 0 || iMode == 1)
        ThreadCountChanged();
    m_countChanged.notify_all();
    return m_iThreadCount;
}

void CGitScanTarget::TellFailure(const std::wstring& reason)
{
    bool bWarn = true;
    {
        std::lock_guard<std::mutex> lock(m_countLock);
        if (m_iThreadCount > 0)
            bWarn = !std::exchange(m_bFailureTold, true);
    }
    // Told outside the lock: the window's hook waits for the main thread, which may be counting a worker.
    SearchFailed(reason, bWarn);
}

int CGitScanTarget::ThreadCount() const
{
    std::lock_guard<std::mutex> lock(m_countLock);
    return m_iThreadCount;
}

void CGitScanTarget::WaitForThreads()
{
    std::unique_lock<std::mutex> lock(m_countLock);
    m_countChanged.wait(lock, [this] { return m_iThreadCount == 0; });
}

CGitScanTarget::~CGitScanTarget()
{
    std::unique_lock<std::mutex> lock(m_countLock);
    m_countChanged.wait(lock, [this] { return m_iThreadCount == 0 && m_iStopsRunning == 0; });
}

void CGitScanTarget::AbortThread()
{
    {
        std::lock_guard<std::mutex> lock(m_countLock);
        ++m_iStopsRunning;
    }
    RunCountedStop();
}

void CGitScanTarget::AbortThreadAside()
{
    // Counted in before the thread exists: a destructor that came before the thread's first step would not wait.
    {
        std::lock_guard<std::mutex> lock(m_countLock);
        ++m_iStopsRunning;
    }
    try {
        std::thread([this] { RunCountedStop(); }).detach();
    } catch (const std::system_error&) {
        RunCountedStop();
    }
}

void CGitScanTarget::RunCountedStop()
{
    SetAborted(true);
    WaitForThreads();
    SetAborted(false);
    std::lock_guard<std::mutex> lock(m_countLock);
    --m_iStopsRunning;
    m_countChanged.notify_all();
}
