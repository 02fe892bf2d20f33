// Saving sessions into the tree: top-level sessions, groups and sessions added to groups.
#include "sessionframe/ui/SessionTreeCtrl.h"

#include <wx/datetime.h>

#include "foundation/text/HexCodec.h"
#include "foundation/ui/MessageBox.h"

wxString vdxSessionTreeCtrl::WithUnsavedUUID(const wxString& strProp, const wxString& sKey,
                                             wxString* psNewGUID) const
{
    if (sKey.empty() || !FindSessionByUUID(sKey).IsOk())
        return strProp;
    const wxString fresh = korta::GenerateUUID();
    wxString renumbered = strProp;
    renumbered.Replace(sKey, fresh);
    if (psNewGUID)
        *psNewGUID = fresh;
    return renumbered;
}

bool vdxSessionTreeCtrl::GroupIsFull(wxTreeItemId grpId, bool bQuiet) const
{
    if (static_cast<int>(GetChildrenCount(grpId, false)) < kMaxSessionsInGroup)
        return false;
    if (!bQuiet)
        korta_util::VDxMessageBox(_("You have reached the maximum session count in Group - ") + GetItemText(grpId),
                                  _("Veldane"), wxOK | wxCENTRE);
    return true;
}

void vdxSessionTreeCtrl::StartLabelEdit(wxTreeItemId id)
{
    // Nobody could type into an editor of a tree that is not on screen.
    if (id.IsOk() && IsShownOnScreen())
        EditLabel(id);
}

wxTreeItemId vdxSessionTreeCtrl::AddGroup(const wxString& sName)
{
    RemovePlaceholder();
    const wxTreeItemId group = AppendGroupNode(sName);
    Changed();
    return group;
}

wxTreeItemId vdxSessionTreeCtrl::PlaceNewGroup()
{
    RemovePlaceholder();
    const wxString name = wxDateTime::Now().Format("%c");
    const wxTreeItemId root = GetRootItem();
    const wxTreeItemId last = GetChildrenCount(root, false) > 0 ? GetLastChild(root) : wxTreeItemId();
    if (!last.IsOk() || GetItemText(last) != _("Last Sessions"))
        return AppendGroupNode(name);
    // "Last Sessions" stays the last node.
    return InsertGroupNode(GetPrevSibling(last), name);
}

wxTreeItemId vdxSessionTreeCtrl::AddNewGroup()
{
    const wxTreeItemId group = PlaceNewGroup();
    Changed();
    StartLabelEdit(group);
    return group;
}

wxTreeItemId vdxSessionTreeCtrl::AddActiveSessionToNewGroup(const wxString& strProp, wxString* psNewGUID)
{
    if (strProp.empty())
        return wxTreeItemId();
    const wxTreeItemId group = PlaceNewGroup();
    AppendSession(group, WithUnsavedUUID(strProp, SessionStringField(strProp, 1), psNewGUID));
    Expand(group);
    if (!Changed()) {
        if (psNewGUID)
            psNewGUID->clear();
        return group;
    }
    StartLabelEdit(group);
    return group;
}

wxTreeItemId vdxSessionTreeCtrl::AddAllSessionsToNewGroup(const std::list<stSessionProp_Instances>& sessionPropList)
{
    if (sessionPropList.empty())
        return wxTreeItemId();
    const wxTreeItemId group = PlaceNewGroup();
    for (const auto& prop : sessionPropList)
        AppendSession(group, prop.strSessionProp);
    Expand(group);
    Changed();
    StartLabelEdit(group);
    return group;
}

namespace {
// A saved session copied under a fresh UUID, in every place its old one stood.
wxString RenumberedCopy(const wxString& source)
{
    wxString copy = source;
    if (const wxString uuid = SessionStringField(source, 1); !uuid.empty())
        copy.Replace(uuid, wxString(korta::GenerateUUID()));
    return copy;
}
} // namespace

wxTreeItemId vdxSessionTreeCtrl::AddSessionToNewGroup(wxTreeItemId idSessionToBeAdded)
{
    const wxString source = GetNodeProp(idSessionToBeAdded);
    if (GetNodeType(idSessionToBeAdded) != kSession)
        return wxTreeItemId();
    const wxTreeItemId group = PlaceNewGroup();
    AppendSession(group, RenumberedCopy(source));
    Expand(group);
    Changed();
    StartLabelEdit(group);
    return group;
}

bool vdxSessionTreeCtrl::AddActiveSessionToExistingGroup(wxTreeItemId grpId, stSessionProp_Instances& stSessionObj,
                                                         const wchar_t* pwcsUUID, const wchar_t* pwcsSessionName,
                                                         wxString* psNewGUID, bool bQuiet)
{
    if (GetNodeType(grpId) != kGroup || GroupIsFull(grpId, bQuiet))
        return false;
    if (stSessionObj.strSessionProp.empty() || !pwcsUUID || !pwcsSessionName)
        return false;
    stSessionObj.strSessionProp = WithUnsavedUUID(stSessionObj.strSessionProp, pwcsUUID, psNewGUID);
    AppendSession(grpId, stSessionObj.strSessionProp);
    if (!Changed() && psNewGUID)
        psNewGUID->clear();
    return true;
}

void vdxSessionTreeCtrl::AddAllSessions(const std::list<stSessionProp_Instances>& sessionPropList)
{
    if (sessionPropList.empty() || GetNodeType(m_RClickItemId) != kGroup || GroupIsFull(m_RClickItemId, false))
        return;
    for (const stSessionProp_Instances& record : sessionPropList) {
        stSessionProp_Instances copy = record;
        if (!AddActiveSessionToExistingGroup(m_RClickItemId, copy, record.strSessionUUID.wc_str(),
                                             record.strSessionName.wc_str(), nullptr))
            break;
    }
}

bool vdxSessionTreeCtrl::CopySessionToGroup(wxTreeItemId grpId)
{
    const wxString source = GetNodeProp(m_RClickItemId);
    if (GetNodeType(m_RClickItemId) != kSession || GetNodeType(grpId) != kGroup || GroupIsFull(grpId, false))
        return false;
    AppendSession(grpId, RenumberedCopy(source));
    Changed();
    return true;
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
    } else {
        // A session opened from the tree and saved again is a new entry: the saved one keeps its name and
        // settings (an opened session takes its files' names as its own, and runs by name must still find it).
        stored = WithUnsavedUUID(strProp, uuid, nullptr);
        uuid = SessionStringField(stored, 1);
    }
    const wxTreeItemId root = GetRootItem();
    wxTreeItemIdValue cookie;
    wxTreeItemId lastSession;
    for (wxTreeItemId child = GetFirstChild(root, cookie); child.IsOk(); child = GetNextChild(root, cookie))
        if (GetNodeType(child) == kSession)
            lastSession = child;
    RemovePlaceholder();
    // New sessions follow the last saved top-level session, before the groups after it.
    InsertSession(root, lastSession, stored);
    // An open session takes the UUID of its saved entry only once that entry is on disk.
    if (Changed() && psNewGUID)
        *psNewGUID = uuid;
}
