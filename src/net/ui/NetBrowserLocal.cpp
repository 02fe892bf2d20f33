// The browser's local pane: one folder read at a time, sorted by name with folders first, and moving between
// folders by home, parent, a typed path, the folder tree and a double click on a folder row.
#include <algorithm>

#include <wx/dir.h>
#include <wx/filename.h>

#include "net/SingleDirTraverser.h"
#include "net/TransferProgressText.h"
#include "net/ui/NetBrowserDialog.h"
#include "net/ui/NetImages.h"

using namespace korta;

namespace {

// Items of types other than File get the folder picture. A file goes by its extension, taken
// without the dot: "notes.txt" asks for "txt", while "README" has none and gets the general file
// icon.
int LocalRowImage(const FileItem& item)
{
    if (item.type != FileItemType::File)
        return ICON_FOLDER;
    wxString extension;
    wxFileName::SplitPath(item.name, nullptr, nullptr, &extension, wxPATH_UNIX);
    return extension.empty() ? static_cast<int>(ICON_FILE) : SharedNetImages().GetImageId(extension);
}

} // namespace

void NetBrowserDialog::UpdateLocalFileList()
{
    // The rows hold pointers into localFileItemList_, so they go before the items they point to
    // are cleared.
    listLocalFiles_->DeleteAllItems();
    localFileItemList_.clear();
    newLocalRows_.clear();
    if (localPath_.empty())
        localPath_ = "/";
    wxLogNull quiet; // a folder that cannot be read lists nothing, without a message
    wxDir folder(localPath_);
    if (folder.IsOpened()) {
        SingleDirTraverser traverser(localFileItemList_);
        folder.Traverse(traverser, wxEmptyString, wxDIR_FILES | wxDIR_DIRS | wxDIR_HIDDEN);
    }
    comboboxLocalDirectory_->SetValue(localPath_);
    // The sort moves items within the list, so it must be done before any row takes an item's
    // address below.
    std::stable_sort(localFileItemList_.begin(), localFileItemList_.end(), FileItemSorter(SORT_NAME));
    for (FileItem& item : localFileItemList_) {
        const long row = listLocalFiles_->InsertItem(listLocalFiles_->GetItemCount(), item.name, LocalRowImage(item));
        if (row < 0)
            continue;
        // Only files show a size and a date; for other items those two columns stay blank.
        if (item.type == FileItemType::File) {
            listLocalFiles_->SetItem(row, 1, TransferByteText(static_cast<wxULongLong_t>(item.size)));
            listLocalFiles_->SetItem(row, 2, item.date);
        }
        listLocalFiles_->SetItem(row, 3, item.typeDescription);
        // The row keeps the address of the item in localFileItemList_, and
        // OnListctrlLocalFilesItemActivated reads it back. Adding, removing or reordering items
        // without rebuilding the rows would leave them pointing at the wrong place.
        listLocalFiles_->SetItemPtrData(row, reinterpret_cast<wxUIntPtr>(&item));
    }
}

void NetBrowserDialog::PointTreeAt(const wxString& path)
{
    // Moving the tree's selection lists the folder it selects, in the tree's own form of the path.
    treeLocalDirectory_->SetPath(path);
}

void NetBrowserDialog::OnBitmapbuttonLocalHomeClick(wxCommandEvent& event)
{
    localPath_ = wxGetHomeDir();
    PointTreeAt(localPath_);
    UpdateLocalFileList();
    event.Skip();
}

void NetBrowserDialog::OnBitmapbuttonLocalParentClick(wxCommandEvent& event)
{
    const wxString parent = wxFileName(localPath_).GetPath(wxPATH_GET_VOLUME);
    // An absolute path whose parent comes out empty goes to the root. If there is still no folder,
    // the pane stays where it is.
    const wxString folder = parent.empty() && localPath_.StartsWith("/") ? wxString("/") : parent;
    if (!folder.empty()) {
        localPath_ = folder;
        UpdateLocalFileList();
        PointTreeAt(localPath_);
    }
    event.Skip();
}

void NetBrowserDialog::OnBitmapbuttonLocalRefreshClick(wxCommandEvent& event)
{
    UpdateLocalFileList();
    event.Skip();
}

void NetBrowserDialog::OnComboboxLocalDirectoryEnter(wxCommandEvent& event)
{
    // DirName takes the whole text as a folder; the plain constructor would take the last part for
    // a file name and GetPath would drop it.
    wxFileName typed = wxFileName::DirName(comboboxLocalDirectory_->GetValue());
    // With a home of /home/ann, "~/docs/../src" becomes "/home/ann/src/", ending in a separator
    // because GetPath is asked for one.
    typed.Normalize(wxPATH_NORM_ENV_VARS | wxPATH_NORM_DOTS | wxPATH_NORM_TILDE | wxPATH_NORM_ABSOLUTE |
                    wxPATH_NORM_LONG | wxPATH_NORM_SHORTCUT);
    const wxString folder = typed.GetPath(wxPATH_GET_VOLUME | wxPATH_GET_SEPARATOR);
    // localPath_ changes only once the folder is known to exist; otherwise the box goes back to
    // the folder still listed.
    if (wxDirExists(folder)) {
        localPath_ = folder;
        UpdateLocalFileList();
        // The comparison minds case, so "/Data/" and "/data/" can both be entries.
        if (comboboxLocalDirectory_->FindString(folder, true) == wxNOT_FOUND)
            comboboxLocalDirectory_->Append(folder);
        comboboxLocalDirectory_->SetValue(folder);
    } else {
        comboboxLocalDirectory_->SetValue(localPath_);
    }
    event.Skip();
}

// The tree already stands on this folder, so PointTreeAt is not called here.
void NetBrowserDialog::OnItemActivatedTree(wxTreeEvent&)
{
    const wxString path = treeLocalDirectory_->GetPath();
    if (path.empty())
        return;
    localPath_ = path;
    UpdateLocalFileList();
}

void NetBrowserDialog::OnListctrlLocalFilesItemActivated(wxListEvent& event)
{
    // Skipped first, so that the early returns below pass the event on as well.
    event.Skip();
    if (event.GetIndex() < 0)
        return;
    const auto* item = reinterpret_cast<const FileItem*>(listLocalFiles_->GetItemData(event.GetIndex()));
    if (!item || item->type != FileItemType::Directory)
        return;
    // The path is copied out before the list is rebuilt. The item lives in localFileItemList_,
    // which UpdateLocalFileList clears, so it must not be used after this.
    localPath_ = item->fullLocalFilePath;
    PointTreeAt(localPath_);
    UpdateLocalFileList();
}
