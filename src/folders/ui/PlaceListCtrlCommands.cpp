// placeListCtrl: opening rows, dragging them, the context menu built for the selection and the session, its
// commands, new entries under free names and renaming in place.
#include "folders/ui/PlaceListCtrl.h"

#include <memory>

#include <wx/file.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/menu.h>

#include "folders/ui/PlacesDrag.h"
#include "folders/ui/PlacesLoadMenu.h"
#include "foundation/compare/CompareMode.h"
#include "foundation/services/Prompt.h"
#include "foundation/ui/DesktopOpener.h"

namespace {

// Free names are looked for up to this number; past it the last one is taken as it is.
constexpr int kLastFreeNameNumber = 100;
// Read and search for everybody, writing for the owner alone, before the process umask takes its
// share away.
constexpr int kNewFolderMode = 0755;

// Adds a separator only behind a real item, so groups can be closed without tracking what went
// before. The empty menu is tested first because count - 1 would wrap around for an unsigned zero.
void SeparateGroup(wxMenu& menu)
{
    const size_t count = menu.GetMenuItemCount();
    if (count > 0 && !menu.FindItemByPosition(count - 1)->IsSeparator())
        menu.AppendSeparator();
}

// The caller's test decides what counts as taken. With "New File" and "New File0" both present,
// the loop moves from the bare name through k = 0 to k = 1 and yields "New File1".
wxString FreeName(const wxString& folder, const wxString& base, bool (*taken)(const wxString&), wxString& name)
{
    if (folder.empty())
        return {};
    // A root folder already ends in the separator: "/" gives "/New File", not "//New File".
    const wxString dir = folder.EndsWith("/") ? folder : folder + "/";
    wxString candidate = base;
    for (int k = 0; taken(dir + candidate) && k <= kLastFreeNameNumber; ++k)
        candidate = base + wxString::Format("%d", k);
    name = candidate;
    return dir + candidate;
}

bool FileTaken(const wxString& path) { return wxFileName::FileExists(path); }
bool FolderTaken(const wxString& path) { return wxFileName::DirExists(path); }
// Looks at the link itself instead of its target, so a link that points nowhere still counts. The
// other existence tests follow links, which is why deletion asks this one first.
bool IsLink(const wxString& path) { return wxFileName::Exists(path, wxFILE_EXISTS_SYMLINK | wxFILE_EXISTS_NO_FOLLOW); }

// A name typed into the list stays in the listed folder.
bool IsPlainName(const wxString& name) { return !name.empty() && !name.Contains("/") && name != "." && name != ".."; }

} // namespace

wxString placeListCtrl::CheckDuplicateFile(wxString strInput, wxString& strOutPut) const
{
    return FreeName(strInput, _("New File"), FileTaken, strOutPut);
}

wxString placeListCtrl::CheckDuplicateDir(wxString strInput, wxString& strOutPut) const
{
    return FreeName(strInput, _("New Folder"), FolderTaken, strOutPut);
}

wxString placeListCtrl::GetSelectedPath() const
{
    // Starting from -1 makes the search include row 0; the result is -1 when no row is selected.
    const long row = GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
    if (row < 0 || GetItemText(row, kName) == "..")
        return {};
    wxString path;
    GetCellContentsString(row, kFullPath, path);
    return path;
}

// Unlike GetSelectedPath, this lets the ".." row through, since OpenDir knows how to walk up from
// it. False also covers the case where a folder was entered: only a file that was handed on yields
// true.
bool placeListCtrl::OpenSelected()
{
    const long row = GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
    if (row < 0)
        return false;
    wxString path;
    GetCellContentsString(row, kFullPath, path);
    if (path.empty())
        return false;
    if (wxDirExists(path)) {
        OpenDir(path);
        return false;
    }
    // An unset query counts as no session, the same as mode 0.
    const int mode = m_activeCompareMode ? m_activeCompareMode() : 0;
    const bool fileMode = korta_util::IsTSModes(mode, 0) || korta_util::IsBSModes(mode) || korta_util::IsTableMode(mode);
    if (!fileMode || !wxFileName::FileExists(path))
        return false;
    // Only the three-way text mode has a third pane to try here; the other file modes stop at pane
    // 2.
    const int panes = mode == VD_MODE_TEXT_3WAY ? 3 : 2;
    // Pane numbers match the values of PlacesLoadTarget, so the cast is direct: with pane 1 filled
    // and pane 2 empty, Pane2 is sent. The first empty pane settles the result, even when nobody
    // takes the event.
    for (int pane = 1; pane <= panes; ++pane)
        if (m_paneEmpty && m_paneEmpty(pane))
            return SendPlacesLoad(this, static_cast<PlacesLoadTarget>(pane), path);
    return false;
}

