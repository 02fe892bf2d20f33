// The browser's remote list: listing requests to the account's worker, the listing results, sorting, hiding
// folders, the folder box's history, and the name filter (sent to the server or matched here, by the account's
// filter type).
#include <algorithm>

#include <wx/filename.h>

#include "foundation/services/MessageSink.h"
#include "foundation/text/HexCodec.h"
#include "net/NetEvents.h"
#include "net/ui/EventPayload.h"
#include "net/NetThreadFileBased.h"
#include "net/RemoteNameFilter.h"
#include "net/RemoteValues.h"
#include "net/ServerPath.h"
#include "net/TransferProgressText.h"
#include "net/accounts/AccountEventData.h"
#include "net/ui/NetBrowserDialog.h"
#include "net/ui/NetImages.h"

using namespace korta;

namespace {

int RemoteRowImage(const FileItem& item)
{
    if (item.type == FileItemType::Directory)
        return ICON_FOLDER;
    if (item.type == FileItemType::Link)
        return ICON_LINK;
    wxString extension;
    // Names are split by Unix rules on every platform, so a backslash in a server's file name is
    // not taken for a separator.
    wxFileName::SplitPath(item.name, nullptr, nullptr, &extension, wxPATH_UNIX);
    return extension.empty() ? static_cast<int>(ICON_FILE) : SharedNetImages().GetImageId(extension);
}

wxArrayString BoxEntries(const wxComboBox* box)
{
    wxArrayString entries;
    for (unsigned i = 0; i < box->GetCount(); ++i)
        entries.Add(box->GetString(i));
    return entries;
}

} // namespace

// Lists the folder named in the box, or connects without naming one when the box is empty. The
// call only starts the work: the listing arrives later in OnListResponse, which undoes
// CloseToAbort with AbortToClose. That is why CloseToAbort waits until a thread is known to exist.
void NetBrowserDialog::OnRemoteListDirectory()
{
    NetThreadFileBased* thread = GetThread();
    if (!thread)
        return;
    CloseToAbort();
    const wxString folder = comboboxRemoteDirectory_->GetValue();
    if (folder.empty())
        thread->ConnectStart(registrantId_, GenerateUUID());
    else
        // The folder shown is listed again in its own bytes; one typed, as the text reads.
        thread->ListStart(folder, wxEmptyString, GetCurrentFilter(), registrantId_, GenerateUUID(), false, 0, -1,
                          NET_USER_DATA_DEFAULT, folder == remotePath_ ? remoteFolderAddress_ : wxString());
}

// Rebuilds the rows from fileItemList_ without asking the server, so a new sort order, the hide
// box and a local filter can all be applied to the listing already held. The list keeps the hidden
// items too, and they come back when the filter changes.
void NetBrowserDialog::UpdateRemoteFileList()
{
    listRemoteFiles_->DeleteAllItems();
    newRemoteRows_.clear();
    // Sorted in place before the rows take the items' addresses; sorting later would make rows
    // point at other items.
    std::stable_sort(fileItemList_.begin(), fileItemList_.end(), FileItemSorter(sortType_));
    AccountFTP* account = GetAccount();
    // When the account filters on the server, the listing has already been narrowed, so an empty
    // pattern is used here.
    const RemoteNameFilter filter(account && account->GetFilterType() == FilterTypeLocal
                                      ? comboboxRemoteFilter_->GetValue()
                                      : wxString());
    const bool hideFolders = checkboxHideDirectories_->GetValue();
    for (FileItem& item : fileItemList_) {
        // Set before the filter can skip the item, so each one in the list carries its folder; a
        // double click on a row lists from this path.
        item.remotePath = remotePath_;
        const bool folder = item.type == FileItemType::Directory;
        // Only items of type Directory are hidden by the box, and only they escape the name
        // filter. A link to a folder is matched by name, as a file is.
        if ((folder && hideFolders) || (!folder && !filter.Matches(item.name)))
            continue;
        const long row = listRemoteFiles_->InsertItem(listRemoteFiles_->GetItemCount(), item.name, RemoteRowImage(item));
        if (row < 0)
            continue;
        // A negative size is shown as 0; cast to unsigned as it stands, -1 would read as
        // 18446744073709551615.
        if (!folder)
            listRemoteFiles_->SetItem(row, 1, TransferByteText(static_cast<wxULongLong_t>(std::max(0LL, item.size))));
        if (item.dateTime.IsValid())
            listRemoteFiles_->SetItem(row, 2, item.dateTime.Format("%x") + " " + item.dateTime.Format("%X"));
        listRemoteFiles_->SetItem(row, 3, item.typeDescription);
        listRemoteFiles_->SetItemPtrData(row, reinterpret_cast<wxUIntPtr>(&item));
    }
}

