// The places folder tree: split button, filters and feeding the file list.
#include "folders/ui/VdxDirCtrl.h"

#include <memory>
#include <vector>

#include <wx/artprov.h>
#include <wx/bmpbuttn.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/menu.h>
#include <wx/treectrl.h>

#include "config/Config.h"
#include "folders/PlacesListing.h"
#include "folders/ui/DlgSetFilters.h"
#include "folders/ui/PlaceListCtrl.h"
#include "folders/ui/PlacesDrag.h"
#include "foundation/compare/CompareMode.h"
#include "foundation/paths/ArchiveKind.h"
#include "foundation/services/ProgramEvents.h"
#include "foundation/services/UiScale.h"
#include "widgets/ui/BmpProvider.h"

namespace {

constexpr int kMargin = 4;
constexpr int kButtonWidth = 26;
constexpr int kRowHeight = 24;
// The picture of the Filter... command on the filter button.
constexpr int kFilterCommandImage = 30813;

// Read from the configuration on each call and kept nowhere else, so the button picture, the tree
// style and the listing follow a toggle as soon as it is stored.
bool SplitMode() { return vdConfig::Instance()->PlacesSplitMode(); }

wxBitmap SplitArt() { return wxArtProvider::GetBitmap(SplitMode() ? wxART_FILE_OPEN : wxART_FOLDER, wxART_CMN_DIALOG, wxSize(16, 16)); }

} // namespace

bool vdxDirCtrl::Create(wxWindow* parent, int id, const wxString& dir, const wxString& filter, const bool& showHidden,
                        int defaultFilter, const wxPoint& pos, const wxSize& size, long style)
{
    // The style has to be complete before the toolkit's Create, which already fills the tree by
    // it.
    if (SplitMode())
        style |= wxDIRCTRL_DIR_ONLY;
    // The toolkit lays the filter choice and the tree out at creation; at the default size the tree would come
    // out with a negative height. The splitter gives the control its real size.
    const wxSize start = size == wxDefaultSize ? wxSize(200, 200) : size;
    // The toolkit can call the overridden SetupSections and DoResize from in here, while both
    // button pointers are still null; DoResize tests for that.
    if (!wxGenericDirCtrl::Create(parent, id, dir, pos, start, style, filter, defaultFilter))
        return false;
    // Done before the handlers are bound, so a selection change while the tree is read again does
    // not reach OnTreeSelected.
    if (showHidden)
        ShowHidden(true);
    GetTreeCtrl()->Bind(wxEVT_TREE_SEL_CHANGED, &vdxDirCtrl::OnTreeSelected, this);
    Bind(wxEVT_TREE_ITEM_EXPANDED, &vdxDirCtrl::OnTreeItemExpanded, this);
    GetTreeCtrl()->Bind(wxEVT_TREE_ITEM_MENU, &vdxDirCtrl::OnTreeItemMenu, this);
    GetTreeCtrl()->Bind(wxEVT_TREE_BEGIN_DRAG, &vdxDirCtrl::OnTreeBeginDrag, this);
    GetTreeCtrl()->Bind(wxEVT_LEFT_DCLICK, &vdxDirCtrl::OnMouseLeftDblClick, this);
    // One range, 1001 to 1015, which also takes in the "Load ..." ids 1006 to 1010. A command with
    // an id outside it would not reach OnMenuCommand.
    Bind(wxEVT_MENU, &vdxDirCtrl::OnMenuCommand, this, ID_SET_FILTERS, ID_HOME);
    m_pSplitBtn = new wxBitmapButton(this, wxID_ANY, SplitArt());
    m_pSplitBtn->SetToolTip(_("Split Window"));
    m_pSplitBtn->Bind(wxEVT_BUTTON, &vdxDirCtrl::OnButtonClicked, this);
    m_browseFilterBtn = new wxBitmapButton(
        this, wxID_ANY, vdBmpProvider::GetScaledBmp(kFilterCommandImage, korta_util::GetScale(), imagesNormal));
    m_browseFilterBtn->SetToolTip(_("Set Filters..."));
    m_browseFilterBtn->Bind(wxEVT_BUTTON, &vdxDirCtrl::OnBrowseBtnClick, this);
    // Lays the row out again now that both buttons exist; any earlier pass left the layout to the
    // toolkit.
    DoResize();
    return true;
}

