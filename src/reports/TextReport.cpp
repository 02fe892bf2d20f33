// The report dispatcher: opens the file, then header, body, footer and the session's result information.
#include "reports/TextReport.h"

#include <algorithm>
#include <cstdint>

#include <wx/intl.h>

#include "config/Config.h"
#include "foundation/compare/CompareMode.h"
#include "model/MainTextWrapper.h"
#include "foundation/services/AppServices.h"
#include "reports/DiffInContextReport.h"
#include "reports/FolderPairReports.h"
#include "reports/FolderReport.h"
#include "reports/OneSideReport.h"
#include "reports/SideBySideReport.h"
#include "reports/TableReport.h"
#include "reports/ReportFile.h"
#include "reports/ReportHeader.h"
#include "reports/ReportProgress.h"
#include "reports/TextReportLines.h"
#include "session/CompareSession.h"
#include "session/DiffInfo.h"
#include "table/TableMode.h"
#include "table/TableWrapper.h"

namespace {

// Text and Git modes need their compared lines, mode 8 the compared tables, folder modes their result; a
// binary report is its summary alone, which tells a missing result itself.
bool HasReportData(const vdCompareSession& s)
{
    const vdSessionDetails* d = s.Details();
    if (!d)
        return false;
    const int mode = d->GetCompareMode();
    if (mode == VD_MODE_TABLE)
        return ReportTable(s) != nullptr;
    if (d->IsDSModes())
        return FolderReportOf(s).modes != nullptr;
    if (korta_util::IsBSModes(mode))
        return true;
    if (mode != VD_MODE_TEXT && mode != VD_MODE_TEXT_3WAY && mode != VD_MODE_GIT)
        return false;
    const vdTextCompareTarget* text = s.GetTextMode();
    return text && text->GetMTW() && text->GetMTW()->GetInited();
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

// The side a one-side table report writes: the table controller's active grid.
int TableActiveSide(const vdSessionDetails& d)
{
    const CTableMode* tm = d.GetTableMode();
    return tm && tm->m_nActiveView == 2 ? 2 : 1;
}

// The body in the chosen layout: a table session's rows or a text session's lines. A long body shows its
// progress and a stop ends it after the lines written so far; the report is then closed as usual.
void WriteBody(const vdCompareSession& session, vdReportFile& file, TextReportLayout layout, unsigned int shown,
               const stReportView& view)
{
    const vdSessionDetails& d = *session.Details();
    if (d.GetCompareMode() == VD_MODE_TABLE) {
        const CTableWrapper* table = ReportTable(session);
        vdReportProgress progress(&session, static_cast<std::uint64_t>(std::max(table->GetVirtualRowCount(), 0)),
                                  vdReportKind::PlainText);
        switch (layout) {
        case TextReportLayout::OneSide:
            OnlyForOneFrameResultTable(session, &file, shown, TableActiveSide(d), &progress);
            break;
        case TextReportLayout::InContext: DifferencesInContextTable(session, &file, shown, &progress); break;
        case TextReportLayout::SideBySide:
            SaveResToFile_NewTable(session, &file, shown, kSideBySideWidth, &progress);
            break;
        default: SaveResToFile_OldTable(session, &file, shown, &progress); break;
        }
        return;
    }
    const bool three = d.GetCompareMode() == VD_MODE_TEXT_3WAY;
    vdReportProgress progress(&session, TextReportRowCount(*session.GetTextMode()->GetMTW(), three),
                              vdReportKind::PlainText);
    switch (layout) {
    case TextReportLayout::OneSide: OnlyForOneFrameResult(session, &file, shown, view, &progress); break;
    case TextReportLayout::InContext: DifferencesInContext(session, &file, shown, &progress); break;
    case TextReportLayout::SideBySide:
        SaveResToFile_New(session, &file, shown, three ? kSideBySideWidth3 : kSideBySideWidth, view.viewMode,
                          &progress);
        break;
    default: SaveResToFile_Old(session, &file, shown, nullptr, &progress); break;
    }
}

// What stands between a report's body and its summary.
enum class ReportEnd {
    SummaryOnly,    // a preview, or a one-side text body with its own footer
    Footer,         // a ruler and the footer block
    FolderOneFrame, // a ruler and an empty line: the one-frame layout has no footer block for a folder table
    TextResults,    // an empty line: the text reports of the pairs follow instead of a footer
};

// The footer block or what stands in its place, and the summary, each closed by a ruler of the body's width: none
// when the folder table shows no column. A compare that keeps text results ends with its rules.
void WriteReportEnd(const vdCompareSession& session, vdReportFile& file, int ruler, ReportEnd end)
{
    const vdConfig& config = *vdConfig::Instance();
    const bool footerRuler = !config.DisableFooterSparator();
    const std::wstring summary = GetDiffInfoString(session, false);
    switch (end) {
    case ReportEnd::TextResults: WriteResFile(&file, "\n"); break;
    case ReportEnd::Footer:
        if (footerRuler)
            AddLineToResFile(&file, ruler);
        WriteHeaderOrFooter(*session.Details(), file, kReportFooter);
        if (!footerRuler && !summary.empty())
            AddLineToResFile(&file, ruler);
        break;
    case ReportEnd::FolderOneFrame:
        AddLineToResFile(&file, ruler);
        if (!summary.empty())
            WriteResFile(&file, "\n");
        break;
    case ReportEnd::SummaryOnly: break;
    }
    if (!summary.empty()) {
        WriteResFile(&file, summary);
        AddLineToResFile(&file, ruler);
    }
    if (end == ReportEnd::TextResults && footerRuler)
        AddLineToResFile(&file, ruler);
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
    const bool folder = d->IsDSModes();
    if (frame) {
        WriteHeaderOrFooter(*d, file, kReportHeader);
        // A folder table brings rules of its own width.
        if (!folder && !config.DisableHeaderSparator())
            AddLineToResFile(&file, kReportLineWidth);
    }
    int ruler = kReportLineWidth;
    stFolderReport rows;
    if (folder) {
        rows = FolderReportOf(session);
        if (nShowID >= 0)
            rows.filter = nShowID;
        ruler = WriteFolderReportTable(rows, file);
    } else if (!korta_util::IsBSModes(d->GetCompareMode())) {
        const bool table = d->GetCompareMode() == VD_MODE_TABLE;
        const int show = nShowID >= 0 ? nShowID : table ? d->GetTableShowMode(-1) : d->GetTextShowMode();
        WriteBody(session, file, layout, static_cast<unsigned int>(show), view);
    }
    const bool textResults = folder && FolderReportKeepsTextResults(rows);
    // A folder result without a row to show has its header alone.
    const bool rowsShown = !folder || FirstShownFolderRow(rows) != nullptr;
    if (rowsShown) {
        const ReportEnd end = textResults                                    ? ReportEnd::TextResults
                              : frame                                        ? ReportEnd::Footer
                              : folder && layout == TextReportLayout::OneSide ? ReportEnd::FolderOneFrame
                                                                             : ReportEnd::SummaryOnly;
        WriteReportEnd(session, file, ruler, end);
    }
    // Text the chosen encoding cannot hold is its own whole message: it tells the user what to change.
    if (!file.Commit())
        return fail(file.TextFailed() ? file.Error() : _("Cannot close temp file") + " (" + file.Error() + ")");
    // Each differing text pair's own report follows the table, appended to the file; a table without a column
    // still has its pairs.
    if (textResults && rowsShown && vd::FolderPairsOnDisk(*d))
        vd::AppendFolderPairReports(rows, sResName);
    return true;
}
