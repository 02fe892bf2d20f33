// MainFrameToolCommands: the commands that reach beyond the compare session: the find-duplicates window,
// opening a pane's file in the web browser and the sibling products.
#include "app/ui/MainFrameToolCommands.h"

#include <memory>

#include <wx/menu.h>
#include <wx/utils.h>

#include "app/SiblingHandOff.h"
#include "app/ui/MainFrameFileLoads.h"
#include "app/ui/VeldaneXApp.h"
#include "app/ui/MainFrameNetManager.h"
#include "app/ui/ProgramGit.h"
#include "app/ui/ThemedHelpController.h"
#include "app/ui/VeldaneXFrame.h"
#include "commands/SessionContextMenu.h"
#include "commands/CommandIds.h"
#include "config/Config.h"
#include "duplicates/ui/FindDuplicatesDlg.h"
#include "foundation/system/SiblingPrograms.h"
#include "foundation/compare/CompareMode.h"
#include "foundation/services/MessageParams.h"
#include "foundation/services/MessageSink.h"
#include "foundation/services/Prompt.h"
#include "foundation/services/ProgramEvents.h"
#include "foundation/ui/DesktopOpener.h"
#include "git/GitWrapper.h"
#include "net/NetFileDialogParams.h"
#include "net/NetManager.h"
#include "session/SessionDetails.h"
#include "sessionframe/ui/MDIChildFrame.h"

namespace {

VeldaneXApp* TheApp() { return dynamic_cast<VeldaneXApp*>(wxTheApp); }

// The path of a pane of the session on top when that pane's input is set, else empty.
wxString PaneFilePath(const VeldaneXFrame& frame, int pane)
{
    vdMDIChildFrame* s = frame.GetActiveSessionFrame();
    const vdSessionDetails* d = s ? s->GetSessionDetails() : nullptr;
    if (!d || !d->IsFileNameSet(pane))
        return {};
    return d->GetFileName(pane);
}

// A compare that find duplicates asks for is refused with this many sessions open.
constexpr size_t kMaxSessionsForFoundFiles = 10;

// The help index and the folder menu's find duplicates have no command-table rows.
constexpr int kHelpIndexId = 30151;
constexpr int kContextFindDuplicatesId = 30602;

} // namespace

// clang-format off
wxBEGIN_EVENT_TABLE(MainFrameToolCommands, wxEvtHandler)
    EVT_MENU(ID_FILE_FIND_DUPLICATES, MainFrameToolCommands::OnFindDuplicates)
    EVT_MENU(ID_FILE_FIND_DUPLICATES_TB, MainFrameToolCommands::OnFindDuplicates)
    EVT_MENU(KORTA_MGX, MainFrameToolCommands::OnMGx)
    EVT_MENU(KORTA_PFX, MainFrameToolCommands::OnPFx)
    EVT_MENU(KORTA_PFX_FF, MainFrameToolCommands::OnPFX_FF)
    EVT_MENU(KORTA_PFX_FD, MainFrameToolCommands::OnPFX_FD)
    EVT_MENU(KORTA_MGX_MOVE_TO_FS, MainFrameToolCommands::OnMGX_MoveToFS)
    EVT_MENU(KORTA_MGX_MOVE_TO_DL, MainFrameToolCommands::OnMGX_MoveToDL)
    EVT_MENU(KORTA_MGX_ENCRYPT, MainFrameToolCommands::OnMGX_Encrypt)
    EVT_MENU(KORTA_MGX_RUN_FS, MainFrameToolCommands::OnMGX_RunFS)
    EVT_MENU(KORTA_MGX_OPEN_DL, MainFrameToolCommands::OnMGX_OpenDL)
    EVT_MENU(kContextFindDuplicatesId, MainFrameToolCommands::OnContextFindDuplicates)
    EVT_MENU(ID_VIEW_SHOW_FILE_IN_BROWSER, MainFrameToolCommands::OnOpenFileInBrowser)
    EVT_MENU(ID_VIEW_SHOW_FILE_IN_BROWSER1, MainFrameToolCommands::OnShowFileInBrowser1)
    EVT_MENU(ID_VIEW_SHOW_FILE_IN_BROWSER2, MainFrameToolCommands::OnShowFileInBrowser2)
    EVT_MENU(ID_VIEW_SHOW_FILE_IN_BROWSER3, MainFrameToolCommands::OnShowFileInBrowser3)
    EVT_MENU(kHelpIndexId, MainFrameToolCommands::OnIndex)
    EVT_MENU(ID_HELP_USER_FORUMS_SUPPORT, MainFrameToolCommands::OnUserForumsSupport)
    EVT_MENU(ID_EDIT_EDIT_IN_HARVIK, MainFrameToolCommands::OnEditInSiblingEditor)
    EVT_MENU(vd::kMenuOpenInHarvik, MainFrameToolCommands::OnEditInSiblingEditor)
    EVT_MENU(vd::kMenuOpenRowInHarvik, MainFrameToolCommands::OnEditInSiblingEditor)
    EVT_UPDATE_UI(ID_EDIT_EDIT_IN_HARVIK, MainFrameToolCommands::OnUpdateEditInSiblingEditor)
    EVT_MENU(ID_HELP_ONLINE, MainFrameToolCommands::OnOnlineHelp)
