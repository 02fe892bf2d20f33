// Saving sessions into the tree: top-level sessions, groups and sessions added to groups.
#include "session/ui/SessionTreeCtrl.h"

#include "foundation/text/HexCodec.h"
#include "foundation/ui/MessageBox.h"

wxTreeItemId vdxSessionTreeCtrl::AddGroup(const wxString& sName)
{
    RemovePlaceholder();
    const wxTreeItemId group = AppendGroupNode(sName);
    Changed();
    return group;
}

bool vdxSessionTreeCtrl::AddActiveSessionToExistingGroup(wxTreeItemId grpId, stSessionProp_Instances& stSessionObj,
                                                         const wchar_t* /*pwcsUUID*/,
                                                         const wchar_t* /*pwcsSessionName*/, wxString* psNewGUID,
                                                         bool bQuiet)
{
    if (GetNodeType(grpId) != kGroup)
        return false;
    if (static_cast<int>(GetChildrenCount(grpId, false)) >= kMaxSessionsInGroup) {
        if (!bQuiet)
            korta_util::VDxMessageBox(_("You have reached the maximum session count in Group - ") +
                                          GetItemText(grpId),
                                      _("Veldane"), wxOK | wxCENTRE);
        return false;
    }
    AppendSession(grpId, stSessionObj.strSessionProp);
    if (psNewGUID)
        *psNewGUID = SessionStringField(stSessionObj.strSessionProp, 1);
    Changed();
    return true;
}

wxTreeItemId vdxSessionTreeCtrl::AddAllSessionsToNewGroup(const std::list<stSessionProp_Instances>& sessionPropList)
{
    RemovePlaceholder();
    const wxTreeItemId group = AppendGroupNode(_("New Group"));
    for (const auto& prop : sessionPropList) {
        if (static_cast<int>(GetChildrenCount(group, false)) >= kMaxSessionsInGroup)
            break;
        AppendSession(group, prop.strSessionProp);
    }
    Changed();
    return group;
}

void vdxSessionTreeCtrl::SaveActiveSession(const wxString& strProp, wxString* psNewGUID)
{
    if (psNewGUID)
        psNewGUID->clear();
    if (strProp.empty())
        return;
    wxString uuid = SessionStringField(strProp, 1);
    wxString stored = strProp;
    if (uuid.empty()) {
        uuid = korta::GenerateUUID();
        stored = SessionStringWithUUID(strProp, uuid);
    }
    const wxTreeItemId root = GetRootItem();
    wxTreeItemIdValue cookie;
    for (wxTreeItemId child = GetFirstChild(root, cookie); child.IsOk(); child = GetNextChild(root, cookie)) {
        if (GetNodeType(child) == kSession && SessionStringField(GetNodeProp(child), 1) == uuid) {
            SetNodeProp(child, stored);
            SetItemText(child, SessionStringField(stored, 2));
            if (psNewGUID)
                *psNewGUID = uuid;
            Changed();
            return;
        }
    }
    RemovePlaceholder();
    AppendSession(root, stored);
    if (psNewGUID)
        *psNewGUID = uuid;
    Changed();
}
