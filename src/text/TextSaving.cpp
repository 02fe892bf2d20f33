// CTextSaving: writing a pane back to disk in its own encoding and line ends, the save command with its
// "Save files" dialog, the enabling of the save commands, and the question before a read-only file is
// overwritten.
#include "foundation/compare/PaneNumbers.h"
#include "foundation/compare/ViewMode.h"
#include "text/TextModes.h"

#include <sys/stat.h>

#include <wx/defs.h>
#include <wx/intl.h>

#include "foundation/compare/CompareMode.h"
#include "foundation/files/ReadOnlyOverwrite.h"
#include "foundation/files/TextFile.h"
#include "foundation/files/UniqueNames.h"
#include "foundation/paths/NativePath.h"
#include "foundation/services/ForbidChangeDetection.h"
#include "foundation/services/SessionContext.h"
#include "foundation/services/Prompt.h"
#include "model/MainTextWrapper.h"
#include "model/Merge3Mode.h"
#include "model/Text3ModeResultWrapper.h"
#include "model/UndoRedo.h"
#include "session/RemoteInputs.h"
#include "session/SaveNameOffer.h"
#include "session/SessionDetails.h"
#include "text/SaveFilesChoice.h"
#include "textview/Navigation.h"

namespace {

std::wstring Caption() { return wxGetTranslation("Veldane").ToStdWstring(); }

// The merged table a pane's text is written from.
unsigned char TableOfPane(int pane, int viewMode)
{
    return pane == 1 ? 0 : pane == 3 ? 3 : (viewMode == VD_VIEW_PAIR23 ? 2 : 1);
}

std::wstring ConvertedDocumentQuestion()
{
    return wxGetTranslation("Due to the complex nature of Microsoft Word and Rich Text Documents, only the text "
                            "information can be saved. All previous formatting will be lost. Renaming the file is "
                            "advised. Continue saving the file?")
        .ToStdWstring();
}

// A converted document takes the saved text back; a document that refused it is named to the user, and
// the pane then counts as not saved, so its merges stay.
bool WriteBackIntoDocument(vdSessionDetails& d, int pane)
{
    const unsigned short kind = d.m_wNonTXT[static_cast<std::size_t>(vd::ZeroBasedOf(pane))];
    if (kind == 0 || d.IsNonTXTSaved(static_cast<unsigned char>(pane), kind) >= 0)
        return true;
    wxString message = wxGetTranslation("The edited text could not be written into %filename%.");
    message.Replace("%filename%", d.GetNonTXTName(pane));
    vd::GetPrompt().MessageBox(message.ToStdWstring(), Caption(), wxOK | wxICON_ERROR);
    return false;
}

} // namespace

int CTextSaving::SkipReadOnly3Mode(const wchar_t* lpFilePath, int* pbNo)
{
    if (!lpFilePath) {
        if (pbNo)
            *pbNo = 0;
        return 0;
    }
    return korta_util::AskToOverwriteReadOnly(lpFilePath, pbNo, m_sReadOnlyWidened, m_uiReadOnlyMode);
}

void CTextSaving::RestoreReadOnlyMode() { korta_util::RestoreWidenedMode(m_sReadOnlyWidened, m_uiReadOnlyMode); }

