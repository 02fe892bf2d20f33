// CTextModes: merging difference blocks and lines between the panes of the active pair and the enabling of
// the merge commands (the deletion of selected lines takes the same path, from CTextEditing).
#include "foundation/compare/ViewMode.h"
#include "text/TextModes.h"

#include <algorithm>

#include "foundation/compare/CompareMode.h"
#include "foundation/files/TextFile.h"
#include "model/MainTextWrapper.h"
#include "model/Merge3Mode.h"
#include "model/Result.h"
#include "model/RowKinds.h"
#include "model/UndoRedo.h"
#include "session/SessionDetails.h"
#include "text/SavedAnswerPrompt.h"

namespace {

bool IsDifferenceState(int state) { return state >= 1 && state <= 4; }
bool IsFillerState(int state) { return state >= 2 && state <= 4; }

// The pair's two panes and their line-table files, seen from the active pane.
struct PairSides {
    int paneA = 0, paneB = 0;
    unsigned char fileA = 0, fileB = 0;
    bool valid = false;
};

PairSides SidesOf(int viewMode, int activeView, bool threeWay)
{
    PairSides s;
    if (viewMode == VD_VIEW_PAIR12 && activeView == 1)
        s = {1, 2, 0, 1, true};
    else if (viewMode == VD_VIEW_PAIR12 && activeView == 2)
        s = {2, 1, 1, 0, true};
    else if (viewMode == VD_VIEW_PAIR23 && threeWay && activeView == 2)
        s = {2, 3, 2, 3, true};
    else if (viewMode == VD_VIEW_PAIR23 && threeWay && activeView == 3)
        s = {3, 2, 3, 2, true};
    return s;
}

} // namespace

bool CTextModes::MergeTargetReadOnly(bool bLeftToRight) const
{
    const vdSessionDetails* d = Details();
    return d && d->m_btReadOnlyMerge != 0 && d->m_btReadOnlyMerge == MergeTargetPane(m_nViewMode, bLeftToRight);
}

int CTextModes::MergeRow()
{
    // The command is enabled by this row and merges from it: the two must not part.
    const int line = m_nViewMode == VD_VIEW_PAIR12 ? m_nActiveLine12 : m_nActiveLine23;
    return line == -1 ? GetSelectedLine(m_nActiveView) : line;
}

bool CTextModes::GetUpdateMergeEnabled(bool bLeftToRight)
{
    vdSessionDetails* d = Details();
    if (!d || m_bIsGitModeOnCreate || m_pParentSession->IsInProgress() || m_pParentSession->TextState().m_bEditing)
        return false;
    const PairSides p = SidesOf(m_nViewMode, m_nActiveView, m_bIs3ModeOnCreate != 0);
    if (!p.valid)
        return false;
    const int line = MergeRow();
    const int rows = WrapLongLines() ? m_pParentSession->GetWrappedAllCount(static_cast<unsigned char>(p.paneA))
                                     : static_cast<int>(m_pMTW->GetVirtCount(p.fileA));
    // An empty file still has the row before its first line, where a related block of the other side stands.
    if (line >= rows && !(d->m_bRelationLinesMode && rows == 0 && line == 0))
        return false;
    int lineA = line, lineB = line;
    if (d->m_bMergeLineMode) {
        vd::TextListView* a = PaneList(p.paneA);
        vd::TextListView* b = PaneList(p.paneB);
        lineA = a ? static_cast<int>(a->GetFirstSelectedItem()) : -1;
        lineB = b ? static_cast<int>(b->GetFirstSelectedItem()) : -1;
        if (lineA < 0 || lineB < 0)
            return false;
    }
    const bool textSession = korta_util::IsTSModes(d->GetCompareMode(), 0);
    const bool different = IsPairDifferent(d->m_bMergeLineMode, p.fileA, p.fileB, static_cast<unsigned char>(p.paneA),
                                           static_cast<unsigned char>(p.paneB), lineA, lineB, FileSet(p.paneA),
                                           FileSet(p.paneB), bLeftToRight) != 0;
    return textSession && (different || d->m_bMergeLineMode) && m_pParentSession->TextState().m_bEnToolbarOnComp &&
           !MergeTargetReadOnly(bLeftToRight);
}

