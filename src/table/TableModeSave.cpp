// CTableMode: writing a side back to its file (or another), the questions before changes of a side could be
// lost, the read-only check before a write, and the enabling of the save and print commands.
#include "archives/ArchivePanes.h"
#include "foundation/compare/PaneNumbers.h"
#include "foundation/text/Translated.h"
#include "table/TableMode.h"


#include <wx/defs.h>
#include <wx/filefn.h>
#include <wx/intl.h>

#include "foundation/files/FileOps.h"
#include "foundation/files/ReadOnlyOverwrite.h"
#include "foundation/files/TextFile.h"
#include "foundation/services/ForbidChangeDetection.h"
#include "foundation/services/MessageBoxButtons.h"
#include "foundation/services/Prompt.h"
#include "foundation/services/SessionContext.h"
#include "model/UndoRedo.h"
#include "table/TableMerge.h"
#include "table/TableRemoteSides.h"

namespace {

// Answers of the save questions.
constexpr int kAnswerYes = kMsgResultYes;
constexpr int kAnswerNo = kMsgResultNo;
constexpr int kAnswerCancel = kMsgResultCancel;
// The undo-frames bits of the in-place edits of side 1 and side 2.
constexpr unsigned char kEditedSide1 = 1, kEditedSide2 = 2 | 4;
// What the session's name buffers hold at most.
constexpr std::size_t kMaxPath = 4095;

using vd::Tr;

} // namespace

int CTableMode::SkipReadOnly3Mode(const std::wstring& path, int* pbNo)
{
    return korta_util::AskToOverwriteReadOnly(path, pbNo, m_sReadOnlyWidened, m_uiReadOnlyMode);
}

bool CTableMode::WriteSide(int side, const std::wstring& target, const std::wstring& previous, std::wstring& why)
{
    // A sheet is read out of its workbook as text: written back under the workbook's name it would replace
    // the whole workbook by one sheet's text.
    if (!GetSheetNames(side).empty() && target == GetFileName(side)) {
        why = Tr("A sheet cannot be saved into its workbook. Save it under another name.");
        return false;
    }
    // A member taken out of an archive whose folder session has gone: nothing would pack the file back.
    if (vdArchivePanes::IsAbandonedCopy(target)) {
        why = vdArchivePanes::AbandonedCopyReason(target) + L"\n\n" + Tr("Save it under another name.");
        return false;
    }
    // Asked only about a write that would happen: another program's change to the file since the session read it
    // is not written over unasked. What the user chose instead (reading it again, no answer) needs no message.
    if (m_pFrame && !m_pFrame->MayWriteOverInput(target))
        return false;
    bool written;
    if (m_TableWrapper.GetRealRowCount(vd::ZeroBasedOf(side)) != 0) {
        // The file about to be replaced is kept first when the user wants backups; without it the old file
        // stays as it is. The backup's failure was told already: no reason is left for a second message.
        if (m_pFrame && wxFileExists(target) && !m_pFrame->CreateBackUp(target.c_str())) {
            korta_util::RestoreWidenedMode(m_sReadOnlyWidened, m_uiReadOnlyMode);
            return false;
        }
        written = m_TableWrapper.FromUTF8_Convertor(vd::ZeroBasedOf(side), target, &why);
        if (!written && why.empty())
            why = Tr("Cannot write to destination file !");
    } else {
        // A side without rows keeps what its old file held: it is copied under the new name, beside the file
        // it replaces and renamed over it, so a failed copy leaves that file whole.
        written = !previous.empty() && previous != target &&
                  korta_util::CopyFileTo(previous.c_str(), target.c_str(), false);
        if (!written)
            why = Tr("Cannot write to destination file !");
    }
    korta_util::RestoreWidenedMode(m_sReadOnlyWidened, m_uiReadOnlyMode);
    return written;
}

bool CTableMode::SaveFileAs(std::wstring& sFileName, const std::wstring& sNewName, unsigned char btFrameNum,
                            int& iMsgBoxRet, int* pnResult, bool bResetMerging)
{
    if ((btFrameNum != 1 && btFrameNum != 2) || !pnResult || !(btFrameNum == 1 ? m_pF1 : m_pF2))
        return false;
    // The detector of changed files stays quiet while the session writes its own file.
    vd::ForbidChangeDetection quiet;
    // Handed one name twice, the side is written under its own name and has no other to copy from.
    const std::wstring previous = &sFileName == &sNewName ? std::wstring() : sFileName;
    const std::wstring target = sNewName.substr(0, kMaxPath);
    std::wstring why = target.empty() ? Tr("Cannot write to destination file !") : std::wstring();
    if (target.empty() || !WriteSide(btFrameNum, target, previous, why)) {
        // Nothing counts as saved: the side keeps its name, its merges and their undo. An empty reason was
        // told by the step that failed.
        iMsgBoxRet = *pnResult = kAnswerCancel;
        if (!why.empty())
            vd::GetPrompt().MessageBox(why, Tr("Veldane"), wxOK | wxICON_ERROR);
        return false;
    }
    // A sheet written out as a CSV file still names its workbook here: its caller makes the side that file.
    const bool sheet = !GetSheetNames(btFrameNum).empty();
    if (!sheet)
        sFileName = target;
    if (bResetMerging)
        ForgetSavedChanges(btFrameNum);
    if (!sheet)
        (btFrameNum == 1 ? m_sFileName1 : m_sFileName2) = target;
    // The file written is the session's own change: its new time is taken, not asked about. The other side
    // keeps the time it was read with, so another program's change to it is still asked about.
    if (m_pFrame)
        m_pFrame->RecordInputTime(target);
    return true;
}

