// The remote tree: every configured account as a top-level item and, under it, the folders and files its
// listings return, as the current folder only (display type 0) or as a folder tree (display type 1). The tree
// never reaches a server itself: it queues commands on the account's worker under its own registrant id and
// updates itself from the results the manager routes back. Its context menus and their commands are in
// NetTreeMenus.cpp. Main thread.
#pragma once

#include <map>
#include <memory>

#include <wx/menu.h>
#include <wx/treectrl.h>

#include "net/FileItem.h"
#include "net/NetManager.h"
#include "net/ServerType.h"
#include "net/accounts/AccountList.h"

namespace korta {
class NetImages;
class NetThreadFileBased;
} // namespace korta

// The tree's deferred delete (20000) and label edit (20001) of an item, posted to itself.
extern const wxEventType kortaEVT_TREE;
// An owner entry (ids 29000 to 29100) chosen in an item's menu, handed to the tree's parent.
extern const wxEventType kortaEVT_NET_TREE_MENU_EVENT;

namespace korta {
inline constexpr int kNetTreeDeleteItem = 20000;
inline constexpr int kNetTreeEditItem = 20001;
inline constexpr int NET_TREE_CUSTOM_MENU_CMD_START = 29000;
inline constexpr int NET_TREE_CUSTOM_MENU_CMD_END = 29100;
// The menu commands of the tree's context menus.
inline constexpr int kortaID_NET_CMD_OPEN = 10001;
inline constexpr int kortaID_NET_CMD_MKDIR = 10002;
inline constexpr int kortaID_NET_CMD_NEW_FILE = 10003;
inline constexpr int kortaID_NET_CMD_DELETE = 10004;
inline constexpr int kortaID_NET_CMD_RENAME = 10005;
inline constexpr int kortaID_NET_CMD_PERMISSIONS = 10006;
inline constexpr int kortaID_NET_CMD_CHANGE_DIR = 10007;
inline constexpr int kortaID_NET_CMD_ACCOUNTS = 10008;
inline constexpr int kortaID_NET_CMD_REFRESH = 10009;
inline constexpr int kortaID_NET_CMD_DISCONNECT = 10010;
inline constexpr int kortaID_NET_CMD_DISPLAY_TYPE = 10019;
inline constexpr int kortaID_NET_CMD_GO_HOME = 10020;
} // namespace korta

// The owner's hook that adds its entries to an item's menu, before the tree's own.
using NET_TREE_MENU_CALLBACK = void (*)(const korta::FileItem& item, wxMenu& menu, void* data);

class NetTreeItemData : public wxTreeItemData {
public:
    NetTreeItemData(const korta::FileItem& item, int displayType) : fileItem_(item), displayType_(displayType) {}
    korta::FileItem fileItem_;
    int displayType_;
};

class NetTreeEventData : public wxClientData {
public:
    explicit NetTreeEventData(const wxTreeItemId& item) : itemId(item) {}
    wxTreeItemId itemId;
};

class NetTreeControl : public wxTreeCtrl, protected korta::NetStupidLegacyHack {
public:
    NetTreeControl();
    NetTreeControl(korta::NetManager* netManager, wxWindow* parent, wxWindowID id, const wxPoint& pos,
                   const wxSize& size, long style, const wxValidator& validator, const wxString& name);
    bool Create(korta::NetManager* netManager, wxWindow* parent, wxWindowID id, const wxPoint& pos,
                const wxSize& size, long style, const wxValidator& validator, const wxString& name);

    korta::NetManager* GetNetManager() const { return netManager_; }
    // The manager goes before the tree: from now on nothing is queued and results are only freed.
    void ForgetManager() { netManager_ = nullptr; }
    void Load() { LoadAccountsToTree(); }
    void SetMenuCallback(NET_TREE_MENU_CALLBACK callback, void* data)
    {
        menuCallback_ = callback;
        menuData_ = data;
    }
    void SetFlags(unsigned flags) { returnNameOnly_ = (flags & 2) != 0 || (flags & 4) != 0; }
    korta::RegistrantUID GetUUID() const { return registrantId_; }
    // The shared images (the manager's, not owned); without them every item shows no image.
    void UseImages(korta::NetImages* images);
    // Opens an ftp:// or sftp:// file through the first account of that exact server; false when none fits.
    bool LookupAndOpenRemotePath(const wxString& fullRemotePath);
    // What a drag of the selection carries, one path a selected entry; false, and no drag, when an entry
    // cannot be dragged (an up-folder or status row, an account not listed yet).
    bool SelectionDragPaths(wxArrayString& paths) const;
    // The address of the first selected entry, its account and whether it is a folder; false for no selection,
    // an up-folder or status row, or an account not listed yet.
    bool FirstSelectedAddress(wxString& url, wxString& accountId, bool& isFolder) const;

