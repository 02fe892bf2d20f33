// Progress and stop test of one long engine step, cheap enough to call once per line.
#pragma once

#include <cstdint>

namespace vd {
class SessionContext;
}

// Remembers the application's and the session's abort states when created; a step reports a stop
// once either has changed since. The states are read every kCheckEvery steps, not at every line.
class DiffProgress {
public:
    DiffProgress(vd::SessionContext* session, bool bShow);

    // Sets the position; false when the user asked to stop.
    bool Step(std::uint64_t pos)
    {
        m_pos = pos;
        if (++m_calls < kCheckEvery)
            return !m_stopped;
        m_calls = 0;
        return TestAborted();
    }
    // Tests for a stop at once.
    bool TestAborted();
    void SetComplete() { m_status = 2; }
    void SetAborted() { m_status = 5; }
    unsigned Status() const { return m_status; }

private:
    // Reading the shared abort states costs a lock; a few thousand lines between reads keep it off the hot path.
    static constexpr unsigned kCheckEvery = 4096;

    vd::SessionContext* m_session;
    int m_appAbortState = 0;
    int m_sessionAbortState = 0;
    unsigned m_calls = 0;
    bool m_stopped = false;
    unsigned m_status = 0;
    std::uint64_t m_pos = 0;
};