wxEND_EVENT_TABLE()
// clang-format on

MainFrameToolCommands::MainFrameToolCommands(VeldaneXFrame& frame) : MainFrameComponent(frame)
{
    m_frame.Bind(wxEVT_IDLE, &MainFrameToolCommands::OnIdleFinishStartUp, this);
    m_installedAppsLookup = std::async(std::launch::async, &MainFrameToolCommands::LookUpInstalledApps);
}

void MainFrameToolCommands::OnIdleFinishStartUp(wxIdleEvent& event)
{
    event.Skip();
    if (m_frame.AnyResultPending())
        return;
    m_frame.Unbind(wxEVT_IDLE, &MainFrameToolCommands::OnIdleFinishStartUp, this);
    if (!m_installedAppsLookup.valid())
        return;
    const InstalledApps apps = m_installedAppsLookup.get();
    m_bHVAvailable_ = apps.hv;
    m_bCVAvailable_ = apps.cv;
    m_bVDAvailable_ = apps.vd;
    m_bMGAvailable_ = apps.mg;
}

MainFrameToolCommands::InstalledApps MainFrameToolCommands::LookUpInstalledApps()
{
    wxString path;
    InstalledApps apps;
    apps.hv = korta_util::IsHarvikAvaliable(path);
    apps.cv = korta_util::IsCorvathAvaliable(path);
    apps.vd = korta_util::IsVeldaneAvaliable(path, ProgramOnSearchPath());
    apps.mg = korta_util::IsMossgardAvaliable(path);
    return apps;
}

MainFrameToolCommands::~MainFrameToolCommands()
{
    if (m_pFindDuplicates)
        m_pFindDuplicates->SetHost(nullptr);
}

bool MainFrameToolCommands::OpenFileInWebBrowser(const wxString& filePath)
{
    return !filePath.empty() && vd::OpenInDefaultBrowser(filePath);
}

// ---- find duplicates

void MainFrameToolCommands::OnFindDuplicates(wxCommandEvent&)
{
    const int available = CVDx_KortaIntegration::IsPFXAvailable(true);
    if (available == 1) {
        if (VeldaneXApp* app = TheApp())
            app->OpenPFX(0);
        return;
    }
    if (m_pFindDuplicates) {
        m_pFindDuplicates->Show();
        m_pFindDuplicates->Raise();
        return;
    }
    // A folder session on top hands its folders over as the first search folders.
    wxArrayString folders;
    if (vdMDIChildFrame* s = m_frame.GetActiveSessionFrame()) {
        const vdSessionDetails* d = s->GetSessionDetails();
        const int mode = s->GetCompareMode();
        if (d && (mode == VD_MODE_FOLDER || mode == VD_MODE_FOLDER_3WAY))
            for (int pane = mode == VD_MODE_FOLDER_3WAY ? 3 : 2; pane >= 1; --pane)
                if (d->IsFileNameSet(pane)) {
                    wxString folder = d->GetFileName(pane);
                    if (folder.length() > 1 && folder.EndsWith("/"))
                        folder.RemoveLast();
                    folders.Add(folder);
                }
    }
    m_pFindDuplicates = new vdxFindDuplicatesDlg(&m_frame, this, folders);
    m_pFindDuplicates->Show();
}

void MainFrameToolCommands::CloseFindDuplicates()
{
    if (m_pFindDuplicates)
        m_pFindDuplicates->Close(true);
}

