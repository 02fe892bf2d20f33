// The context menu of the saved-sessions tree and the commands it carries out.
#include "sessionframe/ui/SessionTreeCtrl.h"

#include <wx/menu.h>

#include "session/OpenSession.h"
#include "session/SavedSessionsHost.h"

// Works in order of precedence: a selection of several nodes gets the selection menu whatever was
// hit, then a session or a group gets its own menu, and a click on empty space gets the menu for
// adding groups and sessions. It also leaves behind the state that OnMenuCommand reads later: the
// clicked node, the selection and the group targets.
wxMenu* vdxSessionTreeCtrl::BuildContextMenu(const wxPoint& pt)
{
    int flags = 0;
    // Kept in the member because the load, rename, copy and properties commands act on this node
    // after the menu closes. It is invalid when the click hits no node.
    m_RClickItemId = HitTest(pt, flags);
    if (m_RClickItemId.IsOk() && GetNodeType(m_RClickItemId) == kPlaceholder)
        return nullptr;
    // The two lists run in parallel and are refilled together below, so an index from an earlier
    // menu can't reach an old group.
    m_groupNames.clear();
    m_groupTargets.clear();
    wxArrayTreeItemIds selected;
    // Counted before the clicked node is selected. With A selected and a click on B, n is 1, so A
    // is dropped and B's own menu appears; with A and B selected and a click on C, n is 2, all
    // three end up selected and the selection menu appears.
    const size_t n = GetSelections(selected);
    if (m_RClickItemId.IsOk()) {
        // A click on one more node adds it to a selection of several; otherwise it is the selection.
        if (n < 2)
            UnselectAll();
        SelectItem(m_RClickItemId);
    }
    auto* menu = new wxMenu;
    if (n >= 2) {
        menu->Append(kLoadSelected, _("Load Selected Items"));
        menu->Append(kDeleteSelected, _("Delete Selected Items"));
        return menu;
    }
    const int type = GetNodeType(m_RClickItemId);
    if (m_RClickItemId.IsOk() && type == kSession) {
        menu->Append(kLoadSession, _("Load Session"));
        menu->Append(kRenameSession, _("Rename Session"));
        menu->AppendSeparator();
        // Every group but the session's own can take a copy of it.
        const wxTreeItemId own = GetItemParent(m_RClickItemId);
        wxTreeItemIdValue cookie;
        // Walks the first level only. For a top-level session `own` is the root, which equals no
        // group, so every group listed there is offered.
        for (wxTreeItemId g = GetFirstChild(GetRootItem(), cookie); g.IsOk(); g = GetNextChild(GetRootItem(), cookie)) {
            if (GetNodeType(g) == kGroup && g != own) {
                m_groupTargets.push_back(g);
                m_groupNames.push_back(GetItemText(g));
            }
        }
        if (!m_groupTargets.empty()) {
            auto* groups = new wxMenu;
            // The id carries the position in m_groupTargets: the third group gets 200 + 2 = 202,
            // and OnMenuCommand subtracts 200 to find index 2 again.
            for (size_t i = 0; i < m_groupNames.size(); ++i)
                groups->Append(kFirstGroupCommand + static_cast<int>(i), m_groupNames[i]);
            menu->AppendSubMenu(groups, _("Add To Group"));
        }
        menu->Append(kAddToNewGroup, _("Add to New Group"));
        menu->AppendSeparator();
        menu->Append(kSessionProperties, _("Session Properties..."));
        menu->AppendSeparator();
        menu->Append(kDeleteSession, _("Delete Session"));
        return menu;
    }
    if (m_RClickItemId.IsOk() && type == kGroup) {
        menu->Append(kLoadGroup, _("Load Session Group"));
        menu->Append(kRenameGroup, _("Rename Session Group"));
        menu->AppendSeparator();
        menu->Append(kAddActiveToGroup, _("Add Active Session"));
        menu->Append(kAddAllToGroup, _("Add All Sessions"));
        menu->AppendSeparator();
        menu->Append(kDeleteGroup, _("Delete Session Group"));
        return menu;
    }
    menu->Append(kAddNewGroup, _("Add New Group"));
    // Without an open session there is nothing to add, so these entries are left out, as is the
    // save entry at the end.
    if (m_host && m_host->GetActiveSession()) {
        menu->Append(kAddActiveToNewGroup, _("Add active Session to new Group"));
        menu->Append(kAddAllToNewGroup, _("Add All Sessions to new Group"));
        menu->AppendSeparator();
    }
    auto* kinds = new wxMenu;
    kinds->Append(kNewTextSession, _("Text Session"));
    kinds->AppendSeparator();
    kinds->Append(kNewBinaryFastSession, _("Binary Fast Session"));
    kinds->Append(kNewBinarySmartSession, _("Binary Smart Session"));
    kinds->AppendSeparator();
    kinds->Append(kNewFolderSession, _("Folder Session"));
    kinds->AppendSeparator();
    kinds->Append(kNewTableSession, _("Table Session"));
    menu->AppendSubMenu(kinds, _("Add New Session"));
    menu->AppendSeparator();
    if (m_host && m_host->GetActiveSession())
        menu->Append(kSaveActive, _("Save Active Session"));
    return menu;
}

