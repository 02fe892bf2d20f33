// The remote tree's items: loading the accounts, listing folders on expansion and merging the listings that come
// back, opening entries, dragging them out, the URL look-up, and the results the manager routes to the tree.
#include "net/ui/NetTreeControl.h"

#include <algorithm>
#include <functional>
#include <vector>

#include <wx/dataobj.h>
#include <wx/dnd.h>
#include <wx/filename.h>

#include "foundation/services/MessageSink.h"
#include "foundation/services/Prompt.h"
#include "foundation/text/HexCodec.h"
#include "foundation/ui/MessageBox.h"
#include "net/FileItemText.h"
#include "net/NetEvents.h"
#include "net/ui/EventPayload.h"
#include "net/NetThreadFileBased.h"
#include "net/ServerPath.h"
#include "net/accounts/AccountEventData.h"
#include "net/ui/NetImages.h"
#include "net/ui/RemoteListHelpers.h"

// Every row carries a FileItem whose remotePath and name become the next request, so the tree
// itself is the record of where the user is. A request goes to a worker found by GetThread and
// returns at once; its answer comes back later as an event, and MergeListing turns a listing into
// rows. Between the two, registrantId_ marks the requests as this tree's, activeThreads_ remembers
// the worker of each account, and relisting_ remembers which answers belong to a refresh of an
// open folder. Deleting a row frees its data, so handlers copy the FileItem before they touch the
// tree.
const wxEventType kortaEVT_TREE = wxNewEventType();
const wxEventType kortaEVT_NET_TREE_MENU_EVENT = wxNewEventType();

using korta::FileItem;
using korta::FileItemType;
using korta::NetEventData;

namespace {

// A plain Link is not counted: what it points to is known only once OnLinkOpenResponse gets a
// LinkDirectory or LinkFile answer. Account and UpDir rows can be listed too, but callers that
// accept them test for them separately.
bool IsFolderKind(FileItemType type)
{
    return type == FileItemType::Directory || type == FileItemType::LinkDirectory;
}

// Each request needs an id of its own, because relisting_ finds the folder behind an answer by
// this id alone.
wxString NewOperationId() { return korta::GenerateUUID(); }

} // namespace

#define NET_PROTOCOL_EVT(id, handler)                                                                                  \
    wx__DECLARE_EVT1(kortaEVT_NET_PROTOCOL_EVENT, id, wxCommandEventHandler(handler))

// On Windows, SortChildren calls an overridden OnCompareItems only for a class with its own
// wxWidgets class information; without this macro and its declaration the rows would be sorted by
// plain label.
wxIMPLEMENT_DYNAMIC_CLASS(NetTreeControl, wxTreeCtrl);

