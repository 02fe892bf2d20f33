// MainFrameDockedPanes: the docked panes made as the frame is built, each of the places notebook, the preview, the
// legend and the Git panes in a stand-in that makes it when it is first shown or asked for, and their lookups.
#include "app/ui/MainFrameDockedPanes.h"

#include <wx/aui/auibook.h>

#include "app/ui/MainFrameGitPanes.h"
#include "app/ui/MainFrameNetManager.h"
#include "app/ui/MainFrameToolCommands.h"
#include "app/ui/OutputPane.h"
#include "app/ui/VeldaneXFrame.h"
#include "config/Config.h"
#include "duplicates/ui/FindDuplicatesDlg.h"
#include "folders/ui/PlacesPanel.h"
#include "git/ui/GitPanes.h"
#include "panes/ui/FilePreviewNB.h"
#include "panes/ui/LegendAndFiltersNB.h"
#include "session/SessionDetails.h"
#include "sessionframe/ui/MDIChildFrame.h"
#include "sessionframe/ui/SessionTreeCtrl.h"
#include "themes/ui/KortaTabArt.h"
#include "widgets/ui/DeferredPane.h"

namespace {

constexpr int kWorkspaceNotebookId = 6002;
constexpr int kSessionTreeId = 8000;
constexpr int kGitRepositoriesId = 26119;
constexpr int kGitBranchBrowserId = 26120;
constexpr int kGitConflictsId = 26121;
// The side panes' default size.
const wxSize kSidePaneSize(240, 450);

wxAuiPaneInfo SidePane(const wxString& name)
{
    return wxAuiPaneInfo().Name(name).Caption(name).PinButton(true).Resizable(true).FloatingSize(kSidePaneSize)
        .BestSize(kSidePaneSize);
}

// The active session page passes a page event it does not take to the session notebook, which reads the event's
// page index as one of its own: a tab change in a side pane would select a session that is not there (or another
// one). The side panes' page events therefore end at their own pane (the notebook, or the stand-in it is made in).
void KeepPageEventsInside(wxWindow* pane)
{
    for (const auto& type : {wxEVT_AUINOTEBOOK_PAGE_CHANGING, wxEVT_AUINOTEBOOK_PAGE_CHANGED,
                             wxEVT_AUINOTEBOOK_PAGE_CLOSE, wxEVT_AUINOTEBOOK_PAGE_CLOSED})
        pane->Bind(type, [](wxAuiNotebookEvent& event) {
            event.Skip();
            event.StopPropagation();
        });
}

} // namespace

void MainFrameDockedPanes::MakeWorkspacePane()
{
    // The places and saved sessions start in their side bar: their notebook is made when first shown or asked for.
    m_pWorkspacePane =
        new vdDeferredPane(&m_frame, wxID_ANY, [this](wxWindow* pane) { return MakeWorkspaceNotebook(pane); });
    m_pWorkspacePane->Hold();
    KeepPageEventsInside(m_pWorkspacePane);
    m_placesTreeTimer.Bind(wxEVT_TIMER, &MainFrameDockedPanes::OnPlacesTreeTimer, this);
    m_frame.Bind(wxEVT_IDLE, &MainFrameDockedPanes::OnIdleMakePlacesTree, this);
}

void MainFrameDockedPanes::DockWorkspacePane()
{
    m_frame.GetAuiManager()->AddPane(m_pWorkspacePane, SidePane(_("Places & Sessions")).Left().Row(0).Show());
    m_frame.GetAuiManager()->Update();
}

void MainFrameDockedPanes::ReleaseHeldPanes()
{
    m_pWorkspacePane->Release();
    m_pOutputPane->Release();
    m_pFilePreviewPane->Release();
    m_pLegendPane->Release();
    for (vdDeferredPane* pane : m_gitPaneStandIns)
        pane->Release();
}

void MainFrameDockedPanes::DisconnectHosts()
{
    if (m_pLegendAndFiltersNB)
        m_pLegendAndFiltersNB->SetHost(nullptr);
}

