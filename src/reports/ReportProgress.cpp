// Progress and stop of the row walk of a long report.
#include "reports/ReportProgress.h"

#include <wx/intl.h>

#include "foundation/services/SessionContext.h"

namespace {

constexpr unsigned kProgressComplete = 2;
constexpr unsigned kProgressAborted = 5;

// A page's caption is the last part of its save command's text, as its status-bar text is; a plain-text report
// is named as its save dialog is, the text reports after a folder report as their own operation.
wxString SaveCaption(vdReportKind kind)
{
    if (kind == vdReportKind::PlainText)
        return _("Save plain text result");
    if (kind == vdReportKind::TextOutput)
        return _("Create text output");
    const wxString text = _("Save HTML report of compare results\nSave &HTML result...\rSave HTML result");
    const int cut = text.Find('\r', true);
    return cut == wxNOT_FOUND ? text : text.Mid(static_cast<std::size_t>(cut) + 1);
}

} // namespace

vdReportProgress::vdReportProgress(const vd::SessionContext* session, std::uint64_t rows, vdReportKind kind,
                                   bool shown)
    : m_session(session)
{
    if (!session || !shown || rows == 0)
        return;
    m_progress.emplace(session->GetSessionId(), session->SessionAbortState());
    m_progress->SetInitData(rows, SaveCaption(kind), 1, session->ForbidAnyProgresses());
}

vdReportProgress::~vdReportProgress()
{
    if (m_progress)
        m_progress->SetComplete(m_stopped ? kProgressAborted : kProgressComplete);
}

bool vdReportProgress::Next()
{
    ++m_row;
    if (!m_progress || m_stopped)
        return !m_stopped;
    m_stopped = !m_progress->setIncrement(m_row, m_session->SessionAbortState(), false, nullptr);
    return !m_stopped;
}