// Entries are tried from top to bottom and the search ends at the first handler that does not skip
// the event. The protocol entry for wxID_ANY must therefore stay below those with a specific id,
// or it would swallow their answers.
wxBEGIN_EVENT_TABLE(NetTreeControl, wxTreeCtrl)
    EVT_TREE_BEGIN_DRAG(wxID_ANY, NetTreeControl::OnBeginDrag)
    EVT_TREE_END_DRAG(wxID_ANY, NetTreeControl::OnPassedOn)
    EVT_TREE_BEGIN_LABEL_EDIT(wxID_ANY, NetTreeControl::OnPassedOn)
    EVT_TREE_END_LABEL_EDIT(wxID_ANY, NetTreeControl::OnEndLabelEdit)
    EVT_TREE_DELETE_ITEM(wxID_ANY, NetTreeControl::OnPassedOn)
    EVT_TREE_ITEM_ACTIVATED(wxID_ANY, NetTreeControl::OnItemActivated)
    EVT_TREE_ITEM_COLLAPSED(wxID_ANY, NetTreeControl::OnPassedOn)
    EVT_TREE_ITEM_COLLAPSING(wxID_ANY, NetTreeControl::OnPassedOn)
    EVT_TREE_ITEM_EXPANDED(wxID_ANY, NetTreeControl::OnPassedOn)
    EVT_TREE_ITEM_EXPANDING(wxID_ANY, NetTreeControl::OnItemExpanding)
    EVT_TREE_ITEM_RIGHT_CLICK(wxID_ANY, NetTreeControl::OnItemRightClick)
    EVT_TREE_SEL_CHANGED(wxID_ANY, NetTreeControl::OnPassedOn)
    EVT_TREE_SEL_CHANGING(wxID_ANY, NetTreeControl::OnPassedOn)
    EVT_TREE_KEY_DOWN(wxID_ANY, NetTreeControl::OnKeyDown)
    EVT_RIGHT_DOWN(NetTreeControl::OnRightDown)
    NET_PROTOCOL_EVT(korta::kortaID_NET_PROTOCOL_CONNECT, NetTreeControl::OnConnectResponse)
    NET_PROTOCOL_EVT(korta::kortaID_NET_PROTOCOL_FILE_DOWNLOAD, NetTreeControl::OnFileDownloadResponse)
    NET_PROTOCOL_EVT(korta::kortaID_NET_PROTOCOL_FILE_UPLOAD, NetTreeControl::OnRelistResponse)
    NET_PROTOCOL_EVT(korta::kortaID_NET_PROTOCOL_FILE_DELETE, NetTreeControl::OnRelistResponse)
    NET_PROTOCOL_EVT(korta::kortaID_NET_PROTOCOL_FILE_CREATE, NetTreeControl::OnRelistResponse)
    NET_PROTOCOL_EVT(korta::kortaID_NET_PROTOCOL_FOLDER_CREATE, NetTreeControl::OnRelistResponse)
    NET_PROTOCOL_EVT(korta::kortaID_NET_PROTOCOL_FOLDER_DELETE, NetTreeControl::OnRelistResponse)
    NET_PROTOCOL_EVT(korta::kortaID_NET_PROTOCOL_RENAME, NetTreeControl::OnRelistResponse)
    NET_PROTOCOL_EVT(korta::kortaID_NET_PROTOCOL_BATCH_DELETE, NetTreeControl::OnRelistResponse)
    NET_PROTOCOL_EVT(korta::kortaID_NET_PROTOCOL_LIST, NetTreeControl::OnListResponse)
    NET_PROTOCOL_EVT(korta::kortaID_NET_PROTOCOL_LINK_OPEN, NetTreeControl::OnLinkOpenResponse)
    // Close, status, folder transfers, permissions, progress, batch transfers and the host's notices.
    NET_PROTOCOL_EVT(wxID_ANY, NetTreeControl::OnDefaultResponse)
    wx__DECLARE_EVT1(kortaEVT_NET_LOGGING_EVENT, wxID_ANY, wxCommandEventHandler(NetTreeControl::OnLoggingEvent))
    EVT_MENU(korta::kortaID_NET_CMD_MKDIR, NetTreeControl::OnMakeRemoteDirectory)
    EVT_MENU(korta::kortaID_NET_CMD_NEW_FILE, NetTreeControl::OnCreateRemoteFile)
    EVT_MENU(korta::kortaID_NET_CMD_DELETE, NetTreeControl::OnRemoteDelete)
    EVT_MENU(korta::kortaID_NET_CMD_RENAME, NetTreeControl::OnRemoteRename)
    EVT_MENU(korta::kortaID_NET_CMD_REFRESH, NetTreeControl::OnRemoteRefresh)
    EVT_MENU(korta::kortaID_NET_CMD_ACCOUNTS, NetTreeControl::OnRemoteModifyAccount)
    EVT_MENU(korta::kortaID_NET_CMD_DISCONNECT, NetTreeControl::OnRemoteDisconnect)
    EVT_MENU(korta::kortaID_NET_CMD_DISPLAY_TYPE, NetTreeControl::OnChangeDisplayType)
    EVT_MENU(korta::kortaID_NET_CMD_GO_HOME, NetTreeControl::OnGoHome)
    EVT_MENU(korta::kortaID_NET_CMD_PERMISSIONS, NetTreeControl::OnIgnoredMenu)
    EVT_MENU(korta::kortaID_NET_CMD_CHANGE_DIR, NetTreeControl::OnIgnoredMenu)
    EVT_MENU(korta::kortaID_NET_CMD_OPEN, NetTreeControl::OnIgnoredMenu)
    wx__DECLARE_EVT1(kortaEVT_NET_ACCOUNT_EVENT, wxID_ANY, wxCommandEventHandler(NetTreeControl::OnAccountEvent))
    wx__DECLARE_EVT1(kortaEVT_TREE, korta::kNetTreeDeleteItem, wxCommandEventHandler(NetTreeControl::OnCustomTreeEvent))
    wx__DECLARE_EVT1(kortaEVT_TREE, korta::kNetTreeEditItem, wxCommandEventHandler(NetTreeControl::OnCustomTreeEvent))
    EVT_MENU_RANGE(korta::NET_TREE_CUSTOM_MENU_CMD_START, korta::NET_TREE_CUSTOM_MENU_CMD_END,
                   NetTreeControl::OnCustomMenuEvent)
wxEND_EVENT_TABLE()

NetTreeControl::NetTreeControl() { Init(); }

NetTreeControl::NetTreeControl(korta::NetManager* netManager, wxWindow* parent, wxWindowID id, const wxPoint& pos,
                               const wxSize& size, long style, const wxValidator& validator, const wxString& name)
{
    // Init goes first because Create overwrites only part of what it sets: without a manager, the
    // empty account list made there is the one that stays in use.
    Init();
    Create(netManager, parent, id, pos, size, style, validator, name);
}

// Gives the members a usable state for both constructors, so that a default-constructed tree can
// be followed by Create. The registrant id is made once here and is sent with every request for
// the life of the control.
void NetTreeControl::Init()
{
    accountList_ = std::make_unique<korta::AccountList>();
    netManager_ = nullptr;
    registrantId_ = korta::GenerateUUID();
    menuCallback_ = nullptr;
    returnNameOnly_ = doNotExpand_ = false;
}

bool NetTreeControl::Create(korta::NetManager* netManager, wxWindow* parent, wxWindowID id, const wxPoint& pos,
                            const wxSize& size, long style, const wxValidator& validator, const wxString& name)
{
    netManager_ = netManager;
    // The tree works on an account list of its own, which is replaced as a whole when
    // OnAccountEvent brings a newer one.
    if (netManager_)
        accountList_ = std::make_unique<korta::AccountList>(GetAccountList(netManager_));
    if (!wxTreeCtrl::Create(parent, id, pos, size, style, validator, name))
        return false;
    // Command events, tree events among them, stop at this window: even those a handler skips do
    // not climb to the parent windows.
    SetExtraStyle(GetExtraStyle() | wxWS_EX_BLOCK_EVENTS);
    // The root has to exist before the accounts are loaded, since they are appended below it. It
    // carries no item data, so DataOf gives null for it.
    AddRoot("Remote");
    LoadAccountsToTree();
    return true;
}

