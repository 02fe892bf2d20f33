// The result information text: names section and the summary of each compared pair or of the tables.
#include "session/DiffInfo.h"

#include <vector>

#include <wx/intl.h>

#include "foundation/compare/CompareMode.h"
#include "engines/BinaryComparator.h"
#include "engines/BinaryFile.h"
#include "model/MainTextWrapper.h"
#include "model/Result.h"
#include "session/CompareSession.h"
#include "table/TableMode.h"
#include "table/TableShownItems.h"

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

// The counts a show filter leaves: just differences drops the match count, just matching the difference counts.
std::wstring PairSummary(const vdCompareSession& s, const char* heading, const CResult* result, unsigned char matchTable,
                         int show)
{
    CMainTextWrapper& tables = *s.GetTextMode()->GetMTW();
    const stDifferenceCounts diff = CountDifferences(result);
    std::wstring out = T(heading) + L"\n";
    if (diff.blocks == 0)
        out += T("The files are identical\n");
    if (show != 1)
        out += std::to_wstring(tables.GetMatchCount(matchTable)) + T(" Line(s) match   ");
    if (show != 2) {
        out += std::to_wstring(diff.blocks) + T(" Block(s) diff   ");
        out += std::to_wstring(diff.lines1) + L" : " + std::to_wstring(diff.lines2) + T(" Line(s) diff");
    }
    // A Git session's first pair tells its conflicts on the same line.
    if (matchTable == 0 && s.Details()->GetCompareMode() == VD_MODE_GIT)
        out += s.GetTextMode()->GetGitConflictsSummary();
    return out + L"\n\n";
}

// A table compare's summary as the page's value cells: matching rows and columns, the row and column blocks,
// the rows and columns in them. Differing rows and columns only (show bits 1 and 2) drop the match counts;
// matching rows and columns only (4 and 8) the rest. Counts the loaded tables cannot give read "N/A".
std::vector<std::wstring> TableSummaryCells(const vdSessionDetails& d, const CTableMode& tm, int show)
{
    const stTableBlockCounts& n = tm.GetBlockCounts();
    std::vector<std::wstring> cells;
    // No row differs, yet the tables are not as long as each other (rows left out of the compare): the
    // counts would not show it, their lengths do.
    if (n.rowBlocks == 0 && tm.m_LineCnt1 != tm.m_LineCnt2) {
        cells.push_back(T("Nothing to compare") + L"\n");
        cells.push_back(T(" Lines count in the first file  ") + std::to_wstring(tm.m_LineCnt1) + L"\n");
        cells.push_back(T(" Lines count in the second file  ") + std::to_wstring(tm.m_LineCnt2) + L"\n");
        return cells;
    }
    const bool inited =
        d.IsFileNameSet(1) && tm.m_pF1 && d.IsFileNameSet(2) && tm.m_pF2 && tm.m_TableWrapper.IsInited();
    const auto count = [inited](long long v) { return inited ? std::to_wstring(v) : std::wstring(L"N/A"); };
    // Both lists count: a column one side lacks leaves every row matching, and such tables are not identical.
    if (n.rowBlocks == 0 && n.columnBlocks == 0)
        cells.push_back(T("The files are identical\n"));
    const auto all = [show](int bits) { return (show & bits) == bits; };
    if (!all(vd::kTableShowDiffRows | vd::kTableShowDiffColumns)) {
        const long long rows1 = static_cast<long long>(tm.m_TableWrapper.GetRealRowCount(0));
        const long long columns1 = tm.m_TableWrapper.GetRealColumnCount(0);
        cells.push_back(count(rows1 - n.rows1) + T(" Row(s) match   ") + count(columns1 - n.columns1) +
                        T(" Column(s) match   "));
    }
    if (!all(vd::kTableShowMatchRows | vd::kTableShowMatchColumns)) {
        cells.push_back(count(n.rowBlocks) + T(" Row block(s) diff   ") + count(n.columnBlocks) +
                        T(" Column block(s) diff   "));
        cells.push_back(count(n.rows1) + L" : " + count(n.rows2) + T(" Row(s) diff ") + count(n.columns1) + L" : " +
                        count(n.columns2) + T(" Columns(s) diff"));
    }
    return cells;
}

