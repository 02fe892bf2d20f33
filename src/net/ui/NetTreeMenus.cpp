// The remote tree's context menus and the commands behind them: refresh, go home, disconnect, the account
// manager, the display-type switch, new folder and file, rename by label editing, and delete after a question.
// Commands that change the server only queue a request; its result lists the account again.
#include <memory>

#include <wx/msgdlg.h>

#include "foundation/services/MessageSink.h"
#include "foundation/text/HexCodec.h"
#include "net/NetThreadFileBased.h"
#include "net/ServerPath.h"
#include "net/accounts/AccountEventData.h"
#include "net/ui/NetImages.h"
#include "net/ui/NetTreeControl.h"
#include "net/ui/RemoteListHelpers.h"

using korta::FileItem;
using korta::FileItemType;

void NetTreeControl::OnItemRightClick(wxTreeEvent& event)
{
    event.Skip();
    wxArrayTreeItemIds selected;
    const size_t count = GetSelections(selected);
    const NetTreeItemData* data = DataOf(event.GetItem());
    if (!data)
        return;
    const FileItem entry = data->fileItem_;
    const int displayType = DisplayTypeOf(entry.accountId);
    wxMenu menu;
    if (menuCallback_)
        menuCallback_(entry, menu, menuData_);
    const auto newEntries = [&menu] {
        menu.Append(korta::kortaID_NET_CMD_MKDIR, _("&Make Directory"));
        menu.Append(korta::kortaID_NET_CMD_NEW_FILE, _("&Create New File"));
    };
    switch (entry.type) {
    case FileItemType::Account:
        menu.Append(korta::kortaID_NET_CMD_REFRESH, _("&Refresh"));
        menu.Append(korta::kortaID_NET_CMD_GO_HOME, _("&Go Home"));
        menu.AppendSeparator();
        menu.Append(korta::kortaID_NET_CMD_ACCOUNTS, _("Modify &Account"));
        menu.Append(korta::kortaID_NET_CMD_DISCONNECT, _("&Disconnect"));
        menu.AppendSeparator();
        if (displayType == 0) {
            newEntries();
            menu.AppendSeparator();
        }
        menu.AppendCheckItem(korta::kortaID_NET_CMD_DISPLAY_TYPE, _("Show Current Directory &Only"))
            ->Check(displayType == 0);
        break;
    case FileItemType::Status:
        menu.Append(korta::kortaID_NET_CMD_REFRESH, _("&Refresh"));
        menu.AppendSeparator();
        menu.Append(korta::kortaID_NET_CMD_DISCONNECT, _("&Disconnect"));
        break;
    case FileItemType::UpDir:
        if (displayType == 0)
            newEntries();
        break;
    default:
        menu.Append(korta::kortaID_NET_CMD_DELETE, _("D&elete"));
        if (count == 1)
            menu.Append(korta::kortaID_NET_CMD_RENAME, _("&Rename"));
        if (displayType == 0) {
            menu.AppendSeparator();
            newEntries();
        }
        break;
    }
    PopupMenu(&menu);
}

void NetTreeControl::OnRightDown(wxMouseEvent& event)
{
    int flags = 0;
    const wxTreeItemId hit = HitTest(event.GetPosition(), flags);
    const bool onItem = hit.IsOk() && (flags & (wxTREE_HITTEST_ONITEMICON | wxTREE_HITTEST_ONITEMLABEL |
                                                wxTREE_HITTEST_ONITEMBUTTON | wxTREE_HITTEST_ONITEMINDENT)) != 0;
    if (onItem) {
        event.Skip();
        return;
    }
    wxMenu menu;
    menu.Append(korta::kortaID_NET_CMD_ACCOUNTS, _("&Account Manager"));
    PopupMenu(&menu, event.GetPosition());
}

void NetTreeControl::OnCustomMenuEvent(wxCommandEvent& event)
{
    // Command events stop at the tree (it blocks them): the owner gets its entries this way.
    wxCommandEvent owner(kortaEVT_NET_TREE_MENU_EVENT, event.GetId());
    if (wxWindow* parent = GetParent())
        parent->GetEventHandler()->ProcessEvent(owner);
}

void NetTreeControl::OnRemoteModifyAccount(wxCommandEvent& event)
{
    wxCommandEvent copy(event);
    if (const NetTreeItemData* data = DataOf(FirstSelected()))
        copy.SetString(data->fileItem_.accountId);
    if (netManager_)
        netManager_->AddPendingEvent(copy);
}

