// The browser's file operations and context menus: new folders and files named in place, renames by label
// editing and deletions, acting on the local disk at once and on the server through the account's worker.
// A name must stay inside the folder shown: one with a path separator, and "." or "..", is refused.
#include <sys/stat.h>

#include <fcntl.h>
#include <unistd.h>

#include <wx/filename.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>

#include "foundation/text/HexCodec.h"
#include "net/NetThreadFileBased.h"
#include "net/ServerPath.h"
#include "net/ui/NetBrowserDialog.h"
#include "net/ui/NetImages.h"
#include "net/ui/NetTreeControl.h"
#include "net/ui/RemoteListHelpers.h"

using namespace korta;

namespace {

// A row carries the address of its FileItem as its item data, so the entry has to outlive the row.
// A negative index, which wxWidgets uses for no row, gives null without asking the list.
FileItem* RowItem(wxListCtrl* list, long row)
{
    return row < 0 ? nullptr : reinterpret_cast<FileItem*>(list->GetItemData(row));
}

// Searching from -1 includes row 0; the result is -1 when nothing is selected.
long FirstSelectedRow(wxListCtrl* list) { return list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED); }

} // namespace

// Builds the menu from the selection count at the moment of the click: the two create commands are
// offered even on an empty list, while Upload and Delete need at least one selected row.
void NetBrowserDialog::OnListctrlLocalFilesRightClick(wxListEvent& event)
{
    const int selected = listLocalFiles_->GetSelectedItemCount();
    wxMenu menu;
    if (selected > 0) {
        menu.Append(kortaID_NET_CMD_UPLOAD, _("&Upload"));
        menu.AppendSeparator();
        menu.AppendSeparator();
    }
    menu.Append(kortaID_NET_CMD_LOCAL_MAKE_DIRECTORY, _("&Make Directory"));
    menu.Append(kortaID_NET_CMD_LOCAL_CREATE_FILE, _("&Create New File"));
    if (selected > 0) {
        menu.AppendSeparator();
        menu.Append(kortaID_NET_CMD_LOCAL_DELETE, _("D&elete"));
        // Renaming edits a single label in place, so with two or more rows selected the command is
        // left out.
        if (selected == 1)
            menu.Append(kortaID_NET_CMD_LOCAL_RENAME, _("&Rename"));
    }
    // PopupMenu returns once the menu is dismissed, which is why the menu can live on the stack.
    PopupMenu(&menu);
    event.Skip();
}

void NetBrowserDialog::OnListctrlRemoteFilesRightClick(wxListEvent& event)
{
    const int selected = listRemoteFiles_->GetSelectedItemCount();
    wxMenu menu;
    if (selected > 0) {
        menu.Append(kortaID_NET_CMD_DOWNLOAD, _("&Download"));
        menu.AppendSeparator();
    }
    menu.Append(kortaID_NET_CMD_MKDIR, _("&Make Directory"));
    menu.Append(kortaID_NET_CMD_NEW_FILE, _("&Create New File"));
    if (selected > 0) {
        menu.AppendSeparator();
        menu.Append(kortaID_NET_CMD_DELETE, _("D&elete"));
        if (selected == 1)
            menu.Append(kortaID_NET_CMD_RENAME, _("&Rename"));
    }
    PopupMenu(&menu);
    event.Skip();
}

// Shows a provisional row and opens its label for editing. Nothing is created on disk or server
// here: the end-of-edit handler of the same pane reads the row's FileItem and makes the entry from
// the typed label.
void NetBrowserDialog::AddNewRow(bool remote, bool folder)
{
    wxListCtrl* list = remote ? listRemoteFiles_ : listLocalFiles_;
    const wxString base = folder ? _("New Folder") : _("newfile");
    wxString name = base;
    // Tries the bare name first, then counts up from 1 until the pane has no such row: with
    // "newfile" and "newfile1" listed, n reaches 2 and the row is called "newfile2".
    for (int n = 1; FindItemByName(list, name) >= 0; ++n)
        name = wxString::Format(folder ? _("New Folder %d") : _("newfile%d"), n);
    const long row = list->InsertItem(0, name, folder ? ICON_FOLDER : ICON_FILE);
    if (row < 0)
        return;
    list->SetItem(row, 1, folder ? wxString() : wxString("0"));
    list->SetItem(row, 2, wxDateTime::Now().Format("%x"));
    const wxString kind = folder ? _("Folder") : _("File");
    list->SetItem(row, 3, kind);
    // Kept beside the listed entries, whose places the other rows point at, until the next refill.
    std::list<FileItem>& pending = remote ? newRemoteRows_ : newLocalRows_;
    // A std::list never moves its elements, so rows added earlier keep valid pointers when another
    // entry is put in front.
    FileItem& item = pending.emplace_front();
    item.name = name;
    item.type = folder ? FileItemType::Directory : FileItemType::File;
    item.typeDescription = kind;
    (remote ? item.remotePath : item.localPath) = remote ? remotePath_ : localPath_;
    // These two flags are what later tells the end-of-edit handler to create an entry rather than
    // rename one.
    item.newDir = folder;
    item.newFile = !folder;
    // The pointer must be in place before the edit starts, because the end-of-edit handler finds
    // the entry through it.
    list->SetItemPtrData(row, reinterpret_cast<wxUIntPtr>(&item));
    list->EditLabel(row);
}

