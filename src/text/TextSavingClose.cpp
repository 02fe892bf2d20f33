// CTextSaving: closing the file of one pane or of every pane of a text session, after the questions about
// the merges and edits not yet saved.
#include "foundation/compare/PaneNumbers.h"
#include "foundation/compare/ViewMode.h"
#include "text/TextModes.h"

#include <wx/filefn.h>

#include "foundation/files/TextFile.h"
#include "model/MainTextWrapper.h"
#include "model/Merge3Mode.h"
#include "session/SessionDetails.h"
#include "textview/Navigation.h"

namespace {

// CloseFile's result when the pane was closed (the others are the save question's answers).
constexpr int kClosed = 1;

// The line-table file a closed pane's new empty file object stands for.
unsigned char EmptyFileNumber(int pane, int viewMode)
{
    switch (pane) {
    case 1: return 0;
    case 2: return viewMode == VD_VIEW_PAIR23 ? 2 : 1;
    default: return 3;
    }
}

} // namespace

int CTextSaving::CloseFile(unsigned char bFileNum, int bSave, int bCompare, int bDir, int bExit, int bResetNames)
{
    vdSessionDetails* d = m_tm.Details();
    const int pane = bFileNum;
    if (!d || pane < 1 || pane > 3 || (pane == 3 && !m_tm.m_bIs3ModeOnCreate))
        return 0;
    if (m_tm.m_pParentSession->IsInProgress()) {
        m_tm.m_pParentSession->SetGoStateOnClose();
        return 0;
    }
    int answer = kAnswerNo;
    if (bSave) {
        SaveMerging(bFileNum, 1, &answer, 0, 0, 0, false, false);
        if (answer == kAnswerCancel)
            return kAnswerCancel;
        switch (pane) {
        case 1: m_tm.m_nRL_Undo12 = 0; break;
        case 2: m_tm.m_nLR_Undo12 = m_tm.m_nRL_Undo23 = 0; break;
        default: m_tm.m_nLR_Undo23 = 0; break;
        }
    }

    const int slot = vd::ZeroBasedOf(pane);
    const std::wstring closedName = d->GetFileName(pane);
    bool turnRelationPanes = false;
    if (!bExit) {
        switch (pane) {
        case 1:
            m_tm.m_bFirstLoaded = 0;
            m_tm.m_bShowList_Left = 0;
            // A three-way session goes on with the pair that still has both its files.
            if (m_tm.FileSet(3)) {
                m_tm.m_nActiveView = 3;
                m_tm.m_nViewMode = VD_VIEW_PAIR23;
                turnRelationPanes = true;
            }
            m_tm.m_bFirst = 0;
            break;
        case 2:
            m_tm.m_bSecondLoaded = 0;
            m_tm.m_bShowList_Left = m_tm.m_bShowList_Right = 0;
            m_tm.m_bSecond = 0;
            break;
        default:
            m_tm.m_bThirdLoaded = 0;
            m_tm.m_bShowList_Right = 0;
            if (m_tm.FileSet(1)) {
                m_tm.m_nActiveView = 1;
                m_tm.m_nViewMode = VD_VIEW_PAIR12;
                turnRelationPanes = true;
            }
            m_tm.m_bThird = 0;
            break;
        }
        d->SetFileNameSet(pane, false);
    }
    if (d->m_bPagePath[slot]) {
        d->m_bPagePath[slot] = 0;
        d->m_sPagePath[slot].clear();
    }
    if (d->IsAliasSet(pane))
        d->ResetAliasData(pane);

    d->ForgetFileDate(slot);
    m_tm.ClearWrapperSides(pane, false);
    if (!bExit)
        m_tm.DeselectActivePane();

    d->SetFileName(pane, std::wstring());
    if (bSave && bExit && answer == kAnswerNo) {
        // The session or the program ends: the pane is emptied without the views' refresh.
        d->SetFileNameSet(pane, false);
        std::unique_ptr<CTextFile>& file = m_tm.FileOfPane(pane);
        if (file)
            file->Close(false);
        file = std::make_unique<CTextFile>(m_tm.m_pParentSession->GetTextContext(),
                                           EmptyFileNumber(pane, m_tm.m_nViewMode), bFileNum, L"", 1);
        if (vd::TextListView* list = m_tm.PaneList(pane))
            list->SetItemCountEx(0, 0, false, 1, 0);
        return kAnswerNo;
    }
    if (!bExit) {
        m_tm.SetWindowTextC(bFileNum, std::wstring());
        if (vd::TextPaneFrameView* frame = m_tm.m_pParentSession->GetPaneFrame(pane))
            frame->EnableCodeBtn(false);
    }

    std::unique_ptr<CTextFile>& file = m_tm.FileOfPane(pane);
    if (file) {
        file->Close(false);
        file.reset();
        if (!bDir)
            file = std::make_unique<CTextFile>(m_tm.m_pParentSession->GetTextContext(),
                                               EmptyFileNumber(pane, m_tm.m_nViewMode), bFileNum, L"", 1);
        if (CMerge3Mode* merge = m_tm.GetMerge3Mode(m_tm.IsGit() ? 1 : m_tm.m_nViewMode))
            merge->reset();
        m_tm.m_pParentSession->TextState().m_bAfterMerge = false;
    }

    d->SetFileNameSet(pane, false);
    d->ForgetFileDate(slot);
    if (d->m_bSnippetsTempFile[slot] && !closedName.empty()) {
        // A pasted snippet lives only in its temporary file, which nothing else will remove.
        wxRemoveFile(closedName);
        d->m_bSnippetsTempFile[slot] = false;
    }

    for (int p = 1; p <= 3; ++p)
        if (vd::TextListView* list = m_tm.PaneList(p)) {
            list->SetItemCountEx(0, 0, false, 1, 0);
            list->Invalidate(0);
        }
    if (bResetNames)
        m_tm.m_pParentSession->ResetNames(bFileNum, 1);
    m_tm.SetNavigator(m_tm.m_pParentSession->GetCompareMode(), 1);
    m_tm.m_pParentSession->TextState().SetActiveLine(-1);
    m_tm.m_pParentSession->UpdateTabCaption();
    // The bars keep no range of the lines that went with the file.
    m_tm.ResetScrollBars();
    m_tm.UpdateRelPanes(0);
    m_tm.UpdateBottomListControls(1);
    m_tm.UpdateControls(m_tm.m_bShowList_Left, m_tm.m_bShowList_Right, 0, 0, true);
    m_tm.DeselectActivePane();
    m_tm.MergeUndo().InitUndoRedo();
    if (turnRelationPanes)
        m_tm.SwitchOnLoadClose();
    m_tm.m_pParentSession->SetGoStateOnClose();
    if (!bExit)
        m_tm.m_pParentSession->LoadDropHere(pane);
    // The files left are compared again: a three-way session goes on with the pair that is still whole.
    if (bCompare && !bDir && m_tm.m_pParentSession->CompareOnClose() &&
        (m_tm.FileSet(1) || m_tm.FileSet(2) || m_tm.FileSet(3))) {
        m_tm.CompareAll();
    }
    return kClosed;
}

