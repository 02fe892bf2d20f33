// Progress and stop of the row walk of a long report, a page or plain text.
#pragma once

#include <cstdint>
#include <optional>

#include "foundation/threads/ProgressData.h"

namespace vd {
class SessionContext;
}

// Above this many rows a report's body shows its progress and can be stopped; shorter ones end before a user
// could act on either.
constexpr std::uint64_t kReportProgressRows = 524288;

// The progress of one walk over a result's rows for its session, started for more than kReportProgressRows rows
// unless its caller decides. It ends as complete, or as aborted once a stop was seen; the rows written before
// the stop stay in the page, which is closed as usual.
// Which save the status bar names while the walk runs; TextOutput is the text reports that follow a folder report.
enum class vdReportKind { Page, PlainText, TextOutput };

class vdReportProgress {
public:
    vdReportProgress(const vd::SessionContext* session, std::uint64_t rows, vdReportKind kind = vdReportKind::Page)
        : vdReportProgress(session, rows, kind, rows > kReportProgressRows)
    {
    }
    // Without shown the walk neither shows progress nor stops.
    vdReportProgress(const vd::SessionContext* session, std::uint64_t rows, vdReportKind kind, bool shown);
    ~vdReportProgress();
    vdReportProgress(const vdReportProgress&) = delete;
    vdReportProgress& operator=(const vdReportProgress&) = delete;

    // Counts the row about to be written; false once the user has stopped the session's report.
    bool Next();
    bool Stopped() const { return m_stopped; }
    // A stop the walk saw itself: it ends as aborted too.
    void Stop() { m_stopped = true; }
    // The walk's bodies take one optionally: without it a walk always goes on.
    static bool Next(vdReportProgress* progress) { return !progress || progress->Next(); }

private:
    const vd::SessionContext* m_session;
    std::optional<progressData> m_progress;
    std::uint64_t m_row = 0;
    bool m_stopped = false;
};
