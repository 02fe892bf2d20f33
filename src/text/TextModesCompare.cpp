// CTextModes: starting a compare on its worker and setting the views up after it on the main thread:
// block counts, line counts, same-flags, layout, scroll restore and the statistics line.
#include "foundation/compare/ViewMode.h"
#include "foundation/text/Translated.h"
#include "text/TextModes.h"

#include <algorithm>

#include <wx/intl.h>

#include "foundation/compare/CompareMode.h"
#include "foundation/services/AppServices.h"
#include "foundation/files/TextFile.h"
#include "foundation/services/MessageParams.h"
#include "foundation/services/Prompt.h"
#include "foundation/threads/Thread.h"
#include "model/ChangeInfo.h"
#include "model/MainTextWrapper.h"
#include "model/Result.h"
#include "session/SessionDetails.h"

namespace {

// Numbers a vdxThread is made with. The blame number is also passed to HasThreadBody, so both uses
// must stay the same.
constexpr int kCompareThreadType = 1;
constexpr int kBlameThreadType = 21;

using vd::Tr;

// Passes the text through Tr, so callers give the untranslated message and must not translate it
// first.
void ShowThreadError(const char* message)
{
    vd::GetPrompt().MessageBox(Tr(message), Tr("Veldane"), wxOK | wxCENTRE);
}

// A block that counts as a difference: not an alignment gap, not the end.
bool IsDifferenceKind(char kind) { return kind == 'a' || kind == 'c' || kind == 'd'; }

// The line sums of a result's difference blocks; the cursor is back where it was afterwards.
struct stBlockCounts {
    int blocks = 0;
    std::int64_t lines1 = 0, lines2 = 0;
};

stBlockCounts CountBlocks(CResult& result)
{
    stBlockCounts counts;
    stChangeInfoTemp current;
    result.GetCurrentResult(current);
    // The two start lines are kept as the mark of the current block, because the walk below moves
    // the cursor. Without a current block both are 0.
    const wxInt64 from0 = current.chr ? current.From0 : 0;
    const wxInt64 from1 = current.chr ? current.From1 : 0;
    result.Reset();
    stChangeInfoTemp block;
    while (result.GetNextResult(block, nullptr) && block.chr != 0) {
        // These kinds are stepped over before the block counter is raised, so they add neither a
        // block nor lines.
        if (block.chr == 'f' || block.chr == 'g')
            continue;
        ++counts.blocks;
        // Both ends belong to the block, hence the + 1: From0 5 and To0 7 are 3 lines.
        const std::int64_t a = block.To0 - block.From0 + 1;
        const std::int64_t b = block.To1 - block.From1 + 1;
        if (block.chr == 'c') {
            counts.lines1 += a;
            counts.lines2 += b;
        } else if (block.chr == 'd') {
            counts.lines1 += a;
        } else if (block.chr == 'a') {
            counts.lines2 += b;
        }
    }
    result.Reset();
    // Finds the marked block again by comparing both starts. One side alone would not do, since
    // neighbouring blocks can share a start on the side where one of them has no lines.
    for (ChangeInfoInterface* p = result.GetCurrent(); p; p = result.MoveToNext(true))
        if (p->From0() == from0 && p->From1() == from1)
            break;
    return counts;
}

} // namespace

// Raises the request that PrepareCompareData takes up: the next compare then builds its line
// tables anew even if a wrapper exists.
void CTextModes::ResetResultOutput()
{
    if (!m_pMTW)
        return;
    m_pMTW->SetIgnorePreviousHL(1, 1);
    m_pMTW->SetForceToRefill(true);
}

// Tells the caller which of the two steps failed. On either failure the thread and its record
// still belong to the caller. After a successful Run a detached thread may already have ended and
// deleted itself, so the caller must not touch it again.
int CTextModes::StartWorker(vdxThread& thread)
{
    if (thread.Create() != wxTHREAD_NO_ERROR)
        return kWorkerNotCreated;
    if (thread.Run() != wxTHREAD_NO_ERROR)
        return kWorkerNotRun;
    return kWorkerRunning;
}