// The compared tables of a table session with a result to sum up; null when it was stopped or compared nothing.
const CTableMode* SummedTables(const vdCompareSession& s, bool interrupted)
{
    const vdSessionDetails* d = s.Details();
    const CTableMode* table = d ? d->GetTableMode() : nullptr;
    if (!table || d->GetCompareMode() != VD_MODE_TABLE || interrupted || d->m_bCompareNothing || !table->m_pResultRow)
        return nullptr;
    return table;
}

// The bytes of each side in difference blocks, the equal bytes and each file's size; "N/A" for a count the
// inputs do not give. Two files without a difference are identical; a result that is not there says why. Each
// line ends with nl; a page's form (value given) heads the counts and opens a value cell before each further one.
std::wstring BinarySummary(const vdSessionDetails& d, bool interrupted, const std::wstring& nl,
                          const std::wstring& value)
{
    const vdxBinaryFile* files[2] = {d.GetBinaryFile(1), d.GetBinaryFile(2)};
    const bool named[2] = {d.IsFileNameSet(1) != 0, d.IsFileNameSet(2) != 0};
    const bool both = named[0] && files[0] && named[1] && files[1];
    std::int64_t d1 = 0, d2 = 0;
    CBinaryComparator::CountDifferingBytes(d.GetResult(), d1, d2);
    if (both && (!d.GetBinaryResultWrapper() || interrupted))
        return T(interrupted ? "Comparison interrupted" : "Nothing to compare") + nl;
    if (both && d1 == 0 && d2 == 0)
        return T("The files are identical\n") + nl;
    const auto count = [](bool known, std::int64_t n) { return known ? std::to_wstring(n) : std::wstring(L"N/A"); };
    const CBinaryComparator* cmp = d.GetBinaryComparator();
    const auto size = [&](int side) {
        const vdxBinaryFile* f = files[side];
        return count(named[side] && f, f ? static_cast<std::int64_t>(f->OpenSize()) : 0);
    };
    const std::wstring head = value.empty() ? std::wstring() : T("Summary:") + nl + value;
    return head + count(both, d1) + L" : " + count(both, d2) + T(" Byte(s) diff   ") + nl + value +
           count(named[0] && named[1] && cmp, cmp ? cmp->GetEqualBytesCount() : 0) + T(" Byte(s) match   ") + nl +
           value + size(0) + L" : " + size(1) + T(" Byte(s) total   ") + nl;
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
    // Files named alike whose contents could not be compared belong to a line too.
    out += sides(T("Same Name, Content Not Compared"), 18);
    out += only(0);
    out += L"\n" + T("Folders") + (d.GetRecursy(-1) ? L"  (recursive):" : L":") + L"\n";
    out += sides(T("Identical folders"), 39);
    // A folder holding files of equal time but other content carries the content-different verdict (57-59)
    // rather than the different one (42-44); it is a folder that differs all the same.
    out += SideLine(T("Different folders"), n[42] + n[57], n[43] + n[58], n[44] + n[59], threeWay);
    out += sides(T("Same Name, Content Not Compared"), 48);
    out += sides(L"Different Permissions", 51);
    out += only(30);
    return out;
}

// Folder hide bits in the order their items are listed; 4 has no item of its own.
struct FolderHideItem {
    int bit;
    const char* label;
};
constexpr FolderHideItem kFolderHideItems[] = {
    {8, "Hide files common to both frames"},
    {16, "Hide files unique to a single frame"},
    {32, "Hide folders where content is exactly the same"},
    {64, "Hide folders where content is different"},
    {128, "Hide folders common to both frames"},
    {256, "Hide folders unique to a single frame"},
    {2, "Hide different files"},
    {1, "Hide files where content is exactly the same"},
};
constexpr FolderHideItem kTableShowItems[] = {
    {2, "Different columns"}, {1, "Different rows"}, {8, "Matching columns"}, {4, "Matching rows"}};

std::wstring Join(const std::vector<std::wstring>& items, const std::wstring& separator)
{
    std::wstring out;
    for (const std::wstring& item : items)
        out += (out.empty() ? L"" : separator) + item;
    return out;
}

std::wstring LineCount(const char* label, int lines)
{
    std::wstring text = T(label);
    const std::wstring mark = L"%LINENUM%";
    for (std::size_t at = text.find(mark); at != std::wstring::npos; at = text.find(mark, at))
        text.replace(at, mark.size(), std::to_wstring(lines));
    return text;
}

} // namespace

