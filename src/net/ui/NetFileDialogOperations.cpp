// NetFileDialog: opening (downloads, or a name and address handed back), saving the caller's file, the context
// menu's make folder, create file, rename and delete, their answers, and the progress shown.
#include <algorithm>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/datetime.h>
#include <wx/filename.h>
#include <wx/gauge.h>
#include <wx/intl.h>
#include <wx/menu.h>
#include <wx/textctrl.h>

#include "foundation/services/Prompt.h"
#include "net/NetEvents.h"
#include "net/NetManager.h"
#include "net/NetThreadFileBased.h"
#include "net/ServerPath.h"
#include "net/ui/NetFileDialog.h"
#include "net/ui/NetImages.h"
#include "net/ui/RemoteListHelpers.h"

using korta::FileItem;
using korta::FileItemType;
using korta::IsTypeDir;
using korta::NetEventData;

namespace {

// A row's item data is the address of a FileItem, such as the element of fileItemList_ that
// MakeNewRow stores. The pointer is good only while that element lives, so copy the item before a
// call that may fill the list anew. A row without data gives null, which callers test for.
korta::FileItem* RowEntry(wxListCtrl* list, long row)
{
    return reinterpret_cast<korta::FileItem*>(list->GetItemData(row));
}

// The double is cut to whole bytes and must not be negative, since the target type is unsigned.
// The traditional convention counts in steps of 1024, so 1536 reads "1.5 KB". A size of zero gives
// the "Not available" text.
wxString HumanSize(double bytes)
{
    return wxFileName::GetHumanReadableSize(wxULongLong(static_cast<wxULongLong_t>(bytes)), _("Not available"), 1,
                                            wxSIZE_CONV_TRADITIONAL);
}

// The URL of a chosen entry: as its text reads, unless the listing gave it bytes that text does not (ISO-8859-1,
// say), which the address then writes escaped: the text would name a twin that reads alike, or nothing.
wxString HandedBackURL(const wxString& url, const wxString& path, const wxString& address)
{
    // Folders may come with or without a closing slash, so both sides are compared bare. The
    // length test keeps a lone "/" from shrinking to nothing.
    const auto withoutSlash = [](wxString s) {
        while (s.length() > 1 && s.EndsWith("/"))
            s.RemoveLast();
        return s;
    };
    // The path ends the URL as its text reads; the address takes its place.
    const wxString text = withoutSlash(path), whole = withoutSlash(url);
    // The URL stays as built in three cases: the entry has no address, the URL does not end in the
    // path's text so there is no tail to swap, or the address equals the path's own UTF-8 bytes
    // escaped, which means the text already names the right entry.
    if (address.empty() || !whole.EndsWith(text) ||
        withoutSlash(address) == withoutSlash(korta::EscapedBytes(std::string(path.utf8_str()))))
        return url;
    // With path "/a/é/" and address "/a/%E9", the four characters "/a/é" come off the end of the
    // URL, "/a/%E9" goes on in their place, and the closing slash is put back if the URL had one.
    const wxString own = whole.Left(whole.length() - text.length()) + withoutSlash(address);
    return url.EndsWith("/") ? own + "/" : own;
}

} // namespace

void NetFileDialog::OnButtonOpenClick(wxCommandEvent& event)
{
    // Enter in the name field arrives here too, where no disabled button stops it, so the buttons'
    // state is tested by hand. One enabled button is enough to go on.
    if (!btnOpen_->IsEnabled() && !btnOpenFirst_->IsEnabled() && !btnOpenSecond_->IsEnabled() &&
        !btnOpenThird_->IsEnabled())
        return;
    if (entered_) {
        entered_ = false;
        // The Enter that listed or filtered also pressed the default button: that press is not an open.
        const wxWindow* focus = FindFocus();
        // The focus may sit on a child window inside a combo box rather than on the box itself, so
        // the parent is compared as well. The flag was cleared first: it swallows at most one
        // press, and a press with the focus elsewhere goes on as an open.
        const wxWindow* parent = focus ? focus->GetParent() : nullptr;
        if (focus == comboboxRemoteDirectory_ || focus == comboboxRemoteFilter_ || parent == comboboxRemoteDirectory_ ||
            parent == comboboxRemoteFilter_)
            return;
    }
    if (!GetThread())
        return;
    if (textFile_->GetValue().empty())
        OnRemoteListDirectory();
    if (saveAs_)
        OnRemoteFileSave();
    else
        OnRemoteFileOpen(0);
    event.Skip();
}

