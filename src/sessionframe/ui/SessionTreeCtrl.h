// The saved-sessions tree of the workspace: saved sessions and groups of them, stored in the configuration.
#pragma once

#include <list>
#include <vector>

#include <wx/treectrl.h>

class wxMenu;

#include "session/SessionProp.h"

class vdOpenSession;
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
    ~vdxSessionTreeCtrl() override;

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

    // ---- images
    // The image list position of a stored session's picture, by its mode; 0 (no picture) outside the modes.
    static int GetImageListIndex(const wxString& strActiveSession);
    // The picture of group nodes.
    static constexpr int kGroupImage = 8;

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
    // when nothing is saved under the name. Groups below the first level are not searched. *pGroup tells whether
    // the name was a group's.
    bool SessionsNamed(const wxString& sName, std::list<stSessionProp_Instances>& sessions,
                       bool* pGroup = nullptr) const;

    // ---- saving sessions into the tree
    // A new empty group of that name appended under the root.
    wxTreeItemId AddGroup(const wxString& sName);
    // New groups are named with the local date and time, placed before a trailing "Last Sessions" group,
    // and opened for typing a name when the tree is on screen.
    wxTreeItemId AddNewGroup();
    // A new group holding the session; a UUID saved already is replaced by a fresh one, given to
    // *psNewGUID for the open session.
    wxTreeItemId AddActiveSessionToNewGroup(const wxString& strProp, wxString* psNewGUID);
    // A new group holding one saved session per entry, as they are.
    wxTreeItemId AddAllSessionsToNewGroup(const std::list<stSessionProp_Instances>& sessionPropList);
    // A new group holding a copy of the saved session under a fresh UUID; the session stays where it is.
    wxTreeItemId AddSessionToNewGroup(wxTreeItemId idSessionToBeAdded);
    // Adds a session to the group; false (with the limit message unless bQuiet) when the group is full.
    // When pwcsUUID is saved already, the session is stored under a fresh UUID, given to *psNewGUID.
    bool AddActiveSessionToExistingGroup(wxTreeItemId grpId, stSessionProp_Instances& stSessionObj,
                                         const wchar_t* pwcsUUID, const wchar_t* pwcsSessionName,
                                         wxString* psNewGUID, bool bQuiet = false);
    // The sessions into the right-clicked group, up to its limit (told once).
    void AddAllSessions(const std::list<stSessionProp_Instances>& sessionPropList);
    // A copy of the right-clicked session under a fresh UUID into the group.
    bool CopySessionToGroup(wxTreeItemId grpId);
    // Stores the session as a top-level saved session (replacing the one with its UUID); the UUID it is
    // stored under goes to *psNewGUID, empty when nothing was stored.
    void SaveActiveSession(const wxString& strProp, wxString* psNewGUID);

    // ---- renaming and deleting
    // Gives the saved session the stored form identifies (by UUID) the name the stored form holds.
    void UpdateTreeItemText(const wxString& strProp);
    // Deletes the selected groups and sessions (a session whose group is selected goes with it).
    void DeleteItems();
    // Deletes a top-level node with everything under it.
    void DeleteNode(wxTreeItemId id);
    void DeleteAllItemsOnClose();

    // ---- loading
    // Opens the stored form as a new session; an empty string stands for the right-clicked session, whose
    // stored form then follows the UUID the open session got. False when nothing could be opened.
    bool LoadSession(const wxString& wStrProp);
    // Opens the sessions in order, stopping with the limit message when the notebook is full.
    void LoadSessionsFromList(const std::list<stSessionProp_Instances>& listSessions);
    // The right-clicked group, and everything selected; both first offer to close the open sessions.
    void LoadSessionGroup();
    void LoadSelectedItems();

    // ---- properties and new sessions
    // Edits an open session's settings in the properties dialog; its saved node, when there is one, follows.
    void OpenSessionPropertiesDialog(vdOpenSession* pParentSession, bool bOpened);
    // Edits the right-clicked saved session (as it is now when it is open); only while a session is open.
    void InvokePropertiesDlg();
    // Defines a new saved session of the kind strName labels (see NewSessionDefault), adds it after the last
    // top-level session and opens it.
    void AddNewSession(const wxString& strName);
    // Where the properties dialog leaves the string it stored, and whether it stored one.
    void SetNewNodeProp(const stSessionProp_Instances& stSession) { m_stSession = stSession; }
    const stSessionProp_Instances& GetNewNodeProp() const { return m_stSession; }
    void SetSessionUpdateFlg(int nUpdated) { m_nSessionUpdated = nUpdated; }
    int GetSessionUpdateFlg() const { return m_nSessionUpdated; }

    // ---- context menu
    // The commands of the context menu; group entries of "Add To Group" take ids from kFirstGroupCommand
    // upward, above every fixed command whatever the number of groups.
    enum MenuCommand {
        kAddNewGroup = 100,
        kAddActiveToNewGroup = 101,
        kAddAllToNewGroup = 102,
        kSaveActive = 108,
        kLoadSession = 109,
        kRenameSession = 110,
        kAddToNewGroup = 112,
        kDeleteSession = 114,
        kLoadGroup = 115,
        kRenameGroup = 116,
        kAddActiveToGroup = 117,
        kAddAllToGroup = 118,
        kDeleteGroup = 119,
        kLoadSelected = 120,
        kDeleteSelected = 121,
        kNewTextSession = 104,
        kNewBinaryFastSession = 105,
        kNewBinarySmartSession = 106,
        kNewFolderSession = 107,
        kNewTableSession = 103,
        kSessionProperties = 113,
        kFirstGroupCommand = 200,
    };
    // The menu for a right click at pt (tree coordinates); it selects the node hit as the click does.
    // Null on the placeholder. The caller owns the menu.
    wxMenu* BuildContextMenu(const wxPoint& pt);
    wxTreeItemId GetRClickItem() const { return m_RClickItemId; }