void NetTreeControl::UseImages(korta::NetImages* images)
{
    // SetImageList leaves the ownership with the caller, so the images must outlive their use by
    // the tree. With null, files fall back to the one general file icon.
    images_ = images;
    SetImageList(images ? images->GetImageList() : nullptr);
}

// Gives null for an invalid item and for a row without data, so callers need a single test. The
// pointer belongs to the tree and dies with the row: copy fileItem_ before anything that may
// delete rows.
NetTreeItemData* NetTreeControl::DataOf(const wxTreeItemId& item) const
{
    return item.IsOk() ? dynamic_cast<NetTreeItemData*>(GetItemData(item)) : nullptr;
}

// With 0 the account's children are the contents of one current folder; with 1 they form a tree of
// nested folders. An unknown account, or one that is not an AccountFTP, counts as 0. GetAccount's
// result is owned here and released on return.
int NetTreeControl::DisplayTypeOf(const wxString& accountId) const
{
    const std::unique_ptr<korta::Account> account(accountList_->GetAccount(accountId));
    const auto* ftp = dynamic_cast<const korta::AccountFTP*>(account.get());
    return ftp ? ftp->GetTreeDisplayType() : 0;
}

// GetSelections may be called only on a tree with the multiple selection style. With nothing
// selected the result is an invalid id, which DataOf turns into null.
wxTreeItemId NetTreeControl::FirstSelected() const
{
    wxArrayTreeItemIds selected;
    return GetSelections(selected) > 0 ? selected[0] : wxTreeItemId();
}

void NetTreeControl::LoadAccountsToTree()
{
    korta::AccountNameMap names;
    accountList_->GetAccountNameMap(names);
    const wxTreeItemId root = GetRootItem();
    for (const auto& [id, name] : korta::AccountList::GetSortedVector(names)) {
        if (!root.IsOk() || name.empty())
            continue;
        // remotePath stays empty until a listing has arrived; AddressOf relies on this to refuse
        // an account that has no current folder yet.
        FileItem item;
        item.accountId = id;
        item.type = FileItemType::Account;
        const wxTreeItemId added =
            AppendItem(root, name, korta::ICON_ACCOUNT, -1, new NetTreeItemData(item, DisplayTypeOf(id)));
        // The flag shows an expander although there are no children yet. Opening it raises the
        // expanding event, and that is what asks for the first listing.
        SetItemHasChildren(added, true);
    }
}

// Rows deeper down carry the same account id, so only the root's direct children are searched. A
// valid result always has item data, which lets MergeListing use DataOf on it without a null test.
wxTreeItemId NetTreeControl::GetAccountItem(const wxString& accountId) const
{
    const wxTreeItemId root = GetRootItem();
    if (!root.IsOk())
        return {};
    wxTreeItemIdValue cookie;
    for (wxTreeItemId child = GetFirstChild(root, cookie); child.IsOk(); child = GetNextChild(root, cookie))
        if (const NetTreeItemData* data = DataOf(child); data && data->fileItem_.accountId == accountId)
            return child;
    return {};
}

korta::NetThreadFileBased* NetTreeControl::GetThread(const wxString& accountId)
{
    if (!netManager_)
        return nullptr;
    // The reference stays bound to the map entry, which is created empty at the first use of an
    // account; assigning to it below updates the record.
    wxString& recorded = activeThreads_[accountId];
    wxString threadId = recorded;
    // threadId may come back changed. If "A" was recorded and the look-up answers "B", the
    // registration with A is given up first, while `recorded` still holds its id, and only then is
    // B stored. The last argument is true only when no worker was recorded for the account.
    korta::NetThreadFileBased* thread =
        GetRegisteredThread(netManager_, accountId, registrantId_, threadId, recorded.empty());
    if (threadId != recorded && !recorded.empty())
        UnregisterThread(netManager_, accountId, registrantId_, recorded);
    if (thread)
        recorded = threadId;
    return thread;
}

int NetTreeControl::GetItemImageIndex(FileItemType type, const wxString& name)
{
    switch (type) {
    case FileItemType::Account: return korta::ICON_ACCOUNT;
    case FileItemType::UpDir: return korta::ICON_UPDIR;
    case FileItemType::Status: return korta::ICON_STATUS;
    case FileItemType::Directory: return korta::ICON_FOLDER;
    case FileItemType::Link: return korta::ICON_LINK;
    case FileItemType::LinkFile: return korta::ICON_LINK_FILE;
    case FileItemType::LinkDirectory: return korta::ICON_LINK_FOLDER;
    case FileItemType::File: {
        wxString extension;
        // The Unix format is forced because these are server names: a backslash or colon is then
        // part of the name, not a separator. "a.tar.gz" gives "gz", while ".profile" gives no
        // extension and gets the general icon.
        wxFileName::SplitPath(name, nullptr, nullptr, &extension, wxPATH_UNIX);
        if (!extension.empty() && images_)
            return images_->GetImageId(extension);
        return korta::ICON_FILE;
    }
    }
    return korta::ICON_FILE;
}