void CTableMode::ForgetSavedChanges(unsigned char btFrameNum)
{
    (btFrameNum == 1 ? m_nRL_Undo : m_nLR_Undo) = 0;
    RemoveFileFromUndo(vd::ZeroBasedOf(btFrameNum));
    // The file now holds the side's changes: taking one back would leave the grid unlike the file with nothing
    // left to save. The other side keeps its own changes and their undo.
    if (m_pUndoRedo)
        m_pUndoRedo->DeleteUndoRedoFrame(static_cast<unsigned char>(vd::ZeroBasedOf(btFrameNum)));
    m_bEditUndo = m_pUndoRedo && !m_pUndoRedo->Records().empty();
    if (m_pMerge3Mode12) {
        m_pMerge3Mode12->ForgetUndo();
        m_pMerge3Mode12->SetUndoDone(true);
        m_pMerge3Mode12->SetToOrigin(m_nRL_Undo > 0 || m_nLR_Undo > 0);
    }
}

std::wstring CTableMode::RemoteCopy(int side) const
{
    return m_pRemoteSides && (side == 1 || side == 2) ? m_pRemoteSides->LocalCopy(side) : std::wstring();
}

bool CTableMode::SaveSideAs(unsigned char btFrameNum, const std::wstring& target, int& iMsgBoxRet, int* pnResult)
{
    const std::wstring copy = RemoteCopy(btFrameNum);
    std::wstring name = GetFileName(btFrameNum);
    // A server's changes stay in the session until the server holds them: they are forgotten after the upload.
    if (!SaveFileAs(name, copy.empty() ? target : copy, btFrameNum, iMsgBoxRet, pnResult, copy.empty()))
        return false;
    if (copy.empty())
        return true;
    if (!m_pRemoteSides->Upload(btFrameNum)) {
        iMsgBoxRet = *pnResult = kAnswerCancel;
        return false;
    }
    ForgetSavedChanges(btFrameNum);
    return true;
}

bool CTableMode::SaveMerging(unsigned char btFrameNum, bool bExit, int* nResult, bool bEditOnly, bool bEditToFile,
                             bool bHoldNo)
{
    if (!nResult)
        return false;
    *nResult = kAnswerNo;
    if (btFrameNum != 1 && btFrameNum != 2)
        return false;
    const unsigned char mask = GetUndoFrames();
    const bool edited = (mask & (btFrameNum == 1 ? kEditedSide1 : kEditedSide2)) != 0;
    const int merges = btFrameNum == 1 ? m_nRL_Undo : m_nLR_Undo;
    const std::wstring copy = RemoteCopy(btFrameNum);
    // A server's file is asked about by its address, not by the name of its local copy.
    // A converted document is asked about by the document's name, not by its text's in the temporary folder.
    std::wstring current = copy.empty() ? GetFileName(btFrameNum) : m_pRemoteSides->Address(btFrameNum);
    if (copy.empty() && m_workingCopyHook) {
        std::wstring shown;
        if (m_workingCopyHook(btFrameNum, shown) && !shown.empty())
            current = shown;
    }
    const bool editsText = (merges <= 0 && edited) || bEditToFile;
    if (!edited && (merges <= 0 || bEditOnly))
        return false;
    const std::wstring question =
        editsText ? Tr("You have unsaved edit changes in file '") + current + Tr("'.\nDo you want to save these changes?")
                  : Tr("File '") + current + Tr("' has been changed. Do you want to save these changes?");
    const long buttons = (bExit ? wxYES_NO | wxCANCEL : wxYES_NO) | wxICON_QUESTION;
    int answer = AnswerOfWindowId(vd::GetPrompt().MessageBox(question, Tr("Veldane"), buttons));
    *nResult = answer;
    if (answer == kAnswerCancel)
        return true;
    const bool saidNo = answer == kAnswerNo;
    if (answer == kAnswerYes) {
        // A server's file goes back where it came from: its local copy is written, then sent.
        std::wstring output = (copy.empty() ? GetFileName(btFrameNum) : copy).substr(0, kMaxPath);
        if (copy.empty() && !NameForSave(btFrameNum, !editsText && !bEditOnly, output)) {
            *nResult = kAnswerCancel;
            return true;
        }
        const std::wstring previous = GetFileName(btFrameNum);
        int declined = 0;
        // A file kept read-only is not written, and what was not written must not be thrown away: the caller
        // stops as on Cancel. So does an upload that failed.
        if (SkipReadOnly3Mode(output, &declined) || declined || !SaveSideAs(btFrameNum, output, answer, nResult)) {
            *nResult = kAnswerCancel;
            return true;
        }
        if (copy.empty() && m_sideSavedHook)
            m_sideSavedHook(btFrameNum, previous, output);
    }
    if (!saidNo || !bHoldNo)
        DropUnsavedChanges(btFrameNum);
    return true;
}

