// Folder rows in reports: the rows come in the order of the shown-rows chain the panes fill from, and a row's
// state on each pane comes from its status as the panes decode it.
#include "reports/FolderReport.h"

#include <algorithm>
#include <string>
#include <unordered_set>
#include <vector>

#include <wx/intl.h>

#include "folders/DirModes.h"
#include "folders/FolderResult.h"
#include "folders/FolderRowResult.h"
#include "folders/FolderRowTexts.h"
#include "folders/FolderSettings.h"
#include "foundation/compare/PaneNumbers.h"
#include "reports/HtmlEscape.h"
#include "reports/HtmlReport.h"
#include "reports/ReportFile.h"
#include "reports/ReportProgress.h"
#include "session/CompareSession.h"
#include "session/SessionDetails.h"

namespace {

// A text report's table takes at most this many columns, all panes together.
constexpr std::size_t kMaxReportColumns = 22;
constexpr int kFolderKind = 4;
constexpr unsigned char kRowDiffers = 0x01, kRowMatches = 0x02, kRowAlwaysShown = 0x08;
constexpr unsigned char kRootRowBits = 0x04 | 0x10;
constexpr int kDifferencesShown = 0x21, kMatchesShown = 0x156;
constexpr const char* kIndent = "&nbsp;&nbsp;&nbsp;";
// The style sheet draws the icons after these spans; a word joiner in them keeps parsers from dropping them as
// empty, and shows nothing.
constexpr const char* kFolderIcon = "<span class=\"i_folder\">&#8288;</span>";
constexpr const char* kFileIcon = "<span class=\"i_file\">&#8288;</span>";

int PaneCount(const stFolderReport& r) { return r.modes->GetCompareMode() == VD_MODE_FOLDER_3WAY ? 3 : 2; }

// One shown column of a pane.
struct ReportColumn {
    int pane;
    std::uint32_t id;
    bool first; // the pane's first column position: the one that carries the indent
};

std::vector<ReportColumn> ShownColumns(const stFolderReport& r)
{
    std::vector<ReportColumn> out;
    for (int pane = 1; pane <= PaneCount(r); ++pane) {
        const CFolderColumns& c = r.columns[static_cast<std::size_t>(vd::ZeroBasedOf(pane))];
        for (int pos = 0; pos < c.GetColSepCount(true); ++pos) {
            const auto id = static_cast<std::uint32_t>(c.GetColPos(pos, true));
            if (id && c.IsColOn(id))
                out.push_back({pane, id, pos == 0});
        }
    }
    return out;
}

std::array<bool, 3> Loaded(const stFolderReport& r) { return LoadedSides(r.modes->Session()); }

// A folder walk shows its progress when a window saves the result of a compare that compares contents as text;
// a report written for the command line shows none. Its steps are the rows of the shown-rows chain, walked
// `passes` times.
vdReportProgress FolderWalkProgress(const stFolderReport& r, vdReportKind kind, int passes)
{
    const bool shown = FolderReportKeepsTextResults(r) && r.session->Details()->m_iOutput == 0;
    std::uint64_t rows = 0;
    if (shown)
        for (const directory_result_file_data* row = FirstShownFolderRow(r); row; row = row->pNextVisibleItem)
            ++rows;
    return vdReportProgress(r.session, rows * static_cast<std::uint64_t>(passes), kind, shown);
}

// The row's overall result, as the panes read it (differs, matches, always shown).
unsigned char ResultBits(const stFolderReport& r, const directory_result_file_data* row)
{
    const std::array<bool, 3> loaded = Loaded(r);
    return static_cast<unsigned char>(
        korta_util::GetDirResultStatusData(const_cast<directory_result_file_data*>(row), loaded.data(), false));
}

bool IsRootRow(const directory_result_file_data* row) { return (row->btAuxFlags & kRootRowBits) != 0 || !row->pParent; }

std::string Utf8Text(const wxString& text) { return ReportUtf8(text); }

// The rows a report writes for one shown row: the folder rows above it that the filter left out and no row
// wrote yet, outermost first, then the row itself. A row is never written under another folder's name.
class ShownRowsWithFolders {
public:
    explicit ShownRowsWithFolders(const directory_result_file_data* first) : first_(first) {}
    std::vector<const directory_result_file_data*> Take(const directory_result_file_data* row)
    {
        std::vector<const directory_result_file_data*> out{row};
        for (const directory_result_file_data* up = row->pParent; up && up != first_ && !IsRootRow(up);
             up = up->pParent) {
            if (!written_.insert(up).second)
                break;
            out.push_back(up);
        }
        written_.insert(row);
        std::reverse(out.begin(), out.end());
        return out;
    }

private:
    const directory_result_file_data* first_;
    std::unordered_set<const directory_result_file_data*> written_;
};

// The class of a pane's cells by the row's state code there.
const char* CellClass(unsigned char code, bool elsewhere)
{
    switch (code) {
    case 1:
    case 2: return "same";
    case 3:
    case 4: return "missing";
    case 5:
    case 7: return "newer";
    case 6:
    case 8: return "older";
    case 11:
    case 12:
    case 20:
    case 21: return "different";
    case 13:
    case 14: return "not_compared";
    case 15:
    case 16: return elsewhere ? "not_compared" : "missing";
    default: return nullptr;
    }
}

} // namespace

