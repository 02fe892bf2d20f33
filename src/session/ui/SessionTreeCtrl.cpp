// The saved-sessions tree: its stored form, groups and the sessions added to them.
#include "session/ui/SessionTreeCtrl.h"

#include "foundation/text/HexCodec.h"
#include "foundation/ui/MessageBox.h"
#include "session/SessionDetails.h"

namespace {
constexpr int kNodePlaceholder = -1;
constexpr int kNodeGroup = 0;
constexpr int kNodeSession = 1;
constexpr int kGroupImage = 8;

// Splits at "^" and drops trailing empty parts.
wxArrayString SplitSessions(const wxString& s)
{
    wxArrayString parts = wxSplit(s, '^', '\0');
    while (!parts.empty() && parts.back().empty())
        parts.pop_back();
    return parts;
}
} // namespace

class vdxSessionTreeCtrl::NodeData : public wxTreeItemData {
public:
    explicit NodeData(int type) : nodeType(type) {}
    int nodeType;
    stSessionProp_Instances session;           // sessions
    std::list<stSessionProp_Instances> members; // groups
};

vdxSessionTreeCtrl::vdxSessionTreeCtrl(wxWindow* parent, int id, const wxPoint& pos, const wxSize& size, long style)
    : wxTreeCtrl(parent, id, pos, size, style)
{
    AddRoot("Root");
}

vdxSessionTreeCtrl::NodeData* vdxSessionTreeCtrl::DataOf(wxTreeItemId id) const
{
    return id.IsOk() ? static_cast<NodeData*>(GetItemData(id)) : nullptr;
}

void vdxSessionTreeCtrl::RemovePlaceholder()
{
    if (m_NoSavedSessionID.IsOk()) {
        Delete(m_NoSavedSessionID);
        m_NoSavedSessionID.Unset();
    }
}

void vdxSessionTreeCtrl::PopulateTreeFromArrString(wxArrayString arr)
{
    const wxTreeItemId root = GetRootItem();
    if (arr.empty()) {
        m_NoSavedSessionID = AppendItem(root, _("No saved sessions"), -1, -1, new NodeData(kNodePlaceholder));
        return;
    }
    for (const wxString& item : arr) {
        if (item.Contains("^"))
            AddGroupNode(item.BeforeFirst('^'), item);
        else if (!item.Contains(";"))
            AppendItem(root, item, kGroupImage, -1, new NodeData(kNodeGroup));
        else
            AppendSession(root, stSessionProp_Instances{item, wxString(), wxString()});
    }
}

void vdxSessionTreeCtrl::AddGroupNode(const wxString& strName, const wxString& strSessionsString)
{
    RemovePlaceholder();
    auto* data = new NodeData(kNodeGroup);
    const wxTreeItemId group = AppendItem(GetRootItem(), strName, kGroupImage, -1, data);
    const wxArrayString parts = SplitSessions(strSessionsString);
    for (size_t i = 1; i < parts.size(); ++i) {
        stSessionProp_Instances prop{parts[i], wxString(), wxString()};
        data->members.push_back(prop);
        AppendSession(group, prop);
    }
}

wxTreeItemId vdxSessionTreeCtrl::AppendSession(wxTreeItemId parent, const stSessionProp_Instances& prop)
{
    auto* data = new NodeData(kNodeSession);
    data->session = prop;
    return AppendItem(parent, SessionStringField(prop.strSessionProp, 2), -1, -1, data);
}

wxArrayString vdxSessionTreeCtrl::GetSessionListStringArray() const
{
    wxArrayString out;
    const wxTreeItemId root = GetRootItem();
    if (!root.IsOk())
        return out;
    wxTreeItemIdValue cookie;
    for (wxTreeItemId child = GetFirstChild(root, cookie); child.IsOk(); child = GetNextChild(root, cookie)) {
        const wxString text = GetStringFromNode(child);
        if (!text.empty())
            out.push_back(text);
    }
    return out;
}

wxString vdxSessionTreeCtrl::GetStringFromNode(wxTreeItemId treeId) const
{
    const NodeData* data = DataOf(treeId);
    if (!data)
        return wxString();
    if (data->nodeType == kNodeSession)
        return data->session.strSessionProp;
    if (data->nodeType != kNodeGroup)
        return wxString();
    wxString text = GetItemText(treeId);
    for (const auto& m : data->members)
        text << "^" << m.strSessionProp;
    return text;
}

wxTreeItemId vdxSessionTreeCtrl::AddGroup(const wxString& sName)
{
    RemovePlaceholder();
    return AppendItem(GetRootItem(), sName, 7, -1, new NodeData(kNodeGroup));
}

wxTreeItemId vdxSessionTreeCtrl::GetLastGroupNamed(const wxString& sName) const
{
    const wxTreeItemId root = GetRootItem();
    if (!root.IsOk() || GetChildrenCount(root, false) == 0)
        return wxTreeItemId();
    const wxTreeItemId last = GetLastChild(root);
    const NodeData* data = DataOf(last);
    if (data && data->nodeType == kNodeGroup && GetItemText(last) == sName)
        return last;
    return wxTreeItemId();
}