wxWindow* MainFrameDockedPanes::MakeWorkspaceNotebook(wxWindow* parent)
{
    vdConfig* config = vdConfig::Instance();
    m_noteBook = new kortaThemes::kortaAuiNotebook(kortaThemes::ThemePropertyTabArt::PANE_GROUP_TABS, parent,
                                                   kWorkspaceNotebookId, wxDefaultPosition, kSidePaneSize,
                                                   wxAUI_NB_TOP | wxAUI_NB_TAB_MOVE | wxAUI_NB_SCROLL_BUTTONS |
                                                       wxBORDER_NONE);
    m_pPlacesView = new vdPlacesPanel(m_noteBook, wxID_ANY);
    m_pPlacesView->SetPath(config->ExpPath());
    m_pPlacesView->SetActiveModeQuery([this] {
        vdMDIChildFrame* session = m_frame.GetActiveSessionFrame();
        return session ? session->GetCompareMode() : 0;
    });
    m_pPlacesView->SetEmptyPaneQuery([this](int pane) {
        vdMDIChildFrame* session = m_frame.GetActiveSessionFrame();
        return session && session->GetSessionDetails() && session->GetSessionDetails()->GetFileName(pane).empty();
    });
    m_pPlacesView->SetFindDuplicatesQuery([this] {
        const vdxFindDuplicatesDlg* window = m_frame.ToolCommands().FindDuplicatesWindow();
        return window && window->IsShown();
    });
    m_noteBook->AddPage(m_pPlacesView, _("Places"), false);
    m_pSessionTree = new vdxSessionTreeCtrl(m_noteBook, kSessionTreeId);
    m_noteBook->AddPage(m_pSessionTree, _("Session"), false);
    if (wxWindow* remote = m_frame.NetManagerHost().RemoteTreePage(m_noteBook))
        m_noteBook->AddPage(remote, _("Remote"), false);
    KeepPageEventsInside(m_noteBook);
    const int page = config->ActiveWorkPanel();
    if (page >= 0 && static_cast<size_t>(page) < m_noteBook->GetPageCount())
        m_noteBook->ChangeSelection(page);
    m_pSessionTree->PopulateTreeFromArrString(config->SessionProperty());
    m_pSessionTree->SetHost(&m_frame);
    m_pSessionTree->StoreEachChange(true);
    if (m_bPlacesTreeDue)
        m_pPlacesView->EnsureTree();
    return m_noteBook;
}

wxAuiNotebook* MainFrameDockedPanes::GetWorkspaceNotebook() const
{
    if (m_pWorkspacePane)
        m_pWorkspacePane->GetContents();
    return m_noteBook;
}

vdxSessionTreeCtrl* MainFrameDockedPanes::GetSessionTree() const
{
    GetWorkspaceNotebook();
    return m_pSessionTree;
}

vdPlacesPanel* MainFrameDockedPanes::GetPlacesPanel() const
{
    GetWorkspaceNotebook();
    return m_pPlacesView;
}

void MainFrameDockedPanes::CreateOutputPane()
{
    m_pOutputPane = new vdxOutputPane(&m_frame);
    m_pOutputPane->SetExtraPage(_("Remote Transfers"),
                                [this](wxWindow* book) { return m_frame.NetManagerHost().TransferQueuePage(book); });
    // The start's first layout shows the pane before its side bar takes it.
    m_pOutputPane->Hold();
    KeepPageEventsInside(m_pOutputPane);
    m_frame.GetAuiManager()->AddPane(m_pOutputPane, wxAuiPaneInfo()
                                             .Name(_("Output Window"))
                                             .Caption(_("Output Window"))
                                             .Bottom()
                                             .PinButton(true)
                                             .Resizable(true)
                                             .BestSize(600, 110)
                                             .FloatingSize(600, 110));
}

void MainFrameDockedPanes::CreateSidePanes()
{
    // The preview and the legend are made when first shown or asked for, each in a stand-in docked in its place.
    m_pFilePreviewPane =
        new vdDeferredPane(&m_frame, wxID_ANY, [this](wxWindow* pane) { return MakeFilePreviewPane(pane); });
    m_pFilePreviewPane->Hold();
    m_frame.GetAuiManager()->AddPane(m_pFilePreviewPane, SidePane(_("File Preview")).Right());
    m_pLegendPane = new vdDeferredPane(&m_frame, wxID_ANY, [this](wxWindow* pane) { return MakeLegendPane(pane); });
    m_pLegendPane->Hold();
    KeepPageEventsInside(m_pFilePreviewPane);
    KeepPageEventsInside(m_pLegendPane);
    m_frame.GetAuiManager()->AddPane(m_pLegendPane, SidePane(_("Legend & Filters")).Right());
    // The Git panes start hidden and most runs never show them. Each is wired to the others, so the first one
    // shown or asked for makes all three; their stand-ins have the size the panes had, which a pane shown from
    // the View menu comes out at.
    const wxString gitPaneNames[] = {_("Repositories"), _("Branch browser"), _("Conflicts")};
    for (int i = 0; i < kGitPaneCount; ++i) {
        m_gitPaneStandIns[i] =
            new vdDeferredPane(&m_frame, wxID_ANY, [this, i](wxWindow* pane) { return MakeGitPane(i, pane); });
        m_gitPaneStandIns[i]->SetSize(kSidePaneSize);
        m_gitPaneStandIns[i]->Hold();
        m_frame.GetAuiManager()->AddPane(m_gitPaneStandIns[i], SidePane(gitPaneNames[i]).Left().Hide());
    }
    m_bAutoShowPreview = vdConfig::Instance()->ShowPreviewFile();
}