int CTextModes::IsPairDifferent(int bLineMergeMode, unsigned char btFileA, unsigned char btFileB,
                                unsigned char btFrameA, unsigned char btFrameB, int nLineA, int nLineB,
                                int bFileNameASet, int bFileNameBSet, int bLeftToRight)
{
    vdSessionDetails* d = Details();
    if (!d)
        return 0;
    auto toLine = [&](int row, unsigned char pane) {
        if (!WrapLongLines())
            return row + 1;
        // The wrapped row's line is 0-based.
        const int line = m_pParentSession->GetWrappedBlockBorder(row, pane, 0, nullptr);
        return (line < 0 ? row : line) + 1;
    };
    const int a = toLine(nLineA, btFrameA), b = toLine(nLineB, btFrameB);
    auto symbolDiffers = [&](unsigned char file, int line) {
        const char symbol = m_pMTW->GetSymb(file, line, 0);
        return symbol != 0 && symbol != VD_KIND_GAP_LEFT && symbol != VD_KIND_GAP_RIGHT;
    };
    bool different = false;
    if (bLineMergeMode) {
        if (d->m_bRelationLinesMode) {
            different = true;
        } else {
            const bool aIsSource = bLeftToRight ? (btFileA == 0 || btFileA == 2) : (btFileA == 1 || btFileA == 3);
            const unsigned char file = aIsSource ? btFileA : btFileB;
            const int line = aIsSource ? a : b;
            different = line >= 0 && (IsDifferenceState(m_pMTW->GetDiff(file, line, 0, 0)) || symbolDiffers(file, line));
        }
    } else if (a > 0) {
        stAlignedRun run;
        different = d->m_bRelationLinesMode ? RelatedBlockAtRow(btFileA, a) != nullptr
                                            : AlignedRunAtRow(btFileA, a, run);
    }
    return different && ShowFilter() == 0 && bFileNameASet && bFileNameBSet && nLineA >= 0 && nLineB >= 0 ? 1 : 0;
}

namespace {

// Whether `block` holds real line `real` of its pair's first (or second) file. A block without lines on that
// side stands after the line it names there, and one before the file's first line (or in an empty file) at
// the first row: the row the navigation puts such a block's side on.
bool HoldsLine(const ChangeInfoInterface& block, bool firstSide, int real)
{
    const long long from = firstSide ? block.From0() : block.From1();
    const long long to = firstSide ? block.To0() : block.To1();
    if (block.Chr() != (firstSide ? VD_KIND_ADDED : VD_KIND_DELETED))
        return real >= from && real <= to;
    return real == from || (from == 0 && real <= 1);
}

} // namespace

const ChangeInfoInterface* CTextModes::RelatedBlockAtRow(unsigned char file, int row) const
{
    CResult* chain = file < 2 ? m_pResult12.get() : m_pResult23.get();
    if (!chain || !m_pMTW || row < 1)
        return nullptr;
    const bool firstSide = file == 0 || file == 2;
    // An empty file has no line to ask for: its only row stands before its first line.
    const int real = m_pMTW->GetVirtCount(file) == 0 ? 0 : m_pMTW->GetRealLineNum(file, row, false, true);
    // The block the navigation landed on comes first: a line can hold its own block and have another one,
    // without lines on this side, standing after it.
    if (const ChangeInfoInterface* current = chain->GetCurrent(); current && current->Chr() != 0 &&
                                                                   HoldsLine(*current, firstSide, real))
        return current;
    for (const ChangeInfoInterface* b = chain->GetList(); b; b = b->Next())
        if (b->Chr() != 0 && HoldsLine(*b, firstSide, real))
            return b;
    return nullptr;
}

