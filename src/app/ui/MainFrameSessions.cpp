// The main frame's session notebook: new sessions, tab changes, renaming, saving and the open-session lists.
#include <algorithm>

#include <wx/textdlg.h>

#include "app/ui/OutputPane.h"
#include "app/ui/VeldaneXFrame.h"
#include "commands/CommandIds.h"
#include "foundation/compare/CompareMode.h"
#include "foundation/services/AppServices.h"
#include "foundation/services/ProgramEvents.h"
#include "foundation/services/SessionContext.h"
#include "foundation/text/HexCodec.h"
#include "foundation/ui/MessageBox.h"
#include "foundation/ui/WindowMessages.h"
#include "model/CompareModes.h"
#include "session/OpenSession.h"
#include "session/SessionDetails.h"
#include "session/SessionProp.h"
#include "session/SessionSetup.h"
#include "sessionframe/ui/MDIChildFrame.h"
#include "sessionframe/ui/SessionPage.h"
#include "sessionframe/ui/SessionTreeCtrl.h"
#include "sessionframe/ui/TextCompareFrm.h"

namespace {

// A page is an open session once its session frame exists: while a page is being made the notebook already selects
// it and reports the change, and nothing may ask the half-made page about its session yet.
vdOpenSession* BuiltSession(wxWindow* page)
{
    auto* session = dynamic_cast<vdOpenSession*>(page);
    return session && session->GetSessionSetup() ? session : nullptr;
}

// What each new-session command opens: mode, and for the Git commands a fixed special title and flags.
struct NewSessionCommand {
    int id;
    int mode;
    bool fixedSpecial; // else the command event's integer selects the title
    int special;
    unsigned gitFlags;
};

constexpr NewSessionCommand kNewSessionCommands[] = {
    {ID_SESSION_NEW_SESSION_TEXT_MODE, 3, false, 0, 0},
    {ID_SESSION_NEW_SESSION_TEXT_MODE_THREE_WAY, 4, false, 0, 0},
    {ID_SESSION_NEW_SESSION_BINARY_FAST, 5, false, 0, 0},
    {ID_SESSION_NEW_SESSION_BINARY_SMART, 6, false, 0, 0},
    {ID_SESSION_NEW_SESSION_FOLDER, 1, false, 0, 0},
    {ID_SESSION_NEW_SESSION_FOLDER_THREE_WAY, 2, false, 0, 0},
    {ID_SESSION_NEW_SESSION_FOLDER_SYNC, 7, false, 0, 0},
    {ID_SESSION_NEW_SESSION_TABLE, 8, false, 0, 0},
    {KORTA_NEW_GITMODE_C, 9, true, 8, 48},
    {KORTA_NEW_GITMODE_V, 9, true, 32, 35},
};

const NewSessionCommand* FindNewSessionCommand(int id)
{
    for (const auto& c : kNewSessionCommands)
        if (c.id == id)
            return &c;
    return nullptr;
}

constexpr int kDefineSessionCommands[] = {
    ID_SESSION_DEFINE_SESSION_TEXT_MODE,        ID_SESSION_DEFINE_SESSION_BINARY_MODE,
    ID_SESSION_DEFINE_SESSION_BINARY_SMART_MODE, ID_SESSION_DEFINE_SESSION_FOLDER_MODE,
    ID_SESSION_DEFINE_SESSION_FOLDER_SYNC,      ID_SESSION_DEFINE_SESSION_TABLE_MODE,
};

bool IsDefineSessionCommand(int id)
{
    return std::find(std::begin(kDefineSessionCommands), std::end(kDefineSessionCommands), id) !=
           std::end(kDefineSessionCommands);
}


// The new-session command a mode is asked for with, and the integer it carries.
std::pair<int, int> OpenSessionCommandFor(int nMode, int iSpecial)
{
    switch (nMode) {
    case VD_MODE_FOLDER: return {ID_SESSION_NEW_SESSION_FOLDER, iSpecial};
    case VD_MODE_FOLDER_3WAY: return {ID_SESSION_NEW_SESSION_FOLDER_THREE_WAY, 0};
    case VD_MODE_TEXT_3WAY: return {ID_SESSION_NEW_SESSION_TEXT_MODE_THREE_WAY, 0};
    case VD_MODE_BINARY_FAST: return {ID_SESSION_NEW_SESSION_BINARY_FAST, 0};
    case VD_MODE_BINARY_SMART: return {ID_SESSION_NEW_SESSION_BINARY_SMART, 0};
    case VD_MODE_FOLDER_SYNC: return {ID_SESSION_NEW_SESSION_FOLDER_SYNC, 0};
    case VD_MODE_TABLE: return {ID_SESSION_NEW_SESSION_TABLE, 0};
    case VD_MODE_GIT: return {iSpecial == 8 ? KORTA_NEW_GITMODE_C : KORTA_NEW_GITMODE_V, 0};
    default: return {ID_SESSION_NEW_SESSION_TEXT_MODE, iSpecial};
    }
}

} // namespace

