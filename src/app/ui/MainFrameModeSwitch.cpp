// MainFrameViewCommands: the Mode menu. The active session becomes a session of another compare mode in its own tab: its
// files are closed after the save questions and loaded again into the new mode's panes, which wait for Go. Text,
// table and binary sessions hand their files to each other; folder sessions take none and give none.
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
#include "sessionframe/ui/SessionView.h"
#include "sessionframe/ui/TextCompareFrm.h"
#include "text/TextModes.h"
#include "widgets/ui/VdxComboBox.h"
#include "sessionframe/ui/folder/FolderView.h"

namespace {

bool IsThreeWayTextCommand(int id) { return id == ID_MODE_TEXT_MODE_THREE_WAY || id == ID_MODE_TEXT_MODE_THREE_WAY_POP; }

} // namespace

namespace {

// The mode a Mode command turns a session into, and whether its item is the pop-up's (a plain item, no check mark).
struct ModeCommand {
    int target;
    bool popUp;
};

ModeCommand ModeOfCommand(int id)
{
    switch (id) {
    case ID_MODE_TEXT_MODE: return {VD_MODE_TEXT, false};
    case ID_MODE_TEXT_MODE_POP: return {VD_MODE_TEXT, true};
    case ID_MODE_TEXT_MODE_THREE_WAY: return {VD_MODE_TEXT_3WAY, false};
    case ID_MODE_TEXT_MODE_THREE_WAY_POP: return {VD_MODE_TEXT_3WAY, true};
    case ID_MODE_BINARY_FAST: return {VD_MODE_BINARY_FAST, false};
    case ID_MODE_BINARY_FAST_POP: return {VD_MODE_BINARY_FAST, true};
    case ID_MODE_BINARY_SMART: return {VD_MODE_BINARY_SMART, false};
    case ID_MODE_BINARY_SMART_POP: return {VD_MODE_BINARY_SMART, true};
    case ID_MODE_FOLDER: return {VD_MODE_FOLDER, false};
    case ID_MODE_FOLDER_POP: return {VD_MODE_FOLDER, true};
    case ID_MODE_FOLDER_THREE_WAY: return {VD_MODE_FOLDER_3WAY, false};
    case ID_MODE_FOLDER_THREE_WAY_POP: return {VD_MODE_FOLDER_3WAY, true};
    case ID_MODE_TABLE: return {VD_MODE_TABLE, false};
    default: return {-1, true};
    }
}

} // namespace

void MainFrameViewCommands::OnUpdateModeCommand(wxUpdateUIEvent& event)
{
    const vdMDIChildFrame* session = m_frame.GetActiveSessionFrame();
    const int mode = session ? session->GetCompareMode() : -1;
    // Every session but a Git one can turn into any other mode, once nothing runs in it.
    event.Enable(session && mode != VD_MODE_GIT && !session->IsInProgress() && !session->IsCompareRunning());
    const ModeCommand command = ModeOfCommand(event.GetId());
    if (command.popUp)
        return;
    // A synchronisation is a folder session.
    const int shown = mode == VD_MODE_FOLDER_SYNC ? VD_MODE_FOLDER : mode;
    event.Check(shown == command.target);
}

void MainFrameViewCommands::ShowReopenedSession(vdMDIChildFrame& session, int mode)
{
    m_frame.SessionNotebook().SetSessionTabImage(m_frame.SessionNotebook().GetSessionWindow(m_frame.GetActiveSession()),
                                                 mode);
    session.UpdateTabCaption(false);
    session.Layout();
    m_frame.Menus().UpdateActiveSessionMenus();
}

void MainFrameViewCommands::OnTableModeCommand(wxCommandEvent&)
{
    vdMDIChildFrame* session = m_frame.GetActiveSessionFrame();
    if (!session || !session->GetSessionDetails() || session->GetCompareMode() == VD_MODE_TABLE)
        return;
    if (!session->TryToReOpenSession(VD_MODE_TABLE, session->GetCompareMode(), 0))
        return;
    const vdSessionDetails* d = session->GetSessionDetails();
    const bool anyName = d && (!d->GetFileName(1).empty() || !d->GetFileName(2).empty());
    session->SetGoBtnState(anyName ? VD_GO_REFRESH : VD_GO_READY, false);
    ShowReopenedSession(*session, VD_MODE_TABLE);
    if (vdSessionView* view = session->ActiveView(); view && view->PathBox(1)) {
        vdxComboBox* box = view->PathBox(1);
        box->ChangeValue(box->GetValue());
        box->SetFocus();
    }
}

void MainFrameViewCommands::OnBinaryModeCommand(wxCommandEvent& event)
{
    vdMDIChildFrame* session = m_frame.GetActiveSessionFrame();
    const bool smart = event.GetId() == ID_MODE_BINARY_SMART || event.GetId() == ID_MODE_BINARY_SMART_POP;
    const int target = smart ? VD_MODE_BINARY_SMART : VD_MODE_BINARY_FAST;
    if (!session || session->GetCompareMode() == target)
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
    ShowReopenedSession(*session, target);
}

void MainFrameViewCommands::OnTextModeCommand(wxCommandEvent& event)
{
    OnTextMode(IsThreeWayTextCommand(event.GetId()), false, 0);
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
                tm->Saving().CloseFile(static_cast<unsigned char>(side), 0, 0, 0, 0, 1);
        }
        const bool anyName = d && (!d->GetFileName(1).empty() || !d->GetFileName(2).empty() ||
                                   (sides == 3 && !d->GetFileName(3).empty()));
        session->SetGoBtnState(anyName ? VD_GO_REFRESH : VD_GO_READY, false);
        ShowReopenedSession(*session, target);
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
        ShowReopenedSession(*session, target);
    }
    if (DirTreeFrame* pane = session->View<vdFolderView>().GetDirFrm1(); pane && pane->GetCombo()) {
        vdxComboBox* box = pane->GetCombo();
        box->SetValue(box->GetValue());
        box->SetFocus();
    }
}