// Checks that there is something to compare, packs the arguments into a record and hands that to
// the session's own worker or, if the session declines, to a new thread. It returns as soon as the
// work is started, so callers find no results yet; InitAll sets the views up later.
void CTextModes::Compare(int bJustReFill, int bEncodingChanged, int bTMSNoCompareOnLoad, int iCompareMode, long lFrom,
                         long lTo, unsigned char ucFileToUpdate, unsigned uiResNumToUpdateFrom, bool bAddGitLines,
                         bool bUpdateGitFileA, bool bSetSetNeedScrollData)
{
    vdSessionDetails* d = Details();
    if (!d || !m_pParentSession->GetFilePahts() || m_pParentSession->IsClosing())
        return;
    vd::stTextFrameState& state = m_pParentSession->TextState();
    // The go buttons and the counts are cleared ahead of the checks that follow, so a compare that
    // stops at one of them leaves no figures of the previous one.
    state.enableGotoNext(0);
    state.enableGotoPrev(0);
    d->m_nNumBlocks = 0;
    d->m_nNumLines1 = d->m_nNumLines2 = d->m_i64NumBytes1 = d->m_i64NumBytes2 = 0;
    const bool git = m_pParentSession->IsGitMode(0);
    // File objects must exist even for empty panes. The third is required only in a three-pane
    // session that is not in Git mode.
    if (!m_pF1 || !m_pF2 || (!m_pF3 && !git && m_bIs3ModeOnCreate))
        return;
    // A conflicted file alone is enough: the compare splits it into the two sides.
    const bool conflictedFile = git && d->Git().GetGitSingleFileMode() &&
                                (d->IsFileNameSet(3) || !d->Git().GetGitFilePath(vd::GitPathKind::Result).empty());
    if (git && !d->IsFileNameSet(1) && !d->IsFileNameSet(2) && !conflictedFile)
        return;
    m_pParentSession->ResetWrapLongLinesData();
    if (m_pParentSession->IsInProgress())
        return;
    // The ignore-between regions are cached per line table: a merge, an edit or a changed rule since the last
    // compare leaves them on the wrong lines, so each compare finds them again.
    if (m_pMTW)
        for (unsigned char table = 0; table < 4; ++table)
            m_pMTW->ResetIgnoreBetweenMaps(table);

    // The record holds plain pointers to the file objects, which this class goes on owning, so
    // they have to outlive the worker's use of them. The unique_ptr frees the record itself if no
    // worker takes it.
    auto params = std::make_unique<stCompareParams>();
    params->pSession = m_pParentSession->GetTextContext();
    params->pF1 = m_pF1.get();
    params->pF2 = m_pF2.get();
    params->pF3 = m_pF3.get();
    // Set only after the checks above have passed. From here on, each way out either hands the
    // record to a worker or clears this flag again.
    m_pParentSession->SetInProgress(true, false, false);
    params->iFlags = bEncodingChanged ? 1 : 0;
    params->iCompareMode = iCompareMode;
    params->bNoCompareOnLoad = bTMSNoCompareOnLoad;
    params->lFrom = lFrom;
    params->lTo = lTo;
    params->ucFileToUpdate = ucFileToUpdate;
    params->uiResulNumToUpdateFrom = uiResNumToUpdateFrom;
    params->bAddGitLines = bAddGitLines;
    params->bUpdateGitFileA = bUpdateGitFileA;
    d->CheckNames();
    if (git && d->IsFileNameSet(1) && d->IsFileNameSet(2))
        m_pParentSession->UnloadDropHere(3);
    m_bJustReFill = bJustReFill;
    if (bSetSetNeedScrollData)
        SetNeedScrollData(false, false);
    state.m_b1stURLLoaded = state.m_b2ndURLLoaded = state.m_b3rdURLLoaded = true;
    state.m_bCompareAborted = false;

    // True means the session took the record, so it is released here, as deleting it too would
    // free it twice. On false the record is still ours and goes to a thread.
    if (m_pParentSession->RunCompareWorker(params.get())) {
        params.release(); // the session's worker owns the record from here on
        return;
    }
    auto* thread = new vdxThread(params.get(), kCompareThreadType);
    thread->SetMDIChildIndex(m_pParentSession->GetTextContext());
    const int started = StartWorker(*thread);
    if (started == kWorkerRunning) {
        params.release(); // the worker owns the record from here on
        return;
    }
    // A detached thread that never ran is deleted by its starter; the session must not stay busy.
    delete thread;
    // Left set, this flag would make each later Compare and reload return early and CloseFile
    // refuse to close a pane.
    m_pParentSession->SetInProgress(false, false, false);
    m_pParentSession->SetGoBtnState(2);
    ShowThreadError(started == kWorkerNotCreated ? "Error in creating main compare thread" : "Unable to Run thread");
}

