// CTextModes: stepping through the changed characters of the active pane: the next or previous run of
// changed characters, first in the cursor's line and then in the following (preceding) changed lines, becomes
// the pane's selection.
#include "text/TextModes.h"

#include <algorithm>
#include <climits>
#include <vector>

#include <wx/intl.h>
#include <wx/string.h>

#include "foundation/services/Prompt.h"
#include "model/HighlightResult.h"
#include "model/MainTextWrapper.h"
#include "session/SessionDetails.h"

namespace {

// Line state of a changed line: only such lines carry runs of changed characters.
constexpr unsigned char kChangedLineState = 1;
// Highlighting mode without any marks inside lines.
constexpr int kLineHighlighting = 2;
// A selection after every run of a line, so that a walk upwards takes the line's last run, however long
// the line is.
constexpr int kPastLineEnd = INT_MAX / 2;

// A run as a selection: columns [start, end), 0-based; start == end is a caret at an insertion point.
struct CharRun {
    int start = 0, end = 0;
    bool operator<(const CharRun& o) const { return start != o.start ? start < o.start : end < o.end; }
};

// The line's text as shown, without its line end: the number of characters the marks may cover.
int ShownLength(CMainTextWrapper& mtw, unsigned char file, int row)
{
    unsigned length = 0;
    const char* text = mtw.GetLine(file, row + 1, 0, &length);
    if (!text)
        return 0;
    while (length > 0 && (text[length - 1] == '\n' || text[length - 1] == '\r' || text[length - 1] == '\0'))
        --length;
    return static_cast<int>(wxString::FromUTF8(text, length).length());
}

// The runs of a changed line on one side of its pair, in line order. A range that holds nothing on this
// side (its start one above its end) is the place where the other side inserted text: a caret. A range
// without a kind stands for the whole line.
std::vector<CharRun> RunsOfLine(CMainTextWrapper& mtw, int compareMode, unsigned char file, int row)
{
    std::vector<CharRun> runs;
    if ((mtw.GetDiff(file, row + 1, 0, 0) & 7) != kChangedLineState)
        return runs;
    CHighlightResult ranges(compareMode, 0);
    if (!mtw.GetResultForLines(file, &ranges, row + 1, nullptr, 0, nullptr))
        return runs;
    const int length = ShownLength(mtw, file, row);
    const bool right = file == 1 || file == 3;
    change_info_hl range;
    ranges.Reset();
    for (bool more = ranges.GetCurrentResult(range, false); more; more = ranges.GetNextResult(range, false)) {
        if (hl::IsEmpty(range))
            continue;
        const int from = right ? range.From1 : range.From0;
        const int to = right ? range.To1 : range.To0;
        if (from <= 0 || from > length + 1)
            continue;
        CharRun run{from - 1, std::max(to, from - 1)};
        if (hl::getChr(range) == 0)
            run = {0, length};
        run.start = std::min(run.start, length);
        run.end = std::clamp(run.end, run.start, length);
        runs.push_back(run);
    }
    // The table keeps owning the chain the list was pointed at.
    ranges.ForgetList();
    return runs;
}

void Tell(const char* text)
{
    vd::GetPrompt().MessageBox(wxGetTranslation(text).ToStdWstring(), wxGetTranslation("Veldane").ToStdWstring(),
                               wxOK | wxICON_INFORMATION);
}

} // namespace

bool CTextModes::SetNextMarkDifferenceChars() { return MarkDifferenceChars(true); }

bool CTextModes::SetPrevMarkDifferenceChars() { return MarkDifferenceChars(false); }

