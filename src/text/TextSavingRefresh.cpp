// CTextSaving: reading the files again: the refresh (the names in the path boxes, every file from disk) and
// a pane's file in another encoding, each after the merges that would be lost were saved or given up.
#include "foundation/compare/PaneNumbers.h"
#include "foundation/compare/ViewMode.h"
#include "text/TextModes.h"

#include <vector>

#include <wx/defs.h>
#include <wx/intl.h>

#include "foundation/compare/CompareMode.h"
#include "foundation/files/TextFormatDetector.h"
#include "foundation/files/TextFile.h"
#include "foundation/paths/PathHelpers.h"
#include "foundation/services/Prompt.h"
#include "model/MainTextWrapper.h"
#include "model/Merge3Mode.h"
#include "model/UndoRedo.h"
#include "session/SessionDetails.h"
#include "textview/Navigation.h"

namespace {

bool SameEncoding(const korta_util::CVD_CPData& a, const korta_util::CVD_CPData& b)
{
    return a.uiCodePage_ == b.uiCodePage_ && a.iConversionType_ == b.iConversionType_;
}

} // namespace

bool CTextSaving::SaveOrDropMerges(bool bAllPairs)
{
    const int activeFirst = m_tm.m_nViewMode == VD_VIEW_PAIR23 ? 2 : 1;
    const int firstPane = bAllPairs ? 1 : activeFirst;
    const int lastPane = bAllPairs ? (m_tm.m_bIs3ModeOnCreate ? 3 : 2) : activeFirst + 1;
    int editToFile[3] = {0, 0, 0};
    bool changed = false;
    for (int pane = firstPane; pane <= lastPane; ++pane)
        changed = PaneNeedsSaveQuestion(pane, 0, editToFile[vd::ZeroBasedOf(pane)]) || changed;
    if (!changed)
        return true;
    const std::wstring question =
        wxGetTranslation("One or both files have been changed.  Do you want to save files before this operation?\n"
                         "If you answer 'NO', all merges will be lost!")
            .ToStdWstring();
    const int answer = vd::GetPrompt().MessageBox(question, wxGetTranslation("Veldane").ToStdWstring(),
                                                  wxYES_NO | wxCANCEL | wxICON_QUESTION);
    if (answer == wxID_CANCEL)
        return false;
    if (answer == wxID_YES) {
        // Each changed pane is written before anything is read again; one that is not written stops the
        // caller with its merges in place.
        for (int pane = firstPane; pane <= lastPane; ++pane) {
            int unused = 0;
            if (PaneNeedsSaveQuestion(pane, 0, unused) &&
                ActOnSaveAnswer(pane, kAnswerYes, 0, editToFile[vd::ZeroBasedOf(pane)]) == kAnswerCancel)
                return false;
        }
        return true;
    }
    // No: the merges are lost for real, not merely forgotten.
    if (bAllPairs) {
        DropPairMerges(1);
        if (m_tm.m_bIs3ModeOnCreate)
            DropPairMerges(2);
    } else {
        DropPairMerges(m_tm.m_nViewMode);
    }
    return true;
}

void CTextSaving::DropPairMerges(int viewMode)
{
    const bool pair12 = viewMode != VD_VIEW_PAIR23;
    // The pair's tables are read again from their files (a three-way session's pane 2 has a table in each
    // pair): sides 0-1 (and 2, pane 2's other table) for pair 1-2; 2-3 (and 1) for pair 2-3.
    const unsigned char sides[3] = {static_cast<unsigned char>(pair12 ? 0 : 2),
                                    static_cast<unsigned char>(pair12 ? 1 : 3),
                                    static_cast<unsigned char>(pair12 ? 2 : 1)};
    for (int i = 0; i < (m_tm.m_bIs3ModeOnCreate ? 3 : 2); ++i)
        m_tm.m_pMTW->ResetConvertToUTF8(sides[i]);
    if (m_tm.m_pUndoRedo)
        m_tm.m_pUndoRedo->DeleteUndoRedoPair(static_cast<unsigned char>(pair12 ? 1 : 2));
    if (CMerge3Mode* merge = m_tm.GetMerge3Mode(pair12 ? 1 : 2)) {
        merge->SetUndoDone(true);
        merge->SetToOrigin(false);
    }
    m_tm.m_pParentSession->ResetMergedBlocks();
    for (int i = 0; i < (m_tm.m_bIs3ModeOnCreate ? 3 : 2); ++i)
        m_tm.Editing().RemoveUndoLines(sides[i]);
    m_tm.MergeUndo().SetLRUndo(0, pair12 ? 1 : 2);
    m_tm.MergeUndo().SetRLUndo(0, pair12 ? 1 : 2);
    if (pair12)
        m_tm.m_bEditUndo1 = 0;
    else
        m_tm.m_bEditUndo2 = 0;
}