private:
    class NodeData;
    // One picture per compare mode and one for groups, at the size of the user-interface scale.
    void PrepareImageList();
    NodeData* DataOf(wxTreeItemId id) const;
    void AddGroupNode(const wxString& strName, const std::vector<wxString>& sessions);
    // Node makers: a session labelled with its name field, after `previous` (first child when invalid, last
    // when `previous` is the parent itself); a group appended under the root.
    wxTreeItemId AppendSession(wxTreeItemId parent, const wxString& strProp);
    wxTreeItemId InsertSession(wxTreeItemId parent, wxTreeItemId previous, const wxString& strProp);
    wxTreeItemId AppendGroupNode(const wxString& strName);
    wxTreeItemId InsertGroupNode(wxTreeItemId previous, const wxString& strName);
    void SetNodeProp(wxTreeItemId id, const wxString& strProp);
    void RemovePlaceholder();
    void AddPlaceholderWhenEmpty();
    // The session node's stored form and label follow a new name; an open session of its UUID too.
    void RenameSessionNode(wxTreeItemId id, const wxString& sName);
    // Writes the tree to the configuration when changes are stored as they happen; false when the main file,
    // which holds the list, was not written. The tree then shows the list stored last again, once the command
    // under way is done (it may still hold the nodes it added), and tells the user why; a change that reaches
    // the disk before that stores those nodes too, and nothing is undone.
    bool Changed();
    void ShowStoredList();
    // The session node, at the top first, whose stored form has this UUID.
    wxTreeItemId FindSessionByUUID(const wxString& sUUID) const;
    // strProp under a fresh UUID when sKey is saved already (the fresh one goes to *psNewGUID).
    wxString WithUnsavedUUID(const wxString& strProp, const wxString& sKey, wxString* psNewGUID) const;
    wxTreeItemId PlaceNewGroup();
    void StartLabelEdit(wxTreeItemId id);
    // The session node takes the string the properties dialog stored; its group's list follows.
    void UpdateNodeFromDialog(wxTreeItemId id);
    // The open session whose stored form carries the UUID; null when none.
    vdOpenSession* OpenSessionWithUUID(const wxString& sUUID) const;
    // Runs the dialog, sized to its pages, while the main frame's activation checks are held off.
    int ShowPropertiesDialog(class vdxSessionProperties& dlg, bool bBinary, bool bCapMaxSize);
    // "Do you wish to close all active sessions?": false on Cancel, or when a session stayed open.
    bool OfferToCloseAll();
    bool NotebookFull() const;
    void ShowLimitMessage() const;
    bool GroupIsFull(wxTreeItemId grpId, bool bQuiet) const;

    void OnLeftDClick(wxMouseEvent& event);
    void OnRMouseDown(wxMouseEvent& event);
    void OnMenuCommand(wxCommandEvent& event);
    void OnTreeLabelEndEdit(wxTreeEvent& event);
    // Ids the tree keeps never outlive their nodes.
    void OnDeleteItem(wxTreeEvent& event);

    wxTreeItemId m_RClickItemId;
    // The groups the last "Add To Group" submenu offered, in its order.
    std::vector<wxTreeItemId> m_groupTargets;
    wxArrayString m_groupNames;

    vdSavedSessionsHost* m_host = nullptr;
    bool m_bStoreEachChange = false;
    // The stored form that is on disk: the one the tree was filled from, or the last it wrote.
    wxArrayString m_storedList;
    bool m_bRestorePending = false;
    // Why the last change that was undone could not be written, as the store names it.
    wxString m_restoreWhy;
    wxTreeItemId m_NoSavedSessionID;
    stSessionProp_Instances m_stSession;
    int m_nSessionUpdated = 0;
};
