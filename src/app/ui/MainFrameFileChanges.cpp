// The main frame's side of files changed on disk: the active session checks its files when the program comes
// to the front and when its tab is chosen; the Git panes read the active repository's branches again.
#include "app/ui/MainFrameGitPanes.h"
#include "app/ui/VeldaneXFrame.h"
#include "foundation/services/AppServices.h"
#include "foundation/services/ProgramEvents.h"
#include "session/OpenSession.h"

void VeldaneXFrame::BindFileChangeHandlers()
{
    Bind(wxEVT_ACTIVATE, &VeldaneXFrame::OnActivate, this);
}

void VeldaneXFrame::OnActivate(wxActivateEvent& event)
{
    const vd::AppServices* app = vd::GetAppServices();
    if ((app && app->m_iDisableOnActivate.load() > 0) || IsVDxClosed())
        return;
    event.Skip();
    m_bActiveForCommands = event.GetActive();
    if (!event.GetActive())
        return;
    m_gitPanes->OnFrameActivated();
    vdOpenSession* session = GetActiveSession();
    if (!session || session->IsInProgress())
        return;
    // The question waits until the activation is through; a modal dialog inside it would steal the focus
    // back and forth.
    wxCommandEvent detect(vdxEVT_DETECT_FILE_CHANGE, -1);
    detect.SetClientData(session);
    GetEventHandler()->AddPendingEvent(detect);
}

void VeldaneXFrame::OnChangeFileDetection(wxCommandEvent& event)
{
    event.Skip();
    auto* wanted = static_cast<vdOpenSession*>(event.GetClientData());
    // The session may have closed since the event was queued: only one still open is asked.
    for (int i = 0; i < GetSessionsCount(); ++i)
        if (vdOpenSession* session = GetSessionAt(i); session && session == wanted && !session->m_bSessionClosed) {
            session->CheckActiveSessionDates();
            return;
        }
}
