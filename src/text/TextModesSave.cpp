// CTextModes: writing a pane back to disk in its own encoding and line ends, the enabling of the save
// commands, and the question before a read-only file is overwritten.
#include "text/TextModes.h"

#include <sys/stat.h>

#include <wx/defs.h>
#include <wx/intl.h>

#include "foundation/compare/CompareMode.h"
#include "foundation/files/TextFile.h"
#include "foundation/paths/NativePath.h"
#include "foundation/services/Prompt.h"
#include "model/MainTextWrapper.h"
#include "model/Merge3Mode.h"
#include "model/Text3ModeResultWrapper.h"
#include "model/UndoRedo.h"
#include "session/SessionDetails.h"
#include "textview/Navigation.h"

namespace {

// SaveFileAs hands this out through both iMsgBoxRet and pnResult when the write did not succeed.
constexpr int kCancelAnswer = 16;

std::wstring Caption() { return wxGetTranslation("Veldane").ToStdWstring(); }

} // namespace

// Returns 0 when the write may go on and 1 when the file must be skipped. pbNo tells the two skips
// apart: it becomes 1 only when the user declined, and stays 0 when the write bit could not be
// set.
int CTextModes::SkipReadOnly3Mode(const wchar_t* lpFilePath, int* pbNo)
{
    if (pbNo)
        *pbNo = 0;
    if (!lpFilePath)
        return 0;
    const std::string path = korta_util::PathToNative(lpFilePath);
    struct stat st {};
    // One write bit of any class is enough to count as writable, so mode 0464 raises no question.
    // A path that stat cannot read, such as a file not there yet, also goes on without one.
    if (path.empty() || ::stat(path.c_str(), &st) != 0 || (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)))
        return 0;
    const std::wstring question = wxGetTranslation("Overwrite the file:").ToStdWstring() + L"\n" + lpFilePath;
    // Anything but a plain Yes counts as a refusal.
    if (vd::GetPrompt().MessageBox(question, Caption(), wxYES_NO | wxICON_WARNING) != wxID_YES) {
        if (pbNo)
            *pbNo = 1;
        return 1;
    }
    // Only the owner's write bit, and only for this write: the mode is put back once it is written.
    if (::chmod(path.c_str(), (st.st_mode & 07777) | S_IWUSR) != 0) {
        vd::GetPrompt().MessageBox(wxGetTranslation("Cannot write to file.\nAccess denied").ToStdWstring(), Caption(),
                                   wxOK);
        return 1;
    }
    // Recorded only after chmod succeeded, because a non-empty path is what tells
    // RestoreReadOnlyMode there is a mode to put back. For a file at 0444 the disk now has 0644
    // and 0444 is kept here. There is room for one file, so it must be restored before another is
    // widened.
    m_sReadOnlyWidened = path;
    m_uiReadOnlyMode = st.st_mode & 07777;
    return 0;
}

// Does nothing when no file was widened, so SaveFileAs can call it after each write attempt.
// Clearing the path makes a second call harmless to a mode changed since.
void CTextModes::RestoreReadOnlyMode()
{
    if (m_sReadOnlyWidened.empty())
        return;
    ::chmod(m_sReadOnlyWidened.c_str(), static_cast<mode_t>(m_uiReadOnlyMode));
    m_sReadOnlyWidened.clear();
}

