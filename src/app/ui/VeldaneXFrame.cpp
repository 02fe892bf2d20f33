// The main frame's construction: docked panes, notebooks, menus, start page, status bar and the sessions reopened.
#include "app/ui/MainFrameGitPanes.h"
#include "app/ui/MainFrameToolCommands.h"
#include "app/ui/MainFrameMenus.h"
#include "app/ui/MainFrameSessionNotebook.h"
#include "app/ui/MainFrameStatusBar.h"
#include "app/ui/MainFrameFileLoads.h"
#include "app/ui/MainFrameSettings.h"
#include "app/ui/MainFrameStartPage.h"
#include "app/ui/VeldaneXFrame.h"
#include "duplicates/ui/FindDuplicatesDlg.h"

#include <wx/html/helpctrl.h>
#include <wx/statbmp.h>
#include <wx/statusbr.h>

#include "app/ui/MainFrameCloseWaits.h"
#include "app/ui/MainFrameGitBlame.h"
#include "app/ui/MainFrameGitVersions.h"
#include "app/ui/MainFrameNetManager.h"
#include "app/ui/MainFramePrint.h"
#include "app/ui/MainFrameStatusBar.h"
#include "app/ui/MainFrameSessionNotebook.h"
#include "app/ui/MainFrameMenus.h"
#include "app/ui/MainFrameViewCommands.h"
#include "app/ui/MainFrameEditCommands.h"
#include "app/ui/MainFrameFolderCommands.h"
#include "app/ui/MainFrameRemote.h"
#include "app/ui/MainFrameSessionCommands.h"
#include "app/ui/MainFrameSessionHost.h"
#include "app/ui/MainFrameGitMenuCommands.h"
#include "app/ui/MainFrameViewSwitches.h"
#include "app/ui/MainFrameWorkerRequests.h"
#include "app/ui/OutputPane.h"
#include "app/ui/SessionsPaneLayout.h"
#include "app/ui/VeldaneXApp.h"
#include "commands/CommandIds.h"
#include "commands/ui/MainMenus.h"
#include "config/Config.h"
#include "folders/ui/PlacesPanel.h"
#include "foundation/compare/CompareMode.h"
#include "foundation/services/UiScale.h"
#include "foundation/system/SiblingPrograms.h"
#include "foundation/services/ProgramEvents.h"
#include "foundation/ui/WindowMessageSink.h"
#include "git/ui/GitPanes.h"
#include "panes/ui/FilePreviewNB.h"
#include "panes/ui/LegendAndFiltersNB.h"
#include "widgets/ui/DeferredPane.h"
#include "session/OpenSession.h"
#include "session/SessionProp.h"
#include "sessionframe/ui/MDIChildFrame.h"
#include "sessionframe/ui/SessionTreeCtrl.h"
#include "themes/ui/KortaDockArt.h"
#include "themes/ui/KortaTabArt.h"
#include "themes/ui/KortaToolBarArt.h"
#include "widgets/ui/BmpProvider.h"
#include "widgets/ui/VdxStatusBar.h"