bool CTextModes::AlignedRunAtRow(unsigned char file, int row, stAlignedRun& run) const
{
    run = {row, row, row, row};
    if (!m_pMTW || row < 1)
        return false;
    const unsigned char first = file < 2 ? 0 : 2, second = first + 1;
    bool holdsLine = false;
    // The whole run of difference rows around the row, in each table of the pair.
    auto grow = [&](unsigned char t, int& lo, int& hi) {
        const int count = static_cast<int>(m_pMTW->GetVirtCount(t));
        if (IsDifferenceState(m_pMTW->GetDiff(t, lo, 0, 0))) {
            while (hi + 1 <= count && IsDifferenceState(m_pMTW->GetDiff(t, hi + 1, 0, 0)))
                ++hi;
            while (lo - 1 > 0 && IsDifferenceState(m_pMTW->GetDiff(t, lo - 1, 0, 0)))
                --lo;
        }
        for (int v = lo; v <= hi && v <= count && !holdsLine; ++v)
            holdsLine = m_pMTW->GetRealLineNum(t, v, false, true) > 0;
    };
    grow(first, run.from, run.to);
    grow(second, run.begin, run.end);
    return holdsLine && IsDifferenceState(m_pMTW->GetDiff(file, row, 0, 0));
}

namespace {

enum class MergeCommand { Block, Before, After };

} // namespace

static bool UpdateMergeCommand(CTextModes& tm, vdTextSessionFrame* frame, bool leftToRight, MergeCommand which,
                               bool lineMode)
{
    if (!(tm.m_nViewMode == VD_VIEW_PAIR12 || (tm.m_nViewMode == VD_VIEW_PAIR23 && tm.Is3Way())))
        return false;
    const bool answer = tm.GetUpdateMergeEnabled(leftToRight);
    const bool pair12 = tm.m_nViewMode == VD_VIEW_PAIR12;
    bool* flag = nullptr;
    switch (which) {
    case MergeCommand::Block:
        flag = leftToRight ? (pair12 ? &tm.m_bMergeLeftToRight12_Enabled : &tm.m_bMergeLeftToRight23_Enabled)
                           : (pair12 ? &tm.m_bMergeRightToLeft12_Enabled : &tm.m_bMergeRightToLeft23_Enabled);
        break;
    case MergeCommand::Before:
        flag = leftToRight ? (pair12 ? &tm.m_bMergeLeftToRightBefore12_Enabled : &tm.m_bMergeLeftToRightBefore23_Enabled)
                           : (pair12 ? &tm.m_bMergeRightToLeftBefore12_Enabled : &tm.m_bMergeRightToLeftBefore23_Enabled);
        break;
    case MergeCommand::After:
        flag = leftToRight ? (pair12 ? &tm.m_bMergeLeftToRightAfter12_Enabled : &tm.m_bMergeLeftToRightAfter23_Enabled)
                           : (pair12 ? &tm.m_bMergeRightToLeftAfter12_Enabled : &tm.m_bMergeRightToLeftAfter23_Enabled);
        break;
    }
    *flag = answer;
    // The split buttons follow the plain commands outside line-merge mode, the before/after ones in it.
    if (frame && (which == MergeCommand::Block) != lineMode)
        frame->EnableSplitButtons(answer, leftToRight, false);
    return answer;
}

bool CTextModes::UpdateMergeLeftToRight()
{
    return Details() && UpdateMergeCommand(*this, m_pParentSession, true, MergeCommand::Block, Details()->m_bMergeLineMode);
}
bool CTextModes::UpdateMergeRightToLeft()
{
    return Details() &&
           UpdateMergeCommand(*this, m_pParentSession, false, MergeCommand::Block, Details()->m_bMergeLineMode);
}
bool CTextModes::UpdateMergeLeftToRightBefore()
{
    return Details() && UpdateMergeCommand(*this, m_pParentSession, true, MergeCommand::Before, Details()->m_bMergeLineMode);
}
bool CTextModes::UpdateMergeLeftToRightAfter()
{
    return Details() && UpdateMergeCommand(*this, m_pParentSession, true, MergeCommand::After, Details()->m_bMergeLineMode);
}
bool CTextModes::UpdateMergeRightToLeftBefore()
{
    return Details() &&
           UpdateMergeCommand(*this, m_pParentSession, false, MergeCommand::Before, Details()->m_bMergeLineMode);
}
bool CTextModes::UpdateMergeRightToLeftAfter()
{
    return Details() &&
           UpdateMergeCommand(*this, m_pParentSession, false, MergeCommand::After, Details()->m_bMergeLineMode);
}