// The arguments are remote, then folder; these four handlers differ in nothing else.
void NetBrowserDialog::OnMakeLocalDirectory(wxCommandEvent&) { AddNewRow(false, true); }
void NetBrowserDialog::OnCreateLocalFile(wxCommandEvent&) { AddNewRow(false, false); }
void NetBrowserDialog::OnMakeRemoteDirectory(wxCommandEvent&) { AddNewRow(true, true); }
void NetBrowserDialog::OnCreateRemoteFile(wxCommandEvent&) { AddNewRow(true, false); }

void NetBrowserDialog::OnLocalRename(wxCommandEvent&)
{
    if (const long row = FirstSelectedRow(listLocalFiles_); row >= 0)
        listLocalFiles_->EditLabel(row);
}

void NetBrowserDialog::OnRemoteRename(wxCommandEvent&)
{
    if (const long row = FirstSelectedRow(listRemoteFiles_); row >= 0)
        listRemoteFiles_->EditLabel(row);
}

// Finds the row again by its entry's address instead of by index, since rows may have shifted by
// the time the deferred call runs. The pointer is compared and not followed, and if no row carries
// it any more, nothing is deleted.
void NetBrowserDialog::DropRowLater(wxListCtrl* list, const FileItem* item)
{
    // Not inside the end of the edit, which the list is still handling for that row.
    CallAfter([list, item] {
        for (long i = 0; i < list->GetItemCount(); ++i)
            if (reinterpret_cast<const FileItem*>(list->GetItemData(i)) == item) {
                list->DeleteItem(i);
                return;
            }
    });
}

