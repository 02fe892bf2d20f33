// The saved-sessions tree: its nodes, its stored form and the lookups over them.
#include "sessionframe/ui/SessionTreeCtrl.h"

#include <wx/intl.h>
#include <wx/wupdlock.h>

#include "config/Config.h"
#include "foundation/services/Prompt.h"
#include "session/SessionDetails.h"

// A session node keeps its stored form; a group's sessions are its children, so the two never disagree.
class vdxSessionTreeCtrl::NodeData : public wxTreeItemData {
public:
    explicit NodeData(int type, const wxString& prop = wxString()) : nodeType(type), strSessionProp(prop) {}
    int nodeType;
    wxString strSessionProp;
};

vdxSessionTreeCtrl::vdxSessionTreeCtrl(wxWindow* parent, int id, const wxPoint& pos, const wxSize& size, long style)
    : wxTreeCtrl(parent, id, pos, size, style)
{
    PrepareImageList();
    AddRoot("Root");
    Bind(wxEVT_RIGHT_DOWN, &vdxSessionTreeCtrl::OnRMouseDown, this);
    Bind(wxEVT_LEFT_DCLICK, &vdxSessionTreeCtrl::OnLeftDClick, this);
    Bind(wxEVT_MENU, &vdxSessionTreeCtrl::OnMenuCommand, this);
    Bind(wxEVT_TREE_END_LABEL_EDIT, &vdxSessionTreeCtrl::OnTreeLabelEndEdit, this);
    Bind(wxEVT_TREE_DELETE_ITEM, &vdxSessionTreeCtrl::OnDeleteItem, this);
}

vdxSessionTreeCtrl::~vdxSessionTreeCtrl()
{
    // The toolkit deletes the items after this object's members are gone.
    Unbind(wxEVT_TREE_DELETE_ITEM, &vdxSessionTreeCtrl::OnDeleteItem, this);
}

void vdxSessionTreeCtrl::OnDeleteItem(wxTreeEvent& event)
{
    event.Skip();
    const wxTreeItemId id = event.GetItem();
    if (id == m_RClickItemId)
        m_RClickItemId.Unset();
    if (id == m_NoSavedSessionID)
        m_NoSavedSessionID.Unset();
    for (wxTreeItemId& target : m_groupTargets)
        if (target == id)
            target.Unset();
}

vdxSessionTreeCtrl::NodeData* vdxSessionTreeCtrl::DataOf(wxTreeItemId id) const
{
    return id.IsOk() ? static_cast<NodeData*>(GetItemData(id)) : nullptr;
}

int vdxSessionTreeCtrl::GetNodeType(wxTreeItemId id) const
{
    const NodeData* data = DataOf(id);
    return data ? data->nodeType : kPlaceholder;
}

wxString vdxSessionTreeCtrl::GetNodeProp(wxTreeItemId id) const
{
    const NodeData* data = DataOf(id);
    return data && data->nodeType == kSession ? data->strSessionProp : wxString();
}

void vdxSessionTreeCtrl::RemovePlaceholder()
{
    if (m_NoSavedSessionID.IsOk())
        Delete(m_NoSavedSessionID); // the delete handler forgets it
}

void vdxSessionTreeCtrl::AddPlaceholderWhenEmpty()
{
    const wxTreeItemId root = GetRootItem();
    if (root.IsOk() && !m_NoSavedSessionID.IsOk() && GetChildrenCount(root, false) == 0)
        m_NoSavedSessionID = AppendItem(root, _("No saved sessions"), -1, -1, new NodeData(kPlaceholder));
}

