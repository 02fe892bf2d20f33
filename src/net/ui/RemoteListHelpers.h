// What the remote dialogs' lists and tree share: typed names made into entries, the entries of the selected rows,
// a row or a child found by its exact name, and clearing a selection. A list row shows its entry's name in
// column 0 and carries a pointer to the entry as its item data, which the list's owner keeps. Main thread.
#pragma once

#include <wx/string.h>
#include <wx/treebase.h>

#include "net/FileItem.h"
#include "net/ServerType.h"

class wxListCtrl;
class wxTreeCtrl;

namespace korta {

// Appends one entry per typed name (one name, or several in double quotes) in the remote folder; a name that
// is exactly a row's takes that row's kind, so a typed folder name gives a folder.
void ParseFTPFileList(ServerType serverType, const wxString& accountId, const wxString& remoteFolder,
                      const wxString& typed, wxListCtrl* list, FileItemList& out);
// Appends copies of the selected rows' entries in row order; rows without an entry are skipped.
void GetSelectedFileItems(wxListCtrl* list, FileItemList& out);
// The row whose name is exactly this one, letter case included; -1 when none.
long FindItemByName(wxListCtrl* list, const wxString& name);
// The direct child of parent labelled exactly this; an invalid item when none.
wxTreeItemId FindItemByName(const wxTreeItemId& parent, wxTreeCtrl* tree, const wxString& name);
void ClearSelections(wxListCtrl* list);
// Whether a row stands for an entry on the server (a file, folder or link), not for a status, up-folder or
// account row.
inline bool IsEntryKind(FileItemType type)
{
    return type == FileItemType::Directory || type == FileItemType::Link || type == FileItemType::LinkFile ||
           type == FileItemType::LinkDirectory || type == FileItemType::File;
}

} // namespace korta
