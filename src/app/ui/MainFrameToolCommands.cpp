// MainFrameToolCommands: the commands that reach beyond the compare session: the find-duplicates window,
// opening a pane's file in the web browser and the sibling products.
#include "app/ui/MainFrameToolCommands.h"

#include <memory>

#include <wx/html/helpctrl.h>
#include <wx/menu.h>
#include <wx/utils.h>

#include "app/SiblingHandOff.h"
#include "app/ui/VeldaneXApp.h"
#include "app/ui/VeldaneXFrame.h"
#include "commands/SessionContextMenu.h"
#include "commands/CommandIds.h"
#include "config/Config.h"
#include "foundation/compare/CompareMode.h"
#include "foundation/services/MessageParams.h"
#include "foundation/services/MessageSink.h"
#include "foundation/services/ProgramEvents.h"
#include "git/GitWrapper.h"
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

MainFrameToolCommands::MainFrameToolCommands(VeldaneXFrame& frame) : MainFrameComponent(frame) {}

MainFrameToolCommands::~MainFrameToolCommands() = default;

bool MainFrameToolCommands::OpenFileInWebBrowser(const wxString& filePath)
{
    return !filePath.empty() && wxLaunchDefaultBrowser(filePath);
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
    // The program's own find-duplicates window is not part of the program yet: nothing opens here.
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
