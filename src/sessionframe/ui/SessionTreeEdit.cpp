// Renaming and deleting saved sessions and groups.
#include "sessionframe/ui/SessionTreeCtrl.h"

#include <algorithm>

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

void vdxSessionTreeCtrl::OnTreeLabelEndEdit(wxTreeEvent& event)
{
    const wxString name = event.GetLabel();
    const wxTreeItemId id = event.GetItem();
    // A cancelled edit reports an empty text; an empty name is refused either way.
    if (event.IsEditCancelled() || name.empty() || !id.IsOk()) {
        event.Veto();
        return;
    }
    if (GetNodeType(id) == kSession)
        RenameSessionNode(id, name);
    else
        SetItemText(id, name); // a group's name is its label
    Changed();
}

void vdxSessionTreeCtrl::DeleteItems()
{
    wxArrayTreeItemIds selected;
    GetSelections(selected);
    std::vector<wxTreeItemId> doomed;
    for (const wxTreeItemId id : selected)
        if (GetNodeType(id) != kPlaceholder)
            doomed.push_back(id);
    // A session whose group goes too is deleted with the group, whatever the order of selection.
    const auto groupGoes = [&](const wxTreeItemId& id) {
        const wxTreeItemId parent = GetItemParent(id);
        return parent != GetRootItem() && std::find(doomed.begin(), doomed.end(), parent) != doomed.end();
    };
    std::vector<wxTreeItemId> order;
    for (const wxTreeItemId& id : doomed)
        if (!groupGoes(id))
            order.push_back(id);
    if (order.empty())
        return;
    for (const wxTreeItemId& id : order) {
        const wxTreeItemId parent = GetItemParent(id);
        Delete(id);
        if (parent != GetRootItem() && GetChildrenCount(parent, false) == 0)
            SetItemHasChildren(parent, false);
    }
    AddPlaceholderWhenEmpty();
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
    m_RClickItemId.Unset();
    if (GetRootItem().IsOk())
        DeleteChildren(GetRootItem());
}
