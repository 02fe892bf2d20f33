// CTextModes: the active pane and pair of a text session (a three-way session merges and navigates one pair
// of neighbouring panes at a time), the switch-panes command, exchanging the files of two panes with the
// focus kept, and the relation panes turned over to the pair left active after a load or a close.
#include "foundation/compare/CompareMode.h"
#include "foundation/compare/PaneNumbers.h"
#include "foundation/compare/ViewMode.h"
#include "text/TextModes.h"

#include <algorithm>
#include <utility>

#include <wx/string.h>

#include "config/Config.h"
#include "foundation/services/AppServices.h"
#include "model/MainTextWrapper.h"
#include "model/Merge3Mode.h"
#include "session/SessionDetails.h"
#include "session/SessionHost.h"
#include "textview/Navigation.h"

void CTextModes::SwitchPanes(int nFrame, int bList, int, int bMaps, int bResetShows, bool bRestoreSelection,
                             int iOldViewModeOnClick)
{
    if (!m_pParentSession || !Details() || m_bForbidSwitchFrames)
        return;
    const int before = m_nViewMode;
    const int activeBefore = m_nActiveView;
    vd::stTextFrameState& state = m_pParentSession->TextState();
    // A pane with its file becomes active with its pair; the buttons of the pair's navigation follow the
    // line last clicked there.
    auto activate = [&](int pane, int viewMode, int& clicked, bool afterLast, bool beforeFirst) {
        if (bList)
            clicked = 1;
        else if (!clicked && !bMaps) {
            state.enableGotoNext(!afterLast);
            state.enableGotoPrev(!beforeFirst);
        }
        m_nViewMode = viewMode;
        m_nActiveView = pane;
    };
    switch (nFrame) {
    case 2:
        if (bList)
            (m_nViewMode == VD_VIEW_PAIR23 ? m_bClick23 : m_bClick12) = 1;
        m_nActiveView = 2;
        break;
    case 1:
        if (FileSet(1))
            activate(1, 1, m_bClick12, m_bClickAfterLast12, m_bClickBeforeFirst12);
        else if (FileSet(3) && m_bIs3ModeOnCreate && !IsGit())
            m_nViewMode = VD_VIEW_PAIR23;
        break;
    case 3:
        if (IsGit() || !m_bIs3ModeOnCreate)
            break;
        if (FileSet(3))
            activate(3, 2, m_bClick23, m_bClickAfterLast23, m_bClickBeforeFirst23);
        else if (FileSet(1))
            m_nViewMode = VD_VIEW_PAIR12;
        break;
    default: return;
    }
    if (m_nActiveView != activeBefore)
        m_nPrevSelectedTextFrame = activeBefore;
    m_pParentSession->SwitchFrames(static_cast<unsigned char>(m_nActiveView));
    // A caller that chose the pair itself names the pair it left, or a clicked view flagged its choice: that is
    // a change of pair too.
    const bool changed = m_nViewMode != before || m_bNeedToBeUpdated ||
                         (iOldViewModeOnClick != VD_VIEW_NONE && iOldViewModeOnClick != m_nViewMode);
    if (changed)
        m_bNeedToBeUpdated = 1;

    if (bResetShows && vd::TextViewSettings().m_bUseVSyncScroll && !RelationLines())
        BringPairInView(bMaps != 0);
    if (changed)
        for (int which = 1; which <= (m_bIs3ModeOnCreate ? 2 : 1); ++which)
            if (vd::TextRelPaneView* rel = m_pParentSession->GetRelPane(which)) {
                rel->SetSwitchOn((which == 1) == (m_nViewMode == VD_VIEW_PAIR12));
                rel->Refresh(true);
            }
    if (m_nViewMode == VD_VIEW_PAIR12 && m_pMerge3Mode12)
        m_pMerge3Mode12->SetViewMode(VD_VIEW_PAIR12);
    else if (IsGit() && m_pMerge3Mode12)
        m_pMerge3Mode12->SetViewMode(m_nViewMode);
    else if (m_nViewMode == VD_VIEW_PAIR23 && m_pMerge3Mode23)
        m_pMerge3Mode23->SetViewMode(VD_VIEW_PAIR23);
    if (m_pNavigator)
        m_pNavigator->SetViewMode(m_nViewMode);
    // The statistics and the highlighting are those of the pair now active. Wrapped rows are settled by one
    // more switch to the same pane first, which does this in its turn.
    if (m_bIs3ModeOnCreate && m_bNeedToBeUpdated) {
        if (bResetShows && WrapLongLines())
            SwitchPanes(nFrame, bList, 0, bMaps, 0, false, 0);
        else
            PairStatisticsFollow();
    }
    m_bNeedToBeUpdated = 0;
    if (changed && (m_nViewMode == VD_VIEW_PAIR12 || m_bIs3ModeOnCreate)) {
        const int line = m_nViewMode == VD_VIEW_PAIR12 ? m_nActiveLine12 : m_nActiveLine23;
        BottomLines().SetBottomLine(static_cast<unsigned char>(m_nActiveView), line, 1, 0, 1, 0);
    }
    if (bRestoreSelection)
        RestoreSelection(nFrame);
    MergeLabelsFollowPair(before);
}