void placeListCtrl::OnListDblClick(wxListEvent& event)
{
    if (GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED) < 0)
        return;
    event.Skip();
    OpenSelected();
}

void placeListCtrl::OnBeginDrag(wxListEvent& event)
{
    // The row comes from the event and not from the selection, so one path is dragged even when
    // several rows are selected.
    const long row = event.GetIndex();
    if (row < 0 || GetItemText(row, kName) == "..")
        return;
    wxString path;
    GetCellContentsString(row, kFullPath, path);
    const int mode = m_activeCompareMode ? m_activeCompareMode() : 0;
    // The final false is the find-duplicates state, which matters only for drags from the tree.
    // With mode 0 the list therefore starts no drag at all.
    if (vd::MayDragPlacesPath(path, mode, vd::PlacesDragFrom::List, false))
        vd::DragPlacesPath(this, path, true);
}

wxMenu* placeListCtrl::BuildContextMenu()
{
    // Both arrays are rebuilt together and stay parallel: entry i of one is the path, entry i of
    // the other the row number as text. OnMenuCommand works from them later, so they must describe
    // the same selection as the menu.
    selectedFullPath_.Clear();
    indexSelected_.Clear();
    int folders = 0, files = 0;
    for (long row = GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED); row >= 0;
         row = GetNextItem(row, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED)) {
        wxString path;
        GetCellContentsString(row, kFullPath, path);
        // The ".." row stands for no entry of its own: no command fits it.
        if (path.Contains("/..")) {
            selectedFullPath_.Clear();
            indexSelected_.Clear();
            return nullptr;
        }
        selectedFullPath_.Add(path);
        indexSelected_.Add(wxString::Format("%ld", row));
        // The conditional picks which counter is incremented. A link to a folder counts as a
        // folder, because wxDirExists follows it.
        ++(wxDirExists(path) ? folders : files);
    }
    if (selectedFullPath_.IsEmpty())
        return nullptr;
    const int mode = m_activeCompareMode ? m_activeCompareMode() : 0;
    const bool folderMode = korta_util::IsDSModes(mode);
    // Created only after the early returns, so those paths have no menu to free.
    auto* menu = new wxMenu;
    // A pane takes what its session compares: folders in a folder session, files in any other.
    if ((files == 0 && folderMode) || (folders == 0 && !folderMode)) {
        // A mixed selection has both counts above zero and gets no pane items, whatever the
        // session. Several files in a text session do get them, but the command sends only the
        // first path.
        menu->Append(kLoadMenuFirstId, _("Load into the First Frame"));
        menu->Append(kLoadMenuFirstId + 1, _("Load into the Second Frame"));
        if (korta_util::Is3WayMode(mode))
            menu->Append(kLoadMenuFirstId + 2, _("Load into the Third Frame"));
        menu->AppendSeparator();
    }
    menu->Append(kLoadMenuFirstId + 3, _("Load in new Session"));
    menu->Append(kLoadMenuFirstId + 4, _("Load in new 3-way Session"));
    menu->AppendSeparator();
    // The selection is not empty here, so no files means folders only. A mixed selection matches
    // neither branch and goes straight from the session items to the delete item.
    if (files == 0) {
        menu->Append(ID_REFRESH, _("Refresh"));
        SeparateGroup(*menu);
    } else if (folders == 0) {
        menu->Append(ID_OPEN_DEFAULT,
                     files == 1 ? _("Open File in Default Application") : _("Open Files in Default Application"));
        SeparateGroup(*menu);
    }
    wxString remove;
    if (folders > 0 && files > 0)
        remove = _("Delete Files/Directories");
    else if (folders > 0)
        remove = folders == 1 ? _("Delete Directory") : _("Delete Directories");
    else
        remove = files == 1 ? _("Delete File") : _("Delete Files");
    menu->Append(ID_DELETE, remove);
    return menu;
}