// Home is asked for with an empty path. The answer brings the real one, which OnListResponse puts
// in the box.
void NetBrowserDialog::OnBitmapbuttonRemoteHomeClick(wxCommandEvent&)
{
    if (NetThreadFileBased* thread = GetThread()) {
        CloseToAbort();
        thread->ListStart(wxEmptyString, wxEmptyString, GetCurrentFilter(), registrantId_, GenerateUUID(), true, 0, -1,
                          NET_USER_DATA_DEFAULT);
    }
}

void NetBrowserDialog::OnBitmapbuttonRemoteParentClick(wxCommandEvent&)
{
    if (NetThreadFileBased* thread = GetThread()) {
        CloseToAbort();
        const wxString folder = comboboxRemoteDirectory_->GetValue();
        // The parent is asked for as ".." below the folder in the box. The parent's address can be
        // worked out only while the box still shows the listed folder; for typed text
        // remoteFolderAddress_ belongs to another folder, so none is sent.
        thread->ListStart(folder, "..", GetCurrentFilter(), registrantId_, GenerateUUID(), false, 0, -1,
                          NET_USER_DATA_DEFAULT,
                          folder == remotePath_ ? FolderHolding(remoteFolderAddress_) : wxString());
    }
}

void NetBrowserDialog::OnBitmapbuttonRemoteRefreshClick(wxCommandEvent&)
{
    if (GetThread()) {
        CloseToAbort();
        OnRemoteListDirectory();
    }
}

void NetBrowserDialog::OnBitmapbuttonRemoteGoClick(wxCommandEvent&)
{
    const wxString text = comboboxRemoteDirectory_->GetValue();
    // A new path joins the history before the listing is asked for, so it is kept even if the
    // server then refuses it. The whole history is stored again with each addition.
    if (!text.empty() && comboboxRemoteDirectory_->FindString(text, true) == wxNOT_FOUND) {
        comboboxRemoteDirectory_->Append(text);
        comboboxRemoteDirectory_->SetValue(text);
        wxString history;
        ToString(BoxEntries(comboboxRemoteDirectory_), history);
        StoreSetting(keys::kRemotePathHistory, history);
    }
    OnRemoteListDirectory();
}

void NetBrowserDialog::OnListctrlRemoteFilesItemActivated(wxListEvent& event)
{
    if (event.GetIndex() < 0)
        return;
    const auto* item = reinterpret_cast<const FileItem*>(listRemoteFiles_->GetItemData(event.GetIndex()));
    if (!item)
        return;
    // A plain link is tried as well as a folder, since it may lead to one; a file row does
    // nothing.
    if (item->type != FileItemType::Directory && item->type != FileItemType::Link &&
        item->type != FileItemType::LinkDirectory)
        return;
    if (NetThreadFileBased* thread = GetThread()) {
        CloseToAbort();
        // Into the folder of the row's own bytes, not one whose name reads alike.
        thread->ListStart(item->remotePath, item->name, GetCurrentFilter(), registrantId_, GenerateUUID(), false, 0,
                          -1, NET_USER_DATA_DEFAULT, item->address);
    }
}

void NetBrowserDialog::OnListctrlRemoteFilesColLeftClick(wxListEvent& event)
{
    const int column = event.GetColumn();
    if (column < 0 || column > 3)
        return;
    // Each column has two sort types, four apart. Clicking column 1 gives 1, a second click gives
    // 5, and a third gives 1 again, since 5 is not equal to 1.
    sortType_ = sortType_ == column ? static_cast<FileItemSortType>(column + 4) : static_cast<FileItemSortType>(column);
    UpdateRemoteFileList();
}

void NetBrowserDialog::OnCheckboxHideDirectoriesClick(wxCommandEvent& event)
{
    UpdateRemoteFileList();
    event.Skip();
}