bool CTextModes::MarkDifferenceChars(bool bNext)
{
    vdSessionDetails* d = Details();
    vd::stTextFrameState* st = State();
    if (!d || !st || !m_pMTW || !m_pMTW->GetInited() || d->m_iHighlightingMode == kLineHighlighting)
        return false;
    const int pane = m_nActiveView;
    if (pane < 1 || pane > 3 || (pane == 3 && !ThreeWayOrGit()))
        return false;
    vd::TextListView* list = PaneList(pane);
    const unsigned char file = SideOfPane(pane);
    if (!list || m_pMTW->GetHLSize(file) <= 0)
        return false;
    const int count = list->GetItemCount(ShowFilter() == 0);

    // The walk goes on from the run marked last while it is still the selection of this pane's current
    // row; otherwise it starts afresh in that row, from the caret or selection the row holds.
    korta_util::CWordSelection& ws = st->m_stWordSelection;
    int row = static_cast<int>(list->GetFirstSelectedItem());
    const bool onRow = ws.bStarted && ws.btCursorFrame == pane && ws.nStartLine == row && ws.nEndLine == row;
    CharRun from = bNext ? CharRun{-1, -1} : CharRun{kPastLineEnd, kPastLineEnd};
    if (onRow)
        from = {ws.nStartPos, ws.nEndPos};
    if (row < 0)
        row = bNext ? 0 : count - 1;
    if (!(ws.bOnActDeffChar && ws.btFrameNum == pane))
        ws.nLastDeffChar = -1;

    for (; bNext ? row < count : row >= 0; row += bNext ? 1 : -1) {
        const std::vector<CharRun> runs = RunsOfLine(*m_pMTW, m_pParentSession->GetCompareMode(), file, row);
        const CharRun* found = nullptr;
        if (bNext) {
            for (const CharRun& r : runs)
                if (from < r) {
                    found = &r;
                    break;
                }
        } else {
            for (auto r = runs.rbegin(); r != runs.rend(); ++r)
                if (*r < from) {
                    found = &*r;
                    break;
                }
        }
        if (found) {
            MarkCharRun(pane, file, row, found->start, found->end);
            return true;
        }
        from = bNext ? CharRun{-1, -1} : CharRun{kPastLineEnd, kPastLineEnd};
    }
    Tell(bNext ? "No next difference" : "No previous difference");
    return false;
}

void CTextModes::MarkCharRun(int pane, unsigned char file, int row, int start, int end)
{
    vd::stTextFrameState& st = *State();
    korta_util::CWordSelection& ws = st.m_stWordSelection;
    korta_util::ResetWordSelection(ws, 1);
    ws.bStarted = true;
    ws.nStartLine = ws.nEndLine = ws.nCursorLine = ws.nControlLine = ws.nFirstClickedLine = row;
    ws.nStartPos = ws.nFirstClickedPos = start;
    ws.nEndPos = ws.nCursorPos = end;
    ws.btCursorFrame = ws.btFrameNum = static_cast<unsigned char>(pane);
    ws.btCursorFile = ws.btFileNum = file;
    ws.bOnActDeffChar = true;
    ws.nLastDeffChar = end;
    // The enabling of the character commands reads where the mark stands.
    ws.nVirtLineNum = row + 1;
    ws.nRealLineNum = m_pMTW->GetRealLineNum(file, row + 1, false, true);
    SetRestoreSelection();

    const int pair = pane == 1 ? 1 : pane == 3 ? 2 : m_nViewMode;
    SetActiveLine(row, pair);
    SelectRowInPanes(pane, row);
    vd::TextListView* list = PaneList(pane);
    list->EnsureVisible(row, 0, 0);
    BottomLines().SetBottomLine(static_cast<unsigned char>(pane), row, 1, 0, 1, 0);
    ShowColumnsOfPane(pane, start, end);
    // The other panes come to the related lines: aligned ones share the row, with relation lines they follow the
    // blocks, as for the next difference.
    OnSync(1, -1);
    UpdateRelPanes(0);
    for (vd::TextList which : {vd::TextList::BottomTop, vd::TextList::BottomBottom})
        if (vd::TextListView* bottom = List(which))
            bottom->Invalidate(1);
    list->Refresh(false);
}

void CTextModes::ShowColumnsOfPane(int pane, int start, int end)
{
    vd::TextScrollBarView* bar = get_scroll3Mode(SideOfPane(pane));
    if (!bar || WrapLongLines())
        return;
    vd::stTextScrollInfo info;
    if (!bar->GetScrollInfo(info))
        return;
    const int page = std::max(info.nPage, 1);
    if (start >= info.nPos && end <= info.nPos + page)
        return;
    // A little room to the left of the run, so that the text before it stays readable.
    const int pos = std::max(start - page / 10, 0);
    bar->SetScrollPosNew(pos, 0, -1);
    OnHScroll(kHScrollCoupled, static_cast<unsigned>(pos), bar, 0, false);
}