void CTextModes::MergeLeftToRight(int merge_mode, int bFromEdit, const std::string& sFromEdit,
                                  unsigned nInsertedLinesCount, int, int bExternLines)
{
    MergeBlock(true, merge_mode, bFromEdit, sFromEdit, nInsertedLinesCount, bExternLines);
}

void CTextModes::MergeRightToLeft(int merge_mode, int bFromEdit, const std::string& sFromEdit,
                                  unsigned nInsertedLinesCount, int, int bExternLines)
{
    MergeBlock(false, merge_mode, bFromEdit, sFromEdit, nInsertedLinesCount, bExternLines);
}

void CTextModes::MergeBlock(bool bLeftToRight, int merge_mode, int bFromEdit, const std::string& sFromEdit,
                            unsigned nInsertedLinesCount, int bExternLines, int nEditRows,
                            const std::vector<std::string>* pEditLines)
{
    vdSessionDetails* d = Details();
    if (!d)
        return;
    const auto type = static_cast<unsigned char>(merge_mode);
    // An edit writes into its own pane whether or not its line differs; only a pane closed to edits refuses it.
    const unsigned char editTarget =
        bLeftToRight ? (m_nViewMode == VD_VIEW_PAIR12 ? 1 : 3) : (m_nViewMode == VD_VIEW_PAIR12 ? 0 : 2);
    // A deletion needs no difference on its rows, but like a merge it never writes a pane closed to merges or
    // the files while the session is busy (a key of the user's own reaches here whatever the menu shows).
    bool refused = false;
    if (bFromEdit)
        refused = !Editing().IsEditAllowed(editTarget);
    else if (type == VD_MERGE_DELETE)
        refused = m_pParentSession->IsInProgress() || MergeTargetReadOnly(bLeftToRight);
    else
        refused = !GetUpdateMergeEnabled(bLeftToRight);
    if (refused)
        return;
    vd::stTextFrameState& state = m_pParentSession->TextState();
    const int mode = d->GetCompareMode();
    const bool textSession = korta_util::IsTSModes(mode, 0);
    if (state.m_bEditing || !(textSession || (!bLeftToRight && mode == VD_MODE_GIT)))
        return;
    if (!bFromEdit && type != VD_MERGE_DELETE && !vd::ConfirmMerge(*m_pParentSession))
        return;
    SetNavigator(mode, m_nViewMode);
    SetMerge3Mode();
    CMerge3Mode* merge = GetMerge3Mode(IsGit() ? 1 : m_nViewMode);
    const PairSides p = SidesOf(m_nViewMode, m_nActiveView, m_bIs3ModeOnCreate != 0);
    if (!merge || !p.valid)
        return;
    const bool pair12 = m_nViewMode == VD_VIEW_PAIR12;
    int row = MergeRow();
    if (row < 0 && bFromEdit)
        row = 0;
    // The pair's first and second files, and the pane written into.
    const unsigned char first = pair12 ? 0 : 2, second = pair12 ? 1 : 3;
    const int targetPane = MergeTargetPane(m_nViewMode, bLeftToRight);
    if (WrapLongLines()) {
        const int line = m_pParentSession->GetWrappedBlockBorder(row, static_cast<unsigned char>(targetPane), 0, nullptr);
        if (line >= 0)
            row = line;
    }
    if ((pair12 && bLeftToRight) || (!pair12 && !bLeftToRight))
        state.m_bSaveFileSecond = 0;
    int from = row + 1, to = row + 1, begin = row + 1, end = row + 1;
    if (d->m_bRelationLinesMode && !bFromEdit && type != VD_MERGE_DELETE) {
        // Each pane shows its own lines: the block holding the current line gives both ranges. An edit and a
        // line deletion write only the rows they name, so a line outside every block takes them too.
        const ChangeInfoInterface* block = RelatedBlockAtRow(p.fileA, row + 1);
        if (!block)
            return;
        from = static_cast<int>(block->From0());
        to = static_cast<int>(block->To0()) + block->MissingLeftLine();
        begin = static_cast<int>(block->From1());
        end = static_cast<int>(block->To1()) + block->MissingRightLine();
        // An added block has no lines on the left and a deleted one none on the right: that side's range is the
        // empty one after the line the block stands at, so the merge inserts there and keeps that line.
        if (block->Chr() == VD_KIND_ADDED)
            from = to + 1;
        else if (block->Chr() == VD_KIND_DELETED)
            begin = end + 1;
        // The merge takes rows. Where a table has placeholders among its lines (a three-way session puts the
        // other pair's there) a line's row is not its number: taken as a row, the range fell on other lines,
        // and the merge replaced a line the block does not hold.
        auto rowOf = [&](unsigned char file, int line) {
            return line < 1 ? 0 : m_pMTW->GetVirtualLineNum(file, line, nullptr, 0);
        };
        // A range's start past the file's last line stands after the last row; its end past the last line (the
        // lines the block misses on that side) ends on the block's own last line.
        auto startRow = [&](unsigned char file, int line) {
            const int v = rowOf(file, line);
            return v > 0 || line < 1 ? v : static_cast<int>(m_pMTW->GetVirtCount(file)) + 1;
        };
        auto endRow = [&](unsigned char file, int line, long long blockLast) {
            const int v = rowOf(file, line);
            return v > 0 || line < 1 ? v : rowOf(file, static_cast<int>(blockLast));
        };
        from = startRow(first, from);
        to = endRow(first, to, block->To0());
        begin = startRow(second, begin);
        end = endRow(second, end, block->To1());
    } else if (!bFromEdit && type != VD_MERGE_DELETE) {
        // Line-merge mode takes the row itself where it is in no run.
        stAlignedRun run;
        if (!AlignedRunAtRow(p.fileA, row + 1, run) && !d->m_bMergeLineMode)
            return;
        from = run.from;
        to = run.to;
        begin = run.begin;
        end = run.end;
    }
    const int lineLeft = pair12 ? m_nBottomLine1 : m_nBottomLine2;
    const int lineRight = pair12 ? m_nBottomLine2 : m_nBottomLine3;
    const unsigned char target = bLeftToRight ? second : first;
    auto add = [&](unsigned char t, int b, int e, int f, int tt, bool edit) {
        merge->AddSourceLines(t, b, e, f, tt, lineLeft, lineRight, edit, edit ? sFromEdit : std::string(),
                              edit ? nInsertedLinesCount : 0, edit ? bExternLines : 0, false, 0, 0, 0, false, 0);
    };
    if (type == VD_MERGE_DELETE && !bFromEdit) {
        vd::TextListView* list = PaneList(m_nActiveView);
        if (!list)
            return;
        const std::vector<int> rows = list->GetSelectedRows();
        // Nothing selected deletes nothing: no step to record, no compare again.
        if (rows.empty())
            return;
        bool deletes = false;
        for (int r : rows) {
            if (r < 0)
                continue;
            int line = r + 1;
            if (WrapLongLines()) {
                const int l = m_pParentSession->GetWrappedBlockBorder(r, static_cast<unsigned char>(m_nActiveView), 0,
                                                                       nullptr);
                line = (l < 0 ? r : l) + 1;
            }
            if (!IsFillerState(m_pMTW->GetDiff(target, line, 0, 0))) {
                add(VD_MERGE_DELETE, line, line, line, line, false);
                deletes = true;
            }
            list->SetItemState(r, 0, 3, 0);
        }
        list->SetItemState(std::max(rows.back(), 0), 3, 3, 0);
        if (!deletes) {
            merge->reset();
            return;
        }
    } else if (bFromEdit) {
        vd::TextListView* list = PaneList(targetPane);
        if (!WrapLongLines()) {
            SetActiveLine(state.m_stWordSelection.nControlLine, m_nViewMode);
            row = std::max(pair12 ? m_nActiveLine12 : m_nActiveLine23, 0);
        } else if (row < -1) {
            row = -1;
        }
        if (row >= 0 && !IsFillerState(m_pMTW->GetDiff(target, row + 1, 0, 0))) {
            if (pEditLines)
                merge->AddEditedLines(type, row + 1, row + std::max(nEditRows, 1), lineLeft, lineRight, *pEditLines);
            else
                add(type, row + 1, row + 1, row + 1, row + 1, true);
        }
        if (list && row >= 0) {
            list->SetItemState(row, 0, 3, 0);
            list->SetItemState(row, 3, 3, 0);
        }
    } else {
        add(type, begin, end, from, to, false);
    }
    merge->SetLeftToRight(bLeftToRight);
    if (!merge->ConvertToReal(type)) {
        merge->reset();
        return;
    }
    merge->m_pDestFile = GetDocument(targetPane);
    merge->sort();
    const std::size_t before = m_pUndoRedo ? m_pUndoRedo->Records().size() : 0;
    const bool written = merge->MergeFiles(type);
    // Pieces written before a failure keep their undo records; the counters follow what was recorded, and the
    // views show what was written.
    MergeUndo().CountUndoRecords(before);
    if (written || merge->WroteLines())
        AfterMerge(bLeftToRight, before, false);
    else
        merge->reset();
}