stFolderReport FolderReportOf(const vdCompareSession& session)
{
    stFolderReport r;
    r.session = &session;
    const vdSessionDetails* d = session.Details();
    if (!d || !d->IsDSModes())
        return r;
    const int mode = d->GetCompareMode();
    for (int pane = 1; pane <= 3; ++pane) {
        CFolderColumns columns(mode, pane);
        columns.ReadColumnsData(pane == 1 ? session.m_sColumnsData1 : pane == 2 ? session.m_sColumnsData2
                                                                                : session.m_sColumnsData3);
        r.columns[static_cast<std::size_t>(vd::ZeroBasedOf(pane))] = columns;
    }
    CDirModes* modes = d->GetDirModes();
    if (modes && modes->GetDirResult() && modes->GetDirResult()->GetRootItem())
        r.modes = modes;
    r.filter = d->GetFilterDirHide(-1);
    return r;
}

const directory_result_file_data* FirstShownFolderRow(const stFolderReport& r)
{
    return r.modes && r.modes->GetDirResult() ? r.modes->GetDirResult()->GetRootItem() : nullptr;
}

bool FolderReportShows(const stFolderReport& r, const directory_result_file_data* row)
{
    const int f = r.filter;
    const bool differences = f == 0 || (f & kDifferencesShown) || r.modes->GetSyncMode();
    const bool matches = f == 0 || (f & kMatchesShown);
    const unsigned char bits = ResultBits(r, row);
    return ((bits & kRowDiffers) && differences) || ((bits & kRowMatches) && matches) || (bits & kRowAlwaysShown) ||
           IsRootRow(row);
}

bool FolderReportKeepsTextResults(const stFolderReport& r)
{
    if (!r.modes)
        return false;
    const CFolderSettingsView view = r.modes->Session().View();
    return view.GetFMSCompareMode() == kFMSSmart && view.GetTextModeCompareResultInDirMode() != 0;
}

bool FolderWalkGoesOn(const stFolderReport& r, vdReportProgress& progress)
{
    if (!progress.Next())
        return false;
    if (!r.session->IsStopRequested())
        return true;
    progress.Stop();
    return false;
}

int WriteFolderReportTable(const stFolderReport& r, vdReportFile& file)
{
    const directory_result_file_data* first = FirstShownFolderRow(r);
    if (!first || !r.session)
        return 0;
    std::vector<ReportColumn> columns = ShownColumns(r);
    if (columns.size() > kMaxReportColumns)
        columns.resize(kMaxReportColumns);
    const int mode = r.modes->GetCompareMode();
    // The cells of every shown row, measured before any is written.
    const auto cellText = [&](const directory_result_file_data* row, const ReportColumn& c) {
        const double depth = korta_util::GetFMSParentsCount(static_cast<unsigned char>(c.pane), row);
        const wxString text = r.modes->GetItemText(row, c.pane, static_cast<int>(c.id), true, depth, nullptr);
        return ReportName(text.ToStdWstring());
    };
    std::vector<std::size_t> widths;
    for (const ReportColumn& c : columns)
        widths.push_back(CFolderColumns::HeaderText(c.id, c.pane).length());
    // Measured in one pass and written in the next, each row counting in both; a stop while they are measured
    // writes the rows measured so far.
    vdReportProgress progress = FolderWalkProgress(r, vdReportKind::PlainText, 2);
    std::vector<const directory_result_file_data*> rows;
    ShownRowsWithFolders shownRows(first);
    bool stopped = false;
    for (const directory_result_file_data* row = first; row; row = row->pNextVisibleItem) {
        if (!FolderWalkGoesOn(r, progress)) {
            stopped = true;
            break;
        }
        if (row != first && !FolderReportShows(r, row))
            continue;
        for (const directory_result_file_data* taken : shownRows.Take(row)) {
            vd::MakeFolderRowTexts(const_cast<directory_result_file_data*>(taken), mode, true);
            rows.push_back(taken);
            for (std::size_t i = 0; i < columns.size(); ++i)
                widths[i] = std::max(widths[i], cellText(taken, columns[i]).size());
        }
    }
    // Without a column the header and every row are empty lines of no cell.
    const auto line = [&](const auto& cell) {
        if (columns.empty())
            return std::wstring();
        std::wstring out = L"| ";
        for (std::size_t i = 0; i < columns.size(); ++i) {
            const std::wstring text = cell(i);
            out += text + std::wstring(widths[i] - std::min(widths[i], text.size()), L' ') + L" | ";
        }
        out.erase(out.find_last_not_of(L' ') + 1);
        return out;
    };
    const std::wstring header =
        line([&](std::size_t i) { return CFolderColumns::HeaderText(columns[i].id, columns[i].pane).ToStdWstring(); });
    const int length = static_cast<int>(header.size());
    if (!header.empty()) {
        AddLineToResFile(&file, length);
        WriteResFile(&file, header + L"\n");
        AddLineToResFile(&file, length);
    }
    const std::wstring none = _("none").ToStdWstring();
    for (const directory_result_file_data* row : rows) {
        if (file.Failed() || (!stopped && !FolderWalkGoesOn(r, progress)))
            break;
        WriteResFile(&file, line([&](std::size_t i) {
                         const std::wstring text = cellText(row, columns[i]);
                         return text.empty() ? none : text;
                     }) + L"\n");
    }
    return length;
}