void NetFileDialog::OnTextctrlFileEnter(wxCommandEvent& event) { OnButtonOpenClick(event); }

void NetFileDialog::OnRetrieveURL1(wxCommandEvent&)
{
    // In save mode the three extra buttons act alike and their number is dropped. In open mode the
    // number travels through OnRemoteFileOpen to HandBackName, which reports it to the caller; a
    // plain download does not use it.
    if (saveAs_)
        OnRemoteFileSave();
    else
        OnRemoteFileOpen(1);
}

void NetFileDialog::OnRetrieveURL2(wxCommandEvent&)
{
    if (saveAs_)
        OnRemoteFileSave();
    else
        OnRemoteFileOpen(2);
}

void NetFileDialog::OnRetrieveURL3(wxCommandEvent&)
{
    if (saveAs_)
        OnRemoteFileSave();
    else
        OnRemoteFileOpen(3);
}

void NetFileDialog::OnListctrlDirectoryItemActivated(wxListEvent& event)
{
    const FileItem* entry = RowEntry(listRemoteFiles_, event.GetIndex());
    if (!entry) {
        event.Skip();
        return;
    }
    const FileItem item = *entry; // the rows may be rebuilt below
    // While saving, whatever is not a file is listed as a folder, links included. While opening, a
    // link goes through OnRemoteLinkOpen instead, because only the answer tells whether it leads
    // to a folder or to a file.
    if (saveAs_) {
        if (item.type == FileItemType::File)
            OnRemoteFileSave();
        else
            OnRemoteListDirectory(item);
    } else if (item.type == FileItemType::File) {
        // When only a name is wanted, activating a file row opens nothing; the name is handed back
        // through the buttons.
        if (!returnNameOnly_)
            OnRemoteFileOpen(0);
    } else if (item.type == FileItemType::Link) {
        OnRemoteLinkOpen(item);
    } else if (item.type == FileItemType::Directory) {
        OnRemoteListDirectory(item);
    }
    event.Skip();
}

// Turns one entry into a path and a URL and delivers them in one of two ways: a modal dialog
// leaves them in its m_Modal members for the code that showed it, otherwise an event goes to the
// manager. Without an account nothing is delivered.
void NetFileDialog::HandBackName(FileItem item, unsigned char button)
{
    korta::AccountFTP* account = GetAccount();
    if (!account)
        return;
    // The "." entry stands for the folder shown. With its name emptied and remotePath_ as its
    // folder, the path built below is that folder itself and not one ending in a dot.
    if (item.name == ".") {
        item.name.clear();
        item.type = FileItemType::Directory;
        item.remotePath = remotePath_;
    }
    const bool isDir = IsTypeDir(item.type);
    const wxString path = korta::BuildPathFromParts(account->GetServerType(), item.remotePath.ToStdWstring(),
                                                    item.name.ToStdWstring(), isDir);
    const wxString url = HandedBackURL(netManager_->BuildURL(currentAccountId_, path, isDir), path, item.address);
    if (IsModalShown()) {
        m_ModalAccountID = currentAccountId_;
        m_ModalRemotePath = url;
        return;
    }
    // The event data is allocated here and passed on with PostToManager; it is neither used nor
    // freed here afterwards.
    auto* data = new NetEventData;
    data->registrantId_ = registrantId_;
    data->success_ = true;
    data->remotePath_ = item.remotePath;
    data->name_ = item.name;
    data->accountId_ = currentAccountId_;
    data->fileItemList_.push_back(item);
    data->url_ = url;
    data->fileItemType_ = item.type;
    data->remoteFilePath_ = path;
    // Only 1 to 3 are written into the caller's user data. The 0 passed by the plain Open button
    // leaves Int as it stands.
    if (button >= 1 && button <= 3)
        userData_.Int = button;
    data->userData_ = userData_;
    PostToManager(korta::kortaID_NET_PROTOCOL_RETRIEVE_URL, data);
}

