// vdFolderView: what the frame asks of a folder session's view: the layout, the go tools and path boxes, a
// folder typed, dropped or named for a pane, Tab between the boxes, and the difference walk.
#include "sessionframe/ui/folder/FolderView.h"

#include <wx/filefn.h>
#include <wx/sizer.h>

#include "archives/ArchivePanes.h"
#include "archives/ArchivePasswordRequest.h"
#include "folders/DirModes.h"
#include "folders/FolderAddressText.h"
#include "folders/FolderOpExecutor.h"
#include "folders/FolderPathCheck.h"
#include "folders/ui/DirAddressBar.h"
#include "folders/ui/DirTreeFrame.h"
#include "foundation/compare/CompareMode.h"
#include "foundation/compare/PaneNumbers.h"
#include "foundation/paths/ArchiveKind.h"
#include "foundation/paths/RemotePath.h"
#include "foundation/services/ProgramEvents.h"
#include "session/PaneHistory.h"
#include "session/SessionDetails.h"
#include "sessionframe/ui/GoButton.h"
#include "sessionframe/ui/MDIChildFrame.h"
#include "sessionframe/ui/folder/FolderOpFrameHost.h"
#include "widgets/DragDropState.h"
#include "widgets/ui/VdxComboBox.h"

vdFolderView::vdFolderView(vdMDIChildFrame& frame) : m_frame(frame)
{
    // A folder compare's worker reports its end to the session's window.
    m_frame.Bind(wxEventTypeTag<wxCommandEvent>(vdxEVT_FOLDERTHREAD_COMPLETED_EVENT),
                 &vdFolderView::OnFolderThreadComplete, this);
}

vdFolderView::~vdFolderView()
{
    EndFolderOp();
    // What was deleted from or merged into an archive pane is written before its folders go with the session;
    // no window is left to tell a failure to.
    if (m_pArchivePanes)
        m_pArchivePanes->AddToArchive();
    // The folder controller may outlive the view: its workers no longer ask through it.
    if (vdSessionDetails* d = Record(); d && d->GetDirModes()) {
        // A fetch of a remote side asks through this view: the compare ends first, its requests aborted.
        CDirModes* dm = d->GetDirModes();
        if (dm->IsInProgress())
            dm->Stop();
        dm->m_remoteSideFetch = nullptr;
        dm->m_onRemoteSideFailed = nullptr;
        dm->m_remoteChecksumHooks = {};
        vdFolderSession& session = d->GetDirModes()->Session();
        session.m_pArchiveAsker = nullptr;
        session.ArchivePassword = nullptr;
        session.SetArchivePassword = nullptr;
    }
    DeleteTmpFTPFiles(0, true);
    m_frame.Unbind(wxEventTypeTag<wxCommandEvent>(vdxEVT_FOLDERTHREAD_COMPLETED_EVENT),
                   &vdFolderView::OnFolderThreadComplete, this);
}

vdSessionDetails* vdFolderView::Record() const { return m_frame.GetSessionDetails(); }

// ---- the frame's view of the folder modes ----

bool vdFolderView::ServesMode(int iMode) const { return korta_util::IsDSModes(iMode); }

void vdFolderView::ShowLayout()
{
    CreateFolderCompareFrm(1, 1, 1);
    ShowFolderNames();
    m_frame.ReadHistory();
}

wxSizer* vdFolderView::Sizer() const { return m_pFMSSizer; }

std::vector<wxAuiToolBar*> vdFolderView::GoToolBars() const
{
    std::vector<wxAuiToolBar*> bars;
    for (wxAuiToolBar* bar : {m_toolbarGoButtonFMS1, m_toolbarGoButtonFMS2})
        if (bar)
            bars.push_back(bar);
    return bars;
}

vdxComboBox* vdFolderView::PathBox(int pane) const
{
    DirTreeFrame* frm = pane == 1 ? GetDirFrm1() : pane == 2 ? GetDirFrm2() : pane == 3 ? GetDirFrm3() : nullptr;
    return frm ? frm->GetCombo() : nullptr;
}

bool vdFolderView::SetAddressText(int iPane, const std::wstring& wsText)
{
    vdxComboBox* box = PathBox(iPane);
    if (!box)
        return false;
    // The pane's title stands in the field in place of its folder, which the field keeps for the compare.
    const vdSessionDetails* d = Record();
    if (d && d->IsAliasSet(iPane) && d->GetAlias(iPane) == wsText && !d->GetFileName(iPane).empty())
        ShowFolderName(iPane, d->GetFileName(iPane));
    else
        box->SetWindowText(wsText, wsText, true);
    return true;
}

bool vdFolderView::LoadRemoteInput(int pane, const std::wstring& url)
{
    // The compare takes the folders the path boxes name; it lists the server's.
    vdSessionDetails* d = Record();
    if (!d || !korta_util::IsFTPFile(url.c_str(), nullptr) || !SetAddressText(pane, url))
        return false;
    TakeFolder(pane, url);
    return true;
}

bool vdFolderView::FolderResultPending() const { return m_bFolderResultPending && !m_frame.m_bSessionClosed; }

bool vdFolderView::CanGoNext() const
{
    const CDirModes* dm = FolderModesShown();
    return dm && dm->m_bIsNextNavigationEnable;
}

bool vdFolderView::CanGoPrev() const
{
    const CDirModes* dm = FolderModesShown();
    return dm && dm->m_bIsPreNavigationEnable;
}