wxCommandEvent VeldaneXFrame::OpenSessionCommand(int nMode, int iSpecialCompareMode)
{
    const auto [id, carried] = OpenSessionCommandFor(nMode, iSpecialCompareMode);
    wxCommandEvent command(wxEVT_MENU, id);
    command.SetInt(carried);
    return command;
}

bool VeldaneXFrame::IsSessionCommand(int id) { return FindNewSessionCommand(id) || IsDefineSessionCommand(id); }

void VeldaneXFrame::RunSessionCommand(wxCommandEvent& event)
{
    if (IsDefineSessionCommand(event.GetId())) {
        OnDefineSessionCommand(event);
        return;
    }
    if (FindNewSessionCommand(event.GetId())) {
        OnNewSessionCommand(event);
        return;
    }
    wxCommandEvent text(wxEVT_MENU, ID_SESSION_NEW_SESSION_TEXT_MODE);
    text.SetInt(event.GetInt());
    OnNewSessionCommand(text);
}

vdOpenSession* VeldaneXFrame::GetSessionAt(int iPage) const
{
    wxAuiNotebook* nb = GetNotebook();
    if (!nb || iPage < 0 || static_cast<size_t>(iPage) >= nb->GetPageCount())
        return nullptr;
    return BuiltSession(nb->GetPage(iPage));
}

vdOpenSession* VeldaneXFrame::GetActiveSession() const
{
    wxAuiNotebook* nb = GetNotebook();
    return nb ? GetSessionAt(nb->GetSelection()) : nullptr;
}

wxAuiMDIChildFrame* VeldaneXFrame::GetSessionWindow(const vdOpenSession* session) const
{
    wxAuiNotebook* nb = GetNotebook();
    for (size_t i = 0; nb && i < nb->GetPageCount(); ++i)
        if (dynamic_cast<vdOpenSession*>(nb->GetPage(i)) == session)
            return dynamic_cast<wxAuiMDIChildFrame*>(nb->GetPage(i));
    return nullptr;
}

int VeldaneXFrame::GetSessionsCount() const
{
    wxAuiNotebook* nb = GetNotebook();
    return nb ? static_cast<int>(nb->GetPageCount()) : 0;
}

vdOpenSession* VeldaneXFrame::GetSessionById(int iSessionId) const
{
    // Workers look sessions up too; the page list does not change while the lock is held.
    std::lock_guard<std::recursive_mutex> lock(m_pagesLock);
    for (int i = 0; i < GetSessionsCount(); ++i) {
        vdOpenSession* s = GetSessionAt(i);
        if (s && s->HasSessionDetails() && s->GetSessionId() == iSessionId)
            return s;
    }
    return nullptr;
}

void VeldaneXFrame::GetOpenSessionList(std::list<vdOpenSession*>& sessionListOut) const
{
    sessionListOut.clear();
    for (int i = 0; i < GetSessionsCount(); ++i)
        if (vdOpenSession* s = GetSessionAt(i); s && !s->m_bSessionProcessed)
            sessionListOut.push_back(s);
}

std::list<stSessionProp_Instances> VeldaneXFrame::GetAllOpenSessionsProp_Instance()
{
    std::list<stSessionProp_Instances> out;
    for (int i = 0; i < GetSessionsCount(); ++i) {
        vdOpenSession* s = GetSessionAt(i);
        if (!s || !s->HasSessionDetails())
            continue;
        // Each entry is taken after the session got its new UUID, so the stored form and the UUID agree.
        s->UpdateSessionGUID(korta::GenerateUUID());
        out.push_back(stSessionProp_Instances{s->GetSettings(false), s->GetSessionUUID(), s->GetSessionName()});
    }
    return out;
}