// Does one of two things: with bCompare set the whole range goes to Compare and bUpdateControls is
// not looked at; otherwise only the controls are refreshed, and only if asked for.
void CTextModes::reload(int bCompare, int bUpdateControls, int iCompareMode, long lFrom, long lTo,
                        unsigned char ucFileToUpdate)
{
    vdSessionDetails* d = Details();
    if (!d || !AllIsHere(0) || m_pParentSession->IsInProgress())
        return;
    d->m_bCannotOpen = false;
    d->m_nUnloadedInputs = 0;
    m_pParentSession->RememberFocus();
    if (bCompare)
        Compare(0, 0, 0, iCompareMode, lFrom, lTo, ucFileToUpdate, 0, false, false, true);
    else if (bUpdateControls)
        UpdateControls(0, vd::TextViewSettings().m_bShowAdditionalFrame, 0, 0, false);
}

// Makes what a compare writes into: one result for each pair, and the line tables. Results are
// made once and kept for later compares, while the tables are rebuilt when missing or when a
// refill was requested. Returns 0 if there is no session or the tables cannot be created.
int CTextModes::PrepareCompareData(bool bLargeFile)
{
    if (!m_pParentSession)
        return 0;
    vd::TextSessionContext* context = m_pParentSession->GetTextContext();
    if (!m_pResult12)
        m_pResult12 = std::make_unique<CResult>(context);
    if (m_bIs3ModeOnCreate && !m_pResult23)
        m_pResult23 = std::make_unique<CResult>(context);
    // The refill request is used up by this compare even when the tables are made anew anyway; left
    // standing it would throw away the next compare's merged tables.
    const bool refill = m_pMTW->GetForceToRefill(true);
    if (!m_pMTW->IsWrapperExist() || refill)
        if (!m_pMTW->CreateWrapper(m_bIs3ModeOnCreate, bLargeFile ? 1 : 0))
            return 0;
    m_pMTW->SetFST(1, 1, m_bIs3ModeOnCreate);
    return 1;
}