void CTextModes::MergeLabelsFollowPair(int pairBefore)
{
    // Whatever moved the session into the other pair (a click, a map, a step of the walk, a scroll, an undo), the
    // merge commands act on the pair now active: their labels must name it before the user picks one.
    if (m_nViewMode != pairBefore)
        if (vdSessionHost* host = GetSessionHost())
            host->LoadMergeMenu();
}

void CTextModes::PairStatisticsFollow()
{
    CountBlocks3Mode(0);
    // The changed characters are marked in the active pair only: every pane's marks change with the pair.
    if (vdConfig::Instance()->HighlightActiveframes())
        for (int pane = 1; pane <= 3; ++pane)
            if (vd::TextListView* list = PaneList(pane))
                list->Invalidate(0);
}

void CTextModes::BringPairInView(bool bFromMap)
{
    const bool pair12 = m_nViewMode != VD_VIEW_PAIR23;
    const int outer = pair12 ? 1 : 3;
    int line = pair12 ? m_nActiveLine12 : m_nActiveLine23;
    if (line < 0 && ((m_nActiveView == outer && FileSet(outer)) || (m_nActiveView == 2 && FileSet(2))))
        line = 0;
    const int clicked = pair12 ? m_bClick12 : m_bClick23;
    vd::TextListView* pairLists[2] = {FileSet(outer) ? PaneList(outer) : nullptr, FileSet(2) ? PaneList(2) : nullptr};
    if (!bFromMap && line >= 0) {
        for (vd::TextListView* list : pairLists)
            if (list)
                list->EnsureVisible(line, clicked ? 0 : 1, 0);
        if (pair12)
            return;
    }
    // The third pane follows the page of the middle one.
    vd::TextListView* pageOf = FileSet(2) ? PaneList(2) : PaneList(outer);
    if (!pageOf)
        return;
    const int top = pageOf->GetTopIndex();
    const int last = top + std::max(pageOf->GetCountPerPage(), 1) - 1;
    for (vd::TextListView* list : {FileSet(2) ? PaneList(2) : nullptr, PaneList(pair12 ? 3 : 1)})
        if (list) {
            list->EnsureVisible(top, 0, 0);
            list->EnsureVisible(last, 0, 0);
        }
}

void CTextModes::ChangeActivePane(int iMode)
{
    int pane = 0;
    if (m_nViewMode == VD_VIEW_PAIR12)
        pane = m_nActiveView == 1 ? 2 : m_nActiveView == 2 ? 1 : 0;
    else if (m_nViewMode == VD_VIEW_PAIR23) {
        if (m_nActiveView == 1)
            pane = 2;
        else if (m_nActiveView == 2)
            pane = iMode == VD_MODE_TEXT ? 1 : iMode == VD_MODE_TEXT_3WAY ? 3 : 0;
        else if (m_nActiveView == 3 && iMode == VD_MODE_TEXT_3WAY)
            pane = 2;
    }
    if (pane != 0)
        SwitchPanes(pane, 1, 0, 0, 1, true, 0);
}