// Collects the entries from the typed name or, if the name was not edited, from the selected rows,
// then settles what opening means: handing back a name, listing a folder, following a link or
// downloading files. The tests run in that order, so the name-only mode never reaches a download.
void NetFileDialog::OnRemoteFileOpen(unsigned char button)
{
    // Forgets the files of an earlier open, so their late answers no longer count towards closing
    // the dialog after this one.
    openFilesPending_.clear();
    const wxString typed = textFile_->GetValue();
    korta::FileItemList entries;
    korta::AccountFTP* account = GetAccount();
    if (nameModified_ && !typed.empty()) {
        if (typed == ".." || typed == "../") {
            OnRemoteDirectoryUp();
            return;
        }
        // Typed text is matched against the rows too, as the list control is passed along. Without
        // an account the list stays empty and the checks below end the call.
        if (account)
            korta::ParseFTPFileList(account->GetServerType(), currentAccountId_, remotePath_, typed, listRemoteFiles_,
                                    entries);
    } else {
        korta::GetSelectedFileItems(listRemoteFiles_, entries);
    }

    if (returnNameOnly_) {
        if (entries.empty()) {
            // Text that yields no entry ends the call with the dialog still open. With nothing
            // typed and nothing selected, the folder shown is the answer: its entry has an empty
            // name, so HandBackName builds the path from remotePath_ alone.
            if (!typed.empty())
                return;
            FileItem folder;
            folder.type = FileItemType::Directory;
            folder.accountId = currentAccountId_;
            folder.remotePath = remotePath_;
            entries.push_back(folder);
        }
        // Several names cannot be handed back as one path.
        if (entries.size() == 1)
            HandBackName(entries.front(), button);
        if (checkboxClose_->GetValue())
            OnClose();
        return;
    }

    if (entries.empty())
        return;
    if (entries.size() == 1) {
        const FileItem& only = entries.front();
        if (IsTypeDir(only.type)) {
            OnRemoteListDirectory(only);
            return;
        }
        // A typed name takes the link route even if it looks like a plain file: OnLinkOpenResponse
        // copes with a folder as well as with a file, so the type need not be known beforehand.
        if (only.type == FileItemType::Link || nameModified_) {
            OnRemoteLinkOpen(only);
            return;
        }
    }
    // Folders in a mixed selection are left out: two files and a folder start two downloads, and
    // folders alone start none.
    std::erase_if(entries, [](const FileItem& e) { return IsTypeDir(e.type); });
    korta::NetThreadFileBased* thread = GetThread();
    if (!thread || entries.empty())
        return;
    CloseToAbort();
    // The ids must be set before the list is copied to openFilesPending_, because
    // OnFileDownloadResponse finds a finished file there by its uid. A single file is not tracked;
    // with the list empty, its answer counts as the last one.
    for (FileItem& entry : entries)
        entry.uid = NewOperationId();
    if (entries.size() > 1)
        openFilesPending_ = entries;
    for (const FileItem& entry : entries)
        thread->FileDownloadStart(entry.remotePath, entry.name, wxEmptyString, registrantId_, entry.uid,
                                  korta::NET_USER_DATA_DEFAULT, entry.address);
}

void NetFileDialog::OnRemoteLinkOpen(const FileItem& item)
{
    if (korta::NetThreadFileBased* thread = GetThread()) {
        // The close button serves as the abort button while the job runs; the response handlers
        // turn it back with AbortToClose, so the two calls must stay paired.
        CloseToAbort();
        thread->LinkOpenStart(item.remotePath, item.name, wxEmptyString, returnNameOnly_, registrantId_,
                              NewOperationId());
    }
}

// The answer says what the link led to. A folder's answer is treated as a listing and a file's as
// a finished download, and those handlers then do the rest, the button included. What is left here
// is a failure, or a file in name-only mode, where nothing is opened.
void NetFileDialog::OnLinkOpenResponse(NetEventData* data)
{
    if (data && data->success_ && data->fileItemType_ == FileItemType::LinkDirectory) {
        OnListResponse(data);
        return;
    }
    if (data && data->success_ && data->fileItemType_ == FileItemType::LinkFile && !returnNameOnly_) {
        OnFileDownloadResponse(data, korta::kortaID_NET_PROTOCOL_FILE_DOWNLOAD);
        return;
    }
    AbortToClose();
    if (data && data->success_ && data->fileItemType_ == FileItemType::LinkFile)
        gaugeProgress_->SetValue(0);
    if (data)
        SetStatus(data->error_);
}

