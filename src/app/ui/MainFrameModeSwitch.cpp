// MainFrameViewCommands: the Mode menu. The active session becomes a session of another compare mode in its own tab: its
// files are closed after the save questions and loaded again into the new mode's panes, which wait for Go. Text
// sessions switch between their two forms and to and from the binary ones; text, binary and folder sessions turn
// into two- or three-way folder sessions.
#include "app/ui/MainFrameViewCommands.h"
#include "app/ui/MainFrameMenus.h"
#include "app/ui/MainFrameSessionNotebook.h"
#include "app/ui/VeldaneXFrame.h"

#include "binary/BinModes.h"
#include "commands/CommandIds.h"
#include "folders/ui/DirTreeFrame.h"
#include "foundation/compare/CompareMode.h"
#include "session/SessionDetails.h"
#include "sessionframe/ui/MDIChildFrame.h"
#include "sessionframe/ui/TextCompareFrm.h"
#include "text/TextModes.h"
#include "widgets/ui/VdxComboBox.h"
#include "sessionframe/ui/folder/FolderView.h"

namespace {

bool IsThreeWayTextCommand(int id) { return id == ID_MODE_TEXT_MODE_THREE_WAY || id == ID_MODE_TEXT_MODE_THREE_WAY_POP; }

} // namespace

namespace {

// The sessions whose panes can turn into each other in place: two-way and three-way text and the binary ones.
bool IsSwitchableMode(int mode)
{
    return mode == VD_MODE_TEXT || mode == VD_MODE_TEXT_3WAY || korta_util::IsBSModes(mode);
}

} // namespace

void MainFrameViewCommands::OnUpdateBinaryModeCommand(wxUpdateUIEvent& event)
{
    const vdMDIChildFrame* session = m_frame.GetActiveSessionFrame();
    const int mode = session ? session->GetCompareMode() : -1;
    event.Enable(IsSwitchableMode(mode) && !session->IsInProgress() && !session->IsCompareRunning());
    // The pop-up's items are plain ones, without a check mark.
    if (event.GetId() == ID_MODE_BINARY_FAST || event.GetId() == ID_MODE_BINARY_SMART)
        event.Check(mode == (event.GetId() == ID_MODE_BINARY_SMART ? VD_MODE_BINARY_SMART : VD_MODE_BINARY_FAST));
}

void MainFrameViewCommands::OnBinaryModeCommand(wxCommandEvent& event)
{
    vdMDIChildFrame* session = m_frame.GetActiveSessionFrame();
    const bool smart = event.GetId() == ID_MODE_BINARY_SMART || event.GetId() == ID_MODE_BINARY_SMART_POP;
    const int target = smart ? VD_MODE_BINARY_SMART : VD_MODE_BINARY_FAST;
    if (!session || session->GetCompareMode() == target || !IsSwitchableMode(session->GetCompareMode()))
        return;
    if (!session->TryToReOpenSession(target, session->GetCompareMode(), 0))
        return;
    vdSessionDetails* d = session->GetSessionDetails();
    CBinModes* modes = d ? d->GetBinModes() : nullptr;
    bool anyName = false;
    // The files load into the binary panes and wait for Go, as a switch to text does.
    for (int side = 1; modes && side <= 2; ++side) {
        const std::wstring name = d->GetFileName(side);
        if (name.empty() || !d->IsFileNameSet(side))
            continue;
        anyName = modes->LoadFileName(name, side, false, false, true) != CBinModes::kNotLoaded || anyName;
    }
    session->SetGoBtnState(anyName ? VD_GO_REFRESH : VD_GO_READY, false);
    session->UpdateTabCaption(false);
    m_frame.SessionNotebook().SetSessionTabImage(m_frame.SessionNotebook().GetSessionWindow(m_frame.GetActiveSession()), target);
    session->Layout();
    m_frame.Menus().UpdateActiveSessionMenus();
}

void MainFrameViewCommands::OnTextModeCommand(wxCommandEvent& event)
{
    OnTextMode(IsThreeWayTextCommand(event.GetId()), false, 0);
}

