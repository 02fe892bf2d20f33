// CTextMergeUndo: the merge undo store's side of the controller (records, per-pair counters, the undo command)
// and the undo of all merges of the active pair.
#include "foundation/compare/ViewMode.h"
#include "text/TextModes.h"

#include <algorithm>

#include <wx/defs.h>
#include <wx/intl.h>

#include "foundation/compare/CompareMode.h"
#include "foundation/services/Prompt.h"
#include "model/MainTextWrapper.h"
#include "model/Merge3Mode.h"
#include "model/Result.h"
#include "model/UndoRedo.h"
#include "session/SessionDetails.h"
#include "text/TextGitModes.h"
#include "textview/Navigation.h"

namespace {

// Target codes of the undo records: the table a merge wrote into.
enum : unsigned char { kIntoPane1 = 0, kIntoPane2Of12 = 1, kIntoPane2Of23 = 2, kIntoPane3 = 3, kNoRecord = 7 };

} // namespace

void CTextMergeUndo::InitUndoRedo()
{
    vd::TextSessionContext* context = m_tm.m_pParentSession ? m_tm.m_pParentSession->GetTextContext() : nullptr;
    m_tm.m_pUndoRedo = std::make_unique<CUndoRedo>(context);
    m_tm.m_bEditUndo1 = m_tm.m_bEditUndo2 = 0;
    m_tm.Git().ForgetGitTakes();
}

int& CTextMergeUndo::UndoCounter(unsigned char code)
{
    static int none = 0;
    switch (code) {
    case kIntoPane1: return m_tm.m_nRL_Undo12;
    case kIntoPane2Of12: return m_tm.m_nLR_Undo12;
    case kIntoPane2Of23: return m_tm.m_nRL_Undo23;
    case kIntoPane3: return m_tm.m_nLR_Undo23;
    default: none = 0; return none;
    }
}

void CTextMergeUndo::CountUndoRecords(std::size_t from)
{
    if (!m_tm.m_pUndoRedo)
        return;
    // A merge step counts once, however many ranges it replaced.
    const std::vector<stUndoRedoData>& records = m_tm.m_pUndoRedo->Records();
    for (std::size_t i = from; i < records.size(); ++i)
        if (records[i].bInUndoLines)
            ++UndoCounter(records[i].st_btFrame);
}

int CTextMergeUndo::GetMergeUndoNextBlockID()
{
    if (!m_tm.AllIsHere(0))
        return 0;
    if (!m_tm.m_pUndoRedo)
        InitUndoRedo();
    return static_cast<int>(m_tm.m_pUndoRedo->GetMergeUndoNextBlockID());
}

int CTextMergeUndo::SetUndoRedo(stUndoRedoData& stUndoData, std::vector<std::string>& lstLines, int iSpecialBlockID)
{
    if (!m_tm.AllIsHere(0))
        return 0;
    if (!m_tm.m_pUndoRedo)
        InitUndoRedo();
    const bool recorded = m_tm.m_pUndoRedo->AddElement(stUndoData, lstLines, iSpecialBlockID, true);
    // Only a recorded step can be undone, so only a recorded step counts.
    if (recorded)
        ++UndoCounter(stUndoData.st_btFrame);
    return recorded ? 1 : 0;
}

int CTextMergeUndo::GetUndoRedo(stUndoRedoData& UndoData)
{
    if (!m_tm.AllIsHere(0))
        return 0;
    if (!m_tm.m_pUndoRedo)
        InitUndoRedo();
    return m_tm.m_pUndoRedo->ExtractLastElement(UndoData) ? 1 : 0;
}

int CTextMergeUndo::ReadFromUndoRedoFile(unsigned long long dwBlockBegin, unsigned long dwBlockLength,
                                     unsigned char* lpbtBuffer)
{
    if (!m_tm.m_pUndoRedo)
        return 0;
    const long begin = static_cast<long>(dwBlockBegin);
    return m_tm.m_pUndoRedo->ReadFromUndoFile(begin, dwBlockLength, lpbtBuffer) ? 1 : 0;
}