void NetFileDialog::OnFileDownloadResponse(NetEventData* data, int resultId)
{
    AbortToClose();
    if (!data)
        return;
    // A file is struck off whether it arrived or failed, so one failure does not keep the others
    // from closing the dialog. Of three files, if the first fails and the other two arrive, the
    // last success finds the list empty.
    const auto pending = std::find_if(openFilesPending_.begin(), openFilesPending_.end(),
                                      [&](const FileItem& e) { return e.uid == data->operationId_; });
    if (pending != openFilesPending_.end())
        openFilesPending_.erase(pending);
    if (data->success_) {
        // The manager gets a copy of its own, carrying this dialog's id and the caller's user
        // data, since data is still read below for its status text.
        auto* copy = new NetEventData(*data);
        copy->registrantId_ = registrantId_;
        copy->success_ = true;
        copy->userData_ = userData_;
        PostToManager(resultId == korta::kortaID_NET_PROTOCOL_REMOTE_CRC ? korta::kortaID_NET_PROTOCOL_REMOTE_CRC_OPEN
                                                                         : korta::kortaID_NET_PROTOCOL_FILE_OPEN,
                      copy);
        korta::NetThreadFileBased* thread = GetThread();
        // Closing needs every file of the open answered, the box ticked and no command left in the
        // thread's queue. It is tested on success only, so a failed last file leaves the dialog
        // open with its error in view.
        if (openFilesPending_.empty() && checkboxClose_->GetValue() && thread && thread->GetCommandQueueLength() == 0)
            OnClose();
    }
    gaugeProgress_->SetValue(0);
    SetStatus(data->error_);
}

// First half of a save: it settles the name and asks the server what would be replaced, but writes
// nothing. OnSaveCheckResponse puts the question to the user and starts the upload.
void NetFileDialog::OnRemoteFileSave()
{
    korta::FileItemList selected;
    korta::GetSelectedFileItems(listRemoteFiles_, selected);
    const wxString typed = textFile_->GetValue();
    // Before a connection there is no folder shown, so the one in the directory box is taken.
    const wxString folder = connected_ ? remotePath_ : comboboxRemoteDirectory_->GetValue();
    korta::AccountFTP* account = GetAccount();
    if (!account)
        return;
    korta::FileItemList entries;
    if (nameModified_ || selected.empty()) {
        korta::ParseFTPFileList(account->GetServerType(), currentAccountId_, folder, typed, listRemoteFiles_, entries);
    } else {
        // Selected rows are pinned to the target folder, and folders are dropped, since a file
        // cannot be saved over one. From what remains only the first entry is saved.
        for (FileItem& entry : selected)
            entry.remotePath = folder;
        std::erase_if(selected, [](const FileItem& e) { return e.type == FileItemType::Directory; });
        entries = selected;
    }
    if (entries.empty())
        return;
    const FileItem& entry = entries.front();
    korta::NetThreadFileBased* thread = GetThread();
    if (!thread)
        return;
    // One save at a time: a second one would take the place of the first while the server is asked.
    if (pendingSave_) {
        SetStatus(_("A save is waiting for the server to say whether the file is there; save again once it has."));
        return;
    }
    const long existing = korta::FindItemByName(listRemoteFiles_, entry.name);
    const FileItem* shown = existing >= 0 ? RowEntry(listRemoteFiles_, existing) : nullptr;
    // The rows tell of a file the server's listing may leave out (a dotfile); a file a name filter keeps out of
    // the rows the server is asked about below.
    const bool listed = connected_ && entry.remotePath == remotePath_ &&
                        std::any_of(fileItemList_.begin(), fileItemList_.end(), [&entry](const FileItem& item) {
                            return item.type != FileItemType::Directory && korta::SameRemoteName(item.name, entry.name);
                        });
    FileItem target;
    target.name = entry.name;
    target.type = FileItemType::File;
    // The account, path and name are fixed now, because the user may move to another folder or
    // account before the answer comes. The last field records that the file is already known here,
    // which makes OnSaveCheckResponse ask even if the server reports nothing to replace.
    pendingSave_ = PendingSave{NewOperationId(), currentAccountId_,
                               korta::BuildPathFromParts(account->GetServerType(), entry.remotePath.ToStdWstring(),
                                                         entry.name.ToStdWstring(), false),
                               entry.name, (shown && shown->remotePath == folder) || listed};
    CloseToAbort();
    // The upload's own check (one question for the browser and this dialog): what a one-file upload of the name
    // into the folder would write over, the dialog's filter left out.
    const wxString localFolder = wxFileName(SaveAsSent()).GetPath();
    // If the check cannot be started no answer will come, so the pending save has to be dropped
    // here; left in place, it would turn away each later save.
    if (!thread->BatchUploadReplacesStart(entry.remotePath, localFolder, {target}, registrantId_,
                                          pendingSave_->operationId)) {
        pendingSave_.reset();
        AbortToClose();
    }
}