int ReportShowMode(const vdCompareSession& s)
{
    const vdSessionDetails* d = s.Details();
    if (!d)
        return 0;
    if (d->m_iOutput && d->m_nOutPutShowModes >= 0)
        return d->m_nOutPutShowModes;
    switch (d->GetCompareMode()) {
    case VD_MODE_TABLE: return d->GetTableShowMode(-1);
    case VD_MODE_BINARY_FAST:
    case VD_MODE_BINARY_SMART: return d->GetBinShowMode();
    default: return d->IsDSModes() ? d->GetFilterDirHide(-1) : d->GetTextShowMode();
    }
}

bool GetDiffInfoReportTypeSection(const vdCompareSession& s, std::wstring& sOut, int iDiffShowMode,
                                  const std::wstring& sNewLine)
{
    sOut.clear();
    const vdSessionDetails* d = s.Details();
    if (!d)
        return false;
    const std::wstring all = T("All (Matching and Differences)");
    std::vector<std::wstring> items;
    if (d->IsDSModes()) {
        if (iDiffShowMode == kFolderJustMatching)
            items.push_back(T("Just Matching"));
        else if (iDiffShowMode == kFolderJustDifferences)
            items.push_back(T("Just Differences"));
        else
            for (const FolderHideItem& item : kFolderHideItems)
                if (iDiffShowMode & item.bit)
                    items.push_back(T(item.label));
        if (items.empty())
            items.push_back(all);
    } else if (d->GetCompareMode() == VD_MODE_TABLE && d->GetTableMode()) {
        if (iDiffShowMode == 0)
            items.push_back(all);
        for (const FolderHideItem& item : kTableShowItems)
            if (iDiffShowMode & item.bit)
                items.push_back(T(item.label));
    } else {
        items.push_back(iDiffShowMode == 1 ? T("Just Differences") : iDiffShowMode == 2 ? T("Just Matching") : all);
    }
    sOut = Join(items, sNewLine);
    return !sOut.empty();
}

bool GetDiffInfoFiltersSection(const vdCompareSession& s, std::wstring& sOut, const std::wstring& sNewLine,
                               std::wstring (*escape)(const std::wstring&))
{
    const vdSessionDetails* d = s.Details();
    if (!d)
        return false;
    const auto user = [escape](const std::wstring& text) { return escape ? escape(text) : text; };
    std::vector<std::wstring> items;
    const int mode = d->GetCompareMode();
    if (d->IsDSModes()) {
        if (d->GetIgnoreTimestampDifferences(-1))
            items.push_back(T("Ignore timestamp differences"));
        if (const std::wstring filter = d->GetDirCompIgnoreFilter(-1); !filter.empty())
            items.push_back(T("Ignore folders / file types :") + user(filter));
    } else if (mode == VD_MODE_TEXT || mode == VD_MODE_TEXT_3WAY || mode == VD_MODE_GIT) {
        const stTMSIgnoreOptions& o = d->m_stTMSIgnoreOptions;
        if (o.m_bIgnoreBlankLines)
            items.push_back(T("Ignore blank lines"));
        if (o.m_bIgnoreWSpace)
            items.push_back(T("Ignore whitespace"));
        if (o.m_bIgnoreCase)
            items.push_back(T("Ignore case"));
        if (o.m_bIgnoreLineTermDiffs)
            items.push_back(T("Ignore line terminators"));
        for (const auto& r : o.m_vsIgnoreBeginsWith)
            items.push_back(T("Ignore lines that start with ") + user(r.wsFrom));
        for (const auto& r : o.m_vsIgnoreContains)
            items.push_back(T("Ignore lines that contain ") + user(r.wsFrom));
        for (const auto& r : o.m_vsIgnoreEndsWith)
            items.push_back(T("Ignore lines that end with ") + user(r.wsFrom));
        for (const auto& r : o.m_vsIgnoreBetween)
            items.push_back(T("Ignore text between ") + user(r.wsFrom) + T(" and ") + user(r.wsTo));
        if (o.m_nIgnoreFromBegin > 0)
            items.push_back(LineCount("Ignore %LINENUM% lines at the beginning of file", o.m_nIgnoreFromBegin));
        if (o.m_nIgnoreTillEnd > 0)
            items.push_back(LineCount("Ignore %LINENUM% lines at the end of file", o.m_nIgnoreTillEnd));
    } else if (mode == VD_MODE_TABLE) {
        const stTableIgnoreOptions& o = d->m_stTableIgnoreOptions;
        if (o.m_bIgnoreCase)
            items.push_back(T("Ignore case"));
        if (!o.m_sIgnoreColumns.empty())
            items.push_back(T("Ignore columns ") + user(o.m_sIgnoreColumns.ToStdWstring()));
        if (!o.m_sIgnoreRows.empty())
            items.push_back(T("Ignore rows ") + user(o.m_sIgnoreRows.ToStdWstring()));
        if (!o.m_sIgnoreCellsContaining.empty())
            items.push_back(T("Ignore cells containing ") + user(o.m_sIgnoreCellsContaining.ToStdWstring()));
    }
    sOut = Join(items, sNewLine);
    return true;
}