void MainFrameViewCommands::OnUpdateTextModeCommand(wxUpdateUIEvent& event)
{
    const vdMDIChildFrame* session = m_frame.GetActiveSessionFrame();
    const int mode = session ? session->GetCompareMode() : -1;
    // Text sessions switch between their two forms, binary ones back to text; the item of the session's own form is
    // checked.
    const bool text = mode == VD_MODE_TEXT || mode == VD_MODE_TEXT_3WAY || korta_util::IsBSModes(mode);
    event.Enable(text && !session->IsInProgress() && !session->IsCompareRunning());
    // The pop-up's items are plain ones, without a check mark.
    if (event.GetId() == ID_MODE_TEXT_MODE || event.GetId() == ID_MODE_TEXT_MODE_THREE_WAY)
        event.Check(mode == (IsThreeWayTextCommand(event.GetId()) ? VD_MODE_TEXT_3WAY : VD_MODE_TEXT));
}

void MainFrameViewCommands::OnTextMode(bool b3Way, bool bGitMode, unsigned int uiGitCreationFlags)
{
    vdMDIChildFrame* session = m_frame.GetActiveSessionFrame();
    if (!session)
        return;
    const int target = b3Way ? VD_MODE_TEXT_3WAY : bGitMode ? VD_MODE_GIT : VD_MODE_TEXT;
    vdSessionDetails* d = session->GetSessionDetails();
    if (d && session->GetCompareMode() != target) {
        const vdSessionDetails::stKeptInputs kept = d->KeepInputs();
        if (!session->TryToReOpenSession(target, session->GetCompareMode(), uiGitCreationFlags))
            return;
        d = session->GetSessionDetails();
        // A Git session keeps the inputs the re-open let go of.
        if (d && target == VD_MODE_GIT)
            d->RestoreKeptInputs(kept);
        CTextModes* tm = session->GetTextModes();
        const int sides = target == VD_MODE_TEXT ? 2 : 3;
        for (int side = 1; tm && d && side <= sides; ++side) {
            std::wstring name = d->GetFileName(side);
            const bool alias = side < 3 && d->IsAliasSet(side);
            if (!name.empty() && d->IsFileNameSet(side) && !alias)
                tm->LoadFileText(static_cast<unsigned char>(side), &name, true, false, true, false, true, false, false,
                                 true);
            else
                tm->CloseFile(static_cast<unsigned char>(side), 0, 0, 0, 0, 1);
        }
        const bool anyName = d && (!d->GetFileName(1).empty() || !d->GetFileName(2).empty() ||
                                   (sides == 3 && !d->GetFileName(3).empty()));
        session->SetGoBtnState(anyName ? VD_GO_REFRESH : VD_GO_READY, false);
        session->UpdateTabCaption(false);
        m_frame.SessionNotebook().SetSessionTabImage(m_frame.SessionNotebook().GetSessionWindow(m_frame.GetActiveSession()), target);
        session->Layout();
        m_frame.Menus().UpdateActiveSessionMenus();
    }
    // The first path box takes the focus, its text as it was.
    if (vdxTextCompareFrm* pane = session->TextView().m_pTxtCompareFrm1; pane && pane->GetFileCombo()) {
        vdxComboBox* box = pane->GetFileCombo();
        box->ChangeValue(box->GetValue());
        box->SetFocus();
    }
}

void MainFrameViewCommands::OnFolderModeCommand(wxCommandEvent& event)
{
    const int id = event.GetId();
    OnDirMode(id == ID_MODE_FOLDER_THREE_WAY || id == ID_MODE_FOLDER_THREE_WAY_POP);
}

void MainFrameViewCommands::OnDirMode(bool b3Way)
{
    vdMDIChildFrame* session = m_frame.GetActiveSessionFrame();
    if (!session)
        return;
    const int mode = session->GetCompareMode();
    const int target = b3Way ? VD_MODE_FOLDER_3WAY : VD_MODE_FOLDER;
    // A synchronisation already is a folder session: the plain switch leaves it as it is.
    const bool differs = b3Way ? mode != VD_MODE_FOLDER_3WAY : mode != VD_MODE_FOLDER && mode != VD_MODE_FOLDER_SYNC;
    if (differs) {
        if (!session->TryToReOpenSession(target, mode, 0))
            return;
        m_frame.SessionNotebook().SetSessionTabImage(m_frame.SessionNotebook().GetSessionWindow(m_frame.GetActiveSession()), target);
        session->UpdateTabCaption(false);
        session->Layout();
        m_frame.Menus().UpdateActiveSessionMenus();
    }
    if (DirTreeFrame* pane = session->View<vdFolderView>().GetDirFrm1(); pane && pane->GetCombo()) {
        vdxComboBox* box = pane->GetCombo();
        box->SetValue(box->GetValue());
        box->SetFocus();
    }
}