// ---- inputs and focus ----

int vdFolderView::OnEnterPath(int pane, bool bIgnoreExisting, bool bCombo, bool bIgnoreAbsent)
{
    vdSessionDetails& d = *Record();
    if (pane < 1 || pane > 3 || (pane == 3 && m_frame.GetCompareMode() != VD_MODE_FOLDER_3WAY))
        return 0;
    vdxComboBox* box = PathBox(pane);
    if (!box)
        return 0;
    const wxString text = box->GetWindowText();
    if (bCombo && text == vd::ClearHistoryEntry() && m_frame.PathBoxes().TestClearHistory(pane))
        return 1;
    const auto slot = static_cast<unsigned char>(pane);
    // The field keeps the folder under a title the pane may show.
    const wxString current = d.SelectFileName(slot, vdSessionDetails::kSelectNoAlias);
    if (d.IsFileNameSet(pane) && !bIgnoreExisting && text.IsSameAs(current, false)) {
        // The box may show the folder for editing: its title stands in for it again. A name that only case tells
        // apart loads nothing either, and stays as typed, so that the user sees it was not taken.
        if (d.IsAliasSet(pane) && text == current)
            ShowKeptFolder(pane);
        return 1;
    }
    m_frame.Inputs().ForgetRemoteInput(pane);
    m_frame.SetGoBtnState(VD_GO_READY, false);
    // A folder pane takes the folder as typed, its trailing '/' included.
    const wxString folder = text.empty() ? text : m_frame.Inputs().CompletedInput(text);
    // A plain file is no folder: the user may switch to a session for it; the pane keeps what it had.
    if (!folder.empty() && wxFileExists(folder) &&
        !korta_util::IsArchive(korta_util::IsArchiveOrFolderOrFile(folder, 1))) {
        const bool switched = LoadFileFromDMW(folder, slot);
        ShowKeptFolder(pane);
        return switched || d.IsFileNameSet(pane) ? 1 : 0;
    }
    if (!folder.empty() && LoadDroppedFolder(pane, folder)) {
        m_frame.InsertString(pane, 0, folder.ToStdWstring());
        // A pane that kept its title (the same folder given again) shows the title, not the path.
        if (!d.IsAliasSet(pane))
            box->SetWindowText(folder, folder, true);
        m_frame.UpdateTabCaption(false);
        return 1;
    }
    // The pane keeps the folder it had; one it cannot open is dropped from its history as the settings say.
    if (!folder.empty() && !bIgnoreAbsent)
        m_frame.ClearHistory(pane, folder.ToStdWstring());
    if (d.IsFileNameSet(pane)) {
        ShowKeptFolder(pane);
        return 1;
    }
    return folder.empty() ? 1 : 0;
}

void vdFolderView::ShowKeptFolder(int pane)
{
    const vdSessionDetails* d = Record();
    vdxComboBox* box = PathBox(pane);
    if (!d || !box)
        return;
    const wxString kept = d->IsFileNameSet(pane) ? wxString(d->SelectFileName(static_cast<unsigned char>(pane),
                                                                            vdSessionDetails::kSelectNoAlias))
                                                 : wxString();
    if (kept.empty())
        box->SetWindowText(kept, kept, true);
    else
        ShowFolderName(pane, kept);
}

void vdFolderView::SetDirFocus(int pane)
{
    const int mode = m_frame.GetCompareMode();
    if (!korta_util::IsDSModes(mode))
        return;
    if (pane == 1)
        m_frame.PathBoxes().FocusPathBox(2, true);
    else if (pane == 2 && !(mode == VD_MODE_FOLDER_3WAY && m_frame.PathBoxes().FocusPathBox(3, true)))
        m_frame.GoTool().FocusGoTool();
    else if (pane == 3)
        m_frame.GoTool().FocusGoTool();
}

bool vdFolderView::LoadDroppedFolder(int pane, const wxString& path)
{
    const int mode = m_frame.GetCompareMode();
    DirTreeFrame* frm = pane == 1 ? GetDirFrm1() : pane == 2 ? GetDirFrm2() : pane == 3 ? GetDirFrm3() : nullptr;
    if (!Record() || !frm || (pane == 3 && mode != VD_MODE_FOLDER_3WAY))
        return false;
    // A dropped folder is listed, not compared, whatever the last go command started.
    m_frame.Inputs().m_bCallOnGoClick = false;
    // An archive is shown as a folder of its members; a server folder is taken as named, the compare lists it.
    if (!vd::IsRemoteFolderPath(path) && !wxDirExists(path) &&
        !(wxFileExists(path) && korta_util::IsArchive(korta_util::IsArchiveOrFolderOrFile(path, 1))))
        return false;
    vd::ClearTreeAndExternalDrag();
    std::wstring* slots[3] = {&m_frame.m_strFile1, &m_frame.m_strFile2, &m_frame.m_strFile3};
    *slots[vd::ZeroBasedOf(pane)] = path.ToStdWstring();
    TakeFolder(pane, path);
    ShowFolderNames();
    return true;
}

void vdFolderView::TakeFolder(int pane, const wxString& path, bool another)
{
    vdSessionDetails* d = Record();
    if (!d)
        return;
    // The same folder spelt another way ("/", "//") keeps the pane's title.
    if (another || !vd::IsSameFolderText(d->GetFileName(pane), path))
        d->ResetAliasData(pane);
    d->SetFileName(pane, path.ToStdWstring());
}