bool vdxSessionTreeCtrl::Changed()
{
    if (!m_bStoreEachChange)
        return true;
    // Written through the store at once, so a crash later keeps what the user saved.
    vdConfig* config = vdConfig::Instance();
    const wxArrayString list = GetSessionListStringArray();
    config->SetSessionProperty(list);
    // A failure of the main file is told below, as what it means for the list.
    config->Flush(false);
    if (config->MainFileWritten()) {
        // The list is on disk; the volatile file's failure costs it nothing and is told as any other write's.
        config->TellWriteFailure();
        m_storedList = list;
        // What an earlier failed change added is on disk now too: nothing is left to undo.
        m_bRestorePending = false;
        return true;
    }
    // A list that only lives in memory would be gone at exit without a word: the tree shows what is on disk.
    config->SetSessionProperty(m_storedList);
    m_restoreWhy = config->WriteFailure();
    if (!m_bRestorePending) {
        m_bRestorePending = true;
        CallAfter([this] { ShowStoredList(); });
    }
    return false;
}

void vdxSessionTreeCtrl::ShowStoredList()
{
    // A later change that reached the disk cancelled the undo; an undo queued before that one finds nothing to do.
    if (!m_bRestorePending)
        return;
    m_bRestorePending = false;
    {
        const wxWindowUpdateLocker still(this);
        DeleteChildren(GetRootItem());
        m_NoSavedSessionID.Unset();
        PopulateTreeFromArrString(m_storedList);
    }
    vd::GetPrompt().MessageBox(
        (_("The session list could not be saved; it shows the sessions saved before.") + "\n" + m_restoreWhy).ToStdWstring(),
        _("Veldane").ToStdWstring(), wxOK | wxICON_ERROR);
}

void vdxSessionTreeCtrl::PopulateTreeFromArrString(wxArrayString arr)
{
    m_storedList = arr;
    const wxTreeItemId root = GetRootItem();
    if (arr.empty()) {
        AddPlaceholderWhenEmpty();
        return;
    }
    for (const wxString& text : arr) {
        const stSavedListItem item = ReadSavedListItem(text);
        if (item.bGroup)
            AddGroupNode(item.sName, item.sessions);
        else
            AppendSession(root, text);
    }
}

void vdxSessionTreeCtrl::AddGroupNode(const wxString& strName, const std::vector<wxString>& sessions)
{
    RemovePlaceholder();
    const wxTreeItemId group = AppendGroupNode(strName);
    for (const wxString& s : sessions)
        AppendSession(group, s);
}

wxTreeItemId vdxSessionTreeCtrl::AppendGroupNode(const wxString& strName)
{
    return AppendItem(GetRootItem(), strName, kGroupImage, -1, new NodeData(kGroup));
}

wxTreeItemId vdxSessionTreeCtrl::InsertGroupNode(wxTreeItemId previous, const wxString& strName)
{
    auto* data = new NodeData(kGroup);
    if (!previous.IsOk())
        return PrependItem(GetRootItem(), strName, kGroupImage, -1, data);
    return InsertItem(GetRootItem(), previous, strName, kGroupImage, -1, data);
}

wxTreeItemId vdxSessionTreeCtrl::AppendSession(wxTreeItemId parent, const wxString& strProp)
{
    return InsertSession(parent, parent, strProp);
}

wxTreeItemId vdxSessionTreeCtrl::InsertSession(wxTreeItemId parent, wxTreeItemId previous, const wxString& strProp)
{
    const wxString label = SessionStringField(strProp, 2);
    auto* data = new NodeData(kSession, strProp);
    const int image = GetImageListIndex(strProp);
    if (previous == parent)
        return AppendItem(parent, label, image, -1, data);
    if (!previous.IsOk())
        return PrependItem(parent, label, image, -1, data);
    return InsertItem(parent, previous, label, image, -1, data);
}

void vdxSessionTreeCtrl::SetNodeProp(wxTreeItemId id, const wxString& strProp)
{
    if (NodeData* data = DataOf(id); data && data->nodeType == kSession)
        data->strSessionProp = strProp;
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
    if (data->nodeType == kSession)
        return data->strSessionProp;
    if (data->nodeType != kGroup)
        return wxString();
    std::vector<wxString> sessions;
    for (const stSessionProp_Instances& s : GroupSessions(treeId))
        sessions.push_back(s.strSessionProp);
    return WriteSavedListGroup(GetItemText(treeId), sessions);
}