// Second half of a save. The operation id ties the answer to the save that is waiting; an answer
// to another operation is ignored and leaves both the save and the button alone.
void NetFileDialog::OnSaveCheckResponse(NetEventData* data)
{
    if (!data || !pendingSave_ || data->operationId_ != pendingSave_->operationId)
        return;
    AbortToClose();
    // The save is taken out before the checks and questions, so whichever return follows, the
    // dialog is ready for the next save.
    const PendingSave save = std::move(*pendingSave_);
    pendingSave_.reset();
    // Stopped, closed meanwhile, or the server could not be asked: nothing is written unasked.
    if (data->canceled_ || !IsShown())
        return;
    if (!data->success_) {
        SetStatus(data->error_);
        return;
    }
    // The folder in place of a file: the server would not say whether the file is there, so the question
    // cannot claim it is, nor may the save go unasked.
    const bool unchecked = !save.shown && !data->fileItemList_.empty() &&
                           data->fileItemList_.front().type == FileItemType::Directory;
    // Three outcomes: a folder entry from the server and no row known here asks whether to save
    // anyway; a known row or a file entry asks whether to replace; an empty answer with no known
    // row uploads without a question.
    if (unchecked) {
        const wxString question = wxString::Format(
            _("The server would not tell whether the file, %s, already exists.\nDo you want to save it anyway?"),
            save.name);
        if (Ask(question, _("Veldane"), wxYES_NO) != wxID_YES)
            return;
    } else if (save.shown || !data->fileItemList_.empty()) {
        const wxString question =
            wxString::Format(_("The file, %s, already exists on the server.\nDo you want to replace it?"), save.name);
        if (Ask(question, _("File Already Exists"), wxYES_NO) != wxID_YES)
            return;
    }
    // Compared after the question, as the account may have changed since the check began. The path
    // belongs to the old account, so it must not be sent through the new one's thread.
    korta::NetThreadFileBased* thread = save.accountId == currentAccountId_ ? GetThread() : nullptr;
    if (!thread)
        return;
    CloseToAbort();
    thread->FileUploadStart(save.path, SaveAsSent(), registrantId_, NewOperationId(), korta::NET_USER_DATA_DEFAULT);
}

void NetFileDialog::OnFileUploadResponse(NetEventData* data)
{
    AbortToClose();
    if (!data)
        return;
    if (data->success_) {
        auto* copy = new NetEventData(*data);
        copy->registrantId_ = registrantId_;
        copy->saveAs_ = true;
        // The answer is the pane's: it names the pane's copy, not the one held for the send.
        copy->localFilePath_ = saveAsLocalPath_;
        copy->success_ = true;
        copy->url_ = netManager_->BuildURL(currentAccountId_, data->remoteFilePath_, false);
        copy->userData_ = userData_;
        PostToManager(korta::kortaID_NET_PROTOCOL_FILE_SAVE, copy);
        // If the dialog stays open, the folder is listed again so that the saved file shows. It
        // closes only with the box ticked and the thread's queue empty.
        korta::NetThreadFileBased* thread = GetThread();
        if (!thread || thread->GetCommandQueueLength() > 0 || !checkboxClose_->GetValue())
            OnRemoteListDirectory();
        else
            OnClose();
    }
    gaugeProgress_->SetValue(0);
    SetStatus(data->error_);
}