// Replaces everything below `parent` with a single message row. All items and data pointers from
// below it are invalid afterwards. MergeListing removes the message again when a listing arrives.
void NetTreeControl::ShowStatus(const wxTreeItemId& parent, const wxString& accountId, const wxString& label,
                                int image)
{
    FileItem status;
    status.type = FileItemType::Status;
    status.accountId = accountId;
    DeleteChildren(parent);
    AppendItem(parent, label, image, -1, new NetTreeItemData(status, DisplayTypeOf(accountId)));
}

// True means only that the request was accepted; the listing itself arrives in OnListResponse. A
// caller that must recognise the answer passes its own operation id, otherwise a new one is made.
bool NetTreeControl::QueueList(const wxString& accountId, const wxString& remotePath, const wxString& name,
                               bool home, const wxString& operationId)
{
    korta::NetThreadFileBased* thread = GetThread(accountId);
    return thread && thread->ListStart(remotePath, name, wxEmptyString, registrantId_,
                                       operationId.empty() ? NewOperationId() : operationId, home, 0, -1,
                                       korta::NET_USER_DATA_DEFAULT);
}

// `entry` must not refer to a row's own data: showing the message can delete the very row that was
// clicked, and the entry is still read after that for the request.
bool NetTreeControl::ListItem(const wxTreeItemId& item, const FileItem& entry, bool expandAccount)
{
    // Asked before any row is touched, so that without a worker the present rows stay instead of
    // giving way to a message no answer would replace.
    if (!GetThread(entry.accountId))
        return false;
    if (const wxTreeItemId account = GetAccountItem(entry.accountId); account.IsOk()) {
        if (expandAccount && !IsExpanded(account))
            Expand(account);
        // In the current-folder display the new listing takes the place of all the account's rows,
        // so the message does too. In the folder tree only the children of the opened folder are
        // replaced.
        const wxTreeItemId under = DisplayTypeOf(entry.accountId) == 0 ? account : item;
        ShowStatus(under, entry.accountId, _("Retrieving directory listing..."), korta::ICON_STATUS);
    }
    return QueueList(entry.accountId, entry.remotePath, entry.name, false);
}

void NetTreeControl::OnItemExpanding(wxTreeEvent& event)
{
    const wxTreeItemId item = event.GetItem();
    const NetTreeItemData* data = DataOf(item);
    // Skipped before any of the returns, so the base class sees the event in every case.
    event.Skip();
    // MergeListing sets doNotExpand_ while it opens the folders leading to a listing; without this
    // test each of them would be asked for again and its rows replaced with the message.
    if (doNotExpand_ || !data)
        return;
    // A copy, because ListItem may delete this row together with its data.
    const FileItem entry = data->fileItem_;
    if (entry.type != FileItemType::Account && !IsFolderKind(entry.type))
        return;
    const wxTreeItemId account = GetAccountItem(entry.accountId);
    // Showing the current folder only, the folder itself goes with the account's children: its expansion must
    // not go on.
    if (ListItem(item, entry, false) && account.IsOk() && item != account && DisplayTypeOf(entry.accountId) == 0)
        event.Veto();
}

void NetTreeControl::OnRemoteListDirectory(const wxTreeItemId& item)
{
    // The temporary FileItem keeps the request's values alive when the row is deleted on the way.
    // Unlike an expansion by the user, this call also opens a collapsed account.
    if (const NetTreeItemData* data = DataOf(item))
        ListItem(item, FileItem(data->fileItem_), true);
}

void NetTreeControl::OnListResponse(wxCommandEvent& event)
{
    const NetEventData* data = nullptr;
    const auto payload = korta::TakePayload(event, data);
    if (data)
        MergeListing(*data);
}