    wxTreeItemId GetAccountItem(const wxString& accountId) const;
    int GetItemImageIndex(korta::FileItemType type, const wxString& name);
    void OnRemoteListDirectory(const wxTreeItemId& item);
    // Lists the item's account again from the worker's current folder.
    void RefreshItem(const wxTreeItemId& item);
    void EditItemWithEvent(const wxTreeItemId& item);
    void DeleteItemWithEvent(const wxTreeItemId& item);

protected:
    void Init();
    void LoadAccountsToTree();
    korta::NetThreadFileBased* GetThread(const wxString& accountId);
    NetTreeItemData* DataOf(const wxTreeItemId& item) const;
    int DisplayTypeOf(const wxString& accountId) const;
    // The first selected item, invalid when none.
    wxTreeItemId FirstSelected() const;
    // Replaces the parent's children by one status row.
    void ShowStatus(const wxTreeItemId& parent, const wxString& accountId, const wxString& label, int image);
    // Queues a listing of the folder (name inside remotePath; both empty: the worker's current folder) under the
    // operation id given, or a new one; false when no worker can be had.
    bool QueueList(const wxString& accountId, const wxString& remotePath, const wxString& name, bool home,
                   const wxString& operationId = wxString());
    // Shows the status row where the listing will go (the item's own children in a folder tree, the account's
    // otherwise) and queues the listing of the folder the item stands for.
    bool ListItem(const wxTreeItemId& item, const korta::FileItem& entry, bool expandAccount);
    // The remote address of an entry, folders with "/" at their end; false for rows that name no remote place.
    bool AddressOf(const korta::FileItem& entry, wxString& url) const;
    korta::ServerType ServerTypeOf(const wxString& accountId) const;
    // The tree has no status line: what the user must know is told in a message box over its window; later, out
    // of a handler the toolkit is still running for an item.
    void Tell(const wxString& message);
    void TellLater(const wxString& message);
    // Whether the item is still in the tree below under.
    bool Holds(const wxTreeItemId& under, const wxTreeItemId& item) const;

    void OnBeginDrag(wxTreeEvent& event);
    void OnEndLabelEdit(wxTreeEvent& event);
    void OnItemActivated(wxTreeEvent& event);
    void OnItemExpanding(wxTreeEvent& event);
    void OnItemRightClick(wxTreeEvent& event);
    void OnRightDown(wxMouseEvent& event);
    void OnPassedOn(wxTreeEvent& event) { event.Skip(); }
    void OnKeyDown(wxTreeEvent& event) { event.Skip(); }

    void OnConnectResponse(wxCommandEvent& event);
    void OnDefaultResponse(wxCommandEvent& event);
    void OnFileDownloadResponse(wxCommandEvent& event);
    void OnRelistResponse(wxCommandEvent& event);
    void OnListResponse(wxCommandEvent& event);
    void OnLinkOpenResponse(wxCommandEvent& event);
    void OnLoggingEvent(wxCommandEvent& event);
    void OnAccountEvent(wxCommandEvent& event);

    // The context menus' commands (NetTreeMenus.cpp).
    void OnMakeRemoteDirectory(wxCommandEvent& event);
    void OnCreateRemoteFile(wxCommandEvent& event);
    void OnRemoteDelete(wxCommandEvent& event);
    void OnRemoteRename(wxCommandEvent& event);
    void OnRemoteRefresh(wxCommandEvent& event);
    void OnRemoteModifyAccount(wxCommandEvent& event);
    void OnRemoteDisconnect(wxCommandEvent& event);
    void OnChangeDisplayType(wxCommandEvent& event);
    void OnGoHome(wxCommandEvent& event);
    void OnIgnoredMenu(wxCommandEvent&) {}
    void OnCustomTreeEvent(wxCommandEvent& event);
    void OnCustomMenuEvent(wxCommandEvent& event);

    std::unique_ptr<korta::AccountList> accountList_;
    korta::NetManager* netManager_ = nullptr;
    korta::RegistrantUID registrantId_;
    std::map<wxString, wxString> activeThreads_;
    NET_TREE_MENU_CALLBACK menuCallback_ = nullptr;
    void* menuData_ = nullptr;
    bool returnNameOnly_ = false;
    bool doNotExpand_ = false;

private:
    void MergeListing(const korta::NetEventData& data);
    // Fills the parent with the listing's rows (and the up row where folders are shown one at a time), keeping
    // the rows of the same folder that are still there.
    void RefillChildren(const wxTreeItemId& parent, const korta::NetEventData& data, int displayType);
    // The order RefillChildren sorts a folder's rows in.
    int OnCompareItems(const wxTreeItemId& first, const wxTreeItemId& second) override;
    // Lists the account again after a change, leaving its rows, its open folders and the selection in place
    // until each listing fills them.
    void RelistKeepingOpen(const wxString& accountId);
    // The row of the folder named name inside remotePath, anywhere below under; invalid when none.
    wxTreeItemId FindFolderRow(const wxTreeItemId& under, const wxString& remotePath, const wxString& name) const;
    void OpenDownloaded(const korta::NetEventData& data);
    // A new folder or file row under the account, waiting for its name.
    void AddNewItem(bool folder);

    korta::NetImages* images_ = nullptr;
    // An open folder a change listed again, by the operation of its listing: when that listing fails (the folder
    // went, or may no longer be listed) only its row goes, not the account's.
    struct RelistedFolder {
        wxString remotePath;
        wxString name;
    };
    std::map<wxString, RelistedFolder> relisting_;

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(NetTreeControl);
    wxDECLARE_EVENT_TABLE();
};