bool CTextSaving::WritePane(int pane, unsigned char table, const std::wstring& target,
                           const std::vector<stConflictToResultItem>* conflicts)
{
    vdSessionDetails* d = m_tm.Details();
    CTextFile* file = m_tm.GetDocument(pane);
    if (!d || !file || target.empty())
        return false;
    // Another program's change to the file since the session read it is not written over unasked.
    if (!m_tm.m_pParentSession->GetTextContext()->MayWriteOverInput(target))
        return false;
    file->m_btFileNum = table;
    const std::string native = korta_util::PathToNative(target);
    struct stat st {};
    const mode_t attributes = ::stat(native.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0;
    unsigned char t = table;
    CTextResultWrapper* tables = m_tm.m_pMTW->GetInited() ? m_tm.m_pMTW->GetTextData(t, false, false) : nullptr;
    bool written;
    {
        // The detector of changed files stays quiet while the session writes its own file.
        vd::ForbidChangeDetection quiet;
        // A pane merged down to no lines is written as the empty file it now is.
        written = tables && tables->FromUTF8_Convertor(file, target.c_str(), d->m_cpData[vd::ZeroBasedOf(pane)], -1,
                                                       nullptr, false, conflicts, attributes);
    }
    RestoreReadOnlyMode();
    // The session's own write is no other program's change: later saves and checks compare with it.
    if (written)
        m_tm.m_pParentSession->GetTextContext()->RecordInputTime(target);
    return written;
}

int CTextSaving::SaveFileAs(std::wstring& sName, const std::wstring& sTarget, unsigned char btFrameNum,
                           int& iMsgBoxRet, int* pnResult, bool bResetMerging, bool, bool)
{
    vdSessionDetails* d = m_tm.Details();
    if (!d || btFrameNum < 1 || btFrameNum > 3 || !pnResult || !m_tm.GetDocument(btFrameNum))
        return 0;
    const unsigned char table = TableOfPane(btFrameNum, m_tm.m_nViewMode);
    const std::wstring target = sTarget.empty() ? sName : sTarget;
    if (!WritePane(btFrameNum, table, target)) {
        // Nothing counts as saved: the merges and their undo stay.
        iMsgBoxRet = kAnswerCancel;
        *pnResult = kAnswerCancel;
        return 0;
    }
    sName = target;
    if (bResetMerging) {
        // The other panes' merges are not saved by this: they stay marked.
        m_tm.m_pParentSession->ResetMergedBlocksInto(btFrameNum);
        if (m_tm.m_pNavigator)
            m_tm.m_pNavigator->ResetLast();
        switch (btFrameNum) {
        case 1: m_tm.m_bEditUndo1 = 0, m_tm.m_nRL_Undo12 = 0; break;
        case 3: m_tm.m_bEditUndo2 = 0, m_tm.m_nLR_Undo23 = 0; break;
        default: m_tm.m_bEditUndo1 = m_tm.m_bEditUndo2 = 0, m_tm.m_nLR_Undo12 = 0, m_tm.m_nRL_Undo23 = 0; break;
        }
        m_tm.Editing().RemoveUndoLines(table);
        if (CMerge3Mode* merge = m_tm.GetMerge3Mode(m_tm.IsGit() ? 1 : m_tm.m_nViewMode)) {
            merge->SetUndoDone(true);
            merge->SetToOrigin(false);
        }
    }
    d->m_bSnippetsTempFile[vd::ZeroBasedOf(btFrameNum)] = false;
    d->m_sSnipppetsFileName[vd::ZeroBasedOf(btFrameNum)].clear();
    d->m_sPagePath[vd::ZeroBasedOf(btFrameNum)].clear();
    d->m_bPagePath[vd::ZeroBasedOf(btFrameNum)] = 0;
    if (vd::TextPaneFrameView* frame = m_tm.m_pParentSession->GetPaneFrame(btFrameNum))
        frame->SetPathText(sName, sName, true);
    return 1;
}

void CTextSaving::OnMSave(int bSaveAsFTP)
{
    vdSessionDetails* d = m_tm.Details();
    // A Git conflict session saves what it merges: the merged text.
    if (d && m_tm.m_pParentSession->IsGitMode(1)) {
        if (m_tm.Git().SaveGitResult(true))
            m_tm.InvalidateControls();
        return;
    }
    // What a save needs is the compared text, whichever of the session's views are built. A session whose
    // other file was closed still holds the edits and merges of the one left, and saves those.
    const bool three = m_tm.m_bIs3ModeOnCreate != 0;
    const bool present[3] = {m_tm.GetDocument(1) != nullptr, m_tm.GetDocument(2) != nullptr,
                             three && m_tm.GetDocument(3) != nullptr};
    if (!d || !m_tm.m_pMTW->GetInited() || !(present[0] || present[1] || present[2]))
        return;
    vd::stSaveFilesChoice choice;
    choice.bSaveAsFTP = bSaveAsFTP != 0;
    choice.b3Way = three;
    for (int slot = 0; slot < 3; ++slot) {
        const int pane = vd::OneBasedOf(slot);
        choice.ftp[slot] = d->m_bFTPFile[slot] != 0;
        choice.nonTxt[slot] = d->m_wNonTXT[slot];
        choice.page[slot] = d->m_bPagePath[slot] != 0;
        choice.alias[slot] = d->IsAliasSet(pane);
        choice.names[slot] = d->m_wNonTXT[slot] ? d->GetNonTXTName(pane) : d->GetFileName(pane);
        if (choice.ftp[slot])
            choice.ftpNames[slot] = d->m_stFTPData[slot]._sRemoteFTPFile;
        else if (choice.page[slot])
            choice.pageNames[slot] = d->m_sPagePath[slot];
        else if (choice.alias[slot])
            choice.aliasNames[slot] = d->GetAlias(pane);
    }
    // A converted document whose save writes the text back over it (a PDF, a workbook) is offered a name of
    // its own (a PDF a text file beside it), so that accepting the dialog never puts plain text over the
    // document; each name is kept clear of those already offered to the other panes. A word-processing
    // document takes nothing back and keeps its name.
    for (int slot = 0; slot < 3; ++slot) {
        if (!d->m_wNonTXT[slot] || (d->m_wNonTXT[slot] & vdSessionDetails::kWordDocumentKind))
            continue;
        choice.names[slot] =
            vd::NameBesideDocument(*d, vd::OneBasedOf(slot), choice.names[(slot + 1) % 3], choice.names[(slot + 2) % 3]);
    }
    // The boxes start ticked for the panes with merges or edits not yet saved.
    const unsigned char undo = m_tm.m_editUndo.GetUndoFrames();
    vd::stTextFrameState& state = m_tm.m_pParentSession->TextState();
    choice.save[0] = m_tm.m_nRL_Undo12 > 0 || (undo & kEditedFile0);
    bool secondLR = false, secondRL = false;
    if (!state.m_bSaveFileSecond || (undo & (kEditedFile1 | kEditedFile2))) {
        secondLR = m_tm.m_nLR_Undo12 > 0 || (undo & kEditedFile1);
        secondRL = three && (m_tm.m_nRL_Undo23 > 0 || (undo & kEditedFile2));
        choice.save[1] = secondLR || secondRL;
    }
    choice.save[2] = three && (m_tm.m_nLR_Undo23 > 0 || (undo & kEditedFile3));
    for (int slot = 0; slot < 3; ++slot)
        choice.save[slot] = choice.save[slot] && present[slot];

    if ((d->m_wNonTXT[0] || d->m_wNonTXT[1] || d->m_wNonTXT[2]) &&
        vd::GetPrompt().MessageBox(ConvertedDocumentQuestion(), Caption(), wxYES_NO | wxICON_WARNING) != wxID_YES)
        return;
    if (!m_tm.m_bIsGitModeOnCreate && !m_tm.m_pParentSession->ChooseFilesToSave(choice))
        return;
    // A pane read again by an answer to one pane's question is not written over by a later pane's write.
    const vd::SaveCommand saving(m_tm.m_pParentSession->GetTextContext());
    for (int slot = 0; slot < 3; ++slot) {
        // A pane without a file has nothing to write, whatever name was typed beside it.
        choice.save[slot] = choice.save[slot] && present[slot];
        if (choice.ftp[slot])
            d->m_stFTPData[slot]._sRemoteFTPFile = choice.ftpNames[slot];
        if (choice.page[slot])
            d->m_sPagePath[slot] = choice.pageNames[slot];
        if (choice.alias[slot])
            d->SetAlias(vd::OneBasedOf(slot), choice.aliasNames[slot]);
    }

    // The read-only check of a pane: false ends the command; a user who declined the overwrite gets the
    // Save As command for that pane.
    auto stopSaving = [&] {
        m_tm.m_pParentSession->SetInProgress(false, false, false);
        m_tm.InvalidateControls();
        return false;
    };
    auto mayWrite = [&](int pane) {
        const std::size_t slot = static_cast<std::size_t>(vd::ZeroBasedOf(pane));
        // A copy taken out of an archive whose session has gone is saved under another name or not at all; a
        // name chosen so was asked about replacing already.
        const std::wstring typed = choice.names[slot];
        if (!choice.ftp[slot] && !d->m_wNonTXT[slot] && !NameBesideAbandonedCopy(pane, choice.names[slot]))
            return stopSaving();
        const std::wstring& name = choice.names[slot];
        // A name typed over an existing file replaces it only on Yes; a converted document's text (which goes
        // to the name chosen) has no file of its own there, so its very document is asked about too. A
        // word-processing document takes nothing back.
        const bool takesText = !choice.ftp[slot] && !(d->m_wNonTXT[slot] & vdSessionDetails::kWordDocumentKind);
        if (takesText && name == typed &&
            !korta_util::MayReplaceChosenFile(name, d->m_wNonTXT[slot] ? std::wstring() : d->GetFileName(pane)))
            return stopSaving();
        int declined = 0;
        if (!SkipReadOnly3Mode(name.c_str(), &declined))
            return true;
        m_tm.m_pParentSession->SetInProgress(false, false, false);
        if (declined) {
            m_tm.m_nActiveView = pane;
            m_tm.m_pParentSession->OnFileSaveAs();
        }
        m_tm.InvalidateControls();
        return false;
    };
    // A pane counts as saved only when its write succeeded: a failed one keeps its merges and undo.
    bool saved[3] = {};
    bool anyFailed = false;
    auto write = [&](int pane, unsigned char table) {
        // The text of a converted document goes to its working text file.
        const std::size_t slot = static_cast<std::size_t>(vd::ZeroBasedOf(pane));
        // A remote pane is written to its local copy, which then goes to the server.
        const bool remote = choice.ftp[slot] && !d->m_stFTPData[slot]._sLocalFTPDir.empty();
        const std::wstring target = remote                ? d->m_stFTPData[slot]._sLocalFTPDir
                                    : d->m_wNonTXT[slot] ? d->GetFileName(pane)
                                                         : choice.names[slot];
        const bool written = WritePane(pane, table, target);
        // The document now stands for the name chosen in the dialog, which takes the text back.
        if (written && d->m_wNonTXT[slot])
            d->SetNonTXTName(static_cast<unsigned char>(pane), choice.names[slot].c_str());
        saved[slot] = written && WriteBackIntoDocument(*d, pane) &&
                      (!remote || vd::UploadRemoteCopy(*d, pane, choice.ftpNames[slot], Caption()));
        anyFailed = anyFailed || !saved[vd::ZeroBasedOf(pane)];
        return saved[vd::ZeroBasedOf(pane)];
    };
    if (choice.save[0]) {
        if (!mayWrite(1))
            return;
        if (write(1, 0)) {
            m_tm.m_nRL_Undo12 = 0;
            m_tm.m_pUndoRedo->DeleteUndoRedoPair(1);
            m_tm.Editing().RemoveUndoLines(0);
        }
    }
    if (choice.save[2] && three) {
        if (!mayWrite(3))
            return;
        if (write(3, 3)) {
            m_tm.m_nLR_Undo23 = 0;
            m_tm.m_pUndoRedo->DeleteUndoRedoPair(2);
            m_tm.Editing().RemoveUndoLines(3);
        }
    }
    if (choice.save[1]) {
        if (!mayWrite(2))
            return;
        if (write(2, three ? 2 : 1)) {
            if (secondLR)
                m_tm.m_nLR_Undo12 = m_tm.m_nRL_Undo12 = 0;
            if (secondRL)
                m_tm.m_nLR_Undo23 = m_tm.m_nRL_Undo23 = 0;
            m_tm.m_pUndoRedo->DeleteUndoRedoPair(static_cast<unsigned char>(m_tm.m_nViewMode));
            if (secondLR)
                m_tm.Editing().RemoveUndoLines(1);
            if (secondRL)
                m_tm.Editing().RemoveUndoLines(2);
        }
    }
    if (!saved[0] && !saved[1] && !saved[2]) {
        m_tm.m_pParentSession->SetInProgress(false, false, false);
        return;
    }

    // What was saved is what the files now hold: its merge state goes, and the session compares again.
    if (!anyFailed)
        m_tm.m_bEditUndo1 = m_tm.m_bEditUndo2 = 0;
    m_tm.m_pParentSession->ResetMergedBlocks();
    CMerge3Mode* const merges[] = {m_tm.m_pMerge3Mode12.get(),
                                   three && !m_tm.IsGit() ? m_tm.m_pMerge3Mode23.get() : nullptr};
    for (CMerge3Mode* merge : merges) {
        if (!merge)
            continue;
        merge->SetLeftMode(true);
        merge->SetRightMode(true);
    }
    auto settle = [](CMerge3Mode* merge) {
        if (merge) {
            merge->SetUndoDone(true);
            merge->SetToOrigin(false);
        }
    };
    if ((saved[0] || saved[1]) && m_tm.m_nLR_Undo12 == 0 && m_tm.m_nRL_Undo12 == 0)
        settle(m_tm.m_pMerge3Mode12.get());
    if (three && (saved[1] || saved[2]) && m_tm.m_nLR_Undo23 == 0 && m_tm.m_nRL_Undo23 == 0)
        settle(m_tm.m_pMerge3Mode23.get());
    if (m_tm.m_pNavigator)
        m_tm.m_pNavigator->ResetLast();
    // The compare after the save shows the line the user was on.
    m_tm.m_pParentSession->RememberFocus();
    for (int slot = 0; slot < 3; ++slot) {
        if (!saved[slot])
            continue;
        d->m_bSnippetsTempFile[slot] = false;
        d->m_sSnipppetsFileName[slot].clear();
        if (!d->m_wNonTXT[slot])
            d->SetFileName(vd::OneBasedOf(slot), choice.names[slot]);
        if (vd::TextPaneFrameView* frame = m_tm.m_pParentSession->GetPaneFrame(vd::OneBasedOf(slot)))
            frame->SetPathText(d->GetFileName(vd::OneBasedOf(slot)), d->GetFileName(vd::OneBasedOf(slot)), true);
    }
    // Only the files written are what the session now holds: a side not saved keeps its time, so another
    // program's change to it is still asked about. A document is recorded after its text went back into it.
    for (int slot = 0; slot < 3; ++slot)
        if (saved[slot])
            m_tm.m_pParentSession->GetTextContext()->RecordInputTime(d->GetFileName(vd::OneBasedOf(slot)));
    if (saved[1])
        state.m_bSaveFileSecond = 1;
    m_tm.SetNeedScrollData(false, false);
    m_tm.m_pParentSession->SetInProgress(false, false, false);
    m_tm.CompareAll();
}

int CTextSaving::OnUpdateMSave()
{
    vdSessionDetails* d = m_tm.Details();
    if (!d)
        return 0;
    if (m_tm.m_bIsGitModeOnCreate)
        return 1;
    const int mode = d->GetCompareMode();
    const bool edits = m_tm.m_editUndo.GetUndoFrames() != 0;
    if (m_tm.m_nViewMode == VD_VIEW_PAIR12) {
        const bool changed = (m_tm.m_pMerge3Mode12 && m_tm.m_pMerge3Mode12->GetToOrigin()) || m_tm.m_bEditUndo1 ||
                             m_tm.m_nLR_Undo12 > 0 || m_tm.m_nRL_Undo12 > 0 || edits;
        return (m_tm.FileSet(1) || m_tm.FileSet(2)) && (mode == VD_MODE_TEXT || mode == VD_MODE_TEXT_3WAY) && changed;
    }
    if (m_tm.m_nViewMode == VD_VIEW_PAIR23) {
        const bool changed = (m_tm.m_pMerge3Mode23 && m_tm.m_pMerge3Mode23->GetToOrigin()) || m_tm.m_bEditUndo2 ||
                             m_tm.m_nLR_Undo23 > 0 || m_tm.m_nRL_Undo23 > 0 || edits;
        return (m_tm.FileSet(2) || m_tm.FileSet(3)) && mode == VD_MODE_TEXT_3WAY && changed;
    }
    return 0;
}

int CTextSaving::OnUpdateSavers()
{
    if (!m_tm.Details() || m_tm.m_pParentSession->IsInProgress())
        return 0;
    if (m_tm.m_nViewMode == VD_VIEW_PAIR12)
        return m_tm.FileSet(1) && m_tm.FileSet(2) && m_tm.m_LineCnt1 > 0 && m_tm.m_LineCnt2 > 0;
    if (m_tm.m_nViewMode == VD_VIEW_PAIR23)
        return m_tm.FileSet(3) && m_tm.FileSet(2) && m_tm.m_LineCnt3 > 0 && m_tm.m_LineCnt2 > 0;
    return 0;
}

int CTextSaving::OnUpdatePrintPreview(int nType)
{
    if (!m_tm.Details() || m_tm.m_pParentSession->IsInProgress())
        return 0;
    const auto has = [this](int pane) {
        const int lines = pane == 1 ? m_tm.m_LineCnt1 : pane == 2 ? m_tm.m_LineCnt2 : m_tm.m_LineCnt3;
        return m_tm.FileSet(pane) && lines > 0;
    };
    switch (nType) {
    case 1:
    case 2:
    case 3: return has(nType) ? 1 : 0;
    case 4: return has(1) && has(2) ? 1 : 0;
    case 5: return has(3) && has(2) ? 1 : 0;
    default: return 0;
    }
}

bool CTextSaving::IsRemotePane(int pane) const
{
    const vdSessionDetails* d = m_tm.Details();
    return d && vd::HasRemoteCopy(*d, pane);
}

bool CTextSaving::WriteRemoteCopy(int pane)
{
    if (!IsRemotePane(pane))
        return false;
    const unsigned char table = TableOfPane(pane, m_tm.m_nViewMode);
    const std::wstring local =
        m_tm.Details()->m_stFTPData[static_cast<std::size_t>(vd::ZeroBasedOf(pane))]._sLocalFTPDir;
    return WritePane(pane, table, local);
}

bool CTextSaving::SaveRemotePane(int pane)
{
    return WriteRemoteCopy(pane) && vd::UploadRemoteCopy(*m_tm.Details(), pane, std::wstring(), Caption());
}
