// Renaming and deleting saved sessions and groups.
#include "session/ui/SessionTreeCtrl.h"

#include "session/OpenSession.h"
#include "session/SavedSessionsHost.h"

void vdxSessionTreeCtrl::RenameSessionNode(wxTreeItemId id, const wxString& sName)
{
    if (GetNodeType(id) != kSession)
        return;
    // Only the name field changes: the UUID may hold the old name's text, and the other fields are the
    // session as it was saved, not as it is open now.
    SetNodeProp(id, SessionStringWithName(GetNodeProp(id), sName));
    SetItemText(id, sName);
    const wxString uuid = SessionStringField(GetNodeProp(id), 1);
    if (!m_host || uuid.empty())
        return;
    for (int i = 0; i < m_host->GetSessionsCount(); ++i) {
        vdOpenSession* open = m_host->GetSessionAt(i);
        if (open && open->GetSessionUUID() == uuid) {
            open->SetSessionTitle(sName, true);
            break;
        }
    }
}

void vdxSessionTreeCtrl::UpdateTreeItemText(const wxString& strProp)
{
    const wxTreeItemId id = GetTreeItemIndex(strProp);
    if (!id.IsOk())
        return;
    const wxString name = SessionStringField(strProp, 2);
    SetItemText(id, name);
    if (!name.empty())
        RenameSessionNode(id, name);
    Changed();
}

void vdxSessionTreeCtrl::DeleteNode(wxTreeItemId id)
{
    if (!id.IsOk() || id == GetRootItem())
        return;
    Delete(id);
    AddPlaceholderWhenEmpty();
    Changed();
}

void vdxSessionTreeCtrl::DeleteAllItemsOnClose()
{
    m_NoSavedSessionID.Unset();
    if (GetRootItem().IsOk())
        DeleteChildren(GetRootItem());
}