// Has two roles. Called from the worker with bFromThread, it touches no window and only sends its
// arguments to the session. Called without it, on the main thread, it counts lines and blocks,
// judges each pair and then lays out and scrolls the views. The counts must come before the
// verdicts, which read them.
void CTextModes::InitAll(bool bFromThread, bool bNoCompareOnLoad, stSelectionMode* pSelectionMode, bool bInitOnly,
                         int iCompareMode, bool bOutputMode, bool bGitMergeUpdate, bool bUpdateControlsFromThread)
{
    if (bFromThread) {
        if (!m_pParentSession)
            return;
        // The argument slots have no telling names, so the receiver must unpack them in exactly
        // this assignment. The selection mode travels as a bare pointer and has to stay alive
        // until the message is handled.
        stSendMessageParams params;
        params.pAux1 = pSelectionMode;
        params.bAux1 = bNoCompareOnLoad;
        params.iAux1 = iCompareMode;
        params.bAux2 = bInitOnly;
        params.bAux3 = bOutputMode;
        params.bAux4 = bGitMergeUpdate;
        m_pParentSession->SendInitAll(params);
        return;
    }
    vdSessionDetails* d = Details();
    if (!d || !m_pMTW->GetInited())
        return;
    vd::stTextFrameState& state = m_pParentSession->TextState();
    if (FileSet(1) || FileSet(2) || FileSet(3))
        m_bEnableBottoms = 1;
    stChangeInfoTemp first;
    if (m_pResult12) {
        m_pResult12->Reset();
        m_pResult12->GetCurrentResult(first);
    }
    if (m_bIs3ModeOnCreate && m_pResult23) {
        m_pResult23->Reset();
        m_pResult23->GetCurrentResult(first);
    }
    m_iNoCompareOnLoad = bNoCompareOnLoad;
    // Rows kept from before the compare may name other lines now.
    for (korta_util::CWordSelection* kept : {&m_stRestoreSel1, &m_stRestoreSel2, &m_stRestoreSel3})
        kept->bRestoreCopied = false;
    CountBlocks3Mode(0);
    m_LineCnt1 = m_pMTW->GetRealCount(0, false);
    m_LineCnt2 = m_bIs3ModeOnCreate ? m_pMTW->GetRealCount(2, false) : 0;
    m_LineCnt3 = ThreeWayOrGit() ? m_pMTW->GetRealCount(3, false) : 0;
    // The middle pane is drawn from two tables, 1 for the first pair and 2 for the second, and
    // needs room for the longer: 120 lines in table 1 and 118 in table 2 give 120. In a two-pane
    // session the value is 0 before this, so table 1 decides.
    m_LineCnt2 = std::max(m_LineCnt2, m_pMTW->GetRealCount(1, false));
    if (!bNoCompareOnLoad) {
        Calculate_m_bSame12_etc();
        if (m_bIs3ModeOnCreate)
            Calculate_m_bSame23_etc();
    } else {
        // Files only loaded have no blocks yet, which says nothing: no verdict either way, nor the last compare's.
        m_bSame12 = m_bSame23 = false;
        m_bCompareNothing12 = m_bCompareNothing23 = true;
        // Both sides were read: a failed open of an earlier job no longer stands.
        m_bCannotOpen12 = m_bCannotOpen23 = false;
    }
    if (d->IsLaunchedFromInternalAction()) {
        if (d->IsFileNameSet(1))
            m_bFirstLoaded = 1;
        if (d->IsFileNameSet(2))
            m_bSecondLoaded = 1;
        if (d->IsFileNameSet(3))
            m_bThirdLoaded = 1;
    }
    // A relation pane needs both of its neighbours: with files 1 and 2 loaded but not 3, the left
    // one is shown and the right one is not.
    if (m_pParentSession->FrameToLoad() == -1) {
        m_bShowList_Left = m_bFirstLoaded && m_bSecondLoaded ? 1 : 0;
        m_bShowList_Right = m_bSecondLoaded && m_bThirdLoaded ? 1 : 0;
    }
    // Up to here only counts, verdicts and flags were set, so a caller that wants no more than
    // those stops before the views are laid out.
    if (bInitOnly)
        return;
    const bool partialGit = (iCompareMode & kComparePartialGitMask) != 0;
    if (!partialGit)
        UpdateControls(0, 0, 0, 0, false);
    UpdateControls(m_bShowList_Left, m_bShowList_Right, 0, 0, false);
    m_pParentSession->PostInvalidateFrame(vd::kInvalidateNoUpdate | vd::kInvalidateNoRepaint);
    UpdateLinesBlock(bUpdateControlsFromThread, 0, 1, partialGit);
    if (partialGit) {
        m_pParentSession->UpdateTxtScrollBars(false);
    } else {
        // A pane without a file keeps what its box shows: the name of an input that could not be opened stays
        // where the user gave it.
        for (unsigned char pane = 1; pane <= 3; ++pane)
            if (FileSet(pane))
                SetWindowTextC(pane, d->SelectFileName(pane, 1));
        m_pParentSession->UpdateTxtScrollBars(false);
        if (m_pResult12 && m_pResult23)
            state.m_bGoToNext = m_pResult12->GetList() && m_pResult23->GetList() ? 1 : 0;
    }
    // The pair judged depends on the first file. Files 2 and 3 without file 1 still make a pair,
    // giving false; file 1 alone gives true.
    d->m_bCompareNothing = FileSet(1) ? !FileSet(2) : (!FileSet(2) || !FileSet(3));
    // The relation pane of the active pair shows its band once the compared files are shown.
    SwitchOnLoadClose();
    m_bResetBottomLines = 1;
    m_bIgnoreSetScrollData = false;
    // One source decides the scroll position, in this order: pending scroll data, the aligned
    // lines of the first aligned compare, the line remembered over a relation mode change, and
    // last a plain sync. A partial Git update takes none of them and leaves the position alone.
    if (m_stNeedScroll.bNeedScroll && GetNeedScrollData()) {
        if (!partialGit && ShowFilter() != 0)
            ResetLinesOnShow(static_cast<unsigned>(ShowFilter()));
    } else if (!partialGit) {
        // A negative line means none was picked. The centre and at least one outer line are
        // needed, since one line alone has nothing to be aligned with.
        if (state.m_bFirstAlignedCompareCall && state.m_nTextAlignedCentral >= 0 &&
            (state.m_nTextAlignedLeft >= 0 || state.m_nTextAlignedRight >= 0)) {
            ShowAlignedLines();
        } else if (m_nRestoreOnRelModeChange >= 0) {
            m_nRestoreOnRelModeChange =
                m_pMTW->GetVirtualLineNum(m_btFileToRestoreOnRelModeChange, m_nRestoreOnRelModeChange, nullptr, 0);
            if (vd::TextListView* list = PaneList(m_btFileToRestoreOnRelModeChange == 0   ? 1
                                                  : m_btFileToRestoreOnRelModeChange == 3 ? 3
                                                                                           : 2))
                list->EnsureVisible(std::max(m_nRestoreOnRelModeChange - 1, 0), 1, 0);
        } else {
            OnSync(1, -1);
        }
    }
    // The remembered line serves one compare only. It is dropped whichever branch ran, or a later
    // compare would jump back to it.
    m_nRestoreOnRelModeChange = -1;
    m_btFileToRestoreOnRelModeChange = 0;
    if (m_bResetBottomLines)
        m_bSetBottomOnNavigation = 0;
    if (state.m_stWordSelection.dbSymbolWidth < 0)
        state.m_stWordSelection.dbSymbolWidth = m_pParentSession->GetControlCharWidth();
    if (!partialGit)
        m_pParentSession->SwitchFrames(static_cast<unsigned char>(m_nActiveView));
    if (iCompareMode == kCompareFull)
        SetNavigator(m_pParentSession->GetCompareMode(), m_nViewMode);
    BottomLines().Redraw_list3_page_bounds3Mode(1, 1);
    if (m_bIs3ModeOnCreate)
        BottomLines().Redraw_list3_page_bounds3Mode(2, 1);
    OnUpdateGoNP(true);
    // Comes after the layout and scrolling because it takes the list's last row, which exists only
    // once the item counts are set, and its own scroll must be the final one.
    if (pSelectionMode && pSelectionMode->btSelectionMode == 1)
        SelectAtEnd(*pSelectionMode);
    m_pParentSession->RestoreTypedCaret();
    StartBlameWorker();
}

