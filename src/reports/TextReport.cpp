// The report dispatcher: opens the file, then header, body, footer and the session's result information.
#include "reports/TextReport.h"

#include <memory>

#include <wx/file.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>

#include "config/Config.h"
#include "foundation/compare/CompareMode.h"
#include "model/MainTextWrapper.h"
#include "reports/ReportFile.h"
#include "reports/ReportHeader.h"
#include "reports/TextReportLines.h"
#include "session/CompareSession.h"
#include "session/DiffInfo.h"

namespace {

// Mode 3 needs the text controller, mode 4 its three-way data too.
bool HasReportData(const vdCompareSession& s)
{
    const vdSessionDetails* d = s.Details();
    if (!d)
        return false;
    const int mode = d->GetCompareMode();
    if (mode != VD_MODE_TEXT && mode != VD_MODE_TEXT_3WAY)
        return false;
    const vdTextCompareTarget* text = s.GetTextMode();
    return text && text->GetMTW() && text->GetMTW()->GetInited();
}

void WriteHeaderLines(const vdSessionDetails& d, wxFile& file, int selector)
{
    auto records = std::make_unique<ReportHeaderRecords>();
    GetStrHeaderOrFooter(d, selector, -1, -1, *records, true);
    for (const stHeaderFooter& r : *records)
        if (r.bDataSet)
            WriteResFile(&file, korta_util::GetAlignedString(kReportLineWidth, &r) + "\n");
}

// Append mode opens an existing file at its end and creates a missing one; otherwise the file is replaced.
bool OpenReport(vdSessionDetails& d, const wxString& name, wxFile& file)
{
    if (d.m_bOutResultAppendMode) {
        const bool opened = wxFileName::FileExists(name) ? file.Open(name, wxFile::write_append)
                                                         : file.Create(name, false, wxS_DEFAULT);
        if (!opened) {
            d.m_bOutResultAppendMode = false;
            return false;
        }
        // The new report starts on a line of its own.
        WriteResFile(&file, "\n");
        return true;
    }
    return file.Create(name, true, wxS_DEFAULT);
}

} // namespace

bool SaveResToFile(vdCompareSession& session, const wxString& sResName, int nShowID, int bPrevView,
                   std::wstring* psError)
{
    const auto fail = [psError](const wxString& why) {
        if (psError)
            *psError = why.ToStdWstring();
        return false;
    };
    vdSessionDetails* d = session.GetSessionDetails();
    if (!HasReportData(session))
        return fail(_("Nothing to compare"));
    wxFile file;
    {
        wxLogNull quiet; // the caller says why; the toolkit's own log box must not show
        if (!OpenReport(*d, sResName, file))
            return fail(_("Cannot open temp file"));
    }
    const vdConfig& config = *vdConfig::Instance();
    if (!bPrevView) {
        WriteHeaderLines(*d, file, kReportHeader);
        if (!config.DisableHeaderSparator())
            AddLineToResFile(&file, kReportLineWidth);
    }
    const int show = nShowID < 0 ? d->GetTextShowMode() : nShowID;
    SaveResToFile_Old(session, &file, static_cast<unsigned int>(show));
    const std::wstring summary = GetDiffInfoString(session, false);
    if (!bPrevView) {
        const bool footerRuler = !config.DisableFooterSparator();
        if (footerRuler)
            AddLineToResFile(&file, kReportLineWidth);
        WriteHeaderLines(*d, file, kReportFooter);
        if (!footerRuler && !summary.empty())
            AddLineToResFile(&file, kReportLineWidth);
    }
    if (!summary.empty()) {
        WriteResFile(&file, summary);
        AddLineToResFile(&file, kReportLineWidth);
    }
    if (!file.Close())
        return fail(_("Cannot close temp file"));
    return true;
}