// Takes listings from OnListResponse and from an opened directory link. It first settles whether
// the answer belongs to a refreshed folder, then deals with failure, then finds the row the
// listing goes under and hands over to RefillChildren.
void NetTreeControl::MergeListing(const NetEventData& data)
{
    const wxTreeItemId account = GetAccountItem(data.accountId_);
    // The record is copied and erased before any return, so each answer uses up its entry whatever
    // the outcome. The copy has to come first, as erasing invalidates the iterator.
    const auto relisted = relisting_.find(data.operationId_);
    const bool openFolder = relisted != relisting_.end();
    const RelistedFolder folder = openFolder ? relisted->second : RelistedFolder();
    if (openFolder)
        relisting_.erase(relisted);
    if (!account.IsOk() || !netManager_)
        return;
    // A folder that was open but can no longer be listed loses just its own row; the account keeps
    // its other rows instead of showing an error over all of them. The row is searched anew
    // because it may have gone since the request.
    if (!data.success_ && openFolder) {
        if (const wxTreeItemId row = FindFolderRow(account, folder.remotePath, folder.name); row.IsOk())
            Delete(row);
        return;
    }
    if (!data.success_) {
        ShowStatus(account, data.accountId_, data.canceled_ ? _("Canceled") : _("Error connecting"), -1);
        return;
    }
    wxTreeItemIdValue cookie;
    // Only the first child needs a look, since ShowStatus leaves its message as the sole row.
    if (const wxTreeItemId first = GetFirstChild(account, cookie);
        first.IsOk() && DataOf(first) && DataOf(first)->fileItem_.type == FileItemType::Status)
        Delete(first);
    const int displayType = DisplayTypeOf(data.accountId_);
    wxTreeItemId parent = account;
    // Walks from the account down to the listed folder, adding the rows that are missing. With
    // "pub" and "docs" in dirs, "pub" is found or made under the account with the path "/", then
    // "docs" under "pub" with the path built from "/" and "pub". The listing then goes under
    // "docs".
    if (displayType == 1) {
        wxArrayString dirs;
        netManager_->ParsePathToDirs(data.accountId_, data.remotePath_ + "/", dirs);
        const korta::ServerType serverType = ServerTypeOf(data.accountId_);
        wxString path = "/";
        for (const wxString& name : dirs) {
            if (name.empty())
                continue;
            wxTreeItemId next = korta::FindItemByName(parent, this, name);
            if (!next.IsOk()) {
                FileItem folder;
                folder.type = FileItemType::Directory;
                folder.name = name;
                folder.remotePath = path;
                folder.accountId = data.accountId_;
                next = AppendItem(parent, name, korta::ICON_FOLDER, -1, new NetTreeItemData(folder, displayType));
                SetItemHasChildren(next, true);
            }
            parent = next;
            if (!IsExpanded(parent)) {
                // Expand raises the expanding event before it returns, so the flag needs to be set
                // only around this one call. Left set, it would keep the user's own expansions
                // from listing anything.
                doNotExpand_ = true;
                Expand(parent);
                doNotExpand_ = false;
            }
            path = korta::BuildPathFromParts(serverType, path.ToStdWstring(), name.ToStdWstring(), true);
        }
        // In the folder tree the account row stands for the server's top folder, whichever folder
        // was just listed. In the other display it takes the listed path, and so remembers the
        // current folder for the next refresh.
        DataOf(account)->fileItem_.remotePath = "/";
    } else {
        DataOf(account)->fileItem_.remotePath = data.remotePath_;
    }
    if (!IsExpanded(parent))
        Expand(parent);
    RefillChildren(parent, data, displayType);
}

void NetTreeControl::RefillChildren(const wxTreeItemId& parent, const NetEventData& data, int displayType)
{
    // The listing by name, so that each row is matched in one look-up: a folder of many thousand entries is
    // listed again at every change.
    std::map<wxString, const FileItem*> listed;
    // The map points into the event's list, so `data` must stay alive for the whole method. If a
    // name occurs twice, the first entry is the one shown.
    for (const FileItem& entry : data.fileItemList_)
        listed.emplace(entry.name, &entry);
    // The rows of this same folder that the new listing still has keep their place: with it their open folders
    // below, and the selection. A new row still waiting for its name stays, with its label editor. Every other
    // row goes.
    std::map<wxString, wxTreeItemId> kept;
    std::vector<wxTreeItemId> gone;
    bool pending = false;
    wxTreeItemIdValue cookie;
    for (wxTreeItemId child = GetFirstChild(parent, cookie); child.IsOk(); child = GetNextChild(parent, cookie)) {
        const NetTreeItemData* old = DataOf(child);
        // Such a row has no counterpart on the server yet, so a missing name in the listing says
        // nothing about it.
        if (old && (old->fileItem_.newDir || old->fileItem_.newFile)) {
            pending = true;
            continue;
        }
        const wxString label = GetItemText(child);
        const auto found = listed.find(label);
        // The path is compared because the same parent may have shown another folder before: a
        // "docs" row from "/home" is not the "docs" of "/pub". A name that changed between file
        // and folder gets a new row, so that its expander and children fit the new kind.
        const bool keep = old && korta::IsEntryKind(old->fileItem_.type) && old->fileItem_.remotePath == data.remotePath_ &&
                          found != listed.end() && IsFolderKind(found->second->type) == IsFolderKind(old->fileItem_.type);
        // The label is the key, and emplace refuses a second row with the same one; that duplicate
        // then goes with the others.
        if (keep && kept.emplace(label, child).second)
            continue;
        // Only noted here: deleting a row during the walk would pull it from under GetNextChild.
        gone.push_back(child);
    }
    // One by one each removal searches the parent's rows: all of them go at once.
    if (kept.empty() && !pending)
        DeleteChildren(parent);
    else
        for (const wxTreeItemId& item : gone)
            Delete(item);
    // The earlier up-folder row went above, since its label, such as "/pub -> ..", matches no
    // listed name; this one carries the current path. Activating it asks for ".." as seen from
    // that path.
    if (displayType != 1) {
        FileItem up;
        up.name = "..";
        up.remotePath = data.remotePath_;
        up.type = FileItemType::UpDir;
        up.accountId = data.accountId_;
        AppendItem(parent, data.remotePath_ + " -> ..", korta::ICON_UPDIR, -1, new NetTreeItemData(up, displayType));
    }
    for (const auto& [name, listedEntry] : listed) {
        FileItem entry = *listedEntry;
        entry.remotePath = data.remotePath_;
        const int image = GetItemImageIndex(entry.type, entry.name);
        if (const auto at = kept.find(name); at != kept.end()) {
            // The data is replaced even though the label matched: a row renamed in place may still
            // hold its old name there. The expander needs no change, because a kept row is of the
            // same kind as before.
            DataOf(at->second)->fileItem_ = entry;
            SetItemImage(at->second, image);
            continue;
        }
        const bool folder = IsFolderKind(entry.type);
        const wxTreeItemId row = AppendItem(parent, entry.name, image, -1, new NetTreeItemData(entry, displayType));
        if (row.IsOk() && folder)
            SetItemHasChildren(row, true);
    }
    // A kept row renamed here may stand anywhere: the rows are put in the listing's order once, by OnCompareItems.
    SortChildren(parent);
}