unsigned char CTextMergeUndo::GetUndoRedoFrame() const
{
    return m_tm.m_pUndoRedo ? m_tm.m_pUndoRedo->GetFrame() : static_cast<unsigned char>(kNoRecord);
}

void CTextMergeUndo::SetLRUndo(int nLR_Undo, int nViewMode)
{
    const int vm = nViewMode == VD_VIEW_NONE ? m_tm.m_nViewMode : nViewMode;
    if (vm == VD_VIEW_PAIR12)
        m_tm.m_nLR_Undo12 = nLR_Undo;
    else if (vm == VD_VIEW_PAIR23)
        m_tm.m_nLR_Undo23 = nLR_Undo;
}

void CTextMergeUndo::SetRLUndo(int nRL_Undo, int nViewMode)
{
    const int vm = nViewMode == VD_VIEW_NONE ? m_tm.m_nViewMode : nViewMode;
    if (vm == VD_VIEW_PAIR12)
        m_tm.m_nRL_Undo12 = nRL_Undo;
    else if (vm == VD_VIEW_PAIR23)
        m_tm.m_nRL_Undo23 = nRL_Undo;
}

int CTextMergeUndo::GetLRUndo(int nViewMode) const
{
    const int vm = nViewMode == VD_VIEW_NONE ? m_tm.m_nViewMode : nViewMode;
    return vm == VD_VIEW_PAIR12 ? m_tm.m_nLR_Undo12 : vm == VD_VIEW_PAIR23 ? m_tm.m_nLR_Undo23 : 0;
}

int CTextMergeUndo::GetRLUndo(int nViewMode) const
{
    const int vm = nViewMode == VD_VIEW_NONE ? m_tm.m_nViewMode : nViewMode;
    return vm == VD_VIEW_PAIR12 ? m_tm.m_nRL_Undo12 : vm == VD_VIEW_PAIR23 ? m_tm.m_nRL_Undo23 : 0;
}

int CTextMergeUndo::TestUndoEnable() const
{
    // A Git conflict session's steps are its check boxes' takes, kept apart from the merge store.
    if (m_tm.IsGit())
        return m_tm.Git().CanUndoGitTake() ? 1 : 0;
    return m_tm.m_nViewMode == VD_VIEW_PAIR12 ? m_tm.m_bEditUndo1 : m_tm.m_bEditUndo2;
}