bool CTextModes::AcceptAll(bool bLeftToRight)
{
    vdSessionDetails* d = Details();
    if (!d || !m_pMTW || !korta_util::IsTSModes(d->GetCompareMode(), 0) || m_pParentSession->TextState().m_bEditing ||
        MergeTargetReadOnly(bLeftToRight))
        return false;
    const bool pair12 = m_nViewMode == VD_VIEW_PAIR12;
    // Nothing to take when the pair's files are the same.
    if (pair12 ? m_bSame12 : m_bSame23)
        return false;
    if (!vd::ConfirmMerge(*m_pParentSession))
        return false;
    SetMerge3Mode();
    CMerge3Mode* merge = GetMerge3Mode(m_nViewMode);
    if (!merge)
        return false;
    const unsigned char first = pair12 ? 0 : 2, second = pair12 ? 1 : 3;
    const std::size_t before = m_pUndoRedo ? m_pUndoRedo->Records().size() : 0;
    const int taken = merge->MergeAcceptAll(bLeftToRight ? first : second, bLeftToRight ? second : first,
                                            wxT("vd_"), wxT("bak"));
    MergeUndo().CountUndoRecords(before);
    if (!taken)
        return false;
    if (pair12 == bLeftToRight)
        m_pParentSession->TextState().m_bSaveFileSecond = 0;
    AfterMerge(bLeftToRight, before, false);
    return true;
}