void CTextSaving::DropReadPane(int pane)
{
    ForgetPaneChanges(pane);
    // The pane's text is new: marks of the merges taken from it into the others would point at lines it may
    // no longer have.
    if (m_tm.m_pParentSession)
        m_tm.m_pParentSession->ResetMergedBlocks();
    // Tables of the pane, as the undo records name the table a merge wrote into: pane 2 of a three-way
    // session has one in each pair.
    const std::vector<unsigned char> tables = pane == 1   ? std::vector<unsigned char>{0}
                                              : pane == 3 ? std::vector<unsigned char>{3}
                                                          : std::vector<unsigned char>{1, 2};
    if (m_tm.m_pUndoRedo)
        for (unsigned char table : tables)
            m_tm.m_pUndoRedo->DeleteUndoRedoFrame(table);
    // A pair with no merge left to take back has nothing to undo or save for its merges.
    for (int pair : {1, 2}) {
        if (pair == 2 && !m_tm.m_bIs3ModeOnCreate)
            continue;
        const bool merged = m_tm.m_pUndoRedo && m_tm.m_pUndoRedo->IsMerged(static_cast<unsigned char>(pair));
        (pair == 1 ? m_tm.m_bEditUndo1 : m_tm.m_bEditUndo2) = merged ? 1 : 0;
        CMerge3Mode* merge = m_tm.GetMerge3Mode(pair);
        if (!merged && merge) {
            merge->SetUndoDone(true);
            merge->SetToOrigin(false);
        }
    }
}

void CTextSaving::ChangeCodePage(int nButton, const korta_util::CVD_CPData& cpDataNew, int bResWrapper)
{
    vdSessionDetails* d = m_tm.Details();
    if (!d || !m_tm.AllIsHere(bResWrapper) || nButton < 1 || nButton > 3)
        return;
    if (nButton == 1)
        m_tm.m_nViewMode = VD_VIEW_PAIR12;
    else if (nButton == 3 && m_tm.m_bIs3ModeOnCreate)
        m_tm.m_nViewMode = VD_VIEW_PAIR23;
    m_tm.SwitchPanes(nButton);
    if (m_tm.m_pParentSession->IsInProgress() || (nButton == 3 && !m_tm.m_bIs3ModeOnCreate))
        return;
    if (!SaveOrDropMerges(false))
        return;
    korta_util::CVD_CPData& slotData = d->m_cpData[nButton - 1];
    std::unique_ptr<CTextFile>& file = m_tm.FileOfPane(nButton);
    if (!file || (bResWrapper && SameEncoding(slotData, cpDataNew)))
        return;
    const std::wstring name = d->GetFileName(nButton);
    file->Close(false);
    file = std::make_unique<CTextFile>(m_tm.m_pParentSession->GetTextContext(), m_tm.SideOfPane(nButton),
                                       static_cast<unsigned char>(nButton), name.c_str(), 1);
    if (file->Open(nullptr, false) == 0)
        file->Close(false);
    if (vd::TextListView* list = m_tm.PaneList(nButton))
        list->DeselectAll();
    // The pane's tables are read again, now in the chosen encoding.
    switch (nButton) {
    case 1: m_tm.m_pMTW->ResetConvertToUTF8(0); break;
    case 2:
        m_tm.m_pMTW->ResetConvertToUTF8(1);
        if (m_tm.m_bIs3ModeOnCreate)
            m_tm.m_pMTW->ResetConvertToUTF8(2);
        break;
    default: m_tm.m_pMTW->ResetConvertToUTF8(3); break;
    }
    slotData.CopySrcData(cpDataNew);
    m_tm.Compare(0, 1, 0, kCompareFull, -1, -1, 255, 0, false, false, true);
    m_tm.SetCodeIcon(nButton);
}