int NetTreeControl::OnCompareItems(const wxTreeItemId& first, const wxTreeItemId& second)
{
    const NetTreeItemData* a = DataOf(first);
    const NetTreeItemData* b = DataOf(second);
    // The up-folder row first, the server's entries in their order, rows waiting for their name last.
    const auto rank = [](const NetTreeItemData* row) {
        if (!row || !korta::IsEntryKind(row->fileItem_.type))
            return 0;
        return row->fileItem_.newDir || row->fileItem_.newFile ? 2 : 1;
    };
    if (rank(a) != rank(b))
        return rank(a) - rank(b);
    if (rank(a) != 1)
        return 0;
    const korta::FileItemSorter before(korta::SORT_NAME);
    // The sorter answers only whether one entry comes before another. Asking it both ways gives
    // the three results the tree needs, with 0 when neither comes first.
    return before(a->fileItem_, b->fileItem_) ? -1 : before(b->fileItem_, a->fileItem_) ? 1 : 0;
}

void NetTreeControl::OnItemActivated(wxTreeEvent& event)
{
    const NetTreeItemData* data = DataOf(event.GetItem());
    if (!data || !GetAccountItem(data->fileItem_.accountId).IsOk())
        return;
    // The entry is copied, and no message row is put up here: the old rows stay in sight until the
    // listing arrives and RefillChildren sorts out which of them remain.
    const FileItem entry = data->fileItem_;
    korta::NetThreadFileBased* thread = GetThread(entry.accountId);
    if (!thread)
        return;
    switch (entry.type) {
    case FileItemType::Account:
    case FileItemType::UpDir:
    case FileItemType::Directory:
    case FileItemType::LinkDirectory: QueueList(entry.accountId, entry.remotePath, entry.name, false); break;
    case FileItemType::Link:
        // Whether the link leads to a file or a folder is not known yet. OnLinkOpenResponse either
        // merges a listing or opens the file, by the type in the answer.
        thread->LinkOpenStart(entry.remotePath, entry.name, wxEmptyString, false, registrantId_, NewOperationId());
        break;
    case FileItemType::LinkFile:
    case FileItemType::File:
        // The file is opened only after it has arrived, by OnFileDownloadResponse.
        thread->FileDownloadStart(entry.remotePath, entry.name, wxEmptyString, registrantId_, NewOperationId(),
                                  korta::NET_USER_DATA_DEFAULT);
        break;
    case FileItemType::Status: break;
    }
}

void NetTreeControl::OnConnectResponse(wxCommandEvent& event)
{
    const NetEventData* data = nullptr;
    const auto payload = korta::TakePayload(event, data);
    // Success changes nothing, as the message row stays until the listing replaces it. A failure
    // must replace that message here, or the account would go on claiming to retrieve a listing.
    if (!data || data->success_)
        return;
    if (const wxTreeItemId account = GetAccountItem(data->accountId_); account.IsOk())
        ShowStatus(account, data->accountId_, data->canceled_ ? _("Canceled") : _("Error connecting"), -1);
}

void NetTreeControl::OnDefaultResponse(wxCommandEvent& event)
{
    const NetEventData* data = nullptr;
    // The payload is taken although nothing in the tree depends on it.
    const auto payload = korta::TakePayload(event, data);
}

// Serves downloaded files and opened file links alike. The request is posted to the manager, so it
// is handled after the current handler has returned; it therefore carries its own copy of the
// event data.
void NetTreeControl::OpenDownloaded(const NetEventData& data)
{
    if (!netManager_)
        return;
    auto* opened = new NetEventData(data);
    // The copy is marked as this tree's, whatever registrant id the incoming event held.
    opened->registrantId_ = registrantId_;
    opened->success_ = true;
    vd::PostToHandler(netManager_, kortaEVT_NET_PROTOCOL_EVENT, korta::kortaID_NET_PROTOCOL_FILE_OPEN,
                      vd::PostedRecord::Object(opened));
}

void NetTreeControl::OnFileDownloadResponse(wxCommandEvent& event)
{
    const NetEventData* data = nullptr;
    const auto payload = korta::TakePayload(event, data);
    if (data && data->success_)
        OpenDownloaded(*data);
}

void NetTreeControl::OnRelistResponse(wxCommandEvent& event)
{
    const NetEventData* data = nullptr;
    // The payload stays in a local for the whole handler: the account id is still read from `data`
    // after the message box has been closed.
    const auto payload = korta::TakePayload(event, data);
    if (!data)
        return;
    // A renamed item showed its new name at once: a refusal is told, and the listing shows the server's names.
    if (event.GetId() == korta::kortaID_NET_PROTOCOL_RENAME && !data->success_ && !data->canceled_)
        Tell(data->error_);
    // Whatever the outcome, the server's own state is shown.
    RelistKeepingOpen(data->accountId_);
}