void placeListCtrl::OnItemRightClick(wxListEvent& event)
{
    // The row under the pointer joins the selection, as a right click on it means it.
    if (event.GetIndex() >= 0)
        SetItemState(event.GetIndex(), wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                     wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
    // Built after the row's state is set, because the builder reads the selection. The pointer
    // must keep the menu alive until PopupMenu returns, which happens once the menu is dismissed.
    std::unique_ptr<wxMenu> menu(BuildContextMenu());
    if (menu)
        PopupMenu(menu.get());
}

void placeListCtrl::Relist()
{
    // A copy is passed because ListingDirectory takes its path by non-const reference; listPath_
    // itself must not be aliased while the listing updates it.
    wxString folder = listPath_;
    ListingDirectory(folder, setFilter_, expandedTree_);
}

// Does nothing unless the last listing was asked for with bExpand set and the panel has supplied
// the callback.
void placeListCtrl::RefreshTreeFolder()
{
    if (expandedTree_ && m_refreshTreeFolder)
        m_refreshTreeFolder(listPath_);
}

void placeListCtrl::OnMenuCommand(wxCommandEvent& event)
{
    // Empty when no entries are held; SendPlacesLoad then sends nothing.
    const wxString first = selectedFullPath_.IsEmpty() ? wxString() : selectedFullPath_[0];
    switch (event.GetId()) {
    case ID_REFRESH:
        Relist();
        return;
    case ID_OPEN_DEFAULT:
        // Folders are passed over, so a command that arrives with a mixed selection opens just the
        // files.
        for (const wxString& path : selectedFullPath_)
            if (!wxDirExists(path))
                vd::OpenWithDefaultApplication(wxFileName(path).GetFullPath());
        return;
    case ID_DELETE:
        DeleteSelected();
        return;
    case ID_RENAME: {
        long row = -1;
        // The stored row dates from when the menu was built. It is checked against the current
        // count, since a listing in between may have left fewer rows. The rename itself happens in
        // OnListctrlEndLabelEdit.
        if (!indexSelected_.IsEmpty() && indexSelected_[0].ToLong(&row) && row >= 0 && row < GetItemCount())
            EditLabel(row);
        return;
    }
    case ID_NEW_FOLDER:
        CreateAndEdit(true);
        return;
    case ID_NEW_FILE:
        CreateAndEdit(false);
        return;
    default:
        // Ids 1004 to 1008 become load targets; any other id is skipped on to the next handler.
        OnPlacesLoadCommand(this, event, kLoadMenuFirstId, first);
    }
}

void placeListCtrl::CreateAndEdit(bool folder)
{
    wxString name;
    const wxString path = folder ? CheckDuplicateDir(listPath_, name) : CheckDuplicateFile(listPath_, name);
    if (path.empty())
        return;
    // A name taken by an entry of the other kind makes the creation fail, which is not told.
    wxLogNull quiet;
    if (folder) {
        // Without the flag for full paths only the last level is made, so the listed folder must
        // still exist.
        if (!wxFileName::Mkdir(path, kNewFolderMode, 0))
            return;
    } else {
        wxFile file;
        // The false forbids overwriting: a file that appeared under this name since the check is
        // left intact and the creation fails.
        if (!file.Create(path, false, wxS_DEFAULT))
            return;
    }
    // The new entry needs a row before its label can be edited. If the filter hides it, the loop
    // finds no match and the entry simply keeps its free name.
    Relist();
    // The list is not listed again while the name is edited: that would end the edit at once.
    for (long row = 0; row < GetItemCount(); ++row)
        if (GetItemText(row, kName).IsSameAs(name, false)) {
            EditLabel(row);
            return;
        }
}

void placeListCtrl::DeleteSelected()
{
    if (selectedFullPath_.IsEmpty())
        return;
    wxString question, caption;
    if (selectedFullPath_.size() == 1) {
        const wxString& path = selectedFullPath_[0];
        const wxString name = path.AfterLast('/');
        // Asked before the folder test, which would follow a link to a folder and announce the
        // deletion of everything in it.
        if (IsLink(path)) {
            question = _("Do you really want to delete the file ") + "\"" + name + "\" ?";
            caption = _("Confirm deleting file");
        } else if (wxDirExists(path)) {
            question = _("Do you really want to delete the folder ") + "\"" + name + "\"" +
                       _(" and everything that it contains?");
            caption = _("Confirm deleting folder");
        } else if (wxFileName::FileExists(path)) {
            question = _("Do you really want to delete the file ") + "\"" + name + "\" ?";
            caption = _("Confirm deleting file");
        } else {
            // The single entry has vanished since the menu was built, so there is nothing to ask
            // about.
            return;
        }
    } else {
        question = wxString::Format("Do you really want to delete these (%ld) items?",
                                    static_cast<long>(selectedFullPath_.size()));
        caption = _("Confirm deleting more files");
    }
    if (vd::GetPrompt().MessageBox(question.ToStdWstring(), caption.ToStdWstring(),
                                   wxYES_NO | wxICON_QUESTION | wxCENTRE) != wxID_YES)
        return;
    // The flag chooses the wording: when the target no longer tests as writable, the permission
    // line is added to the message.
    const auto fail = [](const wxString& text, bool stillWritable) {
        vd::GetPrompt().MessageBox((stillWritable ? text : text + _("\nPermission Denied!")).ToStdWstring(),
                                   L"Error", wxOK | wxICON_ERROR);
    };
    for (const wxString& path : selectedFullPath_) {
        if (path.empty())
            continue;
        // A link goes as itself, wherever it points or if it points nowhere.
        if (IsLink(path)) {
            // Read before the removal, because afterwards the path no longer leads to a folder and
            // the tree would not be refreshed.
            const bool shownAsFolder = wxDirExists(path);
            // Removing a link depends on the folder that holds it, so that folder's writability is
            // what gets reported.
            if (!wxRemoveFile(path))
                fail("Error while deleting file " + path, wxFileName::IsDirWritable(wxFileName(path).GetPath()));
            else if (shownAsFolder)
                RefreshTreeFolder();
            continue;
        }
        if (wxFileName::FileExists(path) && !wxRemoveFile(path))
            fail("Error while deleting file " + path,
                 wxFileName::FileExists(path) && wxFileName::IsFileWritable(path));
        if (wxDirExists(path)) {
            // Takes the folder with all its contents. The tree is refreshed only on success, and a
            // failure does not stop the remaining entries.
            if (wxFileName::Rmdir(path, wxPATH_RMDIR_RECURSIVE))
                RefreshTreeFolder();
            else
                fail("Error while deleting directory " + path, wxDirExists(path) && wxFileName::IsDirWritable(path));
        }
    }
    // Listed once at the end, also after failures, so the rows show what is really left.
    Relist();
}

void placeListCtrl::OnListctrlEndLabelEdit(wxListEvent& event)
{
    const long row = event.GetIndex();
    wxString oldPath;
    // The old name is taken from the hidden path column, not from the label, which is the text
    // being edited.
    GetCellContentsString(row, kFullPath, oldPath);
    const wxString oldName = oldPath.AfterLast('/');
    const wxString newName = event.GetLabel();
    // A cancelled edit, a row without a path and an unchanged name skip the renaming and go
    // straight to the refresh below.
    if (!event.IsEditCancelled() && !oldPath.empty() && newName != oldName) {
        const wxString folder = listPath_.EndsWith("/") ? listPath_ : listPath_ + "/";
        const wxString newPath = folder + newName;
        if (!IsPlainName(newName) || wxDirExists(newPath) || wxFileName::FileExists(newPath)) {
            // The veto puts the old label back. It covers names such as "a/b" or ".." and names
            // already in use, so nothing is overwritten.
            event.Veto();
            RefreshTreeFolder();
            return;
        }
        // The row keeps answering for its entry under the new name.
        if (wxRenameFile(oldPath, newPath, false))
            SetItem(row, kFullPath, newPath);
    }
    RefreshTreeFolder();
    event.Skip();
}
