// MainFrameEditCommands: the merge commands of three-way pairs and of folder sessions, taking a whole side, deleting
// the selected folder rows or the active pane's file, and the merge switches (prompt on merge, refresh after merge,
// merge buttons on the splitter), handed to the session of the selected tab.
#include "app/ui/MainFrameEditCommands.h"
#include "app/ui/VeldaneXFrame.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include <wx/filefn.h>
#include <wx/intl.h>

#include "commands/CommandIds.h"
#include "config/Config.h"
#include "foundation/compare/CompareMode.h"
#include "foundation/compare/PaneNumbers.h"
#include "foundation/paths/ArchiveKind.h"
#include "foundation/paths/NativePath.h"
#include "foundation/ui/MessageBox.h"
#include "foundation/services/AppServices.h"
#include "foundation/services/Prompt.h"
#include "session/SessionDetails.h"
#include "sessionframe/ui/MDIChildFrame.h"
#include "sessionframe/ui/SessionView.h"
#include "sessionframe/ui/table/TableView.h"
#include "sessionframe/ui/folder/FolderView.h"

namespace {

bool IsFolderSession(vdMDIChildFrame* session)
{
    return session && session->GetSessionDetails() && korta_util::IsDSModes(session->GetCompareMode());
}

// A compressed archive cannot be written back: a folder merge into one is refused with a warning.
bool TargetTakesMerge(vdMDIChildFrame& session, int pane)
{
    wxString path = session.GetSessionDetails()->GetFileName(pane);
    if (path.length() > 1 && path.EndsWith("/"))
        path.RemoveLast();
    wxString ext;
    korta_util::GetArchiveExtension(path, ext);
    for (const char* refused : {"gz", "bz2", "tar.bz2"})
        if (ext.IsSameAs(refused, false)) {
            korta_util::VDxMessageBox(_("Target archive does not support merging."), wxGetTranslation("Veldane"),
                                      wxOK | wxICON_WARNING);
            return false;
        }
    return true;
}

bool PaneHasPath(vdMDIChildFrame& session, int pane) { return session.GetSessionDetails()->IsFileNameSet(pane); }

// The folder merge commands of the four three-way pairs: the archive check on the target when it has a path,
// then the merge of the pair.
void FolderPairMerge(vdMDIChildFrame& session, int target, int nPair, bool bLeftToRight)
{
    if (PaneHasPath(session, target) && !TargetTakesMerge(session, target))
        return;
    if (bLeftToRight)
        session.InvokeMergeLeftToRight(nPair);
    else
        session.InvokeMergeRightToLeft(nPair);
}

} // namespace

void MainFrameEditCommands::OnFirstToSecond(wxCommandEvent&)
{
    vdMDIChildFrame* session = m_frame.GetActiveSessionFrame();
    if (IsFolderSession(session)) {
        // A folder target without a path takes nothing.
        if (PaneHasPath(*session, 2) && TargetTakesMerge(*session, 2))
            session->InvokeMergeLeftToRight(1);
        return;
    }
    MergeLeftToRight();
}

void MainFrameEditCommands::OnSecondToFirst(wxCommandEvent&)
{
    vdMDIChildFrame* session = m_frame.GetActiveSessionFrame();
    if (IsFolderSession(session)) {
        if (PaneHasPath(*session, 1) && TargetTakesMerge(*session, 1))
            session->InvokeMergeRightToLeft(1);
        return;
    }
    MergeRightToLeft();
}

// A two-way session has one pair: the second-to-third merges are its first-to-second ones. A three-way text
// session merges within its current pair, which the last active pane chose; a three-way folder session has
// the pair of panes 2 and 3.
void MainFrameEditCommands::OnSecondToThird(wxCommandEvent&)
{
    vdMDIChildFrame* session = m_frame.GetActiveSessionFrame();
    if (IsFolderSession(session))
        FolderPairMerge(*session, 3, session->GetCompareMode() == VD_MODE_FOLDER_3WAY ? 2 : 1, true);
    else
        MergeLeftToRight();
}

void MainFrameEditCommands::OnThirdToSecond(wxCommandEvent&)
{
    vdMDIChildFrame* session = m_frame.GetActiveSessionFrame();
    if (IsFolderSession(session))
        FolderPairMerge(*session, 2, session->GetCompareMode() == VD_MODE_FOLDER_3WAY ? 2 : 1, false);
    else
        MergeRightToLeft();
}