std::list<wxString> VeldaneXFrame::GetAllOpenSessionsSettings() const
{
    std::list<wxString> out;
    for (int i = 0; i < GetSessionsCount(); ++i)
        if (vdOpenSession* s = GetSessionAt(i))
            out.push_back(s->GetSettings(false));
    return out;
}

int VeldaneXFrame::NewSessionMode(int iNewMode, int iSpeccialTitleId, unsigned uiGitCreationFlags,
                                  vdOpenSession** ppSession, int iStatusIcon)
{
    stNewSessionRequest request;
    request.iMode = iNewMode;
    request.sTitle = korta_util::GetSessionModeTitleAndBitmap(iNewMode, nullptr);
    if (iSpeccialTitleId >= 0)
        request.sTitle = korta_util::GetActiveModeTitle(iNewMode, nullptr, iSpeccialTitleId);
    request.uiGitCreationFlags = uiGitCreationFlags;
    request.iStatusIcon = iStatusIcon;
    request.iSpecialTitleId = iSpeccialTitleId;
    return OpenSessionTab(request, ppSession);
}

int VeldaneXFrame::OpenSessionTab(const stNewSessionRequest& request, vdOpenSession** ppSession)
{
    if (ppSession)
        *ppSession = nullptr;
    if (GetSessionsCount() >= kMaxSessionTabs) {
        korta_util::VDxMessageBox(_("You have reached the maximum session count."), _("Veldane"), wxOK | wxCENTRE);
        return 0;
    }
    wxAuiMDIChildFrame* page = MakeSession(request);
    if (!page)
        return 0;
    SetSessionTabImage(page, request.iMode);
    if (ppSession)
        *ppSession = dynamic_cast<vdOpenSession*>(page);
    SyncActiveSession();
    UpdateActiveSessionMenus();
    if (korta_util::IsDSModes(request.iMode) && request.iSpecialTitleId >= 0) {
        // A folder session lays its panes out only on a size change of the frame.
        const wxSize size = GetSize();
        SetSize(size + wxSize(1, 1));
        SetSize(size);
    }
    if (IsNewSessionOptionShown())
        ShowNewSessionOption(false, false);
    ClearOutputWindow(false);
    return 1;
}

wxAuiMDIChildFrame* VeldaneXFrame::MakeSessionPage(VeldaneXFrame* frame, const stNewSessionRequest& request)
{
    return new vdSessionPage(frame, request.iMode, request.sTitle, request.uiGitCreationFlags, request.iStatusIcon,
                             request.sSessionString, request.bOnStartup);
}

vdSessionSetup* VeldaneXFrame::NewSessionMode(int iMode)
{
    vdOpenSession* session = nullptr;
    NewSessionMode(iMode, -1, 0, &session, -1);
    return session ? session->GetSessionSetup() : nullptr;
}

bool VeldaneXFrame::StartOpenSessions()
{
    vdMDIChildFrame* active = GetActiveSessionFrame();
    if (!active)
        return false;
    // Each session resolves its own Git conflicts at once; the others wait for their go tool or their versions.
    const auto start = [](vdMDIChildFrame* session) {
        session->InitSession(session->IsGitConflictMode(), 0, nullptr, true, false);
    };
    for (int i = 0; i < GetSessionsCount(); ++i)
        if (auto* page = dynamic_cast<vdSessionPage*>(GetSessionAt(i)); page && page->GetSessionFrame() != active)
            start(page->GetSessionFrame());
    start(active);
    return true;
}

bool VeldaneXFrame::LoadSessionsByName(const wxString& sName)
{
    std::list<stSessionProp_Instances> sessions;
    vdxSessionTreeCtrl* tree = GetSessionTree();
    if (!tree || !tree->SessionsNamed(sName, sessions))
        return false;
    for (const stSessionProp_Instances& session : sessions) {
        if (GetSessionsCount() >= kMaxHandedOverSessions) {
            // The rest of a group stays closed: one notice, not one per session left out.
            korta_util::VDxMessageBox(_("You have reached the maximum session count."), _("Veldane"),
                                      wxOK | wxCENTRE);
            break;
        }
        LoadSavedSession(session.strSessionProp);
    }
    return true;
}