void CTextMergeUndo::EditMergeUndoRedo(unsigned char, bool, bool)
{
    vdSessionDetails* d = m_tm.Details();
    if (!d)
        return;
    // An in-place edit is taken back before any merge.
    if (m_tm.Editing().UndoEditStep())
        return;
    // Merges move lines under the undone edits: they cannot be done again.
    m_tm.m_editRedo.Clear();
    if (m_tm.IsGit()) {
        m_tm.Git().UndoLastGitTake();
        return;
    }
    if (!m_tm.m_pUndoRedo)
        return;
    const unsigned char code = m_tm.m_pUndoRedo->GetFrame();
    const int pairBefore = m_tm.m_nViewMode;
    if (code == kIntoPane1 || code == kIntoPane2Of12) {
        m_tm.m_nViewMode = VD_VIEW_PAIR12;
    } else if ((code == kIntoPane2Of23 || code == kIntoPane3) && m_tm.m_bIs3ModeOnCreate) {
        m_tm.m_nViewMode = VD_VIEW_PAIR23;
        if (code == kIntoPane2Of23)
            m_tm.m_pParentSession->TextState().m_bSaveFileSecond = 0;
    } else {
        return;
    }
    // The undone merge takes the session back into its pair.
    m_tm.MergeLabelsFollowPair(pairBefore);
    const bool pair12 = m_tm.m_nViewMode == VD_VIEW_PAIR12;
    m_tm.SetMerge3Mode();
    CMerge3Mode* merge = m_tm.GetMerge3Mode(m_tm.IsGit() ? 1 : m_tm.m_nViewMode);
    bool acceptAll = false;
    const int steps = m_tm.m_pUndoRedo->GetLastBlockIDCount();
    for (int i = 0; i < steps; ++i) {
        m_tm.m_pParentSession->ChopMergedBlock(m_tm.m_nViewMode);
        const unsigned char target = m_tm.m_pUndoRedo->GetFrame();
        merge->m_pDestFile = m_tm.GetDocument(target == kIntoPane1 ? 1 : target == kIntoPane3 ? 3 : 2);
        stUndoRedoData taking;
        const bool opensStep = m_tm.m_pUndoRedo->PeekLastElement(taking) && taking.bInUndoLines;
        int lineLeft = 0, lineRight = 0;
        unsigned char taken = kNoRecord, operation = 0;
        if (!merge->MakeUndoRedo(lineLeft, lineRight, taken, operation, wxS("vd_"), wxS("bak")))
            return;
        if (operation == VD_UNDO_ACCEPT_ALL) {
            acceptAll = true;
            // Accept-all replaced whole tables: the replay has put their lines and byte-order marks back, and a
            // table nothing else touched is read again from its file as well.
            unsigned char files = 0;
            switch (taken) {
            case kIntoPane1: files = 1u << 0; break;
            case kIntoPane2Of12:
            case kIntoPane2Of23: files = m_tm.m_bIs3ModeOnCreate ? (1u << 1 | 1u << 2) : 1u << taken; break;
            case kIntoPane3: files = 1u << 3; break;
            default: break;
            }
            // A table that held merges or edits before the accept-all is not its file: the replay has put those
            // lines back, and reading the file again would drop them and leave their own undo steps to work on
            // lines that are no longer there.
            unsigned char changed = m_tm.m_editUndo.GetUndoFrames();
            for (const stUndoRedoData& older : m_tm.m_pUndoRedo->Records())
                if (older.st_btFrame < 4)
                    changed = static_cast<unsigned char>(changed | 1u << older.st_btFrame);
            if (!(changed & files))
                for (unsigned char file = 0; file < 4; ++file)
                    if (files & 1u << file)
                        m_tm.m_pMTW->ResetConvertToUTF8(file);
        }
        int& counter = UndoCounter(taken);
        if (opensStep)
            counter = std::max(counter - 1, 0);
        if (GetLRUndo(m_tm.m_nViewMode) < 1 && GetRLUndo(m_tm.m_nViewMode) < 1)
            merge->SetToOrigin(false);
        m_tm.SetNeedScrollData(false, false);
        if (CResult* chain = pair12 ? m_tm.m_pResult12.get() : m_tm.m_pResult23.get())
            chain->Reset();
        const bool second = taken == kIntoPane2Of23 || taken == kIntoPane3;
        m_tm.m_stMergeRestoreData.iFrameLeft = second ? 2 : 0;
        m_tm.m_stMergeRestoreData.iFrameRight = second ? 3 : 1;
        m_tm.m_stMergeRestoreData.iRealLineLeft = lineLeft;
        m_tm.m_stMergeRestoreData.iRealLineRight = lineRight;
        m_tm.m_stMergeRestoreData.bNeedRestore = true;
        m_tm.m_stMergeRestoreData.bLeftActive = taken == kIntoPane2Of12 || taken == kIntoPane3;
        m_tm.m_btFileToRestore = taken;
        (pair12 ? m_tm.m_bEditUndo1 : m_tm.m_bEditUndo2) = m_tm.m_pUndoRedo->IsMerged(pair12 ? 1 : 2) ? 1 : 0;
    }
    m_tm.m_bConvertorEnabled = acceptAll ? 1 : 0;
    m_tm.reload(1, 0, kCompareFull, -1, -1, 255);
}

