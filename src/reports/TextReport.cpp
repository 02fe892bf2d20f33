// The report dispatcher: opens the file, then header, body, footer and the session's result information.
#include "reports/TextReport.h"

#include <memory>

#include <wx/intl.h>

#include "config/Config.h"
#include "foundation/compare/CompareMode.h"
#include "model/MainTextWrapper.h"
#include "foundation/services/AppServices.h"
#include "reports/DiffInContextReport.h"
#include "reports/OneSideReport.h"
#include "reports/SideBySideReport.h"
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

void WriteHeaderLines(const vdSessionDetails& d, vdReportFile& file, int selector)
{
    auto records = std::make_unique<ReportHeaderRecords>();
    GetStrHeaderOrFooter(d, selector, -1, -1, *records, true);
    for (const stHeaderFooter& r : *records)
        if (r.bDataSet)
            WriteResFile(&file, korta_util::GetAlignedString(kReportLineWidth, &r) + "\n");
}

// Append mode adds to the end of an existing file and makes a missing one; otherwise the file is replaced.
bool OpenReport(vdSessionDetails& d, const wxString& name, vdReportFile& file)
{
    if (!file.Open(name, d.m_bOutResultAppendMode)) {
        d.m_bOutResultAppendMode = false;
        return false;
    }
    // An appended report starts on a line of its own.
    if (d.m_bOutResultAppendMode)
        WriteResFile(&file, "\n");
    return true;
}

} // namespace

TextReportLayout ChosenTextLayout()
{
    if (const vd::AppServices* app = vd::GetAppServices())
        return app->m_bOFOResult   ? TextReportLayout::OneSide
               : app->m_bDICResult ? TextReportLayout::InContext
               : app->m_bSBSResult ? TextReportLayout::SideBySide
                                   : TextReportLayout::Classic;
    // Without the program's settings loaded (a report run), the stored output format.
    switch (vdConfig::Instance()->OutputFormat()) {
    case 0: return TextReportLayout::SideBySide;
    case 1: return TextReportLayout::InContext;
    case 2: return TextReportLayout::OneSide;
    default: return TextReportLayout::Classic;
    }
}

bool SaveResToFile(vdCompareSession& session, const wxString& sResName, int nShowID, int bPrevView,
                   std::wstring* psError, const stReportView& view)
{
    const auto fail = [psError](const wxString& why) {
        if (psError)
            *psError = why.ToStdWstring();
        return false;
    };
    vdSessionDetails* d = session.GetSessionDetails();
    if (!HasReportData(session))
        return fail(_("Nothing to compare"));
    vdReportFile file;
    if (!OpenReport(*d, sResName, file))
        return fail(_("Cannot open temp file") + " (" + file.Error() + ")");
    const vdConfig& config = *vdConfig::Instance();
    const TextReportLayout layout = ChosenTextLayout();
    // The one-side body writes the header and footer of its own file.
    const bool frame = !bPrevView && layout != TextReportLayout::OneSide;
    if (frame) {
        WriteHeaderLines(*d, file, kReportHeader);
        if (!config.DisableHeaderSparator())
            AddLineToResFile(&file, kReportLineWidth);
    }
    const int show = nShowID < 0 ? d->GetTextShowMode() : nShowID;
    const auto shown = static_cast<unsigned int>(show);
    switch (layout) {
    case TextReportLayout::OneSide: OnlyForOneFrameResult(session, &file, shown, view); break;
    case TextReportLayout::InContext: DifferencesInContext(session, &file, shown); break;
    case TextReportLayout::SideBySide:
        SaveResToFile_New(session, &file, shown,
                          d->GetCompareMode() == VD_MODE_TEXT_3WAY ? kSideBySideWidth3 : kSideBySideWidth, view.viewMode);
        break;
    default: SaveResToFile_Old(session, &file, shown); break;
    }
    const std::wstring summary = GetDiffInfoString(session, false);
    if (frame) {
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
    if (!file.Commit())
        return fail(_("Cannot close temp file") + " (" + file.Error() + ")");
    return true;
}