bool GetBinarySummarySection(const vdCompareSession& s, std::wstring& sOut, const std::wstring& sNewLine,
                             const std::wstring& sValue)
{
    const vdSessionDetails* d = s.Details();
    if (!d || !korta_util::IsBSModes(d->GetCompareMode()))
        return false;
    const bool interrupted = s.m_bCompareAborted.load() || d->m_bSessionProgressAborted;
    sOut = d->m_bCannotOpen ? T("Cannot Open File(s)") + sNewLine : BinarySummary(*d, interrupted, sNewLine, sValue);
    return !sOut.empty();
}

bool GetTableSummaryCells(const vdCompareSession& s, std::vector<std::wstring>& cells)
{
    const vdSessionDetails* d = s.Details();
    // What GetDiffInfoString says instead of counts: an input not opened, a failed or stopped compare.
    if (!d || d->m_bCannotOpen || (s.m_bCompareAborted.load() && !s.m_sCompareError.empty()))
        return false;
    const CTableMode* table = SummedTables(s, s.m_bCompareAborted.load() || d->m_bSessionProgressAborted);
    if (!table)
        return false;
    cells = TableSummaryCells(*d, *table, ReportShowMode(s));
    return true;
}

std::wstring GetDiffInfoString(const vdCompareSession& s, bool bAddNames)
{
    const vdSessionDetails* d = s.Details();
    if (!d)
        return {};
    std::wstring out = bAddNames ? NamesSection(*d) : std::wstring();
    // An input that could not be opened says so alone.
    if (d->m_bCannotOpen)
        return T("Cannot Open File(s)");
    // Binary results have no show filter to name.
    if (d->GetCompareMode() != VD_MODE_BINARY_FAST && d->GetCompareMode() != VD_MODE_BINARY_SMART) {
        std::wstring type;
        GetDiffInfoReportTypeSection(s, type, ReportShowMode(s), L"\n");
        out += T("Report type:") + type + L"\n";
    }
    out += L"\n";
    // A compare that failed says why; a stopped one says so. Neither says anything of the files.
    if (s.m_bCompareAborted.load() && !s.m_sCompareError.empty())
        return out + s.m_sCompareError + L"\n";
    const bool interrupted = s.m_bCompareAborted.load() || d->m_bSessionProgressAborted;
    if (const CTableMode* table = d->GetTableMode(); table && d->GetCompareMode() == VD_MODE_TABLE) {
        if (!SummedTables(s, interrupted))
            return out + T(interrupted ? "Comparison interrupted" : "Nothing to compare") + L"\n";
        out += T("Summary:") + L"\n";
        for (const std::wstring& cell : TableSummaryCells(*d, *table, ReportShowMode(s)))
            out += cell;
        return out + L"\n\n";
    }
    if (d->IsDSModes()) {
        if (interrupted || d->m_bCompareNothing || !d->GetDirModes())
            return out + T(interrupted ? "Comparison interrupted" : "Nothing to compare") + L"\n";
        return out + FolderSummary(*d);
    }
    if (korta_util::IsBSModes(d->GetCompareMode()))
        return out + BinarySummary(*d, interrupted, L"\n", std::wstring());
    const vdTextCompareTarget* text = s.GetTextMode();
    if (!text || !text->GetMTW() || !text->GetMTW()->GetInited() || interrupted || d->m_bCompareNothing)
        return out + T(interrupted ? "Comparison interrupted" : "Nothing to compare") + L"\n";
    const bool three = d->GetCompareMode() == VD_MODE_TEXT_3WAY && d->IsFileNameSet(3);
    if (d->IsFileNameSet(1) && d->IsFileNameSet(2))
        out += PairSummary(s, three ? "Summary for 1 <--> 2:" : "Summary:", text->GetResult12(), 0, ReportShowMode(s));
    if (three && d->IsFileNameSet(2))
        out += PairSummary(s, "Summary for 2 <--> 3:", text->GetResult23(), 3, ReportShowMode(s));
    return out;
}