// Panes 1 and 3 form a pair only in three-way folder sessions; a text session has no such pair.
void MainFrameEditCommands::OnFirstToThird(wxCommandEvent&)
{
    vdMDIChildFrame* session = m_frame.GetActiveSessionFrame();
    if (!IsFolderSession(session) || (PaneHasPath(*session, 3) && !TargetTakesMerge(*session, 3)))
        return;
    if (session->GetCompareMode() == VD_MODE_FOLDER_3WAY)
        session->InvokeMergeLeftToRight(3);
}

void MainFrameEditCommands::OnThirdToFirst(wxCommandEvent&)
{
    vdMDIChildFrame* session = m_frame.GetActiveSessionFrame();
    if (!IsFolderSession(session) || (PaneHasPath(*session, 1) && !TargetTakesMerge(*session, 1)))
        return;
    if (session->GetCompareMode() == VD_MODE_FOLDER_3WAY)
        session->InvokeMergeRightToLeft(3);
}

void MainFrameEditCommands::AcceptAllFolders(int iDirection, int iTarget)
{
    vdMDIChildFrame* session = m_frame.GetActiveSessionFrame();
    if (!IsFolderSession(session) || (PaneHasPath(*session, iTarget) && !TargetTakesMerge(*session, iTarget)))
        return;
    session->View<vdFolderView>().AcceptAllDM(iDirection);
}

void MainFrameEditCommands::OnAcceptAllFirstToScond(wxCommandEvent&) { AcceptAllFolders(0, 2); }
void MainFrameEditCommands::OnAcceptAllFirstToThird(wxCommandEvent&) { AcceptAllFolders(1, 3); }
void MainFrameEditCommands::OnAcceptAllSecondToFirst(wxCommandEvent&) { AcceptAllFolders(2, 1); }
void MainFrameEditCommands::OnAcceptAllSecondToThird(wxCommandEvent&) { AcceptAllFolders(3, 3); }
void MainFrameEditCommands::OnAcceptAllThirdToFirst(wxCommandEvent&) { AcceptAllFolders(4, 1); }
void MainFrameEditCommands::OnAcceptAllThirdToSecond(wxCommandEvent&) { AcceptAllFolders(5, 2); }

void MainFrameEditCommands::OnAcceptAllFromLeftFrame(wxCommandEvent&)
{
    if (vdMDIChildFrame* session = m_frame.GetActiveSessionFrame())
        session->AcceptAll(true);
}

void MainFrameEditCommands::OnAcceptAllFromRightFrame(wxCommandEvent&)
{
    if (vdMDIChildFrame* session = m_frame.GetActiveSessionFrame())
        session->AcceptAll(false);
}

// A whole side of a Git session is taken through its local and remote commands, not this one.
void MainFrameEditCommands::OnTakeAllFrom(wxCommandEvent&) {}

// The column, cell and row merges of table sessions: the kind chosen in the grids decides what is merged, the
// command only the direction and the place.
void MainFrameEditCommands::OnTableMerge(wxCommandEvent& event)
{
    vdMDIChildFrame* session = m_frame.GetActiveSessionFrame();
    if (!session || !korta_util::IsTableMode(session->GetCompareMode()))
        return;
    const int id = event.GetId();
    const bool leftToRight = id == ID_COLUMN_MERGE_LEFT_TO_RIGHT || id == ID_COLUMN_MERGE_LEFT_TO_RIGHT_AFTER ||
                             id == ID_COLUMN_MERGE_LEFT_TO_RIGHT_BEFORE || id == ID_CELL_MERGE_LEFT_TO_RIGHT;
    const int place = id == ID_COLUMN_MERGE_LEFT_TO_RIGHT_BEFORE || id == ID_COLUMN_MERGE_RIGHT_TO_LEFT_BEFORE ? 1
                      : id == ID_COLUMN_MERGE_LEFT_TO_RIGHT_AFTER || id == ID_COLUMN_MERGE_RIGHT_TO_LEFT_AFTER ? 2
                                                                                                              : 0;
    session->View<vdTableView>().MergeTable(leftToRight, place);
}

void MainFrameEditCommands::OnPromptOnMerge(wxCommandEvent&)
{
    // Asking (1) turns into "do not ask, the answer is yes" (4), and back.
    vdConfig* config = vdConfig::Instance();
    config->SetPromptOnMerge((config->PromptOnMerge() & 1) ? 4 : 1);
}