void NetTreeControl::RefreshItem(const wxTreeItemId& item)
{
    const NetTreeItemData* data = DataOf(item);
    if (!data)
        return;
    const wxString accountId = data->fileItem_.accountId;
    if (!GetThread(accountId))
        return;
    if (const wxTreeItemId account = GetAccountItem(accountId); account.IsOk()) {
        if (!IsExpanded(account)) {
            doNotExpand_ = true;
            Expand(account);
            doNotExpand_ = false;
        }
        ShowStatus(account, accountId, _("Retrieving directory listing..."), korta::ICON_STATUS);
    }
    // The worker's current folder, or its start folder when it has listed none.
    QueueList(accountId, wxEmptyString, wxEmptyString, false);
}

void NetTreeControl::OnRemoteRefresh(wxCommandEvent&) { RefreshItem(FirstSelected()); }

void NetTreeControl::OnGoHome(wxCommandEvent&)
{
    if (const NetTreeItemData* data = DataOf(FirstSelected()))
        QueueList(data->fileItem_.accountId, wxEmptyString, wxEmptyString, true);
}

void NetTreeControl::OnRemoteDisconnect(wxCommandEvent&)
{
    const NetTreeItemData* data = DataOf(FirstSelected());
    if (!data)
        return;
    const wxString accountId = data->fileItem_.accountId;
    korta::NetThreadFileBased* thread = GetThread(accountId);
    if (!thread)
        return;
    thread->AbortAll();
    thread->CloseStart(registrantId_, korta::GenerateUUID());
    if (const wxTreeItemId account = GetAccountItem(accountId); account.IsOk()) {
        DeleteChildren(account);
        Collapse(account);
        SetItemHasChildren(account, true);
    }
}

void NetTreeControl::OnChangeDisplayType(wxCommandEvent&)
{
    const NetTreeItemData* data = DataOf(FirstSelected());
    if (!data)
        return;
    const wxString accountId = data->fileItem_.accountId;
    const std::unique_ptr<korta::Account> account(accountList_->GetAccount(accountId));
    auto* ftp = dynamic_cast<korta::AccountFTP*>(account.get());
    const wxTreeItemId accountItem = GetAccountItem(accountId);
    if (!ftp || !accountItem.IsOk())
        return;
    const int newType = ftp->GetTreeDisplayType() == 0 ? 1 : 0;
    DataOf(accountItem)->displayType_ = newType;
    ftp->SetTreeDisplayType(newType);
    accountList_->Update(ftp);
    if (netManager_) {
        auto* change = new korta::AccountEventData(korta::kortaID_NET_ACCOUNTS_SETTING_CHANGED);
        change->SetAccountId(accountId);
        change->SetKey(korta::keys::kDisplayType);
        change->SetValue(wxString::Format("%d", newType));
        vd::PostToHandler(netManager_, kortaEVT_NET_ACCOUNT_EVENT, korta::kortaID_NET_ACCOUNTS_SETTING_CHANGED,
                          vd::PostedRecord::Object(change));
    }
    RefreshItem(accountItem);
}

void NetTreeControl::AddNewItem(bool folder)
{
    const NetTreeItemData* data = DataOf(FirstSelected());
    if (!data)
        return;
    const wxString accountId = data->fileItem_.accountId;
    const wxTreeItemId account = GetAccountItem(accountId);
    const NetTreeItemData* accountData = DataOf(account);
    if (!accountData)
        return;
    const wxString base = folder ? _("New Folder") : _("newfile");
    wxString name = base;
    for (int counter = 1; korta::FindItemByName(account, this, name).IsOk(); ++counter)
        name = wxString::Format(folder ? _("New Folder %d") : _("newfile%d"), counter);
    FileItem entry;
    entry.name = name;
    entry.remotePath = accountData->fileItem_.remotePath;
    entry.accountId = accountId;
    entry.type = folder ? FileItemType::Directory : FileItemType::File;
    entry.newDir = folder;
    entry.newFile = !folder;
    const wxTreeItemId added =
        AppendItem(account, name, folder ? korta::ICON_FOLDER : korta::ICON_FILE, -1,
                   new NetTreeItemData(entry, DisplayTypeOf(accountId)));
    if (!added.IsOk())
        return;
    if (!folder)
        Refresh();
    EditItemWithEvent(added);
}

void NetTreeControl::OnMakeRemoteDirectory(wxCommandEvent&) { AddNewItem(true); }

void NetTreeControl::OnCreateRemoteFile(wxCommandEvent&) { AddNewItem(false); }