int CTextModes::FlipFrames(int nLeftFrame, int nRightFrame)
{
    vdSessionDetails* d = Details();
    if (!d || m_pParentSession->IsInProgress())
        return 0;
    if (!Saving().TryToSaveFiles(false, false, false, 0, false))
        return 0;
    RememberFlipFocus();
    unsigned char direction = 0;
    FlipNames(static_cast<unsigned char>(nLeftFrame), static_cast<unsigned char>(nRightFrame), direction);
    if (direction == 0) {
        m_bFlipSetFocus = false;
        return 0;
    }
    // A pane's encoding belongs to its file, which has just moved.
    std::swap(d->m_cpData[vd::ZeroBasedOf(nLeftFrame)], d->m_cpData[vd::ZeroBasedOf(nRightFrame)]);
    const int panes = m_bIs3ModeOnCreate ? 3 : 2;
    for (int pane = 1; pane <= panes; ++pane) {
        const std::wstring shown = d->IsFileNameSet(pane) ? d->SelectFileName(static_cast<unsigned char>(pane), 0)
                                                          : std::wstring();
        if (!shown.empty())
            InsertStringC(static_cast<unsigned char>(pane), 0, shown);
        SetWindowTextC(static_cast<unsigned char>(pane), shown);
    }
    for (int pane = 1; pane <= panes; ++pane) {
        std::wstring name = d->GetFileName(pane);
        if (d->IsFileNameSet(pane) && !name.empty())
            LoadFileText(static_cast<unsigned char>(pane), &name, true, false, true, false, false, false, false, true);
    }
    MergeUndo().InitUndoRedo();
    CompareAll();
    return 1;
}

void CTextModes::RememberFlipFocus()
{
    m_bFlipSetFocus = false;
    const int real = GetBookmarkRealLine(-1, -1);
    if (real <= 0)
        return;
    m_nFlipRealLine = real;
    m_nFlipFrame = m_nActiveView;
    m_nFlipViewMode = m_nViewMode;
    m_bFlipSetFocus = true;
}

void CTextModes::RestoreFlipFocus()
{
    if (!m_bFlipSetFocus)
        return;
    m_bFlipSetFocus = false;
    if (!FileSet(m_nFlipFrame) || !m_pMTW->GetInited())
        return;
    if (m_bIs3ModeOnCreate)
        m_nViewMode = m_nFlipViewMode;
    SwitchPanes(m_nFlipFrame);
    SetPosLineCol(static_cast<unsigned>(m_nFlipRealLine), 1, 1, 0);
    // The line kept is shown in place of the first difference that a new load would go to.
    if (vd::stTextFrameState* state = State())
        state->m_bNavigateAfterStartOnCompare = 0;
}

void CTextModes::FlipTypeNames()
{
    vdSessionDetails* d = Details();
    for (int pane = 1; pane <= (m_bIs3ModeOnCreate ? 3 : 2); ++pane) {
        std::wstring typed;
        GetWindowTextC(static_cast<unsigned char>(pane), typed);
        if (typed.empty())
            continue;
        d->SetFileNameSet(pane, true);
        // A name typed but not yet accepted counts; one differing only in case names the same file here.
        if (!wxString(typed).IsSameAs(d->GetFileName(pane), false) && !d->IsAliasSet(pane))
            d->SetFileName(pane, typed);
    }
}