void NetFileDialog::OnListctrlDirectoryRightClick(wxListEvent&)
{
    wxMenu menu;
    menu.Append(ID_NET_CMD_MAKE_DIRECTORY, _("&Make Directory"));
    menu.Append(ID_NET_CMD_CREATE_FILE, _("&Create New File"));
    const int selected = listRemoteFiles_->GetSelectedItemCount();
    if (selected > 0) {
        menu.AppendSeparator();
        menu.Append(ID_NET_CMD_DELETE, _("D&elete"));
        // An edit works on one label, so renaming is offered for a single row only, while deleting
        // takes any number.
        if (selected == 1)
            menu.Append(ID_NET_CMD_RENAME, _("&Rename"));
    }
    PopupMenu(&menu);
}

// Adds a row for something that exists only in this dialog so far and opens its label for editing.
// The server hears of it when the edit ends, in OnListctrlDirectoryEndLabelEdit.
void NetFileDialog::MakeNewRow(bool folder)
{
    const wxString base = folder ? _("New Folder") : _("newfile");
    wxString name = base;
    // Counts up to the first free name: with "New Folder" and "New Folder 1" in the list, the row
    // becomes "New Folder 2".
    for (int n = 1; korta::FindItemByName(listRemoteFiles_, name) >= 0; ++n)
        name = folder ? wxString::Format(_("New Folder %d"), n) : wxString::Format(_("newfile%d"), n);
    FileItem entry;
    entry.name = name;
    entry.type = folder ? FileItemType::Directory : FileItemType::File;
    entry.typeDescription = folder ? _("Folder") : _("File");
    entry.remotePath = remotePath_;
    // These flags tell the end of the edit to create the item rather than rename it.
    entry.newDir = folder;
    entry.newFile = !folder;
    fileItemList_.push_front(entry);
    const long row = listRemoteFiles_->InsertItem(0, name, folder ? korta::ICON_FOLDER : korta::ICON_FILE);
    if (!folder)
        listRemoteFiles_->SetItem(row, 1, wxString::Format("%lld", 0LL));
    listRemoteFiles_->SetItem(row, 2, wxDateTime::Today().Format("%x"));
    listRemoteFiles_->SetItem(row, 3, entry.typeDescription);
    // The row must point at the element inside fileItemList_, not at the local entry, which is
    // gone on return. It is set before EditLabel because the end of the edit reads it.
    listRemoteFiles_->SetItemPtrData(row, reinterpret_cast<wxUIntPtr>(&fileItemList_.front()));
    listRemoteFiles_->EditLabel(row);
}

void NetFileDialog::OnMakeRemoteDirectory(wxCommandEvent&) { MakeNewRow(true); }

void NetFileDialog::OnCreateRemoteFile(wxCommandEvent&) { MakeNewRow(false); }

void NetFileDialog::OnRemoteRename(wxCommandEvent&)
{
    const long row = listRemoteFiles_->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
    if (row >= 0)
        listRemoteFiles_->EditLabel(row);
}

void NetFileDialog::OnRemotePermissions(wxCommandEvent&) {}

