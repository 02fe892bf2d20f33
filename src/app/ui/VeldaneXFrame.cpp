// The main frame's construction: docked panes, notebooks, menus, start page, status bar and the sessions reopened.
#include "app/ui/MainFrameDockedPanes.h"
#include "app/ui/MainFrameGitPanes.h"
#include "app/ui/MainFrameToolCommands.h"
#include "app/ui/MainFrameMenus.h"
#include "app/ui/MainFrameSessionNotebook.h"
#include "app/ui/MainFrameStatusBar.h"
#include "app/ui/MainFrameFileLoads.h"
#include "app/ui/MainFrameSettings.h"
#include "app/ui/MainFrameStartPage.h"
#include "app/ui/VeldaneXFrame.h"

#include <wx/statbmp.h>
#include <wx/statusbr.h>

#include "app/ui/MainFrameClosing.h"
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
#include "foundation/compare/CompareMode.h"
#include "foundation/services/UiScale.h"
#include "foundation/system/SiblingPrograms.h"
#include "foundation/services/ProgramEvents.h"
#include "foundation/ui/WindowMessageSink.h"
#include "session/OpenSession.h"
#include "session/SessionProp.h"
#include "sessionframe/ui/MDIChildFrame.h"
#include "themes/ui/KortaDockArt.h"
#include "themes/ui/KortaTabArt.h"
#include "themes/ui/KortaToolBarArt.h"
#include "widgets/ui/BmpProvider.h"
#include "widgets/ui/VdxStatusBar.h"

namespace {

constexpr int kMainFrameId = 6000;
constexpr int kClientWindowId = 7000;
constexpr int kCaretTimerId = 3;
// The frame's size until it is placed.
const wxSize kFrameSize(1000, 700);
// From this UI scale (percent) on the icon is drawn from the larger picture.
constexpr unsigned kLargeIconScale = 150;
// More output lists than this are not kept.
constexpr int kMaxOutWindows = 3;

VeldaneXFrame::SessionMaker& Maker()
{
    static VeldaneXFrame::SessionMaker maker;
    return maker;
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
    m_dockedPanes->DockWorkspacePane();
    GetClientWindow()->SetId(kClientWindowId);
    m_auiManager->AddPane(GetClientWindow(), wxAuiPaneInfo().Name(vd::kSessionsPaneName).CenterPane().PaneBorder(false));
    if (config->OutWindows() > kMaxOutWindows)
        config->SetOutWindows(kMaxOutWindows);
    m_dockedPanes->CreateOutputPane();
    m_sessionHost = std::make_unique<MainFrameSessionHost>(this);
    InstallGitBlameWorker();
    InstallGitVersionWorkers();
    InstallGitReviewLoadWorker();
    InstallGitAfterMergeWorker();
    m_menus->WriteStartNotices();
    m_dockedPanes->CreateSidePanes();
    m_gitPanes->ConnectProgramGit();
    m_auiManager->Update();
    m_dockedPanes->AutoHideSidePanes();
    ReopenLastSessions();
    if (!config->framesPerNew().empty())
    {
        // The side bars of auto-hidden panes are made by this manager's own layout.
        if (!m_auiManager->LoadPerspective(config->framesPerNew(), false))
            wxLogWarning(_("The saved window layout could not be read; the panes are in their default places."));
        vd::ShowSessionsPane(*m_auiManager);
        m_auiManager->Update();
    }
    // The layout is settled: the panes it shows make their contents now, before the first paint.
    m_dockedPanes->ReleaseHeldPanes();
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
    // The toolkit deletes the bar after the members its size handler uses are gone, and may size it on the way.
    if (m_pStatusBar)
        m_pStatusBar->Unbind(wxEVT_SIZE, &VeldaneXFrame::OnStatusBarSize, this);
    m_CursorTimer.Stop();
    m_closing->StopWaits();
    m_dockedPanes->DisconnectHosts();
    m_gitPanes->DisconnectProgramGit();
    m_sessionHost.reset();
    // Session pages go while the notebook is whole: the toolkit's own teardown would free the notebook
    // before the pages that still refer to it.
    if (wxAuiNotebook* sessions = GetNotebook()) {
        while (sessions->GetPageCount() > 0) {
            wxWindow* page = sessions->GetPage(sessions->GetPageCount() - 1);
            sessions->RemovePage(sessions->GetPageCount() - 1);
            // The services outlive the frame: a page removed may still be the session on top (the last one is),
            // and neither a worker still reporting nor the next frame's first compare may read it once freed.
            SyncActiveSession();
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
    if (wxAuiNotebook* sessions = GetNotebook()) {
        sessions->SetArtProvider(new kortaThemes::kortaTabArt(kortaThemes::ThemePropertyTabArt::FILE_TABS));
        if (wxAuiManager* sessionDocks = wxAuiManager::GetManager(sessions))
            kortaThemes::InstallThemedDockArt(*sessionDocks);
    }
    m_dockedPanes->MakeWorkspacePane();
    m_waitingToolbarsTimer.Bind(wxEVT_TIMER, &MainFrameMenus::OnWaitingToolbarsTimer, m_menus.get());
    Bind(wxEVT_MENU_OPEN, &MainFrameMenus::OnMenuOpen, m_menus.get());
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
    // The frame's own size event comes before it lays the bar out anew: only the bar's knows its new width.
    m_pStatusBar->Bind(wxEVT_SIZE, &VeldaneXFrame::OnStatusBarSize, this);
}

void VeldaneXFrame::OnStatusBarSize(wxSizeEvent& event)
{
    event.Skip();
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
    BindOutputAndTabMenus();
    // The session commands' rows are in the event table; these bind the rest.
    m_menus->BindContextMenus();
    Bind(wxEVT_CLOSE_WINDOW, &MainFrameClosing::OnCloseWindow, m_closing.get());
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