void NetBrowserDialog::OnListResponse(wxCommandEvent& event)
{
    AbortToClose();
    const NetEventData* data = nullptr;
    // The payload must stay in scope for as long as data is read.
    const auto payload = TakePayload(event, data);
    if (!data)
        return;
    // A failed listing leaves the rows, the path and the address as they were, and only the status
    // changes. On success the box, remotePath_ and remoteFolderAddress_ change together, because
    // later requests compare the box with remotePath_ to decide whether the address applies. The
    // rows come last, as they are stamped with the new path.
    if (data->success_) {
        comboboxRemoteDirectory_->SetValue(data->remotePath_);
        remotePath_ = data->remotePath_;
        fileItemList_ = data->fileItemList_;
        remoteFolderAddress_ = data->listedFolderAddress_;
        UpdateRemoteFileList();
    }
    SetStatus(data->error_);
}

void NetBrowserDialog::OnLinkOpenResponse(wxCommandEvent& event)
{
    // A link to a folder comes back as that folder's listing.
    const auto* data = dynamic_cast<const NetEventData*>(event.GetClientObject());
    // The event is handed on with its object still attached, as OnListResponse takes it out
    // itself; hence the return before the delete below.
    if (data && data->success_ && data->fileItemType_ == FileItemType::LinkDirectory) {
        OnListResponse(event);
        return;
    }
    // A wxCommandEvent does not delete its client object, so this is done here, and the pointer is
    // cleared so that nothing reaches it afterwards.
    delete event.GetClientObject();
    event.SetClientObject(nullptr);
}

// Gives the pattern to send with a listing request. With a local filter it is empty, so the server
// returns all names and UpdateRemoteFileList can match them again whenever the pattern changes.
wxString NetBrowserDialog::GetCurrentFilter()
{
    AccountFTP* account = GetAccount();
    if (account && account->GetFilterType() == FilterTypeLocal)
        return wxString();
    return comboboxRemoteFilter_->GetValue();
}

void NetBrowserDialog::ProcessRemoteFilter()
{
    AccountFTP* account = GetAccount();
    if (!account)
        return;
    const wxString text = comboboxRemoteFilter_->GetValue();
    const bool known = comboboxRemoteFilter_->FindString(text, true) != wxNOT_FOUND;
    const bool local = account->GetFilterType() == FilterTypeLocal;
    const auto remember = [&] {
        comboboxRemoteFilter_->SetSelection(static_cast<int>(comboboxRemoteFilter_->Append(text)));
        const wxArrayString entries = BoxEntries(comboboxRemoteFilter_);
        wxString history;
        ToString(entries, history);
        StoreSetting(keys::kRemoteFilterHistory, history);
        // StoreSetting only queues an event, so the account object is also updated directly and
        // has the new history at once.
        account->SetRemoteFilterHistory(entries);
    };
    const auto rememberLast = [&] {
        StoreSetting(keys::kRemoteLastFilter, text);
        account->SetRemoteLastFilter(text);
    };
    // Empty text is stored as the last filter but does not enter the history. New text goes into
    // both, except that a local pattern must compile first, so a half-typed one is not kept.
    if (text.empty())
        rememberLast();
    else if (!known && (!local || RemoteNameFilter::Compiles(text))) {
        remember();
        rememberLast();
    }
    // A local filter needs only the rows rebuilt; a server filter needs a new listing.
    if (local)
        UpdateRemoteFileList();
    else
        OnRemoteListDirectory();
}

void NetBrowserDialog::OnComboboxRemoteFilterSelected(wxCommandEvent& event)
{
    ProcessRemoteFilter();
    event.Skip();
}

void NetBrowserDialog::OnComboboxRemoteFilterEnter(wxCommandEvent&) { ProcessRemoteFilter(); }

// Sends one changed setting of the current account to the manager. Without a manager or an account
// it does nothing.
void NetBrowserDialog::StoreSetting(const wxString& key, const wxString& value)
{
    if (!netManager_ || currentAccountId_.empty())
        return;
    auto* change = new AccountEventData(kortaID_NET_ACCOUNTS_SETTING_CHANGED);
    change->SetAccountId(currentAccountId_);
    change->SetKey(key);
    change->SetValue(value);
    wxCommandEvent event(kortaEVT_NET_ACCOUNT_EVENT, kortaID_NET_ACCOUNTS_SETTING_CHANGED);
    event.SetEventObject(this);
    event.SetClientObject(change);
    // The event is queued as a copy holding the same pointer and is handled later, so the change
    // must not be deleted here; it is the receiver's from now on.
    netManager_->AddPendingEvent(event);
}
