// Progress and stop test of one long engine step, cheap enough to call once per line.
#pragma once

#include <cstdint>
#include <optional>

#include <wx/string.h>

#include "foundation/threads/ProgressData.h"

namespace vd {
class SessionContext;
}

// One step of a compare, reported through the session's progress record under its caption; a stop
// of this session (and of no other) ends it. The progress record is asked every kCheckEvery steps,
// not at every line.
class DiffProgress {
public:
    // caption: the untranslated text (marked with wxTRANSLATE); it is translated only when shown.
    // bOwnRecord false: a step run many times inside a larger one (the word items of two lines) keeps no
    // progress record of its own and only tests for a stop.
    DiffProgress(vd::SessionContext* session, bool bShow, const char* caption, std::uint64_t total,
                 bool bOwnRecord = true);

    // Sets the position; false when this session has been stopped.
    bool Step(std::uint64_t pos)
    {
        m_pos = pos;
        if (++m_calls < kCheckEvery)
            return !m_stopped;
        m_calls = 0;
        return TestAborted();
    }
    // Reports the position and tests for a stop at once.
    bool TestAborted();
    void SetComplete();
    void SetAborted();
    unsigned Status() const { return m_status; }

private:
    // Asking the progress record costs a look at shared state; a few thousand lines between asks keep it
    // off the hot path.
    static constexpr unsigned kCheckEvery = 4096;

    vd::SessionContext* m_session;
    std::optional<progressData> m_progress;
    int m_sessionAbort = 0; // the abort states at the start, for a step without a record
    int m_appAbort = 0;
    unsigned m_calls = 0;
    bool m_stopped = false;
    unsigned m_status = 0;
    std::uint64_t m_pos = 0;
};