void CTextModes::AfterMerge(bool bLeftToRight, std::size_t, bool bLineMode)
{
    vd::stTextFrameState& state = m_pParentSession->TextState();
    CMerge3Mode* merge = GetMerge3Mode(IsGit() ? 1 : m_nViewMode);
    const bool pair12 = m_nViewMode == VD_VIEW_PAIR12;
    if (!bLineMode)
        m_btFileToRestore = m_nActiveView == 1 ? 0 : m_nActiveView == 3 ? 3 : pair12 ? 1 : 2;
    if (bLeftToRight) {
        if (m_bIs3ModeOnCreate)
            merge->SetRightMode(false);
    } else {
        if (CResult* chain = pair12 ? m_pResult12.get() : m_pResult23.get())
            chain->Reset();
        merge->SetLeftMode(false);
    }
    merge->SetToOrigin(true);
    merge->SetUndoDone(false);
    m_bResetBottomLines = 0;
    SetNeedScrollData(false, false);
    m_stUpdateNavigate.bNeedUpdate = true;
    merge->reset();
    state.m_bAfterMerge = true;
    state.m_nAfterMergeSourceSide = bLeftToRight ? 0 : 1;
    if (!bLineMode) {
        state.m_bNavigateAfterStartOnCompare = 0;
        state.m_bNavigateAfterMergeOnCompare = 1;
    }
    m_bConvertorEnabled = 0;
    (pair12 ? m_bEditUndo1 : m_bEditUndo2) = m_pUndoRedo && m_pUndoRedo->IsMerged(pair12 ? 1 : 2) ? 1 : 0;
    long lFrom = -1, lTo = -1;
    unsigned char file = 255;
    const bool lines = merge->GetMergedLinesToUpdate(lFrom, lTo, file) != nullptr;
    reload(1, 0, lines ? kCompareMergedLines : kCompareAfterMergeNoRange, lFrom, lTo, file);
}