bool CTextSaving::CloseFiles(int bFullClear, int bChangeModes, int, int bResetNames, bool bClearFlags)
{
    vdSessionDetails* d = m_tm.Details();
    // The panes' windows are enough: a session whose files were never compared closes them too.
    if (!d || !m_tm.AllIsHere(0))
        return false;
    // One round of questions for every pane first: a Cancel for any of them closes none.
    if (!TryToSaveFiles(false, false, true, 0, false))
        return false;
    const int panes = m_tm.m_bIs3ModeOnCreate ? 3 : 2;
    std::wstring names[3];
    bool wasSet[3] = {false, false, false};
    for (int pane = 1; pane <= 3; ++pane) {
        names[vd::ZeroBasedOf(pane)] = d->GetFileName(pane);
        wasSet[vd::ZeroBasedOf(pane)] = d->IsFileNameSet(pane);
    }
    for (int pane = 1; pane <= panes; ++pane)
        if (wasSet[vd::ZeroBasedOf(pane)] && m_tm.FileOfPane(pane) && !names[vd::ZeroBasedOf(pane)].empty())
            CloseFile(static_cast<unsigned char>(pane), 0, 0, 0, 0, bFullClear ? 0 : 1);
    if (bFullClear) {
        for (int pane = 1; pane <= 3; ++pane)
            if (std::unique_ptr<CTextFile>& file = m_tm.FileOfPane(pane)) {
                file->Close(false);
                file.reset();
            }
        if (m_tm.m_pGitBaseDocument) {
            m_tm.m_pGitBaseDocument->Close(false);
            m_tm.m_pGitBaseDocument.reset();
        }
        m_tm.m_pMTW->DeleteWrapper();
        if (bChangeModes && !bResetNames) {
            // The session is loaded again in another mode under the same names.
            // Only the first two count as given: the new mode's panes take a third name when they have a third
            // pane. The flag is set after the name, which would otherwise raise it for any name.
            for (int pane = 1; pane <= 3; ++pane) {
                d->CopyStringToFileName(static_cast<unsigned char>(pane), d->m_wNonTXT[vd::ZeroBasedOf(pane)]
                                                                              ? d->GetNonTXTName(pane)
                                                                              : names[vd::ZeroBasedOf(pane)]);
                d->SetFileNameSet(pane, pane <= 2 && wasSet[vd::ZeroBasedOf(pane)]);
            }
        }
        if (bClearFlags)
            for (int pane = 1; pane <= panes; ++pane) {
                d->m_bFTPFile[vd::ZeroBasedOf(pane)] = 0;
                d->m_bPagePath[vd::ZeroBasedOf(pane)] = 0;
                d->ResetAliasData(pane);
                d->m_wNonTXT[vd::ZeroBasedOf(pane)] = 0;
            }
    }
    for (int pane = 1; pane <= 3; ++pane)
        if (vd::TextListView* list = m_tm.PaneList(pane)) {
            list->SetItemCountEx(0, 0, false, 1, 0);
            list->Invalidate(0);
        }
    for (vd::TextList side : {vd::TextList::MapLeft, vd::TextList::MapRight})
        if (vd::TextListView* list = m_tm.List(side))
            list->SetItemCountEx(0, 0, false, 1, 0);
    m_tm.UpdateRelPanes(0);
    m_tm.UpdateBottomListControls(1);
    m_tm.ResetScrollBars();
    m_tm.m_pParentSession->SetGoStateOnClose();
    return true;
}
