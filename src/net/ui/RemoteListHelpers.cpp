// The remote lists' and tree's shared lookups over the toolkit's controls.
#include "net/ui/RemoteListHelpers.h"

#include <wx/listctrl.h>
#include <wx/treectrl.h>

#include "net/TypedRemoteNames.h"

namespace korta {

namespace {

const FileItem* RowEntry(wxListCtrl* list, long row)
{
    return reinterpret_cast<const FileItem*>(list->GetItemData(row));
}

} // namespace

void ParseFTPFileList(ServerType serverType, const wxString& accountId, const wxString& remoteFolder,
                      const wxString& typed, wxListCtrl* list, FileItemList& out)
{
    for (const TypedRemoteName& typedName : ParseTypedRemoteNames(serverType, remoteFolder, typed)) {
        FileItem item;
        item.accountId = accountId;
        item.remotePath = typedName.remotePath;
        item.name = typedName.name;
        item.fullPathOnly = typedName.fullPathOnly;
        const long row = list ? FindItemByName(list, item.name) : -1;
        if (const FileItem* shown = row >= 0 ? RowEntry(list, row) : nullptr)
            item.type = shown->type;
        out.push_back(item);
    }
}

void GetSelectedFileItems(wxListCtrl* list, FileItemList& out)
{
    for (long row = list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED); row != -1;
         row = list->GetNextItem(row, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED))
        if (const FileItem* entry = RowEntry(list, row))
            out.push_back(*entry);
}

long FindItemByName(wxListCtrl* list, const wxString& name)
{
    if (name.empty())
        return -1;
    // The control's own search ignores letter case; the names must match exactly.
    for (long row = list->FindItem(-1, name); row != -1; row = list->FindItem(row + 1, name))
        if (list->GetItemText(row, 0) == name)
            return row;
    return -1;
}

wxTreeItemId FindItemByName(const wxTreeItemId& parent, wxTreeCtrl* tree, const wxString& name)
{
    wxTreeItemIdValue cookie;
    for (wxTreeItemId child = tree->GetFirstChild(parent, cookie); child.IsOk();
         child = tree->GetNextChild(parent, cookie))
        if (tree->GetItemText(child) == name)
            return child;
    return {};
}

void ClearSelections(wxListCtrl* list)
{
    for (long row = list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED); row != -1;
         row = list->GetNextItem(row, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED))
        list->SetItemState(row, 0, wxLIST_STATE_SELECTED);
}

} // namespace korta