void NetTreeControl::OnEndLabelEdit(wxTreeEvent& event)
{
    const wxTreeItemId item = event.GetItem();
    NetTreeItemData* data = DataOf(item);
    if (!data)
        return;
    const FileItem entry = data->fileItem_;
    const wxString text = event.GetLabel();
    const bool cancelled = event.IsEditCancelled();
    const bool plain = cancelled || korta::IsPlainName(text, true);
    if (!plain)
        TellLater(wxString::Format(_("%s is not a name inside this folder."), text));
    // Names in the item's own folder: a bare name would be taken in the folder the account listed last.
    const korta::ServerType serverType = ServerTypeOf(entry.accountId);
    const auto inFolder = [&](const wxString& name) {
        if (entry.remotePath.empty())
            return name;
        return wxString(korta::BuildPathFromParts(serverType, entry.remotePath.ToStdWstring(), name.ToStdWstring(),
                                                  false));
    };
    if (entry.newDir || entry.newFile) {
        const wxTreeItemId account = GetAccountItem(entry.accountId);
        if (cancelled || !plain || text == entry.name ||
            (account.IsOk() && korta::FindItemByName(account, this, text).IsOk())) {
            event.Veto();
            DeleteItemWithEvent(item);
            return;
        }
        if (korta::NetThreadFileBased* thread = GetThread(entry.accountId)) {
            if (entry.newFile)
                thread->FileCreateStart(inFolder(text), registrantId_, korta::GenerateUUID());
            else
                thread->FolderCreateStart(inFolder(text), registrantId_, korta::GenerateUUID());
        }
        // Named now, the row stands for the entry asked for: the listing after the creation keeps it or drops it.
        data->fileItem_.name = text;
        data->fileItem_.newDir = data->fileItem_.newFile = false;
        event.Skip();
        return;
    }
    if (!plain) {
        event.Veto();
        return;
    }
    if (cancelled || text == entry.name) {
        event.Skip();
        return;
    }
    // Whether the new name is taken the server answers, which a sibling this tree has not listed cannot escape.
    if (korta::NetThreadFileBased* thread = GetThread(entry.accountId))
        thread->RenameStart(inFolder(entry.name), inFolder(text), registrantId_, korta::GenerateUUID(),
                            korta::NET_USER_DATA_DEFAULT, entry.address);
    event.Skip();
}

void NetTreeControl::OnRemoteRename(wxCommandEvent&)
{
    wxArrayTreeItemIds selected;
    if (GetSelections(selected) == 1 && selected[0].IsOk())
        EditLabel(selected[0]);
}

void NetTreeControl::OnRemoteDelete(wxCommandEvent&)
{
    wxArrayTreeItemIds selected;
    GetSelections(selected);
    FileItemList doomed;
    wxString names;
    for (const wxTreeItemId item : selected) {
        const NetTreeItemData* data = DataOf(item);
        if (!data || !korta::IsEntryKind(data->fileItem_.type))
            continue;
        doomed.push_back(data->fileItem_);
        names += "    " + data->fileItem_.name + "\n";
    }
    if (doomed.empty())
        return;
    const wxString question = doomed.size() == 1 ? _("Are you sure you want to delete this item:\n\n")
                                                 : _("Are you sure you want to delete these items:\n\n");
    wxMessageDialog confirm(nullptr, question + names, _("Confirm Deletion"), wxYES_NO | wxCENTRE);
    if (confirm.ShowModal() != wxID_YES)
        return;
    const FileItem& first = doomed.front();
    if (korta::NetThreadFileBased* thread = GetThread(first.accountId))
        thread->BatchDeleteStart(first.remotePath, doomed, false, registrantId_, korta::GenerateUUID(),
                                 korta::NET_USER_DATA_DEFAULT);
}

void NetTreeControl::EditItemWithEvent(const wxTreeItemId& item)
{
    auto* later = new wxCommandEvent(kortaEVT_TREE, korta::kNetTreeEditItem);
    later->SetClientObject(new NetTreeEventData(item));
    QueueEvent(later);
}

void NetTreeControl::DeleteItemWithEvent(const wxTreeItemId& item)
{
    auto* later = new wxCommandEvent(kortaEVT_TREE, korta::kNetTreeDeleteItem);
    later->SetClientObject(new NetTreeEventData(item));
    QueueEvent(later);
}

bool NetTreeControl::Holds(const wxTreeItemId& under, const wxTreeItemId& item) const
{
    if (!under.IsOk() || !item.IsOk())
        return false;
    wxTreeItemIdValue cookie;
    for (wxTreeItemId child = GetFirstChild(under, cookie); child.IsOk(); child = GetNextChild(under, cookie))
        if (child == item || Holds(child, item))
            return true;
    return false;
}

void NetTreeControl::OnCustomTreeEvent(wxCommandEvent& event)
{
    const std::unique_ptr<wxClientData> payload(event.GetClientObject());
    event.SetClientObject(nullptr);
    const auto* data = dynamic_cast<const NetTreeEventData*>(payload.get());
    // The item may have gone with a listing since the event was posted.
    if (!data || !Holds(GetRootItem(), data->itemId))
        return;
    if (event.GetId() == korta::kNetTreeDeleteItem)
        Delete(data->itemId);
    else if (event.GetId() == korta::kNetTreeEditItem)
        EditLabel(data->itemId);
}
