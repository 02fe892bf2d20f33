// The saved-sessions tree of the workspace: saved sessions and groups of them, stored in the configuration.
#pragma once

#include <list>

#include <wx/treectrl.h>

#include "session/SessionProp.h"

// A group holds at most this many sessions.
inline constexpr int kMaxSessionsInGroup = 10;

class vdxSessionTreeCtrl : public wxTreeCtrl {
public:
    vdxSessionTreeCtrl(wxWindow* parent, int id, const wxPoint& pos = wxDefaultPosition,
                       const wxSize& size = wxDefaultSize, long style = 0xA25);

    // Fills the (empty) tree from its stored form: one item per top-level node; "G^S1^S2" is a group.
    void PopulateTreeFromArrString(wxArrayString arr);
    // The stored form of the whole tree.
    wxArrayString GetSessionListStringArray() const;
    wxString GetStringFromNode(wxTreeItemId treeId) const;

    // A new empty group appended under the root.
    wxTreeItemId AddGroup(const wxString& sName);
    // The last top-level node when it is a group of that title; invalid otherwise.
    wxTreeItemId GetLastGroupNamed(const wxString& sName) const;
    // Adds a session to the group; false (with the limit message unless bQuiet) when the group is full.
    bool AddActiveSessionToExistingGroup(wxTreeItemId grpId, stSessionProp_Instances& stSessionObj,
                                         const wchar_t* pwcsUUID, const wchar_t* pwcsSessionName,
                                         wxString* psNewGUID, bool bQuiet = false);
    // A new group holding one saved session per entry.
    wxTreeItemId AddAllSessionsToNewGroup(const std::list<stSessionProp_Instances>& sessionPropList);
    // Stores the session as a top-level saved session (replacing the one with its UUID); the UUID it is
    // stored under, empty when nothing was stored.
    void SaveActiveSession(const wxString& strProp, wxString* psNewGUID);
    // Gives the saved session the stored form identifies (by UUID) the name the stored form holds.
    void UpdateTreeItemText(const wxString& strProp);
    // Deletes a top-level node with everything under it.
    void DeleteNode(wxTreeItemId id);
    void DeleteAllItemsOnClose();
    // Sessions in the group, in order.
    std::list<stSessionProp_Instances> GroupSessions(wxTreeItemId grpId) const;
    // What a saved name stands for, looking at the top-level nodes in order: a group of that title (case
    // ignored) gives all its sessions; else the first session so named, at the top or inside a group. False
    // when nothing is saved under the name. Groups below the first level are not searched.
    bool SessionsNamed(const wxString& sName, std::list<stSessionProp_Instances>& sessions) const;

private:
    class NodeData;
    NodeData* DataOf(wxTreeItemId id) const;
    void AddGroupNode(const wxString& strName, const wxString& strSessionsString);
    wxTreeItemId AppendSession(wxTreeItemId parent, const stSessionProp_Instances& prop);
    void RemovePlaceholder();

    wxTreeItemId m_NoSavedSessionID;
};