void CTextSaving::OnRefreshTMS()
{
    vdSessionDetails* d = m_tm.Details();
    if (!d || m_tm.m_pParentSession->IsInProgress())
        return;
    // Every file is read from disk again: merges and edits not yet saved are saved or given up first.
    if (!SaveOrDropMerges(true))
        return;
    ReopenInputs();
    m_tm.SetNavigator(m_tm.m_pParentSession->GetCompareMode(), m_tm.m_nViewMode);
    // The active pane and line are shown again once the compare has run.
    m_tm.m_nLineToRestore = m_tm.m_nViewMode == VD_VIEW_PAIR12 ? m_tm.m_nActiveLine12 : m_tm.m_nActiveLine23;
    if (m_tm.m_nActiveView == 1)
        m_tm.m_btFileToRestore = 0;
    else if (m_tm.m_nActiveView == 2)
        m_tm.m_btFileToRestore = m_tm.m_nViewMode == VD_VIEW_PAIR12 ? 1 : 2;
    else if (m_tm.m_nActiveView == 3)
        m_tm.m_btFileToRestore = 3;
    m_tm.m_pMTW->SetForceToRefill(true);
    m_tm.CompareAll();
    using vd::TextList;
    for (TextList which : {TextList::Pane1, TextList::Pane2, TextList::Pane3, TextList::MapRight,
                           TextList::BottomTop, TextList::BottomBottom, TextList::MapLeft})
        if (vd::TextListView* list = m_tm.List(which))
            list->DeselectAll();
}

void CTextSaving::ReopenInputs()
{
    vdSessionDetails* d = m_tm.Details();
    const int panes = m_tm.m_bIs3ModeOnCreate ? 3 : 2;
    bool large = false;
    for (int pane = 1; pane <= panes; ++pane) {
        std::unique_ptr<CTextFile>& file = m_tm.FileOfPane(pane);
        const std::wstring name = d->IsFileNameSet(pane) ? d->GetFileName(pane) : std::wstring();
        const bool renamed = !file || name != std::wstring(file->GetFilePath());
        if (file)
            file->Close(false);
        // Side of each pane's file as it is first read: pane 2 fills its pair 1-2 table.
        const unsigned char side = pane == 1 ? 0 : pane == 2 ? 1 : 3;
        file = std::make_unique<CTextFile>(m_tm.m_pParentSession->GetTextContext(), side,
                                           static_cast<unsigned char>(pane), name.c_str(), 1);
        // A server's file or a web page is read from the copy the compare fetches: the pane is not empty.
        if (!name.empty() && (d->m_bFTPFile[vd::ZeroBasedOf(pane)] || korta_util::IsHTMLFileW(name.c_str())))
            m_tm.m_pParentSession->UnloadDropHere(pane);
        int flag = 0;
        if (name.empty() || file->Open(&flag, false) != 0)
            continue;
        large = large || flag != 0;
        if (!renamed)
            continue;
        // A new file in the pane: its encoding is found anew, and the pane shows it as loaded.
        CTextFormatDetector detector;
        detector.DetectAndKeep(file.get(), d->m_cpData[vd::ZeroBasedOf(pane)]);
        (pane == 1 ? m_tm.m_bFirstLoaded : pane == 2 ? m_tm.m_bSecondLoaded : m_tm.m_bThirdLoaded) = 1;
        (pane == 1 ? m_tm.m_bFirst : pane == 2 ? m_tm.m_bSecond : m_tm.m_bThird) = 1;
        d->m_sInitDir[vd::ZeroBasedOf(pane)] = name;
        m_tm.InsertStringC(static_cast<unsigned char>(pane), 0, name);
        m_tm.m_pParentSession->UnloadDropHere(pane);
        m_tm.SetCodeIcon(pane);
        if (vd::TextPaneFrameView* frame = m_tm.m_pParentSession->GetPaneFrame(pane))
            frame->EnableCodeBtn(true);
    }
    // One file too large for memory takes the others into large-file mode with it.
    if (large) {
        for (int pane = 1; pane <= panes; ++pane)
            if (std::unique_ptr<CTextFile>& file = m_tm.FileOfPane(pane);
                file && !std::wstring(file->GetFilePath()).empty()) {
                file->Close(false);
                int flag = 1;
                file->Open(&flag, false);
            }
        (m_tm.m_pParentSession->GetCompareMode() == VD_MODE_TEXT ? d->m_bTMLargeFile : d->m_bT3MLargeFile) = 1;
    }
    m_tm.CloseFileHandles();
    m_tm.m_pParentSession->UpdateTabCaption();
}