void vdxDirCtrl::SetupSections()
{
    wxGenericDirCtrl::SetupSections();
    // The toolkit offers a Desktop folder whether the user has one or not; a missing one would list nothing
    // and load nothing.
    wxTreeCtrl* tree = GetTreeCtrl();
    // Collected first and deleted afterwards, because deleting during the walk would upset the
    // cookie that GetNextChild continues from.
    std::vector<wxTreeItemId> missing;
    wxTreeItemIdValue cookie;
    for (wxTreeItemId item = tree->GetFirstChild(GetRootId(), cookie); item.IsOk();
         item = tree->GetNextChild(GetRootId(), cookie)) {
        const auto* data = static_cast<const wxDirItemData*>(tree->GetItemData(item));
        if (data && !wxFileName::DirExists(data->m_path))
            missing.push_back(item);
    }
    for (const wxTreeItemId& item : missing)
        tree->Delete(item);
}

void vdxDirCtrl::GetFilters(wxString& sFilter) const
{
    wxDirFilterListCtrl* choice = GetFilterListCtrl();
    if (!choice)
        return;
    const int index = GetFilterIndex();
    sFilter = index >= 0 && static_cast<unsigned>(index) < choice->GetCount() ? choice->GetString(static_cast<unsigned>(index))
                                                                               : wxString();
    // "Text (*.txt;*.log)" becomes "*.txt;*.log)" after the first parenthesis, then loses its last
    // character. The closing parenthesis therefore has to end the entry; an entry without
    // parentheses is passed on whole.
    if (sFilter.Contains("(")) {
        sFilter = sFilter.AfterFirst('(');
        sFilter.RemoveLast();
        sFilter.Trim(true).Trim(false);
    }
}

void vdxDirCtrl::EditFilters()
{
    vdConfig* config = vdConfig::Instance();
    dlgSetFilters editor(wxGetTopLevelParent(this), config->ExpFilter());
    if (editor.ShowModal() != wxID_OK)
        return;
    // The list is stored as edited, before the fallback below is applied, so the fallback never
    // gets into the configuration.
    config->SetExpFilter(editor.Filters());
    // An emptied list is stored empty, but the tree goes on offering every file rather than an empty choice.
    const wxString filters = vd::PlacesFilterOrAllFiles(editor.Filters());
    SetFilter(filters);
    if (wxDirFilterListCtrl* choice = GetFilterListCtrl()) {
        // Keeps the chosen position in the new list; with nothing chosen the selection is -1,
        // which becomes the first entry.
        choice->FillFilterList(filters, std::max(0, choice->GetSelection()));
        ReCreateTree();
    }
}

void vdxDirCtrl::OnBrowseBtnClick(wxCommandEvent& /*event*/) { EditFilters(); }

void vdxDirCtrl::DoResize()
{
    wxTreeCtrl* tree = GetTreeCtrl();
    wxWindow* choice = GetFilterListCtrl();
    if (!m_pSplitBtn || !tree) {
        wxGenericDirCtrl::DoResize();
        return;
    }
    const wxSize client = GetClientSize();
    // Placed from the right edge inwards. For a client width of 200 the split button starts at
    // 170, the filter button at 140, and the choice gets 132 pixels from 4 on.
    int right = client.x - kMargin - kButtonWidth;
    m_pSplitBtn->SetSize(right, kMargin, kButtonWidth, kRowHeight);
    right -= kMargin;
    if (m_browseFilterBtn) {
        m_browseFilterBtn->SetSize(right - kButtonWidth, kMargin, kButtonWidth, kRowHeight);
        right -= kButtonWidth + kMargin;
    }
    if (choice)
        choice->SetSize(kMargin, kMargin, std::max(0, right - kMargin), kRowHeight);
    const int top = kRowHeight + 2 * kMargin;
    // The tree starts at 32, below the row and its two margins; a client area lower than that
    // gives height 0 instead of a negative one.
    tree->SetSize(0, top, client.x, std::max(0, client.y - top));
}

