// The result information text: names section and the summary of each compared pair or of the tables.
#include "session/DiffInfo.h"

#include <wx/intl.h>

#include "foundation/compare/CompareMode.h"
#include "model/MainTextWrapper.h"
#include "model/Result.h"
#include "session/CompareSession.h"
#include "table/TableMode.h"

namespace {

std::wstring T(const char* text) { return wxGetTranslation(text).ToStdWstring(); }

std::wstring NamesSection(const vdSessionDetails& d)
{
    const bool folder = d.IsDSModes();
    const char* labels[3] = {folder ? "First folder name: " : "First file name: ",
                             folder ? "Second folder name: " : "Second file name: ",
                             folder ? "Third folder name: " : "Third file name: "};
    std::wstring out;
    for (int n = 1; n <= 3; ++n)
        if (d.IsFileNameSet(n))
            out += T(labels[n - 1]) + d.SelectFileName(static_cast<unsigned char>(n), 0) + L"\n";
    return out;
}

std::wstring PairSummary(const vdCompareSession& s, const char* heading, const CResult* result, unsigned char matchTable)
{
    CMainTextWrapper& tables = *s.GetTextMode()->GetMTW();
    const stDifferenceCounts diff = CountDifferences(result);
    std::wstring out = T(heading) + L"\n";
    if (diff.blocks == 0)
        out += T("The files are identical\n");
    out += std::to_wstring(tables.GetMatchCount(matchTable)) + T(" Line(s) match   ");
    out += std::to_wstring(diff.blocks) + T(" Block(s) diff   ");
    out += std::to_wstring(diff.lines1) + L" : " + std::to_wstring(diff.lines2) + T(" Line(s) diff");
    return out + L"\n\n";
}

// A table compare's summary: its rows as the lines of the text summary.
std::wstring TableSummary(const CTableMode& tm)
{
    const stDifferenceCounts diff = CountDifferences(tm.m_pResultRow.get());
    std::wstring out = T("Summary:") + L"\n";
    if (diff.blocks == 0 && CountDifferences(tm.m_pResultCol.get()).blocks == 0)
        out += T("The files are identical\n");
    const long long total1 = static_cast<long long>(tm.m_TableWrapper.GetRealRowCount(0));
    out += std::to_wstring(total1 - diff.lines1) + T(" Line(s) match   ");
    out += std::to_wstring(diff.blocks) + T(" Block(s) diff   ");
    out += std::to_wstring(diff.lines1) + L" : " + std::to_wstring(diff.lines2) + T(" Line(s) diff");
    return out + L"\n\n";
}

} // namespace

std::wstring GetDiffInfoString(const vdCompareSession& s, bool bAddNames)
{
    const vdSessionDetails* d = s.Details();
    if (!d)
        return {};
    std::wstring out = bAddNames ? NamesSection(*d) : std::wstring();
    if (d->m_bCannotOpen)
        return out + T("Cannot Open File(s)");
    out += L"\n";
    // A compare that failed says why; a stopped one says so. Neither says anything of the files.
    if (s.m_bCompareAborted.load() && !s.m_sCompareError.empty())
        return out + s.m_sCompareError + L"\n";
    const bool interrupted = s.m_bCompareAborted.load() || d->m_bSessionProgressAborted;
    if (const CTableMode* table = d->GetTableMode(); table && d->GetCompareMode() == VD_MODE_TABLE) {
        if (interrupted || d->m_bCompareNothing || !table->m_pResultRow)
            return out + T(interrupted ? "Comparison interrupted" : "Nothing to compare") + L"\n";
        return out + TableSummary(*table);
    }
    const vdTextCompareTarget* text = s.GetTextMode();
    if (!text || !text->GetMTW() || !text->GetMTW()->GetInited() || interrupted || d->m_bCompareNothing)
        return out + T(interrupted ? "Comparison interrupted" : "Nothing to compare") + L"\n";
    const bool three = d->GetCompareMode() == VD_MODE_TEXT_3WAY && d->IsFileNameSet(3);
    if (d->IsFileNameSet(1) && d->IsFileNameSet(2))
        out += PairSummary(s, three ? "Summary for 1 <--> 2:" : "Summary:", text->GetResult12(), 0);
    if (three && d->IsFileNameSet(2))
        out += PairSummary(s, "Summary for 2 <--> 3:", text->GetResult23(), 3);
    return out;
}