namespace {

constexpr int kMainFrameId = 6000;
constexpr int kWorkspaceNotebookId = 6002;
constexpr int kClientWindowId = 7000;
constexpr int kSessionTreeId = 8000;
constexpr int kCaretTimerId = 3;
constexpr int kGitRepositoriesId = 26119;
constexpr int kGitBranchBrowserId = 26120;
constexpr int kGitConflictsId = 26121;
// The frame's size until it is placed, and the side panes' default size.
const wxSize kFrameSize(1000, 700);
const wxSize kSidePaneSize(240, 450);
// From this UI scale (percent) on the icon is drawn from the larger picture.
constexpr unsigned kLargeIconScale = 150;
// More output lists than this are not kept.
constexpr int kMaxOutWindows = 3;

VeldaneXFrame::SessionMaker& Maker()
{
    static VeldaneXFrame::SessionMaker maker;
    return maker;
}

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

VeldaneXFrame* VeldaneXFrame::pInstance = nullptr;

VeldaneXFrame* VeldaneXFrame::GetInstance()
{
    if (!pInstance)
        new VeldaneXFrame(_("Veldane"), kMainFrameId);
    return pInstance;
}

VeldaneXFrame* VeldaneXFrame::Existing() { return pInstance; }

void VeldaneXFrame::SetSessionMaker(SessionMaker maker) { Maker() = std::move(maker); }

VeldaneXFrame::VeldaneXFrame(const wxString& title, int winid) : m_CursorTimer(this, kCaretTimerId)
{
    // Calls made while the contents are built find the partly built frame.
    pInstance = this;
    MakeComponents();
    // Left unwritten: an allocation here fails on the address space or the commit limit, which the block holds
    // as it is; written pages would only add 5 MiB to what the program keeps resident.
    m_pcMainBallastBuffer.reset(new char[kMainBallastSize]);
    m_closeWaits = std::make_unique<CloseWaits>(this);
    Create(nullptr, winid, title, wxDefaultPosition, kFrameSize, wxDEFAULT_FRAME_STYLE | wxFRAME_NO_WINDOW_MENU,
           "frame");
    m_netManager = std::make_unique<MainFrameNetManager>(*this);
    vdConfig* config = vdConfig::Instance();
    m_openChildMDIFrameArray = config->OpenFiles();
    Init();
    if (config->KeyMapMode() == -1)
        config->SetKeyMapMode(0);
    m_menus->LoadStartCommandTables();
    m_menus->CreateMenuBar();
    m_menus->AddThemesToMenuBar();
    m_menus->CreateToolbarManager();
    m_menus->LoadViewMenu();
    m_startPage->SetStartPageAddress();
    PlaceWindow();
    m_auiManager->SetFlags(m_auiManager->GetFlags() | wxAUI_MGR_ALLOW_FLOATING | wxAUI_MGR_TRANSPARENT_DRAG |
                           wxAUI_MGR_TRANSPARENT_HINT | wxAUI_MGR_HINT_FADE);
    LoadWorkspaceWindow();
    GetClientWindow()->SetId(kClientWindowId);
    m_auiManager->AddPane(GetClientWindow(), wxAuiPaneInfo().Name(vd::kSessionsPaneName).CenterPane().PaneBorder(false));
    if (config->OutWindows() > kMaxOutWindows)
        config->SetOutWindows(kMaxOutWindows);
    CreateOutputPane();
    m_menus->WriteStartNotices();
    CreateSidePanes();
    m_gitPanes->ConnectProgramGit();
    m_auiManager->Update();
    AutoHideSidePanes();
    ReopenLastSessions();
    if (!config->framesPerNew().empty())
    {
        // The side bars of auto-hidden panes are made by this manager's own layout.
        m_auiManager->LoadPerspective(config->framesPerNew(), false);
        vd::ShowSessionsPane(*m_auiManager);
        m_auiManager->Update();
    }
    // The layout is settled: the panes it shows make their contents now, before the first paint.
    m_pWorkspacePane->Release();
    m_pOutputPane->Release();
    m_pFilePreviewPane->Release();
    m_pLegendPane->Release();
    m_menus->ApplySavedToolbarLayout();
    m_menus->MakeWaitingToolbarsAfterFirstPaint();
    CreateMainStatusBar();
    BindHandlers();
    m_sessionNotebook->PlaceSessionTabs();
    SetFrameIcon();
    m_bAppStartsFirstTime = false;
}

VeldaneXFrame::~VeldaneXFrame()
{
    // Posts from now on are freed; those already queued go with the frame's event queue.
    vd::TheWindowMessageSink().SetMainHandler(nullptr);
    m_CursorTimer.Stop();
    m_closeWaits->Stop();
    if (m_pLegendAndFiltersNB)
        m_pLegendAndFiltersNB->SetHost(nullptr);
    m_gitPanes->DisconnectProgramGit();
    m_sessionHost.reset();
    // Session pages go while the notebook is whole: the toolkit's own teardown would free the notebook
    // before the pages that still refer to it.
    if (wxAuiNotebook* sessions = GetNotebook()) {
        while (sessions->GetPageCount() > 0) {
            wxWindow* page = sessions->GetPage(sessions->GetPageCount() - 1);
            sessions->RemovePage(sessions->GetPageCount() - 1);
            wxPendingDelete.DeleteObject(page);
            delete page;
        }
        // Sessions closed just before (a Git merge's close, say) have left the notebook but wait for the next idle
        // time to be deleted: they go now too, while the notebook they refer to is whole.
        const wxWindowList children = sessions->GetChildren();
        for (wxWindow* child : children)
            if (auto* page = dynamic_cast<wxAuiMDIChildFrame*>(child); page && wxPendingDelete.Member(page)) {
                wxPendingDelete.DeleteObject(page);
                delete page;
            }
    }
    // The toolbars leave the docking manager while it is whole.
    m_toolbarManager.reset();
    if (m_auiManager) {
        m_auiManager->UnInit();
        delete m_auiManager;
        m_auiManager = nullptr;
    }
    if (pInstance == this)
        pInstance = nullptr;
    // What the toolkit's own teardown still sends reaches the frame alone.
    m_components.clear();
}

void VeldaneXFrame::Init()
{
    m_auiManager = new vdxAuiManager;
    m_auiManager->SetManagedWindow(this);
    m_auiManager->SetDockSizeConstraint(0.75, 0.75);
    kortaThemes::InstallThemedDockArt(*m_auiManager);
    m_toolCommands->MakeHelpController();
    if (wxAuiNotebook* sessions = GetNotebook()) {
        sessions->SetArtProvider(new kortaThemes::kortaTabArt(kortaThemes::ThemePropertyTabArt::FILE_TABS));
        if (wxAuiManager* sessionDocks = wxAuiManager::GetManager(sessions))
            kortaThemes::InstallThemedDockArt(*sessionDocks);
    }
    // The places and saved sessions start in their side bar: their notebook is made when first shown or asked for.
    m_pWorkspacePane = new vdDeferredPane(this, wxID_ANY, [this](wxWindow* pane) { return MakeWorkspaceNotebook(pane); });
    m_pWorkspacePane->Hold();
    KeepPageEventsInside(m_pWorkspacePane);
    m_placesTreeTimer.Bind(wxEVT_TIMER, &VeldaneXFrame::OnPlacesTreeTimer, this);
    m_waitingToolbarsTimer.Bind(wxEVT_TIMER, &MainFrameMenus::OnWaitingToolbarsTimer, m_menus.get());
    Bind(wxEVT_MENU_OPEN, &MainFrameMenus::OnMenuOpen, m_menus.get());
    Bind(wxEVT_IDLE, &VeldaneXFrame::OnIdleMakePlacesTree, this);
}

void VeldaneXFrame::LoadWorkspaceWindow()
{
    m_auiManager->AddPane(m_pWorkspacePane, SidePane(_("Places & Sessions")).Left().Row(0).Show());
    m_auiManager->Update();
}

wxWindow* VeldaneXFrame::MakeWorkspaceNotebook(wxWindow* parent)
{
    vdConfig* config = vdConfig::Instance();
    m_noteBook = new kortaThemes::kortaAuiNotebook(kortaThemes::ThemePropertyTabArt::PANE_GROUP_TABS, parent,
                                                   kWorkspaceNotebookId, wxDefaultPosition, kSidePaneSize,
                                                   wxAUI_NB_TOP | wxAUI_NB_TAB_MOVE | wxAUI_NB_SCROLL_BUTTONS |
                                                       wxBORDER_NONE);
    m_pPlacesView = new vdPlacesPanel(m_noteBook, wxID_ANY);
    m_pPlacesView->SetPath(config->ExpPath());
    m_pPlacesView->SetActiveModeQuery([this] {
        vdMDIChildFrame* session = GetActiveSessionFrame();
        return session ? session->GetCompareMode() : 0;
    });
    m_pPlacesView->SetEmptyPaneQuery([this](int pane) {
        vdMDIChildFrame* session = GetActiveSessionFrame();
        return session && session->GetSessionDetails() && session->GetSessionDetails()->GetFileName(pane).empty();
    });
    m_pPlacesView->SetFindDuplicatesQuery([this] {
        const vdxFindDuplicatesDlg* window = ToolCommands().FindDuplicatesWindow();
        return window && window->IsShown();
    });
    m_noteBook->AddPage(m_pPlacesView, _("Places"), false);
    m_pSessionTree = new vdxSessionTreeCtrl(m_noteBook, kSessionTreeId);
    m_noteBook->AddPage(m_pSessionTree, _("Session"), false);
    if (wxWindow* remote = NetManagerHost().RemoteTreePage(m_noteBook))
        m_noteBook->AddPage(remote, _("Remote"), false);
    KeepPageEventsInside(m_noteBook);
    const int page = config->ActiveWorkPanel();
    if (page >= 0 && static_cast<size_t>(page) < m_noteBook->GetPageCount())
        m_noteBook->ChangeSelection(page);
    m_pSessionTree->PopulateTreeFromArrString(config->SessionProperty());
    m_pSessionTree->SetHost(this);
    m_pSessionTree->StoreEachChange(true);
    if (m_bPlacesTreeDue)
        m_pPlacesView->EnsureTree();
    return m_noteBook;
}

wxAuiNotebook* VeldaneXFrame::GetWorkspaceNotebook() const
{
    if (m_pWorkspacePane)
        m_pWorkspacePane->GetContents();
    return m_noteBook;
}

vdxSessionTreeCtrl* VeldaneXFrame::GetSessionTree() const
{
    GetWorkspaceNotebook();
    return m_pSessionTree;
}

vdPlacesPanel* VeldaneXFrame::GetPlacesPanel() const
{
    GetWorkspaceNotebook();
    return m_pPlacesView;
}

void VeldaneXFrame::CreateOutputPane()
{
    m_pOutputPane = new vdxOutputPane(this);
    m_pOutputPane->SetExtraPage(_("Remote Transfers"),
                                [this](wxWindow* book) { return NetManagerHost().TransferQueuePage(book); });
    // The start's first layout shows the pane before its side bar takes it.
    m_pOutputPane->Hold();
    KeepPageEventsInside(m_pOutputPane);
    m_sessionHost = std::make_unique<MainFrameSessionHost>(this);
    InstallGitBlameWorker();
    InstallGitVersionWorkers();
    InstallGitReviewLoadWorker();
    InstallGitAfterMergeWorker();
    m_auiManager->AddPane(m_pOutputPane, wxAuiPaneInfo()
                                             .Name(_("Output Window"))
                                             .Caption(_("Output Window"))
                                             .Bottom()
                                             .PinButton(true)
                                             .Resizable(true)
                                             .BestSize(600, 110)
                                             .FloatingSize(600, 110));
}

void VeldaneXFrame::CreateSidePanes()
{
    // The preview and the legend are made when first shown or asked for, each in a stand-in docked in its place.
    m_pFilePreviewPane =
        new vdDeferredPane(this, wxID_ANY, [this](wxWindow* pane) { return MakeFilePreviewPane(pane); });
    m_pFilePreviewPane->Hold();
    m_auiManager->AddPane(m_pFilePreviewPane, SidePane(_("File Preview")).Right());
    m_pLegendPane = new vdDeferredPane(this, wxID_ANY, [this](wxWindow* pane) { return MakeLegendPane(pane); });
    m_pLegendPane->Hold();
    KeepPageEventsInside(m_pFilePreviewPane);
    KeepPageEventsInside(m_pLegendPane);
    m_auiManager->AddPane(m_pLegendPane, SidePane(_("Legend & Filters")).Right());
    m_gitPanes->m_pGitRepositoriesPane = new CVD_WS_GitRepositoriesPane(this, kGitRepositoriesId, wxDefaultPosition, kSidePaneSize);
    m_auiManager->AddPane(m_gitPanes->m_pGitRepositoriesPane, SidePane(_("Repositories")).Left().Hide());
    m_gitPanes->m_pGitBranchBrowserPane = new CVD_BranchBrowserPane(this, kGitBranchBrowserId, wxDefaultPosition, kSidePaneSize);
    m_auiManager->AddPane(m_gitPanes->m_pGitBranchBrowserPane, SidePane(_("Branch browser")).Left().Hide());
    auto* conflicts = new CVD_WS_GitConflictsPane(this, kGitConflictsId, wxDefaultPosition, kSidePaneSize);
    m_gitPanes->ConnectGitConflictsPane(conflicts);
    m_gitPanes->m_pGitConflictsPane = conflicts;
    m_auiManager->AddPane(m_gitPanes->m_pGitConflictsPane, SidePane(_("Conflicts")).Left().Hide());
    m_gitPanes->TrackGitPaneFocus();
    m_bAutoShowPreview = vdConfig::Instance()->ShowPreviewFile();
}

wxWindow* VeldaneXFrame::MakeFilePreviewPane(wxWindow* parent)
{
    m_pFilePreviewFrameNB =
        new FilePreviewNB(parent, wxID_ANY, wxDefaultPosition, kSidePaneSize, wxAUI_NB_TOP | wxBORDER_NONE);
    m_pFilePreviewFrameNB->SetHost(this);
    // Its switch shows the auto-show setting the frame holds.
    m_pFilePreviewFrameNB->SetAutoHideState(m_bAutoShowPreview);
    return m_pFilePreviewFrameNB;
}

FilePreviewNB* VeldaneXFrame::GetFilePreviewPane() const
{
    if (m_pFilePreviewPane)
        m_pFilePreviewPane->GetContents();
    return m_pFilePreviewFrameNB;
}

wxWindow* VeldaneXFrame::MakeLegendPane(wxWindow* parent)
{
    m_pLegendAndFiltersNB =
        new LegendAndFiltersNB(parent, wxID_ANY, wxDefaultPosition, kSidePaneSize, wxAUI_NB_TOP | wxBORDER_NONE);
    m_pLegendAndFiltersNB->SetHost(this);
    // The page the mode menus asked for meanwhile, then the active session's, as the pane's polls would have left it.
    if (m_iLegendModeAsked >= 0)
        m_pLegendAndFiltersNB->ChangePageToMode(m_iLegendModeAsked, false);
    m_pLegendAndFiltersNB->ChangePageToMode(-1, false);
    return m_pLegendAndFiltersNB;
}

LegendAndFiltersNB* VeldaneXFrame::GetLegendPane() const
{
    if (m_pLegendPane)
        m_pLegendPane->GetContents();
    return m_pLegendAndFiltersNB;
}

void VeldaneXFrame::AutoHideSidePanes()
{
    for (const wxString& pane : {_("Places & Sessions"), _("Output Window"), _("File Preview"), _("Legend & Filters")})
        m_auiManager->SetAutoHide(pane, true);
}

void VeldaneXFrame::SetFrameIcon()
{
    // The program's own command carries its picture.
    const ImageSizeType size = korta_util::GetScale() < kLargeIconScale ? sizeType32 : sizeType64;
    SetIcon(vdBmpProvider::GetIcon(ID_VD, size, imagesNormal));
}

void VeldaneXFrame::CreateMainStatusBar()
{
    m_pStatusBar = new vdxStatusBar(this, 29990, wxSTB_SIZEGRIP);
    m_pStatusBar->SetFieldsCount(5);
    SetStatusBar(m_pStatusBar);
    const int styles[5] = {wxSB_NORMAL, wxSB_FLAT, wxSB_FLAT, wxSB_FLAT, wxSB_FLAT};
    m_pStatusBar->SetStatusStyles(5, styles);
    m_statbmp = new wxStaticBitmap(m_pStatusBar, 29989, vdBmpProvider::GetCompareStatusBmp(4));
    m_statusBar->SetStatusWidthOnMode(-1, false);
    m_statusBar->MoveStatusBarIcon();
}

void VeldaneXFrame::ReopenLastSessions()
{
    // A run of saved sessions by name opens those alone.
    if (const auto* app = dynamic_cast<VeldaneXApp*>(wxTheApp); app && app->GetRunProfileData(nullptr))
        return;
    vdConfig* config = vdConfig::Instance();
    if (!config->ReloadPreviouslySession()) {
        if (!config->IsVDXRunningVeryFirstTime() && !m_openChildMDIFrameArray.empty())
            NewSessionMode(config->LastActiveSessionMode() > VD_MODE_NONE ? config->LastActiveSessionMode()
                                                                          : VD_MODE_TEXT,
                           -1, 0, nullptr, -1);
        return;
    }
    for (const wxString& entry : m_openChildMDIFrameArray) {
        // Reopening stops at the tab limit like any other way of opening sessions.
        if (GetSessionsCount() >= kMaxSessionTabs)
            break;
        stNewSessionRequest request;
        request.sTitle = SessionStringField(entry, 2);
        long mode = 0;
        SessionStringField(entry, 3).ToLong(&mode);
        request.iMode = mode == VD_MODE_NONE ? VD_MODE_TEXT : static_cast<int>(mode);
        request.sSessionString = entry;
        request.bOnStartup = true;
        if (wxAuiMDIChildFrame* page = MakeSession(request)) {
            GetNotebook()->SetWindowStyleFlag(m_sessionNotebook->SessionNotebookStyle(true));
            m_sessionNotebook->SetSessionTabImage(page, request.iMode);
        }
    }
}

void VeldaneXFrame::BindHandlers()
{
    m_fileLoads->BindLoadFileHandlers();
    m_menus->BindToolbarCommands();
    BindViewSwitches(*this);
    BindGitMenuCommands(*this);
    BindFileChangeHandlers();
    BindPlacementHandlers();
    m_fileLoads->BindDropTargets();
    // The caret of the session on top blinks.
    Bind(wxEVT_TIMER, [this](wxTimerEvent&) {
        if (vdMDIChildFrame* session = GetActiveSessionFrame())
            session->TextView().BlinkCaret();
    }, kCaretTimerId);
    BindDockedPaneCommands();
    BindOutputAndTabMenus();
    // The session commands' rows are in the event table; these bind the rest.
    m_menus->BindContextMenus();
    Bind(wxEVT_CLOSE_WINDOW, &VeldaneXFrame::OnCloseWindow, this);
    BindRoutedSessionCommands();
    BindWindowEvents();
    Bind(wxEVT_SIZE, &VeldaneXFrame::OnFrameSize, this);
    wxAuiNotebook* sessions = GetNotebook();
    sessions->Bind(wxEVT_AUINOTEBOOK_PAGE_CHANGED, &MainFrameSessionNotebook::OnNotebookPageChanged, m_sessionNotebook.get());
    sessions->Bind(wxEVT_AUINOTEBOOK_PAGE_CLOSE, &MainFrameSessionNotebook::OnNotebookPageClose, m_sessionNotebook.get());
    m_sessionNotebook->BindTabDoubleClick();
    vd::TheWindowMessageSink().SetMainHandler(GetEventHandler());
}

void VeldaneXFrame::OnFrameSize(wxSizeEvent& event)
{
    event.Skip();
    OnSizeEvent(true, false);
}

wxAuiMDIChildFrame* VeldaneXFrame::MakeSession(const stNewSessionRequest& request)
{
    if (!Maker())
        return nullptr;
    std::lock_guard<std::recursive_mutex> lock(m_pagesLock);
    return Maker()(this, request);
}