// Undo of all merges outside Git sessions: the active pair is read again from its files.
void CTextMergeUndo::RestorePairFromDisk()
{
    m_tm.SetNeedScrollData(false, false);
    const bool filter0 = m_tm.ShowFilter() == 0;
    for (vd::TextList which : {vd::TextList::Pane1, vd::TextList::Pane2, vd::TextList::BottomTop,
                               vd::TextList::BottomBottom, vd::TextList::MapLeft, vd::TextList::MapRight})
        if (vd::TextListView* list = m_tm.List(which))
            list->SetItemCountEx(1, 0, filter0, 0, 0);
    // The pair's tables are read again from the files on disk, which merges never touched.
    if (m_tm.m_nViewMode == VD_VIEW_PAIR12) {
        m_tm.m_pMTW->CloseFileData(0, false);
        m_tm.m_pMTW->CloseFileData(1, false);
        if (m_tm.m_bIs3ModeOnCreate)
            m_tm.m_pMTW->CloseFileData(2, false);
        m_tm.m_bEditUndo1 = 0;
        // The edits of the files read again are gone with them.
        for (unsigned char file : {0, 1, 2})
            m_tm.Editing().RemoveUndoLines(file);
    } else {
        m_tm.m_pMTW->CloseFileData(2, false);
        m_tm.m_pMTW->CloseFileData(3, false);
        if (m_tm.m_bIs3ModeOnCreate)
            m_tm.m_pMTW->CloseFileData(1, false);
        m_tm.m_bEditUndo2 = 0;
        for (unsigned char file : {1, 2, 3})
            m_tm.Editing().RemoveUndoLines(file);
    }
    m_tm.reload(1, 0, kCompareFull, -1, -1, 255);
}

void CTextMergeUndo::ToOriginal()
{
    vdSessionDetails* d = m_tm.Details();
    const bool pair12 = m_tm.m_nViewMode == VD_VIEW_PAIR12 || m_tm.IsGit();
    CMerge3Mode* merge = pair12 ? m_tm.m_pMerge3Mode12.get() : m_tm.m_pMerge3Mode23.get();
    if (!d || !merge)
        return;
    const int answer = vd::GetPrompt().MessageBox(wxGetTranslation("Do you really want to undo all merges?").ToStdWstring(),
                                                  wxGetTranslation("Confirm").ToStdWstring(), wxYES_NO | wxICON_QUESTION);
    if (answer != wxID_YES)
        return;
    if (m_tm.m_pNavigator)
        m_tm.m_pNavigator->ResetLast();
    m_tm.m_pParentSession->ResetMergedBlocks();
    if (m_tm.m_pUndoRedo)
        m_tm.m_pUndoRedo->DeleteUndoRedo();
    // Set before the compare starts: its worker walks the result lists from their start itself.
    merge->SetUndoDone(true);
    merge->SetToOrigin(false);
    if (m_tm.m_nViewMode == VD_VIEW_PAIR12)
        m_tm.m_nLR_Undo12 = m_tm.m_nRL_Undo12 = 0;
    else
        m_tm.m_nLR_Undo23 = m_tm.m_nRL_Undo23 = 0;
    if (m_tm.IsGit()) {
        // The merged text is built from Git's files by the compare, as at the start, with no choice made.
        m_tm.SwitchPanes(1, 0, 0, 0, 1);
        m_tm.SetNeedScrollData(false, false);
        // Its merge steps are recorded against the merged pane.
        m_tm.m_bEditUndo2 = 0;
        m_tm.Git().ForgetGitTakes();
        m_tm.Editing().RemoveUndoLines(3);
        m_tm.reload(1, 0, kCompareFull, -1, -1, 255);
    } else {
        RestorePairFromDisk();
    }
    if (m_tm.m_pNavigator)
        m_tm.SetNavigator(m_tm.m_pNavigator->GetComparemMode(), m_tm.m_pNavigator->GetViewMode());
}