wxWindow* MainFrameDockedPanes::MakeFilePreviewPane(wxWindow* parent)
{
    m_pFilePreviewFrameNB =
        new FilePreviewNB(parent, wxID_ANY, wxDefaultPosition, kSidePaneSize, wxAUI_NB_TOP | wxBORDER_NONE);
    m_pFilePreviewFrameNB->SetHost(&m_frame);
    // Its switch shows the auto-show setting the frame holds.
    m_pFilePreviewFrameNB->SetAutoHideState(m_bAutoShowPreview);
    return m_pFilePreviewFrameNB;
}

FilePreviewNB* MainFrameDockedPanes::GetFilePreviewPane() const
{
    if (m_pFilePreviewPane)
        m_pFilePreviewPane->GetContents();
    return m_pFilePreviewFrameNB;
}

wxWindow* MainFrameDockedPanes::MakeLegendPane(wxWindow* parent)
{
    m_pLegendAndFiltersNB =
        new LegendAndFiltersNB(parent, wxID_ANY, wxDefaultPosition, kSidePaneSize, wxAUI_NB_TOP | wxBORDER_NONE);
    m_pLegendAndFiltersNB->SetHost(&m_frame);
    // The page the mode menus asked for meanwhile, then the active session's, as the pane's polls would have left it.
    if (m_iLegendModeAsked >= 0)
        m_pLegendAndFiltersNB->ChangePageToMode(m_iLegendModeAsked, false);
    m_pLegendAndFiltersNB->ChangePageToMode(-1, false);
    return m_pLegendAndFiltersNB;
}

LegendAndFiltersNB* MainFrameDockedPanes::GetLegendPane() const
{
    if (m_pLegendPane)
        m_pLegendPane->GetContents();
    return m_pLegendAndFiltersNB;
}

void MainFrameDockedPanes::AutoHideSidePanes()
{
    for (const wxString& pane : {_("Places & Sessions"), _("Output Window"), _("File Preview"), _("Legend & Filters")})
        m_frame.GetAuiManager()->SetAutoHide(pane, true);
}

wxWindow* MainFrameDockedPanes::MakeGitPane(int iPane, wxWindow* parent)
{
    MainFrameGitPanes& git = m_frame.GitPanes();
    CVD_GitPane* pane = nullptr;
    if (iPane == 0) {
        pane = git.m_pGitRepositoriesPane =
            new CVD_WS_GitRepositoriesPane(parent, kGitRepositoriesId, wxDefaultPosition, kSidePaneSize);
    } else if (iPane == 1) {
        pane = git.m_pGitBranchBrowserPane =
            new CVD_BranchBrowserPane(parent, kGitBranchBrowserId, wxDefaultPosition, kSidePaneSize);
    } else {
        auto* conflicts = new CVD_WS_GitConflictsPane(parent, kGitConflictsId, wxDefaultPosition, kSidePaneSize);
        git.ConnectGitConflictsPane(conflicts);
        pane = git.m_pGitConflictsPane = conflicts;
    }
    MakeGitPanes();
    return pane;
}

void MainFrameDockedPanes::MakeGitPanes()
{
    if (m_bGitPanesMade || !HasGitPanes())
        return;
    // Set first: the pane being made when this is called from its stand-in asks for nothing twice.
    m_bGitPanesMade = true;
    for (vdDeferredPane* pane : m_gitPaneStandIns)
        pane->GetContents();
    m_frame.GitPanes().PanesMade();
}

void MainFrameDockedPanes::ChangeLegendPageToMode(int iMode)
{
    if (m_pLegendAndFiltersNB)
        m_pLegendAndFiltersNB->ChangePageToMode(iMode, false);
    else
        m_iLegendModeAsked = iMode;
}

void MainFrameDockedPanes::UpdateFolderLegend()
{
    if (m_pLegendAndFiltersNB)
        m_pLegendAndFiltersNB->UpdateFMSPane();
}
