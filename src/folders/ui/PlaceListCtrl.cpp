// The places file list: listing a folder with icons and cells, column widths, walking into folders.
#include "folders/ui/PlaceListCtrl.h"

#include <wx/datetime.h>
#include <wx/dirctrl.h>
#include <wx/filename.h>

#include "config/Config.h"
#include "folders/PlacesListing.h"

namespace {

// Folders take the fixed folder icon and names without an extension the plain file icon. Otherwise
// the last extension decides: notes.tar.gz is looked up as gz.
int IconOf(const wxString& path, bool folder)
{
    if (folder)
        return wxFileIconsTable::folder;
    const wxString ext = wxFileName(path).GetExt();
    return ext.empty() ? wxFileIconsTable::file : wxTheFileIconsTable->GetIconID(ext, "");
}

} // namespace

placeListCtrl::placeListCtrl(int, wxWindow* parent, int id, const wxPoint& pos, const wxSize& size, long style)
    : wxListCtrl(parent, id, pos, size, style)
{
    // The file icons are taken when a folder is first listed: loading them from the icon theme is a good part
    // of the program's start, and most sessions never list one.
    Bind(wxEVT_LIST_ITEM_ACTIVATED, &placeListCtrl::OnListDblClick, this);
    Bind(wxEVT_LIST_ITEM_RIGHT_CLICK, &placeListCtrl::OnItemRightClick, this);
    Bind(wxEVT_LIST_BEGIN_DRAG, &placeListCtrl::OnBeginDrag, this);
    Bind(wxEVT_LIST_END_LABEL_EDIT, &placeListCtrl::OnListctrlEndLabelEdit, this);
    // One handler takes every menu id from ID_REFRESH to ID_NEW_FILE, so a new command id must lie
    // within that range to reach it.
    Bind(wxEVT_MENU, &placeListCtrl::OnMenuCommand, this, ID_REFRESH, ID_NEW_FILE);
}

void placeListCtrl::SetColumn()
{
    const int w = GetClientSize().GetWidth();
    // Half the width, rounded up: 401 gives 201, so Name starts at 802, Date Modified at 402, and
    // Type and Size at 201 each.
    const int h = w - w / 2;
    InsertColumn(kName, _("Name"), wxLIST_FORMAT_LEFT, 2 * w);
    InsertColumn(kDate, _("Date Modified"), wxLIST_FORMAT_LEFT, 2 * h);
    InsertColumn(kType, _("Type"), wxLIST_FORMAT_LEFT, h);
    InsertColumn(kSize, _("Size"), wxLIST_FORMAT_RIGHT, h);
    InsertColumn(kFullPath, "FullPath", wxLIST_FORMAT_LEFT);
    SetColumnWidth(kFullPath, 0); // rows read their path from here; the user never sees it
    // Stored widths are applied last, by column position, and replace the defaults as far as the
    // list reaches.
    const std::vector<int> stored = vd::ParsePlacesColumnWidths(vdConfig::Instance()->PlacesSplitColumnWidth());
    for (std::size_t i = 0; i < stored.size(); ++i)
        SetColumnWidth(static_cast<int>(i), stored[i]);
}

// Widths are written in column order, the order in which SetColumn reads them back.
void placeListCtrl::SaveColumnWidth()
{
    std::vector<int> widths;
    for (int i = 0; i < kColumns && i < GetColumnCount(); ++i)
        widths.push_back(GetColumnWidth(i));
    vdConfig::Instance()->SetPlacesSplitColumnWidth(vd::FormatPlacesColumnWidths(widths));
}

// Replaces the rows with the entries of sPath. An empty path leaves the list as it was; a folder
// that cannot be listed leaves it empty, with listPath_ still naming the earlier folder.
void placeListCtrl::ListingDirectory(wxString& sPath, wxString sFileFilter, bool bExpand)
{
    if (sPath.empty())
        return;
    DeleteAllItems();
    // Kept so that OpenDir can list the next folder with the same filter and expand state.
    expandedTree_ = bExpand;
    setFilter_ = sFileFilter;
    std::vector<wxString> names;
    if (!vd::PlacesEntryNames(sPath, sFileFilter, names))
        return;
    listPath_ = sPath;
    // IconOf returns positions in this image list, so it is set before rows go in. SetImageList
    // does not take ownership; the icon table keeps the list.
    if (!GetImageList(wxIMAGE_LIST_SMALL))
        SetImageList(wxTheFileIconsTable->GetSmallImageList(), wxIMAGE_LIST_SMALL);
    const wxString base = sPath.EndsWith(wxFILE_SEP_PATH) ? sPath : sPath + wxFILE_SEP_PATH;
    for (const wxString& name : names) {
        wxString full = base + name;
        full.Replace("//", "/");
        const bool parent = name == "..";
        const bool folder = parent || wxDirExists(full);
        const long row = InsertItem(GetItemCount(), name, IconOf(full, folder));
        // Date and size are filled for files alone; the ".." row also gets no type.
        if (!folder) {
            const wxDateTime modified = wxFileName(full).GetModificationTime();
            if (modified.IsValid())
                SetItem(row, kDate, modified.Format("%x %X"));
            const wxULongLong size = wxFileName::GetSize(full);
            SetItem(row, kSize, size == wxInvalidSize ? _("Not available") : vd::PlacesSizeText(size.GetValue()));
        }
        if (!parent)
            SetItem(row, kType, folder ? _("Folder") : _("File"));
        SetItem(row, kFullPath, full);
    }
}

// A row or column out of range leaves the caller's string unchanged.
void placeListCtrl::GetCellContentsString(long row_number, int column, wxString& cell_contents_string) const
{
    if (row_number < 0 || row_number >= GetItemCount() || column < 0 || column >= GetColumnCount())
        return;
    cell_contents_string = GetItemText(row_number, column);
}

// Resolves a path ending in ".." to the parent folder, then lists it. The caller's string is
// changed to the folder opened.
void placeListCtrl::OpenDir(wxString& sOpenDir)
{
    if (sOpenDir.Contains(wxString(wxFILE_SEP_PATH) + "..")) {
        const wxFileName name(sOpenDir);
        const std::size_t depth = name.GetDirCount();
        // The root has no parent, so nothing is listed anew.
        if (depth == 0)
            return;
        if (depth == 1) {
            sOpenDir = wxFILE_SEP_PATH;
        } else {
            // The first cut drops "..", the second the folder itself: /home/docs/.. becomes
            // /home/docs, then /home. At depth 1 the same cuts would leave an empty string, hence
            // the separate root case.
            sOpenDir = sOpenDir.BeforeLast(wxFILE_SEP_PATH).BeforeLast(wxFILE_SEP_PATH);
        }
    }
    ListingDirectory(sOpenDir, setFilter_, expandedTree_);
}