void CTextModes::StartBlameWorker()
{
    // Blame entries exist only for Git sessions; the worker's body (the application's, which reaches the Git core)
    // owns the request and hands the blame back to the session by its id, so without a body no worker is started.
    auto request = std::make_unique<stGitBlameRequest>();
    // The body is asked for first, so no request is filled that nobody could carry out. A false
    // from either call ends quietly, without a message.
    if (!vd::HasThreadBody(kBlameThreadType) || !Git().GetGitBlameRequest(*request))
        return;
    auto* thread = new vdxThread(request.get(), kBlameThreadType);
    const int started = StartWorker(*thread);
    if (started == kWorkerRunning) {
        request.release();
        return;
    }
    // The request was not released, so it is freed on return. The compare's views stay as they
    // are; only the blame is lacking.
    delete thread;
    ShowThreadError(started == kWorkerNotCreated ? "Error in creating main compare thread" : "Unable to Run thread");
}

// Scrolls the pane of the line to restore so that the line has context around it, then selects the
// aligned lines in both panes of that pair. m_btFileToRestore is a table number: 0 and 1 stand for
// the first pair, 2 and 3 for the second.
void CTextModes::ShowAlignedLines()
{
    vd::stTextFrameState& state = m_pParentSession->TextState();
    const int left = state.m_nTextAlignedLeft, central = state.m_nTextAlignedCentral,
              right = state.m_nTextAlignedRight;
    // The sides are table numbers from 0 to 3 and the panes run from 1 to 3. Tables 1 and 2 both
    // belong to pane 2, so the two must not be mixed up.
    struct Row {
        unsigned char side;
        int line;
        int leftPane, rightPane;
        unsigned char leftSide, rightSide;
        int leftLine, rightLine;
        int pagePane;
    };
    Row row{0, left, 1, 2, 0, 1, left, central, 1};
    bool pairStep = true;
    switch (m_btFileToRestore) {
    case 0: row = {0, left, 1, 2, 0, 1, left, central, 1}; break;
    case 1: row = {1, central, 1, 2, 0, 1, left, central, 2}; break;
    case 2: row = {2, central, 2, 3, 2, 3, central, right, 2}; break;
    case 3: row = {3, right, 2, 3, 2, 3, central, right, 3}; break;
    // The starting row is kept, so the left line is still scrolled to, but no pair is selected.
    default: pairStep = false; break;
    }
    const int v = m_pMTW->GetVirtualLineNum(row.side, row.line, nullptr, 0);
    const int n = pairStep ? static_cast<int>(m_pMTW->GetVirtCount(row.side)) : 0;
    vd::TextListView* pageList = PaneList(row.pagePane);
    const int h = pageList && pairStep ? pageList->GetCountPerPage() / 2 : 0;
    const int shown = v + h <= n && h >= 2 ? v + h - 2 : v;
    for (int pane = 1; pane <= 3; ++pane)
        if (vd::TextListView* list = PaneList(pane))
            list->DeselectAll();
    if (vd::TextListView* list = PaneList(row.side == 0 ? 1 : row.side == 3 ? 3 : 2))
        list->EnsureVisible(std::max(shown - 1, 0), 1, 0);
    if (!pairStep || !m_pMTW->GetInited())
        return;
    vd::TextListView* leftList = PaneList(row.leftPane);
    vd::TextListView* rightList = PaneList(row.rightPane);
    if (!leftList || !rightList)
        return;
    int l = m_pMTW->GetVirtualLineNum(row.leftSide, row.leftLine, nullptr, 0);
    int r = m_pMTW->GetVirtualLineNum(row.rightSide, row.rightLine, nullptr, 0);
    // Takes the virtual line less one, not the wrapped row, so both calls must stay ahead of the
    // wrap conversion below.
    BottomLines().SetBottomLine(static_cast<unsigned char>(row.leftPane), l - 1, 0, 0, 1, 0);
    BottomLines().SetBottomLine(static_cast<unsigned char>(row.rightPane), r - 1, 0, 0, 1, 0);
    // A wrapped line fills several list items, so its number no longer equals its row and must be
    // looked up for each pane.
    if (WrapLongLines()) {
        l = m_pParentSession->GetWrappedItemByLine(l, static_cast<unsigned char>(row.leftPane));
        r = m_pParentSession->GetWrappedItemByLine(r, static_cast<unsigned char>(row.rightPane));
    }
    const int lRow = std::max(l, 1) - 1, rRow = std::max(r, 1) - 1;
    leftList->SetItemState(lRow, 3, 3, 0);
    rightList->SetItemState(rRow, 3, 3, 0);
    // The pane of the restored line was scrolled above. With relation lines its partner has its
    // own row numbers and needs its own scroll: for tables 0 and 2 the partner is the right pane,
    // for 1 and 3 the left.
    if (RelationLines()) {
        if (m_btFileToRestore == 0 || m_btFileToRestore == 2)
            rightList->EnsureVisible(rRow, 1, 0);
        else
            leftList->EnsureVisible(lRow, 1, 0);
    }
}