std::list<stSessionProp_Instances> vdxSessionTreeCtrl::GroupSessions(wxTreeItemId grpId) const
{
    std::list<stSessionProp_Instances> out;
    if (GetNodeType(grpId) != kGroup)
        return out;
    wxTreeItemIdValue cookie;
    for (wxTreeItemId child = GetFirstChild(grpId, cookie); child.IsOk(); child = GetNextChild(grpId, cookie))
        if (GetNodeType(child) == kSession)
            out.push_back(stSessionProp_Instances{GetNodeProp(child), wxString(), wxString()});
    return out;
}

wxTreeItemId vdxSessionTreeCtrl::GetTreeItemIndex(const wxString& strProp) const
{
    return FindSessionByUUID(SessionStringField(strProp, 1));
}

wxTreeItemId vdxSessionTreeCtrl::FindSessionByUUID(const wxString& uuid) const
{
    const wxTreeItemId root = GetRootItem();
    if (uuid.empty() || !root.IsOk())
        return wxTreeItemId();
    const auto matches = [&](wxTreeItemId id) {
        return GetNodeType(id) == kSession && SessionStringField(GetNodeProp(id), 1) == uuid;
    };
    wxTreeItemIdValue cookie;
    for (wxTreeItemId child = GetFirstChild(root, cookie); child.IsOk(); child = GetNextChild(root, cookie))
        if (matches(child))
            return child;
    for (wxTreeItemId child = GetFirstChild(root, cookie); child.IsOk(); child = GetNextChild(root, cookie)) {
        if (GetNodeType(child) != kGroup)
            continue;
        wxTreeItemIdValue inner;
        for (wxTreeItemId s = GetFirstChild(child, inner); s.IsOk(); s = GetNextChild(child, inner))
            if (matches(s))
                return s;
    }
    return wxTreeItemId();
}

wxTreeItemId vdxSessionTreeCtrl::GetLastGroupNamed(const wxString& sName) const
{
    const wxTreeItemId root = GetRootItem();
    if (!root.IsOk() || GetChildrenCount(root, false) == 0)
        return wxTreeItemId();
    const wxTreeItemId last = GetLastChild(root);
    if (GetNodeType(last) == kGroup && GetItemText(last) == sName)
        return last;
    return wxTreeItemId();
}

bool vdxSessionTreeCtrl::SessionsNamed(const wxString& sName, std::list<stSessionProp_Instances>& sessions,
                                       bool* pGroup) const
{
    sessions.clear();
    if (pGroup)
        *pGroup = false;
    const wxTreeItemId root = GetRootItem();
    if (!root.IsOk())
        return false;
    const auto named = [&sName](const wxString& prop) {
        std::wstring name;
        vdSessionDetails::GetSessionType(prop.ToStdWstring(), &name);
        return wxString(name).IsSameAs(sName, false);
    };
    wxTreeItemIdValue cookie;
    for (wxTreeItemId child = GetFirstChild(root, cookie); child.IsOk(); child = GetNextChild(root, cookie)) {
        const int type = GetNodeType(child);
        if (type == kGroup) {
            const std::list<stSessionProp_Instances> members = GroupSessions(child);
            if (GetItemText(child).IsSameAs(sName, false)) {
                sessions = members;
                if (pGroup)
                    *pGroup = true;
                return true;
            }
            for (const stSessionProp_Instances& member : members) {
                if (named(member.strSessionProp)) {
                    sessions.push_back(member);
                    return true;
                }
            }
        } else if (type == kSession && named(GetNodeProp(child))) {
            sessions.push_back(stSessionProp_Instances{GetNodeProp(child), wxString(), wxString()});
            return true;
        }
    }
    return false;
}