bool MainFrameToolCommands::ChooseRemoteFolder(wxWindow* parent, wxString& address, wxString& accountId)
{
    korta::NetManager* manager = m_frame.NetManagerHost().Manager();
    if (!manager || vdConfig::Instance()->LockFTP())
        return false;
    korta::NET_SHOW_FILEDLG_PARAMS params;
    params.styles = korta::NET_STYLE_RETURN_FOLDER_NAME | korta::NET_STYLE_MODAL;
    params.userData.Id = static_cast<wxUint64>(parent->GetId());
    manager->ShowNetOpenDialog(parent, params);
    address = manager->GetModalRemotePath();
    accountId = manager->GetModalAccountID();
    return !address.empty();
}

bool MainFrameToolCommands::LoadSessionOnCompareSelected(int eCompareMode, const wxString& sPath1,
                                                         const wxString& sPath2, const wxString& sPath3)
{
    if (sPath1.empty() && sPath2.empty() && sPath3.empty())
        return false;
    if (m_frame.GetNotebook()->GetPageCount() >= kMaxSessionsForFoundFiles) {
        vd::GetPrompt().MessageBox(_("You have reached the maximum session count.").ToStdWstring(),
                                   _("Veldane").ToStdWstring(), wxOK | wxCENTRE);
        return false;
    }
    stKORTASendMessageParams request;
    request.compareMode = eCompareMode;
    request.fileName1 = sPath1;
    request.fileName2 = sPath2;
    request.fileName3 = sPath3;
    return m_frame.FileLoads().OpenFolderRowSession(request);
}

void MainFrameToolCommands::OnFindDuplicatesClosed(vdxFindDuplicatesDlg* pWindow)
{
    if (m_pFindDuplicates == pWindow)
        m_pFindDuplicates = nullptr;
}

void MainFrameToolCommands::OnContextFindDuplicates(wxCommandEvent& event)
{
    OnFindDuplicates(event);
}

// ---- pages and the web browser

void MainFrameToolCommands::OnOpenFileInBrowser(wxCommandEvent&)
{
    wxMenu menu;
    menu.Append(ID_VIEW_SHOW_FILE_IN_BROWSER1, _("Open frame 1"), wxString());
    menu.Append(ID_VIEW_SHOW_FILE_IN_BROWSER2, _("Open frame 2"), wxString());
    menu.Append(ID_VIEW_SHOW_FILE_IN_BROWSER3, _("Open frame 3"), wxString());
    m_frame.PopupMenu(&menu, m_frame.ScreenToClient(wxGetMousePosition()));
}

void MainFrameToolCommands::OnShowFileInBrowser1(wxCommandEvent&) { OpenFileInWebBrowser(PaneFilePath(m_frame, 1)); }
void MainFrameToolCommands::OnShowFileInBrowser2(wxCommandEvent&) { OpenFileInWebBrowser(PaneFilePath(m_frame, 2)); }
void MainFrameToolCommands::OnShowFileInBrowser3(wxCommandEvent&) { OpenFileInWebBrowser(PaneFilePath(m_frame, 3)); }

// ---- the sibling products

void MainFrameToolCommands::OnMGx(wxCommandEvent&) {}
void MainFrameToolCommands::OnPFx(wxCommandEvent&) {}
void MainFrameToolCommands::OnPFX_FF(wxCommandEvent&) {}

void MainFrameToolCommands::OnPFX_FD(wxCommandEvent&)
{
    if (VeldaneXApp* app = TheApp())
        app->OpenPFX(0);
}

void MainFrameToolCommands::OpenSecureDelete(int iMode)
{
    if (VeldaneXApp* app = TheApp())
        app->OpenMGX(iMode);
}

void MainFrameToolCommands::OnMGX_MoveToFS(wxCommandEvent&) { OpenSecureDelete(0); }
void MainFrameToolCommands::OnMGX_Encrypt(wxCommandEvent&) { OpenSecureDelete(1); }
void MainFrameToolCommands::OnMGX_MoveToDL(wxCommandEvent&) { OpenSecureDelete(2); }
void MainFrameToolCommands::OnMGX_RunFS(wxCommandEvent&) { OpenSecureDelete(3); }
void MainFrameToolCommands::OnMGX_OpenDL(wxCommandEvent&) { OpenSecureDelete(4); }