// Puts the cursor behind the last character of the last row in the pane of the given table and
// makes that pane the active one. The old word selection and the rows marked in each pane are
// cleared first, so only the new position remains.
void CTextModes::SelectAtEnd(const stSelectionMode& mode)
{
    vd::stTextFrameState& state = m_pParentSession->TextState();
    korta_util::ResetWordSelection(state.m_stWordSelection, 1);
    state.m_stWordSelection.btCursorFile = state.m_stWordSelection.btFileNum = mode.btFileNum;
    for (int pane = 1; pane <= 3; ++pane)
        if (vd::TextListView* list = PaneList(pane))
            list->DeselectAll();
    const unsigned char s = mode.btFileNum;
    // Tables 1 and 2 both lead to pane 2. A number above 3 gives pane 0 instead of falling back to
    // one of the real panes.
    const int pane = s == 0 ? 1 : s == 3 ? 3 : s <= 2 ? 2 : 0;
    vd::TextListView* list = PaneList(pane);
    if (!list)
        return;
    SetActiveLine(0, s == 2 || s == 3 ? 2 : 1);
    const bool ruler = ShowFilter() == 0;
    const int last = list->GetItemCount(ruler) - 1;
    SetActiveLine(last, s == 2 || s == 3 ? 2 : 1);
    state.m_stWordSelection.btCursorFrame = state.m_stWordSelection.btFrameNum = static_cast<unsigned char>(pane);
    m_nActiveView = pane;
    BottomLines().SetBottomLine(static_cast<unsigned char>(pane), last, 1, 0, 1, 0);
    list->TestSelection(last);
    list->EnsureVisible(last, 1, 0);
    // The row counts from 0 and the table's lines from 1, hence last + 1.
    const int length = m_pMTW->GetLength(s, last + 1, 0);
    korta_util::CWordSelection& sel = state.m_stWordSelection;
    // The clicked point and the cursor are set to the same line and column, so the selection
    // starts out empty and can be extended from there.
    sel.nTotalLineCount = sel.nCursorLine = sel.nFirstClickedLine = last;
    sel.nCursorPos = sel.nFirstClickedPos = sel.iPrevColPos = length;
    sel.bStarted = true;
}