void MainFrameEditCommands::OnRefreshAfterMerge(wxCommandEvent& event)
{
    vdMDIChildFrame* session = m_frame.GetActiveSessionFrame();
    if (session && session->GetSessionDetails() && korta_util::IsDSModes(session->GetCompareMode()))
        session->GetSessionDetails()->m_bRefreshAfterMerge = event.IsChecked();
    event.Skip();
}

void MainFrameEditCommands::OnPromptReplacementNewerFile(wxCommandEvent& event)
{
    vdMDIChildFrame* session = m_frame.GetActiveSessionFrame();
    if (session && session->GetSessionDetails())
        session->GetSessionDetails()->m_bOnReplaceNewerFile = event.IsChecked();
    event.Skip();
}

void MainFrameEditCommands::OnShowMergeButtonsOnSplitter(wxCommandEvent& event)
{
    // The run's switch only: the stored setting is the options dialog's.
    if (vd::AppServices* app = vd::GetAppServices())
        app->m_textView.m_bShowSplitButtons = event.IsChecked();
    vdMDIChildFrame* session = m_frame.GetActiveSessionFrame();
    if (session && (korta_util::IsTSModes(session->GetCompareMode(), 0) ||
                    korta_util::IsTableMode(session->GetCompareMode())))
        session->TextView().SplitButtons().SetSplitButtonIcons(true, false);
}

void MainFrameEditCommands::OnDeleteFileFolderSelected(wxCommandEvent&)
{
    // Typing in a path box keeps its own Delete key; the session's rows and files are left alone then.
    vdMDIChildFrame* session = m_frame.GetActiveSessionFrame();
    if (!session || !session->GetSessionDetails() || session->PathBoxes().IsComboFocused(nullptr))
        return;
    if (IsFolderSession(session)) {
        session->View<vdFolderView>().DeleteFolderRows();
        return;
    }
    // Any other session removes the file of its active pane, after a question naming it; not while a compare
    // reads the panes.
    vdSessionView* view = session->CommandView();
    vdSessionDetails* d = session->GetSessionDetails();
    const int pane = view ? view->ActivePane() : 0;
    if (pane < 1 || pane > 3 || !d->IsFileNameSet(pane) || session->IsInProgress() || session->IsCompareRunning())
        return;
    const std::wstring caption = _("Veldane").ToStdWstring();
    const auto slot = static_cast<std::size_t>(vd::ZeroBasedOf(pane));
    // A server's file or a web page has no file here to remove: the pane's name is its address.
    if (d->m_bFTPFile[slot] || d->m_bPagePath[slot]) {
        const wxString address = d->m_bPagePath[slot] ? wxString(d->m_sPagePath[slot]) : wxString(d->GetFileName(pane));
        vd::GetPrompt().MessageBox(
            wxString::Format(_("%s is not a file on this computer and cannot be deleted."), address).ToStdWstring(),
            caption, wxOK | wxICON_INFORMATION);
        return;
    }
    const wxString path = d->GetFileName(pane);
    wxString question = _("Are you sure you want to delete %filename%?");
    question.Replace("%filename%", path, false);
    if (vd::GetPrompt().MessageBox(question.ToStdWstring(), caption, wxYES_NO | wxICON_WARNING) != wxID_YES)
        return;
    const auto notDeleted = [&](int error) {
        vd::GetPrompt().MessageBox(
            wxString::Format(_("The file %s could not be deleted: %s"), path, wxString(std::strerror(error)))
                .ToStdWstring(),
            caption, wxOK | wxICON_ERROR);
    };
    const std::string native = korta_util::PathToNative(path);
    // A folder that takes no changes keeps its files: the pane keeps its file too.
    const std::string folder = std::filesystem::path(native).parent_path().string();
    if (::access(folder.empty() ? "." : folder.c_str(), W_OK | X_OK) != 0) {
        notDeleted(errno);
        return;
    }
    // A pane that kept its file (its save question was cancelled) keeps it on disk too.
    view->ClosePane(pane);
    if (!d->IsFileNameSet(pane) && wxFileExists(path) && ::unlink(native.c_str()) != 0)
        notDeleted(errno);
}

void MainFrameEditCommands::OnSetFilter(wxCommandEvent&)
{
    // Not while the session compares or runs a folder operation: the filter is what that run reads.
    vdMDIChildFrame* session = m_frame.GetActiveSessionFrame();
    if (!IsFolderSession(session) || session->IsInProgress() || session->View<vdFolderView>().FolderOpRunning())
        return;
    session->View<vdFolderView>().OnFileFilter(&m_frame);
}