bool CTableMode::NameForSave(int side, bool bAsk, std::wstring& output)
{
    const std::wstring own = output;
    if (vdArchivePanes::IsAbandonedCopy(own)) {
        if (!vdArchivePanes::AskToSaveElsewhere(own))
            return false;
    } else if (!own.empty() && GetSheetNames(side).empty() && !IsWorkingCopy(side) &&
               (!bAsk || !m_chooseSaveNameHook)) {
        return true;
    }
    // A name the write still refuses (the workbook, another abandoned copy) is told by the write.
    std::wstring chosen = own;
    if (!m_chooseSaveNameHook || !m_chooseSaveNameHook(side, chosen) || chosen.empty() ||
        !korta_util::MayReplaceChosenFile(chosen, own, {GetFileName(3 - side)}))
        return false;
    output = chosen;
    return true;
}

bool CTableMode::IsWorkingCopy(int side) const
{
    std::wstring shown;
    return m_workingCopyHook && m_workingCopyHook(side, shown);
}

void CTableMode::DropUnsavedChanges(unsigned char btFrameNum)
{
    (btFrameNum == 1 ? m_nRL_Undo : m_nLR_Undo) = 0;
    RemoveFileFromUndo(vd::ZeroBasedOf(btFrameNum));
}

bool CTableMode::TryToSaveTables(bool /*bTestAbsent*/, unsigned char sides, bool bOnAppClosing)
{
    const unsigned char mask = GetUndoFrames();
    // Edits recorded under the second pair's bit alone do not hold a close up.
    const bool changed[2] = {(sides & 1) && ((mask & kEditedSide1) || m_nRL_Undo > 0),
                             (sides & 2) && ((mask & 2) || m_nLR_Undo > 0)};
    // A side answered No keeps its changes until every side is answered: a Cancel after it leaves it as it was.
    bool declined[2] = {};
    const vd::SaveCommand saving(m_pFrame);
    for (unsigned char side = 1; side <= 2; ++side) {
        if (!changed[side - 1])
            continue;
        int answer = kAnswerCancel;
        const bool asked = SaveMerging(side, true, &answer, false, false, true);
        if (answer == kAnswerCancel)
            return false;
        declined[side - 1] = asked && answer == kAnswerNo && !bOnAppClosing;
    }
    for (unsigned char side = 1; side <= 2; ++side)
        if (declined[side - 1])
            DropUnsavedChanges(side);
    return true;
}

int CTableMode::NeedToSaveFTPMergedFiles() const
{
    // Each side counts its own changes: merges into side 1 run right to left, into side 2 left to right.
    const unsigned char mask = GetUndoFrames();
    int sides = 0;
    if (!RemoteCopy(1).empty() && ((mask & kEditedSide1) || m_nRL_Undo > 0))
        sides |= 1;
    if (!RemoteCopy(2).empty() && ((mask & kEditedSide2) || m_nLR_Undo > 0))
        sides |= 2;
    return sides;
}

int CTableMode::OnUpdateMSave() const
{
    if (GetUndoFrames() != 0)
        return 1;
    if (m_pMerge3Mode12 && (m_nRL_Undo > 0 || m_nLR_Undo > 0) && (!m_sFileName1.empty() || !m_sFileName2.empty()) &&
        m_pMerge3Mode12->GetToOrigin())
        return m_bEditUndo ? 1 : 0;
    return 0;
}

bool CTableMode::SideHasRows(int side) const
{
    // The tables themselves: a compare that failed or was stopped has closed them, whatever it counted before.
    return !(side == 1 ? m_sFileName1 : m_sFileName2).empty() && m_TableWrapper.GetRealRowCount(side - 1) > 0;
}

int CTableMode::OnUpdateSavers() const
{
    return !IsCompareRunning() && SideHasRows(1) && SideHasRows(2) ? 1 : 0;
}

int CTableMode::OnUpdatePrintPreview(int nType) const
{
    if (IsCompareRunning())
        return 0;
    const bool first = SideHasRows(1);
    const bool second = SideHasRows(2);
    switch (nType) {
    case 1: return first ? 1 : 0;
    case 2: return second ? 1 : 0;
    case 4: return first && second ? 1 : 0;
    default: return 0;
    }
}