void vdxDirCtrl::ListFolder(const wxString& path, bool expanded)
{
    if (!placeListCtrl_ || !SplitMode())
        return;
    wxString folder = path.empty() ? path : wxFileName(path).GetFullPath();
    // A selected file ends here, so the list goes on showing the folder it had.
    if (folder.empty() || !wxDirExists(folder))
        return;
    // Set only once the folder is known to exist; ApplySplitMode falls back on it when no folder
    // is selected.
    lastDir_ = folder;
    wxString filters;
    GetFilters(filters);
    placeListCtrl_->ListingDirectory(folder, filters, expanded);
}

void vdxDirCtrl::OnTreeSelected(wxTreeEvent& event)
{
    // This handler is bound on the tree itself and runs first; skipping lets the toolkit's control
    // handle the selection too.
    event.Skip();
    const wxTreeItemId item = event.GetItem();
    if (!item.IsOk())
        return;
    const auto* data = static_cast<wxDirItemData*>(GetTreeCtrl()->GetItemData(item));
    if (data)
        ListFolder(data->m_path, GetTreeCtrl()->IsExpanded(item));
}

void vdxDirCtrl::OnTreeItemExpanded(wxTreeEvent& event)
{
    event.Skip();
    const wxTreeItemId item = event.GetItem();
    const auto* data = item.IsOk() ? static_cast<wxDirItemData*>(GetTreeCtrl()->GetItemData(item)) : nullptr;
    // The expanded folder need not be the selected one; it is listed all the same.
    if (data && data->m_isDir)
        ListFolder(data->m_path, true);
}

void vdxDirCtrl::ApplySplitMode()
{
    // The style changes before the folder is expanded again, since the toolkit looks at it while
    // reading a folder's content.
    SetWindowStyle(SplitMode() ? GetWindowStyle() | wxDIRCTRL_DIR_ONLY : GetWindowStyle() & ~wxDIRCTRL_DIR_ONLY);
    if (m_pSplitBtn)
        m_pSplitBtn->SetBitmap(SplitArt());
    // The selected folder is read again, with or without its files.
    const wxTreeItemId item = GetTreeCtrl()->GetSelection();
    // Collapsing drops the children and expanding reads them anew. A collapsed folder needs
    // neither, as it is read when it is next opened.
    if (item.IsOk() && GetTreeCtrl()->IsExpanded(item)) {
        GetTreeCtrl()->Collapse(item);
        GetTreeCtrl()->Expand(item);
    }
    const wxString selected = GetPath();
    // Covers a collapsed folder, which raised no expand event above, and a selected file, for
    // which the last listed folder is shown. Without split mode ListFolder returns at once.
    ListFolder(!selected.empty() && wxDirExists(selected) ? selected : lastDir_, false);
}

void vdxDirCtrl::OnButtonClicked(wxCommandEvent& event)
{
    event.Skip();
    // Stored first, because ApplySplitMode and the picture read the mode back from the
    // configuration.
    vdConfig::Instance()->SetPlacesSplitMode(!SplitMode());
    ApplySplitMode();
    // Goes up to the places panel, which splits or unsplits by the new mode.
    wxQueueEvent(GetParent(), new wxCommandEvent(vdxEVT_PLACESPLIT_EVENT, wxID_ANY));
}

void vdxDirCtrl::OnTreeBeginDrag(wxTreeEvent& event)
{
    if (!event.GetItem().IsOk())
        return;
    const wxString path = GetPath(event.GetItem());
    // The owner may have set neither callback: the mode then counts as 0, no session, and the
    // find-duplicates window as not shown.
    const int mode = m_activeCompareMode ? m_activeCompareMode() : 0;
    if (vd::MayDragPlacesPath(path, mode, vd::PlacesDragFrom::Tree, m_findDuplicatesShown && m_findDuplicatesShown()))
        vd::DragPlacesPath(GetTreeCtrl(), path, false);
}

void vdxDirCtrl::OnTreeItemMenu(wxTreeEvent& event)
{
    // The menu is owned here and outlives PopupMenu, which returns once it is closed. It pops up
    // on this control, where OnMenuCommand is bound.
    std::unique_ptr<wxMenu> menu(BuildContextMenu(event.GetItem()));
    if (menu)
        PopupMenu(menu.get());
}