void CTextModes::FlipNames(unsigned char btLeft, unsigned char btRight, unsigned char& nDir)
{
    vdSessionDetails* d = Details();
    if (!d)
        return;
    FlipTypeNames();
    const int a = btLeft, b = btRight;
    const bool known = (a == 1 && b == 2) || (a == 1 && b == 3) || (a == 2 && b == 3);
    if (!known || (b == 3 && !m_bIs3ModeOnCreate))
        return;
    // Taken before the panes close, which clears names, titles and page flags.
    const vdSessionDetails::stSlotInput inA = d->GetSlotInput(a), inB = d->GetSlotInput(b);
    const std::wstring shownA = d->SelectFileName(btLeft, 0), shownB = d->SelectFileName(btRight, 0);
    const std::wstring storedA = d->GetFileName(a), storedB = d->GetFileName(b);
    Saving().CloseFile(btLeft, 0, 0, 0, 1, 1);
    Saving().CloseFile(btRight, 0, 0, 0, 1, 1);
    d->SetSlotInput(a, inB);
    d->SetSlotInput(b, inA);
    // A titled pane passes on its file, not its title.
    d->CopyStringToFileName(btLeft, inB.bAliasPath ? storedB : shownB);
    d->CopyStringToFileName(btRight, inA.bAliasPath ? storedA : shownA);
    d->SetFileNameSet(a, inB.bFileNameSet != 0);
    d->SetFileNameSet(b, inA.bFileNameSet != 0);
    if (vd::stTextFrameState* state = State()) {
        int* aligned[3] = {&state->m_nTextAlignedLeft, &state->m_nTextAlignedCentral, &state->m_nTextAlignedRight};
        std::swap(*aligned[a - 1], *aligned[b - 1]);
    }
    nDir = a == 1 && b == 2 ? 1 : a == 1 ? 3 : 2;
    m_pParentSession->FlipPaneOrder(btLeft, btRight, nDir);
}

void CTextModes::GetMaximizeUpdateState(unsigned char btFrameNum, int& bEnabled, int& bChecked)
{
    bEnabled = bChecked = 0;
    const int maximised = btFrameNum == 1 ? m_bPane1 : btFrameNum == 2 ? m_bPane2 : btFrameNum == 3 ? m_bPane3 : 0;
    if (btFrameNum < 1 || btFrameNum > 3 || (btFrameNum == 3 && !m_bIs3ModeOnCreate))
        return;
    bEnabled = 1;
    bChecked = maximised ? 1 : 0;
}

void CTextModes::SetRestoreSelection()
{
    vd::stTextFrameState* state = State();
    if (!state)
        return;
    const korta_util::CWordSelection& ws = state->m_stWordSelection;
    korta_util::CWordSelection* kept[3] = {&m_stRestoreSel1, &m_stRestoreSel2, &m_stRestoreSel3};
    if (ws.btCursorFrame < 1 || ws.btCursorFrame > 3)
        return;
    korta_util::CWordSelection& to = *kept[vd::ZeroBasedOf(ws.btCursorFrame)];
    korta_util::CopySelection(ws, to, false);
    to.bRestoreCopied = true;
}

void CTextModes::RestoreSelection(int iTo)
{
    vd::stTextFrameState* state = State();
    if (!Details() || !state || iTo < 1 || iTo > 3)
        return;
    korta_util::CWordSelection* kept[3] = {&m_stRestoreSel1, &m_stRestoreSel2, &m_stRestoreSel3};
    const korta_util::CWordSelection& from = *kept[iTo - 1];
    korta_util::CWordSelection& ws = state->m_stWordSelection;
    // A pane that never had a selection, or whose selection is the one shown, keeps the view as it is.
    if (!PaneList(iTo) || !from.bRestoreCopied || ws.btCursorFrame == from.btCursorFrame)
        return;
    korta_util::CopySelection(from, ws, false);
    ShowRowInPane(iTo, ws.nControlLine, false);
    for (int pane = 1; pane <= 3; ++pane)
        if (vd::TextListView* list = PaneList(pane))
            list->Refresh(false);
}

void CTextModes::SwitchOnLoadClose()
{
    vd::TextRelPaneView* pane12 = m_pParentSession ? m_pParentSession->GetRelPane(1) : nullptr;
    if (!AllIsHere(0) || !pane12)
        return;
    vd::TextRelPaneView* pane23 = m_bIs3ModeOnCreate ? m_pParentSession->GetRelPane(2) : nullptr;
    const bool pair12 = m_nViewMode != VD_VIEW_PAIR23;
    pane12->SetSwitchOn(pair12);
    pane12->Refresh(pair12);
    if (pane23) {
        pane23->SetSwitchOn(!pair12);
        pane23->Refresh(pair12);
    }
}

void CTextModes::DeselectActivePane()
{
    if (vd::TextListView* list = PaneList(m_nActiveView))
        list->DeselectAll();
    m_pParentSession->SwitchFrames(static_cast<unsigned char>(m_nActiveView));
}
