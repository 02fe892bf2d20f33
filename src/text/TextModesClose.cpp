// CTextModes: closing the file of one pane or of every pane of a text session, and turning the relation
// panes over to the pair that is left.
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

// Answers of the save question and results of CloseFile.
constexpr int kClosed = 1;
constexpr int kAnswerNo = 8;
constexpr int kAnswerCancel = 16;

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

int CTextModes::CloseFile(unsigned char bFileNum, int bSave, int bCompare, int bDir, int bExit, int bResetNames)
{
    vdSessionDetails* d = Details();
    const int pane = bFileNum;
    if (!d || pane < 1 || pane > 3 || (pane == 3 && !m_bIs3ModeOnCreate))
        return 0;
    if (m_pParentSession->IsInProgress()) {
        m_pParentSession->SetGoStateOnClose();
        return 0;
    }
    int answer = kAnswerNo;
    if (bSave) {
        SaveMerging(bFileNum, 1, &answer, 0, 0, 0, false, false);
        if (answer == kAnswerCancel)
            return kAnswerCancel;
        switch (pane) {
        case 1: m_nRL_Undo12 = 0; break;
        case 2: m_nLR_Undo12 = m_nRL_Undo23 = 0; break;
        default: m_nLR_Undo23 = 0; break;
        }
    }

    const int slot = vd::ZeroBasedOf(pane);
    const std::wstring closedName = d->GetFileName(pane);
    bool turnRelationPanes = false;
    if (!bExit) {
        switch (pane) {
        case 1:
            m_bFirstLoaded = 0;
            m_bShowList_Left = 0;
            // A three-way session goes on with the pair that still has both its files.
            if (FileSet(3)) {
                m_nActiveView = 3;
                m_nViewMode = VD_VIEW_PAIR23;
                turnRelationPanes = true;
            }
            m_bFirst = 0;
            break;
        case 2:
            m_bSecondLoaded = 0;
            m_bShowList_Left = m_bShowList_Right = 0;
            m_bSecond = 0;
            break;
        default:
            m_bThirdLoaded = 0;
            m_bShowList_Right = 0;
            if (FileSet(1)) {
                m_nActiveView = 1;
                m_nViewMode = VD_VIEW_PAIR12;
                turnRelationPanes = true;
            }
            m_bThird = 0;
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

    d->m_tFileDate[slot] = 0;
    ClearWrapperSides(pane, false);
    if (!bExit)
        DeselectActivePane();

    d->SetFileName(pane, std::wstring());
    if (bSave && bExit && answer == kAnswerNo) {
        // The session or the program ends: the pane is emptied without the views' refresh.
        d->SetFileNameSet(pane, false);
        std::unique_ptr<CTextFile>& file = FileOfPane(pane);
        if (file)
            file->Close(false);
        file = std::make_unique<CTextFile>(m_pParentSession->GetTextContext(), EmptyFileNumber(pane, m_nViewMode),
                                           bFileNum, L"", 1);
        if (vd::TextListView* list = PaneList(pane))
            list->SetItemCountEx(0, 0, false, 1, 0);
        return kAnswerNo;
    }
    if (!bExit) {
        SetWindowTextC(bFileNum, std::wstring());
        if (vd::TextPaneFrameView* frame = m_pParentSession->GetPaneFrame(pane))
            frame->EnableCodeBtn(false);
    }

    std::unique_ptr<CTextFile>& file = FileOfPane(pane);
    if (file) {
        file->Close(false);
        file.reset();
        if (!bDir)
            file = std::make_unique<CTextFile>(m_pParentSession->GetTextContext(),
                                               EmptyFileNumber(pane, m_nViewMode), bFileNum, L"", 1);
        if (CMerge3Mode* merge = GetMerge3Mode(IsGit() ? 1 : m_nViewMode))
            merge->reset();
        m_pParentSession->TextState().m_bAfterMerge = false;
    }

    d->SetFileNameSet(pane, false);
    d->m_tFileDate[slot] = 0;
    if (d->m_bSnippetsTempFile[slot] && !closedName.empty()) {
        // A pasted snippet lives only in its temporary file, which nothing else will remove.
        wxRemoveFile(closedName);
        d->m_bSnippetsTempFile[slot] = false;
    }

    for (int p = 1; p <= 3; ++p)
        if (vd::TextListView* list = PaneList(p)) {
            list->SetItemCountEx(0, 0, false, 1, 0);
            list->Invalidate(0);
        }
    if (bResetNames)
        m_pParentSession->ResetNames(bFileNum, 1);
    SetNavigator(m_pParentSession->GetCompareMode(), 1);
    m_pParentSession->TextState().SetActiveLine(-1);
    m_pParentSession->UpdateTabCaption();
    // The bars keep no range of the lines that went with the file.
    ResetScrollBars();
    UpdateRelPanes(0);
    UpdateBottomListControls(1);
    UpdateControls(m_bShowList_Left, m_bShowList_Right, 0, 0, true);
    DeselectActivePane();
    InitUndoRedo();
    if (turnRelationPanes)
        SwitchOnLoadClose();
    m_pParentSession->SetGoStateOnClose();
    if (!bExit)
        m_pParentSession->LoadDropHere(pane);
    // The files left are compared again: a three-way session goes on with the pair that is still whole.
    if (bCompare && !bDir && m_pParentSession->CompareOnClose() && (FileSet(1) || FileSet(2) || FileSet(3))) {
        CompareAll();
    }
    return kClosed;
}

bool CTextModes::CloseFiles(int bFullClear, int bChangeModes, int, int bResetNames, bool bClearFlags)
{
    vdSessionDetails* d = Details();
    // The panes' windows are enough: a session whose files were never compared closes them too.
    if (!d || !AllIsHere(0))
        return false;
    // One round of questions for every pane first: a Cancel for any of them closes none.
    if (!TryToSaveFiles(false, false, true, 0, false))
        return false;
    const int panes = m_bIs3ModeOnCreate ? 3 : 2;
    std::wstring names[3];
    bool wasSet[3] = {false, false, false};
    for (int pane = 1; pane <= 3; ++pane) {
        names[vd::ZeroBasedOf(pane)] = d->GetFileName(pane);
        wasSet[vd::ZeroBasedOf(pane)] = d->IsFileNameSet(pane);
    }
    for (int pane = 1; pane <= panes; ++pane)
        if (wasSet[vd::ZeroBasedOf(pane)] && FileOfPane(pane) && !names[vd::ZeroBasedOf(pane)].empty())
            CloseFile(static_cast<unsigned char>(pane), 0, 0, 0, 0, bFullClear ? 0 : 1);
    if (bFullClear) {
        for (int pane = 1; pane <= 3; ++pane)
            if (std::unique_ptr<CTextFile>& file = FileOfPane(pane)) {
                file->Close(false);
                file.reset();
            }
        if (m_pGitBaseDocument) {
            m_pGitBaseDocument->Close(false);
            m_pGitBaseDocument.reset();
        }
        m_pMTW->DeleteWrapper();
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
        if (vd::TextListView* list = PaneList(pane)) {
            list->SetItemCountEx(0, 0, false, 1, 0);
            list->Invalidate(0);
        }
    for (vd::TextList side : {vd::TextList::MapLeft, vd::TextList::MapRight})
        if (vd::TextListView* list = List(side))
            list->SetItemCountEx(0, 0, false, 1, 0);
    UpdateRelPanes(0);
    UpdateBottomListControls(1);
    ResetScrollBars();
    m_pParentSession->SetGoStateOnClose();
    return true;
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
