// VeldaneXFrame: the frame's own window events: the session on top laid out again when the session area changes
// size, and the toggles between a text pane's text and its file as a web page.
#include "app/ui/MainFrameStatusBar.h"
#include "app/ui/MainFrameStartPage.h"
#include "app/ui/VeldaneXFrame.h"
#include "commands/CommandIds.h"
#include "foundation/compare/PaneNumbers.h"
#include "model/MainTextWrapper.h"
#include "session/SessionDetails.h"
#include "sessionframe/ui/MDIChildFrame.h"
#include "text/TextModes.h"

namespace {

const int kBrowserViewToggles[] = {ID_VIEW_TOGGLE_BROWSER_VIEW1, ID_VIEW_TOGGLE_BROWSER_VIEW2,
                                   ID_VIEW_TOGGLE_BROWSER_VIEW3};

int PaneOfToggle(int id)
{
    for (int pane = 1; pane <= 3; ++pane)
        if (kBrowserViewToggles[vd::ZeroBasedOf(pane)] == id)
            return pane;
    return 0;
}

} // namespace

void VeldaneXFrame::BindWindowEvents()
{
    GetClientWindow()->Bind(wxEVT_SIZE, &VeldaneXFrame::OnSizeClientWindow, this);
}

void VeldaneXFrame::OnSizeClientWindow(wxSizeEvent& event)
{
    event.Skip();
    OnSizeEvent(false, true);
}

void VeldaneXFrame::OnSizeEvent(bool bAppWndResize, bool bTestMax)
{
    if (bAppWndResize && m_startPage->IsNewSessionOptionShown())
        m_startPage->ShowNewSessionOption(true, true);
    // A resize comes as a burst of size events, some from laying the frame out itself: the start page and the
    // panes follow once, when it is through, and a maximised pane is maximised anew when any event of the burst
    // asked for it.
    m_bRelayoutTestsMax = m_bRelayoutTestsMax || bTestMax;
    m_bRelayoutChecksStartPage = m_bRelayoutChecksStartPage || !bAppWndResize;
    if (!m_bSessionRelayoutQueued) {
        m_bSessionRelayoutQueued = true;
        CallAfter([this] { RelayoutActiveSession(); });
    }
    m_statusBar->MoveStatusBarIcon();
    if (GetSessionsCount() == 0)
        Refresh();
}

void VeldaneXFrame::RelayoutActiveSession()
{
    const bool bTestMax = m_bRelayoutTestsMax;
    const bool checkStartPage = m_bRelayoutChecksStartPage;
    m_bSessionRelayoutQueued = false;
    m_bRelayoutTestsMax = false;
    m_bRelayoutChecksStartPage = false;
    if (IsVDxClosed())
        return;
    // The session area shows the start page exactly while no session is open; it is first offered by the delayed
    // step of start-up, not by the sizes the frame goes through before.
    const bool noSession = GetSessionsCount() == 0;
    if (checkStartPage && m_startPage->IsNewSessionOptionShown() != noSession &&
        (!noSession || m_startPage->GetStartPage()))
        m_startPage->ShowNewSessionOption(noSession, true);
    vdMDIChildFrame* session = GetActiveSessionFrame();
    if (!session || !session->GetSessionDetails())
        return;
    const int maximised = session->TextView().m_bPane1   ? 1
                          : session->TextView().m_bPane2 ? 2
                          : session->TextView().m_bPane3 ? 3
                                                         : 0;
    const SessionLayout wanted{session, session->GetSize(), bTestMax, session->GetCompareMode(), maximised,
                               session->GetVerticalMode()};
    // A layout with the maximised pane tested covers the plain one at the same size.
    SessionLayout covering = wanted;
    covering.testsMax = true;
    if (wanted == m_lastSessionLayout || covering == m_lastSessionLayout)
        return;
    const bool firstMet = m_sessionsMet.insert(session).second;
    m_lastSessionLayout = wanted;
    // A folder session keeps its panes side by side, so the orientation pass moves none of them, and its own
    // size event has already laid it out at the size it has. Met for the first time (just made, the frame just
    // shown), laying it out again would only repaint it; a session seen before was perhaps changed while it was
    // behind another and is laid out.
    if (firstMet && maximised == 0 && korta_util::IsDSModes(wanted.mode)) {
        m_lastSessionLayout = covering;
        return;
    }
    if (bTestMax) {
        // A maximised pane stays maximised at the new size; otherwise the panes share it as their layout says.
        if (session->TextView().m_bPane1 || session->TextView().m_bPane2 || session->TextView().m_bPane3)
            session->TextView().PaneSizes().MaximizeFrame(session->TextView().m_bPane2   ? 2
                                              : session->TextView().m_bPane3 ? 3
                                                                             : 1,
                                              false);
        else if (session->GetVerticalMode())
            session->ViewVertical(false, -1, true);
        else
            session->ViewHorizontal(false, -1, true);
        session->Layout();
        return;
    }
    session->Layout();
    session->UpdateTxtScrollBars(true);
}

bool VeldaneXFrame::UpdateBrowserView(bool& bChecked, int iTestFrame)
{
    bChecked = false;
    vdMDIChildFrame* session = GetActiveSessionFrame();
    return session && session->TextView().WebViews().TextBrowserViewState(iTestFrame, bChecked);
}

bool VeldaneXFrame::ToggleBrowserView(int iFrameNum)
{
    vdMDIChildFrame* session = GetActiveSessionFrame();
    return session && session->TextView().WebViews().ToggleTextBrowserView(iFrameNum) != 0;
}

void VeldaneXFrame::OnToggleBrowserView(wxCommandEvent& event) { ToggleBrowserView(PaneOfToggle(event.GetId())); }

void VeldaneXFrame::OnUpdateBrowserView(wxUpdateUIEvent& event)
{
    bool checked = false;
    event.Enable(UpdateBrowserView(checked, PaneOfToggle(event.GetId())));
    event.Check(checked);
}
