// The saved-sessions tree of the workspace: saved sessions and groups of them, stored in the configuration.
#pragma once

#include <list>
#include <vector>

#include <wx/treectrl.h>

#include "session/SessionProp.h"

class vdSavedSessionsHost;

// A group holds at most this many sessions.
inline constexpr int kMaxSessionsInGroup = 10;

class vdxSessionTreeCtrl : public wxTreeCtrl {
public:
    // Node kinds of the tree's item data.
    enum NodeType { kPlaceholder = -1, kGroup = 0, kSession = 1 };

    vdxSessionTreeCtrl(wxWindow* parent, int id, const wxPoint& pos = wxDefaultPosition,
                       const wxSize& size = wxDefaultSize,
                       long style = wxTR_HAS_BUTTONS | wxTR_NO_LINES | wxTR_MULTIPLE | wxTR_EDIT_LABELS |
                                    wxTR_HIDE_ROOT);

    // Who opens, closes and lists the sessions the tree works with; without one the tree only stores.
    void SetHost(vdSavedSessionsHost* host) { m_host = host; }
    // From now on every change of the tree is written to the configuration at once.
    void StoreEachChange(bool bStore) { m_bStoreEachChange = bStore; }

    // ---- stored form
    // Fills the (empty) tree from its stored form: one item per top-level node; "G^S1^S2" is a group.
    void PopulateTreeFromArrString(wxArrayString arr);
    // The stored form of the whole tree.
    wxArrayString GetSessionListStringArray() const;
    wxString GetStringFromNode(wxTreeItemId treeId) const;

    // ---- nodes
    int GetNodeType(wxTreeItemId id) const; // kPlaceholder also for an item without data
    // The stored form of a session node; empty for other nodes.
    wxString GetNodeProp(wxTreeItemId id) const;
    // The session node (top level first, then inside groups) whose stored form has the UUID of strProp.
    wxTreeItemId GetTreeItemIndex(const wxString& strProp) const;
    // Sessions in the group, in order.
    std::list<stSessionProp_Instances> GroupSessions(wxTreeItemId grpId) const;
    // The last top-level node when it is a group of that title; invalid otherwise.
    wxTreeItemId GetLastGroupNamed(const wxString& sName) const;
    // What a saved name stands for, looking at the top-level nodes in order: a group of that title (case
    // ignored) gives all its sessions; else the first session so named, at the top or inside a group. False
    // when nothing is saved under the name. Groups below the first level are not searched.
    bool SessionsNamed(const wxString& sName, std::list<stSessionProp_Instances>& sessions) const;

    // ---- saving sessions into the tree
    // A new empty group of that name appended under the root.
    wxTreeItemId AddGroup(const wxString& sName);
    // Adds a session to the group; false (with the limit message unless bQuiet) when the group is full.
    bool AddActiveSessionToExistingGroup(wxTreeItemId grpId, stSessionProp_Instances& stSessionObj,
                                         const wchar_t* pwcsUUID, const wchar_t* pwcsSessionName,
                                         wxString* psNewGUID, bool bQuiet = false);
    // A new group holding one saved session per entry.
    wxTreeItemId AddAllSessionsToNewGroup(const std::list<stSessionProp_Instances>& sessionPropList);
    // Stores the session as a top-level saved session (replacing the one with its UUID); the UUID it is
    // stored under goes to *psNewGUID, empty when nothing was stored.
    void SaveActiveSession(const wxString& strProp, wxString* psNewGUID);

    // ---- renaming and deleting
    // Gives the saved session the stored form identifies (by UUID) the name the stored form holds.
    void UpdateTreeItemText(const wxString& strProp);
    // Deletes a top-level node with everything under it.
    void DeleteNode(wxTreeItemId id);
    void DeleteAllItemsOnClose();

private:
    class NodeData;
    NodeData* DataOf(wxTreeItemId id) const;
    void AddGroupNode(const wxString& strName, const std::vector<wxString>& sessions);
    // Node makers: a session labelled with its name field, after `previous` (first child when invalid, last
    // when `previous` is the parent itself); a group appended under the root.
    wxTreeItemId AppendSession(wxTreeItemId parent, const wxString& strProp);
    wxTreeItemId InsertSession(wxTreeItemId parent, wxTreeItemId previous, const wxString& strProp);
    wxTreeItemId AppendGroupNode(const wxString& strName);
    void SetNodeProp(wxTreeItemId id, const wxString& strProp);
    void RemovePlaceholder();
    void AddPlaceholderWhenEmpty();
    // The session node's stored form and label follow a new name; an open session of its UUID too.
    void RenameSessionNode(wxTreeItemId id, const wxString& sName);
    // Writes the tree to the configuration when changes are stored as they happen.
    void Changed();

    vdSavedSessionsHost* m_host = nullptr;
    bool m_bStoreEachChange = false;
    wxTreeItemId m_NoSavedSessionID;
};