// Serves two kinds of rows. One made by MakeNewRow is created on the server under the typed name
// or taken away again; an existing one is renamed on the server, and its label is vetoed back for
// the time being.
void NetFileDialog::OnListctrlDirectoryEndLabelEdit(wxListEvent& event)
{
    const long row = event.GetIndex();
    const FileItem* entry = row >= 0 ? RowEntry(listRemoteFiles_, row) : nullptr;
    if (!entry)
        return;
    const wxString label = event.GetLabel();
    const bool cancelled = event.IsEditCancelled();
    if (entry->newDir || entry->newFile) {
        const bool folder = entry->newDir;
        if (cancelled || label == entry->name) {
            event.Veto();
            // The deletion waits until the control has finished with this event; taking the row
            // away inside its own edit handler would pull it from under the control.
            CallAfter([this, row] { listRemoteFiles_->DeleteItem(row); });
            return;
        }
        const long clash = korta::FindItemByName(listRemoteFiles_, label);
        const bool plain = korta::IsPlainName(label, true);
        // Finding the edited row itself is no clash. A name that is not plain is reported as such
        // even if it also clashes.
        if ((clash >= 0 && clash != row) || !plain) {
            const wxString why = plain ? _("%s already exists on server.") : _("%s is not a name inside this folder.");
            SetStatus(wxString::Format(why, label));
            event.Veto();
            CallAfter([this, row] { listRemoteFiles_->DeleteItem(row); });
            return;
        }
        if (korta::NetThreadFileBased* thread = GetThread()) {
            CloseToAbort();
            // Inside the folder shown, by the bytes it was listed in, not in a twin whose name reads alike.
            if (folder)
                thread->FolderCreateStart(label, registrantId_, NewOperationId(), remoteFolderAddress_);
            else
                thread->FileCreateStart(label, registrantId_, NewOperationId(), remoteFolderAddress_);
        }
        return;
    }
    if (cancelled || label == entry->name)
        return;
    event.Veto();
    if (!korta::IsPlainName(label, true)) {
        SetStatus(wxString::Format(_("%s is not a name inside this folder."), label));
        return;
    }
    // The row keeps its name until the server has renamed the entry: the server refuses a name it has already,
    // which this list, filtered or older, may not show.
    if (korta::NetThreadFileBased* thread = GetThread()) {
        CloseToAbort();
        // By the bytes the row was listed in: its twin, which reads alike, keeps its name.
        thread->RenameStart(entry->name, label, registrantId_, NewOperationId(), korta::NET_USER_DATA_DEFAULT,
                            entry->address);
    }
}

void NetFileDialog::OnRemoteDelete(wxCommandEvent&)
{
    korta::FileItemList selected;
    korta::GetSelectedFileItems(listRemoteFiles_, selected);
    if (selected.empty())
        return;
    wxString names;
    for (const FileItem& entry : selected)
        names += "    " + entry.name + "\n";
    const wxString question = (selected.size() == 1 ? _("Are you sure you want to delete this item:\n\n")
                                                     : _("Are you sure you want to delete these items:\n\n")) +
                              names;
    if (Ask(question, _("Confirm Deletion"), wxYES_NO | wxCENTRE) != wxID_YES)
        return;
    // The selection was copied before the question, so what is deleted is what the user was shown,
    // even if the rows change meanwhile.
    if (korta::NetThreadFileBased* thread = GetThread())
        thread->BatchDeleteStart(remotePath_, selected, false, registrantId_, NewOperationId(),
                                 korta::NET_USER_DATA_DEFAULT, remoteFolderAddress_);
}

void NetFileDialog::OnItemResponse(NetEventData* data, bool touchesCloseButton)
{
    // A false flag leaves the close button as it is, which suits a job started without
    // CloseToAbort, as in OnRemoteDelete.
    if (touchesCloseButton)
        AbortToClose();
    if (!data)
        return;
    // Only a success changes the folder, so only then is it listed again; a failure just shows its
    // text.
    if (data->success_)
        OnRemoteListDirectory();
    gaugeProgress_->SetValue(0);
    SetStatus(data->error_);
}

void NetFileDialog::OnProgressResponse(int id, NetEventData* data)
{
    if (id == korta::kortaID_NET_PROTOCOL_PROGRESS_BEGIN) {
        SetStatus(_("Waiting on server..."));
        gaugeProgress_->SetValue(1);
    } else if (id == korta::kortaID_NET_PROTOCOL_PROGRESS && data) {
        const double total = data->totalBytes_;
        const double done = data->currentBytes_;
        // Without a known total there is no share to work out, so the gauge merely pulses.
        // Otherwise 512 of 2048 bytes gives 25, and a count running past the total, say 150
        // percent, is held to the gauge's range.
        if (total > 0 && done >= 0) {
            const int percent = static_cast<int>(done * 100 / total);
            gaugeProgress_->SetValue(std::min(percent, gaugeProgress_->GetRange()));
            const wxString format = saveAs_ ? _("Uploading %d%%  -  ") : _("Downloading %d%%  -  ");
            SetStatus(wxString::Format(format, percent) + HumanSize(done) + " / " + HumanSize(total));
        } else {
            gaugeProgress_->Pulse();
        }
    } else if (id == korta::kortaID_NET_PROTOCOL_PROGRESS_END) {
        gaugeProgress_->SetValue(0);
        SetStatus((saveAs_ ? _("Upload complete - ") : _("Download complete - ")) + wxDateTime::Now().Format("%X"));
    }
}
