// Work of the start begun on a thread of its own, so that the window thread finds it done where it needs it.
#pragma once

#include <thread>

class StartThread {
public:
    StartThread(const char* name, void (*work)()) : m_name(name), m_work(work) {}
    StartThread(const StartThread&) = delete;
    StartThread& operator=(const StartThread&) = delete;
    ~StartThread() { Finish(); }

    // Begins the work; nothing when it was begun already. With no thread to be had, the work is left to where
    // its result is first needed, as it was before it was begun ahead.
    void Begin();
    // Waits until the work is done; at once when it is, or was never begun.
    void Finish();

private:
    const char* m_name;
    void (*m_work)();
    std::thread m_thread;
};