// Serves both new rows and renames, told apart by the entry's newDir and newFile flags. A refused
// new row is dropped with a status message; a refused rename is vetoed, so the row keeps its old
// text. Paths that reach the end ask for a refresh, so the pane shows what the disk really holds.
void NetBrowserDialog::OnListctrlLocalFilesEndLabelEdit(wxListEvent& event)
{
    FileItem* item = RowItem(listLocalFiles_, event.GetIndex());
    const wxString label = event.GetLabel();
    const bool cancelled = event.IsEditCancelled();
    if (item && (item->newDir || item->newFile)) {
        if (cancelled || label == item->name) {
            DropRowLater(listLocalFiles_, item);
            if (!cancelled)
                return;
        } else if (FindItemByName(listLocalFiles_, label) >= 0) {
            SetStatus(wxString::Format(_("%s already exists."), label));
            DropRowLater(listLocalFiles_, item);
            return;
        } else if (!IsPlainName(label, false)) {
            SetStatus(wxString::Format(_("%s is not a name inside this folder."), label));
            DropRowLater(listLocalFiles_, item);
            return;
        } else {
            // Uses the folder remembered when the row was added. The modes 0777 and 0666 below are
            // upper limits that the process umask narrows; with umask 022 they become 0755 and
            // 0644.
            const wxString path = wxFileName(item->localPath, label).GetFullPath();
            if (item->newDir) {
                ::mkdir(path.fn_str(), 0777);
            } else {
                // O_EXCL: an entry of that name the list does not show is never overwritten.
                const int fd = ::open(path.fn_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
                // A failed open gives -1 and there is nothing to close; on success the file is
                // left empty.
                if (fd >= 0)
                    ::close(fd);
            }
        }
    } else if (item && !cancelled && label != item->name) {
        // The name is checked before a path is built from it, and the target is looked up first
        // because rename() silently replaces an existing file.
        if (!IsPlainName(label, false)) {
            SetStatus(wxString::Format(_("%s is not a name inside this folder."), label));
            event.Veto();
        } else if (const wxString to = wxFileName(localPath_, label).GetFullPath(); wxFileName::Exists(to)) {
            SetStatus(wxString::Format(_("%s already exists."), label));
            event.Veto();
        } else {
            ::rename(wxFileName(localPath_, item->name).GetFullPath().fn_str(), to.fn_str());
        }
    }
    // Posted as a press of the refresh button rather than called directly: refilling now would
    // remove rows while the list is still finishing this edit. AddPendingEvent queues a copy, so
    // the local event may go out of scope.
    wxCommandEvent refresh(wxEVT_BUTTON, ID_BITMAPBUTTON_LOCAL_REFRESH);
    GetEventHandler()->AddPendingEvent(refresh);
}

// The same choices as in the local pane, but the work is queued on the account's worker under
// registrantId_, so no refresh is posted here.
void NetBrowserDialog::OnListctrlRemoteFilesEndLabelEdit(wxListEvent& event)
{
    FileItem* item = RowItem(listRemoteFiles_, event.GetIndex());
    if (!item)
        return;
    const wxString label = event.GetLabel();
    const bool cancelled = event.IsEditCancelled();
    if (!item->newDir && !item->newFile) {
        if (cancelled || label == item->name)
            return;
        event.Veto();
        if (!IsPlainName(label, true)) {
            SetStatus(wxString::Format(_("%s is not a name inside this folder."), label));
            return;
        }
        // The row keeps its name until the server has renamed the entry: the server refuses a name it has
        // already, which this list, filtered or older, may not show.
        if (NetThreadFileBased* thread = GetThread()) {
            CloseToAbort();
            // By the bytes the row was listed in: its twin, which reads alike, keeps its name.
            thread->RenameStart(item->name, label, registrantId_, GenerateUUID(), NET_USER_DATA_DEFAULT,
                                item->address);
        }
        return;
    }
    // For a new row, an entry is requested only when the label was confirmed and differs from the
    // proposed name.
    if (cancelled || label == item->name) {
        DropRowLater(listRemoteFiles_, item);
        return;
    }
    if (FindItemByName(listRemoteFiles_, label) >= 0) {
        SetStatus(wxString::Format(_("%s already exists on server."), label));
        DropRowLater(listRemoteFiles_, item);
        return;
    }
    if (!IsPlainName(label, true)) {
        SetStatus(wxString::Format(_("%s is not a name inside this folder."), label));
        DropRowLater(listRemoteFiles_, item);
        return;
    }
    if (NetThreadFileBased* thread = GetThread()) {
        CloseToAbort();
        // Inside the folder shown, by the bytes it was listed in, not in a twin whose name reads alike.
        if (item->newFile)
            thread->FileCreateStart(label, registrantId_, GenerateUUID(), remoteFolderAddress_);
        else
            thread->FolderCreateStart(label, registrantId_, GenerateUUID(), remoteFolderAddress_);
    }
}

void NetBrowserDialog::OnRemoteDelete(wxCommandEvent&)
{
    FileItemList items;
    GetSelectedFileItems(listRemoteFiles_, items);
    if (items.empty())
        return;
    // One indented line per entry, so selecting a.txt and b lists each on its own line under the
    // question.
    wxString names;
    for (const FileItem& item : items)
        names += "    " + item.name + "\n";
    const wxString question = items.size() == 1 ? _("Are you sure you want to delete this item:\n\n")
                                                : _("Are you sure you want to delete these items:\n\n");
    wxMessageDialog confirm(nullptr, question + names, _("Confirm Deletion"), wxYES_NO | wxCENTRE);
    if (confirm.ShowModal() != wxID_YES)
        return;
    // The whole selection goes to the worker as one batch, with the folder given both as its
    // readable path and as the bytes it was listed in.
    if (NetThreadFileBased* thread = GetThread())
        thread->BatchDeleteStart(remotePath_, items, false, registrantId_, GenerateUUID(), NET_USER_DATA_DEFAULT,
                                 remoteFolderAddress_);
}

void NetBrowserDialog::OnLocalDelete(wxCommandEvent&)
{
    FileItemList items;
    GetSelectedFileItems(listLocalFiles_, items);
    for (const FileItem& item : items) {
        // A name such as ".." would lead out of the folder shown, so that row is skipped and the
        // rest are still handled.
        if (!IsPlainName(item.name, false))
            continue;
        const wxString path = wxFileName(localPath_, item.name).GetFullPath();
        if (item.type == FileItemType::File && wxFileName::FileExists(path))
            ::unlink(path.fn_str());
        else if (item.type == FileItemType::Directory)
            ::rmdir(path.fn_str()); // only an empty folder goes
    }
    // One refill after the loop shows the actual outcome: a folder that still had contents is not
    // removed by rmdir and appears again.
    UpdateLocalFileList();
}