bool VeldaneXFrame::LoadSavedSession(const wxString& sSessionString, wxString* psLoaded)
{
    if (sSessionString.empty() || GetSessionsCount() >= kMaxHandedOverSessions)
        return false;
    wxString stored = sSessionString;
    // A saved session that is open already is loaded as a session of its own, never as a second holder of
    // the same UUID.
    const wxString uuid = SessionStringField(stored, 1);
    if (!uuid.empty()) {
        for (const wxString& open : GetAllOpenSessionsSettings()) {
            if (SessionStringField(open, 1) == uuid) {
                stored.Replace(uuid, wxString(korta::GenerateUUID()));
                break;
            }
        }
    }
    std::wstring title;
    const int mode = vdSessionDetails::GetSessionType(stored.ToStdWstring(), &title);
    if (mode < 1 || mode > 9)
        return true; // no kind of session this program knows: nothing to open
    stNewSessionRequest request;
    request.iMode = mode;
    request.sTitle = title;
    request.sSessionString = stored;
    if (MakeSession(request)) {
        SyncActiveSession();
        UpdateActiveSessionMenus();
        if (psLoaded)
            *psLoaded = stored;
    }
    if (IsNewSessionOptionShown())
        ShowNewSessionOption(false, false);
    return true;
}

void VeldaneXFrame::SendOpenSessionEvent(int nMode, int iSpecialCompareMode)
{
    if (GetSessionsCount() >= kMaxHandedOverSessions)
        return;
    wxCommandEvent command = OpenSessionCommand(nMode, iSpecialCompareMode);
    command.SetEventObject(this);
    GetEventHandler()->ProcessEvent(command);
}

void VeldaneXFrame::OnNewSessionCommand(wxCommandEvent& event)
{
    const NewSessionCommand* c = FindNewSessionCommand(event.GetId());
    if (!c) {
        event.Skip();
        return;
    }
    NewSessionMode(c->mode, c->fixedSpecial ? c->special : event.GetInt(), c->gitFlags, nullptr, -1);
}

void VeldaneXFrame::OnUpdateAlwaysEnabled(wxUpdateUIEvent& event) { event.Enable(true); }

void VeldaneXFrame::SyncActiveSession()
{
    vd::AppServices* app = vd::GetAppServices();
    if (!app)
        return;
    wxAuiNotebook* nb = GetNotebook();
    wxWindow* page = nb && nb->GetSelection() != wxNOT_FOUND ? nb->GetPage(nb->GetSelection()) : nullptr;
    vdOpenSession* open = BuiltSession(page);
    // Workers reach the session on top through the services; a closed session is never handed out. A
    // session page holds the session in its frame.
    vd::SessionContext* context = dynamic_cast<vd::SessionContext*>(page);
    if (auto* sessionPage = dynamic_cast<vdSessionPage*>(page); sessionPage && !context)
        context = sessionPage->GetSessionFrame();
    app->SetActiveSession(open && !open->m_bSessionClosed ? context : nullptr);
}

void VeldaneXFrame::OnNotebookPageChanged(wxAuiNotebookEvent& event)
{
    event.Skip();
    SyncActiveSession();
    vdOpenSession* session = GetActiveSession();
    if (!session)
        return;
    // The Output pane shows the summary of the session on top, when it has one.
    if (m_pOutputPane) {
        m_pOutputPane->Clear(false);
        if (!session->m_bIsOutputWndClear)
            if (const wxString summary = session->UpdateOutputWindow(0); !summary.empty())
                WriteToOutput(summary, nullptr, false);
    }
    if (vdMDIChildFrame* frame = GetActiveSessionFrame()) {
        // A session that was behind another tab missed the frame's size changes; its panes take their
        // orientation again at the size they have now.
        frame->SendSizeEvent();
        if (frame->GetVerticalMode())
            frame->ViewVertical(false, 1, false);
        else
            frame->ViewHorizontal(false, 1, false);
    }
    UpdateStatusBar(0, false);
    SetStatusWidthOnMode(session->GetCompareMode(), false);
    UpdateActiveSessionMenus();
    // The session checks the dates of its files once the tab change is done.
    wxCommandEvent detect(vdxEVT_DETECT_FILE_CHANGE, -1);
    detect.SetClientData(session);
    GetEventHandler()->AddPendingEvent(detect);
    korta_util::PostMessage(this, vdxWM_UPDATE_STATUS_BAR, static_cast<unsigned long long>(session->GetSessionId()),
                            0);
}

