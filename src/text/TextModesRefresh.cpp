// CTextModes: reading a pane's file again in another encoding, after the merges of its pair were saved or
// given up.
#include "text/TextModes.h"

#include <wx/defs.h>
#include <wx/intl.h>

#include "foundation/files/TextFile.h"
#include "foundation/services/Prompt.h"
#include "model/MainTextWrapper.h"
#include "model/Merge3Mode.h"
#include "model/UndoRedo.h"
#include "session/SessionDetails.h"
#include "textview/Navigation.h"

namespace {

// Answers of the save question.
constexpr int kAnswerYes = 2;
constexpr int kAnswerCancel = 16;

bool SameEncoding(const korta_util::CVD_CPData& a, const korta_util::CVD_CPData& b)
{
    return a.uiCodePage_ == b.uiCodePage_ && a.iConversionType_ == b.iConversionType_;
}

} // namespace

bool CTextModes::SaveOrDropPairMerges()
{
    if (GetLRUndo(m_nViewMode) <= 0 && GetRLUndo(m_nViewMode) <= 0)
        return true;
    const std::wstring question =
        wxGetTranslation("One or both files have been changed.  Do you want to save files before this operation?\n"
                         "If you answer 'NO', all merges will be lost!")
            .ToStdWstring();
    const int answer = vd::GetPrompt().MessageBox(question, wxGetTranslation("Veldane").ToStdWstring(),
                                                  wxYES_NO | wxCANCEL | wxICON_QUESTION);
    if (answer == wxID_CANCEL)
        return false;
    const int first = m_nViewMode == 2 ? 2 : 1;
    if (answer == wxID_YES) {
        // Each changed pane of the pair is written before anything is read again; one that is not
        // written stops the change with its merges in place.
        for (int pane = first; pane <= first + 1; ++pane) {
            int editToFile = 0;
            if (PaneNeedsSaveQuestion(pane, 0, editToFile) &&
                ActOnSaveAnswer(pane, kAnswerYes, 0, editToFile) == kAnswerCancel)
                return false;
        }
        return true;
    }
    // No: the merges are lost for real, not merely forgotten. The pair's tables are read again from their
    // files (a three-way session's pane 2 has a table in each pair).
    const bool pair12 = m_nViewMode != 2;
    // Sides of the pair's panes: 0-1 (and 2, pane 2's other table) for pair 1-2; 2-3 (and 1) for pair 2-3.
    const unsigned char sides[3] = {static_cast<unsigned char>(pair12 ? 0 : 2),
                                    static_cast<unsigned char>(pair12 ? 1 : 3),
                                    static_cast<unsigned char>(pair12 ? 2 : 1)};
    for (int i = 0; i < (m_bIs3ModeOnCreate ? 3 : 2); ++i)
        m_pMTW->ResetConvertToUTF8(sides[i]);
    if (m_pUndoRedo)
        m_pUndoRedo->DeleteUndoRedoPair(static_cast<unsigned char>(m_nViewMode));
    if (CMerge3Mode* merge = GetMerge3Mode(m_nViewMode)) {
        merge->SetUndoDone(true);
        merge->SetToOrigin(false);
    }
    m_pParentSession->ResetMergedBlocks();
    for (int i = 0; i < (m_bIs3ModeOnCreate ? 3 : 2); ++i)
        m_pParentSession->RemoveUndoLines(sides[i]);
    SetLRUndo(0, m_nViewMode);
    SetRLUndo(0, m_nViewMode);
    if (pair12)
        m_bEditUndo1 = 0;
    else
        m_bEditUndo2 = 0;
    return true;
}

void CTextModes::ChangeCodePage(int nButton, const korta_util::CVD_CPData& cpDataNew, int bResWrapper)
{
    vdSessionDetails* d = Details();
    if (!d || !AllIsHere(bResWrapper) || nButton < 1 || nButton > 3)
        return;
    if (nButton == 1)
        m_nViewMode = 1;
    else if (nButton == 3 && m_bIs3ModeOnCreate)
        m_nViewMode = 2;
    SwitchPanes(nButton);
    if (m_pParentSession->IsInProgress() || (nButton == 3 && !m_bIs3ModeOnCreate))
        return;
    if (!SaveOrDropPairMerges())
        return;
    korta_util::CVD_CPData& slotData = d->m_cpData[nButton - 1];
    std::unique_ptr<CTextFile>& file = FileOfPane(nButton);
    if (!file || (bResWrapper && SameEncoding(slotData, cpDataNew)))
        return;
    const std::wstring name = d->GetFileName(nButton);
    file->Close(false);
    file = std::make_unique<CTextFile>(m_pParentSession->GetTextContext(), SideOfPane(nButton),
                                       static_cast<unsigned char>(nButton), name.c_str(), 1);
    if (file->Open(nullptr, false) == 0)
        file->Close(false);
    if (vd::TextListView* list = PaneList(nButton))
        list->DeselectAll();
    // The pane's tables are read again, now in the chosen encoding.
    switch (nButton) {
    case 1: m_pMTW->ResetConvertToUTF8(0); break;
    case 2:
        m_pMTW->ResetConvertToUTF8(1);
        if (m_bIs3ModeOnCreate)
            m_pMTW->ResetConvertToUTF8(2);
        break;
    default: m_pMTW->ResetConvertToUTF8(3); break;
    }
    slotData.CopySrcData(cpDataNew);
    Compare(0, 1, 0, kCompareFull, -1, -1, 255, 0, false, false, true);
    SetCodeIcon(nButton);
}