void CTextModes::MergeLineMode(bool bLeftToRight, int merge_mode)
{
    vdSessionDetails* d = Details();
    if (!d)
        return;
    vd::stTextFrameState& state = m_pParentSession->TextState();
    if (state.m_bEditing || !korta_util::IsTSModes(d->GetCompareMode(), 0) || MergeTargetReadOnly(bLeftToRight))
        return;
    if (!vd::ConfirmMerge(*m_pParentSession))
        return;
    SetNavigator(d->GetCompareMode(), 1);
    SetMerge3Mode();
    CMerge3Mode* merge = GetMerge3Mode(m_nViewMode);
    if (!merge)
        return;
    const unsigned char type = merge_mode == 0 ? 0 : merge_mode == 1 ? 1 : 2;
    if (FillLineMergeList(bLeftToRight, merge, type) != 0) {
        merge->reset();
        return;
    }
    const bool pair12 = m_nViewMode == VD_VIEW_PAIR12;
    merge->SetLeftToRight(bLeftToRight);
    if (bLeftToRight) {
        if (pair12 || m_bIs3ModeOnCreate)
            merge->m_pDestFile = GetDocument(pair12 ? 2 : 3);
    } else {
        merge->m_pDestFile = GetDocument(pair12 ? 1 : 2);
    }
    const std::size_t before = m_pUndoRedo ? m_pUndoRedo->Records().size() : 0;
    const bool written = merge->MergeFiles_LineMode() != 0;
    MergeUndo().CountUndoRecords(before);
    // A pass that stopped part way keeps the items it merged: the views show them.
    if (written || (m_pUndoRedo && m_pUndoRedo->Records().size() > before))
        AfterMerge(bLeftToRight, before, true);
    if ((bLeftToRight && pair12) || (!bLeftToRight && !pair12 && m_bIs3ModeOnCreate))
        state.m_bSaveFileSecond = 0;
    state.m_bEditingOrMerging = true;
}

int CTextModes::GetLineNumMergeFrom(int nControlsLine, unsigned char btFileNum, unsigned char btWrappedFile,
                                    int& nLineNumber)
{
    if (!Details())
        return -1;
    int row = nControlsLine;
    if (WrapLongLines()) {
        const int line = m_pParentSession->GetWrappedBlockBorder(row, btWrappedFile, 0, nullptr);
        if (line >= 0)
            row = line;
    }
    const int real = m_pMTW->GetRealLineNum(btFileNum, row + 1, false, true);
    if (real == nLineNumber)
        return 0;
    nLineNumber = real;
    return real;
}

int CTextModes::GetLineNumMergeInto(bool& bFakedDst, int nControlsLine, unsigned char btFileNum,
                                    unsigned char btWrappedFile, int& nLineNumber)
{
    if (!Details() || !m_pMTW->GetInited())
        return -3;
    if (nControlsLine < 0)
        return -4;
    int v = nControlsLine + 1;
    if (WrapLongLines()) {
        const int line = m_pParentSession->GetWrappedBlockBorder(nControlsLine, btWrappedFile, 0, nullptr);
        if (line >= 0)
            v = line + 1;
    }
    int real = 0;
    while (v > 0 && (real = m_pMTW->GetRealLineNum(btFileNum, v, false, true)) <= 0) {
        bFakedDst = true;
        --v;
    }
    nLineNumber = v > 0 ? real : 0;
    return nLineNumber;
}