void vdxSessionTreeCtrl::OnRMouseDown(wxMouseEvent& event)
{
    // Consumed: the menu decides the selection, not the toolkit's own right-click handling.
    wxMenu* menu = BuildContextMenu(event.GetPosition());
    if (!menu)
        return;
    // PopupMenu returns only once the menu is dismissed, so the menu, which the caller owns, can
    // be deleted right after it.
    PopupMenu(menu);
    delete menu;
}

void vdxSessionTreeCtrl::OnMenuCommand(wxCommandEvent& event)
{
    const int id = event.GetId();
    vdOpenSession* active = m_host ? m_host->GetActiveSession() : nullptr;
    switch (id) {
    case kAddNewGroup: AddNewGroup(); return;
    case kAddActiveToNewGroup:
    case kSaveActive:
    case kAddActiveToGroup: {
        // The group menu offers its entry without checking for an open session, so the check is
        // made here.
        if (!active)
            return;
        wxString fresh;
        const wxString stored = active->GetSettings(false);
        if (id == kAddActiveToNewGroup) {
            AddActiveSessionToNewGroup(stored, &fresh);
        } else if (id == kSaveActive) {
            SaveActiveSession(stored, &fresh);
        } else {
            // Both pointers come from strings that last until the end of this statement, long
            // enough for the call but not to be kept.
            stSessionProp_Instances record{stored, wxString(), wxString()};
            AddActiveSessionToExistingGroup(m_RClickItemId, record, SessionStringField(stored, 1).wc_str(),
                                            active->GetSessionName().wc_str(), &fresh);
        }
        // `fresh` stays empty when the tree gave out no UUID. Otherwise the open session takes it
        // over, because renaming a saved node finds its open session by equal UUID.
        if (!fresh.empty() && fresh != active->GetSessionUUID())
            active->UpdateSessionGUID(fresh);
        return;
    }
    case kAddAllToNewGroup:
        if (m_host)
            AddAllSessionsToNewGroup(m_host->GetAllOpenSessionsProp_Instance());
        return;
    case kAddAllToGroup:
        if (m_host)
            AddAllSessions(m_host->GetAllOpenSessionsProp_Instance());
        return;
    case kLoadSession:
        // LoadSession only returns false when the notebook is full, so the user is told here. The
        // empty string makes it load the right-clicked node.
        if (NotebookFull())
            ShowLimitMessage();
        else
            LoadSession(wxString());
        return;
    case kRenameSession:
    case kRenameGroup: StartLabelEdit(m_RClickItemId); return;
    case kAddToNewGroup: AddSessionToNewGroup(m_RClickItemId); return;
    // All three delete the selection, not m_RClickItemId; for a single node BuildContextMenu has
    // already made the two the same.
    case kDeleteSession:
    case kDeleteGroup:
    case kDeleteSelected: DeleteItems(); return;
    case kLoadGroup: LoadSessionGroup(); return;
    case kLoadSelected: LoadSelectedItems(); return;
    case kSessionProperties: InvokePropertiesDlg(); return;
    case kNewTextSession: AddNewSession(_("Text Mode | Text Mode")); return;
    case kNewBinaryFastSession: AddNewSession(_("Binary Fast Mode | Binary Fast Mode")); return;
    case kNewBinarySmartSession: AddNewSession(_("Binary Smart Mode | Binary Smart Mode")); return;
    case kNewFolderSession: AddNewSession(_("Folder Mode | Folder Mode")); return;
    case kNewTableSession: AddNewSession(_("Table Mode | Table Mode")); return;
    default: break;
    }
    // An entry of "Add To Group", taken only while the group it named is still there under that name.
    const int entry = id - kFirstGroupCommand;
    // An id below 200 without a case above gives a negative entry. With two groups offered, 201
    // gives entry 1 and is accepted, while 202 gives 2 and is ignored.
    if (entry < 0 || static_cast<size_t>(entry) >= m_groupTargets.size())
        return;
    const wxTreeItemId group = m_groupTargets[static_cast<size_t>(entry)];
    if (group.IsOk() && GetNodeType(group) == kGroup && GetItemText(group) == m_groupNames[entry])
        CopySessionToGroup(group);
}
