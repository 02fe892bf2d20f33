// The main frame's session notebook: new sessions, tab changes, renaming, saving and the open-session lists.
#include <algorithm>

#include <wx/textdlg.h>

#include "app/ui/OutputPane.h"
#include "app/ui/MainFrameMenus.h"
#include "app/ui/MainFrameSessionNotebook.h"
#include "app/ui/MainFrameStartPage.h"
#include "app/ui/MainFrameDockedPanes.h"
#include "app/ui/VeldaneXApp.h"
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

} // namespace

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
    return m_sessionNotebook->OpenSessionTab(request, ppSession);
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

bool VeldaneXFrame::LoadSessionsByName(const wxString& sName, bool* pOpenedOne)
{
    if (pOpenedOne)
        *pOpenedOne = false;
    std::list<stSessionProp_Instances> sessions;
    vdxSessionTreeCtrl* tree = m_dockedPanes->GetSessionTree();
    bool group = false;
    if (!tree || !tree->SessionsNamed(sName, sessions, &group))
        return false;
    const int before = GetSessionsCount();
    for (const stSessionProp_Instances& session : sessions) {
        if (GetSessionsCount() >= kMaxHandedOverSessions) {
            // The rest of a group stays closed: one notice, not one per session left out.
            korta_util::VDxMessageBox(_("You have reached the maximum session count."), _("Veldane"),
                                      wxOK | wxCENTRE);
            break;
        }
        LoadSavedSession(session.strSessionProp);
    }
    // A saved entry of no kind this program knows opens nothing, and neither does a group without sessions.
    if (pOpenedOne)
        *pOpenedOne = !group && GetSessionsCount() > before;
    return true;
}

bool VeldaneXFrame::LoadSavedSession(const wxString& sSessionString, wxString* psLoaded, bool bCompare)
{
    if (sSessionString.empty() || GetSessionsCount() >= kMaxHandedOverSessions)
        return false;
    wxString stored = sSessionString;
    // A saved session that is open already is loaded as a session of its own, never as a second holder of
    // the same UUID.
    const wxString uuid = SessionStringField(stored, 1);
    if (!uuid.empty()) {
        for (const wxString& open : m_sessionNotebook->GetAllOpenSessionsSettings()) {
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
    if (wxAuiMDIChildFrame* page = MakeSession(request)) {
        // A saved session's tab shows its mode as a new session's does.
        m_sessionNotebook->SetSessionTabImage(page, mode);
        SyncActiveSession();
        m_menus->UpdateActiveSessionMenus();
        if (psLoaded)
            *psLoaded = stored;
        if (bCompare)
            VeldaneXApp::StartSessionCompare(BuiltSession(page));
    }
    if (m_startPage->IsNewSessionOptionShown())
        m_startPage->ShowNewSessionOption(false, false);
    return true;
}

void VeldaneXFrame::ForEachSessionFromLast(const std::function<void(vdMDIChildFrame&)>& visit) const
{
    wxAuiNotebook* nb = GetNotebook();
    for (size_t i = nb ? nb->GetPageCount() : 0; i-- > 0;)
        if (auto* page = dynamic_cast<vdSessionPage*>(nb->GetPage(i)))
            if (vdMDIChildFrame* s = page->GetSessionFrame(); s && s->GetSessionDetails())
                visit(*s);
}

vdMDIChildFrame* VeldaneXFrame::GetActiveSessionFrame() const
{
    auto* page = dynamic_cast<vdSessionPage*>(GetActiveSession());
    return page ? page->GetSessionFrame() : nullptr;
}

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