// Sets the item counts again from the tables as they stand, without judging the pairs or
// scrolling. Unlike InitAll it counts virtual lines.
void CTextModes::InitAllLite()
{
    if (!Details() || !m_pMTW->GetInited())
        return;
    const bool wrap = WrapLongLines();
    // Wrapping can only raise a count: 100 virtual lines that fill 130 wrapped rows give 130, and
    // a smaller wrapped count leaves the 100.
    auto raised = [&](int count, unsigned char pane) {
        return wrap ? std::max(count, m_pParentSession->GetWrappedAllCount(pane)) : count;
    };
    m_LineCnt1 = raised(static_cast<int>(m_pMTW->GetVirtCount(0)), 1);
    m_LineCnt2 = 0;
    if (ThreeWayOrGit()) {
        if (m_bIs3ModeOnCreate)
            m_LineCnt2 = raised(static_cast<int>(m_pMTW->GetVirtCount(2)), 2);
        m_LineCnt3 = raised(static_cast<int>(m_pMTW->GetVirtCount(3)), 3);
    } else {
        m_LineCnt3 = 0;
    }
    m_LineCnt2 = std::max(m_LineCnt2, raised(static_cast<int>(m_pMTW->GetVirtCount(1)), 2));
    SetControlsItemCount(m_LineCnt1, m_LineCnt2, m_LineCnt3);
}

// Returns 0 if either pair has differing lines and 3 if neither has. A missing result counts as -1
// and so as no difference. The second pair is counted only when the first gives nothing, and
// m_nNumBlocks keeps the figure of the pair counted last.
unsigned char CTextModes::init_Lite()
{
    if (m_pResult12)
        m_pResult12->Reset();
    if (m_pResult23)
        m_pResult23->Reset();
    return CountBlocks3Mode_Lite(m_pResult12.get()) > 0 || CountBlocks3Mode_Lite(m_pResult23.get()) > 0 ? 0 : 3;
}

// Returns the larger of the two line sums, so a pair with lines on one side only still gives more
// than 0. A 'c' block of 3 lines against 1 plus an 'a' block of 4 makes 3 and 5, and the result is
// 5.
int CTextModes::CountBlocks3Mode_Lite(CResult* pResult)
{
    vdSessionDetails* d = Details();
    if (!d || !pResult)
        return -1;
    d->m_nNumBlocks = 0;
    const stBlockCounts counts = CountBlocks(*pResult);
    d->m_nNumBlocks = counts.blocks;
    return static_cast<int>(std::max(counts.lines1, counts.lines2));
}

// Counts the blocks of the pair in view and writes the statistics line. The counts are stored even
// if no line is written, which needs the middle file, one outer file and a real compare.
void CTextModes::CountBlocks3Mode(int iNoCompareOnLoad)
{
    vdSessionDetails* d = Details();
    if (!d || !AllIsHere(0) || (m_nViewMode != VD_VIEW_PAIR12 && m_nViewMode != VD_VIEW_PAIR23))
        return;
    CResult* result = GetResult();
    if (!result)
        return;
    const stBlockCounts counts = CountBlocks(*result);
    d->m_nNumBlocks = counts.blocks;
    // The byte fields receive the same line sums as the line fields, so here they hold lines too.
    d->m_nNumLines1 = d->m_i64NumBytes1 = counts.lines1;
    d->m_nNumLines2 = d->m_i64NumBytes2 = counts.lines2;
    vd::stTextFrameState& state = m_pParentSession->TextState();
    // Cleared before the check below, so a session that lost a file does not go on showing the old
    // figures.
    state.m_sStatistics.clear();
    if (!((FileSet(1) || FileSet(3)) && FileSet(2) && !iNoCompareOnLoad))
        return;
    const std::wstring na = L"N/A";
    const std::wstring blocks = m_pF2 ? std::to_wstring(counts.blocks) : na;
    const bool firstKnown = m_nViewMode == VD_VIEW_PAIR12 ? FileSet(1) && m_pF1 : FileSet(3) && m_pF3;
    const std::wstring first = firstKnown ? std::to_wstring(static_cast<int>(counts.lines1)) : na;
    const std::wstring second = FileSet(2) && m_pF2 ? std::to_wstring(static_cast<int>(counts.lines2)) : na;
    // With 4 blocks and 7 and 5 lines in the first pair this reads "Pair [ 1 - 2 ] - 4 Block(s)
    // diff   7 : 5 Line(s) diff", followed by the summary of Git conflicts.
    std::wstring line = Tr(m_nViewMode == VD_VIEW_PAIR12 ? "Pair [ 1 - 2 ] - " : "Pair [ 2 - 3 ] - ") + blocks +
                        Tr(" Block(s) diff   ") + first + L" : " + second + Tr(" Line(s) diff") +
                        GetGitConflictsSummary();
    state.m_sStatistics = line;
    m_sStatusStatistics = line;
}

