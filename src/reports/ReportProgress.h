// Progress and stop of the row walk of a long HTML report.
#pragma once

#include <cstdint>
#include <optional>

#include "foundation/threads/ProgressData.h"

namespace vd {
class SessionContext;
}

// Above this many rows a page's body shows its progress and can be stopped; shorter ones end before a user
// could act on either.
constexpr std::uint64_t kReportProgressRows = 524288;

// The progress of one walk over a result's rows for its session, started only for more than
// kReportProgressRows rows. It ends as complete, or as aborted once a stop was seen; the rows written before
// the stop stay in the page, which is closed as usual.
class vdReportProgress {
public:
    vdReportProgress(const vd::SessionContext* session, std::uint64_t rows);
    ~vdReportProgress();
    vdReportProgress(const vdReportProgress&) = delete;
    vdReportProgress& operator=(const vdReportProgress&) = delete;

    // Counts the row about to be written; false once the user has stopped the session's report.
    bool Next();
    bool Stopped() const { return m_stopped; }

private:
    const vd::SessionContext* m_session;
    std::optional<progressData> m_progress;
    std::uint64_t m_row = 0;
    bool m_stopped = false;
};