void NetTreeControl::RelistKeepingOpen(const wxString& accountId)
{
    const wxTreeItemId account = GetAccountItem(accountId);
    const NetTreeItemData* accountData = DataOf(account);
    // Nothing in this method deletes rows, so accountData and the collected items stay valid until
    // the last request is queued.
    if (!accountData || !GetThread(accountId))
        return;
    // In a folder tree the change may be in any open folder: each is listed again, where it is. The account's
    // own folder goes last, so the worker ends in the folder it listed before.
    if (DisplayTypeOf(accountId) == 1) {
        std::vector<wxTreeItemId> open;
        // Goes depth first and only through expanded folders, noting a parent before the folders
        // inside it. A collapsed folder is left out with all below it, since opening it asks for a
        // new listing anyway.
        const std::function<void(const wxTreeItemId&)> walk = [&](const wxTreeItemId& under) {
            wxTreeItemIdValue cookie;
            for (wxTreeItemId child = GetFirstChild(under, cookie); child.IsOk(); child = GetNextChild(under, cookie)) {
                const NetTreeItemData* row = DataOf(child);
                if (row && IsFolderKind(row->fileItem_.type) && IsExpanded(child)) {
                    open.push_back(child);
                    walk(child);
                }
            }
        };
        walk(account);
        // By the label: a renamed folder shows its new name at once, the name its listing then finds.
        for (const wxTreeItemId& folder : open) {
            // Path and label are recorded rather than the tree item, because the row may be
            // deleted before the answer comes.
            const RelistedFolder queued{DataOf(folder)->fileItem_.remotePath, GetItemText(folder)};
            const wxString operationId = NewOperationId();
            // Recorded only if the request was accepted; otherwise no answer would ever remove the
            // entry.
            if (QueueList(accountId, queued.remotePath, queued.name, false, operationId))
                relisting_.emplace(operationId, queued);
        }
    }
    // This request is not entered in relisting_, so its failure counts as one of the whole account
    // and puts the error message in place of the rows.
    QueueList(accountId, accountData->fileItem_.remotePath, accountData->fileItem_.name, false);
}

// Searches depth first, collapsed folders included, and gives an invalid id if the row is gone.
// Both values must match, since one name can occur in several folders. The label is compared
// because that is what RelistKeepingOpen recorded.
wxTreeItemId NetTreeControl::FindFolderRow(const wxTreeItemId& under, const wxString& remotePath,
                                          const wxString& name) const
{
    wxTreeItemIdValue cookie;
    for (wxTreeItemId child = GetFirstChild(under, cookie); child.IsOk(); child = GetNextChild(under, cookie)) {
        const NetTreeItemData* row = DataOf(child);
        if (!row || !IsFolderKind(row->fileItem_.type))
            continue;
        if (row->fileItem_.remotePath == remotePath && GetItemText(child) == name)
            return child;
        if (const wxTreeItemId inside = FindFolderRow(child, remotePath, name); inside.IsOk())
            return inside;
    }
    return {};
}

void NetTreeControl::OnLinkOpenResponse(wxCommandEvent& event)
{
    const NetEventData* data = nullptr;
    const auto payload = korta::TakePayload(event, data);
    if (!data || !data->success_)
        return;
    // The answer to a link opened in OnItemActivated. A directory link's answer carries the
    // listing itself, so no second request is needed; any other type leaves the tree as it is.
    if (data->fileItemType_ == FileItemType::LinkDirectory)
        MergeListing(*data);
    else if (data->fileItemType_ == FileItemType::LinkFile)
        OpenDownloaded(*data);
}

void NetTreeControl::OnLoggingEvent(wxCommandEvent& event)
{
    const korta::LoggingEventData* data = nullptr;
    const auto payload = korta::TakePayload(event, data);
}

void NetTreeControl::OnAccountEvent(wxCommandEvent& event)
{
    const korta::AccountEventData* data = nullptr;
    const auto payload = korta::TakePayload(event, data);
    if (!data || data->GetEventId() != korta::kortaID_NET_ACCOUNTS_CHANGED)
        return;
    const wxString warning = netManager_ ? netManager_->SaveAppliedAccounts() : wxString();
    // The new list has to be in place before the rows are made, because names and display types
    // are read from it. Answers still under way do no harm to the new rows: they are matched by
    // account id, and dropped if that account is gone.
    accountList_ = std::make_unique<korta::AccountList>(data->GetAccountList());
    DeleteAllItems();
    AddRoot("Remote");
    LoadAccountsToTree();
    // Told over the reloaded tree, not from inside this handler, which the box's own loop would hold open.
    if (!warning.empty())
        CallAfter([warning] { korta::NetAccounts::TellSaveWarning(warning); });
}

// An account that is missing or not an AccountFTP gives ServerTypeAuto, so paths can still be
// built for it.
korta::ServerType NetTreeControl::ServerTypeOf(const wxString& accountId) const
{
    const std::unique_ptr<korta::Account> account(accountList_->GetAccount(accountId));
    const auto* ftp = dynamic_cast<const korta::AccountFTP*>(account.get());
    return ftp ? ftp->GetServerType() : korta::ServerTypeAuto;
}

// Blocks until the box is closed. The owner object must live through the call, so that the box
// belongs to the window the tree is in.
void NetTreeControl::Tell(const wxString& message)
{
    const vd::PromptOwner owner(wxGetTopLevelParent(this));
    vd::GetPrompt().MessageBox(message.ToStdWstring(), std::wstring(), wxOK | wxICON_ERROR);
}

