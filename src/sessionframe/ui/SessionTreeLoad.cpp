// Loading saved sessions from the tree: a double click, a group, the selection.
#include "sessionframe/ui/SessionTreeCtrl.h"

#include "foundation/ui/MessageBox.h"
#include "session/SavedSessionsHost.h"

bool vdxSessionTreeCtrl::NotebookFull() const
{
    return !m_host || m_host->GetSessionsCount() >= kMaxLoadedSessions;
}

void vdxSessionTreeCtrl::ShowLimitMessage() const
{
    korta_util::VDxMessageBox(_("You have reached the maximum session count."), _("Veldane"), wxOK | wxCENTRE);
}

bool vdxSessionTreeCtrl::LoadSession(const wxString& wStrProp)
{
    wxString strProp = wStrProp;
    const bool fromNode = strProp.empty();
    if (fromNode) {
        if (GetNodeType(m_RClickItemId) != kSession)
            return false;
        strProp = GetNodeProp(m_RClickItemId);
    }
    if (strProp.empty() || NotebookFull())
        return false;
    wxString loaded;
    // A session opened from its node compares as its own start-up would; sessions loaded by the list (a group,
    // the selection) wait for Go, each compare not holding up the next load.
    if (!m_host->LoadSavedSession(strProp, &loaded, fromNode))
        return false;
    // The saved session follows the UUID of the session now open from it.
    if (fromNode && !loaded.empty() && loaded != strProp) {
        SetNodeProp(m_RClickItemId, loaded);
        Changed();
    }
    return true;
}

void vdxSessionTreeCtrl::OnLeftDClick(wxMouseEvent& event)
{
    // The tree expands and collapses on a double click as well.
    event.Skip();
    int flags = 0;
    m_RClickItemId = HitTest(event.GetPosition(), flags);
    wxArrayTreeItemIds selected;
    if (GetSelections(selected) != 1 || GetNodeType(m_RClickItemId) != kSession)
        return;
    if (NotebookFull()) {
        ShowLimitMessage();
        return;
    }
    LoadSession(wxString());
}

void vdxSessionTreeCtrl::LoadSessionsFromList(const std::list<stSessionProp_Instances>& listSessions)
{
    for (const stSessionProp_Instances& session : listSessions) {
        if (NotebookFull()) {
            ShowLimitMessage();
            return;
        }
        LoadSession(session.strSessionProp);
    }
}

bool vdxSessionTreeCtrl::OfferToCloseAll()
{
    if (!m_host || m_host->GetSessionsCount() == 0)
        return true;
    const int answer = korta_util::VDxMessageBox(_("Do you wish to close all active sessions?"), _("Veldane"),
                                                 wxYES_NO | wxCANCEL | wxICON_INFORMATION);
    if (answer == wxCANCEL)
        return false;
    // Sessions close as the close command closes them: their save prompts are asked and running work is
    // stopped first; a session the user keeps open stops the load.
    return answer != wxYES || m_host->CloseAllSessionsForLoad();
}

void vdxSessionTreeCtrl::LoadSessionGroup()
{
    if (GetNodeType(m_RClickItemId) != kGroup || !OfferToCloseAll())
        return;
    LoadSessionsFromList(GroupSessions(m_RClickItemId));
}

void vdxSessionTreeCtrl::LoadSelectedItems()
{
    wxArrayTreeItemIds selected;
    GetSelections(selected);
    std::list<stSessionProp_Instances> sessions;
    for (const wxTreeItemId id : selected) {
        if (GetNodeType(id) == kGroup)
            sessions.splice(sessions.end(), GroupSessions(id));
        else if (GetNodeType(id) == kSession)
            sessions.push_back(stSessionProp_Instances{GetNodeProp(id), wxString(), wxString()});
    }
    if (sessions.empty() || !OfferToCloseAll())
        return;
    LoadSessionsFromList(sessions);
}
