// One line table of the active pane, written line by line with its state's marker.
#include "reports/OneSideReport.h"

#include <algorithm>
#include <string>

#include "config/Config.h"
#include "foundation/compare/CompareMode.h"
#include "model/MainTextWrapper.h"
#include "reports/ReportFile.h"
#include "reports/ReportHeader.h"
#include "reports/ReportProgress.h"
#include "reports/TextReport.h"
#include "reports/TextReportLines.h"
#include "session/CompareSession.h"
#include "session/SessionDetails.h"

namespace {

// The low three bits of a row's diff value hold its state, 0 to 7.
constexpr unsigned char kOneSideStateMask = 7;
constexpr const char* kRunRule = "-------\n";

struct ActiveTable {
    unsigned char table = 0;
    int file = 1, partner = 2;
};

// Tables 0 and 1 are the first pair's left and right, 2 and 3 the second pair's. File 2 belongs to
// both pairs, so viewMode decides whether its table is 2, facing file 3, or 1, facing file 1.
ActiveTable ActiveTableOf(const stReportView& view)
{
    if (view.activeView == 2)
        return view.viewMode == 2 ? ActiveTable{2, 2, 3} : ActiveTable{1, 2, 1};
    if (view.activeView == 3)
        return {3, 3, 2};
    return {0, 1, 2};
}

bool IsLeftOfPair(unsigned char table) { return table == 0 || table == 2; }
bool IsFillerState(unsigned char d) { return d >= 2 && d <= 4; }

} // namespace

bool OnlyForOneFrameResult(const vdCompareSession& session, vdReportFile* h_file, unsigned int nShowID,
                           const stReportView& view, vdReportProgress* progress)
{
    const vdSessionDetails* d = session.Details();
    vdTextCompareTarget* text = session.GetTextMode();
    const int mode = d ? d->GetCompareMode() : 0;
    // These checks come before the first write, so a false return leaves the file untouched.
    if (!d || !text || !text->GetMTW() || !text->GetMTW()->GetInited() ||
        (mode != VD_MODE_TEXT && mode != VD_MODE_TEXT_3WAY))
        return false;
    CMainTextWrapper& mtw = *text->GetMTW();
    const ActiveTable active = ActiveTableOf(view);
    const unsigned char table = active.table;
    const vdConfig& config = *vdConfig::Instance();
    if (!config.DisableHeader()) {
        // The header speaks of the active file only.
        WriteHeaderOrFooter(*d, *h_file, kReportHeader, active.file);
        if (!config.DisableHeaderSparator())
            AddLineToResFile(h_file, kReportLineWidth);
    }
    const bool bothSet = d->IsFileNameSet(active.file) && d->IsFileNameSet(active.partner);
    const bool relation = d->m_bRelationLinesMode;
    const bool numbers = d->m_bShowLineNumTXT != 0;
    const int count = static_cast<int>(mtw.GetVirtCount(table));
    const unsigned char other = IsLeftOfPair(table) ? table + 1 : table - 1;
    bool previousDifferent = false;
    // The length of the last number written, used to indent rows that carry none.
    std::size_t numberWidth = 0;
    unsigned char last = 0;
    std::string line, out; // kept from row to row for their room
    for (int i = 1; i <= count && !h_file->Failed() && vdReportProgress::Next(progress); ++i) {
        const unsigned char state = mtw.GetDiff(table, i, 0, 0) & kOneSideStateMask;
        char symbol = mtw.GetSymb(table, i, 0);
        // Taken before the rows are filtered, so the closing rule below goes by the last row read,
        // even if that row was not written.
        last = state;
        // A changed line opposite a filler is a line the other file lacks.
        if (symbol == 'c' && bothSet && i <= static_cast<int>(mtw.GetVirtCount(other)) &&
            IsFillerState(mtw.GetDiff(other, i, 0, 0) & kOneSideStateMask))
            symbol = IsLeftOfPair(table) ? 'd' : 'a';
        // A rule is due wherever rows change between states 1 to 4 and the others. With states 0,
        // 1, 1, 0 one goes before the second row and one before the fourth. This runs ahead of the
        // empty-line skip, so a line left out can still open or close a run.
        if (nShowID == 0) {
            const bool different = state >= 1 && state <= 4;
            if (different != previousDifferent)
                WriteResFile(h_file, kRunRule);
            previousDifferent = different;
        }
        const int real = mtw.GetRealLineNum(table, i, false, false);
        TextReportLineUtf8(mtw, table, i, d->m_nTabLength, line);
        // An empty line within the file is left out; the filler rows and the last row are written.
        if (line.empty() && real > 0 && i != count)
            continue;
        const char* marker = "\t  \t";
        bool numbered = true;
        switch (state) {
        // The symbol matters only here: a 'c' turned into 'd' above, on a left table facing a
        // filler, gives "<!" instead of "*".
        case 1:
            marker = symbol == 'a' ? "\t!>\t" : symbol == 'd' ? "\t<!\t" : "\t* \t";
            break;
        case 2:
            marker = "\t!>\t";
            numbered = !IsLeftOfPair(table) || relation;
            break;
        case 3:
            marker = "\t<!\t";
            numbered = IsLeftOfPair(table) || relation;
            break;
        case 4:
            marker = "\t!!\t";
            numbered = false;
            break;
        default:
            // States 5 to 7 are dropped under relation lines whatever the filter; this continue
            // moves on to the next row of the loop.
            if (nShowID == 1 || (state != 0 && relation))
                continue;
        }
        if (state >= 1 && state <= 4 && nShowID == 2)
            continue;
        out.clear();
        if (numbers) {
            // A filler row has no line of the file, so no number of its own.
            const std::string number = real > 0 ? std::to_string(real) : std::string();
            if (numbered) {
                out += number;
                numberWidth = number.length();
            } else {
                out.append(std::max(numberWidth, number.length()), ' ');
            }
        }
        out += marker;
        out += line;
        out += '\n';
        WriteResFileUtf8(h_file, out);
    }
    // A last row still in a changed run has no following row to trigger the closing rule, so it is
    // written here.
    if (nShowID == 0 && last != 0)
        WriteResFile(h_file, kRunRule);
    if (!config.DisableFooter()) {
        if (!config.DisableFooterSparator())
            AddLineToResFile(h_file, kReportLineWidth);
        WriteHeaderOrFooter(*d, *h_file, kReportFooter);
    }
    // Also true when a failed write or a stop ended the loop early; the caller has to ask the file
    // or the progress object about that.
    return true;
}
