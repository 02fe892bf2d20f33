// Start work on threads of their own.
#include "app/ui/StartThread.h"

#include <pthread.h>

#include <system_error>

#include "foundation/system/HeapThresholds.h"

void StartThread::Begin()
{
    if (m_thread.joinable())
        return;
    try {
        m_thread = std::thread([name = m_name, work = m_work] {
            pthread_setname_np(pthread_self(), name);
            work();
            vd::ReleaseEndingThreadHeap();
        });
    } catch (const std::system_error&) {
        // Left undone here: whoever needs the result does the work then.
    }
}

void StartThread::Finish()
{
    if (m_thread.joinable())
        m_thread.join();
}