void NetTreeControl::TellLater(const wxString& message)
{
    // The message is copied into the call, as the caller's string may be gone when it runs.
    // wxWidgets drops pending calls when the control is destroyed.
    CallAfter([this, message] { Tell(message); });
}

// Up-folder and message rows stand for no server entry and have no address. `url` is written only
// on success, and success also means that netManager_ is set, which SelectionDragPaths relies on.
bool NetTreeControl::AddressOf(const FileItem& entry, wxString& url) const
{
    if (entry.type == FileItemType::UpDir || entry.type == FileItemType::Status ||
        (entry.type == FileItemType::Account && entry.remotePath.empty()))
        return false;
    const bool isDir = IsFolderKind(entry.type);
    const std::unique_ptr<korta::Account> account(accountList_->GetAccount(entry.accountId));
    const auto* ftp = dynamic_cast<const korta::AccountFTP*>(account.get());
    if (!ftp || !netManager_)
        return false;
    const wxString path = korta::BuildPathFromParts(ftp->GetServerType(), entry.remotePath.ToStdWstring(),
                                                    entry.name.ToStdWstring(), isDir);
    url = netManager_->BuildURL(entry.accountId, path, isDir || entry.type == FileItemType::Account);
    return true;
}

// All or nothing: one selected row without an address fails the whole selection. `paths` may then
// already hold earlier rows, so it must be ignored on false. An empty selection gives true and
// adds nothing.
bool NetTreeControl::SelectionDragPaths(wxArrayString& paths) const
{
    wxArrayTreeItemIds selected;
    GetSelections(selected);
    for (const wxTreeItemId item : selected) {
        if (!item.IsOk())
            continue;
        const NetTreeItemData* data = DataOf(item);
        wxString url;
        if (!data || !AddressOf(data->fileItem_, url))
            return false;
        paths.Add(netManager_->BuildRIZOREvoPath(data->fileItem_.accountId, url));
    }
    return true;
}

bool NetTreeControl::FirstSelectedAddress(wxString& url, wxString& accountId, bool& isFolder) const
{
    const NetTreeItemData* data = DataOf(FirstSelected());
    if (!data || !AddressOf(data->fileItem_, url))
        return false;
    accountId = data->fileItem_.accountId;
    // An account counts as a folder here, since its address is that of its current folder.
    isFolder = IsFolderKind(data->fileItem_.type) || data->fileItem_.type == FileItemType::Account;
    return true;
}

void NetTreeControl::OnBeginDrag(wxTreeEvent& event)
{
    wxArrayString paths;
    if (!SelectionDragPaths(paths))
        return;
    wxFileDataObject files;
    for (const wxString& path : paths)
        files.AddFile(path);
    wxDropSource source(files, this);
    // Runs until the drop is over. Only copying is offered, so a target cannot ask for a move.
    source.DoDragDrop(wxDrag_CopyOnly);
    event.Skip();
}

// Opens a file by its full address, using the first account that fits. True means that an account
// matched, not that the file has arrived or that a worker was found; the download ends in
// OnFileDownloadResponse like one started from a row.
bool NetTreeControl::LookupAndOpenRemotePath(const wxString& fullRemotePath)
{
    const bool sftp = fullRemotePath.StartsWith("sftp://");
    if (!sftp && !fullRemotePath.StartsWith("ftp://"))
        return false;
    const size_t start = sftp ? 7 : 6;
    const size_t stop = fullRemotePath.find_first_of(":/\\", start);
    if (stop == wxString::npos)
        return false;
    const wxString host = fullRemotePath.Mid(start, stop - start);
    wxString port;
    size_t pathStart = stop;
    if (fullRemotePath[stop] == ':') {
        pathStart = fullRemotePath.find_first_of("/\\", stop + 1);
        if (pathStart == wxString::npos)
            return false;
        port = fullRemotePath.Mid(stop + 1, pathStart - stop - 1);
    }
    const wxString path = fullRemotePath.Mid(pathStart);
    const size_t lastSeparator = path.find_last_of("/\\");
    const wxString folder = lastSeparator == wxString::npos ? wxString() : path.Left(lastSeparator + 1);
    const wxString fileName = lastSeparator == wxString::npos ? path : path.Mid(lastSeparator + 1);
    // A missing setting reads as empty, so an account without a stored port does not match an
    // address that names one.
    const auto setting = [](const korta::AccountData& settings, const wchar_t* key) {
        const auto found = settings.find(key);
        return found == settings.end() ? wxString() : found->second;
    };
    for (auto entry = accountList_->Begin(); entry != accountList_->End(); ++entry) {
        const korta::AccountData& settings = entry->second;
        if (setting(settings, korta::keys::kServerAddress) != host)
            continue;
        // The port counts only if the address names it. Likewise an sftp address needs an SFTP
        // account, while an ftp address is not checked against the protocol.
        if (!port.empty() && setting(settings, korta::keys::kPort) != port)
            continue;
        if (sftp && setting(settings, korta::keys::kProtocol) != "SFTP")
            continue;
        if (korta::NetThreadFileBased* thread = GetThread(entry->first))
            thread->FileDownloadStart(folder, fileName, wxEmptyString, registrantId_, NewOperationId(),
                                      korta::NET_USER_DATA_DEFAULT);
        return true;
    }
    return false;
}
