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

// A counter line: the label and the count of each side (three in a three-way compare); empty when all are 0.
std::wstring SideLine(const std::wstring& label, int side1, int side2, int side3, bool threeWay)
{
    if (!side1 && !side2 && !(threeWay && side3))
        return {};
    std::wstring line = label + L": " + std::to_wstring(side1) + L"  " + std::to_wstring(side2);
    if (threeWay)
        line += L"  " + std::to_wstring(side3);
    return line + L"\n";
}

// The folder compare's summary: files, then folders, by state and side, from the counters of the compared root.
std::wstring FolderSummary(const vdSessionDetails& d)
{
    const auto& n = d.m_pnNumFilesD3M;
    const bool threeWay = d.GetCompareMode() == VD_MODE_FOLDER_3WAY;
    // The per-side counters start at slot; "Different Permissions" and "Content Different" stay untranslated.
    const auto sides = [&](const std::wstring& label, std::size_t slot) {
        return SideLine(label, n[slot], n[slot + 1], n[slot + 2], threeWay);
    };
    const auto only = [&](std::size_t slot) {
        std::wstring out;
        const char* labels[3] = {"First Only", "Second Only", "Third Only"};
        for (int k = 0; k < 3; ++k)
            if (d.IsFileNameSet(k + 1) && (k < 2 || threeWay) && n[slot + static_cast<std::size_t>(k)])
                out += T(labels[k]) + L": " + std::to_wstring(n[slot + static_cast<std::size_t>(k)]) + L"\n";
        return out;
    };
    std::wstring out = L"\n" + T("Files:") + L"\n";
    out += sides(T("Identical"), 9);
    out += SideLine(T("Different"), n[3] + n[6], n[4] + n[7], n[5] + n[8], threeWay);
    out += sides(L"Different Permissions", 21);
    out += sides(L"Content Different", 27);
    out += only(0);
    out += L"\n" + T("Folders") + (d.GetRecursy(-1) ? L"  (recursive):" : L":") + L"\n";
    out += sides(T("Identical folders"), 39);
    out += sides(T("Different folders"), 42);
    out += sides(T("Same Name, Content Not Compared"), 48);
    out += sides(L"Different Permissions", 51);
    out += only(30);
    return out;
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
    if (d->IsDSModes()) {
        if (interrupted || d->m_bCompareNothing || !d->GetDirModes())
            return out + T(interrupted ? "Comparison interrupted" : "Nothing to compare") + L"\n";
        return out + FolderSummary(*d);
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