// Hands the line out once: the swap leaves the member empty, so a second call returns nothing
// until CountBlocks3Mode has written a new line. The copy in the frame state is not affected.
std::wstring CTextModes::GetStatusStatistics()
{
    std::wstring line;
    line.swap(m_sStatusStatistics);
    return line;
}

void CTextModes::Calculate_m_bSame12_etc() { CalculateSame(true); }
void CTextModes::Calculate_m_bSame23_etc() { CalculateSame(false); }

// Judges one pair in two stages. same_eval may settle it from the files' presence, mapping and
// line counts; if it does not, the blocks decide. The counts are the m_LineCnt members, so they
// must be up to date before the call.
void CTextModes::CalculateSame(bool bPair12)
{
    if (!Details())
        return;
    CResult* result = bPair12 ? m_pResult12.get() : m_pResult23.get();
    // These are references to the members of the chosen pair, so each assignment below changes the
    // verdict the rest of the class sees.
    bool& same = bPair12 ? m_bSame12 : m_bSame23;
    bool& nothing = bPair12 ? m_bCompareNothing12 : m_bCompareNothing23;
    bool& cannotOpen = bPair12 ? m_bCannotOpen12 : m_bCannotOpen23;
    const int slotA = bPair12 ? 1 : 2, slotB = bPair12 ? 2 : 3;
    CTextFile* fileA = bPair12 ? m_pF1.get() : m_pF2.get();
    CTextFile* fileB = bPair12 ? m_pF2.get() : m_pF3.get();
    const long countA = bPair12 ? m_LineCnt1 : m_LineCnt2;
    const long countB = bPair12 ? m_LineCnt2 : m_LineCnt3;
    if (result)
        result->Reset();
    const int mappedA = fileA && fileA->is_mapped(), mappedB = fileB && fileB->is_mapped();
    // The pair is judged anew: a file that failed to open before may have been read this time.
    cannotOpen = false;
    // Follows the list's own links instead of the result's cursor, so asking leaves the cursor
    // where Reset put it. Alignment blocks are passed over, and a list made up of nothing else
    // counts as no difference.
    auto anyDifference = [&] {
        for (ChangeInfoInterface* p = result ? result->GetList() : nullptr; p && p->Chr() != 0; p = p->Next())
            if (IsDifferenceKind(p->Chr()))
                return true;
        return false;
    };
    if (m_pParentSession->same_eval(mappedA, mappedB, FileSet(slotA), FileSet(slotB), countA, countB, &same, &nothing,
                                    &cannotOpen)) {
        // An empty file beside one whose every line is ignored (blank lines, ignore rules) was compared and
        // gave no block: nothing is left to show or merge, so the pair is the same.
        if (!same && !nothing && !cannotOpen && result && !anyDifference())
            same = true;
        return;
    }
    // Set before the check below, so a pair that returns there with an empty side stands as
    // different.
    same = false;
    const unsigned char sideA = bPair12 ? 0 : 2, sideB = bPair12 ? 1 : 3;
    // With relation lines each pane shows only its own lines, so an empty one says nothing: the blocks decide.
    if (!RelationLines() && (m_pMTW->GetVirtCount(sideA) == 0 || m_pMTW->GetVirtCount(sideB) == 0))
        return;
    same = !anyDifference();
}