// Writes one pane through its table. An empty sTarget means the file's own name; sName takes the
// target only after a successful write. A missing session, pane or pnResult returns 0 with the
// answers untouched, while a failed write returns 0 with both set to cancel.
int CTextModes::SaveFileAs(std::wstring& sName, const std::wstring& sTarget, unsigned char btFrameNum,
                           int& iMsgBoxRet, int* pnResult, bool bResetMerging, bool, bool)
{
    vdSessionDetails* d = Details();
    if (!d || btFrameNum < 1 || btFrameNum > 3 || !pnResult)
        return 0;
    CTextFile* file = GetDocument(btFrameNum);
    if (!file)
        return 0;
    // Tables are numbered 0 to 3 and panes 1 to 3: pane 2 has table 1 in pair 1-2 and table 2 in
    // pair 2-3, so the view mode picks the one that is written.
    const unsigned char table = btFrameNum == 1 ? 0 : btFrameNum == 3 ? 3 : (m_nViewMode == 2 ? 2 : 1);
    file->m_btFileNum = table;
    const std::wstring target = sTarget.empty() ? sName : sTarget;
    const std::string native = korta_util::PathToNative(target);
    struct stat st {};
    // Read before the write, while the old file's mode can still be seen; 0 stands for a target
    // that does not exist.
    const mode_t attributes = ::stat(native.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0;
    unsigned char t = table;
    auto* tables = m_pMTW->GetInited() ? dynamic_cast<CText3ModeResultWrapper*>(m_pMTW->GetTextData(t, false, false))
                                       : nullptr;
    // A pane merged down to no lines is written as the empty file it now is.
    const bool written = tables && tables->FromUTF8_Convertor(file, target.c_str(), d->m_cpData[btFrameNum - 1], -1,
                                                              nullptr, false, nullptr, attributes);
    // Comes after the write and before the result is looked at, so a failed write gets its
    // read-only mode back too.
    RestoreReadOnlyMode();
    if (!written) {
        // Nothing counts as saved: the merges and their undo stay.
        iMsgBoxRet = kCancelAnswer;
        *pnResult = kCancelAnswer;
        return 0;
    }
    sName = target;
    if (bResetMerging) {
        m_pParentSession->ResetMergedBlocks();
        if (m_pNavigator)
            m_pNavigator->ResetLast();
        // Only the counters tied to the saved pane go to zero. Saving pane 1 leaves m_nLR_Undo12
        // as it is, so OnUpdateMSave can still offer a save for the other side.
        switch (btFrameNum) {
        case 1: m_bEditUndo1 = 0, m_nRL_Undo12 = 0; break;
        case 3: m_bEditUndo2 = 0, m_nLR_Undo23 = 0; break;
        default: m_bEditUndo1 = m_bEditUndo2 = 0, m_nLR_Undo12 = 0, m_nRL_Undo23 = 0; break;
        }
        m_pParentSession->RemoveUndoLines(table);
        if (CMerge3Mode* merge = GetMerge3Mode(IsGit() ? 1 : m_nViewMode)) {
            merge->SetUndoDone(true);
            merge->SetToOrigin(false);
        }
    }
    if (vd::TextPaneFrameView* frame = m_pParentSession->GetPaneFrame(btFrameNum))
        frame->SetPathText(sName, sName, true);
    return 1;
}

// Any one trace of change enables saving: a merge flagged to origin, an edit mark, a merge count
// of the shown pair or an undo frame. One file in the pair is enough, and Git mode skips all these
// tests.
int CTextModes::OnUpdateMSave()
{
    vdSessionDetails* d = Details();
    if (!d)
        return 0;
    if (m_bIsGitModeOnCreate)
        return 1;
    const int mode = d->GetCompareMode();
    const bool edits = m_pParentSession->GetUndoFrames() != 0;
    if (m_nViewMode == 1) {
        const bool changed = (m_pMerge3Mode12 && m_pMerge3Mode12->GetToOrigin()) || m_bEditUndo1 || m_nLR_Undo12 > 0 ||
                             m_nRL_Undo12 > 0 || edits;
        return (FileSet(1) || FileSet(2)) && (mode == VD_MODE_TEXT || mode == VD_MODE_TEXT_3WAY) && changed;
    }
    if (m_nViewMode == 2) {
        const bool changed = (m_pMerge3Mode23 && m_pMerge3Mode23->GetToOrigin()) || m_bEditUndo2 || m_nLR_Undo23 > 0 ||
                             m_nRL_Undo23 > 0 || edits;
        return (FileSet(2) || FileSet(3)) && mode == VD_MODE_TEXT_3WAY && changed;
    }
    return 0;
}

// Unlike OnUpdateMSave this asks for no change, but both panes of the shown pair must have a file
// and at least one line, and nothing may be in progress.
int CTextModes::OnUpdateSavers()
{
    if (!Details() || m_pParentSession->IsInProgress())
        return 0;
    if (m_nViewMode == 1)
        return FileSet(1) && FileSet(2) && m_LineCnt1 > 0 && m_LineCnt2 > 0;
    if (m_nViewMode == 2)
        return FileSet(3) && FileSet(2) && m_LineCnt3 > 0 && m_LineCnt2 > 0;
    return 0;
}