int CTextModes::FillLineMergeList(int bLeftToRight, CMerge3Mode* pMerge3Mode, unsigned char btMergeType)
{
    if (!Details())
        return 0;
    const bool pair12 = m_nViewMode == VD_VIEW_PAIR12;
    if (!pair12 && !(m_nViewMode == VD_VIEW_PAIR23 && m_bIs3ModeOnCreate))
        return -1;
    const int srcPane = bLeftToRight ? (pair12 ? 1 : 2) : (pair12 ? 2 : 3);
    const int dstPane = bLeftToRight ? (pair12 ? 2 : 3) : (pair12 ? 1 : 2);
    const unsigned char srcFile = bLeftToRight ? (pair12 ? 0 : 2) : (pair12 ? 1 : 3);
    const unsigned char dstFile = bLeftToRight ? (pair12 ? 1 : 3) : (pair12 ? 0 : 2);
    vd::TextListView* src = PaneList(srcPane);
    vd::TextListView* dst = PaneList(dstPane);
    if (!src || !dst || !pMerge3Mode || !m_pMTW->GetInited())
        return -3;
    const std::vector<int> srcRows = src->GetSelectedRows(), dstRows = dst->GetSelectedRows();
    if (srcRows.empty() || dstRows.empty())
        return -1;
    int added = 0;
    int srcLine = -1, dstLine = -1, lastLeft = 0, lastRight = 0;
    auto remember = [&](int srcRow, int dstRow) {
        const int leftRow = bLeftToRight ? srcRow : dstRow, rightRow = bLeftToRight ? dstRow : srcRow;
        if (leftRow >= 0)
            lastLeft = leftRow;
        if (rightRow >= 0)
            lastRight = rightRow;
    };
    auto add = [&](unsigned char type, int b, int e, int f, int t) {
        pMerge3Mode->AddSourceLines(type, b, e, f, t, lastLeft, lastRight, false, std::string(), 0, 0, false, 0, 0, 0,
                                    false, 0);
        ++added;
    };
    std::size_t i = 0, j = 0;
    bool lastFaked = false;
    for (; i < srcRows.size() && j < dstRows.size(); ++i, ++j) {
        if (srcRows[i] < 0 || dstRows[j] < 0)
            return -4;
        bool faked = false;
        const int s = GetLineNumMergeFrom(srcRows[i], srcFile, static_cast<unsigned char>(srcPane), srcLine);
        const int t = GetLineNumMergeInto(faked, dstRows[j], dstFile, static_cast<unsigned char>(dstPane), dstLine);
        lastFaked = faked;
        remember(srcRows[i], dstRows[j]);
        const unsigned char type = faked && btMergeType < 2 ? 2 : btMergeType;
        if (s > 0 && t > 0)
            add(type, s, s, t, t);
    }
    // Source rows left over: runs of consecutive rows, each after the last target line.
    while (i < srcRows.size()) {
        std::size_t k = i;
        while (k + 1 < srcRows.size() && srcRows[k + 1] == srcRows[k] + 1)
            ++k;
        int held = -1;
        const int b = GetLineNumMergeFrom(srcRows[i], srcFile, static_cast<unsigned char>(srcPane), held);
        int e = b;
        if (k != i)
            e = GetLineNumMergeFrom(srcRows[k], srcFile, static_cast<unsigned char>(srcPane), held);
        remember(srcRows[k], -1);
        const unsigned char type = lastFaked && btMergeType < 2 ? 2 : btMergeType;
        add(type, b, e, dstLine, dstLine);
        i = k + 1;
    }
    // Target rows left over: runs of consecutive rows, each taking the last source line.
    while (j < dstRows.size()) {
        std::size_t k = j;
        while (k + 1 < dstRows.size() && dstRows[k + 1] == dstRows[k] + 1)
            ++k;
        bool faked = false;
        int held = -1;
        int f = GetLineNumMergeInto(faked, dstRows[j], dstFile, static_cast<unsigned char>(dstPane), held);
        int t = GetLineNumMergeInto(faked, dstRows[k], dstFile, static_cast<unsigned char>(dstPane), held);
        remember(-1, dstRows[k]);
        unsigned char type = btMergeType;
        if (type == 1)
            t = f;
        else if (type == 2)
            f = t;
        if (faked)
            type = 2;
        add(type, srcLine, srcLine, f, t);
        j = k + 1;
    }
    if (!added)
        return -4;
    src->DeselectAll();
    dst->DeselectAll();
    return 0;
}