void VeldaneXFrame::OnRenameSession(wxCommandEvent& event)
{
    event.Skip();
    vdOpenSession* session = GetActiveSession();
    if (!session)
        return;
    wxTextEntryDialog dialog(this, _("Enter new name for session:"), _("Rename Session"), session->GetSessionTitle(),
                             wxOK | wxCANCEL);
    if (dialog.ShowModal() != wxID_OK)
        return;
    session->SetSessionTitle(dialog.GetValue(), false);
    if (vdxSessionTreeCtrl* tree = GetSessionTree())
        tree->UpdateTreeItemText(session->GetSettings(false));
}

void VeldaneXFrame::OnSaveActiveSession(wxCommandEvent& event)
{
    vdOpenSession* session = GetActiveSession();
    vdxSessionTreeCtrl* tree = GetSessionTree();
    if (!session || !tree) {
        event.Skip();
        return;
    }
    wxString uuid;
    tree->SaveActiveSession(session->GetSettings(false), &uuid);
    if (!uuid.empty())
        session->UpdateSessionGUID(uuid);
}

void VeldaneXFrame::OnDefineSessionCommand(wxCommandEvent& event)
{
    vdxSessionTreeCtrl* tree = GetSessionTree();
    if (!tree)
        return;
    switch (event.GetId()) {
    case ID_SESSION_DEFINE_SESSION_TEXT_MODE: tree->AddNewSession(_("Text Mode | Text Mode")); break;
    case ID_SESSION_DEFINE_SESSION_BINARY_MODE:
        tree->AddNewSession(_("Binary Fast Mode | Binary Fast Mode"));
        break;
    case ID_SESSION_DEFINE_SESSION_BINARY_SMART_MODE:
        tree->AddNewSession(_("Binary Smart Mode | Binary Smart Mode"));
        break;
    case ID_SESSION_DEFINE_SESSION_FOLDER_MODE: tree->AddNewSession(_("Folder Mode | Folder Mode")); break;
    case ID_SESSION_DEFINE_SESSION_FOLDER_SYNC:
        tree->AddNewSession(_("Folder Sync Mode | Folder Sync Mode"));
        break;
    case ID_SESSION_DEFINE_SESSION_TABLE_MODE: tree->AddNewSession(_("Table Mode | Table Mode")); break;
    default: break;
    }
}

void VeldaneXFrame::OnSessionProperties(wxCommandEvent& event)
{
    vdOpenSession* session = GetActiveSession();
    vdxSessionTreeCtrl* tree = GetSessionTree();
    if (!session || !tree) {
        event.Skip();
        return;
    }
    tree->OpenSessionPropertiesDialog(session, true);
}

void VeldaneXFrame::OnGroupAndSaveAll(wxCommandEvent& event)
{
    event.Skip();
    if (vdxSessionTreeCtrl* tree = GetSessionsCount() > 0 ? GetSessionTree() : nullptr)
        tree->AddAllSessionsToNewGroup(GetAllOpenSessionsProp_Instance());
}

void VeldaneXFrame::ClearOutputWindow(bool bAll)
{
    // What the pane held of the sessions is gone: switching to them shows nothing until they compare again.
    if (bAll) {
        for (int i = 0; i < GetSessionsCount(); ++i)
            if (vdOpenSession* session = GetSessionAt(i))
                session->m_bIsOutputWndClear = true;
    } else if (vdOpenSession* session = GetActiveSession()) {
        session->m_bIsOutputWndClear = true;
    }
    if (m_pOutputPane)
        m_pOutputPane->Clear(bAll);
}

void VeldaneXFrame::DelayedInitialization()
{
    ForEachSessionFromLast([](vdMDIChildFrame& s) {
        if (!s.IsGitMode(0))
            return;
        for (vdxTextCompareFrm* pane : {s.m_pTxtCompareFrm1, s.m_pTxtCompareFrm2, s.m_pTxtCompareFrm3})
            if (pane)
                pane->DelayedInitialization();
    });
}