bool CreateDirResult(const stFolderReport& r, vdReportFile& file)
{
    const directory_result_file_data* first = FirstShownFolderRow(r);
    if (!first || !r.session)
        return false;
    const vdSessionDetails& d = *r.session->Details();
    const int mode = r.modes->GetCompareMode();
    const int panes = PaneCount(r);
    const std::vector<ReportColumn> columns = ShownColumns(r);
    std::string head = "    <table class=\"vd\" cellspacing=0 cellpadding=0>\r\n      <tr>\r\n";
    int names = 0;
    for (int slot = 1; slot <= panes; ++slot) {
        if (!d.IsFileNameSet(slot))
            continue;
        const std::string name = ReportNameUtf8(d.SelectFileName(static_cast<unsigned char>(slot), 0));
        if (name.empty())
            continue;
        // The name stands over all of its pane's shown columns, however many the layout shows.
        const auto span = std::count_if(columns.begin(), columns.end(),
                                        [slot](const ReportColumn& c) { return c.pane == slot; });
        head += std::string(names++ ? "</th>\r\n        <th class=\"separator\"></th>\r\n" : "") +
                "        <th colspan=\"" + std::to_string(std::max<std::ptrdiff_t>(span, 1)) + "\" class=\"filename\">" +
                HtmlEscapeUtf8(name);
    }
    if (names)
        head += "</th>\r\n";
    head += "      </tr>\r\n      <tr class=\"col_header\">\r\n";
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (i > 0 && columns[i].pane != columns[i - 1].pane)
            head += "        <td></td>\r\n";
        head += "        <td>" + HtmlEscapeUtf8(Utf8Text(CFolderColumns::HeaderText(columns[i].id, columns[i].pane))) +
                "</td>\r\n";
    }
    file.Write(head + "      </tr>\r\n");
    const std::array<bool, 3> loaded = Loaded(r);
    vdReportProgress progress = FolderWalkProgress(r, vdReportKind::Page, 1);
    bool stripe = false;
    const auto writeRow = [&](const directory_result_file_data* row) {
        vd::MakeFolderRowTexts(const_cast<directory_result_file_data*>(row), mode, true);
        const bool root = IsRootRow(row);
        std::string out = root     ? "      <tr class=\"root\">\r\n"
                          : stripe ? "      <tr class=\"stripe\">\r\n"
                                   : "      <tr>\r\n";
        stripe = !stripe;
        unsigned char codes[3] = {0, 0, 0};
        korta_util::DecodeDirStatus(row->dwStatus, loaded.data(), codes);
        const bool folder = row->btAutodetect == kFolderKind || root;
        for (int pane = 1; pane <= panes; ++pane) {
            if (pane > 1)
                out += "        <td class=\"separator\"></td>\r\n";
            // Whether the row exists on a loaded side other than this pane's.
            bool elsewhere = false;
            for (int side = 1; side <= 3; ++side)
                elsewhere = elsewhere || (side != pane && loaded[static_cast<std::size_t>(vd::ZeroBasedOf(side))] &&
                                          ((row->dwStatus >> vd::ZeroBasedOf(side)) & 1u));
            const char* cls = CellClass(codes[vd::ZeroBasedOf(pane)], elsewhere);
            const std::string indent = [&] {
                std::string text;
                const double depth = korta_util::GetFMSParentsCount(static_cast<unsigned char>(pane), row);
                for (double level = 2; level <= depth; level += 1)
                    text += kIndent;
                return text;
            }();
            for (const ReportColumn& c : columns) {
                if (c.pane != pane)
                    continue;
                const bool name = c.id == kColName;
                out += cls ? std::string("        <td class=\"") + cls + (name ? " f_name\">" : " right_align\">")
                           : std::string("        <td>");
                if (c.first)
                    out += indent + (folder ? kFolderIcon : kFileIcon);
                const wxString text = r.modes->GetItemText(row, pane, static_cast<int>(c.id), false, 0, nullptr);
                out += HtmlEscapeUtf8(ReportNameUtf8(text)) + "</td>\r\n";
            }
        }
        file.Write(out + "      </tr>\r\n");
    };
    ShownRowsWithFolders shownRows(first);
    for (const directory_result_file_data* row = first; row && !file.Failed(); row = row->pNextVisibleItem) {
        if (!FolderWalkGoesOn(r, progress))
            break;
        if (row != first && !FolderReportShows(r, row))
            continue;
        for (const directory_result_file_data* taken : shownRows.Take(row))
            writeRow(taken);
    }
    WriteResFile(&file, "    </table>\r\n");
    return true;
}