bool vdxSessionTreeCtrl::AddActiveSessionToExistingGroup(wxTreeItemId grpId, stSessionProp_Instances& stSessionObj,
                                                         const wchar_t* pwcsUUID, const wchar_t* pwcsSessionName,
                                                         wxString* psNewGUID, bool bQuiet)
{
    NodeData* group = DataOf(grpId);
    if (!group || group->nodeType != kNodeGroup)
        return false;
    if (static_cast<int>(group->members.size()) >= kMaxSessionsInGroup) {
        if (!bQuiet)
            korta_util::VDxMessageBox(_("You have reached the maximum session count in Group - ") +
                                          GetItemText(grpId),
                                      _("Veldane"), wxOK | wxCENTRE);
        return false;
    }
    stSessionObj.strSessionUUID = pwcsUUID ? pwcsUUID : L"";
    stSessionObj.strSessionName = pwcsSessionName ? pwcsSessionName : L"";
    group->members.push_back(stSessionObj);
    AppendSession(grpId, stSessionObj);
    if (psNewGUID)
        *psNewGUID = SessionStringField(stSessionObj.strSessionProp, 1);
    return true;
}

wxTreeItemId vdxSessionTreeCtrl::AddAllSessionsToNewGroup(const std::list<stSessionProp_Instances>& sessionPropList)
{
    const wxTreeItemId group = AddGroup(_("New Group"));
    NodeData* data = DataOf(group);
    for (const auto& prop : sessionPropList) {
        if (static_cast<int>(data->members.size()) >= kMaxSessionsInGroup)
            break;
        data->members.push_back(prop);
        AppendSession(group, prop);
    }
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
        stored = uuid + strProp;
    }
    const wxTreeItemId root = GetRootItem();
    wxTreeItemIdValue cookie;
    for (wxTreeItemId child = GetFirstChild(root, cookie); child.IsOk(); child = GetNextChild(root, cookie)) {
        NodeData* data = DataOf(child);
        if (data && data->nodeType == kNodeSession && SessionStringField(data->session.strSessionProp, 1) == uuid) {
            data->session.strSessionProp = stored;
            SetItemText(child, SessionStringField(stored, 2));
            if (psNewGUID)
                *psNewGUID = uuid;
            return;
        }
    }
    RemovePlaceholder();
    AppendSession(root, stSessionProp_Instances{stored, uuid, SessionStringField(stored, 2)});
    if (psNewGUID)
        *psNewGUID = uuid;
}

void vdxSessionTreeCtrl::UpdateTreeItemText(const wxString& strProp)
{
    const wxString uuid = SessionStringField(strProp, 1);
    if (uuid.empty())
        return;
    const wxTreeItemId root = GetRootItem();
    wxTreeItemIdValue cookie;
    for (wxTreeItemId child = GetFirstChild(root, cookie); child.IsOk(); child = GetNextChild(root, cookie)) {
        NodeData* data = DataOf(child);
        if (data && data->nodeType == kNodeSession && SessionStringField(data->session.strSessionProp, 1) == uuid)
            SetItemText(child, SessionStringField(strProp, 2));
    }
}

void vdxSessionTreeCtrl::DeleteNode(wxTreeItemId id)
{
    if (id.IsOk() && id != GetRootItem())
        Delete(id);
}

void vdxSessionTreeCtrl::DeleteAllItemsOnClose()
{
    m_NoSavedSessionID.Unset();
    if (GetRootItem().IsOk())
        DeleteChildren(GetRootItem());
}

std::list<stSessionProp_Instances> vdxSessionTreeCtrl::GroupSessions(wxTreeItemId grpId) const
{
    const NodeData* data = DataOf(grpId);
    return data && data->nodeType == kNodeGroup ? data->members : std::list<stSessionProp_Instances>();
}

bool vdxSessionTreeCtrl::SessionsNamed(const wxString& sName, std::list<stSessionProp_Instances>& sessions) const
{
    sessions.clear();
    const wxTreeItemId root = GetRootItem();
    if (!root.IsOk())
        return false;
    const auto named = [&sName](const stSessionProp_Instances& prop) {
        std::wstring name;
        vdSessionDetails::GetSessionType(prop.strSessionProp.ToStdWstring(), &name);
        return wxString(name).IsSameAs(sName, false);
    };
    wxTreeItemIdValue cookie;
    for (wxTreeItemId child = GetFirstChild(root, cookie); child.IsOk(); child = GetNextChild(root, cookie)) {
        const NodeData* data = DataOf(child);
        if (!data)
            continue;
        if (data->nodeType == kNodeGroup) {
            if (GetItemText(child).IsSameAs(sName, false)) {
                sessions = data->members;
                return true;
            }
            for (const stSessionProp_Instances& member : data->members) {
                if (named(member)) {
                    sessions.push_back(member);
                    return true;
                }
            }
        } else if (data->nodeType == kNodeSession && named(data->session)) {
            sessions.push_back(data->session);
            return true;
        }
    }
    return false;
}
